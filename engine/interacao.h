// The questions of an analysis run. The main window answers them with dialogs, the command-line
// tool from its options, and the tests from a script. A run's failure is its result, not a message.
#pragma once

#include <cstdint>
#include <string_view>

#include "graficos.h"
#include "resultado.h"

namespace orv {

class Interacao {
public:
    virtual ~Interacao() = default;

    // Threshold dialog, shown with the Pearson coefficient of the fit of all failures: the
    // threshold typed (may be out of 0..100), or -1 to decline.
    virtual std::int16_t Pede_Pearson(float PearsonAtual) = 0;
    // Method dialog.
    virtual MetodoEstimacao Escolhe_Metodo() = 0;
    // The run fits by maximum likelihood without asking the two questions above (data with
    // failures found at inspections have no ranks), and why; the window may tell the user.
    virtual void Sem_Escolha_De_Metodo(const Falha& /*motivo*/) {}
    // The shape typed in the method dialog with Weibayes chosen (asked right after it).
    virtual float Forma_Weibayes() { return 0.0f; }
    // Busy pointer during a run.
    virtual void Ocupado(bool /*ocupado*/) {}
    // The user cancelled the question just asked (Escape or Cancel in the window's dialogs): the
    // run stops there with CalculoCancelado, and the caller puts back what it had before. The
    // command-line tool and scripted answers never cancel.
    virtual bool Cancelado() const { return false; }
};

}  // namespace orv
