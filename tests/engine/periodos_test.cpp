// The life-period split, on data built from known Weibull segments (times at the median ranks
// of each segment's own distribution, so every segment fits its shape exactly).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "apoio.h"
#include "numeros.h"

namespace orv {
namespace {

struct Segmento {
    int ate;  // last failure index of the segment
    double beta, eta;
};

Graficos Dados(int N, const std::vector<Segmento>& segmentos, int limite) {
    Graficos g;
    g.TamAmostra = static_cast<std::int16_t>(N);
    std::size_t s = 0;
    for (int i = 1; i <= N; ++i) {
        while (i > segmentos[s].ate) ++s;
        const double F = (i - 0.3) / (N + 0.4);
        g.Tempos[i] = static_cast<float>(segmentos[s].eta * std::pow(-std::log(1 - F), 1 / segmentos[s].beta));
        g.Rotulos[i] = "";
    }
    g.NumDados = static_cast<std::int16_t>(N);
    g.Calculado = "Y";  // a recalculation: the threshold comes from the state, no questions
    g.Metodo = "G";
    g.LimitePearson = static_cast<std::int16_t>(limite);
    return g;
}

TEST(Testa_Periodos, ThreeRegimesFillTheThreeSlotsInOrder) {
    Graficos g = Dados(30, {{10, 0.6, 2000}, {20, 1.0, 900}, {30, 3.5, 900}}, 90);
    CaixasResultado c;
    teste::InteracaoRoteirizada ui;
    ASSERT_EQ(Calcula_Estatistica(g, c, ui), "Sim");
    EXPECT_LT(g.Beta[1], 0.9f);
    EXPECT_GE(g.Beta[2], 0.9f);
    EXPECT_LE(g.Beta[2], 1.1f);
    EXPECT_GT(g.Beta[3], 1.1f);
    EXPECT_GT(g.FimPeriodo[1], 0.0f);
    EXPECT_GT(g.FimPeriodo[2], g.FimPeriodo[1]);
    // Ends are where the cumulative hazards of neighbouring periods meet.
    for (int k = 1; k <= 2; ++k) {
        const double x = g.FimPeriodo[k];
        EXPECT_NEAR(std::pow(x / g.Eta[k], g.Beta[k]), std::pow(x / g.Eta[k + 1], g.Beta[k + 1]), 1e-4);
    }
    EXPECT_EQ(ui.perguntasLimite + ui.perguntasMetodo, 0);
    EXPECT_EQ(c.Tmp[1], "0 /" + TextoInteiro(g.FimPeriodo[1]));
    EXPECT_EQ(c.Tmp[2], TextoInteiro(g.FimPeriodo[1]) + " / " + TextoInteiro(g.FimPeriodo[2]));
    EXPECT_EQ(c.Tmp[3], TextoInteiro(g.FimPeriodo[2]) + "  / ...");
}

TEST(Testa_Periodos, EarlyAndWearOutSplitIntoSlotsOneAndThree) {
    Graficos g = Dados(7, {{3, 0.6, 2000}, {7, 3.5, 900}}, 90);
    CaixasResultado c;
    c.LimpaTabela();
    teste::InteracaoRoteirizada ui;
    ASSERT_EQ(Calcula_Estatistica(g, c, ui), "Sim");
    EXPECT_GT(g.Beta[1], 0.0f);
    EXPECT_EQ(g.Beta[2], 0.0f);
    EXPECT_GT(g.Beta[3], 1.1f);
    EXPECT_GT(g.FimPeriodo[1], 0.0f);
    EXPECT_EQ(g.FimPeriodo[1], g.FimPeriodo[2]);
    EXPECT_EQ(c.B[2], " ");  // column 2 keeps the blank of the workflow
    EXPECT_EQ(c.Tmp[1], "0 /" + TextoInteiro(g.FimPeriodo[1]));
    EXPECT_EQ(c.Tmp[3], TextoInteiro(g.FimPeriodo[2]) + "  / ...");
}

TEST(Testa_Periodos, SevenFailuresNeverSplitIntoThree) {
    Graficos g = Dados(7, {{2, 0.6, 2000}, {4, 1.0, 900}, {7, 3.5, 900}}, 0);
    g.NumFalhas = 7;
    Calcula_Postos(g);
    Testa_Periodos(g, 0);
    EXPECT_FALSE(g.Beta[1] > 0 && g.Beta[2] > 0 && g.Beta[3] > 0);
}

TEST(Testa_Periodos, NoAdmissibleSplitLeavesSlotsAndLatestFitAsAllFailures) {
    // One clean Weibull: no segment order fits the regimes under a strict threshold.
    Graficos g = Dados(12, {{12, 2.0, 1000}}, 100);
    g.NumFalhas = 12;
    Calcula_Postos(g);
    g.Tempos[3] = g.Tempos[3] * 1.3f;  // spoil the straight line a little
    ASSERT_TRUE(Regressao_Weibull(g, 1, 12));
    const float betaTodos = g.BetaAtual;
    EXPECT_EQ(Testa_Periodos(g, 100), "NAO");
    EXPECT_EQ(g.BetaAtual, betaTodos);
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(g.Beta[k], 0.0f);
}

TEST(Testa_Periodos, EqualTimesInACandidateAreSkipped) {
    // The first three failures share one time: candidates 1..2 and 1..3 have no fit.
    Graficos g = Dados(9, {{9, 2.0, 1000}}, 0);
    g.Tempos[2] = g.Tempos[1];
    g.Tempos[3] = g.Tempos[1];
    g.NumFalhas = 9;
    Calcula_Postos(g);
    Testa_Periodos(g, 0);
    for (int k = 1; k <= 3; ++k) EXPECT_TRUE(std::isfinite(g.Beta[k]) && std::isfinite(g.FimPeriodo[k]));
}

// The search written plainly, one fresh fit per candidate: the fast search must match it bit
// for bit, since thresholds and ties compare float sums exactly.
std::string BuscaDireta(Graficos& g, int T) {
    const int r = g.NumFalhas;
    auto passa = [T](float p) { return std::nearbyint(p) >= static_cast<float>(T); };
    float melhor = 0;
    int bi = 0, bj = 0;
    for (int i = 2; i <= r; ++i) {
        if (!Regressao_Weibull(g, 1, i)) continue;
        const float b1 = g.BetaAtual, p1 = g.PearsonAtual;
        if (!(b1 < 0.9f && passa(p1) && i + 3 <= r)) continue;
        for (int j = i + 3; j <= r; ++j) {
            if (!Regressao_Weibull(g, i + 1, j)) continue;
            const float b2 = g.BetaAtual, p2 = g.PearsonAtual;
            if (!(b2 >= 0.9f && b2 <= 1.1f && passa(p2) && j + 3 <= r)) continue;
            if (!Regressao_Weibull(g, j + 1, r)) continue;
            if (!(g.BetaAtual > 1.1f && passa(g.PearsonAtual))) continue;
            if (melhor < p1 + p2 + g.PearsonAtual) {
                melhor = p1 + p2 + g.PearsonAtual;
                bi = i;
                bj = j;
            }
        }
    }
    if (bi > 0) return "3:" + std::to_string(bi) + ":" + std::to_string(bj) + ":" + std::to_string(melhor);
    return "-";
}

TEST(Testa_Periodos, FastSearchMatchesFreshFits) {
    const std::vector<std::vector<Segmento>> formas = {
        {{10, 0.6, 2000}, {20, 1.0, 900}, {30, 3.5, 900}},
        {{40, 0.5, 5000}, {100, 1.05, 3000}, {150, 4.0, 2500}},
        {{25, 0.7, 100}, {60, 2.0, 80}},
    };
    for (const auto& forma : formas) {
        const int N = forma.back().ate;
        for (int limite : {0, 80, 95}) {
            SCOPED_TRACE(testing::Message() << "N=" << N << " threshold=" << limite);
            Graficos rapido = Dados(N, forma, limite);
            rapido.NumFalhas = static_cast<std::int16_t>(N);
            // Sort as the run does, so the reference sees the same order.
            std::sort(rapido.Tempos.begin() + 1, rapido.Tempos.begin() + N + 1);
            Calcula_Postos(rapido);
            Graficos direto = rapido;
            const std::string esperado = BuscaDireta(direto, limite);
            const std::string resultado = Testa_Periodos(rapido, limite);
            if (esperado != "-") {
                ASSERT_EQ(resultado, "SIM");
                const int bi = std::stoi(esperado.substr(2));
                const int bj = std::stoi(esperado.substr(esperado.find(':', 2) + 1));
                const std::pair<int, int> faixas[] = {{1, bi}, {bi + 1, bj}, {bj + 1, N}};
                for (int k = 1; k <= 3; ++k) {
                    Graficos ref = rapido;
                    ASSERT_TRUE(Regressao_Weibull(ref, faixas[k - 1].first, faixas[k - 1].second));
                    EXPECT_EQ(rapido.Beta[k], ref.BetaAtual) << "slot " << k;
                    EXPECT_EQ(rapido.Pearson[k], ref.PearsonAtual) << "slot " << k;
                }
            } else if (resultado == "NAO") {
                Graficos todos = rapido;
                ASSERT_TRUE(Regressao_Weibull(todos, 1, N));
                EXPECT_EQ(rapido.BetaAtual, todos.BetaAtual);
            }
        }
    }
}

}  // namespace
}  // namespace orv
