// The analysis run: sort, rank, fit, optional life-period split, optional maximum likelihood,
// classification into a life period and the result table.
#include "analise.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "numeros.h"
#include "textos.h"
#include "turnbull.h"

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
        // A fit to inspection data has no ranks, so no Pearson coefficient either.
        c.cp[k] = d.Intervalos ? " " : TextoSingle(r.Pearson[k]);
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

// A study with failures found at inspections has no ranks: the points the Weibull paper marks are
// Turnbull's estimate F at both ends of each interval where it places probability (an exact time
// is an interval of no length), each end where F is above 0, with the units of the interval's mass.
void Pontos_Turnbull(ConjuntoDados& d) {
    const EstimativaTurnbull e = Estima_Turnbull(Observacoes_Da_Analise(d.Pontos, d.TamAmostra, d.VidaMinima));
    for (auto* v : {&d.QuantFalhas, &d.SomaY, &d.SomaYY}) v->assign(1, 0.0);
    d.Tempos.assign(1, 0.0f);
    d.PostoMediano.assign(1, 0.0f);
    const auto N = static_cast<double>(d.TamAmostra);
    double F = 0.0;
    auto marca = [&](double x, double f, double unidades) {
        if (!(f > 0.0 && f < 1.0 && x > 0.0 && std::isfinite(x))) return;
        d.Tempos.push_back(d.VidaMinima + static_cast<float>(x));
        d.PostoMediano.push_back(static_cast<float>(f));
        d.QuantFalhas.push_back(unidades);
        d.SomaY.push_back(0.0);
        d.SomaYY.push_back(0.0);
    };
    for (const IntervaloTurnbull& i : e.intervalos) {
        if (!(i.massa > 0.0)) continue;
        const double depois = 1.0 - i.sobrevivencia;
        if (i.fim > i.inicio) marca(i.inicio, F, 0.0);
        marca(i.fim, depois, i.massa * N);
        F = depois;
    }
}

// The shape typed with Weibayes chosen: with one above 0 the options take Weibayes and it; none
// is stored otherwise, so no study is saved with a shape it could not be read back with.
Resultado<void> PedeForma(Interacao& ui, OpcoesCalculo& o) {
    const float beta = ui.Forma_Weibayes();
    if (!(beta > 0) || !std::isfinite(beta)) return Falha(CodigoFalha::WeibayesFormaInvalida);
    o.Metodo = MetodoEstimacao::Weibayes;
    o.BetaWeibayes = beta;
    return {};
}

}  // namespace

ResultadoWeibayes Weibayes_Da_Analise(const std::vector<PontoDado>& pontos, std::int64_t tamanhoAmostra, float vidaMinima,
                                      float beta, double confianca, std::span<const double> percentuais) {
    const std::vector<Observacao> obs = Observacoes_Da_Analise(pontos, tamanhoAmostra, vidaMinima);
    return Calcula_Weibayes(obs, beta, confianca, percentuais);
}

Resultado<void> Estima_Weibayes(const ConjuntoDados& d, const std::vector<PontoDado>& ordenados, const OpcoesCalculo& o,
                                ResultadosAjuste& r) {
    if (!(o.BetaWeibayes > 0) || !std::isfinite(o.BetaWeibayes)) return Falha(CodigoFalha::WeibayesFormaInvalida);
    const ResultadoWeibayes w = Weibayes_Da_Analise(ordenados, d.TamAmostra, d.VidaMinima, o.BetaWeibayes,
                                                    o.ConfiancaWeibayes);
    if (w.motivo == MotivoDecisao::FormaInvalida) return Falha(CodigoFalha::WeibayesFormaInvalida);
    if (w.motivo == MotivoDecisao::FalhaNumerica) return Falha(CodigoFalha::WeibayesNumerico);
    if (!w.valido() || !(w.eta <= FLT_MAX) || !(static_cast<float>(w.etaInferior) > 0))
        return Falha(CodigoFalha::WeibayesImpossivel);
    r.BetaAtual = o.BetaWeibayes;
    r.EtaAtual = static_cast<float>(w.eta);
    r.EtaInferior = static_cast<float>(w.etaInferior);
    return {};
}

Resultado<void> Calcula_Estatistica(ConjuntoDados& d, ResultadosAjuste& res, OpcoesCalculo& o, CaixasResultado& caixas,
                                    Interacao& ui) {
    double falhas = 0.0;
    bool intervalos = false;
    for (const PontoDado& p : d.Pontos) {
        if (!p.suspensao) falhas += static_cast<double>(p.quantidade);
        if (p.Inspecao()) intervalos = true;
    }

    PonteiroOcupado ocupado(ui);
    res.EtaInferior = 0.0f;
    res.Limites = LimitesSobrevivencia::Postos;
    d.Intervalos = intervalos;

    // By time; at one time failures come before suspensions, as Johnson's ranks take them.
    std::vector<PontoDado>& p = d.Pontos;
    std::stable_sort(p.begin(), p.end(), [](const PontoDado& a, const PontoDado& b) {
        if (a.tempo != b.tempo) return a.tempo < b.tempo;
        return !a.suspensao && b.suspensao;
    });
    const std::vector<PontoDado>& ordenados = p;

    bool comReta = falhas >= 2;
    if (intervalos) {
        // No ranks, so no regression, no split and no line of a given shape through them: maximum
        // likelihood, not asked for.
        if (falhas < 2) return Falha(CodigoFalha::FalhasInsuficientes);
        if (o.Calculado == SimNao::Sim && (o.Metodo != MetodoEstimacao::Verossimilhanca || o.LimitePearson >= 0))
            return Falha(CodigoFalha::IntervalosSoVerossimilhanca);
        if (o.Calculado != SimNao::Sim) ui.Sem_Escolha_De_Metodo(Falha(CodigoFalha::IntervalosSoVerossimilhanca));
        o.Metodo = MetodoEstimacao::Verossimilhanca;
        o.LimitePearson = -1;
        Pontos_Turnbull(d);
        if (auto estimada = Estima_Verossimilhanca(d, ordenados, res); !estimada) return estimada;
        comReta = false;
        res.PearsonAtual = 0.0f;
        res.Limites = LimitesSobrevivencia::Fisher;
    } else {
        bool weibayes = o.Calculado == SimNao::Sim && o.Metodo == MetodoEstimacao::Weibayes;
        bool perguntado = false;
        if (falhas < 2 && !weibayes) {
            // Weibayes alone fits fewer than two failures: a fresh Calc asks for the method first.
            if (o.Calculado == SimNao::Sim) return Falha(CodigoFalha::FalhasInsuficientes);
            const MetodoEstimacao escolhido = ui.Escolhe_Metodo();
            if (ui.Cancelado()) return Falha(CodigoFalha::CalculoCancelado);
            if (escolhido != MetodoEstimacao::Weibayes) return Falha(CodigoFalha::FalhasInsuficientes);
            if (auto forma = PedeForma(ui, o); !forma) return forma;
            weibayes = perguntado = true;
        }

        Calcula_Postos(d);
        const int linhas = d.NumFalhas();
        // The line through the ranks: the graphical method is that line, and the life-period split
        // and its threshold question need its Pearson coefficient. Maximum likelihood and Weibayes
        // fit without it (failures at one time, or ranks that round to 1 in single precision, give
        // none) and show its Pearson coefficient when there is one.
        const Resultado<void> reta = comReta ? Regressao_Weibull(d, 1, linhas, res) : Resultado<void>{};
        if (!reta) comReta = false;

        bool dividido = false;
        if (weibayes || !comReta) {
            // The shape is given, or there is no line to split: no life-period split.
        } else if (o.Calculado == SimNao::Sim) {
            if (linhas >= 5 && o.LimitePearson >= 0) dividido = Testa_Periodos(d, o.LimitePearson, res);
        } else if (linhas >= 5 && res.PearsonAtual < 98.0f) {
            const std::int16_t v = ui.Pede_Pearson(res.PearsonAtual);
            if (ui.Cancelado()) return Falha(CodigoFalha::CalculoCancelado);
            if (v >= 0 && v <= 100) {
                o.LimitePearson = v;
                dividido = Testa_Periodos(d, v, res);
            }
        }

        if (!dividido) {
            if (o.Calculado != SimNao::Sim && !perguntado) {
                const MetodoEstimacao escolhido = ui.Escolhe_Metodo();
                if (ui.Cancelado()) return Falha(CodigoFalha::CalculoCancelado);
                if (escolhido == MetodoEstimacao::Weibayes) {
                    if (auto forma = PedeForma(ui, o); !forma) return forma;
                }
                o.Metodo = escolhido;
            }
            if (o.Metodo == MetodoEstimacao::Verossimilhanca) {
                ui.Ocupado(true);
                if (auto estimada = Estima_Verossimilhanca(d, ordenados, res); !estimada) return estimada;
                if (!comReta) res.PearsonAtual = 0.0f;
            } else if (o.Metodo == MetodoEstimacao::Weibayes) {
                // Its line of the given shape need not pass through the points: no coefficient.
                res.PearsonAtual = 0.0f;
                if (auto estimada = Estima_Weibayes(d, ordenados, o, res); !estimada) return estimada;
            } else if (!reta) {
                return reta;  // the graphical method is the line itself
            }
        }
    }

    const auto k = static_cast<std::size_t>(Classifica_Periodo(res.BetaAtual));
    res.Beta[k] = res.BetaAtual;
    res.Eta[k] = res.EtaAtual;
    res.Pearson[k] = res.PearsonAtual;
    Atualiza_Resultados(d, res, caixas);
    // Without a line fitted through the ranks (Weibayes' line of the given shape need not pass
    // through the points, and some data give no line) there is no Pearson coefficient to show.
    if (!comReta || o.Metodo == MetodoEstimacao::Weibayes) caixas.cp[k] = " ";
    return {};
}

}  // namespace orv
