// Two studies compared: both maximum-likelihood fits, the pooled fit, the likelihood-ratio test
// that both come from one Weibull population (2 degrees of freedom) and that they share one shape
// (1 degree of freedom, with the common shape), and the contours of (beta, eta). No Qt here.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "verossimilhanca.h"

namespace orv {

// A likelihood-ratio test: statistic 2 (l of the larger model - l of the smaller one), compared
// with chi-square on `graus` degrees of freedom.
struct TesteRazao {
    double estatistica = 0.0;
    int graus = 0;
    double pValor = 1.0;
};

// Which fit of a comparison could not be made.
enum class FalhaComparacao : std::uint8_t { Nenhuma, EstudoA, EstudoB, Conjunto, FormaComum };

struct ComparacaoEstudos {
    AmostraWeibull amostraA, amostraB;
    AjusteWeibull a, b;
    AjusteWeibull conjunto;       // both studies' rows as one sample
    AjusteFormaComum formaComum;  // one shape, a scale each (etas: A then B)
    std::optional<TesteRazao> umaPopulacao;  // pooled against separate fits, 2 dof
    std::optional<TesteRazao> mesmaForma;    // common shape against separate fits, 1 dof
    FalhaComparacao falha = FalhaComparacao::Nenhuma;
    MotivoAjuste motivo = MotivoAjuste::Convergiu;  // why that fit failed
    bool valida() const { return falha == FalhaComparacao::Nenhuma; }
};

// Rows of each study on the time axis above its minimum life (the caller subtracts it).
ComparacaoEstudos Compara_Estudos(std::span<const Observacao> a, std::span<const Observacao> b);

// The plain-words verdict at a confidence level C (tests at 1 - C).
enum class Veredito : std::uint8_t {
    UmaPopulacao,      // no evidence against one population
    EscalasDiferem,    // one population refused, one shape not: the characteristic lives differ
    FormasDiferem,     // the shapes differ
    Indeterminado,     // a fit failed, or the level is not in (0, 1)
};
Veredito Veredito_Comparacao(const ComparacaoEstudos& c, double confianca);
const char* TextoVeredito(Veredito v);  // English words

// The likelihood contours of both studies at level C (dof 1: their extremes are each study's
// likelihood-ratio bounds); empty when the comparison is not valid.
struct ContornosComparacao {
    std::vector<PontoContorno> a, b;
};
ContornosComparacao Contornos_Comparacao(const ComparacaoEstudos& c, double confianca, int graus = 1,
                                         int pontos = 72);

}  // namespace orv
