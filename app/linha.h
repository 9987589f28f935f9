// A straight line control: drawn between two points given in twips, in one colour.
#pragma once

#include <QColor>
#include <QWidget>

namespace orv {

class Linha : public QWidget {
    Q_OBJECT
public:
    explicit Linha(QWidget* parent = nullptr);

    // Places the line from (x1, y1) to (x2, y2), twips in the parent's coordinates.
    void Define(int x1, int y1, int x2, int y2);
    void DefineCor(const QColor& cor);
    void DefineEspessura(int pixels);
    QColor Cor() const { return cor_; }

protected:
    void paintEvent(QPaintEvent* evento) override;

private:
    void Reposiciona();
    int x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;
    int espessura_ = 1;
    QColor cor_;
};

}  // namespace orv
