// The data grid's rows as a table model: one LinhaGrade per row (time, label, quantity, from, each
// as typed), and the header texts and tips of the four columns. Rows are counted from 0 here; the
// grid numbers them from 1 under its header row.
#pragma once

#include <QAbstractTableModel>
#include <QString>

#include <array>
#include <string>
#include <vector>

#include "estudo.h"

namespace orv {

// Column 0 time, 1 label, 2 quantity, 3 from.
inline constexpr int ColunasGrade = 4;

// The cell of a row in column `coluna` (0 to 3).
std::string& Celula(LinhaGrade& linha, int coluna);
const std::string& Celula(const LinhaGrade& linha, int coluna);

class ModeloGrade : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit ModeloGrade(int linhas, QObject* parent = nullptr);

    int rowCount(const QModelIndex& pai = {}) const override;
    int columnCount(const QModelIndex& pai = {}) const override;
    QVariant data(const QModelIndex& indice, int papel = Qt::DisplayRole) const override;
    QVariant headerData(int secao, Qt::Orientation orientacao, int papel = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& indice) const override;

    const std::vector<LinhaGrade>& Linhas() const { return linhas_; }
    QString Texto(int linha, int coluna) const;
    void DefineTexto(int linha, int coluna, const QString& texto);
    QString Cabecalho(int coluna) const { return cabecalhos_[static_cast<std::size_t>(coluna)]; }
    void DefineCabecalho(int coluna, const QString& texto);
    void DefineDica(int coluna, const QString& texto);

    // Every row replaced, in one reset.
    void Substitui(std::vector<LinhaGrade> linhas);
    // Inserts rows before row `posicao` (rowCount() appends).
    void Insere(int posicao, std::vector<LinhaGrade> novas);
    // Removes `n` rows from row `posicao`.
    void Remove(int posicao, int n);
    // Appends empty rows or drops the last ones.
    void Redimensiona(int linhas);
    // Writes the given leading cells of each row from row `primeira` down (a row with two texts
    // writes time and label and leaves the others), appending rows where they run out.
    void Sobrepoe(int primeira, const std::vector<std::vector<std::string>>& campos);

private:
    std::vector<LinhaGrade> linhas_;
    std::array<QString, ColunasGrade> cabecalhos_;
    std::array<QString, ColunasGrade> dicas_;
};

}  // namespace orv
