// Reading and silently recalculating a study for the command-line tool.
#include "recalculo.h"

#include <cstdio>
#include <vector>

#include "comandos.h"
#include "comparacao_escrita.h"
#include "csv.h"
#include "fluxo.h"
#include "numeros.h"
#include "textos.h"

namespace orv::cli {
namespace {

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

// A data table as a study read whole.
LeituraEstudo LeTabela(const std::string& caminho) {
    LeituraEstudo r;
    Resultado<Estudo> e = EstudoDeTabela(caminho);
    if (!e) {
        r.resultado = e.falha();
        return r;
    }
    r.estudo = std::move(*e);
    r.TamAmostra = static_cast<std::int64_t>(Val(r.estudo.TxtAmostra));
    r.linhasCabecalho = 5;
    r.caixasLidas = r.coresLidas = r.opcoesLidas = true;
    return r;
}

}  // namespace

Resultado<Estudo> EstudoDeTabela(const std::string& caminho, const std::string& titulo, const std::string& unidade) {
    Resultado<std::vector<LinhaGrade>> linhas = Le_Tabela(caminho);
    if (!linhas) return linhas.falha();
    Estudo e;
    if (titulo.empty()) {
        const std::size_t barra = caminho.find_last_of('/');
        e.TxtTitul = caminho.substr(barra == std::string::npos ? 0 : barra + 1);
        if (const std::size_t ponto = e.TxtTitul.find_last_of('.'); ponto != std::string::npos && ponto > 0)
            e.TxtTitul.erase(ponto);
    } else {
        e.TxtTitul = titulo;
    }
    if (!unidade.empty()) e.TxtUnidade = unidade;
    // The units of the rows, summed as the run counts them: a sum past what a study holds is the
    // run's sample-size message, not an overflow.
    double unidades = 0.0;
    for (const LinhaGrade& l : *linhas) unidades += l.quantidade.empty() ? 1.0 : Val(l.quantidade);
    char texto[64];
    std::snprintf(texto, sizeof texto, "%.0f", unidades);
    e.TxtAmostra = texto;
    e.grade = std::move(*linhas);
    return e;
}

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

int SaidaFalha(const Falha& falha) {
    // Regression or a life-period split asked of inspection data is an option the data cannot
    // take, as a wrong argument is.
    if (falha.codigo == CodigoFalha::IntervalosSoVerossimilhanca) return ErroUso;
    return TipoDeFalha(falha.codigo) == TipoFalha::Entrada ? DadosRecusados : ErroUso;
}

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
    const LeituraEstudo leitura = caminho == EntradaPadrao ? LeEntradaPadrao()
                                  : E_Tabela(caminho)     ? LeTabela(caminho)
                                                          : Le_Estudo(caminho);
    if (!leitura.ok()) return leitura.falha();
    EstudoRecalculado r;
    r.estudo = leitura.estudo;
    const Estudo& e = r.estudo;
    Graficos& g = r.g;

    AplicaLeituraAoEstado(leitura, g);
    const bool manterEscalas = e.Calculado == SimNao::Sim && e.EscalasUsuario == SimNao::Sim;
    if (forma) g.opcoes.BetaWeibayes = *forma;
    g.opcoes.ConfiancaWeibayes = confiancaWeibayes;

    EntradaCalculo entrada{e.grade, e.TxtAmostra, e.VidaMin};
    // No one to ask here: the rows the window would ask about are told, and the run goes on
    // with the rows as read.
    if (const std::vector<LinhaNaoLida> linhas = Linhas_Nao_Lidas(entrada); !linhas.empty())
        std::fprintf(stderr, "orvanta-cli: warning: %s%s", origem.empty() ? "" : (origem + ": ").c_str(),
                     Texto_Linhas_Nao_Lidas(linhas, Idioma::Ingles, linhas.size(), '.').c_str());
    if (const Resultado<void> calculado = Recalcula_Quieto(g, e, metodo, limite, manterEscalas, r.caixas); !calculado)
        return calculado.falha();
    return r;
}

DetalhesAnalise DetalhesDoEstudo(const EstudoRecalculado& r, double confianca) {
    const EntradaCalculo entrada{r.estudo.grade, r.estudo.TxtAmostra, r.estudo.VidaMin};
    return Calcula_Detalhes(r.g, Pontos_Da_Entrada(entrada), confianca);
}

}  // namespace orv::cli
