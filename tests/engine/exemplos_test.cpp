// The example studies shipped in examples/: each is byte for byte what the program writes,
// reopens silently, and shows what its README line promises.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "apoio.h"

namespace orv {
namespace {

struct CasoExemplo {
    const char* arquivo;
    int periodos;             // life periods the stored options give
    bool unidadesNaoListadas; // sample size above the units listed
};

void PrintTo(const CasoExemplo& c, std::ostream* os) { *os << c.arquivo; }

class Exemplo : public ::testing::TestWithParam<CasoExemplo> {};

TEST_P(Exemplo, ReopensAsDescribed) {
    const std::string caminho = std::string(ORVANTA_RAIZ "/examples/") + GetParam().arquivo;
    std::ifstream f(caminho, std::ios::binary);
    ASSERT_TRUE(f) << caminho;
    std::ostringstream conteudo;
    conteudo << f.rdbuf();

    const LeituraEstudo l = Le_Estudo(caminho);
    ASSERT_TRUE(l.ok()) << l.motivo();
    // The program's own writer is the reference for the format.
    EXPECT_EQ(Texto_Estudo(l.estudo, '.')->conteudo, conteudo.str());

    const teste::Reaberto r = teste::Reabre(l.estudo);
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.ui.perguntasLimite + r.ui.perguntasMetodo, 0);
    int periodos = 0;
    for (int k = 1; k <= 3; ++k) periodos += r.g.resultados.Beta[k] > 0 ? 1 : 0;
    EXPECT_EQ(periodos, GetParam().periodos);
    if (periodos == 3) {
        EXPECT_GT(r.g.resultados.FimPeriodo[1], 0.0f);
        EXPECT_LT(r.g.resultados.FimPeriodo[1], r.g.resultados.FimPeriodo[2]);
    }
    EXPECT_EQ(r.g.dados.TamAmostra > r.g.dados.UnidadesListadas(), GetParam().unidadesNaoListadas);
}

// What the README's table says of each study, with the options each file stores: bearings,
// bearing_rig and pump_fleet store no threshold (-1), so one fit and one period; power_supplies
// stores 95 and splits into three life periods; pump_fleet lists 22 rows of 150 units;
// turbine_wheels lists its 432 wheels in 21 rows with quantities. Counts, so exact.
INSTANTIATE_TEST_SUITE_P(Examples, Exemplo,
                         ::testing::Values(CasoExemplo{"bearings.orv", 1, false},
                                           CasoExemplo{"bearing_rig.orv", 1, false},
                                           CasoExemplo{"power_supplies.orv", 3, false},
                                           CasoExemplo{"pump_fleet.orv", 1, true},
                                           CasoExemplo{"turbine_wheels.orv", 1, false}),
                         [](const auto& i) {
                             std::string n = i.param.arquivo;
                             return n.substr(0, n.find('.'));
                         });

}  // namespace
}  // namespace orv

namespace orv {
namespace {

// Every stored study fitted by maximum likelihood as one population is R's estimate rounded to
// float: referencias/exemplos.R, whose output exemplos.saida.txt gives both as "as floats". The
// two double estimates agree to about 1e-11, far inside a float step (6e-8), and none of these
// lies near a rounding midpoint, so the floats are equal.
TEST(ExemploVerossimilhanca, LikelihoodFitIsRsEstimateRoundedToFloat) {
    const struct {
        const char* arquivo;
        float beta, eta;
    } casos[] = {
        {"examples/bearing_rig.orv", 2.10426164f, 1595.14673f},
        {"examples/bearings.orv", 2.01249814f, 324.064117f},
        {"examples/power_supplies.orv", 1.20016205f, 2866.36084f},
        {"examples/pump_fleet.orv", 1.41334975f, 32531.1602f},
        {"tests/print/dados/ventiladores.orv", 1.24558377f, 700.03656f},
        // Current-status data (each wheel inspected once): survreg on Surv(type = "interval2")
        // with weights, referencias/campo.saida.txt, rounded to float.
        {"examples/turbine_wheels.orv", 2.17577982f, 46.7772293f},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.arquivo);
        const LeituraEstudo l = Le_Estudo(std::string(ORVANTA_RAIZ "/") + c.arquivo);
        ASSERT_TRUE(l.ok()) << l.motivo();
        Estudo e = l.estudo;
        e.Calculado = SimNao::Sim;
        e.Metodo = MetodoEstimacao::Verossimilhanca;
        e.LimitePearson = -1;
        const teste::Reaberto r = teste::Reabre(e);
        ASSERT_TRUE(r.ok);
        EXPECT_EQ(r.g.resultados.BetaAtual, c.beta);
        EXPECT_EQ(r.g.resultados.EtaAtual, c.eta);
    }
}

}  // namespace
}  // namespace orv
