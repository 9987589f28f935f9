// The Weibull paper: each limit stands for the F its name gives, and Y and its inverse agree.
#include <gtest/gtest.h>

#include <cmath>

#include "papel_weibull.h"

namespace orv {
namespace {

// A limit is Y(F) of the F it is named for, rounded as the design writes it. The Y values are
// ln(-ln(1 - F)) by hand: -6.907255 at 0.1 %, 2.220327 at 99.99 %, 2.443470 at 99.999 % (a constant
// once described as 99.99 % is 2.4435, which only 99.999 % rounds to).
struct Limite {
    const char* nome;
    double F;
    double constante;
    int casas;
};

class LimitesPapel : public testing::TestWithParam<Limite> {};

TEST_P(LimitesPapel, IsYOfItsFRounded) {
    const Limite& l = GetParam();
    const double escala = std::pow(10.0, l.casas);
    EXPECT_EQ(std::round(Y_Papel(l.F) * escala) / escala, l.constante);
    EXPECT_EQ(std::round(Y_Papel_Log1p(l.F) * escala) / escala, l.constante);
}

INSTANTIATE_TEST_SUITE_P(Papel, LimitesPapel,
                         testing::Values(Limite{"BottomEdge", FInicioPapel, YInicioPapel, 4},
                                         Limite{"TopEdge", FFimPapel, YFimPapel, 2},
                                         Limite{"EndOfTheSurvivalLimits", FFimFaixas, YFimFaixas, 4}),
                         [](const testing::TestParamInfo<Limite>& i) { return std::string(i.param.nome); });

TEST(Papel, SurvivingFractionsAndTopLabelStandForTheSameLimits) {
    EXPECT_EQ(SInicioPapel, 1 - FInicioPapel);
    EXPECT_NEAR(SFimPapel, 1 - FFimPapel, 1e-15);  // 1 - 0.9999 is 1e-4 only to 1e-15
    EXPECT_EQ(PercentualFimPapel, 99.99);
    // A line through the limits' times spans the axis: Y at the bottom, Y at the top.
    EXPECT_NEAR(Y_Reta(Tempo_Em_S(SInicioPapel, 2, 1000), 2, 1000), Y_Papel(FInicioPapel), 1e-12);
    EXPECT_NEAR(Y_Reta(Tempo_Em_S(SFimPapel, 2, 1000), 2, 1000), Y_Papel(FFimPapel), 1e-12);
}

// Y and F are each other's inverse across the fractions the program meets (ranks down to 1e-6,
// the paper's top), and a fit reaches F = 1 - 1/e (Y = 0) at eta: hand computation. 1 - F and
// 1 - exp(-x) cancel about 1e-10 of F at F = 1e-6, hence 1e-9 relative; the line itself 1e-12.
TEST(Papel, YAndItsInverseAgree) {
    for (const double F : {1e-6, FInicioPapel, 0.05, 0.5, 0.95, FFimPapel}) {
        SCOPED_TRACE(F);
        EXPECT_NEAR(F_Papel(Y_Papel(F)), F, 1e-9 * F);
        EXPECT_NEAR(F_Papel(Y_Papel_Log1p(F)), F, 1e-9 * F);
        EXPECT_NEAR(Y_Reta(Tempo_Em_F(F, 1.7, 250), 1.7, 250), Y_Papel(F), 1e-12);
    }
    const double umMenosUmSobreE = 1 - std::exp(-1.0);
    EXPECT_NEAR(Y_Papel(umMenosUmSobreE), 0.0, 1e-15);
    EXPECT_NEAR(Tempo_Em_F(umMenosUmSobreE, 3.2, 1234.5), 1234.5, 1e-9);
}

// Single precision on purpose: a minimum life below a float's resolution of the time leaves it
// unchanged, as the ranks and the charts have always placed such points.
TEST(Papel, TimeAboveTheMinimumLifeIsASingle) {
    EXPECT_EQ(Acima_Vida_Minima(1e8f, 1.0f), 1e8f);
    EXPECT_EQ(Acima_Vida_Minima(250.5f, 0.25f), 250.25f);
}

}  // namespace
}  // namespace orv
