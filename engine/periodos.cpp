// Life-period split: the best three- or two-segment split of the sorted failures whose fits
// all reach the Pearson threshold and follow the order infant mortality, useful life, wear-out.
#include <cmath>

#include "analise.h"

namespace orv {
namespace {

constexpr float Limite09 = 0.9f;
constexpr float Limite11 = 1.1f;

struct Ajuste {
    bool ok;
    float beta;
    float pearson;
};

Ajuste Ajusta(Graficos& g, int a, int b) {
    const bool ok = Regressao_Weibull(g, a, b);
    return {ok, g.BetaAtual, g.PearsonAtual};
}

// Rounded to the nearest integer, halves to even, then compared with the threshold.
bool Passa(float pearson, int limite) { return std::nearbyint(pearson) >= static_cast<float>(limite); }

void Guarda(Graficos& g, int slot) {
    g.Beta[slot] = g.BetaAtual;
    g.Eta[slot] = g.EtaAtual;
    g.Pearson[slot] = g.PearsonAtual;
}

// Time above the minimum life at which the cumulative hazards of two fits are equal,
// taken through logarithms so large characteristic lives cannot overflow.
float Cruzamento(float b1, float e1, float b2, float e2) {
    const double l = (static_cast<double>(b1) * std::log(static_cast<double>(e1)) -
                      static_cast<double>(b2) * std::log(static_cast<double>(e2))) /
                     (static_cast<double>(b1) - static_cast<double>(b2));
    return static_cast<float>(std::exp(l));
}

}  // namespace

std::string Testa_Periodos(Graficos& g, int limite) {
    const int r = g.NumFalhas;
    bool achou = false;

    // Three periods.
    float melhor = 0.0f;
    int bi = 0, bj = 0;
    for (int i = 2; i <= r; ++i) {
        const Ajuste p1 = Ajusta(g, 1, i);
        if (!(p1.ok && p1.beta < Limite09 && Passa(p1.pearson, limite) && i + 3 <= r)) continue;
        for (int j = i + 3; j <= r; ++j) {
            const Ajuste p2 = Ajusta(g, i + 1, j);
            if (!(p2.ok && p2.beta >= Limite09 && p2.beta <= Limite11 && Passa(p2.pearson, limite) &&
                  j + 3 <= r))
                continue;
            const Ajuste p3 = Ajusta(g, j + 1, r);
            if (!(p3.ok && p3.beta > Limite11 && Passa(p3.pearson, limite))) continue;
            const float soma = p1.pearson + p2.pearson + p3.pearson;
            if (melhor < soma) {
                melhor = soma;
                bi = i;
                bj = j;
            }
        }
    }
    if (bi > 0 && melhor > 0.0f) {
        Ajusta(g, 1, bi);
        Guarda(g, 1);
        Ajusta(g, bi + 1, bj);
        Guarda(g, 2);
        Ajusta(g, bj + 1, r);
        Guarda(g, 3);
        achou = true;
    } else {
        // Two periods. The last fit of this loop is always 1..r, which the run relies on.
        melhor = 0.0f;
        bi = 0;
        for (int i = 2; i <= r; ++i) {
            const Ajuste p1 = Ajusta(g, 1, i);
            if (!(p1.ok && p1.beta < Limite11 && Passa(p1.pearson, limite) && i + 3 <= r)) continue;
            const Ajuste p2 = Ajusta(g, i + 1, r);
            if (!(p2.ok && Passa(p2.pearson, limite) && p2.beta > p1.beta)) continue;
            if (p1.beta < Limite09 && p2.beta < Limite09) continue;
            if (p1.beta >= Limite09 && p2.beta < Limite11) continue;
            if (melhor < p1.pearson + p2.pearson) {
                melhor = p1.pearson + p2.pearson;
                bi = i;
            }
        }
        if (bi > 0 && melhor > 0.0f) {
            Ajusta(g, 1, bi);
            Guarda(g, g.BetaAtual < Limite09 ? 1 : 2);
            Ajusta(g, bi + 1, r);
            Guarda(g, g.BetaAtual < Limite11 ? 2 : 3);
            achou = true;
        }
    }
    if (!achou) return "NAO";

    for (int k = 1; k <= 2; ++k)
        if (g.Beta[k] > 0 && g.Beta[k + 1] > 0 && g.Eta[k] > 0 && g.Eta[k + 1] > 0)
            g.FimPeriodo[k] = Cruzamento(g.Beta[k], g.Eta[k], g.Beta[k + 1], g.Eta[k + 1]);
    if (g.Beta[1] > 0 && g.Beta[2] == 0 && g.Beta[3] > 0) {
        g.FimPeriodo[1] = Cruzamento(g.Beta[1], g.Eta[1], g.Beta[3], g.Eta[3]);
        g.FimPeriodo[2] = g.FimPeriodo[1];
    }
    return "SIM";
}

}  // namespace orv
