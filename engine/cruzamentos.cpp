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
    return std::pow((std::pow(e1, b1) * b2) / (std::pow(e2, b2) * b1), 1.0 / (b1 - b2));
}

}  // namespace orv
