// orvanta-cli report run as a program: exit codes, pages and texts of the PDF it writes.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Runs comando through the shell and gathers its standard output only. If the pipe cannot be
// opened the result is empty, and the command's own exit status is dropped, so a failing tool
// shows up as a missing text in the caller's check.
std::string Saida(const std::string& comando) {
    std::string r;
    if (FILE* p = popen(comando.c_str(), "r")) {
        char buf[4096];
        std::size_t n;
        while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) r.append(buf, n);
        pclose(p);
    }
    return r;
}

// Runs orvanta-cli with args, a shell fragment that the shell splits into words, and discards both
// output streams. std::system returns a wait status, not an exit code, hence the macros; -1 stands
// for a program that did not exit normally and matches none of the codes expected below.
int Executa(const std::string& args) {
    const int rc = std::system((std::string(ORVANTA_CLI) + " " + args + " >/dev/null 2>&1").c_str());
    return WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
}

// Both tools must be on PATH. The tests that read a PDF back skip without them; those that check
// only exit codes and files run anyway.
bool TemPoppler() { return std::system("command -v pdfinfo >/dev/null 2>&1 && command -v pdftotext >/dev/null 2>&1") == 0; }

// pdftotext -layout pads with blanks and line breaks to imitate the page, so texts are compared
// with all white space removed: "Vida média" is searched as "Vidamédia". The cast matters because
// isspace is undefined for negative values, which the UTF-8 bytes of accented letters give where
// char is signed.
std::string SemBrancos(std::string s) {
    std::string r;
    for (char c : s)
        if (!std::isspace(static_cast<unsigned char>(c))) r += c;
    return r;
}

// Gives each test its own folder, named by process id and test name, so that tests running in
// parallel processes do not overwrite each other's r.pdf.
class RelatorioCli : public ::testing::Test {
protected:
    void SetUp() override {
        // A parameterised test's name holds a '/', which would make the folder a nested one
        // that TearDown removes while leaving its parent behind.
        std::string nome = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::replace(nome.begin(), nome.end(), '/', '_');
        pasta = fs::temp_directory_path() / ("orvanta-report-" + std::to_string(::getpid()) + "-" + nome);
        // A run that died before TearDown may have left a folder under a reused process id; a
        // stale r.pdf there would defeat the checks that no file was written.
        fs::remove_all(pasta);
        fs::create_directories(pasta);
    }
    void TearDown() override { fs::remove_all(pasta); }
    std::string Em(const std::string& nome) const { return (pasta / nome).string(); }
    fs::path pasta;
};

const std::string Bearings = std::string(ORVANTA_EXEMPLOS) + "/bearings.orv";
const std::string Ventiladores = std::string(ORVANTA_DADOS_IMPRESSAO) + "/ventiladores.orv";

struct CasoCopias {
    const char* nome;
    const char* copias;
    int paginas;
};

// TEST_P needs a fixture that carries a parameter type, so each table of cases derives its own
// class and shares only the temporary folder and Em.
class CopiasCli : public RelatorioCli, public ::testing::WithParamInterface<CasoCopias> {};

TEST_P(CopiasCli, OnePagePerCopy) {
    if (!TemPoppler()) GTEST_SKIP() << "pdfinfo/pdftotext (poppler-utils) not found on PATH";
    const std::string pdf = Em("r.pdf");
    ASSERT_EQ(Executa("report " + Ventiladores + " -o " + pdf + " --copies " + GetParam().copias), 0);
    const std::string info = Saida("pdfinfo " + pdf);
    // The blanks are pdfinfo's column padding. The closing newline makes the count exact: without
    // it, an expected 1 would also match 12.
    EXPECT_NE(info.find("Pages:           " + std::to_string(GetParam().paginas) + "\n"), std::string::npos) << info;
}

// The names given here end up in the test name after a slash, as in OnePagePerCopy/two, which
// SetUp turns into an underscore.
INSTANTIATE_TEST_SUITE_P(Report, CopiasCli,
                         ::testing::Values(CasoCopias{"one_by_default", "1", 1}, CasoCopias{"two", "2", 2},
                                           CasoCopias{"three", "3", 3}),
                         [](const auto& i) { return std::string(i.param.nome); });

TEST_F(RelatorioCli, DetailsAddASecondPageToEachCopy) {
    if (!TemPoppler()) GTEST_SKIP() << "pdfinfo/pdftotext (poppler-utils) not found on PATH";
    const std::string pdf = Em("r.pdf");
    ASSERT_EQ(Executa("report " + Ventiladores + " -o " + pdf + " --copies 2 --details --language pt"), 0);
    // Two copies of a report page and a details page: 2 x 2 = 4.
    EXPECT_NE(Saida("pdfinfo " + pdf).find("Pages:           4\n"), std::string::npos);
    const std::string texto = SemBrancos(Saida("pdftotext -layout " + pdf + " -"));
    for (const char* t : {"ORVANTA-Detalhesdaanálise", "Métodosdeestimação", "Vidamédia", "B10"})
        EXPECT_NE(texto.find(t), std::string::npos) << t;
    // The details' numbers in Portuguese take the decimal comma, none the point.
    const std::size_t inicio = texto.find("Métodosdeestimação");
    // The report page keeps the decimal point even in Portuguese (76.08% in the language cases
    // below), so the search must stay inside the details section or the check for no point would
    // fail. Should no further "ORVANTA" follow, substr stops at the end of the text.
    const std::string detalhes = texto.substr(inicio, texto.find("ORVANTA", inicio) - inicio);  // to the next copy
    // Counts a separator only between two digits, so "0,95" qualifies and a full stop after a word
    // does not. The loop bounds leave a neighbour on both sides of i.
    auto decimal = [&detalhes](char separador) {
        for (std::size_t i = 1; i + 1 < detalhes.size(); ++i)
            if (detalhes[i] == separador && std::isdigit(static_cast<unsigned char>(detalhes[i - 1])) &&
                std::isdigit(static_cast<unsigned char>(detalhes[i + 1])))
                return true;
        return false;
    };
    EXPECT_TRUE(decimal(','));
    EXPECT_FALSE(decimal('.'));
}

// An interval open on one side shows its finite end and "nenhum" (none) at the other on the
// details page: current-status data at 99 %, whose bounds tests/engine/referencias/sem_reta.R gives.
TEST_F(RelatorioCli, DetailsPageMarksAnOpenEnd) {
    if (!TemPoppler()) GTEST_SKIP() << "pdfinfo/pdftotext (poppler-utils) not found on PATH";
    const std::string tabela = Em("status.csv");
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before the program opens it.
    std::ofstream(tabela, std::ios::binary) << "time,state,qty,from\n100,F,1,0\n100,S,4,\n200,F,3,0\n200,S,2,\n";
    const std::string pdf = Em("r.pdf");
    ASSERT_EQ(Executa("report " + tabela + " -o " + pdf + " --details --confidence 0.99 --language pt"), 0);
    const std::string texto = SemBrancos(Saida("pdftotext -layout " + pdf + " -"));
    // With blanks removed, neighbouring cells of a row run together: the open end's word is
    // followed directly by the finite bound, 8.481899.
    EXPECT_NE(texto.find("nenhum8,481899"), std::string::npos) << texto;  // Portuguese: the decimal comma
}

struct CasoPdf {
    const char* nome;
    const char* comando;  // @IN: the study, @OUT: the PDF
    bool comTitulo;       // the study has a title
};

class PdfDescritoCli : public RelatorioCli, public ::testing::WithParamInterface<CasoPdf> {};

TEST_P(PdfDescritoCli, TitleAndCreator) {
    if (!TemPoppler()) GTEST_SKIP() << "pdfinfo/pdftotext (poppler-utils) not found on PATH";
    std::string estudo = Ventiladores;
    if (!GetParam().comTitulo) {
        estudo = Em("untitled.orv");
        // The empty first line is the title, the place where the single-failure study further down
        // has "One".
        std::ofstream(estudo, std::ios::binary) << "\r\n 0 \r\nHs\r\n 0 \r\n 0 \r\n 3 \r\n100\r\n200\r\n400\r\n"
                                                   "0\r\n0\r\n255\r\n65535\r\nN\r\n";
    }
    std::string comando = GetParam().comando;
    // Each command must hold both placeholders: replace throws std::out_of_range when find returns
    // npos.
    comando.replace(comando.find("@IN"), 3, estudo);
    comando.replace(comando.find("@OUT"), 4, Em("r.pdf"));
    ASSERT_EQ(Executa(comando), 0);
    const std::string info = Saida("pdfinfo " + Em("r.pdf"));
    // An untitled study's PDF takes the program's name as its title.
    const std::string titulo = GetParam().comTitulo ? "Ventiladores do lote 2024-B, ensaio acelerado" : "Orvanta";
    EXPECT_NE(info.find("Title:           " + titulo + "\n"), std::string::npos) << info;
    // The version is part of the expected text, so a change of the program's version must be made
    // here too.
    EXPECT_NE(info.find("Creator:         Orvanta 6.2\n"), std::string::npos) << info;
}

INSTANTIATE_TEST_SUITE_P(Pdf, PdfDescritoCli,
                         ::testing::Values(CasoPdf{"report", "report @IN -o @OUT", true},
                                           CasoPdf{"chart", "chart @IN --chart weibull -o @OUT", true},
                                           CasoPdf{"untitled_chart", "chart @IN --chart all -o @OUT", false},
                                           CasoPdf{"untitled_report", "report @IN -o @OUT", false}),
                         [](const auto& i) { return std::string(i.param.nome); });

struct CasoIdioma {
    const char* nome;
    // Appended directly to the PDF path, so a non-empty option must begin with a blank; an empty
    // one tests the default language.
    const char* opcao;
    std::vector<std::string> textos;
};

class IdiomaCli : public RelatorioCli, public ::testing::WithParamInterface<CasoIdioma> {};

TEST_P(IdiomaCli, TextsOfTheLanguage) {
    if (!TemPoppler()) GTEST_SKIP() << "pdfinfo/pdftotext (poppler-utils) not found on PATH";
    const std::string pdf = Em("r.pdf");
    ASSERT_EQ(Executa("report " + Ventiladores + " -o " + pdf + GetParam().opcao), 0);
    const std::string texto = SemBrancos(Saida("pdftotext -layout " + pdf + " -"));
    for (const std::string& t : GetParam().textos) EXPECT_NE(texto.find(SemBrancos(t)), std::string::npos) << t;
}

INSTANTIATE_TEST_SUITE_P(
    Report, IdiomaCli,
    ::testing::Values(
        CasoIdioma{"english_by_default", "",
                   {"ORVANTA", "Ventiladores do lote 2024-B", "n = 24", "Early", "Constant", "Wear-out",
                    "Survivor Curve", "Weibull paper", "Conclusion:", "Guarantee: ( 500  h)", "60.01%"}},
        CasoIdioma{"portuguese", " --language pt",
                   {"ORVANTA", "Infância", "Vida útil", "Velhice", "Curva de Sobrevivencia", "Taxa de Falhas",
                    "Conclusão:", "Garantia: ( 500  h)", "Limite Sup.", "76.08%"}}),
    [](const auto& i) { return std::string(i.param.nome); });

struct CasoErro {
    const char* nome;
    std::string args;
    int codigo;
};

class ErroCli : public RelatorioCli, public ::testing::WithParamInterface<CasoErro> {};

TEST_P(ErroCli, ExitCodeAndNoFile) {
    std::string args = GetParam().args;
    const std::string pdf = Em("r.pdf");
    // Replaces every occurrence, and none at all is fine: "no_output" has no placeholder. The loop
    // ends because the inserted path does not itself contain the placeholder.
    for (std::size_t p; (p = args.find("@OUT")) != std::string::npos;) args.replace(p, 4, pdf);
    for (std::size_t p; (p = args.find("@DIR")) != std::string::npos;) args.replace(p, 4, pasta.string());
    EXPECT_EQ(Executa("report " + args), GetParam().codigo);
    EXPECT_FALSE(fs::exists(pdf));
}

// Bad options, a missing study and an output folder that does not exist all exit with 2; data that
// the analysis refuses exits with 1, as the next test checks.
INSTANTIATE_TEST_SUITE_P(
    Report, ErroCli,
    ::testing::Values(CasoErro{"no_output", Bearings, 2}, CasoErro{"not_a_pdf_name", Bearings + " -o @DIR/r.png", 2},
                      CasoErro{"zero_copies_would_write_nothing", Bearings + " -o @OUT --copies 0", 2},
                      CasoErro{"copies_above_50", Bearings + " -o @OUT --copies 51", 2},
                      CasoErro{"copies_not_a_number", Bearings + " -o @OUT --copies two", 2},
                      CasoErro{"unknown_language", Bearings + " -o @OUT --language de", 2},
                      CasoErro{"missing_study", "@DIR/none.orv -o @OUT", 2},
                      CasoErro{"folder_that_does_not_exist", Bearings + " -o @DIR/none/r.pdf", 2}),
    [](const auto& i) { return std::string(i.param.nome); });

// A study with a single failure, which the analysis refuses.
TEST_F(RelatorioCli, DataRefusedWritesNothing) {
    std::ofstream(Em("one.orv"), std::ios::binary)
        << "One\r\n 0 \r\nHs\r\n 0 \r\n 0 \r\n 2 \r\n100       \r\n200       SUSP\r\n"
           "-2147483643 \r\n 0 \r\n 255 \r\n 65535 \r\nN\r\nN\r\nE\r\n-1 \r\n";
    EXPECT_EQ(Executa("report " + Em("one.orv") + " -o " + Em("r.pdf")), 1);
    EXPECT_FALSE(fs::exists(Em("r.pdf")));
}

TEST_F(RelatorioCli, ExistingFileKeptWhenTheReportFails) {
    // A missing study is found before anything is written; the older report stays.
    std::ofstream(Em("r.pdf")) << "older";
    EXPECT_EQ(Executa("report " + Em("none.orv") + " -o " + Em("r.pdf")), 2);
    std::ifstream f(Em("r.pdf"));
    std::string s;
    std::getline(f, s);
    // Comparing the content, not just the file's existence, also catches a report that was opened
    // for writing and left empty.
    EXPECT_EQ(s, "older");
}

}  // namespace
