// Analysis details: both median-rank regressions, the likelihood fit with Fisher-matrix and
// likelihood-ratio bounds, B-lives, mean life and the search for the straightest minimum life.
#include "detalhes.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <functional>
#include <limits>
#include <utility>

#include <boost/math/distributions/chi_squared.hpp>
#include <boost/math/distributions/normal.hpp>
#include <boost/math/special_functions/gamma.hpp>
#include <boost/math/tools/minima.hpp>
#include <boost/math/tools/roots.hpp>

#include "numeros.h"

namespace orv {
namespace {

constexpr const char* MotivoFalhas = "fewer than two failures";
constexpr const char* MotivoConfianca = "confidence level outside (0, 1)";
constexpr const char* MotivoGrande = "too large to represent";

template <class T>
Parte<T> Presente(T valor) {
    Parte<T> p;
    p.valor = std::move(valor);
    return p;
}

template <class T>
Parte<T> Ausente(std::string motivo) {
    Parte<T> p;
    p.motivo = std::move(motivo);
    return p;
}

bool Finito(double v) { return std::isfinite(v); }

bool ConfiancaValida(double c) { return c > 0.0 && c < 1.0; }

// ---------------------------------------------------------------------------------------------
// Regressions

Parte<AjusteRegressao> RegressaoYX(const Graficos& g) {
    if (g.NumFalhas < 2) return Ausente<AjusteRegressao>(MotivoFalhas);
    if (g.NumFalhas > MaxDados) return Ausente<AjusteRegressao>("no analysis run");
    Graficos copia = g;  // the fit writes the record's latest fit
    if (!Regressao_Weibull(copia, 1, copia.NumFalhas))
        return Ausente<AjusteRegressao>("failure times equal or too close for a line");
    return Presente(AjusteRegressao{copia.BetaAtual, static_cast<double>(g.VidaMinima) + copia.EtaAtual,
                                    copia.PearsonAtual});
}

// X = ln(t - minimum life) regressed on Y = ln ln 1/(1 - median rank); beta = 1 / slope and the
// line's X at Y = 0 is ln eta. Centred sums, so clustered large times keep their digits.
Parte<AjusteRegressao> RegressaoXY(const Graficos& g) {
    const int r = g.NumFalhas;
    if (r < 2) return Ausente<AjusteRegressao>(MotivoFalhas);
    if (r > MaxDados) return Ausente<AjusteRegressao>("no analysis run");
    const double gama = g.VidaMinima;
    std::vector<double> X(static_cast<std::size_t>(r)), Y(static_cast<std::size_t>(r));
    double mx = 0.0, my = 0.0;
    for (int i = 1; i <= r; ++i) {
        const auto k = static_cast<std::size_t>(i - 1);
        X[k] = std::log(static_cast<double>(g.Tempos[i]) - gama);
        Y[k] = CoordenadaY(g, i);
        mx += X[k];
        my += Y[k];
    }
    mx /= r;
    my /= r;
    double sxx = 0.0, syy = 0.0, sxy = 0.0;
    for (std::size_t k = 0; k < X.size(); ++k) {
        sxx += (X[k] - mx) * (X[k] - mx);
        syy += (Y[k] - my) * (Y[k] - my);
        sxy += (X[k] - mx) * (Y[k] - my);
    }
    const double inclinacao = sxy / syy;
    const double beta = 1.0 / inclinacao;
    const double eta = std::exp(mx - inclinacao * my);
    const double pearson = 100.0 * sxy / std::sqrt(sxx * syy);
    if (!(Finito(beta) && beta > 0 && Finito(eta) && eta > 0 && Finito(pearson)))
        return Ausente<AjusteRegressao>("failure times equal or too close for a line");
    return Presente(AjusteRegressao{beta, gama + eta, pearson});
}

// ---------------------------------------------------------------------------------------------
// Likelihood

// The censored sample on a scaled time axis: x' = (t - minimum life) / 2^k with the largest x'
// in [1, 2), so no power or sum overflows whatever the time unit. y = ln x'.
struct Amostra {
    int r = 0;                     // failures
    int expoente = 0;              // k
    double somaYFalhas = 0.0;      // sum of y over failures
    std::vector<double> yFalhas;   // y of each failure
    std::vector<double> y, peso;   // every unit: listed points, then the unlisted ones together
    double yMax = 0.0;
};

// ln sum(peso * exp(b * y)) without overflow.
double LogSomaExp(const Amostra& a, double b) {
    double s = 0.0;
    for (std::size_t i = 0; i < a.y.size(); ++i) s += a.peso[i] * std::exp(b * (a.y[i] - a.yMax));
    return b * a.yMax + std::log(s);
}

// Log-likelihood on the scaled axis at (mu = ln eta', beta).
double LogVerossimilhanca(const Amostra& a, double mu, double beta) {
    double s = 0.0;
    for (std::size_t i = 0; i < a.y.size(); ++i) s += a.peso[i] * std::exp(beta * (a.y[i] - mu));
    return a.r * std::log(beta) + (beta - 1.0) * a.somaYFalhas - a.r * beta * mu - s;
}

// ln eta' that maximises the likelihood for a given beta: eta'^beta = sum(x'^beta) / r.
double MuPerfil(const Amostra& a, double beta) { return (LogSomaExp(a, beta) - std::log(a.r)) / beta; }

// Profile log-likelihood of beta, eta at its closed form.
double PerfilBeta(const Amostra& a, double beta) {
    return a.r * std::log(beta) + (beta - 1.0) * a.somaYFalhas - a.r * (LogSomaExp(a, beta) - std::log(a.r)) - a.r;
}

// The beta that maximises the likelihood for a fixed mu: the root of the beta derivative,
// r/beta + sum_F (y - mu) - sum w (y - mu), which falls with beta (the likelihood is concave in
// beta). Newton from the previous maximiser, kept within a factor 1024 of it; NaN when the root
// is not found there.
double BetaDadoMu(const Amostra& a, double mu, double palpite) {
    const double lMax = a.yMax - mu;
    // Above this beta the largest term exp(beta * lMax) would overflow.
    const double tetoBeta = lMax > 0 ? 700.0 / lMax : std::numeric_limits<double>::max();
    const double somaLF = a.somaYFalhas - a.r * mu;
    auto derivadas = [&](double beta) {
        double swl = 0.0, swll = 0.0;
        for (std::size_t i = 0; i < a.y.size(); ++i) {
            const double l = a.y[i] - mu;
            const double w = a.peso[i] * std::exp(beta * l);
            swl += w * l;
            swll += w * l * l;
        }
        return std::make_pair(a.r / beta + somaLF - swl, -a.r / (beta * beta) - swll);
    };
    const double inicio = std::min(palpite, 0.5 * tetoBeta);
    const double lo = inicio / 1024.0, hi = std::min(inicio * 1024.0, tetoBeta);
    try {
        std::uintmax_t iteracoes = 60;
        const double b = boost::math::tools::newton_raphson_iterate(derivadas, inicio, lo, hi, 40, iteracoes);
        if (Finito(b) && b > lo && b < hi) return b;
    } catch (const std::exception&) {
    }
    return std::numeric_limits<double>::quiet_NaN();
}

// Profile log-likelihood of mu, beta maximised; `beta` carries the last maximiser as the next
// starting guess.
double PerfilMu(const Amostra& a, double mu, double& beta) {
    const double b = BetaDadoMu(a, mu, beta);
    if (!(Finito(b) && b > 0)) return std::numeric_limits<double>::quiet_NaN();
    beta = b;
    return LogVerossimilhanca(a, mu, b);
}

// Both roots of f(u) = 0 around u0 where f(u0) > 0 and f falls away on either side: a bracket
// grown in doubling steps from `passo`, then TOMS 748. Each side is absent when not bracketed.
struct Raizes {
    std::optional<double> inferior, superior;
};

Raizes RaizesEmTorno(const std::function<double(double)>& f, double u0, double passo) {
    Raizes res;
    auto tolerancia = [](double a, double b) { return std::fabs(a - b) <= 1e-10; };
    for (const double lado : {-1.0, 1.0}) {
        double dentro = u0, fDentro = f(u0);
        double d = passo, fora = u0 + lado * d, fFora = f(fora);
        // Beyond a factor of about e^100 from the estimate the bound is taken as not found.
        while (Finito(fFora) && fFora > 0 && d < 100.0) {
            dentro = fora;
            fDentro = fFora;
            d *= 2.0;
            fora = u0 + lado * d;
            fFora = f(fora);
        }
        if (!(Finito(fFora) && fFora <= 0 && Finito(fDentro) && fDentro > 0)) continue;
        double raiz = fora;
        if (fFora < 0) {
            try {
                std::uintmax_t iteracoes = 100;
                const auto par =
                    lado < 0 ? boost::math::tools::toms748_solve(f, fora, dentro, fFora, fDentro, tolerancia, iteracoes)
                             : boost::math::tools::toms748_solve(f, dentro, fora, fDentro, fFora, tolerancia, iteracoes);
                raiz = 0.5 * (par.first + par.second);
            } catch (const std::exception&) {
                continue;
            }
            // A profile that failed somewhere inside the bracket gives no trustworthy root.
            const double resto = f(raiz);
            if (!(Finito(raiz) && Finito(resto) && std::fabs(resto) < 1e-6)) continue;
        }
        (lado < 0 ? res.inferior : res.superior) = raiz;
    }
    return res;
}

Parte<Intervalo> IntervaloDeRaizes(const Raizes& r, const std::function<double(double)>& paraTempo) {
    if (!r.inferior || !r.superior) return Ausente<Intervalo>("likelihood-ratio bound not found");
    const Intervalo i{paraTempo(*r.inferior), paraTempo(*r.superior)};
    if (!(Finito(i.inferior) && Finito(i.superior))) return Ausente<Intervalo>(std::string("bound ") + MotivoGrande);
    return Presente(i);
}

// The variances of (mu, ln beta) at the estimate, from the observed information.
struct Covariancias {
    double mumu = 0.0, tt = 0.0, mut = 0.0;
};

std::optional<Covariancias> InversaInformacao(const Amostra& a, double mu, double beta) {
    double sw = 0.0, swz = 0.0, swzz = 0.0, szF = 0.0;
    for (std::size_t i = 0; i < a.y.size(); ++i) {
        const double z = beta * (a.y[i] - mu);
        const double w = a.peso[i] * std::exp(z);
        sw += w;
        swz += w * z;
        swzz += w * z * z;
    }
    for (const double y : a.yFalhas) szF += beta * (y - mu);
    // Minus the second derivatives of the log-likelihood in (mu, theta = ln beta).
    const double Imm = beta * beta * sw;
    const double Imt = beta * (a.r - sw - swz);
    const double Itt = swz + swzz - szF;
    const double det = Imm * Itt - Imt * Imt;
    if (!(Finito(det) && Imm > 0 && Itt > 0 && det > 1e-12 * Imm * Itt)) return std::nullopt;
    return Covariancias{Itt / det, Imm / det, -Imt / det};
}

// The fit of the program's own likelihood step (which works on scaled times itself) on a copy of
// the record, so the details' shape and scale are the result table's.
struct AjusteBase {
    float beta = 0.0f;
    double eta = 0.0;  // above the minimum life
};

std::optional<AjusteBase> AjusteDoPrograma(const Graficos& g, const std::vector<PontoDado>& ordenados) {
    Graficos copia = g;
    if (!Estima_Verossimilhanca(copia, ordenados)) return std::nullopt;
    return AjusteBase{copia.BetaAtual, static_cast<double>(copia.EtaAtual)};
}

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
        b.tempo = Finito(t) ? Presente(t) : Ausente<double>(std::string("time ") + MotivoGrande);
        b.fisher = Ausente<Intervalo>("no bounds for a rank regression");
        vidas.push_back(std::move(b));
    }
    return vidas;
}

Parte<AjusteVerossimilhanca> Verossimilhanca(const Graficos& g, const std::vector<PontoDado>& pontos, double confianca,
                                              const std::vector<double>& percentuais) {
    const double gama = g.VidaMinima;
    std::vector<PontoDado> ordenados = pontos;
    std::stable_sort(ordenados.begin(), ordenados.end(),
                     [](const PontoDado& p, const PontoDado& q) { return p.tempo < q.tempo; });
    const int D = static_cast<int>(ordenados.size());
    const int N = std::max<int>(g.TamAmostra, D);

    Amostra a;
    double xMax = 0.0;
    for (const PontoDado& p : ordenados) {
        const double x = static_cast<double>(p.tempo) - gama;
        if (!(Finito(x) && x > 0)) return Ausente<AjusteVerossimilhanca>("a time is not above the minimum life");
        xMax = std::max(xMax, x);
        if (!p.suspensao) ++a.r;
    }
    if (a.r < 2) return Ausente<AjusteVerossimilhanca>(MotivoFalhas);

    const auto base = AjusteDoPrograma(g, ordenados);
    if (!base) return Ausente<AjusteVerossimilhanca>("maximum likelihood estimate outside the range 0.001 to 30");

    a.expoente = std::ilogb(xMax);
    for (const PontoDado& p : ordenados) {
        const double y = std::log(std::ldexp(static_cast<double>(p.tempo) - gama, -a.expoente));
        a.y.push_back(y);
        a.peso.push_back(1.0);
        if (!p.suspensao) {
            a.yFalhas.push_back(y);
            a.somaYFalhas += y;
        }
    }
    a.yMax = std::log(std::ldexp(xMax, -a.expoente));
    if (N > D) {  // unlisted units survive to the largest listed time
        a.y.push_back(a.yMax);
        a.peso.push_back(N - D);
    }
    const double ln2k = a.expoente * std::log(2.0);

    AjusteVerossimilhanca m;
    const double beta = base->beta;
    const double muX = std::log(base->eta);  // ln eta on the time axis, minimum life excluded
    const double muChapeu = MuPerfil(a, beta);
    const double lMax = PerfilBeta(a, beta);
    m.beta = beta;
    m.eta = gama + base->eta;
    // Each failure's density carries 1/2^k on the unscaled axis.
    m.logVerossimilhanca = lMax - a.r * ln2k;
    if (!Finito(m.logVerossimilhanca)) return Ausente<AjusteVerossimilhanca>("log-likelihood not finite");

    const bool nivel = ConfiancaValida(confianca);
    double z = 0.0, q = 0.0;
    if (nivel) {
        z = boost::math::quantile(boost::math::normal_distribution<double>(), 0.5 * (1.0 + confianca));
        q = boost::math::quantile(boost::math::chi_squared_distribution<double>(1.0), confianca);
    }

    const auto cov = InversaInformacao(a, muChapeu, beta);
    if (!nivel) {
        m.fisher = Ausente<LimitesParametros>(MotivoConfianca);
    } else if (!cov) {
        m.fisher = Ausente<LimitesParametros>("information matrix is singular");
    } else {
        const double sb = z * std::sqrt(cov->tt), se = z * std::sqrt(cov->mumu);
        const LimitesParametros l{{beta * std::exp(-sb), beta * std::exp(sb)},
                                  {gama + base->eta * std::exp(-se), gama + base->eta * std::exp(se)}};
        if (Finito(l.beta.superior) && Finito(l.eta.superior) && l.beta.inferior > 0)
            m.fisher = Presente(l);
        else
            m.fisher = Ausente<LimitesParametros>(std::string("bound ") + MotivoGrande);
    }

    if (!nivel) {
        m.razaoBeta = m.razaoEta = Ausente<Intervalo>(MotivoConfianca);
    } else {
        const double alvo = lMax - 0.5 * q;
        // Doubling steps start near the Fisher bound, where the likelihood-ratio bound lies.
        const double passoT = cov ? std::max(z * std::sqrt(cov->tt), 1e-3) : 0.5;
        const double passoM = cov ? std::max(z * std::sqrt(cov->mumu), 1e-3) : 0.5;
        const Raizes rb = RaizesEmTorno([&](double t) { return PerfilBeta(a, std::exp(t)) - alvo; }, std::log(beta),
                                        passoT);
        m.razaoBeta = IntervaloDeRaizes(rb, [](double t) { return std::exp(t); });
        double betaInterno = beta;
        const Raizes re = RaizesEmTorno([&](double mu) { return PerfilMu(a, mu, betaInterno) - alvo; }, muChapeu,
                                        passoM);
        m.razaoEta = IntervaloDeRaizes(re, [&](double mu) { return gama + std::ldexp(std::exp(mu), a.expoente); });
    }

    // B-lives: ln t_p = mu + ln(-ln(1 - p)) / beta, delta method on the log for the bounds.
    for (const double p : ListaPercentuais(percentuais)) {
        VidaB b;
        b.percentual = p;
        const double c = std::log(-std::log1p(-p / 100.0));
        const double lnT = muX + c / beta;
        const double t = gama + std::exp(lnT);
        if (!Finito(t)) {
            b.tempo = Ausente<double>(std::string("time ") + MotivoGrande);
            b.fisher = Ausente<Intervalo>(std::string("time ") + MotivoGrande);
        } else {
            b.tempo = Presente(t);
            if (!nivel) {
                b.fisher = Ausente<Intervalo>(MotivoConfianca);
            } else if (!cov) {
                b.fisher = Ausente<Intervalo>("information matrix is singular");
            } else {
                const double d = c / beta;
                const double var = cov->mumu + d * d * cov->tt - 2.0 * d * cov->mut;
                const double s = z * std::sqrt(std::max(var, 0.0));
                const Intervalo i{gama + std::exp(lnT - s), gama + std::exp(lnT + s)};
                b.fisher = Finito(i.superior) ? Presente(i) : Ausente<Intervalo>(std::string("bound ") + MotivoGrande);
            }
        }
        m.vidasB.push_back(std::move(b));
    }

    const double media = gama + std::exp(muX + boost::math::lgamma(1.0 + 1.0 / beta));
    m.vidaMedia = Finito(media) ? Presente(media) : Ausente<double>(std::string("mean life ") + MotivoGrande);
    return Presente(std::move(m));
}

// ---------------------------------------------------------------------------------------------
// Best minimum life

// Pearson coefficient (a fraction) of the failures' Weibull-paper points with minimum life gama;
// -infinity when the points give no line.
double PearsonCom(const std::vector<double>& t, const std::vector<double>& yCentrado, double gama,
                  std::vector<double>& x) {
    const std::size_t n = t.size();
    double mx = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
        x[i] = std::log(t[i] - gama);
        mx += x[i];
    }
    mx /= static_cast<double>(n);
    double sxx = 0.0, sxy = 0.0, syy = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
        const double dx = x[i] - mx;
        sxx += dx * dx;
        sxy += dx * yCentrado[i];
        syy += yCentrado[i] * yCentrado[i];
    }
    const double rho = sxy / std::sqrt(sxx * syy);
    return Finito(rho) ? rho : -std::numeric_limits<double>::infinity();
}

// Scan, then Brent between the best scan point's neighbours. The search variable is
// v = -ln(1 - gama/T): gama = 0 at v = 0 and the resolution stays relative to T - gama as gama
// nears the smallest listed time T (Calc refuses a minimum life at or above any listed time, not
// only the failures). It ends at the largest float below T; ties keep the smaller minimum life.
Parte<MelhorVidaMinima> MelhorVida(const Graficos& g, const std::vector<PontoDado>& pontos) {
    const int r = g.NumFalhas;
    if (r < 2) return Ausente<MelhorVidaMinima>(MotivoFalhas);
    if (r > MaxDados) return Ausente<MelhorVidaMinima>("no analysis run");
    float menor = g.Tempos[1];
    for (const PontoDado& p : pontos) menor = std::min(menor, p.tempo);
    if (!(menor > 0)) return Ausente<MelhorVidaMinima>("a listed time is not above 0");
    const double T = menor;
    const float maiorGama = std::nextafter(menor, 0.0f);

    std::vector<double> t(static_cast<std::size_t>(r)), y(static_cast<std::size_t>(r)), x(static_cast<std::size_t>(r));
    double my = 0.0;
    for (int i = 1; i <= r; ++i) {
        t[static_cast<std::size_t>(i - 1)] = g.Tempos[i];
        y[static_cast<std::size_t>(i - 1)] = CoordenadaY(g, i);
        my += y[static_cast<std::size_t>(i - 1)];
    }
    my /= r;
    for (double& v : y) v -= my;

    const double vMax = -std::log1p(-static_cast<double>(maiorGama) / T);
    auto gamaDe = [&](double v) { return std::min(-T * std::expm1(-v), static_cast<double>(maiorGama)); };
    auto rho = [&](double v) { return PearsonCom(t, y, gamaDe(v), x); };

    const double rhoZero = rho(0.0);
    if (!Finito(rhoZero)) return Ausente<MelhorVidaMinima>("failure times equal or too close for a line");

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
    if (!(gamaF >= 0.0f && gamaF < menor)) return Ausente<MelhorVidaMinima>("the line is straightest at a minimum life of 0");
    const double rhoF = PearsonCom(t, y, gamaF, x);
    // A gain below this is rounding, not a straighter line.
    constexpr double Empate = 1e-9;
    if (gamaF == 0.0f || !(rhoF > rhoZero + Empate))
        return Ausente<MelhorVidaMinima>("the line is straightest at a minimum life of 0");
    return Presente(MelhorVidaMinima{gamaF, 100.0 * rhoF});
}

// A part whose numerics throw (Boost.Math reports its failures so) is absent, not fatal.
template <class T, class F>
Parte<T> Protegido(F calcula) {
    try {
        return calcula();
    } catch (const std::exception&) {
        return Ausente<T>("numerical failure");
    }
}

}  // namespace

DetalhesAnalise Calcula_Detalhes(const Graficos& g, const std::vector<PontoDado>& pontos, double confianca,
                                 const std::vector<double>& percentuaisExtras) {
    DetalhesAnalise d;
    d.confianca = confianca;
    d.vidaMinima = g.VidaMinima;
    d.tamanhoAmostra = g.TamAmostra;
    // A split leaves period ends (or more than one period); without one the run fitted by the
    // method it stores.
    const int periodos = (g.Beta[1] > 0) + (g.Beta[2] > 0) + (g.Beta[3] > 0);
    if (g.FimPeriodo[1] > 0 || g.FimPeriodo[2] > 0 || periodos > 1) d.mostrado = AjusteMostrado::Periodos;
    else d.mostrado = g.Metodo == "G" ? AjusteMostrado::RegressaoY : AjusteMostrado::Verossimilhanca;
    d.rry = Protegido<AjusteRegressao>([&] { return RegressaoYX(g); });
    if (d.rry) d.vidasBRegressao = VidasBRegressao(*d.rry, g.VidaMinima, percentuaisExtras);
    d.rrx = Protegido<AjusteRegressao>([&] { return RegressaoXY(g); });
    d.mle = Protegido<AjusteVerossimilhanca>([&] { return Verossimilhanca(g, pontos, confianca, percentuaisExtras); });
    d.melhorVidaMinima = Protegido<MelhorVidaMinima>([&] { return MelhorVida(g, pontos); });
    return d;
}

}  // namespace orv
