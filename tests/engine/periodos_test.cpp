// The life-period split, on data built from known Weibull segments (times at the median ranks
// of each segment's own distribution, so every segment fits its shape exactly).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "apoio.h"
#include "estudo.h"
#include "numeros.h"

namespace orv {
namespace {

struct Segmento {
    int ate;  // last failure index of the segment
    double beta, eta;
};

Graficos Dados(int N, const std::vector<Segmento>& segmentos, int limite) {
    Graficos g;
    g.dados.TamAmostra = N;
    std::size_t s = 0;
    for (int i = 1; i <= N; ++i) {
        while (i > segmentos[s].ate) ++s;
        const double F = (i - 0.3) / (N + 0.4);
        g.dados.Pontos.push_back(
            {static_cast<float>(segmentos[s].eta * std::pow(-std::log(1 - F), 1 / segmentos[s].beta)), false});
    }
    g.opcoes.Calculado = SimNao::Sim;  // a recalculation: the threshold comes from the state, no questions
    g.opcoes.Metodo = MetodoEstimacao::Grafico;
    g.opcoes.LimitePearson = static_cast<std::int16_t>(limite);
    return g;
}

TEST(Testa_Periodos, ThreeRegimesFillTheThreeSlotsInOrder) {
    Graficos g = Dados(30, {{10, 0.6, 2000}, {20, 1.0, 900}, {30, 3.5, 900}}, 90);
    CaixasResultado c;
    teste::InteracaoRoteirizada ui;
    ASSERT_TRUE(Termina(Calcula_Estatistica(g.dados, g.resultados, g.opcoes, c, ui), ui));
    // The design's period bounds 0.9 and 1.1 as floats; its texts of the result table, built
    // from the stored ends by the same formatting, so exact.
    EXPECT_LT(g.resultados.Beta[1], 0.9f);
    EXPECT_GE(g.resultados.Beta[2], 0.9f);
    EXPECT_LE(g.resultados.Beta[2], 1.1f);
    EXPECT_GT(g.resultados.Beta[3], 1.1f);
    EXPECT_GT(g.resultados.FimPeriodo[1], 0.0f);
    EXPECT_GT(g.resultados.FimPeriodo[2], g.resultados.FimPeriodo[1]);
    // Ends are where the cumulative hazards of neighbouring periods meet. Each end is computed in
    // double and stored as a float, which moves it by up to 6e-8 relative and the difference of
    // the two hazards by |beta_k - beta_k+1| x H times that; here H is 0.32 and 1.01 and the
    // shapes 0.6, 1.03 and 3.5, so under 2e-7: 1e-5 leaves a margin of fifty.
    for (int k = 1; k <= 2; ++k) {
        const double x = g.resultados.FimPeriodo[k];
        EXPECT_NEAR(std::pow(x / g.resultados.Eta[k], g.resultados.Beta[k]), std::pow(x / g.resultados.Eta[k + 1], g.resultados.Beta[k + 1]), 1e-5);
    }
    EXPECT_EQ(ui.perguntasLimite + ui.perguntasMetodo, 0);
    EXPECT_EQ(c.Tmp[1], "0 /" + TextoInteiro(g.resultados.FimPeriodo[1]));
    EXPECT_EQ(c.Tmp[2], TextoInteiro(g.resultados.FimPeriodo[1]) + " / " + TextoInteiro(g.resultados.FimPeriodo[2]));
    EXPECT_EQ(c.Tmp[3], TextoInteiro(g.resultados.FimPeriodo[2]) + "  / ...");
}

TEST(Testa_Periodos, EarlyAndWearOutSplitIntoSlotsOneAndThree) {
    Graficos g = Dados(7, {{3, 0.6, 2000}, {7, 3.5, 900}}, 90);
    CaixasResultado c;
    c.LimpaTabela();
    teste::InteracaoRoteirizada ui;
    ASSERT_TRUE(Termina(Calcula_Estatistica(g.dados, g.resultados, g.opcoes, c, ui), ui));
    EXPECT_GT(g.resultados.Beta[1], 0.0f);
    EXPECT_EQ(g.resultados.Beta[2], 0.0f);
    EXPECT_GT(g.resultados.Beta[3], 1.1f);
    EXPECT_GT(g.resultados.FimPeriodo[1], 0.0f);
    EXPECT_EQ(g.resultados.FimPeriodo[1], g.resultados.FimPeriodo[2]);  // the design copies the one end: equal bits
    EXPECT_EQ(c.B[2], " ");  // column 2 keeps the blank of the workflow
    EXPECT_EQ(c.Tmp[1], "0 /" + TextoInteiro(g.resultados.FimPeriodo[1]));
    EXPECT_EQ(c.Tmp[3], TextoInteiro(g.resultados.FimPeriodo[2]) + "  / ...");
}

TEST(Testa_Periodos, SevenFailuresNeverSplitIntoThree) {
    Graficos g = Dados(7, {{2, 0.6, 2000}, {4, 1.0, 900}, {7, 3.5, 900}}, 0);
    Calcula_Postos(g.dados);
    Testa_Periodos(g.dados, 0, g.resultados);
    EXPECT_FALSE(g.resultados.Beta[1] > 0 && g.resultados.Beta[2] > 0 && g.resultados.Beta[3] > 0);
}

TEST(Testa_Periodos, NoAdmissibleSplitLeavesSlotsAndLatestFitAsAllFailures) {
    // One clean Weibull: no segment order fits the regimes under a strict threshold.
    Graficos g = Dados(12, {{12, 2.0, 1000}}, 100);
    Calcula_Postos(g.dados);
    g.dados.Tempos[3] = g.dados.Tempos[3] * 1.3f;  // spoil the straight line a little
    ASSERT_TRUE(Regressao_Weibull(g.dados, 1, 12, g.resultados));
    const float betaTodos = g.resultados.BetaAtual;
    EXPECT_FALSE(Testa_Periodos(g.dados, 100, g.resultados));
    // The search's last fit is again 1..12, the same arithmetic as above: equal bits.
    EXPECT_EQ(g.resultados.BetaAtual, betaTodos);
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(g.resultados.Beta[k], 0.0f);
}

TEST(Testa_Periodos, EqualTimesInACandidateAreSkipped) {
    // The first three failures share one time: candidates 1..2 and 1..3 have no fit.
    Graficos g = Dados(9, {{9, 2.0, 1000}}, 0);
    g.dados.Pontos[1].tempo = g.dados.Pontos[0].tempo;
    g.dados.Pontos[2].tempo = g.dados.Pontos[0].tempo;
    Calcula_Postos(g.dados);
    Testa_Periodos(g.dados, 0, g.resultados);
    for (int k = 1; k <= 3; ++k) EXPECT_TRUE(std::isfinite(g.resultados.Beta[k]) && std::isfinite(g.resultados.FimPeriodo[k]));
}

// Six failures, regression, threshold 34: the one two-period candidate that passes (failures
// 1..3 against 4..6, shapes 1.09 and 1.15) has fits whose cumulative hazards meet beyond the
// float range, so period 1 would end at infinity and period 2 start there. It is refused like a
// three-period candidate with such ends; no other candidate qualifies, so one period remains.
TEST(Testa_Periodos, TwoPeriodSplitNeverEndsAtInfinityOrZero) {
    Estudo e;
    e.TxtAmostra = "6";
    e.TxtGarantia = "1000";
    for (const char* t : {".623437", "1.237941", "2.582422", "968.4298", "1755.057", "1831.128"}) e.grade.push_back({t, ""});
    e.Calculado = SimNao::Sim;
    e.Metodo = MetodoEstimacao::Grafico;
    e.LimitePearson = 34;
    const teste::Reaberto r = teste::Reabre(e);
    ASSERT_TRUE(r.ok);
    const Graficos& g = r.g;
    Graficos todos = g;
    ASSERT_TRUE(Regressao_Weibull(todos.dados, 1, 6, todos.resultados));
    const int slot = Classifica_Periodo(todos.resultados.BetaAtual);
    for (int k = 1; k <= 3; ++k) {
        EXPECT_EQ(g.resultados.Beta[k], k == slot ? todos.resultados.BetaAtual : 0.0f) << "slot " << k;
        EXPECT_EQ(g.resultados.FimPeriodo[k], 0.0f) << "slot " << k;
        EXPECT_EQ(r.caixas.Tmp[k].find("inf"), std::string::npos) << r.caixas.Tmp[k];
    }
    EXPECT_EQ(r.caixas.Tmp[slot], "0 / ...");
    // The warranty row reads the one fit: S(1000) = exp(-(1000 / eta)^beta), shown to 0.01 %.
    const double S = std::exp(-std::pow(1000.0 / g.resultados.Eta[slot], double{g.resultados.Beta[slot]}));
    EXPECT_EQ(r.caixas.TxtProb, Percentual(S));
}

// Where the cumulative hazards (x/eta)^beta of two fits meet, in the textbook form.
float Encontro(float b1, float e1, float b2, float e2) {
    return static_cast<float>(std::pow(std::pow(double{e1}, double{b1}) / std::pow(double{e2}, double{b2}),
                                       1.0 / (double{b1} - double{b2})));
}

// The search written plainly, one fresh fit per candidate: the fast search must match it bit
// for bit, since thresholds and ties compare float sums exactly. A three-period candidate
// counts only when its periods end in ascending order.
std::string BuscaDireta(Graficos& g, int T) {
    const int r = g.dados.NumFalhas();
    auto passa = [T](float p) { return std::nearbyint(p) >= static_cast<float>(T); };
    float melhor = 0;
    int bi = 0, bj = 0;
    for (int i = 2; i <= r; ++i) {
        if (!Regressao_Weibull(g.dados, 1, i, g.resultados)) continue;
        const float b1 = g.resultados.BetaAtual, p1 = g.resultados.PearsonAtual;
        if (!(b1 < 0.9f && passa(p1) && i + 3 <= r)) continue;
        const float e1 = g.resultados.EtaAtual;
        for (int j = i + 3; j <= r; ++j) {
            if (!Regressao_Weibull(g.dados, i + 1, j, g.resultados)) continue;
            const float b2 = g.resultados.BetaAtual, e2 = g.resultados.EtaAtual, p2 = g.resultados.PearsonAtual;
            if (!(b2 >= 0.9f && b2 <= 1.1f && passa(p2) && j + 3 <= r)) continue;
            if (!Regressao_Weibull(g.dados, j + 1, r, g.resultados)) continue;
            if (!(g.resultados.BetaAtual > 1.1f && passa(g.resultados.PearsonAtual))) continue;
            const float fim1 = Encontro(b1, e1, b2, e2);
            const float fim2 = Encontro(b2, e2, g.resultados.BetaAtual, g.resultados.EtaAtual);
            if (!(std::isfinite(fim1) && std::isfinite(fim2) && fim1 > 0 && fim1 < fim2)) continue;
            if (melhor < p1 + p2 + g.resultados.PearsonAtual) {
                melhor = p1 + p2 + g.resultados.PearsonAtual;
                bi = i;
                bj = j;
            }
        }
    }
    if (bi > 0) return "3:" + std::to_string(bi) + ":" + std::to_string(bj) + ":" + std::to_string(melhor);
    return "-";
}

// Sixteen failures on which the best-scoring three-period split has its ends out of order
// (period 1 would end at 2700, period 2 at 1150).
Estudo EstudoDezesseis() {
    Estudo e;
    e.TxtAmostra = "16";
    e.TxtGarantia = "2000";
    for (const char* t : {"13.5", "16.1", "53.9", "92.0", "120.3", "402.7", "740.0", "861.8", "1132.0", "1261.1",
                          "1262.0", "1287.4", "1437.1", "1474.1", "1562.4", "1747.7"})
        e.grade.push_back({t, ""});
    e.Calculado = SimNao::Sim;
    e.Metodo = MetodoEstimacao::Grafico;
    e.LimitePearson = 85;
    return e;
}

// A calculated study with suspensions whose stored threshold (95) met the same fault (1090, then 744).
Estudo EstudoVentiladores() {
    const LeituraEstudo l = Le_Estudo(ORVANTA_RAIZ "/tests/print/dados/ventiladores.orv");
    EXPECT_TRUE(l.ok());
    return l.estudo;
}

// The failures of a study sorted and ranked by its own run, with the period slots cleared.
Graficos RanqueadoDoEstudo(const Estudo& e) {
    teste::Reaberto r = teste::Reabre(e);
    EXPECT_TRUE(r.ok);
    for (int k = 1; k <= 3; ++k) r.g.resultados.Beta[k] = r.g.resultados.Eta[k] = r.g.resultados.Pearson[k] = r.g.resultados.FimPeriodo[k] = 0.0f;
    return r.g;
}

Graficos RanqueadoDeSegmentos(const std::vector<Segmento>& forma) {
    const int N = forma.back().ate;
    Graficos g = Dados(N, forma, 0);
    // Sort as the run does, so the reference sees the same order.
    std::sort(g.dados.Pontos.begin(), g.dados.Pontos.end(),
              [](const PontoDado& a, const PontoDado& b) { return a.tempo < b.tempo; });
    Calcula_Postos(g.dados);
    return g;
}

TEST(Testa_Periodos, FastSearchMatchesFreshFits) {
    const std::pair<const char*, Graficos> dados[] = {
        {"three regimes, 30 failures", RanqueadoDeSegmentos({{10, 0.6, 2000}, {20, 1.0, 900}, {30, 3.5, 900}})},
        {"three regimes, 150 failures", RanqueadoDeSegmentos({{40, 0.5, 5000}, {100, 1.05, 3000}, {150, 4.0, 2500}})},
        {"two regimes, 60 failures", RanqueadoDeSegmentos({{25, 0.7, 100}, {60, 2.0, 80}})},
        {"sixteen failures, ends out of order", RanqueadoDoEstudo(EstudoDezesseis())},
        {"fan test with suspensions", RanqueadoDoEstudo(EstudoVentiladores())},
    };
    for (const auto& [nome, pronto] : dados) {
        const int N = pronto.dados.NumFalhas();
        for (int limite : {0, 80, 85, 95}) {
            SCOPED_TRACE(testing::Message() << nome << ", threshold " << limite);
            Graficos rapido = pronto;
            Graficos direto = pronto;
            const std::string esperado = BuscaDireta(direto, limite);
            const bool resultado = Testa_Periodos(rapido.dados, limite, rapido.resultados);
            if (esperado != "-") {
                ASSERT_TRUE(resultado);
                const int bi = std::stoi(esperado.substr(2));
                const int bj = std::stoi(esperado.substr(esperado.find(':', 2) + 1));
                const std::pair<int, int> faixas[] = {{1, bi}, {bi + 1, bj}, {bj + 1, N}};
                for (int k = 1; k <= 3; ++k) {
                    Graficos ref = pronto;
                    ASSERT_TRUE(Regressao_Weibull(ref.dados, faixas[k - 1].first, faixas[k - 1].second, ref.resultados));
                    EXPECT_EQ(rapido.resultados.Beta[k], ref.resultados.BetaAtual) << "slot " << k;
                    EXPECT_EQ(rapido.resultados.Pearson[k], ref.resultados.PearsonAtual) << "slot " << k;
                }
            } else if (!resultado) {
                Graficos todos = pronto;
                ASSERT_TRUE(Regressao_Weibull(todos.dados, 1, N, todos.resultados));
                EXPECT_EQ(rapido.resultados.BetaAtual, todos.resultados.BetaAtual);
            } else {
                EXPECT_FALSE(rapido.resultados.Beta[1] > 0 && rapido.resultados.Beta[2] > 0 && rapido.resultados.Beta[3] > 0);
            }
        }
    }
}

// Survival read at a time x above the minimum life, as the survival rows read it.
double Sobrevivencia(const Graficos& g, double x) {
    CaixasResultado c;
    return Calc_Confiabilidade(g.dados, g.resultados, static_cast<float>(x + g.dados.VidaMinima), "Vida", c).sobrevivencia;
}

TEST(Testa_Periodos, PeriodsEndInOrderAndSurvivalStaysWithinItsLimits) {
    const struct {
        const char* nome;
        Estudo estudo;
    } casos[] = {
        {"sixteen failures, threshold 85", EstudoDezesseis()},
        {"fan test fixture, stored threshold 95", EstudoVentiladores()},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        const teste::Reaberto r = teste::Reabre(caso.estudo);
        ASSERT_TRUE(r.ok);
        const Graficos& g = r.g;
        ASSERT_GT(g.resultados.FimPeriodo[1], 0.0f);  // these data do split
        for (int k = 1; k <= 2; ++k) EXPECT_TRUE(std::isfinite(g.resultados.FimPeriodo[k]));
        EXPECT_LE(g.resultados.FimPeriodo[1], g.resultados.FimPeriodo[2]);
        // Neighbouring periods meet where their cumulative hazards are equal, so the survivor
        // curve runs on without a step across each end. Moving the time by 1e-4 of itself moves
        // S = exp(-H) by beta x H x exp(-H) x 1e-4, at most beta / e x 1e-4, so the two sides
        // differ by at most (beta1 + beta2) / e x 1e-4: under 1e-3 for any two shapes summing
        // below 27, while a step of a wrong end would show as a jump.
        for (int k = 1; k <= 2; ++k) {
            const double fim = g.resultados.FimPeriodo[k];
            EXPECT_NEAR(Sobrevivencia(g, fim * (1 - 1e-4)), Sobrevivencia(g, fim * (1 + 1e-4)), 1e-3) << "end " << k;
        }
        // Each nominal survival lies between the limits computed with it (the design's property
        // of the rank table, exact comparisons).
        CaixasResultado c;
        for (const char* texto : {caso.estudo.TxtGarantia.c_str(), caso.estudo.TxtVida.c_str()}) {
            const float t = Converte_Numero(texto);
            if (!(t > 0)) continue;
            const LinhaConfiabilidade l = Calc_Confiabilidade(g.dados, g.resultados, t, "Garantia", c);
            SCOPED_TRACE(testing::Message() << "t = " << t);
            ASSERT_TRUE(l.limiteInferior && l.limiteSuperior);
            EXPECT_LE(*l.limiteInferior, l.sobrevivencia);
            EXPECT_LE(l.sobrevivencia, *l.limiteSuperior);
        }
    }
}

}  // namespace
}  // namespace orv
