// orvanta-cli writing its reports and charts where writing is hostile: a full file system, links
// to FIFOs and device nodes, folders, dangling links, planted temporary names, unreadable studies.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <tuple>
#include <unistd.h>
#include <vector>

#include "arquivos_teste.h"
#include "pausa_escrita.h"

namespace {

namespace fs = std::filesystem;
namespace teste = orv::teste;

// The name of the small file system a case may mount inside the test's folder.
constexpr const char* Disco = "disco";

// Each case in a folder of its own; a file system mounted inside is unmounted first.
class PastaTeste : public teste::PastaTemporaria {
public:
    PastaTeste()
        : PastaTemporaria("orvanta_saidas", [](const fs::path& p) { ::umount2((p / Disco).c_str(), MNT_DETACH); }) {}
};

using teste::Escreve;
using teste::Le;
using teste::Temporarios;

struct Execucao {
    int status;         // the exit code; minus the signal when the tool was killed
    std::string texto;  // standard output and error
};

// Runs the tool in the C locale, its output captured. The file-size limit applies to the tool
// alone, which must turn it into a reported write error by itself: SIGXFSZ keeps its default
// action here. A tool that blocks is ended by an alarm instead of hanging the suite.
Execucao Executa(const std::vector<std::string>& argumentos, rlim_t limiteArquivo) {
    int tubo[2];
    if (::pipe(tubo) != 0) return {-1000, "no pipe"};
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(tubo[1], STDOUT_FILENO);
        ::dup2(tubo[1], STDERR_FILENO);
        ::close(tubo[0]);
        ::close(tubo[1]);
        std::signal(SIGXFSZ, SIG_DFL);
        if (limiteArquivo != RLIM_INFINITY) {
            const rlimit r{limiteArquivo, limiteArquivo};
            ::setrlimit(RLIMIT_FSIZE, &r);
        }
        ::setenv("LC_ALL", "C", 1);
        ::alarm(60);
        std::vector<char*> argv{const_cast<char*>(ORVANTA_CLI)};
        for (const std::string& a : argumentos) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        ::execv(ORVANTA_CLI, argv.data());
        ::_exit(127);
    }
    ::close(tubo[1]);
    Execucao e{};
    char buf[4096];
    for (ssize_t k; (k = ::read(tubo[0], buf, sizeof buf)) > 0;) e.texto.append(buf, static_cast<std::size_t>(k));
    ::close(tubo[0]);
    int estado = 0;
    ::waitpid(pid, &estado, 0);
    e.status = WIFEXITED(estado) ? WEXITSTATUS(estado) : -WTERMSIG(estado);
    return e;
}

// The three files the tool writes.
struct Saida {
    const char* nome;
    const char* arquivo;                   // the output's name in the test's folder
    std::vector<std::string> comando;      // before the study
    std::vector<std::string> opcoes;       // after the study, before -o
    std::string assinatura;                // how a good file of the format starts
};
const Saida Saidas[] = {
    {"Report", "r.pdf", {"report"}, {}, "%PDF-"},
    {"ChartPng", "c.png", {"chart"}, {"--chart", "all"}, "\x89PNG\r\n"},
    {"ChartPdf", "c.pdf", {"chart"}, {"--chart", "weibull"}, "%PDF-"},
};

const std::string Antigo = "old output\n";
const std::string Vitima = "victim";

// What the folder holds before the run, what the tool must answer and what must hold after.
struct Caso {
    const char* nome;
    // The folder and the output's name in; the output path handed to the tool out (empty: the
    // case cannot be set up here). May name another study.
    std::function<fs::path(const fs::path& d, const std::string& a, std::string& estudo)> prepara;
    int status;
    const char* motivo;  // part of the expected message; nullptr when the run succeeds
    std::function<void(const fs::path& d, const std::string& a, const Saida& s)> confere;
    rlim_t limiteArquivo = RLIM_INFINITY;
    const char* semPreparo = nullptr;  // why the case is skipped when it cannot be set up
    bool leitura = false;              // the study cannot be read
};

bool Comeca(const std::string& s, const std::string& inicio) { return s.rfind(inicio, 0) == 0; }

void AntigoIntacto(const fs::path& d, const std::string& a, const Saida&) { EXPECT_EQ(Le(d / a), Antigo); }

const Caso Casos[] = {
    {"LinkToAFile",
     [](const fs::path& d, const std::string& a, std::string&) {
         Escreve(d / "real", Antigo);
         fs::create_symlink("real", d / a);
         return d / a;
     },
     0, nullptr,
     [](const fs::path& d, const std::string& a, const Saida& s) {
         EXPECT_TRUE(Comeca(Le(d / "real"), s.assinatura));
         EXPECT_TRUE(fs::is_symlink(d / a));
     }},
    {"DanglingLinkCreatesItsTarget",
     [](const fs::path& d, const std::string& a, std::string&) {
         fs::create_symlink("novo", d / a);
         return d / a;
     },
     0, nullptr,
     [](const fs::path& d, const std::string& a, const Saida& s) {
         EXPECT_TRUE(Comeca(Le(d / "novo"), s.assinatura));
         EXPECT_TRUE(fs::is_symlink(d / a));
     }},
    // A link planted under the temporary files' pattern, and a temporary left by a killed run:
    // neither is written through, both go.
    {"PlantedTemporaryNames",
     [](const fs::path& d, const std::string& a, std::string&) {
         Escreve(d / a, Antigo);
         Escreve(d / "vitima", Vitima);
         fs::create_symlink(d / "vitima", d / ("." + a + ".orvtmp-Zz9Zz9"));
         Escreve(d / ("." + a + ".orvtmp-k1LL3d"), "half a file");
         return d / a;
     },
     0, nullptr,
     [](const fs::path& d, const std::string& a, const Saida& s) {
         EXPECT_TRUE(Comeca(Le(d / a), s.assinatura));
         EXPECT_EQ(Le(d / "vitima"), Vitima);
     }},
    // Limited to a few kilobytes, the file system is full for the tool: a short write, then EFBIG.
    {"FileSizeLimit",
     [](const fs::path& d, const std::string& a, std::string&) {
         Escreve(d / a, Antigo);
         return d / a;
     },
     2, "File too large", AntigoIntacto, 4096},
    // Two pages of tmpfs, one taken by the old file: the kernel's own ENOSPC.
    {"FullFileSystem",
     [](const fs::path& d, const std::string& a, std::string&) {
         fs::create_directory(d / Disco);
         if (::mount("tmpfs", (d / Disco).c_str(), "tmpfs", MS_NOSUID | MS_NODEV, "size=8k") != 0) return fs::path();
         Escreve(d / Disco / a, Antigo);
         return d / Disco / a;
     },
     2, "No space left on device",
     [](const fs::path& d, const std::string& a, const Saida&) { EXPECT_EQ(Le(d / Disco / a), Antigo); },
     RLIM_INFINITY, "mounting a small tmpfs needs root (CAP_SYS_ADMIN) and a system that allows it"},
    {"LinkToAFifo",
     [](const fs::path& d, const std::string& a, std::string&) {
         ::mkfifo((d / "fila").c_str(), 0600);
         fs::create_symlink("fila", d / a);
         return d / a;
     },
     2, "fila, a FIFO, not a regular file",
     [](const fs::path& d, const std::string& a, const Saida&) {
         EXPECT_TRUE(fs::is_fifo(d / "fila"));
         EXPECT_TRUE(fs::is_symlink(d / a));
     }},
    // Major 42 is set aside for examples and never given to a driver: a faulty build could not
    // reach a real device through this node.
    {"LinkToADeviceNode",
     [](const fs::path& d, const std::string& a, std::string&) {
         if (::geteuid() != 0 || ::mknod((d / "disp").c_str(), S_IFCHR | 0600, makedev(42, 0)) != 0) return fs::path();
         fs::create_symlink(d / "disp", d / a);
         return d / a;
     },
     2, "a character device, not a regular file",
     [](const fs::path& d, const std::string& a, const Saida&) {
         EXPECT_TRUE(fs::is_character_file(d / "disp"));
         EXPECT_TRUE(fs::is_symlink(d / a));
     },
     RLIM_INFINITY, "making a device node needs root"},
    {"Folder",
     [](const fs::path& d, const std::string& a, std::string&) {
         fs::create_directory(d / a);
         return d / a;
     },
     2, "is a folder, not a regular file",
     [](const fs::path& d, const std::string& a, const Saida&) { EXPECT_TRUE(fs::is_empty(d / a)); }},
    // Studies that are not files: refused at once with the read error, nothing written.
    {"StudyIsDevZero",
     [](const fs::path& d, const std::string& a, std::string& estudo) {
         estudo = "/dev/zero";
         Escreve(d / a, Antigo);
         return d / a;
     },
     2, "/dev/zero is a character device, not a regular file", AntigoIntacto, RLIM_INFINITY, nullptr, true},
    {"StudyIsAFifoWithoutAWriter",
     [](const fs::path& d, const std::string& a, std::string& estudo) {
         estudo = (d / "estudo.orv").string();
         ::mkfifo(estudo.c_str(), 0600);
         Escreve(d / a, Antigo);
         return d / a;
     },
     2, "estudo.orv is a FIFO, not a regular file", AntigoIntacto, RLIM_INFINITY, nullptr, true},
};

// Case names in failure reports instead of the bytes of the cases.
void PrintTo(const Saida& s, std::ostream* os) { *os << s.nome; }
void PrintTo(const Caso& c, std::ostream* os) { *os << c.nome; }

class SaidaHostil : public ::testing::TestWithParam<std::tuple<Saida, Caso>> {};

TEST_P(SaidaHostil, ReportedOldFileIntactNoTemporaryLeft) {
    const auto& [saida, caso] = GetParam();
    const PastaTeste d;
    ASSERT_FALSE(d().empty());
    std::string estudo = std::string(ORVANTA_EXEMPLOS) + "/bearings.orv";
    const fs::path alvo = caso.prepara(d(), saida.arquivo, estudo);
    if (alvo.empty()) GTEST_SKIP() << caso.semPreparo;

    std::vector<std::string> argumentos = saida.comando;
    argumentos.push_back(estudo);
    argumentos.insert(argumentos.end(), saida.opcoes.begin(), saida.opcoes.end());
    argumentos.insert(argumentos.end(), {"-o", alvo.string()});
    const Execucao e = Executa(argumentos, caso.limiteArquivo);

    EXPECT_EQ(e.status, caso.status) << e.texto;
    if (caso.motivo) {
        // A write failure on a line of the tool's own (Qt may warn on lines before it); a study
        // that cannot be read, the read error with the reason on the next line.
        const std::size_t p = e.texto.find(caso.motivo);
        ASSERT_NE(p, std::string::npos) << e.texto;
        const std::size_t fim = e.texto.rfind('\n', p);
        const std::size_t linha = fim == std::string::npos ? 0 : fim + 1;
        const std::string antes = caso.leitura ? "Erro ao ler o arquivo\n" : "";
        const std::string inicio = caso.leitura ? "" : "orvanta-cli: ";
        ASSERT_GE(linha, antes.size()) << e.texto;
        EXPECT_EQ(e.texto.substr(linha - antes.size(), antes.size() + inicio.size()), antes + inicio) << e.texto;
    }
    caso.confere(d(), saida.arquivo, saida);
    EXPECT_EQ(Temporarios(d()), 0);
}

INSTANTIATE_TEST_SUITE_P(Saidas, SaidaHostil, ::testing::Combine(::testing::ValuesIn(Saidas), ::testing::ValuesIn(Casos)),
                         [](const auto& caso) {
                             return std::string(std::get<0>(caso.param).nome) + "_" + std::get<1>(caso.param).nome;
                         });

// File names are bytes: a study whose name is not UTF-8 is read, and an output named in UTF-8
// (an accent, a character beyond 16 bits) is written, under those very names, not under names
// with U+FFFD in them.
class NomeNaoUtf8 : public ::testing::TestWithParam<Saida> {};

TEST_P(NomeNaoUtf8, StudyAndOutputKeepTheirBytes) {
    const Saida& saida = GetParam();
    const PastaTeste d;
    const std::string estudo = (d() / "estudo\xff\xe9.orv").string();  // Latin-1 bytes, not UTF-8
    const std::string alvo = (d() / ("sa\xc3\xad" "da-\xf0\x9f\x93\x88-" + std::string(saida.arquivo))).string();
    Escreve(estudo, Le(std::string(ORVANTA_EXEMPLOS) + "/bearings.orv"));

    std::vector<std::string> argumentos = saida.comando;
    argumentos.push_back(estudo);
    argumentos.insert(argumentos.end(), saida.opcoes.begin(), saida.opcoes.end());
    argumentos.insert(argumentos.end(), {"-o", alvo});
    const Execucao e = Executa(argumentos, RLIM_INFINITY);

    EXPECT_EQ(e.status, 0) << e.texto;
    EXPECT_TRUE(Comeca(Le(alvo), saida.assinatura));
    int entradas = 0;
    for ([[maybe_unused]] const auto& entrada : fs::directory_iterator(d())) ++entradas;
    EXPECT_EQ(entradas, 2);  // the study and the output, nothing else
}

INSTANTIATE_TEST_SUITE_P(Saidas, NomeNaoUtf8, ::testing::ValuesIn(Saidas),
                         [](const auto& caso) { return std::string(caso.param.nome); });

// Interrupted in the middle of writing its report (held in the fsync of its temporary file), the
// tool removes the temporary and ends by the signal; the old report stays.
class Interrompida : public ::testing::TestWithParam<int> {};

TEST_P(Interrompida, TemporaryRemovedOldFileIntact) {
    const int sinal = GetParam();
    const PastaTeste d;
    Escreve(d() / "r.pdf", Antigo);
    const teste::ProcessoPausado p = teste::ExecutaAtePausar(
        ORVANTA_CLI, {"report", std::string(ORVANTA_EXEMPLOS) + "/bearings.orv", "-o", (d() / "r.pdf").string()},
        {"LC_ALL=C"}, d() / "pausa", d() / "saida.txt");
    ASSERT_NE(p.pid, -1) << p.porque;
    EXPECT_NE(p.temporario.find("/.r.pdf.orvtmp-"), std::string::npos) << p.temporario;
    EXPECT_TRUE(fs::exists(p.temporario));

    ::kill(p.pid, sinal);
    int estado = 0;
    ASSERT_EQ(::waitpid(p.pid, &estado, 0), p.pid);
    EXPECT_TRUE(WIFSIGNALED(estado) && WTERMSIG(estado) == sinal) << estado << ": " << Le(d() / "saida.txt");
    EXPECT_EQ(Temporarios(d()), 0);
    EXPECT_EQ(Le(d() / "r.pdf"), Antigo);
}

INSTANTIATE_TEST_SUITE_P(Saidas, Interrompida, ::testing::Values(SIGINT, SIGTERM),
                         [](const auto& caso) { return caso.param == SIGINT ? "Sigint" : "Sigterm"; });

}  // namespace
