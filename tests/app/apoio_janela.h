// Small helpers shared by the window tests: looking at the chart area's image and at files.
#pragma once

#include <QByteArray>
#include <QColor>
#include <QFile>
#include <QImage>
#include <QString>
#include <QtTest>

#include "geometria.h"
#include "twips.h"

namespace orv::teste {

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
