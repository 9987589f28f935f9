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

#include <memory>

#include "detalhes.h"
#include "detalhes_janela.h"
#include "fluxo.h"
#include "numeros.h"
#include "orv6.h"
#include "apoio_janela.h"
#include "roteiro.h"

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
        const int k = Classifica_Periodo(g.Beta[1] > 0 ? g.Beta[1] : g.Beta[2] > 0 ? g.Beta[2] : g.Beta[3]);
        QCOMPARE(Celula(d, 0, 2, 1), janela->B[static_cast<std::size_t>(k)]->text());
        const DetalhesAnalise esperado =
            Calcula_Detalhes(g, Pontos_Da_Entrada({janela->Grade->LinhasDados(), "13", "0"}), 0.90);
        QVERIFY(esperado.mle && esperado.mle->fisher);
        QCOMPARE(Celula(d, 1, 0, 2), QString::fromStdString(TextoGeral7(esperado.mle->fisher->beta.inferior)));
        QCOMPARE(d->Tabela[2]->rowCount(), 4);  // B1, B5, B10, B50
        QCOMPARE(Celula(d, 2, 2, 0), QStringLiteral("B10"));
    }

    // A wider level widens the bounds; the user's percentage adds its B-life.
    void nivelEPercentual() {
        Calcula();
        JanelaDetalhes* d = Abre();
        QCOMPARE(d->CmbConfianca->currentText(), QStringLiteral("90 %"));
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
    }

    void usarECopiar() {
        Calcula();
        JanelaDetalhes* d = Abre();
        // The times bend like a Weibull with a minimum life of 100: the line is straightest there.
        QVERIFY(d->BtnUsar->isEnabled());
        d->BtnUsar->click();
        const float gama = Converte_Numero(janela->VidaMin->text().toStdString());
        QVERIFY2(gama > 90 && gama < 119, qPrintable(janela->VidaMin->text()));  // below the first time
        janela->cmdCalc->click();
        QVERIFY(roteiro->mensagens.isEmpty());
        d->BtnCopiar->click();
        const QString copiado = QGuiApplication::clipboard()->text();
        QVERIFY(copiado.startsWith(QStringLiteral("Estimation methods")));
        QVERIFY(copiado.contains(QStringLiteral("Maximum likelihood\t")));
        QVERIFY(copiado.contains(QStringLiteral("\r\n")));
    }

    void trocaDeIdioma() {
        Calcula();
        JanelaDetalhes* d = Abre();
        janela->FuIdioma[1]->trigger();
        QCOMPARE(d->windowTitle(), QStringLiteral("Detalhes da análise"));
        QVERIFY(d->Titulos[0]->text().startsWith(QStringLiteral("Métodos de estimação")));
        QCOMPARE(Celula(d, 0, 2, 0), QStringLiteral("Máxima verossimilhança"));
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
        QVERIFY(Celula(d, 0, 2, 1).contains(QStringLiteral("0.001 to 30")));
        QVERIFY(!d->Tabelas()[1].motivo.empty());
        QCOMPARE(d->Tabela[1]->rowCount(), 1);
    }
};

QTEST_MAIN(DetalhesTest)
#include "detalhes_test.moc"
