// orvanta-cli chart: a recalculated study's chart, or the four-chart view, written to a PNG
// image or a PDF page by the charts' own draw routines.
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <QGuiApplication>

#include "argumentos.h"
#include "comandos.h"
#include "exportacao.h"
#include "fluxo.h"
#include "graficos_desenho.h"
#include "recalculo.h"

namespace orv::cli {
namespace {

struct OpcoesGrafico {
    std::string estudo;
    std::string saida;
    int indice = GraficoSobrevivencia;
    bool temGrafico = false;
    int largura = LarguraPadraoPx;
};

bool LeOpcoes(const std::vector<std::string>& args, OpcoesGrafico& o, std::string& erro) {
    const RegrasArgumentos regras{{"--chart", "-o", "--width"}, {}, "drawn"};
    auto trata = [&o](const std::string& a, const std::string& v) -> std::string {
        if (a == "--chart") {
            if (v == "survivor") o.indice = GraficoSobrevivencia;
            else if (v == "weibull") o.indice = GraficoWeibull;
            else if (v == "histogram") o.indice = GraficoHistograma;
            else if (v == "hazard") o.indice = GraficoTaxaFalhas;
            else if (v == "all") o.indice = TodosOsGraficos;
            else return "--chart takes survivor, weibull, histogram, hazard or all";
            o.temGrafico = true;
        } else if (a == "-o") {
            o.saida = v;
        } else {
            const auto largura = InteiroEntre(v, 16, 20000);
            if (!largura) return "--width takes a whole number of pixels from 16 to 20000";
            o.largura = *largura;
        }
        return {};
    };
    if (!PercorreArgumentos(args, regras, trata, o.estudo, erro)) return false;
    if (!o.temGrafico) erro = "--chart is required";
    else if (o.saida.empty()) erro = "-o FILE is required";
    else if (!TerminaEm(o.saida, ".png") && !TerminaEm(o.saida, ".pdf")) erro = "the output file must end in .png or .pdf";
    return erro.empty();
}

}  // namespace

int Grafico(const std::vector<std::string>& args) {
    OpcoesGrafico o;
    std::string erro;
    if (!LeOpcoes(args, o, erro)) return ErroDeUso(erro);
    EstudoRecalculado rec;
    if (const int rc = RecalculaEstudo(o.estudo, std::nullopt, std::nullopt, rec); rc != Sucesso) return rc;
    // The markers follow the study's warranty and specified-life times, as after a Refresh.
    Atualiza_Sobrevivencia(rec.g, rec.estudo.TxtGarantia, rec.estudo.TxtVida, rec.caixas);

    const auto app = AplicacaoGrafica();

    const ResultadoExportacao r = Grava_Grafico(rec.g, o.indice, rec.estudo.TxtUnidade, o.saida, o.largura);
    if (r.erro) {
        std::fprintf(stderr, "orvanta-cli: %s\n", r.erro->c_str());
        return ErroUso;
    }
    for (const FalhaGrafico& f : r.falhas) std::fprintf(stderr, "orvanta-cli: chart stopped: %s\n", f.mensagem.c_str());
    return r.falhas.empty() ? Sucesso : DadosRecusados;
}

}  // namespace orv::cli
