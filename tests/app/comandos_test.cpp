// Commands and views of the main window: the one- and four-chart views, the chart selector in
// each, the chart-area commands and the options dialog's redraw, Copy graphic, menu enabling,
// Print and About wiring, and the chart procedures really drawing in the chart area.
#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QPushButton>
#include <QtTest>

#include <memory>
#include <stdexcept>
#include <vector>

#include "detalhes.h"
#include "detalhes_tabelas.h"
#include "graficos_desenho.h"
#include "orv6.h"
#include "apoio_janela.h"
#include "roteiro.h"
#include "superficie.h"
#include "twips.h"

using namespace orv;
using namespace orv::teste;

namespace {

struct Desenho {
    int indice;
    Retangulo r;
};


}  // namespace

class ComandosTest : public QObject, public teste::JanelaComRoteiro {
    Q_OBJECT

private:
    std::vector<Desenho> desenhos;

    void Grava() {
        janela->DefineDesenhoGrafico([this](AreaGrafico&, int indice, const Retangulo& r) {
            desenhos.push_back({indice, r});
        });
    }
    // Ten failures between 100 and 800: every chart has something to show.
    void Calcula() {
        const char* tempos[] = {"100", "150", "200", "250", "300", "350", "400", "500", "600", "800"};
        for (int i = 0; i < 10; ++i) janela->Grade->DefineTextMatrix(i + 1, 0, QString::fromLatin1(tempos[i]));
        janela->TxtAmostra->setText(QStringLiteral("10"));
        roteiro->metodo = 0;
        janela->cmdCalc->click();
        QVERIFY(janela->Graf->isEnabled());
        desenhos.clear();
    }
    std::vector<int> Indices() const {
        std::vector<int> v;
        for (const Desenho& d : desenhos) v.push_back(d.indice);
        return v;
    }
    bool QuatroGraficosVisiveis() const {
        return janela->PicGraf->geometry() == RetanguloTwips(120, 600, 11415, 6615);
    }
    bool UmGraficoVisivel() const { return janela->PicGraf->geometry() == RetanguloTwips(120, 3240, 6735, 3975); }

private slots:
    void init() {
        CriaJanela();
        desenhos.clear();
        Grava();
    }
    void cleanup() { janela.reset(); }

    // Before a calculation the views only clear and move the chart area.
    void vistasAntesDoCalculo() {
        QVERIFY(UmGraficoVisivel());
        janela->Botao("FourGraf")->trigger();
        QVERIFY(QuatroGraficosVisiveis());
        QVERIFY(janela->VistaQuatroGraficos());
        QCOMPARE(PixelsDesenhados(janela->PicGraf->Imagem(), janela->PicGraf->CorFundo(), {0, 0, 11415, 6615}), 0);
        janela->Botao("OneGraf")->trigger();
        QVERIFY(UmGraficoVisivel());
        QVERIFY(!janela->VistaQuatroGraficos());
        QVERIFY(desenhos.empty());
        QVERIFY(janela->cursor().shape() != Qt::WaitCursor);
    }

    void quatroGraficos() {
        Calcula();
        janela->Botao("FourGraf")->trigger();
        QVERIFY(QuatroGraficosVisiveis());
        QCOMPARE(Indices(), (std::vector<int>{0, 2, 1, 3}));  // survivor, histogram, Weibull, hazard
        const Retangulo esperado[4] = {{1000, 320, 5100, 2800}, {1000, 3520, 5100, 6000},
                                       {6900, 320, 11000, 2800}, {6900, 3520, 11000, 6000}};
        for (const Desenho& d : desenhos) {
            const Retangulo& e = esperado[d.indice];
            QCOMPARE(d.r.X0, e.X0);
            QCOMPARE(d.r.Y0, e.Y0);
            QCOMPARE(d.r.X1, e.X1);
            QCOMPARE(d.r.Y1, e.Y1);
        }
        desenhos.clear();
        janela->Botao("OneGraf")->trigger();
        QVERIFY(UmGraficoVisivel());
        QCOMPARE(Indices(), std::vector<int>{1});
        QCOMPARE(desenhos[0].r.X0, std::int16_t(800));
        QCOMPARE(desenhos[0].r.Y1, std::int16_t(3470));
    }

    // A chart that fails in the four-chart view does not stop the others or the program.
    void falhaNumDosQuatro() {
        Calcula();
        janela->DefineDesenhoGrafico([this](AreaGrafico&, int indice, const Retangulo& r) {
            desenhos.push_back({indice, r});
            if (indice == 2) throw std::runtime_error("histogram failed");
        });
        janela->Botao("FourGraf")->trigger();
        QCOMPARE(Indices(), (std::vector<int>{0, 2, 1, 3}));
        QVERIFY(janela->cursor().shape() != Qt::WaitCursor);
    }

    // In the four-chart view the selector moves the check mark only; OneGraf shows the new choice.
    void seletorNaVistaQuatro() {
        Calcula();
        janela->Botao("FourGraf")->trigger();
        desenhos.clear();
        janela->cmbGraphics->setCurrentIndex(3);
        emit janela->cmbGraphics->activated(3);
        QVERIFY(janela->FuTipo[3]->isChecked());
        QVERIFY(!janela->FuTipo[1]->isChecked());
        QVERIFY(desenhos.empty());
        janela->Botao("OneGraf")->trigger();
        QCOMPARE(Indices(), std::vector<int>{3});
    }

    // View item 2 in the one-chart view selects the histogram and redraws it.
    void itemVerNaVistaUm() {
        Calcula();
        janela->FuTipo[2]->trigger();
        QCOMPARE(janela->cmbGraphics->currentIndex(), 2);
        QCOMPARE(Indices(), std::vector<int>{2});
    }

    void opcoesDaAreaDoGrafico_data() {
        QTest::addColumn<int>("comando");  // 0 double-click, 1 right-button release, 2 Format item
        QTest::addColumn<bool>("quatro");
        QTest::newRow("double-click, one chart") << 0 << false;
        QTest::newRow("right button, one chart") << 1 << false;
        QTest::newRow("Format item, one chart") << 2 << false;
        QTest::newRow("double-click, four charts") << 0 << true;
        QTest::newRow("Format item, four charts") << 2 << true;
    }
    void opcoesDaAreaDoGrafico() {
        QFETCH(int, comando);
        QFETCH(bool, quatro);
        auto executa = [&] {
            if (comando == 0) emit janela->PicGraf->duploClique();
            else if (comando == 1) emit janela->PicGraf->botaoSolto(Qt::RightButton);
            else janela->FuEscalas->trigger();
        };
        executa();  // no calculation yet: nothing
        QCOMPARE(roteiro->opcoesMostradas, 0);
        QVERIFY(desenhos.empty());

        Calcula();
        if (quatro) janela->Botao("FourGraf")->trigger();
        desenhos.clear();
        // The dialog is cancelled: the redraw still happens, with the state's colours.
        g.config.CorFundo = 0xFF0000;  // blue
        g.config.CorEixos = 0x00FF00;  // green
        roteiro->opcoes = [](const Graficos&) { return std::optional<ConfiguracaoGraficos>(); };
        executa();
        QCOMPARE(roteiro->opcoesMostradas, 1);
        QCOMPARE(janela->PicGraf->CorFundo(), QColor(0, 0, 255));
        QCOMPARE(janela->PicGraf->CorTexto(), QColor(0, 255, 0));
        QCOMPARE(Indices(), quatro ? (std::vector<int>{0, 2, 1, 3}) : std::vector<int>{1});
        QCOMPARE(quatro, QuatroGraficosVisiveis());
        QVERIFY(janela->cursor().shape() != Qt::WaitCursor);
    }

    void outrosBotoesNaoAbremOpcoes() {
        Calcula();
        emit janela->PicGraf->botaoSolto(Qt::LeftButton);
        QCOMPARE(roteiro->opcoesMostradas, 0);
    }

    // A failure the command does not handle ends it quietly.
    void falhaNasOpcoesTerminaEmSilencio() {
        Calcula();
        roteiro->opcoes = [](const Graficos&) -> std::optional<ConfiguracaoGraficos> {
            throw std::runtime_error("dialog failed");
        };
        janela->FuEscalas->trigger();
        emit janela->PicGraf->duploClique();
        QCOMPARE(roteiro->opcoesMostradas, 2);
        QVERIFY(janela->cursor().shape() != Qt::WaitCursor);
    }

    void menus() {
        auto abre = [this] {
            emit janela->MnArquivo->aboutToShow();
            emit janela->MnEdit->aboutToShow();
            emit janela->MnFormat->aboutToShow();
        };
        QAction* delRow = janela->Botao("DelRow");
        delRow->setEnabled(false);
        janela->FuCopyGraf->setEnabled(false);
        abre();
        QVERIFY(!janela->FuPrint->isEnabled());
        QVERIFY(!janela->FuPreview->isEnabled());
        QVERIFY(!janela->FuEscalas->isEnabled());
        QVERIFY(!janela->FuDelRow->isEnabled());
        QVERIFY(!janela->FuPaste->isEnabled());
        QVERIFY(janela->FuCopyGraf->isEnabled());
        QVERIFY(janela->FuCopyTable->isEnabled());

        delRow->setEnabled(true);
        Calcula();
        abre();
        QVERIFY(janela->FuPrint->isEnabled());
        QVERIFY(janela->FuPreview->isEnabled());
        QVERIFY(janela->FuEscalas->isEnabled());
        QVERIFY(janela->FuDelRow->isEnabled());
        QVERIFY(janela->FuPaste->isEnabled());

        janela->BFerr_ButtonClick(QStringLiteral("New"));
        abre();
        QVERIFY(!janela->FuPrint->isEnabled());
        QVERIFY(!janela->FuEscalas->isEnabled());
    }

    // The platform's keys for New, Open, Save and Print, pressed where the user types (the grid).
    // Print's key acts exactly when its menu item would be offered, without the menu ever opened.
    void teclasPadrao() {
        janela->show();
        janela->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(janela.get()));
        janela->Grade->setFocus();
        auto tecla = [this](QAction* item) {
            QVERIFY(!item->shortcut().isEmpty());
            QTest::keySequence(janela->Grade, item->shortcut());
        };
        QCOMPARE(janela->FuSave->shortcut(), QKeySequence(QKeySequence::Save));

        tecla(janela->FuPrint);
        QVERIFY(roteiro->impressoes.isEmpty());  // no calculation yet
        Calcula();
        tecla(janela->FuPrint);
        QCOMPARE(roteiro->impressoes.size(), 1);

        roteiro->arquivoGravar = std::nullopt;
        tecla(janela->FuSave);  // no name yet: the save dialog
        QCOMPARE(roteiro->dialogosGravar.size(), 1);
        roteiro->arquivoAbrir = std::nullopt;
        tecla(janela->FuOpen);
        QCOMPARE(roteiro->dialogosAbrir.size(), 1);
        tecla(janela->FuNew);
        QVERIFY(!janela->Graf->isEnabled());
        QCOMPARE(janela->Grade->TextMatrix(1, 0), QString());
        tecla(janela->FuPrint);
        QCOMPARE(roteiro->impressoes.size(), 1);  // New took the calculation away
    }

    // The chart area's image goes to the clipboard; "Paste" is disabled, "DelRow" stays as it was.
    void copiaGrafico_data() {
        QTest::addColumn<bool>("pelaBarra");
        QTest::newRow("toolbar entry CopyGraf") << true;
        QTest::newRow("Edit item") << false;
    }
    void copiaGrafico() {
        QFETCH(bool, pelaBarra);
        janela->DefineDesenhoGrafico([](AreaGrafico& area, int, const Retangulo&) {
            QPainter p(&area.Imagem());
            p.fillRect(QRect(10, 10, 30, 20), Qt::red);
        });
        Calcula();
        QGuiApplication::clipboard()->setText(QStringLiteral("100\tSUSP\r\n"));
        janela->Botao("DelRow")->setEnabled(true);
        janela->Botao("Paste")->setEnabled(true);

        if (pelaBarra) janela->BFerr_ButtonMenuClick(QStringLiteral("CopyGraf"));
        else janela->FuCopyGraf->trigger();

        const QImage copiada = QGuiApplication::clipboard()->image();
        QVERIFY(!copiada.isNull());
        QCOMPARE(copiada.size(), janela->PicGraf->Imagem().size());
        QCOMPARE(copiada.pixelColor(20, 15), QColor(Qt::red));
        QVERIFY(!QGuiApplication::clipboard()->mimeData()->hasText());
        QVERIFY(!janela->Botao("Paste")->isEnabled());
        QVERIFY(janela->Botao("DelRow")->isEnabled());
        // The Edit menu follows "DelRow": Paste rows stays offered, and pastes nothing.
        emit janela->MnEdit->aboutToShow();
        QVERIFY(janela->FuPaste->isEnabled());
    }

    // The face of the copy button runs nothing; only its entries do.
    void faceDoBotaoCopia() {
        QGuiApplication::clipboard()->setText(QStringLiteral("kept"));
        janela->BFerr_ButtonClick(QStringLiteral("Copy"));
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("kept"));
    }

    void imprime() {
        janela->TxtTitul->setText(QStringLiteral("Bearings"));
        janela->TxtUnidade->setText(QStringLiteral("km"));
        janela->BFerr_ButtonClick(QStringLiteral("Print"));
        QCOMPARE(roteiro->impressoes.size(), 1);
        QVERIFY(!roteiro->impressoes[0].calculoDisponivel);
        QVERIFY(!roteiro->impressoes[0].dados.fonteDetalhes);  // no calculation to detail

        Calcula();
        janela->FuIdioma[1]->trigger();
        janela->TxtGarantia->setText(QStringLiteral("150"));
        janela->Graf->click();
        janela->FuPrint->trigger();
        QCOMPARE(roteiro->impressoes.size(), 2);
        const teste::ImpressaoPedida& p = roteiro->impressoes[1];
        QVERIFY(p.calculoDisponivel);
        QCOMPARE(p.dados.TxtTitul, std::string("Bearings"));
        QCOMPARE(p.dados.TxtUnidade, std::string("km"));
        QCOMPARE(p.dados.TxtAmostra, std::string("10"));
        QCOMPARE(p.dados.TxtGarantia, std::string("150"));
        QVERIFY(p.dados.idioma == Idioma::Portugues);
        QCOMPARE(QString::fromStdString(p.dados.caixas.B[3]), janela->B[3]->text());
        QCOMPARE(QString::fromStdString(p.dados.caixas.TxtProb), janela->TxtProb->text());
        QCOMPARE(p.pasta, QString::fromStdString(janela->DirDados));
        // The details page, when chosen, is of this calculation and in the report's language, its
        // numbers with that language's decimal separator.
        QVERIFY(p.dados.fonteDetalhes);
        const std::vector<TabelaDetalhes> detalhes = p.dados.fonteDetalhes().tabelas;
        QVERIFY(!detalhes.empty());
        std::vector<PontoDado> pontos;
        for (float t : {100, 150, 200, 250, 300, 350, 400, 500, 600, 800}) pontos.push_back({t, false});
        const std::vector<TabelaDetalhes> esperado =
            Escreve_Detalhes(Calcula_Detalhes(g, pontos, 0.90), {"Bearings", "km"}, Idioma::Portugues, ',').tabelas;
        QCOMPARE(detalhes.size(), esperado.size());
        for (std::size_t i = 0; i < esperado.size(); ++i) {
            QCOMPARE(detalhes[i].titulo, esperado[i].titulo);
            QVERIFY(detalhes[i].linhas == esperado[i].linhas);
        }
    }

    // Print Preview, from the File menu: the same report data as Print, in the window's language.
    void visualizaImpressao() {
        QCOMPARE(janela->FuPreview->text(), QStringLiteral("Print Pre&view..."));
        int chamadas = 0;
        bool calculo = true;
        roteiro->visualiza = [&](const Graficos&, const DadosRelatorio& d, bool disponivel, const QString&) {
            ++chamadas;
            calculo = disponivel;
            QVERIFY(d.idioma == Idioma::Portugues);
        };
        janela->FuIdioma[1]->trigger();
        QCOMPARE(janela->FuPreview->text(), QStringLiteral("&Visualizar impressão..."));
        janela->FuPreview->trigger();
        QCOMPARE(chamadas, 1);
        QVERIFY(!calculo);
        Calcula();
        janela->FuPreview->trigger();
        QCOMPARE(chamadas, 2);
        QVERIFY(calculo);
        QVERIFY(roteiro->impressoes.isEmpty());
    }

    void sobre() {
        janela->BFerr_ButtonClick(QStringLiteral("Help"));
        janela->FuHelp->trigger();
        QCOMPARE(roteiro->sobreMostrado, 2);
    }

    // The chart procedures draw in the chart area: each chart leaves a frame and its red curve,
    // line or points on the image.
    void atualizaDesenhaGrafico_data() {
        QTest::addColumn<int>("indice");
        QTest::newRow("survivor curve") << 0;
        QTest::newRow("Weibull paper") << 1;
        QTest::newRow("histogram") << 2;
        QTest::newRow("hazard function") << 3;
    }
    void atualizaDesenhaGrafico() {
        QFETCH(int, indice);
        janela = std::make_unique<Orv6>(g, std::make_unique<teste::ApresentadorRoteiro>());
        roteiro = static_cast<teste::ApresentadorRoteiro*>(&janela->apresentador());
        Calcula();
        janela->FuTipo[static_cast<std::size_t>(indice)]->trigger();
        const QImage& img = janela->PicGraf->Imagem();
        const QColor fundo = janela->PicGraf->CorFundo();
        QVERIFY(PixelsDesenhados(img, fundo, {800, 320, 5900, 3470}) > 1000);
        QVERIFY(PixelsDaCor(img, QColor(255, 0, 0)) > 20);
        // Tick labels lie left of the frame.
        QVERIFY(PixelsDesenhados(img, fundo, {0, 320, 790, 3470}) > 0);
    }

    // A second study of cycles from 2e7 to 1.4e8 after the first (100 to 800 h): its Weibull
    // paper runs from 1e7 to 1e9 and draws, nothing of the first study's scale is left.
    void weibullDeOutroEstudo() {
        janela = std::make_unique<Orv6>(g, std::make_unique<teste::ApresentadorRoteiro>());
        roteiro = static_cast<teste::ApresentadorRoteiro*>(&janela->apresentador());
        Calcula();
        QCOMPARE(g.config.WeibullFim, 1000.0);
        const char* ciclos[] = {"2E+07", "3.1E+07", "4.5E+07", "5.2E+07", "6.8E+07",
                                "8E+07", "9.7E+07", "1.12E+08", "1.25E+08", "1.4E+08"};
        for (int i = 0; i < 10; ++i) janela->Grade->DefineTextMatrix(i + 1, 0, QString::fromLatin1(ciclos[i]));
        QTest::failOnWarning(QRegularExpression(QStringLiteral("stopped")));
        janela->FuTipo[1]->trigger();
        janela->cmdCalc->click();
        QCOMPARE(g.config.WeibullIni, 1e7);
        QCOMPARE(g.config.WeibullFim, 1e9);
        const QImage& img = janela->PicGraf->Imagem();
        QVERIFY(PixelsDaCor(img, QColor(255, 0, 0)) > 20);  // the points and the fitted line
    }

    void quatroGraficosReais() {
        janela = std::make_unique<Orv6>(g, std::make_unique<teste::ApresentadorRoteiro>());
        roteiro = static_cast<teste::ApresentadorRoteiro*>(&janela->apresentador());
        Calcula();
        janela->Botao("FourGraf")->trigger();
        const QImage& img = janela->PicGraf->Imagem();
        const QColor fundo = janela->PicGraf->CorFundo();
        for (const Retangulo& r : RetangulosQuatroGraficos)
            QVERIFY2(PixelsDesenhados(img, fundo, r) > 500,
                     qPrintable(QStringLiteral("quadrant at %1, %2").arg(r.X0).arg(r.Y0)));
    }

    void filtroQt_data() {
        QTest::addColumn<QString>("filtro");
        QTest::addColumn<QString>("qt");
        QTest::newRow("study files and all files")
            << "Arquivos de Dados (*.ORV)|*.orv|Todos os arquivos (*.*)|*.*"
            << "Arquivos de Dados (*.ORV *.orv);;Todos os arquivos (*.* *)";
        QTest::newRow("description without patterns") << "Text|*.txt" << "Text (*.txt *.TXT)";
    }
    void filtroQt() {
        QFETCH(QString, filtro);
        QFETCH(QString, qt);
        QCOMPARE(FiltroQt(filtro), qt);
    }
};

QTEST_MAIN(ComandosTest)
#include "comandos_test.moc"
