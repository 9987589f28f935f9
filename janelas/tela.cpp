// Windows that fit the screen.
#include "tela.h"

#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QScrollBar>

#include <algorithm>

namespace orv {

// Fits a dialog to the screen area left after its frame is counted. CabeNaTela lets the content
// take its natural size, asks the layout for a total, caps it and shows any excess through the
// scroll area; MantemNaTela then shifts a visible window back inside. AreaRolavel's size hint
// links the two sides: ReservaBarra changes it, and the layout has to be invalidated before it
// sees the change.
QRect AreaDisponivel(const QWidget& janela) {
    const QScreen* tela = janela.screen() ? janela.screen() : QGuiApplication::primaryScreen();
    return tela ? tela->availableGeometry() : QRect(0, 0, 1024, 768);
}

QMargins MargensMoldura(const QWidget& janela) {
    const QWidget* referencia = &janela;
    if (!janela.isVisible() && janela.parentWidget()) referencia = janela.parentWidget()->window();
    const QRect f = referencia->frameGeometry(), g = referencia->geometry();
    return {g.left() - f.left(), g.top() - f.top(), f.right() - g.right(), f.bottom() - g.bottom()};
}

AreaRolavel::AreaRolavel(QWidget* conteudo, QWidget* pai) : QScrollArea(pai) {
    setFrameShape(QFrame::NoFrame);
    // The content keeps the size CabeNaTela gives it with adjustSize; a resizable widget would be
    // stretched to the viewport instead.
    setWidgetResizable(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setWidget(conteudo);
}

QSize AreaRolavel::sizeHint() const {
    const QSize conteudo = widget() ? widget()->sizeHint().expandedTo(widget()->minimumSize()) : QSize();
    const int barra = barra_ ? verticalScrollBar()->sizeHint().width() : 0;
    return conteudo + QSize(2 * frameWidth() + barra, 2 * frameWidth());
}

QSize AreaRolavel::minimumSizeHint() const {
    // As wide as the content; a few lines high, the rest reached by scrolling.
    return {sizeHint().width(), std::min(sizeHint().height(), 4 * fontMetrics().height())};
}

void AreaRolavel::ReservaBarra(bool reserva) {
    if (reserva == barra_) return;
    barra_ = reserva;
    updateGeometry();
}

void CabeNaTela(QWidget& janela, AreaRolavel& area) {
    // The content's own layout first, so its size is the one it is about to take.
    if (QWidget* conteudo = area.widget()) {
        if (conteudo->layout()) conteudo->layout()->activate();
        conteudo->adjustSize();
    }
    const QRect disponivel = AreaDisponivel(janela);
    const QMargins m = MargensMoldura(janela);
    const QSize maximo(disponivel.width() - m.left() - m.right(), disponivel.height() - m.top() - m.bottom());
    // A layout caches its hints, so both calls are needed for the total to follow a change of
    // ReservaBarra.
    auto pedido = [&janela, &area] {
        area.updateGeometry();
        janela.layout()->invalidate();
        return janela.layout()->totalSizeHint();
    };
    area.ReservaBarra(false);
    QSize tamanho = pedido();
    // Reserving the bar widens the hint, so a window that must scroll vertically does not lose
    // content width to the bar.
    if (tamanho.height() > maximo.height()) {
        area.ReservaBarra(true);
        tamanho = pedido();
    }
    janela.setFixedSize(tamanho.boundedTo(maximo));
    // Word-wrapped labels can take more height than their hint: what the area lacks once laid out
    // is added, while the screen has room.
    janela.layout()->activate();
    const int falta = area.sizeHint().height() - area.height();
    if (falta > 0 && janela.height() < maximo.height()) {
        // With a maximum of 700, a window of 500 lacking 30 grows to 530, and one of 690 stops at
        // 700.
        tamanho.setHeight(janela.height() + falta);
        janela.setFixedSize(tamanho.boundedTo(maximo));
        janela.layout()->activate();
    }
    if (area.height() < area.sizeHint().height() && !area.verticalScrollBar()->isVisible()) area.ReservaBarra(true);
    if (janela.isVisible()) MantemNaTela(janela);
}

void MantemNaTela(QWidget& janela) {
    const QRect disponivel = AreaDisponivel(janela);
    const QRect quadro = janela.frameGeometry();
    // QRect::right() is the last column inside, hence the + 1. On an area from 0 to 1919, a frame
    // 400 wide at 1700 moves to 1520. The outer max comes last so that the left edge wins when the
    // frame is wider than the area.
    const int x = std::max(std::min(quadro.left(), disponivel.right() + 1 - quadro.width()), disponivel.left());
    const int y = std::max(std::min(quadro.top(), disponivel.bottom() + 1 - quadro.height()), disponivel.top());
    if (x != quadro.left() || y != quadro.top()) janela.move(x, y);
}

}  // namespace orv
