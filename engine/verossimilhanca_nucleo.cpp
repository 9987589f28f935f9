// The censored-Weibull likelihood: preparing a sample, the one-pass kernel (log-likelihood,
// gradient and observed information in mu = ln eta, b = ln beta), the Newton fitter for one or
// several samples with a shared shape, profiles, likelihood-ratio bounds and contours.
#include "verossimilhanca.h"

#include "textos.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "politica_boost.h"

#include <boost/math/distributions/chi_squared.hpp>
#include <boost/math/distributions/normal.hpp>

namespace orv {
namespace {

constexpr double Ln2 = 0.693147180559945309417232121458;
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// Shape limits beyond which an iterate counts as running off. Below 1e-4 a Weibull's log
// cumulative hazard z moves by less than 0.02 over the whole float range of times (a factor
// e^200), too little for data to tell it from the limit beta -> 0; above 1e8 F rises from 0 to 1
// within a relative 1e-7 of time, finer than a float time.
const double BMinimo = std::log(1e-4), BMaximo = std::log(1e8);
// A scale whose every z = beta (y - mu) lies beyond this has left the data behind.
constexpr double ZFora = 700.0;
// Newton steps shorter than this (in ln beta and in beta x ln eta) end the iteration.
constexpr double PassoFinal = 1e-10;

bool Finito(double v) { return std::isfinite(v); }

// A step too short to matter: below PassoFinal once scaled, or within a few rounding units of
// the value it moves (with beta in the millions, beta x the rounding of ln eta alone exceeds
// PassoFinal).
bool PassoDesprezivel(double passo, double valor, double escala) {
    return escala * std::fabs(passo) < PassoFinal ||
           std::fabs(passo) <= 16.0 * std::numeric_limits<double>::epsilon() * std::max(1.0, std::fabs(valor));
}

// ln(1 - exp(-h)) for h >= 0, accurate at both ends.
double Log1MenosExpNeg(double h) { return h <= Ln2 ? std::log(-std::expm1(-h)) : std::log1p(-std::exp(-h)); }

}  // namespace

const char* TextoMotivoAjuste(MotivoAjuste motivo) {
    const auto i = static_cast<std::size_t>(motivo);
    return i < std::size(textos::MotivosAjuste) ? textos::MotivosAjuste[i].ingles : "";
}


Observacao ObservacaoDaLinha(double tempo, bool falha, double quantidade, std::optional<double> desde) {
    Observacao o;
    o.tempo = tempo;
    o.quantidade = quantidade;
    if (!falha) o.tipo = Censura::Direita;
    else if (!desde || *desde == tempo) o.tipo = Censura::Exata;
    else if (*desde == 0.0) o.tipo = Censura::Esquerda;
    else {
        o.tipo = Censura::Intervalo;
        o.desde = *desde;
    }
    return o;
}

double AmostraWeibull::logEscala() const { return expoente * Ln2; }

AmostraWeibull AmostraWeibull::Prepara(std::span<const Observacao> linhas) {
    AmostraWeibull a;
    std::vector<double> tempos;
    tempos.reserve(linhas.size() + 16);
    for (std::size_t i = 0; i < linhas.size(); ++i) {
        const Observacao& o = linhas[i];
        const bool intervalo = o.tipo == Censura::Intervalo;
        const bool ok = Finito(o.tempo) && o.tempo > 0 && Finito(o.quantidade) && o.quantidade > 0 &&
                        (!intervalo || (Finito(o.desde) && o.desde > 0 && o.desde < o.tempo));
        if (!ok) {
            a.linhaInvalida = i;
            return a;
        }
        tempos.push_back(o.tempo);
        if (intervalo) tempos.push_back(o.desde);
    }
    if (tempos.empty()) {
        a.motivo = MotivoAjuste::SemFalhas;
        return a;
    }
    // Field data come mostly sorted, with runs of equal times.
    if (!std::is_sorted(tempos.begin(), tempos.end())) std::sort(tempos.begin(), tempos.end());
    tempos.erase(std::unique(tempos.begin(), tempos.end()), tempos.end());

    a.expoente = std::ilogb(tempos.back());
    const std::size_t D = tempos.size();
    a.y.resize(D);
    for (std::size_t j = 0; j < D; ++j) a.y[j] = std::log(std::ldexp(tempos[j], -a.expoente));
    a.pesoExata.assign(D, 0.0);
    a.pesoDireita.assign(D, 0.0);
    a.pesoEsquerda.assign(D, 0.0);

    auto indice = [&tempos](double t) {
        return static_cast<std::uint32_t>(std::lower_bound(tempos.begin(), tempos.end(), t) - tempos.begin());
    };
    std::vector<Intervalo> intervalos;
    for (std::size_t i = 0; i < linhas.size(); ++i) {
        const Observacao& o = linhas[i];
        const std::uint32_t j = indice(o.tempo);
        if (!Finito(a.y[j])) {  // a time so far below the largest that it vanishes on the scaled axis
            a.linhaInvalida = i;
            return a;
        }
        a.unidades += o.quantidade;
        if (o.tipo != Censura::Direita) a.falhas += o.quantidade;
        switch (o.tipo) {
        case Censura::Exata: a.pesoExata[j] += o.quantidade; break;
        case Censura::Direita: a.pesoDireita[j] += o.quantidade; break;
        case Censura::Esquerda: a.pesoEsquerda[j] += o.quantidade; break;
        case Censura::Intervalo: {
            const std::uint32_t k = indice(o.desde);
            if (!Finito(a.y[k])) {
                a.linhaInvalida = i;
                return a;
            }
            intervalos.push_back({k, j, a.y[j] - a.y[k], o.quantidade});
            break;
        }
        }
    }
    auto antes = [](const Intervalo& p, const Intervalo& q) {
        return p.inferior != q.inferior ? p.inferior < q.inferior : p.superior < q.superior;
    };
    if (!std::is_sorted(intervalos.begin(), intervalos.end(), antes))
        std::sort(intervalos.begin(), intervalos.end(), antes);
    for (const Intervalo& v : intervalos) {
        if (!a.intervalos.empty() && a.intervalos.back().inferior == v.inferior &&
            a.intervalos.back().superior == v.superior)
            a.intervalos.back().peso += v.peso;
        else
            a.intervalos.push_back(v);
    }
    for (std::size_t j = 0; j < D; ++j) {
        if (a.pesoEsquerda[j] > 0) a.comEsquerda.push_back(static_cast<std::uint32_t>(j));
        a.somaPesoExata += a.pesoExata[j];
        a.somaPesoExataY += a.pesoExata[j] * a.y[j];
    }
    a.motivo = MotivoAjuste::Convergiu;
    return a;
}

namespace {

// Scratch for the z and H of every distinct time, kept between passes of one thread.
struct Rascunho {
    std::vector<double> z, H;
};
Rascunho& RascunhoDaThread() {
    thread_local Rascunho r;
    return r;
}

// The kernel on the scaled axis (muS = mu - expoente ln 2). One pass over the distinct times,
// then one over the intervals. z = beta (y - muS), H = exp(z) the cumulative hazard, and for each
// kind of row the log-likelihood term g(z) with g' and g'' give, through dz/dmu = -beta and
// dz/db = z, the derivatives in (mu, b).
Avaliacao AvaliaEscalada(const AmostraWeibull& a, double muS, double b) {
    Avaliacao v;
    const double beta = std::exp(b);
    const std::size_t D = a.y.size();
    const bool comIntervalos = !a.intervalos.empty();
    Rascunho& r = RascunhoDaThread();
    if (comIntervalos) {
        r.z.resize(D);
        r.H.resize(D);
    }
    double S0 = 0.0, S1 = 0.0, S2 = 0.0;
    double l = 0.0, gMu = 0.0, gB = 0.0, iMM = 0.0, iMB = 0.0, iBB = 0.0;
    auto somaTermo = [&](double w, double z, double g, double g1, double g2) {
        // g1, g2: first and second derivative of the row's term in z.
        l += w * g;
        gMu -= w * g1 * beta;
        gB += w * g1 * z;
        iMM -= w * g2 * beta * beta;
        iMB += w * beta * (g2 * z + g1);
        iBB -= w * (g2 * z * z + g1 * z);
    };
    std::size_t proximaEsquerda = 0;
    for (std::size_t j = 0; j < D; ++j) {
        const double z = beta * (a.y[j] - muS);
        const double H = std::exp(z);
        const double w = a.pesoExata[j] + a.pesoDireita[j];
        if (w > 0) {
            const double wH = w * H;
            S0 += wH;
            S1 += wH * z;
            S2 += wH * z * z;
        }
        if (comIntervalos) {
            r.z[j] = z;
            r.H[j] = H;
        }
        if (proximaEsquerda < a.comEsquerda.size() && a.comEsquerda[proximaEsquerda] == j) {
            ++proximaEsquerda;
            // ln F = ln(1 - exp(-H)): g' = H / (e^H - 1), g'' = g' (1 - H - g').
            double g = 0.0, g1 = 0.0, g2 = 0.0;  // past z = 700, F = 1 to the last bit
            if (z <= ZFora) {
                g = H < 1e-10 ? z - 0.5 * H : Log1MenosExpNeg(H);
                g1 = H < 1e-10 ? 1.0 - 0.5 * H : H / std::expm1(H);
                g2 = g1 == 0.0 ? 0.0 : g1 * (1.0 - H - g1);
            }
            somaTermo(a.pesoEsquerda[j], z, g, g1, g2);
        }
    }
    // Exact failures ln f = b - ln t + z - H and suspensions -H, summed through S0, S1, S2.
    const double r0 = a.somaPesoExata;
    const double zF = beta * (a.somaPesoExataY - muS * r0);
    l += r0 * b - (a.somaPesoExataY + r0 * a.logEscala()) + zF - S0;
    gMu += beta * (S0 - r0);
    gB += r0 + zF - S1;
    iMM += beta * beta * S0;
    iMB += beta * (r0 - S0 - S1);
    iBB += S1 + S2 - zF;

    // Intervals: ln(S(l) - S(u)) = -H_l + ln(1 - exp(-(H_u - H_l))). Its derivatives in zl and zu
    // are taken in forms that neither overflow nor cancel when one hazard is huge or tiny.
    for (const AmostraWeibull::Intervalo& iv : a.intervalos) {
        const double zl = r.z[iv.inferior], zu = r.z[iv.superior];
        const double Hl = r.H[iv.inferior], Hu = r.H[iv.superior];
        const double dz = beta * iv.dy;
        double g, rl, ru, lll, luu, llu;  // the term, d/dzl, d/dzu and the second derivatives
        if (dz > ZFora || Hl * std::expm1(dz) > ZFora) {
            // S(u) is nothing beside S(l): the term is -H_l, as for a suspension at l.
            g = -Hl;
            rl = lll = -Hl;
            ru = luu = llu = 0.0;
        } else {
            const double em = std::expm1(dz);
            const double dH = Hl * em;
            double lnD;
            if (Hu < 1e-8) {
                // Both hazards tiny: ln(1 - e^-dH) ~ ln dH - dH / 2, with ln dH taken in logs so
                // that it survives when H itself underflows.
                const double lnDH = dz > 30 ? zu + std::log1p(-std::exp(-dz)) : zl + std::log(em);
                lnD = lnDH - 0.5 * dH;
            } else {
                lnD = Log1MenosExpNeg(dH);
            }
            g = -Hl + lnD;
            // q = dH / (1 - e^-dH) and p = dH / (e^dH - 1), both 1 as dH -> 0.
            const double q = dH > 1e-300 ? dH / -std::expm1(-dH) : 1.0;
            const double pq = dH > 1e-300 ? dH / std::expm1(dH) : 1.0;
            rl = -q / em;                          // -H_l / (1 - e^-dH)
            ru = pq * (em + 1.0) / em;             // H_u / (e^dH - 1)
            lll = rl * (1.0 + pq / em);            // (1 - H_l) rl - rl^2
            luu = ru == 0.0 ? 0.0 : ru * (1.0 - Hu - ru);
            llu = -rl * ru;
        }
        const double w = iv.peso;
        l += w * g;
        gMu -= w * beta * (rl + ru);
        gB += w * (rl * zl + ru * zu);
        iMM -= w * beta * beta * (lll + 2.0 * llu + luu);
        iMB += w * beta * (lll * zl + llu * zu + llu * zl + luu * zu + rl + ru);
        iBB -= w * (lll * zl * zl + 2.0 * llu * zl * zu + luu * zu * zu + rl * zl + ru * zu);
    }
    v.l = l;
    v.dMu = gMu;
    v.dB = gB;
    v.iMuMu = iMM;
    v.iMuB = iMB;
    v.iBB = iBB;
    v.finita = Finito(l) && Finito(gMu) && Finito(gB) && Finito(iMM) && Finito(iMB) && Finito(iBB);
    return v;
}

// ---------------------------------------------------------------------------------------------
// Starting values

// The spread of the failures' log-times (exact ones, interval midpoints, left-censored a little
// below their inspection) gives the start's shape: for a Weibull the log-time's standard
// deviation is pi / (beta sqrt 6). Pooled within samples for a shared shape.
double FormaInicial(std::span<const AmostraWeibull* const> amostras) {
    double soma2 = 0.0, peso = 0.0;
    for (const AmostraWeibull* a : amostras) {
        double sw = 0.0, swy = 0.0, swyy = 0.0;
        auto soma = [&](double w, double y) {
            sw += w;
            swy += w * y;
            swyy += w * y * y;
        };
        for (std::size_t j = 0; j < a->y.size(); ++j) {
            if (a->pesoExata[j] > 0) soma(a->pesoExata[j], a->y[j]);
            if (a->pesoEsquerda[j] > 0) soma(a->pesoEsquerda[j], a->y[j] - 1.0);
        }
        for (const auto& iv : a->intervalos) soma(iv.peso, 0.5 * (a->y[iv.inferior] + a->y[iv.superior]));
        if (sw <= 0) continue;
        const double m = swy / sw;
        soma2 += std::max(swyy - sw * m * m, 0.0);
        peso += sw;
    }
    const double dp = peso > 0 ? std::sqrt(soma2 / peso) : 0.0;
    if (!(dp > 1e-12)) return 0.0;
    return std::log(std::clamp(1.2825 / dp, 0.05, 20.0));
}

// The scale that fits the start's shape if every unit were an exact failure or suspension at its
// largest known time: eta^beta = sum(w x^beta) / failures, in logs.
double MuInicial(const AmostraWeibull& a, double b) {
    const double beta = std::exp(b);
    const double yMax = a.y.back();
    double s = 0.0;
    for (std::size_t j = 0; j < a.y.size(); ++j) {
        const double w = a.pesoExata[j] + a.pesoDireita[j] + a.pesoEsquerda[j];
        if (w > 0) s += w * std::exp(beta * (a.y[j] - yMax));
    }
    for (const auto& iv : a.intervalos) s += iv.peso * std::exp(beta * (a.y[iv.superior] - yMax));
    return yMax + (std::log(s) - std::log(a.falhas)) / beta;
}

// ---------------------------------------------------------------------------------------------
// One-parameter maximisations (each a Newton iteration with step halving)

// Best muS for a fixed b: the log-likelihood is concave in mu (the extreme-value density and
// survival are log-concave), so Newton with halving finds it.
std::optional<double> MaximizaMu(const AmostraWeibull& a, double b, double muS, Avaliacao* final = nullptr) {
    const double beta = std::exp(b);
    Avaliacao v = AvaliaEscalada(a, muS, b);
    if (!v.finita) {
        muS = MuInicial(a, b);
        v = AvaliaEscalada(a, muS, b);
        if (!v.finita) return std::nullopt;
    }
    for (int it = 0; it < 200; ++it) {
        double d = v.iMuMu > 0 ? v.dMu / v.iMuMu : (v.dMu > 0 ? 1.0 : -1.0) / beta;
        d = std::clamp(d, -10.0 / beta, 10.0 / beta);
        if (PassoDesprezivel(d, muS, beta)) {
            if (final) *final = v;
            return muS;
        }
        bool aceito = false;
        for (double t = 1.0; t > 1e-12; t *= 0.5) {
            const Avaliacao n = AvaliaEscalada(a, muS + t * d, b);
            if (n.finita && (n.l >= v.l || std::fabs(t * d) * beta < 1e-7)) {
                muS += t * d;
                v = n;
                aceito = true;
                break;
            }
        }
        if (!aceito) {
            if (final) *final = v;
            return std::fabs(d) * beta < 1e-6 ? std::optional<double>(muS) : std::nullopt;
        }
        if (beta * (a.y.back() - muS) < -ZFora || beta * (a.y.front() - muS) > ZFora) return std::nullopt;
    }
    return std::nullopt;
}

// Best b for a fixed muS (no concavity promised: a step that is not uphill becomes a unit step
// uphill, and halving keeps every step uphill).
std::optional<double> MaximizaB(const AmostraWeibull& a, double muS, double b, Avaliacao* final = nullptr) {
    Avaliacao v = AvaliaEscalada(a, muS, b);
    if (!v.finita) return std::nullopt;
    for (int it = 0; it < 200; ++it) {
        double d = v.iBB > 0 ? v.dB / v.iBB : (v.dB > 0 ? 1.0 : -1.0);
        d = std::clamp(d, -1.0, 1.0);
        if (PassoDesprezivel(d, b, 1.0) && v.iBB > 0) {
            if (final) *final = v;
            return b;
        }
        bool aceito = false;
        for (double t = 1.0; t > 1e-12; t *= 0.5) {
            const Avaliacao n = AvaliaEscalada(a, muS, b + t * d);
            if (n.finita && (n.l >= v.l || std::fabs(t * d) < 1e-7)) {
                b += t * d;
                v = n;
                aceito = true;
                break;
            }
        }
        if (!aceito) {
            if (final) *final = v;
            return std::fabs(d) < 1e-6 ? std::optional<double>(b) : std::nullopt;
        }
        if (b < BMinimo || b > BMaximo) return std::nullopt;
    }
    return std::nullopt;
}

// True when one instant t* lies in every failure's window (exact failures at t* itself, left-
// and interval-censored ones with t* in (from, time]) and no suspension beyond it (none at it
// either, unless failures are exact there). A Weibull as steep as one likes, its scale at t*,
// then fits every row better than any other: the likelihood rises without bound in beta.
bool FalhasNumInstante(const AmostraWeibull& a) {
    const long D = static_cast<long>(a.y.size());
    long exata = -1, menorSuperior = D, maiorInferior = -1, maiorSuspensao = -1;
    for (long j = 0; j < D; ++j) {
        if (a.pesoExata[j] > 0) {
            if (exata >= 0) return false;  // two distinct exact failure times
            exata = j;
        }
        if (a.pesoEsquerda[j] > 0) menorSuperior = std::min(menorSuperior, j);
        if (a.pesoDireita[j] > 0) maiorSuspensao = j;
    }
    for (const auto& iv : a.intervalos) {
        menorSuperior = std::min(menorSuperior, static_cast<long>(iv.superior));
        maiorInferior = std::max(maiorInferior, static_cast<long>(iv.inferior));
    }
    if (exata >= 0) return maiorSuspensao <= exata && maiorInferior < exata && exata <= menorSuperior;
    return std::max(maiorInferior, maiorSuspensao) < menorSuperior;
}

// Current-status data (every unit seen once: found failed, or still running) whose fraction
// found failed does not grow with time: its isotonic regression (pool adjacent violators) is one
// constant, which is the best any distribution does, and a Weibull only approaches a constant F
// as beta -> 0 with beta ln eta held. There is then no interior maximum.
bool FracaoConstante(const AmostraWeibull& a) {
    if (a.somaPesoExata > 0 || !a.intervalos.empty()) return false;
    struct Bloco {
        double falhas, total;
    };
    std::vector<Bloco> blocos;
    for (std::size_t j = 0; j < a.y.size(); ++j) {
        Bloco b{a.pesoEsquerda[j], a.pesoEsquerda[j] + a.pesoDireita[j]};
        // Merge while the fraction before is above this one's.
        while (!blocos.empty() && blocos.back().falhas * b.total >= b.falhas * blocos.back().total) {
            b.falhas += blocos.back().falhas;
            b.total += blocos.back().total;
            blocos.pop_back();
        }
        blocos.push_back(b);
    }
    return blocos.size() == 1;
}

// The log-likelihood that current-status samples approach as beta -> 0 with beta ln eta held:
// each sample's F the same at every time, at its fraction failed. Absent when a sample has exact
// or interval-censored rows, whose probabilities then vanish.
std::optional<double> LimiteFormaZero(std::span<const AmostraWeibull* const> amostras) {
    double l = 0.0;
    for (const AmostraWeibull* a : amostras) {
        if (a->somaPesoExata > 0 || !a->intervalos.empty()) return std::nullopt;
        const double p = a->falhas / a->unidades;
        if (!(p > 0 && p < 1)) return std::nullopt;
        l += a->falhas * std::log(p) + (a->unidades - a->falhas) * std::log1p(-p);
    }
    return l;
}

// ---------------------------------------------------------------------------------------------
// Newton for k samples with one shape. Each sample's scale is carried as psi = mu + c / beta,
// the log of the quantile at the fraction p of its units that failed (c = ln(-ln(1 - p)); c = 0,
// psi = mu, when every unit failed). With heavy censoring, or when nearly all failed early, the
// likelihood's ridge runs along mu ~ y - c / beta, curved in (mu, b) and nearly straight in
// (psi, b): Newton follows it in a few steps instead of dozens. The information is an arrowhead
// (each psi meets only b), so the step comes from a Schur complement.

struct Iterado {
    std::vector<double> mu;  // scaled
    double b = 0.0;
    std::vector<Avaliacao> v;
    double l = 0.0;
    bool finita = false;
};

void AvaliaTodos(std::span<const AmostraWeibull* const> amostras, Iterado& it) {
    it.v.resize(amostras.size());
    it.l = 0.0;
    it.finita = true;
    for (std::size_t i = 0; i < amostras.size(); ++i) {
        it.v[i] = AvaliaEscalada(*amostras[i], it.mu[i], it.b);
        it.l += it.v[i].l;
        it.finita = it.finita && it.v[i].finita;
    }
    it.finita = it.finita && Finito(it.l);
}

double ConstantePsi(const AmostraWeibull& a) {
    const double p = a.falhas / a.unidades;
    if (!(p < 1.0)) return 0.0;
    return std::log(-std::log1p(-std::clamp(p, 1e-12, 0.999)));
}

// The derivatives in (psi, b), from those in (mu, b) with mu = psi - c e^-b (s = c e^-b).
Avaliacao EmPsi(const Avaliacao& v, double s) {
    Avaliacao w = v;
    w.dB = v.dB + s * v.dMu;
    w.iMuB = v.iMuB + s * v.iMuMu;
    w.iBB = v.iBB + 2.0 * s * v.iMuB + s * s * v.iMuMu + s * v.dMu;
    return w;
}

// The step (dpsi_1 .. dpsi_k, db) solving (I + lambda diag) d = gradient; false when that matrix
// is not positive definite.
bool PassoNewton(const std::vector<Avaliacao>& vs, double lambda, std::vector<double>& dPsi, double& dB) {
    const std::size_t k = vs.size();
    double gB = 0.0, iBB = 0.0;
    for (const Avaliacao& v : vs) {
        gB += v.dB;
        iBB += v.iBB;
    }
    double c = iBB + lambda * std::max(std::fabs(iBB), 1.0);
    double rhs = gB;
    std::vector<double> A(k);
    for (std::size_t i = 0; i < k; ++i) {
        const Avaliacao& v = vs[i];
        A[i] = v.iMuMu + lambda * std::max(std::fabs(v.iMuMu), 1.0);
        if (!(A[i] > 0)) return false;
        c -= v.iMuB * v.iMuB / A[i];
        rhs -= v.iMuB * v.dMu / A[i];
    }
    if (!(c > 0) || !Finito(c)) return false;
    dB = rhs / c;
    dPsi.resize(k);
    for (std::size_t i = 0; i < k; ++i) dPsi[i] = (vs[i].dMu - vs[i].iMuB * dB) / A[i];
    return Finito(dB);
}

struct ResultadoNewton {
    MotivoAjuste motivo = MotivoAjuste::SemConvergencia;
    Iterado final;
    int iteracoes = 0;
};

// Why no interior maximum exists, when the data alone show it; Convergiu when they do not.
MotivoAjuste SemMaximoAparente(std::span<const AmostraWeibull* const> amostras) {
    bool todasNumInstante = true, todasNumTempo = true, todasConstantes = true;
    for (const AmostraWeibull* a : amostras) {
        if (!a->valida()) return a->motivo;
        if (!(a->falhas > 0)) return MotivoAjuste::SemFalhas;
        todasNumInstante = todasNumInstante && FalhasNumInstante(*a);
        todasNumTempo = todasNumTempo && a->y.size() == 1;
        todasConstantes = todasConstantes && FracaoConstante(*a);
    }
    if (todasNumInstante) return MotivoAjuste::FormaSemLimite;
    if (todasNumTempo) return MotivoAjuste::UmSoTempo;
    return todasConstantes ? MotivoAjuste::FormaTendeAZero : MotivoAjuste::Convergiu;
}

// One Newton run from the start's shape b0 (the scales start at their best for it).
ResultadoNewton Itera(std::span<const AmostraWeibull* const> amostras, const OpcoesAjuste& opcoes, double b0) {
    ResultadoNewton res;
    const std::size_t k = amostras.size();
    Iterado& it = res.final;
    it.b = b0;
    it.mu.resize(k);
    std::vector<double> cPsi(k);
    const std::optional<double> limiteConstante = LimiteFormaZero(amostras);
    for (std::size_t i = 0; i < k; ++i) {
        const double m0 = MuInicial(*amostras[i], it.b);
        it.mu[i] = MaximizaMu(*amostras[i], it.b, m0).value_or(m0);
        cPsi[i] = ConstantePsi(*amostras[i]);
    }
    AvaliaTodos(amostras, it);
    if (!it.finita) {
        res.motivo = MotivoAjuste::SemConvergencia;
        return res;
    }
    std::vector<double> dPsi, psi(k);
    std::vector<Avaliacao> vPsi(k);
    double dB = 0.0;
    for (res.iteracoes = 0; res.iteracoes < opcoes.maxIteracoes;) {
        const double beta = std::exp(it.b);
        for (std::size_t i = 0; i < k; ++i) {
            psi[i] = it.mu[i] + cPsi[i] / beta;
            vPsi[i] = EmPsi(it.v[i], cPsi[i] / beta);
        }
        const bool definida = PassoNewton(vPsi, 0.0, dPsi, dB);
        if (!definida) {
            // Not uphill by Newton: a Levenberg shift, grown until the matrix is positive definite.
            bool achou = false;
            for (double lambda = 1e-4; lambda < 1e12 && !achou; lambda *= 10.0) achou = PassoNewton(vPsi, lambda, dPsi, dB);
            if (!achou) {
                res.motivo = MotivoAjuste::SemConvergencia;
                return res;
            }
        }
        double passoPsi = 0.0;
        for (std::size_t i = 0; i < k; ++i) passoPsi = std::max(passoPsi, beta * std::fabs(dPsi[i]));
        const double tamanho = std::max(std::fabs(dB), passoPsi);
        // Steps capped at a factor e in beta and a change of 10 in z, direction kept.
        const double fator = std::min({1.0, 1.0 / std::max(std::fabs(dB), 1e-300), 10.0 / std::max(passoPsi, 1e-300)});

        Iterado tentativa = it;
        bool aceito = false;
        double t = fator;
        for (int meia = 0; meia < 60; ++meia, t *= 0.5) {
            tentativa.b = it.b + t * dB;
            const double novoBeta = std::exp(tentativa.b);
            for (std::size_t i = 0; i < k; ++i) tentativa.mu[i] = psi[i] + t * dPsi[i] - cPsi[i] / novoBeta;
            AvaliaTodos(amostras, tentativa);
            // Near the maximum the change in l is rounding: small steps are taken as they come.
            if (tentativa.finita && (tentativa.l >= it.l || t * tamanho < 1e-6)) {
                aceito = true;
                break;
            }
        }
        if (!aceito) {
            res.motivo = definida && tamanho < 1e-6 ? MotivoAjuste::Convergiu : MotivoAjuste::SemConvergencia;
            return res;
        }
        ++res.iteracoes;
        it = std::move(tentativa);
        bool desprezivel = PassoDesprezivel(dB, it.b, 1.0);
        for (std::size_t i = 0; i < k; ++i) desprezivel = desprezivel && PassoDesprezivel(dPsi[i], psi[i], beta);
        if (definida && t == 1.0 && desprezivel) {
            res.motivo = MotivoAjuste::Convergiu;
            return res;
        }
        if (it.b > BMaximo) {
            res.motivo = MotivoAjuste::FormaSemLimite;
            return res;
        }
        // Current-status data approach the supremum of a constant F slowly as beta -> 0; within
        // a relative 1e-6 of it, heading down, the run has found where it goes.
        const bool rumoAZero = dB < 0 && it.b < std::log(0.01) && limiteConstante &&
                               *limiteConstante - it.l <= 1e-6 * std::max(1.0, std::fabs(*limiteConstante));
        if (it.b < BMinimo || rumoAZero) {
            res.motivo = MotivoAjuste::FormaTendeAZero;
            return res;
        }
        const double novoBeta = std::exp(it.b);
        for (std::size_t i = 0; i < k; ++i) {
            const AmostraWeibull& a = *amostras[i];
            if (novoBeta * (a.y.back() - it.mu[i]) < -ZFora || novoBeta * (a.y.front() - it.mu[i]) > ZFora) {
                res.motivo = MotivoAjuste::VidaSemLimite;
                return res;
            }
        }
    }
    res.motivo = MotivoAjuste::SemConvergencia;
    return res;
}

ResultadoNewton Newton(std::span<const AmostraWeibull* const> amostras, const OpcoesAjuste& opcoes) {
    ResultadoNewton res;
    if (amostras.empty()) {
        res.motivo = MotivoAjuste::DadosInvalidos;
        return res;
    }
    res.motivo = SemMaximoAparente(amostras);
    if (res.motivo != MotivoAjuste::Convergiu) return res;
    res = Itera(amostras, opcoes, FormaInicial(amostras));
    if (res.motivo == MotivoAjuste::Convergiu || res.final.mu.empty()) return res;
    // Censored data can hold a maximum apart from where the first run headed: other starting
    // shapes are tried, and an interior maximum found counts unless the first run had already
    // climbed above it on its way out.
    int passos = res.iteracoes;
    for (const double beta0 : {0.5, 2.0, 5.0, 0.2}) {
        if (passos >= opcoes.maxIteracoes) break;
        ResultadoNewton outro = Itera(amostras, OpcoesAjuste{opcoes.maxIteracoes - passos}, std::log(beta0));
        passos += outro.iteracoes;
        if (outro.motivo == MotivoAjuste::Convergiu &&
            !(res.final.finita && res.final.l > outro.final.l + 1e-9 * std::fabs(outro.final.l))) {
            res = std::move(outro);
            break;
        }
    }
    res.iteracoes = passos;
    return res;
}

double EtaDe(const AmostraWeibull& a, double muS) { return std::ldexp(std::exp(muS), a.expoente); }

}  // namespace

Avaliacao Avalia_Verossimilhanca(const AmostraWeibull& a, double mu, double b) {
    if (!a.valida()) return {};
    return AvaliaEscalada(a, mu - a.logEscala(), b);
}

std::optional<Covariancia> InverteInformacao(const Avaliacao& v) {
    const double det = v.iMuMu * v.iBB - v.iMuB * v.iMuB;
    if (!(v.finita && Finito(det) && v.iMuMu > 0 && v.iBB > 0 && det > 1e-12 * v.iMuMu * v.iBB)) return std::nullopt;
    return Covariancia{v.iBB / det, -v.iMuB / det, v.iMuMu / det};
}

AjusteWeibull Ajusta_Weibull(const AmostraWeibull& a, const OpcoesAjuste& opcoes) {
    const AmostraWeibull* lista[] = {&a};
    const ResultadoNewton r = Newton(lista, opcoes);
    AjusteWeibull f;
    f.motivo = r.motivo;
    f.iteracoes = r.iteracoes;
    if (r.final.mu.empty()) return f;
    f.beta = std::exp(r.final.b);
    f.mu = r.final.mu[0] + a.logEscala();
    f.eta = EtaDe(a, r.final.mu[0]);
    f.logVerossimilhanca = r.final.l;
    if (f.convergiu()) f.covariancia = InverteInformacao(r.final.v[0]);
    return f;
}

AjusteFormaComum Ajusta_Forma_Comum(std::span<const AmostraWeibull* const> amostras, const OpcoesAjuste& opcoes) {
    const ResultadoNewton r = Newton(amostras, opcoes);
    AjusteFormaComum f;
    f.motivo = r.motivo;
    f.iteracoes = r.iteracoes;
    if (r.final.mu.size() != amostras.size()) return f;
    f.beta = std::exp(r.final.b);
    for (std::size_t i = 0; i < amostras.size(); ++i) f.etas.push_back(EtaDe(*amostras[i], r.final.mu[i]));
    f.logVerossimilhanca = r.final.l;
    return f;
}

double Perfil_Forma(const AmostraWeibull& a, double b, double& mu) {
    if (!a.valida()) return NaN;
    Avaliacao v;
    const auto m = MaximizaMu(a, b, mu - a.logEscala(), &v);
    if (!m) return NaN;
    mu = *m + a.logEscala();
    return v.l;
}

double Perfil_Vida(const AmostraWeibull& a, double mu, double& b) {
    if (!a.valida()) return NaN;
    Avaliacao v;
    const auto m = MaximizaB(a, mu - a.logEscala(), b, &v);
    if (!m) return NaN;
    b = *m;
    return v.l;
}

namespace {

// The point on one side of u0 where a profile P (with its derivative, from the envelope theorem)
// falls to `alvo`: a bracket grown outwards in doubling steps from a first guess, then Newton
// kept inside the bracket, halving it when Newton would leave. Every loop is bounded: the first
// step has a floor (a level of almost 0 gives a step of 0, which would never grow), the bracket
// stops growing past `limite` (open: no crossing on that side) or after MaxDobras doublings, and
// the refinement after MaxRefinos steps.
struct ValorDerivada {
    double f = NaN, df = NaN;
};

struct RaizPerfil {
    std::optional<double> valor;
    FimLimite fim = FimLimite::Interrompido;
};

template <class Perfil>
RaizPerfil RaizDoPerfil(Perfil perfil, double u0, double passo, double lado, double alvo, double limite) {
    constexpr int MaxDobras = 200, MaxRefinos = 100;
    RaizPerfil r;
    if (!Finito(u0) || !Finito(alvo) || !(limite > 0) || !Finito(limite)) return r;
    const double piso = 1e-9 * std::max(1.0, std::fabs(u0));
    if (!(passo >= piso)) passo = piso;  // NaN too
    double dentro = u0, fora = u0 + lado * passo;
    ValorDerivada vf = perfil(fora);
    double distancia = passo;
    for (int dobras = 0; Finito(vf.f) && vf.f - alvo > 0; ++dobras) {
        dentro = fora;
        distancia *= 2.0;
        if (distancia > limite) {
            r.fim = FimLimite::Aberto;
            return r;
        }
        if (dobras == MaxDobras) return r;
        fora = u0 + lado * distancia;
        vf = perfil(fora);
    }
    if (!Finito(vf.f)) {
        // The profile failed out there (its inner fit ran off): close in on where it still exists.
        for (int i = 0; i < 60 && !Finito(vf.f); ++i) {
            fora = 0.5 * (dentro + fora);
            vf = perfil(fora);
        }
        if (!Finito(vf.f)) return r;
        if (vf.f - alvo > 0) {
            // Still above the level where the fit stops following the parameter: no crossing.
            r.fim = FimLimite::Aberto;
            return r;
        }
    }
    double u = fora;
    ValorDerivada v = vf;
    for (int i = 0; i < MaxRefinos; ++i) {
        const double f = v.f - alvo;
        if (f == 0.0) {
            r.valor = u;
            r.fim = FimLimite::Achado;
            return r;
        }
        if (f > 0) dentro = u;
        else fora = u;
        double prox = Finito(v.df) && v.df != 0.0 ? u - f / v.df : NaN;
        const double lo = std::min(dentro, fora), hi = std::max(dentro, fora);
        if (!(prox > lo && prox < hi)) prox = 0.5 * (lo + hi);
        if (std::fabs(prox - u) < 1e-13 * std::max(1.0, std::fabs(u)) || hi - lo < 1e-14 * std::max(1.0, std::fabs(u))) {
            r.valor = prox;
            r.fim = FimLimite::Achado;
            return r;
        }
        u = prox;
        v = perfil(u);
        if (!Finito(v.f)) return r;
    }
    return r;
}

double NivelQui(double confianca, int graus) {
    return boost::math::quantile(boost::math::chi_squared_distribution<double>(graus), confianca);
}

double Z(double confianca) {
    return boost::math::quantile(boost::math::normal_distribution<double>(), 0.5 * (1.0 + confianca));
}

}  // namespace

LimitesRazao Limites_Razao_Beta(const AmostraWeibull& a, const AjusteWeibull& ajuste, double confianca) {
    LimitesRazao res;
    if (!a.valida() || !ajuste.convergiu() || !(confianca > 0 && confianca < 1)) return res;
    const double alvo = ajuste.logVerossimilhanca - 0.5 * NivelQui(confianca, 1);
    const double b0 = std::log(ajuste.beta);
    const double passo = ajuste.covariancia ? std::max(Z(confianca) * std::sqrt(ajuste.covariancia->bb), 1e-3) : 0.5;
    for (const double lado : {-1.0, 1.0}) {
        double muS = ajuste.mu - a.logEscala();
        auto perfil = [&](double b) {
            Avaliacao v;
            const auto m = MaximizaMu(a, b, muS, &v);
            if (!m) return ValorDerivada{};
            muS = *m;
            return ValorDerivada{v.l, v.dB};
        };
        // Beyond a factor e^60 from the estimate there is no bound on that side.
        const RaizPerfil raiz = RaizDoPerfil(perfil, b0, passo, lado, alvo, 60.0);
        (lado < 0 ? res.fimInferior : res.fimSuperior) = raiz.fim;
        if (raiz.valor) (lado < 0 ? res.inferior : res.superior) = std::exp(*raiz.valor);
    }
    return res;
}

LimitesRazao Limites_Razao_Eta(const AmostraWeibull& a, const AjusteWeibull& ajuste, double confianca) {
    LimitesRazao res;
    if (!a.valida() || !ajuste.convergiu() || !(confianca > 0 && confianca < 1)) return res;
    const double alvo = ajuste.logVerossimilhanca - 0.5 * NivelQui(confianca, 1);
    const double mu0 = ajuste.mu - a.logEscala();
    const double passo = ajuste.covariancia ? std::max(Z(confianca) * std::sqrt(ajuste.covariancia->muMu), 1e-3) : 0.5;
    for (const double lado : {-1.0, 1.0}) {
        double b = std::log(ajuste.beta);
        auto perfil = [&](double muS) {
            Avaliacao v;
            const auto m = MaximizaB(a, muS, b, &v);
            if (!m) return ValorDerivada{};
            b = *m;
            return ValorDerivada{v.l, v.dMu};
        };
        // As far out as a change of 60 in z at the estimate's shape.
        const RaizPerfil raiz = RaizDoPerfil(perfil, mu0, passo, lado, alvo, 60.0 / std::min(ajuste.beta, 1.0));
        FimLimite& fim = lado < 0 ? res.fimInferior : res.fimSuperior;
        fim = raiz.fim;
        if (raiz.valor) {
            const double eta = EtaDe(a, *raiz.valor);
            if (Finito(eta) && eta > 0) (lado < 0 ? res.inferior : res.superior) = eta;
            else fim = FimLimite::GrandeDemais;
        }
    }
    return res;
}

std::vector<PontoContorno> Contorno_Verossimilhanca(const AmostraWeibull& a, const AjusteWeibull& ajuste,
                                                    double confianca, int graus, int pontos) {
    std::vector<PontoContorno> res;
    if (!a.valida() || !ajuste.convergiu() || !ajuste.covariancia || !(confianca > 0 && confianca < 1) || graus < 1 ||
        pontos < 3)
        return res;
    const double q = NivelQui(confianca, graus);
    const double alvo = ajuste.logVerossimilhanca - 0.5 * q;
    // Rays in the coordinates that make the Fisher ellipse a circle (Cholesky factor of the
    // covariance): the contour crosses each near radius sqrt(q).
    const Covariancia& c = *ajuste.covariancia;
    const double l11 = std::sqrt(c.muMu);
    const double l21 = c.muB / l11;
    const double l22 = std::sqrt(std::max(c.bb - l21 * l21, 0.0));
    const double mu0 = ajuste.mu - a.logEscala(), b0 = std::log(ajuste.beta);
    constexpr double Pi = 3.14159265358979323846;
    for (int k = 0; k < pontos; ++k) {
        const double ang = 2.0 * Pi * k / pontos;
        const double dMu = l11 * std::cos(ang);
        const double dB = l21 * std::cos(ang) + l22 * std::sin(ang);
        auto perfil = [&](double r) {
            const Avaliacao v = AvaliaEscalada(a, mu0 + r * dMu, b0 + r * dB);
            if (!v.finita) return ValorDerivada{};
            return ValorDerivada{v.l, v.dMu * dMu + v.dB * dB};
        };
        const RaizPerfil r = RaizDoPerfil(perfil, 0.0, std::sqrt(q), 1.0, alvo, 1e3);
        if (!r.valor) continue;
        const double eta = EtaDe(a, mu0 + *r.valor * dMu);
        if (Finito(eta)) res.push_back({std::exp(b0 + *r.valor * dB), eta});
    }
    return res;
}

}  // namespace orv
