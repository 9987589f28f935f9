// Default chart scales from the analysed failure times.
#include <cmath>

#include "analise.h"

namespace orv {

void escalas_padrao(Graficos& g) {
    const int r = g.NumFalhas;
    if (r < 1) return;
    float tmin = g.Tempos[1], tmax = g.Tempos[1];
    for (int i = 1; i <= r; ++i) {
        tmin = std::min(tmin, g.Tempos[i]);
        tmax = std::max(tmax, g.Tempos[i]);
    }
    g.HistMin = static_cast<double>(tmin - 1.0f);
    g.HistMax = tmax;
    g.HistClasses = static_cast<std::int16_t>(std::max(4, static_cast<int>(std::floor(std::sqrt(r))) + 1));

    const double acima_min = static_cast<double>(tmin - g.VidaMinima);
    const double acima_max = static_cast<double>(tmax - g.VidaMinima);
    for (int k = -3; k <= 6; ++k)
        if (std::pow(10.0, k) <= acima_min) g.WeibullIni = std::pow(10.0, k);
    for (int k = 7; k >= -3; --k)
        if (std::pow(10.0, k) >= acima_max) g.WeibullFim = std::pow(10.0, k);
    g.MostraIC = "S";
    g.EscalaFim = 10.0 * std::floor(std::floor(1.2 * static_cast<double>(tmax)) / 10.0);
}

}  // namespace orv
