// The data grid `Grade`: data rows under a header row, in four columns (time, label, quantity,
// from), its own keyboard editor and the clipboard row commands. Rows are numbered as the user sees
// them: row 0 is the header, data rows from 1. The grid shows at least 199 data rows and grows to
// what is pasted or opened.
#pragma once

#include <QString>
#include <QTableView>

#include <vector>

#include "estudo.h"

class QAction;

namespace orv {

// Upper case the way the program always did it: single-byte Latin letters only, so a micro
// sign or a sharp s stays what it is.
QString MaiusculasAnsi(const QString& texto);

// True when the time text of a row is a number above 0: such a row holds data.
bool LinhaTemDados(const QString& tempo);

class ModeloGrade;

class GradeDados : public QTableView {
    Q_OBJECT
public:
    static constexpr int LinhasMinimas = 199;  // data rows an empty grid shows

    explicit GradeDados(QWidget* parent = nullptr);

    // The toolbar buttons "DelRow" and "Paste" that follow the grid's focus and typing.
    void LigaBotoes(QAction* delRow, QAction* paste);

    void Formata_Tabela();

    int Rows() const;  // header row included
    int Row() const;
    int Col() const;
    int RowSel() const;  // the other end of the row selection; Row() for a single cell
    // Moves the current cell; the selection shrinks to it. False when the row is not a data row.
    bool DefineCelula(int row, int col);
    // Current row `row`, selection extended to `rowSel`, in column 0.
    void SelecionaLinhas(int row, int rowSel);

    QString TextMatrix(int row, int col) const;
    void DefineTextMatrix(int row, int col, const QString& texto);
    // The tool tip of column `col`'s header.
    void DefineDica(int col, const QString& texto);
    // Every data row as typed, in order, for the calculation and the study file.
    const std::vector<LinhaGrade>& LinhasDados() const;
    // The grid's rows become these (blank rows at the end dropped), at least LinhasMinimas.
    void DefineLinhas(std::vector<LinhaGrade> linhas);
    // All data cells empty, LinhasMinimas rows.
    void Limpa();

    // Keyboard editing, given a typed character code (Windows ANSI; 8 Backspace, 13 Enter,
    // 127 Ctrl+Backspace). The first character typed after the current cell changes replaces its
    // text, as in a spreadsheet; later ones, and any after Backspace, F2 or a double-click, append.
    void TeclaDigitada(int codigo);
    // The next character typed replaces the current cell's text.
    bool SubstituiAoDigitar() const { return substitui_; }
    // Ctrl+V: overwrites cells from the current row down with the clipboard's rows, adding rows
    // where the grid ends.
    void ColaSobre();
    // Copy table, Cut rows and Paste rows with the clipboard text format: time, label, quantity
    // and from, tab-separated. Pasting reads lines ended by CR LF, LF or CR alike, and lines of one,
    // two, three or four fields.
    void CopiaTabela();
    void RecortaLinhas();
    void ColaLinhas();

    // The focus rules of the two toolbar buttons.
    void RecebeFoco();
    void PerdeFoco();

    // Clipboard text of one row: time as typed, tab, label in upper case, and with `quatro` a tab,
    // the quantity, a tab and the from time as typed; CR LF.
    static QString LinhaAreaTransferencia(const LinhaGrade& linha, bool quatro);

protected:
    void keyPressEvent(QKeyEvent* evento) override;
    void keyReleaseEvent(QKeyEvent* evento) override;
    void focusInEvent(QFocusEvent* evento) override;
    void focusOutEvent(QFocusEvent* evento) override;
    void mousePressEvent(QMouseEvent* evento) override;
    void mouseDoubleClickEvent(QMouseEvent* evento) override;
    void currentChanged(const QModelIndex& atual, const QModelIndex& anterior) override;

private:
    QString TextoLinhas(int primeira, int ultima) const;
    // Drops the empty rows at the bottom beyond LinhasMinimas, or adds empty ones up to it.
    void RepoeLinhas();
    void AtualizaPaste();
    ModeloGrade* modelo_;
    QAction* delRow_ = nullptr;
    QAction* paste_ = nullptr;
    bool substitui_ = true;
};

// The character code of a key press as the editor sees it, or -1 for keys that type nothing
// (arrows, function keys...), which the grid handles itself.
int CodigoTecla(const QKeyEvent& evento);

}  // namespace orv
