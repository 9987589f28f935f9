// Speed of the data grid with field data: a hundred thousand four-field rows pasted by Paste rows
// and by Ctrl+V, copied back with Copy table, read for Calc, and a scroll to the middle of them
// repainted. Runs on the offscreen platform unless another is asked for.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QClipboard>
#include <QScrollBar>

#include "grade.h"

namespace {

QString Texto(int linhas) {
    QString t;
    for (int i = 1; i <= linhas; ++i)
        t += QString::number(i) + (i % 3 == 0 ? QStringLiteral("\tSUSP\t") : QStringLiteral("\t\t")) +
             QString::number(i % 7 + 1) + QLatin1Char('\t') + (i % 5 == 0 ? QString::number(i - 1) : QString()) +
             QStringLiteral("\r\n");
    return t;
}

struct GradeMostrada {
    orv::GradeDados grade;
    GradeMostrada() {
        grade.Formata_Tabela();
        grade.resize(300, 350);
        grade.show();
        QApplication::processEvents();
    }
};

void BM_ColaLinhas(benchmark::State& state) {
    QApplication::clipboard()->setText(Texto(static_cast<int>(state.range(0))));
    for (auto _ : state) {
        state.PauseTiming();
        GradeMostrada g;
        g.grade.DefineCelula(1, 0);
        state.ResumeTiming();
        g.grade.ColaLinhas();
        QApplication::processEvents();
        benchmark::DoNotOptimize(g.grade.Rows());
    }
}
BENCHMARK(BM_ColaLinhas)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_CtrlV(benchmark::State& state) {
    QApplication::clipboard()->setText(Texto(static_cast<int>(state.range(0))));
    for (auto _ : state) {
        state.PauseTiming();
        GradeMostrada g;
        g.grade.DefineCelula(1, 0);
        state.ResumeTiming();
        g.grade.ColaSobre();
        QApplication::processEvents();
        benchmark::DoNotOptimize(g.grade.Rows());
    }
}
BENCHMARK(BM_CtrlV)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_CopiaTabela(benchmark::State& state) {
    GradeMostrada g;
    QApplication::clipboard()->setText(Texto(static_cast<int>(state.range(0))));
    g.grade.ColaLinhas();
    for (auto _ : state) {
        g.grade.CopiaTabela();
        benchmark::DoNotOptimize(QApplication::clipboard()->text().size());
    }
}
BENCHMARK(BM_CopiaTabela)->Arg(100000)->Unit(benchmark::kMillisecond);

// What Calc and Save read from the grid.
void BM_LinhasDados(benchmark::State& state) {
    GradeMostrada g;
    QApplication::clipboard()->setText(Texto(static_cast<int>(state.range(0))));
    g.grade.ColaLinhas();
    for (auto _ : state) benchmark::DoNotOptimize(g.grade.LinhasDados());
}
BENCHMARK(BM_LinhasDados)->Arg(100000)->Unit(benchmark::kMillisecond);

// One scroll step anywhere in the grid: a new position and the viewport painted again.
void BM_Rolagem(benchmark::State& state) {
    GradeMostrada g;
    QApplication::clipboard()->setText(Texto(static_cast<int>(state.range(0))));
    g.grade.ColaLinhas();
    QScrollBar* barra = g.grade.verticalScrollBar();
    int passo = 0;
    for (auto _ : state) {
        barra->setValue((passo++ * 7919) % (barra->maximum() + 1));
        g.grade.viewport()->repaint();
    }
}
BENCHMARK(BM_Rolagem)->Arg(100000)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication aplicacao(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
