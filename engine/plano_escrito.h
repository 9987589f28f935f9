// The demonstration test plan as a request, its trade-off of units against test time, and its
// answer written in one language: the one form that the window's dialog shows and orvanta-cli plan
// prints. No Qt here.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "decisoes.h"
#include "detalhes_tabelas.h"
#include "idioma.h"
#include "numeros.h"

namespace orv {

// What the plan is asked for: exactly one of the test time each unit runs and the units on test.
struct PedidoPlano {
    double beta = 0.0, confiabilidade = 0.0, missao = 0.0, confianca = 0.0;
    std::optional<double> tempoEnsaio, unidades;
    double falhas = 0.0;
    std::string unidade;  // the time unit, written after every time; empty: none
};

// The units for the test time given, or the test time for the units given.
PlanoDemonstracao Resolve_Plano(const PedidoPlano& p);

// Why valid inputs give no plan (a motivo other than Valido and the checks of the inputs): too
// many units, a test time too long to write, numbers too large to compute, a search that stopped.
const Texto& Texto_Sem_Plano(const PedidoPlano& p, MotivoDecisao motivo);

// Test times of the trade-off table, as multiples of the mission time.
inline constexpr double MultiplosMissao[] = {0.25, 0.5, 1, 1.5, 2, 3, 5};

struct LinhaTrocaPlano {
    double multiplo = 0.0, tempo = 0.0;
    PlanoDemonstracao plano;  // the units for that test time; not valid when too many are needed
};
std::vector<LinhaTrocaPlano> Troca_Plano(const PedidoPlano& p);

struct PlanoEscrito {
    std::string titulo;
    std::vector<std::pair<std::string, std::string>> entradas;  // caption, value; the given side last
    std::pair<std::string, std::string> resposta;               // the units needed or the time to run
    std::string frase;      // what to do, in words
    std::string conclusao;  // what such a test shows
    TabelaDetalhes troca;   // units against test time, with the total test time of each
};

// A valid plan in words and numbers (7 significant digits with the separator, whole units), each
// time followed by the request's unit and the table's time columns headed with it.
PlanoEscrito Escreve_Plano(const PedidoPlano& p, const PlanoDemonstracao& plano, Idioma idioma,
                           char separador = SeparadorDecimal());

}  // namespace orv
