// The analysis engine: ranks and regression, maximum likelihood, the life-period split,
// the analysis run with its result table, survival rows with confidence limits, default scales.
#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "decisoes.h"
#include "graficos.h"
#include "interacao.h"
#include "resultado.h"
#include "verossimilhanca.h"

namespace orv {

// Texts of the main window's boxes that the engine fills: the 4 x 3 result table (index 1..3)
// and the two survival rows.
struct CaixasResultado {
    std::array<std::string, 4> B, VC, cp, Tmp;
    std::string TxtProb, TxtLI, TxtLS;     // warranty row: nominal, upper, lower
    std::string TxtProb2, TxtLI2, TxtLS2;  // specified-life row
    void LimpaTabela();        // a single blank in each of the 12 result boxes
    void LimpaProbabilidades(); // the six survival boxes emptied
};

// Johnson's adjusted order numbers and Benard's median ranks of the listed rows, sorted by time
// (failures before suspensions at one time), each row with its quantity: per failure row its time,
// the median rank of its middle unit and the sums of Y over its units, numbered from 1.
void Calcula_Postos(ConjuntoDados& d);

// Median-rank least-squares fit of failures first..last into the latest fit of `r`
// (BetaAtual/EtaAtual/PearsonAtual). Leaving the latest fit at 0: TemposIguais when the times of
// the range are all equal or so close that no finite line results; PostosNoLimite when a median
// rank is 1 in single precision (more than about 23.5 million units), whose Y is infinite.
Resultado<void> Regressao_Weibull(const ConjuntoDados& d, int first, int last, ResultadosAjuste& r);

// True when every failure row first..last has a finite Y on the Weibull paper (its units' sum for a
// row of several).
bool PostosNoPapel(const ConjuntoDados& d, int first, int last);

// The sums of one fit, accumulated in double in index order, and the fit they give. The
// life-period search grows ranges one point at a time with these, which gives the same bits
// as a fresh Regressao_Weibull over the range.
struct SomasRegressao {
    double n = 0, Sx = 0, Sy = 0, Sxy = 0, Sxx = 0, Syy = 0;
    void Soma(double X, double Y) {
        n += 1;
        Sx += X;
        Sy += Y;
        Sxy += X * Y;
        Sxx += X * X;
        Syy += Y * Y;
    }
    // q units at one X whose Y values sum to sY and their squares to sYY: the sums of those units
    // listed one by one.
    void SomaGrupo(double X, double q, double sY, double sYY) {
        n += q;
        Sx += q * X;
        Sy += sY;
        Sxy += X * sY;
        Sxx += q * X * X;
        Syy += sYY;
    }
    // The parts of the fit, each worked out as ResolveRegressao does, so a search can stop at the
    // first part that rules a candidate out: the shape costs a division, the Pearson coefficient
    // (percent) a square root, the characteristic life an exponential.
    float Beta() const { return static_cast<float>((n * Sxy - Sx * Sy) / (n * Sxx - Sx * Sx)); }
    float Pearson() const {
        const double rho = (n * Sxy - Sx * Sy) / std::sqrt((n * Sxx - Sx * Sx) * (n * Syy - Sy * Sy));
        return static_cast<float>(rho) * 100.0f;
    }
    float Eta(float beta) const {
        const double a = (Sy - static_cast<double>(beta) * Sx) / n;
        return static_cast<float>(std::exp(-a / static_cast<double>(beta)));
    }
};
double CoordenadaX(const ConjuntoDados& d, int i);  // ln(t - minimum life) of failure i
double CoordenadaY(const ConjuntoDados& d, int i);  // Y(median rank) where failure row i is marked
// Adds failure row i, at X, with all its units.
void SomaPonto(SomasRegressao& s, const ConjuntoDados& d, int i, double X);
// False when the sums give no usable line (times too close for double precision).
bool ResolveRegressao(const SomasRegressao& s, float& beta, float& eta, float& pearson);

// The run's likelihood rows: every point above the minimum life (t - minimum life in single
// precision) with its quantity, a failure found at an inspection censored to its interval (left-
// censored when it was last seen working at or below the minimum life), the units of the sample
// size not listed suspended at the largest listed time.
std::vector<Observacao> Observacoes_Da_Analise(const std::vector<PontoDado>& pontos, std::int64_t tamanhoAmostra,
                                               float vidaMinima);

// The run's likelihood sample and fit, over Observacoes_Da_Analise. `aceito` when the fit converged
// with a shape inside (0.001, 30) and a scale that a float holds. The details use the same.
struct VerossimilhancaDaAnalise {
    AmostraWeibull amostra;
    AjusteWeibull ajuste;
    bool aceito = false;
};
VerossimilhancaDaAnalise Verossimilhanca_Da_Analise(const std::vector<PontoDado>& pontos, std::int64_t tamanhoAmostra,
                                                    float vidaMinima);

// Why a fit was not accepted, from the kernel's reason: a flat ridge, a shape running to infinity or
// to 0, a scale running off, no convergence, an estimate outside (0.001, 30) or a scale too large.
// In the run's words (the ERROR box), or in the details' (a reason under a table).
Falha Falha_Verossimilhanca(const VerossimilhancaDaAnalise& v);
Falha Falha_Verossimilhanca_Detalhe(const VerossimilhancaDaAnalise& v);

// Maximum-likelihood shape and scale (right-censored, the likelihood kernel's Newton fit) of the
// listed points, into the latest fit, with the covariance of (ln eta, ln beta) that the Fisher
// limits take. Why not (Falha_Verossimilhanca) when the fit is not accepted; the latest fit is then
// unchanged.
Resultado<void> Estima_Verossimilhanca(const ConjuntoDados& d, const std::vector<PontoDado>& ordenados,
                                       ResultadosAjuste& r);

// Weibayes over the run's likelihood rows (Observacoes_Da_Analise): eta with the shape `beta`,
// its one-sided lower bound at `confianca` and the B-lives at the percentages given, all measured
// from the minimum life.
ResultadoWeibayes Weibayes_Da_Analise(const std::vector<PontoDado>& pontos, std::int64_t tamanhoAmostra, float vidaMinima,
                                      float beta, double confianca, std::span<const double> percentuais = {});

// The Weibayes fit of the listed points with the run options' shape, into the latest fit and
// EtaInferior (at the options' level). WeibayesFormaInvalida without a shape above 0,
// WeibayesImpossivel when eta does not fit a float; the latest fit is then unchanged.
Resultado<void> Estima_Weibayes(const ConjuntoDados& d, const std::vector<PontoDado>& ordenados, const OpcoesCalculo& o,
                                ResultadosAjuste& r);

// Life-period split of the ranked failures under a Pearson threshold in percent, into the period
// slots and their ends: true when the failures split; otherwise the latest fit is that of all
// failures.
bool Testa_Periodos(const ConjuntoDados& d, int limite, ResultadosAjuste& r);

// Where two fits meet, in time above the minimum life; not finite when they never do.
// The end of a life period: the two fits' cumulative hazards (t / eta)^beta are equal.
float TempoRiscosAcumuladosIguais(float b1, float e1, float b2, float e2);
// Where the charts pass from one period's curve to the next: the hazard rates are equal.
double TempoTaxasIguais(double b1, double e1, double b2, double e2);

// The boundaries between the life periods present, by a crossing of two slots: boundary 1
// between periods 1 and 2, boundary 2 between periods 2 and 3; with periods 1 and 3 alone,
// their crossing is both. `escreve(k, valor)` receives them in that order, so a crossing that
// throws leaves the boundaries before it written.
template <class Cruza, class Escreve>
void Fronteiras_Periodos(const ResultadosAjuste& r, Cruza cruza, Escreve escreve) {
    for (int k = 1; k <= 2; ++k)
        if (r.Presente(k) && r.Presente(k + 1)) escreve(k, cruza(k, k + 1));
    if (r.Beta[1] > 0 && r.Beta[2] == 0 && r.Beta[3] > 0) {
        const auto v = cruza(1, 3);
        escreve(1, v);
        escreve(2, v);
    }
}

// Period of a shape parameter: 1 below 0.9, 2 below 1.1, 3 otherwise.
int Classifica_Periodo(float beta);

// Writes the result table from the period slots (characteristic lives above the minimum life).
void Atualiza_Resultados(const ConjuntoDados& d, const ResultadosAjuste& r, CaixasResultado& caixas);

// One complete analysis of the loaded data set: sorts and ranks it, fits it (asking the questions
// a calculated study's options do not answer, and storing the answers in them) and fills the
// fit results and the result table; the run's failure (too few failures, no line for the graphical
// method, no likelihood estimate and why) otherwise. Only the graphical method and the life-period
// split need the median-rank line: without one (failures at one time, a median rank of 1 in single
// precision) maximum likelihood and Weibayes still fit, with no Pearson coefficient shown. Data with failures found at inspections are fitted by maximum likelihood
// without a question (a calculated study whose options ask for regression or a split is refused),
// their points are Turnbull's estimate and their survival limits the fit's Fisher bounds. A
// question the user cancels ends the run with CalculoCancelado, the data and results part-way:
// the caller puts back its own copy.
Resultado<void> Calcula_Estatistica(ConjuntoDados& d, ResultadosAjuste& r, OpcoesCalculo& o, CaixasResultado& caixas,
                                    Interacao& ui);

// Default chart scales from the analysed failures; with none (a Weibayes study), from every listed
// time, so the paper still shows the suspensions' range.
void escalas_padrao(const ConjuntoDados& d, ConfiguracaoGraficos& c);

// A Weibayes fit's paper reaches its line's lower bound and characteristic life too, which lie
// beyond the listed times when few units failed.
void escalas_weibayes(const ResultadosAjuste& r, ConfiguracaoGraficos& c);

// The rank table for one number of failures n, entries 1..n (entry 0 unused): up to 50 failures
// from the file, beyond that computed.
struct TabelaPostos {
    std::vector<float> PostoInferior;
    std::vector<float> PostoSuperior;
    std::vector<float> PostoNominal;
};

// Path of the rank table: ICLI.PDR in the program's folder, or in the data folder (share/orvanta) of an
// installed program (overridable for tests and tools).
std::string CaminhoTabelaPostos();
void DefineCaminhoTabelaPostos(std::string caminho);

// Fills the table for n (1..50) from the rank-table file; false when the file is missing,
// short or n is out of range, and the table is then not to be used.
bool Carrega_Tabela_Postos(int n, TabelaPostos& tabela, const std::string& caminho = CaminhoTabelaPostos());

// The table for n failures as the survival rows and the Weibull paper use it: read from the file
// for n up to 50, computed from the beta distribution above (the file stops at 50); false when
// the file cannot be read or n is out of range.
bool Obtem_Tabela_Postos(int n, TabelaPostos& tabela, const std::string& caminho = CaminhoTabelaPostos());

// Fills the table for n (1 and up) from the beta distribution itself, with the same floats the
// file holds for n up to 50; false, and the table untouched, when n is below 1 or a quantile
// cannot be computed.
bool Calcula_Tabela_Postos(int n, TabelaPostos& tabela);

// The table of the analysed failure rows: the table for their number when each row is one unit;
// when rows hold several, one entry per row at its middle unit among all the failed units (the
// nominal rank and the 5 % and 95 % ranks of that order number), never one per unit. False when
// the table cannot be had (the file, or a quantile of so many units that it cannot be computed).
bool Tabela_Postos_Dados(const ConjuntoDados& d, TabelaPostos& tabela, const std::string& caminho = CaminhoTabelaPostos());

// The survival limits of a fit with LimitesSobrevivencia::Fisher: two-sided 90 %, as the rank
// bounds are, from the covariance of (ln eta, ln beta) carried to u = beta ln(x / eta), at x above
// the minimum life. Nothing when the fit or x gives no finite bounds.
inline constexpr double ZLimitesSobrevivencia = 1.6448536269514722;  // the normal's 0.95 quantile
struct LimitesFisherS {
    double inferior = 0.0, superior = 0.0;  // of the survival probability
};
std::optional<LimitesFisherS> Limites_Fisher(const ResultadosAjuste& r, double x);

// The confidence limits follow the fitted lines between the nominal ranks of the table: the
// times at which the fits reach nominal ranks i and i + 1, each from the last period whose
// range faixas[k] = {start, end} holds it; 0 where no period's does.
struct TemposNominais {
    double tA = 0.0, tB = 0.0;
};
using FaixasPeriodos = std::array<std::pair<double, double>, MaxPeriodos + 1>;
TemposNominais Tempos_Nominais(const ResultadosAjuste& r, const TabelaPostos& tabela, int i,
                               const FaixasPeriodos& faixas);

// One survival row as numbers: the survival probability and, when known, the two limits.
struct LinhaConfiabilidade {
    double sobrevivencia = 0.0;
    bool limitesEscritos = false;         // false when the run stopped before the limits
    std::optional<double> limiteSuperior; // shown under Upper Limit (1 - L)
    std::optional<double> limiteInferior; // shown under Lower Limit (1 - U)
};

// Survival probability at time t with its limits; writes the row "Garantia" or any other
// ("Vida") of the boxes. An empty box means the limits could not be computed.
LinhaConfiabilidade Calc_Confiabilidade(const ConjuntoDados& d, const ResultadosAjuste& r, float t,
                                        const std::string& linha, CaixasResultado& caixas,
                                        const std::string& caminhoTabela = CaminhoTabelaPostos());

}  // namespace orv
