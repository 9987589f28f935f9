// orvanta-cli report: the printed report of a recalculated study written to a PDF file, by the
// same drawing code as the Print command.
#include <cctype>
#include <cstdio>
#include <string>
#include <vector>

#include <QGuiApplication>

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

bool TerminaEmPdf(const std::string& s) {
    if (s.size() < 5) return false;
    std::string ext = s.substr(s.size() - 4);
    for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return ext == ".pdf";
}

bool LeOpcoes(const std::vector<std::string>& args, OpcoesRelatorio& o, std::string& erro) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "-o" || a == "--language" || a == "--copies") {
            if (i + 1 >= args.size()) {
                erro = a + " needs a value";
                return false;
            }
            const std::string& v = args[++i];
            if (a == "-o") {
                o.saida = v;
            } else if (a == "--language") {
                if (v == "en") o.idioma = 0;
                else if (v == "pt") o.idioma = 1;
                else {
                    erro = "--language takes en or pt";
                    return false;
                }
            } else {
                // Whole copies only; zero would write nothing and is refused rather than reported done.
                const bool digitos = !v.empty() && v.size() <= 2 && v.find_first_not_of("0123456789") == std::string::npos;
                o.copias = digitos ? std::stoi(v) : 0;
                if (o.copias < 1 || o.copias > 50) {
                    erro = "--copies takes a whole number from 1 to 50";
                    return false;
                }
            }
        } else if (!a.empty() && a[0] == '-') {
            erro = "unknown option " + a;
            return false;
        } else if (o.estudo.empty()) {
            o.estudo = a;
        } else {
            erro = "only one study can be reported";
            return false;
        }
    }
    if (o.estudo.empty()) erro = "no study given";
    else if (o.saida.empty()) erro = "-o FILE.pdf is required";
    else if (!TerminaEmPdf(o.saida)) erro = "the output file must end in .pdf";
    return erro.empty();
}

}  // namespace

int Relatorio(const std::vector<std::string>& args) {
    OpcoesRelatorio o;
    std::string erro;
    if (!LeOpcoes(args, o, erro)) {
        std::fprintf(stderr, "orvanta-cli: %s\n", erro.c_str());
        Uso(stderr);
        return ErroUso;
    }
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

    // Fonts and painting need a GUI application, never a window.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char nome[] = "orvanta-cli";
    static char* argv[] = {nome, nullptr};
    QGuiApplication app(argc, argv);

    if (const std::optional<FalhaImpressao> f = Grava_Relatorio_Pdf(o.saida, rec.g, d, o.copias, PapelPadraoLocal())) {
        std::fprintf(stderr, "orvanta-cli: ERROR: %s\n", f->descricao.c_str());
        // A chart that cannot be drawn is data the report refuses; the rest is a file failure.
        return f->grafico ? DadosRecusados : ErroUso;
    }
    return Sucesso;
}

}  // namespace orv::cli
