// Life-period split: the best three- or two-segment split of the sorted failure rows (a row's
// units stay in one period) whose fits
// all reach the Pearson threshold and follow the order infant mortality, useful life, wear-out,
// with the periods ending in that order at positive, finite times.
#include <cmath>
#include <optional>
#include <vector>

#include "analise.h"

namespace orv {
namespace {

constexpr float Limite09 = 0.9f;
constexpr float Limite11 = 1.1f;

struct Ajuste {
    bool ok;
    float beta;
    float eta;
    float pearson;
};

Ajuste Ajusta(const ConjuntoDados& d, ResultadosAjuste& r, int a, int b) {
    const bool ok = Regressao_Weibull(d, a, b, r).ok();
    return {ok, r.BetaAtual, r.EtaAtual, r.PearsonAtual};
}

// Rounded to the nearest integer, halves to even, then compared with the threshold.
bool Passa(float pearson, int limite) { return std::nearbyint(pearson) >= static_cast<float>(limite); }

void Guarda(ResultadosAjuste& r, int slot) {
    const auto k = static_cast<std::size_t>(slot);
    r.Beta[k] = r.BetaAtual;
    r.Eta[k] = r.EtaAtual;
    r.Pearson[k] = r.PearsonAtual;
}

// Where period 1 of two neighbouring fits ends, as it will be stored.
float Fim(const Ajuste& p1, const Ajuste& p2) { return TempoRiscosAcumuladosIguais(p1.beta, p1.eta, p2.beta, p2.eta); }

// An end that is zero or overflows describes no sequence of periods.
bool FimValido(float fim) { return std::isfinite(fim) && fim > 0.0f; }

// Three fits make periods only if the first ends before the second does.
bool FinsEmOrdem(const Ajuste& p1, const Ajuste& p2, const Ajuste& p3) {
    const float fim1 = Fim(p1, p2);
    const float fim2 = Fim(p2, p3);
    return FimValido(fim1) && FimValido(fim2) && fim1 < fim2;
}

}  // namespace

bool Testa_Periodos(const ConjuntoDados& d, int limite, ResultadosAjuste& res) {
    const int r = d.NumFalhas();
    bool achou = false;

    // Coordinates once, sums grown point by point: the same arithmetic, in the same order, as
    // a fresh fit of each candidate range, without recomputing logarithms for every candidate.
    std::vector<double> X(static_cast<std::size_t>(r) + 1);
    for (int i = 1; i <= r; ++i) X[static_cast<std::size_t>(i)] = CoordenadaX(d, i);
    struct Faixa {
        int inicio;
        SomasRegressao somas;
        bool variada = false;  // some time differs from the first: the fit is defined
        void Soma(const ConjuntoDados& dd, const std::vector<double>& x, int k) {
            SomaPonto(somas, dd, k, x[static_cast<std::size_t>(k)]);
            if (dd.Tempos[k] != dd.Tempos[inicio]) variada = true;
        }
        Ajuste Resultado() const {
            if (!variada) return {false, 0.0f, 0.0f, 0.0f};
            float beta = 0, eta = 0, pearson = 0;
            if (!ResolveRegressao(somas, beta, eta, pearson)) return {false, 0.0f, 0.0f, 0.0f};
            return {true, beta, eta, pearson};
        }
    };
    // Fits that run to the last failure depend only on where they start: each is made once.
    std::vector<std::optional<Ajuste>> ateOFim(static_cast<std::size_t>(r) + 2);
    auto ajusteAteOFim = [&](int a) {
        auto& memo = ateOFim[static_cast<std::size_t>(a)];
        if (!memo) {
            Faixa f{a, {}};
            for (int k = a; k <= r; ++k) f.Soma(d, X, k);
            memo = f.Resultado();
        }
        return *memo;
    };

    // Three periods.
    float melhor = 0.0f;
    int bi = 0, bj = 0;
    Faixa primeira{1, {}};
    for (int i = 1; i <= r; ++i) {
        primeira.Soma(d, X, i);
        if (i < 2) continue;
        const Ajuste p1 = primeira.Resultado();
        if (!(p1.ok && p1.beta < Limite09 && Passa(p1.pearson, limite) && i + 3 <= r)) continue;
        Faixa segunda{i + 1, {}};
        for (int k = i + 1; k < i + 3; ++k) segunda.Soma(d, X, k);
        // Period 3 needs three failures after j. The tests of a fresh fit come one part of the
        // fit at a time, cheapest first: most middle ranges fail on their shape alone, and the
        // exponential of the characteristic life is only needed by a candidate that could win.
        for (int j = i + 3; j + 3 <= r; ++j) {
            segunda.Soma(d, X, j);
            if (!segunda.variada) continue;
            const float beta2 = segunda.somas.Beta();
            if (!(beta2 >= Limite09 && beta2 <= Limite11)) continue;
            const float pearson2 = segunda.somas.Pearson();
            if (!(std::isfinite(pearson2) && Passa(pearson2, limite))) continue;
            const Ajuste p3 = ajusteAteOFim(j + 1);
            if (!(p3.ok && p3.beta > Limite11 && Passa(p3.pearson, limite))) continue;
            const float soma = p1.pearson + pearson2 + p3.pearson;
            if (!(melhor < soma)) continue;
            const Ajuste p2{true, beta2, segunda.somas.Eta(beta2), pearson2};
            if (std::isfinite(p2.eta) && p2.eta > 0.0f && FinsEmOrdem(p1, p2, p3)) {
                melhor = soma;
                bi = i;
                bj = j;
            }
        }
    }
    if (bi > 0 && melhor > 0.0f) {
        Ajusta(d, res, 1, bi);
        Guarda(res, 1);
        Ajusta(d, res, bi + 1, bj);
        Guarda(res, 2);
        Ajusta(d, res, bj + 1, r);
        Guarda(res, 3);
        achou = true;
    } else {
        // Two periods.
        melhor = 0.0f;
        bi = 0;
        Faixa inicio{1, {}};
        for (int i = 1; i <= r; ++i) {
            inicio.Soma(d, X, i);
            if (i < 2) continue;
            const Ajuste p1 = inicio.Resultado();
            if (!(p1.ok && p1.beta < Limite11 && Passa(p1.pearson, limite) && i + 3 <= r)) continue;
            const Ajuste p2 = ajusteAteOFim(i + 1);
            if (!(p2.ok && Passa(p2.pearson, limite) && p2.beta > p1.beta)) continue;
            if (p1.beta < Limite09 && p2.beta < Limite09) continue;
            if (p1.beta >= Limite09 && p2.beta < Limite11) continue;
            if (melhor < p1.pearson + p2.pearson && FimValido(Fim(p1, p2))) {
                melhor = p1.pearson + p2.pearson;
                bi = i;
            }
        }
        if (bi > 0 && melhor > 0.0f) {
            Ajusta(d, res, 1, bi);
            Guarda(res, res.BetaAtual < Limite09 ? 1 : 2);
            Ajusta(d, res, bi + 1, r);
            Guarda(res, res.BetaAtual < Limite11 ? 2 : 3);
            achou = true;
        }
    }
    if (!achou) {
        Ajusta(d, res, 1, r);  // the search ends on the fit of all failures, as the run expects
        return false;
    }

    Fronteiras_Periodos(
        res, [&res](int a, int b) { return TempoRiscosAcumuladosIguais(res.Beta[a], res.Eta[a], res.Beta[b], res.Eta[b]); },
        [&res](int k, float fim) { res.FimPeriodo[k] = fim; });
    return true;
}

}  // namespace orv
