// The chart area and its persistent image.
#include "areagrafico.h"

#include <QMouseEvent>
#include <QPainter>

namespace orv {

AreaGrafico::AreaGrafico(QWidget* parent) : QWidget(parent), corFundo_(palette().color(QPalette::Base)) {
    setObjectName(QStringLiteral("PicGraf"));
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void AreaGrafico::Cls() {
    imagem_.fill(corFundo_);
    update();
}

void AreaGrafico::DefineCorFundo(const QColor& cor) { corFundo_ = cor; }

// A new size starts a new, empty image: the views clear the surface when they move it anyway.
void AreaGrafico::resizeEvent(QResizeEvent*) {
    const qreal razao = devicePixelRatioF();
    imagem_ = QImage(size() * razao, QImage::Format_RGB32);
    imagem_.setDevicePixelRatio(razao);
    imagem_.fill(corFundo_);
}

void AreaGrafico::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawImage(0, 0, imagem_);
    p.setPen(palette().color(QPalette::Dark));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

void AreaGrafico::mouseDoubleClickEvent(QMouseEvent*) { emit duploClique(); }

void AreaGrafico::mouseReleaseEvent(QMouseEvent* evento) { emit botaoSolto(evento->button()); }

}  // namespace orv
