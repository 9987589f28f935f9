// A table of the details' kind (title, head, rows, notes, or a reason in place of the rows) shown
// in a QTableWidget: the details window and the comparison window show theirs alike.
#pragma once

#include <QFont>
#include <QTableWidget>

#include "detalhes_tabelas.h"

namespace orv {

// A read-only table with no scroll bars, bold head, no row numbers, named "Tabela<indice>".
QTableWidget* CriaTabelaEscrita(QWidget* pai, const QFont& negrito, int indice);

// Fills the table with t (numbers right-aligned, the highlighted row in bold, a reason spanning the
// row when there is one) and sizes it to its rows and columns, so it never scrolls; its width.
int MostraTabelaEscrita(QTableWidget* w, const TabelaDetalhes& t, const QFont& negrito);

}  // namespace orv
