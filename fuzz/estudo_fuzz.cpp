// Any bytes as a study file: reading must end in a study or an error, never a crash. A study that
// reads is the codec's own once written: every cell of every row with text reads back as the form
// written keeps it, read(write(x)) == x for x read from what was written, and saving it again gives
// the same bytes. The same bytes as a data table: rows or a refusal, and every row it gives has
// its time.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "csv.h"
#include "estudo.h"

namespace {

constexpr std::string orv::LinhaGrade::*Celulas[] = {&orv::LinhaGrade::tempo, &orv::LinhaGrade::rotulo,
                                                     &orv::LinhaGrade::quantidade, &orv::LinhaGrade::desde};

bool SemTexto(const std::string& c) { return c.find_first_not_of(" \t") == std::string::npos; }

// The rows up to the last one with text in any cell (blanks and tabs are none).
std::size_t RowsWithText(const orv::Estudo& e) {
    std::size_t n = 0;
    for (std::size_t k = 0; k < e.grade.Armazenadas(); ++k) {
        const orv::LinhaGrade l = e.grade.Armazenada(k);
        if (!std::all_of(std::begin(Celulas), std::end(Celulas), [&](auto c) { return SemTexto(l.*c); }))
            n = e.grade.Posicao(k) + 1;
    }
    return n;
}

// Whether a study's text is in the row form: its sixth line is the mark.
bool RowForm(const std::string& conteudo) {
    std::size_t p = 0;
    for (int linha = 1; linha < 6; ++linha) {
        p = conteudo.find("\r\n", p);
        if (p == std::string::npos) return false;
        p += 2;
    }
    const std::string marca = std::string(orv::MarcaFormaLinhas) + "\r\n";
    return conteudo.compare(p, marca.size(), marca) == 0;
}

// A row as the form it was written in gives it back. The row form writes a tab inside a cell as a
// blank and reads a row without text as an empty one; the design's form drops a time's trailing
// blanks (the padding of its ten characters) and holds no quantity or From time (a row with text
// in either takes the row form).
orv::LinhaGrade AsWritten(orv::LinhaGrade l, bool formaLinhas) {
    if (formaLinhas) {
        for (const auto c : Celulas) std::replace((l.*c).begin(), (l.*c).end(), '\t', ' ');
        if (std::all_of(std::begin(Celulas), std::end(Celulas), [&](auto c) { return SemTexto(l.*c); })) return {};
        return l;
    }
    while (!l.tempo.empty() && l.tempo.back() == ' ') l.tempo.pop_back();
    l.quantidade.clear();
    l.desde.clear();
    return l;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
    const std::string conteudo(reinterpret_cast<const char*>(dados), tamanho);
    if (const auto tabela = orv::Le_Tabela_Texto(conteudo); tabela) {
        for (const orv::LinhaGrade l : *tabela)
            if (l.tempo.empty()) std::abort();
    }
    const orv::LeituraEstudo r = orv::Le_Estudo_Texto(conteudo);
    if (!r.ok()) return 0;
    const orv::Resultado<orv::TextoEstudo> t = orv::Texto_Estudo(r.estudo, '.');
    if (!t) return 0;
    const orv::LeituraEstudo x = orv::Le_Estudo_Texto(t->conteudo);
    if (!x.ok() || x.estudo.TxtTitul != r.estudo.TxtTitul) std::abort();
    // Every cell, not only how many rows: a time or label cut on the way is a lost value.
    const bool formaLinhas = RowForm(t->conteudo);
    const std::size_t linhas = std::max(RowsWithText(r.estudo), RowsWithText(x.estudo));
    if (RowsWithText(x.estudo) != RowsWithText(r.estudo)) std::abort();
    for (std::size_t i = 0; i < linhas; ++i)
        if (!(x.estudo.grade[i] == AsWritten(r.estudo.grade[i], formaLinhas))) std::abort();
    const orv::Resultado<orv::TextoEstudo> de_novo = orv::Texto_Estudo(x.estudo, '.');
    if (!de_novo || de_novo->conteudo != t->conteudo) std::abort();
    const orv::LeituraEstudo y = orv::Le_Estudo_Texto(de_novo->conteudo);
    if (!y.ok() || !(y.estudo == x.estudo) || y.TamAmostra != x.TamAmostra) std::abort();
    return 0;
}
