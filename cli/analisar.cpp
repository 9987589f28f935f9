// orvanta-cli analyse: a study read as Open reads it, recalculated silently with its stored
// options (or the ones given), printed as the main window shows it or as JSON.
#include <charconv>
#include <cstdio>
#include <optional>
#include <string>
#include <utility>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "analise.h"
#include "argumentos.h"
#include "comandos.h"
#include "detalhes_tabelas.h"
#include "estudo.h"
#include "fluxo.h"
#include "legendas.h"
#include "numeros.h"
#include "recalculo.h"

namespace orv::cli {
namespace {

struct Opcoes {
    std::string estudo;
    std::optional<std::string> metodo;
    std::optional<std::int16_t> limite;
    std::optional<std::string> garantia, vida;
    bool json = false;
    OpcoesDetalhes detalhes;
};

bool NumeroValido(const std::string& s) {
    const float v = Converte_Numero(s);
    return v > 0.0f || s.find_first_not_of(" 0.,") == std::string::npos;
}

std::optional<Opcoes> LeOpcoes(const QStringList& argumentos, std::string& erro) {
    QCommandLineParser p;
    p.setApplicationDescription(QStringLiteral(
        "The study read as the program's Open reads it and recalculated with its stored options (or the "
        "ones given), printed as the main window shows it or as JSON."));
    const QCommandLineOption metodo(QStringLiteral("method"), QStringLiteral("Estimation method: mle or regression."),
                                    QStringLiteral("mle|regression"));
    const QCommandLineOption limite(QStringLiteral("threshold"),
                                    QStringLiteral("Pearson threshold in percent for the life-period split, or none."),
                                    QStringLiteral("N|none"));
    const QCommandLineOption garantia(QStringLiteral("warranty"), QStringLiteral("Warranty time (0 for none)."),
                                      QStringLiteral("T"));
    const QCommandLineOption vida(QStringLiteral("life"), QStringLiteral("Specified life (0 for none)."),
                                  QStringLiteral("T"));
    const QCommandLineOption json(QStringLiteral("json"), QStringLiteral("Print the results as JSON."));
    p.addOptions({metodo, limite, garantia, vida, json});
    AdicionaDetalhes(p);
    Opcoes o;
    const auto estudo = LeLinhaComando(p, argumentos, "analysed", erro);
    if (!estudo) return std::nullopt;
    o.estudo = *estudo;
    o.json = p.isSet(json);
    if (p.isSet(metodo)) {
        const std::string v = Valor(p, metodo.names().constFirst());
        if (v == "mle") o.metodo = "E";
        else if (v == "regression") o.metodo = "G";
        else erro = "--method takes mle or regression";
    }
    if (p.isSet(limite)) {
        const std::string v = Valor(p, limite.names().constFirst());
        const auto n = v == "none" ? std::optional<int>(-1) : InteiroEntre(v, 0, 100);
        if (n) o.limite = static_cast<std::int16_t>(*n);
        else erro = "--threshold takes a whole number from 0 to 100, or none";
    }
    for (const auto& [opcao, destino] : {std::pair{&garantia, &o.garantia}, std::pair{&vida, &o.vida}}) {
        if (!p.isSet(*opcao)) continue;
        const std::string v = Valor(p, opcao->names().constFirst());
        if (NumeroValido(v)) *destino = v;
        else erro = "--" + opcao->names().constFirst().toStdString() + " takes a time (a number, 0 for none)";
    }
    if (erro.empty()) LeDetalhes(p, o.detalhes, erro);
    if (!erro.empty()) return std::nullopt;
    return o;
}

// Numbers as before the JSON object existed: 9 significant digits, enough to tell floats apart.
QJsonValue Num(double v) {
    const std::string t = TextoExato(v);
    double r = 0.0;
    if (t == "null" || std::from_chars(t.data(), t.data() + t.size(), r).ec != std::errc()) return QJsonValue();
    return r;
}

QJsonValue JsonLinha(float tempo, const std::optional<LinhaConfiabilidade>& l) {
    if (!l) return QJsonValue();
    auto opt = [](const std::optional<double>& v) { return v ? Num(*v) : QJsonValue(); };
    return QJsonObject{{"time", Num(tempo)},
                       {"survival", Num(l->sobrevivencia)},
                       {"upper", opt(l->limitesEscritos ? l->limiteSuperior : std::nullopt)},
                       {"lower", opt(l->limitesEscritos ? l->limiteInferior : std::nullopt)}};
}

QString Texto(const std::string& s) { return QString::fromStdString(s); }

// A part of the details under its key, or null with "<key>_reason" beside it.
template <class T, class F>
void Insere(QJsonObject& o, const char* chave, const Parte<T>& parte, F valor) {
    if (parte) {
        o.insert(QLatin1String(chave), valor(*parte));
        return;
    }
    o.insert(QLatin1String(chave), QJsonValue());
    o.insert(QLatin1String(chave) + QLatin1String("_reason"), Texto(parte.motivo));
}

QJsonArray Par(const Intervalo& i) { return QJsonArray{Num(i.inferior), Num(i.superior)}; }

QJsonObject JsonDetalhes(const DetalhesAnalise& d) {
    QJsonObject o{{"confidence", Num(d.confianca)}};
    auto regressao = [](const AjusteRegressao& a) {
        return QJsonObject{{"beta", Num(a.beta)}, {"eta", Num(a.eta)}, {"pearson", Num(a.pearson)}};
    };
    Insere(o, "rry", d.rry, regressao);
    Insere(o, "rrx", d.rrx, regressao);
    Insere(o, "mle", d.mle, [](const AjusteVerossimilhanca& m) {
        QJsonObject r{{"beta", Num(m.beta)}, {"eta", Num(m.eta)}, {"loglik", Num(m.logVerossimilhanca)}};
        Insere(r, "fisher", m.fisher, [](const LimitesParametros& l) {
            return QJsonObject{{"beta", Par(l.beta)}, {"eta", Par(l.eta)}};
        });
        QJsonObject razao;
        Insere(razao, "beta", m.razaoBeta, Par);
        Insere(razao, "eta", m.razaoEta, Par);
        r.insert(QLatin1String("likelihood_ratio"), razao);
        QJsonArray vidas;
        for (const VidaB& b : m.vidasB) {
            QJsonObject v{{"p", Num(b.percentual)}};
            Insere(v, "time", b.tempo, [](double t) { return Num(t); });
            Insere(v, "fisher", b.fisher, Par);
            vidas.append(v);
        }
        r.insert(QLatin1String("b_lives"), vidas);
        Insere(r, "mean_life", m.vidaMedia, [](double t) { return Num(t); });
        return r;
    });
    Insere(o, "best_minimum_life", d.melhorVidaMinima, [](const MelhorVidaMinima& m) {
        return QJsonObject{{"minimum_life", Num(m.vidaMinima)}, {"pearson", Num(m.pearson)}};
    });
    return o;
}

void ImprimeJson(const Graficos& g, const CaixasResultado& c, bool split, const Sobrevivencias& s,
                 const std::optional<DetalhesAnalise>& detalhes) {
    QJsonArray periodos;
    for (int k = 1; k <= 3; ++k) {
        if (!(g.Beta[k] > 0)) continue;
        periodos.append(QJsonObject{{"period", k},
                                    {"beta", Num(g.Beta[k])},
                                    {"eta", Num(g.Eta[k])},
                                    {"characteristic_life", Num(g.VidaMinima + g.Eta[k])},
                                    {"pearson", Num(g.Pearson[k])},
                                    {"end", Num(g.FimPeriodo[k])}});
    }
    auto lista = [&](const auto& arr) {
        QJsonArray r;
        for (int i = 1; i <= g.NumFalhas; ++i) r.append(Num(arr[static_cast<std::size_t>(i)]));
        return r;
    };
    QJsonObject tabela;
    const std::pair<const char*, const std::string*> caixas[] = {
        {"B1", &c.B[1]},     {"B2", &c.B[2]},       {"B3", &c.B[3]},     {"VC1", &c.VC[1]},
        {"VC2", &c.VC[2]},   {"VC3", &c.VC[3]},     {"cp1", &c.cp[1]},   {"cp2", &c.cp[2]},
        {"cp3", &c.cp[3]},   {"Tmp1", &c.Tmp[1]},   {"Tmp2", &c.Tmp[2]}, {"Tmp3", &c.Tmp[3]},
        {"TxtProb", &c.TxtProb}, {"TxtLI", &c.TxtLI}, {"TxtLS", &c.TxtLS}, {"TxtProb2", &c.TxtProb2},
        {"TxtLI2", &c.TxtLI2}, {"TxtLS2", &c.TxtLS2}};
    for (const auto& [nome, texto] : caixas) tabela.insert(QLatin1String(nome), Texto(*texto));

    QJsonObject o{
        {"sample_size", g.TamAmostra},
        {"rows", g.NumDados},
        {"failures", g.NumFalhas},
        {"minimum_life", Num(g.VidaMinima)},
        {"method", Texto(g.Metodo.str())},
        {"threshold", g.LimitePearson},
        {"split", split},
        {"periods", periodos},
        {"failure_times", lista(g.Tempos)},
        {"median_ranks", lista(g.PostoMediano)},
        {"scales", QJsonObject{{"WeibullIni", Num(g.WeibullIni)},
                               {"WeibullFim", Num(g.WeibullFim)},
                               {"HistMin", Num(g.HistMin)},
                               {"HistMax", Num(g.HistMax)},
                               {"HistClasses", g.HistClasses},
                               {"EscalaFim", Num(g.EscalaFim)},
                               {"MostraIC", Texto(g.MostraIC.str())}}},
        {"warranty", JsonLinha(g.TempoGarantia, s.garantia)},
        {"specified_life", JsonLinha(g.TempoVida, s.vida)},
        {"table", tabela}};
    if (detalhes) o.insert(QLatin1String("details"), JsonDetalhes(*detalhes));
    Imprime(QJsonDocument(o).toJson(QJsonDocument::Indented).toStdString());
}

std::string Coluna(const std::string& s, std::size_t largura) {
    // Pads by characters, not bytes, so accented captions line up.
    std::size_t n = 0;
    for (unsigned char c : s)
        if ((c >> 6) != 0x2) ++n;
    return s + std::string(n < largura ? largura - n : 1, ' ');
}

void ImprimeTexto(const Estudo& e, const Graficos& g, const CaixasResultado& c) {
    const LegendasResultado& L = LegendasIngles;
    std::string o;
    o += Coluna(L.Titulo, 16) + e.TxtTitul + "\n";
    o += Coluna(L.Amostra, 16) + std::to_string(g.TamAmostra) + "\n";
    o += Coluna(L.VidaMin, 16) + TextoSingle(g.VidaMinima) + "\n";
    o += Coluna(L.Unidade, 16) + e.TxtUnidade + "\n\n";
    o += Coluna("", 26) + Coluna(L.Infancia, 16) + Coluna(L.Util, 16) + L.Velhice + "\n";
    const std::pair<const char*, const std::array<std::string, 4>*> linhas[] = {
        {L.Beta, &c.B}, {L.VC, &c.VC}, {L.Pearson, &c.cp}, {L.Tempo, &c.Tmp}};
    for (const auto& [legenda, caixas] : linhas)
        o += Coluna(legenda, 26) + Coluna((*caixas)[1], 16) + Coluna((*caixas)[2], 16) + (*caixas)[3] + "\n";
    o += "\n" + Coluna(L.Sobrevivencia, 26) + Coluna(L.Esperado, 16) + Coluna(L.LimiteSuperior, 16) +
         L.LimiteInferior + "\n";
    o += Coluna(L.Garantia, 26) + Coluna(c.TxtProb, 16) + Coluna(c.TxtLI, 16) + c.TxtLS + "\n";
    o += Coluna(L.Vida, 26) + Coluna(c.TxtProb2, 16) + Coluna(c.TxtLI2, 16) + c.TxtLS2 + "\n";
    Imprime(o);
}

}  // namespace

int Analisar(const QStringList& argumentos) {
    std::string erro;
    const auto opcoes = LeOpcoes(argumentos, erro);
    if (!opcoes) return ErroDeUso(erro);
    EstudoRecalculado rec;
    if (const int rc = RecalculaEstudo(opcoes->estudo, opcoes->metodo, opcoes->limite, rec); rc != Sucesso)
        return rc;
    const Estudo& e = rec.estudo;
    Graficos& g = rec.g;
    CaixasResultado& caixas = rec.caixas;
    const bool split = g.FimPeriodo[1] > 0 || g.FimPeriodo[2] > 0 ||
                       (g.Beta[1] > 0) + (g.Beta[2] > 0) + (g.Beta[3] > 0) > 1;
    const Sobrevivencias s = Atualiza_Sobrevivencia(g, opcoes->garantia.value_or(e.TxtGarantia),
                                                    opcoes->vida.value_or(e.TxtVida), caixas);
    std::optional<DetalhesAnalise> detalhes;
    if (opcoes->detalhes.pedidos) detalhes = DetalhesDoEstudo(rec, opcoes->detalhes.confianca);
    if (opcoes->json) {
        ImprimeJson(g, caixas, split, s, detalhes);
    } else {
        ImprimeTexto(e, g, caixas);
        if (detalhes) Imprime(Texto_Alinhado(Escreve_Detalhes(*detalhes, {e.TxtTitul, e.TxtUnidade}, true)));
    }
    return Sucesso;
}

}  // namespace orv::cli
