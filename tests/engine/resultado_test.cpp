// Failure codes: every code has its words, and a failure's values land in them.
#include <gtest/gtest.h>

#include <string>

#include "resultado.h"

namespace orv {
namespace {

// A code added to the enum without a line in the table would show "unknown failure".
TEST(Falhas, EveryCodeHasItsWords) {
    for (int c = 0; c <= static_cast<int>(CodigoFalha::RegressaoSemLimites); ++c) {
        const auto codigo = static_cast<CodigoFalha>(c);
        SCOPED_TRACE(c);
        EXPECT_STRNE(TextoFalha(codigo, true), "unknown failure");
        EXPECT_STRNE(TextoFalha(codigo, false), "unknown failure");
        // The design's two-line box needs both languages.
        if (TipoDeFalha(codigo) == TipoFalha::Entrada) {
            EXPECT_STRNE(TextoFalha(codigo, true), TextoFalha(codigo, false));
        }
    }
}

TEST(Falhas, ValuesFillTheTextInEachLanguage) {
    const Falha f(CodigoFalha::AmostraMenorQueLinhas, {"2", "3"});
    EXPECT_EQ(MensagemFalha(f),
              "Tam. da amostra invalido: 2 é menor que as 3 linhas com tempo; cada unidade listada faz parte da amostra"
              "\n\r( Invalid Sample size: 2 is below the 3 rows with a time; every unit listed belongs to the sample )");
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
