// Any bytes as a settings file: reading must end in three valid fields or nothing, and what was
// read must write and read back to itself, read(write(x)) == x (a folder that was read never holds
// what the line form cannot: a double quote inside a quoted field).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "configuracoes.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
    const std::string conteudo(reinterpret_cast<const char*>(dados), tamanho);
    const auto c = orv::Le_Configuracoes_Texto(conteudo);
    if (!c) return 0;
    if ((c->idioma != orv::Idioma::Ingles && c->idioma != orv::Idioma::Portugues) || c->grafico < 0 || c->grafico > 3)
        std::abort();
    // read(write(x)) == x, field for field.
    const auto de_novo = orv::Le_Configuracoes_Texto(orv::Texto_Configuracoes(*c));
    if (!de_novo || !(*de_novo == *c)) std::abort();
    return 0;
}
