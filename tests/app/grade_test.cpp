// The data grid of the main window: keyboard editor, Ctrl+V, Copy table, Cut rows, Paste rows
// and the two toolbar buttons that follow it, over the four columns (time, label, quantity, from),
// and a grid that grows to what is pasted. Cases follow the grid's documented edge cases.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QtTest>

#include <memory>

#include "orv6.h"
#include "roteiro.h"

using namespace orv;

namespace {

// The clipboard belongs to the application and not to the window, so its contents outlast each
// test's window; init() clears it for that reason.
QClipboard& Area() { return *QApplication::clipboard(); }

// Types characters as the keyboard would, Latin-1 ones included (QTest's key clicks are ASCII only).
void Digita(QWidget* w, const QString& texto) {
    // Qt's key codes for letters are those of the capitals, while the event's text carries the
    // character as typed: "s" is sent as Key_S with the text "s". For the micro sign, whose
    // capital is a Greek letter outside Latin-1, the text is the part that matters.
    for (QChar ch : texto) {
        const auto tecla = static_cast<Qt::Key>(ch.toUpper().unicode());
        QTest::sendKeyEvent(QTest::Press, w, tecla, QString(ch), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, w, tecla, QString(ch), Qt::NoModifier);
    }
}

}  // namespace

// Each data row gets a new window from init(), and the tests drive it by key events on the grid,
// by toolbar button names or by menu actions, then read the cells back with TextMatrix. Row 0 is
// the header and counts in Rows(), so an empty grid of 199 data rows reports 200. Messages go to
// the scripted presenter, where a test can check that there were none.
class GradeTest : public QObject {
    Q_OBJECT

private:
    // Declared before `janela` so that it is destroyed after the window that was built on it.
    Graficos g;
    std::unique_ptr<Orv6> janela;
    // This pointer and `roteiro` are borrowed: the window owns both objects, so they are valid
    // only from init() until cleanup() resets the window.
    GradeDados* grade = nullptr;
    teste::ApresentadorRoteiro* roteiro = nullptr;

    QAction* DelRow() const { return janela->Botao(QStringLiteral("DelRow")); }
    QAction* Paste() const { return janela->Botao(QStringLiteral("Paste")); }

    // Row r holds the time r and the label l<r>, for every data row (or the first `ate`).
    void Numera() { NumeraAte(199); }
    // Starts at 1 because row 0 is the header. The cells are set directly and not typed, so the
    // labels stay in lower case; a capital L in a later result therefore comes from the command
    // under test.
    void NumeraAte(int ate) {
        for (int r = 1; r <= ate; ++r) {
            grade->DefineTextMatrix(r, 0, QString::number(r));
            grade->DefineTextMatrix(r, 1, QStringLiteral("l%1").arg(r));
        }
    }

private slots:
    void init() {
        // The previous window is already gone through cleanup(), so nothing is using `g` when it
        // is replaced.
        g = Graficos{};
        auto r = std::make_unique<teste::ApresentadorRoteiro>();
        // The raw pointer has to be taken before the std::move below, which hands the presenter
        // over to the window and leaves `r` empty.
        roteiro = r.get();
        janela = std::make_unique<Orv6>(g, std::move(r));
        grade = janela->Grade;
        janela->show();
        Area().clear();
    }
    void cleanup() { janela.reset(); }

    void formato() {
        QCOMPARE(grade->Rows(), 200);
        QCOMPARE(grade->TextMatrix(0, 0), QStringLiteral(" Hs"));
        QCOMPARE(grade->TextMatrix(0, 1), QStringLiteral("Ocorr."));
        QCOMPARE(grade->TextMatrix(0, 2), QStringLiteral("Qty"));
        QCOMPARE(grade->TextMatrix(0, 3), QStringLiteral("From"));
        QVERIFY(grade->model()->headerData(2, Qt::Horizontal, Qt::ToolTipRole).toString().contains("blank = 1"));
        QVERIFY(grade->model()->headerData(3, Qt::Horizontal, Qt::ToolTipRole).toString().contains("blank = exact"));
        // Qt's own cell editors are switched off; typing goes to the grid's key handling, which
        // writes straight into the current cell.
        QCOMPARE(grade->editTriggers(), QAbstractItemView::NoEditTriggers);

        // Switching the language must rewrite the headers and tooltips of the existing grid; " Hs"
        // is the same in both languages.
        janela->SelecionaIdioma(1);
        QCOMPARE(grade->TextMatrix(0, 0), QStringLiteral(" Hs"));
        QCOMPARE(grade->TextMatrix(0, 2), QStringLiteral("Quant."));
        QCOMPARE(grade->TextMatrix(0, 3), QStringLiteral("Desde"));
        QVERIFY(grade->model()->headerData(2, Qt::Horizontal, Qt::ToolTipRole).toString().contains("em branco = 1"));
    }

    // `antes` is put in the cell directly, then `digitado` is typed and `teclas` sent. The rows
    // show that a key can change a cell without adding a character: whatever counts as a typed key
    // upper-cases the label, even when its character is refused.
    void teclado_data() {
        QTest::addColumn<int>("coluna");
        QTest::addColumn<QString>("antes");
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<QTestEventList>("teclas");  // special keys, after the typed text
        QTest::addColumn<QString>("depois");
        const QTestEventList nada;

        QTest::newRow("comma typed as decimal point") << 0 << "" << "1,5" << nada << "1.5";
        QTest::newRow("label typed in lower case") << 1 << "" << "susp" << nada << "SUSP";
        QTest::newRow("lower-case accent adds nothing but upper-cases")
            << 1 << "abc" << QString(QChar(0xE9)) << nada << "ABC";
        // The typed 5 replaces the 5 already there and the micro sign is appended. It is kept as
        // it is, while ordinary letters in a label turn into capitals.
        QTest::newRow("micro sign is accepted and stays")
            << 1 << "5" << QString("5") + QChar(0xB5) << nada << QString("5") + QChar(0xB5);
        QTest::newRow("upper-case A tilde is accepted") << 1 << "" << QString(QChar(0xC3)) << nada << QString(QChar(0xC3));
        QTest::newRow("outside the single-byte code page adds nothing")
            << 1 << "x" << QString(QChar(0x20AC)) << nada << "X";
        QTestEventList apaga;
        apaga.addKeyClick(Qt::Key_Backspace);
        QTest::newRow("backspace drops the last character") << 1 << "abc" << "" << apaga << "AB";
        QTest::newRow("backspace in an empty cell") << 0 << "" << "" << apaga << "";
        QTestEventList limpa;
        limpa.addKeyClick(Qt::Key_Backspace, Qt::ControlModifier);
        QTest::newRow("ctrl+backspace empties the cell") << 1 << "a long label" << "" << limpa << "";
        QTestEventList esc;
        esc.addKeyClick(Qt::Key_Escape);
        // Escape reaches the cell as a typed key that adds nothing, so abc becomes ABC. Ctrl+C
        // below behaves the same way, while Delete and the arrows leave even the case alone.
        QTest::newRow("a key that types nothing still upper-cases") << 1 << "abc" << "" << esc << "ABC";
        QTestEventList ctrlC;
        ctrlC.addKeyClick(Qt::Key_C, Qt::ControlModifier);
        QTest::newRow("ctrl+C is only a typed code") << 1 << "abc" << "" << ctrlC << "ABC";
        QTestEventList del;
        del.addKeyClick(Qt::Key_Delete);
        QTest::newRow("delete key is not a typed key") << 1 << "abc" << "" << del << "abc";
        QTestEventList seta;
        seta.addKeyClick(Qt::Key_Down);
        QTest::newRow("arrow key moves without editing") << 0 << "abc" << "" << seta << "abc";
    }
    void teclado() {
        QFETCH(int, coluna);
        QFETCH(QString, antes);
        QFETCH(QString, digitado);
        QFETCH(QTestEventList, teclas);
        QFETCH(QString, depois);
        grade->DefineTextMatrix(3, coluna, antes);
        grade->DefineCelula(3, coluna);
        Digita(grade, digitado);
        teclas.simulate(grade);
        QCOMPARE(grade->TextMatrix(3, coluna), depois);
        // Neither typing nor moving down from row 3 may add a row to the grid.
        QCOMPARE(grade->Rows(), 200);
    }

    // The first character typed after the current cell changes replaces the cell's text; later ones
    // append. F2 and a double-click edit in place, and so does Backspace, which drops the last
    // character first. Keys that type nothing leave the next character to replace.
    void digitarSubstitui_data() {
        // Holds a list of steps separated by blanks, which the test carries out in order. A word
        // it does not know is typed as text, which is how the last row enters its refused
        // character.
        QTest::addColumn<QString>("chegada");  // how the cell at row 3, column 0 is reached
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<QString>("depois");
        QTest::newRow("arrow down onto it") << "Down" << "400" << "400";
        QTest::newRow("arrow right then left") << "Right Left" << "400" << "400";
        QTest::newRow("Enter on the row above") << "Return" << "400" << "400";
        QTest::newRow("clicked") << "click" << "400" << "400";
        // The first step leaves "1" in the cell. The click on the same cell ends that typing, so
        // 400 replaces it; without that the result would be 1400. Leaving by Tab and coming back
        // has the same effect in the next row.
        QTest::newRow("clicked again while typing in it") << "type click" << "400" << "400";
        QTest::newRow("back by Tab after typing in it") << "type Tab" << "400" << "400";
        QTest::newRow("F2 edits in place") << "F2" << "400" << "362400";
        QTest::newRow("double-click edits in place") << "double-click" << "400" << "362400";
        // Backspace turns 362 into 36 and counts as editing in place, so the 4 is appended: 364.
        QTest::newRow("Backspace first, then typed") << "Backspace" << "4" << "364";
        QTest::newRow("Ctrl+Backspace first, then typed") << "Ctrl+Backspace" << "4" << "4";
        QTest::newRow("Escape types nothing") << "Escape" << "400" << "400";
        QTest::newRow("a character outside the code page types nothing")
            << QString("Down ") + QChar(0x20AC) << "400" << "400";
    }
    void digitarSubstitui() {
        QFETCH(QString, chegada);
        QFETCH(QString, digitado);
        QFETCH(QString, depois);
        // Row 2 is where the arrow and Enter steps start from; its 7 must still be there at the
        // end, which shows that the typing went to the new cell only.
        grade->DefineTextMatrix(2, 0, QStringLiteral("7"));
        grade->DefineTextMatrix(3, 0, QStringLiteral("362"));
        // The model does not count the header row, so its row 2 is the grid's row 3.
        const QPoint centro = grade->visualRect(grade->model()->index(2, 0)).center();
        for (const QString& passo : chegada.split(QLatin1Char(' '))) {
            if (passo == QLatin1String("Down") || passo == QLatin1String("Return")) {
                grade->DefineCelula(2, 0);
                QTest::keyClick(grade, passo == QLatin1String("Down") ? Qt::Key_Down : Qt::Key_Return);
            } else if (passo == QLatin1String("Right")) {
                grade->DefineCelula(3, 0);
                QTest::keyClick(grade, Qt::Key_Right);
            } else if (passo == QLatin1String("Left")) {
                // No cell is set here because this step follows "Right", which started from row 3,
                // column 0; going left returns there.
                QTest::keyClick(grade, Qt::Key_Left);
            } else if (passo == QLatin1String("click")) {
                QTest::mouseClick(grade->viewport(), Qt::LeftButton, {}, centro);
            } else if (passo == QLatin1String("double-click")) {
                QTest::mouseDClick(grade->viewport(), Qt::LeftButton, {}, centro);
            } else if (passo == QLatin1String("type")) {
                grade->DefineCelula(3, 0);
                QTest::keyClick(grade, Qt::Key_1);  // the cell now holds "1", in place
            } else if (passo == QLatin1String("Tab")) {
                // Focus loss and return are sent as events, so the result does not depend on which
                // widget really has the focus.
                QFocusEvent sai(QEvent::FocusOut, Qt::TabFocusReason);
                QApplication::sendEvent(grade, &sai);
                QFocusEvent volta(QEvent::FocusIn, Qt::BacktabFocusReason);
                QApplication::sendEvent(grade, &volta);
            } else if (passo == QLatin1String("F2")) {
                grade->DefineCelula(3, 0);
                QTest::keyClick(grade, Qt::Key_F2);
            } else if (passo == QLatin1String("Backspace") || passo == QLatin1String("Escape")) {
                grade->DefineCelula(3, 0);
                QTest::keyClick(grade, passo == QLatin1String("Escape") ? Qt::Key_Escape : Qt::Key_Backspace);
            } else if (passo == QLatin1String("Ctrl+Backspace")) {
                grade->DefineCelula(3, 0);
                QTest::keyClick(grade, Qt::Key_Backspace, Qt::ControlModifier);
            } else {
                grade->DefineCelula(3, 0);
                Digita(grade, passo);
            }
        }
        // Whatever the route, the steps must have ended on row 3, column 0; otherwise the typing
        // below would test another cell.
        QCOMPARE(grade->Row(), 3);
        QCOMPARE(grade->Col(), 0);
        Digita(grade, digitado);
        QCOMPARE(grade->TextMatrix(3, 0), depois);
        QCOMPARE(grade->TextMatrix(2, 0), QStringLiteral("7"));  // the row left is as it was
    }

    void enter_data() {
        QTest::addColumn<int>("linha");
        QTest::addColumn<int>("coluna");
        QTest::addColumn<int>("linhaDepois");
        QTest::addColumn<int>("linhasDepois");
        QTest::newRow("moves one row down, same column") << 5 << 1 << 6 << 200;
        QTest::newRow("in the from column") << 5 << 3 << 6 << 200;
        // Row 199 is the last of an empty grid. Enter there appends row 200 and moves to it, which
        // makes Rows() 201 with the header.
        QTest::newRow("on the last row adds one below") << 199 << 0 << 200 << 201;
    }
    void enter() {
        QFETCH(int, linha);
        QFETCH(int, coluna);
        QFETCH(int, linhaDepois);
        QFETCH(int, linhasDepois);
        grade->DefineCelula(linha, coluna);
        QTest::keyClick(grade, Qt::Key_Return);
        QCOMPARE(grade->Row(), linhaDepois);
        QCOMPARE(grade->Col(), coluna);
        QCOMPARE(grade->Rows(), linhasDepois);
    }

    void teclaDesativaBotoes_data() {
        QTest::addColumn<bool>("areaComTexto");
        QTest::newRow("clipboard holds text") << true;
        QTest::newRow("clipboard empty") << false;
    }
    void teclaDesativaBotoes() {
        QFETCH(bool, areaComTexto);
        if (areaComTexto) Area().setText(QStringLiteral("x"));
        // Set to the opposite of what is expected, so the test passes only if the key press itself
        // updates the button.
        Paste()->setEnabled(!areaComTexto);
        QTest::keyClick(grade, Qt::Key_1);
        QVERIFY(!DelRow()->isEnabled());
        QCOMPARE(Paste()->isEnabled(), areaComTexto);
    }

    // After the paste the current row is the one below the last written: two lines from row 7 end
    // on 9. Where the paste reaches past the end there is no such row, so three lines from 198
    // stay on 200.
    void ctrlV_data() {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<int>("linha");
        QTest::addColumn<QStringList>("esperado");  // time, label pairs from `linha` down
        QTest::addColumn<int>("linhaFinal");
        QTest::addColumn<int>("linhas");  // Rows() afterwards
        QTest::newRow("two lines overwrite, labels kept as pasted")
            << "10\tsusp\r\n20\tx\r\n" << 7 << QStringList{"10", "susp", "20", "x"} << 9 << 200;
        QTest::newRow("grows past the last row, staying on the last written")
            << "1\ta\r\n2\tb\r\n3\tc\r\n" << 198 << QStringList{"1", "a", "2", "b", "3", "c"} << 200 << 201;
        QTest::newRow("line feed after carriage return optional")
            << "1\ta\r2\tb\r" << 1 << QStringList{"1", "a", "2", "b"} << 3 << 200;
        QTest::newRow("line feeds alone end lines too")
            << "1\ta\n2\tb\n" << 1 << QStringList{"1", "a", "2", "b"} << 3 << 200;
        // Each line has one field, so only the time is overwritten and rows 4 and 5 keep their own
        // labels l4 and l5.
        QTest::newRow("a column of times keeps the labels")
            << "35\n36" << 4 << QStringList{"35", "l4", "36", "l5"} << 6 << 200;
        QTest::newRow("last line without carriage return is pasted too")
            << "1\ta\r\n2\tb" << 10 << QStringList{"1", "a", "2", "b"} << 12 << 200;
    }
    void ctrlV() {
        QFETCH(QString, texto);
        QFETCH(int, linha);
        QFETCH(QStringList, esperado);
        QFETCH(int, linhaFinal);
        QFETCH(int, linhas);
        // Filling the grid first makes it visible which cells a paste overwrote and which it left.
        Numera();
        Area().setText(texto);
        grade->DefineCelula(linha, 0);
        QTest::keyClick(grade, Qt::Key_V, Qt::ControlModifier);
        for (int i = 0; i < esperado.size() / 2; ++i) {
            QCOMPARE(grade->TextMatrix(linha + i, 0), esperado[2 * i]);
            QCOMPARE(grade->TextMatrix(linha + i, 1), esperado[2 * i + 1]);
        }
        QCOMPARE(grade->Row(), linhaFinal);
        QCOMPARE(grade->Rows(), linhas);
        QVERIFY(roteiro->mensagens.isEmpty());
    }

    // Shift turns the shortcut into something else: neither the cell nor the current row may
    // change, even with text ready in the clipboard.
    void ctrlShiftVNaoCola() {
        Numera();
        Area().setText(QStringLiteral("10\tx\r\n"));
        grade->DefineCelula(2, 0);
        QTest::keyClick(grade, Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(grade->TextMatrix(2, 0), QStringLiteral("2"));
        QCOMPARE(grade->Row(), 2);
    }

    void copiaTabela() {
        // Of these seven rows only those whose time is a number above 0 are copied: 100, 200 and
        // 3,5. The blank, zero, negative and non-numeric ones are skipped.
        const char* linhas[][2] = {{"100", "susp"}, {"", ""},    {"200", "a"}, {"0", "zero"},
                                   {"-5", "neg"},   {"abc", "x"}, {"3,5", "b"}};
        for (int i = 0; i < 7; ++i) {
            grade->DefineTextMatrix(i + 1, 0, QString::fromLatin1(linhas[i][0]));
            grade->DefineTextMatrix(i + 1, 1, QString::fromLatin1(linhas[i][1]));
        }
        // Starting away from row 1 and with the cut button off gives the checks after the copy
        // something to detect: the current row goes to 1 and the button comes back on.
        grade->DefineCelula(5, 1);
        DelRow()->setEnabled(false);
        janela->BFerr_ButtonMenuClick(QStringLiteral("CopyTab"));
        // Times are copied as typed, so 3,5 keeps its comma, while labels are upper-cased on the
        // way out. No row uses quantity or from, so the lines have two fields.
        QCOMPARE(Area().text(), QStringLiteral("100\tSUSP\r\n200\tA\r\n3,5\tB\r\n"));
        QCOMPARE(grade->Row(), 1);
        QVERIFY(DelRow()->isEnabled());  // the grid got the focus
        QVERIFY(Paste()->isEnabled());
    }

    void copiaTabelaVazia() {
        // Copying a table without data must still replace the clipboard; old text left there could
        // later be pasted as if it were the table.
        Area().setText(QStringLiteral("old"));
        janela->FuCopyTable->trigger();
        QCOMPARE(Area().text(), QString());
    }

    void recortaLinhas_data() {
        QTest::addColumn<int>("linha");
        QTest::addColumn<int>("linhaSel");
        QTest::newRow("selected downwards") << 3 << 5;
        QTest::newRow("selected upwards") << 5 << 3;
    }
    void recortaLinhas() {
        QFETCH(int, linha);
        QFETCH(int, linhaSel);
        Numera();
        // Row 4 tells removing from copying: the whole selection leaves the grid, but a row
        // without a valid time is not written to the clipboard.
        grade->DefineTextMatrix(4, 0, QStringLiteral("abc"));  // no data, removed all the same
        grade->SelecionaLinhas(linha, linhaSel);
        // The selection keeps its direction, with RowSel() at the end where it finished, whether
        // above or below the start. The cut must come out the same either way.
        QCOMPARE(grade->RowSel(), linhaSel);
        Paste()->setEnabled(false);
        janela->BFerr_ButtonClick(QStringLiteral("DelRow"));
        QCOMPARE(Area().text(), QStringLiteral("3\tL3\r\n5\tL5\r\n"));
        // Three rows were removed, so everything below moves up by three: 6 is now in row 3 and
        // 199 in row 196. Blank rows 197 to 199 fill the end and Rows() stays 200.
        QCOMPARE(grade->TextMatrix(3, 0), QStringLiteral("6"));
        QCOMPARE(grade->TextMatrix(2, 0), QStringLiteral("2"));
        QCOMPARE(grade->TextMatrix(196, 0), QStringLiteral("199"));
        QCOMPARE(grade->TextMatrix(197, 0), QString());
        QCOMPARE(grade->TextMatrix(199, 0), QString());
        QCOMPARE(grade->Rows(), 200);
        QVERIFY(Paste()->isEnabled());
    }

    void colaLinhas_data() {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<int>("linha");
        QTest::addColumn<int>("linhaSel");
        QTest::addColumn<int>("inseridas");
        QTest::addColumn<QStringList>("esperado");  // time, label pairs from row linhaSel down
        QTest::newRow("last line without line end is pasted too")
            << "1\t\r\n2\tSUSP" << 4 << 4 << 2 << QStringList{"1", "", "2", "SUSP", "4", "l4"};
        // The new rows go in at row 6, where the selection ended, and not at row 3, where it
        // began; the old row 6 follows them.
        QTest::newRow("inserted where the selection ends")
            << "7\tsusp\r\n8\tx\r\n" << 3 << 6 << 2 << QStringList{"7", "susp", "8", "x", "6", "l6"};
        QTest::newRow("line without a tab fills the time only")
            << "9\r\n" << 2 << 2 << 1 << QStringList{"9", "", "2", "l2"};
        QTest::newRow("a column with line feeds alone")
            << "1\n2\n" << 4 << 4 << 2 << QStringList{"1", "", "2", "", "4", "l4"};
        QTest::newRow("carriage returns alone")
            << "1\ta\r2\tb\r" << 4 << 4 << 2 << QStringList{"1", "a", "2", "b", "4", "l4"};
    }
    void colaLinhas() {
        QFETCH(QString, texto);
        QFETCH(int, linha);
        QFETCH(int, linhaSel);
        QFETCH(int, inseridas);
        QFETCH(QStringList, esperado);
        // Numbering only 150 rows leaves 49 blank ones at the bottom. They make room for the one
        // or two inserted rows, so the grid keeps its size.
        NumeraAte(150);
        Area().setText(texto);
        grade->SelecionaLinhas(linha, linhaSel);
        janela->BFerr_ButtonClick(QStringLiteral("Paste"));
        for (int i = 0; i < esperado.size() / 2; ++i) {
            QCOMPARE(grade->TextMatrix(linhaSel + i, 0), esperado[2 * i]);
            QCOMPARE(grade->TextMatrix(linhaSel + i, 1), esperado[2 * i + 1]);
        }
        // The rows below moved down by as many as were pasted; only empty rows left the grid.
        QCOMPARE(grade->TextMatrix(150 + inseridas, 0), QStringLiteral("150"));
        QCOMPARE(grade->TextMatrix(151 + inseridas, 0), QString());
        QCOMPARE(grade->Rows(), 200);
        QVERIFY(roteiro->mensagens.isEmpty());
    }

    // Fields over cells: Ctrl+V writes as many leading cells as a line has fields (a fifth field
    // has no column), Paste rows makes a new row whose missing fields are blank.
    void camposColados_data() {
        QTest::addColumn<bool>("inserir");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QStringList>("esperado");  // row 3's four cells afterwards
        QTest::newRow("Ctrl+V, four fields") << false << "7\tb\t3\t2" << QStringList{"7", "b", "3", "2"};
        // The markers q3 and f3 survive because a line with two fields touches only the first two
        // columns. The same line given to Paste rows leaves those columns blank in its new row.
        QTest::newRow("Ctrl+V, two fields keep quantity and from")
            << false << "7\tb\r\n" << QStringList{"7", "b", "q3", "f3"};
        QTest::newRow("Ctrl+V, three fields keep from") << false << "7\tb\t3" << QStringList{"7", "b", "3", "f3"};
        QTest::newRow("Ctrl+V, a fifth field is dropped")
            << false << "7\tb\t3\t2\t9\n" << QStringList{"7", "b", "3", "2"};
        QTest::newRow("Paste rows, two fields") << true << "7\tb\r\n" << QStringList{"7", "b", "", ""};
        QTest::newRow("Paste rows, blank label with a quantity") << true << "7\t\t3" << QStringList{"7", "", "3", ""};
        QTest::newRow("Paste rows, a fifth field is dropped")
            << true << "7\tb\t3\t2\t9\r" << QStringList{"7", "b", "3", "2"};
    }
    void camposColados() {
        QFETCH(bool, inserir);
        QFETCH(QString, texto);
        QFETCH(QStringList, esperado);
        NumeraAte(5);
        grade->DefineTextMatrix(3, 2, QStringLiteral("q3"));
        grade->DefineTextMatrix(3, 3, QStringLiteral("f3"));
        Area().setText(texto);
        // The current cell is in the label column, yet the fields are expected from column 0 on: a
        // paste takes only its row from the current cell.
        grade->DefineCelula(3, 1);
        if (inserir) janela->FuPaste->trigger();
        else QTest::keyClick(grade, Qt::Key_V, Qt::ControlModifier);
        for (int c = 0; c < 4; ++c) QCOMPARE(grade->TextMatrix(3, c), esperado[c]);
        // Paste rows moved the old row 3 down whole; Ctrl+V left row 4 alone.
        QCOMPARE(grade->TextMatrix(4, 0), QString::number(inserir ? 3 : 4));
        QCOMPARE(grade->TextMatrix(4, 2), inserir ? QStringLiteral("q3") : QString());
        QCOMPARE(grade->Rows(), 200);
    }

    // Four fields travel whole: Copy table and Cut rows write every row with data in four fields
    // when one of them has a quantity or a from time (labels upper-cased, the rest as typed), and
    // Paste rows or Ctrl+V put them back into an empty grid as they were.
    void quatroCampos_data() {
        // Holds the command's name as passed to Executa, and `inserir` chooses how the text comes
        // back, so each copying command is paired with a different way of pasting.
        QTest::addColumn<QString>("copia");
        QTest::addColumn<bool>("inserir");
        QTest::newRow("Copy table, Paste rows") << "CopyTab" << true;
        QTest::newRow("Cut rows, Ctrl+V") << "DelRow" << false;
    }
    void quatroCampos() {
        QFETCH(QString, copia);
        QFETCH(bool, inserir);
        // The first row with a quantity or a from time is enough to make every copied line four
        // fields wide, so 150 is written with two trailing tabs. The from value "0" in the last
        // row is not the same as a blank and must be copied.
        const QStringList linhas[] = {{"120", "", "40", ""},
                                      {"150", "susp", "", ""},
                                      {"abc", "x", "3", "2"},  // no time: not copied
                                      {"300", "", "", "250"},
                                      {"0.5", "f", "1000000000", "0"}};
        for (int r = 0; r < 5; ++r)
            for (int c = 0; c < 4; ++c) grade->DefineTextMatrix(r + 1, c, linhas[r][c]);
        grade->SelecionaLinhas(1, 5);
        janela->Executa(copia);
        QCOMPARE(Area().text(), QStringLiteral("120\t\t40\t\r\n150\tSUSP\t\t\r\n300\t\t\t250\r\n0.5\tF\t1000000000\t0\r\n"));

        // New clears the grid while the clipboard keeps the copied text, so what appears
        // afterwards can come only from the paste.
        janela->FuNew->trigger();
        grade->DefineCelula(1, 0);
        if (inserir) janela->FuPaste->trigger();
        else QTest::keyClick(grade, Qt::Key_V, Qt::ControlModifier);
        const QStringList esperadas[] = {
            {"120", "", "40", ""}, {"150", "SUSP", "", ""}, {"300", "", "", "250"}, {"0.5", "F", "1000000000", "0"}};
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 4; ++c) QCOMPARE(grade->TextMatrix(r + 1, c), esperadas[r][c]);
        // Four of the five rows were copied, so the fifth must be blank; a leftover here would
        // mean that the row without a time had travelled too.
        QCOMPARE(grade->TextMatrix(5, 0), QString());
        QCOMPARE(grade->Rows(), 200);
    }

    // A hundred thousand rows paste whole by either command and come back whole from Copy table;
    // New empties the grid back to its 199 rows.
    void colagemGrande_data() {
        QTest::addColumn<bool>("inserir");
        QTest::newRow("Paste rows") << true;
        QTest::newRow("Ctrl+V") << false;
    }
    void colagemGrande() {
        QFETCH(bool, inserir);
        constexpr int N = 100000;
        // The text is built exactly as Copy table writes it, with capital labels, four fields and
        // a carriage return and line feed on every line, so that it can be compared unchanged with
        // what is copied back.
        QString texto;
        for (int i = 1; i <= N; ++i)
            texto += QString::number(i) + (i % 3 == 0 ? QStringLiteral("\tSUSP\t") : QStringLiteral("\t\t")) +
                     QString::number(i % 7 + 1) + QLatin1Char('\t') + (i % 5 == 0 ? QString::number(i - 1) : QString()) +
                     QStringLiteral("\r\n");
        Area().setText(texto);
        grade->DefineCelula(1, 0);
        if (inserir) janela->FuPaste->trigger();
        else QTest::keyClick(grade, Qt::Key_V, Qt::ControlModifier);
        QVERIFY(roteiro->mensagens.isEmpty());
        QCOMPARE(grade->Rows(), N + 1);
        QCOMPARE(grade->LinhasDados().size(), std::size_t(N));
        // Worked for i = 100000: it is not divisible by 3, so the label is blank; 100000 % 7 is 5,
        // so the quantity is 6; it is divisible by 5, so the from time is 99999.
        QCOMPARE(grade->LinhasDados()[N - 1], (LinhaGrade{"100000", "", "6", "99999"}));

        // Without this the pasted text would still be in the clipboard, and the comparison below
        // would pass even if Copy table did nothing.
        Area().clear();
        janela->FuCopyTable->trigger();
        QCOMPARE(Area().text(), texto);

        janela->FuNew->trigger();
        QCOMPARE(grade->Rows(), 200);
        QCOMPARE(grade->TextMatrix(1, 0), QString());
    }

    // A paste beyond the 199 rows an empty grid shows grows the grid: every pasted row is kept and
    // no row with text leaves it. Blank rows at the bottom beyond the 199 go after Paste rows.
    void colagemAlemDoFim_data() {
        QTest::addColumn<bool>("inserir");
        QTest::addColumn<int>("numeradas");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<int>("linha");
        // 0 stands for no check; the Ctrl+V row needs it because its paste overwrites the last
        // numbered row.
        QTest::addColumn<int>("ultima");  // the row that holds the last numbered row's time afterwards
        QTest::addColumn<int>("linhas");  // Rows() afterwards
        const QString cinco = QStringLiteral("1\n2\n3\n4\n5\n");
        // Five lines from row 197 fill rows 197 to 201, which with the header makes 202.
        QTest::newRow("Ctrl+V from row 197 writes on to row 201") << false << 199 << cinco << 197 << 0 << 202;
        // All 199 rows hold text, so the five inserted ones push the last to 199 + 5 = 204 and the
        // grid grows to 205.
        QTest::newRow("Paste rows into a full grid") << true << 199 << cinco << 10 << 204 << 205;
        // The last time moves from row 196 to 201. The three blank rows that were below it now lie
        // beyond the 199 and are dropped, so Rows() is 202 and not 205. The blank line in the
        // middle is kept as a row of its own.
        QTest::newRow("Paste rows, three empty rows below, a blank line pasted as a row")
            << true << 196 << QStringLiteral("1\n2\n3\n\n5\n") << 10 << 201 << 202;
    }
    void colagemAlemDoFim() {
        QFETCH(bool, inserir);
        QFETCH(int, numeradas);
        QFETCH(QString, texto);
        QFETCH(int, linha);
        QFETCH(int, ultima);
        QFETCH(int, linhas);
        NumeraAte(numeradas);
        Area().setText(texto);
        grade->DefineCelula(linha, 0);
        if (inserir) janela->FuPaste->trigger();
        else QTest::keyClick(grade, Qt::Key_V, Qt::ControlModifier);
        QVERIFY(roteiro->mensagens.isEmpty());
        // Splitting gives six pieces, the last one empty after the final line feed; the loop looks
        // at the first five.
        const QStringList pasted = texto.split(QLatin1Char('\n'));
        for (int i = 0; i < 5; ++i) QCOMPARE(grade->TextMatrix(linha + i, 0), pasted[i]);
        if (ultima > 0) QCOMPARE(grade->TextMatrix(ultima, 0), QString::number(numeradas));
        QCOMPARE(grade->Rows(), linhas);
    }

    // init() has emptied the clipboard, so Paste rows has nothing to insert and must leave both
    // the rows and the grid's size alone.
    void colaSemTexto() {
        Numera();
        grade->DefineCelula(4, 0);
        janela->FuPaste->trigger();
        QCOMPARE(grade->TextMatrix(4, 0), QStringLiteral("4"));
        QCOMPARE(grade->Rows(), 200);
    }

    // The buttons follow focus changes of the grid itself; menus and window switches do not count.
    void foco() {
        Area().setText(QStringLiteral("x"));
        // A new window starts with the grid focused and both buttons on; the steps below depend on
        // that state and on each other's.
        QVERIFY(DelRow()->isEnabled());
        QVERIFY(Paste()->isEnabled());

        QFocusEvent sai(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(grade, &sai);
        QVERIFY(!DelRow()->isEnabled());
        QVERIFY(!Paste()->isEnabled());

        // Focus that returns because a popup closed is ignored, so the buttons stay off until the
        // grid gains focus for another reason.
        QFocusEvent menu(QEvent::FocusIn, Qt::PopupFocusReason);
        QApplication::sendEvent(grade, &menu);
        QVERIFY(!DelRow()->isEnabled());

        QFocusEvent entra(QEvent::FocusIn, Qt::MouseFocusReason);
        QApplication::sendEvent(grade, &entra);
        QVERIFY(DelRow()->isEnabled());
        QVERIFY(Paste()->isEnabled());

        // Switching to another window takes the focus away without the user having left the grid,
        // so the buttons stay on.
        QFocusEvent janelaSai(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
        QApplication::sendEvent(grade, &janelaSai);
        QVERIFY(DelRow()->isEnabled());

        // Emptying the clipboard and then clicking in the grid separates the two buttons: cutting
        // stays available, while pasting goes off because there is no text.
        Area().clear();
        QTest::mouseClick(grade->viewport(), Qt::LeftButton, {}, grade->visualRect(grade->model()->index(0, 0)).center());
        QVERIFY(DelRow()->isEnabled());
        QVERIFY(!Paste()->isEnabled());
    }

    void menuEditarSegueGrade() {
        QFocusEvent sai(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(grade, &sai);
        // Emitting the signal runs the menu's update as opening it would, without a popup on the
        // screen. The copy commands work on the whole table or the graph, so they stay enabled
        // without the grid's focus.
        emit janela->MnEdit->aboutToShow();
        QVERIFY(!janela->FuDelRow->isEnabled());
        QVERIFY(!janela->FuPaste->isEnabled());
        QVERIFY(janela->FuCopyGraf->isEnabled());
        QVERIFY(janela->FuCopyTable->isEnabled());

        QFocusEvent entra(QEvent::FocusIn, Qt::TabFocusReason);
        QApplication::sendEvent(grade, &entra);
        emit janela->MnEdit->aboutToShow();
        QVERIFY(janela->FuDelRow->isEnabled());
        // The clipboard is empty in this test, which shows that the menu entry does not depend on
        // it.
        QVERIFY(janela->FuPaste->isEnabled());  // follows DelRow, not the clipboard
    }
};

// Provides main() with a QApplication, which the window and the clipboard need, and runs init()
// and cleanup() around every data row.
QTEST_MAIN(GradeTest)
#include "grade_test.moc"
