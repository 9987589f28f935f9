// Chart geometry without a painter: the mappings from time and probability to twips, the
// histogram's classes, the crossing of two hazard rates, the hazard axis normalisation, and the
// failures a chart can meet. Everything here is testable with plain numbers.
#pragma once

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "graficos.h"

namespace orv {

// Left, top, right and bottom edges of a chart's frame, twips, y downwards.
struct Retangulo {
    std::int16_t X0, Y0, X1, Y1;
};

// Why a chart stopped before its end.
enum class CausaErroGrafico {
    ClassesVazias,          // every histogram class is empty (or there are no classes)
    ClassesDemais,          // more than 101 histogram classes
    FormasIguais,           // two adjacent periods with the same shape parameter: no crossing
    EscalaTempoNula,        // EscalaFim not above 0: the linear time axis has no length
    EscalaWeibullInvalida,  // WeibullIni / WeibullFim not positive, or the end not above the start
    AlturaTaxaNula,         // hazard axis height 0 or not finite: no normalisation possible
    TabelaPostosAusente,    // confidence curves asked for, rank table missing or short
    ValorNaoFinito,         // a position or running value that is not a finite number
};

// A chart's failure as reported to the caller: what happened, naming the offending value.
struct FalhaGrafico {
    int grafico = -1;  // chart index (0 survivor, 1 Weibull, 2 histogram, 3 hazard), -1 unknown
    CausaErroGrafico causa = CausaErroGrafico::ValorNaoFinito;
    std::string mensagem;
};

// Thrown where a chart stops; what was drawn before stays on the surface.
class ErroGrafico : public std::runtime_error {
public:
    ErroGrafico(CausaErroGrafico causa, const std::string& mensagem)
        : std::runtime_error(mensagem), causa_(causa) {}
    CausaErroGrafico causa() const { return causa_; }

private:
    CausaErroGrafico causa_;
};

// Nearest whole number, halves to the even neighbour.
double ArredondaPar(double v);

// ---- Weibull paper ----

// Height above the paper's bottom edge of a failure fraction on the probability scale:
// Y(F) - Y(0.1 %), with Y(0.1 %) as the design rounds it (0 at F = 0.1 %).
double EscalaProbabilidade(double F);

// Log-time by Weibull-probability scale of one frame. Throws EscalaWeibullInvalida unless
// 0 < A < B.
class PapelWeibull {
public:
    PapelWeibull(double A, double B, const Retangulo& r);
    double x(double t) const;  // time above the minimum life -> twips
    double y(double p) const;  // probability-scale value -> twips; AlturaPapel spans the frame
    double k() const { return k_; }

private:
    double A_, B_;
    Retangulo r_;
    double k_;
};

// Number of decades ruled: one more for each power of ten of B/A, as many as the axis spans.
int DecadasWeibull(double A, double B);

// ---- linear time axis (survivor curve, hazard function) ----

class EixoTempo {
public:
    // Spans S = 1.2 x EscalaFim above the minimum life over the frame's width. Throws
    // EscalaTempoNula when EscalaFim is not above 0 (the axis would have no length).
    EixoTempo(double EscalaFim, const Retangulo& r);
    double S() const { return S_; }
    double r() const { return r_; }  // time units per twip
    double x(double t) const { return X0_ + t / r_; }

private:
    double S_, r_;
    double X0_;
};

// The label divisor of the time axis: 1, 10 above 9999, 100 above 99999 (EscalaFim + gamma).
int MultiplicadorTempo(double EscalaFim, float VidaMinima);

// Label value of time tick j (0..6): the absolute time cut to one decimal, over the multiplier.
double RotuloTickTempo(double EscalaFim, float VidaMinima, int j);

// ---- histogram ----

inline constexpr int MaxClassesHistograma = 101;

struct ClassesHistograma {
    double w = 0;   // class width
    double E = 0;   // right end of the axis
    std::vector<std::int64_t> contagem;  // units, one entry per class
    std::int64_t Cmax = 0;
    double limite(double HistMin, int j) const { return HistMin + w * j; }
};

// Counts the failure times tempos[1..r] into classes (L(j), L(j+1)], each with its units
// quantidades[i] when given (one otherwise), rounded to whole units per class. Throws
// ClassesDemais on reaching class index 101.
ClassesHistograma ContaClasses(const float* tempos, int r, double HistMin, double HistMax, int HistClasses,
                               const double* quantidades = nullptr);

// Intervals of the frequency axis: Cmax up to 7, else 5.
int IntervalosFrequencia(std::int64_t Cmax);
// Step between labelled classes: every class up to 7 classes, else every other one.
int PassoRotulosClasse(int HistClasses);

// ---- hazard rates ----

// The boundary between two periods' curves, where their hazard rates are equal, as a chart
// needs it: throws FormasIguais when the shape parameters are equal, ValorNaoFinito when the
// crossing has no value.
double TransicaoTaxas(double beta1, double eta1, double beta2, double eta2);

// The boundaries between the periods' curves, where neighbouring hazard rates are equal: entry k
// between period k and the next present one, 0 where there is none (entry 0 always). The charts
// work them out from the fits each time they draw; the hazard chart takes them rounded to float.
// Throws as TransicaoTaxas does.
std::array<double, MaxPeriodos + 1> Transicoes_Taxas(const ResultadosAjuste& r);
std::array<float, MaxPeriodos + 1> Tempos_Transicao(const ResultadosAjuste& r);

struct EscalaTaxa {
    double M = 0;  // mantissa, 1..10
    int n = 1;     // power-of-ten counter written above the axis
    double P = 1;  // matching power of ten
    int T = 0;     // top tick label, 11..101
    double U = 0;  // hazard rate per unit of tick label
};

// Brings H into 1..10 by powers of ten. Throws AlturaTaxaNula when H is not a positive number.
EscalaTaxa NormalizaTaxa(double H);

}  // namespace orv
