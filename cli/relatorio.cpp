// orvanta-cli report: the printed report of a recalculated study written to a PDF file, by the
// same drawing code as the Print command.
#include <cstdio>
#include <string>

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
    Idioma idioma = Idioma::Ingles;
    int copias = 1;
    OpcoesDetalhes detalhes;
};

bool LeOpcoes(const QStringList& argumentos, OpcoesRelatorio& o, std::string& erro) {
    QCommandLineParser p;
    p.setApplicationDescription(QStringLiteral(
        "The printed report of the recalculated study, one page per copy, written to a PDF file."));
    const QCommandLineOption saida(QStringLiteral("o"), QStringLiteral("The output file, .pdf."), QStringLiteral("FILE"));
    const QCommandLineOption idioma(QStringLiteral("language"), QStringLiteral("Language of the report's captions."),
                                    QStringLiteral("en|pt"));
    const QCommandLineOption copias(QStringLiteral("copies"), QStringLiteral("Number of copies, 1 to 50."),
                                    QStringLiteral("N"));
    p.addOptions({saida, idioma, copias});
    AdicionaDetalhes(p);
    const auto estudo = LeLinhaComando(p, argumentos, "reported", erro);
    if (!estudo) return false;
    o.estudo = *estudo;
    o.saida = Caminho(p, QStringLiteral("o"));
    if (p.isSet(idioma)) {
        const std::string v = Valor(p, QStringLiteral("language"));
        if (v == "en") o.idioma = Idioma::Ingles;
        else if (v == "pt") o.idioma = Idioma::Portugues;
        else erro = "--language takes en or pt";
    }
    if (erro.empty() && p.isSet(copias)) {
        // Whole copies only; zero would write nothing and is refused rather than reported done.
        const auto n = InteiroEntre(Valor(p, QStringLiteral("copies")), 1, 50);
        if (n) o.copias = *n;
        else erro = "--copies takes a whole number from 1 to 50";
    }
    if (erro.empty()) LeDetalhes(p, o.detalhes, erro);
    if (!erro.empty()) return false;
    if (o.saida.empty()) erro = "-o FILE.pdf is required";
    else if (!TerminaEm(o.saida, ".pdf")) erro = "the output file must end in .pdf";
    return erro.empty();
}

}  // namespace

int Relatorio(const QStringList& argumentos) {
    OpcoesRelatorio o;
    std::string erro;
    if (!LeOpcoes(argumentos, o, erro)) return ErroDeUso(erro);
    // The survival rows and markers of a Refresh, as the window has them before printing.
    const Resultado<EstudoRecalculado> recalculado = RecalculaComSobrevivencia(o.estudo);
    if (!recalculado) return TerminaComFalha(recalculado.falha());
    const EstudoRecalculado& rec = *recalculado;

    DadosRelatorio d = DadosDoRelatorio(rec.estudo, rec.caixas, o.idioma);
    if (o.detalhes.pedidos)
        d.detalhes = Escreve_Detalhes(DetalhesDoEstudo(rec, o.detalhes.confianca),
                                      {rec.estudo.TxtTitul, rec.estudo.TxtUnidade}, o.idioma,
                                      o.idioma == Idioma::Ingles ? '.' : ',');

    // The charts' words (the Weibayes bound's legend) in the report's language.
    Graficos g = rec.g;
    g.Idioma = o.idioma;
    if (const std::optional<FalhaImpressao> f = Grava_Relatorio_Pdf(o.saida, g, d, o.copias, PapelPadraoLocal())) {
        std::fprintf(stderr, "orvanta-cli: ERROR: %s\n", f->descricao.c_str());
        // A chart that cannot be drawn is data the report refuses; the rest is a file failure.
        return f->grafico ? DadosRecusados : ErroUso;
    }
    return Sucesso;
}

}  // namespace orv::cli
