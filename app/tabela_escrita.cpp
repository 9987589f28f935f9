/*
 * Turns a table already written as text into a read-only Qt widget, computing none of its figures.
 * One function makes the empty widget and sets its look; the other fills it, measures the result
 * and fixes its size. The title and the notes are not drawn here, so the caller has to place them.
 */
#include "tabela_escrita.h"

#include <QHeaderView>
#include <QStringList>

namespace orv {

namespace {
QString Q(const std::string& s) { return QString::fromStdString(s); }
}  // namespace

QTableWidget* CriaTabelaEscrita(QWidget* pai, const QFont& negrito, int indice) {
    auto* w = new QTableWidget(pai);
    w->setObjectName(QStringLiteral("Tabela%1").arg(indice));
    w->setEditTriggers(QAbstractItemView::NoEditTriggers);
    w->setSelectionMode(QAbstractItemView::NoSelection);
    w->setFocusPolicy(Qt::NoFocus);
    w->verticalHeader()->hide();
    w->horizontalHeader()->setFont(negrito);
    w->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    w->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return w;
}

int MostraTabelaEscrita(QTableWidget* w, const TabelaDetalhes& t, const QFont& negrito) {
    w->setColumnCount(static_cast<int>(t.cabecalho.size()));
    QStringList cabecalho;
    for (const std::string& c : t.cabecalho) cabecalho << Q(c);
    w->setHorizontalHeaderLabels(cabecalho);
    // A reason takes precedence: any rows are then ignored, and one cell stretched across all
    // columns holds the text.
    if (!t.motivo.empty()) {
        w->setRowCount(1);
        w->setItem(0, 0, new QTableWidgetItem(Q(t.motivo)));
        w->setSpan(0, 0, 1, w->columnCount());
    } else {
        w->setRowCount(static_cast<int>(t.linhas.size()));
        for (std::size_t r = 0; r < t.linhas.size(); ++r)
            for (std::size_t c = 0; c < t.linhas[r].size(); ++c) {
                auto* item = new QTableWidgetItem(Q(t.linhas[r][c]));
                // The first column keeps the default left alignment.
                if (c > 0) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
                // A destacada that matches no row index, such as a negative one, leaves every row
                // plain.
                if (static_cast<int>(r) == t.destacada) item->setFont(negrito);
                w->setItem(static_cast<int>(r), static_cast<int>(c), item);
            }
    }
    // Must come before the sums below, which add up the resulting sizes.
    w->resizeColumnsToContents();
    w->resizeRowsToContents();
    // As tall and wide as the rows and columns, so no table scrolls or trails blank space.
    int altura = w->horizontalHeader()->sizeHint().height() + 2 * w->frameWidth();
    for (int r = 0; r < w->rowCount(); ++r) altura += w->rowHeight(r);
    int largura = 2 * w->frameWidth();
    for (int c = 0; c < w->columnCount(); ++c) largura += w->columnWidth(c);
    w->setFixedSize(largura, altura);
    return largura;
}

}  // namespace orv
