// The two analysis dialogs: `partes` (threshold) and `metodo` (estimation method): their
// answers, the out-of-range warning, relabelling on activation and state kept between uses.
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>

#include <functional>

#include "apresentador.h"
#include "linha.h"
#include "metodo.h"
#include "numeros.h"
#include "partes.h"
#include "roteiro.h"
#include "twips.h"

using namespace orv;

namespace {

// Runs `acao` on the modal dialog once its event loop is running, so exec() returns.
void NoModal(std::function<void(QWidget*)> acao) {
    // A zero-delay timer fires only while an event loop runs, so NoModal has to be called before
    // the call that opens the dialog. The lambda then waits until exec() starts its loop. One call
    // serves one dialog; a second question needs a second NoModal. `acao` is captured by copy
    // because NoModal has already returned when the lambda runs.
    QTimer::singleShot(0, [acao] {
        QWidget* modal = QApplication::activeModalWidget();
        QVERIFY(modal);
        acao(modal);
        // A QVERIFY that fails inside `acao` returns from `acao` alone, so control still reaches
        // this line; hiding the dialog ends its exec().
        if (modal->isVisible()) modal->hide();  // never leave a test blocked
    });
}

}  // namespace

// Two routes reach the dialogs. Some tests build Partes or Metodo directly, show them without a
// modal loop and read Resposta(); the others ask through ApresentadorJanela, whose calls block,
// and act on the dialog from NoModal. Each test makes its own Graficos and dialog or presenter, so
// no answer carries over from one data row to the next.
class DialogosTest : public QObject {
    Q_OBJECT

private slots:
    // `resposta` is what Resposta() must give after OK. The value -1 appears twice with different
    // meanings: it is the answer when the box is unchecked, without a warning, and also the typed
    // number -1, with one.
    void partesOk_data() {
        QTest::addColumn<bool>("marcado");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<int>("resposta");
        QTest::addColumn<bool>("aviso");
        QTest::newRow("unchecked declines whatever the box holds") << false << "50" << -1 << false;
        // The box takes three characters.
        QTest::newRow("reading stops at a comma") << true << "9,9" << 9 << false;
        // Ties go to the even neighbour: 2.5 gives 2, 1.5 also gives 2, and .5 gives 0. Ordinary
        // rounding up would give 3, 2 and 1.
        QTest::newRow("half to even, down") << true << "2.5" << 2 << false;
        QTest::newRow("half to even, up") << true << "1.5" << 2 << false;
        QTest::newRow("half below one") << true << ".5" << 0 << false;
        QTest::newRow("zero is allowed") << true << "0" << 0 << false;
        QTest::newRow("no number reads as 0") << true << "abc" << 0 << false;
        QTest::newRow("above 100 is returned with a warning") << true << "101" << 101 << true;
        QTest::newRow("negative is returned with a warning") << true << "-1" << -1 << true;
        // Three characters are enough to leave the integer range: 9E9 is 9,000,000,000. The answer
        // expected is 32767, the largest signed 16-bit value, and it brings the same warning as
        // 101.
        QTest::newRow("beyond an integer counts as out of range") << true << "9E9" << 32767 << true;
    }
    void partesOk() {
        QFETCH(bool, marcado);
        QFETCH(QString, texto);
        QFETCH(int, resposta);
        QFETCH(bool, aviso);
        Graficos g;
        teste::ApresentadorRoteiro roteiro;
        Partes partes(g, roteiro);
        partes.show();
        partes.Check1->setChecked(marcado);
        // setText works on a disabled box too, which is how the unchecked row gets its 50 in there
        // to be ignored.
        partes.CoeficientePearson->setText(texto);
        QTest::mouseClick(partes.BtnOk, Qt::LeftButton);
        QCOMPARE(int(partes.Resposta()), resposta);
        // The dialog closes for an out-of-range number as well; the warning informs but does not
        // hold it open.
        QVERIFY(!partes.isVisible());
        // The scripted presenter keeps count of beeps and messages, so a warning can be checked
        // without a message box that would wait for a click. A warning is exactly one beep and one
        // message.
        QCOMPARE(roteiro.beeps, aviso ? 1 : 0);
        QCOMPARE(roteiro.mensagens.size(), aviso ? 1 : 0);
        if (aviso) {
            QCOMPARE(roteiro.mensagens[0].icone, QMessageBox::Critical);
            QCOMPARE(roteiro.mensagens[0].titulo, QStringLiteral("ERRO"));
            // The line break expected here is line feed then carriage return, the reverse of the
            // usual order, and the comparison is exact.
            QCOMPARE(roteiro.mensagens[0].texto,
                     QStringLiteral("Coeficiente de Pearson deve estar entre 0% e 100%\n\r"
                                    "( Pearson Coefficient must between 0% and 100% )"));
        }
    }

    // Checks the starting state, then that the number box is enabled just while the check box is
    // marked. Real clicks are used so that the path from the mouse to the enabled state is
    // covered, in both directions.
    void partesCaixaSegueMarca() {
        Graficos g;
        teste::ApresentadorRoteiro roteiro;
        Partes partes(g, roteiro);
        QVERIFY(!partes.Check1->isChecked());
        QVERIFY(!partes.CoeficientePearson->isEnabled());
        QCOMPARE(partes.CoeficientePearson->text(), QStringLiteral("98"));
        QCOMPARE(partes.CoeficientePearson->maxLength(), 3);
        QVERIFY(partes.BtnOk->isDefault());
        partes.show();
        QTest::mouseClick(partes.Check1, Qt::LeftButton);
        QVERIFY(partes.CoeficientePearson->isEnabled());
        QTest::mouseClick(partes.Check1, Qt::LeftButton);
        QVERIFY(!partes.CoeficientePearson->isEnabled());
    }

    // Through the real modal path: Escape (also from the Weibayes shape box), the Cancel button
    // or the window's close cancel either question, which then answers nothing; the answer given
    // before is offered again.
    void perguntasCanceladas_data() {
        QTest::addColumn<bool>("metodo");  // the method dialog, else the threshold dialog
        QTest::addColumn<QString>("como");
        // Two dialogs times three ways of cancelling make six rows; the shape box exists only in
        // the method dialog and adds a seventh.
        for (const bool metodo : {true, false}) {
            const char* dialogo = metodo ? "method" : "threshold";
            for (const char* como : {"Escape", "Cancel", "close"})
                QTest::addRow("%s, %s", dialogo, como) << metodo << QString::fromLatin1(como);
        }
        QTest::newRow("method, Escape in the shape box") << true << "Escape in TxtBeta";
    }
    // Asks the same presenter three times: accept a choice, cancel, then accept with Enter.
    // Comparing the third answer with the first shows that cancelling did not disturb what the
    // dialog had kept.
    void perguntasCanceladas() {
        QFETCH(bool, metodo);
        QFETCH(QString, como);
        Graficos g;
        QWidget janela;
        ApresentadorJanela apresentador(&janela);
        // The answer as a number, -99 for none.
        auto pergunta = [&]() -> int {
            // -99 is kept apart from -1, which is a real answer of the threshold dialog when its
            // box is unchecked.
            if (metodo) {
                const std::optional<MetodoEstimacao> m = apresentador.Escolhe_Metodo(g);
                return m ? static_cast<int>(*m) : -99;
            }
            return apresentador.Pede_Pearson(g).value_or(-99);
        };
        // The first choice differs from the starting state of either dialog (98 unchecked, maximum
        // likelihood), so a dialog that was reset between questions would show up in the last
        // comparison.
        NoModal([](QWidget* m) {
            if (auto* partes = qobject_cast<Partes*>(m)) {
                partes->Check1->setChecked(true);
                partes->CoeficientePearson->setText(QStringLiteral("90"));
            } else {
                m->findChild<QRadioButton*>(QStringLiteral("OpMetodo(0)"))->setChecked(true);
            }
            QTest::keyClick(m, Qt::Key_Return);
        });
        const int primeira = pergunta();
        QCOMPARE(primeira, metodo ? static_cast<int>(MetodoEstimacao::Grafico) : 90);

        NoModal([como](QWidget* m) {
            if (como == QLatin1String("Escape")) {
                QTest::keyClick(m, Qt::Key_Escape);
            } else if (como == QLatin1String("Cancel")) {
                // The two dialogs give their Cancel buttons different object names, so the type of
                // the dialog decides which one to look for.
                auto* cancelar = m->findChild<QPushButton*>(qobject_cast<Metodo*>(m) ? QStringLiteral("CmdCancelar")
                                                                                     : QStringLiteral("BtnCancelar"));
                QVERIFY(cancelar);
                QCOMPARE(cancelar->text(), QStringLiteral("Cancel"));
                cancelar->click();
            } else if (como == QLatin1String("close")) {
                m->close();
            } else {
                auto* weibayes = m->findChild<QRadioButton*>(QStringLiteral("OpMetodo(2)"));
                auto* beta = m->findChild<QLineEdit*>(QStringLiteral("TxtBeta"));
                QVERIFY(weibayes && beta);
                weibayes->setChecked(true);
                // With 2 typed the shape is valid, so a missing answer can only come from the
                // Escape. The key is sent to the box, not to the dialog, to show that it gets
                // through from there.
                QTest::keyClicks(beta, QStringLiteral("2"));
                QTest::keyClick(beta, Qt::Key_Escape);
            }
            // This runs before NoModal's own hide(), so it proves that the dialog closed by
            // itself.
            QVERIFY(!m->isVisible());
        });
        QCOMPARE(pergunta(), -99);

        // Escape in the shape box left Weibayes checked; otherwise the earlier choice is there.
        const bool weibayesMarcado = como == QLatin1String("Escape in TxtBeta");
        NoModal([weibayesMarcado](QWidget* m) {
            // Cancelling does not undo the radio button, so Enter alone would now answer Weibayes.
            // Choosing the graphical method again makes the answer comparable with `primeira`.
            if (weibayesMarcado) qobject_cast<Metodo*>(m)->OpMetodo[0]->setChecked(true);
            QTest::keyClick(m, Qt::Key_Return);
        });
        QCOMPARE(pergunta(), primeira);
    }

    void partesRotulos_data() {
        QTest::addColumn<QString>("idioma");
        QTest::addColumn<QString>("label5");
        QTest::addColumn<QString>("check1");
        QTest::addColumn<QString>("label3");
        QTest::newRow("English") << "I" << "Actual Pearson Coefficient:"
                                 << "To test the existence of more than one period of life."
                                 << "Pearson Coefficient ( 0 a 100%) ?";
        QTest::newRow("Portuguese") << "P" << "Coeficiente de Pearson atual:"
                                    << QString::fromUtf8("Testar a existencia de mais de um período de vida.")
                                    << "Coeficiente de Pearson ( 0 a 100%) ?";
    }
    // The same dialog object is shown in one language, hidden, and shown in the other, so its
    // labels must be read from `g` on activation and not just once in the constructor.
    void partesRotulos() {
        QFETCH(QString, idioma);
        QFETCH(QString, label5);
        QFETCH(QString, check1);
        QFETCH(QString, label3);
        Graficos g;
        g.Idioma = idioma == QLatin1String("I") ? Idioma::Ingles : Idioma::Portugues;
        g.resultados.PearsonAtual = 91.25f;
        teste::ApresentadorRoteiro roteiro;
        Partes partes(g, roteiro);
        partes.show();
        QCOMPARE(partes.Label5->text(), label5);
        QCOMPARE(partes.Check1->text(), check1);
        QCOMPARE(partes.Label3->text(), label3);
        // The expected text comes from TextoSingle too, so this pins which value is displayed, not
        // how a number is formatted.
        QCOMPARE(partes.Label6->text(), QString::fromStdString(TextoSingle(91.25f)));
        // Relabelled on the next activation after a switch; the underline moves with the text.
        const QRect sublinhado = partes.Line2->geometry();
        QVERIFY(partes.Label1->geometry().intersects(sublinhado));
        partes.hide();
        g.Idioma = idioma == QLatin1String("I") ? Idioma::Portugues : Idioma::Ingles;
        partes.show();
        QVERIFY(partes.Label5->text() != label5);
        QVERIFY(partes.Line2->geometry() != sublinhado);
    }

    // The option's index in OpMetodo and the expected code are the same number: 0 for graphical, 1
    // for maximum likelihood.
    void metodoOk_data() {
        QTest::addColumn<int>("opcao");
        QTest::addColumn<int>("resposta");
        QTest::newRow("graphical") << 0 << 0;
        QTest::newRow("maximum likelihood") << 1 << 1;
    }
    void metodoOk() {
        QFETCH(int, opcao);
        QFETCH(int, resposta);
        Graficos g;
        Metodo metodo(g);
        QVERIFY(metodo.OpMetodo[1]->isChecked());  // maximum likelihood at first
        metodo.show();
        metodo.OpMetodo[static_cast<std::size_t>(opcao)]->setChecked(true);
        QTest::mouseClick(metodo.CmdOk, Qt::LeftButton);
        QCOMPARE(metodo.Resposta() == MetodoEstimacao::Verossimilhanca ? 1 : 0, resposta);  // the design's codes
        QVERIFY(!metodo.isVisible());
    }

    void metodoRotulos_data() {
        QTest::addColumn<QString>("idioma");
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<QString>("grafico");
        QTest::addColumn<QString>("verossimilhanca");
        QTest::newRow("English") << "I" << "SELECT THE ESTIMATION METHOD" << "Graphics method estimation"
                                 << "Maximum verisimilitude method estimation";
        QTest::newRow("Portuguese") << "P" << QString::fromUtf8("SELECIONE O MÉTODO DE CALCULO")
                                    << QString::fromUtf8("Estimação através de técnicas gráficas (Posto mediano)")
                                    << QString::fromUtf8("Estimadores de máxima verossimilhança - E.M.V.");
    }
    void metodoRotulos() {
        QFETCH(QString, idioma);
        QFETCH(QString, titulo);
        QFETCH(QString, grafico);
        QFETCH(QString, verossimilhanca);
        Graficos g;
        g.Idioma = idioma == QLatin1String("I") ? Idioma::Ingles : Idioma::Portugues;
        Metodo metodo(g);
        metodo.show();
        QCOMPARE(metodo.Label1->text(), titulo);
        QCOMPARE(metodo.OpMetodo[0]->text(), grafico);
        QCOMPARE(metodo.OpMetodo[1]->text(), verossimilhanca);
    }

    // The third choice: Weibayes with its shape. The box is for Weibayes alone; a shape that is
    // not a number above 0, typed whole, keeps the dialog open with the reason under it.
    void metodoWeibayes_data() {
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<double>("forma");  // 0: refused
        QTest::newRow("point") << "1.5" << 1.5;
        // Here a comma is a decimal separator, 2,5 giving 2.5, unlike in the threshold box, where
        // reading 9,9 stops at 9.
        QTest::newRow("comma, as the grid reads it") << "2,5" << 2.5;
        QTest::newRow("blanks around") << " 3 " << 3.0;
        QTest::newRow("zero") << "0" << 0.0;
        QTest::newRow("negative") << "-1" << 0.0;
        QTest::newRow("not a number") << "abc" << 0.0;
        QTest::newRow("empty") << "" << 0.0;
        QTest::newRow("read only in part") << "1.5x" << 0.0;
        // 1e39 is a valid double but exceeds the largest float, about 3.4e38, and the shape is
        // held as a float.
        QTest::newRow("beyond a float") << "1e39" << 0.0;
    }
    void metodoWeibayes() {
        QFETCH(QString, digitado);
        QFETCH(double, forma);
        Graficos g;
        Metodo metodo(g);
        metodo.show();
        QVERIFY(!metodo.TxtBeta->isEnabled());
        metodo.OpMetodo[2]->setChecked(true);
        QVERIFY(metodo.TxtBeta->isEnabled());
        metodo.TxtBeta->setText(digitado);
        QTest::mouseClick(metodo.CmdOk, Qt::LeftButton);
        if (forma > 0) {
            QVERIFY(!metodo.isVisible());
            QCOMPARE(metodo.Resposta(), MetodoEstimacao::Weibayes);
            QCOMPARE(metodo.Forma(), static_cast<float>(forma));
            QVERIFY(metodo.LblErroBeta->text().isEmpty());
        } else {
            QVERIFY(metodo.isVisible());
            // A refused OK leaves the answer at its starting value, although Weibayes is the
            // button checked at this moment.
            QCOMPARE(metodo.Resposta(), MetodoEstimacao::Verossimilhanca);  // nothing accepted yet
            QCOMPARE(metodo.LblErroBeta->text(), QStringLiteral("The Weibayes shape β must be a number above 0."));
            // Another method needs no shape.
            metodo.OpMetodo[0]->setChecked(true);
            // The message goes as soon as another method is chosen, before OK is pressed. OK then
            // closes the dialog with the refused text still in the box.
            QVERIFY(metodo.LblErroBeta->text().isEmpty());
            QTest::mouseClick(metodo.CmdOk, Qt::LeftButton);
            QVERIFY(!metodo.isVisible());
            QCOMPARE(metodo.Resposta(), MetodoEstimacao::Grafico);
        }
    }

    void metodoWeibayesEmPortugues() {
        Graficos g;
        g.Idioma = Idioma::Portugues;
        Metodo metodo(g);
        metodo.show();
        QCOMPARE(metodo.OpMetodo[2]->text(), QStringLiteral("Weibayes"));
        QCOMPARE(metodo.LblBeta->text(), QString::fromUtf8("Forma β:"));
        metodo.OpMetodo[2]->setChecked(true);
        // No shape has been typed, so this OK is refused and brings out the Portuguese message.
        QTest::mouseClick(metodo.CmdOk, Qt::LeftButton);
        QCOMPARE(metodo.LblErroBeta->text(), QString::fromUtf8("A forma β do Weibayes deve ser um número acima de 0."));
    }

    // Through the real modal path: Weibayes with its shape typed and Enter, then offered again.
    void weibayesPeloCaminhoModal() {
        Graficos g;
        QWidget janela;
        ApresentadorJanela apresentador(&janela);
        NoModal([](QWidget* m) {
            auto* weibayes = m->findChild<QRadioButton*>(QStringLiteral("OpMetodo(2)"));
            auto* beta = m->findChild<QLineEdit*>(QStringLiteral("TxtBeta"));
            QVERIFY(weibayes && beta);
            weibayes->setChecked(true);
            QTest::keyClicks(beta, QStringLiteral("1,8"));
            QTest::keyClick(beta, Qt::Key_Return);
        });
        QCOMPARE(apresentador.Escolhe_Metodo(g), std::optional(MetodoEstimacao::Weibayes));
        // The choice and the shape are fetched separately: Escolhe_Metodo gives the method, and
        // the shape is read from the presenter afterwards.
        QCOMPARE(apresentador.Forma_Weibayes(), 1.8f);
        // Only Enter is pressed this time, so both the checked button and the typed 1,8 must have
        // survived from the first question.
        NoModal([](QWidget* m) { QTest::keyClick(m, Qt::Key_Return); });
        QCOMPARE(apresentador.Escolhe_Metodo(g), std::optional(MetodoEstimacao::Weibayes));
        QCOMPARE(apresentador.Forma_Weibayes(), 1.8f);
    }

    // Through the real modal path: Enter accepts what is selected, and the dialogs keep their
    // state from one question to the next.
    void perguntasModaisGuardamEstado() {
        Graficos g;
        QWidget janela;
        ApresentadorJanela apresentador(&janela);

        // Enter on an untouched dialog accepts the initial choice, maximum likelihood, whose code
        // is 1.
        NoModal([](QWidget* m) { QTest::keyClick(m, Qt::Key_Return); });
        QCOMPARE(int(apresentador.Escolhe_Metodo(g).value()), 1);

        NoModal([](QWidget* m) {
            auto* grafico = m->findChild<QRadioButton*>(QStringLiteral("OpMetodo(0)"));
            QVERIFY(grafico);
            grafico->setChecked(true);
            QTest::keyClick(m, Qt::Key_Return);
        });
        QCOMPARE(int(apresentador.Escolhe_Metodo(g).value()), 0);

        // With nothing selected in this round, 0 can only be the choice kept from the previous
        // one; a fresh dialog would answer 1.
        NoModal([](QWidget* m) { QTest::keyClick(m, Qt::Key_Return); });
        QCOMPARE(int(apresentador.Escolhe_Metodo(g).value()), 0);

        NoModal([](QWidget* m) {
            auto* partes = qobject_cast<Partes*>(m);
            QVERIFY(partes);
            partes->Check1->setChecked(true);
            partes->CoeficientePearson->setText(QStringLiteral("90"));
            QTest::keyClick(m, Qt::Key_Return);
        });
        QCOMPARE(int(apresentador.Pede_Pearson(g).value()), 90);

        // A fresh threshold dialog would be unchecked and answer -1, so 90 shows that both the
        // mark and the number were kept.
        NoModal([](QWidget* m) { QTest::keyClick(m, Qt::Key_Return); });
        QCOMPARE(int(apresentador.Pede_Pearson(g).value()), 90);
    }
};

// Creates the QApplication the widgets need and runs the private slots as tests. The .moc include
// after it is required because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(DialogosTest)
#include "dialogos_test.moc"
