// Values put into the program's texts: in one pass, so that what the user typed is shown as typed
// even when it looks like a mark for a value.
#include <gtest/gtest.h>

#include <string>

#include "fluxo.h"
#include "textos.h"

namespace orv {
namespace {

TEST(Preenche, PutsEachValueInOnce) {
    struct {
        const char* nome;
        const char* modelo;
        const char *a, *b;
        const char* esperado;
    } casos[] = {
        {"in order", "%1 de %2", "a", "b", "a de b"},
        {"out of order, twice", "%2 %1 %2", "a", "b", "b a b"},
        {"a value that looks like a mark stays", "%1 e %2", "%2", "x", "%2 e x"},
        {"a percent sign that marks nothing", "100% de %1", "x", "", "100% de x"},
        {"a percent sign at the end", "acima de 98%", "x", "y", "acima de 98%"},
        {"a mark without its value is left out", "%1%3.", "a", "b", "a."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(Preenche(c.modelo, {c.a, c.b}), c.esperado);
    }
}

// A cell holding "%1" is quoted as typed in the list of rows Calc does not read.
TEST(Preenche, CellTextLikeAMarkIsShownAsTyped) {
    const std::vector<LinhaNaoLida> linhas{{3, "%1%2", LeituraLinha::NaoNumero, 0.0f}};
    EXPECT_EQ(Texto_Linhas_Nao_Lidas(linhas, Idioma::Ingles, 10, '.'),
              "Calc does not read these rows as typed:\nRow 3: \"%1%2\" is not a number, skipped\n");
    EXPECT_EQ(Texto_Linhas_Nao_Lidas(linhas, Idioma::Portugues, 10, ','),
              "O cálculo não lê estas linhas como foram digitadas:\nLinha 3: \"%1%2\" não é um número, ignorada\n");
}

}  // namespace
}  // namespace orv
