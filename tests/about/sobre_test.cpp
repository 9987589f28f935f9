// The About box: texts, closing keys, and finding and starting the system-information tool.
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include "infosistema.h"
#include "sobreorv.h"

using namespace orv;

namespace {

// A tool that is present or not and starts or not; records what was asked.
class InfoFalsa : public InfoSistema {
public:
    InfoFalsa(std::optional<QString> caminho, bool inicia) : caminho_(std::move(caminho)), inicia_(inicia) {}
    std::optional<QString> Localiza() const override { return caminho_; }
    // The request is recorded before the fixed answer is returned, so a start that fails still
    // shows up in the list.
    bool Inicia(const QString& programa) override {
        iniciados->append(programa);
        return inicia_;
    }
    // Held by shared pointer because the dialog takes ownership of the fake. A test that copies
    // this pointer beforehand can still read the list after handing the fake over.
    std::shared_ptr<QStringList> iniciados = std::make_shared<QStringList>();

private:
    std::optional<QString> caminho_;
    bool inicia_;
};

struct Mensagens {
    QStringList titulos, textos;
    // The returned function captures this object by address, so a Mensagens must stay in place and
    // outlive the dialog that holds the function. The tests declare it before the dialog, and so
    // it is destroyed after it.
    MensagemSobre funcao() {
        return [this](const QString& t, const QString& x) {
            titulos << t;
            textos << x;
        };
    }
};

// The folder of the path must already exist, since opening a file does not create it. A failed
// QVERIFY here records the failure but returns only from this helper; the calling test runs on.
void CriaArquivo(const QString& caminho, bool executavel) {
    QFile f(caminho);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("#!/bin/sh\nexit 0\n");
    f.close();
    // setPermissions replaces the whole set, so without ExeOwner the file is surely not
    // executable, whatever the process's default mode.
    auto perm = QFile::ReadOwner | QFile::WriteOwner;
    if (executavel) perm |= QFile::ExeOwner;
    QVERIFY(f.setPermissions(perm));
}

}  // namespace

class SobreTest : public QObject {
    Q_OBJECT
private slots:
    void textos();
    void teclasFecham_data();
    void teclasFecham();
    void localiza_data();
    void localiza();
    void iniciaSemFerramenta();
    void botaoSysInfo_data();
    void botaoSysInfo();
};

void SobreTest::textos() {
    SobreOrv dlg(nullptr, std::make_unique<InfoFalsa>(std::nullopt, false), [](const QString&, const QString&) {});
    QCOMPARE(dlg.windowTitle(), QStringLiteral("About Orvanta 6.2"));
    QCOMPARE(dlg.lblTitle->text(), QStringLiteral("Análise de Confiabilidade"));
    QVERIFY(dlg.lblTitle->font().bold());
    // Built from the project's version record; the platform part names a word size.
    QVERIFY2(dlg.lblVersion->text().startsWith(QStringLiteral("Version: 6.2.0 for ")), qPrintable(dlg.lblVersion->text()));
    QVERIFY(dlg.lblVersion->text().contains(QStringLiteral(" - bit ")));
    QCOMPARE(dlg.cmdSysInfo->text(), QStringLiteral("&System Info..."));
    QVERIFY(dlg.cmdOK->isDefault());
    QVERIFY(!dlg.picIcon->pixmap().isNull());
}

void SobreTest::teclasFecham_data() {
    QTest::addColumn<int>("tecla");
    QTest::newRow("Enter presses OK") << int(Qt::Key_Return);
    QTest::newRow("keypad Enter presses OK") << int(Qt::Key_Enter);
    QTest::newRow("Esc cancels") << int(Qt::Key_Escape);
}

// The key goes to the dialog itself, not to a button, so QDialog's own handling is what decides:
// Enter clicks the default button and Esc rejects.
void SobreTest::teclasFecham() {
    QFETCH(int, tecla);
    Mensagens m;
    // No tool is present here, so pressing System Info would produce a message. That is what makes
    // an empty message list below proof that the button was not pressed.
    SobreOrv dlg(nullptr, std::make_unique<InfoFalsa>(std::nullopt, false), m.funcao());
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    QTest::keyClick(&dlg, static_cast<Qt::Key>(tecla));
    QVERIFY(!dlg.isVisible());
    // Enter must close through OK, not start the system-information tool.
    QVERIFY(m.textos.isEmpty());
}

void SobreTest::localiza_data() {
    // Folders a, b, c are created in a temporary folder; files are placed as the row says.
    QTest::addColumn<QString>("path");         // entries separated by ':', "@" is the temporary folder
    QTest::addColumn<QStringList>("arquivos");  // "folder/name" executable, "folder/name!" not executable,
                                                // "folder/name/" a folder
    QTest::addColumn<QStringList>("ferramentas");
    QTest::addColumn<QString>("esperado");      // relative to the temporary folder, empty: none

    const QStringList padrao = FerramentasPadrao();
    QTest::newRow("tool in the second folder") << "@/a:@/b" << QStringList{"b/hardinfo"} << padrao << "b/hardinfo";
    QTest::newRow("first folder wins for the same tool")
        << "@/a:@/b" << QStringList{"a/hardinfo", "b/hardinfo"} << padrao << "a/hardinfo";
    // The earlier folder holds only kinfocenter and the later one hardinfo, yet b/hardinfo is
    // expected: the order of the tools counts before the order of the folders.
    QTest::newRow("preferred tool wins over an earlier folder")
        << "@/a:@/b" << QStringList{"a/kinfocenter", "b/hardinfo"} << padrao << "b/hardinfo";
    QTest::newRow("file that is not executable is skipped")
        << "@/a:@/b" << QStringList{"a/hardinfo!", "b/kinfocenter"} << padrao << "b/kinfocenter";
    // Folders normally carry the execute permission too, so a check of that permission alone would
    // accept this one.
    QTest::newRow("folder named like the tool is skipped") << "@/a" << QStringList{"a/hardinfo/"} << padrao << "";
    QTest::newRow("no tool anywhere") << "@/a:@/b" << QStringList{"a/other"} << padrao << "";
    QTest::newRow("empty PATH") << "" << QStringList{"a/hardinfo"} << padrao << "";
    // The entries are two empty ones, "a" and "./a". The working folder is the temporary one
    // during the search, so the last two would reach a/hardinfo if they were not ignored.
    QTest::newRow("empty and relative entries are ignored")
        << "::a:./a" << QStringList{"a/hardinfo"} << padrao << "";
    // From folder a, "../a/hardinfo" leads back to a file that exists and is executable, so only
    // refusing the slash gives no result.
    QTest::newRow("tool name with a slash is refused")
        << "@/a" << QStringList{"a/hardinfo"} << QStringList{"../a/hardinfo"} << "";
}

void SobreTest::localiza() {
    QFETCH(QString, path);
    QFETCH(QStringList, arquivos);
    QFETCH(QStringList, ferramentas);
    QFETCH(QString, esperado);

    QTemporaryDir raiz;
    QVERIFY(raiz.isValid());
    QDir d(raiz.path());
    // The folders come first because CriaArquivo can only place files in folders that exist.
    for (const char* p : {"a", "b", "c"}) QVERIFY(d.mkpath(QString::fromLatin1(p)));
    for (QString a : arquivos) {
        if (a.endsWith(QLatin1Char('/'))) {
            QVERIFY(d.mkpath(a));
        } else {
            const bool exe = !a.endsWith(QLatin1Char('!'));
            // The mark is removed from the loop's own copy: "a/hardinfo!" becomes the file
            // a/hardinfo without execute permission.
            if (!exe) a.chop(1);
            CriaArquivo(d.filePath(a), exe);
        }
    }
    // Relative entries are resolved against the working folder: put the tool there too.
    const QString antes = QDir::currentPath();
    QDir::setCurrent(raiz.path());
    // "@/a:@/b" becomes two absolute folders inside the temporary one; entries without "@" stay
    // relative.
    path.replace(QLatin1Char('@'), raiz.path());
    const std::optional<QString> achado = InfoSistemaPath(path, ferramentas).Localiza();
    // Restored before any check, because a failing QVERIFY returns at once and would leave the
    // process in a folder that is about to be removed.
    QDir::setCurrent(antes);

    if (esperado.isEmpty()) {
        // The description dereferences the result only when there is one, and then shows which
        // path was wrongly found.
        QVERIFY2(!achado, achado ? qPrintable(*achado) : "");
    } else {
        QVERIFY(achado);
        QCOMPARE(*achado, QFileInfo(d.filePath(esperado)).absoluteFilePath());
    }
}

// The path handed to Inicia is never created, so the real class must report a failed start by
// returning false.
void SobreTest::iniciaSemFerramenta() {
    QTemporaryDir raiz;
    InfoSistemaPath info(raiz.path(), FerramentasPadrao());
    QVERIFY(!info.Inicia(raiz.filePath(QStringLiteral("missing-tool"))));
}

// The case of no tool that nevertheless starts is left out: with nothing found there is nothing to
// start.
void SobreTest::botaoSysInfo_data() {
    QTest::addColumn<bool>("presente");
    QTest::addColumn<bool>("inicia");
    QTest::addColumn<bool>("mensagem");
    QTest::newRow("tool present and started: no message") << true << true << false;
    QTest::newRow("no tool: only the message") << false << false << true;
    QTest::newRow("tool found but does not start: the message") << true << false << true;
}

void SobreTest::botaoSysInfo() {
    QFETCH(bool, presente);
    QFETCH(bool, inicia);
    QFETCH(bool, mensagem);
    Mensagens m;
    auto info = std::make_unique<InfoFalsa>(presente ? std::optional<QString>(QStringLiteral("/usr/bin/hardinfo"))
                                                     : std::nullopt,
                                            inicia);
    // Copied before the move below, after which info is null.
    const auto iniciados = info->iniciados;
    SobreOrv dlg(nullptr, std::move(info), m.funcao());
    // Shown without a modal loop, so control comes back here and the test can click the button
    // itself.
    dlg.show();
    dlg.cmdSysInfo->click();

    // A tool that was found is asked to start exactly once, with the path Localiza gave, even when
    // the start fails; with no tool, no start is tried.
    QCOMPARE(*iniciados, presente ? QStringList{QStringLiteral("/usr/bin/hardinfo")} : QStringList{});
    if (mensagem) {
        QCOMPARE(m.textos, QStringList{QStringLiteral("System Information Is Unavailable At This Time")});
        QCOMPARE(m.titulos, QStringList{QStringLiteral("Orvanta")});
    } else {
        QVERIFY(m.textos.isEmpty());
    }
    // The box stays open either way.
    QVERIFY(dlg.isVisible());
}

QTEST_MAIN(SobreTest)
#include "sobre_test.moc"
