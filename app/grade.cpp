// The data grid: keyboard editor, clipboard rows and the two toolbar buttons it keeps in step.
#include "grade.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>

#include <algorithm>

#include "modelo_grade.h"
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

bool SoBrancos(const std::string& texto) {
    return std::all_of(texto.begin(), texto.end(), [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); });
}

bool LinhaVazia(const LinhaGrade& l) {
    return SoBrancos(l.tempo) && SoBrancos(l.rotulo) && SoBrancos(l.quantidade) && SoBrancos(l.desde);
}

bool TemDados(const LinhaGrade& l) { return Converte_Numero(l.tempo) > 0; }

// A clipboard line's fields in column order: time, label, quantity, from. A line without a tab is
// a time alone; fields past the fourth have no column and are dropped.
std::vector<std::string> Campos(const QString& linha) {
    std::vector<std::string> campos;
    qsizetype inicio = 0;
    while (campos.size() < static_cast<std::size_t>(ColunasGrade)) {
        const qsizetype tab = linha.indexOf(QLatin1Char('\t'), inicio);
        campos.push_back(linha.mid(inicio, tab < 0 ? -1 : tab - inicio).toStdString());
        if (tab < 0) break;
        inicio = tab + 1;
    }
    return campos;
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

GradeDados::GradeDados(QWidget* parent) : QTableView(parent), modelo_(new ModeloGrade(LinhasMinimas, this)) {
    setObjectName(QStringLiteral("Grade"));
    setModel(modelo_);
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
    setCurrentIndex(modelo_->index(0, 0));
}

void GradeDados::LigaBotoes(QAction* delRow, QAction* paste) {
    delRow_ = delRow;
    paste_ = paste;
}

// The label column is narrower than the design's 3100 twips: the analysis reads a label's first
// four characters, and the quantity and from columns need the room.
void GradeDados::Formata_Tabela() {
    constexpr int larguras[ColunasGrade] = {1000, 1100, 900, 1100};
    for (int c = 0; c < ColunasGrade; ++c) setColumnWidth(c, Pixels(larguras[c]));
    modelo_->DefineCabecalho(0, QString::fromUtf8(textos::GradeTempo));
    modelo_->DefineCabecalho(1, QString::fromUtf8(textos::GradeOcorrencia));
}

int GradeDados::Rows() const { return modelo_->rowCount() + 1; }

int GradeDados::Row() const { return currentIndex().row() + 1; }

int GradeDados::Col() const { return std::max(currentIndex().column(), 0); }

// The selection is one block of rows (contiguous selection); its end away from the current row.
int GradeDados::RowSel() const {
    const int r = Row();
    const QItemSelection faixas = selectionModel()->selection();
    if (faixas.isEmpty()) return r;
    int topo = faixas.front().top();
    int fundo = faixas.front().bottom();
    for (const QItemSelectionRange& f : faixas) {
        topo = std::min(topo, f.top());
        fundo = std::max(fundo, f.bottom());
    }
    ++topo;
    ++fundo;
    if (r == topo) return fundo;
    if (r == fundo) return topo;
    return r;
}

bool GradeDados::DefineCelula(int row, int col) {
    if (row < 1 || row >= Rows() || col < 0 || col >= ColunasGrade) return false;
    setCurrentIndex(modelo_->index(row - 1, col));
    return true;
}

void GradeDados::SelecionaLinhas(int row, int rowSel) {
    if (!DefineCelula(row, 0)) return;
    rowSel = std::clamp(rowSel, 1, Rows() - 1);
    selectionModel()->select(QItemSelection(modelo_->index(std::min(row, rowSel) - 1, 0),
                                            modelo_->index(std::max(row, rowSel) - 1, 0)),
                             QItemSelectionModel::ClearAndSelect);
}

QString GradeDados::TextMatrix(int row, int col) const {
    if (row == 0) return col >= 0 && col < ColunasGrade ? modelo_->Cabecalho(col) : QString();
    return modelo_->Texto(row - 1, col);
}

void GradeDados::DefineTextMatrix(int row, int col, const QString& texto) {
    if (row == 0) modelo_->DefineCabecalho(col, texto);
    else modelo_->DefineTexto(row - 1, col, texto);
}

void GradeDados::DefineDica(int col, const QString& texto) { modelo_->DefineDica(col, texto); }

const std::vector<LinhaGrade>& GradeDados::LinhasDados() const { return modelo_->Linhas(); }

void GradeDados::DefineLinhas(std::vector<LinhaGrade> linhas) {
    while (!linhas.empty() && LinhaVazia(linhas.back())) linhas.pop_back();
    if (linhas.size() < static_cast<std::size_t>(LinhasMinimas)) linhas.resize(static_cast<std::size_t>(LinhasMinimas));
    modelo_->Substitui(std::move(linhas));
    setCurrentIndex(modelo_->index(0, 0));
}

void GradeDados::Limpa() { DefineLinhas({}); }

void GradeDados::TeclaDigitada(int codigo) {
    const int r = Row();
    const int c = Col();
    if (r >= 1) {
        QString texto = TextMatrix(r, c);
        const int k = codigo == 44 ? 46 : codigo;
        if ((k >= 32 && k <= 126) || (k >= 179 && k <= 198) || k == 205 || k == 217 || k == 218) {
            if (substitui_) texto.clear();
            texto += QChar(static_cast<char16_t>(k));
            substitui_ = false;
        } else if (k == 8) {
            if (!texto.isEmpty()) texto.chop(1);
            substitui_ = false;
        } else if (k == 127) {
            texto.clear();
            substitui_ = false;
        }
        DefineTextMatrix(r, c, MaiusculasAnsi(texto));
        // Enter on the last row adds a row below it: the grid has no last row.
        if (k == 13) {
            if (r + 1 >= Rows()) modelo_->Redimensiona(r + 1);
            DefineCelula(r + 1, c);
        }
    }
    if (delRow_) delRow_->setEnabled(false);
    AtualizaPaste();
}

// A line's fields go to the columns from the time on, as many as it has: a line without a tab (a
// column of times) leaves the label, quantity and from as they were, a line of two fields the
// quantity and from. The grid grows for the rows below its last one. The current row ends below
// the last row written, or on it when the grid ends there.
void GradeDados::ColaSobre() {
    const int r = Row();
    if (r < 1) return;
    const QStringList linhas = LinhasDoTexto(AreaTransferencia().text());
    if (linhas.isEmpty()) return;
    std::vector<std::vector<std::string>> campos;
    campos.reserve(static_cast<std::size_t>(linhas.size()));
    for (const QString& linha : linhas) campos.push_back(Campos(linha));
    const int c = Col();
    modelo_->Sobrepoe(r - 1, campos);
    const int ultima = r + static_cast<int>(campos.size()) - 1;
    DefineCelula(std::min(ultima + 1, Rows() - 1), c);
}

QString GradeDados::LinhaAreaTransferencia(const LinhaGrade& linha, bool quatro) {
    QString s = QString::fromStdString(linha.tempo) + QLatin1Char('\t') +
                MaiusculasAnsi(QString::fromStdString(linha.rotulo));
    if (quatro)
        s += QLatin1Char('\t') + QString::fromStdString(linha.quantidade) + QLatin1Char('\t') +
             QString::fromStdString(linha.desde);
    return s + QStringLiteral("\r\n");
}

// The rows with data from `primeira` to `ultima`; in two fields, as the format always was, unless
// one of them has a quantity or a from time.
QString GradeDados::TextoLinhas(int primeira, int ultima) const {
    const std::vector<LinhaGrade>& linhas = modelo_->Linhas();
    const auto inicio = linhas.begin() + (primeira - 1);
    const auto fim = linhas.begin() + ultima;
    const bool quatro = std::any_of(inicio, fim, [](const LinhaGrade& l) {
        return TemDados(l) && (!SoBrancos(l.quantidade) || !SoBrancos(l.desde));
    });
    QString s;
    for (auto l = inicio; l != fim; ++l)
        if (TemDados(*l)) s += LinhaAreaTransferencia(*l, quatro);
    return s;
}

void GradeDados::RepoeLinhas() {
    const std::vector<LinhaGrade>& linhas = modelo_->Linhas();
    int n = static_cast<int>(linhas.size());
    while (n > LinhasMinimas && LinhaVazia(linhas[static_cast<std::size_t>(n - 1)])) --n;
    modelo_->Redimensiona(std::max(n, LinhasMinimas));
}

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
    modelo_->Remove(primeira - 1, ultima - primeira + 1);
    RepoeLinhas();
    DefineCelula(std::min(primeira, Rows() - 1), coluna);
    if (paste_) paste_->setEnabled(true);
}

// Inserts the clipboard's rows at the end of the selection; the rows below move down and the
// grid grows by as many. Fields a line does not have are blank.
void GradeDados::ColaLinhas() {
    const int a = std::max(RowSel(), 1);
    if (AreaTemTexto()) {
        const QStringList linhas = LinhasDoTexto(AreaTransferencia().text());
        std::vector<LinhaGrade> novas(static_cast<std::size_t>(linhas.size()));
        for (std::size_t k = 0; k < novas.size(); ++k) {
            const std::vector<std::string> campos = Campos(linhas[static_cast<qsizetype>(k)]);
            for (std::size_t c = 0; c < campos.size(); ++c) Celula(novas[k], static_cast<int>(c)) = campos[c];
        }
        modelo_->Insere(a - 1, std::move(novas));
    }
    RepoeLinhas();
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
    // F2 edits the current cell in place: what is typed next is appended.
    if (evento->key() == Qt::Key_F2 && !(evento->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        substitui_ = false;
        evento->accept();
        return;
    }
    const int codigo = CodigoTecla(*evento);
    if (codigo < 0) {
        QTableView::keyPressEvent(evento);
        return;
    }
    TeclaDigitada(codigo);
    evento->accept();
}

void GradeDados::keyReleaseEvent(QKeyEvent* evento) {
    if (evento->key() == Qt::Key_V && evento->modifiers() == Qt::ControlModifier && !evento->isAutoRepeat())
        ColaSobre();
    QTableView::keyReleaseEvent(evento);
}

// Opening a menu or switching to another program is not the grid losing the focus: the toolbar
// buttons and the Edit menu read the grid's state across those.
void GradeDados::focusInEvent(QFocusEvent* evento) {
    QTableView::focusInEvent(evento);
    // Tab leaves the grid rather than moving in it; coming back with it selects the cell anew.
    if (evento->reason() == Qt::TabFocusReason || evento->reason() == Qt::BacktabFocusReason) substitui_ = true;
    if (evento->reason() != Qt::PopupFocusReason && evento->reason() != Qt::ActiveWindowFocusReason) RecebeFoco();
}

void GradeDados::focusOutEvent(QFocusEvent* evento) {
    QTableView::focusOutEvent(evento);
    if (evento->reason() != Qt::PopupFocusReason && evento->reason() != Qt::ActiveWindowFocusReason) PerdeFoco();
}

// A click selects a cell, the current one too: typing then replaces its text. A double-click edits
// it in place.
void GradeDados::mousePressEvent(QMouseEvent* evento) {
    QTableView::mousePressEvent(evento);
    if (indexAt(evento->position().toPoint()).isValid()) substitui_ = true;
    RecebeFoco();
}

void GradeDados::mouseDoubleClickEvent(QMouseEvent* evento) {
    QTableView::mouseDoubleClickEvent(evento);
    if (indexAt(evento->position().toPoint()).isValid()) substitui_ = false;
}

void GradeDados::currentChanged(const QModelIndex& atual, const QModelIndex& anterior) {
    QTableView::currentChanged(atual, anterior);
    substitui_ = true;
}

}  // namespace orv
