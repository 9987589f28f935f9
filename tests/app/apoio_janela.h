// Small helpers shared by the window tests: the window under test, looking at the chart area's
// image and at files.
#pragma once

#include <QByteArray>
#include <QColor>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QString>
#include <QtTest>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "fprint.h"
#include "geometria.h"
#include "impressao.h"
#include "orv6.h"
#include "roteiro.h"
#include "sistemaimpressao.h"
#include "twips.h"

namespace orv::teste {

// A main window on a fresh analysis state, its questions and file dialogs answered by a script:
// what the window tests start from. A test class derives from it after QObject.
struct JanelaComRoteiro {
    Graficos g;
    std::unique_ptr<Orv6> janela;
    ApresentadorRoteiro* roteiro = nullptr;

    // Drops the window there is, if any, and makes a new one.
    void CriaJanela() {
        janela.reset();
        g = Graficos{};
        auto r = std::make_unique<ApresentadorRoteiro>();
        roteiro = r.get();
        janela = std::make_unique<Orv6>(g, std::move(r));
    }
};

// The person in the print dialog: PDF, a number of copies, OK, then the file name.
class ImpressaoRoteiro : public ApresentadorImpressao {
public:
    QString copias = QStringLiteral("1");
    std::optional<QString> arquivo;
    QStringList mensagens;
    void Informacao(const QString&, const QString& texto) override { mensagens << texto; }
    void Mensagem(const QString&, const QString& texto) override { mensagens << texto; }
    void Executa(QDialog& dialogo) override {
        auto* f = qobject_cast<fPrint*>(&dialogo);
        QVERIFY(f);
        const int pdf = f->cmbPrt->findText(QString::fromLatin1(NomeDestinoPdf));
        QVERIFY(pdf >= 0);
        f->cmbPrt->setCurrentIndex(pdf);
        emit f->cmbPrt->activated(pdf);
        f->txtCopias->setText(copias);
        f->cmdOk->click();
    }
    std::optional<QString> ArquivoPdf(const QString&) override { return arquivo; }
};

// No installed printer: the PDF destination is the only one.
class SemImpressoras : public SistemaImpressao {
public:
    std::vector<std::string> Impressoras() override { return {}; }
    int Atual() override { return -1; }
    void DefineAtual(int) override {}
    int TamanhoPapel() override { return 0; }
    bool AceitaPapel(int) override { return false; }
    bool DefineTamanhoPapel(int) override { return false; }
    AberturaTrabalho AbreTrabalho(const std::string&, const std::string&) override {
        return {nullptr, "No printer is installed"};
    }
};

// Pixels of the image inside a rectangle (twips) that differ from the background colour.
inline int PixelsDesenhados(const QImage& imagem, const QColor& fundo, const Retangulo& r) {
    const QImage img = imagem.convertToFormat(QImage::Format_RGB32);
    const double k = img.devicePixelRatio() * PixelsPorTwip();
    int n = 0;
    for (int y = static_cast<int>(r.Y0 * k); y < static_cast<int>(r.Y1 * k) && y < img.height(); ++y)
        for (int x = static_cast<int>(r.X0 * k); x < static_cast<int>(r.X1 * k) && x < img.width(); ++x)
            if (img.pixelColor(x, y) != fundo) ++n;
    return n;
}

inline int PixelsDaCor(const QImage& imagem, const QColor& cor) {
    const QImage img = imagem.convertToFormat(QImage::Format_RGB32);
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixelColor(x, y) == cor) ++n;
    return n;
}

inline QByteArray LeArquivo(const QString& caminho) {
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly)) return "<cannot open>";
    return f.readAll();
}

inline void EscreveArquivo(const QString& caminho, const QByteArray& conteudo) {
    QFile f(caminho);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(conteudo);
}

}  // namespace orv::teste
