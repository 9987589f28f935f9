// Chart geometry without a surface: scales, decades, the time axis multiplier, class counts and
// label steps, hazard crossings and the hazard axis normalisation.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "geometria.h"

namespace orv {
namespace {

constexpr Retangulo UmGrafico{800, 320, 5900, 3470};

// ---- Weibull paper ----

TEST(PapelWeibull, PowersOfTenSitOnTheEdgesAndTheMiddle) {
    const PapelWeibull p(10, 1000, UmGrafico);
    EXPECT_NEAR(p.x(10), 800, 1e-9);
    EXPECT_NEAR(p.x(100), 3350, 1e-9);  // halfway: two decades over 5100 twips
    EXPECT_NEAR(p.x(1000), 5900, 1e-9);
}

TEST(PapelWeibull, ProbabilityScaleSpansTheFrameFromPointOnePercentTo9999) {
    const PapelWeibull p(10, 1000, UmGrafico);
    // 9.1273 is the scale's height: within a fraction of a twip of both edges.
    EXPECT_NEAR(p.y(EscalaProbabilidade(0.001)), 3470, 0.5);
    EXPECT_NEAR(p.y(EscalaProbabilidade(0.9999)), 320, 0.5);
}

struct CasoEscalaInvalida {
    const char* nome;
    double A, B;
};
class EscalaWeibullInvalida : public ::testing::TestWithParam<CasoEscalaInvalida> {};
TEST_P(EscalaWeibullInvalida, IsReportedNotComputed) {
    try {
        PapelWeibull(GetParam().A, GetParam().B, UmGrafico);
        FAIL() << "no failure reported";
    } catch (const ErroGrafico& e) {
        EXPECT_EQ(e.causa(), CausaErroGrafico::EscalaWeibullInvalida);
    }
}
INSTANTIATE_TEST_SUITE_P(Casos, EscalaWeibullInvalida,
                         ::testing::Values(CasoEscalaInvalida{"StartZero", 0, 1000},
                                           CasoEscalaInvalida{"EndZero", 10, 0},
                                           CasoEscalaInvalida{"EndEqualsStart", 100, 100},
                                           CasoEscalaInvalida{"EndBelowStart", 100, 10}),
                         [](const auto& i) { return std::string(i.param.nome); });

struct CasoDecadas {
    const char* nome;
    double A, B;
    int D;
};
class Decadas : public ::testing::TestWithParam<CasoDecadas> {};
TEST_P(Decadas, OnePerPowerOfTen) { EXPECT_EQ(DecadasWeibull(GetParam().A, GetParam().B), GetParam().D); }
// Counted by hand: 1 + the number of k >= 2 with B/A > 10^k - 1. The ratio 1e40 of the far case
// comes out of the division a few ulps off 1e40 and still counts; an infinite ratio passes every
// power up to 1e308 and the count stops there.
INSTANTIATE_TEST_SUITE_P(Casos, Decadas,
                         ::testing::Values(CasoDecadas{"One", 10, 100, 1}, CasoDecadas{"Two", 10, 1000, 2},
                                           CasoDecadas{"Five", 0.01, 1000, 5}, CasoDecadas{"Six", 1, 1e6, 6},
                                           CasoDecadas{"Seven", 1, 1e7, 7}, CasoDecadas{"NotPowersOfTen", 1, 500, 2},
                                           CasoDecadas{"TwelveAcrossAThousandth", 1e-4, 1e8, 12},
                                           CasoDecadas{"FarUp", 1e-20, 1e20, 40},
                                           CasoDecadas{"InfiniteRatioStops", 1e-300, 1e300, 308}),
                         [](const auto& i) { return std::string(i.param.nome); });

// ---- linear time axis ----

TEST(EixoTempo, SpansSixFifthsOfTheScale) {
    const EixoTempo e(1000, UmGrafico);
    EXPECT_DOUBLE_EQ(e.S(), 1200);
    EXPECT_NEAR(e.x(0), 800, 1e-9);
    EXPECT_NEAR(e.x(1000), 800 + 5100.0 * 5 / 6, 1e-9);
    EXPECT_NEAR(e.x(1200), 5900, 1e-9);
}

TEST(EixoTempo, ScaleNotAboveZeroIsReported) {
    for (double fim : {0.0, -50.0}) {
        try {
            EixoTempo(fim, UmGrafico);
            FAIL() << "EscalaFim " << fim;
        } catch (const ErroGrafico& e) {
            EXPECT_EQ(e.causa(), CausaErroGrafico::EscalaTempoNula);
        }
    }
}

struct CasoMultiplicador {
    const char* nome;
    double EscalaFim;
    float gama;
    int m;
};
class Multiplicador : public ::testing::TestWithParam<CasoMultiplicador> {};
TEST_P(Multiplicador, DividesLabelsAboveFourAndFiveDigits) {
    EXPECT_EQ(MultiplicadorTempo(GetParam().EscalaFim, GetParam().gama), GetParam().m);
}
INSTANTIATE_TEST_SUITE_P(Casos, Multiplicador,
                         ::testing::Values(CasoMultiplicador{"At9999", 9999, 0, 1},
                                           CasoMultiplicador{"At10000", 10000, 0, 10},
                                           CasoMultiplicador{"MinimumLifeCounts", 9990, 10, 10},
                                           CasoMultiplicador{"At99999", 99999, 0, 10},
                                           CasoMultiplicador{"At100000", 100000, 0, 100}),
                         [](const auto& i) { return std::string(i.param.nome); });

TEST(EixoTempo, TickLabelsAreAbsoluteTimesCutToOneDecimal) {
    // EscalaFim 1000 with minimum life 0.37: ticks at 0.37, 200.37, ... cut to 0.3, 200.3 ...
    EXPECT_DOUBLE_EQ(RotuloTickTempo(1000, 0.37f, 0), 0.3);
    EXPECT_DOUBLE_EQ(RotuloTickTempo(1000, 0.37f, 6), 1200.3);
    // Divided by 10 above 9999: 12000 / 10 at the last tick.
    EXPECT_DOUBLE_EQ(RotuloTickTempo(10000, 0, 6), 1200);
}

// ---- histogram classes ----

std::vector<float> Tempos(std::initializer_list<float> t) {
    std::vector<float> v{0.0f};  // entry 0 unused
    v.insert(v.end(), t);
    return v;
}

struct CasoClasses {
    const char* nome;
    std::vector<float> tempos;
    double min, max;
    int n;
    std::vector<int> contagem;
};
class Classes : public ::testing::TestWithParam<CasoClasses> {};
TEST_P(Classes, CountsUpperLimitsInclusive) {
    const CasoClasses& c = GetParam();
    const ClassesHistograma h =
        ContaClasses(c.tempos.data(), static_cast<int>(c.tempos.size()) - 1, c.min, c.max, c.n);
    ASSERT_EQ(h.contagem.size(), c.contagem.size());
    for (std::size_t j = 0; j < c.contagem.size(); ++j) EXPECT_EQ(h.contagem[j], c.contagem[j]) << "class " << j;
}
INSTANTIATE_TEST_SUITE_P(
    Casos, Classes,
    ::testing::Values(CasoClasses{"OneEach", Tempos({10, 20, 30}), 9, 30, 3, {1, 1, 1}},
                      CasoClasses{"InnerLimitsBelongBelow", Tempos({16, 23}), 9, 30, 3, {1, 1, 0}},
                      CasoClasses{"LowerEndNotCounted", Tempos({9, 30}), 9, 30, 3, {0, 0, 1}},
                      CasoClasses{"AboveEndNotCounted", Tempos({31}), 9, 30, 3, {0, 0, 0}}),
    [](const auto& i) { return std::string(i.param.nome); });

TEST(Classes, MoreThan101StopAtIndex101) {
    const auto t = Tempos({10, 20});
    EXPECT_NO_THROW(ContaClasses(t.data(), 2, 0, 101, 101));
    try {
        ContaClasses(t.data(), 2, 0, 102, 102);
        FAIL();
    } catch (const ErroGrafico& e) {
        EXPECT_EQ(e.causa(), CausaErroGrafico::ClassesDemais);
    }
}

TEST(Classes, FrequencyIntervalsAndLabelSteps) {
    EXPECT_EQ(IntervalosFrequencia(7), 7);
    EXPECT_EQ(IntervalosFrequencia(8), 5);
    EXPECT_EQ(PassoRotulosClasse(7), 1);
    EXPECT_EQ(PassoRotulosClasse(8), 2);
}

// ---- hazard ----

TEST(Cruzamento, HazardRatesAreEqualThere) {
    const double b1 = 0.5, e1 = 400, b2 = 3, e2 = 900;
    const double t = TransicaoTaxas(b1, e1, b2, e2);
    auto h = [](double b, double e, double x) { return b * std::pow(x, b - 1) / std::pow(e, b); };
    EXPECT_NEAR(h(b1, e1, t) / h(b2, e2, t), 1.0, 1e-12);
    // Symmetric in the two periods.
    EXPECT_NEAR(TransicaoTaxas(b2, e2, b1, e1), t, 1e-9 * t);
}

// Characteristic lives near the top of the float range: eta^beta alone overflows a double
// (2e36^12 is about 4e435), the crossing itself does not. Checked in logarithms,
// ln h = ln beta - beta ln eta + (beta - 1) ln t; by hand, ln t = (8 ln 1e36 - 12 ln 2e36
// + ln 12 - ln 8) / (8 - 12) = 84.87, so t is about 7.3e36. The sums hold terms near 1000, so
// rounding leaves about 1e-13 in ln t and 12 times that in ln h: 1e-9 is a wide margin.
TEST(Cruzamento, LargeCharacteristicLivesMeetAtAFiniteTime) {
    const double b1 = 8, e1 = 1e36, b2 = 12, e2 = 2e36;
    const double t = TransicaoTaxas(b1, e1, b2, e2);
    ASSERT_TRUE(std::isfinite(t));
    EXPECT_NEAR(std::log(t), 84.87, 0.01);
    auto lnh = [t](double b, double e) { return std::log(b) - b * std::log(e) + (b - 1) * std::log(t); };
    EXPECT_NEAR(lnh(b1, e1) - lnh(b2, e2), 0.0, 1e-9);
}

TEST(Cruzamento, EqualShapesAreReported) {
    try {
        TransicaoTaxas(1.5, 100, 1.5, 200);
        FAIL();
    } catch (const ErroGrafico& e) {
        EXPECT_EQ(e.causa(), CausaErroGrafico::FormasIguais);
    }
}

struct CasoNormalizacao {
    const char* nome;
    double H;
    int n;
    int T;
    double U;
};
class Normalizacao : public ::testing::TestWithParam<CasoNormalizacao> {};
TEST_P(Normalizacao, TopLabelAndUnit) {
    const EscalaTaxa e = NormalizaTaxa(GetParam().H);
    EXPECT_EQ(e.n, GetParam().n);
    EXPECT_EQ(e.T, GetParam().T);
    EXPECT_NEAR(e.U, GetParam().U, GetParam().U * 1e-12);
    // The axis top is the first tenth-step of the mantissa above H.
    EXPECT_GE(e.T * e.U, GetParam().H * (1 - 1e-9));
    EXPECT_LT(e.T * e.U - GetParam().H, e.U * (1 + 1e-9));
}
INSTANTIATE_TEST_SUITE_P(
    Casos, Normalizacao,
    ::testing::Values(
        // H = 4 x 1 / 1000 rounded to float: three steps up, M = 4, P = 1000.
        CasoNormalizacao{"UsefulLifeEta1000", static_cast<float>(0.004), -2, 41, 0.0001},
        CasoNormalizacao{"FiveNeedsNoStep", 5, 1, 51, 0.1}, CasoNormalizacao{"TenStays", 10, 1, 101, 0.1},
        CasoNormalizacao{"OneStays", 1, 1, 11, 0.1}, CasoNormalizacao{"TwentyOneStepDown", 20, 2, 21, 1}),
    [](const auto& i) { return std::string(i.param.nome); });

TEST(Normalizacao, HeightWithoutValueIsReported) {
    for (double H : {0.0, -1.0, std::nan(""), HUGE_VAL}) {
        try {
            NormalizaTaxa(H);
            FAIL() << H;
        } catch (const ErroGrafico& e) {
            EXPECT_EQ(e.causa(), CausaErroGrafico::AlturaTaxaNula);
        }
    }
}

TEST(ArredondaPar, HalvesGoToEven) {
    EXPECT_EQ(ArredondaPar(2.5), 2);
    EXPECT_EQ(ArredondaPar(3.5), 4);
    EXPECT_EQ(ArredondaPar(2.4), 2);
}

}  // namespace
}  // namespace orv
