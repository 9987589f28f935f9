// Maximum-likelihood estimates on censored data, and the bounded iteration.
#include <gtest/gtest.h>

#include "apoio.h"

namespace orv {
namespace {

std::vector<PontoDado> Pontos(const Graficos& g) { return g.dados.Pontos; }

struct CasoMV {
    const char* nome;
    Graficos g;
    float beta, eta;
};

TEST(Estima_Verossimilhanca, ReferenceEstimates) {
    // The design's worked results, to five significant digits. R's survreg gives 2.01249804394,
    // 264.930590145; 2.30900814683, 385.642112719; 1.69168712507, 431.121068506
    // (referencias/detalhes.saida.txt, mle lines). Five digits are off by at most 5e-5 relative;
    // the fit is R's estimate rounded to float: 1e-4.
    const CasoMV casos[] = {
        {"complete sample", teste::Estado({{100, ""}, {200, ""}, {400, ""}}, 3), 2.0125f, 264.93f},
        {"suspension and an unlisted unit", teste::Estado({{100, ""}, {200, "SUSP"}, {300, ""}, {400, ""}}, 5),
         2.3090f, 385.64f},
        {"two unlisted units", teste::Estado({{100, ""}, {200, ""}, {400, ""}}, 5), 1.6917f, 431.12f},
    };
    for (auto c : casos) {
        SCOPED_TRACE(c.nome);
        ASSERT_TRUE(Estima_Verossimilhanca(c.g.dados, Pontos(c.g), c.g.resultados));
        EXPECT_NEAR(c.g.resultados.BetaAtual, c.beta, 1e-4 * c.beta);
        EXPECT_NEAR(c.g.resultados.EtaAtual, c.eta, 1e-4 * c.eta);
    }
}

TEST(Estima_Verossimilhanca, KeepsThePearsonOfTheRegression) {
    Graficos g = teste::Estado({{100, ""}, {200, ""}, {400, ""}}, 3);
    g.resultados.PearsonAtual = 99.5f;
    ASSERT_TRUE(Estima_Verossimilhanca(g.dados, Pontos(g), g.resultados));
    EXPECT_EQ(g.resultados.PearsonAtual, 99.5f);  // the value set above, untouched
}

TEST(Estima_Verossimilhanca, TimeScaleDoesNotChangeTheShape) {
    // Times multiplied by 1000 give the same beta, eta x 1000. 0.2f and 0.4f are exactly 2 and 4
    // times 0.1f, so the two samples are exactly proportional and pose one equation: beta differs
    // only by roundings of the log-times (1e-15) before it is rounded to float, a float step at
    // most: 1e-5 absolute is a wide margin. 0.1f / 0.1 and the float etas add about 2e-7 to eta:
    // 1e-5 relative.
    Graficos a = teste::Estado({{0.1f, ""}, {0.2f, ""}, {0.4f, ""}}, 3);
    Graficos b = teste::Estado({{100, ""}, {200, ""}, {400, ""}}, 3);
    ASSERT_TRUE(Estima_Verossimilhanca(a.dados, Pontos(a), a.resultados));
    ASSERT_TRUE(Estima_Verossimilhanca(b.dados, Pontos(b), b.resultados));
    EXPECT_NEAR(a.resultados.BetaAtual, b.resultados.BetaAtual, 1e-5);
    EXPECT_NEAR(a.resultados.EtaAtual * 1000, b.resultados.EtaAtual, 1e-5 * b.resultados.EtaAtual);
}

// The study of the second reference case with every time multiplied by a unit factor.
Graficos EmUnidade(double unidade) {
    const auto t = [unidade](double x) { return static_cast<float>(x * unidade); };
    return teste::Estado({{t(100), ""}, {t(200), "SUSP"}, {t(300), ""}, {t(400), ""}}, 5);
}

TEST(Estima_Verossimilhanca, AnyTimeUnitGivesTheSameShape) {
    // The shape has no unit: the same study in units 1e30 apart gives one beta, and eta follows
    // the unit. Reference: the unit-1 estimate, itself checked above (2.3090 / 385.64).
    // Powers of ten round each time to float (relative 6e-8), which moves beta by about as much,
    // and beta is then rounded to float: 2e-6 relative is a wide margin; powers of two scale the
    // times exactly and must give the very same bits. Eta: the float times and the float eta
    // add some 1e-7: 1e-5, a wide margin.
    const struct {
        double unidade;
        double tolerancia;
    } casos[] = {{1e-30, 2e-6}, {1e-10, 2e-6}, {1e-3, 2e-6}, {1e10, 2e-6}, {1e30, 2e-6},
                 {0x1p-100, 0.0}, {0x1p100, 0.0}};
    Graficos ref = EmUnidade(1);
    ASSERT_TRUE(Estima_Verossimilhanca(ref.dados, Pontos(ref), ref.resultados));
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << "times x " << c.unidade);
        Graficos g = EmUnidade(c.unidade);
        EXPECT_TRUE(Estima_Verossimilhanca(g.dados, Pontos(g), g.resultados));
        EXPECT_NEAR(g.resultados.BetaAtual, ref.resultados.BetaAtual, c.tolerancia * ref.resultados.BetaAtual);
        EXPECT_NEAR(g.resultados.EtaAtual / c.unidade, ref.resultados.EtaAtual, 1e-5 * ref.resultados.EtaAtual);
    }
}

TEST(Estima_Verossimilhanca, RootOutsideTheBracketIsRefusedWithoutHanging) {
    // Shape far above 30 (the maximum lies near 1400): the fit is refused, in any unit.
    for (double unidade : {1.0, 1e-30, 1e30}) {
        SCOPED_TRACE(testing::Message() << "times x " << unidade);
        const auto t = [unidade](double x) { return static_cast<float>(x * unidade); };
        Graficos g = teste::Estado({{t(1000), ""}, {t(1001), ""}, {t(1002), ""}}, 3);
        g.resultados.BetaAtual = 7.0f;
        g.resultados.EtaAtual = 9.0f;
        EXPECT_FALSE(Estima_Verossimilhanca(g.dados, Pontos(g), g.resultados));
        EXPECT_EQ(g.resultados.BetaAtual, 7.0f);  // the values set above: a refused fit writes nothing
        EXPECT_EQ(g.resultados.EtaAtual, 9.0f);
    }
    // All failures at one time: the likelihood keeps rising with beta.
    Graficos h = teste::Estado({{500, ""}, {500, ""}}, 2);
    EXPECT_FALSE(Estima_Verossimilhanca(h.dados, Pontos(h), h.resultados));
}

TEST(Estima_Verossimilhanca, SteepButInsideTheBracketStillConverges) {
    // A shape near 16.4, where a float's step (1.9e-6) is wider than the design's stopping rule
    // of 1e-6: the fit still ends, on R's survreg estimate 16.4124765369, eta 1031.90374242
    // (referencias/valores.saida.txt, last line) rounded to float.
    Graficos g = teste::Estado({{900, ""}, {960, ""}, {1000, ""}, {1040, ""}, {1100, ""}}, 5);
    ASSERT_TRUE(Estima_Verossimilhanca(g.dados, Pontos(g), g.resultados));
    EXPECT_GT(g.resultados.BetaAtual, 10.0f);
    EXPECT_LT(g.resultados.BetaAtual, 30.0f) << g.resultados.BetaAtual;
    EXPECT_EQ(g.resultados.BetaAtual, 16.4124765369f);
    EXPECT_EQ(g.resultados.EtaAtual, 1031.90374242f);
}

}  // namespace
}  // namespace orv
