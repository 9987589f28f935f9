// The analysis run: sort, rank, fit, optional life-period split, optional maximum likelihood,
// classification into a life period and the result table.
#include "analise.h"

#include "numeros.h"
#include "textos.h"

namespace orv {

void CaixasResultado::LimpaTabela() {
    for (int k = 1; k <= 3; ++k) B[k] = VC[k] = cp[k] = Tmp[k] = " ";
}

void CaixasResultado::LimpaProbabilidades() {
    TxtProb.clear();
    TxtLI.clear();
    TxtLS.clear();
    TxtProb2.clear();
    TxtLI2.clear();
    TxtLS2.clear();
}

int Classifica_Periodo(float beta) {
    if (beta < 0.9f) return 1;
    if (beta < 1.1f) return 2;
    return 3;
}

void Atualiza_Resultados(const Graficos& g, CaixasResultado& c) {
    const std::string e1 = TextoInteiro(g.FimPeriodo[1]);
    const std::string e2 = TextoInteiro(g.FimPeriodo[2]);
    for (int k = 1; k <= 3; ++k) {
        if (!(g.Beta[k] > 0)) continue;
        c.B[k] = TextoSingle(g.Beta[k]);
        c.VC[k] = TextoSingle(g.VidaMinima + g.Eta[k]);
        c.cp[k] = TextoSingle(g.Pearson[k]);
        std::string t;
        if (k == 1) {
            t = g.FimPeriodo[1] > 0 ? "0 /" + e1 : "0 / ...";
        } else if (k == 2) {
            if (g.FimPeriodo[2] > 0 && g.FimPeriodo[1] > 0) t = e1 + " / " + e2;
            else if (g.FimPeriodo[2] > 0) t = "0 /" + e2;
            else t = "0 / ...";
        } else {
            if (g.FimPeriodo[2] > 0) t = e2 + "  / ...";
            else if (g.FimPeriodo[1] > 0) t = TextoDecimalSimples(g.FimPeriodo[1]).substr(0, 7) + " / ...";
            else t = "0 / ...";
        }
        c.Tmp[k] = t;
    }
}

namespace {

// Restores the default pointer however the run ends.
struct PonteiroOcupado {
    explicit PonteiroOcupado(Interacao& ui) : ui_(ui) { ui_.Ocupado(true); }
    ~PonteiroOcupado() { ui_.Ocupado(false); }
    Interacao& ui_;
};

}  // namespace

std::string Calcula_Estatistica(Graficos& g, CaixasResultado& caixas, Interacao& ui) {
    int r = 0;
    for (int i = 1; i <= g.NumDados; ++i)
        if (!g.eSuspensao(i)) ++r;

    PonteiroOcupado ocupado(ui);
    if (r < 2) {
        ui.Mensagem_Erro(Mensagem_Motivo(Motivo::FalhasInsuficientes));
        return "Nao";
    }

    // Exchange sort as designed; equal times keep whatever order the exchanges leave.
    for (int i = 1; i <= g.NumDados; ++i)
        for (int j = i; j <= g.NumDados; ++j)
            if (g.Tempos[i] > g.Tempos[j]) {
                std::swap(g.Tempos[i], g.Tempos[j]);
                std::swap(g.Rotulos[i], g.Rotulos[j]);
            }
    std::vector<PontoDado> ordenados;
    ordenados.reserve(static_cast<std::size_t>(g.NumDados));
    for (int i = 1; i <= g.NumDados; ++i) ordenados.push_back({g.Tempos[i], g.eSuspensao(i)});

    g.NumFalhas = static_cast<std::int16_t>(r);
    Calcula_Postos(g);
    if (!Regressao_Weibull(g, 1, r)) {
        ui.Mensagem_Erro(Mensagem_Motivo(Motivo::TemposIguais));
        return "Nao";
    }

    std::string split = "NAO";
    if (g.Calculado == "Y") {
        if (r >= 5 && g.LimitePearson >= 0) split = Testa_Periodos(g, g.LimitePearson);
    } else if (r >= 5 && g.PearsonAtual < 98.0f) {
        const std::int16_t v = ui.Pede_Pearson(g);
        g.RespostaDialogo = v;
        if (v >= 0 && v <= 100) {
            g.LimitePearson = v;
            split = Testa_Periodos(g, v);
        }
    }

    if (split == "NAO") {
        std::string metodo;
        if (g.Calculado == "Y") {
            metodo = g.Metodo.str();
        } else {
            const std::int16_t resposta = ui.Escolhe_Metodo(g);
            g.RespostaDialogo = resposta;
            metodo = resposta == 1 ? "E" : "G";
            g.Metodo = metodo;
        }
        if (metodo == "E") {
            ui.Ocupado(true);
            if (!Estima_Verossimilhanca(g, ordenados)) {
                ui.Mensagem_Erro(Mensagem_Motivo(Motivo::VerossimilhancaRecusada));
                return "Nao";
            }
        }
    }

    const int k = Classifica_Periodo(g.BetaAtual);
    g.Beta[k] = g.BetaAtual;
    g.Eta[k] = g.EtaAtual;
    g.Pearson[k] = g.PearsonAtual;
    Atualiza_Resultados(g, caixas);
    return "Sim";
}

}  // namespace orv
