// Turnbull's nonparametric estimate against R's survfit and the closed forms it reduces to, and
// its optimality on awkward data.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "turnbull.h"

namespace orv {
namespace {

std::vector<Observacao> Conjunto(const std::string& nome) {
    // referencias/campo_dados.txt, written by campo.R: set, l, r, quantity in interval2 form.
    std::ifstream f(std::string(ORVANTA_REFERENCIAS) + "/campo_dados.txt");
    std::vector<Observacao> v;
    std::string conjunto, l, r;
    double q = 0;
    while (f >> conjunto >> l >> r >> q) {
        if (conjunto != nome) continue;
        if (l == "NA") v.push_back({Censura::Esquerda, std::stod(r), 0.0, q});
        else if (r == "NA") v.push_back({Censura::Direita, std::stod(l), 0.0, q});
        else if (l == r) v.push_back({Censura::Exata, std::stod(l), 0.0, q});
        else v.push_back({Censura::Intervalo, std::stod(r), std::stod(l), q});
    }
    EXPECT_FALSE(v.empty()) << nome;
    return v;
}

// S as survfit reports it at time t: the mass of every interval that starts before t (a point
// mass at t counts at t) is gone.
double SobrevivenciaEm(const EstimativaTurnbull& e, double t) {
    double s = 1.0;
    for (const IntervaloTurnbull& i : e.intervalos)
        if (i.inicio == i.fim ? i.fim <= t : i.inicio < t) s -= i.massa;
    return s;
}

struct RefTurnbull {
    const char* conjunto;
    std::vector<double> tempos, S;
};

void PrintTo(const RefTurnbull& r, std::ostream* os) { *os << r.conjunto; }

// referencias/turnbull.saida.txt: "survfit converged" lines (survfit's own Turnbull iteration with
// its stopping constant lowered to 1e-14) for the sets with left- or interval-censored rows; for
// genfan, exact and suspended only, the "Kaplan-Meier" lines (survfit's interval2 form adds a
// phantom unit there, see the script). Each also equals a closed form printed beside it (the
// readout fractions, the isotonic regression). The references have 12 digits; the estimate stops
// when a step moves no mass by 1e-13 and no interval could raise the likelihood by a relative
// 1e-9: 1e-9.
const RefTurnbull RefsTurnbull[] = {
    {"genfan",
     {450, 1150, 1600, 2070, 2080, 3100, 3450, 4600, 6100, 8750},
     {0.985714285714, 0.956722689076, 0.942003878474, 0.907749191984, 0.890621848739, 0.871672447702, 0.852301948865,
      0.827234244486, 0.795417542775, 0.7070378158}},
    {"cracks",
     {186, 396, 754, 989.5, 1143, 1293, 1484.5, 1762, 1932},
     {0.97005988024, 0.874251497006, 0.802395209581, 0.694610778443, 0.586826347305, 0.574850299401, 0.538922155689,
      0.437125748503, 0.437125748503}},
    {"turbine",
     {4, 7, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30, 32, 34, 36, 38, 40, 42, 44, 46},
     {1, 0.93023255814, 0.93023255814, 0.93023255814, 0.93023255814, 0.904109589041, 0.904109589041, 0.833333333333,
      0.833333333333, 0.777777777778, 0.777777777778, 0.777777777778, 0.777777777778, 0.538461538462, 0.538461538462,
      0.418918918919, 0.418918918919, 0.418918918919, 0.418918918919, 0.416666666667, 0.416666666667}},
    {"fourkinds",
     {80, 90, 120, 185, 250, 300, 500, 550},
     {0.947368421053, 0.842105263158, 0.789473684211, 0.631578947368, 0.526315789474, 0.526315789474, 0.526315789474, 0}},
    {"fleet", {730, 1095, 1460, 1825, 2190}, {0.9982, 0.998, 0.998, 0.9979, 0.9979}},
};

class TurnbullR : public testing::TestWithParam<RefTurnbull> {};

TEST_P(TurnbullR, MatchesSurvfitAndItsClosedForm) {
    const RefTurnbull& r = GetParam();
    const EstimativaTurnbull e = Estima_Turnbull(Conjunto(r.conjunto));
    ASSERT_TRUE(e.convergiu);
    for (std::size_t k = 0; k < r.tempos.size(); ++k)
        EXPECT_NEAR(SobrevivenciaEm(e, r.tempos[k]), r.S[k], 1e-9) << "t = " << r.tempos[k];
    double soma = 0;
    for (const IntervaloTurnbull& i : e.intervalos) {
        EXPECT_GE(i.massa, 0.0);
        EXPECT_LE(i.inicio, i.fim);
        soma += i.massa;
    }
    EXPECT_NEAR(soma, 1.0, 1e-12);
    EXPECT_EQ(e.intervalos.back().sobrevivencia, 0.0);
}

INSTANTIATE_TEST_SUITE_P(R, TurnbullR, testing::ValuesIn(RefsTurnbull),
                         [](const testing::TestParamInfo<RefTurnbull>& i) { return std::string(i.param.conjunto); });

TEST(EstimaTurnbull, FourKindsHasTheIntervalsAndLikelihoodOfTheReference) {
    // referencias/turnbull.saida.txt, fourkinds: innermost intervals (0, 80], [90], [120],
    // (150, 220], [250], (500, 600] and log-likelihood -26.850064086 (12 digits).
    const EstimativaTurnbull e = Estima_Turnbull(Conjunto("fourkinds"));
    ASSERT_TRUE(e.convergiu);
    const double esperado[][2] = {{0, 80}, {90, 90}, {120, 120}, {150, 220}, {250, 250}, {500, 600}};
    ASSERT_EQ(e.intervalos.size(), std::size(esperado));
    for (std::size_t j = 0; j < e.intervalos.size(); ++j) {
        EXPECT_EQ(e.intervalos[j].inicio, esperado[j][0]);
        EXPECT_EQ(e.intervalos[j].fim, esperado[j][1]);
    }
    EXPECT_NEAR(e.logVerossimilhanca, -26.850064086, 1e-9);
}

// The conditions that make an estimate the maximum: with P_i the estimate's probability of row i's
// window and d_j = sum of quantity_i / P_i over the rows whose window holds interval j, every
// d_j <= W (the units) and d_j = W where the mass is positive. Checked on random rows of every
// kind with ties and quantities, where the innermost intervals and the slow EM are at their
// most awkward. The estimate stops at a relative 1e-9 on the condition: 1e-8.
TEST(EstimaTurnbull, RandomRowsMeetTheConditionsOfTheMaximum) {
    std::mt19937 aleatorio(11);
    std::uniform_int_distribution<int> tempo(1, 12), tipo(0, 3), qtd(1, 40);
    for (int caso = 0; caso < 40; ++caso) {
        SCOPED_TRACE(caso);
        std::vector<Observacao> linhas;
        const int n = 3 + caso % 9;
        for (int i = 0; i < n; ++i) {
            const double t = 10.0 * tempo(aleatorio);
            switch (tipo(aleatorio)) {
            case 0: linhas.push_back({Censura::Exata, t, 0, double(qtd(aleatorio))}); break;
            case 1: linhas.push_back({Censura::Direita, t, 0, double(qtd(aleatorio))}); break;
            case 2: linhas.push_back({Censura::Esquerda, t, 0, double(qtd(aleatorio))}); break;
            default: {
                const double d = 10.0 * tempo(aleatorio);
                if (d == t) linhas.push_back({Censura::Exata, t, 0, double(qtd(aleatorio))});
                else linhas.push_back({Censura::Intervalo, std::max(d, t), std::min(d, t), double(qtd(aleatorio))});
            }
            }
        }
        const EstimativaTurnbull e = Estima_Turnbull(linhas);
        ASSERT_TRUE(e.convergiu);
        auto contem = [](const Observacao& o, const IntervaloTurnbull& j) {
            const bool ponto = j.inicio == j.fim;
            switch (o.tipo) {
            case Censura::Exata: return ponto && j.fim == o.tempo;
            case Censura::Direita: return ponto ? j.fim > o.tempo : j.inicio >= o.tempo;
            case Censura::Esquerda: return j.fim <= o.tempo;
            case Censura::Intervalo: return (ponto ? j.fim > o.desde : j.inicio >= o.desde) && j.fim <= o.tempo;
            }
            return false;
        };
        double W = 0, l = 0;
        std::vector<double> P(linhas.size(), 0.0);
        for (std::size_t i = 0; i < linhas.size(); ++i) {
            W += linhas[i].quantidade;
            for (const IntervaloTurnbull& j : e.intervalos)
                if (contem(linhas[i], j)) P[i] += j.massa;
            l += linhas[i].quantidade * std::log(P[i]);
        }
        EXPECT_NEAR(e.logVerossimilhanca, l, 1e-9 * std::fabs(l));
        for (const IntervaloTurnbull& j : e.intervalos) {
            double d = 0;
            for (std::size_t i = 0; i < linhas.size(); ++i)
                if (contem(linhas[i], j)) d += linhas[i].quantidade / P[i];
            EXPECT_LE(d, W * (1 + 1e-8)) << "(" << j.inicio << ", " << j.fim << "]";
            if (j.massa > 1e-6) {
                EXPECT_NEAR(d, W, 1e-8 * W) << "(" << j.inicio << ", " << j.fim << "]";
            }
        }
    }
}

TEST(EstimaTurnbull, GroupedRowsEqualUnitsListedOnePerRow) {
    const std::vector<Observacao> agrupado = Conjunto("turbine");
    std::vector<Observacao> expandido;
    for (const Observacao& o : agrupado)
        for (int k = 0; k < static_cast<int>(o.quantidade); ++k) expandido.push_back({o.tipo, o.tempo, o.desde, 1.0});
    std::shuffle(expandido.begin(), expandido.end(), std::mt19937(3));
    const EstimativaTurnbull a = Estima_Turnbull(agrupado), b = Estima_Turnbull(expandido);
    ASSERT_TRUE(a.convergiu && b.convergiu);
    ASSERT_EQ(a.intervalos.size(), b.intervalos.size());
    for (std::size_t j = 0; j < a.intervalos.size(); ++j) {
        EXPECT_EQ(a.intervalos[j].inicio, b.intervalos[j].inicio);
        EXPECT_EQ(a.intervalos[j].fim, b.intervalos[j].fim);
        EXPECT_NEAR(a.intervalos[j].massa, b.intervalos[j].massa, 1e-12);
    }
}

TEST(EstimaTurnbull, UnusableRowsGiveNoEstimate) {
    for (const Observacao ruim : {Observacao{Censura::Exata, 0}, Observacao{Censura::Direita, 5, 0, 0},
                                  Observacao{Censura::Intervalo, 5, 7}, Observacao{Censura::Exata, std::nan("")}}) {
        const EstimativaTurnbull e = Estima_Turnbull(std::vector<Observacao>{{Censura::Exata, 3}, ruim});
        EXPECT_FALSE(e.convergiu);
        EXPECT_TRUE(e.intervalos.empty());
    }
    EXPECT_FALSE(Estima_Turnbull({}).convergiu);
}

}  // namespace
}  // namespace orv
