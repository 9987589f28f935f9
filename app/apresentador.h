// Every message box and modal question of the windows goes through an Apresentador, so the
// program shows real dialogs and the tests answer from a script without ever blocking.
#pragma once

#include <QMessageBox>
#include <QPointer>
#include <QString>

#include <cstdint>

namespace orv {

struct Graficos;
class Metodo;
class Partes;

class Apresentador {
public:
    virtual ~Apresentador() = default;

    // A message box with one OK button.
    virtual void mensagem(QMessageBox::Icon icone, const QString& titulo, const QString& texto) = 0;
    // The system beep.
    virtual void beep() = 0;
    // The threshold dialog `partes`: the threshold typed, or -1 when the test was not requested.
    virtual std::int16_t Pede_Pearson(Graficos& g) = 0;
    // The method dialog `metodo`: 0 graphical (median rank), 1 maximum likelihood.
    virtual std::int16_t Escolhe_Metodo(Graficos& g) = 0;
};

// The real dialogs. The two questions load their dialog on first use and only hide it
// afterwards, so its controls keep their state for the rest of the run.
class ApresentadorJanela : public Apresentador {
public:
    explicit ApresentadorJanela(QWidget* janela);
    ~ApresentadorJanela() override;

    void mensagem(QMessageBox::Icon icone, const QString& titulo, const QString& texto) override;
    void beep() override;
    std::int16_t Pede_Pearson(Graficos& g) override;
    std::int16_t Escolhe_Metodo(Graficos& g) override;

private:
    QPointer<QWidget> janela_;
    QPointer<Partes> partes_;
    QPointer<Metodo> metodo_;
};

}  // namespace orv
