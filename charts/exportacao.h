// A chart, or the four-chart view, written to a PNG image (as the screen shows it) or a PDF
// page (as the printer draws it), by the same draw routines.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "arquivos.h"
#include "geometria.h"
#include "graficos.h"
#include "versao.h"

class QIODevice;
class QPdfWriter;

namespace orv {

class Superficie;
struct PerfilDispositivo;

inline constexpr int TodosOsGraficos = -1;  // the four-chart view
inline constexpr int LarguraPadraoPx = 1200;

struct ResultadoExportacao {
    std::optional<std::string> erro;  // the file could not be written
    std::vector<FalhaGrafico> falhas; // charts that stopped; the file holds what was drawn
};

// Who wrote a PDF and what it holds: the creator, and the study's title (the program's name for a
// study without one). Every PDF the program writes carries them.
inline constexpr const char* CriadorPdf = "Orvanta " ORVANTA_VERSAO_CURTA;
void DescrevePdf(QPdfWriter& pdf, const std::string& TxtTitul);

// An output file for Qt's image and PDF writers: a QFile over a GravacaoSegura's temporary file.
// The target is replaced only by Conclui, after every write reached the temporary file; an
// object destroyed without it removes the temporary file and leaves the old file as it was.
class SaidaSegura {
public:
    explicit SaidaSegura(const std::string& caminho);
    ~SaidaSegura();
    SaidaSegura(const SaidaSegura&) = delete;
    SaidaSegura& operator=(const SaidaSegura&) = delete;

    // Why the file cannot be written (a refused target, no temporary file, or a failed Conclui);
    // nothing while it is open.
    const std::optional<std::string>& erro() const { return erro_; }
    // The device to write to; only while erro() is empty.
    QIODevice& Dispositivo();
    // Flushes, checks that nothing failed on the way and replaces the target; the first failure
    // otherwise, naming the file.
    std::optional<std::string> Conclui();
    // The file's own failure so far (a refused target, a write that did not go through), naming
    // the file; nothing while every write went through. A writer that fails only knows that a
    // write failed: this says why.
    std::optional<std::string> Falha() const;

private:
    class Arquivo;  // a QFile that remembers its first failed write

    std::string caminho_;
    GravacaoSegura gravacao_;
    std::unique_ptr<Arquivo> arquivo_;  // destroyed before gravacao_ closes the descriptor
    std::optional<std::string> erro_;
};

// A drawing to be written to a file: it draws on the surface with the device's profile and
// returns the failures of the charts that stopped.
using DesenhoExportado = std::function<std::vector<FalhaGrafico>(Superficie&, const PerfilDispositivo&)>;

// Any drawing of larguraTw x alturaTw twips as a file, the format following the extension (.png
// or .pdf, any case): the PNG larguraPx wide at the drawing's proportions on the colour `fundo`
// with text in `texto` (colour numbers) and the screen's profile; the PDF page of the drawing's
// size, white, with the printer's profile and font, titled by TxtTitul. Through a SaidaSegura: on
// any error the old file stays. Needs a QGuiApplication.
ResultadoExportacao Grava_Desenho(const DesenhoExportado& desenho, int larguraTw, int alturaTw, const std::string& caminho,
                                  int larguraPx, const std::string& TxtTitul, std::int32_t fundo, std::int32_t texto);

// indice: a chart index, or TodosOsGraficos. The format follows the extension (.png or .pdf,
// any case). TxtTitul titles a PDF. The PNG is larguraPx wide at the chart area's proportions, on CorFundo with text
// in CorEixos; the PDF page has the chart area's size, white, with the printer's drawing rules.
// The file goes through a SaidaSegura: on any error the old file stays. Needs a QGuiApplication.
ResultadoExportacao Grava_Grafico(const Graficos& g, int indice, const std::string& TxtUnidade, const std::string& caminho,
                                  int larguraPx = LarguraPadraoPx, const std::string& TxtTitul = {});

}  // namespace orv
