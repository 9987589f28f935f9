// orvanta-cli analyse: a study read as Open reads it, recalculated silently with its stored
// options (or the ones given), printed as the main window shows it or as JSON.
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "analise.h"
#include "argumentos.h"
#include "comandos.h"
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
};

bool NumeroValido(const std::string& s) {
    const float v = Converte_Numero(s);
    return v > 0.0f || s.find_first_not_of(" 0.,") == std::string::npos;
}

std::optional<Opcoes> LeOpcoes(const std::vector<std::string>& args, std::string& erro) {
    Opcoes o;
    const RegrasArgumentos regras{{"--method", "--threshold", "--warranty", "--life"}, {"--json"}, "analysed"};
    auto trata = [&o](const std::string& a, const std::string& v) -> std::string {
        if (a == "--json") {
            o.json = true;
        } else if (a == "--method") {
            if (v == "mle") o.metodo = "E";
            else if (v == "regression") o.metodo = "G";
            else return "--method takes mle or regression";
        } else if (a == "--threshold") {
            const auto n = v == "none" ? std::optional<int>(-1) : InteiroEntre(v, 0, 100);
            if (!n) return "--threshold takes a whole number from 0 to 100, or none";
            o.limite = static_cast<std::int16_t>(*n);
        } else {
            if (!NumeroValido(v)) return a + " takes a time (a number, 0 for none)";
            (a == "--warranty" ? o.garantia : o.vida) = v;
        }
        return {};
    };
    if (!PercorreArgumentos(args, regras, trata, o.estudo, erro)) return std::nullopt;
    return o;
}

std::string Json(const std::string& s) {
    std::string r = "\"";
    for (unsigned char c : s) {
        switch (c) {
            case '"': r += "\\\""; break;
            case '\\': r += "\\\\"; break;
            case '\n': r += "\\n"; break;
            case '\r': r += "\\r"; break;
            case '\t': r += "\\t"; break;
            default:
                if (c < 0x20) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04x", c);
                    r += buf;
                } else {
                    r += static_cast<char>(c);
                }
        }
    }
    return r + "\"";
}

std::string Num(double v) { return TextoExato(v); }

std::string JsonLinha(float tempo, const std::optional<LinhaConfiabilidade>& l) {
    if (!l) return "null";
    auto opt = [](const std::optional<double>& v) { return v ? Num(*v) : std::string("null"); };
    return "{\"time\": " + Num(tempo) + ", \"survival\": " + Num(l->sobrevivencia) +
           ", \"upper\": " + opt(l->limitesEscritos ? l->limiteSuperior : std::nullopt) +
           ", \"lower\": " + opt(l->limitesEscritos ? l->limiteInferior : std::nullopt) + "}";
}

void ImprimeJson(const Graficos& g, const CaixasResultado& c, bool split, const Sobrevivencias& s) {
    std::string o = "{\n";
    o += "  \"sample_size\": " + std::to_string(g.TamAmostra) + ",\n";
    o += "  \"rows\": " + std::to_string(g.NumDados) + ",\n";
    o += "  \"failures\": " + std::to_string(g.NumFalhas) + ",\n";
    o += "  \"minimum_life\": " + Num(g.VidaMinima) + ",\n";
    o += "  \"method\": " + Json(g.Metodo.str()) + ",\n";
    o += "  \"threshold\": " + std::to_string(g.LimitePearson) + ",\n";
    o += std::string("  \"split\": ") + (split ? "true" : "false") + ",\n";
    o += "  \"periods\": [";
    bool primeiro = true;
    for (int k = 1; k <= 3; ++k) {
        if (!(g.Beta[k] > 0)) continue;
        o += primeiro ? "\n" : ",\n";
        primeiro = false;
        o += "    {\"period\": " + std::to_string(k) + ", \"beta\": " + Num(g.Beta[k]) + ", \"eta\": " +
             Num(g.Eta[k]) + ", \"characteristic_life\": " + Num(g.VidaMinima + g.Eta[k]) +
             ", \"pearson\": " + Num(g.Pearson[k]) + ", \"end\": " + Num(g.FimPeriodo[k]) + "}";
    }
    o += primeiro ? "],\n" : "\n  ],\n";
    auto lista = [&](const auto& arr) {
        std::string r = "[";
        for (int i = 1; i <= g.NumFalhas; ++i) r += (i > 1 ? ", " : "") + Num(arr[static_cast<std::size_t>(i)]);
        return r + "]";
    };
    o += "  \"failure_times\": " + lista(g.Tempos) + ",\n";
    o += "  \"median_ranks\": " + lista(g.PostoMediano) + ",\n";
    o += "  \"scales\": {\"WeibullIni\": " + Num(g.WeibullIni) + ", \"WeibullFim\": " + Num(g.WeibullFim) +
         ", \"HistMin\": " + Num(g.HistMin) + ", \"HistMax\": " + Num(g.HistMax) +
         ", \"HistClasses\": " + std::to_string(g.HistClasses) + ", \"EscalaFim\": " + Num(g.EscalaFim) +
         ", \"MostraIC\": " + Json(g.MostraIC.str()) + "},\n";
    o += "  \"warranty\": " + JsonLinha(g.TempoGarantia, s.garantia) + ",\n";
    o += "  \"specified_life\": " + JsonLinha(g.TempoVida, s.vida) + ",\n";
    o += "  \"table\": {";
    const std::pair<const char*, const std::string*> caixas[] = {
        {"B1", &c.B[1]},     {"B2", &c.B[2]},       {"B3", &c.B[3]},     {"VC1", &c.VC[1]},
        {"VC2", &c.VC[2]},   {"VC3", &c.VC[3]},     {"cp1", &c.cp[1]},   {"cp2", &c.cp[2]},
        {"cp3", &c.cp[3]},   {"Tmp1", &c.Tmp[1]},   {"Tmp2", &c.Tmp[2]}, {"Tmp3", &c.Tmp[3]},
        {"TxtProb", &c.TxtProb}, {"TxtLI", &c.TxtLI}, {"TxtLS", &c.TxtLS}, {"TxtProb2", &c.TxtProb2},
        {"TxtLI2", &c.TxtLI2}, {"TxtLS2", &c.TxtLS2}};
    bool p = true;
    for (const auto& [nome, texto] : caixas) {
        o += std::string(p ? "" : ", ") + Json(nome) + ": " + Json(*texto);
        p = false;
    }
    o += "}\n}\n";
    std::fputs(o.c_str(), stdout);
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
    std::fputs(o.c_str(), stdout);
}

}  // namespace

int Analisar(const std::vector<std::string>& args) {
    std::string erro;
    const auto opcoes = LeOpcoes(args, erro);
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
    if (opcoes->json) ImprimeJson(g, caixas, split, s);
    else ImprimeTexto(e, g, caixas);
    return Sucesso;
}

}  // namespace orv::cli
