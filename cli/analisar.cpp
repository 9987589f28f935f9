// orvanta-cli analyse: a study read as Open reads it, recalculated silently with its stored
// options (or the ones given), printed as the main window shows it or as JSON.
#include <charconv>
#include <cmath>
#include <cstdio>
#include <exception>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <QJsonDocument>

#include "analise.h"
#include "argumentos.h"
#include "comandos.h"
#include "detalhes_tabelas.h"
#include "estudo.h"
#include "fluxo.h"
#include "json.h"
#include "numeros.h"
#include "recalculo.h"
#include "textos.h"

namespace orv::cli {
namespace {

// Turns the analyse command line into printed results. Analisar has LeOpcoes check the line into
// an Opcoes; one study then goes straight through AnalisaEstudo, while several go through
// AnalisaLote, which calls it once per study and carries on after failures. AnalisaEstudo
// recalculates the study, works out the survival rows and the optional details or Weibayes fit,
// and leaves its output in a Saida: text in it, or members written into a JSON object that the
// caller has opened and must close. The caller does the printing, so an analysis that returns a
// failure puts none of its own results on standard output.
struct Opcoes {
    std::vector<std::string> estudos;
    std::optional<MetodoEstimacao> metodo;
    std::optional<float> forma;  // --beta, Weibayes' shape
    std::optional<std::int16_t> limite;
    std::optional<std::string> garantia, vida;
    bool json = false;
    OpcoesDetalhes detalhes;
    std::string tabela = CaminhoTabelaPostos();  // found once for a whole batch
};

// Accepts a positive number, or text made up only of zeros, blanks, points and commas. The second
// test lets "0" and "0,00" through as "none" although they are not above 0; an empty value passes
// it too.
bool NumeroValido(const std::string& s) {
    const float v = Converte_Numero(s);
    return v > 0.0f || s.find_first_not_of(" 0.,") == std::string::npos;
}

// Uses `erro` as the verdict: it must be empty on entry, a bad option fills it, and anything in it
// at the end turns the result into nothing. The checks run on after a bad option, so the last
// message assigned is the one reported.
std::optional<Opcoes> LeOpcoes(const QStringList& argumentos, std::string& erro) {
    QCommandLineParser p;
    p.setApplicationDescription(QStringLiteral(
        "Each study read as the program's Open reads it and recalculated with its stored options (or the "
        "ones given), printed as the main window shows it or as JSON. With several studies, each is "
        "analysed in turn: a study that fails is reported and the run goes on, ending with status 1; "
        "with --json each study gives one line (JSON Lines) with its \"file\", and a failed one its "
        "\"error\"."));
    const QCommandLineOption metodo(QStringLiteral("method"),
                                    QStringLiteral("Estimation method: mle, regression or weibayes (the shape given "
                                                   "with --beta; a study without failures is accepted)."),
                                    QStringLiteral("mle|regression|weibayes"));
    const QCommandLineOption forma(QStringLiteral("beta"),
                                   QStringLiteral("Weibayes' shape, a number above 0 (with --method weibayes)."),
                                   QStringLiteral("B"));
    const QCommandLineOption limite(QStringLiteral("threshold"),
                                    QStringLiteral("Pearson threshold in percent for the life-period split, or none."),
                                    QStringLiteral("N|none"));
    const QCommandLineOption garantia(QStringLiteral("warranty"), QStringLiteral("Warranty time (0 for none)."),
                                      QStringLiteral("T"));
    const QCommandLineOption vida(QStringLiteral("life"), QStringLiteral("Specified life (0 for none)."),
                                  QStringLiteral("T"));
    const QCommandLineOption json(QStringLiteral("json"),
                                  QStringLiteral("Print the results as JSON (one line per study for several)."));
    // The options have to be registered before LeEstudos, which runs the parse; isSet and Valor
    // can be asked only after it.
    p.addOptions({metodo, forma, limite, garantia, vida, json});
    AdicionaDetalhes(p, true);
    Opcoes o;
    // With --help on the line this call does not come back: LeComando prints the help and exits.
    auto estudos = LeEstudos(p, argumentos, erro);
    if (!estudos) return std::nullopt;
    o.estudos = std::move(*estudos);
    o.json = p.isSet(json);
    if (p.isSet(metodo)) {
        const std::string v = Valor(p, metodo.names().constFirst());
        if (v == "mle") o.metodo = MetodoEstimacao::Verossimilhanca;
        else if (v == "regression") o.metodo = MetodoEstimacao::Grafico;
        else if (v == "weibayes") o.metodo = MetodoEstimacao::Weibayes;
        else erro = "--method takes mle, regression or weibayes";
    }
    // An empty optional compares unequal, so this is true only when --method weibayes stands on
    // this command line. A study stored as Weibayes is not known yet at this point and does not
    // count.
    const bool weibayes = o.metodo == MetodoEstimacao::Weibayes;
    if (p.isSet(forma)) {
        const std::string v = Valor(p, forma.names().constFirst());
        double b = 0.0;
        // from_chars takes a point as the decimal sign whatever the locale, and `fim` must reach
        // the end of the text, so "1,5" and "1.5x" are both refused.
        const auto [fim, ec] = std::from_chars(v.data(), v.data() + v.size(), b);
        // The shape is kept as a float, so the limits are tested again after narrowing: 1e-60 is
        // above 0 as a double but becomes 0 as a float. Writing !(b > 0) rather than b <= 0 also
        // refuses NaN.
        if (ec != std::errc() || fim != v.data() + v.size() || !(b > 0) || !(static_cast<float>(b) > 0) ||
            !std::isfinite(static_cast<float>(b)))
            erro = "--beta takes a number above 0, such as 1.5";
        else if (!weibayes && erro.empty())
            erro = "--beta goes with --method weibayes";
        else
            o.forma = static_cast<float>(b);
    } else if (weibayes && erro.empty()) {
        // Reached only without --beta. The empty `erro` test keeps an earlier message from being
        // replaced by this one.
        erro = "--method weibayes needs the shape: --beta B";
    }
    if (p.isSet(limite)) {
        const std::string v = Valor(p, limite.names().constFirst());
        // "none" becomes -1, which lies outside the 0 to 100 a number may take, so the two cannot
        // be confused. Every value that gets through fits the 16-bit field.
        const auto n = v == "none" ? std::optional<int>(-1) : InteiroEntre(v, 0, 100);
        if (n) o.limite = static_cast<std::int16_t>(*n);
        else erro = "--threshold takes a whole number from 0 to 100, or none";
    }
    // Both times follow one rule, so the loop pairs each option with the field it fills. The text
    // itself is stored, not the number, because it later stands in for the study's own text in
    // AnalisaEstudo.
    for (const auto& [opcao, destino] : {std::pair{&garantia, &o.garantia}, std::pair{&vida, &o.vida}}) {
        if (!p.isSet(*opcao)) continue;
        const std::string v = Valor(p, opcao->names().constFirst());
        if (NumeroValido(v)) *destino = v;
        else erro = "--" + opcao->names().constFirst().toStdString() + " takes a time (a number, 0 for none)";
    }
    // Runs last and only on a line that is good so far, so its message cannot hide an earlier one.
    // Passing `weibayes` allows --confidence without --details, since the level then serves the
    // Weibayes bounds. The returned bool is not needed: `erro` tells the same.
    if (erro.empty()) LeDetalhes(p, o.detalhes, erro, weibayes);
    if (!erro.empty()) return std::nullopt;
    return o;
}

// Going through QString and back replaces invalid UTF-8, which AnalisaLote relies on for file
// names and messages that end up in JSON.
QString Texto(const std::string& s) { return QString::fromStdString(s); }

// A reliability row, null when its time is not set.
void JsonLinha(EscritorJson& j, float tempo, const std::optional<LinhaConfiabilidade>& l) {
    // The key has already been written by the caller, so a value must follow in every case;
    // returning without the null would leave the key dangling.
    if (!l) {
        j.Nulo();
        return;
    }
    auto opt = [&j](const std::optional<double>& v) { v ? j.Numero(*v) : j.Nulo(); };
    j.AbreObjeto();
    j.Chave("time").Numero(tempo);
    j.Chave("survival").Numero(l->sobrevivencia);
    j.Chave("upper");
    // A bound appears only when limitesEscritos is set and the bound itself has a value; otherwise
    // the key stays with null, so readers find the same four keys in every row.
    opt(l->limitesEscritos ? l->limiteSuperior : std::nullopt);
    j.Chave("lower");
    opt(l->limitesEscritos ? l->limiteInferior : std::nullopt);
    j.FechaObjeto();
}

// A part of the details under its key, or null with "<key>_reason" beside it, in English.
template <class T, class F>
void Insere(EscritorJson& j, const char* chave, const Resultado<T>& parte, F valor) {
    // Needs an open object, not a list, because a missing part adds a second key. `valor` must
    // write exactly one JSON value, as the key is already out.
    j.Chave(chave);
    if (parte) {
        valor(*parte);
        return;
    }
    j.Nulo();
    j.Chave(std::string(chave) + "_reason").Texto(parte.motivo());
}

// Writes one object as the value of a key the caller has just written. The nested Insere calls let
// a part fail on its own: without a likelihood fit, "mle" is null with "mle_reason" and everything
// below it is left out, while the regressions still appear.
void JsonDetalhes(EscritorJson& j, const DetalhesAnalise& d) {
    auto par = [&j](const Intervalo& i) { j.AbreLista().Numero(i.inferior).Numero(i.superior).FechaLista(); };
    auto numero = [&j](double t) { j.Numero(t); };
    auto regressao = [&j](const AjusteRegressao& a) {
        j.AbreObjeto();
        j.Chave("beta").Numero(a.beta);
        j.Chave("eta").Numero(a.eta);
        j.Chave("pearson").Numero(a.pearson);
        j.FechaObjeto();
    };
    j.AbreObjeto();
    j.Chave("confidence").Numero(d.confianca);
    Insere(j, "rry", d.rry, regressao);
    Insere(j, "rrx", d.rrx, regressao);
    Insere(j, "mle", d.mle, [&](const AjusteVerossimilhanca& m) {
        j.AbreObjeto();
        j.Chave("beta").Numero(m.beta);
        j.Chave("eta").Numero(m.eta);
        j.Chave("loglik").Numero(m.logVerossimilhanca);
        Insere(j, "fisher", m.fisher, [&](const LimitesParametros& l) {
            j.AbreObjeto();
            j.Chave("beta");
            par(l.beta);
            j.Chave("eta");
            par(l.eta);
            j.FechaObjeto();
        });
        // An end without a bound is null, with why beside the pair ("<key>_lower_reason"): for an
        // open end the profile stays above the level on that side.
        auto razao = [&j](const char* chave, const Resultado<IntervaloRazao>& r) {
            // The list has two places even when an end is missing, so the upper bound stays
            // second. With no lower end for beta and an upper end of 2.1 this gives "beta": [null,
            // 2.1], followed by "beta_lower_reason".
            Insere(j, chave, r, [&j](const IntervaloRazao& i) {
                j.AbreLista();
                for (const Resultado<double>* fim : {&i.inferior, &i.superior}) *fim ? j.Numero(**fim) : j.Nulo();
                j.FechaLista();
            });
            // Without the interval, Insere has already written null and "<key>_reason", and there
            // are no ends to look at.
            if (!r) return;
            // The reasons are written after the list is closed because keys belong to the
            // surrounding object, not to the list.
            for (const auto& [fim, lado] : {std::pair{&r->inferior, "_lower_reason"}, std::pair{&r->superior, "_upper_reason"}})
                if (!*fim) j.Chave(std::string(chave) + lado).Texto(fim->motivo());
        };
        j.Chave("likelihood_ratio").AbreObjeto();
        razao("beta", m.razaoBeta);
        razao("eta", m.razaoEta);
        j.FechaObjeto();
        j.Chave("b_lives").AbreLista();
        // Each B-life has its own object, so a "time_reason" or "fisher_reason" stays with the
        // percentage it explains and does not collide with those of the others.
        for (const VidaB& b : m.vidasB) {
            j.AbreObjeto();
            j.Chave("p").Numero(b.percentual);
            Insere(j, "time", b.tempo, numero);
            Insere(j, "fisher", b.fisher, par);
            j.FechaObjeto();
        }
        j.FechaLista();
        Insere(j, "mean_life", m.vidaMedia, numero);
        j.FechaObjeto();
    });
    Insere(j, "best_minimum_life", d.melhorVidaMinima, [&](const MelhorVidaMinima& m) {
        j.AbreObjeto();
        j.Chave("minimum_life").Numero(m.vidaMinima);
        j.Chave("pearson").Numero(m.pearson);
        j.FechaObjeto();
    });
    j.FechaObjeto();
}

// The rows analysed, one entry a row however many units it holds (time, state, quantity, From),
// each failure row with the median rank the Weibull paper marks it at; then the points the paper
// marks (a failure row's, or for inspection data Turnbull's estimate) with their units.
void JsonLinhas(EscritorJson& j, const ConjuntoDados& d) {
    j.Chave("data").AbreLista();
    // Counts the failure rows met so far, as the index into PostoMediano, whose used entries start
    // at 1.
    int falha = 0;
    for (const PontoDado& p : d.Pontos) {
        j.AbreObjeto();
        j.Chave("time").Numero(p.tempo);
        j.Chave("state").Texto(p.suspensao ? "S" : "F");
        j.Chave("qty").Inteiro(p.quantidade);
        j.Chave("from");
        p.desde ? j.Numero(*p.desde) : j.Nulo();
        j.Chave("median_rank");
        // The order of the tests matters: `falha` advances only for a failure row of data without
        // Intervalos. Rows F, S, F give PostoMediano[1], null, PostoMediano[2]. The comparison
        // with NumFalhas keeps the index within the ranks that exist; rows past it get null.
        // Failure rows must therefore come in the same order as the ranks.
        if (!p.suspensao && !d.Intervalos && ++falha <= d.NumFalhas()) j.Numero(d.PostoMediano[static_cast<std::size_t>(falha)]);
        else j.Nulo();
        j.FechaObjeto();
    }
    j.FechaLista();
    j.Chave("points").AbreLista();
    // Runs over the marked points rather than the rows, so this list can differ in length from
    // "data": suspensions have no entry here.
    for (int i = 1; i <= d.NumFalhas(); ++i) {
        j.AbreObjeto();
        j.Chave("time").Numero(d.Tempos[static_cast<std::size_t>(i)]);
        j.Chave("F").Numero(d.PostoMediano[static_cast<std::size_t>(i)]);
        j.Chave("units").Numero(d.Quantidade(i));
        j.FechaObjeto();
    }
    j.FechaLista();
}

// The study's results as the members of an open JSON object.
// The Weibayes fit: eta and its lower bound from the minimum life, the B-lives including it.
void JsonWeibayes(EscritorJson& j, const ResultadoWeibayes& w, double gama) {
    j.AbreObjeto();
    j.Chave("beta").Numero(w.beta);
    j.Chave("failures").Numero(w.falhas);
    j.Chave("confidence").Numero(w.confianca);
    j.Chave("eta").Numero(w.eta);
    j.Chave("eta_lower").Numero(w.etaInferior);
    j.Chave("b_lives").AbreLista();
    for (const VidaWeibayes& b : w.vidasB) {
        j.AbreObjeto();
        j.Chave("p").Numero(b.percentual);
        // With a `gama` of 100 and a tempo of 50 the entry reads 150, whereas eta and eta_lower
        // above are written as they stand in the fit.
        j.Chave("time").Numero(gama + b.tempo);
        j.Chave("lower").Numero(gama + b.inferior);
        j.FechaObjeto();
    }
    j.FechaLista();
    j.FechaObjeto();
}

// The caller opens the object before and closes it after, which lets AnalisaLote put "file" in
// front of these members. Keys may be added, but each must be unique, because Analisar passes the
// text through QJsonDocument.
void Json(EscritorJson& j, const Graficos& g, const CaixasResultado& c, bool split, const Sobrevivencias& s,
          const std::optional<DetalhesAnalise>& detalhes, const std::optional<ResultadoWeibayes>& weibayes) {
    j.Chave("sample_size").Inteiro(g.dados.TamAmostra);
    j.Chave("rows").Inteiro(g.dados.NumDados());
    j.Chave("failures").Inteiro(g.dados.FalhasListadas());
    j.Chave("units_listed").Inteiro(g.dados.UnidadesListadas());
    j.Chave("limits").Texto(g.resultados.Limites == LimitesSobrevivencia::Fisher ? "fisher" : "ranks");
    j.Chave("minimum_life").Numero(g.dados.VidaMinima);
    j.Chave("method").Texto(Letra(g.opcoes.Metodo));
    // Carries the stored number, where the command line's "none" is -1.
    j.Chave("threshold").Inteiro(g.opcoes.LimitePearson);
    j.Chave("split").Logico(split);
    j.Chave("periods").AbreLista();
    for (int k = 1; k <= 3; ++k) {
        // A period without a positive shape was not fitted and is skipped; the negated test drops
        // NaN as well. The list can thus be shorter than three, and "period" tells which one an
        // entry is: fits in periods 1 and 3 give two entries numbered 1 and 3.
        if (!(g.resultados.Beta[k] > 0)) continue;
        j.AbreObjeto();
        j.Chave("period").Inteiro(k);
        j.Chave("beta").Numero(g.resultados.Beta[k]);
        j.Chave("eta").Numero(g.resultados.Eta[k]);
        // Eta is measured from the minimum life, so the two are added to get a time on the study's
        // own scale: a minimum life of 100 and an eta of 400 give 500.
        j.Chave("characteristic_life").Numero(g.dados.VidaMinima + g.resultados.Eta[k]);
        j.Chave("pearson").Numero(g.resultados.Pearson[k]);
        j.Chave("end").Numero(g.resultados.FimPeriodo[k]);
        j.FechaObjeto();
    }
    j.FechaLista();
    // The arrays count from 1 and NumFalhas gives the last used entry; entry 0 is not written.
    // Without failures the list comes out empty.
    auto lista = [&](const char* chave, const auto& arr) {
        j.Chave(chave).AbreLista();
        for (int i = 1; i <= g.dados.NumFalhas(); ++i) j.Numero(arr[static_cast<std::size_t>(i)]);
        j.FechaLista();
    };
    lista("failure_times", g.dados.Tempos);
    lista("median_ranks", g.dados.PostoMediano);
    JsonLinhas(j, g.dados);
    j.Chave("scales").AbreObjeto();
    j.Chave("WeibullIni").Numero(g.config.WeibullIni);
    j.Chave("WeibullFim").Numero(g.config.WeibullFim);
    j.Chave("HistMin").Numero(g.config.HistMin);
    j.Chave("HistMax").Numero(g.config.HistMax);
    j.Chave("HistClasses").Inteiro(g.config.HistClasses);
    j.Chave("EscalaFim").Numero(g.config.EscalaFim);
    j.Chave("MostraIC").Texto(Letra(g.config.MostraIC));
    j.FechaObjeto();
    j.Chave("warranty");
    JsonLinha(j, g.opcoes.TempoGarantia, s.garantia);
    j.Chave("specified_life");
    JsonLinha(j, g.opcoes.TempoVida, s.vida);
    j.Chave("table").AbreObjeto();
    // Holds pointers so the texts are not copied. These are the strings shown in the window, kept
    // beside the plain numbers above.
    const std::pair<const char*, const std::string*> caixas[] = {
        {"B1", &c.B[1]},     {"B2", &c.B[2]},       {"B3", &c.B[3]},     {"VC1", &c.VC[1]},
        {"VC2", &c.VC[2]},   {"VC3", &c.VC[3]},     {"cp1", &c.cp[1]},   {"cp2", &c.cp[2]},
        {"cp3", &c.cp[3]},   {"Tmp1", &c.Tmp[1]},   {"Tmp2", &c.Tmp[2]}, {"Tmp3", &c.Tmp[3]},
        {"TxtProb", &c.TxtProb}, {"TxtLI", &c.TxtLI}, {"TxtLS", &c.TxtLS}, {"TxtProb2", &c.TxtProb2},
        {"TxtLI2", &c.TxtLI2}, {"TxtLS2", &c.TxtLS2}};
    for (const auto& [nome, texto] : caixas) j.Chave(nome).Texto(*texto);
    j.FechaObjeto();
    if (detalhes) {
        j.Chave("details");
        JsonDetalhes(j, *detalhes);
    }
    if (weibayes) {
        j.Chave("weibayes");
        JsonWeibayes(j, *weibayes, g.dados.VidaMinima);
    }
}

// Text that fills or overruns the column still gets one blank, so neighbouring columns never run
// together. "Vida útil" is 9 characters in 10 bytes and gets 7 blanks in a column of 16.
std::string Coluna(const std::string& s, std::size_t largura) {
    // Pads by characters, not bytes, so accented captions line up.
    std::size_t n = 0;
    // A UTF-8 continuation byte has the form 10xxxxxx, so its top two bits read 2; counting the
    // other bytes counts characters.
    for (unsigned char c : s)
        if ((c >> 6) != 0x2) ++n;
    return s + std::string(n < largura ? largura - n : 1, ' ');
}

std::string TextoTabela(const Estudo& e, const Graficos& g, const CaixasResultado& c) {
    // The main window's captions, in English.
    auto L = [](const orv::Texto& t) { return std::string(t.ingles); };
    std::string o;
    o += Coluna(L(textos::LblTitulo), 16) + e.TxtTitul + "\n";
    o += Coluna(L(textos::Lblamostra), 16) + std::to_string(g.dados.TamAmostra) + "\n";
    o += Coluna(L(textos::LblVidaMin), 16) + TextoSingle(g.dados.VidaMinima) + "\n";
    o += Coluna(L(textos::LblUnidade), 16) + e.TxtUnidade + "\n\n";
    o += Coluna("", 26) + Coluna(L(textos::LblInfancia), 16) + Coluna(L(textos::LblUtil), 16) +
         L(textos::LblVelhice) + "\n";
    // The four rows share one layout, so each is a caption with its array of boxes. Indices 1 to 3
    // are the three periods, and index 0 is not used here.
    const std::pair<const orv::Texto*, const std::array<std::string, 4>*> linhas[] = {
        {&textos::LblBeta, &c.B}, {&textos::LblVC, &c.VC}, {&textos::LblPearson, &c.cp}, {&textos::LblTempo, &c.Tmp}};
    // The last column is not padded, which keeps trailing blanks out of the lines.
    for (const auto& [legenda, caixas] : linhas)
        o += Coluna(L(*legenda), 26) + Coluna((*caixas)[1], 16) + Coluna((*caixas)[2], 16) + (*caixas)[3] + "\n";
    o += "\n" + Coluna(L(textos::LblSobrev), 26) + Coluna(L(textos::LblEsp), 16) + Coluna(L(textos::LblLS), 16) +
         L(textos::LblLI) + "\n";
    o += Coluna(L(textos::LblGarantia), 26) + Coluna(c.TxtProb, 16) + Coluna(c.TxtLI, 16) + c.TxtLS + "\n";
    o += Coluna(L(textos::LblVida), 26) + Coluna(c.TxtProb2, 16) + Coluna(c.TxtLI2, 16) + c.TxtLS2 + "\n";
    return o;
}

// What one analysed study prints: the window's table (and the details) as text, or the members of
// its JSON object.
struct Saida {
    std::string texto;
    EscritorJson* json = nullptr;  // set for --json: the object is open
};

// Analyses one study (a path or "-"); why it could not be read or analysed otherwise.
orv::Resultado<void> AnalisaEstudo(const Opcoes& opcoes, const std::string& estudo, Saida& r) {
    // The options left out on the command line are passed as empty optionals, so the recalculation
    // can tell "not given" from a given value.
    orv::Resultado<EstudoRecalculado> recalculado =
        RecalculaEstudo(estudo, opcoes.metodo, opcoes.limite, {}, opcoes.forma, opcoes.detalhes.confianca);
    // Leaves before anything is written to `r`, so the caller can report the reason without
    // undoing any output.
    if (!recalculado) return recalculado.falha();
    // The names below are references into `recalculado`, which has to live until the output is
    // written.
    EstudoRecalculado& rec = *recalculado;
    const Estudo& e = rec.estudo;
    Graficos& g = rec.g;
    CaixasResultado& caixas = rec.caixas;
    const ResultadosAjuste& res = g.resultados;
    // Split when an end is set for period 1 or 2, or when more than one period has a shape: the
    // comparisons add up as 0 or 1, so shapes in periods 1 and 3 alone give 2, which is above 1.
    const bool split = res.FimPeriodo[1] > 0 || res.FimPeriodo[2] > 0 || (res.Beta[1] > 0) + (res.Beta[2] > 0) + (res.Beta[3] > 0) > 1;
    // value_or looks at whether the option was given, not at its value, so --warranty 0 replaces a
    // time stored in the study instead of falling back to it.
    const Sobrevivencias s = Atualiza_Sobrevivencia(g.dados, g.resultados, g.opcoes, opcoes.garantia.value_or(e.TxtGarantia),
                                                    opcoes.vida.value_or(e.TxtVida), caixas, opcoes.tabela);
    std::optional<DetalhesAnalise> detalhes;
    if (opcoes.detalhes.pedidos) detalhes = DetalhesDoEstudo(rec, opcoes.detalhes.confianca);
    // A Weibayes study (stored so, or asked for) says its fit's bounds, at the level given.
    std::optional<ResultadoWeibayes> weibayes;
    // The fit is for the data as a whole, so it is left out when the life is split into periods.
    if (g.opcoes.Metodo == MetodoEstimacao::Weibayes && !split)
        weibayes = Weibayes_Da_Analise(g.dados.Pontos, g.dados.TamAmostra, g.dados.VidaMinima, g.opcoes.BetaWeibayes,
                                       opcoes.detalhes.confianca, PercentuaisVidaB);
    // JSON carries both the details and the Weibayes fit when both exist. The text prints one of
    // them, the details coming first.
    if (r.json) {
        Json(*r.json, g, caixas, split, s, detalhes, weibayes);
    } else {
        r.texto = TextoTabela(e, g, caixas);
        if (detalhes) r.texto += Texto_Alinhado(Escreve_Detalhes(*detalhes, {e.TxtTitul, e.TxtUnidade}, Idioma::Ingles));
        else if (weibayes)
            r.texto += Texto_Alinhado({{}, {}, {Escreve_Weibayes(*weibayes, g.dados.VidaMinima, opcoes.detalhes.confianca,
                                                                  e.TxtUnidade, Idioma::Ingles, '.')}});
    }
    return {};
}

// Several studies in one run: each printed as it is done (a "File:" line heading its text, or one
// JSON line), a failed one reported (on standard error, or as its JSON line) without stopping the
// others. DadosRecusados when any failed.
int AnalisaLote(const Opcoes& opcoes) {
    bool falhou = false;
    std::string linha, erro;
    for (std::size_t i = 0; i < opcoes.estudos.size(); ++i) {
        const std::string& estudo = opcoes.estudos[i];
        // A new writer and a new Saida for every study keep one study's output out of the next.
        EscritorJson j;
        Saida r;
        if (opcoes.json) {
            r.json = &j;
            j.AbreObjeto();
            // As QJsonDocument would write the name: bytes that are not UTF-8 replaced.
            j.Chave("file").Texto(Texto(estudo).toStdString());
        }
        // `erro` lives outside the loop, so the last failure's reason has to go before the next
        // study starts.
        erro.clear();
        // Stays false when an exception skips the assignment below, so both kinds of failure share
        // one path afterwards.
        bool ok = false;
        try {
            const orv::Resultado<void> analisado = AnalisaEstudo(opcoes, estudo, r);
            ok = analisado.ok();
            if (!ok) erro = LinhasFalha(analisado.falha());
        } catch (const std::exception& e) {
            // One study that breaks something unforeseen does not take the others down.
            erro = std::string("analysis failed: ") + e.what() + "\n";
        }
        falhou = falhou || !ok;
        if (opcoes.json) {
            if (!ok) {
                // The reason's lines become one string; what a failed study wrote before is dropped.
                while (!erro.empty() && erro.back() == '\n') erro.pop_back();
                // An exception can arrive when objects and lists are still open in the writer;
                // starting again is what guarantees a well-formed line.
                j = EscritorJson();
                j.AbreObjeto();
                j.Chave("file").Texto(Texto(estudo).toStdString());
                j.Chave("error").Texto(Texto(erro).toStdString());
            }
            j.FechaObjeto();
            // The newline ends the record: in JSON Lines every object takes exactly one line, so
            // this text is printed compact and not indented as for a single study.
            j.Resultado() += '\n';
            Imprime(j.Resultado());
        } else if (ok) {
            // The blank line goes in front of every study but the first on the command line, so
            // the output does not end with an empty one.
            linha = (i > 0 ? "\n" : "") + Coluna("File:", 16) + estudo + "\n" + r.texto;
            Imprime(linha);
        } else {
            std::fflush(stdout);  // the reason follows the results before it on a shared terminal
            std::fprintf(stderr, "orvanta-cli: %s:\n%s", estudo.c_str(), erro.c_str());
        }
    }
    // One failure is enough to change the status, even if the studies after it succeed.
    return falhou ? DadosRecusados : Sucesso;
}

}  // namespace

int Analisar(const QStringList& argumentos) {
    std::string erro;
    const auto opcoes = LeOpcoes(argumentos, erro);
    // A wrong line ends here with the message and the usage text, before any study is opened.
    if (!opcoes) return ErroDeUso(erro);
    // The number of studies on the line, not the number that succeed, decides the format, so a
    // script can tell beforehand whether it gets JSON Lines or one indented document.
    if (opcoes->estudos.size() > 1) return AnalisaLote(*opcoes);
    EscritorJson j;
    Saida r;
    // AbreObjeto returns the writer itself, so its address is that of `j`, which must outlive `r`.
    if (opcoes->json) r.json = &j.AbreObjeto();
    if (const orv::Resultado<void> analisado = AnalisaEstudo(*opcoes, opcoes->estudos.front(), r); !analisado)
        return TerminaComFalha(analisado.falha());
    if (opcoes->json) {
        // The compact text laid out as it always was: keys sorted, four blanks an indent.
        j.FechaObjeto();
        const QJsonDocument d = QJsonDocument::fromJson(QByteArray::fromStdString(j.Resultado()));
        Imprime(d.toJson(QJsonDocument::Indented).toStdString());
    } else {
        Imprime(r.texto);
    }
    // A failed write does not show here: Imprime remembers it, and Termina turns it into the exit
    // status.
    return Sucesso;
}

}  // namespace orv::cli
