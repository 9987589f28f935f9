// orvanta-cli chart: a recalculated study's chart, or the four-chart view, written to a PNG
// image or a PDF page by the charts' own draw routines.
#include <cstdio>
#include <string>

#include "argumentos.h"
#include "comandos.h"
#include "exportacao.h"
#include "fluxo.h"
#include "graficos_desenho.h"
#include "recalculo.h"

namespace orv::cli {
namespace {

// Draws one chart of a study, or all four, into an image or a page. The options are read and
// checked in full before the study is recalculated, so a wrong line costs no calculation. The
// recalculated study then supplies the chart's data, unit and title to Grava_Grafico. A file that
// cannot be written and a chart that stopped while being drawn are told apart by their exit codes,
// 2 and 1.
struct OpcoesGrafico {
    std::string estudo;
    std::string saida;
    int indice = GraficoSobrevivencia;
    int largura = LarguraPadraoPx;
};

bool LeOpcoes(const QStringList& argumentos, OpcoesGrafico& o, std::string& erro) {
    QCommandLineParser p;
    p.setApplicationDescription(QStringLiteral(
        "A chart of the recalculated study, or the four-chart view, as a PNG image (as on screen) or a PDF "
        "page (as on paper)."));
    const QCommandLineOption grafico(QStringLiteral("chart"), QStringLiteral("The chart to draw."),
                                     QStringLiteral("survivor|weibull|histogram|hazard|all"));
    const QCommandLineOption saida(QStringLiteral("o"), QStringLiteral("The output file, .png or .pdf."),
                                   QStringLiteral("FILE"));
    const QCommandLineOption largura(QStringLiteral("width"), QStringLiteral("Width of a PNG image in pixels."),
                                     QStringLiteral("PX"));
    p.addOptions({grafico, saida, largura});
    const auto estudo = LeLinhaComando(p, argumentos, "drawn", erro);
    if (!estudo) return false;
    o.estudo = *estudo;
    // An unknown name only sets `erro` and reading goes on; the later checks respect it, so the
    // first problem found is the one reported. Names must match exactly: "Weibull" is refused.
    if (p.isSet(grafico)) {
        const std::string v = Valor(p, QStringLiteral("chart"));
        if (v == "survivor") o.indice = GraficoSobrevivencia;
        else if (v == "weibull") o.indice = GraficoWeibull;
        else if (v == "histogram") o.indice = GraficoHistograma;
        else if (v == "hazard") o.indice = GraficoTaxaFalhas;
        else if (v == "all") o.indice = TodosOsGraficos;
        else erro = "--chart takes survivor, weibull, histogram, hazard or all";
    }
    if (erro.empty() && p.isSet(largura)) {
        const auto px = InteiroEntre(Valor(p, QStringLiteral("width")), 16, 20000);
        if (px) o.largura = *px;
        else erro = "--width takes a whole number of pixels from 16 to 20000";
    }
    // An absent -o and an empty one both arrive here as an empty path, so one test further down
    // covers the two.
    o.saida = Caminho(p, QStringLiteral("o"));
    if (!erro.empty()) return false;
    // Required options are checked last, so with neither --chart nor -o given the message names
    // --chart.
    if (!p.isSet(grafico)) erro = "--chart is required";
    else if (o.saida.empty()) erro = "-o FILE is required";
    else if (!TerminaEm(o.saida, ".png") && !TerminaEm(o.saida, ".pdf")) erro = "the output file must end in .png or .pdf";
    return erro.empty();
}

}  // namespace

int Grafico(const QStringList& argumentos) {
    OpcoesGrafico o;
    std::string erro;
    if (!LeOpcoes(argumentos, o, erro)) return ErroDeUso(erro);
    // The markers follow the study's warranty and specified-life times, as after a Refresh.
    const Resultado<EstudoRecalculado> recalculado = RecalculaComSobrevivencia(o.estudo);
    if (!recalculado) return TerminaComFalha(recalculado.falha());
    const EstudoRecalculado& rec = *recalculado;

    const ResultadoExportacao r = Grava_Grafico(rec.g, o.indice, rec.estudo.TxtUnidade, o.saida, o.largura, rec.estudo.TxtTitul);
    if (r.erro) {
        std::fprintf(stderr, "orvanta-cli: %s\n", r.erro->c_str());
        return ErroUso;
    }
    // Each chart that stopped is named on standard error, so in the four-chart view one run can
    // report several. A single one is enough to turn the exit code into DadosRecusados.
    for (const FalhaGrafico& f : r.falhas) std::fprintf(stderr, "orvanta-cli: chart stopped: %s\n", f.mensagem.c_str());
    return r.falhas.empty() ? Sucesso : DadosRecusados;
}

}  // namespace orv::cli
