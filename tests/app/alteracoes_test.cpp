// A changed study is not dropped in silence: what counts as a change (anything Save writes), the
// caption's mark, the points where the study is as its file or its analysis has it, and the
// Save / Discard / Cancel question before Close, Exit, New, Open and Import.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QWindow>
#include <QtTest>

#include <filesystem>
#include <memory>

#include "apoio_janela.h"
#include "orv6.h"
#include "roteiro.h"

using namespace orv;
using namespace orv::teste;

namespace {

// An edit the user makes, and whether it changes what Save writes.
using Edicao = void (*)(Orv6&, ApresentadorRoteiro&);
// One row of the edit test: the name becomes the row's label, the flag is the expected result, and
// the function performs the edit on a window whose study was just saved.
struct EdicaoNomeada {
    const char* nome;
    bool altera;
    // A plain function pointer, so the lambdas in the table cannot capture anything; they work
    // only through the window and the script they are given.
    Edicao faz;
};

void Tecla(QWidget* w, Qt::Key tecla, Qt::KeyboardModifiers mod = Qt::NoModifier) { QTest::keyClick(w, tecla, mod); }

// Each edit starts from the study that EstudoGravado leaves: title Bearings, sample size 3, and
// the rows 100, 200 with SUSP, and 400. An entry marked true must end in a state that differs from
// it, and one marked false must end in the same saved content.
const EdicaoNomeada Edicoes[] = {
    {"a key typed into a grid cell", true, [](Orv6& j, ApresentadorRoteiro&) {
         // Row 1 holds 100 in its first column, so a typed 7 changes it whether it replaces or
         // extends the text.
         j.Grade->DefineCelula(1, 0);
         Tecla(j.Grade, Qt::Key_7);
     }},
    {"Backspace in a grid cell", true, [](Orv6& j, ApresentadorRoteiro&) {
         // Row 2 is the one whose second column has text, SUSP. In rows 1 and 3 that cell is empty
         // and Backspace would have nothing to remove.
         j.Grade->DefineCelula(2, 1);
         Tecla(j.Grade, Qt::Key_Backspace);
     }},
    {"a row typed below the last one", true, [](Orv6& j, ApresentadorRoteiro&) {
         j.Grade->DefineCelula(150, 0);
         Tecla(j.Grade, Qt::Key_5);
     }},
    {"Ctrl+V over cells", true, [](Orv6& j, ApresentadorRoteiro&) {
         // The clipboard is filled inside the edit because init() empties it before every row.
         QApplication::clipboard()->setText(QStringLiteral("10\tx\r\n"));
         j.Grade->DefineCelula(1, 0);
         Tecla(j.Grade, Qt::Key_V, Qt::ControlModifier);
     }},
    {"Cut rows", true, [](Orv6& j, ApresentadorRoteiro&) {
         j.Grade->SelecionaLinhas(1, 1);
         j.Executa(QStringLiteral("DelRow"));
     }},
    {"Paste rows", true, [](Orv6& j, ApresentadorRoteiro&) {
         QApplication::clipboard()->setText(QStringLiteral("50\t\r\n"));
         j.Grade->DefineCelula(1, 0);
         j.Executa(QStringLiteral("Paste"));
     }},
    {"the title box", true, [](Orv6& j, ApresentadorRoteiro&) { Tecla(j.TxtTitul, Qt::Key_X); }},
    {"the sample size box", true, [](Orv6& j, ApresentadorRoteiro&) { Tecla(j.TxtAmostra, Qt::Key_0); }},
    {"the minimum life box", true, [](Orv6& j, ApresentadorRoteiro&) { Tecla(j.VidaMin, Qt::Key_5); }},
    {"the unit box", true, [](Orv6& j, ApresentadorRoteiro&) { Tecla(j.TxtUnidade, Qt::Key_S); }},
    {"the warranty box", true, [](Orv6& j, ApresentadorRoteiro&) { Tecla(j.TxtGarantia, Qt::Key_9); }},
    {"the specified life box", true, [](Orv6& j, ApresentadorRoteiro&) { Tecla(j.TxtVida, Qt::Key_9); }},
    {"chart options chosen with OK", true, [](Orv6& j, ApresentadorRoteiro& r) {
         // A returned configuration plays the part of OK. It is a copy of the current one with a
         // single setting changed, so that setting alone must be enough to mark the study. The
         // cancelled entry further down leaves this function unset.
         r.opcoes = [](const Graficos& g) {
             ConfiguracaoGraficos c = g.config;
             c.HistClasses = 7;
             return std::optional(c);
         };
         // The script must be in place before the trigger, because the options are asked for while
         // the command runs.
         j.FuEscalas->trigger();
     }},
    {"a title typed and typed back", false, [](Orv6& j, ApresentadorRoteiro&) {
         // The study passes through a changed state and comes back, so this entry fails if a
         // change is remembered as a flag instead of being judged by the content.
         Tecla(j.TxtTitul, Qt::Key_X);
         Tecla(j.TxtTitul, Qt::Key_Backspace);
     }},
    {"a cell typed back as it was", false, [](Orv6& j, ApresentadorRoteiro&) {
         j.Grade->DefineCelula(1, 0);
         // Typing 1, 0, 0 over a cell that holds 100 passes through other values and ends on the
         // same one; only the end state counts.
         QTest::keyClicks(j.Grade, QStringLiteral("100"));
     }},
    {"Enter on the last row adds an empty row", false, [](Orv6& j, ApresentadorRoteiro&) {
         // Rows() is a count and rows are numbered from 0, so the last one is Rows() - 1. The row
         // that Enter adds is empty and must not count as a change.
         j.Grade->DefineCelula(j.Grade->Rows() - 1, 0);
         Tecla(j.Grade, Qt::Key_Return);
     }},
    {"chart options cancelled", false, [](Orv6& j, ApresentadorRoteiro&) { j.FuEscalas->trigger(); }},
    {"the language switched", false, [](Orv6& j, ApresentadorRoteiro&) { j.FuIdioma[1]->trigger(); }},
    {"another chart shown", false, [](Orv6& j, ApresentadorRoteiro&) { j.FuTipo[2]->trigger(); }},
    {"the four-chart view", false,
     [](Orv6& j, ApresentadorRoteiro&) { j.Botao(QStringLiteral("FourGraf"))->trigger(); }},
    {"Refresh", false, [](Orv6& j, ApresentadorRoteiro&) { j.Graf->click(); }},
    {"Copy table", false, [](Orv6& j, ApresentadorRoteiro&) { j.FuCopyTable->trigger(); }},
    {"moving about the grid", false, [](Orv6& j, ApresentadorRoteiro&) {
         j.Grade->DefineCelula(1, 0);
         Tecla(j.Grade, Qt::Key_Down);
         Tecla(j.Grade, Qt::Key_Right);
     }},
};

}  // namespace

// QObject has to stay the first base, as moc requires. The other base supplies the window and the
// script that answers its dialogs.
class AlteracoesTest : public QObject, public JanelaComRoteiro {
    Q_OBJECT

private:
    // Held by pointer so that every test row gets a new, empty folder from init().
    std::unique_ptr<QTemporaryDir> pasta;
    QString estudo;  // bearings.orv, as the window saved it

    QString Caminho(const QString& nome) const { return pasta->filePath(nome); }

    // The Bearings rows calculated by regression and saved: the study as its file has it.
    void EstudoGravado() {
        // Ends with the window unmodified, no answer ready for a save dialog and no save dialog on
        // record, which the tests below rely on. It uses QVERIFY, so a failure returns from here
        // only, not from init().
        janela->TxtTitul->setText(QStringLiteral("Bearings"));
        janela->TxtAmostra->setText(QStringLiteral("3"));
        const char* linhas[3][2] = {{"100", ""}, {"200", "SUSP"}, {"400", ""}};
        for (int i = 0; i < 3; ++i) {
            // Data rows start at 1: the entry with i = 0 puts 100 in row 1.
            janela->Grade->DefineTextMatrix(i + 1, 0, QString::fromLatin1(linhas[i][0]));
            janela->Grade->DefineTextMatrix(i + 1, 1, QString::fromLatin1(linhas[i][1]));
        }
        // Set before the click, since the calculation takes its method from the script. It is not
        // reset, so a later Calc in a test uses the same method.
        roteiro->metodo = 0;
        janela->cmdCalc->click();
        // The chart button being enabled is the sign that the calculation was accepted.
        QVERIFY(janela->Graf->isEnabled());
        roteiro->arquivoGravar = estudo;
        QVERIFY(janela->SalvaComo());
        QVERIFY(!janela->isWindowModified());
        // With no file name in the script, a later save dialog behaves as cancelled. The rows for
        // a cancelled Save As and for a new study whose dialog is cancelled depend on this.
        roteiro->arquivoGravar.reset();
        // Forgets the dialog used here, so a test can count from zero.
        roteiro->dialogosGravar.clear();
    }
    // Close asked with Cancel: whether it asked (and so stayed open).
    bool FechaPergunta() {
        roteiro->respostaAlteracoes = RespostaAlteracoes::Cancelar;
        // Questions are counted from here, so those asked earlier in the same test do not matter.
        const qsizetype antes = roteiro->perguntasAlteracoes.size();
        const bool fechou = janela->close();
        const bool perguntou = roteiro->perguntasAlteracoes.size() > antes;
        return perguntou && !fechou;
    }

private slots:
    // Qt Test runs this before every data row, not once per function, so no row sees the edits,
    // files or clipboard text of another.
    void init() {
        pasta = std::make_unique<QTemporaryDir>();
        QVERIFY(pasta->isValid());
        estudo = Caminho(QStringLiteral("bearings.orv"));
        CriaJanela();
        janela->show();
        QApplication::clipboard()->clear();
        EstudoGravado();
    }
    void cleanup() {
        // The window goes before the folder that holds the file it has open.
        janela.reset();
        pasta.reset();
    }

    // What counts as a change is what Save would write differently: a box, a grid row, a chart
    // setting the study holds. The caption carries the mark exactly then, and Close asks.
    void edicoes_data() {
        QTest::addColumn<int>("indice");
        QTest::addColumn<bool>("altera");
        // Only the index travels in the data row, because a function pointer would need a
        // registered type to be a column.
        for (int i = 0; i < static_cast<int>(std::size(Edicoes)); ++i)
            QTest::newRow(Edicoes[i].nome) << i << Edicoes[i].altera;
    }
    void edicoes() {
        QFETCH(int, indice);
        QFETCH(bool, altera);
        // From here the study's own answer, the mark in the caption and the question at Close are
        // checked against the same flag, so the three cannot drift apart.
        Edicoes[indice].faz(*janela, *roteiro);
        QCOMPARE(janela->EstudoAlterado(), altera);
        QCOMPARE(janela->isWindowModified(), altera);
        QCOMPARE(FechaPergunta(), altera);
        // A false result above would also fit a window that stayed open without asking, so this
        // confirms that it did close.
        if (!altera) QVERIFY(!janela->isVisible());
    }

    // The caption as the window system shows it: a star after the name while the study is changed.
    void legendaMostraEstrela() {
        // The native window read below exists once the window has been shown.
        QVERIFY(QTest::qWaitForWindowExposed(janela.get()));
        // windowTitle() returns the text with its "[*]" placeholder, whatever the state. Qt
        // resolves the placeholder only in the title given to the native window: nothing when
        // unmodified, a star when modified.
        QCOMPARE(janela->windowTitle(), QStringLiteral("Orvanta 6.2 - ") + estudo + "[*]");
        QCOMPARE(janela->windowHandle()->title(), QStringLiteral("Orvanta 6.2 - ") + estudo);
        QTest::keyClick(janela->TxtTitul, Qt::Key_X);
        QCOMPARE(janela->windowHandle()->title(), QStringLiteral("Orvanta 6.2 - ") + estudo + "*");
    }

    // After each of these the study is the one its file or its analysis has: nothing to ask. A
    // refused Calc and a Save As cancelled in its dialog are not such points.
    void pontosLimpos_data() {
        QTest::addColumn<QString>("comando");
        QTest::addColumn<bool>("limpo");
        // The label of the row is also the command that the test compares.
        for (const char* c : {"Save", "Save As", "Calc", "New", "Open", "Import"}) QTest::newRow(c) << c << true;
        QTest::newRow("a refused Calc") << "refused Calc" << false;
        QTest::newRow("Save As cancelled") << "Save As cancelled" << false;
    }
    void pontosLimpos() {
        QFETCH(QString, comando);
        QFETCH(bool, limpo);
        const QString outro = Caminho(QStringLiteral("other.orv"));
        // A copy under another name lets the Open case tell by the path that the file was really
        // opened.
        QVERIFY(QFile::copy(estudo, outro));
        const QString tabela = Caminho(QStringLiteral("table.csv"));
        EscreveArquivo(tabela, "Time;State\r\n150;F\r\n250;F\r\n");
        // Every row starts from a changed study, and the next line makes sure of it. Otherwise a
        // command that does nothing would pass as a clean point.
        janela->TxtGarantia->setText(QStringLiteral("150"));
        QVERIFY(janela->isWindowModified());
        // Lets New, Open and Import go on past the question that the change above brings up.
        roteiro->respostaAlteracoes = RespostaAlteracoes::Descartar;

        if (comando == QLatin1String("Save")) {
            janela->FuSave->trigger();
        } else if (comando.startsWith(QLatin1String("Save As"))) {
            // This branch serves two rows. Only the clean one gives the dialog a file name;
            // without one the dialog counts as cancelled.
            if (limpo) roteiro->arquivoGravar = Caminho(QStringLiteral("copy.orv"));
            janela->FuSaveAs->trigger();
        } else if (comando == QLatin1String("Calc")) {
            janela->cmdCalc->click();
            QVERIFY(janela->Graf->isEnabled());
        } else if (comando == QLatin1String("refused Calc")) {
            // The minimum life is made equal to the shortest time in the grid, 100, and the
            // calculation is expected to refuse it with one message.
            janela->VidaMin->setText(QStringLiteral("100"));
            janela->cmdCalc->click();
            QCOMPARE(roteiro->mensagens.size(), 1);
        } else if (comando == QLatin1String("New")) {
            janela->FuNew->trigger();
        } else if (comando == QLatin1String("Open")) {
            roteiro->arquivoAbrir = outro;
            janela->FuOpen->trigger();
            QCOMPARE(janela->ArquivoAtual, outro.toStdString());
        } else {
            roteiro->arquivoAbrir = tabela;
            janela->FuImport->trigger();
            // The title taken from the name table.csv shows that the import went through.
            QCOMPARE(janela->TxtTitul->text(), QStringLiteral("table"));
        }
        QCOMPARE(janela->isWindowModified(), !limpo);
        QCOMPARE(janela->EstudoAlterado(), !limpo);
        // Comes last because it closes the window when the study is clean.
        QCOMPARE(FechaPergunta(), !limpo);
    }

    // The question before each command that drops the study, and each answer: Cancel and a Save
    // that is not made (its dialog cancelled, or the write refused) stop the command; Discard
    // goes on; Save writes the study, then goes on.
    void pergunta_data() {
        QTest::addColumn<QString>("comando");
        QTest::addColumn<QString>("resposta");
        QTest::addColumn<bool>("segue");
        QTest::addColumn<bool>("gravado");
        // Five commands with five answers each give 25 rows. The two flags are independent of the
        // command: it goes on after Discard and after a Save that succeeds, and the file changes
        // only in the second case.
        for (const char* c : {"Close", "Exit", "New", "Open", "Import"}) {
            QTest::addRow("%s, Cancel", c) << c << "Cancel" << false << false;
            QTest::addRow("%s, Discard", c) << c << "Discard" << true << false;
            QTest::addRow("%s, Save", c) << c << "Save" << true << true;
            QTest::addRow("%s, Save, the write refused", c) << c << "Save refused" << false << false;
            QTest::addRow("%s, Save of a new study, its dialog cancelled", c) << c << "Save new" << false << false;
        }
    }
    void pergunta() {
        QFETCH(QString, comando);
        QFETCH(QString, resposta);
        QFETCH(bool, segue);
        QFETCH(bool, gravado);
        const QString outro = Caminho(QStringLiteral("other.orv"));
        QVERIFY(QFile::copy(estudo, outro));
        const QString tabela = Caminho(QStringLiteral("table.csv"));
        EscreveArquivo(tabela, "Time;State\r\n150;F\r\n250;F\r\n");
        if (resposta == QLatin1String("Save new")) {
            // Done before the edit, while the study is still clean, so New asks nothing and the
            // count of one question below holds. The study then has no file, and Save must ask for
            // a name.
            janela->FuNew->trigger();
            QVERIFY(janela->ArquivoAtual.empty());
        }
        // Read before the refused case replaces the file with a folder.
        const QByteArray arquivoAntes = LeArquivo(estudo);
        janela->TxtTitul->setText(QStringLiteral("Edited"));
        if (resposta == QLatin1String("Save refused")) {
            // Where the study was there is now a folder: Save does not replace what is not a file.
            QVERIFY(QFile::remove(estudo));
            QVERIFY(QDir().mkdir(estudo));
        }
        // The three kinds of Save give the same answer here; what makes them differ is the set-up
        // above.
        roteiro->respostaAlteracoes = resposta == QLatin1String("Cancel")    ? RespostaAlteracoes::Cancelar
                                      : resposta == QLatin1String("Discard") ? RespostaAlteracoes::Descartar
                                                                             : RespostaAlteracoes::Salvar;
        // Open and Import take their file from the same script field, so it must suit the command.
        // The other commands do not need it.
        roteiro->arquivoAbrir = comando == QLatin1String("Import") ? tabela : outro;

        // Each command has its own sign of having gone on, chosen so that it cannot hold
        // beforehand: the title is Edited and the current file is not other.orv.
        bool seguiu = false;
        if (comando == QLatin1String("Close")) {
            // close() itself tells whether the window accepted it; Exit is an action without a
            // result, so its branch looks at the visibility.
            seguiu = janela->close();
        } else if (comando == QLatin1String("Exit")) {
            janela->FuExit->trigger();
            seguiu = !janela->isVisible();
        } else if (comando == QLatin1String("New")) {
            janela->FuNew->trigger();
            seguiu = janela->TxtTitul->text().isEmpty();
        } else if (comando == QLatin1String("Open")) {
            janela->FuOpen->trigger();
            seguiu = janela->ArquivoAtual == outro.toStdString();
        } else {
            janela->FuImport->trigger();
            seguiu = janela->TxtTitul->text() == QLatin1String("table");
        }

        // Exactly one question: a Save that goes through, or one that is stopped, must not lead to
        // a second.
        QCOMPARE(roteiro->perguntasAlteracoes.size(), 1);
        QCOMPARE(seguiu, segue);
        // The file dialog of Open and Import comes after the question, and only when it goes on.
        if (comando == QLatin1String("Open") || comando == QLatin1String("Import"))
            QCOMPARE(roteiro->dialogosAbrir.size(), segue ? 1 : 0);
        // The save dialog did come up, so the command stopped because the dialog was cancelled and
        // not because Save was skipped.
        if (resposta == QLatin1String("Save new")) QCOMPARE(roteiro->dialogosGravar.size(), 1);
        // Only the refused write is reported to the user; cancelling is the user's own choice and
        // brings no message.
        if (resposta == QLatin1String("Save refused")) QCOMPARE(roteiro->mensagens.size(), 1);
        else QVERIFY(roteiro->mensagens.isEmpty());
        // In the refused case the path is a folder and there is no file to read. Elsewhere the
        // title is the first line of the file, so "Edited" at its start shows that the edited
        // study was written.
        if (resposta != QLatin1String("Save refused"))
            QCOMPARE(LeArquivo(estudo).startsWith("Edited\r\n"), gravado);
        // Comparing the whole file also catches a write that left the first line alone.
        if (!gravado && resposta != QLatin1String("Save refused")) QCOMPARE(LeArquivo(estudo), arquivoAntes);
        // A command that did not go on leaves the study as it was, still changed.
        if (!segue) {
            // For New, Open and Import this also shows that the study was not replaced before the
            // answer was known.
            QCOMPARE(janela->TxtTitul->text(), QStringLiteral("Edited"));
            QVERIFY(janela->isWindowModified());
        }
    }

    // The question's words, in the interface language, naming the study's file when it has one.
    void textoDaPergunta_data() {
        QTest::addColumn<int>("idioma");
        QTest::addColumn<bool>("novo");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QStringList>("botoes");
        // The order matters, since the list is compared as a whole with the buttons recorded for
        // the question.
        const QStringList en{"Save", "Discard", "Cancel"}, pt{"Salvar", "Descartar", "Cancelar"};
        QTest::newRow("English, a saved study")
            << 0 << false
            << "Do you want to save the changes to the study \"bearings.orv\"?\n\nYour changes will be lost if you "
               "don't save them."
            << en;
        QTest::newRow("English, a new study")
            << 0 << true
            << "Do you want to save the changes to the new study?\n\nYour changes will be lost if you don't save them."
            << en;
        QTest::newRow("Portuguese, a saved study")
            << 1 << false
            << QString::fromUtf8("Deseja salvar as alterações no estudo \"bearings.orv\"?\n\n"
                                 "Se não salvar, as alterações serão perdidas.")
            << pt;
        QTest::newRow("Portuguese, a new study")
            << 1 << true
            << QString::fromUtf8("Deseja salvar as alterações no novo estudo?\n\n"
                                 "Se não salvar, as alterações serão perdidas.")
            << pt;
    }
    void textoDaPergunta() {
        QFETCH(int, idioma);
        QFETCH(bool, novo);
        QFETCH(QString, texto);
        QFETCH(QStringList, botoes);
        // New comes while the study is clean, so it asks nothing and the question from Close is
        // the first on record.
        if (novo) janela->FuNew->trigger();
        janela->SelecionaIdioma(idioma);
        // The edit follows the language switch, which by itself is no change and would give Close
        // nothing to ask.
        QTest::keyClick(janela->TxtTitul, Qt::Key_X);
        QVERIFY(FechaPergunta());
        QCOMPARE(roteiro->perguntasAlteracoes.size(), 1);
        // The box's title is the same in both languages; only the text and the buttons are
        // translated.
        QCOMPARE(roteiro->perguntasAlteracoes[0].titulo, QStringLiteral("Orvanta"));
        QCOMPARE(roteiro->perguntasAlteracoes[0].texto, texto);
        QCOMPARE(roteiro->botoesAlteracoes[0], botoes);
    }
};

// Builds the application object before the tests run; the window and the clipboard both need it.
QTEST_MAIN(AlteracoesTest)
#include "alteracoes_test.moc"
