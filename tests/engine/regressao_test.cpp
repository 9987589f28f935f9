// Ranks with suspensions and the median-rank regression, against hand-computed references.
#include <gtest/gtest.h>

#include "apoio.h"

namespace orv {
namespace {

using teste::Ranqueado;

TEST(Calcula_Postos, NoSuspensionsGivesBenardRanks) {
    // (i - 0.3) / (N + 0.4) with N = 3.
    Graficos g = Ranqueado({{100, ""}, {200, ""}, {400, ""}}, 3);
    EXPECT_NEAR(g.PostoMediano[1], 0.20588, 1e-5);
    EXPECT_NEAR(g.PostoMediano[2], 0.5, 1e-6);
    EXPECT_NEAR(g.PostoMediano[3], 0.79412, 1e-5);
}

TEST(Calcula_Postos, OneSuspensionRaisesTheIncrementAndIsCompactedOut) {
    // Johnson: increment (6 - 1) / (1 + 3) = 1.25 after the suspension; orders 1, 2.25, 3.5.
    Graficos g = Ranqueado({{100, ""}, {200, "SUSP"}, {300, ""}, {400, ""}}, 5);
    EXPECT_EQ(g.NumFalhas, 3);
    EXPECT_NEAR(g.PostoMediano[1], 0.12963, 1e-5);
    EXPECT_NEAR(g.PostoMediano[2], 0.36111, 1e-5);
    EXPECT_NEAR(g.PostoMediano[3], 0.59259, 1e-5);
    EXPECT_FLOAT_EQ(g.Tempos[1], 100);
    EXPECT_FLOAT_EQ(g.Tempos[2], 300);
    EXPECT_FLOAT_EQ(g.Tempos[3], 400);
}

TEST(Calcula_Postos, ConsecutiveSuspensionsRecomputeTheIncrement) {
    // Increments 1.25 then 5/3: orders 1, 2.6667, 4.3333.
    Graficos g = Ranqueado({{100, ""}, {150, "SUSP"}, {200, "SUSP"}, {300, ""}, {400, ""}}, 5);
    EXPECT_NEAR(g.PostoMediano[2], (2.6666667 - 0.3) / 5.4, 1e-6);
    EXPECT_NEAR(g.PostoMediano[3], (4.3333333 - 0.3) / 5.4, 1e-6);
}

TEST(Calcula_Postos, UnlistedUnitsLowerEveryRank) {
    Graficos g = Ranqueado({{100, ""}, {200, ""}, {400, ""}}, 10);
    EXPECT_NEAR(g.PostoMediano[1], 0.06731, 1e-5);
    EXPECT_NEAR(g.PostoMediano[2], 0.16346, 1e-5);
    EXPECT_NEAR(g.PostoMediano[3], 0.25962, 1e-5);
}

TEST(Calcula_Postos, SuspensionAfterTheLastFailureChangesNothingAndStays) {
    Graficos a = Ranqueado({{100, ""}, {200, ""}, {400, ""}}, 5);
    Graficos b = Ranqueado({{100, ""}, {200, ""}, {400, ""}, {500, "SUSP"}}, 5);
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(a.PostoMediano[i], b.PostoMediano[i]);
    EXPECT_FLOAT_EQ(b.Tempos[4], 500);
    EXPECT_TRUE(b.eSuspensao(4));
}

struct CasoRegressao {
    const char* nome;
    Graficos g;
    float beta, eta, pearson;
};

TEST(Regressao_Weibull, ReferenceFits) {
    // Reference values worked by hand from the least-squares formulas; 5 significant digits.
    const CasoRegressao casos[] = {
        {"three failures", Ranqueado({{100, ""}, {200, ""}, {400, ""}}, 3), 1.3887f, 278.29f, 99.658f},
        {"one suspension", Ranqueado({{100, ""}, {200, "SUSP"}, {300, ""}, {400, ""}}, 5), 1.2689f, 488.51f,
         98.394f},
    };
    for (auto c : casos) {
        SCOPED_TRACE(c.nome);
        ASSERT_TRUE(Regressao_Weibull(c.g, 1, c.g.NumFalhas));
        EXPECT_NEAR(c.g.BetaAtual, c.beta, 1e-4 * c.beta);
        EXPECT_NEAR(c.g.EtaAtual, c.eta, 1e-4 * c.eta);
        EXPECT_NEAR(c.g.PearsonAtual, c.pearson, 1e-4 * c.pearson);
    }
}

TEST(Regressao_Weibull, MinimumLifeShiftsTheTimes) {
    Graficos a = Ranqueado({{100, ""}, {200, ""}, {400, ""}}, 3, 50.0f);
    Graficos b = Ranqueado({{50, ""}, {150, ""}, {350, ""}}, 3, 0.0f);
    ASSERT_TRUE(Regressao_Weibull(a, 1, 3));
    ASSERT_TRUE(Regressao_Weibull(b, 1, 3));
    EXPECT_EQ(a.BetaAtual, b.BetaAtual);
    EXPECT_EQ(a.EtaAtual, b.EtaAtual);
}

TEST(Regressao_Weibull, EqualTimesAreAnUnusableFit) {
    Graficos g = Ranqueado({{1000, ""}, {1000, ""}, {1000, ""}, {2000, ""}}, 4);
    EXPECT_FALSE(Regressao_Weibull(g, 1, 3));
    EXPECT_FALSE(Regressao_Weibull(g, 2, 3));  // two points, one time
    EXPECT_EQ(g.BetaAtual, 0.0f);
    EXPECT_TRUE(Regressao_Weibull(g, 1, 4));
}

}  // namespace
}  // namespace orv
