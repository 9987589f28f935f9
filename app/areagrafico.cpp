// The chart area and its persistent image.
#include "areagrafico.h"

#include <QMouseEvent>
#include <QPainter>

namespace orv {

AreaGrafico::AreaGrafico(QWidget* parent)
    : QWidget(parent), corFundo_(palette().color(QPalette::Base)), corTexto_(palette().color(QPalette::Text)) {
    setObjectName(QStringLiteral("PicGraf"));
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void AreaGrafico::Cls() {
    GaranteImagem();
    imagem_.fill(corFundo_);
    update();
}

void AreaGrafico::DefineCorFundo(const QColor& cor) { corFundo_ = cor; }

void AreaGrafico::GaranteImagem() {
    const qreal razao = devicePixelRatioF();
    const QSize tamanho = size() * razao;
    if (!imagem_.isNull() && imagem_.size() == tamanho && imagem_.devicePixelRatio() == razao) return;
    imagem_ = QImage(tamanho, QImage::Format_RGB32);
    imagem_.setDevicePixelRatio(razao);
    imagem_.fill(corFundo_);
}

// A new size starts a new, empty image: the views clear the surface when they move it anyway.
void AreaGrafico::resizeEvent(QResizeEvent*) { GaranteImagem(); }

void AreaGrafico::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawImage(0, 0, imagem_);
    p.setPen(palette().color(QPalette::Dark));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

void AreaGrafico::mouseDoubleClickEvent(QMouseEvent*) { emit duploClique(); }

void AreaGrafico::mouseReleaseEvent(QMouseEvent* evento) { emit botaoSolto(evento->button()); }

}  // namespace orv
