// The JSON writer.
#include "json.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace orv::cli {

// Every value and key passes here once before it is written. In {"a":1,"b":2} the key "b" gets the
// comma, and its value 2 finds aposChave_ set, clears it and gets none. With no container open
// nothing is added.
void EscritorJson::Separa() {
    if (aposChave_) {
        aposChave_ = false;
        return;
    }
    if (!vazio_.empty()) {
        if (!vazio_.back()) texto_ += ',';
        vazio_.back() = false;
    }
}

// Separa runs before the push, so the comma and the "no longer empty" mark go to the parent, not
// to the container being opened.
EscritorJson& EscritorJson::Abre(char c) {
    Separa();
    texto_ += c;
    vazio_.push_back(true);
    return *this;
}

// Needs a matching Abre before it, since pop_back requires an open container.
EscritorJson& EscritorJson::Fecha(char c) {
    texto_ += c;
    vazio_.pop_back();
    return *this;
}

EscritorJson& EscritorJson::Chave(std::string_view chave) {
    Texto(chave);
    texto_ += ':';
    // Set only after Texto has run, because Texto's own Separa would use it up.
    aposChave_ = true;
    return *this;
}

EscritorJson& EscritorJson::Numero(double valor) {
    Separa();
    // JSON has no notation for NaN or infinity.
    if (!std::isfinite(valor)) {
        texto_ += "null";
        return *this;
    }
    // TextoExato's digits (9 significant), without its upper-case exponent: the same number.
    char buf[32];
    // to_chars ignores the locale, so the decimal mark stays a point even after main's setlocale.
    const auto r = std::to_chars(buf, buf + sizeof buf, valor, std::chars_format::general, 9);
    texto_.append(buf, r.ptr);
    return *this;
}

EscritorJson& EscritorJson::Inteiro(long long valor) {
    Separa();
    texto_ += std::to_string(valor);
    return *this;
}

EscritorJson& EscritorJson::Logico(bool valor) {
    Separa();
    texto_ += valor ? "true" : "false";
    return *this;
}

EscritorJson& EscritorJson::Nulo() {
    Separa();
    texto_ += "null";
    return *this;
}

EscritorJson& EscritorJson::Texto(std::string_view texto) {
    Separa();
    texto_ += '"';
    // Most texts (keys, numbers as shown) need no escape: appended whole.
    std::size_t limpo = 0;
    while (limpo < texto.size()) {
        // Unsigned, so that UTF-8 bytes from 0x80 up are not taken for negative values below 0x20
        // where char is signed.
        const auto u = static_cast<unsigned char>(texto[limpo]);
        if (u < 0x20 || u == 0x7f || u == '"' || u == '\\') break;
        ++limpo;
    }
    texto_.append(texto.substr(0, limpo));
    for (const char c : texto.substr(limpo)) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            texto_ += '\\';
            texto_ += c;
        } else if (c == '\n') {
            texto_ += "\\n";
        } else if (c == '\r') {
            texto_ += "\\r";
        } else if (c == '\t') {
            texto_ += "\\t";
        } else if (u < 0x20 || u == 0x7f) {
            char esc[8];
            std::snprintf(esc, sizeof esc, "\\u%04x", u);
            texto_ += esc;
        } else {
            texto_ += c;
        }
    }
    texto_ += '"';
    return *this;
}

}  // namespace orv::cli
