// Calc on field data: rows with quantities and From times through the whole run, against R on
// published data, grouped rows against the same units listed one per row, and what inspection
// data cannot be fitted by.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "apoio.h"
#include "fluxo.h"

namespace orv {
namespace {

using teste::InteracaoRoteirizada;
using teste::Termina;

// A data set of referencias/campo_dados.txt (written by campo.R: set, l, r, quantity in R's
// interval2 form) as the grid rows a user types: an exact failure l = r, a suspension r = NA
// ("SUSP"), a failure found at the first inspection l = NA (From 0), one found between two
// inspections l < r (From l).
std::vector<LinhaGrade> Grade(const std::string& nome, double& unidades) {
    std::ifstream f(std::string(ORVANTA_REFERENCIAS) + "/campo_dados.txt");
    std::vector<LinhaGrade> grade;
    std::string conjunto, l, r, q;
    unidades = 0;
    while (f >> conjunto >> l >> r >> q) {
        if (conjunto != nome) continue;
        unidades += std::stod(q);
        if (l == "NA") grade.push_back({r, "", q, "0"});
        else if (r == "NA") grade.push_back({l, "SUSP", q, ""});
        else if (l == r) grade.push_back({l, "", q, ""});
        else grade.push_back({r, "", q, l});
    }
    EXPECT_FALSE(grade.empty()) << nome;
    return grade;
}

std::string Texto(double v) {
    std::ostringstream s;
    s.precision(17);
    s << v;
    return s.str();
}

struct Calculado {
    Graficos g;
    CaixasResultado caixas;
    InteracaoRoteirizada ui;
    bool ok = false;
};

// A fresh Calc (the questions asked as the script answers them: no split, maximum likelihood).
void Calcula(Calculado& c, const std::vector<LinhaGrade>& grade, double unidades) {
    c.ui.metodo = 1;
    const EntradaCalculo e{grade, Texto(unidades), "0"};
    c.ok = Termina(Calcular(c.g, e, false, c.caixas, c.ui), c.ui);
}

struct ReferenciaR {
    std::string conjunto;
    double beta, eta;
    double t, S, superior, inferior;
};

// referencias/campo_execucao.saida.txt, written by campo_execucao.R.
std::vector<ReferenciaR> Referencias() {
    std::ifstream f(std::string(ORVANTA_REFERENCIAS) + "/campo_execucao.saida.txt");
    std::vector<ReferenciaR> v;
    std::string linha;
    while (std::getline(f, linha)) {
        std::istringstream s(linha);
        ReferenciaR r;
        std::string rotulo;
        s >> r.conjunto >> rotulo >> r.beta >> rotulo >> r.eta >> rotulo >> r.t >> rotulo >> r.S >> rotulo >>
            r.superior >> rotulo >> r.inferior;
        if (s) v.push_back(r);
    }
    EXPECT_EQ(v.size(), 6u);
    return v;
}

class ExecucaoCampoR : public ::testing::TestWithParam<ReferenciaR> {};

// The fit is survreg's rounded to float (relative 2e-7 would do; 1e-6 leaves room for the fits'
// own convergence rules). Inspection data (cracks: interval-censored at eight readouts; turbine:
// current status, each wheel seen once) take maximum likelihood without a question, and their
// survival limits are the fit's Fisher bounds, which R's delta method gives to the float
// precision of the fit they start from (1e-5). Exact data with quantities (genfan: Nelson's
// fans, grouped by equal time) keep their rank limits.
TEST_P(ExecucaoCampoR, FitAndSurvivalLimitsMatchR) {
    const ReferenciaR& r = GetParam();
    double unidades = 0;
    const std::vector<LinhaGrade> grade = Grade(r.conjunto, unidades);
    Calculado c;
    Calcula(c, grade, unidades);
    ASSERT_TRUE(c.ok) << c.ui.mensagens.front();
    const bool inspecao = r.conjunto != "genfan";
    if (inspecao) {
        EXPECT_EQ(c.ui.perguntasMetodo + c.ui.perguntasLimite, 0);
    }
    EXPECT_EQ(c.g.opcoes.Metodo, MetodoEstimacao::Verossimilhanca);
    const int k = Classifica_Periodo(static_cast<float>(r.beta));
    EXPECT_NEAR(c.g.resultados.Beta[k], r.beta, 1e-6 * r.beta);
    EXPECT_NEAR(c.g.resultados.Eta[k], r.eta, 1e-6 * r.eta);
    EXPECT_EQ(c.g.resultados.Limites, inspecao ? LimitesSobrevivencia::Fisher : LimitesSobrevivencia::Postos);
    EXPECT_EQ(c.caixas.cp[k], inspecao ? " " : c.caixas.cp[k]);  // no ranks, no Pearson coefficient

    const Sobrevivencias s =
        Atualiza_Sobrevivencia(c.g.dados, c.g.resultados, c.g.opcoes, Texto(r.t), "", c.caixas);
    ASSERT_TRUE(s.garantia);
    EXPECT_NEAR(s.garantia->sobrevivencia, r.S, 1e-5);
    if (!inspecao) return;
    ASSERT_TRUE(s.garantia->limiteSuperior && s.garantia->limiteInferior);
    EXPECT_NEAR(*s.garantia->limiteSuperior, r.superior, 1e-5);
    EXPECT_NEAR(*s.garantia->limiteInferior, r.inferior, 1e-5);
}
INSTANTIATE_TEST_SUITE_P(R, ExecucaoCampoR, ::testing::ValuesIn(Referencias()), [](const auto& i) {
    return i.param.conjunto + "_at_" + std::to_string(static_cast<int>(i.param.t));
});

// Inspection data have no ranks: the points the Weibull paper marks are Turnbull's estimate,
// rising, inside (0, 1), at the ends of the cracks' readout intervals (the readouts of campo.R's
// data set; survfit's values for them are checked in turnbull_test.cpp).
TEST(CampoInspecao, PointsAreTurnbullsEstimateAtTheIntervalEnds) {
    double unidades = 0;
    const std::vector<LinhaGrade> grade = Grade("cracks", unidades);
    Calculado c;
    Calcula(c, grade, unidades);
    ASSERT_TRUE(c.ok);
    const ConjuntoDados& d = c.g.dados;
    ASSERT_GE(d.NumFalhas(), 8);
    std::map<float, int> leituras;
    for (const LinhaGrade& l : grade) leituras[Converte_Numero(l.tempo)] = 1;
    for (int i = 1; i <= d.NumFalhas(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(leituras.count(d.Tempos[static_cast<std::size_t>(i)]) || d.Tempos[static_cast<std::size_t>(i)] == 0.0f);
        EXPECT_GT(d.PostoMediano[static_cast<std::size_t>(i)], 0.0f);
        EXPECT_LT(d.PostoMediano[static_cast<std::size_t>(i)], 1.0f);
        if (i > 1) {
            EXPECT_GE(d.PostoMediano[static_cast<std::size_t>(i)], d.PostoMediano[static_cast<std::size_t>(i - 1)]);
        }
    }
    // 94 of 167 parts cracked by the last readout: the estimate's last point.
    EXPECT_NEAR(d.PostoMediano[static_cast<std::size_t>(d.NumFalhas())], 94.0 / 167.0, 1e-6);
}

// A calculated study of inspection data whose options ask for regression or a life-period
// split is refused with the reason in both languages; a fresh Calc is not asked either question.
TEST(CampoInspecao, RegressionAndSplitAreRefused) {
    const std::vector<LinhaGrade> grade{{"100", "", "3", "50"}, {"200", "", "2"}, {"300", "SUSP", "10"}, {"250", ""}};
    const std::string motivo =
        "Falhas achadas em inspeção (linhas com Desde) só se ajustam por máxima verossimilhança: sem regressão por "
        "postos medianos nem divisão em períodos de vida\n\r( Failures found at inspections (rows with a From time) "
        "are fitted by maximum likelihood only: no median-rank regression and no split into life periods )";
    struct {
        const char* nome;
        MetodoEstimacao metodo;
        std::int16_t limite;
    } casos[] = {{"regression", MetodoEstimacao::Grafico, -1},
                 {"split", MetodoEstimacao::Verossimilhanca, 90},
                 {"Weibayes", MetodoEstimacao::Weibayes, -1}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        Calculado c;
        c.g.opcoes.Calculado = SimNao::Sim;
        c.g.opcoes.Metodo = caso.metodo;
        c.g.opcoes.LimitePearson = caso.limite;
        c.g.opcoes.BetaWeibayes = 2.0f;
        EXPECT_FALSE(Termina(Calcular(c.g, {grade, "20", "0"}, false, c.caixas, c.ui), c.ui));
        ASSERT_EQ(c.ui.mensagens.size(), 1u);
        EXPECT_EQ(c.ui.mensagens[0], motivo);
    }
    Calculado c;
    c.ui.limite = 90;
    c.ui.metodo = 0;
    ASSERT_TRUE(Termina(Calcular(c.g, {grade, "20", "0"}, false, c.caixas, c.ui), c.ui));
    EXPECT_EQ(c.ui.perguntasLimite + c.ui.perguntasMetodo, 0);
    EXPECT_EQ(c.g.opcoes.Metodo, MetodoEstimacao::Verossimilhanca);
    EXPECT_EQ(c.g.opcoes.LimitePearson, -1);
}

// Rows of many units give what the same units listed one per row give: the per-unit ranks (their
// sums of Y, to 1e-9, the large group's middle integrated rather than summed), and so both
// fits, the regression and the likelihood (to float precision, 1e-6), with or without the
// life-period search.
TEST(CampoAgrupado, GroupedRowsEqualTheUnitsListedOnePerRow) {
    struct Linha {
        int tempo;
        bool falha;
        int quantidade;
    };
    const std::vector<Linha> linhas{{120, true, 3},  {150, false, 40}, {200, true, 1},   {260, true, 6000},
                                    {300, false, 7}, {410, true, 2},   {520, true, 12}, {600, false, 900},
                                    {700, true, 5},  {830, true, 1}};
    const double N = 20000;  // 13,047 units unlisted: suspended past the last time
    std::vector<LinhaGrade> agrupada, expandida;
    for (const Linha& l : linhas) {
        agrupada.push_back({std::to_string(l.tempo), l.falha ? "" : "SUSP", std::to_string(l.quantidade)});
        for (int i = 0; i < l.quantidade; ++i) expandida.push_back({std::to_string(l.tempo), l.falha ? "" : "SUSP"});
    }
    for (const MetodoEstimacao metodo : {MetodoEstimacao::Grafico, MetodoEstimacao::Verossimilhanca}) {
        SCOPED_TRACE(static_cast<int>(metodo));
        Calculado a, b;
        for (Calculado* c : {&a, &b}) {
            c->g.opcoes.Calculado = SimNao::Sim;
            c->g.opcoes.Metodo = metodo;
            c->g.opcoes.LimitePearson = 80;
        }
        ASSERT_TRUE(Termina(Calcular(a.g, {agrupada, Texto(N), "0"}, false, a.caixas, a.ui), a.ui));
        ASSERT_TRUE(Termina(Calcular(b.g, {expandida, Texto(N), "0"}, false, b.caixas, b.ui), b.ui));
        EXPECT_EQ(a.g.dados.NumFalhas(), 7);  // a point per failure row
        // The expanded study's units of each failure row, summed.
        std::map<float, double> somaY;
        for (int i = 1; i <= b.g.dados.NumFalhas(); ++i) somaY[b.g.dados.Tempos[static_cast<std::size_t>(i)]] += b.g.dados.SomaY[static_cast<std::size_t>(i)];
        for (int i = 1; i <= a.g.dados.NumFalhas(); ++i) {
            const double esperado = somaY[a.g.dados.Tempos[static_cast<std::size_t>(i)]];
            EXPECT_NEAR(a.g.dados.SomaY[static_cast<std::size_t>(i)], esperado, 1e-9 * std::fabs(esperado)) << i;
        }
        for (int k = 1; k <= 3; ++k) {
            SCOPED_TRACE(k);
            const auto s = static_cast<std::size_t>(k);
            EXPECT_NEAR(a.g.resultados.Beta[s], b.g.resultados.Beta[s], 1e-6 * b.g.resultados.Beta[s]);
            EXPECT_NEAR(a.g.resultados.Eta[s], b.g.resultados.Eta[s], 1e-6 * b.g.resultados.Eta[s]);
            EXPECT_NEAR(a.g.resultados.Pearson[s], b.g.resultados.Pearson[s], 1e-4);
        }
    }
}

}  // namespace
}  // namespace orv
