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
// translation; "%1" .. "%9" mark the values that Preenche puts in.
struct Texto {
    constexpr Texto(const char* en, const char* pt) : ingles(en), portugues(pt) {}
    constexpr const char* em(Idioma idioma) const { return idioma == Idioma::Ingles ? ingles : portugues; }

    const char* ingles;
    const char* portugues;
};

// The text with "%1" .. "%9" replaced by the values in order, in one pass (a value that holds
// "%2" stays as it is); a mark without its value is left out.
std::string Preenche(std::string_view modelo, std::initializer_list<std::string_view> valores);

// The program's two-language message: the Portuguese sentence, LF CR, the English one in
// parentheses ("Erro ao gravar o arquivo\n\r( Error writing the file )").
std::string Mensagem_Dupla(const Texto& texto, std::initializer_list<std::string_view> valores = {});
std::string Mensagem_Dupla(std::string_view portugues, std::string_view ingles);

}  // namespace orv
