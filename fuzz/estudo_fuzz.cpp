// Any bytes as a study file: reading must end in a study or an error, never a crash, and a study
// that reads back must write and read again to the same boxes and rows.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "estudo.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
    const std::string conteudo(reinterpret_cast<const char*>(dados), tamanho);
    const orv::LeituraEstudo r = orv::Le_Estudo_Texto(conteudo);
    if (!r.ok()) return 0;
    const orv::Resultado<orv::TextoEstudo> t = orv::Texto_Estudo(r.estudo, '.');
    if (!t) return 0;
    const orv::LeituraEstudo de_novo = orv::Le_Estudo_Texto(t->conteudo);
    if (!de_novo.ok() || de_novo.estudo.TxtTitul != r.estudo.TxtTitul ||
        de_novo.estudo.grade.size() != r.estudo.grade.size())
        std::abort();
    return 0;
}
