// The analysis-details window.
#include "detalhes_janela.h"

#include <QClipboard>
#include <QComboBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

#include "numeros.h"
#include "superficie.h"
#include "tabela_escrita.h"
#include "tela.h"
#include "textos.h"

namespace orv {
namespace {

// Levels offered for the bounds, in ascending order; the survival limits' 90 % is the default.
constexpr double Niveis[] = {0.80, 0.90, 0.95, 0.99};
// An index into Niveis, not a level: 1 picks 0.90, shown as "90 %". Adding a level below 0.90 or
// reordering the list moves the default unless this index moves too.
constexpr int NivelPadrao = 1;

// A label that wraps its text at a given width and is exactly as tall as the text it holds.
void LarguraFixa(QLabel* l, int largura) {
    // The width is fixed first and the height follows from it, so the label's text must already be
    // set when this runs; a later change of text needs another call.
    l->setFixedWidth(largura);
    // The rectangle's height of 100000 is only room to measure in: the text wraps at the given
    // width and the bounding box gives the height it really takes.
    const int texto =
        l->fontMetrics().boundingRect(QRect(0, 0, largura, 100000), Qt::TextWordWrap | l->alignment(), l->text()).height();
    // The larger of the label's own height and the measured one is used, so no line is clipped. An
    // empty label gets height 0 and takes no text space in the column.
    l->setFixedHeight(l->text().isEmpty() ? 0 : std::max(l->heightForWidth(largura), texto));
}

QString Q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

// Builds every widget once, fills the level list before connecting its signal, and sets the texts
// last through AplicaIdioma. That call ends in Recalcula and Desenha, which touch nearly all the
// widgets, so a new widget they use must be created before it.
JanelaDetalhes::JanelaDetalhes(QWidget* janela) : QDialog(janela) {
    setObjectName(QStringLiteral("Detalhes"));
    setModal(false);
    setFont(FonteEquivalente("MS Sans Serif", 8.25, false));
    QFont negrito = FonteEquivalente("MS Sans Serif", 8.25, true);

    auto* coluna = new QVBoxLayout(this);
    auto* controles = new QHBoxLayout;
    LblConfianca = new QLabel(this);
    CmbConfianca = new QComboBox(this);
    CmbConfianca->setObjectName(QStringLiteral("CmbConfianca"));
    // Each item shows a percentage but carries the fraction as its data, for example "90 %" with
    // 0.9; Confianca reads the data, so the shown text is free to change.
    for (double n : Niveis) CmbConfianca->addItem(Q(TextoGeral7(100.0 * n)) + QStringLiteral(" %"), n);
    CmbConfianca->setCurrentIndex(NivelPadrao);
    LblPercentual = new QLabel(this);
    TxtPercentual = new QLineEdit(this);
    TxtPercentual->setObjectName(QStringLiteral("TxtPercentual"));
    TxtPercentual->setMaximumWidth(70);
    controles->addWidget(LblConfianca);
    controles->addWidget(CmbConfianca);
    controles->addSpacing(20);
    controles->addWidget(LblPercentual);
    controles->addWidget(TxtPercentual);
    controles->addWidget(new QLabel(QStringLiteral("%"), this));
    controles->addStretch();
    LblPercentualInvalido = new QLabel(this);
    LblPercentualInvalido->setObjectName(QStringLiteral("LblPercentualInvalido"));
    LblPercentualInvalido->setWordWrap(true);
    LblPercentualInvalido->setAlignment(Qt::AlignRight);
    QPalette vermelho = LblPercentualInvalido->palette();
    vermelho.setColor(QPalette::WindowText, QColor(0xC0, 0, 0));
    LblPercentualInvalido->setPalette(vermelho);

    auto* estudo = new QGridLayout;
    estudo->setHorizontalSpacing(12);
    estudo->setVerticalSpacing(1);
    // The grid has a fixed row for each caption and value pair; Desenha fills the rows from the
    // written study lines and hides those left over.
    for (std::size_t i = 0; i < LegendaEstudo.size(); ++i) {
        LegendaEstudo[i] = new QLabel(this);
        LegendaEstudo[i]->setFont(negrito);
        ValorEstudo[i] = new QLabel(this);
        ValorEstudo[i]->setObjectName(QStringLiteral("ValorEstudo%1").arg(i));
        estudo->addWidget(LegendaEstudo[i], static_cast<int>(i), 0);
        estudo->addWidget(ValorEstudo[i], static_cast<int>(i), 1);
    }
    estudo->setColumnStretch(1, 1);
    LblAvisos = new QLabel(this);
    LblAvisos->setObjectName(QStringLiteral("LblAvisos"));
    LblAvisos->setWordWrap(true);
    coluna->addLayout(estudo);
    coluna->addWidget(LblAvisos);
    coluna->addLayout(controles);
    coluna->addWidget(LblPercentualInvalido);

    // The tables scroll when the screen cannot hold them all; the study, the level and the
    // buttons stay in view.
    auto* conteudo = new QWidget(this);
    conteudo->setObjectName(QStringLiteral("ConteudoTabelas"));
    auto* tabelas = new QVBoxLayout(conteudo);
    tabelas->setContentsMargins(0, 0, 0, 0);
    // The content keeps the size its layout asks for, so a small window makes the area scroll
    // instead of squeezing the tables.
    tabelas->setSizeConstraint(QLayout::SetFixedSize);
    // All the tables exist from the start, even one the analysis may not fill; Desenha shows or
    // hides each with its title and notes.
    for (std::size_t i = 0; i < Tabela.size(); ++i) {
        Titulos[i] = new QLabel(conteudo);
        Titulos[i]->setFont(negrito);
        Titulos[i]->setWordWrap(true);
        Tabela[i] = CriaTabelaEscrita(conteudo, negrito, static_cast<int>(i));
        Notas[i] = new QLabel(conteudo);
        Notas[i]->setObjectName(QStringLiteral("Notas%1").arg(i));
        Notas[i]->setWordWrap(true);
        tabelas->addWidget(Titulos[i]);
        tabelas->addWidget(Tabela[i]);
        tabelas->addWidget(Notas[i]);
    }
    AreaTabelas = new AreaRolavel(conteudo, this);
    AreaTabelas->setObjectName(QStringLiteral("AreaTabelas"));
    coluna->addWidget(AreaTabelas);

    auto* botoes = new QHBoxLayout;
    BtnUsar = new QPushButton(this);
    BtnUsar->setObjectName(QStringLiteral("BtnUsar"));
    BtnCopiar = new QPushButton(this);
    BtnCopiar->setObjectName(QStringLiteral("BtnCopiar"));
    BtnFechar = new QPushButton(this);
    BtnFechar->setObjectName(QStringLiteral("BtnFechar"));
    // Push buttons in a dialog are auto-default, so Enter in the percentage box would also press
    // one of them. With this off, Enter just ends the editing and recalculates.
    for (QPushButton* b : {BtnUsar, BtnCopiar, BtnFechar}) b->setAutoDefault(false);
    botoes->addWidget(BtnUsar);
    botoes->addStretch();
    botoes->addWidget(BtnCopiar);
    botoes->addWidget(BtnFechar);
    coluna->addLayout(botoes);

    connect(CmbConfianca, qOverload<int>(&QComboBox::currentIndexChanged), this, [this] { Recalcula(); });
    // Fires on Enter or when the box loses the focus, not at each key, so a half-typed percentage
    // is not marked as invalid.
    connect(TxtPercentual, &QLineEdit::editingFinished, this, [this] { Recalcula(); });
    connect(BtnCopiar, &QPushButton::clicked, this, &JanelaDetalhes::Copia);
    connect(BtnFechar, &QPushButton::clicked, this, &QDialog::hide);
    connect(BtnUsar, &QPushButton::clicked, this, [this] {
        // Tested at the click, because the result is replaced at every recalculation and may hold
        // no best minimum life.
        if (detalhes_ && detalhes_->melhorVidaMinima)
            emit usaVidaMinima(Q(TextoSingle(static_cast<float>(detalhes_->melhorVidaMinima->vidaMinima))));
    });
    AplicaIdioma(Idioma::Ingles);
}

// The three copies are replaced together before recalculating, since a later change of level,
// percentage or language calculates again from them without the caller.
void JanelaDetalhes::Mostra(const Graficos& g, const std::vector<PontoDado>& pontos, const EstudoDetalhes& estudo) {
    g_ = g;
    pontos_ = pontos;
    estudo_ = estudo;
    Recalcula();
}

void JanelaDetalhes::Limpa() {
    // An empty g_ is what makes Recalcula skip the calculation and Desenha write the reason
    // instead.
    g_.reset();
    pontos_.clear();
    Recalcula();
}

void JanelaDetalhes::AplicaIdioma(Idioma idioma) {
    // Stored before anything is redrawn: Recalcula and Desenha take the sentences and the decimal
    // separator from idioma_.
    idioma_ = idioma;
    auto t = [idioma](const Texto& texto) { return QString::fromUtf8(texto.em(idioma)); };
    setWindowTitle(t(textos::TituloDetalhes));
    LblConfianca->setText(t(textos::NivelConfianca));
    LblPercentual->setText(t(textos::VidaBPara));
    BtnUsar->setText(t(textos::UsarMelhorVidaMinima));
    BtnCopiar->setText(t(textos::Copiar));
    BtnFechar->setText(t(textos::Fechar));
    Recalcula();  // the numbers follow the language's decimal separator
}

// The one path for a new analysis, level, percentage or language. The old result is dropped first,
// so without an analysis detalhes_ stays empty when Desenha runs.
void JanelaDetalhes::Recalcula() {
    detalhes_.reset();
    // The user's percentage, a comma counting as the decimal point: a text that is not wholly a
    // number strictly between 0 and 100 adds no B-life and is marked as such.
    std::vector<double>& extras = extras_;
    extras.clear();
    const std::string digitado = TxtPercentual->text().trimmed().toStdString();
    bool invalido = false;
    // An empty box is not an error: it adds no B-life and shows no message. Both ends are
    // excluded, so 0 and 100 are refused while 99.5 is taken.
    if (!digitado.empty()) {
        const LeituraNumero n = Le_Numero(digitado);
        if (n.numero && n.inteiro && !n.foraDoAlcance && n.valor > 0.0f && n.valor < 100.0f) extras.push_back(n.valor);
        else invalido = true;
    }
    LblPercentualInvalido->setText(invalido ? QString::fromUtf8(textos::PercentualInvalido.em(idioma_)) : QString());
    // An invalid percentage does not stop the calculation; the tables come out without the extra
    // B-life.
    if (g_) detalhes_ = Calcula_Detalhes(*g_, pontos_, Confianca(), extras);
    Desenha();
}

void JanelaDetalhes::Desenha() {
    // Without a calculation every table says so, rather than keeping an earlier study's values.
    escritos_ = detalhes_ ? Escreve_Detalhes(*detalhes_, estudo_, idioma_, Separador())
                          : Escreve_Sem_Detalhes(estudo_, idioma_);

    QStringList avisos;
    for (const std::string& a : escritos_.avisos) avisos << Q(a);
    LblAvisos->setText(avisos.join(QLatin1Char('\n')));

    QFont negrito = font();
    negrito.setBold(true);
    int largura = 0;
    for (std::size_t i = 0; i < Tabela.size(); ++i) {
        QTableWidget* w = Tabela[i];
        w->clear();
        // Clearing a table widget removes its items and headers but not its merged cells, which
        // would otherwise carry over to the new contents.
        w->clearSpans();
        const bool presente = i < escritos_.tabelas.size();
        for (QWidget* parte : {static_cast<QWidget*>(Titulos[i]), static_cast<QWidget*>(w), static_cast<QWidget*>(Notas[i])})
            parte->setVisible(presente);
        if (!presente) {
            // Clearing also keeps the table's dimensions, so a hidden table has its rows removed
            // separately.
            w->setRowCount(0);
            continue;
        }
        const TabelaDetalhes& t = escritos_.tabelas[i];
        Titulos[i]->setText(Q(t.titulo));
        QStringList notas;
        for (const std::string& n : t.notas) notas << Q(n);
        Notas[i]->setText(notas.join(QLatin1Char('\n')));
        // Numbers right-aligned; the row of the fit the main window shows in bold.
        largura = std::max(largura, MostraTabelaEscrita(w, t, negrito));
    }
    // The sentences wrap at the widest table, so they never widen the window; a long title is
    // cut short there, whole in its tool tip.
    for (QLabel* l : {LblAvisos, LblPercentualInvalido, Notas[0], Notas[1], Notas[2], Notas[3], Titulos[0], Titulos[1],
                      Titulos[2], Titulos[3]})
        LarguraFixa(l, largura);
    int legendas = 0;
    for (std::size_t i = 0; i < LegendaEstudo.size(); ++i) {
        const bool ha = i < escritos_.estudo.size();
        LegendaEstudo[i]->setText(ha ? Q(escritos_.estudo[i].first) : QString());
        LegendaEstudo[i]->setVisible(ha);
        ValorEstudo[i]->setVisible(ha);
        // Captions are measured in their own bold font; the widest one sets where the values
        // begin.
        legendas = std::max(legendas, LegendaEstudo[i]->fontMetrics().horizontalAdvance(LegendaEstudo[i]->text()));
    }
    // A second pass, because the room for a value depends on the widest of all the captions.
    for (std::size_t i = 0; i < escritos_.estudo.size() && i < ValorEstudo.size(); ++i) {
        const QString valor = Q(escritos_.estudo[i].second);
        // The 12 is the grid's horizontal spacing. With tables 500 pixels wide and captions of
        // 120, a value gets 368; the floor of 60 keeps some of it visible when the tables are
        // narrow.
        const int espaco = std::max(largura - legendas - 12, 60);
        ValorEstudo[i]->setText(ValorEstudo[i]->fontMetrics().elidedText(valor, Qt::ElideRight, espaco));
        ValorEstudo[i]->setToolTip(valor);
    }
    BtnUsar->setEnabled(detalhes_ && detalhes_->melhorVidaMinima);
    BtnCopiar->setEnabled(detalhes_.has_value());
    // Done last, once the texts, the visible tables and their sizes are settled.
    CabeNaTela(*this, *AreaTabelas);
}

double JanelaDetalhes::Confianca() const { return CmbConfianca->currentData().toDouble(); }

// Copies from the written details rather than the labels, so a value shortened on screen is not
// taken from its cut text.
void JanelaDetalhes::Copia() { QGuiApplication::clipboard()->setText(Q(Texto_Tabulado(escritos_))); }

}  // namespace orv
