// Speed of one full analysis: 200 failures on a three-regime (bathtub) curve, so the
// three-period search runs in full, and the same data by maximum likelihood; and the analysis
// details of 200 points with suspensions.
#include <benchmark/benchmark.h>

#include <cmath>

#include "analise.h"
#include "detalhes.h"

namespace {

class SemPerguntas : public orv::Interacao {
public:
    std::int16_t Pede_Pearson(float) override { return 0; }
    orv::MetodoEstimacao Escolhe_Metodo() override { return orv::MetodoEstimacao::Verossimilhanca; }
};

orv::Graficos Banheira(int N, int limite, orv::MetodoEstimacao metodo) {
    orv::Graficos g;
    for (int i = 1; i <= N; ++i) {
        const double F = (i - 0.3) / (N + 0.4);
        const double beta = i <= N / 3 ? 0.6 : i <= 2 * N / 3 ? 1.0 : 3.5;
        const double eta = i <= N / 3 ? 2000 : 900;
        g.dados.Pontos.push_back({static_cast<float>(eta * std::pow(-std::log(1 - F), 1 / beta)), false});
    }
    g.dados.TamAmostra = N;
    g.opcoes.Calculado = orv::SimNao::Sim;
    g.opcoes.Metodo = metodo;
    g.opcoes.LimitePearson = static_cast<std::int16_t>(limite);
    return g;
}

void BM_TresPeriodos(benchmark::State& state) {
    const orv::Graficos modelo = Banheira(200, 0, orv::MetodoEstimacao::Grafico);
    SemPerguntas ui;
    orv::CaixasResultado caixas;
    for (auto _ : state) {
        orv::Graficos g = modelo;
        benchmark::DoNotOptimize(orv::Calcula_Estatistica(g.dados, g.resultados, g.opcoes, caixas, ui));
    }
}
BENCHMARK(BM_TresPeriodos)->Unit(benchmark::kMicrosecond);

void BM_MaximaVerossimilhanca(benchmark::State& state) {
    const orv::Graficos modelo = Banheira(200, -1, orv::MetodoEstimacao::Verossimilhanca);
    SemPerguntas ui;
    orv::CaixasResultado caixas;
    for (auto _ : state) {
        orv::Graficos g = modelo;
        benchmark::DoNotOptimize(orv::Calcula_Estatistica(g.dados, g.resultados, g.opcoes, caixas, ui));
    }
}
BENCHMARK(BM_MaximaVerossimilhanca)->Unit(benchmark::kMicrosecond);

// 200 listed points, one in four a suspension, on a Weibull line (shape 1.7): every part of the
// details is computed, the profile bounds and the minimum-life search included.
void BM_Detalhes(benchmark::State& state) {
    orv::Graficos g;
    std::vector<orv::PontoDado> pontos;
    for (int i = 1; i <= 200; ++i) {
        const double F = (i - 0.3) / 200.4;
        const float t = static_cast<float>(1000 * std::pow(-std::log(1 - F), 1 / 1.7));
        const bool suspensao = i % 4 == 0;
        pontos.push_back({t, suspensao});
    }
    g.dados.Pontos = pontos;
    g.dados.TamAmostra = 200;
    g.opcoes.Calculado = orv::SimNao::Sim;
    g.opcoes.Metodo = orv::MetodoEstimacao::Grafico;
    SemPerguntas ui;
    orv::CaixasResultado caixas;
    if (!orv::Calcula_Estatistica(g.dados, g.resultados, g.opcoes, caixas, ui)) state.SkipWithError("the analysis failed");
    for (auto _ : state) benchmark::DoNotOptimize(orv::Calcula_Detalhes(g, pontos, 0.90, {20.0}));
}
BENCHMARK(BM_Detalhes)->Unit(benchmark::kMicrosecond);

}  // namespace
