// A straight line control.
#include "linha.h"

#include <QPainter>

#include <algorithm>

#include "twips.h"

namespace orv {

// Keeps the two end points in twips and turns them into a pixel box, which becomes the widget's
// geometry; painting then only picks which way the line crosses that box. Mouse events pass
// through to whatever lies beneath.
Linha::Linha(QWidget* parent) : QWidget(parent), cor_(palette().color(QPalette::WindowText)) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Linha::Define(int x1, int y1, int x2, int y2) {
    x1_ = x1;
    y1_ = y1;
    x2_ = x2;
    y2_ = y2;
    Reposiciona();
}

void Linha::DefineCor(const QColor& cor) {
    cor_ = cor;
    update();
}

void Linha::DefineEspessura(int pixels) {
    espessura_ = std::max(1, pixels);
    Reposiciona();
}

// The widget is the line's bounding box, widened by the pen so a horizontal line has a height.
void Linha::Reposiciona() {
    const int a = Pixels(std::min(x1_, x2_));
    const int b = Pixels(std::max(x1_, x2_));
    const int c = Pixels(std::min(y1_, y2_));
    const int d = Pixels(std::max(y1_, y2_));
    setGeometry(a, c, std::max(b - a, espessura_), std::max(d - c, espessura_));
    // A line mirrored within the same box leaves the geometry unchanged, so the repaint is
    // requested explicitly.
    update();
}

void Linha::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // Y grows downwards: (0, 0) to (100, 50) gives 5000, a line falling to the right. Swapping the
    // ends keeps the sign.
    const bool descendo = (x2_ - x1_) * (y2_ - y1_) >= 0;
    p.setPen(QPen(cor_, espessura_, Qt::SolidLine, Qt::FlatCap));
    const double m = espessura_ / 2.0;
    const double w = width() - m, h = height() - m;
    if (width() <= espessura_) p.drawLine(QPointF(m, 0), QPointF(m, height()));
    else if (height() <= espessura_) p.drawLine(QPointF(0, m), QPointF(width(), m));
    else if (descendo) p.drawLine(QPointF(m, m), QPointF(w, h));
    else p.drawLine(QPointF(m, h), QPointF(w, m));
}

}  // namespace orv
