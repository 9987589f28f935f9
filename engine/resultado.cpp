// What kind of failure each code is, and a failure in words.
#include "resultado.h"

#include "textos.h"

namespace orv {

// Sorts by explicit lists of codes, not by enum position, so reordering CodigoFalha changes
// nothing here. The result steers MensagemFalha: Entrada gives the two-language text, and every
// other kind gives English alone.
TipoFalha TipoDeFalha(CodigoFalha codigo) {
    using C = CodigoFalha;
    switch (codigo) {
        case C::SemTempos:
        case C::AmostraMenorQueUm:
        case C::AmostraDemais:
        case C::AmostraMenorQueLinhas:
        case C::VidaMinimaAcima:
        case C::FalhasInsuficientes:
        case C::TemposIguais:
        case C::PostosNoLimite:
        case C::VerossimilhancaForaDoIntervalo:
        case C::VerossimilhancaDadosInvalidos:
        case C::VerossimilhancaFormaSemLimite:
        case C::VerossimilhancaFormaAZero:
        case C::VerossimilhancaVidaSemLimite:
        case C::VerossimilhancaUmSoTempo:
        case C::VerossimilhancaSemConvergencia:
        case C::VerossimilhancaVidaGrande:
        case C::LinhaQuantidadeInvalida:
        case C::LinhaDesdeInvalido:
        case C::LinhaDesdeEmSuspensao:
        case C::LinhaDesdeNaoAbaixo:
        case C::IntervalosSoVerossimilhanca:
        case C::WeibayesFormaInvalida:
        case C::WeibayesImpossivel:
        case C::WeibayesNumerico: return TipoFalha::Entrada;
        // Kept apart from the input failures around it in the enum, so a cancelled run is not
        // worded as a two-language input error.
        case C::CalculoCancelado: return TipoFalha::Cancelado;
        case C::ArquivoNaoLido:
        case C::EstudoGrande:
        case C::EstudoTerminaCedo:
        case C::EstudoLinhaBinaria:
        case C::EstudoLinhaLonga:
        case C::EstudoAmostraIlegivel:
        case C::EstudoLinhasIlegiveis:
        case C::EstudoLinhasAlemDaContagem:
        case C::EstudoLimiteIlegivel:
        case C::EstudoClassesIlegiveis:
        case C::EstudoMarcaWeibayes:
        case C::EstudoFormaIlegivel:
        case C::EntradaPadraoGrande:
        case C::EntradaPadraoIlegivel:
        case C::TabelaGrande:
        case C::TabelaSemCabecalho:
        case C::TabelaColunaDesconhecida:
        case C::TabelaColunaRepetida:
        case C::TabelaSemColunaTempo:
        case C::TabelaCamposDemais:
        case C::TabelaAspasAbertas:
        case C::TabelaTempoInvalido:
        case C::TabelaEstadoInvalido:
        case C::TabelaQuantidadeInvalida:
        case C::TabelaUnidadesDemais:
        case C::TabelaDesdeInvalido:
        case C::TabelaSuspensaoComDesde:
        case C::TabelaSemLinhas: return TipoFalha::Leitura;
        case C::ArquivoNaoGravado:
        case C::EstudoAmostraNaoGravavel:
        case C::EstudoLinhaLongaDemais:
        case C::EstudoGrandeDemais: return TipoFalha::Gravacao;
        case C::ConfiguracoesIncompletas:
        case C::ConfiguracoesPastaLonga: return TipoFalha::Configuracoes;
        // Takes the codes for parts of the details, from PoucasFalhas on. A new code without a
        // case above also lands here, with no compiler warning because of this default, and
        // MensagemFalha then words it in English only.
        default: return TipoFalha::Detalhe;
    }
}

namespace {

// Fills the text's places from falha.valores in order: valores[0] is %1, valores[2] is %3, as
// EstudoLinhasAlemDaContagem needs. A fourth value would be ignored.
std::string Preenchido(const char* modelo, const Falha& falha) {
    const std::vector<std::string>& v = falha.valores;
    // A value that was not supplied becomes an empty view instead of an out-of-range read. The
    // views point into falha.valores, which outlives the call.
    auto valor = [&](std::size_t k) { return k < v.size() ? std::string_view(v[k]) : std::string_view(); };
    return Preenche(modelo, {valor(0), valor(1), valor(2)});
}

bool DeAmostra(CodigoFalha c) {
    return c == CodigoFalha::AmostraMenorQueUm || c == CodigoFalha::AmostraDemais ||
           c == CodigoFalha::AmostraMenorQueLinhas;
}

}  // namespace

std::string DescreveFalha(const Falha& falha, Idioma idioma) {
    return Preenchido(TextoFalha(falha.codigo).em(idioma), falha);
}

std::string MensagemFalha(const Falha& falha) {
    // A cancelled run also leaves here with its English text, so a caller that must stay silent
    // has to check TipoDeFalha itself.
    if (TipoDeFalha(falha.codigo) != TipoFalha::Entrada) return DescreveFalha(falha);
    const Texto texto = TextoFalha(falha.codigo);
    std::string pt = Preenchido(texto.portugues, falha), en = Preenchido(texto.ingles, falha);
    // Every sample-size message starts with the same words.
    if (DeAmostra(falha.codigo)) {
        // Added after the values are in place, so the shared opening is never searched for %1 or
        // %2.
        pt = std::string(textos::AmostraInvalida.portugues) + ": " + pt;
        en = std::string(textos::AmostraInvalida.ingles) + ": " + en;
    }
    // The order matters: Portuguese goes first, and the English follows as the line in
    // parentheses.
    return Mensagem_Dupla(pt, en);
}

}  // namespace orv
