// Every window on a 1920 x 1080 screen at 150 % (1280 x 720 of logical pixels, as Xvfb with
// QT_SCALE_FACTOR=1.5 gives it): the main window, the details of a Weibayes study, the test plan,
// two studies compared and the print preview each lie inside the screen's available area, their
// buttons in reach; the preview shows all its own buttons and the details page's.
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPrintPreviewDialog>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolBar>
#include <QtTest>

#include <memory>

#include "apoio_janela.h"
#include "comparar_janela.h"
#include "detalhes_janela.h"
#include "plano_dialogo.h"
#include "textos.h"

namespace orv {
namespace {

const QString Exemplos = QStringLiteral(ORVANTA_EXEMPLOS);

// The frame of a shown window inside its screen's available area.
bool NaTela(const QWidget& janela) {
    return janela.screen()->availableGeometry().contains(janela.frameGeometry());
}

// A control wholly inside its window's visible rectangle (so on the screen with it).
bool AoAlcance(const QWidget& w) {
    const QRect r(w.mapTo(w.window(), QPoint(0, 0)), w.size());
    return w.isVisible() && w.window()->rect().contains(r);
}

QString Descreve(const QWidget& janela) {
    QString s;
    QDebug(&s) << janela.objectName() << janela.frameGeometry() << "on" << janela.screen()->availableGeometry();
    return s;
}

// The print preview shown for a moment and looked at, then closed.
class PreviaVista : public teste::ImpressaoRoteiro {
public:
    QRect quadro, tela;
    QStringList visiveis, escondidos;
    void ExecutaVisualizacao(QPrintPreviewDialog& dialogo) override {
        dialogo.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialogo));
        quadro = dialogo.frameGeometry();
        tela = dialogo.screen()->availableGeometry();
        auto* barra = dialogo.findChild<QToolBar*>();
        QVERIFY(barra);
        for (QAction* a : barra->actions()) {
            if (a->isSeparator() || !a->isVisible()) continue;
            QWidget* botao = barra->widgetForAction(a);
            (botao && botao->isVisible() ? visiveis : escondidos) << a->text();
        }
        dialogo.done(0);
    }
};

}  // namespace

class TelasTest : public QObject, public teste::JanelaComRoteiro {
    Q_OBJECT

    // A Weibayes study of ten failures and two suspensions, calculated and shown.
    void Weibayes() {
        const char* tempos[] = {"120", "190", "260", "300", "340", "410", "480", "530", "560", "650", "740", "860"};
        for (int i = 0; i < 12; ++i) {
            janela->Grade->DefineTextMatrix(i + 1, 0, QString::fromLatin1(tempos[i]));
            if (i == 3 || i == 7) janela->Grade->DefineTextMatrix(i + 1, 1, QStringLiteral("SUSP"));
        }
        janela->TxtAmostra->setText(QStringLiteral("12"));
        janela->TxtGarantia->setText(QStringLiteral("200"));
        janela->TxtVida->setText(QStringLiteral("500"));
        roteiro->limite = -1;
        roteiro->metodo = 2;
        roteiro->forma = 2.0f;
        janela->cmdCalc->click();
        QVERIFY2(g.resultados.EtaInferior > 0, qPrintable(roteiro->mensagens.value(0).texto));
    }

private slots:
    void init() {
        CriaJanela();
        janela->show();
        QVERIFY(QTest::qWaitForWindowExposed(janela.get()));
    }
    void cleanup() { janela.reset(); }

    void telaDe1280Por720() {
        const QRect r = janela->screen()->availableGeometry();
        QCOMPARE(r.size(), QSize(1280, 720));
        QVERIFY2(NaTela(*janela), qPrintable(Descreve(*janela)));
    }

    // In both languages: the tables scroll, the study, the level and the buttons stay in view.
    void detalhesDeWeibayes_data() {
        QTest::addColumn<int>("idioma");
        QTest::newRow("English") << 0;
        QTest::newRow("Portuguese") << 1;
    }
    void detalhesDeWeibayes() {
        QFETCH(int, idioma);
        janela->SelecionaIdioma(idioma);
        Weibayes();
        janela->FuDetalhes->trigger();
        JanelaDetalhes* d = janela->Detalhes();
        QVERIFY(d);
        QVERIFY(QTest::qWaitForWindowExposed(d));
        QVERIFY(d->Tabela[4]->isVisibleTo(d));  // the Weibayes table
        QVERIFY2(NaTela(*d), qPrintable(Descreve(*d)));
        for (QWidget* w : std::initializer_list<QWidget*>{d->BtnCopiar, d->BtnFechar, d->CmbConfianca, d->TxtPercentual})
            QVERIFY2(AoAlcance(*w), qPrintable(w->objectName()));
        // A percentage typed keeps it there.
        d->TxtPercentual->setText(QStringLiteral("2.5"));
        emit d->TxtPercentual->editingFinished();
        QVERIFY2(NaTela(*d), qPrintable(Descreve(*d)));
        QVERIFY(AoAlcance(*d->BtnFechar));
    }

    void planoDeEnsaio() {
        janela->FuPlano->trigger();
        DialogoPlano* p = janela->Plano();
        QVERIFY(p && QTest::qWaitForWindowExposed(p));
        p->TxtBeta->setText(QStringLiteral("1.5"));
        p->TxtConfiabilidade->setText(QStringLiteral("0.999"));
        p->TxtMissao->setText(QStringLiteral("100"));
        p->TxtConfianca->setText(QStringLiteral("0.95"));
        p->TxtTempoEnsaio->setText(QStringLiteral("1e-3"));
        p->SpnFalhas->setValue(2);
        QVERIFY(p->Plano().has_value());
        QVERIFY2(NaTela(*p), qPrintable(Descreve(*p)));
        QVERIFY(AoAlcance(*p->BtnFechar));
    }

    void comparacao() {
        janela->Abre_Arquivo(Exemplos + QStringLiteral("/bearing_rig.orv"));
        roteiro->arquivoAbrir = Exemplos + QStringLiteral("/pump_fleet.orv");
        janela->FuComparar->trigger();
        JanelaComparacao* c = janela->Comparacao();
        QVERIFY2(c, qPrintable(roteiro->mensagens.value(0).texto));
        QVERIFY(QTest::qWaitForWindowExposed(c));
        QVERIFY2(NaTela(*c), qPrintable(Descreve(*c)));
        QVERIFY(AoAlcance(*c->BtnFechar));
    }

    // The preview of a Weibayes study in either language: every button of its toolbar shows, the
    // details page's among them.
    void previa_data() { detalhesDeWeibayes_data(); }
    void previa() {
        QFETCH(int, idioma);
        janela->SelecionaIdioma(idioma);
        Weibayes();
        teste::SemImpressoras sistema;
        PreviaVista vista;
        roteiro->visualiza = [&](const Graficos& gr, const DadosRelatorio& dados, bool calculo, const QString& pasta) {
            VisualizaImpressao(gr, dados, calculo, sistema, vista, janela.get(), pasta);
        };
        janela->FuPreview->trigger();
        QVERIFY(!vista.quadro.isNull());
        QVERIFY2(vista.tela.contains(vista.quadro), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                                     .arg(vista.quadro.x())
                                                                     .arg(vista.quadro.y())
                                                                     .arg(vista.quadro.width())
                                                                     .arg(vista.quadro.height())));
        QVERIFY2(vista.escondidos.isEmpty(), qPrintable(vista.escondidos.join(QLatin1String(", "))));
        QVERIFY(vista.visiveis.contains(QString::fromUtf8(textos::PaginaDetalhes.em(g.Idioma))));
    }
};

}  // namespace orv

// The screen: 1920 x 1080 pixels at 96 dpi, scaled by 150 %, on the offscreen platform.
int main(int argc, char** argv) {
    QTemporaryDir pasta;
    const QString config = pasta.filePath(QStringLiteral("tela.json"));
    QFile f(config);
    if (!f.open(QIODevice::WriteOnly)) return 2;
    f.write(R"({"screens": [{"name": "tela", "x": 0, "y": 0, "width": 1920, "height": 1080, "logicalDpi": 96,
                "logicalBaseDpi": 96, "dpr": 1}]})");
    f.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(config));
    qputenv("QT_SCALE_FACTOR", "1.5");
    QApplication app(argc, argv);
    orv::TelasTest teste;
    return QTest::qExec(&teste, argc, argv);
}

#include "telas_test.moc"
