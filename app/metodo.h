// The method dialog `metodo`: graphical (median rank), maximum likelihood or Weibayes with the
// shape typed beside it, or Cancel (Escape), which cancels Calc. Created once and hidden
// afterwards, so the option chosen last (and the shape) is offered again.
#pragma once

#include <QDialog>

#include <array>
#include <optional>

#include "graficos.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace orv {

class Metodo : public QDialog {
    Q_OBJECT
public:
    explicit Metodo(const Graficos& g, QWidget* parent = nullptr);

    // Relabels from `Idioma`; runs on every activation.
    void Ativa();
    // Shows the dialog modally and returns the method chosen; nothing when it was cancelled.
    std::optional<MetodoEstimacao> Pergunta();
    // The method of the option checked when OK closed it last.
    MetodoEstimacao Resposta() const { return resposta_; }
    // The Weibayes shape accepted with that OK (0 before Weibayes was first chosen).
    float Forma() const { return forma_; }

    QLabel* Label1;
    std::array<QRadioButton*, 3> OpMetodo;
    QLabel* LblBeta;
    QLineEdit* TxtBeta;   // the Weibayes shape, enabled while Weibayes is checked
    QLabel* LblErroBeta;  // why the shape typed is refused
    QPushButton* CmdOk;
    QPushButton* CmdCancelar;

public slots:
    void CmdOk_Click();

protected:
    void showEvent(QShowEvent* evento) override;

private:
    const Graficos& g_;
    MetodoEstimacao resposta_ = MetodoEstimacao::Verossimilhanca;
    float forma_ = 0.0f;
};

}  // namespace orv
