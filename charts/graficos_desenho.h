// The four charts (survivor curve, Weibull paper, histogram, hazard function), each one draw
// routine over a drawing surface, with the screen and printer entry points, and the two views.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "geometria.h"
#include "graficos.h"
#include "superficie.h"

namespace orv {

// What differs between the screen and paper: on paper a curve point is set three times
// (y - 1, y, y + 1) so the histogram's densities and the hazard curve show. The failures on the
// Weibull paper are square markers that must be seen against the grid: a few pixels across on a
// screen or an image, about a millimetre on paper, never smaller than the design's 30 twips.
struct PerfilDispositivo {
    int pontosPorCurva = 1;
    double marcadorPixels = 0.0;  // the marker's side in device pixels, on screens and images
    double marcadorTwips = 0.0;   // the marker's side in twips, on paper and PDF pages
};
inline constexpr PerfilDispositivo PerfilTela{1, 5.0, 0.0};
inline constexpr PerfilDispositivo PerfilImpressora{3, 0.0, 60.0};

// Chart index shared by the chart selector, the View menu and the settings file.
enum IndiceGrafico : int { GraficoSobrevivencia = 0, GraficoWeibull = 1, GraficoHistograma = 2, GraficoTaxaFalhas = 3 };

// The chart area's two sizes (twips) and the rectangles drawn into them.
inline constexpr int LarguraUmGrafico = 6735, AlturaUmGrafico = 3975;
inline constexpr int LarguraQuatroGraficos = 11415, AlturaQuatroGraficos = 6615;
inline constexpr Retangulo RetanguloUmGrafico{800, 320, 5900, 3470};
// Indexed by chart index: survivor upper left, Weibull lower left, histogram upper right,
// hazard lower right.
inline constexpr Retangulo RetangulosQuatroGraficos[4] = {
    {1000, 320, 5100, 2800}, {1000, 3520, 5100, 6000}, {6900, 320, 11000, 2800}, {6900, 3520, 11000, 6000}};
// Drawing order of the four-chart view.
inline constexpr int OrdemQuatroGraficos[4] = {GraficoSobrevivencia, GraficoHistograma, GraficoWeibull,
                                               GraficoTaxaFalhas};

// Fixed colours (not settings): warranty and specified-life markers, confidence curves.
inline constexpr std::int32_t CorGarantia = 0xFF0000;       // blue
inline constexpr std::int32_t CorVida = 0xFF00FF;           // magenta
inline constexpr std::int32_t CorConfianca = 0x800080;      // purple
inline constexpr std::int32_t CorTicksTempo = 0;            // black

// The draw routines. Each draws one chart into the rectangle; none clears its surface. On a
// failure they throw ErroGrafico where the chart stops, leaving what was drawn. They read the
// analysis state and write none of it. TxtUnidade is the unit label text.
void Grafico_Sobrevivencia(Superficie& s, const Graficos& g, const Retangulo& r, const std::string& TxtUnidade,
                           const PerfilDispositivo& perfil);
void Grafico_Weibull(Superficie& s, const Graficos& g, const Retangulo& r, const std::string& TxtUnidade,
                     const PerfilDispositivo& perfil, const std::string& caminhoTabela);
void Grafico_Histograma(Superficie& s, const Graficos& g, const Retangulo& r, const std::string& TxtUnidade,
                        const PerfilDispositivo& perfil);
void Grafico_Taxa_Falhas(Superficie& s, const Graficos& g, const Retangulo& r, const std::string& TxtUnidade,
                         const PerfilDispositivo& perfil);

// Screen and printer entry points under the design's names. They throw ErroGrafico as above.
void Desenha_Sobrevivencia(Superficie& PicGraf, const Graficos& g, std::int16_t X0, std::int16_t Y0, std::int16_t X1,
                           std::int16_t Y1, const std::string& TxtUnidade);
void Imprime_Sobrevivencia(Superficie& Printer, const Graficos& g, std::int16_t X0, std::int16_t Y0, std::int16_t X1,
                           std::int16_t Y1, const std::string& TxtUnidade);
void Desenha_Weibull(Superficie& PicGraf, const Graficos& g, std::int16_t X0, std::int16_t Y0, std::int16_t X1,
                     std::int16_t Y1, const std::string& TxtUnidade);
void Imprime_Weibull(Superficie& Printer, const Graficos& g, std::int16_t X0, std::int16_t Y0, std::int16_t X1,
                     std::int16_t Y1, const std::string& TxtUnidade);
void Desenha_Histograma(Superficie& PicGraf, const Graficos& g, std::int16_t X0, std::int16_t Y0, std::int16_t X1,
                        std::int16_t Y1, const std::string& TxtUnidade);
void Imprime_Histograma(Superficie& Printer, const Graficos& g, std::int16_t X0, std::int16_t Y0, std::int16_t X1,
                        std::int16_t Y1, const std::string& TxtUnidade);
void Desenha_Taxa_Falhas(Superficie& PicGraf, const Graficos& g, std::int16_t X0, std::int16_t Y0, std::int16_t X1,
                         std::int16_t Y1, const std::string& TxtUnidade);
void Imprime_Taxa_Falhas(Superficie& Printer, const Graficos& g, std::int16_t X0, std::int16_t Y0, std::int16_t X1,
                         std::int16_t Y1, const std::string& TxtUnidade);

// One chart by index into a rectangle; the failure, if any, comes back as a value.
std::optional<FalhaGrafico> Desenha_Grafico(Superficie& s, const Graficos& g, int indice, const Retangulo& r,
                                            const std::string& TxtUnidade,
                                            const PerfilDispositivo& perfil = PerfilTela);

// The selected chart in the one-chart rectangle (the caller clears the surface first).
std::optional<FalhaGrafico> Desenha_Um_Grafico(Superficie& s, const Graficos& g, int indice, const std::string& TxtUnidade,
                                               const PerfilDispositivo& perfil = PerfilTela);

// The four-chart view in its drawing order; a chart that fails does not stop the others.
// Returns the failures in drawing order (empty when all four were drawn).
std::vector<FalhaGrafico> Desenha_Quatro_Graficos(Superficie& s, const Graficos& g, const std::string& TxtUnidade,
                                                  const PerfilDispositivo& perfil = PerfilTela);

}  // namespace orv
