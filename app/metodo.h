// The method dialog `metodo`: graphical (median rank) or maximum likelihood. Created once and
// hidden afterwards, so the option chosen last is offered again.
#pragma once

#include <QDialog>

#include <array>

#include "graficos.h"

class QLabel;
class QPushButton;
class QRadioButton;

namespace orv {

class Metodo : public QDialog {
    Q_OBJECT
public:
    explicit Metodo(const Graficos& g, QWidget* parent = nullptr);

    // Relabels from `Idioma`; runs on every activation.
    void Ativa();
    // Shows the dialog modally and returns the method chosen.
    MetodoEstimacao Pergunta();
    // The method of the option checked when OK closed it last.
    MetodoEstimacao Resposta() const { return resposta_; }

    QLabel* Label1;
    std::array<QRadioButton*, 2> OpMetodo;
    QPushButton* CmdOk;

public slots:
    void CmdOk_Click();
    // Only OK closes it.
    void reject() override {}

protected:
    void showEvent(QShowEvent* evento) override;

private:
    const Graficos& g_;
    MetodoEstimacao resposta_ = MetodoEstimacao::Verossimilhanca;
};

}  // namespace orv
