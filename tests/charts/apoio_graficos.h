// A calculated analysis state for chart and dialog tests: ten failures of one wear-out period
// with the default scales.
#pragma once

#include <cmath>

#include "analise.h"

namespace orv::teste {

inline Graficos Calculado() {
    Graficos g;
    const int n = 10;
    g.NumFalhas = g.NumDados = g.TamAmostra = n;
    for (int i = 1; i <= n; ++i) {
        const double F = (i - 0.3) / (n + 0.4);
        g.PostoMediano[i] = static_cast<float>(F);
        g.Tempos[i] = static_cast<float>(1000 * std::sqrt(-std::log(1 - F)));
    }
    g.Beta[3] = 2;
    g.Eta[3] = 1000;
    escalas_padrao(g);
    return g;
}

}  // namespace orv::teste
