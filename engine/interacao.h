// The questions and messages of an analysis run. The main window answers them with dialogs,
// the command-line tool from its options, and the tests from a script.
#pragma once

#include <cstdint>
#include <string_view>

namespace orv {

struct Graficos;

class Interacao {
public:
    virtual ~Interacao() = default;

    // Threshold dialog: the Pearson threshold typed (may be out of 0..100), or -1 to decline.
    virtual std::int16_t Pede_Pearson(const Graficos& g) = 0;
    // Method dialog: 1 maximum likelihood, 0 graphical (median-rank regression).
    virtual std::int16_t Escolhe_Metodo(const Graficos& g) = 0;
    // An input or analysis error: error icon, title "ERROR", the two-language text (Mensagem_Motivo).
    virtual void Mensagem_Erro(std::string_view texto) = 0;
    // Busy pointer during a run.
    virtual void Ocupado(bool /*ocupado*/) {}
};

}  // namespace orv
