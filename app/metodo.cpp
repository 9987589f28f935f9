// The method dialog `metodo`.
#include "metodo.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "graficos.h"
#include "superficie.h"
#include "textos.h"
#include "twips.h"

namespace orv {

namespace {

QFont FonteArial(double pontos) { return FonteEquivalente("Arial", pontos, true); }

QString Q(const char* texto) { return QString::fromUtf8(texto); }

}  // namespace

Metodo::Metodo(const Graficos& g, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), g_(g) {
    setObjectName(QStringLiteral("metodo"));
    setModal(true);
    setFixedSize(Pixels(5970), Pixels(2085));
    move(Pixels(3000), Pixels(3660));

    Label1 = new QLabel(Q(textos::MetodoAUtilizar), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(FonteArial(9.75));
    QPalette p = Label1->palette();
    p.setColor(QPalette::WindowText, QColor(255, 0, 0));
    Label1->setPalette(p);
    PosicionaTwips(*Label1, 360, 240, 4455, 255);

    for (int i = 0; i < 2; ++i) {
        OpMetodo[i] = new QRadioButton(Q(textos::OpMetodo[i].portugues), this);
        OpMetodo[i]->setObjectName(QStringLiteral("OpMetodo(%1)").arg(i));
        OpMetodo[i]->setFont(FonteArial(9));
        PosicionaTwips(*OpMetodo[i], 360, i == 0 ? 720 : 1080, 5175, 255);
    }
    OpMetodo[1]->setChecked(true);

    CmdOk = new QPushButton(QStringLiteral("OK"), this);
    CmdOk->setObjectName(QStringLiteral("CmdOk"));
    CmdOk->setFont(FonteArial(8.25));
    CmdOk->setDefault(true);
    PosicionaTwips(*CmdOk, 2400, 1560, 1215, 375);
    connect(CmdOk, &QPushButton::clicked, this, &Metodo::CmdOk_Click);
}

void Metodo::Ativa() {
    Label1->setText(Q(textos::EscolhaMetodo.em(g_.Idioma)));
    for (int i = 0; i < 2; ++i) OpMetodo[i]->setText(Q(textos::OpMetodo[i].em(g_.Idioma)));
}

MetodoEstimacao Metodo::Pergunta() {
    exec();
    return resposta_;
}

void Metodo::showEvent(QShowEvent* evento) {
    Ativa();
    QDialog::showEvent(evento);
}

void Metodo::CmdOk_Click() {
    resposta_ = OpMetodo[0]->isChecked() ? MetodoEstimacao::Grafico : MetodoEstimacao::Verossimilhanca;
    hide();
}

}  // namespace orv
