// Median ranks with suspensions (Johnson's adjusted order numbers, Benard's approximation)
// and the least-squares fit of Y = ln ln 1/(1-F) on X = ln(t - minimum life).
#include <cmath>

#include "analise.h"
#include "papel_weibull.h"

namespace orv {

void Calcula_Postos(ConjuntoDados& d) {
    const int N = d.TamAmostra;
    double inc = 1.0;
    double prev = 0.0;
    int K = 0;  // suspensions met
    int i = 1;  // number of the next failure
    std::vector<float> OrdemAjustada{0.0f};
    d.Tempos.assign(1, 0.0f);
    for (const PontoDado& p : d.Pontos) {
        if (p.suspensao) {
            if (K == 0) prev = i - 1;
            ++K;
            inc = ((N + 1) - prev) / (1.0 + (N + 1 - K - i));
        } else {
            OrdemAjustada.push_back(static_cast<float>(prev + inc));
            prev = OrdemAjustada.back();
            d.Tempos.push_back(p.tempo);
            ++i;
        }
    }
    d.PostoMediano.assign(1, 0.0f);
    for (std::size_t k = 1; k < OrdemAjustada.size(); ++k)
        d.PostoMediano.push_back(static_cast<float>((OrdemAjustada[k] - 0.3) / (N + 0.4)));
}

double CoordenadaX(const ConjuntoDados& d, int i) {
    return std::log(static_cast<double>(Acima_Vida_Minima(d.Tempos[static_cast<std::size_t>(i)], d.VidaMinima)));
}

double CoordenadaY(const ConjuntoDados& d, int i) { return Y_Papel(d.PostoMediano[static_cast<std::size_t>(i)]); }

bool ResolveRegressao(const SomasRegressao& s, float& beta, float& eta, float& pearson) {
    pearson = s.Pearson();
    beta = s.Beta();
    eta = s.Eta(beta);
    // Times that differ only in their last bits cancel out in the sums: no usable line.
    return std::isfinite(beta) && std::isfinite(eta) && std::isfinite(pearson) && beta > 0 && eta > 0;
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
    for (int i = first; i <= last; ++i) s.Soma(CoordenadaX(d, i), CoordenadaY(d, i));
    if (ResolveRegressao(s, r.BetaAtual, r.EtaAtual, r.PearsonAtual)) return {};
    r.BetaAtual = 0.0f;
    r.EtaAtual = 0.0f;
    r.PearsonAtual = 0.0f;
    return Falha(CodigoFalha::TemposIguais);
}

}  // namespace orv
