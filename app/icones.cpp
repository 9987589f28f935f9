// Toolbar images: theme icons with simple drawn fallbacks.
#include "icones.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace orv {

namespace {

// A sheet of paper with a folded corner.
void Folha(QPainter& p, int x, int y, int w, int h) {
    // The outline leaves out the top right corner, cutting 4 pixels off each side, and the two
    // lines after it draw the fold. For (3, 1, 10, 14) the cut runs from (9, 1) to (13, 5). The
    // caller's pen draws the outline, but the brush is left white, so a caller filling something
    // else afterwards sets its own.
    QPainterPath c;
    c.moveTo(x, y);
    c.lineTo(x + w - 4, y);
    c.lineTo(x + w, y + 4);
    c.lineTo(x + w, y + h);
    c.lineTo(x, y + h);
    c.closeSubpath();
    p.setBrush(Qt::white);
    p.drawPath(c);
    p.drawLine(x + w - 4, y, x + w - 4, y + 4);
    p.drawLine(x + w - 4, y + 4, x + w, y + 4);
}

// The frame takes the caller's pen, then a red diagonal rises from bottom left to top right, one
// pixel inside it.
void Grafico(QPainter& p, int x, int y, int w, int h) {
    p.setBrush(Qt::white);
    p.drawRect(x, y, w, h);
    p.setPen(QPen(QColor(200, 0, 0), 1));
    p.drawLine(x + 1, y + h - 1, x + w - 1, y + 1);
    // Back to the dark grey that Desenho starts with, otherwise the second to fourth frames of
    // "FourGraf" would come out red.
    p.setPen(QColor(40, 40, 40));
}

// Paints the image on a transparent square. A null pixmap, given only for an unknown key, is how
// IconeFerramenta tells that the key does not exist.
QPixmap Desenho(const QString& chave) {
    QPixmap px(16, 16);
    px.fill(Qt::transparent);
    QPainter p(&px);
    p.setPen(QColor(40, 40, 40));
    if (chave == QLatin1String("New")) {
        Folha(p, 3, 1, 10, 14);
    } else if (chave == QLatin1String("Open")) {
        p.setBrush(QColor(230, 190, 80));
        p.drawRect(1, 4, 13, 10);
        p.drawRect(1, 2, 5, 2);
    } else if (chave == QLatin1String("Save")) {
        p.setBrush(QColor(60, 90, 170));
        // With a one-pixel pen drawRect covers one pixel more than the size given, so this square
        // spans pixels 1 to 15, the last of the 16.
        p.drawRect(1, 1, 14, 14);
        p.setBrush(Qt::white);
        p.drawRect(4, 1, 8, 5);
        p.drawRect(4, 9, 8, 6);
    } else if (chave == QLatin1String("Print")) {
        Folha(p, 4, 1, 8, 6);
        p.setBrush(QColor(150, 150, 150));
        p.drawRect(1, 7, 14, 6);
        p.setBrush(Qt::white);
        p.drawRect(4, 11, 8, 4);
    } else if (chave == QLatin1String("OneGraf")) {
        Grafico(p, 1, 2, 14, 12);
    } else if (chave == QLatin1String("FourGraf")) {
        // A size of 7 covers 8 pixels, 0 to 7 and then 8 to 15, so the four frames fill the image
        // without overlapping.
        Grafico(p, 0, 0, 7, 7);
        Grafico(p, 8, 0, 7, 7);
        Grafico(p, 0, 8, 7, 7);
        Grafico(p, 8, 8, 7, 7);
    } else if (chave == QLatin1String("Help")) {
        p.setBrush(QColor(60, 90, 170));
        p.drawEllipse(1, 1, 14, 14);
        p.setPen(Qt::white);
        QFont f = p.font();
        f.setBold(true);
        f.setPixelSize(11);
        p.setFont(f);
        p.drawText(QRect(1, 1, 14, 14), Qt::AlignCenter, QStringLiteral("?"));
    } else if (chave == QLatin1String("Copy")) {
        Folha(p, 1, 1, 9, 11);
        // Drawn second, so its white fill hides the lower right part of the first sheet.
        Folha(p, 6, 4, 9, 11);
    } else if (chave == QLatin1String("Paste")) {
        p.setBrush(QColor(180, 130, 60));
        p.drawRect(2, 2, 10, 13);
        p.setBrush(QColor(150, 150, 150));
        p.drawRect(5, 1, 4, 3);
        Folha(p, 7, 6, 8, 9);
    } else if (chave == QLatin1String("Delete")) {
        p.setPen(QPen(QColor(200, 0, 0), 3));
        p.drawLine(3, 3, 12, 12);
        p.drawLine(12, 3, 3, 12);
    } else if (chave == QLatin1String("Cut")) {
        p.setRenderHint(QPainter::Antialiasing);
        p.drawLine(4, 1, 10, 10);
        p.drawLine(11, 1, 5, 10);
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(1, 10, 5, 5);
        p.drawEllipse(9, 10, 5, 5);
    } else {
        return QPixmap();
    }
    return px;
}

// "OneGraf" and "FourGraf" have no entry and give an empty name, so they keep the drawn image
// whatever the theme.
QString NomeTema(const QString& chave) {
    static const struct {
        const char* chave;
        const char* tema;
    } nomes[] = {{"New", "document-new"},   {"Open", "document-open"}, {"Save", "document-save"},
                 {"Print", "document-print"}, {"Help", "help-about"},  {"Copy", "edit-copy"},
                 {"Paste", "edit-paste"},   {"Delete", "edit-delete"}, {"Cut", "edit-cut"}};
    for (const auto& n : nomes)
        if (chave == QLatin1String(n.chave)) return QString::fromLatin1(n.tema);
    return {};
}

}  // namespace

QIcon IconeFerramenta(const QString& chave) {
    // Drawn even when the theme has the icon, because the drawing both checks the key and serves
    // as the fallback.
    const QPixmap desenho = Desenho(chave);
    if (desenho.isNull()) return {};
    const QString tema = NomeTema(chave);
    return tema.isEmpty() ? QIcon(desenho) : QIcon::fromTheme(tema, QIcon(desenho));
}

}  // namespace orv
