// The window's files where writing is hostile: Save, Save As, print to PDF and the settings on
// exit over links, FIFOs, folders, a file-size limit and planted temporary names.
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <sstream>
#include <sys/resource.h>
#include <sys/stat.h>

#include "fprint.h"
#include "impressao.h"
#include "orv6.h"
#include "apoio_janela.h"
#include "arquivos_teste.h"
#include "roteiro.h"
#include "sistemaimpressao.h"

using namespace orv;
using namespace orv::teste;

namespace {

namespace fs = std::filesystem;

// A file-size limit on this process for the span of one command, with SIGXFSZ ignored as the
// program's main does, so a write past it fails with EFBIG; both restored afterwards.
class LimiteArquivo {
public:
    explicit LimiteArquivo(rlim_t limite) : ativo_(limite != RLIM_INFINITY) {
        if (!ativo_) return;
        sinal_ = std::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &antigo_);
        rlimit r = antigo_;
        r.rlim_cur = limite;
        ::setrlimit(RLIMIT_FSIZE, &r);
    }
    ~LimiteArquivo() {
        if (!ativo_) return;
        ::setrlimit(RLIMIT_FSIZE, &antigo_);
        std::signal(SIGXFSZ, sinal_);
    }
    LimiteArquivo(const LimiteArquivo&) = delete;
    LimiteArquivo& operator=(const LimiteArquivo&) = delete;

private:
    bool ativo_;
    rlimit antigo_{};
    void (*sinal_)(int) = SIG_DFL;
};

// The program's own log lines while a command runs (the settings writer logs its failures).
QStringList* registro = nullptr;
void Registra(QtMsgType, const QMessageLogContext&, const QString& texto) {
    if (registro && texto.startsWith(QLatin1String("Orvanta: "))) registro->append(texto);
}

// The window's ways of writing a file.
enum Comando { Salvar, SalvarComo, ImprimirPdf, ConfiguracoesNaSaida };
struct DadosComando {
    const char* nome;
    const char* arquivo;     // the file's usual name
    const char* assinatura;  // how the file it writes starts
    const char* mensagem;    // how its failure message starts
};
const DadosComando Comandos[] = {
    {"Save", "a.orv", "Bearings\r\n", "Erro ao gravar o arquivo\n\r( Error writing the file )\n\r"},
    {"Save As", "a.orv", "Bearings\r\n", "Erro ao gravar o arquivo\n\r( Error writing the file )\n\r"},
    {"print to PDF", "r.pdf", "%PDF-", "ERROR\r\n"},
    {"settings on exit", "Orv62.ini", "Language = ", "Orvanta: settings not written: "},
};

const std::string Antigo = "old file\r\n";
const std::string Vitima = "victim";

// What the folder holds before the command, the reason the command must give (nothing when it
// succeeds) and what must hold after it.
struct CasoJanela {
    const char* nome;
    std::function<void(const fs::path& d, const std::string& a)> prepara;
    const char* motivo;
    std::function<void(const fs::path& d, const std::string& a, const std::string& assinatura)> confere;
    rlim_t limite = RLIM_INFINITY;
};

bool Comeca(const std::string& s, const std::string& inicio) { return s.rfind(inicio, 0) == 0; }

const CasoJanela Casos[] = {
    {"link to a file",
     [](const fs::path& d, const std::string& a) {
         Escreve(d / "real", Antigo);
         fs::create_symlink("real", d / a);
     },
     nullptr,
     [](const fs::path& d, const std::string& a, const std::string& assinatura) {
         QVERIFY(Comeca(Le(d / "real"), assinatura));
         QVERIFY(fs::is_symlink(d / a));
     }},
    {"dangling link",
     [](const fs::path& d, const std::string& a) { fs::create_symlink("novo", d / a); }, nullptr,
     [](const fs::path& d, const std::string& a, const std::string& assinatura) {
         QVERIFY(Comeca(Le(d / "novo"), assinatura));
         QVERIFY(fs::is_symlink(d / a));
     }},
    {"FIFO", [](const fs::path& d, const std::string& a) { ::mkfifo((d / a).c_str(), 0600); },
     "is a FIFO, not a regular file",
     [](const fs::path& d, const std::string& a, const std::string&) { QVERIFY(fs::is_fifo(d / a)); }},
    {"link to a FIFO",
     [](const fs::path& d, const std::string& a) {
         ::mkfifo((d / "fila").c_str(), 0600);
         fs::create_symlink("fila", d / a);
     },
     "fila, a FIFO, not a regular file",
     [](const fs::path& d, const std::string& a, const std::string&) {
         QVERIFY(fs::is_fifo(d / "fila"));
         QVERIFY(fs::is_symlink(d / a));
     }},
    {"folder", [](const fs::path& d, const std::string& a) { fs::create_directory(d / a); },
     "is a folder, not a regular file",
     [](const fs::path& d, const std::string& a, const std::string&) { QVERIFY(fs::is_empty(d / a)); }},
    // Every file the window writes is larger than 16 bytes: the write stops part-way, then EFBIG.
    {"file-size limit", [](const fs::path& d, const std::string& a) { Escreve(d / a, Antigo); }, "File too large",
     [](const fs::path& d, const std::string& a, const std::string&) { QCOMPARE(Le(d / a), Antigo); }, 16},
    // A link planted under the temporary files' pattern and under the old fixed name
    // (Orv62.ini.tmp), and a temporary left by a killed save: none is written through.
    {"planted temporary names",
     [](const fs::path& d, const std::string& a) {
         Escreve(d / a, Antigo);
         Escreve(d / "vitima", Vitima);
         fs::create_symlink(d / "vitima", d / ("." + a + ".orvtmp-Zz9Zz9"));
         fs::create_symlink(d / "vitima", d / (a + ".tmp"));
         Escreve(d / ("." + a + ".orvtmp-k1LL3d"), "half a file");
     },
     nullptr,
     [](const fs::path& d, const std::string& a, const std::string& assinatura) {
         QVERIFY(Comeca(Le(d / a), assinatura));
         QCOMPARE(Le(d / "vitima"), Vitima);
     }},
};

}  // namespace

class SaidasTest : public QObject, public teste::JanelaComRoteiro {
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> pasta;
    QStringList mensagens;  // what the command said

    // Runs the command on the file; its messages land in `mensagens`.
    void Executa(Comando s, const QString& alvo) {
        QStringList log;
        registro = &log;
        const QtMessageHandler anterior = qInstallMessageHandler(Registra);
        ImpressaoRoteiro impressao;
        ResultadoImpressao impresso = ResultadoImpressao::Cancelado;
        switch (s) {
        case Salvar:
            janela->ArquivoAtual = alvo.toStdString();
            janela->FuSave->trigger();
            break;
        case SalvarComo:
            roteiro->arquivoGravar = alvo;
            janela->FuSaveAs->trigger();
            break;
        case ImprimirPdf:
            impressao.arquivo = alvo;
            roteiro->imprime = [&](const Graficos& gg, const DadosRelatorio& d, bool calculo, const QString& p) {
                SistemaComPdf sistema(std::make_unique<SemImpressoras>());
                impresso = Imprime(gg, d, calculo, sistema, impressao, janela.get(), p);
            };
            janela->FuPrint->trigger();
            break;
        case ConfiguracoesNaSaida:
            janela->close();
            break;
        }
        qInstallMessageHandler(anterior);
        registro = nullptr;

        for (const MensagemVista& m : roteiro->mensagens) {
            QCOMPARE(m.icone, QMessageBox::Critical);
            QCOMPARE(m.titulo, QStringLiteral("ERROR"));
            mensagens << m.texto;
        }
        mensagens << impressao.mensagens << log;
        if (s == ImprimirPdf)
            QCOMPARE(impresso, impressao.mensagens.isEmpty() ? ResultadoImpressao::Impresso : ResultadoImpressao::Falhou);
    }

private slots:
    void init() {
        pasta = std::make_unique<QTemporaryDir>();
        QVERIFY(pasta->isValid());
        mensagens.clear();
        CriaJanela();
        janela->DefineDesenhoGrafico([](AreaGrafico&, int, const Retangulo&) {});
        // Bearings, calculated by regression, so the report can be printed.
        janela->TxtTitul->setText(QStringLiteral("Bearings"));
        janela->TxtAmostra->setText(QStringLiteral("3"));
        const char* linhas[3][2] = {{"100", ""}, {"200", "SUSP"}, {"400", ""}};
        for (int i = 0; i < 3; ++i) {
            janela->Grade->DefineTextMatrix(i + 1, 0, QString::fromLatin1(linhas[i][0]));
            janela->Grade->DefineTextMatrix(i + 1, 1, QString::fromLatin1(linhas[i][1]));
        }
        roteiro->metodo = 0;
        janela->cmdCalc->click();
        QVERIFY(janela->CalculoDisponivel());
    }
    void cleanup() {
        janela.reset();
        pasta.reset();
    }

    void gravacaoHostil_data() {
        QTest::addColumn<int>("comando");
        QTest::addColumn<int>("caso");
        for (int s = 0; s < int(std::size(Comandos)); ++s)
            for (int c = 0; c < int(std::size(Casos)); ++c)
                QTest::addRow("%s: %s", Comandos[s].nome, Casos[c].nome) << s << c;
    }
    // The reason shown (or logged, for the settings), the old file or the thing in its place as
    // it was, and no temporary file left; a link is followed and stays a link.
    void gravacaoHostil() {
        QFETCH(int, comando);
        QFETCH(int, caso);
        const DadosComando& s = Comandos[comando];
        const CasoJanela& c = Casos[caso];
        const fs::path d = pasta->path().toStdString();
        const QString alvo = QString::fromStdString((d / s.arquivo).string());
        if (comando == ConfiguracoesNaSaida) {
            // Started with good settings; the hostile thing takes their place before exit.
            Escreve(d / s.arquivo, "Language = 0\r\nGraphics = 1\r\n/tmp/\r\n");
            QVERIFY(janela->Inicia(alvo.toStdString(), {}));
            fs::remove(d / s.arquivo);
        }
        c.prepara(d, s.arquivo);

        {
            const LimiteArquivo limite(c.limite);
            Executa(static_cast<Comando>(comando), alvo);
        }
        if (QTest::currentTestFailed()) return;

        if (c.motivo) {
            QCOMPARE(mensagens.size(), 1);
            QVERIFY2(mensagens[0].startsWith(QString::fromLatin1(s.mensagem)), qPrintable(mensagens[0]));
            QVERIFY2(mensagens[0].contains(QString::fromLatin1(c.motivo)), qPrintable(mensagens[0]));
        } else {
            QVERIFY2(mensagens.isEmpty(), qPrintable(mensagens.join(QLatin1Char('\n'))));
        }
        c.confere(d, s.arquivo, s.assinatura);
        QCOMPARE(Temporarios(d), 0);
    }
};

QTEST_MAIN(SaidasTest)
#include "saidas_test.moc"
