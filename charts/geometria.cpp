// Chart geometry: scales, classes, hazard crossings and the hazard axis normalisation.
#include "geometria.h"

#include "analise.h"

#include <algorithm>
#include <cmath>

#include "numeros.h"
#include "papel_weibull.h"

namespace orv {

// Turns scales, failure times and fitted parameters into the numbers the chart routines draw with,
// without touching a surface. The two axis classes check their input once in the constructor and
// store a scale factor, so their mapping methods are plain arithmetic. The free functions depend
// on their arguments alone, and Tempos_Transicao builds on Transicoes_Taxas, which solves each
// boundary through TransicaoTaxas. Input that cannot be scaled throws ErroGrafico, which
// Desenha_Grafico turns into a FalhaGrafico.
double ArredondaPar(double v) { return std::nearbyint(v); }  // default rounding mode: to even

double EscalaProbabilidade(double F) { return Y_Papel(F) - YInicioPapel; }

PapelWeibull::PapelWeibull(double A, double B, const Retangulo& r) : A_(A), B_(B), r_(r) {
    // The negated comparisons also reject NaN, and a frame without width would make k_ a division
    // by zero.
    if (!(A > 0) || !(B > A) || !std::isfinite(B) || r.X1 == r.X0)
        throw ErroGrafico(CausaErroGrafico::EscalaWeibullInvalida,
                          "Weibull paper: time axis from " + RotuloGrafico(A) + " to " + RotuloGrafico(B) +
                              " cannot be drawn on a logarithmic scale");
    // Natural-log units per twip, so A lands on X0 and B on X1.
    k_ = (std::log(B) - std::log(A)) / (r.X1 - r.X0);
}

double PapelWeibull::x(double t) const { return r_.X0 + (std::log(t) - std::log(A_)) / k_; }

double PapelWeibull::y(double p) const { return r_.Y1 - (r_.Y1 - r_.Y0) * p / AlturaPapel; }

// A ratio of 50 gives 1 decade; a ratio of 100 passes 99 but not 999 and gives 2.
int DecadasWeibull(double A, double B) {
    const double razao = B / A;
    int D = 1;
    // One more decade each time the ratio passes 99, 999, 9999, ...; far up, where 10^k - 1 is
    // 10^k in a double, a ratio that the division left a hair below 10^k still counts. The powers
    // end at infinity, which no ratio passes.
    for (double p = 100; razao > std::min(p - 1, p * (1 - 1e-12)); p *= 10) ++D;
    return D;
}

EixoTempo::EixoTempo(double EscalaFim, const Retangulo& r) : X0_(r.X0) {
    // The factor 1.2 puts the last tick, j = 6 at EscalaFim * 6 / 5, on the right edge.
    S_ = 1.2 * EscalaFim;
    r_ = S_ / (r.X1 - r.X0);
    if (!(r_ > 0) || !std::isfinite(r_))
        throw ErroGrafico(CausaErroGrafico::EscalaTempoNula,
                          "time scale EscalaFim = " + RotuloGrafico(EscalaFim) + " gives the time axis no length");
}

int MultiplicadorTempo(double EscalaFim, float VidaMinima) {
    const double fim = EscalaFim + static_cast<double>(VidaMinima);
    if (fim > 99999) return 100;
    if (fim > 9999) return 10;
    return 1;
}

double RotuloTickTempo(double EscalaFim, float VidaMinima, int j) {
    const double t = EscalaFim * j / 5;
    // Cut before dividing: 1.68 shows as 1.6, while 2469 with multiplier 10 keeps its digit as
    // 246.9.
    return std::floor(10 * (t + static_cast<double>(VidaMinima))) / 10 / MultiplicadorTempo(EscalaFim, VidaMinima);
}

ClassesHistograma ContaClasses(const float* tempos, int r, double HistMin, double HistMax, int HistClasses,
                               const double* quantidades) {
    ClassesHistograma c;
    c.w = (HistMax - HistMin) / HistClasses;
    c.E = HistMin + c.w * HistClasses;
    for (int j = 0; j < HistClasses; ++j) {
        // The count table has entries 0..100.
        if (j >= MaxClassesHistograma)
            throw ErroGrafico(CausaErroGrafico::ClassesDemais,
                              "histogram: " + std::to_string(HistClasses) + " classes, at most 101 can be counted");
        // Both bounds come from the same formula as the next class's, so neighbours share an
        // identical edge and a time on it counts once, in the lower class. A time equal to HistMin
        // falls in no class.
        const double de = c.limite(HistMin, j), ate = c.limite(HistMin, j + 1);
        double unidades = 0;
        for (int i = 1; i <= r; ++i) {
            const double t = tempos[i];
            if (t > de && t <= ate) unidades += quantidades ? quantidades[i] : 1.0;
        }
        // Rounded after summing, so fractional quantities add up first; a sum of 2.5 becomes 3.
        const auto n = static_cast<std::int64_t>(std::llround(unidades));
        c.contagem.push_back(n);
        if (n > c.Cmax) c.Cmax = n;
    }
    return c;
}

int IntervalosFrequencia(std::int64_t Cmax) { return Cmax <= 7 ? Cmax : 5; }

int PassoRotulosClasse(int HistClasses) { return HistClasses <= 7 ? 1 : 2; }

double TransicaoTaxas(double beta1, double eta1, double beta2, double eta2) {
    if (beta1 == beta2)
        throw ErroGrafico(CausaErroGrafico::FormasIguais,
                          "two adjacent periods share the shape parameter " + RotuloGrafico(beta1) +
                              ": their hazard rates never cross");
    const double t = TempoTaxasIguais(beta1, eta1, beta2, eta2);
    if (!std::isfinite(t))
        throw ErroGrafico(CausaErroGrafico::ValorNaoFinito, "crossing of the hazard rates of two periods has no value");
    return t;
}

std::array<double, MaxPeriodos + 1> Transicoes_Taxas(const ResultadosAjuste& r) {
    // Entries left at 0 mean no boundary, which the charts test with > 0.
    std::array<double, MaxPeriodos + 1> t{};
    Fronteiras_Periodos(
        r, [&r](int a, int b) { return TransicaoTaxas(r.Beta[a], r.Eta[a], r.Beta[b], r.Eta[b]); },
        [&t](int k, double tempo) { t[static_cast<std::size_t>(k)] = tempo; });
    return t;
}

std::array<float, MaxPeriodos + 1> Tempos_Transicao(const ResultadosAjuste& r) {
    const std::array<double, MaxPeriodos + 1> d = Transicoes_Taxas(r);
    std::array<float, MaxPeriodos + 1> t{};
    for (std::size_t k = 0; k < t.size(); ++k) t[k] = static_cast<float>(d[k]);
    return t;
}

EscalaTaxa NormalizaTaxa(double H) {
    // Zero or infinity would keep the loop below running forever.
    if (!(H > 0) || !std::isfinite(H))
        throw ErroGrafico(CausaErroGrafico::AlturaTaxaNula,
                          "hazard function: axis height " + RotuloGrafico(H) + " cannot be scaled");
    EscalaTaxa e;
    e.M = H;
    while (e.M < 1 || e.M > 10) {
        if (e.M < 1) {
            e.M *= 10;
            e.P *= 10;
            --e.n;
        } else {
            e.M /= 10;
            e.P /= 10;
            ++e.n;
        }
    }
    // Strictly above 10 * M, so the axis top T * U clears H: 0.00234 gives M = 2.34, n = -2, P =
    // 1000, T = 24 and a top of 0.0024.
    e.T = static_cast<int>(std::floor(10 * e.M)) + 1;
    e.U = 1 / (10 * e.P);
    return e;
}

}  // namespace orv
