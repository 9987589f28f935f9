// Print jobs: one document drawn on a destination and then sent or discarded, and the PDF file
// job that the Print command's PDF destination and the command-line report share.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include <QPdfWriter>

#include "exportacao.h"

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

// A PDF file written through a SaidaSegura: the target only changes when the whole document
// reached the disk, so a failure never leaves a half file or destroys an older one.
class TrabalhoPdf : public TrabalhoImpressao {
public:
    TrabalhoPdf(const std::string& caminho, const QPageSize& pagina, const std::string& titulo);
    bool Aberto() const { return !saida_.erro(); }
    // Why the file could not be opened.
    std::string ErroArquivo() const { return saida_.erro().value_or(std::string()); }

    QPagedPaintDevice& Dispositivo() override { return *pdf_; }
    std::string ErroInicio() const override;
    std::optional<std::string> Conclui() override;
    // The temporary file goes with the job, after the painter has ended on it.
    void Descarta() override { descartado_ = true; }

private:
    std::string caminho_;
    SaidaSegura saida_;
    std::unique_ptr<QPdfWriter> pdf_;  // writes to saida_, so it goes first
    bool descartado_ = false;
};

// Opens a PDF job; the error says why the file cannot be written (a refused target, a folder
// where no temporary file can be made).
AberturaTrabalho AbreTrabalhoPdf(const std::string& caminho, int codigoPapel, const std::string& titulo);

}  // namespace orv
