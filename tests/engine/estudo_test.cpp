// Study files: the exact lines written, reading back, read failures and safe saving.
#include <gtest/gtest.h>

#include <cfloat>
#include <clocale>
#include <limits>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/stat.h>

#include "estudo.h"
#include "motivo.h"

namespace orv {
namespace {

namespace fs = std::filesystem;
using teste::Motivo;

class EstudoTeste : public ::testing::Test {
protected:
    void SetUp() override {
        std::setlocale(LC_NUMERIC, "C");
        pasta_ = fs::temp_directory_path() / ("orvanta_estudo_" + std::to_string(::getpid()));
        fs::create_directories(pasta_);
    }
    void TearDown() override {
        fs::permissions(pasta_, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(pasta_);
    }
    static std::string Le(const fs::path& p) {
        std::ifstream f(p, std::ios::binary);
        std::ostringstream s;
        s << f.rdbuf();
        return s.str();
    }
    static void Escreve(const fs::path& p, const std::string& s) { std::ofstream(p, std::ios::binary) << s; }
    fs::path pasta_;
};

Estudo Bearings() {
    Estudo e;
    e.TxtTitul = "Bearings";
    e.VidaMin = "0";
    e.TxtUnidade = "Hs";
    e.TxtGarantia = "";
    e.TxtVida = "";
    e.TxtAmostra = "3";
    e.grade = {{"100", ""}, {"200", "SUSP"}, {"400", ""}};
    e.Calculado = SimNao::Sim;
    e.Metodo = MetodoEstimacao::Grafico;
    e.LimitePearson = -1;
    e.EscalasUsuario = SimNao::Nao;
    return e;
}

// The design's worked example of a study file, byte for byte: its first 13 lines here, then the
// four that end a calculated study (Y, G, -1 and N) or one saved before Calc (N, N, E and -1).
const char* const LinhasBearings =
    "Bearings\r\n 0 \r\nHs\r\n 0 \r\n 0 \r\n 3 \r\n100       \r\n200       SUSP\r\n400       \r\n"
    "-2147483643 \r\n 0 \r\n 255 \r\n 65535 \r\n";

TEST_F(EstudoTeste, BearingsCalculatedAndNot) {
    EXPECT_EQ(Texto_Estudo(Bearings())->conteudo, std::string(LinhasBearings) + "Y\r\nG\r\n-1 \r\nN\r\n");
    Estudo n = Bearings();
    n.Calculado = SimNao::Nao;
    EXPECT_EQ(Texto_Estudo(n)->conteudo, std::string(LinhasBearings) + "N\r\nN\r\nE\r\n-1 \r\n");
}

TEST_F(EstudoTeste, RoundTripKeepsTextsAsTypedAndUserScales) {
    Estudo e = Bearings();
    e.grade = {{"1,5", "susp"}, {"12345678901234", std::string(60, 'x')}, {"", ""}};
    e.TxtAmostra = "4";
    e.EscalasUsuario = SimNao::Sim;
    e.WeibullIni = 0.1;
    e.WeibullFim = 10000;
    e.MostraIC = ExibeIC::Nao;
    e.HistMin = 0.5;
    e.HistMax = 900;
    e.HistClasses = 7;
    e.EscalaFim = 1080;
    const fs::path p = pasta_ / "a.orv";
    const Resultado<std::int64_t> gravado = Grava_Estudo(p.string(), e);
    ASSERT_FALSE(Motivo(gravado));
    const std::int64_t n = *gravado;
    EXPECT_EQ(n, 4);
    const LeituraEstudo r = Le_Estudo(p.string());
    ASSERT_TRUE(r.ok()) << r.motivo();
    // Texts come back as typed: a time longer than the design's ten characters and a label longer
    // than its fifty take the row form, which keeps them whole (and leaves out the blank rows
    // after the last one with text); scale values pass through a float on reading, so the double
    // of 0.1f exactly (DOUBLE_EQ's 4 ulps are spare); the rest is what was written.
    EXPECT_EQ(r.TamAmostra, 4);
    EXPECT_EQ(r.estudo.VidaMin, " 0 ");  // the blanks of the number form stay
    ASSERT_EQ(r.estudo.grade.size(), 2u);
    EXPECT_EQ(r.estudo.grade[0].tempo, "1,5");
    EXPECT_EQ(r.estudo.grade[0].rotulo, "susp");
    EXPECT_EQ(r.estudo.grade[1].tempo, "12345678901234");
    EXPECT_EQ(r.estudo.grade[1].rotulo, std::string(60, 'x'));
    EXPECT_EQ(r.estudo.Metodo, MetodoEstimacao::Grafico);
    EXPECT_EQ(r.estudo.EscalasUsuario, SimNao::Sim);
    EXPECT_DOUBLE_EQ(r.estudo.WeibullIni, static_cast<float>(0.1));  // through float precision
    EXPECT_EQ(r.estudo.MostraIC, ExibeIC::Nao);
    EXPECT_EQ(r.estudo.HistClasses, 7);
    EXPECT_EQ(r.estudo.EscalaFim, 1080);
}

// read(write(x)) == x for every study the program writes: a file is read, written and read
// again (boxes keep their text as typed until a save prints their numbers), and from there the
// study and its bytes stay as they are however often they are saved. Flags with a letter no
// study writes take the meaning the run gives them (any method but E is the regression).
class IdaEVolta : public testing::TestWithParam<std::pair<const char*, std::string>> {};

TEST_P(IdaEVolta, ReadWriteReadIsTheSameStudy) {
    const LeituraEstudo lido = Le_Estudo_Texto(GetParam().second);
    ASSERT_TRUE(lido.ok()) << lido.motivo();
    const Resultado<TextoEstudo> escrito = Texto_Estudo(lido.estudo, '.');
    ASSERT_TRUE(escrito) << escrito.motivo();
    const LeituraEstudo x = Le_Estudo_Texto(escrito->conteudo);
    ASSERT_TRUE(x.ok()) << x.motivo();
    const Resultado<TextoEstudo> de_novo = Texto_Estudo(x.estudo, '.');
    ASSERT_TRUE(de_novo);
    EXPECT_EQ(de_novo->conteudo, escrito->conteudo);
    const LeituraEstudo y = Le_Estudo_Texto(de_novo->conteudo);
    ASSERT_TRUE(y.ok());
    EXPECT_TRUE(y.estudo == x.estudo);
    EXPECT_EQ(y.TamAmostra, x.TamAmostra);
}

INSTANTIATE_TEST_SUITE_P(
    Estudos, IdaEVolta,
    testing::Values(
        std::pair{"Calculated", std::string(LinhasBearings) + "Y\r\nG\r\n-1 \r\nN\r\n"},
        std::pair{"SavedBeforeCalc", std::string(LinhasBearings) + "N\r\nN\r\nE\r\n-1 \r\n"},
        std::pair{"UserScales", std::string(LinhasBearings) +
                                    "Y\r\nE\r\n 95 \r\nY\r\n .1 \r\n 10000 \r\nN\r\n 7.93 \r\n 900 \r\n 7 \r\n 1080 \r\n"},
        std::pair{"NumbersAsTyped", std::string("T\r\n12.50\r\nh\r\n1e3\r\n\r\n3\r\n100\r\n200 SUSP\r\n400\r\n"
                                                "255.0\r\n0\r\n255\r\n65535\r\nY\r\nG\r\n90\r\nN\r\n")},
        std::pair{"Latin1AndLineFeeds", std::string("Rolamentos \xE9\n 0 \nHs\n 0 \n 0 \n 1 \n5\n0\n0\n0\n0\nN\n")},
        std::pair{"BlankConfidenceSwitch", std::string(LinhasBearings) +
                                               "Y\r\nG\r\n-1 \r\nY\r\n 1 \r\n 100 \r\n\r\n 0 \r\n 500 \r\n 4 \r\n 600 \r\n"},
        std::pair{"UnknownLetters", std::string(LinhasBearings) + "Y\r\nX\r\n-1 \r\nQ\r\n"},
        std::pair{"Weibayes", std::string(LinhasBearings) + "Y\r\nW\r\n99999 Weibayes\r\n 1.5 \r\n 95 \r\nN\r\n"},
        std::pair{"WeibayesShapeTypedWithAComma",
                  std::string(LinhasBearings) +
                      "Y\r\nW\r\n99999 Weibayes\r\n2,37\r\n-1 \r\nY\r\n 1 \r\n 100 \r\nS\r\n 0 \r\n 500 \r\n 4 \r\n 600 \r\n"},
        std::pair{"SampleBeyondTheGrid", [] {
                      std::string s = "T\r\n 0 \r\nHs\r\n 0 \r\n 0 \r\n 201 \r\n";
                      for (int i = 1; i <= 199; ++i) s += std::to_string(i) + (i % 7 ? "\r\n" : "       SUSP\r\n");
                      return s + "\r\n          \r\n-2147483643 \r\n 0 \r\n 255 \r\n 65535 \r\nN\r\n";
                  }()}),
    [](const testing::TestParamInfo<std::pair<const char*, std::string>>& i) { return std::string(i.param.first); });

// A Weibayes study: the letter W, a marker line, the shape, then the lines every calculated study
// has. The marker stands where an older reader (E or G only) reads the Pearson threshold, as a
// number beyond 16 bits, which that reader refuses instead of fitting the study by regression.
TEST_F(EstudoTeste, WeibayesLinesReadBackAndOlderReadersRefuseThem) {
    Estudo e = Bearings();
    e.Metodo = MetodoEstimacao::Weibayes;
    e.BetaWeibayes = 1.3f;
    e.LimitePearson = 90;
    const std::string texto = std::string(LinhasBearings) + "Y\r\nW\r\n99999 Weibayes\r\n 1.29999995231628 \r\n 90 \r\nN\r\n";
    ASSERT_EQ(Texto_Estudo(e, '.')->conteudo, texto);
    const LeituraEstudo r = Le_Estudo_Texto(texto);
    ASSERT_TRUE(r.ok()) << r.motivo();
    EXPECT_EQ(r.estudo.Metodo, MetodoEstimacao::Weibayes);
    EXPECT_EQ(r.estudo.BetaWeibayes, 1.3f);  // the float itself: 15 digits of it read back exactly
    EXPECT_EQ(r.estudo.LimitePearson, 90);
    EXPECT_EQ(Texto_Estudo(r.estudo, '.')->conteudo, texto);

    // The extremes a float holds come back too (the largest reads from its 15 digits a little
    // above itself).
    for (const float b : {FLT_MAX, std::numeric_limits<float>::denorm_min()}) {
        Estudo x = e;
        x.BetaWeibayes = b;
        const LeituraEstudo lx = Le_Estudo_Texto(Texto_Estudo(x, '.')->conteudo);
        ASSERT_TRUE(lx.ok()) << lx.motivo();
        EXPECT_EQ(lx.estudo.BetaWeibayes, b);
    }

    // What the older reader does with the marker line: its threshold is out of range.
    EXPECT_FALSE(ArredondaInteiro(Val(MarcaWeibayes)).has_value());

    // The shape is stored only with W, so a study fitted otherwise keeps its bytes.
    Estudo g = Bearings();
    g.BetaWeibayes = 2.0f;
    EXPECT_EQ(Texto_Estudo(g)->conteudo, std::string(LinhasBearings) + "Y\r\nG\r\n-1 \r\nN\r\n");

    struct {
        const char* nome;
        std::string cauda;
        CodigoFalha codigo;
    } recusados[] = {
        {"no marker", "Y\r\nW\r\n-1 \r\nN\r\n", CodigoFalha::EstudoMarcaWeibayes},
        {"shape 0", "Y\r\nW\r\n99999 Weibayes\r\n 0 \r\n-1 \r\nN\r\n", CodigoFalha::EstudoFormaIlegivel},
        {"negative shape", "Y\r\nW\r\n99999 Weibayes\r\n-2 \r\n-1 \r\nN\r\n", CodigoFalha::EstudoFormaIlegivel},
        {"shape not a number", "Y\r\nW\r\n99999 Weibayes\r\nabc\r\n-1 \r\nN\r\n", CodigoFalha::EstudoFormaIlegivel},
        {"shape beyond a float", "Y\r\nW\r\n99999 Weibayes\r\n 1E+39 \r\n-1 \r\nN\r\n", CodigoFalha::EstudoFormaIlegivel},
        {"ends after the marker", "Y\r\nW\r\n99999 Weibayes\r\n", CodigoFalha::EstudoTerminaCedo},
    };
    for (const auto& c : recusados) {
        SCOPED_TRACE(c.nome);
        const LeituraEstudo x = Le_Estudo_Texto(std::string(LinhasBearings) + c.cauda);
        ASSERT_FALSE(x.ok());
        EXPECT_EQ(x.falha().codigo, c.codigo);
    }
}

TEST_F(EstudoTeste, SampleSizeDecidesTheRowsWritten) {
    Estudo e = Bearings();
    // The design's rule: exactly N rows, empty rows of ten blanks.
    e.TxtAmostra = "5";
    EXPECT_NE(Texto_Estudo(e)->conteudo.find("400       \r\n          \r\n          \r\n"), std::string::npos);
    // A row with text beyond N would be lost in that form: the row form keeps it.
    e.TxtAmostra = "2";
    const std::string s = Texto_Estudo(e)->conteudo;
    EXPECT_NE(s.find("\r\n65536 ROWS\r\n2\r\n3\r\n100\t\t\t\r\n200\tSUSP\t\t\r\n400\t\t\t\r\n"), std::string::npos) << s;
    const LeituraEstudo r = Le_Estudo_Texto(s);
    ASSERT_TRUE(r.ok()) << r.motivo();
    EXPECT_EQ(r.estudo.grade, e.grade);
    EXPECT_EQ(r.TamAmostra, 2);
}

TEST_F(EstudoTeste, ReadFailures) {
    struct {
        const char* nome;
        std::string conteudo;
    } casos[] = {
        {"empty file", ""},
        {"ends in the header", "T\r\n 0 \r\nHs\r\n"},
        {"sample size beyond 16 bits", "T\r\n 0 \r\nHs\r\n 0 \r\n 0 \r\n 40000 \r\n"},
        {"rows run into the colours and the file ends", "T\r\n 0 \r\nHs\r\n 0 \r\n 0 \r\n 6 \r\n100       \r\n"
                                                         "-2147483643 \r\n 0 \r\n 255 \r\n 65535 \r\nN\r\n"},
        {"calculated but options missing", std::string(LinhasBearings) + "Y\r\nG\r\n"},
        {"user scales missing", std::string(LinhasBearings) + "Y\r\nG\r\n-1 \r\nY\r\n 10 \r\n"},
        {"binary data in a line", std::string(LinhasBearings).replace(0, 8, std::string("Bear\0ngs", 8))},
        {"an escape sequence in a row", "T\r\n 0 \r\nHs\r\n 0 \r\n 0 \r\n 1 \r\n\x1b[2J100\r\n0\r\n0\r\n0\r\n0\r\nN\r\n"},
        {"row form: the sample size not a count", std::string(LinhasBearings).replace(29, 5, "65536 ROWS\r\n3x\r\n3\r\n")},
        {"row form: fewer rows than its count", "T\r\n 0 \r\nHs\r\n 0 \r\n 0 \r\n65536 ROWS\r\n9\r\n5\r\n100\r\n"},
        {"row form: a negative row count", "T\r\n 0 \r\nHs\r\n 0 \r\n 0 \r\n65536 ROWS\r\n9\r\n-1\r\n0\r\n0\r\n0\r\n0\r\nN\r\n"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        const LeituraEstudo r = Le_Estudo_Texto(c.conteudo);
        EXPECT_FALSE(r.ok());
    }
    EXPECT_FALSE(Le_Estudo((pasta_ / "missing.orv").string()).ok());
}

TEST_F(EstudoTeste, LenientReadingRules) {
    // Sample size 200 with 199 rows: the blank row past the grid is padding, not an error.
    std::string s = "T\r\n 0 \r\nHs\r\n 0 \r\n 0 \r\n 200 \r\n";
    for (int i = 1; i <= 199; ++i) s += std::to_string(i) + "\r\n";
    s += "          \r\n-2147483643 \r\n 0 \r\n 255 \r\n 65535 \r\n Y\r\nN\r\nE\r\n-1 \r\n";
    LeituraEstudo r = Le_Estudo_Texto(s);
    ASSERT_TRUE(r.ok()) << r.motivo();
    EXPECT_EQ(r.estudo.grade.size(), 199u);
    EXPECT_EQ(r.estudo.Calculado, SimNao::Nao);  // a leading blank means not calculated
    EXPECT_EQ(r.estudo.LimitePearson, -1);

    // LF-only line ends and Latin-1 texts are read too; lines after the needed ones are ignored.
    // Latin-1 e-acute (E9) becomes UTF-8 C3 A9 (numeros.py); " G" and " 90 " read as the design's
    // reader does, leading blanks skipped.
    r = Le_Estudo_Texto("Rolamentos \xE9\n 0 \nHs\n 0 \n 0 \n 1 \n5\n0\n0\n0\n0\nY\n G\n 90 \n N\nextra\n");
    ASSERT_TRUE(r.ok()) << r.motivo();
    EXPECT_EQ(r.estudo.TxtTitul, "Rolamentos \xC3\xA9");
    EXPECT_EQ(r.estudo.Metodo, MetodoEstimacao::Grafico);
    EXPECT_EQ(r.estudo.LimitePearson, 90);
}

TEST_F(EstudoTeste, SavingNeverDestroysAGoodFile) {
    const fs::path p = pasta_ / "b.orv";
    Escreve(p, "good");  // any content that is not a study: it must stay as it is
    Estudo ruim = Bearings();
    ruim.TxtAmostra = "1e300";  // cannot be written as a sample size
    EXPECT_TRUE(Motivo(Grava_Estudo(p.string(), ruim)));
    EXPECT_EQ(Le(p), "good");

    fs::permissions(p, fs::perms::owner_read, fs::perm_options::replace);
    EXPECT_TRUE(Motivo(Grava_Estudo(p.string(), Bearings())));
    EXPECT_EQ(Le(p), "good");
    fs::permissions(p, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::replace);

    EXPECT_TRUE(Motivo(Grava_Estudo((pasta_ / "no" / "such" / "c.orv").string(), Bearings())));
    ASSERT_FALSE(Motivo(Grava_Estudo(p.string(), Bearings())));
    EXPECT_EQ(Le(p), std::string(LinhasBearings) + "Y\r\nG\r\n-1 \r\nN\r\n");
    // No temporary files are left behind.
    int arquivos = 0;
    for ([[maybe_unused]] const auto& ent : fs::directory_iterator(pasta_)) ++arquivos;
    EXPECT_EQ(arquivos, 1);
}

// Every control character but the tab in a box or a cell (a line break, an escape, DEL) is written
// as a blank: the lines stay where they are and the file reads back rather than as binary data.
TEST_F(EstudoTeste, ControlCharactersAreWrittenAsBlanks) {
    Estudo e = Bearings();
    e.TxtTitul = "two\nlines";
    e.TxtUnidade = "h\x01\x1b[0m\x7f";
    e.grade = {{"100", "a\x02z"}, {"200", "SUSP"}, {"400\x1f", ""}};
    const LeituraEstudo r = Le_Estudo_Texto(Texto_Estudo(e)->conteudo);
    ASSERT_TRUE(r.ok()) << r.motivo();
    EXPECT_EQ(r.estudo.TxtTitul, "two lines");
    EXPECT_EQ(r.estudo.TxtUnidade, "h  [0m ");
    EXPECT_EQ(r.estudo.grade, (LinhasDaGrade{{"100", "a z"}, {"200", "SUSP"}, {"400", ""}}));
    EXPECT_EQ(TextoDeUmaLinha("a\tb\r\n\x01\x7f"), "a\tb    ");
    // Field rows go to the row form: there a control character is a blank as well.
    e.grade = {{"100\x1b", "x", "2"}};
    e.TxtAmostra = "9";
    const LeituraEstudo f = Le_Estudo_Texto(Texto_Estudo(e)->conteudo);
    ASSERT_TRUE(f.ok()) << f.motivo();
    EXPECT_EQ(f.estudo.grade, (LinhasDaGrade{{"100 ", "x", "2"}}));
}

// A row whose time or label the design's columns would cut (a time's first ten characters, its
// trailing blanks being padding; a label's first fifty) sends the study to the row form, which
// keeps every cell; a study whose rows all fit is written in the design's form as before.
TEST_F(EstudoTeste, CellsTheDesignFormWouldCutTakeTheRowForm) {
    struct {
        const char* nome;
        LinhaGrade linha;
        bool formaLinhas;
        LinhaGrade lida;  // as read back
    } casos[] = {
        {"numpy's savetxt", {"1.050000000000000000e+02", ""}, true, {"1.050000000000000000e+02", ""}},
        {"eleven digits", {"12345678901", ""}, true, {"12345678901", ""}},
        {"an exponent past ten characters", {"1.23456e+10", "SUSP"}, true, {"1.23456e+10", "SUSP"}},
        {"a label of 51 characters", {"100", std::string(51, 'L')}, true, {"100", std::string(51, 'L')}},
        {"ten characters", {"1234567890", "SUSP"}, false, {"1234567890", "SUSP"}},
        {"ten characters and blanks", {"1234567890   ", "SUSP"}, false, {"1234567890", "SUSP"}},
        {"ten accented characters", {"\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9", ""},
         false, {"\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9", ""}},
        {"a label of 50 characters", {"100", std::string(50, 'L')}, false, {"100", std::string(50, 'L')}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        Estudo e = Bearings();
        e.grade = {{"50", ""}, c.linha, {"300", ""}};
        const Resultado<TextoEstudo> t = Texto_Estudo(e, '.');
        ASSERT_TRUE(t) << t.motivo();
        EXPECT_EQ(t->conteudo.find("\r\n65536 ROWS\r\n3\r\n3\r\n") != std::string::npos, c.formaLinhas);
        const LeituraEstudo r = Le_Estudo_Texto(t->conteudo);
        ASSERT_TRUE(r.ok()) << r.motivo();
        EXPECT_EQ(r.estudo.grade, (LinhasDaGrade{{"50", ""}, c.lida, {"300", ""}}));
        EXPECT_EQ(r.TamAmostra, 3);
    }
    // Fitting rows, byte for byte as before: the time padded to ten, then the label.
    Estudo e = Bearings();
    e.grade = {{"1234567890   ", "SUSP"}, {"200", std::string(50, 'L')}, {"400", ""}};
    EXPECT_EQ(Texto_Estudo(e)->conteudo, "Bearings\r\n 0 \r\nHs\r\n 0 \r\n 0 \r\n 3 \r\n1234567890SUSP\r\n200       " +
                                            std::string(50, 'L') + "\r\n400       \r\n-2147483643 \r\n 0 \r\n 255 \r\n 65535 \r\n"
                                            "Y\r\nG\r\n-1 \r\nN\r\n");
}

}  // namespace
}  // namespace orv

namespace orv {
namespace {

// Field rows (quantities, From times) and sample sizes past 16 bits are written in the row form
// and read back exactly; its sixth line is one an older reader refuses (a sample size no 16-bit
// number holds) rather than reading the rows as colours.
TEST(FormaLinhas, FieldRowsReadBackExactly) {
    EXPECT_FALSE(ArredondaInteiro(Val(MarcaFormaLinhas)));
    struct {
        const char* nome;
        std::string amostra;
        std::vector<LinhaGrade> grade;
    } casos[] = {
        {"quantities and From times", "1000000",
         {{"730", "", "18", "0"}, {"1460", "", "2", "730"}, {"2190", "SUSP", "9979", ""}, {"", ""}, {"12,5", "x", "3", ""}}},
        {"a fleet past 16 bits, no quantity", "1000000000", {{"100", ""}, {"200", "SUSP"}}},
        {"cells with blanks and a label past 50 characters", "7",
         {{" 100 ", std::string(60, 'L'), " 2 ", " 50 "}}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        Estudo e;
        e.TxtTitul = "Fleet";
        e.TxtAmostra = c.amostra;
        e.grade = c.grade;
        e.Calculado = SimNao::Sim;
        const Resultado<TextoEstudo> t = Texto_Estudo(e, '.');
        ASSERT_TRUE(t.ok()) << t.motivo();
        EXPECT_NE(t->conteudo.find("\r\n65536 ROWS\r\n" + c.amostra + "\r\n"), std::string::npos);
        const LeituraEstudo r = Le_Estudo_Texto(t->conteudo);
        ASSERT_TRUE(r.ok()) << r.motivo();
        EXPECT_EQ(r.estudo.grade, c.grade);
        EXPECT_EQ(std::to_string(r.TamAmostra), c.amostra);
        EXPECT_EQ(r.estudo.Calculado, SimNao::Sim);
        EXPECT_EQ(Texto_Estudo(r.estudo, '.')->conteudo, t->conteudo);
    }
}

// Tabs are no text: a row of tabs past the grid is padding, and a tab inside a cell is written
// as a blank in the row form, so what is read back writes the same bytes again (the study
// fuzzer's input fuzz/regressoes/estudo-linha-de-tabulacoes once broke that).
TEST(FormaLinhas, TabsAreBlanks) {
    std::string s = "T\r\n 0 \r\nHs\r\n 0 \r\n 0 \r\n 200 \r\n";
    for (int i = 1; i <= 199; ++i) s += std::to_string(i) + "\r\n";
    s += "\t\t\t\r\n-2147483643 \r\n 0 \r\n 255 \r\n 65535 \r\nN\r\n";
    const LeituraEstudo r = Le_Estudo_Texto(s);
    ASSERT_TRUE(r.ok()) << r.motivo();
    EXPECT_EQ(r.estudo.grade.size(), 199u);

    Estudo e;
    e.TxtAmostra = "5";
    e.grade = {{"100", "a\tb", "2"}};
    const LeituraEstudo x = Le_Estudo_Texto(Texto_Estudo(e, '.')->conteudo);
    ASSERT_TRUE(x.ok()) << x.motivo();
    EXPECT_EQ(x.estudo.grade.front().rotulo, "a b");
    EXPECT_EQ(Texto_Estudo(x.estudo, '.')->conteudo, Texto_Estudo(e, '.')->conteudo);
}

// A count a file gets wrong is refused, naming the line it is on: a row-form study that holds more
// rows than its count (line 8) says would otherwise have its extra rows read as colours. Every
// message that names a value names its line (the sample size is on line 6 in the design's form,
// on line 7 in the row form).
TEST(FormaLinhas, CountsThatLieAreRefusedWithTheirLine) {
    const std::string cabecalho = "T\r\n 0 \r\nHs\r\n 0 \r\n 0 \r\n";
    const std::string cores = "-2147483643 \r\n 0 \r\n 255 \r\n 65535 \r\nN\r\nN\r\nE\r\n-1 \r\n";
    struct {
        const char* nome;
        std::string conteudo;
        const char* motivo;
    } casos[] = {
        {"one row more than counted", cabecalho + "65536 ROWS\r\n9\r\n2\r\n100\t\t\t\r\n200\t\t\t\r\n300\tSUSP\t\t\r\n" + cores,
         "line 11 is a grid row past the 2 rows that line 8 counts: the count is wrong"},
        {"no row counted, one written", cabecalho + "65536 ROWS\r\n9\r\n0\r\n100\t\t3\t\r\n" + cores,
         "line 9 is a grid row past the 0 rows that line 8 counts: the count is wrong"},
        {"a blank row past the count", cabecalho + "65536 ROWS\r\n9\r\n1\r\n100\t\t\t\r\n\t\t\t\r\n" + cores,
         "line 10 is a grid row past the 1 rows that line 8 counts: the count is wrong"},
        {"row form: the sample size not a count", cabecalho + "65536 ROWS\r\n3x\r\n1\r\n100\t\t\t\r\n" + cores,
         "the sample size on line 7 is out of range"},
        {"row form: the row count not a count", cabecalho + "65536 ROWS\r\n3\r\n-1\r\n" + cores,
         "the number of rows on line 8 is out of range"},
        {"design form: the sample size beyond 16 bits", cabecalho + " 40000 \r\n", "the sample size on line 6 is out of range"},
        {"the number of classes", cabecalho + " 1 \r\n100\r\n" + "-2147483643 \r\n 0 \r\n 255 \r\n 65535 \r\n" +
                                      "Y\r\nG\r\n-1 \r\nY\r\n 1 \r\n 100 \r\nS\r\n 0 \r\n 500 \r\n 99999 \r\n 600 \r\n",
         "the number of classes on line 21 is out of range"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        const LeituraEstudo r = Le_Estudo_Texto(c.conteudo);
        ASSERT_FALSE(r.ok());
        EXPECT_EQ(r.motivo(), c.motivo);
    }

    // A study the program wrote, its count lowered by hand.
    Estudo e;
    e.TxtAmostra = "50";
    e.grade = {{"100", "", "20"}, {"200", "SUSP", "30"}};
    std::string texto = Texto_Estudo(e, '.')->conteudo;
    ASSERT_NE(texto.find("\r\n65536 ROWS\r\n50\r\n2\r\n"), std::string::npos);
    texto.replace(texto.find("\r\n2\r\n100"), 5, "\r\n1\r\n");
    EXPECT_EQ(Le_Estudo_Texto(texto).motivo(), "line 10 is a grid row past the 1 rows that line 8 counts: the count is wrong");
}

// Blank rows take no memory: a grid keeps only its rows with text (Armazenadas), however many
// blank rows lie between them; the rows after the last one with text are left out on reading; a
// row count far above the lines a file holds is not believed before the rows are there (the read
// ends with the file); and writing stops growing at the size a reader takes.
TEST(FormaLinhas, BlankRowsTakeNoMemory) {
    const std::string cabecalho = "T\r\n 0 \r\nHs\r\n 0 \r\n 0 \r\n65536 ROWS\r\n9\r\n";
    const std::string cores = "-2147483643 \r\n 0 \r\n 255 \r\n 65535 \r\nN\r\nN\r\nE\r\n-1 \r\n";
    constexpr std::size_t Brancas = 2'000'000;
    std::string brancas;
    for (std::size_t i = 0; i < Brancas; ++i) brancas += i % 2 ? "\r\n" : " \t\t \t\r\n";  // no text in either

    LeituraEstudo r = Le_Estudo_Texto(cabecalho + std::to_string(Brancas + 1) + "\r\n" + brancas + "100\tx\t\t\r\n" + cores);
    ASSERT_TRUE(r.ok()) << r.motivo();
    EXPECT_EQ(r.estudo.grade.size(), Brancas + 1);
    EXPECT_EQ(r.estudo.grade.Armazenadas(), 1u);
    EXPECT_EQ(r.estudo.grade[Brancas], (LinhaGrade{"100", "x"}));
    EXPECT_EQ(r.estudo.grade[7], LinhaGrade{});

    r = Le_Estudo_Texto(cabecalho + std::to_string(Brancas + 1) + "\r\n100\t\t\t\r\n" + brancas + cores);
    ASSERT_TRUE(r.ok()) << r.motivo();
    EXPECT_EQ(r.estudo.grade.size(), 1u);
    EXPECT_EQ(r.estudo.grade.Armazenadas(), 1u);

    r = Le_Estudo_Texto(cabecalho + "1000000000000000\r\n100\t\t\t\r\n" + cores);
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.falha().codigo, CodigoFalha::EstudoTerminaCedo);

    // Forty million rows, one with text at the end: the row form would pass what a reader takes.
    Estudo e;
    e.TxtAmostra = "1";
    e.grade.resize(40'000'000);
    e.grade.push_back({"100", ""});
    EXPECT_EQ(e.grade.Armazenadas(), 1u);
    const Resultado<TextoEstudo> t = Texto_Estudo(e, '.');
    ASSERT_FALSE(t);
    EXPECT_EQ(t.falha().codigo, CodigoFalha::EstudoGrandeDemais);
    EXPECT_EQ(t.motivo(), "the study would be larger than the 32 MiB a study file may hold");
}

// The rows as a vector reads them: positions, blank rows, dropping the rows past a size, equality
// by content, and copies that stay apart once one changes.
TEST(FormaLinhas, GridRowsReadAsAVector) {
    const std::vector<LinhaGrade> v = {{"", ""}, {"100", "SUSP", "3", ""}, {"", ""}, {"", "", "", "7"}, {"", ""}};
    LinhasDaGrade g = v;
    EXPECT_EQ(g.size(), 5u);
    EXPECT_EQ(g.Armazenadas(), 2u);
    EXPECT_EQ(g.Posicao(1), 3u);
    EXPECT_EQ(g.Vetor(), v);
    EXPECT_EQ(std::vector<LinhaGrade>(g.begin(), g.end()), v);
    EXPECT_EQ(g.front(), LinhaGrade{});
    EXPECT_EQ(g[1], (LinhaGrade{"100", "SUSP", "3", ""}));
    EXPECT_EQ(g[3].desde, "7");

    LinhasDaGrade copia = g;
    EXPECT_EQ(copia, g);
    copia.push_back({"5", ""});
    copia.resize(2);
    EXPECT_EQ(copia, (LinhasDaGrade{{"", ""}, {"100", "SUSP", "3", ""}}));
    EXPECT_EQ(g.Vetor(), v);  // the original keeps its rows
    EXPECT_NE(copia, g);
    g.clear();
    EXPECT_TRUE(g.empty());
    EXPECT_EQ(g, LinhasDaGrade{});
}

}  // namespace
}  // namespace orv
