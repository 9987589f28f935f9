// The likelihood contours of two studies' (beta, eta) on one plot: one draw routine over a drawing
// surface taking plain data (the window, PNG and PDF alike), the axes' geometry, and the export.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "comparacao.h"
#include "idioma.h"
#include "exportacao.h"
#include "geometria.h"
#include "graficos_desenho.h"
#include "superficie.h"

namespace orv {

// Not an entry of the chart selector: the index a contour chart's failure carries.
inline constexpr int GraficoContornos = 4;

// The page of the chart and its frame, twips: room on the left for the eta labels, above for the
// eta caption and the level, below for the beta labels, the beta caption and the legend.
inline constexpr int LarguraContornos = 7200, AlturaContornos = 5100;
inline constexpr Retangulo RetanguloContornos{1000, 560, 6900, 3900};

// Fixed colours: A blue and drawn solid, B red and dashed (told apart in black and white too);
// the grid light grey under both.
inline constexpr std::int32_t CorContornoA = 0xC00000;
inline constexpr std::int32_t CorContornoB = 0x0000D0;
inline constexpr std::int32_t CorGradeContornos = 0xC8C8C8;

// One study on the chart: the legend's name, its contour (in order around the estimate; may be
// empty when none was found) and its estimate. Values are (beta, eta) with eta above the study's
// minimum life, all positive.
struct EstudoContorno {
    std::string nome;
    std::vector<PontoContorno> contorno;
    PontoContorno estimativa;
};

struct DadosContornos {
    EstudoContorno a, b;
    double confianca = 0.90;  // the contours' level, written above the plot
    std::string unidade;      // the time unit in eta's caption; none when empty
    Idioma idioma = Idioma::Ingles;  // of the captions
    std::int32_t corEixos = 0;
};

// The chart's data from a valid comparison: both contours at the level (dof 1, so each contour's
// extremes are its study's likelihood-ratio bounds) and both estimates.
DadosContornos Dados_Contornos(const ComparacaoEstudos& c, double confianca, const std::string& nomeA,
                               const std::string& nomeB, const std::string& unidade, Idioma idioma = Idioma::Ingles);

// An axis of the chart over positive values, mapped onto [inicio, fim] twips (fim below inicio
// for the vertical axis). Logarithmic when the values span a ratio of 4 or more, where equal
// ratios deserve equal lengths; linear over a narrower range, where the two barely differ and
// round ticks read better.
class EixoContorno {
public:
    // The range of the values widened by a margin on either side (6 % of the span, in logs for a
    // logarithmic axis, never down to 0 for a linear one); a single value gets 10 % either way. Throws ErroGrafico (ValorNaoFinito)
    // for no value, or one that is not a finite number above 0.
    EixoContorno(const std::vector<double>& valores, double inicio, double fim);

    bool logaritmico() const { return log_; }
    double minimo() const { return min_; }
    double maximo() const { return max_; }
    double Posicao(double v) const;  // twips
    // Tick values inside the range, ascending: round steps of 1, 2 or 5 on a linear axis; on a
    // logarithmic one the mantissas 1, 1.5, 2, 2.5, 3, 4, ... 9 below a decade, every whole one
    // below a decade and a half, 1, 2 and 5 up to four decades, powers of ten beyond (every k-th
    // one when more than eight).
    std::vector<double> Marcas() const;
    // How much a tick deserves its label when not all fit: 0 first (powers of ten, every linear
    // tick), then 1 (mantissas 2 and 5), then 2.
    int Prioridade(double marca) const;

private:
    double min_ = 1, max_ = 10;
    double inicio_, fim_;
    bool log_ = false;
};

// Which of the ticks at `posicoes` (twips along the axis) get a label, each `tamanhos` long
// along it, none closer than `folga` to another: taken by priority, then in order.
std::vector<bool> RotulosQueCabem(const std::vector<double>& posicoes, const std::vector<double>& tamanhos,
                                  const std::vector<int>& prioridades, double folga);

// The draw routine: frame, dotted grid, ticks and labels, both contours and estimates, the
// captions (beta below, eta with its unit above the frame, the level) and the legend under the
// frame. Does not clear the surface. Throws ErroGrafico where it stops (a value that is not a
// positive number), leaving what was drawn.
void Grafico_Contornos(Superficie& s, const DadosContornos& d, const Retangulo& r, const PerfilDispositivo& perfil);

// The same with the failure returned as a value.
std::optional<FalhaGrafico> Desenha_Contornos(Superficie& s, const DadosContornos& d,
                                              const Retangulo& r = RetanguloContornos,
                                              const PerfilDispositivo& perfil = PerfilTela);

// The chart as a PNG image larguraPx wide on white, or a PDF page of the chart's size, through the
// program's safe export (on any error the old file stays). TxtTitul titles the PDF. Needs a
// QGuiApplication.
ResultadoExportacao Grava_Contornos(const DadosContornos& d, const std::string& caminho,
                                    int larguraPx = LarguraPadraoPx, const std::string& TxtTitul = {});

}  // namespace orv
