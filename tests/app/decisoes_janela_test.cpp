// Tools > Test plan and File > Compare with, driven as a user drives them: the plan dialog's
// published anchors and its refusals, the comparison of two example studies against R, its level,
// its contour chart, and the studies it cannot compare.
#include <QAction>
#include <QClipboard>
#include <QPushButton>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>

#include "apoio_janela.h"
#include "areagrafico.h"
#include "comparar_janela.h"
#include "plano_dialogo.h"
#include "textos.h"

namespace orv {
namespace {

const QString Exemplos = QStringLiteral(ORVANTA_EXEMPLOS);
// A file that is no study: binary bytes, zeros among them.
constexpr char Binario[] = "\x01\x02 binary\0\0 data";

// Pixels of the image close to a colour (the contours are drawn antialiased).
int PixelsDaCor(const QImage& imagem, const QColor& cor) {
    int n = 0;
    for (int y = 0; y < imagem.height(); ++y)
        for (int x = 0; x < imagem.width(); ++x) {
            const QColor c = imagem.pixelColor(x, y);
            if (std::abs(c.red() - cor.red()) < 40 && std::abs(c.green() - cor.green()) < 40 &&
                std::abs(c.blue() - cor.blue()) < 40)
                ++n;
        }
    return n;
}

}  // namespace

class DecisoesJanelaTest : public QObject, public teste::JanelaComRoteiro {
    Q_OBJECT

    DialogoPlano* AbrePlano() {
        janela->FuPlano->trigger();
        DialogoPlano* d = janela->Plano();
        if (d) {
            d->OpTempo->setChecked(true);
            d->SpnFalhas->setValue(0);
        }
        return d;
    }

    // Fills the plan's boxes; an empty text leaves a box empty.
    static void Preenche(DialogoPlano& d, const QString& beta, const QString& r, const QString& t, const QString& c,
                         bool porTempo, const QString& dado, int k) {
        d.TxtBeta->setText(beta);
        d.TxtConfiabilidade->setText(r);
        d.TxtMissao->setText(t);
        d.TxtConfianca->setText(c);
        (porTempo ? d.OpTempo : d.OpUnidades)->setChecked(true);
        (porTempo ? d.TxtTempoEnsaio : d.TxtUnidades)->setText(dado);
        d.SpnFalhas->setValue(k);
    }

    // The window holds `estudo` (an example) and compares it with the study file `b`.
    void Compara(const QString& estudo, const QString& b) {
        janela->Abre_Arquivo(estudo);
        roteiro->arquivoAbrir = b;
        janela->FuComparar->trigger();
    }

private slots:
    void init() { CriaJanela(); }
    void cleanup() { janela.reset(); }

    void comandosNosMenus() {
        QVERIFY(janela->MnArquivo->actions().contains(janela->FuComparar));
        QVERIFY(janela->MnFerramentas->actions().contains(janela->FuPlano));
        QCOMPARE(janela->FuPlano->text(), QStringLiteral("&Test plan..."));
        janela->SelecionaIdioma(1);
        QCOMPARE(janela->MnFerramentas->title(), QStringLiteral("Fe&rramentas"));
        QCOMPARE(janela->FuPlano->text(), QStringLiteral("&Plano de ensaio..."));
        QCOMPARE(janela->FuComparar->text(), QStringLiteral("Com&parar com..."));
    }

    // ---- Test plan ----

    void planoAncoras_data() {
        QTest::addColumn<QString>("r");
        QTest::addColumn<bool>("porTempo");
        QTest::addColumn<QString>("dado");
        QTest::addColumn<int>("k");
        QTest::addColumn<double>("unidades");
        QTest::addColumn<double>("tempo");
        // The published anchors (beta 1.5, T 100 h, C 95 %).
        QTest::newRow("R 0.90, 48 h on test: 86 units") << "0.90" << true << "48" << 0 << 86.0 << 48.0;
        QTest::newRow("R 0.999, test time equal to the life: 2,995 units")
            << "0.999" << true << "100" << 0 << 2995.0 << 100.0;
        // A decimal comma reads as a point.
        QTest::newRow("R typed 0,90") << "0,90" << true << "48" << 0 << 86.0 << 48.0;
        // By hand: X = T (ln(1 - C) / (N ln R))^(1 / beta) = 100 (2.995732 / (86 x 0.1053605))^(2/3)
        // = 100 x 0.3306157^(2/3) = 47.8136 h; the hand computation's six digits set the tolerance.
        QTest::newRow("86 units: the time each runs") << "0.90" << false << "86" << 0 << 86.0 << 47.8136;
    }
    void planoAncoras() {
        QFETCH(QString, r);
        QFETCH(bool, porTempo);
        QFETCH(QString, dado);
        QFETCH(int, k);
        QFETCH(double, unidades);
        QFETCH(double, tempo);
        DialogoPlano* d = AbrePlano();
        QVERIFY(d);
        QVERIFY(d->isVisible());
        Preenche(*d, QStringLiteral("1.5"), r, QStringLiteral("100"), QStringLiteral("0.95"), porTempo, dado, k);
        QVERIFY2(d->Plano().has_value(), qPrintable(d->LblErro->text()));
        QCOMPARE(d->Plano()->unidades, unidades);
        QVERIFY(std::fabs(d->Plano()->tempoEnsaio - tempo) <= 2e-5 * tempo);
        QVERIFY(!d->LblErro->isVisibleTo(d));
        QVERIFY(d->LblResposta->isVisibleTo(d));
        const QString n = QString::number(unidades, 'f', 0);
        QVERIFY2(d->LblResposta->text().contains(porTempo ? n : QStringLiteral("47.8")), qPrintable(d->LblResposta->text()));
        // The trade-off: 7 test times, units falling as the test time grows.
        QCOMPARE(d->TabTroca->rowCount(), 7);
        for (int i = 1; i < 7; ++i)
            QVERIFY(d->TabTroca->item(i, 2)->text().toDouble() <= d->TabTroca->item(i - 1, 2)->text().toDouble());
    }

    // The plan's times carry the study's unit; one failure allowed is singular; the dialog keeps
    // its size as the inputs become valid, invalid and valid again, in either language.
    void planoUnidadeEAltura() {
        janela->TxtUnidade->setText(QStringLiteral("h"));
        DialogoPlano* d = AbrePlano();
        QVERIFY(d);
        auto tamanho = [d] {
            d->layout()->activate();
            return d->size();
        };
        const QSize inicial = tamanho();
        QCOMPARE(d->findChild<QLabel*>(QStringLiteral("LblUnidadeMissao"))->text(), QStringLiteral("h"));
        Preenche(*d, QStringLiteral("1.5"), QStringLiteral("0.9"), QStringLiteral("100"), QStringLiteral("0.95"), true,
                 QStringLiteral("48"), 1);
        QVERIFY2(d->Plano().has_value(), qPrintable(d->LblErro->text()));
        QCOMPARE(tamanho().height(), inicial.height());
        QVERIFY2(d->LblFrase->text().startsWith(QStringLiteral("Test 136 units for 48 h each.\nIf at most 1 fails")),
                 qPrintable(d->LblFrase->text()));
        QCOMPARE(d->LblTroca->text(), QStringLiteral("Units needed against the test time per unit (1 failure allowed)"));
        QCOMPARE(d->TabTroca->horizontalHeaderItem(0)->text(), QStringLiteral("Test time (h)"));
        const QSize comResposta = tamanho();
        d->TxtConfiabilidade->setText(QStringLiteral("2"));
        QVERIFY(!d->Plano());
        QVERIFY(d->LblErro->isVisibleTo(d));
        QCOMPARE(tamanho(), comResposta);
        d->TxtConfiabilidade->clear();
        QCOMPARE(tamanho(), comResposta);
        d->TxtConfiabilidade->setText(QStringLiteral("0.9"));
        QCOMPARE(tamanho(), comResposta);

        // The study's unit follows the box; the other language keeps its own size alike.
        janela->TxtUnidade->setText(QStringLiteral("km"));
        QVERIFY2(d->LblFrase->text().contains(QStringLiteral("48 km each")), qPrintable(d->LblFrase->text()));
        janela->SelecionaIdioma(1);
        const QSize portugues = tamanho();
        QVERIFY2(d->LblTroca->text().endsWith(QStringLiteral("(1 falha permitida)")), qPrintable(d->LblTroca->text()));
        d->TxtBeta->setText(QStringLiteral("-1"));
        QVERIFY(!d->Plano());
        QCOMPARE(tamanho(), portugues);
    }

    void planoRecusa_data() {
        QTest::addColumn<QString>("beta");
        QTest::addColumn<QString>("r");
        QTest::addColumn<QString>("t");
        QTest::addColumn<QString>("c");
        QTest::addColumn<bool>("porTempo");
        QTest::addColumn<QString>("dado");
        QTest::addColumn<int>("k");
        QTest::addColumn<QString>("caixa");  // the box marked
        QTest::addColumn<QString>("motivo");
        QTest::newRow("beta 0") << "0" << "0.9" << "100" << "0.95" << true << "48" << 0 << "TxtBeta"
                                << "β must be a number above 0";
        QTest::newRow("beta negative") << "-1.5" << "0.9" << "100" << "0.95" << true << "48" << 0 << "TxtBeta"
                                       << "β must be a number above 0";
        QTest::newRow("beta not a number") << "1.5x" << "0.9" << "100" << "0.95" << true << "48" << 0 << "TxtBeta"
                                           << "β must be";
        QTest::newRow("R of 1") << "1.5" << "1" << "100" << "0.95" << true << "48" << 0 << "TxtConfiabilidade"
                                << "R must be a number between 0 and 1";
        QTest::newRow("R of 0") << "1.5" << "0" << "100" << "0.95" << true << "48" << 0 << "TxtConfiabilidade"
                                << "R must be";
        QTest::newRow("mission time 0") << "1.5" << "0.9" << "0" << "0.95" << true << "48" << 0 << "TxtMissao"
                                        << "T must be a number above 0";
        QTest::newRow("C above 1") << "1.5" << "0.9" << "100" << "1.5" << true << "48" << 0 << "TxtConfianca"
                                   << "C must be a number between 0 and 1";
        QTest::newRow("test time 0") << "1.5" << "0.9" << "100" << "0.95" << true << "0" << 0 << "TxtTempoEnsaio"
                                     << "X must be a number above 0";
        QTest::newRow("units not whole") << "1.5" << "0.9" << "100" << "0.95" << false << "2.5" << 0 << "TxtUnidades"
                                         << "N must be a whole number";
        QTest::newRow("failures not fewer than units") << "1.5" << "0.9" << "100" << "0.95" << false << "3" << 3
                                                       << "TxtUnidades" << "K must be fewer than N";
        // Valid numbers without a plan: a test far too short to fail any unit.
        QTest::newRow("too many units") << "3" << "0.9" << "100" << "0.95" << true << "1e-30" << 0 << ""
                                        << "more than 10^15 units";
        // With a failure allowed the search once started above 2^53 and froze the dialog.
        QTest::newRow("too many units, one failure allowed") << "1.5" << "0.9" << "100" << "0.95" << true << "1e-9" << 1
                                                             << "" << "more than 10^15 units";
    }
    void planoRecusa() {
        QFETCH(QString, beta);
        QFETCH(QString, r);
        QFETCH(QString, t);
        QFETCH(QString, c);
        QFETCH(bool, porTempo);
        QFETCH(QString, dado);
        QFETCH(int, k);
        QFETCH(QString, caixa);
        QFETCH(QString, motivo);
        DialogoPlano* d = AbrePlano();
        // A good plan first, so the refusal has to clear it.
        Preenche(*d, QStringLiteral("1.5"), QStringLiteral("0.9"), QStringLiteral("100"), QStringLiteral("0.95"), true,
                 QStringLiteral("48"), 0);
        QVERIFY(d->Plano().has_value());
        Preenche(*d, beta, r, t, c, porTempo, dado, k);
        QVERIFY(!d->Plano().has_value());
        QVERIFY2(d->LblErro->text().contains(motivo), qPrintable(d->LblErro->text()));
        QVERIFY(d->LblErro->isVisibleTo(d));
        QCOMPARE(d->LblErro->palette().color(QPalette::WindowText), QColor(0xC0, 0, 0));
        QVERIFY(!d->LblResposta->isVisibleTo(d));
        QVERIFY(!d->TabTroca->isVisibleTo(d));
        QVERIFY(!d->BtnCopiar->isEnabled());
        if (!caixa.isEmpty()) {
            auto* marcada = d->findChild<QLineEdit*>(caixa);
            QVERIFY(marcada);
            QVERIFY(marcada->palette().color(QPalette::Base) != d->TxtBeta->palette().color(QPalette::Base) ||
                    caixa == QLatin1String("TxtBeta"));
        }
        // No message box: the dialog marks the input itself.
        QVERIFY(roteiro->mensagens.isEmpty());
    }

    // An empty box is not an error yet: a hint, no answer, nothing red.
    void planoIncompleto() {
        DialogoPlano* d = AbrePlano();
        Preenche(*d, QStringLiteral("1.5"), QStringLiteral("0.9"), QString(), QStringLiteral("0.95"), true,
                 QStringLiteral("48"), 0);
        QVERIFY(!d->Plano().has_value());
        QCOMPARE(d->LblErro->text(), QString::fromUtf8(textos::PlanoIncompleto.ingles));
        QVERIFY(d->LblErro->palette().color(QPalette::WindowText) != QColor(0xC0, 0, 0));
    }

    // The main window's language relabels the open dialog and writes its numbers with a comma.
    void planoEmPortugues() {
        DialogoPlano* d = AbrePlano();
        Preenche(*d, QStringLiteral("1.5"), QStringLiteral("0.999"), QStringLiteral("100"), QStringLiteral("0.95"), true,
                 QStringLiteral("100"), 1);
        janela->SelecionaIdioma(1);
        QCOMPARE(d->windowTitle(), QStringLiteral("Plano de ensaio"));
        QVERIFY2(d->LblFrase->text().contains(QStringLiteral("Se no máximo 1 falhar")), qPrintable(d->LblFrase->text()));
        QVERIFY2(d->LblFrase->text().contains(QStringLiteral("99,9 %")), qPrintable(d->LblFrase->text()));
        // Copy gives the inputs, the answer and the table as tab-separated text.
        d->Copia();
        const QString copiado = QGuiApplication::clipboard()->text();
        QVERIFY2(copiado.contains(QStringLiteral("Unidades necessárias:\t")), qPrintable(copiado));
        QVERIFY(copiado.contains(QStringLiteral("Tempo total de ensaio")));
    }

    // ---- Compare with ----

    // tests/cli/referencias/comparar.saida.txt: survreg on the same rows (12 digits) and pchisq;
    // the engine's fits match it to 1e-9 relative (tests/engine/comparacao_test.cpp), and the
    // p-values to 1e-8 relative.
    void comparaExemplosComoR() {
        janela->Abre_Arquivo(Exemplos + QStringLiteral("/bearing_rig.orv"));
        QStringList resultados;
        for (int k = 1; k <= 3; ++k) resultados << janela->B[k]->text() << janela->VC[k]->text();
        const float beta = g.resultados.BetaAtual, eta = g.resultados.EtaAtual;
        roteiro->arquivoAbrir = Exemplos + QStringLiteral("/pump_fleet.orv");
        janela->FuComparar->trigger();
        QVERIFY2(roteiro->mensagens.isEmpty(), qPrintable(roteiro->mensagens.value(0).texto));
        JanelaComparacao* w = janela->Comparacao();
        QVERIFY(w);
        QVERIFY(w->isVisible());
        QVERIFY(w->Dados().has_value());
        const ComparacaoEstudos& c = w->Dados()->c;
        const auto perto = [](double obtido, double esperado, double relativo) {
            return std::fabs(obtido - esperado) <= relativo * std::fabs(esperado);
        };
        QVERIFY(perto(c.a.beta, 2.10426163164, 1e-9));
        QVERIFY(perto(c.a.eta, 1595.14674544, 1e-9));
        QVERIFY(perto(c.b.beta, 1.41334976103, 1e-9));
        QVERIFY(perto(c.b.eta, 32531.1609298, 1e-9));
        QVERIFY(perto(c.conjunto.beta, 0.817101262301, 1e-9));
        QVERIFY(perto(c.formaComum.beta, 1.69865135738, 1e-9));
        QVERIFY(perto(c.umaPopulacao->pValor, 1.1373535435e-17, 1e-8));
        QVERIFY(perto(c.mesmaForma->pValor, 0.204562770515, 1e-8));
        // Shown as the command line prints them, 7 digits.
        QCOMPARE(w->Tabela[0]->item(0, 1)->text(), QStringLiteral("2.104262"));
        QCOMPARE(w->Tabela[0]->item(1, 2)->text(), QStringLiteral("32531.16"));
        QCOMPARE(w->Tabela[1]->item(1, 3)->text(), QStringLiteral("0.2045628"));
        QCOMPARE(w->Nivel(), 0.90);
        QCOMPARE(w->LblVeredito->text(),
                 QStringLiteral("Verdict at 90 % confidence: the characteristic lives differ; the shapes do not differ "
                                "significantly (B lives longer)."));
        QVERIFY(w->LblA->text().startsWith(QStringLiteral("A: Ball bearings 6205, rig test (the study in the window)")));
        // The chart drew both contours: A in blue, B in red.
        QVERIFY(!w->FalhaContornos().has_value());
        QVERIFY(!w->Contornos().a.contorno.empty());
        QVERIFY(!w->Contornos().b.contorno.empty());
        const QImage imagem = w->PicContornos->Imagem();
        QVERIFY(PixelsDaCor(imagem, QColor(0, 0, 0xC0)) > 50);
        QVERIFY(PixelsDaCor(imagem, QColor(0xD0, 0, 0)) > 50);
        // The window's own analysis is left as it was.
        QStringList depois;
        for (int k = 1; k <= 3; ++k) depois << janela->B[k]->text() << janela->VC[k]->text();
        QCOMPARE(depois, resultados);
        QCOMPARE(g.resultados.BetaAtual, beta);
        QCOMPARE(g.resultados.EtaAtual, eta);
        QVERIFY(janela->CalculoDisponivel());
    }

    // The level decides the verdict (bearings against power supplies: p = 0.0069 for one
    // population, 0.035 for one shape, as the command line's test finds), and the contours follow.
    void comparaNivel_data() {
        QTest::addColumn<int>("indice");
        QTest::addColumn<QString>("veredito");
        QTest::newRow("80 %") << 0 << "the shapes differ";
        QTest::newRow("95 %") << 2 << "the shapes differ";
        QTest::newRow("99 %") << 3 << "the characteristic lives differ";
    }
    void comparaNivel() {
        QFETCH(int, indice);
        QFETCH(QString, veredito);
        Compara(Exemplos + QStringLiteral("/bearing_rig.orv"), Exemplos + QStringLiteral("/power_supplies.orv"));
        JanelaComparacao* w = janela->Comparacao();
        QVERIFY(w);
        const std::vector<PontoContorno> antes = w->Contornos().a.contorno;
        w->CmbNivel->setCurrentIndex(indice);
        QVERIFY2(w->LblVeredito->text().contains(veredito), qPrintable(w->LblVeredito->text()));
        QCOMPARE(w->Contornos().confianca, w->Nivel());
        // A wider level, a wider contour: its largest beta grows with the level.
        auto maiorBeta = [](const std::vector<PontoContorno>& k) {
            double m = 0;
            for (const PontoContorno& p : k) m = std::max(m, p.beta);
            return m;
        };
        const double agora = maiorBeta(w->Contornos().a.contorno);
        QVERIFY(indice < 1 ? agora < maiorBeta(antes) : agora > maiorBeta(antes));
    }

    void comparaEmPortugues() {
        janela->SelecionaIdioma(1);
        Compara(Exemplos + QStringLiteral("/bearing_rig.orv"), Exemplos + QStringLiteral("/pump_fleet.orv"));
        JanelaComparacao* w = janela->Comparacao();
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), QStringLiteral("Dois estudos comparados"));
        QVERIFY2(w->LblVeredito->text().startsWith(QStringLiteral("Veredito a 90 % de confiança: as vidas características")),
                 qPrintable(w->LblVeredito->text()));
        QCOMPARE(w->Tabela[0]->item(0, 1)->text(), QStringLiteral("2,104262"));
        QCOMPARE(w->Contornos().idioma, Idioma::Portugues);
        w->Copia();
        QVERIFY(QGuiApplication::clipboard()->text().contains(QStringLiteral("A e B juntos\t0,8171013")));
    }

    // What cannot be compared gives the usual message, and nothing else changes: no comparison
    // window, the window's study and results as they were.
    void comparaRecusa_data() {
        QTest::addColumn<QByteArray>("conteudoB");  // empty: no such file
        QTest::addColumn<bool>("janelaComUmaFalha");
        QTest::addColumn<int>("icone");
        QTest::addColumn<QStringList>("partes");
        const QByteArray umaFalha = "One\r\n 0 \r\nh\r\n 0 \r\n 0 \r\n 2 \r\n100\r\n200       SUSP\r\n0\r\n0\r\n255\r\n"
                                    "65535\r\nN\r\n";
        QByteArray ingreme = "Steep\r\n 0 \r\nh\r\n 0 \r\n 0 \r\n 8 \r\n";
        for (int i = 0; i < 8; ++i) ingreme += QByteArray::number(1000 + i) + "\r\n";
        ingreme += "0\r\n0\r\n255\r\n65535\r\nY\r\nG\r\n-1 \r\nN\r\n";
        QTest::newRow("no such file") << QByteArray() << false << int(QMessageBox::Warning)
                                      << QStringList{QString::fromUtf8(textos::ErroLeitura)};
        QTest::newRow("not a study") << QByteArray::fromRawData(Binario, sizeof Binario - 1) << false << int(QMessageBox::Warning)
                                     << QStringList{QString::fromUtf8(textos::ErroLeitura), QStringLiteral("b.orv")};
        QTest::newRow("B with one failure") << umaFalha << false << int(QMessageBox::Critical)
                                            << QStringList{QStringLiteral("O estudo B não pode ser comparado\n\r"
                                                                          "( Study B cannot be compared )"),
                                                           QStringLiteral("Insuficient Fails Number")};
        QTest::newRow("B beyond a shape of 30") << ingreme << false << int(QMessageBox::Critical)
                                                << QStringList{QStringLiteral("( Study B cannot be compared )"),
                                                               QStringLiteral("0.001 to 30")};
        QTest::newRow("A with one failure") << QByteArray() << true << int(QMessageBox::Critical)
                                            << QStringList{QStringLiteral("( Study A cannot be compared )"),
                                                           QStringLiteral("Insuficient Fails Number")};
    }
    void comparaRecusa() {
        QFETCH(QByteArray, conteudoB);
        QFETCH(bool, janelaComUmaFalha);
        QFETCH(int, icone);
        QFETCH(QStringList, partes);
        QTemporaryDir pasta;
        QString b = pasta.filePath(QStringLiteral("b.orv"));
        if (!conteudoB.isEmpty()) {
            QFile f(b);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(conteudoB);
        } else if (janelaComUmaFalha) {
            b = Exemplos + QStringLiteral("/pump_fleet.orv");
        }
        janela->Abre_Arquivo(Exemplos + QStringLiteral("/bearing_rig.orv"));
        if (janelaComUmaFalha) {
            // The grid edited after the calculation: A is what the window shows, not the file.
            for (int linha = 2; linha <= 20; ++linha) janela->Grade->DefineTextMatrix(linha, 0, QString());
            janela->TxtAmostra->setText(QStringLiteral("1"));
        }
        const QString beta = janela->B[3]->text();
        const QString titulo = janela->windowTitle();
        roteiro->arquivoAbrir = b;
        janela->FuComparar->trigger();
        QCOMPARE(roteiro->mensagens.size(), 1);
        const teste::MensagemVista& m = roteiro->mensagens.front();
        QCOMPARE(int(m.icone), icone);
        for (const QString& p : partes) QVERIFY2(m.texto.contains(p), qPrintable(m.texto));
        QVERIFY(!janela->Comparacao());
        QCOMPARE(janela->B[3]->text(), beta);
        QCOMPARE(janela->windowTitle(), titulo);
        QVERIFY(janela->CalculoDisponivel());
    }

    // Rows not read as typed and another time unit are noted under the tables, naming the study.
    void comparaAvisos() {
        QTemporaryDir pasta;
        const QString b = pasta.filePath(QStringLiteral("typos.orv"));
        QFile f(b);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("Typos\r\n 0 \r\nHs\r\n 0 \r\n 0 \r\n 5 \r\n100\r\n200\r\n400h\r\n650\r\nabc\r\n0\r\n0\r\n255\r\n"
                "65535\r\nY\r\nG\r\n-1 \r\nN\r\n");
        f.close();
        Compara(Exemplos + QStringLiteral("/bearing_rig.orv"), b);
        JanelaComparacao* w = janela->Comparacao();
        QVERIFY2(w, qPrintable(roteiro->mensagens.value(0).texto));
        const QString avisos = w->LblAvisos->text();
        QVERIFY2(avisos.contains(QStringLiteral("Study B: Calc does not read these rows as typed:")), qPrintable(avisos));
        QVERIFY2(avisos.contains(QStringLiteral("time units differ (A: h, B: Hs)")), qPrintable(avisos));
        QVERIFY(!avisos.contains(QStringLiteral("Study A")));
        QCOMPARE(w->Tabela[0]->horizontalHeaderItem(2)->text(), QStringLiteral("\u03B7 (h / Hs)"));
    }

    // Cancelling the file dialog does nothing at all.
    void comparaCancelada() {
        janela->Abre_Arquivo(Exemplos + QStringLiteral("/bearing_rig.orv"));
        roteiro->arquivoAbrir.reset();
        janela->FuComparar->trigger();
        QCOMPARE(roteiro->dialogosAbrir.size(), 1);
        // The dialog says what it opens, in the window's language, from the data folder.
        QCOMPARE(roteiro->dialogosAbrir[0].titulo, QStringLiteral("Compare with a study (B)"));
        QCOMPARE(roteiro->dialogosAbrir[0].pasta, QString::fromStdString(janela->DirDados));
        QCOMPARE(roteiro->dialogosAbrir[0].filtro, QStringLiteral("Studies (*.orv)|*.orv|All files (*.*)|*.*"));
        QVERIFY(roteiro->mensagens.isEmpty());
        QVERIFY(!janela->Comparacao());
        janela->SelecionaIdioma(1);
        janela->FuComparar->trigger();
        QCOMPARE(roteiro->dialogosAbrir[1].titulo, QStringLiteral("Comparar com um estudo (B)"));
    }
};

}  // namespace orv

QTEST_MAIN(orv::DecisoesJanelaTest)
#include "decisoes_janela_test.moc"
