// Number texts: typed numbers, result boxes, the study-file form, percentages and chart labels,
// under a point locale and a comma locale.
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>

#include "numeros.h"

namespace orv {
namespace {

TEST(Converte_Numero, ReadsWhatUsersType) {
    struct {
        const char* texto;
        float valor;
    } casos[] = {
        {"12,5", 12.5f}, {"1 500", 1500.0f}, {"3.2h", 3.2f},  {"1.234,5", 1.234f}, {"", 0.0f},
        {"abc", 0.0f},   {"0,5", 0.5f},     {"0.5", 0.5f},   {",5", 0.5f},       {"  -7", -7.0f},
        {"1E3", 1000.0f}, {"2D2", 200.0f},  {"1e", 1.0f},    {"&HFF", 255.0f},   {"&O17", 15.0f},
        {"- 4.5", -4.5f}, {"+3", 3.0f},     {"1e39", 0.0f},  {"nan", 0.0f},      {"inf", 0.0f},
    };
    for (const auto& c : casos) EXPECT_EQ(Converte_Numero(c.texto), c.valor) << '"' << c.texto << '"';
}

TEST(Converte_Numero, RoundsToFloatAndKeepsTheArgument) {
    const std::string texto = "0,1";
    EXPECT_EQ(Converte_Numero(texto), 0.1f);
    EXPECT_EQ(texto, "0,1");
    EXPECT_TRUE(std::signbit(Converte_Numero("-0")));
}

TEST(Val, StopsAtACommaAndReadsSystemColours) {
    EXPECT_EQ(Val("95,5"), 95.0);
    EXPECT_EQ(Val("&H80000005"), -2147483643.0);
    EXPECT_EQ(Val("&HFFFF"), -1.0);  // four hex digits are a 16-bit value
    EXPECT_EQ(Val(" -2147483643 "), -2147483643.0);
}

TEST(ArredondaInteiro, HalvesToEvenAndRefusesOverflow) {
    EXPECT_EQ(ArredondaInteiro(2.5), 2);
    EXPECT_EQ(ArredondaInteiro(3.5), 4);
    EXPECT_EQ(ArredondaInteiro(-1.5), -2);
    EXPECT_FALSE(ArredondaInteiro(40000.0));
    EXPECT_FALSE(ArredondaInteiro(NAN));
}

TEST(TextosDeNumeros, ExplicitSeparator) {
    EXPECT_EQ(TextoSingle(1.3887f, '.'), "1.3887");
    EXPECT_EQ(TextoSingle(278.29f, ','), "278,29");
    EXPECT_EQ(TextoSingle(100.0f, '.'), "100");
    EXPECT_EQ(TextoSingle(0.5f, '.'), "0.5");
    EXPECT_EQ(TextoSingle(12345678.0f, '.'), "1.234568E+07");
    EXPECT_EQ(NumeroImpresso(0.0f, '.'), " 0 ");
    EXPECT_EQ(NumeroImpresso(1500.5f, ','), " 1500,5 ");
    EXPECT_EQ(NumeroImpresso(0.5f, '.'), " .5 ");
    EXPECT_EQ(NumeroImpresso(-0.5f, '.'), "-.5 ");
    EXPECT_EQ(NumeroImpresso(-2147483643.0, '.'), "-2147483643 ");
    EXPECT_EQ(NumeroImpresso(std::int16_t{-1}), "-1 ");
    EXPECT_EQ(NumeroImpresso(std::int16_t{12}), " 12 ");
    EXPECT_EQ(Percentual(0.9876, '.'), "98.76%");
    EXPECT_EQ(Percentual(0.0, ','), "0,00%");
    EXPECT_EQ(Percentual(1.0, '.'), "100.00%");
    EXPECT_EQ(TextoInteiro(147.5f), "148");
    EXPECT_EQ(TextoDecimalSimples(0.25f), ".25");
}

TEST(TextosDeNumeros, ChartLabelsIgnoreTheLocale) {
    EXPECT_EQ(RotuloGrafico(0.5), ".5");
    EXPECT_EQ(RotuloGrafico(0.001), ".001");
    EXPECT_EQ(RotuloGrafico(1000), "1000");
    EXPECT_EQ(RotuloGrafico(-0.5), "-.5");
    EXPECT_EQ(RotuloGrafico(1234.5), "1234.5");
}

// The locale's separator reaches every user-facing text; chart labels and reading do not change.
class SobLocale : public ::testing::TestWithParam<std::pair<const char*, char>> {
protected:
    void SetUp() override {
        anterior_ = std::setlocale(LC_NUMERIC, nullptr);
        if (!std::setlocale(LC_NUMERIC, GetParam().first)) GTEST_SKIP() << GetParam().first << " not installed";
    }
    void TearDown() override { std::setlocale(LC_NUMERIC, anterior_.c_str()); }
    std::string anterior_;
};

TEST_P(SobLocale, SeparatorFollowsTheLocale) {
    const char s = GetParam().second;
    EXPECT_EQ(SeparadorDecimal(), s);
    EXPECT_EQ(TextoSingle(99.658f), std::string("99") + s + "658");
    EXPECT_EQ(NumeroImpresso(1500.5f), std::string(" 1500") + s + "5 ");
    EXPECT_EQ(Percentual(0.7788), std::string("77") + s + "88%");
    EXPECT_EQ(RotuloGrafico(0.5), ".5");
    EXPECT_EQ(Converte_Numero("12,5"), 12.5f);
    EXPECT_EQ(Converte_Numero("12.5"), 12.5f);
}

INSTANTIATE_TEST_SUITE_P(Locales, SobLocale,
                         ::testing::Values(std::make_pair("C", '.'), std::make_pair("pt_BR.UTF-8", ',')),
                         [](const auto& caso) { return caso.param.second == '.' ? "Point" : "Comma"; });

}  // namespace
}  // namespace orv
