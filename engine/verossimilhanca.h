// One likelihood for censored Weibull data: field-data rows with quantities (exact failures,
// suspensions, failures found at an inspection), the kernel that evaluates the log-likelihood,
// its gradient and observed information in one pass, and the fits and profiles built on it.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace orv {

// How a row's failure time is known.
enum class Censura : std::uint8_t {
    Exata,      // failed at `tempo`
    Direita,    // still running at `tempo` (suspension)
    Esquerda,   // found failed at the inspection at `tempo`, already at the first one
    Intervalo,  // found failed at `tempo`, last seen working at `desde`
};

// One row of field data on the time axis above the minimum life (the caller subtracts it):
// `quantidade` units that share the row. Times are positive; an interval has 0 < desde < tempo.
struct Observacao {
    Censura tipo = Censura::Exata;
    double tempo = 0.0;
    double desde = 0.0;
    double quantidade = 1.0;
};

// The row of a study as the user gives it: failed or suspended, a quantity, and for a failure
// found at an inspection the last time the unit was seen working (0: already failed at the
// first inspection). A `desde` equal to the time is an exact failure; a suspension ignores it.
Observacao ObservacaoDaLinha(double tempo, bool falha, double quantidade, std::optional<double> desde = {});

// Why a sample cannot be fitted, or why a fit stopped.
enum class MotivoAjuste : std::uint8_t {
    Convergiu,        // an interior maximum, found to full precision
    DadosInvalidos,   // a time, interval or quantity that is not usable
    SemFalhas,        // no failure: the likelihood keeps rising as eta grows
    FormaSemLimite,   // the likelihood keeps rising as beta grows (failures at one time)
    FormaTendeAZero,  // the likelihood keeps rising as beta falls towards 0
    VidaSemLimite,    // eta runs off to 0 or infinity with no maximum on the way
    UmSoTempo,        // every row at one time: a ridge of equal maxima, no shape to estimate
    SemConvergencia,  // the iteration limit passed without meeting the convergence rule
};

// English words for a reason, for messages and logs.
const char* TextoMotivoAjuste(MotivoAjuste motivo);

// A sample ready for the kernel: equal observations merged (quantities summed), every distinct
// time once, on an axis scaled by a power of two so the largest time lies in [1, 2) (times that
// differ by a power of two give the very same fit, bit for bit). Built only by Prepara.
struct AmostraWeibull {
    // Checks and merges the rows. A bad row leaves `motivo` at DadosInvalidos with its index; no
    // rows at all, SemFalhas.
    static AmostraWeibull Prepara(std::span<const Observacao> linhas);

    MotivoAjuste motivo = MotivoAjuste::DadosInvalidos;  // Convergiu when usable
    std::optional<std::size_t> linhaInvalida;
    bool valida() const { return motivo == MotivoAjuste::Convergiu; }

    int expoente = 0;        // times were divided by 2^expoente
    double unidades = 0.0;   // sum of the quantities
    double falhas = 0.0;     // units that failed, whatever the censoring
    // Per distinct time, ascending: scaled log-time and the quantities of exact failures,
    // suspensions and left-censored failures there.
    std::vector<double> y, pesoExata, pesoDireita, pesoEsquerda;
    std::vector<std::uint32_t> comEsquerda;  // indexes with a left-censored quantity
    struct Intervalo {
        std::uint32_t inferior = 0, superior = 0;  // indexes into y
        double dy = 0.0;                           // y[superior] - y[inferior]
        double peso = 0.0;
    };
    std::vector<Intervalo> intervalos;
    double somaPesoExata = 0.0, somaPesoExataY = 0.0;

    // Exact failures and suspensions only: the rows that ranks and the regression can take.
    bool soExatasEDireita() const { return intervalos.empty() && comEsquerda.empty(); }
    double logEscala() const;  // expoente x ln 2
};

// The log-likelihood and its derivatives at (mu = ln eta, b = ln beta), eta in the time unit of
// the observations. Information = minus the second derivatives. The log-likelihood is that of
// the times themselves (densities per unit time for exact failures), as R's survreg gives it.
struct Avaliacao {
    double l = 0.0;
    double dMu = 0.0, dB = 0.0;
    double iMuMu = 0.0, iMuB = 0.0, iBB = 0.0;
    bool finita = false;
};
Avaliacao Avalia_Verossimilhanca(const AmostraWeibull& a, double mu, double b);

// The (mu, ln beta) covariance: the inverse of the observed information.
struct Covariancia {
    double muMu = 0.0, muB = 0.0, bb = 0.0;
};
std::optional<Covariancia> InverteInformacao(const Avaliacao& v);

struct OpcoesAjuste {
    int maxIteracoes = 200;  // Newton steps in all, over every start tried
};

// A maximum-likelihood fit. beta, eta, mu and the log-likelihood hold the last iterate; they are
// the estimate only when the reason is Convergiu. The covariance is that of (ln eta, ln beta).
struct AjusteWeibull {
    MotivoAjuste motivo = MotivoAjuste::DadosInvalidos;
    double beta = 0.0, eta = 0.0;
    double mu = 0.0;  // ln eta
    double logVerossimilhanca = 0.0;
    int iteracoes = 0;  // Newton steps taken
    std::optional<Covariancia> covariancia;
    bool convergiu() const { return motivo == MotivoAjuste::Convergiu; }
};

// Newton's method on (ln eta, ln beta) with step halving, from a start that already has the best
// eta for the start's beta; a direction that is not uphill is mended by a Levenberg shift. When a
// run heads off without a maximum, a few other starting shapes are tried before saying so.
AjusteWeibull Ajusta_Weibull(const AmostraWeibull& a, const OpcoesAjuste& opcoes = {});

// Several samples with one shape and a scale each, fitted together (the common-shape model of a
// comparison). etas follow the samples' order.
struct AjusteFormaComum {
    MotivoAjuste motivo = MotivoAjuste::DadosInvalidos;
    double beta = 0.0;
    std::vector<double> etas;
    double logVerossimilhanca = 0.0;
    int iteracoes = 0;
    bool convergiu() const { return motivo == MotivoAjuste::Convergiu; }
};
AjusteFormaComum Ajusta_Forma_Comum(std::span<const AmostraWeibull* const> amostras, const OpcoesAjuste& opcoes = {});

// Profile log-likelihoods: at b = ln beta the best over mu, at mu = ln eta the best over b, each
// from the guess passed in, which receives the maximiser. NaN when the inner maximum is not found.
double Perfil_Forma(const AmostraWeibull& a, double b, double& mu);
double Perfil_Vida(const AmostraWeibull& a, double mu, double& b);

// Likelihood-ratio (profile) bounds at a two-sided level: where the profile falls by
// qchisq(level, 1) / 2 below the maximum. Each end with how its search ended: found; open (the
// profile stays above the level as far as the parameter can go, or as far as the fit can follow
// it: no bound on that side); a bound too large to represent; or a search that stopped at its
// step or iteration limit without finding it. Not searched when the fit or the level is not
// usable.
enum class FimLimite : std::uint8_t { NaoBuscado, Achado, Aberto, GrandeDemais, Interrompido };
struct LimitesRazao {
    std::optional<double> inferior, superior;
    FimLimite fimInferior = FimLimite::NaoBuscado, fimSuperior = FimLimite::NaoBuscado;
};
LimitesRazao Limites_Razao_Beta(const AmostraWeibull& a, const AjusteWeibull& ajuste, double confianca);
LimitesRazao Limites_Razao_Eta(const AmostraWeibull& a, const AjusteWeibull& ajuste, double confianca);

// Points (beta, eta) of the likelihood contour where the log-likelihood is qchisq(level, dof) / 2
// below its maximum, going once around the estimate; dof 1 puts the contour's extremes at the
// likelihood-ratio bounds. Rays on which the contour is not found are left out.
struct PontoContorno {
    double beta = 0.0, eta = 0.0;
};
std::vector<PontoContorno> Contorno_Verossimilhanca(const AmostraWeibull& a, const AjusteWeibull& ajuste,
                                                    double confianca, int graus = 1, int pontos = 72);

}  // namespace orv
