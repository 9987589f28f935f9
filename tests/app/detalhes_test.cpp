// The analysis-details window as a user meets it: enabled with a calculation, the engine's
// numbers in its tables, the level and the user's percentage, Use and Copy, the language switch,
// and never a stale value after New or a failed Calc.
#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

#include <cmath>
#include <memory>

#include "detalhes.h"
#include "detalhes_janela.h"
#include "fluxo.h"
#include "numeros.h"
#include "orv6.h"
#include "apoio_janela.h"
#include "roteiro.h"
#include "twips.h"

using namespace orv;

class DetalhesTest : public QObject, public teste::JanelaComRoteiro {
    Q_OBJECT

private:

    // Twelve failures at the median ranks of a Weibull with minimum life 100 (shape 1.2, scale
    // 200) and a unit still running, by maximum likelihood.
    void Calcula(const QStringList& tempos = {"119", "141", "162", "184", "208", "233", "262", "295", "334", "384",
                                               "454", "582", "600 SUSP"}) {
        for (int i = 0; i < tempos.size(); ++i) {
            const QStringList partes = tempos[i].split(QLatin1Char(' '));
            janela->Grade->DefineTextMatrix(i + 1, 0, partes[0]);
            janela->Grade->DefineTextMatrix(i + 1, 1, partes.value(1));
        }
        janela->TxtAmostra->setText(QString::number(tempos.size()));
        roteiro->limite = -1;
        roteiro->metodo = 1;
        janela->cmdCalc->click();
    }
    JanelaDetalhes* Abre() {
        janela->FuDetalhes->trigger();
        return janela->Detalhes();
    }
    static QString Celula(const JanelaDetalhes* d, int tabela, int linha, int coluna) {
        const QTableWidgetItem* item = d->Tabela[static_cast<std::size_t>(tabela)]->item(linha, coluna);
        return item ? item->text() : QString();
    }
    // Every cell after a row's name is empty or wholly a number: no sentence in a number column.
    static void SoNumeros(const JanelaDetalhes* d) {
        for (const TabelaDetalhes& t : d->Tabelas())
            for (const auto& linha : t.linhas)
                for (std::size_t c = 1; c < linha.size(); ++c) {
                    const LeituraNumero n = Le_Numero(linha[c]);
                    QVERIFY2(linha[c].empty() || (n.numero && n.inteiro), linha[c].c_str());
                }
    }

private slots:
    void init() {
        CriaJanela();
    }
    void cleanup() { janela.reset(); }

    void habilitadoComCalculo() {
        QVERIFY(!janela->FuDetalhes->isEnabled());
        janela->FuDetalhes->trigger();
        QVERIFY(!janela->Detalhes());  // nothing to show yet
        QCOMPARE(janela->FuDetalhes->shortcut(), QKeySequence(QStringLiteral("Ctrl+D")));
        Calcula();
        QVERIFY(janela->FuDetalhes->isEnabled());
        QCOMPARE(janela->FuDetalhes->text(), QStringLiteral("&Analysis details..."));
        JanelaDetalhes* d = Abre();
        QVERIFY(d && d->isVisible() && !d->isModal());
    }

    // The window shows what the engine computes for the calculated study: the likelihood row
    // carries the result table's shape parameter.
    void numerosDoMotor() {
        Calcula();
        JanelaDetalhes* d = Abre();
        const int k = Classifica_Periodo(g.resultados.Beta[1] > 0 ? g.resultados.Beta[1] : g.resultados.Beta[2] > 0 ? g.resultados.Beta[2] : g.resultados.Beta[3]);
        QCOMPARE(Celula(d, 0, 2, 1), janela->B[static_cast<std::size_t>(k)]->text());
        const DetalhesAnalise esperado =
            Calcula_Detalhes(g, Pontos_Da_Entrada({janela->Grade->LinhasDados(), "13", "0"}), 0.90);
        QVERIFY(esperado.mle && esperado.mle->fisher);
        QCOMPARE(Celula(d, 1, 0, 2), QString::fromStdString(TextoGeral7(esperado.mle->fisher->beta.inferior)));
        QCOMPARE(d->Tabela[2]->rowCount(), 4);  // B1, B5, B10, B50
        QCOMPARE(Celula(d, 2, 2, 0), QStringLiteral("B10"));
    }

    // A Weibayes study adds its table, one-sided at the run's level whatever the window's level;
    // another study's details hide it again.
    void tabelaWeibayes() {
        janela->Grade->DefineTextMatrix(1, 0, QStringLiteral("40000"));
        janela->Grade->DefineTextMatrix(1, 1, QStringLiteral("SUSP"));
        janela->Grade->DefineTextMatrix(2, 0, QStringLiteral("20000"));
        janela->Grade->DefineTextMatrix(2, 1, QStringLiteral("SUSP"));
        janela->TxtAmostra->setText(QStringLiteral("5"));
        roteiro->metodo = 2;
        roteiro->forma = 2.0f;
        janela->cmdCalc->click();
        JanelaDetalhes* d = Abre();
        QVERIFY(d);
        QVERIFY(d->Tabela[4]->isVisible());
        QVERIFY(d->Titulos[4]->text().contains(QStringLiteral("one-sided at 90 %")));
        QCOMPARE(d->Tabela[4]->rowCount(), 7);  // beta, failures, eta, B1, B5, B10, B50
        // The survival caption says what its limit is, as the report does.
        QCOMPARE(janela->LblSobrev->text(), QStringLiteral("Survivor probability (lower limit one-sided, 90 %):"));
        QVERIFY(janela->LblLI->toolTip().startsWith(QStringLiteral("Limits: lower only, one-sided 90 %")));
        const QString eta = Celula(d, 4, 2, 2);
        d->CmbConfianca->setCurrentIndex(d->CmbConfianca->findText(QStringLiteral("99 %")));
        QVERIFY(d->Titulos[4]->text().contains(QStringLiteral("one-sided at 90 %")));
        QCOMPARE(Celula(d, 4, 2, 2), eta);
        QVERIFY(d->Titulos[1]->text().contains(QStringLiteral("two-sided 99 %")));
        QCOMPARE(Celula(d, 4, 1, 1), QStringLiteral("0"));
        SoNumeros(d);
        d->close();

        Calcula();
        d = Abre();
        QVERIFY(!d->Tabela[4]->isVisible());
        QVERIFY(d->Tabela[0]->isVisible());
    }

    // A wider level widens the bounds; the user's percentage adds its B-life.
    void nivelEPercentual() {
        Calcula();
        JanelaDetalhes* d = Abre();
        QCOMPARE(d->CmbConfianca->currentText(), QStringLiteral("90 %"));
        QStringList niveis;
        for (int i = 0; i < d->CmbConfianca->count(); ++i) niveis << d->CmbConfianca->itemText(i);
        QCOMPARE(niveis, (QStringList{"80 %", "90 %", "95 %", "99 %"}));  // ascending
        QVERIFY(d->Titulos[1]->text().contains(QStringLiteral("two-sided 90 %")));
        auto largura = [d] {
            return Converte_Numero(Celula(d, 1, 0, 3).toStdString()) - Converte_Numero(Celula(d, 1, 0, 2).toStdString());
        };
        const float a90 = largura();
        d->CmbConfianca->setCurrentIndex(d->CmbConfianca->findText(QStringLiteral("99 %")));
        QVERIFY(largura() > a90);
        QVERIFY(d->Titulos[1]->text().contains(QStringLiteral("99 %")));

        d->TxtPercentual->setText(QStringLiteral("2,5"));  // a comma counts as the decimal point
        emit d->TxtPercentual->editingFinished();
        QCOMPARE(d->Tabela[2]->rowCount(), 5);
        QVERIFY(Celula(d, 2, 4, 0).startsWith(QStringLiteral("B2")));
        QCOMPARE(d->LblPercentualInvalido->text(), QString());
    }

    // A printed details page is the window's: its level and the B-life typed there.
    void paginaImpressaComoAJanela() {
        Calcula();
        JanelaDetalhes* d = Abre();
        d->CmbConfianca->setCurrentIndex(d->CmbConfianca->findText(QStringLiteral("95 %")));
        d->TxtPercentual->setText(QStringLiteral("2.5"));
        emit d->TxtPercentual->editingFinished();
        janela->FuPrint->trigger();
        QCOMPARE(roteiro->impressoes.size(), 1);
        const DadosRelatorio& dados = roteiro->impressoes[0].dados;
        QVERIFY(dados.fonteDetalhes);
        const DetalhesEscritos pagina = dados.fonteDetalhes();
        QCOMPARE(pagina.tabelas.size(), d->Tabelas().size());
        for (std::size_t i = 0; i < pagina.tabelas.size(); ++i) QCOMPARE(pagina.tabelas[i].titulo, d->Tabelas()[i].titulo);
        QVERIFY(pagina.tabelas[1].titulo.find("two-sided 95 %") != std::string::npos);
        QCOMPARE(pagina.tabelas[2].linhas.size(), std::size_t(5));
        QCOMPARE(pagina.tabelas[2].linhas[4][0], std::string("B2.5"));

        // In Portuguese the page writes the decimal comma, as the window does.
        janela->SelecionaIdioma(1);
        janela->FuPrint->trigger();
        const DetalhesEscritos pt = roteiro->impressoes.back().dados.fonteDetalhes();
        QCOMPARE(pt.tabelas[2].linhas[4][0], std::string("B2,5"));
        QCOMPARE(pt.tabelas[2].linhas[4], d->Tabelas()[2].linhas[4]);
    }

    // A percentage that gives no B-life is marked beside the box, not ignored in silence.
    void percentualInvalido_data() {
        QTest::addColumn<QString>("texto");
        QTest::newRow("100") << "100";
        QTest::newRow("0") << "0";
        QTest::newRow("-5") << "-5";
        QTest::newRow("not a number") << "abc";
        QTest::newRow("a number with a tail") << "5x";
    }
    void percentualInvalido() {
        QFETCH(QString, texto);
        Calcula();
        JanelaDetalhes* d = Abre();
        d->TxtPercentual->setText(texto);
        emit d->TxtPercentual->editingFinished();
        QCOMPARE(d->Tabela[2]->rowCount(), 4);
        QCOMPARE(d->LblPercentualInvalido->text(), QStringLiteral("not a percentage between 0 and 100"));
        janela->FuIdioma[1]->trigger();
        QCOMPARE(d->LblPercentualInvalido->text(), QString::fromUtf8("não é uma porcentagem entre 0 e 100"));
        d->TxtPercentual->clear();
        emit d->TxtPercentual->editingFinished();
        QCOMPARE(d->LblPercentualInvalido->text(), QString());
    }

    // The window says what it shows: the study and its unit, the minimum life every fit uses
    // with eta measured from it, and which fit the main window shows. By hand: with a minimum
    // life of 50 the main window's characteristic life is 50 + eta, so the details' eta of the
    // likelihood fit is the box's value less 50 (to the boxes' seven digits).
    void dizOQueMostra() {
        janela->TxtUnidade->setText(QStringLiteral("h"));
        janela->VidaMin->setText(QStringLiteral("50"));
        Calcula();
        JanelaDetalhes* d = Abre();
        const auto& estudo = d->Escritos().estudo;
        QCOMPARE(estudo.size(), std::size_t{4});
        QCOMPARE(QString::fromStdString(estudo[1].second), QStringLiteral("13"));
        QCOMPARE(QString::fromStdString(estudo[2].second), QStringLiteral("h"));
        QCOMPARE(QString::fromStdString(estudo[3].first), QString::fromUtf8("Minimum life (δ):"));
        QCOMPARE(QString::fromStdString(estudo[3].second), QStringLiteral("50 h"));
        QCOMPARE(d->ValorEstudo[3]->text(), QStringLiteral("50 h"));
        QVERIFY(d->LblAvisos->text().contains(QString::fromUtf8("η is measured from it")));
        QVERIFY(d->LblAvisos->text().contains(QStringLiteral("maximum-likelihood fit (marked *)")));
        QCOMPARE(d->Tabelas()[0].destacada, 2);
        QCOMPARE(d->Tabelas()[0].cabecalho[2], std::string("η (h)"));
        QVERIFY(d->Tabela[0]->item(2, 0)->font().bold());
        const int k = Classifica_Periodo(g.resultados.BetaAtual);
        const float etaAcima = Converte_Numero(janela->VC[static_cast<std::size_t>(k)]->text().toStdString()) - 50.0f;
        QVERIFY(std::fabs(Converte_Numero(Celula(d, 0, 2, 2).toStdString()) - etaAcima) < 1e-3f * etaAcima);
        SoNumeros(d);
    }

    // Fitted by regression, the regression's row is marked and its B-lives shown beside the
    // likelihood fit's: t_p = gamma + eta (-ln(1 - p))^(1/beta) from the row's own beta and eta.
    void regressaoMostrada() {
        roteiro->metodo = 0;
        janela->VidaMin->setText(QStringLiteral("50"));
        for (int i = 0; i < 12; ++i) janela->Grade->DefineTextMatrix(i + 1, 0, QString::number(119 + 40 * i));
        janela->TxtAmostra->setText(QStringLiteral("12"));
        roteiro->limite = -1;
        janela->cmdCalc->click();
        JanelaDetalhes* d = Abre();
        QCOMPARE(d->Tabelas()[0].destacada, 0);
        QVERIFY(d->LblAvisos->text().contains(QStringLiteral("rank regression on Y (marked *)")));
        QCOMPARE(Celula(d, 0, 0, 1), janela->B[static_cast<std::size_t>(Classifica_Periodo(g.resultados.Beta[3] > 0 ? g.resultados.Beta[3] : g.resultados.Beta[2] > 0 ? g.resultados.Beta[2] : g.resultados.Beta[1]))]->text());
        const auto& cab = d->Tabelas()[2].cabecalho;
        QCOMPARE(cab.size(), std::size_t{5});
        QCOMPARE(QString::fromStdString(cab[1]), QStringLiteral("Rank regression on Y *"));
        const double beta = Converte_Numero(Celula(d, 0, 0, 1).toStdString());
        const double eta = Converte_Numero(Celula(d, 0, 0, 2).toStdString());
        const double b10 = 50 + eta * std::pow(-std::log(0.9), 1 / beta);
        QVERIFY(std::fabs(Converte_Numero(Celula(d, 2, 2, 1).toStdString()) - b10) < 1e-5 * b10);  // 7 digits of each
        SoNumeros(d);
    }

    // A study split into life periods: no row is the main window's fit, and the window says the
    // details take all failures as one population.
    void divididoEmPeriodos() {
        // 30 failures at the median ranks of three Weibull segments (early, constant, wear-out):
        // the pooled line is poor and a threshold of 95 splits them.
        const struct {
            int ate;
            double beta, eta;
        } segmentos[] = {{10, 0.6, 2000}, {20, 1.0, 900}, {30, 3.5, 900}};
        QStringList tempos;
        for (int i = 1, s = 0; i <= 30; ++i) {
            while (i > segmentos[s].ate) ++s;
            const double F = (i - 0.3) / 30.4;
            tempos << QString::number(segmentos[s].eta * std::pow(-std::log(1 - F), 1 / segmentos[s].beta), 'g', 9);
        }
        for (int i = 0; i < tempos.size(); ++i) janela->Grade->DefineTextMatrix(i + 1, 0, tempos[i]);
        janela->TxtAmostra->setText(QStringLiteral("30"));
        roteiro->limite = 95;
        janela->cmdCalc->click();
        QVERIFY(g.resultados.FimPeriodo[1] > 0 || g.resultados.FimPeriodo[2] > 0);
        JanelaDetalhes* d = Abre();
        QVERIFY(d->LblAvisos->text().contains(QStringLiteral("all failures as one population")));
        QCOMPARE(d->Tabelas()[0].destacada, -1);
        QCOMPARE(d->Tabelas()[2].cabecalho.size(), std::size_t{4});
    }

    // Beside the main window: right of it when there is room, else left, else against the
    // screen's right edge, level with its top and inside the screen.
    void aoLado_data() {
        QTest::addColumn<QRect>("principal");
        QTest::addColumn<QSize>("tamanho");
        QTest::addColumn<QPoint>("lugar");
        const QSize d(500, 700);
        QTest::newRow("room on the right") << QRect(0, 0, 780, 560) << d << QPoint(780, 0);
        QTest::newRow("room on the left only") << QRect(600, 100, 780, 560) << d << QPoint(100, 100);
        QTest::newRow("no room: the screen's right edge") << QRect(200, 50, 780, 560) << d << QPoint(780, 50);
        QTest::newRow("kept inside the screen's height") << QRect(0, 600, 780, 400) << d << QPoint(780, 324);
    }
    void aoLado() {
        QFETCH(QRect, principal);
        QFETCH(QSize, tamanho);
        QFETCH(QPoint, lugar);
        QCOMPARE(LugarAoLado(principal, tamanho, QRect(0, 0, 1280, 1024)), lugar);
    }

    void usarECopiar() {
        Calcula();
        JanelaDetalhes* d = Abre();
        // The times bend like a Weibull with a minimum life of 100: the line is straightest there.
        QVERIFY(d->BtnUsar->isEnabled());
        d->BtnUsar->click();
        const float gama = Converte_Numero(janela->VidaMin->text().toStdString());
        QVERIFY2(gama > 90 && gama < 119, qPrintable(janela->VidaMin->text()));  // below the first time
        QCOMPARE(janela->VidaMin->cursorPosition(), 0);  // the box shows the number's leading digits
        janela->TxtTitul->setText(QStringLiteral("Rig 4"));
        janela->TxtUnidade->setText(QStringLiteral("h"));
        janela->cmdCalc->click();
        QVERIFY(roteiro->mensagens.isEmpty());
        d->BtnCopiar->click();
        // The study first (title, size, unit, the minimum life in use), what is shown, then the tables.
        const QString copiado = QGuiApplication::clipboard()->text();
        const QString inicio = QStringLiteral("Title:\tRig 4\r\nSample size:\t13\r\nUnit:\th\r\n") +
                               QString::fromUtf8("Minimum life (δ):\t") + janela->VidaMin->text() + QStringLiteral(" h\r\n");
        QVERIFY2(copiado.startsWith(inicio), qPrintable(copiado.left(200)));
        QVERIFY(copiado.contains(QStringLiteral("\r\nEstimation methods (all failures)\r\n")));
        QVERIFY(copiado.contains(QStringLiteral("Maximum likelihood *\t")));

        // In Portuguese the numbers take the comma, on screen and on the clipboard.
        janela->FuIdioma[1]->trigger();
        const std::string beta = d->Tabelas()[0].linhas[2][1];
        QVERIFY2(beta.find(',') != std::string::npos && beta.find('.') == std::string::npos, beta.c_str());
        QCOMPARE(Celula(d, 0, 2, 1), QString::fromStdString(beta));
        d->BtnCopiar->click();
        QVERIFY(QGuiApplication::clipboard()->text().contains(QString::fromUtf8("Máxima verossimilhança *\t") +
                                                              QString::fromStdString(beta) + QLatin1Char('\t')));
    }

    void trocaDeIdioma() {
        Calcula();
        JanelaDetalhes* d = Abre();
        janela->FuIdioma[1]->trigger();
        QCOMPARE(d->windowTitle(), QStringLiteral("Detalhes da análise"));
        QVERIFY(d->Titulos[0]->text().startsWith(QStringLiteral("Métodos de estimação")));
        QCOMPARE(Celula(d, 0, 2, 0), QString::fromUtf8("Máxima verossimilhança *"));
        QCOMPARE(janela->FuDetalhes->text(), QStringLiteral("&Detalhes da análise..."));
        janela->FuIdioma[0]->trigger();
        QCOMPARE(d->windowTitle(), QStringLiteral("Analysis details"));
    }

    // New closes the window; a later failed Calc leaves no number of the earlier study.
    void nadaVelho() {
        Calcula();
        JanelaDetalhes* d = Abre();
        janela->FuNew->trigger();
        QVERIFY(!d->isVisible());
        QVERIFY(!janela->FuDetalhes->isEnabled());

        Calcula();
        d = Abre();
        QVERIFY(d->Tabela[0]->rowCount() == 3);
        janela->Grade->Limpa();
        janela->Grade->DefineTextMatrix(1, 0, QStringLiteral("100"));  // one failure: Calc refuses
        janela->TxtAmostra->setText(QStringLiteral("1"));
        janela->cmdCalc->click();
        QCOMPARE(roteiro->mensagens.size(), 1);
        for (const TabelaDetalhes& t : d->Tabelas()) {
            QVERIFY(t.linhas.empty());
            QCOMPARE(t.motivo, std::string("no analysis run"));
        }
        QVERIFY(!d->BtnCopiar->isEnabled());
    }

    // Current-status data at 99 % (tests/engine/referencias/sem_reta.saida.txt): the bound on beta
    // above the estimate, none below it (the cell says so, the reason is a note), and none on eta;
    // "nenhum" in Portuguese.
    void intervaloMeioAberto() {
        const char* linhas[][4] = {{"100", "", "1", "0"}, {"100", "SUSP", "4", ""}, {"200", "", "3", "0"}, {"200", "SUSP", "2", ""}};
        for (int i = 0; i < 4; ++i)
            for (int c = 0; c < 4; ++c) janela->Grade->DefineTextMatrix(i + 1, c, QString::fromUtf8(linhas[i][c]));
        janela->TxtAmostra->setText(QStringLiteral("10"));
        janela->cmdCalc->click();
        QVERIFY(janela->Graf->isEnabled());
        JanelaDetalhes* d = Abre();
        QVERIFY(d);
        d->CmbConfianca->setCurrentIndex(d->CmbConfianca->findText(QStringLiteral("99 %")));
        QCOMPARE(Celula(d, 1, 0, 4), QStringLiteral("none"));
        QVERIFY(std::fabs(Converte_Numero(Celula(d, 1, 0, 5).toStdString()) - 8.48189906807) < 1e-5);
        QCOMPARE(Celula(d, 1, 1, 4), QStringLiteral("none"));
        QCOMPARE(Celula(d, 1, 1, 5), QStringLiteral("none"));
        QVERIFY2(d->Notas[1]->text().contains(QStringLiteral("LR lower: no bound on this side")), qPrintable(d->Notas[1]->text()));
        janela->FuIdioma[1]->trigger();
        QCOMPARE(Celula(d, 1, 0, 4), QStringLiteral("nenhum"));
    }

    // Data the likelihood step refuses (a shape far above 30) by regression: the methods table
    // keeps both regressions and gives the reason where the likelihood fit would be.
    void semAjusteDeVerossimilhanca() {
        QStringList tempos;
        for (int i = 0; i < 8; ++i) tempos << QString::number(1000 + i);
        for (int i = 0; i < tempos.size(); ++i) janela->Grade->DefineTextMatrix(i + 1, 0, tempos[i]);
        janela->TxtAmostra->setText(QStringLiteral("8"));
        roteiro->metodo = 0;
        janela->cmdCalc->click();
        QVERIFY(janela->Graf->isEnabled());
        JanelaDetalhes* d = Abre();
        QVERIFY(!Celula(d, 0, 0, 1).isEmpty());
        QCOMPARE(Celula(d, 0, 2, 1), QString());  // the reason goes under the table, not in a number column
        QVERIFY(d->Notas[0]->text().contains(QStringLiteral("Maximum likelihood: ")));
        QVERIFY(d->Notas[0]->text().contains(QStringLiteral("0.001 to 30")));
        QVERIFY(!d->Tabelas()[1].motivo.empty());
        QCOMPARE(d->Tabela[1]->rowCount(), 1);
        SoNumeros(d);
        // Fitted by regression: its B-lives stand beside the missing likelihood ones.
        QCOMPARE(d->Tabela[2]->rowCount(), 4);
        QVERIFY(!Celula(d, 2, 2, 1).isEmpty());
        QCOMPARE(Celula(d, 2, 2, 2), QString());
    }
};

QTEST_MAIN(DetalhesTest)
#include "detalhes_test.moc"
