// A chart, or the four-chart view, written to a PNG image (as the screen shows it) or a PDF
// page (as the printer draws it), by the same draw routines.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "geometria.h"
#include "graficos.h"

class QPdfWriter;

namespace orv {

inline constexpr int TodosOsGraficos = -1;  // the four-chart view
inline constexpr int LarguraPadraoPx = 1200;

struct ResultadoExportacao {
    std::optional<std::string> erro;  // the file could not be written
    std::vector<FalhaGrafico> falhas; // charts that stopped; the file holds what was drawn
};

// Who wrote a PDF and what it holds: the creator, and the study's title (the program's name for a
// study without one). Every PDF the program writes carries them.
inline constexpr const char* CriadorPdf = "Orvanta 6.2";
void DescrevePdf(QPdfWriter& pdf, const std::string& TxtTitul);

// indice: a chart index, or TodosOsGraficos. The format follows the extension (.png or .pdf,
// any case). TxtTitul titles a PDF. The PNG is larguraPx wide at the chart area's proportions, on CorFundo with text
// in CorEixos; the PDF page has the chart area's size, white, with the printer's drawing rules.
// Needs a QGuiApplication.
ResultadoExportacao Grava_Grafico(Graficos& g, int indice, const std::string& TxtUnidade, const std::string& caminho,
                                  int larguraPx = LarguraPadraoPx, const std::string& TxtTitul = {});

}  // namespace orv
