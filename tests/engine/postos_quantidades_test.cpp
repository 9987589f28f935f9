// Ranks of rows with quantities: equal to the same units listed one per row, against R's
// reverse-rank form, and rank limits for any number of units.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "postos.h"
#include "postos_quantidades.h"

namespace orv {
namespace {

// Order numbers of every failed unit, in time order, from a ranking of rows.
std::vector<double> OrdensPorUnidade(const PostosQuantidades& p) {
    std::vector<double> v;
    for (const PostoLinha& r : p.falhas)
        for (int k = 1; k <= static_cast<int>(r.quantidade); ++k) v.push_back(r.Ordem(k));
    return v;
}

TEST(PostosComQuantidades, GenfanGroupedMatchesTheReverseRankForm) {
    // referencias/postos.saida.txt, genfan: R survival's 70 fans one per row, ranked by the
    // reverse-rank form; here grouped by equal time and state (37 rows, several of two to five
    // units). Both are short sums of double divisions: 1e-12.
    const std::vector<LinhaPosto> linhas = {
        {450, true, 1},    {460, false, 1},   {1150, true, 2},   {1560, false, 1},  {1600, true, 1},  {1660, false, 1},
        {1850, false, 5},  {2030, false, 3},  {2070, true, 2},   {2080, true, 1},   {2200, false, 1}, {3000, false, 4},
        {3100, true, 1},   {3200, false, 1},  {3450, true, 1},   {3750, false, 2},  {4150, false, 4}, {4300, false, 4},
        {4600, true, 1},   {4850, false, 4},  {5000, false, 3},  {6100, true, 1},   {6100, false, 3}, {6300, false, 1},
        {6450, false, 2},  {6700, false, 1},  {7450, false, 1},  {7800, false, 2},  {8100, false, 2}, {8200, false, 1},
        {8500, false, 3},  {8750, true, 1},   {8750, false, 2},  {9400, false, 1},  {9900, false, 1}, {10100, false, 3},
        {11500, false, 1}};
    const double ordens[] = {1, 2.01449275362319, 3.02898550724638, 4.05884936319719, 5.2542270531401,
                             6.449604743083, 7.64498243302591, 8.96487863233787, 10.313468227287, 12.0473691350788,
                             14.2307999078537, 19.9077199170683};
    const double benard[] = {0.00994318181818182, 0.0243535902503294, 0.0387639986824769, 0.0533927466363237,
                             0.0703725433684673, 0.0873523401006109, 0.104332136832754, 0.123080662391163,
                             0.142236764592146, 0.166866038850552, 0.197880680509286, 0.278518748821993};
    const PostosQuantidades p = Postos_Com_Quantidades(linhas, 70);
    EXPECT_EQ(p.N, 70);
    const std::vector<double> v = OrdensPorUnidade(p);
    ASSERT_EQ(v.size(), std::size(ordens));
    for (std::size_t k = 0; k < v.size(); ++k) {
        EXPECT_NEAR(v[k], ordens[k], 1e-12 * ordens[k]) << k;
        EXPECT_NEAR(Posto_Benard(v[k], p.N), benard[k], 1e-12 * benard[k]) << k;
    }
}

TEST(PostosComQuantidades, LargeGroupsWithTiesAndUnlistedUnits) {
    // referencias/postos.saida.txt, pumps: 6000 units of which 4522 are listed in ten rows, with a
    // failure and a suspension row at one time (failures first) and two failure rows at another.
    const std::vector<LinhaPosto> linhas = {{700, false, 800}, {100, true, 3},   {250, true, 2},    {100, false, 500},
                                            {250, true, 4},    {400, false, 1200}, {700, true, 7},  {900, true, 1},
                                            {1200, false, 2000}, {1500, true, 5}};
    const double ordens[] = {1, 2, 3, 4.09094216078574, 5.18188432157148, 6.27282648235722, 7.36376864314296,
                             8.4547108039287, 9.54565296471444, 10.9416115730638, 12.3375701814131, 13.7335287897624,
                             15.1294873981117, 16.525446006461, 17.9214046148104, 19.3173632231597, 21.0337714403123,
                             25.0633982789644, 29.0930251176164, 33.1226519562685, 37.1522787949206, 41.1819056335727};
    const PostosQuantidades p = Postos_Com_Quantidades(linhas, 6000);
    const std::vector<double> v = OrdensPorUnidade(p);
    ASSERT_EQ(v.size(), std::size(ordens));
    for (std::size_t k = 0; k < v.size(); ++k) EXPECT_NEAR(v[k], ordens[k], 1e-12 * ordens[k]) << k;
    // Rows come back in time order, each naming its place in the list given.
    std::vector<std::size_t> indices;
    for (const PostoLinha& r : p.falhas) indices.push_back(r.linha);
    EXPECT_EQ(indices, (std::vector<std::size_t>{1, 2, 4, 6, 7, 9}));
}

// Random studies with quantities up to 300, ties between and within kinds, zero-quantity rows and
// unlisted units: the grouped ranks equal those of the same units one per row. A row of q units
// adds q increments at once where the listing adds them one by one, so they part by rounding of
// about q x 1e-16 of the order number: 1e-9 on Benard's rank, as the issue asks.
TEST(PostosComQuantidades, GroupedEqualsListedOnePerRow) {
    std::mt19937 aleatorio(5);
    std::uniform_int_distribution<int> tempo(1, 30), qtd(0, 300), extra(0, 5000);
    for (int caso = 0; caso < 50; ++caso) {
        SCOPED_TRACE(caso);
        std::vector<LinhaPosto> agrupadas, unitarias;
        double unidades = 0;
        for (int i = 0, n = 2 + caso % 25; i < n; ++i) {
            const LinhaPosto l{10.0 * tempo(aleatorio), aleatorio() % 3 != 0, double(qtd(aleatorio))};
            agrupadas.push_back(l);
            unidades += l.quantidade;
            for (int k = 0; k < static_cast<int>(l.quantidade); ++k) unitarias.push_back({l.tempo, l.falha, 1.0});
        }
        std::shuffle(unitarias.begin(), unitarias.end(), aleatorio);
        const double N = unidades + (caso % 2 ? extra(aleatorio) : 0);
        const PostosQuantidades a = Postos_Com_Quantidades(agrupadas, N);
        const PostosQuantidades b = Postos_Com_Quantidades(unitarias, N);
        const std::vector<double> va = OrdensPorUnidade(a), vb = OrdensPorUnidade(b);
        ASSERT_EQ(va.size(), vb.size());
        for (std::size_t k = 0; k < va.size(); ++k) {
            EXPECT_NEAR(Posto_Benard(va[k], a.N), Posto_Benard(vb[k], b.N), 1e-9);
            EXPECT_NEAR(va[k], vb[k], 1e-9 * N);
        }
    }
}

TEST(PostosComQuantidades, SampleSizeBelowTheListedUnitsCountsThem) {
    const std::vector<LinhaPosto> linhas = {{10, true, 2}, {20, false, 3}, {30, true, 1}};
    const PostosQuantidades p = Postos_Com_Quantidades(linhas, 4);
    EXPECT_EQ(p.N, 6);
    ASSERT_EQ(p.falhas.size(), 2u);
    // Hand computation: increments 1 up to the suspensions, then (7 - 2) / (6 - 5 + 1) = 2.5.
    EXPECT_EQ(p.falhas[0].Ultima(), 2.0);
    EXPECT_EQ(p.falhas[1].primeira, 4.5);
    EXPECT_TRUE(Postos_Com_Quantidades({}, 10).falhas.empty());
}

TEST(LimitesPosto, BetaQuantilesForAnyNumberOfUnits) {
    // referencias/postos.saida.txt, last section: R's qbeta (15 digits). Boost's inverse of the
    // incomplete beta and R's agree to a few units of 1e-15 in the ordinary cases; with a billion
    // units the distributions are narrow and both solve to about 1e-12: 1e-10 relative.
    const struct {
        double O, N, inferior, superior;
    } casos[] = {
        {1, 10, 0.0051161968918237, 0.258865550893052},
        {2.25, 5, 0.100789825355556, 0.699795422476478},
        {7.5, 70, 0.0529744956485185, 0.170949207095647},
        {3, 1e9, 8.17691447647333e-10, 6.29579360834927e-09},
        {5e8, 1e9, 0.49997399208063, 0.50002600691937},
        {1e9, 1e9, 0.999999997004268, 0.999999999948707},
        {1, 1, 0.05, 0.95},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << "O " << c.O << " N " << c.N);
        const LimitesPosto l = Limites_Posto(c.O, c.N);
        EXPECT_NEAR(l.inferior, c.inferior, 1e-10 * c.inferior);
        EXPECT_NEAR(l.superior, c.superior, 1e-10 * c.superior);
    }
    // The rank table's 5 % ranks are the same quantile rounded to float, in percent.
    for (const int n : {5, 50, 200})
        for (const int i : {1, n / 2, n}) EXPECT_EQ(static_cast<float>(100.0 * Limites_Posto(i, n).inferior), Posto_Cinco_Porcento(i, n));
    for (const double o : {0.0, 0.5, 11.0, std::nan("")}) {
        const LimitesPosto l = Limites_Posto(o, 10);
        EXPECT_EQ(l.inferior, 0.0);
        EXPECT_EQ(l.superior, 0.0);
    }
    EXPECT_EQ(Limites_Posto(1, INFINITY).superior, 0.0);
}

}  // namespace
}  // namespace orv
