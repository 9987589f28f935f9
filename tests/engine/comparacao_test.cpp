// Two studies compared against survreg (with a group factor for the common shape) and pchisq, the
// verdicts at a level, and a study that cannot be fitted.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "comparacao.h"

namespace orv {
namespace {

using C = Censura;

// R survival's imotor at one temperature (referencias/comparacao.saida.txt prints the rows).
std::vector<Observacao> Motores(int temperatura) {
    // Each set puts ten units on test, with equal failure times merged into one row by the count
    // in the fourth field. Any temperature other than 170 or 190 gets the last set, which the
    // table asks for as 220.
    switch (temperatura) {
    case 170:
        return {{C::Exata, 1764}, {C::Exata, 2772}, {C::Exata, 3444}, {C::Exata, 3542}, {C::Exata, 3780},
                {C::Exata, 4860}, {C::Exata, 5196}, {C::Direita, 5448, 0, 3}};
    case 190: return {{C::Exata, 408, 0, 2}, {C::Exata, 1344, 0, 2}, {C::Exata, 1440}, {C::Direita, 1680, 0, 5}};
    default: return {{C::Exata, 408, 0, 2}, {C::Exata, 504, 0, 3}, {C::Direita, 528, 0, 5}};
    }
}

// 167 parts inspected at R survival's cracks readouts with these counts found cracked.
std::vector<Observacao> Lote(const std::vector<double>& rachadas) {
    const double dias[] = {186, 606, 902, 1077, 1209, 1377, 1592, 1932};
    // Parts already cracked at the first readout are left-censored, since only an upper bound on
    // their failure time is known.
    std::vector<Observacao> v{{C::Esquerda, dias[0], 0, rachadas[0]}};
    double total = rachadas[0];
    for (std::size_t k = 1; k < 8; ++k) {
        // The upper end of the interval comes before the lower one. The loop reads eight counts
        // without a bounds check, so the caller has to pass one per readout.
        v.push_back({C::Intervalo, dias[k], dias[k - 1], rachadas[k]});
        total += rachadas[k];
    }
    // Parts still uncracked at the last readout are suspended there. The first batch has 94
    // cracked, which leaves 73; the second has 52, which leaves 115.
    v.push_back({C::Direita, 1932, 0, 167 - total});
    return v;
}

// Shape, scale and maximised log-likelihood of one expected fit. The table fills it by position,
// so the field order matters.
struct Ajuste3 {
    double beta, eta, l;
};

// The suffix 2 marks the test against one population and 1 the test against a common shape. Each
// statistic is twice the log-likelihood lost by the restriction: for imotor 190 against 220, 2 *
// (-43.7859 - 32.4036 + 84.1767) = 15.9743. The rows of the table are positional, so a new field
// has to be added in the same place there.
struct CasoComparacao {
    const char* nome;
    std::vector<Observacao> a, b;
    Ajuste3 fa, fb, conjunto;
    double betaComum, etaA, etaB, lComum;
    double estatistica2, p2, estatistica1, p1;
    Veredito a95, a99;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case's name instead
// of the raw bytes of the struct.
void PrintTo(const CasoComparacao& c, std::ostream* os) { *os << c.nome; }

// referencias/comparacao.saida.txt (survreg to a relative 1e-12 in the log-likelihood, 12 digits):
// estimates and log-likelihoods 1e-9. The statistics are differences of log-likelihoods of about
// 100 known to 1e-10 each, so about 1e-9 absolute; the p-values follow with the chi-square
// density's slope: 1e-8 relative.
const CasoComparacao Casos[] = {
    {"imotor 190 against 220", Motores(190), Motores(220),
     {1.68717670376, 2107.07115515, -43.7859377435}, {8.99563841652, 549.594324602, -32.4035822876},
     {1.47145222147, 1582.34265672, -84.1766546531},
     2.79471545749, 1871.46513564, 641.269653433, -79.7584808371,
     15.974269244, 0.000339806363409, 7.13792161214, 0.00754705796132, Veredito::FormasDiferem, Veredito::FormasDiferem},
    {"imotor 170 against 190", Motores(170), Motores(190),
     {2.87806532446, 5066.60703413, -64.4056637552}, {1.68717670376, 2107.07115515, -43.7859377435},
     {1.46418283246, 4238.7664811, -112.068327366},
     2.25400050853, 5140.89783613, 1950.26127346, -108.706851689,
     7.75345173418, 0.0207185495368, 1.03050037996, 0.310041171789, Veredito::EscalasDiferem, Veredito::UmaPopulacao},
    {"cracks against a second batch", Lote({5, 16, 12, 18, 18, 2, 6, 17}), Lote({2, 8, 7, 10, 9, 3, 4, 9}),
     {1.4847675444, 2182.00413997, -309.631180884}, {1.43522013238, 3816.61020896, -211.537557232},
     {1.43644618924, 2821.93616548, -532.189691873},
     1.46754423417, 2188.93805807, 3754.02406089, -521.18891876,
     22.0419075138, 1.63553784599e-05, 0.0403612874618, 0.840775838526, Veredito::EscalasDiferem,
     Veredito::EscalasDiferem},
};

class Comparacao : public testing::TestWithParam<CasoComparacao> {};

// Checks run from the separate and pooled fits through the common-shape fit to the statistics
// built on them, so the first failure points at the stage that went wrong.
TEST_P(Comparacao, MatchesSurvregAndPchisq) {
    const CasoComparacao& c = GetParam();
    const ComparacaoEstudos r = Compara_Estudos(c.a, c.b);
    ASSERT_TRUE(r.valida()) << TextoMotivoAjuste(r.motivo);
    const struct {
        const AjusteWeibull& obtido;
        Ajuste3 esperado;
        const char* nome;
    } fits[] = {{r.a, c.fa, "A"}, {r.b, c.fb, "B"}, {r.conjunto, c.conjunto, "pooled"}};
    for (const auto& f : fits) {
        SCOPED_TRACE(f.nome);
        EXPECT_NEAR(f.obtido.beta, f.esperado.beta, 1e-9 * f.esperado.beta);
        EXPECT_NEAR(f.obtido.eta, f.esperado.eta, 1e-9 * f.esperado.eta);
        // Log-likelihoods are negative here, and EXPECT_NEAR needs a positive tolerance, hence the
        // absolute value.
        EXPECT_NEAR(f.obtido.logVerossimilhanca, f.esperado.l, 1e-9 * std::fabs(f.esperado.l));
    }
    EXPECT_NEAR(r.formaComum.beta, c.betaComum, 1e-9 * c.betaComum);
    ASSERT_EQ(r.formaComum.etas.size(), 2u);
    EXPECT_NEAR(r.formaComum.etas[0], c.etaA, 1e-9 * c.etaA);
    EXPECT_NEAR(r.formaComum.etas[1], c.etaB, 1e-9 * c.etaB);
    EXPECT_NEAR(r.formaComum.logVerossimilhanca, c.lComum, 1e-9 * std::fabs(c.lComum));
    ASSERT_TRUE(r.umaPopulacao && r.mesmaForma);
    // Separate fits have four parameters. One population keeps two of them, a loss of two; a
    // common shape with two scales keeps three, a loss of one.
    EXPECT_EQ(r.umaPopulacao->graus, 2);
    EXPECT_EQ(r.mesmaForma->graus, 1);
    EXPECT_NEAR(r.umaPopulacao->estatistica, c.estatistica2, 1e-8);
    EXPECT_NEAR(r.mesmaForma->estatistica, c.estatistica1, 1e-8);
    EXPECT_NEAR(r.umaPopulacao->pValor, c.p2, 1e-8 * c.p2);
    EXPECT_NEAR(r.mesmaForma->pValor, c.p1, 1e-8 * c.p1);
    // The shape test decides first. For imotor 170 against 190 its p-value of 0.31 keeps the
    // shapes equal, and 0.0207 for one population is below 0.05 but above 0.01, so the scales
    // differ at 0.95 and not at 0.99.
    EXPECT_EQ(Veredito_Comparacao(r, 0.95), c.a95);
    EXPECT_EQ(Veredito_Comparacao(r, 0.99), c.a99);
    EXPECT_FALSE(std::string(TextoVeredito(c.a95)).empty());

    // Each study's contour surrounds its own estimate.
    const ContornosComparacao k = Contornos_Comparacao(r, 0.95);
    ASSERT_FALSE(k.a.empty() || k.b.empty());
    for (const auto& [pontos, f] : {std::pair{&k.a, &r.a}, std::pair{&k.b, &r.b}}) {
        double bMin = INFINITY, bMax = 0;
        for (const PontoContorno& p : *pontos) {
            bMin = std::min(bMin, p.beta);
            bMax = std::max(bMax, p.beta);
        }
        // Only the shape direction is checked: the contour must reach strictly below and above the
        // estimate.
        EXPECT_LT(bMin, f->beta);
        EXPECT_GT(bMax, f->beta);
    }
}

INSTANTIATE_TEST_SUITE_P(R, Comparacao, testing::ValuesIn(Casos), [](const testing::TestParamInfo<CasoComparacao>& i) {
    std::string s;
    // GoogleTest does not accept spaces in parameterised test names, so "imotor 190 against 220"
    // becomes "imotor190against220". The stripped names must stay distinct.
    for (const char* c = i.param.nome; *c; ++c)
        if (std::isalnum(static_cast<unsigned char>(*c))) s += *c;
    return s;
});

TEST(ComparaEstudos, SameStudyTwiceIsOnePopulation) {
    // Identical samples: the pooled and common-shape fits are the separate ones, statistics 0
    // (to rounding) and p-values 1.
    const ComparacaoEstudos r = Compara_Estudos(Motores(170), Motores(170));
    ASSERT_TRUE(r.valida());
    EXPECT_NEAR(r.umaPopulacao->estatistica, 0.0, 1e-9);
    EXPECT_NEAR(r.mesmaForma->estatistica, 0.0, 1e-9);
    // With two degrees of freedom the p-value is exp(-x/2), so rounding of 1e-9 in the statistic
    // hardly moves it. With one degree it falls like a square root near zero, and the same
    // rounding would shift it by about 2.5e-5.
    EXPECT_NEAR(r.umaPopulacao->pValor, 1.0, 1e-9);
    EXPECT_EQ(Veredito_Comparacao(r, 0.9), Veredito::UmaPopulacao);
}

TEST(ComparaEstudos, AStudyThatCannotBeFittedIsNamed) {
    const std::vector<Observacao> semFalhas = {{C::Direita, 100, 0, 10}};
    const std::vector<Observacao> invalido = {{C::Exata, -1}};
    // An empty study is expected to report the same reason as one holding only suspensions, while
    // a negative failure time counts as invalid data.
    const struct {
        const char* nome;
        std::vector<Observacao> a, b;
        FalhaComparacao falha;
        MotivoAjuste motivo;
    } casos[] = {
        {"A without failures", semFalhas, Motores(190), FalhaComparacao::EstudoA, MotivoAjuste::SemFalhas},
        {"B without failures", Motores(190), semFalhas, FalhaComparacao::EstudoB, MotivoAjuste::SemFalhas},
        {"B with a bad row", Motores(190), invalido, FalhaComparacao::EstudoB, MotivoAjuste::DadosInvalidos},
        {"A empty", {}, Motores(190), FalhaComparacao::EstudoA, MotivoAjuste::SemFalhas},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        const ComparacaoEstudos r = Compara_Estudos(c.a, c.b);
        EXPECT_FALSE(r.valida());
        EXPECT_EQ(r.falha, c.falha);
        EXPECT_EQ(r.motivo, c.motivo);
        // A failed fit must leave both test results unset, and the verdict and contours below must
        // cope with that.
        EXPECT_FALSE(r.umaPopulacao || r.mesmaForma);
        EXPECT_EQ(Veredito_Comparacao(r, 0.9), Veredito::Indeterminado);
        EXPECT_TRUE(Contornos_Comparacao(r, 0.9).a.empty());
    }
    const ComparacaoEstudos r = Compara_Estudos(Motores(170), Motores(190));
    // This pair fits, so the undetermined verdict comes from the level alone: 0, 1 and NaN are all
    // outside the open range (0, 1).
    for (const double nivel : {0.0, 1.0, std::nan("")}) EXPECT_EQ(Veredito_Comparacao(r, nivel), Veredito::Indeterminado);
}

}  // namespace
}  // namespace orv
