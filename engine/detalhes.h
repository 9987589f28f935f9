// Analysis details: the estimation methods side by side, bounds on the likelihood fit, B-lives,
// mean life and the best minimum life, computed from a finished analysis run. No Qt here.
#pragma once

#include <optional>
#include <vector>

#include "analise.h"
#include "resultado.h"

namespace orv {

// Each part of the details is a Resultado: its value, or why it could not be computed (a Falha of
// the Detalhe kind, whose English words motivo() gives). A part starts as not computed.
inline const Falha NaoCalculada{CodigoFalha::SemCalculo};

// A two-sided interval: inferior <= superior.
struct Intervalo {
    double inferior = 0.0;
    double superior = 0.0;
};

// A median-rank regression over all failures. eta is the characteristic life including the
// minimum life (as the result table shows it); pearson is in percent.
struct AjusteRegressao {
    double beta = 0.0;
    double eta = 0.0;
    double pearson = 0.0;
};

// A likelihood-ratio interval, each end on its own: a bound, or why there is none on that side
// (LimiteRazaoAberto: the profile likelihood stays above the level, so the interval is open
// there; or a search that stopped, or a bound too large to represent).
struct IntervaloRazao {
    Resultado<double> inferior = NaoCalculada;
    Resultado<double> superior = NaoCalculada;
    // Both ends, when both were found.
    std::optional<Intervalo> Fechado() const {
        if (!inferior || !superior) return std::nullopt;
        return Intervalo{*inferior, *superior};
    }
};

// Bounds on both parameters from one information matrix; eta's include the minimum life.
struct LimitesParametros {
    Intervalo beta;
    Intervalo eta;
};

// The time by which `percentual` percent of the units have failed, minimum life included,
// with its Fisher-matrix bounds.
struct VidaB {
    double percentual = 0.0;
    Resultado<double> tempo = NaoCalculada;
    Resultado<Intervalo> fisher = NaoCalculada;
};

// The likelihood fit of the program's own likelihood step and what follows from it. Times
// (eta, bounds on eta, B-lives, mean life) include the minimum life.
struct AjusteVerossimilhanca {
    double beta = 0.0;
    double eta = 0.0;
    double logVerossimilhanca = 0.0;             // sum of ln f over failures + ln S over censored units
    Resultado<LimitesParametros> fisher = NaoCalculada;  // observed information, log scale
    Resultado<IntervaloRazao> razaoBeta = NaoCalculada;  // likelihood-ratio (profile) bounds
    Resultado<IntervaloRazao> razaoEta = NaoCalculada;
    std::vector<VidaB> vidasB;                   // B1, B5, B10, B50, then the extra percentages asked for
    Resultado<double> vidaMedia = NaoCalculada;          // minimum life + eta * Gamma(1 + 1/beta)
};

// The minimum life in [0, smallest listed time) whose regression line is straightest.
struct MelhorVidaMinima {
    double vidaMinima = 0.0;  // as the box shows it: TextoSingle of this reads back as this number
    double pearson = 0.0;     // percent, regression at that minimum life
};

// The fit the main window shows for the same analysis.
enum class AjusteMostrado {
    RegressaoY,       // the graphical method: the regression of Y on X
    Verossimilhanca,  // maximum likelihood
    Periodos,         // a split into life periods: none of the fits here, which take all failures
    Weibayes,         // the shape given, the scale from the times
};

struct DetalhesAnalise {
    double confianca = 0.90;
    // The Weibayes table's one-sided level: the run's own (OpcoesCalculo::ConfiancaWeibayes), the
    // one its bound line, survival limit and report state, whatever two-sided level the rest take.
    double confiancaWeibayes = 0.90;
    double vidaMinima = 0.0;  // the minimum life every fit here uses
    std::int64_t tamanhoAmostra = 0;
    AjusteMostrado mostrado = AjusteMostrado::Verossimilhanca;
    Resultado<AjusteRegressao> rry = NaoCalculada;  // Y (rank) on X (time), as the analysis run fits it
    Resultado<AjusteRegressao> rrx = NaoCalculada;  // X on Y, beta = 1 / slope
    Resultado<AjusteVerossimilhanca> mle = NaoCalculada;
    // B-lives of the regression on Y (times including the minimum life, no bounds), for the same
    // percentages as the likelihood fit's; empty without that regression.
    std::vector<VidaB> vidasBRegressao;
    Resultado<MelhorVidaMinima> melhorVidaMinima = NaoCalculada;
    // The Weibayes fit with the run's shape, its lower bounds one-sided at `confiancaWeibayes`: only for a
    // study the main window shows so. eta, eta's bound and the B-lives are measured from the
    // minimum life here (Calcula_Weibayes' own values).
    std::optional<Resultado<ResultadoWeibayes>> weibayes;
};

// The B-life percentages always reported.
inline constexpr double PercentuaisVidaB[] = {1.0, 5.0, 10.0, 50.0};

// All details of the record `g` after a successful analysis run, over all its failures (no
// life-period split) and with its minimum life. `pontos` is every listed point, failures and
// suspensions (Pontos_Da_Entrada); units of the sample size not listed are censored at the
// largest listed time. `confianca` is the two-sided level of every bound but Weibayes' (which
// takes the run's one-sided level), in (0, 1): outside
// it the bounds are absent. Extra percentages outside (0, 100), or already listed, are ignored.
// Which fit the main window shows follows from the record: a split into periods, else Metodo.
// Never throws; a part that cannot be computed carries its reason instead.
DetalhesAnalise Calcula_Detalhes(const Graficos& g, const std::vector<PontoDado>& pontos, double confianca = 0.90,
                                 const std::vector<double>& percentuaisExtras = {});

}  // namespace orv
