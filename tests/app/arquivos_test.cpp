// Study files in the main window (New, Open, Save, Save As, reading failures, the silent
// recalculation) and start-up with the settings file and the command line. Files live in a
// temporary folder; the dialogs are answered by the scripted presenter.
#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "configuracoes.h"
#include "graficos_desenho.h"
#include "orv6.h"
#include "apoio_janela.h"
#include "roteiro.h"
#include "twips.h"

using namespace orv;
using namespace orv::teste;

namespace {

QByteArray Linhas(const QStringList& linhas) { return (linhas.join(QStringLiteral("\r\n")) + "\r\n").toLatin1(); }


// The Bearings study of the examples: 100 and 400 fail, 200 is a suspension.
const QStringList CabecalhoBearings = {"Bearings", " 0 ", "Hs", " 0 ", " 0 ", " 3 ",
                                       "100       ", "200       SUSP", "400       ",
                                       "-2147483643 ", " 0 ", " 255 ", " 65535 "};

}  // namespace

class ArquivosTest : public QObject, public teste::JanelaComRoteiro {
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> pasta;
    int desenhos = 0;

    void NovaJanela() {
        CriaJanela();
        desenhos = 0;
        janela->DefineDesenhoGrafico([this](AreaGrafico&, int, const Retangulo&) { ++desenhos; });
    }
    QString Caminho(const QString& nome) const { return pasta->filePath(nome); }

    void PreencheBearings() {
        janela->TxtTitul->setText(QStringLiteral("Bearings"));
        janela->TxtAmostra->setText(QStringLiteral("3"));
        const char* linhas[3][2] = {{"100", ""}, {"200", "SUSP"}, {"400", ""}};
        for (int i = 0; i < 3; ++i) {
            janela->Grade->DefineTextMatrix(i + 1, 0, QString::fromLatin1(linhas[i][0]));
            janela->Grade->DefineTextMatrix(i + 1, 1, QString::fromLatin1(linhas[i][1]));
        }
    }
    void CalculaPorRegressao() {
        roteiro->metodo = 0;
        janela->cmdCalc->click();
        QVERIFY(janela->Graf->isEnabled());
    }
    QStringList Resultados() const {
        QStringList r;
        for (int k = 1; k <= 3; ++k)
            r << janela->B[k]->text() << janela->VC[k]->text() << janela->cp[k]->text() << janela->Tmp[k]->text();
        return r;
    }

private slots:
    void init() {
        pasta = std::make_unique<QTemporaryDir>();
        QVERIFY(pasta->isValid());
        desenhos = 0;
        NovaJanela();
    }
    void cleanup() {
        janela.reset();
        pasta.reset();
    }

    // ---- Saving ----

    void gravaBearings_data() {
        QTest::addColumn<bool>("calcular");
        QTest::addColumn<QStringList>("fim");
        QTest::newRow("calculated by regression, no split, default scales") << true << QStringList{"Y", "G", "-1 ", "N"};
        QTest::newRow("saved before Calc") << false << QStringList{"N", "N", "E", "-1 "};
    }
    void gravaBearings() {
        QFETCH(bool, calcular);
        QFETCH(QStringList, fim);
        PreencheBearings();
        if (calcular) CalculaPorRegressao();
        const QString arquivo = Caminho(QStringLiteral("bearings.orv"));
        roteiro->arquivoGravar = arquivo;

        janela->FuSaveAs->trigger();

        QCOMPARE(roteiro->dialogosGravar.size(), 1);
        QCOMPARE(roteiro->dialogosGravar[0].filtro,
                 QStringLiteral("Arquivos de Dados (*.ORV)|*.orv|Todos os arquivos (*.*)|*.*"));
        QCOMPARE(roteiro->dialogosGravar[0].extensao, QStringLiteral("ORV"));
        QCOMPARE(roteiro->dialogosGravar[0].proposto, QString());
        QCOMPARE(LeArquivo(arquivo), Linhas(CabecalhoBearings + fim));
        QCOMPARE(janela->windowTitle(), QStringLiteral("Orvanta 6.2 - ") + arquivo + "[*]");
        QCOMPARE(QString::fromStdString(janela->ArquivoAtual), arquivo);
        QCOMPARE(g.dados.TamAmostra, std::int16_t(3));
        QVERIFY(roteiro->mensagens.isEmpty());
    }

    // The design's form writes exactly N rows: with a sample size of 2 it would drop the third grid
    // row, so the study is written in the row form, every row kept.
    void gravaLinhasAlemDaAmostra() {
        PreencheBearings();
        janela->TxtAmostra->setText(QStringLiteral("2"));
        roteiro->arquivoGravar = Caminho(QStringLiteral("dois.orv"));
        janela->BFerr_ButtonClick(QStringLiteral("Save"));  // no name yet: Save behaves as Save As
        QCOMPARE(roteiro->dialogosGravar.size(), 1);
        const QList<QByteArray> linhas = LeArquivo(Caminho(QStringLiteral("dois.orv"))).split('\n');
        QCOMPARE(linhas[5], QByteArray("65536 ROWS\r"));
        QCOMPARE(linhas[6], QByteArray("2\r"));
        QCOMPARE(linhas[8], QByteArray("100\t\t\t\r"));
        QCOMPARE(linhas[9], QByteArray("200\tSUSP\t\t\r"));
        QCOMPARE(linhas[10], QByteArray("400\t\t\t\r"));
    }

    void salvaComoCancelado() {
        PreencheBearings();
        roteiro->arquivoGravar = std::nullopt;
        janela->FuSaveAs->trigger();
        QCOMPARE(roteiro->dialogosGravar.size(), 1);
        QCOMPARE(janela->windowTitle(), QStringLiteral("  Orvanta 6.2[*]"));
        QVERIFY(janela->ArquivoAtual.empty());
        QVERIFY(QDir(pasta->path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
        QVERIFY(roteiro->mensagens.isEmpty());
    }

    // Save with a name writes without asking; Save As proposes the current name.
    void salvaComNome() {
        PreencheBearings();
        const QString arquivo = Caminho(QStringLiteral("b.orv"));
        roteiro->arquivoGravar = arquivo;
        janela->FuSaveAs->trigger();
        janela->TxtTitul->setText(QStringLiteral("Second"));
        janela->FuSave->trigger();
        QCOMPARE(roteiro->dialogosGravar.size(), 1);
        QVERIFY(LeArquivo(arquivo).startsWith("Second\r\n"));
        janela->FuSaveAs->trigger();
        QCOMPARE(roteiro->dialogosGravar[1].proposto, arquivo);
    }

    // A save that cannot replace the file says so and leaves the old file as it was.
    void falhaAoGravar() {
        PreencheBearings();
        const QString arquivo = Caminho(QStringLiteral("protegido.orv"));
        EscreveArquivo(arquivo, "old content\r\n");
        QFile::setPermissions(arquivo, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
        roteiro->arquivoGravar = arquivo;
        janela->FuSaveAs->trigger();
        QCOMPARE(roteiro->mensagens.size(), 1);
        QCOMPARE(roteiro->mensagens[0].icone, QMessageBox::Critical);
        QCOMPARE(roteiro->mensagens[0].titulo, QStringLiteral("ERROR"));
        QVERIFY(roteiro->mensagens[0].texto.startsWith(
            QStringLiteral("Erro ao gravar o arquivo\n\r( Error writing the file )\n\r")));
        QVERIFY(roteiro->mensagens[0].texto.contains(arquivo));
        QCOMPARE(LeArquivo(arquivo), QByteArray("old content\r\n"));
    }

    // ---- Opening ----

    // A calculated study is recalculated on opening with its stored method, without a question.
    void reabreERecalcula() {
        PreencheBearings();
        CalculaPorRegressao();
        const QStringList esperado = Resultados();
        const QString arquivo = Caminho(QStringLiteral("bearings.orv"));
        roteiro->arquivoGravar = arquivo;
        janela->FuSaveAs->trigger();
        const std::string dirAntes = janela->DirDados;

        NovaJanela();
        janela->Botao("FourGraf")->trigger();
        roteiro->arquivoAbrir = arquivo;
        janela->BFerr_ButtonClick(QStringLiteral("Open"));

        QCOMPARE(roteiro->dialogosAbrir.size(), 1);
        QCOMPARE(roteiro->dialogosAbrir[0].filtro,
                 QStringLiteral("Arquivos de Dados (*.ORV)|*.orv|Todos os arquivos (*.*)|*.*"));
        QCOMPARE(roteiro->dialogosAbrir[0].pasta, QString::fromStdString(dirAntes));
        QCOMPARE(roteiro->perguntasMetodo, 0);
        QCOMPARE(roteiro->perguntasLimite, 0);
        QVERIFY(roteiro->mensagens.isEmpty());
        QCOMPARE(std::string(Letra(g.opcoes.Metodo)), std::string("G"));
        QCOMPARE(Resultados(), esperado);
        QVERIFY(janela->Graf->isEnabled());
        QCOMPARE(desenhos, 1);  // the recalculation ends with a refresh
        QCOMPARE(janela->windowTitle(), QStringLiteral("Orvanta 6.2 - ") + arquivo + "[*]");
        QCOMPARE(QString::fromStdString(janela->DirDados), pasta->path() + QLatin1Char('/'));
        QCOMPARE(janela->TxtTitul->text(), QStringLiteral("Bearings"));
        QCOMPARE(janela->VidaMin->text(), QStringLiteral(" 0 "));  // the printed form, as read
        QCOMPARE(janela->Grade->TextMatrix(2, 1), QStringLiteral("SUSP"));
        // Back in the one-chart view.
        QVERIFY(janela->Botao("OneGraf")->isChecked());
        QCOMPARE(janela->PicGraf->geometry(), RetanguloTwips(120, 3240, 6735, 3975));
    }

    // Stored scales are kept when the study says they were set by the user; otherwise the
    // recalculation replaces them by the defaults.
    void escalasGuardadas_data() {
        QTest::addColumn<QString>("escalasUsuario");
        QTest::addColumn<bool>("mantidas");
        QTest::newRow("user scales kept") << "Y" << true;
        QTest::newRow("default scales recomputed") << "N" << false;
    }
    void escalasGuardadas() {
        QFETCH(QString, escalasUsuario);
        QFETCH(bool, mantidas);
        QStringList linhas = CabecalhoBearings;
        linhas << "Y" << "E" << "-1 " << escalasUsuario;
        linhas << " 1 " << " 100000 " << "N" << " 0 " << " 700 " << " 7 " << " 900 ";
        const QString arquivo = Caminho(QStringLiteral("escalas.orv"));
        EscreveArquivo(arquivo, Linhas(linhas));
        janela->Abre_Arquivo(arquivo);
        QVERIFY(janela->Graf->isEnabled());
        QCOMPARE(std::string(Letra(g.opcoes.Metodo)), std::string("E"));
        QCOMPARE(g.config.HistClasses == 7, mantidas);
        QCOMPARE(g.config.WeibullFim == 100000.0, mantidas);
        QCOMPARE(g.config.EscalaFim == 900.0, mantidas);
        QCOMPARE(std::string(Letra(g.opcoes.EscalasUsuario)), escalasUsuario.toStdString());
    }

    // A study saved before Calc: its rows are shown, nothing is calculated or asked.
    void abreNaoCalculado_data() {
        QTest::addColumn<QString>("linhaCalculado");
        QTest::newRow("N") << "N";
        QTest::newRow("Y after a leading blank") << " Y";
    }
    void abreNaoCalculado() {
        QFETCH(QString, linhaCalculado);
        PreencheBearings();
        CalculaPorRegressao();
        const QString arquivo = Caminho(QStringLiteral("n.orv"));
        EscreveArquivo(arquivo, Linhas(CabecalhoBearings + QStringList{linhaCalculado, "G", " 90 ", "N"}));
        const int perguntas = roteiro->perguntasMetodo;
        janela->Abre_Arquivo(arquivo);
        QVERIFY(!janela->Graf->isEnabled());
        QCOMPARE(roteiro->perguntasMetodo, perguntas);
        QCOMPARE(std::string(Letra(g.opcoes.Calculado)), std::string("N"));
        QCOMPARE(std::string(Letra(g.opcoes.Metodo)), std::string("E"));
        QCOMPARE(g.opcoes.LimitePearson, std::int16_t(-1));
        QCOMPARE(janela->B[3]->text(), QStringLiteral(" "));
        QCOMPARE(janela->Grade->TextMatrix(3, 0), QStringLiteral("400"));
        QVERIFY(roteiro->mensagens.isEmpty());
    }

    void erroDeLeitura_data() {
        QTest::addColumn<QByteArray>("conteudo");  // empty: no file at all
        QTest::addColumn<QString>("titulo");       // title box afterwards
        QTest::addColumn<QString>("garantia");     // warranty box afterwards
        QTest::newRow("missing file") << QByteArray() << "Old" << "50";
        QTest::newRow("ends after line 3") << QByteArray("New\r\n 0 \r\nHs\r\n") << "New" << "50";
        QTest::newRow("sample size above the rows that follow: colours read as rows, then the end")
            << Linhas({"Long", " 0 ", "Hs", " 7 ", " 0 ", " 6 ", "100", "200", "-2147483643 ", " 0 ", " 255 ",
                       " 65535 ", "N"})
            << "Long" << " 7 ";
        QTest::newRow("sample size beyond the grid")
            << Linhas({"Big", " 0 ", "Hs", " 0 ", " 0 ", " 9999 ", "100"}) << "Big" << " 0 ";
        // A whole study followed by more than the size limit holds: nothing of it is read.
        QTest::newRow("over the size limit")
            << Linhas(CabecalhoBearings + QStringList{"N", "N", "E", "-1 "}) +
                   QByteArray(static_cast<int>(TamanhoMaximoEstudo), 'x')
            << "Old" << "50";
    }
    void erroDeLeitura() {
        QFETCH(QByteArray, conteudo);
        QFETCH(QString, titulo);
        QFETCH(QString, garantia);
        PreencheBearings();
        CalculaPorRegressao();
        janela->TxtTitul->setText(QStringLiteral("Old"));
        janela->TxtGarantia->setText(QStringLiteral("50"));
        janela->Graf->click();
        QVERIFY(!janela->TxtProb->text().isEmpty());
        const QString arquivo = Caminho(QStringLiteral("ruim.orv"));
        if (!conteudo.isEmpty()) EscreveArquivo(arquivo, conteudo);
        roteiro->arquivoAbrir = arquivo;
        // The box says little; a terminal gets the reason.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Orvanta: cannot read the study .*ruim\\.orv - .+")));

        janela->FuOpen->trigger();

        QCOMPARE(roteiro->mensagens.size(), 1);
        QCOMPARE(roteiro->mensagens[0].icone, QMessageBox::Warning);
        QCOMPARE(roteiro->mensagens[0].titulo, QStringLiteral("Orvanta"));
        // The design's sentence, then the reason on a line of its own.
        const QString frase = QStringLiteral("Erro ao ler o arquivo\n\r");
        QVERIFY2(roteiro->mensagens[0].texto.startsWith(frase), qPrintable(roteiro->mensagens[0].texto));
        QVERIFY(roteiro->mensagens[0].texto.size() > frase.size() + 5);
        QVERIFY(!janela->Graf->isEnabled());
        for (const QString& t : Resultados()) QCOMPARE(t, QStringLiteral(" "));
        QCOMPARE(janela->TxtProb->text(), QString());
        for (int r = 1; r <= 3; ++r) QCOMPARE(janela->Grade->TextMatrix(r, 0), QString());
        QCOMPARE(janela->windowTitle(), QStringLiteral("Orvanta 6.2 - ") + arquivo + "[*]");
        QCOMPARE(QString::fromStdString(janela->ArquivoAtual), arquivo);
        QCOMPARE(janela->TxtTitul->text(), titulo);
        QCOMPARE(janela->TxtGarantia->text(), garantia);

        // Save never writes over the file that could not be read: it asks for a name as Save
        // As does. Cancelled, nothing is written; given another name, the study goes there and
        // that name is the study's from then on.
        auto intacto = [&] {
            if (conteudo.isEmpty()) QVERIFY(!QFile::exists(arquivo));
            else QCOMPARE(LeArquivo(arquivo), conteudo);
        };
        roteiro->arquivoGravar = std::nullopt;
        janela->FuSave->trigger();
        QCOMPARE(roteiro->dialogosGravar.size(), 1);
        intacto();
        const QString novo = Caminho(QStringLiteral("novo.orv"));
        roteiro->arquivoGravar = novo;
        janela->BFerr_ButtonClick(QStringLiteral("Save"));
        QCOMPARE(roteiro->dialogosGravar.size(), 2);
        intacto();
        QVERIFY(LeArquivo(novo).startsWith(titulo.toLatin1() + "\r\n"));
        QCOMPARE(QString::fromStdString(janela->ArquivoAtual), novo);
        QCOMPARE(janela->windowTitle(), QStringLiteral("Orvanta 6.2 - ") + novo + "[*]");
        janela->TxtTitul->setText(QStringLiteral("Again"));
        janela->FuSave->trigger();
        QCOMPARE(roteiro->dialogosGravar.size(), 2);
        QVERIFY(LeArquivo(novo).startsWith("Again\r\n"));
        QCOMPARE(roteiro->mensagens.size(), 1);
    }

    // A study that opens after one that failed is saved under its own name again.
    void abreDepoisDeFalhaGravaSemPerguntar() {
        const QString ruim = Caminho(QStringLiteral("ruim.orv"));
        EscreveArquivo(ruim, "not a study\r\n");
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Orvanta: cannot read the study")));
        janela->Abre_Arquivo(ruim);
        const QString bom = Caminho(QStringLiteral("bom.orv"));
        EscreveArquivo(bom, Linhas(CabecalhoBearings + QStringList{"N", "N", "E", "-1 "}));
        janela->Abre_Arquivo(bom);
        janela->TxtTitul->setText(QStringLiteral("Edited"));
        janela->FuSave->trigger();
        QVERIFY(roteiro->dialogosGravar.isEmpty());
        QVERIFY(LeArquivo(bom).startsWith("Edited\r\n"));
        QCOMPARE(LeArquivo(ruim), QByteArray("not a study\r\n"));
    }

    // A Save As that fails keeps the document's name, caption and the Save target as they were.
    void salvaComoFalhoNaoRenomeia_data() {
        QTest::addColumn<bool>("comNome");
        QTest::newRow("named before") << true;
        QTest::newRow("never saved") << false;
    }
    void salvaComoFalhoNaoRenomeia() {
        QFETCH(bool, comNome);
        PreencheBearings();
        const QString antigo = Caminho(QStringLiteral("antigo.orv"));
        if (comNome) {
            roteiro->arquivoGravar = antigo;
            janela->FuSaveAs->trigger();
        }
        const QString tituloAntes = janela->windowTitle();
        const QString protegido = Caminho(QStringLiteral("protegido.orv"));
        EscreveArquivo(protegido, "old content\r\n");
        QFile::setPermissions(protegido, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
        roteiro->arquivoGravar = protegido;
        janela->FuSaveAs->trigger();
        QCOMPARE(roteiro->mensagens.size(), 1);  // the failure is reported
        QCOMPARE(janela->windowTitle(), tituloAntes);
        QCOMPARE(QString::fromStdString(janela->ArquivoAtual), comNome ? antigo : QString());

        // Save goes back to the old file, or asks again when there was none.
        janela->TxtTitul->setText(QStringLiteral("Later"));
        const int dialogos = roteiro->dialogosGravar.size();
        roteiro->arquivoGravar = std::nullopt;
        janela->FuSave->trigger();
        QCOMPARE(roteiro->dialogosGravar.size(), dialogos + (comNome ? 0 : 1));
        if (comNome) QVERIFY(LeArquivo(antigo).startsWith("Later\r\n"));
        QCOMPARE(LeArquivo(protegido), QByteArray("old content\r\n"));
    }

    void abrirCancelado() {
        PreencheBearings();
        CalculaPorRegressao();
        const QStringList antes = Resultados();
        roteiro->arquivoAbrir = std::nullopt;
        janela->FuOpen->trigger();
        QCOMPARE(roteiro->dialogosAbrir.size(), 1);
        QCOMPARE(Resultados(), antes);
        QVERIFY(janela->Graf->isEnabled());
        QCOMPARE(janela->windowTitle(), QStringLiteral("  Orvanta 6.2[*]"));
    }

    void novo() {
        PreencheBearings();
        janela->TxtGarantia->setText(QStringLiteral("50"));
        janela->VidaMin->setText(QStringLiteral("5"));
        janela->TxtUnidade->setText(QStringLiteral("km"));
        CalculaPorRegressao();
        roteiro->arquivoGravar = Caminho(QStringLiteral("x.orv"));
        janela->FuSaveAs->trigger();

        janela->BFerr_ButtonClick(QStringLiteral("New"));

        QCOMPARE(janela->windowTitle(), QStringLiteral("Orvanta 6.2[*]"));
        QVERIFY(janela->ArquivoAtual.empty());
        QVERIFY(!janela->Graf->isEnabled());
        for (const QString& t : Resultados()) QCOMPARE(t, QStringLiteral(" "));
        QCOMPARE(janela->TxtProb->text(), QString());
        QCOMPARE(janela->TxtTitul->text(), QString());
        QCOMPARE(janela->TxtGarantia->text(), QString());
        QCOMPARE(janela->TxtAmostra->text(), QStringLiteral("0"));
        QCOMPARE(janela->VidaMin->text(), QStringLiteral("0"));
        QCOMPARE(janela->TxtUnidade->text(), QStringLiteral("Hs"));
        QCOMPARE(janela->Grade->TextMatrix(1, 0), QString());
        QCOMPARE(janela->Grade->TextMatrix(2, 1), QString());
        QCOMPARE(std::string(Letra(g.opcoes.Metodo)), std::string("G"));  // the analysis state is otherwise untouched
    }

    // ---- Importing a data table ----

    // A table becomes a new study: its rows in the grid as read (a suspension labelled SUSP), its
    // file name as the title, its units as the sample size, no file of its own (Save asks for a
    // name), and the earlier analysis gone.
    void importaTabela() {
        PreencheBearings();
        CalculaPorRegressao();
        roteiro->arquivoGravar = Caminho(QStringLiteral("bearings.orv"));
        janela->FuSaveAs->trigger();
        const QString tabela = Caminho(QStringLiteral("pump fleet.2024.csv"));
        EscreveArquivo(tabela, "Time;State;Qty;From\r\n150;S;40;\r\n120;F;;100\r\n\r\n90;;1000000000;\r\n");
        roteiro->arquivoAbrir = tabela;
        const std::string dirAntes = janela->DirDados;

        janela->FuImport->trigger();

        QVERIFY(roteiro->mensagens.isEmpty());
        QCOMPARE(roteiro->dialogosAbrir.size(), 1);
        QCOMPARE(roteiro->dialogosAbrir[0].titulo, QStringLiteral("Import a data table (CSV or TSV)"));
        QCOMPARE(roteiro->dialogosAbrir[0].pasta, QString::fromStdString(dirAntes));
        QCOMPARE(roteiro->dialogosAbrir[0].filtro,
                 QStringLiteral("Data tables (*.csv *.tsv)|*.csv;*.tsv|All files (*.*)|*.*"));
        const std::vector<LinhaGrade> linhas = janela->Grade->LinhasDados();
        QCOMPARE(linhas.size(), std::size_t(199));
        QCOMPARE(linhas[0], (LinhaGrade{"150", "SUSP", "40", ""}));
        QCOMPARE(linhas[1], (LinhaGrade{"120", "", "", "100"}));
        QCOMPARE(linhas[2], (LinhaGrade{"90", "", "1000000000", ""}));
        QCOMPARE(linhas[3], LinhaGrade{});
        QCOMPARE(janela->TxtTitul->text(), QStringLiteral("pump fleet.2024"));
        QCOMPARE(janela->TxtAmostra->text(), QStringLiteral("1000000041"));
        QCOMPARE(janela->windowTitle(), QStringLiteral("Orvanta 6.2[*]"));
        QVERIFY(janela->ArquivoAtual.empty());
        QCOMPARE(QString::fromStdString(janela->DirDados), pasta->path() + QLatin1Char('/'));
        QVERIFY(!janela->Graf->isEnabled());
        for (const QString& t : Resultados()) QCOMPARE(t, QStringLiteral(" "));

        roteiro->arquivoGravar = std::nullopt;
        janela->FuSave->trigger();
        QCOMPARE(roteiro->dialogosGravar.size(), 2);
    }

    // A file name with a control character gives a title with a blank in its place (the one
    // assembly the command line's import uses too), and times longer than the design's ten
    // characters are saved whole: the study saved opens again as it was imported.
    void importaESalvaInteiro() {
        const QString tabela = Caminho(QStringLiteral("frota\x01" "2024.csv"));
        EscreveArquivo(tabela, "time,state\n1.050000000000000000e+02,F\n12345678901,F\n300,S\n");
        roteiro->arquivoAbrir = tabela;
        janela->FuImport->trigger();
        QVERIFY(roteiro->mensagens.isEmpty());
        QCOMPARE(janela->TxtTitul->text(), QStringLiteral("frota 2024"));

        const QString estudo = Caminho(QStringLiteral("frota.orv"));
        roteiro->arquivoGravar = estudo;
        janela->FuSave->trigger();
        QVERIFY(roteiro->mensagens.isEmpty());
        const QByteArray texto = LeArquivo(estudo);
        QVERIFY(texto.startsWith("frota 2024\r\n"));
        QVERIFY2(texto.contains("\r\n1.050000000000000000e+02\t\t\t\r\n12345678901\t\t\t\r\n300\tSUSP\t\t\r\n"),
                 texto.constData());

        roteiro->arquivoAbrir = estudo;
        janela->FuOpen->trigger();
        QVERIFY(roteiro->mensagens.isEmpty());
        QCOMPARE(janela->TxtTitul->text(), QStringLiteral("frota 2024"));
        QCOMPARE(janela->Grade->TextMatrix(1, 0), QStringLiteral("1.050000000000000000e+02"));
        QCOMPARE(janela->Grade->TextMatrix(2, 0), QStringLiteral("12345678901"));
    }

    // Inspection data: Calc asks neither question and says why, the survival caption says the limits
    // are the fit's Fisher bounds; a bad quantity typed in the grid is refused naming its row.
    void calculaInspecoes() {
        const QString tabela = Caminho(QStringLiteral("inspecoes.csv"));
        EscreveArquivo(tabela, "time,state,qty,from\n100,F,3,50\n200,F,2,100\n300,F,4,0\n400,S,20,\n");
        roteiro->arquivoAbrir = tabela;
        janela->FuImport->trigger();
        QVERIFY(roteiro->mensagens.isEmpty());

        janela->cmdCalc->click();
        QVERIFY(janela->Graf->isEnabled());
        QCOMPARE(roteiro->perguntasMetodo, 0);
        QCOMPARE(roteiro->perguntasLimite, 0);
        QCOMPARE(roteiro->mensagens.size(), 1);
        QCOMPARE(roteiro->mensagens[0].icone, QMessageBox::Information);
        QVERIFY(roteiro->mensagens[0].texto.startsWith(QStringLiteral("Failures found at inspections")));
        QCOMPARE(janela->LblSobrev->text(), QStringLiteral("Survivor probability (Fisher limits):"));
        QVERIFY(janela->LblLS->toolTip().contains(QStringLiteral("Fisher")));
        janela->SelecionaIdioma(1);
        QCOMPARE(janela->LblSobrev->text(), QStringLiteral("Probabilidade de Sobrevivencia (limites de Fisher):"));
        janela->SelecionaIdioma(0);

        roteiro->mensagens.clear();
        janela->Grade->DefineTextMatrix(2, 2, QStringLiteral("2.5"));
        janela->cmdCalc->click();
        QVERIFY(!janela->Graf->isEnabled());
        QCOMPARE(janela->LblSobrev->text(), QStringLiteral("Survivor probability:"));
        QVERIFY(!roteiro->mensagens.isEmpty());
        QCOMPARE(roteiro->mensagens.back().icone, QMessageBox::Critical);
        QVERIFY2(roteiro->mensagens.back().texto.startsWith(QStringLiteral("Linha 2: a quantidade \"2.5\"")),
                 qPrintable(roteiro->mensagens.back().texto));
    }

    // A table that cannot be read, or no table chosen, leaves the window as it was; the reason
    // names the line and comes in the window's language.
    void importaTabelaRuim_data() {
        QTest::addColumn<QByteArray>("conteudo");  // empty: no file at all
        QTest::addColumn<bool>("escolhido");
        QTest::addColumn<int>("idioma");
        QTest::addColumn<QString>("motivo");  // empty: no message
        QTest::newRow("a fractional quantity")
            << QByteArray("time,qty\n100,2\n200,1.5\n") << true << 0
            << "line 3: the quantity \"1.5\" is not a whole number from 1 to 10^15";
        QTest::newRow("a suspension with a from, in Portuguese")
            << QByteArray("tempo\testado\tdesde\r\n100\tS\t50\r\n") << true << 1
            << QString::fromUtf8("linha 2: uma suspensão não tem tempo desde (só uma falha achada numa inspeção)");
        QTest::newRow("no such file") << QByteArray() << true << 0 << "*";
        QTest::newRow("dialog cancelled") << QByteArray() << false << 0 << "";
    }
    void importaTabelaRuim() {
        QFETCH(QByteArray, conteudo);
        QFETCH(bool, escolhido);
        QFETCH(int, idioma);
        QFETCH(QString, motivo);
        janela->SelecionaIdioma(idioma);
        PreencheBearings();
        CalculaPorRegressao();
        const std::vector<LinhaGrade> antes = janela->Grade->LinhasDados();
        const QStringList resultados = Resultados();
        const QString tabela = Caminho(QStringLiteral("ruim.csv"));
        if (!conteudo.isEmpty()) EscreveArquivo(tabela, conteudo);
        roteiro->arquivoAbrir = escolhido ? std::optional<QString>(tabela) : std::nullopt;

        janela->FuImport->trigger();

        if (motivo.isEmpty()) {
            QVERIFY(roteiro->mensagens.isEmpty());
        } else {
            QCOMPARE(roteiro->mensagens.size(), 1);
            QCOMPARE(roteiro->mensagens[0].icone, QMessageBox::Warning);
            const QString frase = QStringLiteral("Erro ao ler o arquivo\n\r");
            QVERIFY(roteiro->mensagens[0].texto.startsWith(frase));
            if (motivo != QLatin1String("*")) QCOMPARE(roteiro->mensagens[0].texto, frase + motivo);
        }
        QVERIFY(janela->Grade->LinhasDados() == antes);
        QCOMPARE(Resultados(), resultados);
        QVERIFY(janela->Graf->isEnabled());
        QCOMPARE(janela->TxtTitul->text(), QStringLiteral("Bearings"));
        QCOMPARE(janela->TxtAmostra->text(), QStringLiteral("3"));
    }

    // ---- Start-up and shutdown ----

    // No settings file: the defaults and a new file, and the study of the command line opens
    // (a file manager's first double-click); the next start finds the file and opens it too.
    void primeiroInicio() {
        const QString estudo = Caminho(QStringLiteral("bearings.orv"));
        EscreveArquivo(estudo, Linhas(CabecalhoBearings + QStringList{"N", "N", "E", "-1 "}));
        const QString ini = Caminho(QStringLiteral("Orv62.ini"));

        QVERIFY(!janela->Inicia(ini.toStdString(), {estudo.toStdString()}));
        QCOMPARE(LeArquivo(ini), Linhas({"Language = 0", "Graphics = 1", QString::fromStdString(PastaDoPrograma())}));
        QCOMPARE(janela->windowTitle(), QStringLiteral("Orvanta 6.2 - ") + estudo + "[*]");
        QCOMPARE(janela->TxtTitul->text(), QStringLiteral("Bearings"));
        QCOMPARE(janela->DirDados, PastaDoPrograma());

        NovaJanela();
        QVERIFY(janela->Inicia(ini.toStdString(), {estudo.toStdString()}));
        QCOMPARE(janela->windowTitle(), QStringLiteral("Orvanta 6.2 - ") + estudo + "[*]");
        QCOMPARE(janela->TxtTitul->text(), QStringLiteral("Bearings"));
    }

    void configuracoes_data() {
        QTest::addColumn<QByteArray>("conteudo");
        QTest::addColumn<bool>("lido");
        QTest::addColumn<int>("idioma");
        QTest::addColumn<int>("grafico");
        QTest::addColumn<QString>("dir");  // empty: the program's folder
        QTest::newRow("Portuguese, hazard function")
            << QByteArray("Language = 1\r\nGraphics = 3\r\n/data/studies/\r\n") << true << 1 << 3 << "/data/studies/";
        QTest::newRow("language index 7: defaults, even with good other lines")
            << QByteArray("Language = 7\r\nGraphics = 3\r\n/data/studies/\r\n") << false << 0 << 1 << "";
        QTest::newRow("folder line missing") << QByteArray("Language = 1\r\nGraphics = 2\r\n") << false << 0 << 1 << "";
        QTest::newRow("a folder with a comma is read up to it")
            << QByteArray("Language = 0\r\nGraphics = 0\r\n/data/a,b\r\n") << true << 0 << 0 << "/data/a";
    }
    void configuracoes() {
        QFETCH(QByteArray, conteudo);
        QFETCH(bool, lido);
        QFETCH(int, idioma);
        QFETCH(int, grafico);
        QFETCH(QString, dir);
        const QString ini = Caminho(QStringLiteral("Orv62.ini"));
        EscreveArquivo(ini, conteudo);
        const std::string esperadoDir = dir.isEmpty() ? PastaDoPrograma() : dir.toStdString();

        QCOMPARE(janela->Inicia(ini.toStdString(), {}), lido);

        QCOMPARE(janela->cmbLanguage->currentIndex(), idioma);
        QCOMPARE(janela->cmbGraphics->currentIndex(), grafico);
        QVERIFY(g.Idioma == (idioma == 1 ? Idioma::Portugues : Idioma::Ingles));
        QVERIFY(janela->FuIdioma[static_cast<std::size_t>(idioma)]->isChecked());
        QVERIFY(janela->FuTipo[static_cast<std::size_t>(grafico)]->isChecked());
        QCOMPARE(janela->Graf->text(), idioma == 1 ? QStringLiteral("Atualizar") : QStringLiteral("Refresh"));
        QCOMPARE(janela->DirDados, esperadoDir);
        if (!lido)
            QCOMPARE(LeArquivo(ini),
                     Linhas({"Language = 0", "Graphics = 1", QString::fromStdString(PastaDoPrograma())}));
        else
            QCOMPARE(LeArquivo(ini), conteudo);  // read only
    }

    // The first name given is the study, as the bytes given; after "--" every argument is a
    // name. Further names and options (the program has none) are ignored and logged. Relative
    // names are taken from the current folder, the test's own here.
    void linhaComando_data() {
        QTest::addColumn<QStringList>("argumentos");
        QTest::addColumn<QString>("aberto");     // the study opened, as the caption shows it; empty: none
        QTest::addColumn<QString>("ignorados");  // what the log lists as ignored; empty: no such line
        QTest::newRow("a path") << QStringList{"s.orv"} << "s.orv" << "";
        QTest::newRow("a path with a blank") << QStringList{"with blank.orv"} << "with blank.orv" << "";
        QTest::newRow("a path in double quotes") << QStringList{"\"s.orv\""} << "s.orv" << "";
        QTest::newRow("a name of one character") << QStringList{"b"} << "b" << "";
        QTest::newRow("-- ends the options") << QStringList{"--", "-s.orv"} << "-s.orv" << "";
        QTest::newRow("two paths: the first opens") << QStringList{"s.orv", "other.orv"} << "s.orv" << "other.orv";
        QTest::newRow("an option is ignored") << QStringList{"-x", "s.orv"} << "s.orv" << "-x";
        QTest::newRow("nothing") << QStringList{} << "" << "";
    }
    void linhaComando() {
        QFETCH(QStringList, argumentos);
        QFETCH(QString, aberto);
        QFETCH(QString, ignorados);
        for (const char* nome : {"s.orv", "with blank.orv", "b", "-s.orv"})
            EscreveArquivo(Caminho(QString::fromLatin1(nome)), Linhas(CabecalhoBearings + QStringList{"N", "N", "E", "-1 "}));
        QStringList outro = CabecalhoBearings;
        outro[0] = QStringLiteral("Other");
        EscreveArquivo(Caminho(QStringLiteral("other.orv")), Linhas(outro + QStringList{"N", "N", "E", "-1 "}));
        const QString ini = Caminho(QStringLiteral("Orv62.ini"));
        EscreveArquivo(ini, "Language = 0\r\nGraphics = 1\r\n/tmp/\r\n");
        if (!ignorados.isEmpty())
            QTest::ignoreMessage(QtWarningMsg,
                                 ("Orvanta: only the first study named is opened; ignored: " + ignorados).toUtf8().constData());

        std::vector<std::string> linha;
        for (const QString& a : argumentos) linha.push_back(QFile::encodeName(a).toStdString());
        const QString antes = QDir::currentPath();
        QVERIFY(QDir::setCurrent(pasta->path()));
        const bool lido = janela->Inicia(ini.toStdString(), linha);
        QDir::setCurrent(antes);

        QVERIFY(lido);
        QCOMPARE(janela->TxtTitul->text(), aberto.isEmpty() ? QString() : QStringLiteral("Bearings"));
        QCOMPARE(janela->windowTitle(), aberto.isEmpty() ? QStringLiteral("  Orvanta 6.2[*]")
                                                         : QStringLiteral("Orvanta 6.2 - ") + aberto + "[*]");
        QCOMPARE(janela->ArquivoAtual, QFile::encodeName(aberto).toStdString());
        QVERIFY(roteiro->mensagens.isEmpty());
    }

    // A study whose name is not UTF-8 (Latin-1 bytes), named on the command line: opened, saved,
    // and saved as under the name the dialog proposes, always under its own bytes, never under
    // a name with U+FFFD in it.
    void nomeNaoUtf8() {
        const std::string estudo = QFile::encodeName(pasta->path()).toStdString() + "/estudo\xff\xe9.orv";
        std::ofstream(estudo, std::ios::binary) << Linhas(CabecalhoBearings + QStringList{"N", "N", "E", "-1 "}).toStdString();
        const QString ini = Caminho(QStringLiteral("Orv62.ini"));
        EscreveArquivo(ini, "Language = 0\r\nGraphics = 1\r\n/tmp/\r\n");
        auto estudoLido = [&] {
            std::ifstream f(estudo, std::ios::binary);
            std::string s;
            std::getline(f, s);
            return s;
        };

        QVERIFY(janela->Inicia(ini.toStdString(), {estudo}));
        QCOMPARE(janela->TxtTitul->text(), QStringLiteral("Bearings"));
        QCOMPARE(janela->ArquivoAtual, estudo);

        janela->TxtTitul->setText(QStringLiteral("Saved"));
        janela->FuSave->trigger();
        QCOMPARE(estudoLido(), std::string("Saved\r"));

        roteiro->arquivoGravar = QFile::decodeName(QByteArray::fromStdString(estudo));  // the name as shown, taken
        janela->TxtTitul->setText(QStringLiteral("Saved as"));
        janela->FuSaveAs->trigger();
        QCOMPARE(roteiro->dialogosGravar.size(), 1);
        QCOMPARE(roteiro->dialogosGravar[0].proposto, *roteiro->arquivoGravar);
        QCOMPARE(estudoLido(), std::string("Saved as\r"));
        QCOMPARE(janela->ArquivoAtual, estudo);

        QVERIFY(roteiro->mensagens.isEmpty());
        // Listed by the file system's bytes (QDir passes over a name it cannot decode): the
        // settings and the study, nothing else. Then removed, which QTemporaryDir cannot do.
        int entradas = 0;
        for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(QFile::encodeName(pasta->path()).toStdString()))
            ++entradas;
        QCOMPARE(entradas, 2);
        QVERIFY(std::filesystem::remove(estudo));
    }

    // Exit and closing the window both write the settings: the lists' indexes and the folder.
    void saidaGravaConfiguracoes_data() {
        QTest::addColumn<bool>("porSair");
        QTest::newRow("File, Exit") << true;
        QTest::newRow("closing the window") << false;
    }
    void saidaGravaConfiguracoes() {
        QFETCH(bool, porSair);
        const QString ini = Caminho(QStringLiteral("Orv62.ini"));
        EscreveArquivo(ini, "Language = 0\r\nGraphics = 1\r\n/tmp/\r\n");
        QVERIFY(janela->Inicia(ini.toStdString(), {}));
        janela->FuIdioma[1]->trigger();
        janela->FuTipo[2]->trigger();
        janela->DirDados = "/data/studies/";
        if (porSair) janela->FuExit->trigger();
        else janela->close();
        QCOMPARE(LeArquivo(ini), Linhas({"Language = 1", "Graphics = 2", "/data/studies/"}));
    }

    // A window that was never started with a settings file writes none.
    void semInicioNaoGrava() {
        janela->close();
        QVERIFY(QDir(pasta->path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
    }
};

QTEST_MAIN(ArquivosTest)
#include "arquivos_test.moc"
