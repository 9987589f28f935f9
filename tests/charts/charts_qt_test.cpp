// The charts rendered to images and files under the offscreen platform: every chart drawn, the
// four-chart view, PNG and PDF export.
#include <cmath>

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

#include "analise.h"
#include "contornos.h"
#include "exportacao.h"
#include "apoio_graficos.h"
#include "graficos_desenho.h"

using namespace orv;
using orv::teste::Calculado;

namespace {

// Counts exact matches of the RGB value; the mask drops alpha, so an opaque and a transparent
// pixel of one colour count alike. Blended edge pixels do not match, which is why callers compare
// with a minimum and not an exact count.
int PixelsDe(const QImage& img, QRgb cor) {
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) n += (img.pixel(x, y) & 0xFFFFFF) == (cor & 0xFFFFFF);
    return n;
}

// A black pixel at the twips position, allowing a pixel of rounding either way.
bool PretoPerto(const QImage& img, double xTw, double yTw, double dpi = 96) {
    // There are 1440 twips to the inch: at 96 dpi, (800, 320) twips gives 53.3 and 21.3, so the
    // search centres on pixel (53, 21).
    const int x = static_cast<int>(std::lround(xTw * dpi / 1440)), y = static_cast<int>(std::lround(yTw * dpi / 1440));
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (img.valid(x + dx, y + dy) && (img.pixel(x + dx, y + dy) & 0xFFFFFF) == 0) return true;
    return false;
}

}  // namespace

// Qt Test runs the private slots as separate tests, pairing imagemPorGrafico with its _data slot
// by name. Each slot builds its own state and surface, so no test depends on another having run.
class TesteGraficosQt : public QObject {
    Q_OBJECT

private slots:
    void imagemPorGrafico_data();
    void imagemPorGrafico();
    void quatroGraficosEArquivos();
    void marcadoresVisiveisNaImagem();
    void contornosEmArquivos();
};

void TesteGraficosQt::imagemPorGrafico_data() {
    QTest::addColumn<int>("grafico");
    QTest::newRow("survivor curve") << int(GraficoSobrevivencia);
    QTest::newRow("Weibull paper") << int(GraficoWeibull);
    QTest::newRow("histogram") << int(GraficoHistograma);
    QTest::newRow("hazard function") << int(GraficoTaxaFalhas);
}

void TesteGraficosQt::imagemPorGrafico() {
    QFETCH(int, grafico);
    Graficos g = Calculado();
    // The blank check below counts white pixels as background, so the chart's own background must
    // be white too; another colour would make an empty chart pass.
    g.config.CorFundo = 0xFFFFFF;
    SuperficieImagem tela(LarguraUmGrafico, AlturaUmGrafico, 96);
    tela.SetBackColor(Qt::white);
    tela.Cls();
    QVERIFY(!Desenha_Um_Grafico(tela, g, grafico, "Hs"));
    const QImage img = tela.Imagem();
    QCOMPARE(img.width(), 449);  // 6735 twips at 96 dpi
    const int fundo = PixelsDe(img, qRgb(255, 255, 255));
    QVERIFY2(img.width() * img.height() - fundo > 2000, "chart nearly blank");
    QVERIFY(PixelsDe(img, qRgb(255, 0, 0)) > 50);  // curve colour present
    // The frame's top-left corner at (800, 320) twips.
    QVERIFY(PretoPerto(img, 800, 320));
}

void TesteGraficosQt::quatroGraficosEArquivos() {
    Graficos g = Calculado();
    SuperficieImagem tela(LarguraQuatroGraficos, AlturaQuatroGraficos, 96);
    tela.SetBackColor(Qt::white);
    tela.Cls();
    QVERIFY(Desenha_Quatro_Graficos(tela, g, "Hs").empty());
    const QImage img = tela.Imagem();
    // One frame corner per quadrant.
    for (auto [x, y] : {std::pair{1000, 320}, {6900, 320}, {1000, 3520}, {6900, 3520}})
        QVERIFY(PretoPerto(img, x, y));

    QTemporaryDir dir;
    const std::string png = dir.filePath(QStringLiteral("all.png")).toStdString();
    // Only the width is given; the height must follow from the proportions of the four-chart view,
    // as checked below.
    const auto r = Grava_Grafico(g, TodosOsGraficos, "Hs", png, 800);
    QVERIFY(!r.erro && r.falhas.empty());
    const QImage lida(QString::fromStdString(png));
    QCOMPARE(lida.width(), 800);
    QCOMPARE(lida.height(), static_cast<int>(std::lround(800.0 * AlturaQuatroGraficos / LarguraQuatroGraficos)));
    QVERIFY(PixelsDe(lida, qRgb(255, 255, 0)) > 100);  // yellow bars

    // The upper-case extension must still select PDF; the file's first five bytes prove it.
    const std::string pdf = dir.filePath(QStringLiteral("weibull.PDF")).toStdString();
    QVERIFY(!Grava_Grafico(g, GraficoWeibull, "Hs", pdf).erro);
    QFile f(QString::fromStdString(pdf));
    QVERIFY(f.open(QIODevice::ReadOnly));
    QVERIFY(f.read(5) == "%PDF-");

    // An extension with no export format must come back as an error.
    QVERIFY(Grava_Grafico(g, GraficoWeibull, "Hs", dir.filePath(QStringLiteral("x.bmp")).toStdString()).erro);
    Graficos vazio = Calculado();
    // The longest failure time is about 1643 (F = 9.7 / 10.4), so a histogram from 1e6 to 2e6
    // holds no failure and the chart must be reported as failed.
    vazio.config.HistMin = 1e6;
    vazio.config.HistMax = 2e6;
    const auto falhou = Grava_Grafico(vazio, GraficoHistograma, "Hs", png);
    QCOMPARE(falhou.falhas.size(), std::size_t{1});
}

void TesteGraficosQt::marcadoresVisiveisNaImagem() {
    // Every failure on the Weibull paper is a solid block of at least 4 x 4 pixels in the curve's
    // colour, centred where its time and median rank fall (the fitted line is one pixel wide).
    Graficos g = Calculado();
    SuperficieImagem tela(LarguraUmGrafico, AlturaUmGrafico, 96);
    tela.SetBackColor(Qt::white);
    tela.Cls();
    QVERIFY(!Desenha_Um_Grafico(tela, g, GraficoWeibull, "Hs"));
    const QImage img = tela.Imagem();
    // Built from the same limits and rectangle as the drawn chart, so its positions can be
    // compared with the image.
    const PapelWeibull papel(g.config.WeibullIni, g.config.WeibullFim, RetanguloUmGrafico);
    // Times and median ranks count from 1; element 0 is only filler.
    for (int i = 1; i <= g.dados.NumFalhas(); ++i) {
        const int x = static_cast<int>(std::lround(papel.x(g.dados.Tempos[i]) * 96 / 1440));
        const int y = static_cast<int>(std::lround(papel.y(EscalaProbabilidade(g.dados.PostoMediano[i])) * 96 / 1440));
        // The 5 x 5 window has 25 pixels, so a 4 x 4 block still fits when rounding shifts it by
        // one pixel. The one-pixel line alone cannot reach 16. Pixels are read without a bounds
        // check: each marker must lie at least two pixels inside the image.
        int vermelhos = 0;
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx) vermelhos += (img.pixel(x + dx, y + dy) & 0xFFFFFF) == 0xFF0000;
        QVERIFY2(vermelhos >= 16, qPrintable(QStringLiteral("failure %1: %2 red pixels").arg(i).arg(vermelhos)));
    }
}

void TesteGraficosQt::contornosEmArquivos() {
    // Two studies' contours as ellipses in (ln beta, ln eta) about their estimates.
    DadosContornos d;
    d.unidade = "h";
    d.a.nome = "Old supplier";
    d.b.nome = "New supplier";
    d.a.estimativa = {1.5, 1000};
    d.b.estimativa = {2.5, 3000};
    // Steps of 5 degrees, ending at 355, so the first point is not repeated. Shape runs from about
    // 1.11 to 2.02 for A and from 2.05 to 3.05 for B, so the contours never meet and neither hides
    // the other's colour.
    for (int k = 0; k < 72; ++k) {
        const double t = k * 2 * M_PI / 72;
        d.a.contorno.push_back({1.5 * std::exp(0.3 * std::cos(t)), 1000 * std::exp(0.2 * std::sin(t))});
        d.b.contorno.push_back({2.5 * std::exp(0.2 * std::cos(t)), 3000 * std::exp(0.1 * std::sin(t))});
    }
    QTemporaryDir dir;
    const std::string png = dir.filePath(QStringLiteral("contours.png")).toStdString();
    const auto r = Grava_Contornos(d, png, 600);
    QVERIFY(!r.erro && r.falhas.empty());
    const QImage lida(QString::fromStdString(png));
    QCOMPARE(lida.width(), 600);
    QCOMPARE(lida.height(), static_cast<int>(std::lround(600.0 * AlturaContornos / LarguraContornos)));
    QVERIFY(PixelsDe(lida, qRgb(0, 0, 0xC0)) > 100);  // A's solid contour
    QVERIFY(PixelsDe(lida, qRgb(0xD0, 0, 0)) > 50);   // B's dashed one

    const std::string pdf = dir.filePath(QStringLiteral("contours.pdf")).toStdString();
    QVERIFY(!Grava_Contornos(d, pdf, 600, "Old against new").erro);
    QFile f(QString::fromStdString(pdf));
    QVERIFY(f.open(QIODevice::ReadOnly));
    QVERIFY(f.read(5) == "%PDF-");

    // A folder that does not exist: the failure comes back, no file appears.
    const std::string perdido = dir.filePath(QStringLiteral("none/contours.png")).toStdString();
    // The missing folder must not be created on the way; the export has to return the error
    // instead.
    QVERIFY(Grava_Contornos(d, perdido).erro);
    QVERIFY(!QFile::exists(QString::fromStdString(perdido)));
}

QTEST_MAIN(TesteGraficosQt)
#include "charts_qt_test.moc"
