// The rank table and the survival rows with their confidence limits.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "apoio.h"
#include "arquivos_teste.h"
#include "fluxo.h"

namespace orv {
namespace {

TEST(TabelaPostos, KnownFivePercentRanks) {
    // 5 % ranks: 100 x the 0.05 quantile of Beta(i, n - i + 1), from published rank tables. R's
    // qbeta gives 0.511619689 (also 100 (1 - 0.95^(1/10))) and 18.9255377 (referencias/
    // valores.saida.txt). Printed to 4 and 3 decimals, half a unit is 5e-5 and 5e-4: tolerances
    // of twice that. The upper rank is 100 minus the lower by the table's symmetry; the nominal
    // rank is the same double expression rounded once to float, so FLOAT_EQ's 4 ulps is spare.
    TabelaPostos t;
    ASSERT_TRUE(Carrega_Tabela_Postos(10, t));
    EXPECT_NEAR(t.PostoInferior[1], 0.5116, 1e-4);
    ASSERT_TRUE(Carrega_Tabela_Postos(5, t));
    EXPECT_NEAR(t.PostoInferior[3], 18.926, 1e-3);
    EXPECT_NEAR(t.PostoSuperior[3], 100 - 18.926, 1e-3);  // symmetry
    EXPECT_FLOAT_EQ(t.PostoNominal[1], static_cast<float>(0.7 / 5.4));
}

// The design's requirement on the table, so exact comparisons.
TEST(TabelaPostos, BoundsBracketTheMedianRankAndRiseForEveryN) {
    for (int n = 1; n <= 50; ++n) {
        TabelaPostos t;
        ASSERT_TRUE(Carrega_Tabela_Postos(n, t)) << n;
        for (int i = 1; i <= n; ++i) {
            SCOPED_TRACE(testing::Message() << "n=" << n << " i=" << i);
            EXPECT_GT(t.PostoInferior[i], 0.0f);
            EXPECT_LT(t.PostoInferior[i], 100 * t.PostoNominal[i]);
            EXPECT_LT(100 * t.PostoNominal[i], t.PostoSuperior[i]);
            EXPECT_LT(t.PostoSuperior[i], 100.0f);
            if (i > 1) {
                EXPECT_GT(t.PostoInferior[i], t.PostoInferior[i - 1]);
                EXPECT_GT(t.PostoSuperior[i], t.PostoSuperior[i - 1]);
            }
        }
    }
}

// The file was written by tools/gera_postos from the same quantile rounded once to float, so
// the two agree bit for bit.
TEST(TabelaPostos, ComputedTableIsTheFileUpTo50Failures) {
    for (int n = 1; n <= MaxPostosTabela; ++n) {
        SCOPED_TRACE(n);
        TabelaPostos arquivo, calculada;
        ASSERT_TRUE(Carrega_Tabela_Postos(n, arquivo));
        ASSERT_TRUE(Calcula_Tabela_Postos(n, calculada));
        for (int i = 1; i <= n; ++i) {  // the same floats, bit for bit
            EXPECT_EQ(calculada.PostoInferior[i], arquivo.PostoInferior[i]) << i;
            EXPECT_EQ(calculada.PostoSuperior[i], arquivo.PostoSuperior[i]) << i;
            EXPECT_EQ(calculada.PostoNominal[i], arquivo.PostoNominal[i]) << i;
        }
    }
}

TEST(TabelaPostos, ComputedBeyondTheFile) {
    // 100 x qbeta(0.05, i, n - i + 1) from R 4.2.2, rounded to float (tests/engine/referencias/
    // detalhes.R). R and Boost agree to about 1e-15 in double; after rounding to float they may
    // still land one float apart at a rounding boundary, hence EXPECT_FLOAT_EQ (4 ulps).
    const struct {
        int n, i;
        float posto;
    } casos[] = {{51, 1, 0.10052453f},   {51, 26, 38.6891365f},  {51, 51, 94.2952042f}, {120, 60, 42.1407509f},
                 {200, 1, 0.025643358f}, {200, 100, 43.9641037f}, {200, 200, 98.513298f}};
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << "n=" << c.n << " i=" << c.i);
        TabelaPostos t;
        ASSERT_TRUE(Calcula_Tabela_Postos(c.n, t));
        EXPECT_FLOAT_EQ(t.PostoInferior[c.i], c.posto);
        // The upper and nominal ranks repeat the program's own float arithmetic: exact.
        EXPECT_EQ(t.PostoSuperior[c.n + 1 - c.i], 100.0f - t.PostoInferior[c.i]);
        EXPECT_EQ(t.PostoNominal[c.i], static_cast<float>((c.i - 0.3) / (c.n + 0.4)));
    }
    // The bounds keep bracketing the median rank and rising, for a sample far past the file's 50.
    constexpr int Grande = 2000;
    TabelaPostos t;
    ASSERT_TRUE(Calcula_Tabela_Postos(Grande, t));
    for (int i = 1; i <= Grande; ++i) {
        EXPECT_LT(t.PostoInferior[i], 100 * t.PostoNominal[i]) << i;
        EXPECT_LT(100 * t.PostoNominal[i], t.PostoSuperior[i]) << i;
        if (i > 1) {
            EXPECT_GT(t.PostoInferior[i], t.PostoInferior[i - 1]) << i;
        }
    }
}

TEST(TabelaPostos, ComputedTableRefusesSizesBelowOne) {
    TabelaPostos t;
    t.PostoInferior.assign(2, 0.0f);
    t.PostoInferior[1] = 7.0f;
    for (const int n : {0, -1}) EXPECT_FALSE(Calcula_Tabela_Postos(n, t)) << n;
    EXPECT_EQ(t.PostoInferior[1], 7.0f);  // the value set above, untouched
}

TEST(TabelaPostos, MissingOrShortFileIsNoTable) {
    TabelaPostos t;
    EXPECT_FALSE(Carrega_Tabela_Postos(5, t, "/nonexistent/ICLI.PDR"));
    const auto curto = std::filesystem::temp_directory_path() / "orvanta_curto.pdr";
    {
        std::ifstream in(CaminhoTabelaPostos(), std::ios::binary);
        std::ofstream out(curto, std::ios::binary);
        std::vector<char> b(128 * 1225);  // rows n = 1..49 only: 49 x 50 / 2 records
        in.read(b.data(), static_cast<std::streamsize>(b.size()));
        out.write(b.data(), static_cast<std::streamsize>(b.size()));
    }
    EXPECT_TRUE(Carrega_Tabela_Postos(49, t, curto.string()));
    EXPECT_FALSE(Carrega_Tabela_Postos(50, t, curto.string()));
    EXPECT_FALSE(Carrega_Tabela_Postos(51, t));
    std::filesystem::remove(curto);
}

// The table is read as every file is: what is not a regular file is no table, and a FIFO
// without a writer is refused at once instead of waiting for one; a file longer than the
// records needed still serves. Each read runs in a child that an alarm ends if it blocks.
TEST(TabelaPostos, ReadLikeEveryFile) {
    const teste::PastaTemporaria d("orvanta_postos");
    const std::string tabela = teste::Le(CaminhoTabelaPostos());
    ASSERT_EQ(tabela.size(), 1275u * 128u);  // n = 1..50: 50 x 51 / 2 records of 128 bytes
    const struct {
        const char* nome;
        std::function<std::string()> prepara;  // the table's path
        bool serve;
    } casos[] = {
        {"FIFO without a writer",
         [&] {
             ::mkfifo((d() / "fila").c_str(), 0600);
             return (d() / "fila").string();
         },
         false},
        {"folder", [&] { return d().string(); }, false},
        {"/dev/zero", [] { return std::string("/dev/zero"); }, false},
        {"table with more after it",
         [&] {
             teste::Escreve(d() / "longa", tabela + std::string(1 << 20, '\xff'));
             return (d() / "longa").string();
         },
         true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        const std::string caminho = c.prepara();
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::alarm(5);
            TabelaPostos t;
            ::_exit(Carrega_Tabela_Postos(50, t, caminho) && t.PostoInferior[50] > 90.0f ? 0 : 1);
        }
        int estado = 0;
        ASSERT_EQ(::waitpid(pid, &estado, 0), pid);
        ASSERT_TRUE(WIFEXITED(estado)) << "the read blocked or crashed: " << estado;
        EXPECT_EQ(WEXITSTATUS(estado), c.serve ? 0 : 1);
    }
}

Graficos UmPeriodo(float beta, float eta, float gama, int falhas) {
    Graficos g;
    g.resultados.Beta[3] = beta;
    g.resultados.Eta[3] = eta;
    g.dados.VidaMinima = gama;
    teste::ComFalhas(g.dados, falhas);
    return g;
}

// The design's worked examples: beta 2, eta 1000 at 500 (and at 600 above a minimum life of 100)
// survive exp(-0.25); with slots 1 and 3 ending at 300, 200 reads slot 1 and 300, 400 slot 3.
// The program evaluates the same double expressions from exact float inputs (numeros.py prints
// them: 0.7788, 0.7289, 0.8057, 0.5993); the tolerances only let pow and exp round otherwise,
// far below the 5e-5 the box resolves and the 0.04 or more between the two slots' values.
// The box texts go through the same Percentual, so exact.
TEST(Calc_Confiabilidade, SurvivalOfThePeriodTheTimeFallsIn) {
    CaixasResultado c;
    Graficos g = UmPeriodo(2, 1000, 0, 5);
    g.resultados.Beta[2] = 0;
    auto r = Calc_Confiabilidade(g.dados, g.resultados, 500, "Garantia", c);
    EXPECT_NEAR(r.sobrevivencia, std::exp(-0.25), 1e-7);
    EXPECT_EQ(c.TxtProb, Percentual(std::exp(-0.25)));

    Graficos h = UmPeriodo(2, 1000, 100, 5);
    Calc_Confiabilidade(h.dados, h.resultados, 600, "Vida", c);
    EXPECT_EQ(c.TxtProb2, Percentual(std::exp(-0.25)));
    EXPECT_EQ(c.TxtProb, Percentual(std::exp(-0.25)));

    // Slots 1 and 3 with the end of period 1 at 300.
    Graficos p;
    p.resultados.Beta[1] = 0.5f;
    p.resultados.Eta[1] = 2000;
    p.resultados.Beta[3] = 3;
    p.resultados.Eta[3] = 500;
    p.resultados.FimPeriodo[1] = 300;
    p.resultados.FimPeriodo[2] = 300;
    teste::ComFalhas(p.dados, 10);
    EXPECT_NEAR(Calc_Confiabilidade(p.dados, p.resultados, 200, "Vida", c).sobrevivencia, std::exp(-std::sqrt(0.1)), 1e-6);
    EXPECT_NEAR(Calc_Confiabilidade(p.dados, p.resultados, 300, "Vida", c).sobrevivencia, std::exp(-std::pow(0.6, 3)), 1e-6);
    EXPECT_NEAR(Calc_Confiabilidade(p.dados, p.resultados, 400, "Vida", c).sobrevivencia, std::exp(-std::pow(0.8, 3)), 1e-6);
}

TEST(Calc_Confiabilidade, SurvivalShownWithThePointSeparator) {
    ASSERT_NE(std::setlocale(LC_NUMERIC, "C"), nullptr);
    CaixasResultado c;
    Graficos g = UmPeriodo(2, 1000, 0, 5);
    Calc_Confiabilidade(g.dados, g.resultados, 500, "Garantia", c);
    EXPECT_EQ(c.TxtProb, "77.88%");  // the design's worked text: exp(-0.25) = 0.7788008
}

TEST(Calc_Confiabilidade, LimitsLieAroundTheNominalSurvival) {
    // A full analysis of ten failures, then the rows inside, below and above the data.
    std::vector<LinhaGrade> linhas;
    for (int t : {120, 190, 240, 290, 330, 380, 430, 490, 560, 680}) linhas.push_back({std::to_string(t), ""});
    Graficos g;
    CaixasResultado c;
    teste::InteracaoRoteirizada ui;
    ASSERT_TRUE(Calcular(g, {linhas, "10", "0"}, false, c, ui).ok());
    for (float t : {50.0f, 300.0f, 900.0f}) {
        SCOPED_TRACE(t);
        const auto r = Calc_Confiabilidade(g.dados, g.resultados, t, "Garantia", c);
        ASSERT_TRUE(r.limiteSuperior && r.limiteInferior);
        // The table's bounds straddle each nominal rank, so the limits straddle the survival:
        // strict comparisons. The boxes show the same doubles through Percentual, exactly.
        EXPECT_GT(*r.limiteSuperior, r.sobrevivencia);
        EXPECT_LT(*r.limiteInferior, r.sobrevivencia);
        EXPECT_EQ(c.TxtLI, Percentual(*r.limiteSuperior));
        EXPECT_EQ(c.TxtLS, Percentual(*r.limiteInferior));
    }
    // Below the minimum life: everything survives, both limits too; exactly 1 by the design's rule.
    g.dados.VidaMinima = 10;
    const auto abaixo = Calc_Confiabilidade(g.dados, g.resultados, 5, "Garantia", c);
    EXPECT_EQ(abaixo.sobrevivencia, 1.0);
    EXPECT_EQ(abaixo.limiteSuperior, 1.0);
    EXPECT_EQ(abaixo.limiteInferior, 1.0);
}

TEST(Calc_Confiabilidade, BeyondTheTableFileTheRanksAreComputed) {
    // The file stops at 50 failures; above, the same 5 % ranks come from the beta distribution,
    // so the limits are written and bracket the nominal survival (no file needed).
    for (int n : {51, 120, 200}) {
        CaixasResultado c;
        Graficos g = UmPeriodo(2, 1000, 0, n);
        const auto r = Calc_Confiabilidade(g.dados, g.resultados, 500, "Vida", c, "/nonexistent/ICLI.PDR");
        ASSERT_TRUE(r.limitesEscritos && r.limiteSuperior && r.limiteInferior) << n;
        EXPECT_LT(*r.limiteInferior, r.sobrevivencia) << n;
        EXPECT_GT(*r.limiteSuperior, r.sobrevivencia) << n;
        EXPECT_EQ(c.TxtLI2, Percentual(*r.limiteSuperior)) << n;
        EXPECT_EQ(c.TxtLS2, Percentual(*r.limiteInferior)) << n;
    }
}

TEST(Calc_Confiabilidade, NoTableGivesNoLimits) {
    // Without the table the limit boxes are emptied (the program's choice); the survival still
    // shows exp(-0.25), the design's worked example for beta 2, eta 1000 at t = 500.
    CaixasResultado c;
    Graficos g = UmPeriodo(2, 1000, 0, 10);
    const auto r = Calc_Confiabilidade(g.dados, g.resultados, 500, "Vida", c, "/nonexistent/ICLI.PDR");
    EXPECT_FALSE(r.limiteSuperior);
    EXPECT_EQ(c.TxtLI2, "");
    EXPECT_EQ(c.TxtLS2, "");
    EXPECT_EQ(c.TxtProb2, Percentual(std::exp(-0.25)));
}

// With no fitted period the design shows 0.00%: exactly 0.
TEST(Calc_Confiabilidade, NoPeriodGivesZeroSurvival) {
    CaixasResultado c;
    Graficos g;
    teste::ComFalhas(g.dados, 3);
    EXPECT_EQ(Calc_Confiabilidade(g.dados, g.resultados, 500, "Garantia", c).sobrevivencia, 0.0);
    EXPECT_EQ(c.TxtProb, Percentual(0.0));
}

}  // namespace
}  // namespace orv
