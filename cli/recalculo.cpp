// Reading and silently recalculating a study for the command-line tool.
#include "recalculo.h"

#include <cstdio>
#include <vector>

#include "comandos.h"
#include "fluxo.h"
#include "textos.h"

namespace orv::cli {
namespace {

// Recalculation never asks: the options come from the study or the command line.
class InteracaoSilenciosa : public Interacao {
public:
    std::int16_t Pede_Pearson(float) override { return -1; }
    MetodoEstimacao Escolhe_Metodo() override { return MetodoEstimacao::Verossimilhanca; }
};

// Standard input read as a study file is: at most TamanhoMaximoEstudo bytes.
LeituraEstudo LeEntradaPadrao() {
    std::string conteudo;
    char bloco[65536];
    for (std::size_t n; (n = std::fread(bloco, 1, sizeof bloco, stdin)) > 0;) {
        conteudo.append(bloco, n);
        if (conteudo.size() > TamanhoMaximoEstudo) {
            LeituraEstudo r;
            r.resultado = Falha(CodigoFalha::EntradaPadraoGrande, {std::to_string(TamanhoMaximoEstudo)});
            return r;
        }
    }
    if (std::ferror(stdin)) {
        LeituraEstudo r;
        r.resultado = Falha(CodigoFalha::EntradaPadraoIlegivel);
        return r;
    }
    return Le_Estudo_Texto(conteudo);
}

}  // namespace

std::string LinhasFalha(const Falha& falha) {
    if (TipoDeFalha(falha.codigo) != TipoFalha::Entrada)
        return std::string(textos::ErroLeitura) + "\n" + DescreveFalha(falha) + "\n";
    // The message's LF CR line break becomes a plain newline on the terminal.
    const std::string m = MensagemFalha(falha);
    std::string linhas;
    for (std::size_t i = 0; i < m.size(); ++i) {
        if (m[i] == '\r' && i > 0 && m[i - 1] == '\n') continue;
        linhas += m[i];
    }
    return linhas + "\n";
}

int SaidaFalha(const Falha& falha) { return TipoDeFalha(falha.codigo) == TipoFalha::Entrada ? DadosRecusados : ErroUso; }

int TerminaComFalha(const Falha& falha) {
    std::fputs(LinhasFalha(falha).c_str(), stderr);
    return SaidaFalha(falha);
}

Resultado<EstudoRecalculado> RecalculaComSobrevivencia(const std::string& caminho) {
    Resultado<EstudoRecalculado> r = RecalculaEstudo(caminho, std::nullopt, std::nullopt);
    if (r) Atualiza_Sobrevivencia(r->g.dados, r->g.resultados, r->g.opcoes, r->estudo.TxtGarantia, r->estudo.TxtVida, r->caixas);
    return r;
}

Resultado<EstudoRecalculado> RecalculaEstudo(const std::string& caminho, const std::optional<MetodoEstimacao>& metodo,
                                             const std::optional<std::int16_t>& limite, const std::string& origem,
                                             const std::optional<float>& forma, double confiancaWeibayes) {
    const LeituraEstudo leitura = caminho == EntradaPadrao ? LeEntradaPadrao() : Le_Estudo(caminho);
    if (!leitura.ok()) return leitura.falha();
    EstudoRecalculado r;
    r.estudo = leitura.estudo;
    const Estudo& e = r.estudo;
    Graficos& g = r.g;

    AplicaLeituraAoEstado(leitura, g);
    const bool manterEscalas = e.Calculado == SimNao::Sim && e.EscalasUsuario == SimNao::Sim;
    g.opcoes.Calculado = SimNao::Sim;
    if (metodo) g.opcoes.Metodo = *metodo;
    if (limite) g.opcoes.LimitePearson = *limite;
    if (forma) g.opcoes.BetaWeibayes = *forma;
    g.opcoes.ConfiancaWeibayes = confiancaWeibayes;

    EntradaCalculo entrada{e.grade, e.TxtAmostra, e.VidaMin};
    // No one to ask here: the rows the window would ask about are told, and the run goes on
    // with the rows as read.
    if (const std::vector<LinhaNaoLida> linhas = Linhas_Nao_Lidas(entrada); !linhas.empty())
        std::fprintf(stderr, "orvanta-cli: warning: %s%s", origem.empty() ? "" : (origem + ": ").c_str(),
                     Texto_Linhas_Nao_Lidas(linhas, Idioma::Ingles, linhas.size(), '.').c_str());
    r.caixas.LimpaTabela();
    InteracaoSilenciosa ui;
    if (const Resultado<void> calculado = Calcular(g, entrada, manterEscalas, r.caixas, ui); !calculado)
        return calculado.falha();
    return r;
}

DetalhesAnalise DetalhesDoEstudo(const EstudoRecalculado& r, double confianca) {
    const EntradaCalculo entrada{r.estudo.grade, r.estudo.TxtAmostra, r.estudo.VidaMin};
    return Calcula_Detalhes(r.g, Pontos_Da_Entrada(entrada), confianca);
}

}  // namespace orv::cli
