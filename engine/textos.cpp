// Values put into the texts, and the program's two-language messages.
#include "textos.h"

namespace orv {

std::string Preenche(std::string_view modelo, std::initializer_list<std::string_view> valores) {
    std::string s;
    s.reserve(modelo.size() + 16);
    for (std::size_t i = 0; i < modelo.size(); ++i) {
        const char c = modelo[i];
        if (c == '%' && i + 1 < modelo.size() && modelo[i + 1] >= '1' && modelo[i + 1] <= '9') {
            const auto n = static_cast<std::size_t>(modelo[++i] - '1');
            if (n < valores.size()) s += *(valores.begin() + n);
        } else {
            s += c;
        }
    }
    return s;
}

std::string Mensagem_Dupla(std::string_view portugues, std::string_view ingles) {
    std::string s(portugues);
    s += "\n\r( ";
    s += ingles;
    s += " )";
    return s;
}

std::string Mensagem_Dupla(const Texto& texto, std::initializer_list<std::string_view> valores) {
    return Mensagem_Dupla(Preenche(texto.portugues, valores), Preenche(texto.ingles, valores));
}

}  // namespace orv
