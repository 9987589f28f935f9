// Failure codes: every code has its words, and a failure's values land in them.
#include <gtest/gtest.h>

#include <string>

#include "resultado.h"
#include "textos.h"

namespace orv {
namespace {

// A code added to the enum without its words in the catalogue would show "unknown failure".
TEST(Falhas, EveryCodeHasItsWords) {
    for (int c = 0; c <= static_cast<int>(CodigoFalha::RegressaoSemLimites); ++c) {
        const auto codigo = static_cast<CodigoFalha>(c);
        SCOPED_TRACE(c);
        const Texto t = TextoFalha(codigo);
        EXPECT_STRNE(t.ingles, "unknown failure");
        // The design's two-line box needs both languages.
        if (TipoDeFalha(codigo) == TipoFalha::Entrada) {
            EXPECT_STRNE(t.ingles, t.portugues);
        }
    }
}

TEST(Falhas, ValuesFillTheTextInEachLanguage) {
    const Falha f(CodigoFalha::AmostraMenorQueLinhas, {"2", "3"});
    EXPECT_EQ(MensagemFalha(f),
              "Tam. da amostra invalido: 2 é menor que as 3 unidades das linhas com tempo; cada unidade listada faz parte "
              "da amostra\n\r( Invalid Sample size: 2 is below the 3 units of the rows with a time; every unit listed "
              "belongs to the sample )");
    // A reason from below is its own text; a missing value leaves its place empty.
    EXPECT_EQ(MensagemFalha(Falha(CodigoFalha::ArquivoNaoLido, {"cannot open a.orv: No such file or directory"})),
              "cannot open a.orv: No such file or directory");
    EXPECT_EQ(DescreveFalha(Falha(CodigoFalha::EstudoTerminaCedo)), "the file ends early, after line ");

    const Resultado<int> valor = 3, falha = Falha(CodigoFalha::PoucasFalhas);
    EXPECT_TRUE(valor && *valor == 3 && valor.motivo().empty());
    EXPECT_FALSE(falha);
    EXPECT_EQ(falha.motivo(), "fewer than two failures");
}

}  // namespace
}  // namespace orv
