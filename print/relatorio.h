// The printed report: one page per copy with the study's header, the result and survival
// tables, the four charts and a ruled conclusion box, drawn in twips on the printer surface.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "analise.h"
#include "detalhes_tabelas.h"
#include "estudo.h"
#include "graficos.h"
#include "idioma.h"
#include "superficie.h"

class QPainter;
class QPagedPaintDevice;

namespace orv {

class TrabalhoImpressao;

// The printer surface: the charts' drawing operations plus the fonts and pages of a report.
class PaginaRelatorio : public Superficie {
public:
    // Font by name ("Arial", "Courier New", "MS Sans Serif") and size in points.
    virtual void SetFont(const std::string& nome, double pontos, bool negrito) = 0;
    // Ends the page and starts the next one.
    virtual void NewPage() = 0;
};

// A printer operation that failed, with the platform's description.
class ErroImpressao : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The report surface over a painter active on a paged device (printer or PDF).
class PaginaPintor : public PaginaRelatorio {
public:
    PaginaPintor(QPainter& pintor, QPagedPaintDevice& dispositivo);
    ~PaginaPintor() override;

    void Line(float x1, float y1, float x2, float y2, std::int32_t cor, TipoLinha tipo) override;
    void PSet(float x, float y, std::int32_t cor) override;
    void Print(std::string_view texto) override;
    float TextWidth(std::string_view texto) override;
    float TextHeight(std::string_view texto) override;
    void SetFontBold(bool negrito) override;
    bool FontBold() const override;
    double Dpi() const override;
    void SetFont(const std::string& nome, double pontos, bool negrito) override;
    void NewPage() override;
    // For Qt's print preview: see SuperficiePintor::PontosComoTracos.
    void PontosComoTracos(bool sim);

private:
    bool pontosComoTracos_ = false;
    QPainter& pintor_;
    QPagedPaintDevice& dispositivo_;
    std::unique_ptr<SuperficiePintor> s_;
};

// What the report prints, as the main window shows it.
struct DadosRelatorio {
    std::string TxtTitul;
    std::string TxtAmostra;
    std::string TxtUnidade = "Hs";
    std::string TxtGarantia;
    std::string TxtVida;
    CaixasResultado caixas;  // result table and survival rows
    Idioma idioma = Idioma::Ingles;
    // The analysis details in the report's language; when there are any, each copy gets a
    // second page with them.
    std::optional<DetalhesEscritos> detalhes;
    // The details worked out on demand, for a details page chosen in the print dialog or the
    // preview; empty when there is no calculation to detail.
    std::function<DetalhesEscritos()> fonteDetalhes;
};

// The report's data from a study's boxes, the result boxes and the language: the one
// assembly that the Print command and the command-line report share.
DadosRelatorio DadosDoRelatorio(const Estudo& estudo, const CaixasResultado& caixas, Idioma idioma);

// The minimum-life number as the report writes it: decimal point, up to 7 significant digits,
// a leading blank when not negative (" 0", " .5", "-3").
std::string TextoVidaMinima(float valor);

// Draws one page. Chart failures (ErroGrafico) and printer failures (ErroImpressao) propagate.
void Desenha_Relatorio(PaginaRelatorio& Printer, const Graficos& g, const DadosRelatorio& d);

// The details page: the header of the first page, the study's lines and what is shown, then each
// table of the details with its notes, numbers right-aligned, in the largest type that fits.
void Desenha_Pagina_Detalhes(PaginaRelatorio& Printer, const DadosRelatorio& d);

// copias copies (one page each, two with details), with a new page between pages and none
// after the last.
void Imprime_Copias(PaginaRelatorio& Printer, const Graficos& g, const DadosRelatorio& d, int copias);

// Why a report was not produced: the description, and whether a chart stopped (the data cannot
// be drawn) rather than the printer or file failing.
struct FalhaImpressao {
    std::string descricao;
    bool grafico = false;
};

// The whole job: draws the copies on the job's device and sends it. On any failure the job is
// discarded and the failure returned; nothing when the pages were sent. copias >= 1.
std::optional<FalhaImpressao> Imprime_Trabalho(TrabalhoImpressao& trabalho, const Graficos& g, const DadosRelatorio& d,
                                            int copias);

// The report to a PDF file (the command-line tool's path): the failure, or nothing when the file
// was written. The file is only replaced when the whole report was drawn.
std::optional<FalhaImpressao> Grava_Relatorio_Pdf(const std::string& caminho, const Graficos& g, const DadosRelatorio& d,
                                               int copias, int codigoPapel);

}  // namespace orv
