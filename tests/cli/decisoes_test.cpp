// orvanta-cli plan and compare, run as a user would: the published plan anchors, two
// example studies compared against R, the contour chart written, and every refusal with its status.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>
#include <sys/wait.h>

#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "executa.h"

namespace {

namespace fs = std::filesystem;

using orv::teste::Executa;
using orv::teste::Saida;

QJsonObject Json(const std::string& texto) { return QJsonDocument::fromJson(QByteArray::fromStdString(texto)).object(); }

bool Contem(const std::string& texto, const std::string& parte) { return texto.find(parte) != std::string::npos; }

// ---- plan ----

const std::string Anchor = "plan --beta 1.5 --reliability 0.9 --at 100 --confidence 0.95";

struct CasoPlano {
    const char* nome;
    std::string args;
    const char* resposta;  // "units" or "test_time"
    double valor;
};
void PrintTo(const CasoPlano& c, std::ostream* os) { *os << c.nome; }
class Plano : public ::testing::TestWithParam<CasoPlano> {};

// tests/engine/referencias/decisoes.saida.txt (R: the smallest n with pbinom(K, n, p) <= 1 - C,
// stepped; the test time by uniroot to 1e-14). Units are whole numbers, exact; a test time comes
// through JSON's 9 significant digits, so 1e-8 relative.
TEST_P(Plano, MatchesRAndEchoesTheInputs) {
    const CasoPlano& c = GetParam();
    const Saida s = Executa(c.args + " --json");
    ASSERT_EQ(s.status, 0) << s.err;
    const QJsonObject o = Json(s.out);
    EXPECT_EQ(o["solved_for"].toString().toStdString(), c.resposta);
    EXPECT_NEAR(o[QLatin1String(c.resposta)].toDouble(), c.valor, 1e-8 * c.valor);
    for (const char* chave : {"beta", "reliability", "at", "confidence", "failures", "units", "test_time"})
        EXPECT_TRUE(o[QLatin1String(chave)].isDouble()) << chave;
    EXPECT_EQ(o["beta"].toDouble(), 1.5);
    EXPECT_EQ(o["at"].toDouble(), 100.0);
    EXPECT_EQ(o["trade_off"].toArray().size(), 7);
}

INSTANTIATE_TEST_SUITE_P(
    R, Plano,
    ::testing::Values(CasoPlano{"issue_anchor_48h", Anchor + " --test-time 48", "units", 86},
                      CasoPlano{"issue_anchor_R999",
                                "plan --beta 1.5 --reliability 0.999 --at 100 --confidence 0.95 --test-time 100",
                                "units", 2995},
                      CasoPlano{"one_failure_allowed", Anchor + " --test-time 48 --failures 1", "units", 136},
                      CasoPlano{"time_for_86_units", Anchor + " --units 86", "test_time", 47.8135628207628},
                      CasoPlano{"time_for_20_units_2_failures", Anchor + " --units 20 --failures 2", "test_time",
                                214.998501067113}),
    [](const auto& i) { return std::string(i.param.nome); });

TEST(PlanoTexto, AnswerInWordsAndTheTradeOff) {
    const Saida s = Executa(Anchor + " --test-time 48");
    ASSERT_EQ(s.status, 0) << s.err;
    for (const char* t : {"Shape parameter:        1.5", "Reliability to show:    90 % at the mission time 100",
                          "Units needed:           86", "Test 86 units for 48 each.\n",
                          "If none fails, the test shows a reliability of at least 90 % at 100 with 95 % confidence.",
                          "Units needed against the test time per unit (0 failures allowed)"})
        EXPECT_TRUE(Contem(s.out, t)) << t << "\n" << s.out;
    // Each unit running the mission time: n >= ln(0.05) / ln(0.9) = 28.4, 29 units (by hand), 2900
    // of test time in all.
    EXPECT_TRUE(Contem(s.out, "   100                                   1     29             2900\n")) << s.out;

    const Saida u = Executa(Anchor + " --units 20 --failures 2");
    ASSERT_EQ(u.status, 0) << u.err;
    EXPECT_TRUE(Contem(u.out, "Run each of the 20 units for 214.9985.\nIf at most 2 fail, ")) << u.out;
}

// --unit names the unit after every time and in the time columns' heads; one failure allowed is
// singular in the table's title as in the sentence.
TEST(PlanoTexto, NamesTheUnitAndOneFailureInTheSingular) {
    const Saida s = Executa(Anchor + " --test-time 48 --failures 1 --unit h");
    ASSERT_EQ(s.status, 0) << s.err;
    for (const char* t : {"Reliability to show:    90 % at the mission time 100 h\n", "Test time per unit:     48 h\n",
                          "Test 136 units for 48 h each.\n", "If at most 1 fails, the test shows a reliability of at least 90 % at 100 h ",
                          "Units needed against the test time per unit (1 failure allowed)\n", "Test time (h)",
                          "Total test time (h)"})
        EXPECT_TRUE(Contem(s.out, t)) << t << "\n" << s.out;
    EXPECT_FALSE(Contem(s.out, "failures allowed)")) << s.out;

    const Saida j = Executa(Anchor + " --units 20 --unit cycles --json");
    ASSERT_EQ(j.status, 0) << j.err;
    EXPECT_EQ(Json(j.out)["unit"].toString().toStdString(), "cycles");
    // Without a unit the times stand alone, as before.
    const Saida n = Executa(Anchor + " --units 20 --failures 2");
    EXPECT_TRUE(Contem(n.out, "(2 failures allowed)\n")) << n.out;
    EXPECT_TRUE(Contem(n.out, "   Test time  ")) << n.out;
}

TEST(PlanoErros, BadInputIsAUsageErrorNamingTheOption) {
    const struct {
        std::string args;
        const char* motivo;
    } casos[] = {
        {"plan --reliability 0.9 --at 100 --confidence 0.95 --test-time 48", "--beta B is required"},
        {"plan --beta 0 --reliability 0.9 --at 100 --confidence 0.95 --test-time 48", "--beta takes a number above 0"},
        {"plan --beta -1.5 --reliability 0.9 --at 100 --confidence 0.95 --test-time 48", "--beta takes"},
        {"plan --beta abc --reliability 0.9 --at 100 --confidence 0.95 --test-time 48", "--beta takes"},
        {"plan --beta inf --reliability 0.9 --at 100 --confidence 0.95 --test-time 48", "--beta takes"},
        {"plan --beta 1.5 --reliability 1 --at 100 --confidence 0.95 --test-time 48", "--reliability takes"},
        {"plan --beta 1.5 --reliability 0 --at 100 --confidence 0.95 --test-time 48", "--reliability takes"},
        {"plan --beta 1.5 --reliability 0.9 --at 0 --confidence 0.95 --test-time 48", "--at takes a time above 0"},
        {"plan --beta 1.5 --reliability 0.9 --at 100 --confidence 1.5 --test-time 48", "--confidence takes"},
        {"plan --beta 1.5 --reliability 0.9 --at 100 --test-time 48", "--confidence C is required"},
        {Anchor, "give --test-time X or --units N"},
        {Anchor + " --test-time 48 --units 20", "not both"},
        {Anchor + " --test-time -48", "--test-time takes a time above 0"},
        {Anchor + " --units 0", "--units takes a whole number"},
        {Anchor + " --units 2.5", "--units takes a whole number"},
        {Anchor + " --test-time 48 --failures -1", "--failures takes a whole number"},
        {Anchor + " --test-time 48 --failures 0.5", "--failures takes a whole number"},
        {Anchor + " --units 3 --failures 3", "--failures must be fewer than --units"},
        {Anchor + " --test-time 48 study.orv", "plan takes no study"},
        {Anchor + " --test-time 48 --frobnicate", "Unknown option"},
    };
    for (const auto& c : casos) {
        const Saida s = Executa(c.args);
        EXPECT_EQ(s.status, 2) << c.args;
        EXPECT_TRUE(Contem(s.err, c.motivo)) << c.args << "\n" << s.err;
        EXPECT_TRUE(Contem(s.err, "usage:")) << c.args;
        EXPECT_EQ(s.out, "") << c.args;
    }
}

TEST(PlanoErros, ATestTooShortToFailAnyUnitHasNoPlan) {
    // (1e-30 / 100)^3 x ln 0.9: a unit fails with probability 1e-97, so some 3e97 units would be
    // needed. Valid numbers, no plan: the data refused (1), not the command line.
    const Saida s = Executa("plan --beta 3 --reliability 0.9 --at 100 --confidence 0.95 --test-time 1e-30");
    EXPECT_EQ(s.status, 1);
    EXPECT_TRUE(Contem(s.err, "no plan: more than 10^15 units")) << s.err;
    EXPECT_EQ(s.out, "");
}

// Valid inputs whose plan cannot be counted or computed end, each with its reason: a test of 1e-9
// with one failure allowed (a search that once started above 2^53 and never ended), 10^11 failures
// among 10^13 units (Boost.Math's series gave up and ended the program).
TEST(PlanoErros, PlansBeyondTheLimitsEndWithTheirReason) {
    const struct {
        const char* opcoes;
        const char* motivo;
    } casos[] = {
        {" --test-time 1e-9 --failures 1", "orvanta-cli: no plan: more than 10^15 units would be needed"},
        {" --units 10000000000000 --failures 100000000000",
         "orvanta-cli: no plan: the answer cannot be computed for numbers this large"},
    };
    for (const auto& c : casos) {
        for (const char* json : {"", " --json"}) {
            const Saida s = Executa(Anchor + c.opcoes + json);
            EXPECT_EQ(s.status, 1) << c.opcoes << "\n" << s.err;
            EXPECT_TRUE(Contem(s.err, c.motivo)) << c.opcoes << "\n" << s.err;
            EXPECT_EQ(s.out, "") << c.opcoes;
        }
    }
}

// ---- compare ----

const std::string Rig = std::string(ORVANTA_EXEMPLOS) + "/bearing_rig.orv";
const std::string Bombas = std::string(ORVANTA_EXEMPLOS) + "/pump_fleet.orv";
const std::string Fontes = std::string(ORVANTA_EXEMPLOS) + "/power_supplies.orv";

class Comparar : public ::testing::Test {
protected:
    void SetUp() override {
        pasta_ = fs::temp_directory_path() / ("orvanta_comparar_" + std::to_string(::getpid()));
        fs::create_directories(pasta_);
    }
    void TearDown() override { fs::remove_all(pasta_); }
    std::string Estudo(const std::string& nome, const std::string& conteudo) {
        const fs::path p = pasta_ / nome;
        std::ofstream(p, std::ios::binary) << conteudo;
        return p.string();
    }
    fs::path pasta_;
};

// tests/cli/referencias/comparar.saida.txt: survreg on the same rows (the 130 pumps not listed
// suspended at 7988 h) to a relative 1e-12 in the log-likelihood, pchisq. The tool writes 9
// significant digits: 2e-8 relative.
TEST_F(Comparar, TwoExampleStudiesMatchR) {
    const Saida s = Executa("compare " + Rig + " " + Bombas + " --json");
    ASSERT_EQ(s.status, 0) << s.err;
    const QJsonObject o = Json(s.out);
    const auto perto = [](const QJsonValue& v, double esperado, const char* oque) {
        EXPECT_NEAR(v.toDouble(), esperado, 2e-8 * std::fabs(esperado)) << oque;
    };
    const QJsonObject a = o["a"].toObject(), b = o["b"].toObject();
    perto(a["beta"], 2.10426163164, "A beta");
    perto(a["eta"], 1595.14674544, "A eta");
    perto(a["loglik"], -121.963874331, "A loglik");
    perto(b["beta"], 1.41334976103, "B beta");
    perto(b["eta"], 32531.1609298, "B eta");
    perto(b["loglik"], -226.645585587, "B loglik");
    perto(o["pooled"]["beta"], 0.817101262301, "pooled beta");
    perto(o["pooled"]["eta"], 47389.4056664, "pooled eta");
    perto(o["pooled"]["loglik"], -387.624702388, "pooled loglik");
    const QJsonObject razao = o["likelihood_ratio"].toObject(), forma = o["common_shape"].toObject();
    perto(razao["statistic"], 78.0304849406, "statistic, 2 dof");
    EXPECT_EQ(razao["dof"].toInt(), 2);
    perto(razao["p_value"], 1.1373535435e-17, "p, 2 dof");
    perto(forma["beta"], 1.69865135738, "common beta");
    perto(forma["eta_a"], 1594.63835172, "common-shape eta A");
    perto(forma["eta_b"], 25584.9362862, "common-shape eta B");
    perto(forma["loglik"], -349.414207537, "common-shape loglik");
    perto(forma["statistic"], 1.60949523855, "statistic, 1 dof");
    EXPECT_EQ(forma["dof"].toInt(), 1);
    perto(forma["p_value"], 0.204562770515, "p, 1 dof");
    EXPECT_EQ(o["verdict"].toString(), "characteristic_lives_differ");
    EXPECT_EQ(o["confidence"].toDouble(), 0.9);
    EXPECT_EQ(a["units"].toInt(), 20);
    EXPECT_EQ(a["failures"].toInt(), 15);
    EXPECT_EQ(b["units"].toInt(), 150);
    EXPECT_EQ(b["failures"].toInt(), 19);
    EXPECT_EQ(a["title"].toString(), "Ball bearings 6205, rig test");
    EXPECT_EQ(b["file"].toString().toStdString(), Bombas);
    EXPECT_FALSE(o.contains(QLatin1String("chart")));

    // A study from standard input gives the same numbers.
    const Saida e = Executa("compare - " + Bombas + " --json < " + Rig);
    ASSERT_EQ(e.status, 0) << e.err;
    QJsonObject oe = Json(e.out), ae = oe["a"].toObject();
    EXPECT_EQ(ae["file"].toString(), "-");
    ae.remove(QLatin1String("file"));
    QJsonObject a2 = a;
    a2.remove(QLatin1String("file"));
    EXPECT_EQ(ae, a2);
}

TEST_F(Comparar, TextGivesTheFitsTheTestsAndTheVerdictInWords) {
    const Saida s = Executa("compare " + Rig + " " + Bombas);
    ASSERT_EQ(s.status, 0) << s.err;
    EXPECT_EQ(s.err, "");
    for (const std::string& t :
         {"  A: Ball bearings 6205, rig test (" + Rig + "), minimum life 0\n",
          "  B: Cooling pumps in service, 8000 h (" + Bombas + "), minimum life 0\n",
          std::string("Maximum-likelihood fits"), std::string("A and B pooled"), std::string("One shape: B"),
          std::string("Likelihood-ratio tests"),
          std::string("Verdict at 90 % confidence: the characteristic lives differ; the shapes do not differ "
                      "significantly (B lives longer).\n")})
        EXPECT_TRUE(Contem(s.out, t)) << t << "\n" << s.out;

    // The level decides the verdict: bearings against power supplies have p-values of 0.0069 (one
    // population) and 0.035 (one shape).
    const struct {
        const char* nivel;
        const char* veredito;
    } niveis[] = {{"0.95", "shapes_differ"}, {"0.99", "characteristic_lives_differ"}, {"0.999", "one_population"}};
    for (const auto& n : niveis) {
        const Saida j = Executa("compare " + Rig + " " + Fontes + " --json --confidence " + n.nivel);
        ASSERT_EQ(j.status, 0) << j.err;
        EXPECT_EQ(Json(j.out)["verdict"].toString().toStdString(), n.veredito) << n.nivel;
    }
}

TEST_F(Comparar, WarningsNameTheStudy) {
    // Rows not read as typed, and another time unit ("Hs" against "h").
    const std::string erros = Estudo("typos.orv", "Typos\r\n 0 \r\nHs\r\n 0 \r\n 0 \r\n 5 \r\n100\r\n200\r\n"
                                                  "400h\r\n650\r\nabc\r\n0\r\n0\r\n255\r\n65535\r\nY\r\nG\r\n-1 \r\nN\r\n");
    const Saida s = Executa("compare " + Rig + " " + erros);
    ASSERT_EQ(s.status, 0) << s.err;
    EXPECT_TRUE(Contem(s.err, "orvanta-cli: warning: study B (" + erros + "): Calc does not read these rows as typed:\n"))
        << s.err;
    EXPECT_TRUE(Contem(s.err, "the studies' time units differ (A: h, B: Hs)")) << s.err;
    EXPECT_TRUE(Contem(s.out, "\u03B7 (h / Hs)")) << s.out;
}

TEST_F(Comparar, RefusalsSayWhichStudyAndWhy) {
    const std::string umaFalha = Estudo("one.orv", "One\r\n 0 \r\nh\r\n 0 \r\n 0 \r\n 2 \r\n100\r\n200       SUSP\r\n"
                                                   "0\r\n0\r\n255\r\n65535\r\nN\r\n");
    // Eight failures a unit apart: the likelihood's shape lies beyond 30, which the run refuses.
    std::string linhas = "Steep\r\n 0 \r\nh\r\n 0 \r\n 0 \r\n 8 \r\n";
    for (int i = 0; i < 8; ++i) linhas += std::to_string(1000 + i) + "\r\n";
    const std::string ingreme = Estudo("steep.orv", linhas + "0\r\n0\r\n255\r\n65535\r\nY\r\nG\r\n-1 \r\nN\r\n");
    const std::string faltando = (pasta_ / "missing.orv").string();
    const struct {
        std::string args;
        int status;
        std::vector<std::string> motivos;
    } casos[] = {
        {"compare " + Rig, 2, {"only one was given", "usage:"}},
        {"compare", 2, {"none was given", "usage:"}},
        {"compare " + Rig + " " + Rig + " " + Rig, 2, {"3 were given", "usage:"}},
        {"compare - -", 2, {"standard input (-) can be read only once"}},
        {"compare " + Rig + " " + Bombas + " --confidence 1", 2, {"--confidence takes a number between 0 and 1"}},
        {"compare " + Rig + " " + Bombas + " --chart c.bmp", 2, {"must end in .png or .pdf"}},
        {"compare " + Rig + " " + Bombas + " --width 600", 2, {"--width goes with --chart"}},
        {"compare " + Rig + " " + faltando, 2, {"study B (" + faltando + "):\nErro ao ler o arquivo"}},
        {"compare " + umaFalha + " " + Rig, 1,
         {"study A (" + umaFalha + "):\nNumero de falhas insuficiente\n( Insuficient Fails Number )"}},
        {"compare " + Rig + " " + ingreme, 1, {"study B (" + ingreme + "):\n", "0.001 to 30"}},
        // Both at fault: both named, the worse status.
        {"compare " + faltando + " " + umaFalha, 2, {"study A (" + faltando + ")", "study B (" + umaFalha + ")"}},
    };
    for (const auto& c : casos) {
        const Saida s = Executa(c.args);
        EXPECT_EQ(s.status, c.status) << c.args << "\n" << s.err;
        for (const std::string& m : c.motivos) EXPECT_TRUE(Contem(s.err, m)) << c.args << "\n" << s.err;
        EXPECT_EQ(s.out, "") << c.args;
    }
}

// A level so close to 0 that its chi-square quantile underflows: the contours shrink to the
// estimates and the chart is written (the contour search once took a first step of 0 and never
// ended; examples/bearings.orv did it).
TEST_F(Comparar, AContourLevelNearZeroEnds) {
    const std::string rolamentos = std::string(ORVANTA_EXEMPLOS) + "/bearings.orv";
    const std::string png = (pasta_ / "zero.png").string();
    const Saida s = Executa("compare " + Rig + " " + rolamentos + " --confidence 1e-300 --chart " + png);
    EXPECT_EQ(s.status, 0) << s.err;
    EXPECT_FALSE(QImage(QString::fromStdString(png)).isNull());
}

TEST_F(Comparar, WritesTheContourChart) {
    const std::string png = (pasta_ / "contours.png").string();
    Saida s = Executa("compare " + Rig + " " + Bombas + " --json --chart " + png + " --width 600");
    ASSERT_EQ(s.status, 0) << s.err;
    EXPECT_EQ(Json(s.out)["chart"].toString().toStdString(), png);
    const QImage img(QString::fromStdString(png));
    EXPECT_EQ(img.width(), 600);

    const std::string pdf = (pasta_ / "contours.pdf").string();
    s = Executa("compare " + Rig + " " + Bombas + " --chart " + pdf);
    ASSERT_EQ(s.status, 0) << s.err;
    std::ifstream f(pdf, std::ios::binary);
    std::string cabeca(5, '\0');
    f.read(cabeca.data(), 5);
    EXPECT_EQ(cabeca, "%PDF-");

    // A chart that cannot be written is a failure, before any result is printed.
    s = Executa("compare " + Rig + " " + Bombas + " --chart " + (pasta_ / "none" / "c.png").string());
    EXPECT_EQ(s.status, 2);
    EXPECT_TRUE(Contem(s.err, "orvanta-cli: cannot write in " + (pasta_ / "none").string())) << s.err;
    EXPECT_EQ(s.out, "");
}

// ---- analyse --method weibayes ----

// A study file with the rows given (time, label) and a sample size; `opcoes` the lines after the
// colours ("N" for a study saved before Calc).
std::string TextoEstudo(const std::vector<std::pair<std::string, std::string>>& linhas, int n,
                        const std::string& opcoes = "N\r\n") {
    std::string s = "Weibayes\r\n 0 \r\nh\r\n 0 \r\n 0 \r\n " + std::to_string(n) + " \r\n";
    for (int i = 0; i < n; ++i) {
        const auto k = static_cast<std::size_t>(i);
        std::string t = k < linhas.size() ? linhas[k].first : "";
        t.resize(10, ' ');
        s += t + (k < linhas.size() ? linhas[k].second : "") + "\r\n";
    }
    return s + "-2147483643 \r\n 0 \r\n 255 \r\n 65535 \r\n" + opcoes;
}

// The engine's Weibayes cases (tests/engine/referencias/decisoes.saida.txt, R's qchisq): four
// units running with no failure (the 4 not listed at the largest time, 40000 h, as R has 5 there),
// and two failures among 42 running units. The tool writes 9 significant digits: 2e-8 relative.
struct CasoWeibayesCli {
    const char* nome;
    std::vector<std::pair<std::string, std::string>> linhas;
    int n;
    std::string args;
    double beta, confianca, falhas, eta, etaInferior;
    std::vector<std::array<double, 3>> vidas;  // p, time, lower
};
void PrintTo(const CasoWeibayesCli& c, std::ostream* os) { *os << c.nome; }

std::vector<std::pair<std::string, std::string>> LinhasDuasFalhas() {
    std::vector<std::pair<std::string, std::string>> l{{"12000", ""}, {"30000", ""}, {"50000", "SUSP"}};
    for (int i = 0; i < 30; ++i) l.push_back({"25000", "SUSP"});
    return l;
}

const CasoWeibayesCli CasosWeibayesCli[] = {
    {"no failure",
     {{"40000", "SUSP"}, {"35000", "SUSP"}, {"30000", "SUSP"}, {"20000", "SUSP"}},
     8,
     "--method weibayes --beta 2",
     2, 0.9, 0, 102591.422643416, 67608.7969278534,
     {{1, 10284.929988002, 6777.87406645972}, {5, 23234.9289525268, 15312.0558493913},
      {10, 33300.4418483993, 21945.3318077241}, {50, 85412.9619870042, 56288.0156371088}}},
    {"two failures", LinhasDuasFalhas(), 44, "--method weibayes --beta 1.5 --confidence 0.95", 1.5, 0.95, 2,
     256135.954321072, 119249.587967407,
     {{1, 11928.6399117913, 5553.63419502426}, {10, 57137.6626446865, 26601.6645178151},
      {50, 200610.742918225, 93398.634714305}}},
};

class WeibayesCli : public Comparar, public ::testing::WithParamInterface<CasoWeibayesCli> {};

TEST_P(WeibayesCli, JsonMatchesR) {
    const CasoWeibayesCli& c = GetParam();
    const std::string estudo = Estudo("w.orv", TextoEstudo(c.linhas, c.n));
    const Saida s = Executa("analyse " + estudo + " " + c.args + " --json");
    ASSERT_EQ(s.status, 0) << s.err;
    const QJsonObject w = Json(s.out).value("weibayes").toObject();
    ASSERT_FALSE(w.isEmpty()) << s.out;
    auto perto = [](double v, double ref) { EXPECT_NEAR(v, ref, 2e-8 * ref); };
    EXPECT_EQ(w.value("beta").toDouble(), c.beta);
    EXPECT_EQ(w.value("failures").toDouble(), c.falhas);
    EXPECT_EQ(w.value("confidence").toDouble(), c.confianca);
    perto(w.value("eta").toDouble(), c.eta);
    perto(w.value("eta_lower").toDouble(), c.etaInferior);
    const QJsonArray vidas = w.value("b_lives").toArray();
    ASSERT_EQ(vidas.size(), 4);  // B1, B5, B10, B50
    for (const auto& [p, tempo, inferior] : c.vidas) {
        bool achada = false;
        for (const auto& v : vidas) {
            if (v.toObject().value("p").toDouble() != p) continue;
            achada = true;
            perto(v.toObject().value("time").toDouble(), tempo);
            perto(v.toObject().value("lower").toDouble(), inferior);
        }
        EXPECT_TRUE(achada) << "B" << p;
    }
    // The result boxes as for any fit: one period, the shape given.
    EXPECT_EQ(Json(s.out).value("method").toString(), QStringLiteral("W"));
    EXPECT_EQ(Json(s.out).value("periods").toArray().size(), 1);
}

INSTANTIATE_TEST_SUITE_P(R, WeibayesCli, ::testing::ValuesIn(CasosWeibayesCli),
                         [](const ::testing::TestParamInfo<CasoWeibayesCli>& i) {
                             std::string n;
                             for (const char* c = i.param.nome; *c; ++c)
                                 if (std::isalnum(static_cast<unsigned char>(*c))) n += *c;
                             return n;
                         });

// A study stored as Weibayes is analysed so without options, its shape from the file; the text
// says it in the Weibayes table; the other methods still refuse a study without failures.
TEST_F(Comparar, WeibayesStoredInTheStudyAndInText) {
    const std::vector<std::pair<std::string, std::string>> rows{
        {"40000", "SUSP"}, {"35000", "SUSP"}, {"30000", "SUSP"}, {"20000", "SUSP"}};
    const std::string guardado = Estudo("g.orv", TextoEstudo(rows, 8, "Y\r\nW\r\n99999 Weibayes\r\n 2 \r\n-1 \r\nN\r\n"));
    Saida s = Executa("analyse " + guardado + " --json");
    ASSERT_EQ(s.status, 0) << s.err;
    EXPECT_NEAR(Json(s.out).value("weibayes").toObject().value("eta_lower").toDouble(), 67608.7969278534, 2e-8 * 67608.8);

    s = Executa("analyse " + guardado);
    ASSERT_EQ(s.status, 0) << s.err;
    EXPECT_TRUE(Contem(s.out, "Weibayes, shape given (lower bounds one-sided at 90 %)")) << s.out;
    EXPECT_TRUE(Contem(s.out, "β (given)")) << s.out;
    EXPECT_TRUE(Contem(s.out, "With no failure, one is assumed")) << s.out;

    const std::string simples = Estudo("s.orv", TextoEstudo(rows, 8));
    for (const char* metodo : {"mle", "regression"}) {
        s = Executa("analyse " + simples + " --method " + metodo);
        EXPECT_EQ(s.status, 1) << metodo;
        EXPECT_TRUE(Contem(s.err, "Insuficient Fails Number")) << s.err;
    }
}

TEST_F(Comparar, WeibayesBadInputIsAUsageError) {
    const std::string estudo = Estudo("w.orv", TextoEstudo({{"100", ""}, {"200", ""}}, 2));
    const struct {
        const char* args;
        const char* mensagem;
    } casos[] = {
        {"--method weibayes --beta 0", "--beta takes a number above 0"},
        {"--method weibayes --beta -1.5", "--beta takes a number above 0"},
        {"--method weibayes --beta abc", "--beta takes a number above 0"},
        {"--method weibayes --beta 1e99", "--beta takes a number above 0"},
        {"--method weibayes", "--method weibayes needs the shape: --beta B"},
        {"--beta 2", "--beta goes with --method weibayes"},
        {"--method weibayes --beta 2 --confidence 1", "--confidence takes a number between 0 and 1"},
        {"--method weibayes --beta 2 --confidence 0", "--confidence takes a number between 0 and 1"},
        {"--confidence 0.9", "--confidence goes with --details"},
    };
    for (const auto& c : casos) {
        const Saida s = Executa("analyse " + estudo + " " + c.args);
        EXPECT_EQ(s.status, 2) << c.args;
        EXPECT_TRUE(Contem(s.err, c.mensagem)) << c.args << ": " << s.err;
        EXPECT_EQ(s.out, "") << c.args;
    }
}

// Studies whose rank line cannot be drawn are compared by the maximum-likelihood fit they have:
// three failures at 100 h with suspensions on both sides (engine referencias/sem_reta.saida.txt,
// survreg's beta 1.79699881563; 9 digits in the JSON: 2e-8).
TEST_F(Comparar, StudiesWithoutARankLineAreCompared) {
    const std::string umTempo = Estudo("onetime.orv", TextoEstudo({{"100", ""}, {"100", ""}, {"100", ""}, {"50", "SUSP"},
                                                                  {"150", "SUSP"}, {"200", "SUSP"}, {"250", "SUSP"}},
                                                                 7));
    const Saida s = Executa("compare " + umTempo + " " + Rig + " --json");
    ASSERT_EQ(s.status, 0) << s.err;
    const QJsonObject j = Json(s.out);
    EXPECT_NEAR(j["a"]["beta"].toDouble(), 1.79699881563, 2e-8 * 1.79699881563);
}

}  // namespace
