// A chart, or the four-chart view, written to a PNG image (as the screen shows it) or a PDF
// page (as the printer draws it), by the same draw routines.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "geometria.h"
#include "graficos.h"

namespace orv {

inline constexpr int TodosOsGraficos = -1;  // the four-chart view
inline constexpr int LarguraPadraoPx = 1200;

struct ResultadoExportacao {
    std::optional<std::string> erro;  // the file could not be written
    std::vector<FalhaGrafico> falhas; // charts that stopped; the file holds what was drawn
};

// indice: a chart index, or TodosOsGraficos. The format follows the extension (.png or .pdf,
// any case). The PNG is larguraPx wide at the chart area's proportions, on CorFundo with text
// in CorEixos; the PDF page has the chart area's size, white, with the printer's drawing rules.
// Needs a QGuiApplication.
ResultadoExportacao Grava_Grafico(Graficos& g, int indice, const std::string& TxtUnidade, const std::string& caminho,
                                  int larguraPx = LarguraPadraoPx);

}  // namespace orv
