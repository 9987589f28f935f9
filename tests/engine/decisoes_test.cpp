// Weibayes and the binomial demonstration plans against R (qchisq, pbinom), the published
// anchors, and the inputs they refuse.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "decisoes.h"

namespace orv {
namespace {

struct VidaRef {
    double p, tempo, inferior;
};

struct CasoWeibayes {
    const char* nome;
    std::vector<Observacao> linhas;
    double beta, confianca, falhas, eta, etaInferior;
    std::vector<VidaRef> vidas;
};

void PrintTo(const CasoWeibayes& c, std::ostream* os) { *os << c.nome; }

using C = Censura;
// referencias/decisoes.saida.txt, "weibayes" sections (R's qchisq, 15 digits). Both sides take a
// power sum and a chi-square quantile in double (Boost's and R's quantiles agree to about 1e-15):
// 1e-12.
const CasoWeibayes CasosWeibayes[] = {
    {"no failure",
     {{C::Direita, 40000, 0, 5}, {C::Direita, 35000}, {C::Direita, 30000}, {C::Direita, 20000}},
     2, 0.90, 0, 102591.422643416, 67608.7969278534,
     {{1, 10284.929988002, 6777.87406645972}, {5, 23234.9289525268, 15312.0558493913},
      {10, 33300.4418483993, 21945.3318077241}, {50, 85412.9619870042, 56288.0156371088}}},
    // At C = 1 - 1/e with no failure, chi-square(C; 2) = 2 and the lower bound is eta itself.
    {"no failure at 63.2 %",
     {{C::Direita, 40000, 0, 5}, {C::Direita, 35000}, {C::Direita, 30000}, {C::Direita, 20000}},
     2, 1 - std::exp(-1.0), 0, 102591.422643416, 102591.422643416,
     {{1, 10284.929988002, 10284.929988002}, {5, 23234.9289525268, 23234.9289525268},
      {10, 33300.4418483993, 33300.4418483993}, {50, 85412.9619870042, 85412.9619870042}}},
    {"two failures",
     {{C::Exata, 12000}, {C::Exata, 30000}, {C::Direita, 25000, 0, 30}, {C::Direita, 50000, 0, 12}},
     1.5, 0.95, 2, 256135.954321072, 119249.587967407,
     {{1, 11928.6399117913, 5553.63419502426}, {10, 57137.6626446865, 26601.6645178151},
      {50, 200610.742918225, 93398.634714305}}},
};

class Weibayes : public testing::TestWithParam<CasoWeibayes> {};

TEST_P(Weibayes, MatchesR) {
    const CasoWeibayes& c = GetParam();
    std::vector<double> ps;
    for (const VidaRef& v : c.vidas) ps.push_back(v.p);
    const ResultadoWeibayes w = Calcula_Weibayes(c.linhas, c.beta, c.confianca, ps);
    ASSERT_TRUE(w.valido()) << TextoMotivoDecisao(w.motivo);
    EXPECT_EQ(w.falhas, c.falhas);
    EXPECT_NEAR(w.eta, c.eta, 1e-12 * c.eta);
    EXPECT_NEAR(w.etaInferior, c.etaInferior, 1e-12 * c.etaInferior);
    ASSERT_EQ(w.vidasB.size(), c.vidas.size());
    for (std::size_t k = 0; k < c.vidas.size(); ++k) {
        EXPECT_EQ(w.vidasB[k].percentual, c.vidas[k].p);
        EXPECT_NEAR(w.vidasB[k].tempo, c.vidas[k].tempo, 1e-12 * c.vidas[k].tempo);
        EXPECT_NEAR(w.vidasB[k].inferior, c.vidas[k].inferior, 1e-12 * c.vidas[k].inferior);
    }
}

INSTANTIATE_TEST_SUITE_P(R, Weibayes, testing::ValuesIn(CasosWeibayes), [](const testing::TestParamInfo<CasoWeibayes>& i) {
    std::string s;
    for (const char* c = i.param.nome; *c; ++c)
        if (std::isalnum(static_cast<unsigned char>(*c))) s += *c;
    return s;
});

TEST(CalculaWeibayes, HugeTimesAndShapesStayInRange) {
    // Power sums are taken about the largest time: times of 1e300 with beta 10 (t^beta far beyond
    // double) give eta = (sum q t^beta / 1)^(1/10) = 1e300 x 3^(1/10) for three units at 1e300
    // and none failed.
    const std::vector<Observacao> linhas = {{C::Direita, 1e300, 0, 3}};
    const ResultadoWeibayes w = Calcula_Weibayes(linhas, 10, 0.9, std::vector<double>{});
    ASSERT_TRUE(w.valido());
    EXPECT_NEAR(w.eta, 1e300 * std::pow(3.0, 0.1), 1e-13 * w.eta);
}

TEST(CalculaWeibayes, RefusesWhatItCannotUse) {
    const std::vector<Observacao> boas = {{C::Direita, 100, 0, 2}};
    const struct {
        const char* nome;
        std::vector<Observacao> linhas;
        double beta, confianca;
        MotivoDecisao motivo;
    } casos[] = {
        {"shape 0", boas, 0, 0.9, MotivoDecisao::FormaInvalida},
        {"negative shape", boas, -1, 0.9, MotivoDecisao::FormaInvalida},
        {"shape not a number", boas, std::nan(""), 0.9, MotivoDecisao::FormaInvalida},
        {"confidence 0", boas, 2, 0, MotivoDecisao::ConfiancaInvalida},
        {"confidence 1", boas, 2, 1, MotivoDecisao::ConfiancaInvalida},
        {"an interval row", {{C::Direita, 100}, {C::Intervalo, 50, 20}}, 2, 0.9, MotivoDecisao::SoExatasESuspensoes},
        {"a left-censored row", {{C::Esquerda, 50}}, 2, 0.9, MotivoDecisao::SoExatasESuspensoes},
        {"time 0", {{C::Direita, 0}}, 2, 0.9, MotivoDecisao::TempoInvalido},
        {"quantity 0", {{C::Direita, 10, 0, 0}}, 2, 0.9, MotivoDecisao::QuantidadeInvalida},
        {"no rows", {}, 2, 0.9, MotivoDecisao::QuantidadeInvalida},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        const ResultadoWeibayes w = Calcula_Weibayes(c.linhas, c.beta, c.confianca, std::vector<double>{10});
        EXPECT_EQ(w.motivo, c.motivo);
        EXPECT_FALSE(std::string(TextoMotivoDecisao(w.motivo)).empty());
        EXPECT_TRUE(w.vidasB.empty());
    }
}

struct CasoPlano {
    const char* nome;
    double beta, R, T, C, K;
    double X, n;  // the test time given and the units R found, or the reverse
};

// referencias/decisoes.saida.txt, "units" lines: R steps n up until pbinom(K, n, p) <= 1 - C. The
// first two are the published anchors (86 and 2,995 units). Whole numbers: exact.
TEST(UnidadesNecessarias, MatchesRAndThePublishedAnchors) {
    const CasoPlano casos[] = {
        {"anchor: 48 h on test, no failure", 1.5, 0.90, 100, 0.95, 0, 48, 86},
        {"anchor: R 0.999, test time equal to the life", 1.5, 0.999, 100, 0.95, 0, 100, 2995},
        {"one failure allowed", 1.5, 0.90, 100, 0.95, 1, 48, 136},
        {"three failures allowed", 1.5, 0.90, 100, 0.95, 3, 48, 223},
        {"longer than the life, two allowed", 2, 0.99, 1000, 0.90, 2, 1500, 237},
    };
    for (const CasoPlano& c : casos) {
        SCOPED_TRACE(c.nome);
        const PlanoDemonstracao p = Unidades_Necessarias(c.beta, c.R, c.T, c.C, c.X, c.K);
        ASSERT_TRUE(p.valido()) << TextoMotivoDecisao(p.motivo);
        EXPECT_EQ(p.unidades, c.n);
        EXPECT_EQ(p.tempoEnsaio, c.X);
    }
}

// referencias/decisoes.saida.txt, "test time" lines: uniroot to 1e-14 on pbinom; here a closed
// form (K = 0) or the inverse incomplete beta: 1e-10.
TEST(TempoNecessario, MatchesR) {
    const CasoPlano casos[] = {
        {"86 units, no failure", 1.5, 0.90, 100, 0.95, 0, 47.8135628207628, 86},
        {"20 units, no failure", 1.5, 0.90, 100, 0.95, 0, 126.433863769938, 20},
        {"20 units, two allowed", 1.5, 0.90, 100, 0.95, 2, 214.998501067113, 20},
        {"50 units, five allowed", 2, 0.99, 1000, 0.90, 5, 4411.02070885386, 50},
    };
    for (const CasoPlano& c : casos) {
        SCOPED_TRACE(c.nome);
        const PlanoDemonstracao p = Tempo_Necessario(c.beta, c.R, c.T, c.C, c.n, c.K);
        ASSERT_TRUE(p.valido()) << TextoMotivoDecisao(p.motivo);
        EXPECT_NEAR(p.tempoEnsaio, c.X, 1e-10 * c.X);
        EXPECT_EQ(p.unidades, c.n);
        // The two directions agree: that test time needs no more than those units.
        const PlanoDemonstracao volta = Unidades_Necessarias(c.beta, c.R, c.T, c.C, p.tempoEnsaio * (1 + 1e-9), c.K);
        EXPECT_EQ(volta.unidades, c.n);
    }
}

TEST(PlanoDemonstracao, RefusesBadInput) {
    const struct {
        const char* nome;
        double beta, R, T, C, K, valor;  // valor: test time for units, units for test time
        MotivoDecisao motivo;
    } casos[] = {
        {"shape 0", 0, 0.9, 100, 0.95, 0, 48, MotivoDecisao::FormaInvalida},
        {"reliability 1", 1.5, 1, 100, 0.95, 0, 48, MotivoDecisao::ConfiabilidadeInvalida},
        {"reliability 0", 1.5, 0, 100, 0.95, 0, 48, MotivoDecisao::ConfiabilidadeInvalida},
        {"confidence 1", 1.5, 0.9, 100, 1, 0, 48, MotivoDecisao::ConfiancaInvalida},
        {"confidence not a number", 1.5, 0.9, 100, std::nan(""), 0, 48, MotivoDecisao::ConfiancaInvalida},
        {"mission time 0", 1.5, 0.9, 0, 0.95, 0, 48, MotivoDecisao::TempoInvalido},
        {"negative failures", 1.5, 0.9, 100, 0.95, -1, 48, MotivoDecisao::FalhasInvalidas},
        {"fractional failures", 1.5, 0.9, 100, 0.95, 0.5, 48, MotivoDecisao::FalhasInvalidas},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(Unidades_Necessarias(c.beta, c.R, c.T, c.C, c.valor, c.K).motivo, c.motivo);
        EXPECT_EQ(Tempo_Necessario(c.beta, c.R, c.T, c.C, c.valor, c.K).motivo, c.motivo);
    }
    EXPECT_EQ(Unidades_Necessarias(1.5, 0.9, 100, 0.95, 0, 0).motivo, MotivoDecisao::TempoInvalido);
    EXPECT_EQ(Tempo_Necessario(1.5, 0.9, 100, 0.95, 0, 0).motivo, MotivoDecisao::QuantidadeInvalida);
    EXPECT_EQ(Tempo_Necessario(1.5, 0.9, 100, 0.95, 2.5, 0).motivo, MotivoDecisao::QuantidadeInvalida);
    EXPECT_EQ(Tempo_Necessario(1.5, 0.9, 100, 0.95, 3, 3).motivo, MotivoDecisao::FalhasInvalidas);
    // A test so short that no unit can fail in it would need more units than can be counted.
    EXPECT_EQ(Unidades_Necessarias(1.5, 0.9, 1e10, 0.95, 1e-10, 0).motivo, MotivoDecisao::GrandeDemais);
}

// Valid inputs whose answer lies beyond what can be counted or computed: each plan ends, saying
// why. Units for a test of 1e-9 with one failure allowed once searched from above 2^53, where
// halving no longer moves; the incomplete beta of 10^11 failures among 10^13 units stops its
// series (Boost.Math's evaluation error, which used to end the program).
TEST(PlanoDemonstracao, AnswersBeyondTheLimitsEndWithTheirReason) {
    const struct {
        const char* nome;
        bool porTempo;
        double valor, K;  // the test time or the units, and the failures allowed
        MotivoDecisao motivo;
    } casos[] = {
        {"test time 1e-9, one failure allowed", true, 1e-9, 1, MotivoDecisao::GrandeDemais},
        {"test time 1e-8, one failure allowed", true, 1e-8, 1, MotivoDecisao::GrandeDemais},
        // Some 3 x 10^13 units with none allowed, past 10^15 while the upper end grows.
        {"test time 1e-6, 1000 failures allowed", true, 1e-6, 1000, MotivoDecisao::GrandeDemais},
        {"10^13 units, 10^11 failures allowed", false, 1e13, 1e11, MotivoDecisao::FalhaNumerica},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        const PlanoDemonstracao p = c.porTempo ? Unidades_Necessarias(1.5, 0.9, 100, 0.95, c.valor, c.K)
                                               : Tempo_Necessario(1.5, 0.9, 100, 0.95, c.valor, c.K);
        EXPECT_EQ(p.motivo, c.motivo);
        EXPECT_STRNE(TextoMotivoDecisao(p.motivo), "");
    }
    // Just inside the limit the search still finds the plan: (1 - p)^n with n near 10^15 units.
    const PlanoDemonstracao perto = Unidades_Necessarias(1.5, 0.9, 100, 0.95, 0.2, 1);
    ASSERT_TRUE(perto.valido()) << TextoMotivoDecisao(perto.motivo);
    EXPECT_GT(perto.unidades, 1e5);
    EXPECT_LE(perto.unidades, 1e15);
}

// Weibayes' lower bound with 10^11 failures needs the chi-square quantile on 2 x 10^11 + 2
// degrees of freedom, whose series Boost.Math gives up: no estimate, with the reason.
TEST(Weibayes, FailuresBeyondTheQuantilesEndWithTheirReason) {
    const std::vector<Observacao> linhas{{C::Exata, 100, 0, 1e11}, {C::Direita, 200, 0, 1e11}};
    EXPECT_EQ(Calcula_Weibayes(linhas, 2, 0.90, {}).motivo, MotivoDecisao::FalhaNumerica);
    const std::vector<Observacao> poucas{{C::Exata, 100, 0, 1e7}, {C::Direita, 200, 0, 1e7}};
    EXPECT_TRUE(Calcula_Weibayes(poucas, 2, 0.90, {}).valido());
}

}  // namespace
}  // namespace orv
