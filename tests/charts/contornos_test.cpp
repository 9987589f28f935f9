// The contour chart of two studies on the recording surface: the axes' ranges and ticks, which
// tick labels fit, and what the draw routine puts where (contours, estimates, captions in both
// languages, the legend), with the values that stop it.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "comparacao.h"
#include "contornos.h"

namespace orv {
namespace {

using Op = SuperficieGravacao::Op;
using Reg = SuperficieGravacao::Registro;
constexpr Retangulo R = RetanguloContornos;

// ---- axes ----

struct CasoEixo {
    const char* nome;
    std::vector<double> valores;
    bool logaritmico;
    std::vector<double> marcas;
};
void PrintTo(const CasoEixo& c, std::ostream* os) { *os << c.nome; }
class Eixo : public ::testing::TestWithParam<CasoEixo> {};

// The ticks by hand from the rule: a linear range of 1.2 to 2.8 widened by 6 % of its span
// (1.104 to 2.896) in steps of 0.2; 500 to 50000 widened by 100^0.06 (379 to 65900) at 1, 2 and 5
// per decade; 1e-3 to 1e9 widened by 1e12^0.06 (1.9e-4 to 5.2e9), fifteen powers of ten shown every
// second one; 0.9 to 6 (0.8 to 6.7) in half-steps up to 3, then whole ones; a single value 2
// widened by 10 % either way (1.82 to 2.2) in steps of 0.05.
TEST_P(Eixo, RangeTypeAndTicks) {
    const CasoEixo& c = GetParam();
    const EixoContorno e(c.valores, 1000, 6000);
    EXPECT_EQ(e.logaritmico(), c.logaritmico);
    const std::vector<double> m = e.Marcas();
    ASSERT_EQ(m.size(), c.marcas.size()) << ::testing::PrintToString(m);
    for (std::size_t i = 0; i < m.size(); ++i) EXPECT_NEAR(m[i], c.marcas[i], 1e-9 * c.marcas[i]) << i;
    // Every value lies inside, off the edges; the ends map onto the given twips.
    for (const double v : c.valores) {
        EXPECT_GT(e.Posicao(v), 1000.0);
        EXPECT_LT(e.Posicao(v), 6000.0);
    }
    EXPECT_NEAR(e.Posicao(e.minimo()), 1000.0, 1e-9);
    EXPECT_NEAR(e.Posicao(e.maximo()), 6000.0, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, Eixo,
    ::testing::Values(
        CasoEixo{"narrow", {1.2, 2.0, 2.8}, false, {1.2, 1.4, 1.6, 1.8, 2.0, 2.2, 2.4, 2.6, 2.8}},
        CasoEixo{"two_decades", {500, 50000}, true, {500, 1000, 2000, 5000, 10000, 20000, 50000}},
        CasoEixo{"twelve_decades", {1e-3, 1e9}, true, {1e-2, 1, 1e2, 1e4, 1e6, 1e8}},
        CasoEixo{"under_a_decade", {0.9, 6}, true, {0.9, 1, 1.5, 2, 2.5, 3, 4, 5, 6}},
        CasoEixo{"one_value", {2}, false, {1.85, 1.9, 1.95, 2.0, 2.05, 2.1, 2.15, 2.2}}),
    [](const auto& i) { return std::string(i.param.nome); });

TEST(Eixo, LogarithmicAxisPutsEqualRatiosAtEqualLengthsAndAVerticalOneRuns) {
    // Upwards: eta's axis maps its larger values to smaller y.
    const EixoContorno e({100, 10000}, 3900, 560);
    ASSERT_TRUE(e.logaritmico());
    EXPECT_NEAR(e.Posicao(1000) - e.Posicao(100), e.Posicao(10000) - e.Posicao(1000), 1e-9);
    EXPECT_LT(e.Posicao(10000), e.Posicao(100));
    EXPECT_EQ(e.Prioridade(1000), 0);
    EXPECT_EQ(e.Prioridade(5000), 1);
    EXPECT_EQ(e.Prioridade(3000), 2);
}

TEST(Eixo, ValuesAtTheEdgesOfTheDoublesStillGiveAnAxis) {
    // Two doubles next to 1 (a step of 5e-17, which 1 + k x step cannot resolve), two
    // subnormals (a step of 0), a range near the smallest normal double and one over 600
    // decades: an axis each, with ticks that end.
    for (const std::vector<double>& v : {std::vector<double>{1, 1 + 4.4e-16}, {1e-323, 1.5e-323}, {5e-308, 6e-308},
                                         {1e-300, 1e300}}) {
        const EixoContorno e(v, 0, 100);
        const std::vector<double> m = e.Marcas();
        EXPECT_LE(m.size(), 100u);
        EXPECT_TRUE(std::is_sorted(m.begin(), m.end()) && std::adjacent_find(m.begin(), m.end()) == m.end());
        for (const double x : v) EXPECT_TRUE(std::isfinite(e.Posicao(x))) << x;
    }
}

TEST(Eixo, ValuesThatAreNotPositiveNumbersAreReported) {
    const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
    for (const std::vector<double>& v : {std::vector<double>{}, {1, 0}, {-2, 3}, {nan}, {1, inf}}) {
        try {
            EixoContorno(v, 0, 100);
            ADD_FAILURE() << ::testing::PrintToString(v) << " accepted";
        } catch (const ErroGrafico& e) {
            EXPECT_EQ(e.causa(), CausaErroGrafico::ValorNaoFinito);
        }
    }
}

TEST(Rotulos, PowersOfTenFirstThenWhatStillFits) {
    // Ticks 50 twips apart, labels 60 long: the middle one (priority 0) takes its place first and
    // leaves no room beside it; the ends are far enough from it and from each other.
    EXPECT_EQ(RotulosQueCabem({0, 50, 100}, {60, 60, 60}, {2, 0, 2}, 0), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(RotulosQueCabem({0, 70, 140}, {60, 60, 60}, {2, 0, 2}, 0), (std::vector<bool>{true, true, true}));
    // Equal priorities: in order along the axis.
    EXPECT_EQ(RotulosQueCabem({0, 50, 100, 150}, {60, 60, 60, 60}, {0, 0, 0, 0}, 0),
              (std::vector<bool>{true, false, true, false}));
}

// ---- the chart ----

// R survival's imotor at 170 and 190 degrees (the engine's comparison references), the chart's
// data as the window and the command line build it.
DadosContornos Motores(Idioma idioma = Idioma::Ingles) {
    using C = Censura;
    const std::vector<Observacao> a = {{C::Exata, 1764}, {C::Exata, 2772}, {C::Exata, 3444}, {C::Exata, 3542},
                                       {C::Exata, 3780}, {C::Exata, 4860}, {C::Exata, 5196}, {C::Direita, 5448, 0, 3}};
    const std::vector<Observacao> b = {{C::Exata, 408, 0, 2}, {C::Exata, 1344, 0, 2}, {C::Exata, 1440},
                                       {C::Direita, 1680, 0, 5}};
    const ComparacaoEstudos c = Compara_Estudos(a, b);
    EXPECT_TRUE(c.valida());
    return Dados_Contornos(c, 0.9, "Motors at 170", "Motors at 190", "h", idioma);
}

bool Dentro(const Reg& r) {
    return std::min(r.x1, r.x2) >= R.X0 && std::max(r.x1, r.x2) <= R.X1 && std::min(r.y1, r.y2) >= R.Y0 &&
           std::max(r.y1, r.y2) <= R.Y1;
}

std::vector<Reg> Linhas(const SuperficieGravacao& s, std::int32_t cor) {
    std::vector<Reg> v;
    for (const Reg& r : s.Com(Op::Linha))
        if (r.cor == cor && r.y1 <= R.Y1) v.push_back(r);  // above the legend
    return v;
}

bool TemTexto(const SuperficieGravacao& s, const std::string& t) {
    return std::any_of(s.registros.begin(), s.registros.end(),
                       [&](const Reg& r) { return r.op == Op::Texto && r.texto == t; });
}

TEST(Contornos, BothStudiesInsideTheFrameWithTheirEstimatesAndLegend) {
    const DadosContornos d = Motores();
    ASSERT_GT(d.a.contorno.size(), 40u);
    ASSERT_GT(d.b.contorno.size(), 40u);
    SuperficieGravacao s;
    ASSERT_FALSE(Desenha_Contornos(s, d));

    // A closed, solid: one segment per point (plus its marker's none: a filled box). B dashed: more,
    // shorter pieces. Everything of both inside the frame.
    const std::vector<Reg> a = Linhas(s, CorContornoA), b = Linhas(s, CorContornoB);
    EXPECT_EQ(a.size(), d.a.contorno.size());
    EXPECT_GT(b.size(), d.b.contorno.size());
    for (const auto* v : {&a, &b})
        for (const Reg& r : *v) EXPECT_TRUE(Dentro(r)) << r.x1 << "," << r.y1;

    // The estimates where the axes put them: A a filled box centred there, B an open one.
    std::vector<double> betas, etas;
    for (const EstudoContorno* e : {&d.a, &d.b}) {
        betas.push_back(e->estimativa.beta);
        etas.push_back(e->estimativa.eta);
        for (const PontoContorno& p : e->contorno) {
            betas.push_back(p.beta);
            etas.push_back(p.eta);
        }
    }
    const EixoContorno x(betas, R.X0, R.X1), y(etas, R.Y1, R.Y0);
    const auto centrada = [&](Op op, std::int32_t cor, const PontoContorno& p) {
        for (const Reg& r : s.Com(op))
            if (r.cor == cor && std::fabs((r.x1 + r.x2) / 2 - x.Posicao(p.beta)) < 1 &&
                std::fabs((r.y1 + r.y2) / 2 - y.Posicao(p.eta)) < 1)
                return true;
        return false;
    };
    EXPECT_TRUE(centrada(Op::CaixaCheia, CorContornoA, d.a.estimativa));
    EXPECT_TRUE(centrada(Op::Caixa, CorContornoB, d.b.estimativa));

    // The legend under the frame names both studies.
    for (const char* nome : {"A: Motors at 170", "B: Motors at 190"}) {
        const auto it = std::find_if(s.registros.begin(), s.registros.end(),
                                     [&](const Reg& r) { return r.op == Op::Texto && r.texto == nome; });
        ASSERT_NE(it, s.registros.end()) << nome;
        EXPECT_GT(it->y1, R.Y1);
    }
}

struct CasoIdioma {
    const char* nome;
    Idioma idioma;
    std::string unidade;
    std::vector<std::string> textos;
};
void PrintTo(const CasoIdioma& c, std::ostream* os) { *os << c.nome; }
class ContornosIdioma : public ::testing::TestWithParam<CasoIdioma> {};

TEST_P(ContornosIdioma, CaptionsWithTheUnitAndTheLevel) {
    DadosContornos d = Motores(GetParam().idioma);
    d.unidade = GetParam().unidade;
    d.confianca = 0.95;
    SuperficieGravacao s;
    ASSERT_FALSE(Desenha_Contornos(s, d));
    for (const std::string& t : GetParam().textos) EXPECT_TRUE(TemTexto(s, t)) << t;
}

INSTANTIATE_TEST_SUITE_P(
    Casos, ContornosIdioma,
    ::testing::Values(
        CasoIdioma{"english", Idioma::Ingles, "h",
                   {"Shape parameter \u03B2", "Characteristic life \u03B7 (h)", "Likelihood contours at 95 %"}},
        CasoIdioma{"portuguese", Idioma::Portugues, "ciclos",
                   {"Fator de forma \u03B2", "Vida caracter\u00EDstica \u03B7 (ciclos)",
                    "Contornos de verossimilhan\u00E7a a 95 %"}},
        CasoIdioma{"no_unit", Idioma::Ingles, "", {"Characteristic life \u03B7"}}),
    [](const auto& i) { return std::string(i.param.nome); });

// The numbers on the axes and in the level take the captions' language's decimal separator, as
// the comparison's tables beside the chart do.
TEST(Contornos, NumbersWithTheLanguagesDecimalSeparator) {
    for (const Idioma idioma : {Idioma::Ingles, Idioma::Portugues}) {
        DadosContornos d = Motores(idioma);
        d.confianca = 0.975;
        SuperficieGravacao s;
        ASSERT_FALSE(Desenha_Contornos(s, d));
        const char certo = idioma == Idioma::Ingles ? '.' : ',', errado = idioma == Idioma::Ingles ? ',' : '.';
        int decimais = 0;
        for (const Reg& r : s.Textos()) {
            if (r.texto.empty() || !std::isdigit(static_cast<unsigned char>(r.texto.front()))) continue;
            EXPECT_EQ(r.texto.find(errado), std::string::npos) << r.texto;
            decimais += r.texto.find(certo) != std::string::npos;
        }
        EXPECT_GT(decimais, 0);  // the shape's axis has fractional ticks
        EXPECT_TRUE(TemTexto(s, idioma == Idioma::Ingles ? "Likelihood contours at 97.5 %"
                                                         : "Contornos de verossimilhan\u00E7a a 97,5 %"));
    }
}

TEST(Contornos, AStudyWithoutContourKeepsItsEstimateAndSaysSo) {
    DadosContornos d = Motores();
    d.b.contorno.clear();
    SuperficieGravacao s;
    ASSERT_FALSE(Desenha_Contornos(s, d));
    EXPECT_TRUE(Linhas(s, CorContornoB).size() == 2);  // the cross of its marker only
    EXPECT_TRUE(TemTexto(s, "B: Motors at 190 (no contour found)"));
}

TEST(Contornos, ALongNameIsCutToTheFrame) {
    DadosContornos d = Motores();
    d.a.nome = std::string(200, 'x');
    SuperficieGravacao s;
    ASSERT_FALSE(Desenha_Contornos(s, d));
    const auto it = std::find_if(s.registros.begin(), s.registros.end(),
                                 [](const Reg& r) { return r.op == Op::Texto && r.texto.rfind("A: x", 0) == 0; });
    ASSERT_NE(it, s.registros.end());
    EXPECT_EQ(it->texto.substr(it->texto.size() - 3), "...");
    EXPECT_LE(it->x1 + SuperficieGravacao::LarguraCaractere * it->texto.size(), R.X1);
}

TEST(Contornos, APointThatIsNotAPositiveNumberStopsTheChartAsAValue) {
    for (const double eta : {0.0, -5.0, std::numeric_limits<double>::quiet_NaN()}) {
        DadosContornos d = Motores();
        d.b.contorno[3].eta = eta;
        SuperficieGravacao s;
        const auto f = Desenha_Contornos(s, d);
        ASSERT_TRUE(f) << eta;
        EXPECT_EQ(f->grafico, GraficoContornos);
        EXPECT_EQ(f->causa, CausaErroGrafico::ValorNaoFinito);
    }
}

}  // namespace
}  // namespace orv
