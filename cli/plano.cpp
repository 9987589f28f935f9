// orvanta-cli plan: the parametric binomial demonstration test plan (units for a test time, or the
// test time for a number of units) with a table of units against test time, as text or JSON.
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>

#include <QJsonDocument>

#include "argumentos.h"
#include "comandos.h"
#include "decisoes.h"
#include "detalhes_tabelas.h"
#include "json.h"
#include "numeros.h"
#include "plano_escrito.h"

namespace orv::cli {
namespace {

// Extends the request itself, so the parsed options go straight to the functions that solve and
// write the plan; only the output choice is added.
struct OpcoesPlano : PedidoPlano {
    bool json = false;
};

// Fills `o` from the command line, or returns false. A false return may leave `o` partly filled,
// so Plano stops there and uses only `erro`.
bool LeOpcoes(const QStringList& argumentos, OpcoesPlano& o, std::string& erro) {
    QCommandLineParser p;
    p.setApplicationDescription(QStringLiteral(
        "The demonstration test plan for a known Weibull shape (the parametric binomial plan): the units "
        "needed when each runs the test time X, or the time each of N units must run, to show the "
        "reliability R at the time T with the confidence C when at most K units fail; with a table of "
        "units against test time."));
    const QCommandLineOption beta(QStringLiteral("beta"), QStringLiteral("The Weibull shape parameter, above 0."),
                                  QStringLiteral("B"));
    const QCommandLineOption confiabilidade(QStringLiteral("reliability"),
                                            QStringLiteral("The reliability to show, between 0 and 1."),
                                            QStringLiteral("R"));
    const QCommandLineOption missao(QStringLiteral("at"), QStringLiteral("The mission time at which the reliability is to hold."),
                                    QStringLiteral("T"));
    const QCommandLineOption confianca(QStringLiteral("confidence"),
                                       QStringLiteral("The confidence of the demonstration, between 0 and 1."),
                                       QStringLiteral("C"));
    const QCommandLineOption tempo(QStringLiteral("test-time"),
                                   QStringLiteral("The time each unit runs: the units needed are computed."),
                                   QStringLiteral("X"));
    const QCommandLineOption unidades(QStringLiteral("units"),
                                      QStringLiteral("The units on test: the time each must run is computed."),
                                      QStringLiteral("N"));
    const QCommandLineOption falhas(QStringLiteral("failures"),
                                    QStringLiteral("The failures allowed during the test (default 0)."),
                                    QStringLiteral("K"));
    const QCommandLineOption unidade(QStringLiteral("unit"),
                                     QStringLiteral("The time unit, written after every time (h, cycles, km, ...)."),
                                     QStringLiteral("U"));
    const QCommandLineOption json(QStringLiteral("json"), QStringLiteral("Print the plan as JSON."));
    p.addOptions({beta, confiabilidade, missao, confianca, tempo, unidades, falhas, unidade, json});
    const auto resto = LeComando(p, argumentos, {}, erro);
    if (!resto) return false;
    if (!resto->isEmpty()) {
        erro = "plan takes no study, only its options";
        return false;
    }
    o.json = p.isSet(json);
    o.unidade = p.value(unidade).trimmed().toStdString();

    // Each option: required or not, its check, and the words of its error.
    struct Campo {
        // Points at the option objects declared above, which outlive the table because both are
        // local to this call.
        const QCommandLineOption* opcao;
        bool exigida;
        bool (*valido)(double);
        const char* forma;
    };
    const auto acimaDeZero = [](double v) { return v > 0; };
    const auto entreZeroEUm = [](double v) { return v > 0 && v < 1; };
    // The 1e15 ceiling lies below 2^53, so whole numbers up to it are exact in a double and fit
    // the long long that Json casts to.
    const auto inteiroPositivo = [](double v) { return v >= 1 && v <= 1e15 && v == std::floor(v); };
    const auto inteiroNaoNegativo = [](double v) { return v >= 0 && v <= 1e15 && v == std::floor(v); };
    // The row order is a contract: the assignments after the loop read valores by index, 0 for
    // beta up to 6 for failures. A row added in the middle shifts those after it.
    const Campo campos[] = {
        {&beta, true, acimaDeZero, "a number above 0, such as 1.5"},
        {&confiabilidade, true, entreZeroEUm, "a number between 0 and 1, such as 0.9"},
        {&missao, true, acimaDeZero, "a time above 0"},
        {&confianca, true, entreZeroEUm, "a number between 0 and 1, such as 0.95"},
        {&tempo, false, acimaDeZero, "a time above 0"},
        {&unidades, false, inteiroPositivo, "a whole number of units, 1 or more"},
        {&falhas, false, inteiroNaoNegativo, "a whole number, 0 or more"},
    };
    // An entry stays empty when its option was not given, which is how the later checks tell
    // --test-time from --units.
    std::optional<double> valores[std::size(campos)];
    for (std::size_t i = 0; i < std::size(campos); ++i) {
        const Campo& c = campos[i];
        const std::string nome = "--" + c.opcao->names().constFirst().toStdString();
        // A missing required option ends the reading, as in "--beta B is required"; a missing
        // optional one is skipped without running its check.
        if (!p.isSet(*c.opcao)) {
            if (c.exigida) {
                erro = nome + " " + c.opcao->valueName().toStdString() + " is required";
                return false;
            }
            continue;
        }
        valores[i] = Numero(Valor(p, c.opcao->names().constFirst()));
        // The parse result is tested first, so the check never dereferences an empty value. A
        // reliability of 1 parses but fails entreZeroEUm, which excludes both ends.
        if (!valores[i] || !c.valido(*valores[i])) {
            erro = nome + " takes " + c.forma;
            return false;
        }
    }
    // The first four can be dereferenced without a test because the loop has already returned if a
    // required option was missing.
    o.beta = *valores[0];
    o.confiabilidade = *valores[1];
    o.missao = *valores[2];
    o.confianca = *valores[3];
    o.tempoEnsaio = valores[4];
    o.unidades = valores[5];
    o.falhas = valores[6].value_or(0.0);
    // Equal has_value() results mean both were given or neither. Exactly one must be present, as
    // the other quantity is the one to be solved for.
    if (o.tempoEnsaio.has_value() == o.unidades.has_value()) {
        erro = o.tempoEnsaio ? "give --test-time or --units, not both" : "give --test-time X or --units N";
        return false;
    }
    // Checked only when the units are given. With 2 units, 1 allowed failure passes and 2 is
    // refused: every unit could fail and the test would still succeed.
    if (o.unidades && !(o.falhas < *o.unidades)) {
        erro = "--failures must be fewer than --units";
        return false;
    }
    return true;
}

std::string Texto(const OpcoesPlano& o, const PlanoDemonstracao& plano) {
    // Pads the label to 24 characters so the values line up: a label of 10 gets 14 spaces. One of
    // 24 or more gets a single space, and the condition also keeps the unsigned subtraction from
    // wrapping.
    const auto linha = [](const std::string& legenda, const std::string& valor) {
        return "  " + legenda + std::string(legenda.size() < 24 ? 24 - legenda.size() : 1, ' ') + valor + "\n";
    };
    const PlanoEscrito e = Escreve_Plano(o, plano, Idioma::Ingles, '.');
    std::string s = e.titulo + "\n";
    for (const auto& [legenda, valor] : e.entradas) s += linha(legenda, valor);
    s += "\n" + linha(e.resposta.first, e.resposta.second) + "\n" + e.frase + "\n" + e.conclusao + "\n";
    // The trade-off table is wrapped alone in a DetalhesEscritos so that Texto_Alinhado can lay
    // out its columns.
    DetalhesEscritos d;
    d.tabelas.push_back(e.troca);
    return s + Texto_Alinhado(d);
}

// Writes compact text with EscritorJson, then has QJsonDocument parse and indent it. QJsonObject
// keeps its keys sorted, so the printed order is alphabetical, not the order of the calls below.
std::string Json(const OpcoesPlano& o, const PlanoDemonstracao& plano) {
    EscritorJson j;
    j.AbreObjeto();
    j.Chave("beta").Numero(o.beta);
    j.Chave("reliability").Numero(o.confiabilidade);
    j.Chave("at").Numero(o.missao);
    if (!o.unidade.empty()) j.Chave("unit").Texto(o.unidade);
    j.Chave("confidence").Numero(o.confianca);
    j.Chave("failures").Inteiro(static_cast<long long>(o.falhas));
    // LeOpcoes leaves exactly one of tempoEnsaio and unidades set, so testing one is enough: a
    // given test time means the units were computed.
    j.Chave("solved_for").Texto(o.tempoEnsaio ? "units" : "test_time");
    // Inteiro rather than Numero keeps every digit of a count: 1234567891 through Numero would
    // become 1.23456789e+09.
    j.Chave("units").Inteiro(static_cast<long long>(plano.unidades));
    j.Chave("test_time").Numero(plano.tempoEnsaio);
    j.Chave("trade_off").AbreLista();
    for (const LinhaTrocaPlano& l : Troca_Plano(o)) {
        j.AbreObjeto();
        j.Chave("multiple").Numero(l.multiplo);
        j.Chave("test_time").Numero(l.tempo);
        j.Chave("units");
        // Chave must be followed by one value, so both branches write one. A row without a valid
        // plan gets null here and in its total, and every row keeps the same four keys.
        l.plano.valido() ? j.Inteiro(static_cast<long long>(l.plano.unidades)) : j.Nulo();
        j.Chave("total_test_time");
        // Units times the time each runs: 10 units at 200 give 2000.
        l.plano.valido() ? j.Numero(l.plano.unidades * l.tempo) : j.Nulo();
        j.FechaObjeto();
    }
    j.FechaLista();
    j.FechaObjeto();
    return QJsonDocument::fromJson(QByteArray::fromStdString(j.Resultado())).toJson(QJsonDocument::Indented).toStdString();
}

}  // namespace

// Reads the options, solves the plan and prints it in one of the two forms. The exit code
// separates a line that must be corrected (ErroDeUso) from acceptable numbers that yield no plan
// (DadosRecusados).
int Plano(const QStringList& argumentos) {
    OpcoesPlano o;
    std::string erro;
    if (!LeOpcoes(argumentos, o, erro)) return ErroDeUso(erro);
    const PlanoDemonstracao plano = Resolve_Plano(o);
    if (plano.motivo == MotivoDecisao::GrandeDemais || plano.motivo == MotivoDecisao::FalhaNumerica ||
        plano.motivo == MotivoDecisao::BuscaInterrompida) {
        // Valid numbers without a plan that can be written down or computed: the data refused,
        // not the line.
        std::string motivo = Texto_Sem_Plano(o, plano.motivo).ingles;
        // Relies on the English text being non-empty and starting with "No"; a reworded message
        // would lose its first letter here.
        motivo[0] = 'n';  // "No plan: ..." within the line
        std::fprintf(stderr, "orvanta-cli: %s\n", motivo.c_str());
        return DadosRecusados;
    }
    // The three reasons above have already returned, so whatever is left is reported as a usage
    // error. This must stay before the printing, which writes plano's units and test time without
    // testing them.
    if (!plano.valido()) return ErroDeUso(TextoMotivoDecisao(plano.motivo));
    Imprime(o.json ? Json(o, plano) : Texto(o, plano));
    return Sucesso;
}

}  // namespace orv::cli
