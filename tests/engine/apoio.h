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
    for (const auto& [t, rotulo] : pontos) g.dados.Pontos.push_back({t, std::string(rotulo) == "SUSP"});
    g.dados.TamAmostra = N;
    g.dados.VidaMinima = vidaMinima;
    return g;
}

// Room for n failures (times and ranks 1..n, all 0) in a data set built by hand.
inline void ComFalhas(ConjuntoDados& d, int n) {
    d.Tempos.assign(static_cast<std::size_t>(n) + 1, 0.0f);
    d.PostoMediano.assign(static_cast<std::size_t>(n) + 1, 0.0f);
}

// Sorted state with ranks computed, ready for a fit.
inline Graficos Ranqueado(std::initializer_list<std::pair<float, const char*>> pontos, int N, float vidaMinima = 0.0f) {
    Graficos g = Estado(pontos, N, vidaMinima);
    Calcula_Postos(g.dados);
    return g;
}

// Answers the run's questions from a script and records the messages its failures become.
class InteracaoRoteirizada : public Interacao {
public:
    std::int16_t limite = -1;
    std::int16_t metodo = 0;  // 0 graphical, 1 maximum likelihood, 2 Weibayes with `forma`
    float forma = 0.0f;
    int perguntasLimite = 0;
    int perguntasMetodo = 0;
    std::vector<std::string> mensagens;
    std::int16_t Pede_Pearson(float) override { ++perguntasLimite; return limite; }
    MetodoEstimacao Escolhe_Metodo() override {
        ++perguntasMetodo;
        if (metodo == 2) return MetodoEstimacao::Weibayes;
        return metodo == 1 ? MetodoEstimacao::Verossimilhanca : MetodoEstimacao::Grafico;
    }
    float Forma_Weibayes() override { return forma; }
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
    AplicaOpcoesAoEstado(e, r.g.opcoes, r.g.config);
    r.g.opcoes.Calculado = SimNao::Sim;
    r.ok = Termina(Calcular(r.g, {e.grade, e.TxtAmostra, e.VidaMin}, e.EscalasUsuario == SimNao::Sim, r.caixas, r.ui),
                   r.ui);
    if (r.ok) Atualiza_Sobrevivencia(r.g.dados, r.g.resultados, r.g.opcoes, e.TxtGarantia, e.TxtVida, r.caixas);
    return r;
}

}  // namespace orv::teste
