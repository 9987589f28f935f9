// Ranks with suspensions and the median-rank regression, against hand-computed references.
#include <gtest/gtest.h>

#include "apoio.h"

namespace orv {
namespace {

using teste::Ranqueado;

TEST(Calcula_Postos, NoSuspensionsGivesBenardRanks) {
    // (i - 0.3) / (N + 0.4) with N = 3: the design's worked ranks 0.20588, 0.5 and 0.79412, that is
    // 0.7/3.4, 1.7/3.4 and 2.7/3.4 (referencias/valores.saida.txt). Printed to five decimals, so
    // 1e-5 covers their rounding (5e-6) and the float's (3e-8); 0.5 is exact.
    Graficos g = Ranqueado({{100, ""}, {200, ""}, {400, ""}}, 3);
    EXPECT_NEAR(g.dados.PostoMediano[1], 0.20588, 1e-5);
    EXPECT_NEAR(g.dados.PostoMediano[2], 0.5, 1e-6);
    EXPECT_NEAR(g.dados.PostoMediano[3], 0.79412, 1e-5);
}

TEST(Calcula_Postos, OneSuspensionRaisesTheIncrementAndIsCompactedOut) {
    // Johnson: increment (6 - 1) / (1 + 3) = 1.25 after the suspension; orders 1, 2.25, 3.5.
    // The design's worked example; valores.R gets the same orders from the reverse-rank form and
    // ranks 0.1296296, 0.3611111, 0.5925926, here to five decimals: 1e-5 as above. The times
    // left are the floats put in, moved, not computed.
    Graficos g = Ranqueado({{100, ""}, {200, "SUSP"}, {300, ""}, {400, ""}}, 5);
    EXPECT_EQ(g.dados.NumFalhas(), 3);
    EXPECT_NEAR(g.dados.PostoMediano[1], 0.12963, 1e-5);
    EXPECT_NEAR(g.dados.PostoMediano[2], 0.36111, 1e-5);
    EXPECT_NEAR(g.dados.PostoMediano[3], 0.59259, 1e-5);
    EXPECT_FLOAT_EQ(g.dados.Tempos[1], 100);
    EXPECT_FLOAT_EQ(g.dados.Tempos[2], 300);
    EXPECT_FLOAT_EQ(g.dados.Tempos[3], 400);
}

TEST(Calcula_Postos, ConsecutiveSuspensionsRecomputeTheIncrement) {
    // Increments 1.25 then 5/3: orders 1, 2.6667, 4.3333 (the design's worked example; valores.R's
    // reverse-rank form gives 8/3 and 13/3). Each order and rank is stored as a float, which
    // moves a rank by less than 1e-7 here, and the 8-digit literals by 1e-8: 1e-6.
    Graficos g = Ranqueado({{100, ""}, {150, "SUSP"}, {200, "SUSP"}, {300, ""}, {400, ""}}, 5);
    EXPECT_NEAR(g.dados.PostoMediano[2], (2.6666667 - 0.3) / 5.4, 1e-6);
    EXPECT_NEAR(g.dados.PostoMediano[3], (4.3333333 - 0.3) / 5.4, 1e-6);
}

TEST(Calcula_Postos, UnlistedUnitsLowerEveryRank) {
    // The design's worked ranks for N = 10: (i - 0.3) / 10.4 = 0.0673077, 0.1634615, 0.2596154
    // (valores.saida.txt), printed to five decimals: 1e-5.
    Graficos g = Ranqueado({{100, ""}, {200, ""}, {400, ""}}, 10);
    EXPECT_NEAR(g.dados.PostoMediano[1], 0.06731, 1e-5);
    EXPECT_NEAR(g.dados.PostoMediano[2], 0.16346, 1e-5);
    EXPECT_NEAR(g.dados.PostoMediano[3], 0.25962, 1e-5);
}

TEST(Calcula_Postos, SuspensionAfterTheLastFailureChangesNothingAndStays) {
    Graficos a = Ranqueado({{100, ""}, {200, ""}, {400, ""}}, 5);
    Graficos b = Ranqueado({{100, ""}, {200, ""}, {400, ""}, {500, "SUSP"}}, 5);
    // The same arithmetic on the same failures: equal bits.
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(a.dados.PostoMediano[i], b.dados.PostoMediano[i]);
    EXPECT_FLOAT_EQ(b.dados.Pontos[3].tempo, 500);  // the fourth row listed
    EXPECT_TRUE(b.dados.Pontos[3].suspensao);
}

struct CasoRegressao {
    const char* nome;
    Graficos g;
    float beta, eta, pearson;
};

TEST(Regressao_Weibull, ReferenceFits) {
    // The design's worked results, to five significant digits. R's lm() on the same float ranks
    // gives 1.38867445574, 278.288276246, 99.6575371196 and 1.26888129181, 488.511011937,
    // 98.3942348785 (referencias/detalhes.saida.txt, rry lines). Five digits are off by at most
    // 5e-5 relative; 1e-4 is twice that (the fit's float results lie within 2e-5 of them).
    const CasoRegressao casos[] = {
        {"three failures", Ranqueado({{100, ""}, {200, ""}, {400, ""}}, 3), 1.3887f, 278.29f, 99.658f},
        {"one suspension", Ranqueado({{100, ""}, {200, "SUSP"}, {300, ""}, {400, ""}}, 5), 1.2689f, 488.51f,
         98.394f},
    };
    for (auto c : casos) {
        SCOPED_TRACE(c.nome);
        ASSERT_TRUE(Regressao_Weibull(c.g.dados, 1, c.g.dados.NumFalhas(), c.g.resultados));
        EXPECT_NEAR(c.g.resultados.BetaAtual, c.beta, 1e-4 * c.beta);
        EXPECT_NEAR(c.g.resultados.EtaAtual, c.eta, 1e-4 * c.eta);
        EXPECT_NEAR(c.g.resultados.PearsonAtual, c.pearson, 1e-4 * c.pearson);
    }
}

TEST(Regressao_Weibull, MinimumLifeShiftsTheTimes) {
    // t - 50 is exact in float for these times, so both fits see the same numbers: equal bits.
    Graficos a = Ranqueado({{100, ""}, {200, ""}, {400, ""}}, 3, 50.0f);
    Graficos b = Ranqueado({{50, ""}, {150, ""}, {350, ""}}, 3, 0.0f);
    ASSERT_TRUE(Regressao_Weibull(a.dados, 1, 3, a.resultados));
    ASSERT_TRUE(Regressao_Weibull(b.dados, 1, 3, b.resultados));
    EXPECT_EQ(a.resultados.BetaAtual, b.resultados.BetaAtual);
    EXPECT_EQ(a.resultados.EtaAtual, b.resultados.EtaAtual);
}

TEST(Regressao_Weibull, EqualTimesAreAnUnusableFit) {
    Graficos g = Ranqueado({{1000, ""}, {1000, ""}, {1000, ""}, {2000, ""}}, 4);
    EXPECT_FALSE(Regressao_Weibull(g.dados, 1, 3, g.resultados));
    EXPECT_FALSE(Regressao_Weibull(g.dados, 2, 3, g.resultados));  // two points, one time
    EXPECT_EQ(g.resultados.BetaAtual, 0.0f);  // the fresh record's 0: a refused fit writes nothing
    EXPECT_TRUE(Regressao_Weibull(g.dados, 1, 4, g.resultados));
}

}  // namespace
}  // namespace orv
