// Where two Weibull fits meet: the end of a life period (equal cumulative hazards) and the
// boundary between two periods' curves on the charts (equal hazard rates).
#include <cmath>

#include "analise.h"

namespace orv {

float TempoRiscosAcumuladosIguais(float b1, float e1, float b2, float e2) {
    // Through logarithms, so large characteristic lives cannot overflow.
    const double l = (static_cast<double>(b1) * std::log(static_cast<double>(e1)) -
                      static_cast<double>(b2) * std::log(static_cast<double>(e2))) /
                     (static_cast<double>(b1) - static_cast<double>(b2));
    return static_cast<float>(std::exp(l));
}

double TempoTaxasIguais(double b1, double e1, double b2, double e2) {
    // b1 t^(b1-1) / e1^b1 = b2 t^(b2-1) / e2^b2, solved through logarithms: e^b overflows a
    // double long before the crossing does (b 12, e 2e36).
    const double l = (b1 * std::log(e1) - b2 * std::log(e2) + std::log(b2) - std::log(b1)) / (b1 - b2);
    return std::exp(l);
}

}  // namespace orv
