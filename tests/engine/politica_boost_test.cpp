// Boost.Math's error policy: no function throws, each error is counted for the thread and a
// watch over the calls sees it, nested watches too.
#include "politica_boost.h"

#include <gtest/gtest.h>

#include <cmath>

#include <boost/math/distributions/chi_squared.hpp>
#include <boost/math/special_functions/gamma.hpp>

namespace orv {
namespace {

TEST(PoliticaBoost, ErrorsAreCountedNotThrown) {
    // A pole, a domain error, an overflow and a series that gives up (the chi-square quantile on
    // 2 x 10^11 + 2 degrees of freedom): each returns, and each is seen.
    const struct {
        const char* nome;
        double (*calcula)();
        bool nan;
    } erros[] = {
        {"pole", [] { return boost::math::tgamma(-1.0); }, true},
        {"domain", [] { return boost::math::quantile(boost::math::chi_squared_distribution<double>(1), 1.5); }, true},
        {"overflow", [] { return boost::math::tgamma(200.0); }, false},
        {"series", [] { return boost::math::quantile(boost::math::chi_squared_distribution<double>(2e11 + 2), 0.9); },
         false},
    };
    for (const auto& e : erros) {
        SCOPED_TRACE(e.nome);
        const VigiaNumerica vigia;
        double v = 0.0;
        EXPECT_NO_THROW(v = e.calcula());
        EXPECT_TRUE(vigia.falhou());
        EXPECT_EQ(std::isnan(v), e.nan);
    }
}

TEST(PoliticaBoost, WatchesSeeOnlyTheirOwnCallsAndNest) {
    const VigiaNumerica fora;
    {
        const VigiaNumerica limpa;
        EXPECT_NEAR(boost::math::tgamma(5.0), 24.0, 1e-12);
        EXPECT_FALSE(limpa.falhou());
    }
    EXPECT_FALSE(fora.falhou());
    {
        const VigiaNumerica dentro;
        (void)boost::math::tgamma(0.0);
        EXPECT_TRUE(dentro.falhou());
    }
    EXPECT_TRUE(fora.falhou());  // the inner error happened while the outer watch lived
    const VigiaNumerica depois;
    EXPECT_FALSE(depois.falhou());
}

}  // namespace
}  // namespace orv
