// Analysis details: both median-rank regressions, the likelihood fit with Fisher-matrix and
// likelihood-ratio bounds, B-lives, mean life and the search for the straightest minimum life.
#include "detalhes.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <utility>

#include "politica_boost.h"

#include <boost/math/distributions/normal.hpp>
#include <boost/math/special_functions/gamma.hpp>
#include <boost/math/tools/minima.hpp>

#include "numeros.h"
#include "papel_weibull.h"

namespace orv {
namespace {

// A part that cannot be computed, and why.
Falha Sem(CodigoFalha codigo) { return Falha(codigo); }

bool Finito(double v) { return std::isfinite(v); }

bool ConfiancaValida(double c) { return c > 0.0 && c < 1.0; }

// ---------------------------------------------------------------------------------------------
// Regressions

// Fewer than two failure rows: too few failures, or failures that all share one time.
Falha PoucasLinhas(const ConjuntoDados& dados) {
    return Sem(dados.UnidadesFalhas() >= 2 ? CodigoFalha::TemposSemReta : CodigoFalha::PoucasFalhas);
}

Resultado<AjusteRegressao> RegressaoYX(const ConjuntoDados& dados) {
    if (dados.Intervalos) return Sem(CodigoFalha::SemPostosInspecao);
    if (dados.NumFalhas() < 2) return PoucasLinhas(dados);
    ResultadosAjuste copia;  // the fit writes a latest fit of its own
    if (const Resultado<void> reta = Regressao_Weibull(dados, 1, dados.NumFalhas(), copia); !reta)
        return Sem(reta.falha().codigo == CodigoFalha::PostosNoLimite ? CodigoFalha::PostoUm : CodigoFalha::TemposSemReta);
    return AjusteRegressao{copia.BetaAtual, static_cast<double>(dados.VidaMinima) + copia.EtaAtual, copia.PearsonAtual};
}

// The failure rows as the regressions take them: time, units, and the sums of Y and Y^2 over them.
struct LinhasRegressao {
    std::vector<double> t, q, sY, sYY;
    double unidades = 0.0, my = 0.0;
};
LinhasRegressao Linhas(const ConjuntoDados& dados) {
    LinhasRegressao l;
    const int r = dados.NumFalhas();
    for (int i = 1; i <= r; ++i) {
        const auto k = static_cast<std::size_t>(i);
        const double y = dados.Agrupado() ? dados.SomaY[k] : CoordenadaY(dados, i);
        l.t.push_back(dados.Tempos[k]);
        l.q.push_back(dados.Quantidade(i));
        l.sY.push_back(y);
        l.sYY.push_back(dados.Agrupado() ? dados.SomaYY[k] : y * y);
        l.unidades += dados.Quantidade(i);
        l.my += y;
    }
    l.my /= l.unidades;
    return l;
}

// The sum over a row's units of (Y - my)^2; a single unit's as it always was.
double DesvioY(const LinhasRegressao& l, std::size_t k) {
    if (l.q[k] == 1.0) return (l.sY[k] - l.my) * (l.sY[k] - l.my);
    return std::max(l.sYY[k] - 2.0 * l.my * l.sY[k] + l.q[k] * l.my * l.my, 0.0);
}

// X = ln(t - minimum life) regressed on Y = ln ln 1/(1 - median rank); beta = 1 / slope and the
// line's X at Y = 0 is ln eta. Centred sums over the units (a row's units share its X), so
// clustered large times keep their digits.
Resultado<AjusteRegressao> RegressaoXY(const ConjuntoDados& dados) {
    if (dados.Intervalos) return Sem(CodigoFalha::SemPostosInspecao);
    const int r = dados.NumFalhas();
    if (r < 2) return PoucasLinhas(dados);
    const double gama = dados.VidaMinima;
    const LinhasRegressao l = Linhas(dados);
    std::vector<double> X(static_cast<std::size_t>(r));
    double mx = 0.0;
    for (std::size_t k = 0; k < X.size(); ++k) {
        X[k] = std::log(static_cast<double>(Acima_Vida_Minima(dados.Tempos[k + 1], dados.VidaMinima)));
        mx += l.q[k] * X[k];
    }
    mx /= l.unidades;
    const double my = l.my;
    double sxx = 0.0, syy = 0.0, sxy = 0.0;
    for (std::size_t k = 0; k < X.size(); ++k) {
        sxx += l.q[k] * (X[k] - mx) * (X[k] - mx);
        syy += DesvioY(l, k);
        sxy += (X[k] - mx) * (l.sY[k] - l.q[k] * my);
    }
    const double inclinacao = sxy / syy;
    const double beta = 1.0 / inclinacao;
    const double eta = std::exp(mx - inclinacao * my);
    const double pearson = 100.0 * sxy / std::sqrt(sxx * syy);
    if (!(Finito(beta) && beta > 0 && Finito(eta) && eta > 0 && Finito(pearson)))
        return Sem(PostosNoPapel(dados, 1, r) ? CodigoFalha::TemposSemReta : CodigoFalha::PostoUm);
    return AjusteRegressao{beta, gama + eta, pearson};
}

// ---------------------------------------------------------------------------------------------
// Likelihood: the run's own sample and fit (Verossimilhanca_Da_Analise), so the details' shape and
// scale are the result table's; bounds from the same kernel.

// The B-life percentages: the four always reported, then the extra ones in (0, 100) not yet listed.
std::vector<double> ListaPercentuais(const std::vector<double>& extras) {
    std::vector<double> lista(std::begin(PercentuaisVidaB), std::end(PercentuaisVidaB));
    for (const double p : extras)
        if (p > 0 && p < 100 && std::find(lista.begin(), lista.end(), p) == lista.end()) lista.push_back(p);
    return lista;
}

// t_p = gamma + eta (-ln(1 - p))^(1/beta) on the regression line; a rank regression has no bounds.
std::vector<VidaB> VidasBRegressao(const AjusteRegressao& a, double gama, const std::vector<double>& extras) {
    std::vector<VidaB> vidas;
    for (const double p : ListaPercentuais(extras)) {
        VidaB b;
        b.percentual = p;
        const double t = gama + (a.eta - gama) * std::pow(-std::log1p(-p / 100.0), 1.0 / a.beta);
        b.tempo = Finito(t) ? Resultado<double>(t) : Sem(CodigoFalha::TempoGrandeDemais);
        b.fisher = Sem(CodigoFalha::RegressaoSemLimites);
        vidas.push_back(std::move(b));
    }
    return vidas;
}

Resultado<AjusteVerossimilhanca> Verossimilhanca(const ConjuntoDados& dados, const std::vector<PontoDado>& pontos, double confianca,
                                              const std::vector<double>& percentuais) {
    const double gama = dados.VidaMinima;
    double r = 0;
    for (const PontoDado& p : pontos) {
        const float x = Acima_Vida_Minima(p.tempo, dados.VidaMinima);
        if (!(std::isfinite(x) && x > 0)) return Sem(CodigoFalha::TempoAbaixoVidaMinima);
        if (!p.suspensao) r += static_cast<double>(p.quantidade);
    }
    if (r < 2) return Sem(CodigoFalha::PoucasFalhas);

    const VerossimilhancaDaAnalise v = Verossimilhanca_Da_Analise(pontos, dados.TamAmostra, dados.VidaMinima);
    if (!v.aceito) return Falha_Verossimilhanca_Detalhe(v);
    const AjusteWeibull& f = v.ajuste;

    // The estimates as the run holds them (single precision), so the details show the result
    // table's shape and scale and everything derived from them follows the charted line; the
    // covariance and the profiles come from the fit itself.
    AjusteVerossimilhanca m;
    const double beta = static_cast<float>(f.beta);
    const double eta = static_cast<float>(f.eta);
    const double mu = std::log(eta);
    m.beta = beta;
    m.eta = gama + eta;
    m.logVerossimilhanca = f.logVerossimilhanca;
    if (!Finito(m.logVerossimilhanca)) return Sem(CodigoFalha::LogVerossimilhancaInfinita);

    const bool nivel = ConfiancaValida(confianca);
    const double z =
        nivel ? boost::math::quantile(boost::math::normal_distribution<double>(), 0.5 * (1.0 + confianca)) : 0.0;

    const std::optional<Covariancia>& cov = f.covariancia;
    if (!nivel) {
        m.fisher = Sem(CodigoFalha::ConfiancaFora);
    } else if (!cov) {
        m.fisher = Sem(CodigoFalha::MatrizSingular);
    } else {
        // Normal on the log scale of each parameter.
        const double sb = z * std::sqrt(cov->bb), se = z * std::sqrt(cov->muMu);
        const LimitesParametros l{{beta * std::exp(-sb), beta * std::exp(sb)},
                                  {gama + eta * std::exp(-se), gama + eta * std::exp(se)}};
        if (Finito(l.beta.superior) && Finito(l.eta.superior) && l.beta.inferior > 0)
            m.fisher = l;
        else
            m.fisher = Sem(CodigoFalha::LimiteGrandeDemais);
    }

    if (!nivel) {
        m.razaoBeta = m.razaoEta = Sem(CodigoFalha::ConfiancaFora);
    } else {
        auto fim = [](const std::optional<double>& valor, FimLimite como, double deslocamento) -> Resultado<double> {
            if (valor) return deslocamento + *valor;
            switch (como) {
                case FimLimite::Aberto: return Sem(CodigoFalha::LimiteRazaoAberto);
                case FimLimite::GrandeDemais: return Sem(CodigoFalha::LimiteGrandeDemais);
                case FimLimite::Interrompido: return Sem(CodigoFalha::LimiteRazaoInterrompido);
                default: return Sem(CodigoFalha::LimiteRazaoAusente);
            }
        };
        // An end may be open while the other is found: the interval is then half-open.
        auto intervalo = [&](const LimitesRazao& l, double deslocamento) -> Resultado<IntervaloRazao> {
            IntervaloRazao i;
            i.inferior = fim(l.inferior, l.fimInferior, deslocamento);
            i.superior = fim(l.superior, l.fimSuperior, deslocamento);
            return i;
        };
        m.razaoBeta = intervalo(Limites_Razao_Beta(v.amostra, f, confianca), 0.0);
        m.razaoEta = intervalo(Limites_Razao_Eta(v.amostra, f, confianca), gama);
    }

    // B-lives: ln t_p = mu + ln(-ln(1 - p)) / beta, delta method on the log for the bounds.
    for (const double p : ListaPercentuais(percentuais)) {
        VidaB b;
        b.percentual = p;
        const double c = Y_Papel_Log1p(p / 100.0);
        const double lnT = mu + c / beta;
        const double t = gama + std::exp(lnT);
        if (!Finito(t)) {
            b.tempo = Sem(CodigoFalha::TempoGrandeDemais);
            b.fisher = Sem(CodigoFalha::TempoGrandeDemais);
        } else {
            b.tempo = t;
            if (!nivel) {
                b.fisher = Sem(CodigoFalha::ConfiancaFora);
            } else if (!cov) {
                b.fisher = Sem(CodigoFalha::MatrizSingular);
            } else {
                // d ln t_p / d ln beta = -c / beta.
                const double d = c / beta;
                const double var = cov->muMu + d * d * cov->bb - 2.0 * d * cov->muB;
                const double s = z * std::sqrt(std::max(var, 0.0));
                const Intervalo i{gama + std::exp(lnT - s), gama + std::exp(lnT + s)};
                b.fisher = Finito(i.superior) ? Resultado<Intervalo>(i) : Sem(CodigoFalha::LimiteGrandeDemais);
            }
        }
        m.vidasB.push_back(std::move(b));
    }

    const double media = gama + std::exp(mu + boost::math::lgamma(1.0 + 1.0 / beta));
    m.vidaMedia = Finito(media) ? Resultado<double>(media) : Sem(CodigoFalha::VidaMediaGrandeDemais);
    return m;
}

// ---------------------------------------------------------------------------------------------
// Best minimum life

// Pearson coefficient (a fraction) of the failures' Weibull-paper points with minimum life gama,
// each row with its units q (yCentrado: the sum of its units' Y - my; syy the units' sum of
// (Y - my)^2); -infinity when the points give no line.
double PearsonCom(const std::vector<double>& t, const std::vector<double>& q, const std::vector<double>& yCentrado,
                  double syy, double unidades, double gama, std::vector<double>& x) {
    const std::size_t n = t.size();
    double mx = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
        x[i] = std::log(t[i] - gama);
        mx += q[i] * x[i];
    }
    mx /= unidades;
    double sxx = 0.0, sxy = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
        const double dx = x[i] - mx;
        sxx += q[i] * dx * dx;
        sxy += dx * yCentrado[i];
    }
    const double rho = sxy / std::sqrt(sxx * syy);
    return Finito(rho) ? rho : -std::numeric_limits<double>::infinity();
}

// Scan, then Brent between the best scan point's neighbours. The search variable is
// v = -ln(1 - gama/T): gama = 0 at v = 0 and the resolution stays relative to T - gama as gama
// nears the smallest listed time T (Calc refuses a minimum life at or above any listed time, not
// only the failures). It ends at the largest float below T; ties keep the smaller minimum life.
Resultado<MelhorVidaMinima> MelhorVida(const ConjuntoDados& dados, const std::vector<PontoDado>& pontos) {
    if (dados.Intervalos) return Sem(CodigoFalha::SemPostosInspecao);
    const int r = dados.NumFalhas();
    if (r < 2) return PoucasLinhas(dados);
    float menor = dados.Tempos[1];
    for (const PontoDado& p : pontos) menor = std::min(menor, p.tempo);
    if (!(menor > 0)) return Sem(CodigoFalha::TempoListadoNaoPositivo);
    const double T = menor;
    const float maiorGama = std::nextafter(menor, 0.0f);

    const LinhasRegressao l = Linhas(dados);
    std::vector<double> y(static_cast<std::size_t>(r)), x(static_cast<std::size_t>(r));
    double syy = 0.0;
    for (std::size_t k = 0; k < y.size(); ++k) {
        y[k] = l.sY[k] - l.q[k] * l.my;
        syy += DesvioY(l, k);
    }
    const std::vector<double>& t = l.t;

    const double vMax = -std::log1p(-static_cast<double>(maiorGama) / T);
    auto gamaDe = [&](double v) { return std::min(-T * std::expm1(-v), static_cast<double>(maiorGama)); };
    auto rho = [&](double v) { return PearsonCom(t, l.q, y, syy, l.unidades, gamaDe(v), x); };

    const double rhoZero = rho(0.0);
    if (!Finito(rhoZero)) return Sem(PostosNoPapel(dados, 1, r) ? CodigoFalha::TemposSemReta : CodigoFalha::PostoUm);

    // Eighths of T near 0, then halving steps of T - gama up to the float resolution.
    std::vector<double> grade;
    for (int j = 0; j < 8; ++j) grade.push_back(-std::log1p(-j / 8.0));
    for (int j = 1; j * std::log(2.0) < vMax; ++j) grade.push_back(j * std::log(2.0));
    grade.push_back(vMax);
    std::sort(grade.begin(), grade.end());
    grade.erase(std::unique(grade.begin(), grade.end()), grade.end());

    std::size_t melhor = 0;
    double rhoMelhor = rhoZero;
    for (std::size_t k = 1; k < grade.size(); ++k) {
        const double v = rho(grade[k]);
        if (v > rhoMelhor) {
            rhoMelhor = v;
            melhor = k;
        }
    }
    const double a = grade[melhor == 0 ? 0 : melhor - 1];
    const double b = grade[std::min(melhor + 1, grade.size() - 1)];
    double vMelhor = grade[melhor];
    if (a < b) {
        std::uintmax_t iteracoes = 80;
        const auto m = boost::math::tools::brent_find_minima([&](double v) { return -rho(v); }, a, b, 26, iteracoes);
        if (-m.second > rhoMelhor) vMelhor = m.first;
    }

    // The number the Minimum Life box will hold: written with the result boxes' 7 digits and
    // read back, it must stay below T (the largest float below 20 is written "20").
    float gamaF = std::clamp(static_cast<float>(gamaDe(vMelhor)), 0.0f, maiorGama);
    auto naCaixa = [](float v) { return Converte_Numero(TextoSingle(v, '.')); };
    for (int passo = 0; naCaixa(gamaF) >= menor && passo < 64; ++passo) gamaF = std::nextafter(gamaF, 0.0f);
    gamaF = naCaixa(gamaF);
    if (!(gamaF >= 0.0f && gamaF < menor)) return Sem(CodigoFalha::RetaMelhorEmZero);
    const double rhoF = PearsonCom(t, l.q, y, syy, l.unidades, gamaF, x);
    // A gain below this is rounding, not a straighter line.
    constexpr double Empate = 1e-9;
    if (gamaF == 0.0f || !(rhoF > rhoZero + Empate))
        return Sem(CodigoFalha::RetaMelhorEmZero);
    return MelhorVidaMinima{gamaF, 100.0 * rhoF};
}

// ---------------------------------------------------------------------------------------------
// Weibayes with the run's shape, over the run's own rows.

Resultado<ResultadoWeibayes> WeibayesDetalhado(const Graficos& g, const std::vector<PontoDado>& pontos, double confianca,
                                               const std::vector<double>& extras) {
    const float beta = g.opcoes.BetaWeibayes;
    if (!(beta > 0) || !std::isfinite(beta)) return Sem(CodigoFalha::WeibayesFormaInvalida);
    if (!ConfiancaValida(confianca)) return Sem(CodigoFalha::ConfiancaFora);
    const std::vector<double> ps = ListaPercentuais(extras);
    ResultadoWeibayes w = Weibayes_Da_Analise(pontos, g.dados.TamAmostra, g.dados.VidaMinima, beta, confianca, ps);
    if (w.motivo == MotivoDecisao::TempoInvalido) return Sem(CodigoFalha::TempoAbaixoVidaMinima);
    if (w.motivo == MotivoDecisao::FalhaNumerica) return Sem(CodigoFalha::FalhaNumerica);
    if (!w.valido()) return Sem(CodigoFalha::WeibayesImpossivel);
    return w;
}

// A part whose numerics fail (a Boost.Math error, which the policy counts rather than throws, or
// anything that does throw) is absent, not fatal: the one place where the details turn such a
// failure into a result.
template <class T, class F>
Resultado<T> Protegido(F calcula) {
    try {
        const VigiaNumerica vigia;
        Resultado<T> r = calcula();
        if (vigia.falhou()) return Sem(CodigoFalha::FalhaNumerica);
        return r;
    } catch (const std::exception&) {
        return Sem(CodigoFalha::FalhaNumerica);
    }
}

}  // namespace

DetalhesAnalise Calcula_Detalhes(const Graficos& g, const std::vector<PontoDado>& pontos, double confianca,
                                 const std::vector<double>& percentuaisExtras) {
    DetalhesAnalise d;
    d.confianca = confianca;
    d.confiancaWeibayes = g.opcoes.ConfiancaWeibayes;
    d.vidaMinima = g.dados.VidaMinima;
    d.tamanhoAmostra = g.dados.TamAmostra;
    // A split leaves period ends (or more than one period); without one the run fitted by the
    // method it stores.
    const ResultadosAjuste& r = g.resultados;
    const int periodos = (r.Beta[1] > 0) + (r.Beta[2] > 0) + (r.Beta[3] > 0);
    if (r.FimPeriodo[1] > 0 || r.FimPeriodo[2] > 0 || periodos > 1) d.mostrado = AjusteMostrado::Periodos;
    else if (g.opcoes.Metodo == MetodoEstimacao::Grafico) d.mostrado = AjusteMostrado::RegressaoY;
    else if (g.opcoes.Metodo == MetodoEstimacao::Weibayes) d.mostrado = AjusteMostrado::Weibayes;
    else d.mostrado = AjusteMostrado::Verossimilhanca;
    d.rry = Protegido<AjusteRegressao>([&] { return RegressaoYX(g.dados); });
    if (d.rry) d.vidasBRegressao = VidasBRegressao(*d.rry, g.dados.VidaMinima, percentuaisExtras);
    d.rrx = Protegido<AjusteRegressao>([&] { return RegressaoXY(g.dados); });
    d.mle = Protegido<AjusteVerossimilhanca>([&] { return Verossimilhanca(g.dados, pontos, confianca, percentuaisExtras); });
    d.melhorVidaMinima = Protegido<MelhorVidaMinima>([&] { return MelhorVida(g.dados, pontos); });
    if (d.mostrado == AjusteMostrado::Weibayes)
        d.weibayes = Protegido<ResultadoWeibayes>([&] { return WeibayesDetalhado(g, pontos, d.confiancaWeibayes, percentuaisExtras); });
    return d;
}

}  // namespace orv
