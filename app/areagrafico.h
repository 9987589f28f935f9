// The chart area `PicGraf`: a surface with a persistent image. Charts draw into the image;
// repaints and Copy graphic use it.
#pragma once

#include <QColor>
#include <QImage>
#include <QWidget>

namespace orv {

class AreaGrafico : public QWidget {
    Q_OBJECT
public:
    explicit AreaGrafico(QWidget* parent = nullptr);

    // The persistent image, the surface's size in device pixels (logical coordinates for a
    // QPainter). Call update() after drawing into it.
    QImage& Imagem() { return imagem_; }
    const QImage& Imagem() const { return imagem_; }

    // Clears the image to the background colour, at the surface's current size.
    void Cls();
    void DefineAutoRedraw(bool ligado) { autoRedraw_ = ligado; }
    bool AutoRedraw() const { return autoRedraw_; }
    void DefineCorFundo(const QColor& cor);
    QColor CorFundo() const { return corFundo_; }
    // The drawing colour of texts (ForeColor); the system's window text at start.
    void DefineCorTexto(const QColor& cor) { corTexto_ = cor; }
    QColor CorTexto() const { return corTexto_; }
    // Gives the image the surface's size when it has another one (a surface never shown has no
    // resize event yet); a new image is empty.
    void GaranteImagem();

signals:
    void duploClique();
    void botaoSolto(Qt::MouseButton botao);

protected:
    void paintEvent(QPaintEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;
    void mouseDoubleClickEvent(QMouseEvent* evento) override;
    void mouseReleaseEvent(QMouseEvent* evento) override;

private:
    QImage imagem_;
    QColor corFundo_;
    QColor corTexto_;
    bool autoRedraw_ = false;
};

}  // namespace orv
