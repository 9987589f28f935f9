// Reading and silently recalculating a study for the command-line tool.
#include "recalculo.h"

#include <cstdio>
#include <vector>

#include "comandos.h"
#include "comparacao_escrita.h"
#include "fluxo.h"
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
            r.erro = "standard input: larger than " + std::to_string(TamanhoMaximoEstudo) + " bytes, not a study";
            return r;
        }
    }
    if (std::ferror(stdin)) {
        LeituraEstudo r;
        r.erro = "standard input could not be read";
        return r;
    }
    return Le_Estudo_Texto(conteudo);
}

}  // namespace

int RecalculaEstudo(const std::string& caminho, const std::optional<std::string>& metodo,
                    const std::optional<std::int16_t>& limite, EstudoRecalculado& r) {
    std::string erro;
    const int rc = RecalculaEstudoQuieto(caminho, metodo, limite, r, erro);
    std::fputs(erro.c_str(), stderr);
    return rc;
}

int RecalculaEstudoQuieto(const std::string& caminho, const std::optional<std::string>& metodo,
                          const std::optional<std::int16_t>& limite, EstudoRecalculado& r, std::string& erro,
                          const std::string& origem) {
    const LeituraEstudo leitura = caminho == EntradaPadrao ? LeEntradaPadrao() : Le_Estudo(caminho);
    if (!leitura.ok()) {
        erro = std::string(textos::ErroLeitura) + "\n" + *leitura.erro + "\n";
        return ErroUso;
    }
    r.estudo = leitura.estudo;
    const Estudo& e = r.estudo;
    Graficos& g = r.g;

    AplicaLeituraAoEstado(leitura, g);
    const bool manterEscalas = e.Calculado == "Y" && e.EscalasUsuario == "Y";

    EntradaCalculo entrada{e.grade, e.TxtAmostra, e.VidaMin};
    // No one to ask here: the rows the window would ask about are told, and the run goes on
    // with the rows as read.
    if (const std::vector<LinhaNaoLida> linhas = Linhas_Nao_Lidas(entrada); !linhas.empty())
        std::fprintf(stderr, "orvanta-cli: warning: %s%s", origem.empty() ? "" : (origem + ": ").c_str(),
                     Texto_Linhas_Nao_Lidas(linhas, Idioma::Ingles, linhas.size(), '.').c_str());
    std::vector<std::string> mensagens;
    if (!Recalcula_Quieto(g, e, metodo, limite, manterEscalas, r.caixas, mensagens)) {
        // The message's LF CR line break becomes a plain newline on the terminal.
        for (const std::string& m : mensagens) {
            std::string linhas;
            for (std::size_t i = 0; i < m.size(); ++i) {
                if (m[i] == '\r' && i > 0 && m[i - 1] == '\n') continue;
                linhas += m[i];
            }
            erro += linhas + "\n";
        }
        return DadosRecusados;
    }
    return Sucesso;
}

DetalhesAnalise DetalhesDoEstudo(const EstudoRecalculado& r, double confianca) {
    const EntradaCalculo entrada{r.estudo.grade, r.estudo.TxtAmostra, r.estudo.VidaMin};
    return Calcula_Detalhes(r.g, Pontos_Da_Entrada(entrada), confianca);
}

}  // namespace orv::cli
