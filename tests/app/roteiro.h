// A presenter for the window tests: answers the two questions from a script and records every
// message, so no test ever waits on a modal window.
#pragma once

#include <QMessageBox>
#include <QString>
#include <QVector>

#include "apresentador.h"
#include "graficos.h"

namespace orv::teste {

struct MensagemVista {
    QMessageBox::Icon icone;
    QString titulo;
    QString texto;
};

class ApresentadorRoteiro : public Apresentador {
public:
    std::int16_t limite = -1;  // answer to the threshold question
    std::int16_t metodo = 1;   // answer to the method question
    int perguntasLimite = 0;
    int perguntasMetodo = 0;
    int beeps = 0;
    QVector<MensagemVista> mensagens;

    void mensagem(QMessageBox::Icon icone, const QString& titulo, const QString& texto) override {
        mensagens.push_back({icone, titulo, texto});
    }
    void beep() override { ++beeps; }
    std::int16_t Pede_Pearson(Graficos& g) override {
        ++perguntasLimite;
        g.RespostaDialogo = limite;
        return limite;
    }
    std::int16_t Escolhe_Metodo(Graficos& g) override {
        ++perguntasMetodo;
        g.RespostaDialogo = metodo;
        return metodo;
    }
};

}  // namespace orv::teste
