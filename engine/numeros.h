// Number texts, one module for the whole program: reading numbers the user typed, and every
// way a number is written (result boxes, study-file form, percentages, chart labels).
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace orv {

// Reads the number at the start of a text the way the user typed it: blanks skipped anywhere,
// optional sign, digits with one decimal point, optional exponent (E or D), or &H / &O integers.
// A text without a leading number, or one beyond the range of a double, gives 0.
double Val(std::string_view texto);

// A number typed by the user: the first comma counts as the decimal point; rounded to float.
// A value beyond the float range gives 0, like any other text that is not a usable number.
float Converte_Numero(std::string_view texto);

// Converte_Numero's reading, with how much of the text it used, so that a caller can tell the
// user what was not read as typed ("12a" is read as 12, "abc" is no number, "1e40" too large).
struct LeituraNumero {
    float valor = 0.0f;          // what Converte_Numero gives
    bool numero = false;         // the text starts with a number (blanks aside)
    bool foraDoAlcance = false;  // that number is beyond what a float holds, read as 0
    bool inteiro = false;        // the number is the whole text (trailing blanks aside)
    double exato = 0.0;          // the number in double precision (counts of units beyond a float's digits)
};
LeituraNumero Le_Numero(std::string_view texto);

// Rounds to a 16-bit Integer with halves to even; nothing when out of range or not finite.
std::optional<std::int16_t> ArredondaInteiro(double valor);

// The user's decimal separator, from the C library's numeric locale.
char SeparadorDecimal();

// General float-to-text conversion of the result boxes: up to 7 significant digits,
// no trailing zeros, exponent form as "1.234568E+07".
std::string TextoSingle(float valor, char separador = SeparadorDecimal());

// The same general form for a double that is not to be rounded to float first (values beyond
// the float range stay numbers).
std::string TextoGeral7(double valor, char separador = SeparadorDecimal());

// Study-file printed number form: sign position, general format (7 digits for float,
// 15 for double, whole numbers for Integer), no zero before the separator, one trailing blank.
std::string NumeroImpresso(float valor, char separador = SeparadorDecimal());
std::string NumeroImpresso(double valor, char separador = SeparadorDecimal());
std::string NumeroImpresso(std::int16_t valor);

// The "0.00%" pattern: the fraction times 100 with two decimals and a percent sign.
std::string Percentual(double fracao, char separador = SeparadorDecimal());

// Chart number labels: locale-independent, rounded to 7 significant digits (the precision of the
// single-precision values they show) and written as plain decimals, ".5" for one half.
std::string RotuloGrafico(double valor);

// Plain decimal text of a float: point separator, 7 significant digits, ".5" for one half.
std::string TextoDecimalSimples(float valor);

// A float rounded to a whole number (halves away from zero), as text without blanks.
std::string TextoInteiro(float valor);

// A size limit in bytes as people read it: "32 MiB", "96 KiB", or the bytes when not a whole
// number of either.
std::string TextoTamanho(std::size_t bytes);

// Machine-readable floats for the command-line tool: 9 significant digits, point separator.
std::string TextoExato(double valor);

}  // namespace orv
