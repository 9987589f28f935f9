// Number texts: the reading of typed numbers and every written form the program uses.
#include "numeros.h"

#include <cctype>
#include <charconv>
#include <clocale>
#include <cmath>
#include <limits>

namespace orv {
namespace {

// Space, tab and line feed are the blanks skipped while reading a number; a carriage return is not
// among them and ends it.
bool eBranco(char c) { return c == ' ' || c == '\t' || c == '\n'; }

// Integer after &H or &O: up to 4 digits read as a 16-bit value, up to 8 (hex) or 11 (octal)
// as a 32-bit one, so "&H80000005" is the system colour -2147483643. `fim` receives the position
// after the last character read; `grande` whether the digits went beyond 32 bits (read as 0).
double ValBase(std::string_view resto, int base, std::size_t& fim, bool& grande) {
    // 64 bits leave room for one digit past the limit: v is at most 0xFFFFFFFF before each step,
    // so multiplying by 16 cannot wrap before the test below sees it.
    std::uint64_t v = 0;
    int digitos = 0;
    fim = 0;
    grande = false;
    for (std::size_t i = 0; i < resto.size(); ++i) {
        const char c = resto[i];
        if (eBranco(c)) continue;
        int d = -1;
        if (c >= '0' && c <= '9') d = c - '0';
        else if (base == 16 && c >= 'a' && c <= 'f') d = c - 'a' + 10;
        else if (base == 16 && c >= 'A' && c <= 'F') d = c - 'A' + 10;
        // The first character that is no digit of this base ends the number, so "&O178" reads 17
        // octal, 15, and fim stops before the 8.
        if (d < 0 || d >= base) break;
        v = v * static_cast<std::uint64_t>(base) + static_cast<std::uint64_t>(d);
        // Moved only on a digit, so trailing blanks stay outside the number and a fim of 0 tells
        // LeInicio that no digit followed the prefix.
        fim = i + 1;
        if (++digitos > 22 || v > 0xFFFFFFFFull) {
            grande = true;
            return 0.0;
        }
    }
    // Both the value and the digit count decide the width: "&HFFFF" is the 16-bit -1, while
    // "&H0FFFF", with five digits, is 65535. Octal needs six digits to reach 177777, the largest
    // 16-bit value.
    if (v <= 0xFFFF && digitos <= (base == 16 ? 4 : 6))
        return static_cast<double>(static_cast<std::int16_t>(static_cast<std::uint16_t>(v)));
    return static_cast<double>(static_cast<std::int32_t>(static_cast<std::uint32_t>(v)));
}

// What reading the leading number of a text found.
struct Lido {
    double valor = 0.0;
    std::size_t fim = 0;    // position after the last character that belongs to the number
    bool digitos = false;   // a number was there at all
    bool grande = false;    // beyond the range of a double (or of the &H / &O integers): read as 0
};

// Shared by Val and Le_Numero. It stops at the first character that cannot continue the number and
// reports that position in fim instead of failing. The & prefix is tested before any sign, so
// "-&H10" holds no number.
Lido LeInicio(std::string_view texto) {
    Lido l;
    std::size_t i = 0;
    while (i < texto.size() && eBranco(texto[i])) ++i;
    if (i + 1 < texto.size() && texto[i] == '&') {
        char b = static_cast<char>(std::toupper(static_cast<unsigned char>(texto[i + 1])));
        if (b == 'H' || b == 'O') {
            std::size_t fim = 0;
            l.valor = ValBase(texto.substr(i + 2), b == 'H' ? 16 : 8, fim, l.grande);
            l.digitos = fim > 0;
            // ValBase counts from after the two prefix characters, hence the 2; without digits fim
            // goes back to 0, as for any text without a number.
            l.fim = l.digitos ? i + 2 + fim : 0;
            return l;
        }
    }
    // Gather the number's characters without blanks, then convert in the C locale.
    std::string limpo;
    bool ponto = false, digitoMantissa = false;
    std::size_t j = i;
    // Skips blanks by moving j, but does not consume the character it returns; the caller advances
    // j once it accepts it. A '\0' marks the end of the text.
    auto proximo = [&]() -> char {
        while (j < texto.size() && eBranco(texto[j])) ++j;
        return j < texto.size() ? texto[j] : '\0';
    };
    char c = proximo();
    if (c == '+' || c == '-') {
        if (c == '-') limpo += '-';
        ++j;
    }
    for (c = proximo(); c != '\0'; c = proximo()) {
        if (c >= '0' && c <= '9') {
            limpo += c;
            digitoMantissa = true;
        } else if (c == '.' && !ponto) {
            limpo += c;
            ponto = true;
        } else {
            break;
        }
        ++j;
        // Recorded after each accepted character, so "12 x" gives 2: the blank looked past is not
        // counted.
        l.fim = j;
    }
    // A sign or a point alone is no number, although the loop may already have moved fim past the
    // point.
    if (!digitoMantissa) {
        l.fim = 0;
        return l;
    }
    l.digitos = true;
    if (c == 'E' || c == 'e' || c == 'D' || c == 'd') {
        // The exponent is kept apart until a digit confirms it. "12e" or "12e+" therefore reads as
        // 12, with fim still before the letter; D is written as e for from_chars.
        std::string exp = "e";
        ++j;
        char s = proximo();
        if (s == '+' || s == '-') {
            exp += s;
            ++j;
        }
        bool temDigito = false;
        for (char d = proximo(); d >= '0' && d <= '9'; d = proximo()) {
            exp += d;
            temDigito = true;
            ++j;
        }
        if (temDigito) {
            limpo += exp;
            l.fim = j;
        }
    }
    double v = 0.0;
    const char* ini = limpo.data();
    if (limpo[0] == '-') ++ini;  // from_chars takes no sign other than a leading minus
    std::string_view sv(ini, static_cast<std::size_t>(limpo.data() + limpo.size() - ini));
    if (sv == ".") return l;
    auto r = std::from_chars(sv.data(), sv.data() + sv.size(), v, std::chars_format::general);
    // valor stays 0 while digitos is already true, which lets Le_Numero tell a number out of range
    // from a text without one.
    if (r.ec != std::errc()) {
        l.grande = true;
        return l;
    }
    l.valor = limpo[0] == '-' ? -v : v;
    return l;
}

// The general form drops trailing zeros and takes an exponent when the number needs more integer
// digits than asked: with 7, 1234567 stays plain and 12345678 becomes "1.234568E+07".
std::string Geral(double valor, int digitos) {
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, valor, std::chars_format::general, digitos);
    std::string s(buf, r.ptr);
    for (char& c : s)
        if (c == 'e') c = 'E';
    return s;
}

// "0.5" -> ".5", "-0.5" -> "-.5"
std::string SemZeroInicial(std::string s) {
    // The match is at the start only, so "10.5" and a plain "0" are untouched.
    if (s.rfind("0.", 0) == 0) s.erase(0, 1);
    else if (s.rfind("-0.", 0) == 0) s.erase(1, 1);
    return s;
}

std::string ComSeparador(std::string s, char separador) {
    for (char& c : s)
        if (c == '.') c = separador;
    return s;
}

// The zero has to go before the separator is exchanged, because SemZeroInicial looks for "0." with
// a point. With a comma, 0.5 gives " ,5 " and -0.5 gives "-,5 ": the minus takes the place of the
// leading blank.
std::string Impresso(double valor, int digitos, char separador) {
    std::string corpo = ComSeparador(SemZeroInicial(Geral(valor, digitos)), separador);
    if (!corpo.empty() && corpo[0] == '-') return corpo + " ";
    return " " + corpo + " ";
}

}  // namespace

// Unlike Le_Numero it does not treat a comma as a decimal point: "1,5" gives 1.
double Val(std::string_view texto) { return LeInicio(texto).valor; }

LeituraNumero Le_Numero(std::string_view texto) {
    std::string t(texto);
    // Only the first comma changes. "1,5" reads 1.5, but "1.234,5" becomes "1.234.5", is read as
    // 1.234 up to the second point, and leaves inteiro false.
    if (auto p = t.find(','); p != std::string::npos) t[p] = '.';
    const Lido l = LeInicio(t);
    LeituraNumero n;
    n.numero = l.digitos;
    // Kept even when the float below cannot hold it: "1e40" leaves valor at 0 and sets
    // foraDoAlcance, yet exato is 1e40.
    if (std::isfinite(l.valor) && !l.grande) n.exato = l.valor;
    if (!std::isfinite(l.valor) || std::fabs(l.valor) > static_cast<double>(std::numeric_limits<float>::max()) ||
        l.grande) {
        n.foraDoAlcance = l.digitos;
    } else {
        n.valor = static_cast<float>(l.valor);
        n.foraDoAlcance = l.valor != 0.0 && n.valor == 0.0f;  // below the smallest float
    }
    std::size_t i = l.fim;
    while (i < t.size() && eBranco(t[i])) ++i;
    n.inteiro = l.digitos && i == t.size();
    return n;
}

float Converte_Numero(std::string_view texto) { return Le_Numero(texto).valor; }

std::optional<std::int16_t> ArredondaInteiro(double valor) {
    if (!std::isfinite(valor)) return std::nullopt;
    double r = std::nearbyint(valor);  // default rounding mode: halves to even
    // Tested after rounding, so 32767.4 still fits as 32767 while 32767.5 rounds to 32768 and
    // gives nothing. The cast is only defined inside this range.
    if (r < -32768.0 || r > 32767.0) return std::nullopt;
    return static_cast<std::int16_t>(r);
}

char SeparadorDecimal() {
    const std::lconv* lc = std::localeconv();
    if (lc && lc->decimal_point && lc->decimal_point[0] != '\0') return lc->decimal_point[0];
    return '.';
}

std::string TextoSingle(float valor, char separador) {
    return ComSeparador(Geral(static_cast<double>(valor), 7), separador);
}

std::string TextoGeral7(double valor, char separador) { return ComSeparador(Geral(valor, 7), separador); }

std::string NumeroImpresso(float valor, char separador) {
    return Impresso(static_cast<double>(valor), 7, separador);
}

std::string NumeroImpresso(double valor, char separador) { return Impresso(valor, 15, separador); }

std::string NumeroImpresso(std::int16_t valor) {
    std::string s = std::to_string(valor);
    return valor < 0 ? s + " " : " " + s + " ";
}

std::string Percentual(double fracao, char separador) {
    char buf[400];
    // The buffer holds the longest finite double in fixed form, about 309 digits before the point.
    auto r = std::to_chars(buf, buf + sizeof buf, fracao * 100.0, std::chars_format::fixed, 2);
    if (r.ec != std::errc()) return "";
    std::string s(buf, r.ptr);
    // A tiny negative such as -0.00001 rounds to zero but keeps its sign.
    if (s == "-0.00") s = "0.00";
    return ComSeparador(s, separador) + "%";
}

std::string RotuloGrafico(double valor) {
    if (!std::isfinite(valor)) return Geral(valor, 7);
    // The double nearest the value's 7-digit decimal, then its shortest plain form: 184.0742f +
    // 100 reads 284.0742, not the 284.074203491211 that a float carries in double.
    char buf[400];
    // One digit before the point and six after make the 7 significant digits.
    auto r = std::to_chars(buf, buf + sizeof buf, valor, std::chars_format::scientific, 6);
    double arredondado = 0.0;
    std::from_chars(buf, r.ptr, arredondado, std::chars_format::scientific);
    if (arredondado == 0.0) return "0";
    const double m = std::fabs(arredondado);
    // Outside this range a plain decimal would be a long run of zeros, so the label falls back to
    // the general form with an exponent.
    if (m < 1e-6 || m >= 1e15) return SemZeroInicial(Geral(arredondado, 7));
    r = std::to_chars(buf, buf + sizeof buf, arredondado, std::chars_format::fixed);
    return SemZeroInicial(std::string(buf, r.ptr));
}

std::string TextoDecimalSimples(float valor) {
    return SemZeroInicial(Geral(static_cast<double>(valor), 7));
}

std::string TextoInteiro(float valor) {
    // Rounded here because to_chars, asked for no decimals, would take an exact half to the even
    // neighbour: 2.5 has to give 3.
    double r = std::round(static_cast<double>(valor));
    char buf[400];
    auto res = std::to_chars(buf, buf + sizeof buf, r, std::chars_format::fixed, 0);
    std::string s(buf, res.ptr);
    return s == "-0" ? "0" : s;
}

// Nine significant digits are enough to recover a float exactly; infinities and NaN have no number
// form here and are written as null.
std::string TextoExato(double valor) {
    if (!std::isfinite(valor)) return "null";
    return Geral(valor, 9);
}

std::string TextoTamanho(std::size_t bytes) {
    constexpr std::size_t KiB = 1024, MiB = 1024 * KiB;
    // The lower bound keeps 0, a multiple of everything, in bytes. 1572864 is no whole number of
    // MiB and reads "1536 KiB".
    if (bytes >= MiB && bytes % MiB == 0) return std::to_string(bytes / MiB) + " MiB";
    if (bytes >= KiB && bytes % KiB == 0) return std::to_string(bytes / KiB) + " KiB";
    return std::to_string(bytes) + " bytes";
}

}  // namespace orv
