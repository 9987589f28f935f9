// A calculated analysis state for chart and dialog tests: ten failures of one wear-out period
// with the default scales.
#pragma once

#include <cmath>

#include "analise.h"

namespace orv::teste {

inline Graficos Calculado() {
    Graficos g;
    const int n = 10;
    g.dados.TamAmostra = n;
    g.dados.Tempos.assign(n + 1, 0.0f);
    g.dados.PostoMediano.assign(n + 1, 0.0f);
    for (int i = 1; i <= n; ++i) {
        const double F = (i - 0.3) / (n + 0.4);
        g.dados.PostoMediano[i] = static_cast<float>(F);
        g.dados.Tempos[i] = static_cast<float>(1000 * std::sqrt(-std::log(1 - F)));
        g.dados.Pontos.push_back({g.dados.Tempos[i], false});
    }
    g.resultados.Beta[3] = 2;
    g.resultados.Eta[3] = 1000;
    escalas_padrao(g.dados, g.config);
    return g;
}

}  // namespace orv::teste
