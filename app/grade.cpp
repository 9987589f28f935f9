// The data grid: keyboard editor, clipboard rows and the two toolbar buttons it keeps in step.
#include "grade.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMimeData>

#include <algorithm>

#include "numeros.h"
#include "textos.h"
#include "twips.h"

namespace orv {

namespace {

QClipboard& AreaTransferencia() { return *QApplication::clipboard(); }

bool AreaTemTexto() {
    const QMimeData* dados = AreaTransferencia().mimeData();
    return dados && dados->hasText();
}

// The clipboard's rows, whatever ends their lines (CR LF from Windows programs, LF from editors
// and terminals, CR alone); the end of the last line makes no empty row of its own.
QStringList LinhasDoTexto(QString t) {
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList linhas = t.split(QLatin1Char('\n'));
    if (linhas.last().isEmpty()) linhas.removeLast();
    return linhas;
}

bool SoBrancos(const QString& texto) { return texto.trimmed().isEmpty(); }

// Rows of a paste that were not placed and hold text: what the user is told was left out.
int ComTexto(const QStringList& linhas, qsizetype desde) {
    int n = 0;
    for (qsizetype i = desde; i < linhas.size(); ++i)
        if (!SoBrancos(linhas[i])) ++n;
    return n;
}

}  // namespace

QString MaiusculasAnsi(const QString& texto) {
    QString s = texto;
    for (QChar& ch : s) {
        const char16_t u = ch.unicode();
        if (u >= u'a' && u <= u'z') ch = QChar(u - 32);
        else if (u >= 0xE0 && u <= 0xFE && u != 0xF7) ch = QChar(u - 32);  // à..þ, not ÷
        else if (u == 0xFF) ch = QChar(0x178);   // ÿ
        else if (u == 0x161) ch = QChar(0x160);  // š
        else if (u == 0x153) ch = QChar(0x152);  // œ
        else if (u == 0x17E) ch = QChar(0x17D);  // ž
    }
    return s;
}

bool LinhaTemDados(const QString& tempo) { return Converte_Numero(tempo.toStdString()) > 0; }

int CodigoTecla(const QKeyEvent& e) {
    const bool ctrl = e.modifiers() & Qt::ControlModifier;
    switch (e.key()) {
    case Qt::Key_Backspace: return ctrl ? 127 : 8;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Delete: return -1;
    default: break;
    }
    if (ctrl && !(e.modifiers() & Qt::AltModifier)) {
        if (e.key() >= Qt::Key_A && e.key() <= Qt::Key_Z) return e.key() - Qt::Key_A + 1;
        return -1;
    }
    const QString t = e.text();
    if (t.size() != 1) return -1;
    const char16_t u = t.at(0).unicode();
    if (u < 32 || u == 127) return -1;
    return u <= 0xFF ? u : 0;  // beyond the single-byte code page: a code the editor does not take
}

GradeDados::GradeDados(QWidget* parent) : QTableWidget(LinhasTotais - 1, 2, parent) {
    setObjectName(QStringLiteral("Grade"));
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setTabKeyNavigation(false);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setDefaultSectionSize(Pixels(240));
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setMinimumSectionSize(1);
    horizontalHeader()->setFixedHeight(Pixels(240));
    setCornerButtonEnabled(false);
    setCurrentCell(0, 0);
}

void GradeDados::LigaBotoes(QAction* delRow, QAction* paste) {
    delRow_ = delRow;
    paste_ = paste;
}

void GradeDados::Formata_Tabela() {
    setColumnWidth(0, Pixels(1000));
    setColumnWidth(1, Pixels(3100));
    setHorizontalHeaderItem(0, new QTableWidgetItem(QString::fromUtf8(textos::GradeTempo)));
    setHorizontalHeaderItem(1, new QTableWidgetItem(QString::fromUtf8(textos::GradeOcorrencia)));
}

int GradeDados::Row() const { return currentRow() + 1; }

int GradeDados::Col() const { return std::max(currentColumn(), 0); }

int GradeDados::RowSel() const {
    const int r = Row();
    const QList<QTableWidgetSelectionRange> faixas = selectedRanges();
    if (faixas.size() != 1) return r;
    const int topo = faixas.front().topRow() + 1;
    const int fundo = faixas.front().bottomRow() + 1;
    if (r == topo) return fundo;
    if (r == fundo) return topo;
    return r;
}

bool GradeDados::DefineCelula(int row, int col) {
    if (row < 1 || row >= Rows() || col < 0 || col > 1) return false;
    setCurrentCell(row - 1, col);
    return true;
}

void GradeDados::SelecionaLinhas(int row, int rowSel) {
    if (!DefineCelula(row, 0)) return;
    setRangeSelected(QTableWidgetSelectionRange(std::min(row, rowSel) - 1, 0, std::max(row, rowSel) - 1, 0), true);
}

QString GradeDados::TextMatrix(int row, int col) const {
    if (row == 0) {
        const QTableWidgetItem* cab = horizontalHeaderItem(col);
        return cab ? cab->text() : QString();
    }
    const QTableWidgetItem* celula = item(row - 1, col);
    return celula ? celula->text() : QString();
}

void GradeDados::DefineTextMatrix(int row, int col, const QString& texto) {
    if (row == 0) {
        setHorizontalHeaderItem(col, new QTableWidgetItem(texto));
        return;
    }
    if (QTableWidgetItem* celula = item(row - 1, col)) celula->setText(texto);
    else setItem(row - 1, col, new QTableWidgetItem(texto));
}

std::vector<LinhaGrade> GradeDados::LinhasDados() const {
    std::vector<LinhaGrade> linhas;
    linhas.reserve(static_cast<std::size_t>(rowCount()));
    for (int r = 1; r < Rows(); ++r)
        linhas.push_back({TextMatrix(r, 0).toStdString(), TextMatrix(r, 1).toStdString()});
    return linhas;
}

void GradeDados::Limpa() {
    clearContents();
}

void GradeDados::TeclaDigitada(int codigo) {
    const int r = Row();
    const int c = Col();
    if (r >= 1) {
        QString texto = TextMatrix(r, c);
        const int k = codigo == 44 ? 46 : codigo;
        if ((k >= 32 && k <= 126) || (k >= 179 && k <= 198) || k == 205 || k == 217 || k == 218)
            texto += QChar(static_cast<char16_t>(k));
        else if (k == 8) {
            if (!texto.isEmpty()) texto.chop(1);
        } else if (k == 127)
            texto.clear();
        DefineTextMatrix(r, c, MaiusculasAnsi(texto));
        // Enter on the last row stays there: there is no row below it.
        if (k == 13 && r + 1 < Rows()) DefineCelula(r + 1, c);
    }
    if (delRow_) delRow_->setEnabled(false);
    AtualizaPaste();
}

// A line's time goes to column 0 and, after a tab, its label to column 1; a line without a tab
// (a column of times) leaves the label as it was. The rows below the last one are left out and
// counted.
void GradeDados::ColaSobre() {
    const QStringList linhas = LinhasDoTexto(AreaTransferencia().text());
    int r = Row();
    const int c = Col();
    if (r < 1) return;
    for (qsizetype i = 0; i < linhas.size(); ++i) {
        if (r >= Rows()) {
            if (const int n = ComTexto(linhas, i)) emit linhasDeFora(n);
            return;
        }
        const QString& linha = linhas[i];
        const qsizetype tab = linha.indexOf(QLatin1Char('\t'));
        DefineTextMatrix(r, 0, tab < 0 ? linha : linha.left(tab));
        if (tab >= 0) DefineTextMatrix(r, 1, linha.mid(tab + 1));
        ++r;
        DefineCelula(r, c);  // stays on the last row when there is none below
    }
}

QString GradeDados::LinhaAreaTransferencia(const QString& tempo, const QString& rotulo) {
    return tempo + QLatin1Char('\t') + MaiusculasAnsi(rotulo) + QStringLiteral("\r\n");
}

QString GradeDados::TextoLinhas(int primeira, int ultima) const {
    QString s;
    for (int r = primeira; r <= ultima; ++r)
        if (LinhaTemDados(TextMatrix(r, 0))) s += LinhaAreaTransferencia(TextMatrix(r, 0), TextMatrix(r, 1));
    return s;
}

void GradeDados::RepoeLinhas() { setRowCount(LinhasTotais - 1); }

void GradeDados::CopiaTabela() {
    AreaTransferencia().clear();
    AreaTransferencia().setText(TextoLinhas(1, Rows() - 1));
    DefineCelula(1, Col());
    setFocus(Qt::OtherFocusReason);
    RecebeFoco();
}

void GradeDados::RecortaLinhas() {
    const int primeira = std::min(Row(), RowSel());
    const int ultima = std::max(Row(), RowSel());
    if (primeira < 1) return;
    const int coluna = Col();
    AreaTransferencia().clear();
    AreaTransferencia().setText(TextoLinhas(primeira, ultima));
    DefineCelula(primeira, coluna);
    for (int n = 0; n < ultima - primeira + 1; ++n) removeRow(primeira - 1);
    RepoeLinhas();
    DefineCelula(primeira, coluna);
    if (paste_) paste_->setEnabled(true);
}

bool GradeDados::LinhaVazia(int row) const { return SoBrancos(TextMatrix(row, 0)) && SoBrancos(TextMatrix(row, 1)); }

// Inserts the clipboard's rows at the end of the selection. Only the empty rows at the bottom of
// the grid make room: a row that holds text is never pushed out, and the pasted rows that do not
// fit are left out and counted.
void GradeDados::ColaLinhas() {
    const int a = std::max(RowSel(), 1);
    int deFora = 0;
    if (AreaTemTexto()) {
        const QStringList linhas = LinhasDoTexto(AreaTransferencia().text());
        int ultimaComTexto = 0;
        for (int r = Rows() - 1; r >= 1 && ultimaComTexto == 0; --r)
            if (!LinhaVazia(r)) ultimaComTexto = r;
        const qsizetype espaco = (Rows() - 1) - std::max(ultimaComTexto, a - 1);
        const qsizetype coladas = std::min(linhas.size(), std::max<qsizetype>(espaco, 0));
        for (qsizetype k = 0; k < coladas; ++k) {
            const QString& linha = linhas[k];
            const qsizetype tab = linha.indexOf(QLatin1Char('\t'));
            const int r = a + static_cast<int>(k);
            insertRow(r - 1);
            DefineTextMatrix(r, 0, tab < 0 ? linha : linha.left(tab));
            if (tab >= 0) DefineTextMatrix(r, 1, linha.mid(tab + 1).section(QLatin1Char('\t'), 0, 0));
        }
        deFora = ComTexto(linhas, coladas);
    }
    RepoeLinhas();
    if (deFora > 0) emit linhasDeFora(deFora);
}

void GradeDados::AtualizaPaste() {
    if (paste_) paste_->setEnabled(AreaTemTexto());
}

void GradeDados::RecebeFoco() {
    if (delRow_) delRow_->setEnabled(true);
    AtualizaPaste();
}

void GradeDados::PerdeFoco() {
    if (delRow_) delRow_->setEnabled(false);
    if (paste_) paste_->setEnabled(false);
}

void GradeDados::keyPressEvent(QKeyEvent* evento) {
    const int codigo = CodigoTecla(*evento);
    if (codigo < 0) {
        QTableWidget::keyPressEvent(evento);
        return;
    }
    TeclaDigitada(codigo);
    evento->accept();
}

void GradeDados::keyReleaseEvent(QKeyEvent* evento) {
    if (evento->key() == Qt::Key_V && evento->modifiers() == Qt::ControlModifier && !evento->isAutoRepeat())
        ColaSobre();
    QTableWidget::keyReleaseEvent(evento);
}

// Opening a menu or switching to another program is not the grid losing the focus: the toolbar
// buttons and the Edit menu read the grid's state across those.
void GradeDados::focusInEvent(QFocusEvent* evento) {
    QTableWidget::focusInEvent(evento);
    if (evento->reason() != Qt::PopupFocusReason && evento->reason() != Qt::ActiveWindowFocusReason) RecebeFoco();
}

void GradeDados::focusOutEvent(QFocusEvent* evento) {
    QTableWidget::focusOutEvent(evento);
    if (evento->reason() != Qt::PopupFocusReason && evento->reason() != Qt::ActiveWindowFocusReason) PerdeFoco();
}

void GradeDados::mousePressEvent(QMouseEvent* evento) {
    QTableWidget::mousePressEvent(evento);
    RecebeFoco();
}

}  // namespace orv
