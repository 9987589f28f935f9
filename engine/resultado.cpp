// The words of every failure code, in one table.
#include "resultado.h"

#include "analise.h"
#include "fluxo.h"

namespace orv {
namespace {

struct TextoCodigo {
    CodigoFalha codigo;
    TipoFalha tipo;
    const char* ingles;
    const char* portugues;  // null: the English text in every language
};

// The input check's and the run's texts are the design's two lines, the English one in
// parentheses; the sample-size texts give the reason and the limit after the design's words.
constexpr TextoCodigo Textos[] = {
    {CodigoFalha::SemTempos, TipoFalha::Entrada, MsgSemTemposEn, MsgSemTemposPt},
    {CodigoFalha::LinhasDemais, TipoFalha::Entrada,
     "( Invalid Sample size: %1 rows with a time are more than the %2 the program analyses )",
     "Tam. da amostra invalido: %1 linhas com tempo passam de %2, o máximo que o programa analisa"},
    {CodigoFalha::AmostraMenorQueUm, TipoFalha::Entrada, "( Invalid Sample size: it must be from 1 to %1 units )",
     "Tam. da amostra invalido: deve ser de 1 a %1 unidades"},
    {CodigoFalha::AmostraDemais, TipoFalha::Entrada,
     "( Invalid Sample size: %1 is above %2, the most units the program analyses )",
     "Tam. da amostra invalido: %1 passa de %2, o máximo de unidades que o programa analisa"},
    {CodigoFalha::AmostraMenorQueLinhas, TipoFalha::Entrada,
     "( Invalid Sample size: %1 is below the %2 rows with a time; every unit listed belongs to the sample )",
     "Tam. da amostra invalido: %1 é menor que as %2 linhas com tempo; cada unidade listada faz parte da amostra"},
    {CodigoFalha::VidaMinimaAcima, TipoFalha::Entrada, MsgVidaMinimaEn, MsgVidaMinimaPt},
    {CodigoFalha::FalhasInsuficientes, TipoFalha::Entrada, MsgFalhasInsuficientesEn, MsgFalhasInsuficientesPt},
    {CodigoFalha::TemposIguais, TipoFalha::Entrada, MsgTemposIguaisEn, MsgTemposIguaisPt},
    {CodigoFalha::VerossimilhancaForaDoIntervalo, TipoFalha::Entrada, MsgVerossimilhancaEn, MsgVerossimilhancaPt},

    {CodigoFalha::ArquivoNaoLido, TipoFalha::Leitura, "%1", nullptr},
    {CodigoFalha::EstudoGrande, TipoFalha::Leitura, "the file is larger than %1 bytes: not a study file", nullptr},
    {CodigoFalha::EstudoTerminaCedo, TipoFalha::Leitura, "the file ends early, after line %1", nullptr},
    {CodigoFalha::EstudoLinhaBinaria, TipoFalha::Leitura, "line %1 holds binary data: not a study file", nullptr},
    {CodigoFalha::EstudoLinhaLonga, TipoFalha::Leitura, "line %1 is longer than %2 bytes: not a study file", nullptr},
    {CodigoFalha::EstudoAmostraIlegivel, TipoFalha::Leitura, "the sample size on line 6 is out of range", nullptr},
    {CodigoFalha::EstudoLinhaAlemDaGrade, TipoFalha::Leitura, "data row %1 falls beyond the last row of the grid",
     nullptr},
    {CodigoFalha::EstudoLimiteIlegivel, TipoFalha::Leitura, "the Pearson threshold on line %1 is out of range",
     nullptr},
    {CodigoFalha::EstudoClassesIlegiveis, TipoFalha::Leitura, "the number of classes is out of range", nullptr},
    {CodigoFalha::EntradaPadraoGrande, TipoFalha::Leitura, "standard input: larger than %1 bytes, not a study",
     nullptr},
    {CodigoFalha::EntradaPadraoIlegivel, TipoFalha::Leitura, "standard input could not be read", nullptr},

    {CodigoFalha::ArquivoNaoGravado, TipoFalha::Gravacao, "%1", nullptr},
    {CodigoFalha::EstudoAmostraNaoGravavel, TipoFalha::Gravacao, "the sample size cannot be written", nullptr},
    {CodigoFalha::EstudoLinhaLongaDemais, TipoFalha::Gravacao,
     "line %1 would be longer than the %2 bytes a study line may hold", nullptr},
    {CodigoFalha::EstudoGrandeDemais, TipoFalha::Gravacao,
     "the study would be larger than the %1 bytes a study file may hold", nullptr},

    {CodigoFalha::ConfiguracoesIncompletas, TipoFalha::Configuracoes,
     "%1 lacks a field or holds an index out of range", nullptr},
    {CodigoFalha::ConfiguracoesPastaLonga, TipoFalha::Configuracoes, "the data folder is too long for %1", nullptr},

    {CodigoFalha::PoucasFalhas, TipoFalha::Detalhe, "fewer than two failures", nullptr},
    {CodigoFalha::SemCalculo, TipoFalha::Detalhe, "no analysis run", nullptr},
    {CodigoFalha::TemposSemReta, TipoFalha::Detalhe, "failure times equal or too close for a line", nullptr},
    {CodigoFalha::VerossimilhancaFora, TipoFalha::Detalhe, "maximum likelihood estimate outside the range 0.001 to 30",
     nullptr},
    {CodigoFalha::MatrizSingular, TipoFalha::Detalhe, "information matrix is singular", nullptr},
    {CodigoFalha::ConfiancaFora, TipoFalha::Detalhe, "confidence level outside (0, 1)", nullptr},
    {CodigoFalha::LimiteRazaoAusente, TipoFalha::Detalhe, "likelihood-ratio bound not found", nullptr},
    {CodigoFalha::LogVerossimilhancaInfinita, TipoFalha::Detalhe, "log-likelihood not finite", nullptr},
    {CodigoFalha::TempoAbaixoVidaMinima, TipoFalha::Detalhe, "a time is not above the minimum life", nullptr},
    {CodigoFalha::TempoListadoNaoPositivo, TipoFalha::Detalhe, "a listed time is not above 0", nullptr},
    {CodigoFalha::RetaMelhorEmZero, TipoFalha::Detalhe, "the line is straightest at a minimum life of 0", nullptr},
    {CodigoFalha::LimiteGrandeDemais, TipoFalha::Detalhe, "bound too large to represent", nullptr},
    {CodigoFalha::TempoGrandeDemais, TipoFalha::Detalhe, "time too large to represent", nullptr},
    {CodigoFalha::VidaMediaGrandeDemais, TipoFalha::Detalhe, "mean life too large to represent", nullptr},
    {CodigoFalha::FalhaNumerica, TipoFalha::Detalhe, "numerical failure", nullptr},
    {CodigoFalha::RegressaoSemLimites, TipoFalha::Detalhe, "no bounds for a rank regression", nullptr},
};

const TextoCodigo& Entrada(CodigoFalha codigo) {
    for (const TextoCodigo& t : Textos)
        if (t.codigo == codigo) return t;
    static constexpr TextoCodigo Desconhecido{CodigoFalha::SemCalculo, TipoFalha::Detalhe, "unknown failure", nullptr};
    return Desconhecido;
}

}  // namespace

const char* TextoFalha(CodigoFalha codigo, bool ingles) {
    const TextoCodigo& t = Entrada(codigo);
    return ingles || !t.portugues ? t.ingles : t.portugues;
}

TipoFalha TipoDeFalha(CodigoFalha codigo) { return Entrada(codigo).tipo; }

std::string DescreveFalha(const Falha& falha, bool ingles) {
    const std::string modelo = TextoFalha(falha.codigo, ingles);
    std::string s;
    for (std::size_t i = 0; i < modelo.size(); ++i) {
        const char c = i + 1 < modelo.size() ? modelo[i + 1] : '\0';
        if (modelo[i] == '%' && c >= '1' && c <= '9') {
            const auto k = static_cast<std::size_t>(c - '1');
            if (k < falha.valores.size()) s += falha.valores[k];
            ++i;
        } else {
            s += modelo[i];
        }
    }
    return s;
}

std::string MensagemFalha(const Falha& falha) {
    if (TipoDeFalha(falha.codigo) == TipoFalha::Entrada)
        return Mensagem_Dupla(DescreveFalha(falha, false), DescreveFalha(falha, true));
    return DescreveFalha(falha, true);
}

}  // namespace orv
