// The test-plan dialog.
#include "plano_dialogo.h"

#include <QButtonGroup>
#include <QClipboard>
#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <charconv>
#include <cmath>

#include "superficie.h"
#include "tela.h"
#include "textos.h"

namespace orv {
namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// A number as the user types it, the first comma counting as the decimal point; nothing for an
// empty box, NaN for a text that is not wholly a finite number.
std::optional<double> LeCaixa(const QLineEdit* caixa) {
    // The comma swap makes "1,5" read as 1.5. A second comma survives it, so "1,5,2" becomes
    // "1.5,2", parsing stops at that comma and the result is NaN.
    std::string t = caixa->text().trimmed().toStdString();
    if (t.empty()) return std::nullopt;
    if (const auto virgula = t.find(','); virgula != std::string::npos) t[virgula] = '.';
    double v = 0.0;
    // from_chars ignores the system locale, so the point is the decimal mark in both dialog
    // languages.
    const auto [fim, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
    // Three tests are needed: ec catches text that is no number or overflows (1e999), fim catches
    // trailing characters, and isfinite catches "inf" and "nan", which from_chars accepts.
    if (ec != std::errc() || fim != t.data() + t.size() || !std::isfinite(v)) return std::nan("");
    return v;
}

// The three rules rely on comparisons with NaN being false: unreadable text fails each of them
// without a test of its own.
bool AcimaDeZero(double v) { return v > 0; }
bool EntreZeroEUm(double v) { return v > 0 && v < 1; }
// The 1e15 ceiling stays below 2^53, where a double still holds every whole number exactly, so
// comparing with floor is meaningful: 12 passes, 12.5 does not.
bool InteiroPositivo(double v) { return v >= 1 && v <= 1e15 && v == std::floor(v); }

// A label that wraps its text at a given width and is exactly as tall as the text it holds.
void LarguraFixa(QLabel* l, int largura) {
    l->setWordWrap(true);
    l->setFixedWidth(largura);
    // Measured in a rectangle far taller than any text here, so the height comes from the wrapped
    // lines and not from the rectangle.
    const int texto =
        l->fontMetrics().boundingRect(QRect(0, 0, largura, 100000), Qt::TextWordWrap | l->alignment(), l->text()).height();
    // The larger of the label's own estimate and the measured text wins, so no line is cut off; an
    // empty label collapses to 0 and takes no room.
    l->setFixedHeight(l->text().isEmpty() ? 0 : std::max(l->heightForWidth(largura), texto));
}

// Unmarking takes the colour from the application's palette, not from the box, which may still be
// holding the red one.
void Marca(QLineEdit* caixa, bool errada) {
    QPalette p = caixa->palette();
    p.setColor(QPalette::Base, errada ? QColor(0xFF, 0xE0, 0xE0) : QGuiApplication::palette().color(QPalette::Base));
    caixa->setPalette(p);
}

}  // namespace

// Creates the widgets without captions, lays them out, connects them and ends with AplicaIdioma,
// which writes the texts and runs the first calculation. That call touches nearly every widget, so
// anything new it uses must be created before it.
DialogoPlano::DialogoPlano(QWidget* janela) : QDialog(janela) {
    setObjectName(QStringLiteral("PlanoEnsaio"));
    setModal(false);
    setFont(FonteEquivalente("MS Sans Serif", 8.25, false));
    const QFont negrito = FonteEquivalente("MS Sans Serif", 8.25, true);

    auto* coluna = new QVBoxLayout(this);
    LblExplica = new QLabel(this);
    LblExplica->setWordWrap(true);
    coluna->addWidget(LblExplica);

    auto caixa = [this](const char* nome) {
        auto* t = new QLineEdit(this);
        t->setObjectName(QString::fromLatin1(nome));
        t->setFixedWidth(90);
        t->setAlignment(Qt::AlignRight);
        return t;
    };
    TxtBeta = caixa("TxtBeta");
    TxtConfiabilidade = caixa("TxtConfiabilidade");
    TxtMissao = caixa("TxtMissao");
    TxtConfianca = caixa("TxtConfianca");
    TxtTempoEnsaio = caixa("TxtTempoEnsaio");
    TxtUnidades = caixa("TxtUnidades");
    SpnFalhas = new QSpinBox(this);
    SpnFalhas->setObjectName(QStringLiteral("SpnFalhas"));
    SpnFalhas->setRange(0, 1000000);
    SpnFalhas->setFixedWidth(90);
    SpnFalhas->setAlignment(Qt::AlignRight);
    OpTempo = new QRadioButton(this);
    OpTempo->setObjectName(QStringLiteral("OpTempo"));
    OpUnidades = new QRadioButton(this);
    OpUnidades->setObjectName(QStringLiteral("OpUnidades"));
    auto* escolha = new QButtonGroup(this);
    escolha->addButton(OpTempo);
    escolha->addButton(OpUnidades);
    // Set before the toggled signal is connected, so the handler does not run here; that is why
    // the units box is disabled by hand on the next line.
    OpTempo->setChecked(true);
    TxtUnidades->setEnabled(false);
    LblBeta = new QLabel(this);
    LblConfiabilidade = new QLabel(this);
    LblMissao = new QLabel(this);
    LblConfianca = new QLabel(this);
    LblFalhas = new QLabel(this);
    LblUnidadeMissao = new QLabel(this);
    LblUnidadeMissao->setObjectName(QStringLiteral("LblUnidadeMissao"));
    LblUnidadeTempo = new QLabel(this);
    LblUnidadeTempo->setObjectName(QStringLiteral("LblUnidadeTempo"));

    auto* entradas = new QGridLayout;
    entradas->setHorizontalSpacing(10);
    entradas->addWidget(LblBeta, 0, 0);
    entradas->addWidget(TxtBeta, 0, 1);
    entradas->addWidget(LblConfiabilidade, 1, 0);
    entradas->addWidget(TxtConfiabilidade, 1, 1);
    entradas->addWidget(LblMissao, 1, 2, Qt::AlignRight);
    entradas->addWidget(TxtMissao, 1, 3);
    entradas->addWidget(LblUnidadeMissao, 1, 4);
    entradas->addWidget(LblConfianca, 2, 0);
    entradas->addWidget(TxtConfianca, 2, 1);
    entradas->addWidget(OpTempo, 3, 0);
    entradas->addWidget(TxtTempoEnsaio, 3, 1);
    entradas->addWidget(LblUnidadeTempo, 3, 2);
    entradas->addWidget(OpUnidades, 4, 0);
    entradas->addWidget(TxtUnidades, 4, 1);
    entradas->addWidget(LblFalhas, 5, 0);
    entradas->addWidget(SpnFalhas, 5, 1);
    entradas->setColumnStretch(5, 1);
    coluna->addLayout(entradas);

    auto* linha = new QFrame(this);
    linha->setFrameShape(QFrame::HLine);
    linha->setFrameShadow(QFrame::Sunken);
    coluna->addWidget(linha);

    LblErro = new QLabel(this);
    LblErro->setObjectName(QStringLiteral("LblErro"));
    LblErro->setWordWrap(true);
    LblResposta = new QLabel(this);
    LblResposta->setObjectName(QStringLiteral("LblResposta"));
    QFont grande = negrito;
    grande.setPointSizeF(negrito.pointSizeF() * 1.4);
    LblResposta->setFont(grande);
    LblFrase = new QLabel(this);
    LblFrase->setObjectName(QStringLiteral("LblFrase"));
    LblFrase->setWordWrap(true);
    LblTroca = new QLabel(this);
    LblTroca->setFont(negrito);
    LblTroca->setWordWrap(true);
    TabTroca = new QTableWidget(this);
    TabTroca->setObjectName(QStringLiteral("TabTroca"));
    TabTroca->setEditTriggers(QAbstractItemView::NoEditTriggers);
    TabTroca->setSelectionMode(QAbstractItemView::NoSelection);
    TabTroca->setFocusPolicy(Qt::NoFocus);
    TabTroca->verticalHeader()->hide();
    TabTroca->horizontalHeader()->setFont(negrito);
    TabTroca->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    TabTroca->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    LblNotaTroca = new QLabel(this);
    LblNotaTroca->setObjectName(QStringLiteral("LblNotaTroca"));
    LblNotaTroca->setWordWrap(true);
    AreaResposta = new QWidget(this);
    AreaResposta->setObjectName(QStringLiteral("AreaResposta"));
    auto* resposta = new QVBoxLayout(AreaResposta);
    resposta->setContentsMargins(0, 0, 0, 0);
    // The order here is the order on screen. The fault or hint comes first, so it stands at the
    // top of the area when the answer below it is hidden.
    for (QWidget* w : std::initializer_list<QWidget*>{LblErro, LblResposta, LblFrase, LblTroca, TabTroca, LblNotaTroca})
        resposta->addWidget(w);
    resposta->addStretch(1);
    // The answer scrolls when the screen cannot hold the whole dialog; the inputs and the buttons
    // stay in view.
    RolagemResposta = new AreaRolavel(AreaResposta, this);
    coluna->addWidget(RolagemResposta);

    auto* botoes = new QHBoxLayout;
    BtnCopiar = new QPushButton(this);
    BtnCopiar->setObjectName(QStringLiteral("BtnCopiar"));
    BtnFechar = new QPushButton(this);
    BtnFechar->setObjectName(QStringLiteral("BtnFechar"));
    // Buttons in a QDialog are auto-default unless told otherwise, and Enter in an input box would
    // then press one of them.
    for (QPushButton* b : {BtnCopiar, BtnFechar}) b->setAutoDefault(false);
    botoes->addStretch();
    botoes->addWidget(BtnCopiar);
    botoes->addWidget(BtnFechar);
    coluna->addLayout(botoes);

    for (QLineEdit* t : {TxtBeta, TxtConfiabilidade, TxtMissao, TxtConfianca, TxtTempoEnsaio, TxtUnidades})
        connect(t, &QLineEdit::textChanged, this, [this] { Recalcula(); });
    connect(SpnFalhas, qOverload<int>(&QSpinBox::valueChanged), this, [this] { Recalcula(); });
    // Listening to one radio button is enough: the two are exclusive, so choosing OpUnidades
    // unchecks OpTempo and sends false here. The box not in use keeps its text but is disabled.
    connect(OpTempo, &QRadioButton::toggled, this, [this](bool tempo) {
        TxtTempoEnsaio->setEnabled(tempo);
        TxtUnidades->setEnabled(!tempo);
        Recalcula();
    });
    connect(BtnCopiar, &QPushButton::clicked, this, &DialogoPlano::Copia);
    // Hiding leaves the widgets and the typed inputs in place for the next showing.
    connect(BtnFechar, &QPushButton::clicked, this, &QDialog::hide);
    AplicaIdioma(Idioma::Ingles);
}

// The order matters: idioma_ is set first because the calls at the end read it, and ReservaEspaco
// leaves a sample on screen that Recalcula must replace.
void DialogoPlano::AplicaIdioma(Idioma idioma) {
    idioma_ = idioma;
    auto t = [idioma](const Texto& texto) { return QString::fromUtf8(texto.em(idioma)); };
    setWindowTitle(t(textos::TituloPlano));
    LblExplica->setText(t(textos::PlanoExplicado));
    LblBeta->setText(t(textos::PlanoForma));
    LblConfiabilidade->setText(t(textos::PlanoConfiabilidade));
    LblMissao->setText(t(textos::PlanoMissao));
    LblConfianca->setText(t(textos::PlanoConfianca));
    OpTempo->setText(t(textos::PlanoDadoTempo));
    OpUnidades->setText(t(textos::PlanoDadoUnidades));
    LblFalhas->setText(t(textos::PlanoFalhas));
    BtnCopiar->setText(t(textos::Copiar));
    BtnFechar->setText(t(textos::Fechar));
    ReservaEspaco();
    Recalcula();  // the numbers follow the language's decimal separator
}

// The unit goes to the two labels beside the boxes and, through Recalcula, into the request, so an
// answer already shown is written again with it.
void DialogoPlano::DefineUnidade(const QString& unidade) {
    unidade_ = unidade.trimmed().toStdString();
    for (QLabel* l : {LblUnidadeMissao, LblUnidadeTempo}) l->setText(Q(unidade_));
    Recalcula();
}

// Gets the size by really showing a sample: it fills escrito_, lets Mostra and AjustaTextos grow
// the area's minimum size, then drops the sample. pedido_ and plano_ are not touched. The caller
// must run Recalcula afterwards, or the sample's texts stay on screen.
void DialogoPlano::ReservaEspaco() {
    // A plan of the usual kind, with the note of a table row without units, in this language;
    // the real inputs are shown again right after.
    PedidoPlano p;
    p.beta = 1.5;
    p.confiabilidade = 0.999;
    p.missao = 1000.5;
    p.confianca = 0.95;
    p.tempoEnsaio = 1000.5;
    p.falhas = 10;
    p.unidade = unidade_;
    escrito_ = Escreve_Plano(p, Resolve_Plano(p), idioma_, Separador());
    // The sample's own notes are replaced by this one, so that the note label has text and its
    // height is counted.
    escrito_->troca.notas = {textos::TrocaSemUnidades.em(idioma_)};
    LblErro->setText(QString::fromUtf8(textos::PlanoIncompleto.em(idioma_)));
    Mostra();
    LblErro->setVisible(true);
    escrito_.reset();
}

// Reads the boxes, checks them, solves the plan and redraws. The three results are cleared first
// and set together at the end, so they are either all present and from the same inputs or all
// empty.
void DialogoPlano::Recalcula() {
    pedido_.reset();
    plano_.reset();
    escrito_.reset();
    const bool porTempo = OpTempo->isChecked();
    QLineEdit* dado = porTempo ? TxtTempoEnsaio : TxtUnidades;
    // Each box with its letter and its rule, in the order the dialog shows them.
    const struct {
        QLineEdit* caixa;
        const char* letra;
        bool (*valido)(double);
        const Texto* regra;
    } campos[] = {
        {TxtBeta, "β", AcimaDeZero, &textos::DeveSerAcimaDeZero},
        {TxtConfiabilidade, "R", EntreZeroEUm, &textos::DeveSerEntreZeroEUm},
        {TxtMissao, "T", AcimaDeZero, &textos::DeveSerAcimaDeZero},
        {TxtConfianca, "C", EntreZeroEUm, &textos::DeveSerEntreZeroEUm},
        {dado, porTempo ? "X" : "N", porTempo ? AcimaDeZero : InteiroPositivo,
         porTempo ? &textos::DeveSerAcimaDeZero : &textos::DeveSerInteiroPositivo},
    };
    // Clears all six boxes, including the one not in use, so a red mark does not stay behind when
    // the choice between time and units changes.
    for (QLineEdit* t : {TxtBeta, TxtConfiabilidade, TxtMissao, TxtConfianca, TxtTempoEnsaio, TxtUnidades})
        Marca(t, false);
    QString erro;
    bool incompleto = false;
    double valores[std::size(campos)] = {};
    for (std::size_t i = 0; i < std::size(campos); ++i) {
        const std::optional<double> v = LeCaixa(campos[i].caixa);
        // An empty box is not a fault. The loop goes on, so a wrong value in a later box is still
        // marked while others are waiting to be filled.
        if (!v) {
            incompleto = true;
            continue;
        }
        valores[i] = *v;
        if (!campos[i].valido(*v)) {
            Marca(campos[i].caixa, true);
            // Every wrong box turns red, but the message names just the first, in the order of
            // campos.
            if (erro.isEmpty()) erro = Q(Preenche(campos[i].regra->em(idioma_), {campos[i].letra}));
        }
    }
    // The indices follow the order of campos, so a reordering there must be repeated here. A
    // missing input is still 0 and a wrong one may be NaN at this point; the request is used only
    // after both cases are ruled out.
    PedidoPlano p;
    p.beta = valores[0];
    p.confiabilidade = valores[1];
    p.missao = valores[2];
    p.confianca = valores[3];
    (porTempo ? p.tempoEnsaio : p.unidades) = valores[4];
    p.falhas = SpnFalhas->value();
    p.unidade = unidade_;
    // Units are dereferenced only when they were the given value, the one case in which the line
    // above filled them. The failures must be strictly fewer: 5 allowed with 5 units is refused,
    // with 6 it passes.
    if (erro.isEmpty() && !incompleto && !porTempo && !(p.falhas < *p.unidades)) {
        Marca(TxtUnidades, true);
        erro = QString::fromUtf8(textos::FalhasMenosQueUnidades.em(idioma_));
    }
    if (erro.isEmpty() && !incompleto) {
        const PlanoDemonstracao plano = Resolve_Plano(p);
        if (plano.valido()) {
            pedido_ = p;
            plano_ = plano;
            escrito_ = Escreve_Plano(p, plano, idioma_, Separador());
        } else {
            // The inputs were checked above: what is left is an answer too large to write down or
            // to compute.
            erro = QString::fromUtf8(Texto_Sem_Plano(p, plano.motivo).em(idioma_));
        }
    }
    // A hint while inputs are missing, in the usual colour; a fault in red.
    QPalette cor = LblErro->palette();
    cor.setColor(QPalette::WindowText, erro.isEmpty() ? palette().color(QPalette::WindowText) : QColor(0xC0, 0, 0));
    LblErro->setPalette(cor);
    // A fault outranks the hint: with one box empty and another wrong, the fault is shown. With
    // neither, the text is empty and Mostra hides the label.
    LblErro->setText(!erro.isEmpty() ? erro : incompleto ? QString::fromUtf8(textos::PlanoIncompleto.em(idioma_)) : QString());
    Mostra();
}

// Draws from escrito_ and the text of LblErro alone, so both must be set before the call.
void DialogoPlano::Mostra() {
    LblErro->setVisible(!LblErro->text().isEmpty());
    const bool ha = escrito_.has_value();
    for (QWidget* w : std::initializer_list<QWidget*>{LblResposta, LblFrase, LblTroca, TabTroca})
        w->setVisible(ha);
    BtnCopiar->setEnabled(ha);
    TabTroca->clear();
    // clear() drops the items but keeps the table's dimensions, hence the explicit row count of 0.
    if (!ha) {
        TabTroca->setRowCount(0);
        LblNotaTroca->clear();
        LblNotaTroca->setVisible(false);
        AjustaTextos();
        return;
    }
    const PlanoEscrito& e = *escrito_;
    LblResposta->setText(Q(e.resposta.first + " " + e.resposta.second));
    LblFrase->setText(Q(e.frase + "\n" + e.conclusao));
    const TabelaDetalhes& t = e.troca;
    LblTroca->setText(Q(t.titulo));
    // The columns must exist before the labels are set, since labels beyond the column count are
    // ignored.
    TabTroca->setColumnCount(static_cast<int>(t.cabecalho.size()));
    QStringList cabecalho;
    for (const std::string& c : t.cabecalho) cabecalho << Q(c);
    TabTroca->setHorizontalHeaderLabels(cabecalho);
    TabTroca->setRowCount(static_cast<int>(t.linhas.size()));
    for (std::size_t r = 0; r < t.linhas.size(); ++r)
        for (std::size_t c = 0; c < t.linhas[r].size(); ++c) {
            auto* item = new QTableWidgetItem(Q(t.linhas[r][c]));
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // The table takes ownership of the item, and clear() deletes it on the next redraw.
            TabTroca->setItem(static_cast<int>(r), static_cast<int>(c), item);
        }
    TabTroca->resizeColumnsToContents();
    TabTroca->resizeRowsToContents();
    // As tall and wide as its rows and columns, so it never scrolls.
    int altura = TabTroca->horizontalHeader()->sizeHint().height() + 2 * TabTroca->frameWidth();
    // For example, a 24-pixel head, a 1-pixel frame and three rows of 30 give 24 + 2 + 90 = 116.
    // The rows must already be resized to their contents.
    for (int r = 0; r < TabTroca->rowCount(); ++r) altura += TabTroca->rowHeight(r);
    int largura = 2 * TabTroca->frameWidth();
    for (int c = 0; c < TabTroca->columnCount(); ++c) largura += TabTroca->columnWidth(c);
    TabTroca->setFixedSize(largura, altura);
    QStringList notas;
    for (const std::string& n : t.notas) notas << Q(n);
    LblNotaTroca->setText(notas.join(QLatin1Char('\n')));
    LblNotaTroca->setVisible(!notas.isEmpty());
    AjustaTextos();
}

void DialogoPlano::AjustaTextos() {
    // The sentences wrap at the width of the inputs or the table, whichever is wider.
    const int largura = std::max({TabTroca->isVisible() || escrito_ ? TabTroca->width() : 0, 420,
                                  AreaResposta->minimumWidth()});
    for (QLabel* l : {LblExplica, LblErro, LblFrase, LblTroca, LblNotaTroca}) LarguraFixa(l, largura);
    // Drops the layout's cached size, so the hint read next reflects the new label heights.
    AreaResposta->layout()->invalidate();
    // expandedTo takes the larger value in each direction, so the minimum size can grow but not
    // shrink.
    AreaResposta->setMinimumSize(AreaResposta->minimumSize().expandedTo(AreaResposta->layout()->sizeHint()));
    CabeNaTela(*this, *RolagemResposta);
}

void DialogoPlano::Copia() {
    // The button is disabled without an answer, but the method is public and can be called
    // directly.
    if (!escrito_) return;
    DetalhesEscritos d;
    // The answer is appended to the inputs as one more pair, so it follows them in the copied
    // text.
    d.estudo = escrito_->entradas;
    d.estudo.push_back(escrito_->resposta);
    d.avisos = {escrito_->titulo, escrito_->frase, escrito_->conclusao};
    d.tabelas = {escrito_->troca};
    QGuiApplication::clipboard()->setText(Q(Texto_Tabulado(d)));
}

}  // namespace orv
