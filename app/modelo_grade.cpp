// The data grid's rows as a table model over a vector, so a paste of a hundred thousand rows is one
// insertion and the view asks only for the cells it shows.
#include "modelo_grade.h"

#include <algorithm>
#include <iterator>

namespace orv {

namespace {

// Maps column numbers to the text members of a row, so reading, typing and pasting share one
// column order. Model rows count from 0 and leave out the header, whose captions and tips are kept
// apart. Each change to the rows is announced to the view with the matching Qt signal or begin/end
// pair; growing and shrinking go through Insere and Remove for that reason.
constexpr std::string LinhaGrade::*CamposColuna[ColunasGrade] = {&LinhaGrade::tempo, &LinhaGrade::rotulo,
                                                                  &LinhaGrade::quantidade, &LinhaGrade::desde};

}  // namespace

// The column is not checked here; callers keep it within 0 to ColunasGrade - 1.
std::string& Celula(LinhaGrade& linha, int coluna) { return linha.*CamposColuna[coluna]; }

const std::string& Celula(const LinhaGrade& linha, int coluna) { return linha.*CamposColuna[coluna]; }

ModeloGrade::ModeloGrade(int linhas, QObject* parent)
    : QAbstractTableModel(parent), linhas_(static_cast<std::size_t>(std::max(linhas, 0))) {}

// A valid parent is a cell, and cells of a table have no children.
int ModeloGrade::rowCount(const QModelIndex& pai) const {
    return pai.isValid() ? 0 : static_cast<int>(linhas_.size());
}

int ModeloGrade::columnCount(const QModelIndex& pai) const { return pai.isValid() ? 0 : ColunasGrade; }

QVariant ModeloGrade::data(const QModelIndex& indice, int papel) const {
    if (!indice.isValid() || (papel != Qt::DisplayRole && papel != Qt::EditRole)) return {};
    return Texto(indice.row(), indice.column());
}

QVariant ModeloGrade::headerData(int secao, Qt::Orientation orientacao, int papel) const {
    if (orientacao != Qt::Horizontal || secao < 0 || secao >= ColunasGrade) return {};
    const auto s = static_cast<std::size_t>(secao);
    if (papel == Qt::DisplayRole) return cabecalhos_[s];
    if (papel == Qt::ToolTipRole && !dicas_[s].isEmpty()) return dicas_[s];
    return {};
}

// Cells are edited by the grid's own keyboard editor, never in place.
Qt::ItemFlags ModeloGrade::flags(const QModelIndex& indice) const {
    return indice.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

QString ModeloGrade::Texto(int linha, int coluna) const {
    if (linha < 0 || linha >= rowCount() || coluna < 0 || coluna >= ColunasGrade) return {};
    return QString::fromStdString(Celula(linhas_[static_cast<std::size_t>(linha)], coluna));
}

void ModeloGrade::DefineTexto(int linha, int coluna, const QString& texto) {
    if (linha < 0 || linha >= rowCount() || coluna < 0 || coluna >= ColunasGrade) return;
    Celula(linhas_[static_cast<std::size_t>(linha)], coluna) = texto.toStdString();
    const QModelIndex i = index(linha, coluna);
    emit dataChanged(i, i, {Qt::DisplayRole});
}

void ModeloGrade::DefineCabecalho(int coluna, const QString& texto) {
    if (coluna < 0 || coluna >= ColunasGrade) return;
    cabecalhos_[static_cast<std::size_t>(coluna)] = texto;
    emit headerDataChanged(Qt::Horizontal, coluna, coluna);
}

void ModeloGrade::DefineDica(int coluna, const QString& texto) {
    if (coluna < 0 || coluna >= ColunasGrade) return;
    dicas_[static_cast<std::size_t>(coluna)] = texto;
    emit headerDataChanged(Qt::Horizontal, coluna, coluna);
}

void ModeloGrade::Substitui(std::vector<LinhaGrade> linhas) {
    // A reset makes attached views drop their current cell and selection, so a caller that needs
    // them sets them again.
    beginResetModel();
    linhas_ = std::move(linhas);
    endResetModel();
}

void ModeloGrade::Insere(int posicao, std::vector<LinhaGrade> novas) {
    if (novas.empty()) return;
    posicao = std::clamp(posicao, 0, rowCount());
    // Qt wants the last row inclusive: 3 rows inserted at 5 are announced as 5 to 7. An empty list
    // would give a last row before the first, hence the early return.
    beginInsertRows({}, posicao, posicao + static_cast<int>(novas.size()) - 1);
    linhas_.insert(linhas_.begin() + posicao, std::make_move_iterator(novas.begin()),
                   std::make_move_iterator(novas.end()));
    endInsertRows();
}

void ModeloGrade::Remove(int posicao, int n) {
    posicao = std::clamp(posicao, 0, rowCount());
    // Cuts the count to what exists: with 10 rows, removing 5 from row 8 takes only rows 8 and 9.
    n = std::min(n, rowCount() - posicao);
    if (n <= 0) return;
    beginRemoveRows({}, posicao, posicao + n - 1);
    linhas_.erase(linhas_.begin() + posicao, linhas_.begin() + posicao + n);
    endRemoveRows();
}

void ModeloGrade::Redimensiona(int linhas) {
    linhas = std::max(linhas, 0);
    // New rows are empty and go at the end; an equal size reaches Remove with 0 and changes
    // nothing.
    if (linhas > rowCount()) Insere(rowCount(), std::vector<LinhaGrade>(static_cast<std::size_t>(linhas - rowCount())));
    else Remove(linhas, rowCount() - linhas);
}

void ModeloGrade::Sobrepoe(int primeira, const std::vector<std::vector<std::string>>& campos) {
    if (campos.empty() || primeira < 0) return;
    const int ultima = primeira + static_cast<int>(campos.size()) - 1;
    // With 199 rows, 3 rows pasted at 198 end at 200, so the model grows to 201. This must precede
    // the loop, which indexes linhas_ directly.
    if (ultima >= rowCount()) Redimensiona(ultima + 1);
    for (std::size_t i = 0; i < campos.size(); ++i) {
        LinhaGrade& linha = linhas_[static_cast<std::size_t>(primeira) + i];
        // A row of two fields leaves its quantity and from cells as they were, and fields beyond
        // the last column are ignored.
        const int n = std::min(static_cast<int>(campos[i].size()), ColunasGrade);
        for (int c = 0; c < n; ++c) Celula(linha, c) = campos[i][static_cast<std::size_t>(c)];
    }
    // One signal covers the whole block, full width, instead of one for each cell.
    emit dataChanged(index(primeira, 0), index(ultima, ColunasGrade - 1), {Qt::DisplayRole});
}

}  // namespace orv
