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

void Atualiza_Resultados(const ConjuntoDados& d, const ResultadosAjuste& r, CaixasResultado& c) {
    const std::string e1 = TextoInteiro(r.FimPeriodo[1]);
    const std::string e2 = TextoInteiro(r.FimPeriodo[2]);
    for (std::size_t k = 1; k <= 3; ++k) {
        if (!(r.Beta[k] > 0)) continue;
        c.B[k] = TextoSingle(r.Beta[k]);
        c.VC[k] = TextoSingle(d.VidaMinima + r.Eta[k]);
        c.cp[k] = TextoSingle(r.Pearson[k]);
        std::string t;
        if (k == 1) {
            t = r.FimPeriodo[1] > 0 ? "0 /" + e1 : "0 / ...";
        } else if (k == 2) {
            if (r.FimPeriodo[2] > 0 && r.FimPeriodo[1] > 0) t = e1 + " / " + e2;
            else if (r.FimPeriodo[2] > 0) t = "0 /" + e2;
            else t = "0 / ...";
        } else {
            if (r.FimPeriodo[2] > 0) t = e2 + "  / ...";
            else if (r.FimPeriodo[1] > 0) t = TextoDecimalSimples(r.FimPeriodo[1]).substr(0, 7) + " / ...";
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

Resultado<void> Calcula_Estatistica(ConjuntoDados& d, ResultadosAjuste& res, OpcoesCalculo& o, CaixasResultado& caixas,
                                    Interacao& ui) {
    int r = 0;
    for (const PontoDado& p : d.Pontos)
        if (!p.suspensao) ++r;

    PonteiroOcupado ocupado(ui);
    if (r < 2) return Falha(CodigoFalha::FalhasInsuficientes);

    // Exchange sort as designed; equal times keep whatever order the exchanges leave.
    std::vector<PontoDado>& p = d.Pontos;
    for (std::size_t i = 0; i < p.size(); ++i)
        for (std::size_t j = i; j < p.size(); ++j)
            if (p[i].tempo > p[j].tempo) std::swap(p[i], p[j]);
    const std::vector<PontoDado> ordenados = p;

    Calcula_Postos(d);
    if (auto reta = Regressao_Weibull(d, 1, r, res); !reta) return reta;

    bool dividido = false;
    if (o.Calculado == SimNao::Sim) {
        if (r >= 5 && o.LimitePearson >= 0) dividido = Testa_Periodos(d, o.LimitePearson, res);
    } else if (r >= 5 && res.PearsonAtual < 98.0f) {
        const std::int16_t v = ui.Pede_Pearson(res.PearsonAtual);
        if (v >= 0 && v <= 100) {
            o.LimitePearson = v;
            dividido = Testa_Periodos(d, v, res);
        }
    }

    if (!dividido) {
        if (o.Calculado != SimNao::Sim) o.Metodo = ui.Escolhe_Metodo();
        if (o.Metodo == MetodoEstimacao::Verossimilhanca) {
            ui.Ocupado(true);
            if (auto estimada = Estima_Verossimilhanca(d, ordenados, res); !estimada) return estimada;
        }
    }

    const auto k = static_cast<std::size_t>(Classifica_Periodo(res.BetaAtual));
    res.Beta[k] = res.BetaAtual;
    res.Eta[k] = res.EtaAtual;
    res.Pearson[k] = res.PearsonAtual;
    Atualiza_Resultados(d, res, caixas);
    return {};
}

}  // namespace orv
