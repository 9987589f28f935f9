// The threshold dialog `partes`.
#include "partes.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include "apresentador.h"
#include "graficos.h"
#include "linha.h"
#include "numeros.h"
#include "superficie.h"
#include "textos.h"
#include "twips.h"

namespace orv {

namespace {

QLabel* Rotulo(QWidget* pai, const char* nome, int x, int y, int w, int h, const char* texto) {
    auto* l = new QLabel(QString::fromUtf8(texto), pai);
    l->setObjectName(QString::fromLatin1(nome));
    PosicionaTwips(*l, x, y, w, h);
    return l;
}

}  // namespace

Partes::Partes(const Graficos& g, Apresentador& apresentador, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), g_(g),
      apresentador_(apresentador) {
    setObjectName(QStringLiteral("partes"));
    setModal(true);
    setFixedSize(Pixels(5130), Pixels(3240));
    setFont(FonteEquivalente("Arial", 8.25, true));

    // The design's captions are the Portuguese ones, until the first showing relabels.
    Label5 = Rotulo(this, "Label5", 240, 120, 2895, 255, textos::PearsonAtual.portugues);
    Label6 = Rotulo(this, "Label6", 3360, 120, 975, 255, "");
    for (QLabel* l : {Label5, Label6}) {
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, p.color(QPalette::Highlight));
        l->setPalette(p);
    }
    Line1 = new Linha(this);
    Line1->setObjectName(QStringLiteral("Line1"));
    Line1->Define(0, 480, 5640, 480);

    Check1 = new QCheckBox(QString::fromUtf8(textos::TestarPeriodos.portugues), this);
    Check1->setObjectName(QStringLiteral("Check1"));
    PosicionaTwips(*Check1, 240, 720, 5175, 255);

    Label1 = Rotulo(this, "Label1", 240, 1200, 4815, 495, textos::PearsonRecomendado.portugues);
    Line2 = new Linha(this);
    Line2->setObjectName(QStringLiteral("Line2"));
    Line2->Define(3600, 1560, 3720, 1560);
    Label2 = Rotulo(this, "Label2", 240, 1680, 4815, 495, textos::PearsonDiminuir.portugues);
    for (QLabel* l : {Label1, Label2}) {
        l->setWordWrap(true);
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
    Label3 = Rotulo(this, "Label3", 240, 2280, 3615, 255, textos::PearsonPergunta.portugues);

    CoeficientePearson = new QLineEdit(QStringLiteral("98"), this);
    CoeficientePearson->setObjectName(QStringLiteral("CoeficientePearson"));
    CoeficientePearson->setMaxLength(3);
    CoeficientePearson->setEnabled(false);
    PosicionaTwips(*CoeficientePearson, 3840, 2280, 735, 360);

    Label4 = Rotulo(this, "Label4", 4680, 2280, 375, 255, "%");

    // OK and Cancel centred where OK alone was.
    BtnOk = new QPushButton(QStringLiteral("OK"), this);
    BtnOk->setObjectName(QStringLiteral("BtnOk"));
    BtnOk->setDefault(true);
    PosicionaTwips(*BtnOk, 1440, 2760, 975, 375);
    BtnCancelar = new QPushButton(QString::fromUtf8(textos::Cancelar.portugues), this);
    BtnCancelar->setObjectName(QStringLiteral("BtnCancelar"));
    PosicionaTwips(*BtnCancelar, 2715, 2760, 975, 375);
    connect(BtnCancelar, &QPushButton::clicked, this, &QDialog::reject);

    connect(Check1, &QCheckBox::toggled, CoeficientePearson, &QWidget::setEnabled);
    connect(BtnOk, &QPushButton::clicked, this, &Partes::BtnOk_Click);
}

void Partes::Ativa() {
    Label6->setText(QString::fromStdString(TextoSingle(g_.resultados.PearsonAtual)));
    auto texto = [this](const Texto& t) { return QString::fromUtf8(t.em(g_.Idioma)); };
    Label5->setText(texto(textos::PearsonAtual));
    Check1->setText(texto(textos::TestarPeriodos));
    Label1->setText(texto(textos::PearsonRecomendado));
    Label2->setText(texto(textos::PearsonDiminuir));
    Label3->setText(texto(textos::PearsonPergunta));
    BtnCancelar->setText(texto(textos::Cancelar));
    SublinhaMaiorQue(g_.Idioma);
}

// Line2 turns the ">" of the recommendation into "greater or equal". The design places it at
// x 1100..1220 (English) or 3600..3720 (Portuguese), y 1560, which is under the ">" only in
// the original font; here it is placed under the ">" as this label lays its text out, and the
// design's place is kept when the text has no ">".
void Partes::SublinhaMaiorQue(Idioma idioma) {
    const QString texto = Label1->text();
    const qsizetype posicao = texto.indexOf(QLatin1Char('>'));
    if (posicao < 0) {
        if (idioma == Idioma::Ingles) Line2->Define(1100, 1560, 1220, 1560);
        else Line2->Define(3600, 1560, 3720, 1560);
        return;
    }
    // Laid out as the label lays out plain wrapped text: a document without margins.
    QTextDocument documento;
    documento.setDefaultFont(Label1->font());
    documento.setDocumentMargin(0);
    documento.setPlainText(texto);
    documento.setTextWidth(Label1->contentsRect().width());
    documento.documentLayout();  // lays the text out
    const QTextBlock bloco = documento.findBlock(static_cast<int>(posicao));
    const QTextLine linha = bloco.layout()->lineForTextPosition(static_cast<int>(posicao - bloco.position()));
    const double x = linha.cursorToX(static_cast<int>(posicao - bloco.position()));
    const double largura = QFontMetricsF(Label1->font()).horizontalAdvance(QLatin1Char('>'));
    const double twips = 1.0 / PixelsPorTwip();
    const int x0 = static_cast<int>((Label1->x() + x) * twips);
    const int x1 = static_cast<int>((Label1->x() + x + largura) * twips);
    const int yl = static_cast<int>((Label1->y() + linha.y() + linha.ascent() + 2) * twips);
    Line2->Define(x0, yl, x1, yl);
}

std::optional<std::int16_t> Partes::Pergunta() {
    if (exec() != QDialog::Accepted) return std::nullopt;
    return resposta_;
}

void Partes::showEvent(QShowEvent* evento) {
    Ativa();
    QDialog::showEvent(evento);
}

// The typed value is read only up to a comma; a value that does not fit an Integer counts as
// out of range like any other.
void Partes::BtnOk_Click() {
    if (Check1->isChecked()) {
        const double lido = Val(CoeficientePearson->text().toStdString());
        const auto v = ArredondaInteiro(lido);
        resposta_ = v ? *v : static_cast<std::int16_t>(lido < 0 ? -32768 : 32767);
        if (resposta_ < 0 || resposta_ > 100) {
            apresentador_.beep();
            apresentador_.mensagem(QMessageBox::Critical, QString::fromUtf8(textos::TituloErroPearson),
                                   QString::fromStdString(Mensagem_Dupla(textos::PearsonForaDaFaixa)));
        }
    } else {
        resposta_ = -1;
    }
    accept();
}

}  // namespace orv
