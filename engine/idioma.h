// The interface's language and a text in both of its languages. The language is one value
// wherever a text is chosen; it becomes a number only where a file or a control carries one (the
// settings file, the language selector) and "en"/"pt" only on the command line.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace orv {

// In the order of the language selector's entries and of the settings file's index.
enum class Idioma : unsigned char { Ingles, Portugues };

// One text in English and in Portuguese, UTF-8. Both are required, so no text can lack its
// translation: a text empty in one language only, or whose two forms do not take the same values
// ("%1" .. "%9", which Preenche fills in), does not compile.
struct Texto {
    consteval Texto(const char* en, const char* pt) : ingles(en), portugues(pt) {
        if ((*en == '\0') != (*pt == '\0')) throw "a text is empty in one language only";
        if (Marcas(en) != Marcas(pt)) throw "the two languages of a text take different values";
    }
    constexpr const char* em(Idioma idioma) const { return idioma == Idioma::Ingles ? ingles : portugues; }

    const char* ingles;
    const char* portugues;

private:
    // Bit n - 1 for each "%n" in the text.
    static consteval unsigned Marcas(const char* s) {
        unsigned m = 0;
        for (; *s; ++s)
            if (s[0] == '%' && s[1] >= '1' && s[1] <= '9') m |= 1u << (s[1] - '1');
        return m;
    }
};

// The text with "%1" .. "%9" replaced by the values in order, in one pass (a value that holds
// "%2" stays as it is); a mark without its value is left out.
std::string Preenche(std::string_view modelo, std::initializer_list<std::string_view> valores);

// The program's two-language message: the Portuguese sentence, LF CR, the English one in
// parentheses ("Erro ao gravar o arquivo\n\r( Error writing the file )").
std::string Mensagem_Dupla(const Texto& texto, std::initializer_list<std::string_view> valores = {});
std::string Mensagem_Dupla(std::string_view portugues, std::string_view ingles);

}  // namespace orv
