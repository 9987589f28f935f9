// Twips to pixels at the screen's logical resolution.
#include "twips.h"

#include <QColor>
#include <QFrame>
#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace orv {

// Turns twips into pixels and places widgets and windows. Lengths and edges are rounded in Pixels,
// on which RetanguloTwips and LinhaHorizontal build. PoeAoLado works in pixels throughout: it
// measures the windows and leaves the choice of place to LugarAoLado, which depends on its
// arguments alone.
double PixelsPorTwip() {
    const QScreen* tela = QGuiApplication::primaryScreen();
    const double dpi = tela ? tela->logicalDotsPerInch() : 96.0;
    return dpi / 1440.0;
}

int Pixels(int twips) { return static_cast<int>(std::lround(twips * PixelsPorTwip())); }

// Edges are converted, not sizes, so neighbouring controls stay flush after rounding.
QRect RetanguloTwips(int esquerda, int topo, int largura, int altura) {
    const int x = Pixels(esquerda);
    const int y = Pixels(topo);
    // At 96 dpi a control at 20 twips and 20 wide runs from pixel 1 to 3, so it is 2 wide although
    // 20 twips alone round to 1; a neighbour at 40 starts at 3.
    return QRect(x, y, Pixels(esquerda + largura) - x, Pixels(topo + altura) - y);
}

void PosicionaTwips(QWidget& w, int esquerda, int topo, int largura, int altura) {
    w.setGeometry(RetanguloTwips(esquerda, topo, largura, altura));
}

QPoint LugarAoLado(const QRect& principal, const QSize& tamanho, const QRect& tela) {
    int x = principal.right() + 1;
    // On a screen 0 to 1023, beside a window 0 to 799, a width of 300 would end at 1099; the left
    // side gives -300, so x becomes 724.
    if (x + tamanho.width() - 1 > tela.right()) {
        x = principal.left() - tamanho.width();
        if (x < tela.left()) x = tela.right() + 1 - tamanho.width();
    }
    x = std::max(x, tela.left());
    const int y = std::max(std::min(principal.top(), tela.bottom() + 1 - tamanho.height()), tela.top());
    return {x, y};
}

void PoeAoLado(QWidget& janela, const QWidget& principal) {
    // Must come before size() is read below.
    janela.adjustSize();
    // A window not yet shown has no frame of its own: the main window's tells its size.
    const QRect quadro = principal.frameGeometry(), dentro = principal.geometry();
    const QSize tamanho = janela.size() + QSize(quadro.width() - dentro.width(), quadro.height() - dentro.height());
    const QScreen* tela = principal.screen() ? principal.screen() : QGuiApplication::primaryScreen();
    if (!tela) return;
    janela.move(LugarAoLado(quadro, tamanho, tela->availableGeometry()));
}

QFrame* LinhaHorizontal(QWidget* pai, int x1, int x2, int y, const QColor& cor, int espessura) {
    auto* f = new QFrame(pai);
    f->setFrameShape(QFrame::NoFrame);
    f->setAutoFillBackground(true);
    QPalette p = f->palette();
    p.setColor(QPalette::Window, cor);
    f->setPalette(p);
    // The thickness is in pixels, so rounding cannot make the line vanish.
    f->setGeometry(Pixels(x1), Pixels(y), Pixels(x2) - Pixels(x1), espessura);
    return f;
}

}  // namespace orv
