// Maximum-likelihood Weibull fit for right-censored data: bisection on the likelihood
// equation sum(x^b ln x)/sum(x^b) - 1/b - mean(ln x over failures) = 0; eta in closed form.
// Times enter scaled by a power of two, so any time unit gives the same shape.
#include <cmath>

#include "analise.h"

namespace orv {

bool Estima_Verossimilhanca(Graficos& g, const std::vector<PontoDado>& ordenados) {
    const int D = static_cast<int>(ordenados.size());
    const int N = std::max<int>(g.TamAmostra, D);
    if (D == 0) return false;
    const float gama = g.VidaMinima;

    // Units counted in the sample size but not listed survive to the largest time.
    std::vector<double> x(static_cast<std::size_t>(N));
    for (int i = 0; i < N; ++i) {
        const float t = ordenados[static_cast<std::size_t>(std::min(i, D - 1))].tempo;
        x[static_cast<std::size_t>(i)] = static_cast<double>(t - gama);
    }

    // Times measured in the power of two at or below the largest one: the division is exact,
    // the largest scaled time lies in [1, 2), and x^30 can neither overflow nor vanish for
    // times anywhere in the float range. The equation does not change, since ln s cancels
    // between S1/S2 and m, so the shape cannot depend on the time unit.
    const double xN = x[static_cast<std::size_t>(N - 1)];
    if (!(xN > 0.0) || !std::isfinite(xN)) return false;
    const double s = std::ldexp(1.0, std::ilogb(xN));
    std::vector<double> lnx(x.size()), xs(x.size());
    for (std::size_t i = 0; i < x.size(); ++i) {
        xs[i] = x[i] / s;
        lnx[i] = std::log(xs[i]);
    }
    int r = 0;
    double somaLn = 0.0;
    for (int i = 0; i < D; ++i) {
        if (ordenados[static_cast<std::size_t>(i)].suspensao) continue;
        ++r;
        somaLn += lnx[static_cast<std::size_t>(i)];
    }
    if (r == 0) return false;
    const double m = somaLn / r;

    // The stopping rule of the design, plus two bounds: a pass that cannot move beta any more
    // (the float has no room left) ends the search, and so does a generous pass limit.
    double low = 0.001, high = 30.0, gval = 0.0;
    float beta = 0.0f;
    double S1 = 0.0, S2 = 0.0;
    constexpr int MaxPassos = 200;
    for (int passo = 0; passo < MaxPassos; ++passo) {
        const float anterior = beta;
        beta = static_cast<float>((low + high) / 2.0);
        S1 = 0.0;
        S2 = 0.0;
        for (std::size_t i = 0; i < xs.size(); ++i) {
            const double p = std::pow(xs[i], static_cast<double>(beta));
            S1 += p * lnx[i];
            S2 += p;
        }
        gval = S1 / S2 - 1.0 / static_cast<double>(beta) - m;
        if (gval < 0) low = beta;
        else if (gval > 0) high = beta;
        if (!(std::fabs(gval) >= 1e-6 || std::fabs(high - low) >= 1e-6)) break;
        if (passo > 0 && beta == anterior) break;
        if (!std::isfinite(gval)) return false;
    }
    // A root outside the bracket leaves beta pinned at one of its ends with g still one-signed.
    const bool presoEmBaixo = gval > 0 && static_cast<double>(beta) <= 0.001 + 1e-5;
    const bool presoEmCima = gval < 0 && static_cast<double>(beta) >= 30.0 - 1e-5;
    if (presoEmBaixo || presoEmCima || !std::isfinite(S2) || S2 <= 0.0) return false;

    const float inverso = 1.0f / beta;
    const double eta = s * std::pow(S2 / r, static_cast<double>(inverso));
    if (!std::isfinite(eta) || eta <= 0.0 || eta > 3.4e38) return false;
    g.BetaAtual = beta;
    g.EtaAtual = static_cast<float>(eta);
    return true;
}

}  // namespace orv
