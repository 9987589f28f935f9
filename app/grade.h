// The data grid `Grade`: 199 data rows under a header row, time and label columns, its own
// keyboard editor and the clipboard row commands. Rows are numbered as the user sees them:
// row 0 is the header, data rows are 1..199.
#pragma once

#include <QString>
#include <QTableWidget>

#include <vector>

#include "estudo.h"

class QAction;

namespace orv {

// Upper case the way the program always did it: single-byte Latin letters only, so a micro
// sign or a sharp s stays what it is.
QString MaiusculasAnsi(const QString& texto);

// True when the time text of a row is a number above 0: such a row holds data.
bool LinhaTemDados(const QString& tempo);

class GradeDados : public QTableWidget {
    Q_OBJECT
public:
    static constexpr int LinhasTotais = 200;  // header row included

    explicit GradeDados(QWidget* parent = nullptr);

    // The toolbar buttons "DelRow" and "Paste" that follow the grid's focus and typing.
    void LigaBotoes(QAction* delRow, QAction* paste);

    void Formata_Tabela();

    int Rows() const { return rowCount() + 1; }
    int Row() const;
    int Col() const;
    int RowSel() const;  // the other end of the row selection; Row() for a single cell
    // Moves the current cell; the selection shrinks to it. False when the row is not a data row.
    bool DefineCelula(int row, int col);
    // Current row `row`, selection extended to `rowSel`, in column 0.
    void SelecionaLinhas(int row, int rowSel);

    QString TextMatrix(int row, int col) const;
    void DefineTextMatrix(int row, int col, const QString& texto);
    // Every data row as typed, in order, for the calculation and the study file.
    std::vector<LinhaGrade> LinhasDados() const;
    // All data cells empty.
    void Limpa();

    // Keyboard editing, given a typed character code (Windows ANSI; 8 Backspace, 13 Enter,
    // 127 Ctrl+Backspace).
    void TeclaDigitada(int codigo);
    // Ctrl+V: overwrites cells from the current row down with the clipboard's rows.
    void ColaSobre();
    // Copy table, Cut rows and Paste rows with the clipboard text format. Pasting reads lines
    // ended by CR LF, LF or CR alike.
    void CopiaTabela();
    void RecortaLinhas();
    void ColaLinhas();

    // The focus rules of the two toolbar buttons.
    void RecebeFoco();
    void PerdeFoco();

    // Clipboard text of one row: time as typed, tab, label in upper case, CR LF.
    static QString LinhaAreaTransferencia(const QString& tempo, const QString& rotulo);

signals:
    // A paste kept only the rows that fit; `linhas` rows with text were left out.
    void linhasDeFora(int linhas);

protected:
    void keyPressEvent(QKeyEvent* evento) override;
    void keyReleaseEvent(QKeyEvent* evento) override;
    void focusInEvent(QFocusEvent* evento) override;
    void focusOutEvent(QFocusEvent* evento) override;
    void mousePressEvent(QMouseEvent* evento) override;

private:
    QString TextoLinhas(int primeira, int ultima) const;
    bool LinhaVazia(int row) const;
    void RepoeLinhas();
    void AtualizaPaste();
    QAction* delRow_ = nullptr;
    QAction* paste_ = nullptr;
};

// The character code of a key press as the editor sees it, or -1 for keys that type nothing
// (arrows, function keys...), which the grid handles itself.
int CodigoTecla(const QKeyEvent& evento);

}  // namespace orv
