// The method dialog `metodo`.
#include "metodo.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "graficos.h"
#include "numeros.h"
#include "superficie.h"
#include "textos.h"
#include "twips.h"

namespace orv {

namespace {

// Builds the dialog once with fixed twip positions and then reuses it for each question. Pergunta
// runs it modally, showEvent refreshes the texts through Ativa, and CmdOk_Click checks the input
// and stores the method and shape before closing. The language is read from the Graficos passed
// in, which is held by reference and must outlive the dialog.
QFont FonteArial(double pontos) { return FonteEquivalente("Arial", pontos, true); }

QString Q(const char* texto) { return QString::fromUtf8(texto); }

}  // namespace

Metodo::Metodo(const Graficos& g, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), g_(g) {
    setObjectName(QStringLiteral("metodo"));
    setModal(true);
    // The design's dialog, one row taller for Weibayes and its shape.
    setFixedSize(Pixels(5970), Pixels(2805));
    move(Pixels(3000), Pixels(3660));

    Label1 = new QLabel(Q(textos::MetodoAUtilizar), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(FonteArial(9.75));
    QPalette p = Label1->palette();
    p.setColor(QPalette::WindowText, QColor(255, 0, 0));
    Label1->setPalette(p);
    PosicionaTwips(*Label1, 360, 240, 4455, 255);

    // The index is the method: 0 graphical, 1 maximum likelihood, 2 Weibayes. CmdOk_Click relies
    // on this order.
    for (int i = 0; i < 3; ++i) {
        OpMetodo[i] = new QRadioButton(Q(textos::OpMetodo[i].portugues), this);
        OpMetodo[i]->setObjectName(QStringLiteral("OpMetodo(%1)").arg(i));
        OpMetodo[i]->setFont(FonteArial(9));
        // Rows fall at 720, 1080 and 1440. The third button is narrower, ending at 2160, because
        // the shape's label starts at 2280 on the same row.
        PosicionaTwips(*OpMetodo[i], 360, 720 + 360 * i, i < 2 ? 5175 : 1800, 255);
    }
    // Matches the initial value of resposta_.
    OpMetodo[1]->setChecked(true);

    LblBeta = new QLabel(Q(textos::FormaWeibayes.portugues), this);
    LblBeta->setObjectName(QStringLiteral("LblBeta"));
    LblBeta->setFont(FonteArial(9));
    PosicionaTwips(*LblBeta, 2280, 1440, 1200, 255);
    TxtBeta = new QLineEdit(this);
    TxtBeta->setObjectName(QStringLiteral("TxtBeta"));
    TxtBeta->setFont(FonteArial(9));
    TxtBeta->setEnabled(false);
    PosicionaTwips(*TxtBeta, 3540, 1410, 1100, 315);
    LblErroBeta = new QLabel(this);
    LblErroBeta->setObjectName(QStringLiteral("LblErroBeta"));
    LblErroBeta->setFont(FonteArial(8.25));
    QPalette vermelho = LblErroBeta->palette();
    vermelho.setColor(QPalette::WindowText, QColor(255, 0, 0));
    LblErroBeta->setPalette(vermelho);
    PosicionaTwips(*LblErroBeta, 360, 1800, 5400, 255);
    // Runs when Weibayes is checked and when it is unchecked. Leaving it disables the field and
    // drops the error but keeps the typed shape for a later return.
    connect(OpMetodo[2], &QRadioButton::toggled, this, [this](bool weibayes) {
        TxtBeta->setEnabled(weibayes);
        LblErroBeta->clear();
        if (weibayes) TxtBeta->setFocus();
    });

    // OK and Cancel centred where OK alone was.
    CmdOk = new QPushButton(QStringLiteral("OK"), this);
    CmdOk->setObjectName(QStringLiteral("CmdOk"));
    CmdOk->setFont(FonteArial(8.25));
    CmdOk->setDefault(true);
    PosicionaTwips(*CmdOk, 1620, 2280, 1215, 375);
    connect(CmdOk, &QPushButton::clicked, this, &Metodo::CmdOk_Click);
    CmdCancelar = new QPushButton(Q(textos::Cancelar.portugues), this);
    CmdCancelar->setObjectName(QStringLiteral("CmdCancelar"));
    CmdCancelar->setFont(FonteArial(8.25));
    PosicionaTwips(*CmdCancelar, 3135, 2280, 1215, 375);
    connect(CmdCancelar, &QPushButton::clicked, this, &QDialog::reject);
}

void Metodo::Ativa() {
    Label1->setText(Q(textos::EscolhaMetodo.em(g_.Idioma)));
    for (int i = 0; i < 3; ++i) OpMetodo[i]->setText(Q(textos::OpMetodo[i].em(g_.Idioma)));
    LblBeta->setText(Q(textos::FormaWeibayes.em(g_.Idioma)));
    CmdCancelar->setText(Q(textos::Cancelar.em(g_.Idioma)));
    // An error still showing from the last time is translated; an empty label must stay empty, or
    // a refusal would appear before anything was typed.
    if (!LblErroBeta->text().isEmpty()) LblErroBeta->setText(Q(textos::FormaWeibayesInvalida.em(g_.Idioma)));
}

// Blocks until the dialog closes. Cancelling leaves resposta_ and forma_ as the last OK set them,
// so the returned value, not Resposta(), tells whether to go on.
std::optional<MetodoEstimacao> Metodo::Pergunta() {
    if (exec() != QDialog::Accepted) return std::nullopt;
    return resposta_;
}

void Metodo::showEvent(QShowEvent* evento) {
    Ativa();
    QDialog::showEvent(evento);
}

void Metodo::CmdOk_Click() {
    if (OpMetodo[2]->isChecked()) {
        // The shape must be a number above 0, typed whole ("1,5" as the grid reads it); the
        // dialog stays open until it is.
        const LeituraNumero n = Le_Numero(TxtBeta->text().toStdString());
        // Put as the negation of what is accepted, so a NaN is refused along with zero and
        // negative numbers.
        if (!(n.inteiro && !n.foraDoAlcance && n.valor > 0)) {
            LblErroBeta->setText(Q(textos::FormaWeibayesInvalida.em(g_.Idioma)));
            TxtBeta->setFocus();
            TxtBeta->selectAll();
            return;
        }
        LblErroBeta->clear();
        // Written only for Weibayes; after an OK with another method forma_ still holds the
        // earlier shape.
        forma_ = n.valor;
        resposta_ = MetodoEstimacao::Weibayes;
    } else {
        resposta_ = OpMetodo[0]->isChecked() ? MetodoEstimacao::Grafico : MetodoEstimacao::Verossimilhanca;
    }
    // Comes last, since Pergunta reads resposta_ as soon as exec returns.
    accept();
}

}  // namespace orv
