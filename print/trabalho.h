// Print jobs: one document drawn on a destination and then sent or discarded, and the PDF file
// job that the Print command's PDF destination and the command-line report share.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include <QPdfWriter>
#include <QSaveFile>

class QPagedPaintDevice;

namespace orv {

// One document being drawn on a destination. The caller paints on Dispositivo() with a painter
// of its own, ends the painter, and then concludes or discards the job.
class TrabalhoImpressao {
public:
    virtual ~TrabalhoImpressao() = default;
    virtual QPagedPaintDevice& Dispositivo() = 0;
    // Why a painter could not begin on the device.
    virtual std::string ErroInicio() const = 0;
    // Sends the pages; the platform's description of the failure, or nothing when sent.
    virtual std::optional<std::string> Conclui() = 0;
    // Throws away what was drawn; nothing reaches the destination.
    virtual void Descarta() = 0;
};

struct AberturaTrabalho {
    std::unique_ptr<TrabalhoImpressao> trabalho;  // null on failure
    std::string erro;                             // the platform's description of the failure
};

// Margin of a PDF page: the printable area of a common printer.
inline constexpr double MargemPdfPolegadas = 0.25;

// A PDF file written through a temporary file beside it: the target only changes when the whole
// document was written, so a failure never leaves a half file or destroys an older one.
class TrabalhoPdf : public TrabalhoImpressao {
public:
    TrabalhoPdf(const std::string& caminho, const QPageSize& pagina, const std::string& titulo);
    bool Aberto() const { return aberto_; }
    QString ErroArquivo() const { return arquivo_.errorString(); }

    QPagedPaintDevice& Dispositivo() override { return *pdf_; }
    std::string ErroInicio() const override;
    std::optional<std::string> Conclui() override;
    void Descarta() override;

private:
    QSaveFile arquivo_;
    std::unique_ptr<QPdfWriter> pdf_;
    bool aberto_ = false;
};

// Opens a PDF job; the error is the file system's description when the file cannot be created.
AberturaTrabalho AbreTrabalhoPdf(const std::string& caminho, int codigoPapel, const std::string& titulo);

}  // namespace orv
