// Small builders shared by the engine tests.
#pragma once

#include <initializer_list>
#include <string>
#include <utility>

#include "analise.h"
#include "estudo.h"
#include "fluxo.h"

namespace orv::teste {

// Loads entries (time, label) into a fresh state as the workflow would, with sample size N.
inline Graficos Estado(std::initializer_list<std::pair<float, const char*>> pontos, int N, float vidaMinima = 0.0f) {
    Graficos g;
    for (const auto& [t, rotulo] : pontos) {
        ++g.NumDados;
        g.Tempos[g.NumDados] = t;
        g.Rotulos[g.NumDados] = rotulo;
    }
    g.TamAmostra = static_cast<std::int16_t>(N);
    g.VidaMinima = vidaMinima;
    return g;
}

// Sorted state with ranks computed, ready for a fit.
inline Graficos Ranqueado(std::initializer_list<std::pair<float, const char*>> pontos, int N, float vidaMinima = 0.0f) {
    Graficos g = Estado(pontos, N, vidaMinima);
    int r = 0;
    for (int i = 1; i <= g.NumDados; ++i)
        if (!g.eSuspensao(i)) ++r;
    g.NumFalhas = static_cast<std::int16_t>(r);
    Calcula_Postos(g);
    return g;
}

// Answers the run's questions from a script and records the messages its failures become.
class InteracaoRoteirizada : public Interacao {
public:
    std::int16_t limite = -1;
    std::int16_t metodo = 0;
    int perguntasLimite = 0;
    int perguntasMetodo = 0;
    std::vector<std::string> mensagens;
    std::int16_t Pede_Pearson(const Graficos&) override { ++perguntasLimite; return limite; }
    std::int16_t Escolhe_Metodo(const Graficos&) override { ++perguntasMetodo; return metodo; }
};

// The run ended as a command ends it: a failure becomes its message in the script's list.
inline bool Termina(const Resultado<void>& r, InteracaoRoteirizada& ui) {
    if (!r) ui.mensagens.push_back(MensagemFalha(r.falha()));
    return r.ok();
}

// A study recalculated silently with its stored options, as reopening it does.
struct Reaberto {
    bool ok = false;
    Graficos g;
    CaixasResultado caixas;
    InteracaoRoteirizada ui;
};
inline Reaberto Reabre(const Estudo& e) {
    Reaberto r;
    AplicaOpcoesAoEstado(e, r.g);
    r.g.Calculado = "Y";
    r.ok = Termina(Calcular(r.g, {e.grade, e.TxtAmostra, e.VidaMin}, e.EscalasUsuario == "Y", r.caixas, r.ui), r.ui);
    if (r.ok) Atualiza_Sobrevivencia(r.g, e.TxtGarantia, e.TxtVida, r.caixas);
    return r;
}

}  // namespace orv::teste
