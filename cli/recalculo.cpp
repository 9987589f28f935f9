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
            r.resultado = Falha(CodigoFalha::EntradaPadraoGrande, {TextoTamanho(TamanhoMaximoEstudo)});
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
    Resultado<LinhasDaGrade> linhas = Le_Tabela(caminho);
    if (!linhas) return linhas.falha();
    return Estudo_Da_Tabela(std::move(*linhas), titulo.empty() ? Titulo_Da_Tabela(caminho) : titulo, unidade);
}

namespace {

// A message's LF CR line breaks as plain newlines, for the terminal.
std::string ParaTerminal(const std::string& m) {
    std::string linhas;
    for (std::size_t i = 0; i < m.size(); ++i) {
        if (m[i] == '\r' && i > 0 && m[i - 1] == '\n') continue;
        linhas += m[i];
    }
    return linhas;
}

}  // namespace

std::string LinhasFalha(const Falha& falha) {
    switch (TipoDeFalha(falha.codigo)) {
        case TipoFalha::Entrada: return ParaTerminal(MensagemFalha(falha)) + "\n";
        // Headed as the window heads a file it could not write.
        case TipoFalha::Gravacao:
            return ParaTerminal(Mensagem_Dupla(textos::ErroGravacao)) + "\n" + DescreveFalha(falha) + "\n";
        default: return std::string(textos::ErroLeitura) + "\n" + DescreveFalha(falha) + "\n";
    }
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
    LeituraEstudo leitura = caminho == EntradaPadrao ? LeEntradaPadrao()
                            : E_Tabela(caminho)     ? LeTabela(caminho)
                                                    : Le_Estudo(caminho);
    if (!leitura.ok()) return leitura.falha();
    EstudoRecalculado r;
    AplicaLeituraAoEstado(leitura, r.g);
    r.estudo = std::move(leitura.estudo);
    const Estudo& e = r.estudo;
    Graficos& g = r.g;

    const bool manterEscalas = e.Calculado == SimNao::Sim && e.EscalasUsuario == SimNao::Sim;
    if (forma) g.opcoes.BetaWeibayes = *forma;
    g.opcoes.ConfiancaWeibayes = confiancaWeibayes;

    // No one to ask here: the rows the window would ask about are told, and the run goes on
    // with the rows as read.
    if (const std::vector<LinhaNaoLida> linhas = Linhas_Nao_Lidas({e.grade, e.TxtAmostra, e.VidaMin}); !linhas.empty())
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
