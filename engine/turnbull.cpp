// Turnbull's estimate by self-consistency (EM) over the innermost intervals, accelerated. Each
// row covers a run of consecutive innermost intervals, so one EM step is two passes with prefix
// sums. Masses that the optimality conditions send to zero are dropped once small, so the
// iteration does not crawl towards zero; a dropped interval that could raise the likelihood again
// is put back.
#include "turnbull.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace orv {
namespace {

// An end of a row's window on the time axis. At one time, an exact failure's left end (just
// below the time) sorts first, then the closed right ends, then the open left ends.
struct Extremo {
    double valor;
    int tipo;  // 0 exact's left end, 1 right end (closed), 2 left end (open)
    std::size_t linha;
};

struct Janela {
    std::size_t primeiro = 0, ultimo = 0;  // innermost intervals covered, inclusive
    double peso = 0.0;
};

}  // namespace

EstimativaTurnbull Estima_Turnbull(std::span<const Observacao> linhas) {
    EstimativaTurnbull e;
    const double inf = std::numeric_limits<double>::infinity();
    std::vector<Extremo> ext;
    ext.reserve(2 * linhas.size());
    for (std::size_t i = 0; i < linhas.size(); ++i) {
        const Observacao& o = linhas[i];
        const bool intervalo = o.tipo == Censura::Intervalo;
        if (!(std::isfinite(o.tempo) && o.tempo > 0 && std::isfinite(o.quantidade) && o.quantidade > 0 &&
              (!intervalo || (std::isfinite(o.desde) && o.desde > 0 && o.desde < o.tempo))))
            return e;
        switch (o.tipo) {
        case Censura::Exata:
            ext.push_back({o.tempo, 0, i});
            ext.push_back({o.tempo, 1, i});
            break;
        case Censura::Direita:
            ext.push_back({o.tempo, 2, i});
            ext.push_back({inf, 1, i});
            break;
        case Censura::Esquerda:
            ext.push_back({0.0, 2, i});
            ext.push_back({o.tempo, 1, i});
            break;
        case Censura::Intervalo:
            ext.push_back({o.desde, 2, i});
            ext.push_back({o.tempo, 1, i});
            break;
        }
    }
    if (ext.empty()) return e;
    std::sort(ext.begin(), ext.end(), [](const Extremo& a, const Extremo& b) {
        return a.valor != b.valor ? a.valor < b.valor : a.tipo < b.tipo;
    });

    // Innermost intervals: a left end followed at once by a right end. Each row's window runs
    // from the first innermost interval after its left end to the last before its right end.
    std::vector<Janela> janelas(linhas.size());
    std::vector<IntervaloTurnbull>& iv = e.intervalos;
    std::size_t proximo = 0;  // index the next innermost interval will take
    for (std::size_t k = 0; k < ext.size(); ++k) {
        const Extremo& x = ext[k];
        const bool esquerdo = x.tipo != 1;
        if (esquerdo) {
            janelas[x.linha].primeiro = proximo;
            janelas[x.linha].peso = linhas[x.linha].quantidade;
        } else {
            if (k > 0 && ext[k - 1].tipo != 1) {
                iv.push_back({ext[k - 1].valor, x.valor, 0.0, 1.0});
                ++proximo;
            }
            janelas[x.linha].ultimo = proximo - 1;
        }
    }
    // Equal windows act as one row with their quantities summed.
    std::sort(janelas.begin(), janelas.end(), [](const Janela& a, const Janela& b) {
        return a.primeiro != b.primeiro ? a.primeiro < b.primeiro : a.ultimo < b.ultimo;
    });
    std::vector<Janela> unicas;
    for (const Janela& j : janelas) {
        if (!unicas.empty() && unicas.back().primeiro == j.primeiro && unicas.back().ultimo == j.ultimo)
            unicas.back().peso += j.peso;
        else
            unicas.push_back(j);
    }

    const std::size_t m = iv.size();
    double W = 0.0;
    for (const Janela& j : unicas) W += j.peso;
    std::vector<double> acumulada(m + 1), dif(m + 1), d(m);
    // The log-likelihood at p and d_j = sum over rows covering j of quantity / P(row), the
    // likelihood's slope in p_j. At the estimate d_j = W where p_j > 0 and d_j <= W elsewhere.
    auto avalia = [&](const std::vector<double>& p) {
        acumulada[0] = 0.0;
        for (std::size_t j = 0; j < m; ++j) acumulada[j + 1] = acumulada[j] + p[j];
        std::fill(dif.begin(), dif.end(), 0.0);
        double l = 0.0;
        for (const Janela& j : unicas) {
            const double P = acumulada[j.ultimo + 1] - acumulada[j.primeiro];
            l += j.peso * std::log(P);
            dif[j.primeiro] += j.peso / P;
            dif[j.ultimo + 1] -= j.peso / P;
        }
        double s = 0.0;
        for (std::size_t j = 0; j < m; ++j) d[j] = (s += dif[j]);
        return l;
    };
    // One self-consistency step from p (whose d must be current): p_j d_j / W, renormalised.
    auto passoEM = [&](const std::vector<double>& p, std::vector<double>& novo) {
        double soma = 0.0;
        for (std::size_t j = 0; j < m; ++j) soma += (novo[j] = p[j] * d[j] / W);
        for (double& v : novo) v /= soma;
    };

    // EM accelerated by squared extrapolation (Varadhan and Roland's SQUAREM): from p0 two EM
    // steps give r = p1 - p0 and v = p2 - 2 p1 + p0, and p0 - 2 a r + a^2 v with
    // a = -|r| / |v| (a = -1 is p2 itself) replaces p2 when it is a valid distribution that the
    // likelihood prefers.
    std::vector<double> p0(m, 1.0 / static_cast<double>(m)), p1(m), p2(m), px(m);
    std::vector<char> fora(m, 0);
    constexpr int MaxIteracoes = 100000;
    constexpr double Tolerancia = 1e-13;
    for (e.iteracoes = 1; e.iteracoes <= MaxIteracoes; ++e.iteracoes) {
        e.logVerossimilhanca = avalia(p0);
        passoEM(p0, p1);
        double mudanca = 0.0, excesso = 0.0;
        for (std::size_t j = 0; j < m; ++j) {
            mudanca = std::max(mudanca, std::fabs(p1[j] - p0[j]));
            excesso = std::max(excesso, d[j] / W - 1.0);
        }
        if (mudanca < Tolerancia && excesso < 1e-9) {
            e.convergiu = true;
            break;
        }
        if (e.iteracoes % 16 == 0) {
            // Masses the conditions send to zero leave once small; a left-out interval whose
            // slope says it would raise the likelihood comes back with a small mass.
            bool mudou = false;
            for (std::size_t j = 0; j < m; ++j) {
                if (!fora[j] && p0[j] < 1e-6 && d[j] < W * (1.0 - 1e-6)) {
                    p0[j] = 0.0;
                    fora[j] = 1;
                    mudou = true;
                } else if (fora[j] && d[j] > W * (1.0 + 1e-9)) {
                    p0[j] = 1e-6;
                    fora[j] = 0;
                    mudou = true;
                }
            }
            if (mudou) {
                double t = 0.0;
                for (const double v : p0) t += v;
                for (double& v : p0) v /= t;
                continue;
            }
        }
        avalia(p1);
        passoEM(p1, p2);
        const double l2 = avalia(p2);
        double rr = 0.0, vv = 0.0;
        for (std::size_t j = 0; j < m; ++j) {
            const double r = p1[j] - p0[j], v = p2[j] - 2.0 * p1[j] + p0[j];
            rr += r * r;
            vv += v * v;
        }
        const double a = vv > 0 ? std::min(-std::sqrt(rr / vv), -1.0) : -1.0;
        double soma = 0.0;
        for (std::size_t j = 0; j < m; ++j) {
            const double r = p1[j] - p0[j], v = p2[j] - 2.0 * p1[j] + p0[j];
            px[j] = fora[j] ? 0.0 : std::max(p0[j] - 2.0 * a * r + a * a * v, 0.0);
            soma += px[j];
        }
        bool extrapolado = false;
        if (soma > 0 && std::isfinite(soma)) {
            for (double& v : px) v /= soma;
            const double lx = avalia(px);
            extrapolado = std::isfinite(lx) && lx >= l2;
        }
        std::swap(p0, extrapolado ? px : p2);
    }
    if (!e.convergiu) e.iteracoes = MaxIteracoes;
    double s = 1.0;
    for (std::size_t j = 0; j < m; ++j) {
        iv[j].massa = p0[j];
        s -= p0[j];
        iv[j].sobrevivencia = j + 1 == m ? 0.0 : std::max(s, 0.0);
    }
    return e;
}

}  // namespace orv
