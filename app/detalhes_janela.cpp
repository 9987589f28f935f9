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

#include "numeros.h"
#include "superficie.h"

namespace orv {
namespace {

// Levels offered for the bounds: the survival limits' 90 % first.
constexpr double Niveis[] = {0.90, 0.80, 0.95, 0.99};

QString Q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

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
    for (double n : Niveis) CmbConfianca->addItem(Q(TextoGeral7(100.0 * n)) + QStringLiteral(" %"), n);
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
    coluna->addLayout(controles);

    for (std::size_t i = 0; i < Tabela.size(); ++i) {
        Titulos[i] = new QLabel(this);
        Titulos[i]->setFont(negrito);
        Tabela[i] = new QTableWidget(this);
        Tabela[i]->setObjectName(QStringLiteral("Tabela%1").arg(i));
        Tabela[i]->setEditTriggers(QAbstractItemView::NoEditTriggers);
        Tabela[i]->verticalHeader()->hide();
        Tabela[i]->horizontalHeader()->setFont(negrito);
        Tabela[i]->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        Tabela[i]->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        coluna->addWidget(Titulos[i]);
        coluna->addWidget(Tabela[i]);
    }

    auto* botoes = new QHBoxLayout;
    BtnUsar = new QPushButton(this);
    BtnUsar->setObjectName(QStringLiteral("BtnUsar"));
    BtnCopiar = new QPushButton(this);
    BtnCopiar->setObjectName(QStringLiteral("BtnCopiar"));
    BtnFechar = new QPushButton(this);
    BtnFechar->setObjectName(QStringLiteral("BtnFechar"));
    for (QPushButton* b : {BtnUsar, BtnCopiar, BtnFechar}) b->setAutoDefault(false);
    botoes->addWidget(BtnUsar);
    botoes->addStretch();
    botoes->addWidget(BtnCopiar);
    botoes->addWidget(BtnFechar);
    coluna->addLayout(botoes);
    coluna->setSizeConstraint(QLayout::SetFixedSize);

    connect(CmbConfianca, qOverload<int>(&QComboBox::currentIndexChanged), this, [this] { Recalcula(); });
    connect(TxtPercentual, &QLineEdit::editingFinished, this, [this] { Recalcula(); });
    connect(BtnCopiar, &QPushButton::clicked, this, &JanelaDetalhes::Copia);
    connect(BtnFechar, &QPushButton::clicked, this, &QDialog::hide);
    connect(BtnUsar, &QPushButton::clicked, this, [this] {
        if (detalhes_ && detalhes_->melhorVidaMinima)
            emit usaVidaMinima(Q(TextoSingle(static_cast<float>(detalhes_->melhorVidaMinima->vidaMinima))));
    });
    AplicaIdioma(true);
}

void JanelaDetalhes::Mostra(const Graficos& g, const std::vector<PontoDado>& pontos) {
    g_ = g;
    pontos_ = pontos;
    Recalcula();
}

void JanelaDetalhes::Limpa() {
    g_.reset();
    pontos_.clear();
    Recalcula();
}

void JanelaDetalhes::AplicaIdioma(bool ingles) {
    ingles_ = ingles;
    setWindowTitle(ingles ? QStringLiteral("Analysis details") : QStringLiteral("Detalhes da análise"));
    LblConfianca->setText(ingles ? QStringLiteral("Confidence level:") : QStringLiteral("Nível de confiança:"));
    LblPercentual->setText(ingles ? QStringLiteral("B-life at") : QStringLiteral("Vida B a"));
    BtnUsar->setText(ingles ? QStringLiteral("Use the best minimum life") : QStringLiteral("Usar a melhor vida mínima"));
    BtnCopiar->setText(ingles ? QStringLiteral("Copy") : QStringLiteral("Copiar"));
    BtnFechar->setText(ingles ? QStringLiteral("Close") : QStringLiteral("Fechar"));
    Desenha();
}

void JanelaDetalhes::Recalcula() {
    detalhes_.reset();
    if (g_) {
        std::vector<double> extras;
        // The user's percentage as typed (a comma counts as the decimal point); none when empty.
        const float p = Converte_Numero(TxtPercentual->text().toStdString());
        if (p > 0.0f && p < 100.0f) extras.push_back(p);
        detalhes_ = Calcula_Detalhes(*g_, pontos_, CmbConfianca->currentData().toDouble(), extras);
    }
    Desenha();
}

void JanelaDetalhes::Desenha() {
    if (detalhes_) {
        tabelas_ = Tabelas_Detalhes(*detalhes_, ingles_);
    } else {
        // Without a calculation every table says so, rather than keeping an earlier study's values.
        const std::string motivo = Motivo_Detalhes("no analysis run", ingles_);
        tabelas_ = Tabelas_Detalhes(DetalhesAnalise{}, ingles_);
        for (TabelaDetalhes& t : tabelas_) {
            t.linhas.clear();
            t.motivo = motivo;
        }
    }
    for (std::size_t i = 0; i < Tabela.size(); ++i) {
        QTableWidget* w = Tabela[i];
        w->clear();
        w->clearSpans();
        if (i >= tabelas_.size()) {
            w->setRowCount(0);
            continue;
        }
        const TabelaDetalhes& t = tabelas_[i];
        Titulos[i]->setText(Q(t.titulo));
        w->setColumnCount(static_cast<int>(t.cabecalho.size()));
        QStringList cabecalho;
        for (const std::string& c : t.cabecalho) cabecalho << Q(c);
        w->setHorizontalHeaderLabels(cabecalho);
        if (!t.motivo.empty()) {
            w->setRowCount(1);
            w->setItem(0, 0, new QTableWidgetItem(Q(t.motivo)));
            w->setSpan(0, 0, 1, w->columnCount());
        } else {
            w->setRowCount(static_cast<int>(t.linhas.size()));
            for (std::size_t r = 0; r < t.linhas.size(); ++r)
                for (std::size_t c = 0; c < t.linhas[r].size(); ++c) {
                    auto* item = new QTableWidgetItem(Q(t.linhas[r][c]));
                    if (c > 0) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
                    w->setItem(static_cast<int>(r), static_cast<int>(c), item);
                }
        }
        w->resizeColumnsToContents();
        w->resizeRowsToContents();
        // As tall and wide as the rows and columns, so no table scrolls or trails blank space.
        int altura = w->horizontalHeader()->sizeHint().height() + 2 * w->frameWidth();
        for (int r = 0; r < w->rowCount(); ++r) altura += w->rowHeight(r);
        int largura = 2 * w->frameWidth();
        for (int c = 0; c < w->columnCount(); ++c) largura += w->columnWidth(c);
        w->setFixedSize(largura, altura);
    }
    BtnUsar->setEnabled(detalhes_ && detalhes_->melhorVidaMinima);
    BtnCopiar->setEnabled(detalhes_.has_value());
}

void JanelaDetalhes::Copia() { QGuiApplication::clipboard()->setText(Q(Texto_Tabulado(tabelas_))); }

}  // namespace orv
