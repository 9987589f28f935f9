// Turnbull's self-consistent nonparametric estimate of the failure distribution from rows that are
// exact, suspended, left- or interval-censored, each with a quantity. No Qt here.
#pragma once

#include <span>
#include <vector>

#include "verossimilhanca.h"

namespace orv {

// One of Turnbull's innermost intervals, where the estimate can place probability: (inicio, fim]
// (a point when inicio == fim, an exact failure time; fim infinite past the last time a unit is
// known to have failed by). massa is its probability, sobrevivencia the estimated S after it.
// Within an interval of positive length the estimate says nothing of where the mass lies.
struct IntervaloTurnbull {
    double inicio = 0.0, fim = 0.0;
    double massa = 0.0;
    double sobrevivencia = 1.0;
};

struct EstimativaTurnbull {
    std::vector<IntervaloTurnbull> intervalos;  // ascending
    double logVerossimilhanca = 0.0;            // sum of quantity x ln P(row), at the estimate
    int iteracoes = 0;
    bool convergiu = false;  // self-consistent and no interval left out could raise the likelihood
};

// Rows as the likelihood takes them (times above the minimum life, quantities). Rows the
// likelihood refuses are refused here too: an empty estimate with convergiu false.
EstimativaTurnbull Estima_Turnbull(std::span<const Observacao> linhas);

}  // namespace orv
