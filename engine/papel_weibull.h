// The Weibull paper in one place: the probability scale Y(F) = ln(-ln(1 - F)), on which a Weibull
// fit is a straight line against ln t, its inverse, the paper's limits, and the time above the
// minimum life that every point of the paper is placed by. No Qt here.
#pragma once

#include <cmath>

namespace orv {

// Y(F) = ln(-ln(1 - F)), taken as ln ln 1/(1 - F): the form in which the ranks, the regression,
// the survival limits and the charts have always computed it (the bits of every result depend on it).
inline double Y_Papel(double F) { return std::log(std::log(1.0 / (1.0 - F))); }

// The same through log1p, accurate where F is small; the B-lives and Weibayes, computed in double
// from a percentage, use it.
inline double Y_Papel_Log1p(double F) { return std::log(-std::log1p(-F)); }

// The inverse: F(Y) = 1 - exp(-exp(Y)).
inline double F_Papel(double y) { return 1.0 - std::exp(-std::exp(y)); }

// Y of the line of a fit (beta, eta) at a time t above the minimum life: beta (ln t - ln eta).
inline double Y_Reta(double t, double beta, double eta) { return beta * (std::log(t) - std::log(eta)); }

// The time above the minimum life at which the fit (beta, eta) reaches F: eta (ln 1/(1 - F))^(1/beta).
inline double Tempo_Em_F(double F, double beta, double eta) {
    return eta * std::pow(std::log(1.0 / (1.0 - F)), 1.0 / beta);
}
// The same from the surviving fraction S = 1 - F, for limits written as S (1 - 0.9999 is not
// 0.0001 in a double).
inline double Tempo_Em_S(double S, double beta, double eta) { return eta * std::pow(std::log(1.0 / S), 1.0 / beta); }

// The paper's probability axis runs from F = 0.1 % (its bottom edge) to F = 99.99 % (its top edge).
inline constexpr double FInicioPapel = 0.001;
inline constexpr double FFimPapel = 0.9999;
inline constexpr double SInicioPapel = 0.999;   // 1 - FInicioPapel
inline constexpr double SFimPapel = 0.0001;     // 1 - FFimPapel
inline constexpr double PercentualFimPapel = 100 * FFimPapel;  // the top label, 99.99

// The design draws the axis with Y rounded: Y(0.1 %) = -6.907255 to four decimals, Y(99.99 %) =
// 2.220327 to two; the axis is their difference, 9.1273, high. A value plotted at Y sits
// Y - YInicioPapel above the bottom edge.
inline constexpr double YInicioPapel = -6.9073;
inline constexpr double YFimPapel = 2.22;
inline constexpr double AlturaPapel = YFimPapel - YInicioPapel;
static_assert(AlturaPapel == 9.1273, "the design's height of the probability axis");

// Where the survival limits stop following a period's line past its last failure: F = 99.999 %,
// Y = 2.443470 to four decimals (beyond the top of the paper, as the design has it).
inline constexpr double FFimFaixas = 0.99999;
inline constexpr double YFimFaixas = 2.4435;

// A time above the minimum life, t - gamma, taken in single precision on purpose: the times and
// the minimum life are floats, and the ranks, the regression, the likelihood step, the survival
// rows and the charts all place a point by this same float.
inline float Acima_Vida_Minima(float t, float gama) { return t - gama; }

}  // namespace orv
