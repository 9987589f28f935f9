// Windows that fit the screen: a dialog's part that scrolls when the screen's available area
// cannot hold the whole window, and the window kept inside that area.
#pragma once

#include <QMargins>
#include <QRect>
#include <QScrollArea>

namespace orv {

// The screen area a window may use: the available geometry of its screen (the primary one before
// it has any).
QRect AreaDisponivel(const QWidget& janela);

// The frame around a top-level window: its own once shown, else its parent window's, which the
// window manager gives alike.
QMargins MargensMoldura(const QWidget& janela);

// A scroll area as large as its content (a widget that sizes itself), which CabeNaTela shortens,
// with a vertical scroll bar, when the whole does not fit the screen.
class AreaRolavel : public QScrollArea {
public:
    AreaRolavel(QWidget* conteudo, QWidget* pai);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    // Room for the vertical scroll bar beside the content, when it is to scroll.
    void ReservaBarra(bool reserva);

private:
    bool barra_ = false;
};

// Sizes the dialog to its layout, within the screen's available area once its frame is counted:
// the scroll area gives up height first. A window on show is moved back inside that area.
void CabeNaTela(QWidget& janela, AreaRolavel& area);

// Keeps a shown window's frame inside the available area of its screen, moving it as little as
// it can (its top left kept in when the window is larger than the area).
void MantemNaTela(QWidget& janela);

}  // namespace orv
