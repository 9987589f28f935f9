// The program itself as a process: interrupted while it writes a file, it leaves no temporary
// file behind and ends by the signal it was sent.
#include <QtTest>

#include <csignal>
#include <filesystem>
#include <string>
#include <sys/wait.h>

#include "arquivos_teste.h"
#include "pausa_escrita.h"

namespace fs = std::filesystem;
using namespace orv::teste;

class ProcessoTest : public QObject {
    Q_OBJECT

private slots:
    // A copy of the program in a folder of its own writes its settings file there at its first
    // start; the preloaded pause holds it in that write.
    void interrompidoAoGravar_data() {
        QTest::addColumn<int>("sinal");
        QTest::newRow("SIGINT (Ctrl+C in its terminal)") << int(SIGINT);
        QTest::newRow("SIGTERM (a shutdown)") << int(SIGTERM);
    }
    void interrompidoAoGravar() {
        QFETCH(int, sinal);
        const PastaTemporaria d("orvanta_processo");
        QVERIFY(!d().empty());
        const fs::path programa = d() / "orvanta";
        std::error_code ec;
        fs::create_hard_link(ORVANTA_PROGRAMA, programa, ec);
        if (ec) QVERIFY(fs::copy_file(ORVANTA_PROGRAMA, programa));

        const ProcessoPausado p = ExecutaAtePausar(programa.string(), {}, {"QT_QPA_PLATFORM=offscreen", "LC_ALL=C"},
                                                   d() / "pausa", d() / "saida.txt");
        QVERIFY2(p.pid != -1, p.porque.c_str());
        QVERIFY2(p.temporario.find("/.Orv62.ini.orvtmp-") != std::string::npos, p.temporario.c_str());
        QVERIFY(fs::exists(p.temporario));

        ::kill(p.pid, sinal);
        int estado = 0;
        QCOMPARE(::waitpid(p.pid, &estado, 0), p.pid);
        QVERIFY2(WIFSIGNALED(estado) && WTERMSIG(estado) == sinal, Le(d() / "saida.txt").c_str());
        QCOMPARE(Temporarios(d()), 0);
        QVERIFY(!fs::exists(d() / "Orv62.ini"));
    }
};

QTEST_GUILESS_MAIN(ProcessoTest)
#include "processo_test.moc"
