// Tools > Test plan: the demonstration test plan for a known Weibull shape. The inputs (beta,
// reliability R at the mission time T, confidence C, the test time X each unit runs or the units N
// on test, failures allowed K); the answer in numbers and words and the units against test time,
// worked out as the inputs change. An input that is not usable is named in red and no answer is
// shown. Modeless; the engine computes and writes, this dialog shows.
#pragma once

#include <QDialog>

#include <optional>
#include <string>

#include "idioma.h"
#include "plano_escrito.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTableWidget;

namespace orv {

class AreaRolavel;

class DialogoPlano : public QDialog {
    Q_OBJECT
public:
    explicit DialogoPlano(QWidget* janela);

    void AplicaIdioma(Idioma idioma);
    // The study's time unit, written after the times (the boxes T and X, the answer, the table).
    void DefineUnidade(const QString& unidade);

    // What is shown: the request and plan when the inputs give one, and why not otherwise.
    const std::optional<PedidoPlano>& Pedido() const { return pedido_; }
    const std::optional<PlanoDemonstracao>& Plano() const { return plano_; }
    const std::optional<PlanoEscrito>& Escrito() const { return escrito_; }
    // The inputs, the answer and the trade-off as tab-separated text on the clipboard.
    void Copia();

    QLineEdit *TxtBeta, *TxtConfiabilidade, *TxtMissao, *TxtConfianca;
    QRadioButton *OpTempo, *OpUnidades;
    QLineEdit *TxtTempoEnsaio, *TxtUnidades;
    QSpinBox* SpnFalhas;
    QLabel* LblErro;      // the input that is not usable, and why
    QLabel* LblResposta;  // the answer in numbers
    QLabel* LblFrase;     // what to do and what it shows
    QLabel* LblTroca;     // the trade-off's title
    QTableWidget* TabTroca;
    QLabel* LblNotaTroca;
    QPushButton *BtnCopiar, *BtnFechar;

private:
    void Recalcula();
    void Mostra();
    void AjustaTextos();
    // The answer's area keeps the largest size it has had, and starts as large as an answer of
    // its kind, so the dialog does not jump as inputs become valid or invalid.
    void ReservaEspaco();
    char Separador() const { return idioma_ == Idioma::Ingles ? '.' : ','; }

    Idioma idioma_ = Idioma::Ingles;
    std::string unidade_;
    std::optional<PedidoPlano> pedido_;
    std::optional<PlanoDemonstracao> plano_;
    std::optional<PlanoEscrito> escrito_;
    QLabel *LblExplica, *LblBeta, *LblConfiabilidade, *LblMissao, *LblConfianca, *LblFalhas;
    QLabel *LblUnidadeMissao, *LblUnidadeTempo;
    QWidget* AreaResposta;
    AreaRolavel* RolagemResposta;
};

}  // namespace orv
