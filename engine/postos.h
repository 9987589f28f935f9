// The 5 % rank that the rank table holds, in one place: the tool that writes the table file and
// the engine, which computes ranks directly beyond the file's 50 failures, both use it.
#pragma once

#include "politica_boost.h"

#include <boost/math/distributions/beta.hpp>

namespace orv {

// 5 % rank of failure i of n, in percent: 100 x the 0.05 quantile of Beta(i, n - i + 1),
// rounded once to float as the file stores it.
inline float Posto_Cinco_Porcento(int i, int n) {
    const boost::math::beta_distribution<double> dist(i, n - i + 1);
    return static_cast<float>(100.0 * boost::math::quantile(dist, 0.05));
}

}  // namespace orv
