// The method dialog `metodo`: graphical (median rank) or maximum likelihood. Created once and
// hidden afterwards, so the option chosen last is offered again.
#pragma once

#include <QDialog>

#include <array>

class QLabel;
class QPushButton;
class QRadioButton;

namespace orv {

struct Graficos;

class Metodo : public QDialog {
    Q_OBJECT
public:
    explicit Metodo(Graficos& g, QWidget* parent = nullptr);

    // Relabels from `Idioma`; runs on every activation.
    void Ativa();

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
    Graficos& g_;
};

}  // namespace orv
