// Speed on a field fleet: 1,000,080 units in 7,380 rows, 120 monthly cohorts of 8,334 units aged
// 1 to 120 months, each cohort's failures grouped by the monthly readout at which they were found
// (interval-censored, the first month left-censored) and its survivors suspended at its age.
// Counts are the expected ones under a Weibull of shape 1.3 and scale 262,800 h, rounded, so
// tests/engine/referencias/frota_tempo.R builds the very same rows and times R's survreg on them.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "detalhes.h"
#include "fluxo.h"
#include "turnbull.h"
#include "verossimilhanca.h"

namespace {

std::vector<orv::Observacao> Frota() {
    constexpr double Mes = 730.0, Beta = 1.3, Eta = 262800.0;
    constexpr int Coortes = 120, PorCoorte = 8334;
    auto F = [](double t) { return -std::expm1(-std::pow(t / Eta, Beta)); };
    std::vector<orv::Observacao> v;
    for (int idade = 1; idade <= Coortes; ++idade) {
        double falhas = 0;
        for (int m = 1; m <= idade; ++m) {
            const double k = std::floor(PorCoorte * (F(m * Mes) - F((m - 1) * Mes)) + 0.5);
            if (k <= 0) continue;
            falhas += k;
            if (m == 1) v.push_back({orv::Censura::Esquerda, Mes, 0.0, k});
            else v.push_back({orv::Censura::Intervalo, m * Mes, (m - 1) * Mes, k});
        }
        v.push_back({orv::Censura::Direita, idade * Mes, 0.0, PorCoorte - falhas});
    }
    return v;
}

void Conta(benchmark::State& state, const std::vector<orv::Observacao>& linhas, const orv::AjusteWeibull& f) {
    double unidades = 0;
    for (const orv::Observacao& o : linhas) unidades += o.quantidade;
    state.counters["rows"] = static_cast<double>(linhas.size());
    state.counters["units"] = unidades;
    state.counters["beta"] = f.beta;
    state.counters["eta"] = f.eta;
    state.counters["iterations"] = f.iteracoes;
}

// The fit from the rows: merging equal rows, then Newton.
void BM_AjusteFrota(benchmark::State& state) {
    const std::vector<orv::Observacao> linhas = Frota();
    orv::AjusteWeibull f;
    for (auto _ : state) {
        f = orv::Ajusta_Weibull(orv::AmostraWeibull::Prepara(linhas));
        benchmark::DoNotOptimize(f);
    }
    Conta(state, linhas, f);
}
BENCHMARK(BM_AjusteFrota)->Unit(benchmark::kMillisecond);

// What the details need from the likelihood: the fit with its covariance (Fisher bounds and
// B-lives follow in closed form) and the likelihood-ratio bounds on beta and eta at 90 %.
void BM_DetalhesFrota(benchmark::State& state) {
    const std::vector<orv::Observacao> linhas = Frota();
    orv::AjusteWeibull f;
    for (auto _ : state) {
        const orv::AmostraWeibull a = orv::AmostraWeibull::Prepara(linhas);
        f = orv::Ajusta_Weibull(a);
        benchmark::DoNotOptimize(orv::Limites_Razao_Beta(a, f, 0.90));
        benchmark::DoNotOptimize(orv::Limites_Razao_Eta(a, f, 0.90));
    }
    Conta(state, linhas, f);
}
BENCHMARK(BM_DetalhesFrota)->Unit(benchmark::kMillisecond);

// The nonparametric estimate the Weibull paper plots for such a study.
void BM_TurnbullFrota(benchmark::State& state) {
    const std::vector<orv::Observacao> linhas = Frota();
    for (auto _ : state) benchmark::DoNotOptimize(orv::Estima_Turnbull(linhas));
}
BENCHMARK(BM_TurnbullFrota)->Unit(benchmark::kMillisecond);

// The fleet as a user gives it: grid rows (time, label, quantity, From) and the sample size.
orv::EntradaCalculo EntradaFrota() {
    orv::EntradaCalculo e;
    double unidades = 0;
    for (const orv::Observacao& o : Frota()) {
        const std::string t = std::to_string(static_cast<long long>(o.tempo));
        const std::string q = std::to_string(static_cast<long long>(o.quantidade));
        unidades += o.quantidade;
        if (o.tipo == orv::Censura::Direita) e.grade.push_back({t, "SUSP", q, ""});
        else if (o.tipo == orv::Censura::Esquerda) e.grade.push_back({t, "", q, "0"});
        else e.grade.push_back({t, "", q, std::to_string(static_cast<long long>(o.desde))});
    }
    e.TxtAmostra = std::to_string(static_cast<long long>(unidades));
    e.VidaMin = "0";
    return e;
}

class SemPerguntas : public orv::Interacao {
public:
    std::int16_t Pede_Pearson(float) override { return -1; }
    orv::MetodoEstimacao Escolhe_Metodo() override { return orv::MetodoEstimacao::Verossimilhanca; }
};

// Calc on the fleet through the real run: the grid's cells read and checked, the rows sorted,
// Turnbull's points, the fit, the result table and the default scales.
void BM_CalcFrota(benchmark::State& state) {
    const orv::EntradaCalculo e = EntradaFrota();
    orv::Graficos g;
    for (auto _ : state) {
        g = orv::Graficos{};
        orv::CaixasResultado c;
        SemPerguntas ui;
        if (!orv::Calcular(g, e, false, c, ui)) state.SkipWithError("Calc refused the fleet");
    }
    state.counters["rows"] = static_cast<double>(e.grade.size());
    state.counters["units"] = static_cast<double>(g.dados.TamAmostra);
    state.counters["beta"] = g.resultados.Beta[3] + g.resultados.Beta[2] + g.resultados.Beta[1];
}
BENCHMARK(BM_CalcFrota)->Unit(benchmark::kMillisecond);

// The analysis details of the calculated fleet at 90 %: the likelihood fit, Fisher and
// likelihood-ratio bounds, B-lives and the mean life (the regressions say why they are absent).
void BM_DetalhesCalcFrota(benchmark::State& state) {
    const orv::EntradaCalculo e = EntradaFrota();
    orv::Graficos g;
    orv::CaixasResultado c;
    SemPerguntas ui;
    if (!orv::Calcular(g, e, false, c, ui)) state.SkipWithError("Calc refused the fleet");
    const std::vector<orv::PontoDado> pontos = orv::Pontos_Da_Entrada(e);
    for (auto _ : state) benchmark::DoNotOptimize(orv::Calcula_Detalhes(g, pontos, 0.90));
}
BENCHMARK(BM_DetalhesCalcFrota)->Unit(benchmark::kMillisecond);

// 100,000 rows of exact failures and suspensions (no quantities) through Calc by maximum
// likelihood: ranks, the regression the run starts with, the fit.
void BM_Calc100000Linhas(benchmark::State& state) {
    orv::EntradaCalculo e;
    constexpr int Linhas = 100000;
    for (int i = 0; i < Linhas; ++i) {
        // A Weibull sample of shape 2 by its quantiles, every third unit suspended at its time.
        const double F = (i + 0.5) / Linhas;
        const double t = 1000.0 * std::pow(-std::log1p(-F), 0.5);
        e.grade.push_back({std::to_string(t), i % 3 == 2 ? "SUSP" : ""});
    }
    e.TxtAmostra = std::to_string(Linhas);
    e.VidaMin = "0";
    orv::Graficos g;
    for (auto _ : state) {
        g = orv::Graficos{};
        orv::CaixasResultado c;
        SemPerguntas ui;
        if (!orv::Calcular(g, e, false, c, ui)) state.SkipWithError("Calc refused the rows");
    }
    state.counters["rows"] = Linhas;
}
BENCHMARK(BM_Calc100000Linhas)->Unit(benchmark::kMillisecond);

}  // namespace
