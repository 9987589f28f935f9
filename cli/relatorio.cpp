// orvanta-cli report: the printed report of a recalculated study written to a PDF file, by the
// same drawing code as the Print command.
#include <cctype>
#include <cstdio>
#include <string>
#include <vector>

#include <QGuiApplication>

#include "argumentos.h"
#include "comandos.h"
#include "fluxo.h"
#include "numeros.h"
#include "papel.h"
#include "recalculo.h"
#include "relatorio.h"

namespace orv::cli {
namespace {

struct OpcoesRelatorio {
    std::string estudo;
    std::string saida;
    int idioma = 0;
    int copias = 1;
};


bool LeOpcoes(const std::vector<std::string>& args, OpcoesRelatorio& o, std::string& erro) {
    const RegrasArgumentos regras{{"-o", "--language", "--copies"}, {}, "reported"};
    auto trata = [&o](const std::string& a, const std::string& v) -> std::string {
        if (a == "-o") {
            o.saida = v;
        } else if (a == "--language") {
            if (v == "en") o.idioma = 0;
            else if (v == "pt") o.idioma = 1;
            else return "--language takes en or pt";
        } else {
            // Whole copies only; zero would write nothing and is refused rather than reported done.
            const auto copias = InteiroEntre(v, 1, 50);
            if (!copias) return "--copies takes a whole number from 1 to 50";
            o.copias = *copias;
        }
        return {};
    };
    if (!PercorreArgumentos(args, regras, trata, o.estudo, erro)) return false;
    if (o.saida.empty()) erro = "-o FILE.pdf is required";
    else if (!TerminaEm(o.saida, ".pdf")) erro = "the output file must end in .pdf";
    return erro.empty();
}

}  // namespace

int Relatorio(const std::vector<std::string>& args) {
    OpcoesRelatorio o;
    std::string erro;
    if (!LeOpcoes(args, o, erro)) return ErroDeUso(erro);
    EstudoRecalculado rec;
    if (const int rc = RecalculaEstudo(o.estudo, std::nullopt, std::nullopt, rec); rc != Sucesso) return rc;
    // The survival rows and markers of a Refresh, as the window has them before printing.
    Atualiza_Sobrevivencia(rec.g, rec.estudo.TxtGarantia, rec.estudo.TxtVida, rec.caixas);

    DadosRelatorio d;
    d.TxtTitul = rec.estudo.TxtTitul;
    d.TxtAmostra = rec.estudo.TxtAmostra;
    d.TxtUnidade = rec.estudo.TxtUnidade;
    d.TxtGarantia = rec.estudo.TxtGarantia;
    d.TxtVida = rec.estudo.TxtVida;
    d.caixas = rec.caixas;
    d.idioma = o.idioma;

    const auto app = AplicacaoGrafica();

    if (const std::optional<FalhaImpressao> f = Grava_Relatorio_Pdf(o.saida, rec.g, d, o.copias, PapelPadraoLocal())) {
        std::fprintf(stderr, "orvanta-cli: ERROR: %s\n", f->descricao.c_str());
        // A chart that cannot be drawn is data the report refuses; the rest is a file failure.
        return f->grafico ? DadosRecusados : ErroUso;
    }
    return Sucesso;
}

}  // namespace orv::cli
