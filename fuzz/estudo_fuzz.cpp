// Any bytes as a study file: reading must end in a study or an error, never a crash. A study that
// reads is the codec's own once written: read(write(x)) == x for x read from what was written,
// and saving it again gives the same bytes. The first write keeps every row with text (a study
// read in the row form may come back in the design's form with blank rows added or dropped). The
// same bytes as a data table: rows or a refusal, and every row it gives has its time.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "csv.h"
#include "estudo.h"

namespace {

// The rows up to the last one with text in any cell (blanks and tabs are none).
std::size_t RowsWithText(const orv::Estudo& e) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < e.grade.size(); ++i) {
        const orv::LinhaGrade& l = e.grade[i];
        for (const std::string* c : {&l.tempo, &l.rotulo, &l.quantidade, &l.desde})
            if (c->find_first_not_of(" \t") != std::string::npos) n = i + 1;
    }
    return n;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
    const std::string conteudo(reinterpret_cast<const char*>(dados), tamanho);
    if (const auto tabela = orv::Le_Tabela_Texto(conteudo); tabela) {
        for (const orv::LinhaGrade& l : *tabela)
            if (l.tempo.empty()) std::abort();
    }
    const orv::LeituraEstudo r = orv::Le_Estudo_Texto(conteudo);
    if (!r.ok()) return 0;
    const orv::Resultado<orv::TextoEstudo> t = orv::Texto_Estudo(r.estudo, '.');
    if (!t) return 0;
    const orv::LeituraEstudo x = orv::Le_Estudo_Texto(t->conteudo);
    if (!x.ok() || x.estudo.TxtTitul != r.estudo.TxtTitul || RowsWithText(x.estudo) != RowsWithText(r.estudo))
        std::abort();
    const orv::Resultado<orv::TextoEstudo> de_novo = orv::Texto_Estudo(x.estudo, '.');
    if (!de_novo || de_novo->conteudo != t->conteudo) std::abort();
    const orv::LeituraEstudo y = orv::Le_Estudo_Texto(de_novo->conteudo);
    if (!y.ok() || !(y.estudo == x.estudo) || y.TamAmostra != x.TamAmostra) std::abort();
    return 0;
}
