// Twips (1/1440 inch) to screen pixels: every place and size of the windows goes through here,
// at the screen's logical resolution.
#pragma once

class QColor;
class QFrame;
class QPoint;
class QRect;
class QSize;
class QWidget;

namespace orv {

// Pixels per twip of the primary screen (96 dpi when there is no screen).
double PixelsPorTwip();

// A length in twips as whole pixels.
int Pixels(int twips);

QRect RetanguloTwips(int esquerda, int topo, int largura, int altura);

// Places a widget inside its parent at a rectangle given in twips.
void PosicionaTwips(QWidget& w, int esquerda, int topo, int largura, int altura);

// Where a window of `tamanho` (frame included) goes beside the window at `principal` (its frame)
// on the screen area `tela`: right of it when it fits, else left of it, else against the
// screen's right edge (over the main window's grid, away from its results at the left); level
// with its top and inside the screen.
QPoint LugarAoLado(const QRect& principal, const QSize& tamanho, const QRect& tela);

// Moves a top-level window beside `principal` on principal's screen, before it is first shown.
void PoeAoLado(QWidget& janela, const QWidget& principal);

// A horizontal rule of a dialog, from x1 to x2 at y (twips), some pixels thick.
QFrame* LinhaHorizontal(QWidget* pai, int x1, int x2, int y, const QColor& cor, int espessura);

}  // namespace orv
