// Default chart scales from the analysed failure times.
#include <algorithm>
#include <cmath>

#include "analise.h"
#include "papel_weibull.h"

namespace orv {
namespace {

constexpr int MaxClassesPadrao = 20;

// The largest power of ten not above v (abaixo) or the smallest not below it, compared as the
// powers pow(10, k) themselves; 0 when v is not a positive finite number, which the Weibull
// paper then reports instead of drawing on the scales of an earlier study.
double PotenciaDeDez(double v, bool abaixo) {
    if (!(v > 0) || !std::isfinite(v)) return 0.0;
    int k = static_cast<int>(abaixo ? std::floor(std::log10(v)) : std::ceil(std::log10(v)));
    // log10 may be off by one next to a power of ten; the comparisons settle it.
    if (abaixo) {
        if (std::pow(10.0, k) > v) --k;
        else if (std::pow(10.0, k + 1) <= v) ++k;
    } else {
        if (std::pow(10.0, k) < v) ++k;
        else if (std::pow(10.0, k - 1) >= v) --k;
    }
    return std::pow(10.0, k);
}

}  // namespace

void escalas_padrao(const ConjuntoDados& d, ConfiguracaoGraficos& g) {
    const int r = d.NumFalhas();
    if (r < 1 && d.Pontos.empty()) return;
    float tmin = r >= 1 ? d.Tempos[1] : d.Pontos.front().tempo, tmax = tmin;
    for (int i = 1; i <= r; ++i) {
        tmin = std::min(tmin, d.Tempos[static_cast<std::size_t>(i)]);
        tmax = std::max(tmax, d.Tempos[static_cast<std::size_t>(i)]);
    }
    if (r < 1) {
        for (const PontoDado& p : d.Pontos) {
            tmin = std::min(tmin, p.tempo);
            tmax = std::max(tmax, p.tempo);
        }
    }
    g.HistMin = static_cast<double>(tmin - 1.0f);
    g.HistMax = tmax;
    // sqrt(r) + 1 classes, at least 4; at most 20, where the class labels of thousands of failure
    // rows would run into each other (no study of up to 200 failures reaches it).
    g.HistClasses = static_cast<std::int16_t>(std::clamp(static_cast<int>(std::floor(std::sqrt(r))) + 1, 4, MaxClassesPadrao));

    // The Weibull paper's decades reach whatever range the data span, so no earlier study's
    // ends are ever kept.
    g.WeibullIni = PotenciaDeDez(Acima_Vida_Minima(tmin, d.VidaMinima), true);
    g.WeibullFim = PotenciaDeDez(Acima_Vida_Minima(tmax, d.VidaMinima), false);
    // Failures all at one power of ten (a likelihood fit needs no two times): one decade above it.
    if (g.WeibullIni > 0 && g.WeibullFim <= g.WeibullIni) g.WeibullFim = 10.0 * g.WeibullIni;
    g.MostraIC = ExibeIC::Sim;
    g.EscalaFim = 10.0 * std::floor(std::floor(1.2 * static_cast<double>(tmax)) / 10.0);
}

void escalas_weibayes(const ResultadosAjuste& r, ConfiguracaoGraficos& g) {
    for (const float t : {r.EtaInferior, r.EtaAtual}) {
        if (!(t > 0)) continue;
        if (g.WeibullIni > 0) g.WeibullIni = std::min(g.WeibullIni, PotenciaDeDez(t, true));
        g.WeibullFim = std::max(g.WeibullFim, PotenciaDeDez(t, false));
    }
}

}  // namespace orv
