// orvanta-cli chart: a recalculated study's chart, or the four-chart view, written to a PNG
// image or a PDF page by the charts' own draw routines.
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <QGuiApplication>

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
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        const bool temValor = i + 1 < args.size();
        if (a == "--chart" || a == "-o" || a == "--width") {
            if (!temValor) {
                erro = a + " needs a value";
                return false;
            }
            const std::string& v = args[++i];
            if (a == "--chart") {
                if (v == "survivor") o.indice = GraficoSobrevivencia;
                else if (v == "weibull") o.indice = GraficoWeibull;
                else if (v == "histogram") o.indice = GraficoHistograma;
                else if (v == "hazard") o.indice = GraficoTaxaFalhas;
                else if (v == "all") o.indice = TodosOsGraficos;
                else {
                    erro = "--chart takes survivor, weibull, histogram, hazard or all";
                    return false;
                }
                o.temGrafico = true;
            } else if (a == "-o") {
                o.saida = v;
            } else {
                const bool digitos = !v.empty() && v.size() <= 5 && v.find_first_not_of("0123456789") == std::string::npos;
                o.largura = digitos ? std::stoi(v) : 0;
                if (o.largura < 16 || o.largura > 20000) {
                    erro = "--width takes a whole number of pixels from 16 to 20000";
                    return false;
                }
            }
        } else if (!a.empty() && a[0] == '-') {
            erro = "unknown option " + a;
            return false;
        } else if (o.estudo.empty()) {
            o.estudo = a;
        } else {
            erro = "only one study can be drawn";
            return false;
        }
    }
    if (o.estudo.empty()) erro = "no study given";
    else if (!o.temGrafico) erro = "--chart is required";
    else if (o.saida.empty()) erro = "-o FILE is required";
    else {
        const std::string ext = o.saida.size() >= 4 ? o.saida.substr(o.saida.size() - 4) : "";
        std::string e;
        for (char c : ext) e += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (e != ".png" && e != ".pdf") erro = "the output file must end in .png or .pdf";
    }
    return erro.empty();
}

}  // namespace

int Grafico(const std::vector<std::string>& args) {
    OpcoesGrafico o;
    std::string erro;
    if (!LeOpcoes(args, o, erro)) {
        std::fprintf(stderr, "orvanta-cli: %s\n", erro.c_str());
        Uso(stderr);
        return ErroUso;
    }
    EstudoRecalculado rec;
    if (const int rc = RecalculaEstudo(o.estudo, std::nullopt, std::nullopt, rec); rc != Sucesso) return rc;
    // The markers follow the study's warranty and specified-life times, as after a Refresh.
    Atualiza_Sobrevivencia(rec.g, rec.estudo.TxtGarantia, rec.estudo.TxtVida, rec.caixas);

    // Fonts and painting need a GUI application, never a window.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char nome[] = "orvanta-cli";
    static char* argv[] = {nome, nullptr};
    QGuiApplication app(argc, argv);

    const ResultadoExportacao r = Grava_Grafico(rec.g, o.indice, rec.estudo.TxtUnidade, o.saida, o.largura);
    if (r.erro) {
        std::fprintf(stderr, "orvanta-cli: %s\n", r.erro->c_str());
        return ErroUso;
    }
    for (const FalhaGrafico& f : r.falhas) std::fprintf(stderr, "orvanta-cli: chart stopped: %s\n", f.mensagem.c_str());
    return r.falhas.empty() ? Sucesso : DadosRecusados;
}

}  // namespace orv::cli
