// Why the engine could not compute something, as a code: the texts put it into words in either
// language (TextoMotivo in textos.h). A part of the analysis details without a value carries one;
// the analysis run refuses data with one.
#pragma once

namespace orv {

enum class Motivo : unsigned char {
    Nenhum,  // nothing is missing

    // A part of the analysis details.
    MenosDeDuasFalhas,
    SemCalculo,
    TemposIguaisReta,
    VerossimilhancaForaDaFaixa,
    MatrizSingular,
    ConfiancaForaDaFaixa,
    LimiteRazaoNaoEncontrado,
    VerossimilhancaNaoFinita,
    TempoNaoAcimaVidaMinima,
    TempoListadoNaoPositivo,
    RetaMaisAlinhadaEmZero,
    LimiteGrandeDemais,
    TempoGrandeDemais,
    VidaMediaGrandeDemais,
    FalhaNumerica,
    RegressaoSemLimites,

    // The analysis run's refusals, each a message in both languages.
    SemTempos,
    AmostraLinhasDemais,    // values: rows with a time, the limit
    AmostraMenorQueUm,      // value: the limit
    AmostraAcimaDoMaximo,   // values: the sample size, the limit
    AmostraMenorQueLinhas,  // values: the sample size, rows with a time
    VidaMinimaAcimaDaFalha,
    FalhasInsuficientes,
    TemposIguais,
    VerossimilhancaRecusada,
};

}  // namespace orv
