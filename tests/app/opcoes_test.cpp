// The chart options dialog: fields, validation and its messages, colours, created once. Message
// boxes and the colour dialog are replaced by a scripted presenter, so nothing here waits for a user.
#include <cmath>
#include <optional>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMetaObject>
#include <QPushButton>
#include <QtTest>

#include "analise.h"
#include "apoio_graficos.h"
#include "apoio_janela.h"
#include "numeros.h"
#include "opcoes.h"

using namespace orv;
using orv::teste::Calculado;
using orv::teste::PixelsDaCor;

namespace {

class ApresentadorRoteiro : public ApresentadorOpcoes {
public:
    void Erro(QWidget*, const QString& texto) override { erros << texto; }
    void Informacao(QWidget*, const QString& texto) override { informacoes << texto; }
    std::optional<std::int32_t> EscolheCor(QWidget*, std::int32_t inicial) override {
        iniciais << inicial;
        return proximaCor;
    }
    QStringList erros, informacoes;
    QList<std::int32_t> iniciais;
    std::optional<std::int32_t> proximaCor;
};

// What the window does with the dialog's answer: the settings chosen with OK, kept through
// recalculation; nothing after Cancel.
void Aplica(const std::optional<ConfiguracaoGraficos>& resposta, Graficos& g) {
    if (!resposta) return;
    g.config = *resposta;
    g.opcoes.EscalasUsuario = SimNao::Sim;
}

}  // namespace

class TesteOpcoes : public QObject {
    Q_OBJECT

private slots:
    void camposAoMostrar();
    void listaSemCorrespondenciaMantemSelecao();
    void escalaAlemDasListas();
    void escalasEmSeteDigitos();
    void ok_data();
    void ok();
    void amplitudeAoDigitar_data();
    void amplitudeAoDigitar();
    void amplitudeAoMostrar_data();
    void amplitudeAoMostrar();
    void cancelarDescartaCores();
    void corEscolhidaVaiAoPreview();
    void idioma();
    void criadoUmaVez();
    void abreNoLugarDoProjeto();
};

void TesteOpcoes::camposAoMostrar() {
    Graficos g = Calculado();
    g.config.WeibullIni = 10;
    g.config.WeibullFim = 1000;
    g.config.HistClasses = 0;  // hand-edited file: no class width, the dialog still opens
    ApresentadorRoteiro ap;
    Opcoes d(g, ap);
    d.Prepara();
    QCOMPARE(d.CmbI->currentText(), QStringLiteral("10"));
    QCOMPARE(d.CmbF->currentText(), QStringLiteral("1000"));
    QCOMPARE(d.CmbI->count(), 10);
    QCOMPARE(d.CmbI->itemText(0), QStringLiteral("0.001"));
    QCOMPARE(d.CmbF->itemText(9), QStringLiteral("10000000"));
    QVERIFY(d.ChkOpIC->isChecked());
    QCOMPARE(d.TxtNclH->text(), QStringLiteral("0"));
    QCOMPARE(d.TxtIniH->cursorPosition(), 0);  // a number longer than its box shows its leading digits
    QCOMPARE(d.Amplitude->text(), QString());
    QCOMPARE(d.CoresDialogo[2], 255);
    QCOMPARE(d.CoresDialogo[0], static_cast<std::int32_t>(0x80000005u));
}

void TesteOpcoes::listaSemCorrespondenciaMantemSelecao() {
    Graficos g = Calculado();
    ApresentadorRoteiro ap;
    Opcoes d(g, ap);
    g.config.WeibullIni = 100;
    d.Prepara();
    QCOMPARE(d.CmbI->currentText(), QStringLiteral("100"));
    g.config.WeibullIni = 50;  // no entry: the earlier selection stays
    d.Prepara();
    QCOMPARE(d.CmbI->currentText(), QStringLiteral("100"));
}

// Default scales of data beyond 1e7 or below 1e-3 are powers of ten the lists lack: each gets an
// entry in order and is selected, where the design's lists would keep the selection made for an
// earlier study (10 and 1000 here); OK stores them as they are.
void TesteOpcoes::escalaAlemDasListas() {
    Graficos g = Calculado();
    g.config.WeibullIni = 10;
    g.config.WeibullFim = 1000;
    ApresentadorRoteiro ap;
    Opcoes d(g, ap);
    d.Prepara();
    QCOMPARE(d.CmbI->currentText(), QStringLiteral("10"));

    g.config.WeibullIni = 1e7;
    g.config.WeibullFim = 1e9;
    d.Prepara();
    QCOMPARE(d.CmbI->currentText(), QStringLiteral("10000000"));
    QCOMPARE(d.CmbI->currentIndex(), 10);
    QCOMPARE(d.CmbF->currentText(), QStringLiteral("1000000000"));
    QCOMPARE(d.CmbF->currentIndex(), 10);
    d.show();
    d.BtnOk->click();
    Aplica(d.Resposta(), g);
    QVERIFY(ap.erros.isEmpty());
    QCOMPARE(g.config.WeibullIni, 1e7);
    QCOMPARE(g.config.WeibullFim, 1e9);

    g.config.WeibullIni = std::pow(10.0, -5);
    g.config.WeibullFim = std::pow(10.0, -2);
    d.Prepara();
    QCOMPARE(d.CmbI->currentIndex(), 0);
    QCOMPARE(d.CmbI->currentText(), QStringLiteral("1E-05"));
    QCOMPARE(d.CmbF->currentText(), QStringLiteral("0.01"));  // a power the list has: no new entry
    QCOMPARE(d.CmbF->count(), 11);
}

// The scales in the program's seven-digit form, and OK without an edit keeps each stored value
// exactly. By hand: the float 7.93 is 7.9300003051757812; the float nearest 1234.5674 is
// 1234.5673828125, which seven digits write 1234.567, a float below it: read back, the largest
// failure time would fall out of the histogram's last class.
void TesteOpcoes::escalasEmSeteDigitos() {
    Graficos g = Calculado();
    g.config.HistMin = 7.93f;
    g.config.HistMax = 1234.5674f;
    g.config.HistClasses = 4;
    g.config.EscalaFim = 123456789.0;
    ApresentadorRoteiro ap;
    Opcoes d(g, ap);
    d.Prepara();
    const QString s(QChar::fromLatin1(SeparadorDecimal()));
    QCOMPARE(d.TxtIniH->text(), QStringLiteral("7") + s + QStringLiteral("93"));
    QCOMPARE(d.TxtFimH->text(), QStringLiteral("1234") + s + QStringLiteral("567"));
    QCOMPARE(d.TxtFimS->text(), QStringLiteral("1") + s + QStringLiteral("234568E+08"));
    d.BtnOk->click();
    Aplica(d.Resposta(), g);
    QVERIFY(ap.erros.isEmpty());
    QCOMPARE(g.config.HistMin, static_cast<double>(7.93f));
    QCOMPARE(g.config.HistMax, static_cast<double>(1234.5674f));
    QCOMPARE(g.config.EscalaFim, 123456789.0);

    d.Prepara();
    d.TxtFimH->setText(QStringLiteral("2000"));
    d.BtnOk->click();
    Aplica(d.Resposta(), g);
    QCOMPARE(g.config.HistMax, 2000.0);
    QCOMPARE(g.config.HistMin, static_cast<double>(7.93f));
}

void TesteOpcoes::ok_data() {
    QTest::addColumn<QString>("ini");
    QTest::addColumn<QString>("fin");
    QTest::addColumn<QString>("min");
    QTest::addColumn<QString>("max");
    QTest::addColumn<QString>("classes");
    QTest::addColumn<QString>("erro");  // faulty part, empty when accepted
    QTest::addColumn<bool>("recomenda");
    QTest::addColumn<double>("minGuardado");
    QTest::addColumn<int>("classesGuardadas");

    QTest::newRow("unchanged 10 to 1000") << "10" << "1000" << "14" << "900" << "4" << "" << false << 14.0 << 4;
    QTest::newRow("six powers recommended then accepted")
        << "1" << "1000000" << "14" << "900" << "4" << "" << true << 14.0 << 4;
    QTest::newRow("seven powers refused") << "1" << "10000000" << "14" << "900" << "4" << "Weibull paper" << false
                                          << 0.0 << 0;
    QTest::newRow("end below start refused") << "100" << "10" << "14" << "900" << "4" << "Weibull paper" << false
                                             << 0.0 << 0;
    QTest::newRow("Weibull tested before histogram")
        << "100" << "10" << "10" << "10" << "0" << "Weibull paper" << false << 0.0 << 0;
    QTest::newRow("minimum equals maximum refused")
        << "10" << "1000" << "10" << "10" << "4" << "Frequency Histogram" << false << 0.0 << 0;
    QTest::newRow("zero classes refused") << "10" << "1000" << "10" << "20" << "0" << "Frequency Histogram"
                                          << false << 0.0 << 0;
    QTest::newRow("half a class refused") << "10" << "1000" << "10" << "20" << "0.5" << "Frequency Histogram"
                                          << false << 0.0 << 0;
    QTest::newRow("negative classes refused") << "10" << "1000" << "10" << "20" << "-3" << "Frequency Histogram"
                                              << false << 0.0 << 0;
    QTest::newRow("classes beyond 16 bits refused")
        << "10" << "1000" << "10" << "20" << "40000" << "Frequency Histogram" << false << 0.0 << 0;
    QTest::newRow("4.7 classes kept as 4") << "10" << "1000" << "10" << "20" << "4.7" << "" << false << 10.0 << 4;
    QTest::newRow("comma minimum read as decimal") << "10" << "1000" << "12,5" << "20" << "4" << "" << false << 12.5
                                                   << 4;
    QTest::newRow("5,9 classes read as 5") << "10" << "1000" << "10" << "20" << "5,9" << "" << false << 10.0 << 5;
}

void TesteOpcoes::ok() {
    QFETCH(QString, ini);
    QFETCH(QString, fin);
    QFETCH(QString, min);
    QFETCH(QString, max);
    QFETCH(QString, classes);
    QFETCH(QString, erro);
    QFETCH(bool, recomenda);
    QFETCH(double, minGuardado);
    QFETCH(int, classesGuardadas);

    Graficos g = Calculado();
    g.config.WeibullIni = 10;
    g.config.WeibullFim = 1000;
    const Graficos antes = g;
    ApresentadorRoteiro ap;
    Opcoes d(g, ap);
    d.Prepara();
    d.show();
    d.CmbI->setCurrentText(ini);
    d.CmbF->setCurrentText(fin);
    QCOMPARE(d.CmbI->currentText(), ini);
    QCOMPARE(d.CmbF->currentText(), fin);
    d.TxtIniH->setText(min);
    d.TxtFimH->setText(max);
    d.TxtNclH->setText(classes);
    d.BtnOk->click();
    Aplica(d.Resposta(), g);

    if (!erro.isEmpty()) {
        QCOMPARE(ap.erros, QStringList{QStringLiteral("ERROR: Incorrect Scales in\r\n") + erro});
        QVERIFY(d.isVisible());  // stays open, nothing stored
        QCOMPARE(std::string(Letra(g.opcoes.EscalasUsuario)), std::string("N"));
        QCOMPARE(g.config.HistMin, antes.config.HistMin);
        QCOMPARE(g.config.WeibullFim, antes.config.WeibullFim);
        return;
    }
    QVERIFY(ap.erros.isEmpty());
    QCOMPARE(ap.informacoes.size(), recomenda ? 1 : 0);
    if (recomenda)
        QCOMPARE(ap.informacoes.first(), QStringLiteral("We recomend to use maximum\r\n5 evolutions in Weibull paper."));
    QVERIFY(!d.isVisible());
    QVERIFY(d.Resposta().has_value());  // OK's answer
    QCOMPARE(std::string(Letra(g.opcoes.EscalasUsuario)), std::string("Y"));
    QCOMPARE(g.config.WeibullIni, Val(ini.toStdString()));
    QCOMPARE(g.config.WeibullFim, Val(fin.toStdString()));
    QCOMPARE(g.config.HistMin, minGuardado);
    QCOMPARE(static_cast<int>(g.config.HistClasses), classesGuardadas);
}

void TesteOpcoes::amplitudeAoDigitar_data() {
    QTest::addColumn<QString>("min");
    QTest::addColumn<QString>("max");
    QTest::addColumn<QString>("classes");
    QTest::addColumn<QString>("amplitude");
    QTest::newRow("width") << "0" << "100" << "4" << "25";
    // The float of 93.6 is 93.5999984...: shown to 7 significant digits, the way results are.
    QTest::newRow("short form of a float") << "0" << "468" << "5" << "93.6";
    QTest::newRow("exponent form beyond 7 digits") << "0" << "1E9" << "3" << "3.333333E+08";
    QTest::newRow("fraction of a class cut") << "0" << "100" << "4.9" << "25";
    QTest::newRow("empty without classes") << "0" << "100" << "0" << "";
    QTest::newRow("empty when maximum not above minimum") << "100" << "100" << "4" << "";
    QTest::newRow("empty while the count is being typed") << "0" << "100" << "-" << "";
}

void TesteOpcoes::amplitudeAoDigitar() {
    QFETCH(QString, min);
    QFETCH(QString, max);
    QFETCH(QString, classes);
    QFETCH(QString, amplitude);
    Graficos g = Calculado();
    ApresentadorRoteiro ap;
    Opcoes d(g, ap);
    d.Prepara();
    d.TxtIniH->clear();
    QTest::keyClicks(d.TxtIniH, min);
    d.TxtFimH->clear();
    QTest::keyClicks(d.TxtFimH, max);
    d.TxtNclH->clear();
    QTest::keyClicks(d.TxtNclH, classes);
    QCOMPARE(d.Amplitude->text(), amplitude);
}

void TesteOpcoes::amplitudeAoMostrar_data() {
    QTest::addColumn<double>("min");
    QTest::addColumn<double>("max");
    QTest::addColumn<int>("classes");
    QTest::addColumn<QString>("amplitude");
    QTest::newRow("short form of a float") << 0.0 << 468.0 << 5 << "93.6";
    QTest::newRow("seven significant digits") << 0.0 << 1.0 << 3 << "0.3333333";
}

// Opening shows the class width of the stored settings as the live rule does while typing.
void TesteOpcoes::amplitudeAoMostrar() {
    QFETCH(double, min);
    QFETCH(double, max);
    QFETCH(int, classes);
    QFETCH(QString, amplitude);
    Graficos g = Calculado();
    g.config.HistMin = min;
    g.config.HistMax = max;
    g.config.HistClasses = static_cast<std::int16_t>(classes);
    ApresentadorRoteiro ap;
    Opcoes d(g, ap);
    d.Prepara();
    QCOMPARE(d.Amplitude->text(), amplitude);
}

void TesteOpcoes::cancelarDescartaCores() {
    Graficos g = Calculado();
    g.config.WeibullIni = 10;
    g.config.WeibullFim = 1000;
    ApresentadorRoteiro ap;
    ap.proximaCor = 0x00FF00;
    Opcoes d(g, ap);
    d.Prepara();
    d.show();
    d.BtnCor[3]->click();
    QCOMPARE(d.CoresDialogo[3], 0x00FF00);
    QCOMPARE(ap.iniciais.first(), 65535);  // the colour dialog starts at the current colour
    d.TxtFimS->setText(QStringLiteral("abc"));
    d.BtnCancel->click();
    Aplica(d.Resposta(), g);
    QVERIFY(!d.isVisible());
    QVERIFY(!d.Resposta().has_value());  // Cancel's answer
    QCOMPARE(g.config.CorBarras, 65535.0);
    QCOMPARE(std::string(Letra(g.opcoes.EscalasUsuario)), std::string("N"));
    d.Prepara();
    QCOMPARE(d.CoresDialogo[3], 65535);

    // A time scale without a number is stored as 0 by OK.
    d.show();
    d.TxtFimS->setText(QStringLiteral("abc"));
    d.BtnOk->click();
    Aplica(d.Resposta(), g);
    QCOMPARE(g.config.EscalaFim, 0.0);
}

void TesteOpcoes::corEscolhidaVaiAoPreview() {
    Graficos g = Calculado();
    ApresentadorRoteiro ap;
    Opcoes d(g, ap);
    d.Prepara();
    ap.proximaCor = 0xFF0000;  // blue bars
    d.BtnCor[3]->click();
    ap.proximaCor = 0x00FFFF;  // yellow background
    d.BtnCor[0]->click();
    ap.proximaCor = std::nullopt;  // cancelled: the curve keeps red
    d.BtnCor[2]->click();
    const QImage img = d.ImagemCores();
    const double k = img.width() / 1935.0;
    // Inside the bar (700..900 x 400..900 twips) and in the empty top right of the frame.
    QCOMPARE(img.pixel(static_cast<int>(800 * k), static_cast<int>(650 * k)) & 0xFFFFFF, 0x0000FFu);
    QCOMPARE(img.pixel(static_cast<int>(1500 * k), static_cast<int>(300 * k)) & 0xFFFFFF, 0xFFFF00u);
    QVERIFY(PixelsDaCor(img, QColor(255, 0, 0)) > 30);  // the red curve
    // Confirmed colours reach the settings only through OK.
    QCOMPARE(g.config.CorBarras, 65535.0);
    g.config.WeibullIni = 10;
    g.config.WeibullFim = 1000;
    d.CmbI->setCurrentText(QStringLiteral("10"));
    d.CmbF->setCurrentText(QStringLiteral("1000"));
    d.BtnOk->click();
    Aplica(d.Resposta(), g);
    QCOMPARE(g.config.CorBarras, static_cast<double>(0xFF0000));
    QCOMPARE(g.config.CorFundo, static_cast<double>(0x00FFFF));
}

void TesteOpcoes::idioma() {
    Graficos g = Calculado();
    ApresentadorRoteiro ap;
    Opcoes d(g, ap);
    g.Idioma = Idioma::Portugues;
    d.Prepara();
    QCOMPARE(d.Frame1->title(), QStringLiteral("Curva de Sobrevivencia / Taxa de Falhas"));
    QCOMPARE(d.Label4->text(), QStringLiteral("Número de classes:"));
    QCOMPARE(d.BtnCancel->text(), QStringLiteral("Cancelar"));
    g.Idioma = Idioma::Ingles;
    d.Atualizar_Idioma();
    QCOMPARE(d.ChkOpIC->text(), QStringLiteral("Show Confidence limits"));
    QCOMPARE(d.BtnCancel->text(), QStringLiteral("Cancel"));
    QCOMPARE(d.windowTitle(), QStringLiteral("Formatar gráficos"));
    QCOMPARE(d.BtnOk->text(), QStringLiteral("OK"));
}

void TesteOpcoes::criadoUmaVez() {
    Graficos g = Calculado();
    g.config.WeibullIni = 10;
    g.config.WeibullFim = 1000;
    ApresentadorRoteiro ap;
    DefineApresentadorOpcoes(&ap);
    QObject contexto;
    // Queued before exec: the dialog's own event loop presses the button.
    QMetaObject::invokeMethod(&contexto, [] { DialogoOpcoes()->BtnCancel->click(); }, Qt::QueuedConnection);
    std::optional<ConfiguracaoGraficos> resposta = Mostra_Opcoes(g);
    QCOMPARE(int(resposta.has_value()), 0);  // Cancel
    Aplica(resposta, g);
    Opcoes* primeiro = DialogoOpcoes();
    QVERIFY(primeiro);
    primeiro->TxtNclH->setText(QStringLiteral("7"));
    QMetaObject::invokeMethod(&contexto, [] { DialogoOpcoes()->BtnOk->click(); }, Qt::QueuedConnection);
    resposta = Mostra_Opcoes(g);
    QCOMPARE(int(resposta.has_value()), 1);  // OK
    Aplica(resposta, g);
    QCOMPARE(DialogoOpcoes(), primeiro);
    QCOMPARE(static_cast<int>(g.config.HistClasses), 4);  // reopening refilled the fields from the settings
    QCOMPARE(std::string(Letra(g.opcoes.EscalasUsuario)), std::string("Y"));
    DefineApresentadorOpcoes(nullptr);
    delete primeiro;
}

// At the design's place in screen coordinates, not centred over the window that opens it.
void TesteOpcoes::abreNoLugarDoProjeto() {
    Graficos g = Calculado();
    ApresentadorRoteiro ap;
    DefineApresentadorOpcoes(&ap);
    QWidget janela;
    janela.setGeometry(300, 200, 900, 700);
    janela.show();
    QPoint lugar;
    QObject contexto;
    QMetaObject::invokeMethod(
        &contexto,
        [&lugar] {
            lugar = DialogoOpcoes()->pos();
            DialogoOpcoes()->BtnCancel->click();
        },
        Qt::QueuedConnection);
    Mostra_Opcoes(g, &janela);
    QCOMPARE(lugar, QPoint(Pixels(1140), Pixels(1515)));
    DefineApresentadorOpcoes(nullptr);
    delete DialogoOpcoes();
}

QTEST_MAIN(TesteOpcoes)
#include "opcoes_test.moc"
