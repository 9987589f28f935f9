// Any bytes as a study: parsed, then every number read and the whole analysis run silently, as
// the command-line tool does, with both methods and a life-period threshold; then the survival
// rows. Nothing may crash, hang or read outside the arrays.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "analise.h"
#include "detalhes.h"
#include "detalhes_tabelas.h"
#include "estudo.h"
#include "fluxo.h"
#include "numeros.h"

namespace {

// The language of a run's texts, from the input's length: both are written.
orv::Idioma IdiomaDaEntrada(std::size_t tamanho) { return tamanho % 2 == 0 ? orv::Idioma::Ingles : orv::Idioma::Portugues; }

class Silenciosa : public orv::Interacao {
public:
    std::int16_t Pede_Pearson(float) override { return 50; }
    orv::MetodoEstimacao Escolhe_Metodo() override { return orv::MetodoEstimacao::Verossimilhanca; }
};

}  // namespace

namespace {

// The details of a run: every number present is finite, every interval ordered, the best
// minimum life inside [0, first listed time); then written as text in both languages.
void Detalhes(const orv::Graficos& g, const orv::EntradaCalculo& entrada, std::size_t tamanho) {
    const std::vector<orv::PontoDado> pontos = orv::Pontos_Da_Entrada(entrada);
    const double nivel = 0.5 + static_cast<double>(tamanho % 49) / 100.0;
    const orv::DetalhesAnalise d = orv::Calcula_Detalhes(g, pontos, nivel, {static_cast<double>(tamanho % 101)});
    auto finito = [](double v) {
        if (!std::isfinite(v)) std::abort();
    };
    auto intervalo = [&](const orv::Resultado<orv::Intervalo>& i) {
        if (!i) return;
        finito(i->inferior);
        finito(i->superior);
        if (i->inferior > i->superior) std::abort();
    };
    // A likelihood-ratio interval may be open at either end; the ends found are finite and ordered.
    auto razao = [&](const orv::Resultado<orv::IntervaloRazao>& i) {
        if (!i) return;
        if (i->inferior) finito(*i->inferior);
        if (i->superior) finito(*i->superior);
        if (const auto fechado = i->Fechado(); fechado && fechado->inferior > fechado->superior) std::abort();
    };
    for (const auto* r : {&d.rry, &d.rrx})
        if (*r) {
            finito((*r)->beta);
            finito((*r)->eta);
        }
    if (d.mle) {
        finito(d.mle->beta);
        finito(d.mle->eta);
        finito(d.mle->logVerossimilhanca);
        razao(d.mle->razaoBeta);
        razao(d.mle->razaoEta);
        for (const orv::VidaB& b : d.mle->vidasB) {
            if (b.tempo) finito(*b.tempo);
            intervalo(b.fisher);
        }
    }
    for (const orv::VidaB& b : d.vidasBRegressao)
        if (b.tempo) finito(*b.tempo);
    if (d.melhorVidaMinima && !pontos.empty() &&
        !(d.melhorVidaMinima->vidaMinima >= 0 && d.melhorVidaMinima->vidaMinima < pontos.front().tempo))
        std::abort();
    const orv::DetalhesEscritos escritos = orv::Escreve_Detalhes(d, {"t", "h"}, IdiomaDaEntrada(tamanho), ',');
    for (const orv::TabelaDetalhes& t : escritos.tabelas)
        for (const auto& linha : t.linhas)
            if (linha.size() != t.cabecalho.size()) std::abort();
    (void)orv::Texto_Tabulado(escritos);
    (void)orv::Texto_Alinhado(escritos);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
    const std::string conteudo(reinterpret_cast<const char*>(dados), tamanho);
    (void)orv::Le_Numero(conteudo);
    const orv::LeituraEstudo r = orv::Le_Estudo_Texto(conteudo);
    if (!r.ok()) return 0;
    const orv::Estudo& e = r.estudo;
    (void)orv::Texto_Linhas_Nao_Lidas(orv::Linhas_Nao_Lidas({e.grade, e.TxtAmostra, e.VidaMin}), IdiomaDaEntrada(tamanho));
    for (const orv::MetodoEstimacao metodo : {orv::MetodoEstimacao::Verossimilhanca, orv::MetodoEstimacao::Grafico}) {
        orv::Graficos g;
        orv::AplicaOpcoesAoEstado(e, g.opcoes, g.config);
        g.opcoes.Calculado = (tamanho % 2) ? orv::SimNao::Sim : orv::SimNao::Nao;
        g.opcoes.Metodo = metodo;
        orv::CaixasResultado caixas;
        Silenciosa ui;
        if (!orv::Calcular(g, {e.grade, e.TxtAmostra, e.VidaMin}, e.EscalasUsuario == orv::SimNao::Sim, caixas, ui))
            continue;
        // The invariants the charts and the report rely on after a successful run.
        const orv::ConjuntoDados& d = g.dados;
        // A point per failure row of ranked data (two at least, or no line); inspection data mark
        // Turnbull's estimate, at most both ends of each row's interval.
        if (d.NumDados() > d.TamAmostra || d.UnidadesListadas() > d.TamAmostra) std::abort();
        if (d.Intervalos ? d.NumFalhas() > 2 * d.NumDados() : (d.NumFalhas() < 2 || d.NumFalhas() > d.NumDados()))
            std::abort();
        if (d.PostoMediano.size() != d.Tempos.size()) std::abort();
        bool algum = false;
        for (int k = 1; k <= 3; ++k) {
            if (g.resultados.Beta[k] > 0) {
                algum = true;
                if (!(g.resultados.Eta[k] > 0)) std::abort();
            }
        }
        if (!algum) std::abort();
        (void)orv::Atualiza_Sobrevivencia(g.dados, g.resultados, g.opcoes, e.TxtGarantia, e.TxtVida, caixas);
        if (d.NumFalhas() >= 1) (void)orv::Calc_Confiabilidade(g.dados, g.resultados, d.Tempos[1], "Vida", caixas);
        if (metodo == orv::MetodoEstimacao::Grafico) Detalhes(g, {e.grade, e.TxtAmostra, e.VidaMin}, tamanho);
    }
    return 0;
}
