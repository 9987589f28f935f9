// Values put into the texts, and the program's two-language messages.
#include "textos.h"

#include "numeros.h"

namespace orv {

// Runs once from left to right, so a value that itself holds "%1" goes in as it stands and is not
// filled again. One digit is read: "%12" is value 1 followed by "2". A '%' without a digit from 1
// to 9 after it stays, which lets the texts write "90 %".
std::string Preenche(std::string_view modelo, std::initializer_list<std::string_view> valores) {
    std::string s;
    s.reserve(modelo.size() + 16);
    for (std::size_t i = 0; i < modelo.size(); ++i) {
        const char c = modelo[i];
        if (c == '%' && i + 1 < modelo.size() && modelo[i + 1] >= '1' && modelo[i + 1] <= '9') {
            const auto n = static_cast<std::size_t>(modelo[++i] - '1');
            // A placeholder beyond the values given drops out without an error: with two values,
            // "%3" leaves nothing.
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

namespace {

// Weibayes' one-sided level as the texts write it: "90 %", with the language's separator.
std::string NivelWeibayes(const OpcoesCalculo& o, Idioma idioma) {
    // The level is held as a fraction, so 0.9 is scaled to 90 here; callers must not add a percent
    // sign of their own.
    return TextoGeral7(100.0 * o.ConfiancaWeibayes, idioma == Idioma::Ingles ? '.' : ',') + " %";
}

// A Weibayes fit leaves eta's lower bound, which only it has.
bool ComLimiteWeibayes(const ResultadosAjuste& r) { return r.EtaInferior > 0; }

}  // namespace

std::string Frase_Limites(const ResultadosAjuste& r, const OpcoesCalculo& o, Idioma idioma) {
    // Tested before r.Limites, so a Weibayes run gets its own sentence whatever that field holds.
    if (ComLimiteWeibayes(r)) return Preenche(textos::LimitesPorWeibayes.em(idioma), {NivelWeibayes(o, idioma)});
    return TextoLimites(r.Limites).em(idioma);
}

std::string Legenda_Sobrevivencia(const ResultadosAjuste& r, const OpcoesCalculo& o, Idioma idioma) {
    if (ComLimiteWeibayes(r)) return Preenche(textos::LblSobrevWeibayes.em(idioma), {NivelWeibayes(o, idioma)});
    return (r.Limites == LimitesSobrevivencia::Fisher ? textos::LblSobrevFisher : textos::LblSobrev).em(idioma);
}

std::string Legenda_Eta_Inferior(const OpcoesCalculo& o, Idioma idioma) {
    return Preenche(textos::LegendaEtaInferior.em(idioma), {NivelWeibayes(o, idioma)});
}

}  // namespace orv
