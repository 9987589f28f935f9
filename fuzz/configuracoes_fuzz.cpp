// Any bytes as a settings file: reading must end in three valid fields or nothing, and what was
// read must write and read back to the same indexes and, where the line form can hold it, the
// same data folder.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "configuracoes.h"

namespace {

// The third line is written unchanged, so a folder read from a quoted field comes back only if it
// holds no separator and no blank at either end (the reading rule cuts or drops those).
bool VoltaIgual(const std::string& pasta) {
    if (pasta.find_first_of(",\r\n") != std::string::npos) return false;
    if (pasta.empty()) return true;
    const auto branco = [](char c) { return c == ' ' || c == '\t'; };
    return !branco(pasta.front()) && !branco(pasta.back()) && pasta.front() != '"';
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
    const std::string conteudo(reinterpret_cast<const char*>(dados), tamanho);
    const auto c = orv::Le_Configuracoes_Texto(conteudo);
    if (!c) return 0;
    if (c->idioma < 0 || c->idioma > 1 || c->grafico < 0 || c->grafico > 3) std::abort();
    const auto de_novo = orv::Le_Configuracoes_Texto(orv::Texto_Configuracoes(*c));
    if (!de_novo || de_novo->idioma != c->idioma || de_novo->grafico != c->grafico) std::abort();
    if (VoltaIgual(c->DirDados) && de_novo->DirDados != c->DirDados) std::abort();
    return 0;
}
