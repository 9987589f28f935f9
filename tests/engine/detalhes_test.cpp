// Analysis details against independent references, and their behaviour on data that gives no
// fit, odd confidence levels, extra percentages and hostile samples.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <fstream>
#include <random>
#include <sstream>

#include "apoio.h"
#include "detalhes.h"
#include "detalhes_tabelas.h"
#include "fluxo.h"
#include "numeros.h"
#include "textos.h"

namespace orv {
namespace {

// A reason in the words the command line gives it.

// Both ends of a likelihood-ratio interval, which must have both.
Intervalo Fechado(const IntervaloRazao& r) {
    EXPECT_TRUE(r.Fechado()) << r.inferior.motivo() << r.superior.motivo();
    return r.Fechado().value_or(Intervalo{});
}

// A record after Calc, with the graphical method so that the run itself never refuses data the
// likelihood step cannot fit; the details fit the likelihood on their own.
struct Analisado {
    Graficos g;
    std::vector<PontoDado> pontos;
};

Analisado Analisa(std::vector<LinhaGrade> grade, const char* amostra, const char* vidaMinima) {
    Analisado a;
    const EntradaCalculo e{std::move(grade), amostra, vidaMinima};
    CaixasResultado c;
    teste::InteracaoRoteirizada ui;
    ui.metodo = 0;
    ui.limite = -1;
    EXPECT_TRUE(Termina(Calcular(a.g, e, false, c, ui), ui)) << (ui.mensagens.empty() ? "" : ui.mensagens[0]);
    a.pontos = Pontos_Da_Entrada(e);
    return a;
}

// A sample file of the references folder: one unit a line, time then F (failure) or S.
std::vector<LinhaGrade> LeAmostra(const std::string& nome) {
    std::ifstream f(std::string(ORVANTA_REFERENCIAS) + "/" + nome);
    EXPECT_TRUE(f) << nome;
    std::vector<LinhaGrade> grade;
    std::string tempo, estado;
    while (f >> tempo >> estado) grade.push_back({tempo, estado == "S" ? "SUSP" : ""});
    return grade;
}

struct VidaBRef {
    double p, tempo, inferior, superior;
};

struct Referencia {
    const char* nome;
    std::vector<LinhaGrade> grade;
    const char* arquivo;  // or the sample from this file of the references folder
    const char* amostra;
    const char* vidaMinima;
    AjusteRegressao rry, rrx;
    double beta, eta, logVerossimilhanca, media;
    Intervalo fisherBeta, fisherEta, razaoBeta, razaoEta;
    std::vector<VidaBRef> vidasB;  // p = 1, 5, 10, 50 and the extra 20
    std::optional<MelhorVidaMinima> melhor;
};

void PrintTo(const Referencia& r, std::ostream* os) { *os << r.nome; }

// Values printed by tests/engine/referencias/detalhes.R (R 4.2.2, survival 3.5-3; the output is
// kept beside it as detalhes.saida.txt), confidence 0.90, times including the minimum life:
// regressions by lm() on Johnson/Benard ranks, the fit by survreg with vcov() and
// predict(type = "uquantile", se.fit = TRUE), likelihood-ratio bounds by uniroot on profiles
// (survreg with fixed scale for beta, optimize() over beta for eta), best minimum life by a fine
// grid and optimize(). Times and ranks were rounded to single precision first, as stored here.
const Referencia Referencias[] = {
    {"complete sample", {{"100", ""}, {"200", ""}, {"400", ""}}, nullptr, "3", "0",
     {1.38867445574, 278.288276246, 99.6575371196}, {1.39823492834, 277.660412887, 99.6575371196},
     2.01249804394, 264.930590145, -18.4942663254, 234.763080017,
     {0.944861898595, 4.28649772298}, {160.804444749, 436.481825511},
     {0.805758119684, 3.91195905716}, {136.34314758, 499.840726216},
     {{1, 26.9417522173, 3.83553097835, 189.245769787}, {5, 60.5574812655, 15.4916347205, 236.721856885}, {10, 86.5975769695, 28.4389320539, 263.692754804}, {50, 220.820348734, 126.183734599, 386.433533371}, {20, 125.73233835, 52.8645236972, 299.040259922}},
     MelhorVidaMinima{53.7375732766, 100}},
    {"suspension and an unlisted unit", {{"100", ""}, {"200", "SUSP"}, {"300", ""}, {"400", ""}}, nullptr, "5", "0",
     {1.26888129181, 488.511011937, 98.3942348785}, {1.31063477935, 476.857440792, 98.3942348785},
     2.30900814683, 385.642112719, -20.401972422, 341.661750858,
     {1.01595176402, 5.24780684567}, {253.985976213, 585.543506454},
     {0.86529016287, 4.7311944977}, {252.836487158, 819.988363922},
     {{1, 52.5964040705, 10.4473510969, 264.792644134}, {5, 106.544062911, 36.6891357822, 309.400510523}, {10, 145.518948884, 63.0863407965, 335.663223086}, {50, 329.039568666, 217.20801752, 498.448625351}, {20, 201.402658035, 108.599717209, 373.509542251}},
     std::nullopt},
    {"two unlisted units", {{"100", ""}, {"200", ""}, {"400", ""}}, nullptr, "5", "0",
     {1.15988771341, 518.328944303, 99.0061862007}, {1.1832902474, 508.6581045, 99.0061862007},
     1.69168712507, 431.121068506, -21.2157835472, 384.795685459,
     {0.723480580334, 3.95560766509}, {241.109250939, 770.876169146},
     {0.610968395539, 3.55099721861}, {246.705816937, 1295.54858578},
     {{1, 28.4208150884, 3.05225697781, 264.637851977}, {5, 74.4873820654, 17.4060716068, 318.760614819}, {10, 113.993181961, 36.857841262, 352.555795147}, {50, 347.141920152, 197.819433564, 609.179343787}, {20, 177.635845568, 77.9448464798, 404.831044714}},
     MelhorVidaMinima{73.6774711242, 100}},
    {"minimum life 100", {{"150", ""}, {"190", ""}, {"260", ""}, {"330", ""}, {"420", ""}, {"600", ""}}, nullptr, "6", "100",
     {1.2527499834, 357.473908868, 99.714264472}, {1.25993988843, 356.887476352, 99.714264472},
     1.52917872793, 350.694264724, -37.7809990212, 325.805305543,
     {0.898762200205, 2.60178674783}, {257.652886435, 498.64550397},
     {0.832913089659, 2.46534840544}, {245.361038672, 517.179123897},
     {{1, 112.378806801, 102.041166345, 175.072204781}, {5, 135.941313666, 110.1885889, 226.786745515}, {10, 157.547798191, 120.548956301, 261.163858067}, {50, 297.266290493, 217.388880955, 431.496382352}, {20, 194.005630528, 142.169937586, 309.558255878}},
     MelhorVidaMinima{118.767251344, 99.8687069073}},
    {"two failures", {{"100", ""}, {"300", ""}}, nullptr, "2", "0",
     {1.15912484204, 250.556645668, 100}, {1.15912484204, 250.556645668, 100},
     2.18398911542, 227.281794982, -11.9334886811, 201.282857974,
     {0.828328178525, 5.7583559028}, {129.526593916, 398.813963745},
     {0.653389038501, 5.11687861691}, {95.6956129352, 536.224929753},
     {{1, 27.657161623, 2.81348886973, 271.875462978}, {5, 58.3351220016, 11.886739585, 286.284261098}, {10, 81.1092920314, 22.2354979738, 295.865523749}, {50, 192.168487732, 101.984552493, 362.101188607}, {20, 114.365733776, 42.0753266699, 310.85964382}},
     std::nullopt},
    {"large unit (x 1e30)", {{"1e32", ""}, {"2e32", "SUSP"}, {"3e32", ""}, {"4e32", ""}}, nullptr, "5", "0",
     {1.26888132356, 4.88511008382e+32, 98.3942357389}, {1.31063478923, 4.76857443729e+32, 98.3942357389},
     2.30900809112, 3.85642121696e+32, -227.634630892, 3.41661758711e+32,
     {1.01595174657, 5.24780668258}, {2.5398597963e+32, 5.85543525839e+32},
     {0.86529014556, 4.73119434626}, {2.5283649072e+32, 8.19988395891e+32},
     {{1, 5.25964027667e+31, 1.04473505561e+31, 2.64792644715e+32}, {5, 1.06544062085e+32, 3.66891348083e+31, 3.09400513936e+32}, {10, 1.4551894885e+32, 6.30863398032e+31, 3.35663228213e+32}, {50, 3.29039575065e+32, 2.17208019558e+32, 4.98448640062e+32}, {20, 2.01402659566e+32, 1.08599716667e+32, 3.73509549797e+32}},
     std::nullopt},
    {"small unit (x 1e-30)", {{"1e-28", ""}, {"2e-28", "SUSP"}, {"3e-28", ""}, {"4e-28", ""}}, nullptr, "5", "0",
     {1.26888131157, 4.88511001187e-28, 98.3942354139}, {1.3106347855, 4.76857434286e-28, 98.3942354139},
     2.30900811216, 3.85642111565e-28, 186.830685937, 3.41661749774e-28,
     {1.01595175317, 5.24780674418}, {2.539859739e-28, 5.85543508284e-28},
     {0.865290152098, 4.73119440346}, {2.52836484956e-28, 8.19988369485e-28},
     {{1, 5.25964023399e-29, 1.04473505777e-29, 2.64792639867e-28}, {5, 1.06544060535e-28, 3.66891345349e-29, 3.0940050724e-28}, {10, 1.4551894632e-28, 6.30863390758e-29, 3.3566322041e-28}, {50, 3.29039566897e-28, 2.17208014992e-28, 4.98448625794e-28}, {20, 2.01402655468e-28, 1.08599714974e-28, 3.73509540419e-28}},
     std::nullopt},
    {"200 units", {}, "amostra200.txt", "200", "0",
     {1.67011239833, 92581.076332, 99.6618578643}, {1.68146465343, 92275.4381608, 99.6618578643},
     1.65522975187, 92979.9171602, -1777.69127612, 83123.0207355,
     {1.493969805, 1.83389618873}, {85549.1543593, 101056.112826},
     {1.48971360398, 1.82900087928}, {85576.9294504, 101177.152475},
     {{1, 5773.1795415, 4245.18947579, 7851.14591668}, {5, 15455.311406, 12503.5226789, 19103.9482863}, {10, 23875.0431953, 20107.0548496, 28349.1387396}, {50, 74511.710908, 68149.9305837, 81467.3619605}, {20, 37569.8240029, 32894.5013307, 42909.6541522}},
     MelhorVidaMinima{1535.12659962, 99.7465132491}},
    {"tied failures", {{"100", ""}, {"100", ""}, {"250", ""}, {"400", ""}, {"400", ""}, {"900", ""}}, nullptr, "6", "0",
     {1.15805532326, 410.938731061, 94.4410249443}, {1.29839825698, 392.180355641, 94.4410249443},
     1.38959213558, 395.081686152, -40.8189298382, 360.514426999,
     {0.829577841227, 2.32764932632}, {236.820441458, 659.105007033},
     {0.767312515638, 2.20469518778}, {217.679711007, 689.980199432},
     {{1, 14.4206512887, 2.07757973706, 100.094922896}, {5, 46.6015704001, 11.9619355203, 181.55141867}, {10, 78.2295969762, 25.6736752387, 238.3713974}, {50, 303.486397449, 171.41818187, 537.305858877}, {20, 134.247122524, 56.1538675451, 320.944766478}},
     MelhorVidaMinima{36.5834657234, 94.5915449898}},
};

class DetalhesReferencia : public testing::TestWithParam<Referencia> {};

void Perto(double obtido, double esperado, double relativa, const char* oque) {
    EXPECT_NEAR(obtido, esperado, relativa * std::fabs(esperado)) << oque;
}

void Perto(const Intervalo& obtido, const Intervalo& esperado, double relativa, const char* oque) {
    Perto(obtido.inferior, esperado.inferior, relativa, oque);
    Perto(obtido.superior, esperado.superior, relativa, oque);
}

// Tolerances, relative unless stated:
// - rry: the program's own single-precision fit. Beta is rounded to float before the intercept,
//   and with ln t near 74 (times of 1e32) that rounding moves ln eta by up to 74 x 6e-8 / beta,
//   so 1e-5; its Pearson is a float times 100, so 2e-5 absolute.
// - rrx: double sums on the same float times and ranks as R: 1e-9.
// - mle beta and eta, Fisher bounds, B-lives, mean life: the fit itself agrees with survreg to
//   about 1e-10, but the details report the run's floats (6e-8 each), and beta's rounding reaches
//   ln B1 through ln(-ln 0.99) / beta, up to about 3 x 6e-8: 1e-6 leaves a margin of four.
// - log-likelihood: taken at the fit itself: 1e-9.
// - likelihood-ratio bounds: profiles are maximised afresh, only the maximum enters: 1e-7.
// - best minimum life: rounded on purpose to the 7 digits the Minimum Life box shows (at most
//   5e-7), searched to about 1e-8: 1e-6. The maximum is flat, so its Pearson moves only by the
//   square of that: 1e-6 absolute in percent.
TEST_P(DetalhesReferencia, MatchesIndependentReference) {
    const Referencia& r = GetParam();
    const Analisado a = Analisa(r.arquivo ? LeAmostra(r.arquivo) : r.grade, r.amostra, r.vidaMinima);
    const DetalhesAnalise d = Calcula_Detalhes(a.g, a.pontos, 0.90, {20.0});
    EXPECT_EQ(d.confianca, 0.90);

    ASSERT_TRUE(d.rry) << d.rry.motivo();
    Perto(d.rry->beta, r.rry.beta, 1e-5, "rry beta");
    Perto(d.rry->eta, r.rry.eta, 1e-5, "rry eta");
    EXPECT_NEAR(d.rry->pearson, r.rry.pearson, 2e-5) << "rry pearson";
    ASSERT_TRUE(d.rrx) << d.rrx.motivo();
    Perto(d.rrx->beta, r.rrx.beta, 1e-9, "rrx beta");
    Perto(d.rrx->eta, r.rrx.eta, 1e-9, "rrx eta");
    EXPECT_NEAR(d.rrx->pearson, r.rrx.pearson, 1e-9) << "rrx pearson";

    ASSERT_TRUE(d.mle) << d.mle.motivo();
    const AjusteVerossimilhanca& m = *d.mle;
    Perto(m.beta, r.beta, 1e-6, "mle beta");
    Perto(m.eta, r.eta, 1e-6, "mle eta");
    Perto(m.logVerossimilhanca, r.logVerossimilhanca, 1e-9, "log-likelihood");
    ASSERT_TRUE(m.fisher) << m.fisher.motivo();
    Perto(m.fisher->beta, r.fisherBeta, 1e-6, "Fisher beta");
    Perto(m.fisher->eta, r.fisherEta, 1e-6, "Fisher eta");
    ASSERT_TRUE(m.razaoBeta) << m.razaoBeta.motivo();
    ASSERT_TRUE(m.razaoEta) << m.razaoEta.motivo();
    Perto(Fechado(*m.razaoBeta), r.razaoBeta, 1e-7, "likelihood-ratio beta");
    Perto(Fechado(*m.razaoEta), r.razaoEta, 1e-7, "likelihood-ratio eta");
    ASSERT_EQ(m.vidasB.size(), r.vidasB.size());
    for (std::size_t k = 0; k < r.vidasB.size(); ++k) {
        SCOPED_TRACE(testing::Message() << "B" << r.vidasB[k].p);
        const VidaB& b = m.vidasB[k];
        EXPECT_EQ(b.percentual, r.vidasB[k].p);
        ASSERT_TRUE(b.tempo && b.fisher);
        Perto(*b.tempo, r.vidasB[k].tempo, 1e-6, "time");
        Perto(*b.fisher, {r.vidasB[k].inferior, r.vidasB[k].superior}, 1e-6, "Fisher bounds");
    }
    ASSERT_TRUE(m.vidaMedia) << m.vidaMedia.motivo();
    Perto(*m.vidaMedia, r.media, 1e-6, "mean life");

    if (r.melhor) {
        ASSERT_TRUE(d.melhorVidaMinima) << d.melhorVidaMinima.motivo();
        Perto(d.melhorVidaMinima->vidaMinima, r.melhor->vidaMinima, 1e-6, "best minimum life");
        EXPECT_NEAR(d.melhorVidaMinima->pearson, r.melhor->pearson, 1e-6);
    } else {
        EXPECT_FALSE(d.melhorVidaMinima);
        EXPECT_EQ(d.melhorVidaMinima.motivo(), "the line is straightest at a minimum life of 0");
    }
}

std::string NomeDoCaso(const testing::TestParamInfo<Referencia>& info) {
    std::string s;
    for (const char* c = info.param.nome; *c; ++c)
        if (std::isalnum(static_cast<unsigned char>(*c))) s += *c;
    return s;
}

INSTANTIATE_TEST_SUITE_P(R, DetalhesReferencia, testing::ValuesIn(Referencias), NomeDoCaso);

TEST(Calcula_Detalhes, BoundsFollowTheConfidenceLevel) {
    // Same source as the table above, complete sample 100, 200, 400 at four levels; B10 bounds.
    const struct {
        double c;
        Intervalo fisherBeta, fisherEta, razaoBeta, razaoEta, b10;
    } niveis[] = {
        {0.8, {1.11659436436, 3.62723340377}, {179.552151896, 390.907136746}, {1.02025513818, 3.42177439429}, {165.530095349, 411.002079718}, {36.3684927321, 206.198821387}},
        {0.9, {0.944861898595, 4.28649772298}, {160.804444749, 436.481825511}, {0.805758119684, 3.91195905716}, {136.34314758, 499.840726216}, {28.4389320539, 263.692754804}},
        {0.95, {0.817451316817, 4.95460499425}, {146.136395288, 480.292520257}, {0.643057507568, 4.37360100524}, {110.343176321, 630.052694319}, {22.9757547424, 326.393644999}},
        {0.99, {0.615906562735, 6.57591365624}, {121.219219888, 579.018885446}, {0.387373840507, 5.38026547659}, {59.4703533954, 1337.05377903}, {15.1427003037, 495.231377931}},
    };
    const Analisado a = Analisa({{"100", ""}, {"200", ""}, {"400", ""}}, "3", "0");
    for (const auto& n : niveis) {
        SCOPED_TRACE(n.c);
        const DetalhesAnalise d = Calcula_Detalhes(a.g, a.pontos, n.c);
        ASSERT_TRUE(d.mle && d.mle->fisher && d.mle->razaoBeta && d.mle->razaoEta);
        Perto(d.mle->fisher->beta, n.fisherBeta, 1e-6, "Fisher beta");
        Perto(d.mle->fisher->eta, n.fisherEta, 1e-6, "Fisher eta");
        Perto(Fechado(*d.mle->razaoBeta), n.razaoBeta, 1e-7, "likelihood-ratio beta");
        Perto(Fechado(*d.mle->razaoEta), n.razaoEta, 1e-7, "likelihood-ratio eta");
        ASSERT_TRUE(d.mle->vidasB[2].fisher);
        Perto(*d.mle->vidasB[2].fisher, n.b10, 1e-6, "B10");
    }
}

TEST(Calcula_Detalhes, LikelihoodMatchesTheRunThatUsedIt) {
    // Same input as the analysis run's likelihood step: the very same floats as the result table.
    const EntradaCalculo e{{{"100", ""}, {"200", "susp"}, {"300", ""}, {"400", ""}}, "5", "0"};
    Graficos g;
    CaixasResultado c;
    teste::InteracaoRoteirizada ui;
    ui.metodo = 1;
    ASSERT_TRUE(Calcular(g, e, false, c, ui).ok());
    const DetalhesAnalise d = Calcula_Detalhes(g, Pontos_Da_Entrada(e));
    ASSERT_TRUE(d.mle);
    EXPECT_EQ(static_cast<float>(d.mle->beta), g.resultados.Beta[3]);
    EXPECT_EQ(static_cast<float>(d.mle->eta), g.resultados.Eta[3]);
}

TEST(Pontos_Da_Entrada, ReadsTheGridAsCalcDoes) {
    // Rows without a positive time are not points; "  susp-1" is stored as SUSP; comma decimals.
    const EntradaCalculo e{{{"300", ""}, {"", ""}, {"0", "SUSP"}, {"-5", ""}, {"150,5", "  susp-1"}, {"abc", ""},
                            {"200", "Sus"}},
                           "4", "0"};
    const std::vector<PontoDado> p = Pontos_Da_Entrada(e);
    ASSERT_EQ(p.size(), 3u);
    EXPECT_EQ(p[0].tempo, 150.5f);
    EXPECT_TRUE(p[0].suspensao);
    EXPECT_EQ(p[1].tempo, 200.0f);
    EXPECT_FALSE(p[1].suspensao);
    EXPECT_EQ(p[2].tempo, 300.0f);
    EXPECT_FALSE(p[2].suspensao);
}

TEST(Calcula_Detalhes, NoLikelihoodFitLeavesTheRegressions) {
    // Shape far above 30: the likelihood step refuses, so the fit and all that hangs on it is
    // absent with the program's own reason; the regressions and the search still stand.
    const Analisado a = Analisa({{"1000", ""}, {"1001", ""}, {"1002", ""}}, "3", "0");
    const DetalhesAnalise d = Calcula_Detalhes(a.g, a.pontos);
    EXPECT_TRUE(d.rry);
    EXPECT_TRUE(d.rrx);
    EXPECT_FALSE(d.mle);
    EXPECT_EQ(d.mle.motivo(), "maximum likelihood estimate outside the range 0.001 to 30");
    EXPECT_TRUE(d.melhorVidaMinima || !d.melhorVidaMinima.motivo().empty());
}

// Which fit the main window shows follows from the record: the stored method, unless the run
// left period ends (a split, fitted here as one population).
TEST(Calcula_Detalhes, TellsWhichFitTheMainWindowShows) {
    Analisado a = Analisa({{"100", ""}, {"200", ""}, {"400", ""}}, "3", "0");
    EXPECT_EQ(Calcula_Detalhes(a.g, a.pontos).mostrado, AjusteMostrado::RegressaoY);
    a.g.opcoes.Metodo = MetodoEstimacao::Verossimilhanca;
    EXPECT_EQ(Calcula_Detalhes(a.g, a.pontos).mostrado, AjusteMostrado::Verossimilhanca);
    a.g.resultados.FimPeriodo[1] = 150;
    EXPECT_EQ(Calcula_Detalhes(a.g, a.pontos).mostrado, AjusteMostrado::Periodos);
}

// The regression's B-lives lie on its line. Reference: the design's worked fit of 100, 200 and
// 400 (beta 1.3887, eta 278.29, five digits each) gives B10 = 278.29 (-ln 0.9)^(1/1.3887) =
// 55.0465 and B50 = 213.735 (Python); 1e-4 relative covers the five-digit inputs.
TEST(Calcula_Detalhes, RegressionBLivesLieOnItsLine) {
    const Analisado a = Analisa({{"100", ""}, {"200", ""}, {"400", ""}}, "3", "0");
    const DetalhesAnalise d = Calcula_Detalhes(a.g, a.pontos, 0.9, {20.0});
    ASSERT_EQ(d.vidasBRegressao.size(), 5u);
    EXPECT_EQ(d.vidasBRegressao[4].percentual, 20.0);
    EXPECT_NEAR(*d.vidasBRegressao[2].tempo, 55.0465, 55.0465 * 1e-4);
    EXPECT_NEAR(*d.vidasBRegressao[3].tempo, 213.735, 213.735 * 1e-4);
    EXPECT_FALSE(d.vidasBRegressao[2].fisher);
}

// The written details: the study first, eta measured from the minimum life, the regression
// (the fit shown) marked with its B-lives beside the likelihood fit's, the language's separator,
// and reasons under their table rather than in a number column. Exact texts; the numbers are the
// engine's, written in the boxes' seven digits.
TEST(Escreve_Detalhes, SaysWhatItShows) {
    const Analisado a = Analisa({{"100", ""}, {"200", ""}, {"400", ""}}, "3", "50");
    const DetalhesAnalise d = Calcula_Detalhes(a.g, a.pontos);
    const DetalhesEscritos e = Escreve_Detalhes(d, {"Rig", "h"}, Idioma::Ingles, ',');
    ASSERT_EQ(e.estudo.size(), 4u);
    EXPECT_EQ(e.estudo[0], (std::pair<std::string, std::string>{"Title:", "Rig"}));
    EXPECT_EQ(e.estudo[1], (std::pair<std::string, std::string>{"Sample size:", "3"}));
    EXPECT_EQ(e.estudo[2], (std::pair<std::string, std::string>{"Unit:", "h"}));
    EXPECT_EQ(e.estudo[3], (std::pair<std::string, std::string>{"Minimum life (δ):", "50 h"}));
    ASSERT_EQ(e.avisos.size(), 2u);
    EXPECT_EQ(e.avisos[1], "The main window shows the rank regression on Y (marked *).");
    const TabelaDetalhes& metodos = e.tabelas[0];
    EXPECT_EQ(metodos.destacada, 0);
    EXPECT_EQ(metodos.linhas[0][0], "Rank regression on Y *");
    EXPECT_EQ(metodos.cabecalho[2], "η (h)");
    EXPECT_EQ(metodos.linhas[0][2], TextoGeral7(d.rry->eta - 50, ','));
    EXPECT_NE(metodos.linhas[0][1].find(','), std::string::npos);
    const TabelaDetalhes& vidas = e.tabelas[2];
    EXPECT_EQ(vidas.cabecalho[1], "Rank regression on Y *");
    EXPECT_EQ(vidas.linhas[2][1], TextoGeral7(*d.vidasBRegressao[2].tempo, ','));

    const std::string copia = Texto_Tabulado(e);
    EXPECT_EQ(copia.rfind("Title:\tRig\r\nSample size:\t3\r\nUnit:\th\r\nMinimum life (δ):\t50 h\r\n", 0), 0u);
    // Numbers right-aligned on a terminal: every full row of the B-lives ends where its head does.
    const std::string alinhado = Texto_Alinhado(Escreve_Detalhes(d, {"Rig", "h"}, Idioma::Ingles, '.'));
    std::istringstream linhas(alinhado.substr(alinhado.find("\nB-lives (h)") + 1));
    std::string linha, cabecalho;
    std::getline(linhas, linha);  // the title
    std::getline(linhas, cabecalho);
    for (int i = 0; i < 4 && std::getline(linhas, linha); ++i) EXPECT_EQ(linha.size(), cabecalho.size()) << linha;

    // The likelihood step refuses steep data: its cells stay empty and the reason is a note.
    const Analisado ingreme = Analisa({{"1000", ""}, {"1001", ""}, {"1002", ""}}, "3", "0");
    const DetalhesEscritos sem = Escreve_Detalhes(Calcula_Detalhes(ingreme.g, ingreme.pontos), {"", ""}, Idioma::Ingles, '.');
    EXPECT_EQ(sem.tabelas[0].linhas[2], (std::vector<std::string>{"Maximum likelihood", "", "", "", ""}));
    EXPECT_EQ(sem.tabelas[0].notas,
              std::vector<std::string>{"Maximum likelihood: maximum likelihood estimate outside the range 0.001 to 30"});
    EXPECT_EQ(sem.tabelas[0].cabecalho[2], "η");  // no unit, no brackets
    EXPECT_EQ(sem.tabelas[2].linhas.size(), 4u);  // the regression's B-lives still stand
    EXPECT_EQ(sem.tabelas[2].linhas[0][2], "");
}

// A record after Calc by maximum likelihood (inspection data are fitted so without a question).
Analisado AnalisaVerossimilhanca(std::vector<LinhaGrade> grade, const char* amostra) {
    Analisado a;
    const EntradaCalculo e{std::move(grade), amostra, "0"};
    CaixasResultado c;
    teste::InteracaoRoteirizada ui;
    ui.metodo = 1;
    EXPECT_TRUE(Termina(Calcular(a.g, e, false, c, ui), ui)) << (ui.mensagens.empty() ? "" : ui.mensagens[0]);
    a.pontos = Pontos_Da_Entrada(e);
    return a;
}

// Current-status data (referencias/sem_reta.saida.txt): 1 of 5 units found failed at 100 h, 3 of
// 5 at 200 h. The profile over beta falls to the level above the estimate only; at 99 % the one
// over eta on neither side. The found end is R's uniroot bound (1e-7 as for the other bounds), an
// open end reads "none" under its column with the reason in a note, in either language.
TEST(Calcula_Detalhes, HalfOpenLikelihoodRatioIntervals) {
    const Analisado a = AnalisaVerossimilhanca(
        {{"100", "", "1", "0"}, {"100", "SUSP", "4"}, {"200", "", "3", "0"}, {"200", "SUSP", "2"}}, "10");
    const struct {
        double nivel, betaSuperior;
        bool etaInferior;
    } niveis[] = {{0.90, 5.49270922381, true}, {0.99, 8.48189906807, false}};
    for (const auto& n : niveis) {
        SCOPED_TRACE(n.nivel);
        const DetalhesAnalise d = Calcula_Detalhes(a.g, a.pontos, n.nivel);
        ASSERT_TRUE(d.mle && d.mle->razaoBeta && d.mle->razaoEta) << d.mle.motivo();
        const IntervaloRazao& b = *d.mle->razaoBeta;
        const IntervaloRazao& e = *d.mle->razaoEta;
        EXPECT_FALSE(b.Fechado());
        ASSERT_FALSE(b.inferior);
        EXPECT_EQ(b.inferior.falha().codigo, CodigoFalha::LimiteRazaoAberto);
        ASSERT_TRUE(b.superior) << b.superior.motivo();
        EXPECT_NEAR(*b.superior, n.betaSuperior, 1e-7 * n.betaSuperior);
        EXPECT_EQ(bool(e.inferior), n.etaInferior);
        ASSERT_FALSE(e.superior);
        EXPECT_EQ(e.superior.falha().codigo, CodigoFalha::LimiteRazaoAberto);
    }

    const DetalhesAnalise d = Calcula_Detalhes(a.g, a.pontos, 0.99);
    const std::string superior = TextoGeral7(*d.mle->razaoBeta->superior, '.');
    const struct {
        Idioma idioma;
        const char* nenhum;
        const char* nota;
    } idiomas[] = {
        {Idioma::Ingles, "none", "β (shape), LR lower: no bound on this side: the profile likelihood stays above the level"},
        {Idioma::Portugues, "nenhum", "β (forma), RV inf.: nenhum limite deste lado: a verossimilhança perfilada fica acima"},
    };
    for (const auto& i : idiomas) {
        const DetalhesEscritos escritos = Escreve_Detalhes(d, {"", "h"}, i.idioma, '.');
        const TabelaDetalhes& limites = escritos.tabelas[1];
        ASSERT_EQ(limites.linhas.size(), 2u);
        EXPECT_EQ(limites.linhas[0][4], i.nenhum);
        EXPECT_EQ(limites.linhas[0][5], superior);
        EXPECT_EQ(limites.linhas[1][4], i.nenhum);
        EXPECT_EQ(limites.linhas[1][5], i.nenhum);
        ASSERT_FALSE(limites.notas.empty());
        EXPECT_EQ(limites.notas[0].rfind(i.nota, 0), 0u) << limites.notas[0];
        EXPECT_NE(Texto_Alinhado(escritos).find(std::string("  ") + i.nenhum + "  " + superior), std::string::npos);
    }
}

// Without a rank line the details say why, each regression and the straightest minimum life, while
// the likelihood fit the run showed stands (referencias/sem_reta.saida.txt, as in analise_test).
TEST(Calcula_Detalhes, NoRankLineSaysWhy) {
    const struct {
        const char* nome;
        std::vector<LinhaGrade> grade;
        const char* amostra;
        const char* motivo;
    } casos[] = {
        {"one row of failures with a quantity", {{"200", "", "5"}, {"100", "SUSP", "2"}, {"300", "SUSP", "10"}}, "17",
         "failure times equal or too close for a line"},
        {"a complete sample of 24 million units",
         {{"100", "", "6000000"}, {"200", "", "6000000"}, {"300", "", "6000000"}, {"400", "", "6000000"}}, "24000000",
         "a median rank rounds to 1 in single precision"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        const Analisado a = AnalisaVerossimilhanca(c.grade, c.amostra);
        const DetalhesAnalise d = Calcula_Detalhes(a.g, a.pontos);
        EXPECT_EQ(d.mostrado, AjusteMostrado::Verossimilhanca);
        EXPECT_EQ(d.rry.motivo(), c.motivo);
        EXPECT_EQ(d.rrx.motivo(), c.motivo);
        EXPECT_EQ(d.melhorVidaMinima.motivo(), c.motivo);
        ASSERT_TRUE(d.mle) << d.mle.motivo();
        EXPECT_EQ(static_cast<float>(d.mle->beta), a.g.resultados.Beta[3]);
    }
}

TEST(Calcula_Detalhes, RecordWithoutAnalysisHasOnlyReasons) {
    const Graficos g;
    const DetalhesAnalise d = Calcula_Detalhes(g, {});
    for (const std::string& motivo : {d.rry.motivo(), d.rrx.motivo(), d.mle.motivo(), d.melhorVidaMinima.motivo()})
        EXPECT_EQ(motivo, "fewer than two failures");
    EXPECT_FALSE(d.rry || d.rrx || d.mle || d.melhorVidaMinima);
}

TEST(Calcula_Detalhes, ConfidenceOutsideTheOpenIntervalGivesNoBounds) {
    const Analisado a = Analisa({{"100", ""}, {"200", ""}, {"400", ""}}, "3", "0");
    const DetalhesAnalise normal = Calcula_Detalhes(a.g, a.pontos);
    ASSERT_TRUE(normal.mle);
    for (const double c : {0.0, 1.0, -0.5, 1.5, std::nan("")}) {
        SCOPED_TRACE(c);
        const DetalhesAnalise d = Calcula_Detalhes(a.g, a.pontos, c);
        ASSERT_TRUE(d.mle);
        EXPECT_EQ(d.mle->beta, normal.mle->beta);  // estimates do not depend on the level
        EXPECT_EQ(d.mle->eta, normal.mle->eta);
        EXPECT_EQ(d.mle->fisher.motivo(), "confidence level outside (0, 1)");
        EXPECT_EQ(d.mle->razaoBeta.motivo(), "confidence level outside (0, 1)");
        EXPECT_EQ(d.mle->razaoEta.motivo(), "confidence level outside (0, 1)");
        for (const VidaB& b : d.mle->vidasB) {
            EXPECT_TRUE(b.tempo);
            EXPECT_FALSE(b.fisher);
        }
        ASSERT_TRUE(d.mle->vidaMedia);
    }
}

TEST(Calcula_Detalhes, ExtraPercentagesAfterTheFourFixedOnes) {
    const Analisado a = Analisa({{"100", ""}, {"200", ""}, {"400", ""}}, "3", "0");
    const DetalhesAnalise d = Calcula_Detalhes(a.g, a.pontos, 0.9, {20, 10, 0, 100, -5, std::nan(""), 99.9, 20});
    ASSERT_TRUE(d.mle);
    std::vector<double> p;
    for (const VidaB& b : d.mle->vidasB) p.push_back(b.percentual);
    EXPECT_EQ(p, (std::vector<double>{1, 5, 10, 50, 20, 99.9}));
}

TEST(Calcula_Detalhes, BestMinimumLifeStaysBelowTheFirstListedTime) {
    // Without the early suspension the line is straightest at 118.77 (table above); a suspension
    // at 20 caps the search below 20, as Calc refuses a minimum life at or above any listed time.
    // Either way the value typed back into the box gives a run whose Pearson is the one reported.
    const struct {
        const char* nome;
        std::vector<LinhaGrade> grade;
        const char* amostra;
        float teto;
    } casos[] = {
        {"interior", {{"150", ""}, {"190", ""}, {"260", ""}, {"330", ""}, {"420", ""}, {"600", ""}}, "6", 150},
        {"early suspension", {{"20", "SUSP"}, {"150", ""}, {"190", ""}, {"260", ""}, {"330", ""}, {"420", ""}, {"600", ""}},
         "7", 20},
        // A three-parameter line whose minimum life sits just below the first failure.
        {"at the edge", {{"100", ""}, {"100.02", ""}, {"100.1", ""}, {"100.3", ""}, {"101", ""}}, "5", 100},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        const Analisado a = Analisa(c.grade, c.amostra, "0");
        const DetalhesAnalise d = Calcula_Detalhes(a.g, a.pontos);
        ASSERT_TRUE(d.melhorVidaMinima) << d.melhorVidaMinima.motivo();
        const float gama = static_cast<float>(d.melhorVidaMinima->vidaMinima);
        EXPECT_EQ(static_cast<double>(gama), d.melhorVidaMinima->vidaMinima);
        EXPECT_GT(gama, 0.0f);
        EXPECT_LT(gama, c.teto);
        const Analisado usado = Analisa(c.grade, c.amostra, TextoSingle(gama, '.').c_str());
        // The run's own fit is in single precision: its Pearson carries float rounding of 1e-5.
        EXPECT_NEAR(usado.g.resultados.PearsonAtual, d.melhorVidaMinima->pearson, 1e-4);
    }
}

// Random samples across scales, ties, suspensions and unlisted units: every value present is
// finite, every bound holds its estimate, every absent part says why.
TEST(Calcula_Detalhes, HostileSamplesNeverGiveNaN) {
    std::mt19937 aleatorio(20240611);
    std::uniform_real_distribution<double> u(0.0, 1.0);
    auto confere = [](bool presente, const std::string& motivo) {
        EXPECT_TRUE(presente || !motivo.empty());
        EXPECT_TRUE(!presente || motivo.empty());
    };
    auto contem = [](const Intervalo& i, double v) {
        EXPECT_TRUE(std::isfinite(i.inferior) && std::isfinite(i.superior));
        EXPECT_LE(i.inferior, v);
        EXPECT_GE(i.superior, v);
    };
    int comVerossimilhanca = 0;
    for (int caso = 0; caso < 300; ++caso) {
        const int D = 2 + static_cast<int>(u(aleatorio) * 12);
        const double escala = std::pow(10.0, -30 + 60 * u(aleatorio));
        const double forma = std::pow(10.0, -1.5 + 3 * u(aleatorio));
        std::vector<LinhaGrade> grade;
        for (int i = 0; i < D; ++i) {
            double t = escala * std::pow(-std::log(1 - u(aleatorio)), 1 / forma);
            if (i > 0 && u(aleatorio) < 0.15) t = std::stod(grade.back().tempo);  // a tie
            std::ostringstream texto;
            texto.precision(9);
            texto << t;
            grade.push_back({texto.str(), u(aleatorio) < 0.25 ? "SUSP" : ""});
        }
        const int N = D + (u(aleatorio) < 0.3 ? static_cast<int>(u(aleatorio) * 5) : 0);
        const EntradaCalculo e{grade, std::to_string(N), "0"};
        Graficos g;
        CaixasResultado c;
        teste::InteracaoRoteirizada ui;
        if (!Calcular(g, e, false, c, ui)) continue;
        SCOPED_TRACE(testing::Message() << "case " << caso);
        const double nivel = 0.5 + 0.49 * u(aleatorio);
        const DetalhesAnalise d = Calcula_Detalhes(g, Pontos_Da_Entrada(e), nivel, {0.1, 99.9});
        for (const Resultado<AjusteRegressao>* p : {&d.rry, &d.rrx}) {
            confere(bool(*p), p->motivo());
            if (*p) {
                EXPECT_TRUE(std::isfinite((*p)->beta) && std::isfinite((*p)->eta) && std::isfinite((*p)->pearson));
            }
        }
        confere(bool(d.mle), d.mle.motivo());
        if (d.mle) {
            ++comVerossimilhanca;
            const AjusteVerossimilhanca& m = *d.mle;
            EXPECT_TRUE(std::isfinite(m.beta) && std::isfinite(m.eta) && std::isfinite(m.logVerossimilhanca));
            confere(bool(m.fisher), m.fisher.motivo());
            if (m.fisher) {
                contem(m.fisher->beta, m.beta);
                contem(m.fisher->eta, m.eta);
            }
            confere(bool(m.razaoBeta), m.razaoBeta.motivo());
            confere(bool(m.razaoEta), m.razaoEta.motivo());
            // Each end a finite bound on its side of the estimate, or a reason.
            for (const auto& [r, estimativa] : {std::pair{&m.razaoBeta, m.beta}, std::pair{&m.razaoEta, m.eta}}) {
                if (!*r) continue;
                for (const Resultado<double>* fim : {&(*r)->inferior, &(*r)->superior}) {
                    confere(bool(*fim), fim->motivo());
                    if (*fim) {
                        EXPECT_TRUE(std::isfinite(**fim));
                    }
                }
                if ((*r)->inferior) {
                    EXPECT_LE(*(*r)->inferior, estimativa * (1 + 1e-12));
                }
                if ((*r)->superior) {
                    EXPECT_GE(*(*r)->superior, estimativa * (1 - 1e-12));
                }
            }
            for (const VidaB& b : m.vidasB) {
                confere(bool(b.tempo), b.tempo.motivo());
                confere(bool(b.fisher), b.fisher.motivo());
                if (b.tempo && b.fisher) contem(*b.fisher, *b.tempo);
            }
            confere(bool(m.vidaMedia), m.vidaMedia.motivo());
            if (m.vidaMedia) {
                EXPECT_TRUE(std::isfinite(*m.vidaMedia));
            }
        }
        confere(bool(d.melhorVidaMinima), d.melhorVidaMinima.motivo());
        if (d.melhorVidaMinima) {
            float menor = g.dados.Tempos[1];
            for (const PontoDado& p : Pontos_Da_Entrada(e)) menor = std::min(menor, p.tempo);
            EXPECT_GT(d.melhorVidaMinima->vidaMinima, 0.0);
            EXPECT_LT(d.melhorVidaMinima->vidaMinima, menor);
            EXPECT_TRUE(std::isfinite(d.melhorVidaMinima->pearson));
        }
    }
    EXPECT_GT(comVerossimilhanca, 100);  // the sweep did reach the likelihood parts
}

}  // namespace
}  // namespace orv
