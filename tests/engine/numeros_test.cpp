// Number texts: typed numbers, result boxes, the study-file form, percentages and chart labels,
// under a point locale and a comma locale.
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>

#include "numeros.h"

namespace orv {
namespace {

// The first nine rows are the design's worked examples; the rest follow its reading rule (blanks
// skipped anywhere, a sign, an exponent in E or D, "&H" and "&O" integers, reading stops at what
// does not fit, so "1e" is 1) and the program's own choice that what no float holds, or what is
// not written in digits, is no number (1e39, nan, inf give 0). Exact equality: the result is the
// float nearest the decimal, as each literal is; the program reads a double first, and
// referencias/numeros.py shows that this lands on the same float for every row here.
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

// What a reading used of the text, so the workflow can say which rows it did not read as typed.
// By the reading rule above: "12a" stops at the letter, "1.234,5" at the second point, "12E" has
// an exponent mark without digits (so the mark is not part of the number); blanks are skipped
// inside and at the end; 1e40 is beyond a float and 1e-50 below the smallest one, both read as 0.
TEST(Le_Numero, TellsWhatWasNotRead) {
    struct {
        const char* texto;
        float valor;
        bool numero, foraDoAlcance, inteiro;
    } casos[] = {
        {"12", 12.0f, true, false, true},          {" 1 500 ", 1500.0f, true, false, true},
        {"12,5", 12.5f, true, false, true},        {"-50", -50.0f, true, false, true},
        {"2D2", 200.0f, true, false, true},        {"&HFF", 255.0f, true, false, true},
        {"12a", 12.0f, true, false, false},        {"1.234,5", 1.234f, true, false, false},
        {"3.2h", 3.2f, true, false, false},        {"12E", 12.0f, true, false, false},
        {"&HFG", 15.0f, true, false, false},       {"abc", 0.0f, false, false, false},
        {"", 0.0f, false, false, false},           {".", 0.0f, false, false, false},
        {"1e40", 0.0f, true, true, true},          {"1e-50", 0.0f, true, true, true},
        {"&H123456789", 0.0f, true, true, true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        const LeituraNumero n = Le_Numero(c.texto);
        EXPECT_EQ(n.valor, c.valor);
        EXPECT_EQ(n.valor, Converte_Numero(c.texto));
        EXPECT_EQ(n.numero, c.numero);
        EXPECT_EQ(n.foraDoAlcance, c.foraDoAlcance);
        EXPECT_EQ(n.inteiro, c.inteiro);
    }
}

TEST(Converte_Numero, RoundsToFloatAndKeepsTheArgument) {
    // 0.1 is not a float: the nearest one, exactly, through a double or not (numeros.py).
    const std::string texto = "0,1";
    EXPECT_EQ(Converte_Numero(texto), 0.1f);
    EXPECT_EQ(texto, "0,1");
    EXPECT_TRUE(std::signbit(Converte_Numero("-0")));  // the sign read is kept, even on zero
}

// Exact values. 95,5 gives 95: the design's threshold example (a point is the only separator
// here). &H80000005 is the design's start-up background colour, 0x80000005 - 2^32 as a signed
// 32-bit number, and " -2147483643 " the same colour as a study file prints it (numeros.py).
TEST(Val, StopsAtACommaAndReadsSystemColours) {
    EXPECT_EQ(Val("95,5"), 95.0);
    EXPECT_EQ(Val("&H80000005"), -2147483643.0);
    EXPECT_EQ(Val("&HFFFF"), -1.0);  // four hex digits are a 16-bit value
    EXPECT_EQ(Val(" -2147483643 "), -2147483643.0);
}

// The rounding rule itself, so exact: halves go to the even neighbour; 40000 is beyond a 16-bit
// Integer (32767) and NaN is no integer at all.
TEST(ArredondaInteiro, HalvesToEvenAndRefusesOverflow) {
    EXPECT_EQ(ArredondaInteiro(2.5), 2);
    EXPECT_EQ(ArredondaInteiro(3.5), 4);
    EXPECT_EQ(ArredondaInteiro(-1.5), -2);
    EXPECT_FALSE(ArredondaInteiro(40000.0));
    EXPECT_FALSE(ArredondaInteiro(NAN));
}

// Exact texts, each from a rule applied by hand (numeros.py prints the same):
// - TextoSingle: the general form with 7 significant digits of the float nearest each literal;
//   1.3887 and 278.29 are the design's worked regression results. 12345678 needs eight digits,
//   so the form turns to an exponent, as the general form of a Single does.
// - NumeroImpresso: the design's examples of the printed number form (a sign position, no zero
//   before the separator, one trailing blank); -.5 by the same rule.
// - Percentual: the design's 0.9876 -> 98.76% and the "0.00%" pattern at both ends.
// - TextoInteiro: 147.5 gives 148 whether its tie goes to even or up.
// - TextoDecimalSimples: the period-end text, with no zero before the point.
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

// The design's chart-label examples (one half .5, a thousandth .001) and its rule: no zero before
// the point, a minus sign kept, no trailing zeros. Exact texts.
TEST(TextosDeNumeros, ChartLabelsIgnoreTheLocale) {
    EXPECT_EQ(RotuloGrafico(0.5), ".5");
    EXPECT_EQ(RotuloGrafico(0.001), ".001");
    EXPECT_EQ(RotuloGrafico(1000), "1000");
    EXPECT_EQ(RotuloGrafico(-0.5), "-.5");
    EXPECT_EQ(RotuloGrafico(1234.5), "1234.5");
}

// A chart label shows a single-precision value: seven significant digits, as a plain decimal.
// By hand: the float 184.0742 is 184.07420349121094 in double, so a decade label 100 or 1000
// above it is 284.0742... or 1184.0742...; seven digits give 284.0742 and 1184.074. 7.93f is
// 7.9300003051757812. Whole numbers up to 10^15 keep their plain form (10^7 as 10000000, but
// 123456789 rounded to 123456800); below 10^-6 the exponent form avoids a run of zeros.
TEST(TextosDeNumeros, ChartLabelsHaveSevenDigits) {
    EXPECT_EQ(RotuloGrafico(184.0742f + 100.0), "284.0742");
    EXPECT_EQ(RotuloGrafico(184.0742f + 1000.0), "1184.074");
    EXPECT_EQ(RotuloGrafico(7.93f), "7.93");
    EXPECT_EQ(RotuloGrafico(0.1 + 0.2), ".3");
    EXPECT_EQ(RotuloGrafico(1e7), "10000000");
    EXPECT_EQ(RotuloGrafico(123456789.0), "123456800");
    EXPECT_EQ(RotuloGrafico(-2.5e-5), "-.000025");
    EXPECT_EQ(RotuloGrafico(1e-7), "1E-07");
    EXPECT_EQ(RotuloGrafico(-0.0), "0");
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

// 99.658 is the design's worked Pearson coefficient, 1500,5 its printed-number example and 77.88%
// its worked survival (0.7788 to two decimals of a percent); exact texts, the separator aside.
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
