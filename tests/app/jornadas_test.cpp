// Whole-program journeys through the main window (a study typed or pasted, calculated, refreshed,
// charted, re-optioned, saved, reopened, relabelled and printed to PDF) and the hostile inputs
// only the window can show. Each step checks what the person sees on the window.
#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <memory>

#include "configuracoes.h"
#include "fluxo.h"
#include "fprint.h"
#include "graficos_desenho.h"
#include "impressao.h"
#include "interacao.h"
#include "opcoes.h"
#include "orv6.h"
#include "apoio_janela.h"
#include "roteiro.h"
#include "sistemaimpressao.h"
#include "twips.h"

using namespace orv;
using namespace orv::teste;

namespace {

// The study of the journeys: three early failures and seven wear-out failures (times near the
// quantiles of Weibull(0.6, 2000) and Weibull(3.5, 900)), two suspensions, in no order, one time
// typed with a decimal comma and the suspension labels typed in lower case.
struct LinhaDigitada {
    const char* tempo;     // as typed or pasted
    const char* rotulo;    // as typed or pasted
    const char* celula;    // the time cell after typing (the editor turns a comma into a point)
    const char* canonico;  // the time as the analysis must read it
};
const LinhaDigitada EstudoJornada[] = {
    {"778", "", "778", "778"},    {"24", "", "24", "24"},    {"150", "susp", "150", "150"},
    {"1066", "", "1066", "1066"}, {"113", "", "113", "113"}, {"908,5", "", "908.5", "908.5"},
    {"270", "", "270", "270"},    {"843", "", "843", "843"}, {"500", "susp", "500", "500"},
    {"712", "", "712", "712"},    {"980", "", "980", "980"}, {"1195", "", "1195", "1195"},
};
constexpr int LinhasEstudo = 12;
const QString Amostra = QStringLiteral("12");
const QString VidaMinima = QStringLiteral("10");
const QString Garantia = QStringLiteral("100");
const QString VidaPrevista = QStringLiteral("300");
constexpr std::int16_t Limite = 90;  // the threshold answered when the split is wanted

// The run's questions answered once and for all; the reference the window must agree with.
class InteracaoFixa : public Interacao {
public:
    InteracaoFixa(std::int16_t limite, std::int16_t metodo) : limite_(limite), metodo_(metodo) {}
    std::int16_t Pede_Pearson(float) override { return limite_; }
    MetodoEstimacao Escolhe_Metodo() override {
        return metodo_ == 1 ? MetodoEstimacao::Verossimilhanca : MetodoEstimacao::Grafico;
    }

private:
    std::int16_t limite_, metodo_;
};

// The boxes the engine itself gives for the study as intended (not as typed): the window's grid,
// editor and paste must lead to the very same texts.
CaixasResultado Referencia(std::int16_t limite, std::int16_t metodo) {
    Graficos g;
    std::vector<LinhaGrade> grade;
    for (const LinhaDigitada& l : EstudoJornada) grade.push_back({l.canonico, l.rotulo[0] ? "SUSP" : ""});
    CaixasResultado c;
    c.LimpaTabela();
    c.LimpaProbabilidades();
    InteracaoFixa ui(limite, metodo);
    if (!Calcular(g, {grade, Amostra.toStdString(), VidaMinima.toStdString()}, false, c, ui)) return {};
    Atualiza_Sobrevivencia(g.dados, g.resultados, g.opcoes, Garantia.toStdString(), VidaPrevista.toStdString(), c);
    return c;
}

QStringList TabelaDe(const CaixasResultado& c) {
    QStringList r;
    for (std::size_t k = 1; k <= 3; ++k)
        r << QString::fromStdString(c.B[k]) << QString::fromStdString(c.VC[k]) << QString::fromStdString(c.cp[k])
          << QString::fromStdString(c.Tmp[k]);
    return r;
}
QStringList SobrevivenciaDe(const CaixasResultado& c) {
    return {QString::fromStdString(c.TxtProb),  QString::fromStdString(c.TxtLS),  QString::fromStdString(c.TxtLI),
            QString::fromStdString(c.TxtProb2), QString::fromStdString(c.TxtLS2), QString::fromStdString(c.TxtLI2)};
}


QString Poppler(const char* programa, const QStringList& args) {
    const QString exe = QStandardPaths::findExecutable(QString::fromLatin1(programa));
    if (exe.isEmpty()) return {};
    QProcess p;
    p.start(exe, args);
    p.waitForFinished(-1);
    return QString::fromUtf8(p.readAllStandardOutput());
}
int PaginasPdf(const QString& pdf) {
    for (const QString& l : Poppler("pdfinfo", {pdf}).split(QLatin1Char('\n')))
        if (l.startsWith(QLatin1String("Pages:"))) return l.mid(6).trimmed().toInt();
    return -1;
}
QString Compacto(QString s) { return s.remove(QRegularExpression(QStringLiteral("\\s"))); }

// The options dialog's colour choice and messages.
class OpcoesRoteiro : public ApresentadorOpcoes {
public:
    std::int32_t cor = 0;
    QStringList mensagens;
    void Erro(QWidget*, const QString& texto) override { mensagens << texto; }
    void Informacao(QWidget*, const QString& texto) override { mensagens << texto; }
    std::optional<std::int32_t> EscolheCor(QWidget*, std::int32_t) override { return cor; }
};

// How the study goes into the grid (a Qt Test data column, hence a plain enum).
enum Entrada { Digitada, ColarLinhas, CtrlV };

}  // namespace

class JornadasTest : public QObject, public teste::JanelaComRoteiro {
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> pasta;

    QString Caminho(const QString& nome) const { return pasta->filePath(nome); }

    void NovaJanela() {
        CriaJanela();
        janela->show();
        QVERIFY(QTest::qWaitForWindowExposed(janela.get()));
    }

    QStringList Tabela() const {
        QStringList r;
        for (int k = 1; k <= 3; ++k)
            r << janela->B[k]->text() << janela->VC[k]->text() << janela->cp[k]->text() << janela->Tmp[k]->text();
        return r;
    }
    QStringList Sobrevivencia() const {
        return {janela->TxtProb->text(),  janela->TxtLS->text(),  janela->TxtLI->text(),
                janela->TxtProb2->text(), janela->TxtLS2->text(), janela->TxtLI2->text()};
    }
    QImage Grafico() const { return janela->PicGraf->Imagem().copy(); }
    int PixelsUmGrafico() const {
        return PixelsDesenhados(janela->PicGraf->Imagem(), janela->PicGraf->CorFundo(), RetanguloUmGrafico);
    }

    // Replaces a box's text by typing, as the person does: select all, type.
    static void Digita(QLineEdit* caixa, const QString& texto) {
        QTest::keyClick(caixa, Qt::Key_A, Qt::ControlModifier);
        if (texto.isEmpty()) QTest::keyClick(caixa, Qt::Key_Delete);
        else QTest::keyClicks(caixa, texto);
        QCOMPARE(caixa->text(), texto);
    }

    void ClicaNaGrade(int linha, int coluna) {
        GradeDados* grade = janela->Grade;
        const QRect celula = grade->visualRect(grade->model()->index(linha - 1, coluna));
        QTest::mouseClick(grade->viewport(), Qt::LeftButton, {}, celula.center());
        QCOMPARE(grade->Row(), linha);
    }

    // The rows of the study as clipboard text: time, tab, label, CR LF.
    static QString TextoColado() {
        QString t;
        for (const LinhaDigitada& l : EstudoJornada)
            t += QString::fromLatin1(l.tempo) + QLatin1Char('\t') + QString::fromLatin1(l.rotulo) +
                 QStringLiteral("\r\n");
        return t;
    }

    void EntraEstudo(int entrada) {
        GradeDados* grade = janela->Grade;
        if (entrada == Digitada) {
            ClicaNaGrade(1, 0);
            for (const LinhaDigitada& l : EstudoJornada) {
                QTest::keyClicks(grade, QString::fromLatin1(l.tempo));
                if (l.rotulo[0]) {
                    QTest::keyClick(grade, Qt::Key_Right);
                    QTest::keyClicks(grade, QString::fromLatin1(l.rotulo));
                    QTest::keyClick(grade, Qt::Key_Return);
                    QTest::keyClick(grade, Qt::Key_Left);
                } else {
                    QTest::keyClick(grade, Qt::Key_Return);
                }
            }
        } else {
            QGuiApplication::clipboard()->setText(TextoColado());
            ClicaNaGrade(1, 0);
            if (entrada == ColarLinhas) {
                QVERIFY(janela->Botao("Paste")->isEnabled());  // the grid has the focus, the clipboard text
                janela->Botao("Paste")->trigger();
            } else {
                QTest::keyClick(grade, Qt::Key_V, Qt::ControlModifier);
            }
        }
        Digita(janela->TxtTitul, QStringLiteral("Bearings"));
        Digita(janela->TxtAmostra, Amostra);
        Digita(janela->VidaMin, VidaMinima);
    }

    // The grid as the entry left it: typing upper-cases and turns the comma into a point;
    // pasting keeps the text as it was.
    void ConfereGrade(int entrada) const {
        for (int i = 0; i < LinhasEstudo; ++i) {
            const LinhaDigitada& l = EstudoJornada[i];
            const bool digitada = entrada == Digitada;
            QCOMPARE(janela->Grade->TextMatrix(i + 1, 0), QString::fromLatin1(digitada ? l.celula : l.tempo));
            QCOMPARE(janela->Grade->TextMatrix(i + 1, 1),
                     QString::fromLatin1(digitada ? (l.rotulo[0] ? "SUSP" : "") : l.rotulo));
        }
        QCOMPARE(janela->Grade->TextMatrix(LinhasEstudo + 1, 0), QString());
        QCOMPARE(janela->Grade->Rows(), 200);
    }

    // A valid short study typed and calculated: proves the window still works after a failure.
    void AindaCalcula() {
        janela->BFerr_ButtonClick(QStringLiteral("New"));
        const char* tempos[] = {"100", "200", "400", "800", "900"};
        for (int i = 0; i < 5; ++i) janela->Grade->DefineTextMatrix(i + 1, 0, QString::fromLatin1(tempos[i]));
        Digita(janela->TxtAmostra, QStringLiteral("5"));
        roteiro->limite = -1;
        roteiro->metodo = 0;
        const int antes = roteiro->mensagens.size();
        janela->cmdCalc->click();
        QCOMPARE(roteiro->mensagens.size(), antes);
        QVERIFY(janela->Graf->isEnabled());
        double beta = 0;
        for (int k = 1; k <= 3; ++k) beta = std::max(beta, janela->B[k]->text().trimmed().toDouble());
        QVERIFY(beta > 0);
        QVERIFY(PixelsUmGrafico() > 1000);
    }

private slots:
    void init() {
        pasta = std::make_unique<QTemporaryDir>();
        QVERIFY(pasta->isValid());
        NovaJanela();
    }
    void cleanup() {
        janela.reset();
        pasta.reset();
        QGuiApplication::clipboard()->clear();
    }

    void jornada_data() {
        QTest::addColumn<int>("entrada");
        QTest::newRow("typed into the grid") << int(Digitada);
        QTest::newRow("pasted with Paste rows") << int(ColarLinhas);
        QTest::newRow("pasted over the cells with Ctrl+V") << int(CtrlV);
    }
    void jornada() {
        QFETCH(int, entrada);
        const QString ini = Caminho(QStringLiteral("Orv62.ini"));
        QVERIFY(!janela->Inicia(ini.toStdString(), {}));  // first start: defaults written
        QCOMPARE(janela->windowTitle(), QStringLiteral("  Orvanta 6.2[*]"));
        QCOMPARE(janela->Graf->text(), QStringLiteral("Refresh"));
        QVERIFY(!janela->Graf->isEnabled());

        // -- The study goes in.
        EntraEstudo(entrada);
        ConfereGrade(entrada);

        // -- Calc, declining the life-period test and choosing maximum likelihood.
        const CaixasResultado semPeriodos = Referencia(-1, 1);
        roteiro->limite = -1;
        roteiro->metodo = 1;
        QTest::mouseClick(janela->cmdCalc, Qt::LeftButton);
        QCOMPARE(roteiro->perguntasLimite, 1);  // the straight line is poor: the test is offered
        QCOMPARE(roteiro->perguntasMetodo, 1);
        QVERIFY(roteiro->mensagens.isEmpty());
        QCOMPARE(std::string(Letra(g.opcoes.Metodo)), std::string("E"));
        QVERIFY(janela->Graf->isEnabled());
        QCOMPARE(Tabela(), TabelaDe(semPeriodos));
        QVERIFY(!janela->B[1]->text().trimmed().isEmpty() || !janela->B[2]->text().trimmed().isEmpty() ||
                !janela->B[3]->text().trimmed().isEmpty());
        QCOMPARE(janela->cmbGraphics->currentIndex(), 1);
        QVERIFY(PixelsUmGrafico() > 1000);  // the Weibull paper
        QCOMPARE(janela->TxtProb->text(), QString());  // no warranty yet: no survival row

        // -- Calc again, now asking for the life periods: split, no method question.
        const CaixasResultado comPeriodos = Referencia(Limite, 1);
        roteiro->limite = Limite;
        QTest::mouseClick(janela->cmdCalc, Qt::LeftButton);
        QCOMPARE(roteiro->perguntasLimite, 2);
        QCOMPARE(roteiro->perguntasMetodo, 1);
        QVERIFY(roteiro->mensagens.isEmpty());
        QCOMPARE(Tabela(), TabelaDe(comPeriodos));
        QVERIFY(Tabela() != TabelaDe(semPeriodos));
        QVERIFY(janela->B[1]->text().trimmed().toDouble() > 0);
        QVERIFY(janela->B[1]->text().trimmed().toDouble() < 0.9);  // early failures
        QVERIFY(janela->B[3]->text().trimmed().toDouble() > 1.1);  // wear-out
        QVERIFY(janela->Tmp[3]->text().endsWith(QLatin1String("/ ...")));

        // -- Refresh with a warranty time and a specified life.
        Digita(janela->TxtGarantia, Garantia);
        Digita(janela->TxtVida, VidaPrevista);
        QTest::mouseClick(janela->Graf, Qt::LeftButton);
        QCOMPARE(Sobrevivencia(), SobrevivenciaDe(comPeriodos));
        for (const QString& p : Sobrevivencia()) QVERIFY2(p.endsWith(QLatin1Char('%')), qPrintable(p));
        auto valor = [](const QLineEdit* c) { return c->text().chopped(1).toDouble(); };
        // The box under "Upper Limit" is TxtLI, the one under "Lower Limit" TxtLS.
        QVERIFY(valor(janela->TxtLS) < valor(janela->TxtProb) && valor(janela->TxtProb) < valor(janela->TxtLI));
        QVERIFY(valor(janela->TxtProb2) < valor(janela->TxtProb));  // fewer survive longer
        const QStringList tabela = Tabela();
        const QStringList sobrevivencia = Sobrevivencia();

        // -- Every chart, from the selector and from the View menu: each one drawn, each different.
        QImage graficos[4];
        for (int i = 0; i < 4; ++i) {
            janela->cmbGraphics->setCurrentIndex(i);
            emit janela->cmbGraphics->activated(i);
            QVERIFY(janela->FuTipo[static_cast<std::size_t>(i)]->isChecked());
            QVERIFY2(PixelsUmGrafico() > 1000, qPrintable(QString::number(i)));
            graficos[i] = Grafico();
        }
        for (int i = 0; i < 4; ++i)
            for (int j = i + 1; j < 4; ++j) QVERIFY(graficos[i] != graficos[j]);
        for (int i = 3; i >= 0; --i) {
            janela->FuTipo[static_cast<std::size_t>(i)]->trigger();
            QCOMPARE(janela->cmbGraphics->currentIndex(), i);
            QVERIFY(Grafico() == graficos[i]);
        }
        QCOMPARE(Tabela(), tabela);
        QCOMPARE(Sobrevivencia(), sobrevivencia);

        // -- The four-chart view and back.
        janela->Botao("FourGraf")->trigger();
        QVERIFY(janela->VistaQuatroGraficos());
        for (const Retangulo& r : RetangulosQuatroGraficos)
            QVERIFY(PixelsDesenhados(janela->PicGraf->Imagem(), janela->PicGraf->CorFundo(), r) > 500);
        janela->FuTipo[2]->trigger();  // moves the check mark only
        QVERIFY(janela->VistaQuatroGraficos());
        janela->Botao("OneGraf")->trigger();
        QVERIFY(!janela->VistaQuatroGraficos());
        QVERIFY(Grafico() == graficos[2]);  // the histogram chosen meanwhile
        QCOMPARE(Tabela(), tabela);

        // -- Chart options: five classes and green bars, through the real dialog.
        OpcoesRoteiro opcoes;
        opcoes.cor = 0x00A000;  // red in the low byte: RGB(0, 160, 0)
        roteiro->opcoes = [&opcoes](const Graficos& gg) {
            Opcoes dialogo(gg, opcoes);
            dialogo.Prepara();
            dialogo.TxtNclH->setText(QStringLiteral("5"));
            dialogo.BtnCor[3]->click();
            dialogo.BtnOk->click();
            return dialogo.Resposta();
        };
        janela->FuEscalas->trigger();
        QCOMPARE(roteiro->opcoesMostradas, 1);
        QVERIFY(opcoes.mensagens.isEmpty());
        QCOMPARE(std::string(Letra(g.opcoes.EscalasUsuario)), std::string("Y"));
        QCOMPARE(g.config.HistClasses, std::int16_t(5));
        QVERIFY(Grafico() != graficos[2]);
        QVERIFY(PixelsDaCor(janela->PicGraf->Imagem(), QColor(0, 160, 0)) > 200);
        QCOMPARE(Tabela(), tabela);
        const QImage comOpcoes = Grafico();

        // -- Save: no name yet, so the save dialog; the file holds the study and its options.
        const QString arquivo = Caminho(QStringLiteral("jornada.orv"));
        roteiro->arquivoGravar = arquivo;
        janela->Botao("Save")->trigger();
        QCOMPARE(roteiro->dialogosGravar.size(), 1);
        QVERIFY(roteiro->mensagens.isEmpty());
        QCOMPARE(janela->windowTitle(), QStringLiteral("Orvanta 6.2 - ") + arquivo + "[*]");
        const QList<QByteArray> linhas = LeArquivo(arquivo).split('\n');
        const int N = LinhasEstudo;
        QCOMPARE(linhas.size(), 21 + N + 1);  // the last line end leaves an empty piece
        QCOMPARE(linhas[0], QByteArray("Bearings\r"));
        QCOMPARE(linhas[5], QByteArray(" 12 \r"));
        for (int i = 0; i < N; ++i)
            QCOMPARE(linhas[6 + i], (janela->Grade->TextMatrix(i + 1, 0).leftJustified(10, QLatin1Char(' ')) +
                                     janela->Grade->TextMatrix(i + 1, 1) + QLatin1Char('\r'))
                                        .toLatin1());
        QCOMPARE(linhas[9 + N], QByteArray(" 40960 \r"));  // the bars' colour
        QCOMPARE(linhas[10 + N], QByteArray("Y\r"));
        QCOMPARE(linhas[11 + N], QByteArray("E\r"));
        QCOMPARE(linhas[12 + N], QByteArray(" 90 \r"));
        QCOMPARE(linhas[13 + N], QByteArray("Y\r"));
        QCOMPARE(linhas[19 + N], QByteArray(" 5 \r"));

        // -- New: an empty window.
        janela->FuNew->trigger();
        QCOMPARE(janela->windowTitle(), QStringLiteral("Orvanta 6.2[*]"));
        for (const QString& t : Tabela()) QCOMPARE(t, QStringLiteral(" "));
        for (const QString& t : Sobrevivencia()) QCOMPARE(t, QString());
        QCOMPARE(janela->Grade->TextMatrix(1, 0), QString());
        QCOMPARE(janela->TxtAmostra->text(), QStringLiteral("0"));
        QVERIFY(!janela->Graf->isEnabled());
        QCOMPARE(PixelsDesenhados(janela->PicGraf->Imagem(), janela->PicGraf->CorFundo(), {0, 0, 6735, 3975}), 0);

        // -- Reopen: recalculated silently with the stored threshold and scales.
        roteiro->arquivoAbrir = arquivo;
        janela->FuOpen->trigger();
        QCOMPARE(roteiro->perguntasLimite, 2);
        QCOMPARE(roteiro->perguntasMetodo, 1);
        QCOMPARE(roteiro->opcoesMostradas, 1);
        QVERIFY(roteiro->mensagens.isEmpty());
        QVERIFY(janela->Graf->isEnabled());
        QCOMPARE(janela->windowTitle(), QStringLiteral("Orvanta 6.2 - ") + arquivo + "[*]");
        QCOMPARE(janela->TxtTitul->text(), QStringLiteral("Bearings"));
        QCOMPARE(janela->TxtGarantia->text(), QStringLiteral(" 100 "));  // the printed form, as read
        ConfereGrade(entrada);
        QCOMPARE(Tabela(), tabela);
        QCOMPARE(Sobrevivencia(), sobrevivencia);
        QCOMPARE(janela->cmbGraphics->currentIndex(), 2);
        QVERIFY(Grafico() == comOpcoes);

        // -- Portuguese: captions change, nothing else.
        janela->FuIdioma[1]->trigger();
        QCOMPARE(janela->cmbLanguage->currentIndex(), 1);
        QCOMPARE(janela->Graf->text(), QStringLiteral("Atualizar"));
        QCOMPARE(janela->LblBeta->text(), QStringLiteral("  Fator de forma:"));
        QCOMPARE(janela->LblGarantia->text(), QStringLiteral("Garantia:"));
        QCOMPARE(janela->MnArquivo->title(), QStringLiteral("&Arquivo"));
        QCOMPARE(Tabela(), tabela);
        QCOMPARE(Sobrevivencia(), sobrevivencia);
        QVERIFY(Grafico() == comOpcoes);

        // -- Print to PDF, two copies: two pages in the language of the moment.
        ImpressaoRoteiro impressao;
        impressao.copias = QStringLiteral("2");
        impressao.arquivo = Caminho(QStringLiteral("jornada.pdf"));
        ResultadoImpressao resultado = ResultadoImpressao::Falhou;
        SistemaComPdf sistema(std::make_unique<SemImpressoras>());
        roteiro->imprime = [&](const Graficos& gg, const DadosRelatorio& d, bool calculo, const QString& p) {
            resultado = Imprime(gg, d, calculo, sistema, impressao, janela.get(), p);
        };
        janela->FuPrint->trigger();
        QCOMPARE(roteiro->impressoes.size(), 1);
        QCOMPARE(resultado, ResultadoImpressao::Impresso);
        QVERIFY(impressao.mensagens.isEmpty());
        QCOMPARE(sistema.NumCopias, std::int16_t(2));
        QVERIFY(LeArquivo(*impressao.arquivo).startsWith("%PDF"));
        if (QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty())
            QSKIP("pdfinfo (poppler-utils) not found: pages and text not checked");
        QCOMPARE(PaginasPdf(*impressao.arquivo), 2);
        const QString texto = Compacto(Poppler("pdftotext", {*impressao.arquivo, QStringLiteral("-")}));
        for (const char* t : {"Bearings", "Papel de Weibull", "Fator de forma:", "n = 12"})
            QVERIFY2(texto.contains(Compacto(QString::fromUtf8(t))), t);
        QCOMPARE(Tabela(), tabela);  // printing changes nothing on the window
    }

    // ---- Hostile inputs the window shows ----

    // A settings file that cannot be used: English, the Weibull paper and the program's folder,
    // and the file rewritten with those (where a file can be written at all).
    void configuracoesInutilizaveis_data() {
        QTest::addColumn<QByteArray>("conteudo");  // "<folder>": a folder in the file's place
        QTest::newRow("binary junk") << QByteArray("\x00\xff\xfe\x01\r\n\x80\x81\x07\x07\r\n", 12);
        QTest::newRow("empty file") << QByteArray();
        QTest::newRow("a folder in the file's place") << QByteArray("<folder>");
    }
    void configuracoesInutilizaveis() {
        QFETCH(QByteArray, conteudo);
        const QString ini = Caminho(QStringLiteral("Orv62.ini"));
        const bool pastaNoLugar = conteudo == "<folder>";
        if (pastaNoLugar) QVERIFY(QDir().mkdir(ini));
        else EscreveArquivo(ini, conteudo);
        const QString estudo = Caminho(QStringLiteral("s.orv"));
        EscreveArquivo(estudo,
                       "Named\r\n 0 \r\nHs\r\n 0 \r\n 0 \r\n 0 \r\n-2147483643 \r\n 0 \r\n 255 \r\n 65535 \r\nN\r\n");

        QVERIFY(!janela->Inicia(ini.toStdString(), {estudo.toStdString()}));

        QVERIFY(roteiro->mensagens.isEmpty());
        QCOMPARE(janela->cmbLanguage->currentIndex(), 0);
        QCOMPARE(janela->cmbGraphics->currentIndex(), 1);
        QCOMPARE(janela->Graf->text(), QStringLiteral("Refresh"));
        QCOMPARE(janela->DirDados, PastaDoPrograma());
        QCOMPARE(janela->TxtTitul->text(), QStringLiteral("Named"));  // the study still opens
        if (pastaNoLugar) QVERIFY(QFileInfo(ini).isDir());
        else
            QCOMPARE(LeArquivo(ini), QByteArray("Language = 0\r\nGraphics = 1\r\n") +
                                         QByteArray::fromStdString(PastaDoPrograma()) + "\r\n");
        AindaCalcula();
    }

    // Save over a study marked read-only: a clear message, the file as it was, the window intact.
    void estudoSomenteLeitura() {
        EntraEstudo(CtrlV);
        roteiro->limite = -1;
        roteiro->metodo = 0;
        janela->cmdCalc->click();
        const QString arquivo = Caminho(QStringLiteral("protegido.orv"));
        roteiro->arquivoGravar = arquivo;
        janela->FuSaveAs->trigger();
        const QByteArray antes = LeArquivo(arquivo);
        QVERIFY(antes.startsWith("Bearings\r\n"));
        QVERIFY(QFile::setPermissions(arquivo, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        const QStringList tabela = Tabela();

        Digita(janela->TxtTitul, QStringLiteral("Changed"));
        janela->Botao("Save")->trigger();

        QCOMPARE(roteiro->dialogosGravar.size(), 1);  // Save with a name asks nothing
        QCOMPARE(roteiro->mensagens.size(), 1);
        QCOMPARE(roteiro->mensagens[0].icone, QMessageBox::Critical);
        QCOMPARE(roteiro->mensagens[0].titulo, QStringLiteral("ERROR"));
        QVERIFY(roteiro->mensagens[0].texto.startsWith(
            QStringLiteral("Erro ao gravar o arquivo\n\r( Error writing the file )")));
        QVERIFY(roteiro->mensagens[0].texto.contains(QStringLiteral("read-only")));
        QCOMPARE(LeArquivo(arquivo), antes);
        QCOMPARE(QDir(pasta->path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("protegido.orv")});  // no temporary file left
        QCOMPARE(janela->TxtTitul->text(), QStringLiteral("Changed"));
        QCOMPARE(Tabela(), tabela);
        QVERIFY(janela->Graf->isEnabled());

        // The study is not lost: Save As under another name keeps it.
        const QString outro = Caminho(QStringLiteral("copia.orv"));
        roteiro->arquivoGravar = outro;
        janela->FuSaveAs->trigger();
        QCOMPARE(roteiro->mensagens.size(), 1);
        QVERIFY(LeArquivo(outro).startsWith("Changed\r\n"));
    }

    // Damaged studies through Open. A file that ends early, or binary data where a line is read,
    // gives "Erro ao ler o arquivo" and a reset window. Nothing crashes, and the window still
    // calculates afterwards.
    void estudoDanificado_data() {
        QTest::addColumn<QByteArray>("conteudo");
        QTest::addColumn<bool>("erro");
        const QByteArray cabecalho("Bearings\r\n 0 \r\nHs\r\n 0 \r\n 0 \r\n 5 \r\n");
        QTest::newRow("truncated in the data rows") << cabecalho + "100       \r\n200       SUSP\r\n" << true;
        QTest::newRow("truncated in the colours") << cabecalho + "1\r\n2\r\n3\r\n4\r\n5\r\n-2147483643 \r\n 0 \r\n"
                                                  << true;
        QTest::newRow("truncated after Y")
            << cabecalho + "1\r\n2\r\n3\r\n4\r\n5\r\n-1 \r\n0 \r\n255 \r\n65535 \r\nY\r\nG\r\n" << true;
        QTest::newRow("sample size of 40000")
            << QByteArray("B\r\n 0 \r\nHs\r\n 0 \r\n 0 \r\n 40000 \r\n100\r\n") << true;
        QTest::newRow("binary junk, two lines")
            << QByteArray("\x00\xff\xfe\x01\r\n\x80\x81", 8) + QByteArray(300, '\x07') << true;
        QByteArray lixo;
        for (int i = 0; i < 4096; ++i) lixo += char((i * 7919 + 13) % 251);  // bytes 0 to 250, NULs included
        QTest::newRow("4 KB of binary junk with 17 line ends") << lixo << true;
        QTest::newRow("binary junk after a good header") << cabecalho + QByteArray("\x00\xff\r\n\x01\x02", 6) + lixo
                                                         << true;
        QTest::newRow("a control character in a data row")
            << cabecalho + QByteArray("100\x1b[2J\r\n200\r\n300\r\n400\r\n500\r\n-1 \r\n0 \r\n255 \r\n65535 \r\nN\r\n")
            << true;
    }
    void estudoDanificado() {
        QFETCH(QByteArray, conteudo);
        QFETCH(bool, erro);
        EntraEstudo(CtrlV);
        roteiro->limite = -1;
        roteiro->metodo = 0;
        janela->cmdCalc->click();
        Digita(janela->TxtGarantia, Garantia);
        janela->Graf->click();
        QVERIFY(!janela->TxtProb->text().isEmpty());
        const QString arquivo = Caminho(QStringLiteral("danificado.orv"));
        EscreveArquivo(arquivo, conteudo);
        roteiro->arquivoAbrir = arquivo;

        janela->Botao("Open")->trigger();

        if (erro) {
            QCOMPARE(roteiro->mensagens.size(), 1);
            QCOMPARE(roteiro->mensagens[0].icone, QMessageBox::Warning);
            QVERIFY(roteiro->mensagens[0].texto.startsWith(QStringLiteral("Erro ao ler o arquivo\n\r")));  // and why
            for (int r = 1; r <= 199; ++r) QVERIFY(janela->Grade->TextMatrix(r, 0).isEmpty());
        } else {
            QVERIFY(roteiro->mensagens.isEmpty());
        }
        QVERIFY(!janela->Graf->isEnabled());
        for (const QString& t : Tabela()) QCOMPARE(t, QStringLiteral(" "));
        for (const QString& t : Sobrevivencia()) QCOMPARE(t, QString());
        QCOMPARE(PixelsDesenhados(janela->PicGraf->Imagem(), janela->PicGraf->CorFundo(), {0, 0, 6735, 3975}), 0);
        QCOMPARE(janela->windowTitle(), QStringLiteral("Orvanta 6.2 - ") + arquivo + "[*]");
        QCOMPARE(roteiro->perguntasMetodo, 1);  // nothing was recalculated
        emit janela->MnArquivo->aboutToShow();
        QVERIFY(!janela->FuPrint->isEnabled());  // nothing to print
        AindaCalcula();
    }

    // Sample sizes typed in the box that the analysis cannot take: the sample-size message with its
    // reason, the result boxes blank, and no analysis left on show.
    void tamanhoAmostraDigitado_data() {
        QTest::addColumn<QString>("amostra");
        QTest::newRow("2e15, above the most units counted") << "2e15";
        QTest::newRow("-3") << "-3";
        QTest::newRow("11, fewer than the rows") << "11";
    }
    void tamanhoAmostraDigitado() {
        QFETCH(QString, amostra);
        EntraEstudo(Digitada);
        roteiro->limite = -1;
        roteiro->metodo = 0;
        janela->cmdCalc->click();
        QVERIFY(janela->Graf->isEnabled());
        const QImage grafico = Grafico();

        Digita(janela->TxtAmostra, amostra);
        janela->cmdCalc->click();

        QCOMPARE(roteiro->mensagens.size(), 1);
        QCOMPARE(roteiro->mensagens[0].icone, QMessageBox::Critical);
        QCOMPARE(roteiro->mensagens[0].titulo, QStringLiteral("ERROR"));
        QVERIFY(roteiro->mensagens[0].texto.startsWith(QStringLiteral("Tam. da amostra invalido: ")));
        QVERIFY(roteiro->mensagens[0].texto.contains(QStringLiteral("( Invalid Sample size: ")));
        QCOMPARE(roteiro->perguntasMetodo, 1);  // the analysis did not run
        for (const QString& t : Tabela()) QCOMPARE(t, QStringLiteral(" "));
        // A refused run leaves no analysis: no Refresh, and the chart of the earlier one is gone.
        QVERIFY(!janela->Graf->isEnabled());
        QVERIFY(Grafico() != grafico);
        QCOMPARE(PixelsUmGrafico(), 0);
    }

    // The grid full: 199 rows with a sample size of 200 calculate, save (one blank row for the
    // unit beyond the grid) and reopen with every row and the same results.
    void gradeCheia() {
        QString texto;
        for (int i = 1; i <= 199; ++i)
            texto += QString::number(i * 10) + (i % 10 == 0 ? QStringLiteral("\tsusp\r\n") : QStringLiteral("\t\r\n"));
        QGuiApplication::clipboard()->setText(texto);
        ClicaNaGrade(1, 0);
        QTest::keyClick(janela->Grade, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(janela->Grade->TextMatrix(199, 0), QStringLiteral("1990"));
        QCOMPARE(janela->Grade->TextMatrix(190, 1), QStringLiteral("susp"));
        Digita(janela->TxtAmostra, QStringLiteral("200"));
        roteiro->limite = -1;
        roteiro->metodo = 0;
        janela->cmdCalc->click();
        QVERIFY(roteiro->mensagens.isEmpty());
        QVERIFY(janela->Graf->isEnabled());
        QCOMPARE(g.dados.NumDados(), std::int16_t(199));
        QCOMPARE(g.dados.NumFalhas(), std::int16_t(199 - 19));
        const QStringList tabela = Tabela();
        QVERIFY(janela->B[3]->text().trimmed().toDouble() > 1.1);
        const QString arquivo = Caminho(QStringLiteral("cheia.orv"));
        roteiro->arquivoGravar = arquivo;
        janela->FuSaveAs->trigger();
        const QList<QByteArray> linhas = LeArquivo(arquivo).split('\n');
        QCOMPARE(linhas[5], QByteArray(" 200 \r"));
        QCOMPARE(linhas[6 + 198], QByteArray("1990      \r"));
        QCOMPARE(linhas[6 + 199], QByteArray("          \r"));

        janela->FuNew->trigger();
        roteiro->arquivoAbrir = arquivo;
        janela->FuOpen->trigger();
        QVERIFY(roteiro->mensagens.isEmpty());
        QCOMPARE(roteiro->perguntasMetodo, 1);
        QVERIFY(janela->Graf->isEnabled());
        for (int i = 1; i <= 199; ++i) QCOMPARE(janela->Grade->TextMatrix(i, 0), QString::number(i * 10));
        QCOMPARE(janela->Grade->TextMatrix(190, 1), QStringLiteral("susp"));
        QCOMPARE(Tabela(), tabela);
        QVERIFY(PixelsUmGrafico() > 1000);
    }
};

QTEST_MAIN(JornadasTest)
#include "jornadas_test.moc"
