// Median ranks with suspensions (Johnson's adjusted order numbers, Benard's approximation)
// and the least-squares fit of Y = ln ln 1/(1-F) on X = ln(t - minimum life).
#include <cmath>

#include "analise.h"
#include "papel_weibull.h"

namespace orv {

void Calcula_Postos(Graficos& g) {
    const int N = g.TamAmostra;
    const int r = g.NumFalhas;
    std::array<float, MaxDados + 1> OrdemAjustada{};
    double inc = 1.0;
    double prev = 0.0;
    int K = 0;
    int d = 0;
    int i = 1;
    while (i <= r) {
        if (g.eSuspensao(i)) {
            if (d == 0) prev = i - 1;
            ++d;
            ++K;
            inc = ((N + 1) - prev) / (1.0 + (N + 1 - K - i));
            // Remove entry i; the entry past the new end is left as it was.
            for (int j = i; j <= g.NumDados - d; ++j) {
                g.Tempos[j] = g.Tempos[j + 1];
                g.Rotulos[j] = g.Rotulos[j + 1];
            }
            if (i > g.NumDados - d) break;  // nothing left to move into place i
        } else {
            OrdemAjustada[i] = static_cast<float>(prev + inc);
            prev = OrdemAjustada[i];
            ++i;
        }
    }
    for (int k = 1; k <= r; ++k)
        g.PostoMediano[k] = static_cast<float>((OrdemAjustada[k] - 0.3) / (N + 0.4));
}

double CoordenadaX(const Graficos& g, int i) {
    return std::log(static_cast<double>(Acima_Vida_Minima(g.Tempos[i], g.VidaMinima)));
}

double CoordenadaY(const Graficos& g, int i) {
    return Y_Papel(g.PostoMediano[i]);
}

bool ResolveRegressao(const SomasRegressao& s, float& beta, float& eta, float& pearson) {
    pearson = s.Pearson();
    beta = s.Beta();
    eta = s.Eta(beta);
    // Times that differ only in their last bits cancel out in the sums: no usable line.
    return std::isfinite(beta) && std::isfinite(eta) && std::isfinite(pearson) && beta > 0 && eta > 0;
}

Resultado<void> Regressao_Weibull(Graficos& g, int first, int last) {
    bool todosIguais = true;
    for (int i = first + 1; i <= last; ++i)
        if (g.Tempos[i] != g.Tempos[first]) todosIguais = false;
    if (todosIguais || last <= first) {
        g.BetaAtual = 0.0f;
        g.EtaAtual = 0.0f;
        g.PearsonAtual = 0.0f;
        return Falha(CodigoFalha::TemposIguais);
    }
    SomasRegressao s;
    for (int i = first; i <= last; ++i) s.Soma(CoordenadaX(g, i), CoordenadaY(g, i));
    if (ResolveRegressao(s, g.BetaAtual, g.EtaAtual, g.PearsonAtual)) return {};
    g.BetaAtual = 0.0f;
    g.EtaAtual = 0.0f;
    g.PearsonAtual = 0.0f;
    return Falha(CodigoFalha::TemposIguais);
}

}  // namespace orv
