// The demonstration test plan written out.
#include "plano_escrito.h"

#include <cstdio>

#include "textos.h"

namespace orv {
namespace {

// Counts are written in full, never with an exponent: 12345678 units stay "12345678", where the
// 7-digit form would give "1.234568E+07".
std::string Inteiro(double v) {
    char t[64];
    std::snprintf(t, sizeof t, "%.0f", v);
    return t;
}

}  // namespace

// A test time in the request makes the number of units the unknown; without one the units are
// given and the time is solved for. An absent number of units is passed on as 0.
PlanoDemonstracao Resolve_Plano(const PedidoPlano& p) {
    return p.tempoEnsaio ? Unidades_Necessarias(p.beta, p.confiabilidade, p.missao, p.confianca, *p.tempoEnsaio, p.falhas)
                         : Tempo_Necessario(p.beta, p.confiabilidade, p.missao, p.confianca, p.unidades.value_or(0.0),
                                            p.falhas);
}

// The default case splits on the same test as Resolve_Plano, so the text speaks of the quantity
// that was being solved for.
const Texto& Texto_Sem_Plano(const PedidoPlano& p, MotivoDecisao motivo) {
    switch (motivo) {
    case MotivoDecisao::FalhaNumerica: return textos::SemPlanoNumerico;
    case MotivoDecisao::BuscaInterrompida: return textos::SemPlanoBusca;
    default: return p.tempoEnsaio ? textos::SemPlanoUnidades : textos::SemPlanoTempo;
    }
}

// The units are solved afresh for each multiple of the mission, whichever quantity the request
// gave: a mission of 100 and a multiple of 2 ask for a test time of 200. Rows without a plan are
// kept, with their reason.
std::vector<LinhaTrocaPlano> Troca_Plano(const PedidoPlano& p) {
    std::vector<LinhaTrocaPlano> linhas;
    for (const double m : MultiplosMissao) {
        const double x = m * p.missao;
        linhas.push_back({m, x, Unidades_Necessarias(p.beta, p.confiabilidade, p.missao, p.confianca, x, p.falhas)});
    }
    return linhas;
}

// Expects a plan that has its values: plano is written without asking valido(), unlike the rows of
// the table. It should come from the same request, since p.tempoEnsaio decides which of its two
// numbers is the answer.
PlanoEscrito Escreve_Plano(const PedidoPlano& p, const PlanoDemonstracao& plano, Idioma idioma, char separador) {
    const auto t = [idioma](const Texto& texto) { return std::string(texto.em(idioma)); };
    const auto g7 = [separador](double v) { return TextoGeral7(v, separador); };
    const auto porcento = [&g7](double fracao) { return g7(100 * fracao) + " %"; };
    // The blank belongs to the unit, so a time without a unit ends right after its digits.
    const std::string unidade = p.unidade.empty() ? "" : " " + p.unidade;
    const auto tempo = [&g7, &unidade](double v) { return g7(v) + unidade; };
    const auto cabecalho = [&p](const std::string& c) { return p.unidade.empty() ? c : c + " (" + p.unidade + ")"; };

    PlanoEscrito e;
    e.titulo = t(textos::PlanoCabecalho);
    e.entradas = {
        {t(textos::PlanoLinhaForma), g7(p.beta)},
        {t(textos::PlanoLinhaConfiabilidade), Preenche(t(textos::PlanoNaMissao), {porcento(p.confiabilidade), tempo(p.missao)})},
        {t(textos::PlanoLinhaConfianca), porcento(p.confianca)},
        {t(textos::PlanoLinhaFalhas), Inteiro(p.falhas)},
    };
    // Both numbers are read from the plan; the branches below put the given one among the inputs
    // and the solved one in the answer.
    const std::string n = Inteiro(plano.unidades), x = tempo(plano.tempoEnsaio);
    if (p.tempoEnsaio) {
        e.entradas.emplace_back(t(textos::PlanoLinhaTempo), x);
        e.resposta = {t(textos::PlanoLinhaNecessarias), n};
        e.frase = Preenche(t(plano.unidades == 1 ? textos::EnsaieUmaUnidade : textos::EnsaieUnidades), {n, x});
    } else {
        e.entradas.emplace_back(t(textos::PlanoLinhaEmEnsaio), n);
        e.resposta = {t(textos::PlanoLinhaTempo), x};
        e.frase = plano.unidades == 1 ? Preenche(t(textos::FuncioneUma), {x}) : Preenche(t(textos::FuncioneCada), {n, x});
    }
    const Texto& conclusao = p.falhas == 0   ? textos::ConclusaoNenhuma
                             : p.falhas == 1 ? textos::ConclusaoUma
                                             : textos::ConclusaoVarias;
    e.conclusao =
        Preenche(t(conclusao), {porcento(p.confiabilidade), tempo(p.missao), porcento(p.confianca), Inteiro(p.falhas)});

    TabelaDetalhes& tab = e.troca;
    tab.titulo = p.falhas == 1 ? t(textos::TrocaTituloUma) : Preenche(t(textos::TrocaTitulo), {Inteiro(p.falhas)});
    tab.cabecalho = {cabecalho(t(textos::TrocaTempo)), t(textos::TrocaMultiplo), t(textos::Unidades),
                     cabecalho(t(textos::TrocaTotal))};
    // Flags rather than notes added in the loop, so each note appears once however many rows lack
    // a number.
    bool semUnidades = false, semCalculo = false;
    for (const LinhaTrocaPlano& l : Troca_Plano(p)) {
        if (l.plano.valido())
            tab.linhas.push_back({g7(l.tempo), g7(l.multiplo), Inteiro(l.plano.unidades), g7(l.plano.unidades * l.tempo)});
        else
            tab.linhas.push_back({g7(l.tempo), g7(l.multiplo), "", ""});
        // A count too large to give is told apart from a calculation that failed; both leave the
        // last two cells empty.
        if (l.plano.motivo == MotivoDecisao::GrandeDemais) semUnidades = true;
        else if (!l.plano.valido()) semCalculo = true;
    }
    if (semUnidades) tab.notas.push_back(t(textos::TrocaSemUnidades));
    if (semCalculo) tab.notas.push_back(t(textos::TrocaSemCalculo));
    return e;
}

}  // namespace orv
