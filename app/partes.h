// The threshold dialog `partes`: offers the life-period test when the fit of all failures is
// poor and asks for the Pearson threshold; Cancel (Escape) cancels Calc. Created once, hidden
// afterwards, so it keeps its state.
#pragma once

#include <QDialog>

#include <optional>

#include "graficos.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace orv {

struct Graficos;
class Apresentador;
class Linha;

class Partes : public QDialog {
    Q_OBJECT
public:
    Partes(const Graficos& g, Apresentador& apresentador, QWidget* parent = nullptr);

    // Relabels from `Idioma` and shows `PearsonAtual`; runs on every activation.
    void Ativa();
    // Shows the dialog modally and returns its answer; nothing when it was cancelled.
    std::optional<std::int16_t> Pergunta();
    // The answer of the last showing: the threshold typed (out of 0..100 after the warning), or -1
    // when the test was not requested.
    std::int16_t Resposta() const { return resposta_; }

    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    QLabel* Label5;
    QLabel* Label6;
    Linha* Line1;
    Linha* Line2;
    QCheckBox* Check1;
    QLineEdit* CoeficientePearson;
    QPushButton* BtnOk;
    QPushButton* BtnCancelar;

public slots:
    void BtnOk_Click();

protected:
    void showEvent(QShowEvent* evento) override;

private:
    void SublinhaMaiorQue(Idioma idioma);
    const Graficos& g_;
    Apresentador& apresentador_;
    std::int16_t resposta_ = -1;
};

}  // namespace orv
