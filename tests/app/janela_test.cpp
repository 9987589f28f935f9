// The main window end to end: start-up state, Calc with scripted answers to the two questions,
// the input checks, Refresh and its drawing hook, language switching, chart selector marks.
#include <QAction>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

#include <cmath>
#include <memory>
#include <vector>

#include "numeros.h"
#include "orv6.h"
#include "apoio_janela.h"
#include "roteiro.h"

using namespace orv;

namespace {

// One grid row as the user would type it: both fields stay text, so a test can enter an empty time
// or one that is not a number.
struct Linha_ {
    QString tempo, rotulo;
};

// 30 failures built from three Weibull segments (early, constant, wear-out): each time sits at
// its segment's median rank, so the pooled fit is poor and the three-period split is exact.
std::vector<Linha_> TresPeriodos() {
    // ate is the last rank of a segment, counted from 1 and included, so ranks 1-10, 11-20 and
    // 21-30 take one shape and scale each.
    struct Segmento {
        int ate;
        double beta, eta;
    } segmentos[] = {{10, 0.6, 2000}, {20, 1.0, 900}, {30, 3.5, 900}};
    std::vector<Linha_> linhas;
    // The segment index only moves forward: it steps at i = 11 and i = 21, and the last ate equals
    // the loop's end, so it stays inside the array. Changing the number of times means changing
    // that last ate too.
    std::size_t s = 0;
    for (int i = 1; i <= 30; ++i) {
        while (i > segmentos[s].ate) ++s;
        // The median rank by the usual approximation (i - 0.3) / (n + 0.4). It runs from 0.7 /
        // 30.4 = 0.023 to 29.7 / 30.4 = 0.977, so 1 - F stays above 0 and the logarithm below is
        // finite.
        const double F = (i - 0.3) / (30 + 0.4);
        // The Weibull distribution solved for time: t = eta * (-ln(1 - F))^(1 / beta). For i = 15,
        // in the second segment, F = 14.7 / 30.4 = 0.4836, -ln(1 - F) = 0.661 and t is about 595.
        const double t = segmentos[s].eta * std::pow(-std::log(1 - F), 1 / segmentos[s].beta);
        // Nine significant digits are enough to tell any two single-precision values apart, so the
        // text costs the engine no accuracy. The empty label makes the row a failure.
        linhas.push_back({QString::number(t, 'g', 9), QString()});
    }
    return linhas;
}

}  // namespace

// Qt Test runs the private slots as tests, feeding a slot from the slot of the same name ending in
// _data when there is one. init builds a fresh window for each test and each data row, and cleanup
// destroys it, so tests share no controls. The scripted answers and the counts of questions asked
// are in roteiro; the analysis itself is read from g. QObject has to stay the first base class, as
// moc requires.
class JanelaTest : public QObject, public teste::JanelaComRoteiro {
    Q_OBJECT

private:
    // How many times the drawing hook of init has run in the current test. A test that installs
    // its own hook no longer moves this count.
    int desenhos = 0;
    // The index passed to the last drawing; -1 means nothing was drawn, since 0 is itself a chart
    // index.
    int ultimoGrafico = -1;

    // Types rows into the grid from row 1, because row 0 holds the headers. It writes just the
    // time and label columns of the rows given: the quantity and From cells, and rows past the end
    // of the list, keep what they had. A second call in one test must therefore give at least as
    // many rows as the first to replace it fully.
    void Preenche(const std::vector<Linha_>& linhas, const QString& amostra, const QString& vidaMin = "0") {
        for (std::size_t i = 0; i < linhas.size(); ++i) {
            janela->Grade->DefineTextMatrix(static_cast<int>(i) + 1, 0, linhas[i].tempo);
            janela->Grade->DefineTextMatrix(static_cast<int>(i) + 1, 1, linhas[i].rotulo);
        }
        janela->TxtAmostra->setText(amostra);
        janela->VidaMin->setText(vidaMin);
    }
    // The four result boxes of one period, as shown. k runs from 1 to 3; a fit without a split
    // uses column 3.
    QStringList Coluna(int k) const {
        return {janela->B[k]->text(), janela->VC[k]->text(), janela->cp[k]->text(), janela->Tmp[k]->text()};
    }
    // A cleared result box holds one space, not an empty string, so a comparison with "" would
    // fail.
    static QStringList Vazia() { return {" ", " ", " ", " "}; }

private slots:
    // Runs before each test function and again before each of its data rows, so no row sees the
    // controls or counts of the row before.
    void init() {
        CriaJanela();
        desenhos = 0;
        ultimoGrafico = -1;
        // Stands in for the real charts: it notes the call and the chart index and paints nothing.
        // Tests can thus count refreshes, and any colour found in the picture later is one they
        // put there themselves.
        janela->DefineDesenhoGrafico([this](AreaGrafico&, int indice, const Retangulo&) {
            ++desenhos;
            ultimoGrafico = indice;
        });
    }
    void cleanup() { janela.reset(); }

    void inicio() {
        // The [*] is Qt's placeholder for the modified mark. windowTitle() returns it as written,
        // whether or not the window is modified.
        QCOMPARE(janela->windowTitle(), QStringLiteral("  Orvanta 6.2[*]"));
        QCOMPARE(janela->cmbLanguage->count(), 2);
        QCOMPARE(janela->cmbLanguage->itemText(0), QString::fromUtf8("English       (Inglês)"));
        QCOMPARE(janela->cmbLanguage->itemText(1), QString::fromUtf8("Portuguese (Português)"));
        QCOMPARE(janela->cmbGraphics->count(), 4);
        QCOMPARE(janela->cmbGraphics->itemText(2), QStringLiteral("Histogram           (Histograma)"));
        QCOMPARE(janela->cmbLanguage->currentIndex(), 0);
        // The chart list starts at entry 1, not 0, and the checked menu item below has to agree
        // with it.
        QCOMPARE(janela->cmbGraphics->currentIndex(), 1);
        QVERIFY(janela->FuTipo[1]->isChecked());
        QVERIFY(!janela->FuTipo[0]->isChecked());
        QVERIFY(janela->FuIdioma[0]->isChecked());
        QVERIFY(g.Idioma == Idioma::Ingles);
        // Letra gives an option as its one-letter code: "E" is maximum likelihood, "G" the
        // graphical method and "W" Weibayes, as the calculation tests below show.
        QCOMPARE(std::string(Letra(g.opcoes.Metodo)), std::string("E"));
        // -1 stands for no threshold; it is also the answer the script gives to decline a split.
        QCOMPARE(g.opcoes.LimitePearson, std::int16_t(-1));
        QVERIFY(!janela->Graf->isEnabled());
        QCOMPARE(janela->VidaMin->text(), QStringLiteral("0"));
        QCOMPARE(janela->TxtUnidade->text(), QStringLiteral("Hs"));
        QCOMPARE(janela->SymbB->text(), QString::fromUtf8("β"));
        QCOMPARE(janela->SymbVC->text(), QString::fromUtf8("η"));
        QCOMPARE(janela->SymbVM->text(), QString::fromUtf8("δ"));

        // The expected toolbar, indexed by position from 1; entry 0 is a filler. A null entry from
        // position 1 on means a separator, so positions 4, 8, 10 and 13 must be separators and the
        // others must carry these object names.
        const char* chaves[15] = {nullptr, "New",   "Open",    "Save",     nullptr, "DelRow", "Copy", "Paste",
                                  nullptr, "Print", nullptr,   "OneGraf", "FourGraf", nullptr, "Help"};
        for (int p = 1; p <= 14; ++p) {
            QAction* a = janela->BotaoPosicao(p);
            // QVERIFY leaves the test when it fails, so a missing position is reported here
            // instead of being dereferenced on the next line.
            QVERIFY(a);
            if (chaves[p]) QCOMPARE(a->objectName(), QString::fromLatin1(chaves[p]));
            else QVERIFY(a->isSeparator());
        }
        QVERIFY(janela->Botao("OneGraf")->isChecked());
        QVERIFY(!janela->Botao("FourGraf")->isChecked());
        QCOMPARE(janela->EntradaCopia("CopyGraf")->text(), QStringLiteral("Copy Graphics"));
        QCOMPARE(janela->EntradaCopia("CopyTab")->text(), QStringLiteral("Copy Table"));
    }

    void grupoDeVistas() {
        // OneGraf is checked at start-up, so one trigger is enough to show that the two views
        // exclude each other.
        janela->Botao("FourGraf")->trigger();
        QVERIFY(janela->Botao("FourGraf")->isChecked());
        QVERIFY(!janela->Botao("OneGraf")->isChecked());
    }

    // A fit without a split: the method question decides, the result lands in the wear-out column.
    void calcSemDivisao_data() {
        QTest::addColumn<int>("resposta");
        QTest::addColumn<QString>("metodo");
        // The graphical value can be checked by hand. The median ranks of three failures are
        // 0.206, 0.5 and 0.794; ln(-ln(1 - F)) is then -1.467, -0.367 and 0.458 against ln t of
        // 4.605, 5.298 and 5.991. The least-squares slope is 1.925 / 1.386 = 1.3887.
        QTest::addColumn<double>("beta");  // engine reference values for 100, 200, 400 (N = 3)
        QTest::newRow("graphical method") << 0 << "G" << 1.3887;
        QTest::newRow("maximum likelihood") << 1 << "E" << 2.0125;
    }
    void calcSemDivisao() {
        QFETCH(int, resposta);
        QFETCH(QString, metodo);
        QFETCH(double, beta);
        roteiro->metodo = static_cast<std::int16_t>(resposta);
        // The times are typed out of order on purpose: the reference shapes come out only if the
        // engine ranks the times itself. The skipped row carries a label, which must not turn it
        // into a suspension, so three units match the sample size of 3.
        Preenche({{"400", ""}, {"100", ""}, {"", "susp"}, {"200", ""}}, "3");  // a row without a time is skipped
        janela->cmdCalc->click();

        QCOMPARE(roteiro->perguntasLimite, 0);
        QCOMPARE(roteiro->perguntasMetodo, 1);
        QVERIFY(roteiro->mensagens.isEmpty());
        QCOMPARE(QString::fromStdString(std::string(Letra(g.opcoes.Metodo))), metodo);
        QCOMPARE(g.dados.NumDados(), std::int16_t(3));
        // The reference values are given to four decimals, hence the tolerance of 0.001.
        QVERIFY(std::abs(g.resultados.Beta[3] - beta) < 1e-3);
        QCOMPARE(janela->B[3]->text(), QString::fromStdString(TextoSingle(g.resultados.Beta[3])));
        // The box shows the minimum life plus Eta, not Eta alone. Here the minimum life is 0, so
        // both would read the same; a test with another minimum life has to keep the sum.
        QCOMPARE(janela->VC[3]->text(), QString::fromStdString(TextoSingle(g.dados.VidaMinima + g.resultados.Eta[3])));
        // One fit covers the whole life: the period starts at 0 and has no end. With a split, the
        // first column shows the end of its period instead.
        QCOMPARE(janela->Tmp[3]->text(), QStringLiteral("0 / ..."));
        QCOMPARE(Coluna(1), Vazia());
        QCOMPARE(Coluna(2), Vazia());
        QVERIFY(janela->Graf->isEnabled());
        QCOMPARE(std::string(Letra(g.opcoes.Calculado)), std::string("Y"));
        QCOMPARE(desenhos, 1);  // Calc ends with a refresh
        QCOMPARE(ultimoGrafico, 1);
    }

    // Weibayes takes a study without failures: the method question comes first, then the result
    // boxes as for any fit, its Pearson box blank (no line through ranks).
    void calcWeibayesSemFalhas() {
        // Answer 2 to the method question selects Weibayes, which does not estimate the shape but
        // takes it as given; forma is the shape the script supplies, and it comes back unchanged
        // in the shape box as "2".
        roteiro->metodo = 2;
        roteiro->forma = 2.0f;
        // Four units are listed for a sample of 8: a sample may be larger than the rows, but not
        // smaller.
        Preenche({{"40000", "SUSP"}, {"35000", "SUSP"}, {"30000", "SUSP"}, {"20000", "SUSP"}}, "8");
        janela->cmdCalc->click();
        QCOMPARE(roteiro->perguntasMetodo, 1);
        // value(0) gives an empty entry when the list has none, which is the case when this check
        // passes; indexing an empty list would stop the program.
        QVERIFY2(roteiro->mensagens.isEmpty(), qPrintable(roteiro->mensagens.value(0).texto));
        QCOMPARE(std::string(Letra(g.opcoes.Metodo)), std::string("W"));
        QCOMPARE(janela->B[3]->text(), QStringLiteral("2"));
        QCOMPARE(janela->VC[3]->text(), QString::fromStdString(TextoSingle(g.resultados.Eta[3])));
        QCOMPARE(janela->cp[3]->text(), QStringLiteral(" "));
        // The lower bound on the characteristic life must lie strictly between 0 and the estimate;
        // equality with either end would mean that no bound was computed.
        QVERIFY(g.resultados.EtaInferior > 0 && g.resultados.EtaInferior < g.resultados.Eta[3]);
        QVERIFY(janela->Graf->isEnabled());
        QCOMPARE(desenhos, 1);
    }

    void calcComDivisao() {
        // Accepts the split with a threshold of 90. The threshold settles how the data are fitted,
        // so the method question must not follow.
        roteiro->limite = 90;
        Preenche(TresPeriodos(), "30");
        janela->cmdCalc->click();
        QCOMPARE(roteiro->perguntasLimite, 1);
        QCOMPARE(roteiro->perguntasMetodo, 0);
        QCOMPARE(g.opcoes.LimitePearson, std::int16_t(90));
        // Each period needs a fit of its own, and its shape and Pearson boxes must show that
        // period's results, not a neighbour's.
        for (int k = 1; k <= 3; ++k) {
            QVERIFY2(g.resultados.Beta[k] > 0, qPrintable(QStringLiteral("period %1").arg(k)));
            QCOMPARE(janela->B[k]->text(), QString::fromStdString(TextoSingle(g.resultados.Beta[k])));
            QCOMPARE(janela->cp[k]->text(), QString::fromStdString(TextoSingle(g.resultados.Pearson[k])));
        }
        // The literal stops at the slash: all that follows it, spacing included, is what
        // TextoInteiro returns.
        QCOMPARE(janela->Tmp[1]->text(), QString::fromStdString("0 /" + TextoInteiro(g.resultados.FimPeriodo[1])));
        QVERIFY(janela->Graf->isEnabled());
    }

    void calcDivisaoRecusada() {
        // -1 declines the split, which is not the same as cancelling: Calc goes on and asks for
        // the method, here answered with the graphical one.
        roteiro->limite = -1;
        roteiro->metodo = 0;
        Preenche(TresPeriodos(), "30");
        janela->cmdCalc->click();
        QCOMPARE(roteiro->perguntasLimite, 1);
        QCOMPARE(roteiro->perguntasMetodo, 1);
        // Each comparison counts as 0 or 1, so the sum is the number of columns holding a fit. It
        // must be 1 whichever column was used, which also requires the unused shapes not to be
        // positive.
        const int preenchidas = (g.resultados.Beta[1] > 0) + (g.resultados.Beta[2] > 0) + (g.resultados.Beta[3] > 0);
        QCOMPARE(preenchidas, 1);  // one fit of all failures
    }

    void errosDeEntrada_data() {
        // Flat pairs, so {"100", "", "200", "SUSP"} is two rows: a failure at 100 and a suspension
        // at 200.
        QTest::addColumn<QStringList>("tempos");  // time, label pairs
        QTest::addColumn<QString>("amostra");
        QTest::addColumn<QString>("vidaMin");
        QTest::addColumn<QString>("texto");
        // The messages put Portuguese first and English second, parted by a line feed and then a
        // carriage return, in that order. The comparison is exact, so swapping the two would fail.
        const QString vida = QString::fromUtf8("Vida mínima >= Primeira falha\n\r( Minimum Life >= First Fault )");
        QTest::newRow("empty grid: no failure times")
            << QStringList{} << "1" << "0" << QStringLiteral("Nenhum tempo de falha na tabela\n\r( No failure times in the grid )");
        // Three rows are filled, but "abc" is no time and is not counted: the message must speak
        // of 2 units, for 100 and 200, against a sample of 1.
        QTest::newRow("sample size below the rows with a time")
            << QStringList{"100", "", "abc", "", "200", ""} << "1" << "0"
            << QString::fromUtf8("Tam. da amostra invalido: 1 é menor que as 2 unidades das linhas com tempo; cada "
                                 "unidade listada faz parte da amostra\n\r( Invalid Sample size: 1 is below the 2 units "
                                 "of the rows with a time; every unit listed belongs to the sample )");
        QTest::newRow("sample size zero")
            << QStringList{"100", "", "200", ""} << "0" << "0"
            << QStringLiteral("Tam. da amostra invalido: deve ser de 1 a 10^15 unidades\n\r"
                              "( Invalid Sample size: it must be from 1 to 10^15 units )");
        // Exponent notation is accepted as a number, and the message writes the value out in full
        // digits instead of repeating "2e15".
        QTest::newRow("sample size above the most units counted")
            << QStringList{"100", "", "200", ""} << "2e15" << "0"
            << QString::fromUtf8("Tam. da amostra invalido: 2000000000000000 passa de 10^15, o máximo de unidades que o "
                                 "programa analisa\n\r( Invalid Sample size: 2000000000000000 is above 10^15, the most "
                                 "units the program analyses )");
        QTest::newRow("minimum life above the first time, a failure")
            << QStringList{"100", "", "150", "susp"} << "2" << "120" << vida;
        // Two edges at once: equality is already refused, and a suspension counts as the first
        // time although the message speaks of the first failure. The earliest failure here, at
        // 150, is well above the minimum life of 100.
        QTest::newRow("minimum life equal to a suspension's time")
            << QStringList{"100", "susp", "150", "", "200", ""} << "3" << "100" << vida;
        // One failure and one suspension: the rows and the sample size pass the input checks, and
        // only the number of failures stops the fit.
        QTest::newRow("fewer than two failures")
            << QStringList{"100", "", "200", "SUSP"} << "2" << "0"
            << QStringLiteral("Numero de falhas insuficiente\n\r( Insuficient Fails Number )");
    }
    void errosDeEntrada() {
        QFETCH(QStringList, tempos);
        QFETCH(QString, amostra);
        QFETCH(QString, vidaMin);
        QFETCH(QString, texto);
        std::vector<Linha_> linhas;
        // Takes the strings two at a time; an empty list gives no rows and leaves the grid empty,
        // which is the first case.
        for (int i = 0; i + 1 < tempos.size(); i += 2) linhas.push_back({tempos[i], tempos[i + 1]});
        Preenche(linhas, amostra, vidaMin);
        // Puts a stale result in the box, so that finding it blank afterwards shows that the
        // refusal cleared it and not that it was never filled.
        janela->B[3]->setText(QStringLiteral("old"));
        janela->cmdCalc->click();
        QCOMPARE(roteiro->mensagens.size(), 1);
        QCOMPARE(roteiro->mensagens[0].icone, QMessageBox::Critical);
        QCOMPARE(roteiro->mensagens[0].titulo, QStringLiteral("ERROR"));
        QCOMPARE(roteiro->mensagens[0].texto, texto);
        // Too few failures are refused after the method question, which may choose Weibayes
        // (the script answers maximum likelihood); the input checks come before any question.
        QCOMPARE(roteiro->perguntasMetodo, QByteArray(QTest::currentDataTag()) == "fewer than two failures" ? 1 : 0);
        QVERIFY(!janela->Graf->isEnabled());
        QCOMPARE(Coluna(3), Vazia());
        QCOMPARE(desenhos, 0);
        QCOMPARE(std::string(Letra(g.opcoes.Calculado)), std::string("Y"));  // whatever the outcome
        // The wait cursor has to be taken back on the refused path as well as after a fit.
        QVERIFY(janela->cursor().shape() != Qt::WaitCursor);
    }

    // Failures at one time with suspensions on both sides give no rank line but a likelihood
    // maximum (R's survreg: 1.79699881563, tests/engine/referencias/sem_reta.saida.txt): Calc asks
    // the method, no threshold (no Pearson coefficient to split by), and shows the fit with a blank
    // Pearson box and its chart; the graphical method alone is refused with the line's reason.
    void calcSemRetaDePostos() {
        // The three failures share one time, so their points stand on a vertical line and have no
        // finite slope. The suspensions at 50 and above 100 are what give the likelihood a
        // maximum. Three failures and four suspensions make the sample of 7.
        const std::vector<Linha_> linhas{{"100", ""},      {"100", ""},      {"100", ""},     {"50", "SUSP"},
                                         {"150", "SUSP"}, {"200", "SUSP"}, {"250", "SUSP"}};
        roteiro->metodo = 1;
        // An answer to the threshold question is prepared so that, if Calc asked it after all, the
        // count below would show it instead of the script declining quietly.
        roteiro->limite = 90;
        Preenche(linhas, "7");
        janela->cmdCalc->click();
        QVERIFY2(roteiro->mensagens.isEmpty(), qPrintable(roteiro->mensagens.value(0).texto));
        QCOMPARE(roteiro->perguntasLimite, 0);
        QCOMPARE(roteiro->perguntasMetodo, 1);
        // A relative tolerance of 2e-7, about 3.6e-7 in absolute terms, which is close to the
        // resolution of a single-precision number.
        QVERIFY(std::abs(g.resultados.Beta[3] - 1.79699881563) < 2e-7 * 1.797);
        QCOMPARE(janela->cp[3]->text(), QStringLiteral(" "));
        QVERIFY(janela->Graf->isEnabled());
        QCOMPARE(desenhos, 1);

        // The same rows in the same window with just the method changed. Refresh is enabled from
        // the fit above, so finding it disabled at the end shows that the refusal took the earlier
        // analysis away.
        roteiro->metodo = 0;
        janela->cmdCalc->click();
        QCOMPARE(roteiro->mensagens.size(), 1);
        QVERIFY2(roteiro->mensagens[0].texto.startsWith(QString::fromUtf8("Regressão por postos impossível")),
                 qPrintable(roteiro->mensagens[0].texto));
        QVERIFY(!janela->Graf->isEnabled());
    }

    // Why there is no fit, in the ERROR box's two lines: every failure found at one inspection (a
    // flat ridge), failures that fit one instant (the shape runs to infinity), a fraction failed
    // that does not grow (the shape runs to 0); and a Weibayes study of 10^11 failures, whose
    // bound cannot be computed (it once left blank boxes and a line in the log).
    void calcSemAjusteDizPorque_data() {
        QTest::addColumn<QStringList>("linhas");  // time, label, quantity, From
        QTest::addColumn<QString>("amostra");
        QTest::addColumn<int>("metodo");
        QTest::addColumn<QString>("ingles");
        // From 0 to 100 with quantity 3 means three units failed somewhere in that span, and five
        // were still running at 100. One inspection time fixes one fraction failed, 3 of 8, and a
        // curve of any shape can be drawn through a single point.
        QTest::newRow("every failure at one inspection")
            << QStringList{"100", "", "3", "0", "100", "SUSP", "5", ""} << "8" << 1
            << "( No maximum likelihood estimate: every row is at one time, so any shape fits as well (a flat ridge) )";
        QTest::newRow("failures at one instant") << QStringList{"100", "", "", "", "100", "", "", "", "100", "", "", ""}
                                                 << "3" << 1
                                                 << "( No maximum likelihood estimate: the likelihood keeps rising as "
                                                    "the shape grows without bound (the failures fit one instant) )";
        // Two groups of four: one of four had failed by 100, and one of four by 200. The same
        // fraction, 0.25, at both times asks for a curve that does not rise, which a Weibull
        // approaches only as its shape goes to 0.
        QTest::newRow("a fraction failed that does not grow")
            << QStringList{"100", "", "1", "0", "100", "SUSP", "3", "", "200", "", "1", "0", "200", "SUSP", "3", ""}
            << "8" << 1
            << "( No maximum likelihood estimate: the likelihood keeps rising as the shape falls towards 0 )";
        // 10^11 failures and as many suspensions add up to the sample of 2 * 10^11. That is below
        // the limit of 10^15, so the input checks pass and the refusal comes from the estimate.
        QTest::newRow("Weibayes, 10^11 failures")
            << QStringList{"100", "", "100000000000", "", "200", "SUSP", "100000000000", ""} << "200000000000" << 2
            << "( No Weibayes estimate: the lower bound on the characteristic life cannot be computed for so many "
               "failures )";
    }
    void calcSemAjusteDizPorque() {
        QFETCH(QStringList, linhas);
        QFETCH(QString, amostra);
        QFETCH(int, metodo);
        QFETCH(QString, ingles);
        // Each group of four strings fills one grid row from row 1, in column order: time, label,
        // quantity, From. Preenche would not do here, as it writes the first two columns only.
        for (int i = 0; i + 3 < linhas.size(); i += 4)
            for (int c = 0; c < 4; ++c) janela->Grade->DefineTextMatrix(i / 4 + 1, c, linhas[i + c]);
        janela->TxtAmostra->setText(amostra);
        roteiro->metodo = static_cast<std::int16_t>(metodo);
        // Matters for the Weibayes case alone, where the shape is an input; the other cases answer
        // maximum likelihood.
        roteiro->forma = 2.0f;
        janela->cmdCalc->click();
        // Inspection data are told first that they are fitted by maximum likelihood only.
        QVERIFY(!roteiro->mensagens.isEmpty());
        QCOMPARE(roteiro->mensagens.last().icone, QMessageBox::Critical);
        QCOMPARE(roteiro->mensagens.last().titulo, QStringLiteral("ERROR"));
        const QString texto = roteiro->mensagens.last().texto;
        // The English half is compared in full, the Portuguese one just by its opening words, so
        // the data rows need to carry one language.
        QVERIFY2(texto.endsWith(QStringLiteral("\n\r") + ingles), qPrintable(texto));
        QVERIFY2(texto.startsWith(QStringLiteral("Sem estimativa ")), qPrintable(texto));
        QVERIFY(!janela->Graf->isEnabled());
        QCOMPARE(desenhos, 0);
    }

    // Calc always starts from the default chart scales, whatever the options dialog had set.
    void calcRepoeEscalasPadrao() {
        // Sets the option and two scales to values a default cannot have, so that any of them Calc
        // failed to reset would be noticed below.
        g.opcoes.EscalasUsuario = SimNao::Sim;
        g.config.WeibullIni = -999.0;
        g.config.HistClasses = -1;
        Preenche({{"100", ""}, {"200", ""}, {"400", ""}}, "3");
        janela->cmdCalc->click();
        QCOMPARE(std::string(Letra(g.opcoes.EscalasUsuario)), std::string("N"));
        QVERIFY(g.config.WeibullIni != -999.0);
        QVERIFY(g.config.HistClasses > 0);
    }

    // A refused Calc after a good one leaves nothing of the earlier analysis on show: the chart
    // area is cleared, the survival rows emptied, and Refresh, Print and the chart options follow
    // the "no analysis" state.
    void erroNaoDeixaNadaVelho() {
        Preenche({{"100", ""}, {"200", ""}, {"400", ""}}, "3");
        // A warranty time makes Calc fill the first survival row; without it the boxes would be
        // blank from the start, and finding them empty later would prove nothing.
        janela->TxtGarantia->setText(QStringLiteral("150"));
        janela->cmdCalc->click();
        QVERIFY(janela->Graf->isEnabled());
        QVERIFY(!janela->TxtProb->text().trimmed().isEmpty());
        // The test's hook paints nothing, so the picture is made to exist first and is then filled
        // with a colour that can be counted afterwards.
        janela->PicGraf->GaranteImagem();
        janela->PicGraf->Imagem().fill(Qt::red);  // something drawn
        const int desenhados = desenhos;

        // A sample of 1 for three listed units is refused by the input checks, which makes this
        // the failing Calc after the good one.
        janela->TxtAmostra->setText(QStringLiteral("1"));
        janela->cmdCalc->click();
        QCOMPARE(roteiro->mensagens.size(), 1);
        QVERIFY(!janela->Graf->isEnabled());
        QCOMPARE(Coluna(3), Vazia());
        for (QLineEdit* c : {janela->TxtProb, janela->TxtLI, janela->TxtLS}) QVERIFY(c->text().trimmed().isEmpty());
        QCOMPARE(teste::PixelsDaCor(janela->PicGraf->Imagem(), Qt::red), 0);
        // The menu items take their enabled state when their menu is about to open. No menu opens
        // in the test, so the signal is sent by hand.
        emit janela->MnArquivo->aboutToShow();
        QVERIFY(!janela->FuPrint->isEnabled());
        // click() on a disabled button does nothing, so this goes through the same gate as the
        // user. MostraOpcoes is called directly instead and has to refuse by itself.
        janela->Graf->click();
        janela->MostraOpcoes();
        QCOMPARE(roteiro->opcoesMostradas, 0);
        janela->Imprime();
        // Printing is still requested without an analysis; what changes is the flag that tells the
        // print step there is no calculation to show.
        QVERIFY(!roteiro->impressoes.last().calculoDisponivel);
        QCOMPARE(desenhos, desenhados);
    }

    // Rows that Calc would skip or read only in part are listed before it fits, in the interface
    // language; Cancel leaves the earlier analysis as it was (flags included), Calculate fits the
    // rows as read.
    void linhasNaoLidasPerguntadas() {
        Preenche({{"100", ""}, {"200", ""}, {"400", ""}}, "3");
        janela->cmdCalc->click();
        QVERIFY(roteiro->perguntas.isEmpty());  // clean rows: no question
        const QStringList antes = Coluna(3);
        // Has to come after the good Calc, which resets this option to No. The cancelled Calc
        // below must then leave it at Yes, which shows that the reset is not done before the user
        // has answered.
        g.opcoes.EscalasUsuario = SimNao::Sim;

        Preenche({{"100", ""}, {"200", ""}, {"400x", ""}, {"abc", "SUSP"}}, "4");
        // false plays the Cancel button and true, further down, the Calculate button.
        roteiro->resposta = false;
        janela->cmdCalc->click();
        QCOMPARE(roteiro->perguntas.size(), 1);
        QCOMPARE(roteiro->perguntas[0].icone, QMessageBox::Warning);
        QCOMPARE(roteiro->perguntas[0].texto,
                 QStringLiteral("Calc does not read these rows as typed:\n"
                                "Row 3: \"400x\" read as 400\n"
                                "Row 4: \"abc\" is not a number, skipped\n\n"
                                "Calculate with the rows as read?"));
        QCOMPARE(roteiro->botoesPergunta[0], (QStringList{"Calculate", "Cancel"}));
        QVERIFY(janela->Graf->isEnabled());
        // The boxes still show the fit of the first three rows although the grid now holds other
        // ones: a cancelled Calc does not touch results.
        QCOMPARE(Coluna(3), antes);
        QCOMPARE(std::string(Letra(g.opcoes.EscalasUsuario)), std::string("Y"));
        QVERIFY(roteiro->mensagens.isEmpty());

        // Switches language with the same rows still in the grid, so the second question differs
        // from the first in nothing but its wording.
        janela->SelecionaIdioma(1);
        roteiro->resposta = true;
        janela->cmdCalc->click();
        QCOMPARE(roteiro->perguntas.size(), 2);
        QVERIFY(roteiro->perguntas[1].texto.startsWith(QString::fromUtf8("O cálculo não lê estas linhas")));
        QCOMPARE(roteiro->botoesPergunta[1], (QStringList{"Calcular", "Cancelar"}));
        QVERIFY(janela->Graf->isEnabled());
        // "400x" counts as 400 and "abc" is dropped, so three of the four rows are data; the
        // sample size of 4 may exceed them.
        QCOMPARE(int(g.dados.NumDados()), 3);  // 100, 200 and 400
        // Times are indexed from 1, so the third one is at 3.
        QCOMPARE(g.dados.Tempos[3], 400.0f);
    }

    // Escape or Cancel at one of Calc's questions cancels Calc: the analysis state, the result
    // and survival boxes, the chart, Refresh, the grid's current cell and the caption's mark stay
    // as they were, after a good Calc as well as before the first one. No message, no drawing.
    void calcCancelado_data() {
        QTest::addColumn<QString>("dados");       // "three", "three periods" or "one failure"
        QTest::addColumn<bool>("calculadoAntes");  // a good Calc of the same rows came first
        QTest::addColumn<bool>("cancelaLimite");   // the threshold question, else the method's
        QTest::addColumn<int>("perguntasLimite");
        QTest::addColumn<int>("perguntasMetodo");
        QTest::newRow("method, first Calc") << "three" << false << false << 0 << 1;
        QTest::newRow("method, after a good Calc") << "three" << true << false << 0 << 1;
        QTest::newRow("threshold, after a good Calc") << "three periods" << true << true << 1 << 0;
        QTest::newRow("threshold, first Calc") << "three periods" << false << true << 1 << 0;
        // The split is declined, not cancelled, so Calc moves on to the method question and is
        // cancelled there: one question of each kind.
        QTest::newRow("method after a declined threshold") << "three periods" << true << false << 1 << 1;
        // One failure is too few for a line or a likelihood fit, yet the method is asked before
        // anything is refused, because Weibayes could still be chosen. Cancelling there must not
        // bring up the message about too few failures.
        QTest::newRow("method first, for one failure") << "one failure" << false << false << 0 << 1;
    }
    void calcCancelado() {
        QFETCH(QString, dados);
        QFETCH(bool, calculadoAntes);
        QFETCH(bool, cancelaLimite);
        QFETCH(int, perguntasLimite);
        QFETCH(int, perguntasMetodo);
        if (dados == QLatin1String("three")) Preenche({{"100", ""}, {"200", ""}, {"400", ""}}, "3");
        else if (dados == QLatin1String("one failure")) Preenche({{"100", ""}, {"200", "SUSP"}}, "2");
        else Preenche(TresPeriodos(), "30");
        janela->TxtGarantia->setText(QStringLiteral("150"));
        if (calculadoAntes) {
            // Both answers are prepared, as the data set decides which question comes: "three" is
            // asked for the method, "three periods" for the threshold.
            roteiro->metodo = 0;
            roteiro->limite = 90;
            janela->cmdCalc->click();
            QVERIFY(janela->Graf->isEnabled());
            QVERIFY(!janela->TxtProb->text().trimmed().isEmpty());
            janela->PicGraf->GaranteImagem();
            janela->PicGraf->Imagem().fill(Qt::red);  // what the chart showed
        }
        // An edit made after the last good Calc. If the cancelled Calc stored what it had read
        // before asking, g would differ from the copy taken below. The edit also leaves the window
        // marked as modified, which is checked before the click.
        janela->TxtTitul->setText(QStringLiteral("changed"));  // not calculated yet, and stays so
        // A cell in the middle of the data, so that a Calc which moved the current cell while
        // reading the rows would be caught.
        janela->Grade->DefineCelula(2, 1);
        // A copy of the whole analysis state, compared with == at the end, so a change in any
        // member that comparison covers counts, not just in those shown on screen.
        const Graficos antes = g;
        QStringList caixas;
        for (int k = 1; k <= 3; ++k) caixas << Coluna(k);
        for (QLineEdit* c : {janela->TxtProb, janela->TxtLI, janela->TxtLS}) caixas << c->text();
        // QImage copies share their pixels until one of them is written to, so this keeps the
        // picture as it is now even if the chart is painted later.
        const QImage grafico = janela->PicGraf->Imagem();
        const bool modificado = janela->isWindowModified();
        QVERIFY(modificado);
        const int desenhados = desenhos;
        // The good Calc may have asked questions of its own; the counts must cover the cancelled
        // one alone.
        roteiro->perguntasLimite = roteiro->perguntasMetodo = 0;
        // Used where the threshold question is asked but not cancelled: the split is declined and
        // the method question follows.
        roteiro->limite = -1;
        roteiro->cancelaLimite = cancelaLimite;
        roteiro->cancelaMetodo = !cancelaLimite;

        janela->cmdCalc->click();

        QCOMPARE(roteiro->perguntasLimite, perguntasLimite);
        QCOMPARE(roteiro->perguntasMetodo, perguntasMetodo);
        QVERIFY(roteiro->mensagens.isEmpty());
        QVERIFY(g == antes);
        QStringList depois;
        for (int k = 1; k <= 3; ++k) depois << Coluna(k);
        for (QLineEdit* c : {janela->TxtProb, janela->TxtLI, janela->TxtLS}) depois << c->text();
        QCOMPARE(depois, caixas);
        QVERIFY(janela->PicGraf->Imagem() == grafico);
        // Refresh is available exactly when a good Calc came before; the cancelled one neither
        // enables nor disables it.
        QCOMPARE(janela->Graf->isEnabled(), calculadoAntes);
        QCOMPARE(janela->Grade->Row(), 2);
        QCOMPARE(janela->Grade->Col(), 1);
        QCOMPARE(janela->isWindowModified(), modificado);
        QCOMPARE(desenhos, desenhados);
        QVERIFY(janela->cursor().shape() != Qt::WaitCursor);
    }

    // A row Calc refuses (its quantity or From cell) becomes the grid's current cell, scrolled
    // into view under the message that names it.
    void linhaRecusadaFicaAtual_data() {
        QTest::addColumn<QStringList>("celulas");  // time, label, quantity, from of row 250
        // The grid column that must become current: 2 is the quantity and 3 is From.
        QTest::addColumn<int>("coluna");
        QTest::addColumn<QString>("inicio");  // the message's Portuguese start
        QTest::newRow("quantity not a whole number") << QStringList{"350", "", "2.5", ""} << 2
                                                     << "Linha 250: a quantidade \"2.5\"";
        QTest::newRow("From not a number") << QStringList{"350", "", "", "abc"} << 3 << "Linha 250: Desde \"abc\"";
        // From is 100 and so below the time of 350, which would be accepted on a failure; the row
        // is refused because a suspension has no starting inspection.
        QTest::newRow("From on a suspension") << QStringList{"350", "SUSP", "", "100"} << 3
                                              << QString::fromUtf8("Linha 250: uma suspensão");
        QTest::newRow("From not below the time") << QStringList{"350", "", "", "400"} << 3
                                                 << QString::fromUtf8("Linha 250: Desde \"400\" não é menor");
    }
    void linhaRecusadaFicaAtual() {
        QFETCH(QStringList, celulas);
        QFETCH(int, coluna);
        QFETCH(QString, inicio);
        // The window has to be on screen, as the grid's viewport and cell rectangles are only
        // meaningful once it has been laid out.
        janela->show();
        QVERIFY(QTest::qWaitForWindowExposed(janela.get()));
        std::vector<LinhaGrade> linhas(300);
        // Row n gets the time n, so all the other rows are valid and the message can only be about
        // the row replaced below.
        for (std::size_t r = 0; r < linhas.size(); ++r) linhas[r].tempo = std::to_string(r + 1);
        // Index 249 is grid row 250, as the vector counts from 0 and the grid's data rows from 1.
        linhas[249] = {celulas[0].toStdString(), celulas[1].toStdString(), celulas[2].toStdString(),
                       celulas[3].toStdString()};
        janela->Grade->DefineLinhas(linhas);
        // One unit per row, so the sample size matches the 300 rows and cannot be the reason for
        // the refusal.
        janela->TxtAmostra->setText(QStringLiteral("300"));
        // Starts at the top, with row 250 far out of view, so the scrolling checked below must
        // have been done by Calc.
        janela->Grade->DefineCelula(1, 0);
        janela->cmdCalc->click();
        QCOMPARE(roteiro->mensagens.size(), 1);
        QVERIFY2(roteiro->mensagens[0].texto.startsWith(inicio), qPrintable(roteiro->mensagens[0].texto));
        QCOMPARE(janela->Grade->Row(), 250);
        QCOMPARE(janela->Grade->Col(), coluna);
        const QRect celula = janela->Grade->visualRect(janela->Grade->currentIndex());
        // The whole cell must lie inside the viewport; one cut off at the edge does not pass.
        QVERIFY(janela->Grade->viewport()->rect().contains(celula));
        QVERIFY(!janela->Graf->isEnabled());
    }

    void amostraArredondaMetadeParaPar_data() {
        QTest::addColumn<QString>("amostra");
        QTest::addColumn<int>("tamanho");
        // Both rows are needed: rounding halves up would give 3 for 2,5, and cutting the fraction
        // off would give 3 for 3,5. They also show that a decimal comma is accepted.
        QTest::newRow("2,5 gives 2") << "2,5" << 2;
        QTest::newRow("3,5 gives 4") << "3,5" << 4;
    }
    void amostraArredondaMetadeParaPar() {
        QFETCH(QString, amostra);
        QFETCH(int, tamanho);
        Preenche({{"100", ""}, {"200", ""}}, amostra);
        janela->cmdCalc->click();
        QCOMPARE(int(g.dados.TamAmostra), tamanho);
    }

    // Refresh reads the warranty and life boxes anew; an empty life box leaves its row alone.
    void atualizaSoGarantia() {
        Preenche({{"100", ""}, {"200", ""}, {"400", ""}}, "3");
        janela->cmdCalc->click();
        // Marks the second survival row after Calc has run, so any writing to it by Refresh would
        // show.
        janela->TxtProb2->setText(QStringLiteral("kept"));
        janela->TxtLI2->setText(QStringLiteral("kept"));
        janela->TxtLS2->setText(QStringLiteral("kept"));
        janela->TxtGarantia->setText(QStringLiteral("100"));
        // setCurrentIndex does not emit activated, the signal of a user's choice; the new chart is
        // picked up when Refresh is clicked below.
        janela->cmbGraphics->setCurrentIndex(2);

        bool ocupadoAoDesenhar = false;
        // Replaces the hook of init, so desenhos stands still from here on. A QCOMPARE that fails
        // in here returns from the hook only: the failure is recorded and the test body carries
        // on.
        janela->DefineDesenhoGrafico([&](AreaGrafico& area, int indice, const Retangulo& r) {
            ocupadoAoDesenhar = janela->cursor().shape() == Qt::WaitCursor;
            ultimoGrafico = indice;
            // Compares addresses: the hook must get the window's own chart area, not a copy or
            // another surface.
            QCOMPARE(&area, janela->PicGraf);
            QCOMPARE(g.opcoes.TempoGarantia, 100.0f);  // read before the chart is drawn
            QCOMPARE(r.X0, std::int16_t(800));
            QCOMPARE(r.Y0, std::int16_t(320));
            QCOMPARE(r.X1, std::int16_t(5900));
            QCOMPARE(r.Y1, std::int16_t(3470));
        });
        janela->Graf->click();

        QVERIFY(ocupadoAoDesenhar);
        QVERIFY(janela->cursor().shape() != Qt::WaitCursor);
        QCOMPARE(ultimoGrafico, 2);
        QVERIFY(janela->PicGraf->AutoRedraw());
        QVERIFY(janela->TxtProb->text().endsWith(QLatin1Char('%')));
        QVERIFY(!janela->TxtLI->text().isEmpty());
        QVERIFY(!janela->TxtLS->text().isEmpty());
        QCOMPARE(janela->TxtProb2->text(), QStringLiteral("kept"));
        QCOMPARE(janela->TxtLI2->text(), QStringLiteral("kept"));
        QCOMPARE(janela->TxtLS2->text(), QStringLiteral("kept"));
        // Nothing was typed into the life box, so the time it stands for stays 0.
        QCOMPARE(g.opcoes.TempoVida, 0.0f);
    }

    void atualizaSobreviveAFalhaDoGrafico() {
        Preenche({{"100", ""}, {"200", ""}, {"400", ""}}, "3");
        janela->TxtVida->setText(QStringLiteral("150"));
        // Throws in place of drawing. The exception must be caught on the way out of Calc, as Qt
        // does not support exceptions passing through its signal and event code.
        janela->DefineDesenhoGrafico([](AreaGrafico&, int, const Retangulo&) { throw std::runtime_error("chart failed"); });
        janela->cmdCalc->click();
        QVERIFY(janela->Graf->isEnabled());
        // The life row is filled although the chart failed, and Refresh stays enabled: a drawing
        // error does not undo the analysis.
        QVERIFY(janela->TxtProb2->text().endsWith(QLatin1Char('%')));
        QVERIFY(janela->cursor().shape() != Qt::WaitCursor);
    }

    void seletorDeGraficos() {
        janela->FuTipo[2]->trigger();
        QCOMPARE(janela->cmbGraphics->currentIndex(), 2);
        // Exactly one menu item may be checked, and the chart list has followed it although the
        // choice was made in the menu.
        for (int k = 0; k < 4; ++k) QCOMPARE(janela->FuTipo[k]->isChecked(), k == 2);
        QCOMPARE(desenhos, 0);  // nothing to draw before a calculation

        Preenche({{"100", ""}, {"200", ""}, {"400", ""}}, "3");
        janela->cmdCalc->click();
        janela->cmbGraphics->setCurrentIndex(3);
        // Setting the index from code does not emit activated, so the test sends it to play the
        // user's choice. That signal is what redraws the chart and moves the mark in the menu.
        emit janela->cmbGraphics->activated(3);
        QCOMPARE(ultimoGrafico, 3);
        QVERIFY(janela->FuTipo[3]->isChecked());
        QVERIFY(!janela->FuTipo[2]->isChecked());
    }

    void menusSeguemCalculo() {
        // The items take their enabled state as the menu opens, so the signal is sent again after
        // Calc; without the second pair the items would still show the earlier state.
        emit janela->MnArquivo->aboutToShow();
        emit janela->MnFormat->aboutToShow();
        QVERIFY(!janela->FuPrint->isEnabled());
        QVERIFY(!janela->FuEscalas->isEnabled());
        Preenche({{"100", ""}, {"200", ""}, {"400", ""}}, "3");
        janela->cmdCalc->click();
        emit janela->MnArquivo->aboutToShow();
        emit janela->MnFormat->aboutToShow();
        QVERIFY(janela->FuPrint->isEnabled());
        QVERIFY(janela->FuEscalas->isEnabled());
    }

    // A few controls of each kind; both directions of the switch, both ways of choosing.
    void idioma_data() {
        QTest::addColumn<QString>("controle");
        QTest::addColumn<QString>("ingles");
        QTest::addColumn<QString>("portugues");
        // The control's name serves both as the name of the data row and as the key the test looks
        // it up by. The texts are read as UTF-8 because of their accents.
        auto linha = [](const char* nome, const char* en, const char* pt) {
            QTest::newRow(nome) << QString::fromLatin1(nome) << QString::fromUtf8(en) << QString::fromUtf8(pt);
        };
        linha("Graf", "Refresh", "Atualizar");
        linha("LblBeta", "  Shape parameter:", "  Fator de forma:");
        linha("LblTempo", "  Period (Start/finish):", "  Período (Início/fim):");
        linha("LblSobrev", "Survivor probability:", "Probabilidade de Sobrevivencia:");
        linha("LblLS", "Upper Limit", "Limite Sup.");
        linha("LblUtil", "Constant", "Vida útil");
        linha("tip 6", "Copy Graphics/Table", "Copiar Gráfico/Tabela");
        linha("tip 12", "View all graphics", "Ver todos os gráficos");
        linha("tip 14", "About Orvanta", "Sobre o Orvanta");
        linha("MnView", "&View", "E&xibir");
        linha("MnHelp", "&Help", "Aj&uda");
        linha("FuExit", "E&xit", "Sai&r");
        linha("FuTipo(3)", "Ha&zard function", "&Taxa de falhas");
        linha("FuIdioma(1)", "&Portuguese", "&Português");
        linha("FuEscalas", "&Graphics", "&Graficos");
        linha("MnFerramentas", "&Tools", "Fe&rramentas");
        linha("FuPlano", "&Test plan...", "&Plano de ensaio...");
        linha("FuComparar", "Compare &with...", "Com&parar com...");
    }
    void idioma() {
        QFETCH(QString, controle);
        QFETCH(QString, ingles);
        QFETCH(QString, portugues);
        // Looks the control up anew on each call and returns its present text. "tip 6" means the
        // tooltip at toolbar position 6; any other name is tried as the object name of a button, a
        // label, a menu and then an action. A name that matches nothing gives a text equal to no
        // expected one, so a mistyped row fails with a readable message.
        auto texto = [&]() -> QString {
            if (controle.startsWith(QLatin1String("tip ")))
                return janela->BotaoPosicao(controle.mid(4).toInt())->toolTip();
            if (auto* b = janela->findChild<QPushButton*>(controle)) return b->text();
            if (auto* l = janela->findChild<QLabel*>(controle)) return l->text();
            if (auto* m = janela->findChild<QMenu*>(controle)) return m->title();
            if (auto* a = janela->findChild<QAction*>(controle)) return a->text();
            return QStringLiteral("<no control>");
        };
        QCOMPARE(texto(), ingles);

        janela->cmbLanguage->setCurrentIndex(1);
        // Sent by hand, as the line above changes the list without emitting the signal of a user's
        // choice.
        emit janela->cmbLanguage->activated(1);
        QCOMPARE(texto(), portugues);
        QVERIFY(g.Idioma == Idioma::Portugues);
        QVERIFY(janela->FuIdioma[1]->isChecked());
        QVERIFY(!janela->FuIdioma[0]->isChecked());

        // Goes back by the other route, the menu, and the language list has to follow it.
        janela->FuIdioma[0]->trigger();
        QCOMPARE(janela->cmbLanguage->currentIndex(), 0);
        QVERIFY(g.Idioma == Idioma::Ingles);
        QVERIFY(janela->FuIdioma[0]->isChecked());
        QVERIFY(!janela->FuIdioma[1]->isChecked());
        QCOMPARE(texto(), ingles);
    }

    void idiomaNaoMexeNoResto() {
        Preenche({{"100", ""}, {"200", ""}, {"400", ""}}, "3");
        janela->cmdCalc->click();
        const QStringList resultado = Coluna(3);
        // Counted after Calc, which draws once itself, so the comparison below isolates the
        // language switch.
        const int antes = desenhos;
        janela->FuIdioma[1]->trigger();
        QCOMPARE(Coluna(3), resultado);
        QCOMPARE(janela->Grade->TextMatrix(1, 0), QStringLiteral("100"));
        // This header names the unit, which is the user's entry and not interface text.
        QCOMPARE(janela->Grade->TextMatrix(0, 0), QStringLiteral(" Hs"));
        QCOMPARE(desenhos, antes);
        // From here on, texts that stay the same in both languages: some are English throughout,
        // others carry both languages in one string.
        QCOMPARE(janela->cmdCalc->text(), QStringLiteral("Calc"));
        QCOMPARE(janela->cmdCalc->toolTip(), QStringLiteral("Calculate the Statistic"));
        QCOMPARE(janela->cmbLanguage->toolTip(), QStringLiteral("Language"));
        QCOMPARE(janela->cmbGraphics->toolTip(), QStringLiteral("Select Graphic"));
        QCOMPARE(janela->cmbGraphics->itemText(0), QStringLiteral("Survivor Curve    (Curva de Sobreviv.)"));
        QCOMPARE(janela->Label1[0]->text(), QStringLiteral("(   )"));
    }

    // Every label, menu, menu item and toolbar tip has its text in each language, and going back
    // to English gives back the very texts of the start: no control is left out of the switch.
    void todoTextoNosDoisIdiomas() {
        // Collects each text as name=text. An empty text then ends in "=", which the last loop
        // looks for, and a failing comparison names its control. Widgets are searched among direct
        // children only, so labels nested inside other controls do not enter the list.
        auto textos = [this] {
            QStringList t;
            for (auto* l : janela->centralWidget()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
                t << l->objectName() + QLatin1Char('=') + l->text();
            for (QMenu* m : janela->findChildren<QMenu*>(Qt::FindDirectChildrenOnly)) {
                t << m->objectName() + QLatin1Char('=') + m->title();
                for (QAction* a : m->actions())
                    if (!a->isSeparator()) t << a->objectName() + QLatin1Char('=') + a->text();
            }
            for (int p = 1; p <= 14; ++p)
                if (!janela->BotaoPosicao(p)->isSeparator())
                    t << QStringLiteral("tip %1=").arg(p) + janela->BotaoPosicao(p)->toolTip();
            return t;
        };
        const QStringList ingles = textos();
        janela->FuIdioma[1]->trigger();
        const QStringList portugues = textos();
        janela->FuIdioma[0]->trigger();
        QCOMPARE(textos(), ingles);
        QCOMPARE(portugues.size(), ingles.size());
        // Checks both lists, since a text missing in one language alone would leave the sizes
        // equal.
        for (const QStringList& lista : {ingles, portugues})
            for (const QString& t : lista) QVERIFY2(!t.endsWith(QLatin1Char('=')), qPrintable(t));
    }

    // A command in a menu and on the toolbar is one action; Print's and Paste's buttons are their
    // own, as their state differs from the item's: Print is offered without a calculation, and
    // Paste's button follows the clipboard while the Edit menu offers Paste rows with Cut rows.
    // The menus show no pictures; the toolbar's buttons keep theirs when their actions change.
    void acaoPorComando() {
        // Compares pointers: the toolbar and the menu must hold the very same action, so enabling
        // it in one place enables it in the other.
        QCOMPARE(janela->Botao("New"), janela->FuNew);
        QCOMPARE(janela->Botao("Open"), janela->FuOpen);
        QCOMPARE(janela->Botao("Save"), janela->FuSave);
        QCOMPARE(janela->Botao("DelRow"), janela->FuDelRow);
        QCOMPARE(janela->Botao("Help"), janela->FuHelp);

        emit janela->MnArquivo->aboutToShow();
        QVERIFY(!janela->FuPrint->isEnabled());
        QVERIFY(janela->Botao("Print")->isEnabled());
        // Sets the two toolbar actions to opposite states by hand, so the outcome does not depend
        // on what the clipboard happens to hold. Opening the Edit menu must then enable its own
        // Paste item and leave the button disabled.
        janela->Botao("DelRow")->setEnabled(true);
        janela->Botao("Paste")->setEnabled(false);
        emit janela->MnEdit->aboutToShow();
        QVERIFY(janela->FuPaste->isEnabled());
        QVERIFY(!janela->Botao("Paste")->isEnabled());

        // Changing the texts makes each action notify the widgets that show it; the checks that
        // follow make sure the pictures survive that update.
        janela->FuIdioma[1]->trigger();
        for (QMenu* m : janela->findChildren<QMenu*>(Qt::FindDirectChildrenOnly))
            for (QAction* a : m->actions())
                QVERIFY2(a->icon().isNull() || !a->isIconVisibleInMenu(), qPrintable(a->text()));
        for (int p = 1; p <= 14; ++p) {
            QAction* a = janela->BotaoPosicao(p);
            if (a->isSeparator()) continue;
            // Asks the button itself and not its action, since the picture has to be on the button
            // even where the action has none.
            const auto* botao = qobject_cast<QToolButton*>(janela->BFerr->widgetForAction(a));
            QVERIFY2(botao && !botao->icon().isNull(), qPrintable(a->objectName()));
        }
    }

    // Qt's own dialogs speak the interface's language: the standard buttons, the file dialog's
    // words and the print preview's, in Portuguese while Portuguese is chosen and back in English.
    void dialogosDoQtNoIdioma() {
        // Builds a new button box on each call, so its texts come from the translation in force at
        // that moment. The other two strings are looked up directly by their Qt context, with no
        // dialog opened.
        auto textos = [] {
            QDialogButtonBox caixa(QDialogButtonBox::Cancel | QDialogButtonBox::Save);
            return QStringList{caixa.button(QDialogButtonBox::Cancel)->text(), caixa.button(QDialogButtonBox::Save)->text(),
                               QCoreApplication::translate("QFileDialog", "Look in:"),
                               QCoreApplication::translate("QPrintPreviewDialog", "Print")};
        };
        const QStringList ingles = textos();
        QCOMPARE(ingles, (QStringList{"Cancel", "Save", "Look in:", "Print"}));
        janela->FuIdioma[1]->trigger();
        const QStringList portugues = textos();
        QCOMPARE(portugues.value(0), QStringLiteral("Cancelar"));
        QCOMPARE(portugues.value(1), QStringLiteral("Salvar"));
        // The two looked-up texts need only differ from the English ones; their exact wording is
        // left to Qt's translation.
        for (int i = 2; i < ingles.size(); ++i) QVERIFY2(portugues[i] != ingles[i], qPrintable(portugues[i]));
        janela->FuIdioma[0]->trigger();
        QCOMPARE(textos(), ingles);
    }

    // In either language each key of the menu bar and of each menu opens one thing: Alt+F or a
    // letter in the File menu is never shared.
    void teclasDosMenusUnicas() {
        for (int idioma : {0, 1}) {
            janela->SelecionaIdioma(idioma);
            // The first list is the menu bar itself; one list for each menu is added after it, as
            // keys compete only within the bar or within one open menu.
            QList<QList<QAction*>> listas{janela->menuBar()->actions()};
            for (QAction* m : janela->menuBar()->actions())
                if (m->menu()) listas << m->menu()->actions();
            for (const QList<QAction*>& lista : listas) {
                // Starts empty for each list, so the same letter may be used again in another
                // menu. It keeps the text that took the key, to name both entries when they clash.
                QMap<QChar, QString> vistas;
                for (QAction* a : lista) {
                    const QString t = a->text();
                    const qsizetype e = t.indexOf(QLatin1Char('&'));
                    // Leaves out entries that claim no key: separators, texts without "&" and
                    // texts where "&" is the last character, which would make the next line read
                    // past the end.
                    if (a->isSeparator() || e < 0 || e + 1 >= t.size()) continue;
                    // The letter after "&" is the key: "E&xit" has "&" at index 1 and gives "x".
                    // Case is dropped because Alt+F and Alt+f are the same key.
                    const QChar tecla = t[e + 1].toLower();
                    QVERIFY2(!vistas.contains(tecla), qPrintable(vistas.value(tecla) + QStringLiteral(" / ") + t));
                    vistas[tecla] = t;
                }
            }
        }
    }

    // The grid's time and label headers say what their columns hold, in the interface's language.
    void dicasDosCabecalhos() {
        // Tooltips are read from the model under the tooltip role, as the header view would do;
        // the model must therefore give the text of the current language on each request.
        QAbstractItemModel* m = janela->Grade->model();
        QVERIFY(m->headerData(0, Qt::Horizontal, Qt::ToolTipRole).toString().startsWith(QStringLiteral("Time: when the unit failed")));
        QVERIFY(m->headerData(1, Qt::Horizontal, Qt::ToolTipRole).toString().contains(QStringLiteral("SUSP marks a suspension")));
        janela->SelecionaIdioma(1);
        QVERIFY(m->headerData(0, Qt::Horizontal, Qt::ToolTipRole).toString().startsWith(QStringLiteral("Tempo: quando")));
        QVERIFY(m->headerData(1, Qt::Horizontal, Qt::ToolTipRole).toString().contains(QStringLiteral("SUSP marca uma suspensão")));
    }
};

// Supplies main(): it creates the application object the widgets need and runs the tests of this
// class. The include after it holds the code moc generates, required here because the Q_OBJECT
// class is defined in a source file and not in a header.
QTEST_MAIN(JanelaTest)
#include "janela_test.moc"
