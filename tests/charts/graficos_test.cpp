// The four charts on the recording surface: what each draws where, the printer's curve points,
// the four-chart view, and every way a chart can stop. Text metrics are the recording
// surface's fixed ones (60 twips per character, 200 per line), so label positions are exact.
#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "analise.h"
#include "graficos_desenho.h"

namespace orv {
namespace {

using Op = SuperficieGravacao::Op;
using Reg = SuperficieGravacao::Registro;
constexpr Retangulo R = RetanguloUmGrafico;  // 800, 320, 5900, 3470
constexpr std::int32_t Curva = 255;

// n failures at the median ranks of one Weibull period (beta, eta), with the default scales.
Graficos Estado(int n = 10, float beta = 2, float eta = 1000, float gama = 0) {
    Graficos g;
    g.dados.TamAmostra = n;
    g.dados.VidaMinima = gama;
    g.dados.Tempos.assign(static_cast<std::size_t>(n) + 1, 0.0f);
    g.dados.PostoMediano.assign(static_cast<std::size_t>(n) + 1, 0.0f);
    for (int i = 1; i <= n; ++i) {
        const double F = (i - 0.3) / (n + 0.4);
        g.dados.PostoMediano[i] = static_cast<float>(F);
        g.dados.Tempos[i] = static_cast<float>(gama + eta * std::pow(-std::log(1 - F), 1 / beta));
        g.dados.Pontos.push_back({g.dados.Tempos[i], false});
    }
    const int slot = Classifica_Periodo(beta);
    g.resultados.Beta[slot] = beta;
    g.resultados.Eta[slot] = eta;
    escalas_padrao(g.dados, g.config);
    return g;
}

std::vector<Reg> TextosEm(const SuperficieGravacao& s, float y) {
    std::vector<Reg> r;
    for (const Reg& t : s.Textos())
        if (t.y1 == y) r.push_back(t);
    return r;
}

std::vector<std::string> Nomes(const std::vector<Reg>& v) {
    std::vector<std::string> r;
    for (const Reg& t : v) r.push_back(t.texto);
    return r;
}

// Labels left of the frame, from the bottom up.
std::vector<Reg> RotulosEsquerda(const SuperficieGravacao& s, const Retangulo& r) {
    std::vector<Reg> v;
    for (const Reg& t : s.Textos())
        if (t.x1 < r.X0 && t.y1 > r.Y0 - 150 && t.y1 < r.Y1) v.push_back(t);
    std::stable_sort(v.begin(), v.end(), [](const Reg& a, const Reg& b) { return a.y1 > b.y1; });
    return v;
}

// ---- Weibull paper ----

struct CasoDecadas {
    const char* nome;
    double A, B;
    float gama;
    std::vector<std::string> rotulos;
    std::vector<double> tempos;  // time above the minimum life of each label
};
class WeibullDecadas : public ::testing::TestWithParam<CasoDecadas> {};

TEST_P(WeibullDecadas, LabelsShowAbsoluteTimesAtDecadeLines) {
    const CasoDecadas& c = GetParam();
    Graficos g = Estado(10, 2, 1000, c.gama);
    g.config.WeibullIni = c.A;
    g.config.WeibullFim = c.B;
    SuperficieGravacao s;
    Grafico_Weibull(s, g, R, "Hs", PerfilTela, CaminhoTabelaPostos());
    const std::vector<Reg> rotulos = TextosEm(s, R.Y1 + 30);
    ASSERT_EQ(Nomes(rotulos), c.rotulos);
    const PapelWeibull papel(c.A, c.B, R);
    for (std::size_t i = 0; i < rotulos.size(); ++i)  // centred, not cut to whole twips
        EXPECT_NEAR(rotulos[i].x1, papel.x(c.tempos[i]) - 30.0 * rotulos[i].texto.size(), 0.01) << c.rotulos[i];
}

INSTANTIATE_TEST_SUITE_P(
    Casos, WeibullDecadas,
    ::testing::Values(CasoDecadas{"TwoDecades", 10, 1000, 0, {"10", "100", "1000"}, {10, 100, 1000}},
                      CasoDecadas{"MinimumLifeAddedToLabels", 10, 1000, 5, {"15", "105", "1005"}, {10, 100, 1000}},
                      CasoDecadas{"SevenDecadesAllRuled",
                                  1,
                                  1e7,
                                  0,
                                  {"1", "10", "100", "1000", "10000", "100000", "1000000", "10000000"},
                                  {1, 10, 100, 1000, 1e4, 1e5, 1e6, 1e7}},
                      CasoDecadas{"BeyondTenMillion", 1e7, 1e9, 0, {"10000000", "100000000", "1000000000"},
                                  {1e7, 1e8, 1e9}},
                      CasoDecadas{"FractionsWithoutLeadingZero", 0.01, 1, 0, {".01", ".1", "1"}, {0.01, 0.1, 1}}),
    [](const auto& i) { return std::string(i.param.nome); });

TEST(Weibull, DottedGridAtEveryMultipleOfEachDecade) {
    Graficos g = Estado();
    g.config.WeibullIni = 10;
    g.config.WeibullFim = 1000;
    SuperficieGravacao s;
    Grafico_Weibull(s, g, R, "Hs", PerfilTela, CaminhoTabelaPostos());
    const PapelWeibull papel(10, 1000, R);
    std::set<long> esperados;
    for (int v = 10; v <= 100; v += 10) esperados.insert(std::lround(papel.x(v)));
    for (int v = 100; v <= 1000; v += 100) esperados.insert(std::lround(papel.x(v)));
    std::set<long> xs;
    std::size_t pontos = 0;
    for (const Reg& p : s.Pontos(0)) {
        xs.insert(std::lround(p.x1));
        ++pontos;
        EXPECT_GE(p.y1, R.Y0);
        EXPECT_LE(p.y1, R.Y1);
    }
    EXPECT_EQ(xs, esperados);
    // 20 lines (100 twice), points every 30 twips from the bottom edge up: 106 each.
    EXPECT_EQ(pontos, 20u * 106u);
}

// However many decades the axis spans, the grid reaches its right end.
TEST(Weibull, GridRulesEveryDecadeToTheAxisEnd) {
    Graficos g = Estado();
    g.config.WeibullIni = 1;
    g.config.WeibullFim = 1e7;
    SuperficieGravacao s;
    Grafico_Weibull(s, g, R, "Hs", PerfilTela, CaminhoTabelaPostos());
    const PapelWeibull papel(1, 1e7, R);
    std::set<long> xs;
    for (const Reg& p : s.Pontos(0)) {
        ASSERT_LE(p.x1, R.X1 + 0.01);
        xs.insert(std::lround(p.x1));
    }
    for (double v : {2e6, 5e6, 9e6}) EXPECT_EQ(xs.count(std::lround(papel.x(v))), 1u) << v;
    EXPECT_EQ(*xs.rbegin(), R.X1);
}

// Data from 5e-4 to 2e7 span twelve decades, 425 twips each on the one-chart frame. On the
// recording surface (60 twips a character) 100000 and 1000000 would stand 450 apart, centre to
// centre with the 60-twip gap, so every decade cannot be labelled; every second one can (by hand,
// the widest pair, 1000000 and 100000000, needs 540 of the 850 twips).
TEST(Weibull, TwelveDecadesLabelledEverySecondOne) {
    Graficos g = Estado(10, 0.3f, 100);
    g.dados.Tempos[1] = 5e-4f;
    g.dados.Tempos[10] = 2e7f;
    escalas_padrao(g.dados, g.config);
    ASSERT_EQ(g.config.WeibullIni, 1e-4);
    ASSERT_EQ(g.config.WeibullFim, 1e8);
    SuperficieGravacao s;
    ASSERT_FALSE(Desenha_Grafico(s, g, GraficoWeibull, R, "Hs").has_value());
    const std::vector<Reg> rotulos = TextosEm(s, R.Y1 + 30);
    ASSERT_EQ(Nomes(rotulos),
              (std::vector<std::string>{".0001", ".01", "1", "100", "10000", "1000000", "100000000"}));
    const PapelWeibull papel(1e-4, 1e8, R);
    for (std::size_t i = 0; i < rotulos.size(); ++i)
        EXPECT_NEAR(rotulos[i].x1 + 30.0 * rotulos[i].texto.size(), papel.x(1e-4 * std::pow(100.0, i)), 0.01);
    // Every failure lies on the axis and is drawn.
    EXPECT_EQ(s.Com(Op::CaixaCheia).size(), 10u);
}

// A minimum life typed as 184.0742 is a float, 184.07420349121094 in double: the decade labels
// show its sum with the decade in seven significant digits (284.0742, 1184.074, 10184.07 by
// hand), never the float's trailing noise.
TEST(Weibull, DecadeLabelsInSevenDigitsOverAFloatMinimumLife) {
    Graficos g = Estado(10, 2, 1000, 184.0742f);
    g.config.WeibullIni = 100;
    g.config.WeibullFim = 10000;
    SuperficieGravacao s;
    Grafico_Weibull(s, g, R, "Hs", PerfilTela, CaminhoTabelaPostos());
    EXPECT_EQ(Nomes(TextosEm(s, R.Y1 + 30)), (std::vector<std::string>{"284.0742", "1184.074", "10184.07"}));
}

TEST(Weibull, ProbabilityLabelsWithOuterTicks) {
    Graficos g = Estado();
    SuperficieGravacao s;
    Grafico_Weibull(s, g, R, "Hs", PerfilTela, CaminhoTabelaPostos());
    // 10 % comes twice in the tick list and is labelled twice.
    EXPECT_EQ(Nomes(RotulosEsquerda(s, R)), (std::vector<std::string>{"1", "10", "10", "50", "90", "99.99"}));
    int externos = 0, internos = 0;
    for (const Reg& l : s.Com(Op::Linha)) {
        if (l.x1 == R.X0 - 50 && l.x2 == R.X0) ++externos;
        if (l.x1 == R.X0 && l.x2 == R.X0 + 50) ++internos;
    }
    EXPECT_EQ(externos, 6);
    EXPECT_EQ(internos, 20);
    for (const Reg& t : RotulosEsquerda(s, R))  // ends 80 twips left of the frame
        EXPECT_EQ(t.x1, std::floor(R.X0 - 60.0f * t.texto.size() - 80));
}

TEST(Weibull, FailuresInsideTheAxisAsBoxesAtTimeAboveMinimumLife) {
    Graficos g = Estado(3, 2, 1000, 5);
    g.dados.Tempos[1] = 9;     // 4 above the minimum life: left of A = 10, not drawn
    g.dados.Tempos[2] = 55;    // drawn at x(50)
    g.dados.Tempos[3] = 2000;  // beyond B = 1000, not drawn
    g.config.WeibullIni = 10;
    g.config.WeibullFim = 1000;
    SuperficieGravacao s;
    Grafico_Weibull(s, g, R, "Hs", PerfilTela, CaminhoTabelaPostos());
    const auto caixas = s.Com(Op::CaixaCheia);
    ASSERT_EQ(caixas.size(), 1u);
    const PapelWeibull papel(10, 1000, R);
    // A square centred on the point: 5 pixels of the 96-dpi recording surface are 75 twips.
    EXPECT_NEAR((caixas[0].x1 + caixas[0].x2) / 2, papel.x(50), 0.01);
    EXPECT_NEAR(caixas[0].x2 - caixas[0].x1, 75, 0.01);
    EXPECT_NEAR(caixas[0].y2 - caixas[0].y1, 75, 0.01);
}

TEST(Weibull, MarkersAreSizedForTheDevice) {
    // Screens and images count pixels (at least 4 across); paper counts length (at least 0.8 mm,
    // 45.4 twips), whatever the printer's resolution.
    Graficos g = Estado(3, 2, 1000, 5);
    g.dados.Tempos[2] = 55;
    g.config.WeibullIni = 10;
    g.config.WeibullFim = 1000;
    for (const PerfilDispositivo& perfil : {PerfilTela, PerfilImpressora}) {
        SuperficieGravacao s;
        Grafico_Weibull(s, g, R, "Hs", perfil, CaminhoTabelaPostos());
        const auto caixas = s.Com(Op::CaixaCheia);
        ASSERT_FALSE(caixas.empty());
        const double lado = caixas[0].x2 - caixas[0].x1;
        if (perfil.marcadorPixels > 0) EXPECT_GE(lado * s.Dpi() / 1440, 4.0);
        else EXPECT_GE(lado / 1440 * 25.4, 0.8);
    }
}

TEST(Weibull, FittedLineRunsFromPointOneTo9999PercentInsideTheAxis) {
    Graficos g = Estado();
    g.config.WeibullIni = 1;
    g.config.WeibullFim = 100000;
    SuperficieGravacao s;
    Grafico_Weibull(s, g, R, "Hs", PerfilTela, CaminhoTabelaPostos());
    std::vector<Reg> linhas;
    for (const Reg& l : s.Com(Op::Linha))
        if (l.cor == Curva) linhas.push_back(l);
    ASSERT_EQ(linhas.size(), 1u);
    const PapelWeibull papel(1, 100000, R);
    EXPECT_NEAR(linhas[0].x1, papel.x(1000 * std::pow(std::log(1 / 0.999), 0.5)), 0.01);
    EXPECT_NEAR(linhas[0].y1, R.Y1, 0.5);  // 0.1 % on the bottom edge
    EXPECT_NEAR(linhas[0].y2, R.Y0, 0.5);  // 99.99 % on the top edge
}

TEST(Weibull, ConfidenceCurvesFollowTheSwitchAndTheFailureCount) {
    struct Caso {
        const char* nome;
        int n;
        ExibeIC MostraIC;
        bool curvas;
    };
    for (const Caso& c : {Caso{"ten shown", 10, ExibeIC::Sim, true}, Caso{"ten hidden", 10, ExibeIC::Nao, false},
                          Caso{"fifty-one, beyond the table file", 51, ExibeIC::Sim, true}}) {
        Graficos g = Estado(c.n);
        g.config.MostraIC = c.MostraIC;
        SuperficieGravacao s;
        Grafico_Weibull(s, g, R, "Hs", PerfilTela, CaminhoTabelaPostos());
        std::size_t roxas = 0;
        for (const Reg& l : s.Com(Op::Linha)) roxas += l.cor == CorConfianca;
        if (c.curvas) {
            EXPECT_EQ(roxas % 2, 0u) << c.nome;  // lower and upper in pairs
        }
        EXPECT_EQ(roxas > 0, c.curvas) << c.nome;
    }
}

// ---- survivor curve ----

TEST(Sobrevivencia, OnePeriodFromFullSurvivalToTheRightEdge) {
    Graficos g = Estado(10, 2, 1000);
    g.config.EscalaFim = 1000;
    SuperficieGravacao s;
    Grafico_Sobrevivencia(s, g, R, "Hs", PerfilTela);
    const auto pts = s.Pontos(Curva);
    ASSERT_GT(pts.size(), 5000u);
    const double h = 2835;  // 90 % of 3150
    EXPECT_FLOAT_EQ(pts.front().x1, 800);
    EXPECT_FLOAT_EQ(pts.front().y1, static_cast<float>(R.Y1 - h));
    EXPECT_GE(pts.back().x1, 5899);
    EXPECT_LE(pts.back().x1, 5900.01);
    // t = eta at five sixths of the width: 36.8 %.
    const auto em = std::min_element(pts.begin(), pts.end(), [](const Reg& a, const Reg& b) {
        return std::abs(a.x1 - 5050) < std::abs(b.x1 - 5050);
    });
    EXPECT_NEAR(em->y1, R.Y1 - h * std::exp(-1.0), 2.0);

    EXPECT_EQ(Nomes(RotulosEsquerda(s, R)), (std::vector<std::string>{"20", "40", "60", "80", "100"}));
    EXPECT_EQ(Nomes(TextosEm(s, R.Y1 + 30)),
              (std::vector<std::string>{"0", "200", "400", "600", "800", "1000", "1200"}));
    // The 100 % tick a tenth of the height below the top edge.
    bool tick100 = false;
    for (const Reg& l : s.Com(Op::Linha)) tick100 |= l.x1 == R.X0 && l.x2 == R.X0 + 50 && l.y1 == R.Y1 - 2835;
    EXPECT_TRUE(tick100);
}

TEST(Sobrevivencia, TwoPeriodsEachOverItsOwnRange) {
    Graficos g = Estado(10, 0.7f, 500);
    g.resultados.Beta[2] = 1;
    g.resultados.Eta[2] = 800;
    g.resultados.FimPeriodo[1] = 310;  // not on a whole twip, so the two runs are told apart by their step
    g.config.EscalaFim = 1000;
    SuperficieGravacao s;
    Grafico_Sobrevivencia(s, g, R, "Hs", PerfilTela);
    const auto pts = s.Pontos(Curva);
    const EixoTempo eixo(1000, R);
    // One point per twip: the second period's run starts less than a twip after the first ends.
    std::size_t reinicio = 0;
    for (std::size_t i = 1; i < pts.size(); ++i)
        if (pts[i].x1 - pts[i - 1].x1 < 0.99f) reinicio = i;
    ASSERT_GT(reinicio, 0u);
    EXPECT_LE(pts[reinicio - 1].x1, eixo.x(310) + 0.01);
    EXPECT_GT(pts[reinicio - 1].x1, eixo.x(310) - 1.01);
    EXPECT_NEAR(pts[reinicio].x1, eixo.x(310), 0.01);
    EXPECT_NEAR(pts[reinicio].y1, R.Y1 - 2835 * std::exp(-310.0 / 800), 0.01);
    EXPECT_NEAR(pts[reinicio - 1].y1, R.Y1 - 2835 * std::exp(-std::pow(310.0 / 500, 0.7)), 2.0);
    EXPECT_GE(pts.back().x1, 5899);
}

struct CasoUnidade {
    const char* nome;
    double EscalaFim;
    float gama;
    const char* rotulo;
    const char* ultimoTick;
};
class SobrevivenciaUnidade : public ::testing::TestWithParam<CasoUnidade> {};
TEST_P(SobrevivenciaUnidade, MultiplierInUnitLabelAndTicks) {
    Graficos g = Estado();
    g.config.EscalaFim = GetParam().EscalaFim;
    g.dados.VidaMinima = GetParam().gama;
    SuperficieGravacao s;
    Grafico_Sobrevivencia(s, g, R, "Hs", PerfilTela);
    const auto unidade = TextosEm(s, R.Y1 + 210);
    ASSERT_EQ(unidade.size(), 1u);
    EXPECT_EQ(unidade[0].texto, GetParam().rotulo);
    EXPECT_FALSE(unidade[0].negrito);
    EXPECT_FLOAT_EQ(unidade[0].x1, 3350 - 30.0f * unidade[0].texto.size());
    const auto ticks = TextosEm(s, R.Y1 + 30);
    ASSERT_EQ(ticks.size(), 7u);
    EXPECT_EQ(ticks.back().texto, GetParam().ultimoTick);
    EXPECT_TRUE(ticks.back().negrito);
    EXPECT_TRUE(s.FontBold());  // every chart leaves the surface bold
}
INSTANTIATE_TEST_SUITE_P(Casos, SobrevivenciaUnidade,
                         ::testing::Values(CasoUnidade{"NotDividedAt9999", 9999, 0, "Hs", "11998.8"},
                                           CasoUnidade{"DividedAt10000", 10000, 0, "Hs (x10)", "1200"},
                                           CasoUnidade{"DividedBy100", 100000, 0, "Hs (x100)", "1200"},
                                           CasoUnidade{"MinimumLifeInLabels", 1000, 50, "Hs", "1250"}),
                         [](const auto& i) { return std::string(i.param.nome); });

struct CasoMarcador {
    const char* nome;
    float garantia, vida, gama;
    std::size_t azuis, magentas;
};
class Marcadores : public ::testing::TestWithParam<CasoMarcador> {};
TEST_P(Marcadores, DottedOnlyInsideTheAxisAboveMinimumLife) {
    const CasoMarcador& c = GetParam();
    for (int grafico : {GraficoSobrevivencia, GraficoTaxaFalhas}) {
        Graficos g = Estado(10, 2, 1000, c.gama);
        g.config.EscalaFim = 1000;
        g.opcoes.TempoGarantia = c.garantia;
        g.opcoes.TempoVida = c.vida;
        SuperficieGravacao s;
        ASSERT_FALSE(Desenha_Grafico(s, g, grafico, R, "Hs"));
        EXPECT_EQ(s.Pontos(CorGarantia).size(), c.azuis) << grafico;
        EXPECT_EQ(s.Pontos(CorVida).size(), c.magentas) << grafico;
        const EixoTempo eixo(1000, R);
        for (const Reg& p : s.Pontos(CorGarantia)) EXPECT_NEAR(p.x1, eixo.x(c.garantia - c.gama), 0.01);
    }
}
INSTANTIATE_TEST_SUITE_P(
    Casos, Marcadores,
    ::testing::Values(CasoMarcador{"BothInside", 500, 800, 0, 64, 106},  // 3150 / 50 + 1, 3150 / 30 + 1
                      CasoMarcador{"None", 0, 0, 0, 0, 0},
                      CasoMarcador{"AtMinimumLife", 100, 100, 100, 0, 0},
                      CasoMarcador{"BelowMinimumLife", 50, 50, 100, 0, 0},
                      CasoMarcador{"AtAxisEnd", 1200, 1300, 0, 0, 0},
                      CasoMarcador{"InsideWithMinimumLife", 600, 1250, 100, 64, 106}),
    [](const auto& i) { return std::string(i.param.nome); });

// ---- histogram ----

Graficos EstadoHistograma(std::vector<float> tempos, double min, double max, int classes) {
    Graficos g = Estado();
    g.dados.Tempos.resize(tempos.size() + 1);
    g.dados.PostoMediano.resize(tempos.size() + 1);
    for (std::size_t i = 0; i < tempos.size(); ++i) g.dados.Tempos[i + 1] = tempos[i];
    g.config.HistMin = min;
    g.config.HistMax = max;
    g.config.HistClasses = static_cast<std::int16_t>(classes);
    return g;
}

TEST(Histograma, BarsFromTheCountsTallestAtNinetyPercent) {
    Graficos g = EstadoHistograma({10, 20, 30}, 9, 30, 3);
    SuperficieGravacao s;
    Grafico_Histograma(s, g, R, "Hs", PerfilTela);
    const auto barras = s.Com(Op::CaixaCheia);
    ASSERT_EQ(barras.size(), 3u);
    EXPECT_FLOAT_EQ(barras[0].x1, 900);  // 100 twips inside the frame
    EXPECT_FLOAT_EQ(barras[2].x2, 5800);
    for (const Reg& b : barras) EXPECT_FLOAT_EQ(b.y1 - b.y2, 2835);
    EXPECT_EQ(Nomes(RotulosEsquerda(s, R)), (std::vector<std::string>{"0", "1"}));
    EXPECT_EQ(Nomes(TextosEm(s, R.Y1 + 30)), (std::vector<std::string>{"12", "19", "26"}));
}

struct CasoFrequencia {
    const char* nome;
    int Cmax;
    std::vector<std::string> rotulos;
};
class HistogramaFrequencia : public ::testing::TestWithParam<CasoFrequencia> {};
TEST_P(HistogramaFrequencia, TicksUpToTheTallestClass) {
    std::vector<float> tempos(static_cast<std::size_t>(GetParam().Cmax), 15.0f);
    tempos.push_back(25);
    Graficos g = EstadoHistograma(tempos, 9, 30, 3);
    SuperficieGravacao s;
    Grafico_Histograma(s, g, R, "Hs", PerfilTela);
    EXPECT_EQ(Nomes(RotulosEsquerda(s, R)), GetParam().rotulos);
}
INSTANTIATE_TEST_SUITE_P(
    Casos, HistogramaFrequencia,
    ::testing::Values(CasoFrequencia{"Seven", 7, {"0", "1", "2", "3", "4", "5", "6", "7"}},
                      CasoFrequencia{"EightInFifths", 8, {"0", "1.6", "3.2", "4.8", "6.4", "8"}}),
    [](const auto& i) { return std::string(i.param.nome); });

struct CasoRotuloClasse {
    const char* nome;
    double min, max;
    int classes;
    float tempo;
    std::vector<std::string> rotulos;
};
class HistogramaClasses : public ::testing::TestWithParam<CasoRotuloClasse> {};
TEST_P(HistogramaClasses, MidpointLabelsCutToWholeNumbersAndSevenCharacters) {
    const CasoRotuloClasse& c = GetParam();
    Graficos g = EstadoHistograma({c.tempo}, c.min, c.max, c.classes);
    SuperficieGravacao s;
    Grafico_Histograma(s, g, R, "Hs", PerfilTela);
    EXPECT_EQ(Nomes(TextosEm(s, R.Y1 + 30)), c.rotulos);
}
INSTANTIATE_TEST_SUITE_P(
    Casos, HistogramaClasses,
    ::testing::Values(CasoRotuloClasse{"SevenAllLabelled", 0, 7, 7, 1, {"0", "1", "2", "3", "4", "5", "6"}},
                      CasoRotuloClasse{"EightEveryOther", 0, 8, 8, 1, {"0", "2", "4", "6"}},
                      CasoRotuloClasse{"MidpointCutDown", 150, 151, 1, 150.7f, {"150"}},
                      CasoRotuloClasse{"SevenCharacters", 12345678, 12345679, 1, 12345679, {"1234567"}}),
    [](const auto& i) { return std::string(i.param.nome); });

TEST(Histograma, PeriodsOneAndThreeMeetAtTheirCrossing) {
    Graficos g = Estado(20, 0.5f, 300);
    g.resultados.Beta[3] = 3;
    g.resultados.Eta[3] = 900;
    g.config.HistMin = 0;
    g.config.HistMax = 2000;
    SuperficieGravacao s;
    Grafico_Histograma(s, g, R, "Hs", PerfilTela);
    const double cruz = TransicaoTaxas(0.5, 300, 3, 900);
    const double sx = 2000.0 / 4900;
    const double xc = 900 + cruz / sx;
    const auto pts = s.Pontos(Curva);
    ASSERT_FALSE(pts.empty());
    // Half a twip per point: period 3 starts less than that after period 1 ends.
    std::size_t reinicio = 0;
    for (std::size_t i = 1; i < pts.size(); ++i)
        if (pts[i].x1 - pts[i - 1].x1 < 0.49f) reinicio = i;
    ASSERT_GT(reinicio, 0u);
    EXPECT_LE(pts[reinicio - 1].x1, xc + 0.01);
    EXPECT_NEAR(pts[reinicio].x1, xc, 0.01);
    for (const Reg& p : pts) EXPECT_GE(p.y1, R.Y0);  // points above the frame are skipped
}

// A bathtub split (the power-supply example's three periods): the frequency axis reaches the
// curve's peak, so every point of it lies inside the frame, and the curve runs from its first point
// to the axis end without a gap, a line joining the periods where one hands over to the next.
TEST(Histograma, PeriodsCurveStaysInsideTheFrameWithoutGaps) {
    for (const float gama : {0.0f, 300.0f}) {
        Graficos g = Estado(48, 3.02687f, 4142.779f, gama);
        g.resultados.Beta[1] = 0.7457049f, g.resultados.Eta[1] = 4340.416f;
        g.resultados.Beta[2] = 1.006955f, g.resultados.Eta[2] = 2922.701f;
        g.resultados.FimPeriodo[1] = 945, g.resultados.FimPeriodo[2] = 4930;
        g.config.HistMin = gama + 7.5;
        g.config.HistMax = gama + 6622.5;
        g.config.HistClasses = 7;
        SuperficieGravacao s;
        Grafico_Histograma(s, g, R, "h", PerfilTela);
        const auto pts = s.Pontos(Curva);
        ASSERT_GT(pts.size(), 9000u) << gama;  // half a twip apart over the 4900-twip axis
        for (const Reg& p : pts) {
            EXPECT_TRUE(p.y1 >= R.Y0 && p.y1 <= R.Y1 && p.x1 >= R.X0 && p.x1 <= R.X1) << p.x1 << "," << p.y1;
        }
        std::vector<Reg> juntas;
        for (const Reg& l : s.Com(Op::Linha))
            if (l.cor == Curva) juntas.push_back(l);
        ASSERT_EQ(juntas.size(), 2u) << gama;  // early to constant, constant to wear-out
        for (std::size_t i = 1; i < pts.size(); ++i) {
            const float passo = pts[i].x1 - pts[i - 1].x1;
            ASSERT_GT(passo, 0.0f) << i;
            ASSERT_LT(passo, 0.51f) << "a gap at x = " << pts[i - 1].x1;
            // Where the value jumps, a joining line runs between the two points.
            if (std::fabs(pts[i].y1 - pts[i - 1].y1) > 2) {
                const bool junta = std::any_of(juntas.begin(), juntas.end(), [&](const Reg& l) {
                    return l.x1 == pts[i - 1].x1 && l.y1 == pts[i - 1].y1 && l.x2 == pts[i].x1 && l.y2 == pts[i].y1;
                });
                EXPECT_TRUE(junta) << "a jump without a line at x = " << pts[i].x1;
            }
        }
        EXPECT_GT(pts.back().x1, R.X1 - 101);  // to the axis end
        // The handovers are where neighbouring hazard rates are equal, above the minimum life.
        const double sx = 6615.0 / 4900;
        EXPECT_NEAR(juntas[0].x2, 900 + (gama + TransicaoTaxas(0.7457049, 4340.416, 1.006955, 2922.701) - g.config.HistMin) / sx, 0.5);
        EXPECT_NEAR(juntas[1].x2, 900 + (gama + TransicaoTaxas(1.006955, 2922.701, 3.02687, 4142.779) - g.config.HistMin) / sx, 0.5);
    }
}

TEST(Histograma, NoCurvePointAtOrLeftOfTheMinimumLife) {
    Graficos g = Estado(10, 2, 1000, 200);
    g.config.HistMin = 0;
    SuperficieGravacao s;
    Grafico_Histograma(s, g, R, "Hs", PerfilTela);
    const double sx = (g.config.HistMax - g.config.HistMin) / 4900;
    const auto pts = s.Pontos(Curva);
    ASSERT_FALSE(pts.empty());
    for (const Reg& p : pts) EXPECT_GT(p.x1, 900 + 200 / sx - 0.01);
}

// Weibayes: the dashed line of eta's lower bound has its legend, in the study's language and at
// the run's level.
TEST(Weibull, WeibayesBoundLineHasItsLegend) {
    for (const Idioma idioma : {Idioma::Ingles, Idioma::Portugues}) {
        Graficos g = Estado();
        g.opcoes.Metodo = MetodoEstimacao::Weibayes;
        g.resultados.EtaInferior = 600;
        g.Idioma = idioma;
        SuperficieGravacao s;
        Grafico_Weibull(s, g, R, "Hs", PerfilTela, "");
        const std::string legenda = idioma == Idioma::Ingles ? "\u03B7 lower bound, 90 % one-sided"
                                                             : "limite inferior de \u03B7, 90 % unilateral";
        const auto textos = s.Textos();
        const auto t = std::find_if(textos.begin(), textos.end(), [&](const Reg& r) { return r.texto == legenda; });
        ASSERT_NE(t, textos.end()) << legenda;
        EXPECT_TRUE(t->x1 > R.X0 && t->x1 < R.X1 && t->y1 > R.Y0 && t->y1 < R.Y1);
        // Its sample: dashes of the confidence colour just left of the words.
        int tracos = 0;
        for (const Reg& l : s.Com(Op::Linha))
            if (l.cor == CorConfianca && l.y1 == l.y2 && l.x2 < t->x1 && l.x1 > R.X0 && l.y1 < t->y1 + 200) ++tracos;
        EXPECT_EQ(tracos, 3);
    }
}

// ---- hazard function ----

TEST(TaxaFalhas, UsefulLifeEta1000NormalisesToFortyOne) {
    Graficos g = Estado(10, 1, 1000);
    g.config.EscalaFim = 1000;
    SuperficieGravacao s;
    Grafico_Taxa_Falhas(s, g, R, "Hs", PerfilTela);
    std::vector<std::string> rotulos;
    for (const Reg& t : RotulosEsquerda(s, R)) rotulos.push_back(t.texto);
    EXPECT_EQ(rotulos, (std::vector<std::string>{"0", "8.2", "16.4", "24.6", "32.8", "41"}));
    for (const Reg& t : RotulosEsquerda(s, R)) EXPECT_EQ(t.x1, std::floor(R.X0 - 60.0f * t.texto.size() - 130));
    // "x 10" above the top left corner, the exponent half a line higher, then the unit the
    // labels read in: 10 x 10^-2 % per Hs is the rate 0.001 per Hs.
    const auto x10 = TextosEm(s, R.Y0 - 200);
    ASSERT_EQ(x10.size(), 2u);
    EXPECT_EQ(x10[0].texto, "x 10");
    EXPECT_EQ(x10[1].texto, " %/Hs");
    const auto expoente = TextosEm(s, R.Y0 - 300);
    ASSERT_EQ(expoente.size(), 1u);
    EXPECT_EQ(expoente[0].texto, "-2");
    EXPECT_FLOAT_EQ(expoente[0].x1, R.X0 + 240);
    EXPECT_FLOAT_EQ(x10[1].x1, R.X0 + 240 + 120);  // after the exponent's two characters
    // The flat rate 0.001 at 10/41 of the height.
    const auto pts = s.Pontos(Curva);
    ASSERT_GT(pts.size(), 5000u);
    for (const Reg& p : pts) ASSERT_NEAR(p.y1, R.Y1 - 3150 * 10.0 / 41, 0.01);
    EXPECT_EQ(Tempos_Transicao(g.resultados)[1], 0.0f);
}

TEST(TaxaFalhas, UsefulLifeDecidesTheHeightWhenAllThreePresent) {
    Graficos g = Estado(10, 1, 1000);
    g.resultados.Beta[1] = 0.5f;
    g.resultados.Eta[1] = 50;
    g.resultados.Beta[3] = 4;
    g.resultados.Eta[3] = 2000;
    g.config.EscalaFim = 1000;
    SuperficieGravacao s;
    Grafico_Taxa_Falhas(s, g, R, "Hs", PerfilTela);
    EXPECT_EQ(TextosEm(s, R.Y0 - 300).at(0).texto, "-2");
    EXPECT_EQ(RotulosEsquerda(s, R).back().texto, "41");
    // Both boundaries written, where the neighbouring rates are equal.
    EXPECT_FLOAT_EQ(Tempos_Transicao(g.resultados)[1], static_cast<float>(TransicaoTaxas(0.5, 50, 1, 1000)));
    EXPECT_FLOAT_EQ(Tempos_Transicao(g.resultados)[2], static_cast<float>(TransicaoTaxas(1, 1000, 4, 2000)));
    EXPECT_EQ(Tempos_Transicao(g.resultados)[3], 0.0f);
}

TEST(TaxaFalhas, PeriodsOneAndThreeShareTheirCrossing) {
    Graficos g = Estado(10, 0.5f, 50);
    g.resultados.Beta[3] = 4;
    g.resultados.Eta[3] = 900;
    g.config.EscalaFim = 1000;
    SuperficieGravacao s;
    Grafico_Taxa_Falhas(s, g, R, "Hs", PerfilTela);
    const auto esperado = static_cast<float>(TransicaoTaxas(0.5, 50, 4, 900));
    EXPECT_FLOAT_EQ(Tempos_Transicao(g.resultados)[1], esperado);
    EXPECT_FLOAT_EQ(Tempos_Transicao(g.resultados)[2], esperado);
}

TEST(TaxaFalhas, SingleInfantPeriodStartsAtTheTopLeftAndFalls) {
    Graficos g = Estado(10, 0.5f, 100);
    g.config.EscalaFim = 1000;
    SuperficieGravacao s;
    Grafico_Taxa_Falhas(s, g, R, "Hs", PerfilTela);
    const auto pts = s.Pontos(Curva);
    ASSERT_GT(pts.size(), 100u);
    for (std::size_t i = 1; i < pts.size(); ++i) ASSERT_GE(pts[i].y1, pts[i - 1].y1);
    EXPECT_LT(pts.front().y1, R.Y0 + 0.1 * (R.Y1 - R.Y0));
}

// Characteristic lives near the top of the float range, where eta^beta overflows a double: the
// crossing of the rates and the rates themselves are still numbers, so the charts draw.
TEST(TaxaFalhas, CharacteristicLivesNearTheFloatLimitStillDraw) {
    // Useful life (8, 1e36) and wear-out (12, 2e36): their rates cross near 7.3e36.
    Graficos dois = Estado(10, 12, 2e36f);
    dois.resultados.Beta[2] = 8;
    dois.resultados.Eta[2] = 1e36f;
    for (int grafico : {GraficoHistograma, GraficoTaxaFalhas}) {
        SuperficieGravacao s;
        const auto falha = Desenha_Grafico(s, dois, grafico, R, "Hs");
        EXPECT_FALSE(falha.has_value()) << grafico << ": " << falha->mensagem;
        EXPECT_FALSE(s.Pontos(Curva).empty()) << grafico;
    }
    EXPECT_FLOAT_EQ(Tempos_Transicao(dois.resultados)[2], static_cast<float>(TransicaoTaxas(8, 1e36, 12, 2e36)));

    // Wear-out alone: the axis height is its rate at the axis end, every rate lies below it.
    Graficos um = Estado(10, 12, 2e36f);
    SuperficieGravacao s;
    const auto falha = Desenha_Grafico(s, um, GraficoTaxaFalhas, R, "Hs");
    ASSERT_FALSE(falha.has_value()) << falha->mensagem;
    const auto pts = s.Pontos(Curva);
    ASSERT_GT(pts.size(), 5000u);  // one per twip of the 5100-twip axis
    for (std::size_t i = 1; i < pts.size(); ++i) ASSERT_LE(pts[i].y1, pts[i - 1].y1);  // rising rate
}

// ---- the printer's difference ----

TEST(Impressora, DensityAndHazardPointsSetThreeTimesOthersOnce) {
    struct Caso {
        int grafico;
        std::size_t vezes;
    };
    for (const Caso c : {Caso{GraficoHistograma, 3}, Caso{GraficoTaxaFalhas, 3}, Caso{GraficoSobrevivencia, 1}}) {
        Graficos gt = Estado(), gi = Estado();
        SuperficieGravacao tela, papel;
        ASSERT_FALSE(Desenha_Grafico(tela, gt, c.grafico, R, "Hs", PerfilTela));
        ASSERT_FALSE(Desenha_Grafico(papel, gi, c.grafico, R, "Hs", PerfilImpressora));
        const auto pt = tela.Pontos(Curva), pp = papel.Pontos(Curva);
        ASSERT_EQ(pp.size(), c.vezes * pt.size()) << c.grafico;
        if (c.vezes == 3)
            for (std::size_t i = 0; i < pt.size(); ++i) {
                EXPECT_FLOAT_EQ(pp[3 * i].y1, pt[i].y1 - 1);
                EXPECT_FLOAT_EQ(pp[3 * i + 1].y1, pt[i].y1);
                EXPECT_FLOAT_EQ(pp[3 * i + 2].y1, pt[i].y1 + 1);
            }
        EXPECT_EQ(tela.Com(Op::Texto).size(), papel.Com(Op::Texto).size());
    }
}

TEST(Impressora, EntryPointsDrawTheSameGeometry) {
    Graficos g = Estado();
    SuperficieGravacao tela, papel;
    Desenha_Weibull(tela, g, 1400, 9320, 5500, 12000, "Hs");
    Imprime_Weibull(papel, g, 1400, 9320, 5500, 12000, "Hs");
    ASSERT_EQ(tela.registros.size(), papel.registros.size());
    EXPECT_EQ(tela.Com(Op::Caixa).at(0).x2, 5500);
}

// ---- failures ----

struct CasoFalha {
    const char* nome;
    int grafico;
    std::function<void(Graficos&)> prepara;
    CausaErroGrafico causa;
    std::function<void(const SuperficieGravacao&, const Graficos&)> confere;
};

void SoMoldura(const SuperficieGravacao& s, const Graficos&) {
    ASSERT_EQ(s.registros.size(), 1u);
    EXPECT_EQ(s.registros[0].op, Op::Caixa);
}
void SemCurva(const SuperficieGravacao& s, const Graficos&) { EXPECT_TRUE(s.Pontos(Curva).empty()); }

class Falhas : public ::testing::TestWithParam<CasoFalha> {};
TEST_P(Falhas, StopTheChartAndComeBackAsAValue) {
    Graficos g = Estado();
    g.config.EscalaFim = 1000;
    GetParam().prepara(g);
    const Graficos antes = g;
    SuperficieGravacao s;
    const auto falha = Desenha_Grafico(s, g, GetParam().grafico, R, "Hs");
    EXPECT_EQ(g, antes);  // a chart reads the state and writes none of it
    ASSERT_TRUE(falha.has_value());
    EXPECT_EQ(falha->causa, GetParam().causa);
    EXPECT_EQ(falha->grafico, GetParam().grafico);
    EXPECT_FALSE(falha->mensagem.empty());
    GetParam().confere(s, g);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, Falhas,
    ::testing::Values(
        CasoFalha{"HistogramAllClassesEmpty", GraficoHistograma,
                  [](Graficos& g) { g.config.HistMin = 5000, g.config.HistMax = 6000; }, CausaErroGrafico::ClassesVazias, SoMoldura},
        CasoFalha{"HistogramNoClasses", GraficoHistograma, [](Graficos& g) { g.config.HistClasses = 0; },
                  CausaErroGrafico::ClassesVazias, SoMoldura},
        CasoFalha{"Histogram102Classes", GraficoHistograma, [](Graficos& g) { g.config.HistClasses = 102; },
                  CausaErroGrafico::ClassesDemais, SoMoldura},
        CasoFalha{"HistogramEqualShapes", GraficoHistograma,
                  [](Graficos& g) { g.resultados.Beta[2] = g.resultados.Beta[3], g.resultados.Eta[2] = 500, g.resultados.FimPeriodo[2] = 300; },
                  CausaErroGrafico::FormasIguais,
                  [](const SuperficieGravacao& s, const Graficos& g) {
                      EXPECT_EQ(s.Com(Op::CaixaCheia).size(), static_cast<std::size_t>(g.config.HistClasses));
                      EXPECT_EQ(TextosEm(s, R.Y1 + 220).size(), 1u);  // unit label drawn
                      SemCurva(s, g);
                  }},
        CasoFalha{"HazardEqualShapes", GraficoTaxaFalhas,
                  [](Graficos& g) { g.resultados.Beta[2] = g.resultados.Beta[3], g.resultados.Eta[2] = 500, g.opcoes.TempoGarantia = 100; },
                  CausaErroGrafico::FormasIguais,
                  [](const SuperficieGravacao& s, const Graficos& g) {
                      EXPECT_FALSE(s.Pontos(CorGarantia).empty());  // markers come before
                      SemCurva(s, g);
                      // Equal shapes have no boundary (and the chart, which reads the state, left it as it was).
                      EXPECT_THROW(Tempos_Transicao(g.resultados), ErroGrafico);
                  }},
        CasoFalha{"SurvivorScaleNegative", GraficoSobrevivencia, [](Graficos& g) { g.config.EscalaFim = -10; },
                  CausaErroGrafico::EscalaTempoNula, SoMoldura},
        CasoFalha{"HazardScaleZeroAfterVerticalAxis", GraficoTaxaFalhas,
                  [](Graficos& g) { g.resultados.Beta[2] = 1, g.resultados.Eta[2] = 1000, g.config.EscalaFim = -10; },
                  CausaErroGrafico::EscalaTempoNula,
                  [](const SuperficieGravacao& s, const Graficos&) {
                      // frame, "x 10", the exponent, the unit, six ticks with six labels
                      EXPECT_EQ(s.registros.size(), 16u);
                  }},
        CasoFalha{"HazardWearOutOnlyScaleNegative", GraficoTaxaFalhas, [](Graficos& g) { g.config.EscalaFim = -10; },
                  CausaErroGrafico::AlturaTaxaNula, SoMoldura},
        CasoFalha{"WeibullStartZero", GraficoWeibull, [](Graficos& g) { g.config.WeibullIni = 0; },
                  CausaErroGrafico::EscalaWeibullInvalida, SoMoldura},
        CasoFalha{"WeibullEndZero", GraficoWeibull, [](Graficos& g) { g.config.WeibullFim = 0; },
                  CausaErroGrafico::EscalaWeibullInvalida, SoMoldura}),
    [](const auto& i) { return std::string(i.param.nome); });

// A median rank of 1 (single precision, a sample of some 23.5 million units, which maximum
// likelihood fits) lies beyond the paper's top: its point is left out, the rest is drawn.
TEST(Falhas, AMedianRankOfOneIsLeftOffThePaper) {
    Graficos g = Estado();
    g.dados.PostoMediano[3] = 1;
    SuperficieGravacao s;
    const auto falha = Desenha_Grafico(s, g, GraficoWeibull, R, "Hs");
    EXPECT_FALSE(falha.has_value()) << falha->mensagem;
    EXPECT_EQ(s.Com(Op::CaixaCheia).size(), 9u);
}

TEST(Falhas, DefaultScaleZeroLeavesAFrameAndIsNoFailure) {
    // Failures all below about 8.3 give EscalaFim = 0: the survivor and hazard charts show their
    // frame and the report can still be printed.
    for (int grafico : {GraficoSobrevivencia, GraficoTaxaFalhas}) {
        Graficos g = Estado();
        g.config.EscalaFim = 0;
        g.resultados.Beta[2] = 1;
        g.resultados.Eta[2] = 1000;
        SuperficieGravacao s;
        EXPECT_FALSE(Desenha_Grafico(s, g, grafico, R, "Hs").has_value()) << grafico;
        SoMoldura(s, g);
    }
}

TEST(Falhas, MissingRankTableStopsOnlyWhenConfidenceCurvesAreWanted) {
    Graficos g = Estado();
    SuperficieGravacao s;
    try {
        Grafico_Weibull(s, g, R, "Hs", PerfilTela, "/nonexistent/ICLI.PDR");
        FAIL() << "no failure reported";
    } catch (const ErroGrafico& e) {
        EXPECT_EQ(e.causa(), CausaErroGrafico::TabelaPostosAusente);
    }
    // Everything but the confidence curves was drawn.
    EXPECT_EQ(s.Com(Op::CaixaCheia).size(), 10u);
    for (const Reg& l : s.Com(Op::Linha)) EXPECT_NE(l.cor, CorConfianca);

    g.config.MostraIC = ExibeIC::Nao;
    SuperficieGravacao sem;
    EXPECT_NO_THROW(Grafico_Weibull(sem, g, R, "Hs", PerfilTela, "/nonexistent/ICLI.PDR"));
    Graficos muitos = Estado(51);
    EXPECT_NO_THROW(Grafico_Weibull(sem, muitos, R, "Hs", PerfilTela, "/nonexistent/ICLI.PDR"));
}

TEST(QuatroGraficos, DrawnInOrderAndAFailureDoesNotStopTheOthers) {
    Graficos g = Estado();
    g.config.HistMin = 5000;  // every class empty
    g.config.HistMax = 6000;
    SuperficieGravacao s;
    const auto falhas = Desenha_Quatro_Graficos(s, g, "Hs");
    ASSERT_EQ(falhas.size(), 1u);
    EXPECT_EQ(falhas[0].grafico, GraficoHistograma);
    std::vector<std::int16_t> esquerdas, topos;
    for (const Reg& c : s.Com(Op::Caixa))
        if (c.cor == 0 && c.x2 - c.x1 == 4100) {
            esquerdas.push_back(static_cast<std::int16_t>(c.x1));
            topos.push_back(static_cast<std::int16_t>(c.y1));
        }
    EXPECT_EQ(esquerdas, (std::vector<std::int16_t>{1000, 6900, 1000, 6900}));
    EXPECT_EQ(topos, (std::vector<std::int16_t>{320, 320, 3520, 3520}));
    EXPECT_FALSE(s.Pontos(Curva).empty());
}

}  // namespace
}  // namespace orv
