// orvanta-cli compare: two studies read as analyse reads them, compared by maximum likelihood
// (both fits, the pooled fit, the likelihood-ratio tests of one population and of one shape, a
// verdict at a level), as text or JSON, with the likelihood contours as a PNG or PDF chart.
#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include <QJsonDocument>

#include "argumentos.h"
#include "comandos.h"
#include "comparacao.h"
#include "comparacao_escrita.h"
#include "contornos.h"
#include "detalhes_tabelas.h"
#include "fluxo.h"
#include "json.h"
#include "numeros.h"
#include "recalculo.h"
#include "textos.h"

namespace orv::cli {
namespace {

// Compares two studies from one command line. The options are read first, then each study becomes
// a Lado holding its recalculated data and its likelihood rows, and both sets of rows go together
// into one ComparacaoEstudos that the text, the JSON and the chart all draw on. A study or a fit
// that fails ends the run with its reason on standard error, so Texto and Json are reached only
// with a valid comparison. The chart is written before anything is printed, so a chart that cannot
// be written leaves standard output empty.
struct OpcoesComparar {
    std::string a, b;
    bool json = false;
    double confianca = 0.90;
    std::optional<std::string> grafico;
    int largura = LarguraPadraoPx;
};

// Stops at the first problem with its reason in `erro`, and may then leave `o` partly filled.
// `erro` must be empty on entry, because the last line takes any text in it as a failure.
bool LeOpcoes(const QStringList& argumentos, OpcoesComparar& o, std::string& erro) {
    QCommandLineParser p;
    p.setApplicationDescription(QStringLiteral(
        "Two studies, each read as analyse reads it, compared by maximum likelihood over their listed "
        "failures and suspensions (units of the sample size not listed are suspended at the largest "
        "listed time; times are taken above each study's minimum life): both fits, the pooled fit, the "
        "likelihood-ratio test that both come from one Weibull population (2 degrees of freedom) and that "
        "they share one shape (1 degree of freedom), and a verdict at the level. --chart draws both "
        "studies' likelihood contours of (beta, eta) at the level on one plot."));
    const QCommandLineOption json(QStringLiteral("json"), QStringLiteral("Print the comparison as JSON."));
    const QCommandLineOption confianca(QStringLiteral("confidence"),
                                       QStringLiteral("The level of the verdict and of the contours, between 0 and 1 "
                                                      "(default 0.9)."),
                                       QStringLiteral("C"));
    const QCommandLineOption grafico(QStringLiteral("chart"),
                                     QStringLiteral("Write the contour chart to this file, .png or .pdf."),
                                     QStringLiteral("FILE"));
    const QCommandLineOption largura(QStringLiteral("width"), QStringLiteral("Width of a PNG chart in pixels."),
                                     QStringLiteral("PX"));
    p.addOptions({json, confianca, grafico, largura});
    const auto estudos =
        LeComando(p, argumentos,
                  {{QStringLiteral("A"), QStringLiteral("The first study (.orv); - reads it from standard input."),
                    QStringLiteral("A")},
                   {QStringLiteral("B"), QStringLiteral("The second study (.orv); - reads it from standard input."),
                    QStringLiteral("B")}},
                  erro);
    if (!estudos) return false;
    // LeComando accepts any number of positional arguments and uses the two descriptions for the
    // help, so the count is enforced here, before at(0) and at(1) are used. Three studies end in
    // "3 were given".
    if (estudos->size() != 2) {
        erro = estudos->isEmpty()    ? "compare takes two studies, A and B; none was given"
               : estudos->size() == 1 ? "compare takes two studies, A and B; only one was given"
                                      : "compare takes two studies, A and B; " + std::to_string(estudos->size()) +
                                            " were given";
        return false;
    }
    o.a = BytesDeArgumento(estudos->at(0));
    o.b = BytesDeArgumento(estudos->at(1));
    // One study may come from standard input, but not both: the first read would use up the stream
    // and leave nothing for the second.
    if (o.a == EntradaPadrao && o.b == EntradaPadrao) {
        erro = "standard input (-) can be read only once";
        return false;
    }
    o.json = p.isSet(json);
    if (p.isSet(confianca)) {
        const std::optional<double> c = Numero(Valor(p, QStringLiteral("confidence")));
        // Both ends are excluded: 0.95 passes, while 0, 1 and 95 are refused. Text that is not a
        // number gives no value, and testing that first keeps *c from being read when empty.
        if (!c || !(*c > 0 && *c < 1)) {
            erro = "--confidence takes a number between 0 and 1, such as 0.95";
            return false;
        }
        o.confianca = *c;
    }
    if (p.isSet(grafico)) {
        o.grafico = Caminho(p, QStringLiteral("chart"));
        // The extension is checked before any study is read, so a wrong chart name is refused
        // without making a fit or writing a file.
        if (!TerminaEm(*o.grafico, ".png") && !TerminaEm(*o.grafico, ".pdf")) {
            erro = "the chart file must end in .png or .pdf";
            return false;
        }
    }
    // The range is tested before the need for --chart, so --width 5 on its own is told about the
    // range and --width 800 on its own about --chart. Both 16 and 20000 are accepted, and without
    // the option the default width stands.
    if (p.isSet(largura)) {
        const auto px = InteiroEntre(Valor(p, QStringLiteral("width")), 16, 20000);
        if (!px) erro = "--width takes a whole number of pixels from 16 to 20000";
        else if (!o.grafico) erro = "--width goes with --chart";
        else o.largura = *px;
    }
    return erro.empty();
}

// One side of the comparison: the study as the run reads it and its likelihood rows.
struct Lado {
    // 'A' or 'B'. Messages show it, and Json writes the key "a" for 'A' and "b" for any other
    // letter, so it must match the side's place in the comparison.
    char letra;
    std::string caminho;
    EstudoRecalculado rec;
    std::vector<Observacao> linhas;

    std::string Origem() const { return std::string("study ") + letra + " (" + caminho + ")"; }
    // The legend's and the text's name: the title, or the file's name without one.
    std::string Nome() const {
        // A title made only of blanks counts as none, and the blanks around a title are dropped: "
        // Pump " is shown as "Pump".
        const std::string titulo = QString::fromStdString(rec.estudo.TxtTitul).trimmed().toStdString();
        if (!titulo.empty()) return titulo;
        return caminho == EntradaPadrao ? "standard input" : caminho;
    }
};

// Reads and checks one study as `analyse --method mle --threshold none` does (the comparison's
// fit is that run's), then takes its rows. The exit code, with the reason on standard error.
int LeLado(Lado& l) {
    Resultado<EstudoRecalculado> r =
        RecalculaEstudo(l.caminho, MetodoEstimacao::Verossimilhanca, std::int16_t{-1}, l.Origem());
    // On failure the side keeps its empty study and rows, so the caller must not use it unless the
    // code is Sucesso.
    if (!r) {
        std::fprintf(stderr, "orvanta-cli: %s:\n%s", l.Origem().c_str(), LinhasFalha(r.falha()).c_str());
        return SaidaFalha(r.falha());
    }
    // The study is moved in before the rows are taken, because they are computed from l.rec; after
    // the move `r` holds nothing to rely on.
    l.rec = std::move(*r);
    l.linhas = Observacoes_Do_Estudo(l.rec.estudo, l.rec.g);
    return Sucesso;
}

// Why the comparison has no result, one line per fit that could not be made.
std::string FalhaDaComparacao(const ComparacaoEstudos& c, const Lado& a, const Lado& b) {
    std::string s;
    const auto linha = [&s](const std::string& oque, MotivoAjuste motivo) {
        s += "orvanta-cli: " + oque + ": " + TextoMotivoAjuste(motivo) + "\n";
    };
    // The two separate fits are tested independently, so a run where neither study can be fitted
    // gives two lines. The tests on `falha` compare a single value, so at most one of them adds a
    // line.
    if (!c.a.convergiu()) linha(a.Origem() + " cannot be fitted by maximum likelihood", c.a.motivo);
    if (!c.b.convergiu()) linha(b.Origem() + " cannot be fitted by maximum likelihood", c.b.motivo);
    if (c.falha == FalhaComparacao::Conjunto) linha("the pooled fit of both studies could not be made", c.motivo);
    if (c.falha == FalhaComparacao::FormaComum) linha("the one-shape fit of both studies could not be made", c.motivo);
    return s;
}

// Fixed codes for programs that read the JSON, apart from the wording of TextoVeredito. The switch
// has no default, so the return after it covers a value outside the enumerators.
const char* CodigoVeredito(Veredito v) {
    switch (v) {
    case Veredito::UmaPopulacao: return "one_population";
    case Veredito::EscalasDiferem: return "characteristic_lives_differ";
    case Veredito::FormasDiferem: return "shapes_differ";
    case Veredito::Indeterminado: return "none";
    }
    return "none";
}

// Gives the text and the chart the same unit label for the pair; the JSON writes each study's own
// unit instead.
std::string Unidade(const Lado& a, const Lado& b) {
    return Unidade_Comparacao(a.rec.estudo.TxtUnidade, b.rec.estudo.TxtUnidade);
}

// The language and the decimal point are fixed here, so the table and the verdict do not follow
// the user's locale.
std::string Texto(const ComparacaoEstudos& c, const Lado& a, const Lado& b, double confianca) {
    std::string s = std::string(textos::ComparacaoCabecalho.ingles) + "\n";
    for (const Lado* l : {&a, &b})
        s += "  " + Preenche(textos::EstudoNaComparacao.ingles, {std::string(1, l->letra), l->Nome(), l->caminho,
                                                                  TextoSingle(l->rec.g.dados.VidaMinima)}) + "\n";
    return s + Texto_Alinhado(Escreve_Comparacao(c, Unidade(a, b), Idioma::Ingles, '.')) + "\n" +
           Texto_Veredito(c, confianca, Idioma::Ingles, '.') + "\n";
}

// `umaPopulacao` and `mesmaForma` are dereferenced without a test, so both must be set; Comparar
// calls this only after c.valida() holds.
std::string Json(const ComparacaoEstudos& c, const Lado& a, const Lado& b, double confianca,
                 const std::optional<std::string>& grafico) {
    // File names as QJsonDocument would write them: bytes that are not UTF-8 replaced.
    const auto utf8 = [](const std::string& s) { return QString::fromStdString(s).toStdString(); };
    EscritorJson j;
    j.AbreObjeto();
    j.Chave("confidence").Numero(confianca);
    // Each tuple ties a side to its own fit and sample by pointer, so one body writes both objects
    // without copying a study and cannot mix A's fit with B's data.
    for (const auto& [l, f, amostra] : {std::tuple{&a, &c.a, &c.amostraA}, std::tuple{&b, &c.b, &c.amostraB}}) {
        j.Chave(l->letra == 'A' ? "a" : "b").AbreObjeto();
        j.Chave("file").Texto(utf8(l->caminho));
        j.Chave("title").Texto(utf8(l->rec.estudo.TxtTitul));
        j.Chave("unit").Texto(utf8(l->rec.estudo.TxtUnidade));
        j.Chave("minimum_life").Numero(l->rec.g.dados.VidaMinima);
        j.Chave("units").Inteiro(static_cast<long long>(amostra->unidades));
        j.Chave("failures").Inteiro(static_cast<long long>(amostra->falhas));
        j.Chave("beta").Numero(f->beta);
        j.Chave("eta").Numero(f->eta);
        j.Chave("loglik").Numero(f->logVerossimilhanca);
        j.FechaObjeto();
    }
    j.Chave("pooled").AbreObjeto();
    j.Chave("beta").Numero(c.conjunto.beta);
    j.Chave("eta").Numero(c.conjunto.eta);
    j.Chave("loglik").Numero(c.conjunto.logVerossimilhanca);
    j.FechaObjeto();
    j.Chave("likelihood_ratio").AbreObjeto();
    j.Chave("statistic").Numero(c.umaPopulacao->estatistica);
    j.Chave("dof").Inteiro(c.umaPopulacao->graus);
    j.Chave("p_value").Numero(c.umaPopulacao->pValor);
    j.FechaObjeto();
    j.Chave("common_shape").AbreObjeto();
    j.Chave("beta").Numero(c.formaComum.beta);
    // Index 0 is A and index 1 is B, the order in which Comparar hands the rows to
    // Compara_Estudos.
    j.Chave("eta_a").Numero(c.formaComum.etas[0]);
    j.Chave("eta_b").Numero(c.formaComum.etas[1]);
    j.Chave("loglik").Numero(c.formaComum.logVerossimilhanca);
    j.Chave("statistic").Numero(c.mesmaForma->estatistica);
    j.Chave("dof").Inteiro(c.mesmaForma->graus);
    j.Chave("p_value").Numero(c.mesmaForma->pValor);
    j.FechaObjeto();
    // The level enters only here: the statistics and p-values in `c` were computed without it, so
    // --confidence 0.95 can change the verdict but not those numbers. The code and the text come
    // from the same value and so agree.
    const orv::Veredito v = Veredito_Comparacao(c, confianca);
    j.Chave("verdict").Texto(CodigoVeredito(v));
    j.Chave("verdict_text").Texto(TextoVeredito(v));
    if (grafico) j.Chave("chart").Texto(utf8(*grafico));
    j.FechaObjeto();
    // The pass through QJsonDocument indents the text and also sorts the keys of each object, so
    // the order of the calls above is not the printed order. Text that does not parse, such as
    // after an object left open, would come out empty.
    return QJsonDocument::fromJson(QByteArray::fromStdString(j.Resultado())).toJson(QJsonDocument::Indented).toStdString();
}

}  // namespace

int Comparar(const QStringList& argumentos) {
    OpcoesComparar o;
    std::string erro;
    if (!LeOpcoes(argumentos, o, erro)) return ErroDeUso(erro);
    Lado a{'A', o.a, {}, {}}, b{'B', o.b, {}, {}};
    // Both studies are read before either is refused, so one run names every study at fault.
    const int rcA = LeLado(a);
    const int rcB = LeLado(b);
    // The higher code wins: a study refused with 1 beside one that ended with 2 gives 2, and one
    // good study beside a refused one gives 1.
    if (rcA != Sucesso || rcB != Sucesso) return std::max(rcA, rcB);

    const auto aviso = [](const std::string& texto) { std::fprintf(stderr, "orvanta-cli: warning: %s\n", texto.c_str()); };
    // The units are compared as exact text, so "h" and "Hs" draw the warning. Warnings go to
    // standard error, which keeps JSON output parseable, and leave the exit code alone.
    if (a.rec.estudo.TxtUnidade != b.rec.estudo.TxtUnidade)
        aviso("the studies' time units differ (A: " + a.rec.estudo.TxtUnidade + ", B: " + b.rec.estudo.TxtUnidade +
              "); their times are compared as numbers");
    if (a.rec.g.dados.VidaMinima != b.rec.g.dados.VidaMinima)
        aviso("the studies' minimum lives differ (A: " + TextoSingle(a.rec.g.dados.VidaMinima) +
              ", B: " + TextoSingle(b.rec.g.dados.VidaMinima) + "); each study's times are taken above its own");

    const ComparacaoEstudos c = Compara_Estudos(a.linhas, b.linhas);
    if (!c.valida()) {
        std::fputs(FalhaDaComparacao(c, a, b).c_str(), stderr);
        return DadosRecusados;
    }

    std::vector<FalhaGrafico> falhas;
    if (o.grafico) {
        const DadosContornos d = Dados_Contornos(c, o.confianca, a.Nome(), b.Nome(), Unidade(a, b));
        const ResultadoExportacao r = Grava_Contornos(d, *o.grafico, o.largura, a.Nome() + " / " + b.Nome());
        // A chart that could not be written ends the run before the comparison is printed. Drawing
        // failures in `falhas` do not: the result is still printed, then each one is reported and
        // the exit code becomes 1.
        if (r.erro) {
            std::fprintf(stderr, "orvanta-cli: %s\n", r.erro->c_str());
            return ErroUso;
        }
        falhas = r.falhas;
    }
    Imprime(o.json ? Json(c, a, b, o.confianca, o.grafico) : Texto(c, a, b, o.confianca));
    for (const FalhaGrafico& f : falhas) std::fprintf(stderr, "orvanta-cli: chart stopped: %s\n", f.mensagem.c_str());
    return falhas.empty() ? Sucesso : DadosRecusados;
}

}  // namespace orv::cli
