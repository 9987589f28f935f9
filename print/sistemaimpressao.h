// The printer system between the print dialog and the platform: installed printers, the
// current one and its paper, and print jobs. The program uses Qt's printers (CUPS) with a PDF
// destination added; tests present printers of their own.
#pragma once

#include <cstdint>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "trabalho.h"

class QPrinter;

namespace orv {

class SistemaImpressao {
public:
    virtual ~SistemaImpressao() = default;
    // Device names of the installed printers, in the platform's order.
    virtual std::vector<std::string> Impressoras() = 0;
    // Position of the current printer in that list; -1 when there is none.
    virtual int Atual() = 0;
    // Makes an installed printer the current one.
    virtual void DefineAtual(int indice) = 0;
    // The current printer's paper size as a paper code; 0 when it has none of the known codes.
    virtual int TamanhoPapel() = 0;
    // Whether the current printer takes a paper size; asking changes nothing.
    virtual bool AceitaPapel(int codigo) = 0;
    // Sets the current printer's paper size; false when the printer refuses it.
    virtual bool DefineTamanhoPapel(int codigo) = 0;
    // True when the current destination writes a file whose name must be asked first.
    virtual bool GravaArquivo() { return false; }
    // A job on the current printer in portrait; arquivo is the file of a file destination.
    virtual AberturaTrabalho AbreTrabalho(const std::string& titulo, const std::string& arquivo) = 0;
    // Prepares the printer a print preview draws on: the current destination's paper, in portrait.
    virtual void PreparaVisualizacao(QPrinter& printer);

    // Whether each copy gets the analysis-details page: chosen in the print dialog or the preview
    // and kept for the run, like the chosen printer.
    bool paginaDetalhes = false;
    // The number of copies of the report (the design's NumCopias): chosen in the print dialog and
    // kept for the run.
    std::int16_t NumCopias = 1;
};

// Qt's installed printers (CUPS on Linux). The current printer starts as the platform's default.
class SistemaImpressaoQt : public SistemaImpressao {
public:
    SistemaImpressaoQt();
    ~SistemaImpressaoQt() override;

    std::vector<std::string> Impressoras() override;
    int Atual() override;
    void DefineAtual(int indice) override;
    int TamanhoPapel() override;
    bool AceitaPapel(int codigo) override;
    bool DefineTamanhoPapel(int codigo) override;
    AberturaTrabalho AbreTrabalho(const std::string& titulo, const std::string& arquivo) override;
    void PreparaVisualizacao(QPrinter& printer) override;

private:
    std::unique_ptr<QPrinter> printer_;
};

// Adds a "PDF" destination after the installed printers of another system. It accepts the four
// paper sizes and is the current destination when no installed printer is.
inline constexpr const char* NomeDestinoPdf = "PDF";

class SistemaComPdf : public SistemaImpressao {
public:
    explicit SistemaComPdf(std::unique_ptr<SistemaImpressao> base);

    std::vector<std::string> Impressoras() override;
    int Atual() override;
    void DefineAtual(int indice) override;
    int TamanhoPapel() override;
    bool AceitaPapel(int codigo) override;
    bool DefineTamanhoPapel(int codigo) override;
    bool GravaArquivo() override;
    AberturaTrabalho AbreTrabalho(const std::string& titulo, const std::string& arquivo) override;
    void PreparaVisualizacao(QPrinter& printer) override;

    SistemaImpressao& Base() { return *base_; }

private:
    bool PdfAtual();
    std::unique_ptr<SistemaImpressao> base_;
    std::optional<bool> pdfEscolhido_;  // unset: PDF while no installed printer is current
    int papelPdf_;
};

// The program's printer system: Qt's printers with the PDF destination, created on first use
// and kept for the run, so the chosen printer stays the printer of the next report.
SistemaImpressao& SistemaPrograma();

}  // namespace orv
