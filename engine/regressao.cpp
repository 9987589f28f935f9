// Median ranks with suspensions (Johnson's adjusted order numbers, Benard's approximation) over
// rows with quantities, and the least-squares fit of Y = ln ln 1/(1-F) on X = ln(t - minimum life).
#include <cmath>

#include "analise.h"
#include "papel_weibull.h"
#include "postos_quantidades.h"

namespace orv {
namespace {

// Y of a unit's median rank, through the single-precision rank the design keeps.
double YDoPosto(double ordem, double N) { return Y_Papel(static_cast<float>(Posto_Benard(ordem, N))); }

// The sums of Y and Y^2 over the units of a failure row, whose order numbers run from the row's
// first in equal increments. Every unit is summed up to a few thousand; past that the first and
// last units are summed and the smooth middle is integrated (Euler-Maclaurin with Simpson's rule),
// so a row of 10^9 failures costs what a row of ten thousand does, to about 1e-12 of the sums.
void SomaDaLinha(const PostoLinha& f, double N, double& sY, double& sYY) {
    sY = 0.0;
    sYY = 0.0;
    constexpr double Exatas = 4096, Pontas = 1024;
    auto soma = [&](double k0, double k1) {
        for (double k = k0; k <= k1; k += 1.0) {
            const double y = YDoPosto(f.Ordem(k), N);
            sY += y;
            sYY += y * y;
        }
    };
    if (f.quantidade <= Exatas) {
        soma(1.0, f.quantidade);
        return;
    }
    soma(1.0, Pontas);
    soma(f.quantidade - Pontas + 1.0, f.quantidade);
    // Units a = Pontas + 1 .. b = quantidade - Pontas, as a continuous function of k.
    const double a = Pontas + 1.0, b = f.quantidade - Pontas;
    auto y = [&](double k) { return Y_Papel(Posto_Benard(f.Ordem(k), N)); };
    constexpr int Paineis = 4096;
    const double h = (b - a) / Paineis;
    double i1 = 0.0, i2 = 0.0;
    for (int j = 0; j <= Paineis; ++j) {
        const double v = y(a + j * h);
        const double peso = (j == 0 || j == Paineis) ? 1.0 : (j % 2 ? 4.0 : 2.0);
        i1 += peso * v;
        i2 += peso * v * v;
    }
    i1 *= h / 3.0;
    i2 *= h / 3.0;
    const double ya = y(a), yb = y(b);
    const double da = (y(a + 0.5) - y(a - 0.5)), db = (y(b + 0.5) - y(b - 0.5));
    sY += i1 + (ya + yb) / 2.0 + (db - da) / 12.0;
    sYY += i2 + (ya * ya + yb * yb) / 2.0 + (2.0 * yb * db - 2.0 * ya * da) / 12.0;
}

}  // namespace

void Calcula_Postos(ConjuntoDados& d) {
    std::vector<LinhaPosto> linhas;
    linhas.reserve(d.Pontos.size());
    for (const PontoDado& p : d.Pontos)
        linhas.push_back({static_cast<double>(p.tempo), !p.suspensao, static_cast<double>(p.quantidade)});
    const PostosQuantidades postos = Postos_Com_Quantidades(linhas, static_cast<double>(d.TamAmostra));
    const double N = postos.N;
    for (auto* v : {&d.QuantFalhas, &d.SomaY, &d.SomaYY}) v->assign(1, 0.0);
    d.Tempos.assign(1, 0.0f);
    d.PostoMediano.assign(1, 0.0f);
    for (const PostoLinha& f : postos.falhas) {
        d.Tempos.push_back(d.Pontos[f.linha].tempo);
        // A row is marked at its middle unit, where a line through its units passes.
        const float posto = static_cast<float>(Posto_Benard(f.Ordem((f.quantidade + 1.0) / 2.0), N));
        d.PostoMediano.push_back(posto);
        d.QuantFalhas.push_back(f.quantidade);
        double sY = 0.0, sYY = 0.0;
        if (f.quantidade == 1.0) {
            sY = Y_Papel(posto);
            sYY = sY * sY;
        } else {
            SomaDaLinha(f, N, sY, sYY);
        }
        d.SomaY.push_back(sY);
        d.SomaYY.push_back(sYY);
    }
}

double CoordenadaX(const ConjuntoDados& d, int i) {
    return std::log(static_cast<double>(Acima_Vida_Minima(d.Tempos[static_cast<std::size_t>(i)], d.VidaMinima)));
}

double CoordenadaY(const ConjuntoDados& d, int i) { return Y_Papel(d.PostoMediano[static_cast<std::size_t>(i)]); }

void SomaPonto(SomasRegressao& s, const ConjuntoDados& d, int i, double X) {
    const auto k = static_cast<std::size_t>(i);
    // A single unit adds exactly what it always did.
    if (!d.Agrupado()) s.Soma(X, CoordenadaY(d, i));
    else if (d.QuantFalhas[k] == 1.0) s.Soma(X, d.SomaY[k]);
    else s.SomaGrupo(X, d.QuantFalhas[k], d.SomaY[k], d.SomaYY[k]);
}

bool ResolveRegressao(const SomasRegressao& s, float& beta, float& eta, float& pearson) {
    pearson = s.Pearson();
    beta = s.Beta();
    eta = s.Eta(beta);
    // Times that differ only in their last bits cancel out in the sums: no usable line.
    return std::isfinite(beta) && std::isfinite(eta) && std::isfinite(pearson) && beta > 0 && eta > 0;
}

bool PostosNoPapel(const ConjuntoDados& d, int first, int last) {
    for (int i = first; i <= last; ++i) {
        const auto k = static_cast<std::size_t>(i);
        const double y = d.Agrupado() && d.QuantFalhas[k] != 1.0 ? d.SomaY[k] : CoordenadaY(d, i);
        if (!std::isfinite(y)) return false;
    }
    return true;
}

Resultado<void> Regressao_Weibull(const ConjuntoDados& d, int first, int last, ResultadosAjuste& r) {
    bool todosIguais = true;
    for (int i = first + 1; i <= last; ++i)
        if (d.Tempos[static_cast<std::size_t>(i)] != d.Tempos[static_cast<std::size_t>(first)]) todosIguais = false;
    if (todosIguais || last <= first) {
        r.BetaAtual = 0.0f;
        r.EtaAtual = 0.0f;
        r.PearsonAtual = 0.0f;
        return Falha(CodigoFalha::TemposIguais);
    }
    SomasRegressao s;
    for (int i = first; i <= last; ++i) SomaPonto(s, d, i, CoordenadaX(d, i));
    if (ResolveRegressao(s, r.BetaAtual, r.EtaAtual, r.PearsonAtual)) return {};
    r.BetaAtual = 0.0f;
    r.EtaAtual = 0.0f;
    r.PearsonAtual = 0.0f;
    return Falha(PostosNoPapel(d, first, last) ? CodigoFalha::TemposIguais : CodigoFalha::PostosNoLimite);
}

}  // namespace orv
