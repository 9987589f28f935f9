// The real message boxes and the two analysis dialogs.
#include "apresentador.h"

#include <QApplication>

#include "graficos.h"
#include "metodo.h"
#include "partes.h"

namespace orv {

ApresentadorJanela::ApresentadorJanela(QWidget* janela) : janela_(janela) {}

// The dialogs are children of the window when there is one; QPointer tells whether they still live.
ApresentadorJanela::~ApresentadorJanela() {
    delete partes_;
    delete metodo_;
}

void ApresentadorJanela::mensagem(QMessageBox::Icon icone, const QString& titulo, const QString& texto) {
    // The two-language texts break their lines with LF CR; a label shows the LF alone.
    QString mostrado = texto;
    mostrado.remove(QLatin1Char('\r'));
    QMessageBox caixa(icone, titulo, mostrado, QMessageBox::Ok, janela_);
    caixa.exec();
}

void ApresentadorJanela::beep() { QApplication::beep(); }

std::int16_t ApresentadorJanela::Pede_Pearson(Graficos& g) {
    if (!partes_) partes_ = new Partes(g, *this, janela_);
    partes_->exec();
    return g.RespostaDialogo;
}

std::int16_t ApresentadorJanela::Escolhe_Metodo(Graficos& g) {
    if (!metodo_) metodo_ = new Metodo(g, janela_);
    metodo_->exec();
    return g.RespostaDialogo;
}

}  // namespace orv
