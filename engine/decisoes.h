// Decisions with few failures: Weibayes (the scale from a known shape, with its one-sided lower
// bound and B-lives) and the parametric binomial demonstration test plan. No Qt here.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "verossimilhanca.h"

namespace orv {

// Why an input cannot be used.
enum class MotivoDecisao : std::uint8_t {
    Valido,
    FormaInvalida,         // beta not above 0 or not finite
    ConfiancaInvalida,     // outside (0, 1)
    ConfiabilidadeInvalida,  // outside (0, 1)
    TempoInvalido,         // a time (mission, test, a row's) not above 0 or not finite
    QuantidadeInvalida,    // a row's quantity, or the units on test, not usable
    FalhasInvalidas,       // allowed failures negative or not whole, or not fewer than the units
    SoExatasESuspensoes,   // Weibayes takes exact failures and suspensions, no inspection rows
    GrandeDemais,          // the answer does not fit a double (or exceeds 1e15 units)
    FalhaNumerica,         // a distribution function cannot be computed for these numbers
    BuscaInterrompida,     // the search for the answer stopped at its step or iteration limit
};
const char* TextoMotivoDecisao(MotivoDecisao motivo);  // English words

struct VidaWeibayes {
    double percentual = 0.0;
    double tempo = 0.0;     // eta (-ln(1 - p))^(1 / beta)
    double inferior = 0.0;  // the same from eta's lower bound
};

// With r failures (r = 1 assumed when there is none, so that eta is then itself a lower bound
// at 1 - e^-1, about 63.2 %): eta = (sum q t^beta / r)^(1 / beta) and the one-sided lower bound at
// level C, eta_L = (2 sum q t^beta / chi-square(C; 2r + 2))^(1 / beta), with the r counted.
struct ResultadoWeibayes {
    MotivoDecisao motivo = MotivoDecisao::Valido;
    double beta = 0.0, confianca = 0.0;
    double falhas = 0.0;  // units that failed, as counted
    double eta = 0.0, etaInferior = 0.0;
    std::vector<VidaWeibayes> vidasB;
    bool valido() const { return motivo == MotivoDecisao::Valido; }
};

// Rows on the time axis above the minimum life (the caller subtracts it, and adds it back to the
// times returned). B-lives at the percentages given, each in (0, 100); others are left out.
ResultadoWeibayes Calcula_Weibayes(std::span<const Observacao> linhas, double beta, double confianca,
                                   std::span<const double> percentuais);

// The parametric binomial plan: to show reliability R at time T with confidence C when the shape
// is beta, units run X each and at most K fail. A unit survives X with R^((X / T)^beta); the plan
// needs P(at most K failures) <= 1 - C.
struct PlanoDemonstracao {
    MotivoDecisao motivo = MotivoDecisao::Valido;
    double unidades = 0.0;   // whole number of units on test
    double tempoEnsaio = 0.0;
    bool valido() const { return motivo == MotivoDecisao::Valido; }
};
// The fewest units when each runs tempoEnsaio.
PlanoDemonstracao Unidades_Necessarias(double beta, double confiabilidade, double tempoMissao, double confianca,
                                       double tempoEnsaio, double falhasPermitidas = 0);
// The time each of `unidades` units must run.
PlanoDemonstracao Tempo_Necessario(double beta, double confiabilidade, double tempoMissao, double confianca,
                                   double unidades, double falhasPermitidas = 0);

}  // namespace orv
