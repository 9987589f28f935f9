// The analysis run and the calculation workflow: questions asked, messages, classification,
// result table, default scales.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "apoio.h"
#include "fluxo.h"

namespace orv {
namespace {

using teste::InteracaoRoteirizada;

EntradaCalculo Entrada(std::vector<LinhaGrade> linhas, const char* amostra, const char* vidaMin = "0") {
    return {std::move(linhas), amostra, vidaMin};
}

TEST(Calcula_Estatistica, FewerThanTwoFailuresIsRefused) {
    Graficos g = teste::Estado({{100, ""}, {200, "SUSP"}, {300, "SUSP"}}, 3);
    CaixasResultado c;
    c.LimpaTabela();
    InteracaoRoteirizada ui;
    EXPECT_FALSE(Termina(Calcula_Estatistica(g.dados, g.resultados, g.opcoes, c, ui), ui));
    ASSERT_EQ(ui.mensagens.size(), 1u);
    // The design's message word for word, its spelling and its line feed before the return too.
    EXPECT_EQ(ui.mensagens[0], "Numero de falhas insuficiente\n\r( Insuficient Fails Number )");
    EXPECT_EQ(c.B[1], " ");  // the blank the table was cleared to
    EXPECT_FLOAT_EQ(g.dados.Pontos[0].tempo, 100);  // nothing else changes: not even the sort
}

TEST(Calcula_Estatistica, AllFailuresAtOneTimeAreRefusedWithAMessage) {
    // The graphical method chosen: the program's own message for times that give no line, after
    // the method question (maximum likelihood needs no line).
    Graficos g = teste::Estado({{500, ""}, {500, ""}, {500, ""}}, 3);
    CaixasResultado c;
    InteracaoRoteirizada ui;
    EXPECT_FALSE(Termina(Calcula_Estatistica(g.dados, g.resultados, g.opcoes, c, ui), ui));
    EXPECT_EQ(ui.perguntasMetodo, 1);
    ASSERT_EQ(ui.mensagens.size(), 1u);
    EXPECT_EQ(ui.mensagens[0], "Regressão por postos impossível: tempos das falhas iguais ou muito próximos\n\r"
                               "( No rank regression possible: failure times equal or too close together )");
}

// Data whose median-rank line cannot be drawn but whose likelihood has a maximum: maximum
// likelihood fits them, asked or stored, without a threshold question (the split needs the line's
// Pearson coefficient) and with a blank Pearson box; only the graphical method is refused, with the
// line's own reason. R's survreg estimates, referencias/sem_reta.saida.txt; the run stores floats
// (a relative 6e-8) of a fit found to its last bits: 2e-7.
struct CasoSemReta {
    const char* nome;
    std::vector<LinhaGrade> grade;
    const char* amostra;
    double beta, eta;
    CodigoFalha semReta;
};
void PrintTo(const CasoSemReta& c, std::ostream* os) { *os << c.nome; }

const CasoSemReta CasosSemReta[] = {
    {"failures at one time, suspensions on both sides",
     {{"100", ""}, {"100", ""}, {"100", ""}, {"50", "SUSP"}, {"150", "SUSP"}, {"200", "SUSP"}, {"250", "SUSP"}},
     "7", 1.79699881563, 235.888781015, CodigoFalha::TemposIguais},
    {"one row of failures with a quantity", {{"200", "", "5"}, {"100", "SUSP", "2"}, {"300", "SUSP", "10"}}, "17",
     2.90677473342, 400.980404837, CodigoFalha::TemposIguais},
    // The last unit's median rank (N - 0.3) / (N + 0.4) is 1 in single precision: Y is infinite.
    {"a complete sample of 24 million units",
     {{"100", "", "6000000"}, {"200", "", "6000000"}, {"300", "", "6000000"}, {"400", "", "6000000"}}, "24000000",
     2.45319694663, 282.869554586, CodigoFalha::PostosNoLimite},
};

class SemReta : public testing::TestWithParam<CasoSemReta> {};

TEST_P(SemReta, MaximumLikelihoodFitsAndOnlyTheRegressionIsRefused) {
    const CasoSemReta& c = GetParam();
    const EntradaCalculo e = Entrada(c.grade, c.amostra);
    auto confere = [&c](const Graficos& g, const CaixasResultado& caixas) {
        EXPECT_NEAR(g.resultados.Beta[3], c.beta, 2e-7 * c.beta);
        EXPECT_NEAR(g.resultados.Eta[3], c.eta, 2e-7 * c.eta);
        EXPECT_EQ(caixas.B[3], TextoSingle(g.resultados.Beta[3]));
        EXPECT_EQ(caixas.cp[3], " ");  // no line, no Pearson coefficient
        EXPECT_EQ(g.resultados.FimPeriodo[1] + g.resultados.FimPeriodo[2], 0.0f);
    };
    {
        SCOPED_TRACE("Calc, maximum likelihood chosen");
        Graficos g;
        CaixasResultado caixas;
        InteracaoRoteirizada ui;
        ui.metodo = 1;
        ui.limite = 90;  // would split, were it asked
        ASSERT_TRUE(Termina(Calcular(g, e, false, caixas, ui), ui)) << ui.mensagens[0];
        EXPECT_EQ(ui.perguntasLimite, 0);
        EXPECT_EQ(ui.perguntasMetodo, 1);
        confere(g, caixas);
        EXPECT_GT(g.config.WeibullFim, g.config.WeibullIni);  // a paper to draw the line on
    }
    {
        SCOPED_TRACE("recalculated with maximum likelihood and a stored threshold");
        Graficos g;
        g.opcoes.Calculado = SimNao::Sim;
        g.opcoes.Metodo = MetodoEstimacao::Verossimilhanca;
        g.opcoes.LimitePearson = 90;
        CaixasResultado caixas;
        InteracaoRoteirizada ui;
        ASSERT_TRUE(Termina(Calcular(g, e, false, caixas, ui), ui)) << ui.mensagens[0];
        EXPECT_EQ(ui.perguntasLimite + ui.perguntasMetodo, 0);
        confere(g, caixas);
    }
    for (const SimNao calculado : {SimNao::Nao, SimNao::Sim}) {
        SCOPED_TRACE(calculado == SimNao::Sim ? "recalculated by regression" : "Calc, regression chosen");
        Graficos g;
        g.opcoes.Calculado = calculado;
        g.opcoes.Metodo = MetodoEstimacao::Grafico;
        CaixasResultado caixas;
        InteracaoRoteirizada ui;
        const Resultado<void> r = Calcular(g, e, false, caixas, ui);
        ASSERT_FALSE(r);
        EXPECT_EQ(r.falha().codigo, c.semReta);
        EXPECT_EQ(TipoDeFalha(r.falha().codigo), TipoFalha::Entrada);
    }
}

INSTANTIATE_TEST_SUITE_P(R, SemReta, testing::ValuesIn(CasosSemReta),
                         [](const testing::TestParamInfo<CasoSemReta>& i) { return "caso" + std::to_string(i.index); });

// Data without a likelihood estimate the run accepts say why, in the design's two lines: the
// kernel's reason (referencias/sem_reta.saida.txt: 1000, 1001, 1002 give survreg a shape of 1397).
TEST(Calcula_Estatistica, NoLikelihoodFitSaysWhy) {
    const struct {
        const char* nome;
        std::vector<LinhaGrade> grade;
        const char* amostra;
        CodigoFalha codigo;
        const char* portugues;  // the start of the message
    } casos[] = {
        {"every failure left-censored at one inspection", {{"100", "", "3", "0"}, {"100", "SUSP", "5"}}, "8",
         CodigoFalha::VerossimilhancaUmSoTempo, "Sem estimativa de máxima verossimilhança: todas as linhas"},
        {"every failure at one time", {{"100", ""}, {"100", ""}, {"100", ""}}, "3",
         CodigoFalha::VerossimilhancaFormaSemLimite, "Sem estimativa de máxima verossimilhança: a verossimilhança continua a subir conforme a forma cresce"},
        {"a failed fraction that does not grow",
         {{"100", "", "1", "0"}, {"100", "SUSP", "3"}, {"200", "", "1", "0"}, {"200", "SUSP", "3"}}, "8",
         CodigoFalha::VerossimilhancaFormaAZero, "Sem estimativa de máxima verossimilhança: a verossimilhança continua a subir conforme a forma cai"},
        {"a shape beyond 30", {{"1000", ""}, {"1001", ""}, {"1002", ""}}, "3",
         CodigoFalha::VerossimilhancaForaDoIntervalo, "Estimativa de máxima verossimilhança fora do intervalo de 0,001 a 30"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        Graficos g;
        CaixasResultado caixas;
        InteracaoRoteirizada ui;
        ui.metodo = 1;
        const Resultado<void> r = Calcular(g, Entrada(c.grade, c.amostra), false, caixas, ui);
        ASSERT_FALSE(r);
        EXPECT_EQ(r.falha().codigo, c.codigo);
        const std::string m = MensagemFalha(r.falha());
        EXPECT_EQ(m.rfind(c.portugues, 0), 0u) << m;
        EXPECT_EQ(m.find("\n\r( "), m.find('\n')) << m;  // then the English line in brackets
        EXPECT_EQ(m.back(), ')');
    }
}

// Every reason of the kernel has its words in the run (the ERROR box) and in the details.
TEST(Falha_Verossimilhanca, EveryReasonHasItsOwnWords) {
    std::vector<std::string> execucao, detalhe;
    auto com = [](MotivoAjuste m, double beta, double eta) {
        VerossimilhancaDaAnalise v;
        v.ajuste.motivo = m;
        v.ajuste.beta = beta;
        v.ajuste.eta = eta;
        return v;
    };
    const VerossimilhancaDaAnalise casos[] = {
        com(MotivoAjuste::DadosInvalidos, 0, 0), com(MotivoAjuste::FormaSemLimite, 0, 0),
        com(MotivoAjuste::FormaTendeAZero, 0, 0), com(MotivoAjuste::VidaSemLimite, 0, 0),
        com(MotivoAjuste::UmSoTempo, 0, 0),       com(MotivoAjuste::SemConvergencia, 0, 0),
        com(MotivoAjuste::Convergiu, 45, 100),    com(MotivoAjuste::Convergiu, 2, 1e39),
    };
    for (const VerossimilhancaDaAnalise& v : casos) {
        const Falha e = Falha_Verossimilhanca(v), d = Falha_Verossimilhanca_Detalhe(v);
        EXPECT_EQ(TipoDeFalha(e.codigo), TipoFalha::Entrada);
        EXPECT_EQ(TipoDeFalha(d.codigo), TipoFalha::Detalhe);
        for (const Idioma i : {Idioma::Ingles, Idioma::Portugues}) {
            EXPECT_FALSE(DescreveFalha(e, i).empty());
            EXPECT_FALSE(DescreveFalha(d, i).empty());
        }
        execucao.push_back(DescreveFalha(e));
        detalhe.push_back(DescreveFalha(d));
    }
    for (auto* lista : {&execucao, &detalhe}) {
        std::sort(lista->begin(), lista->end());
        EXPECT_EQ(std::unique(lista->begin(), lista->end()), lista->end());
    }
    EXPECT_EQ(Falha_Verossimilhanca(casos[6]).codigo, CodigoFalha::VerossimilhancaForaDoIntervalo);
    EXPECT_EQ(Falha_Verossimilhanca(casos[7]).codigo, CodigoFalha::VerossimilhancaVidaGrande);
}

// A Weibayes study of 10^11 failures: its bound's chi-square quantile cannot be computed. The run
// refuses it with the reason (it used to end the program with Boost.Math's exception).
TEST(Calcula_Estatistica, WeibayesBeyondTheQuantilesIsRefusedWithItsReason) {
    Graficos g;
    g.opcoes.Calculado = SimNao::Sim;
    g.opcoes.Metodo = MetodoEstimacao::Weibayes;
    g.opcoes.BetaWeibayes = 2.0f;
    CaixasResultado caixas;
    InteracaoRoteirizada ui;
    const Resultado<void> r = Calcular(g, Entrada({{"100", "", "100000000000"}, {"200", "SUSP", "100000000000"}},
                                                  "200000000000"), false, caixas, ui);
    ASSERT_FALSE(r);
    EXPECT_EQ(r.falha().codigo, CodigoFalha::WeibayesNumerico);
    EXPECT_EQ(TipoDeFalha(r.falha().codigo), TipoFalha::Entrada);
}

// 1.3887 (regression) and 2.0125 (likelihood) are the design's worked shapes for 100, 200, 400;
// R gives 1.388674 and 2.012498 (referencias/detalhes.saida.txt, rry and mle). 1e-4 absolute is
// twice the half unit of their fourth decimal. The boxes hold the stored floats through the
// same formatting, so their texts are exact.
TEST(Calcula_Estatistica, AsksTheMethodAndStoresIt) {
    struct {
        std::int16_t resposta;
        const char* metodo;
        float beta;
    } casos[] = {{0, "G", 1.3887f}, {1, "E", 2.0125f}};
    for (const auto& caso : casos) {
        Graficos g = teste::Estado({{400, ""}, {100, ""}, {200, ""}}, 3);
        CaixasResultado c;
        InteracaoRoteirizada ui;
        ui.metodo = caso.resposta;
        ASSERT_TRUE(Termina(Calcula_Estatistica(g.dados, g.resultados, g.opcoes, c, ui), ui));
        EXPECT_EQ(ui.perguntasLimite, 0);  // fewer than five failures: no threshold question
        EXPECT_EQ(ui.perguntasMetodo, 1);
        EXPECT_STREQ(Letra(g.opcoes.Metodo), caso.metodo);  // the letter a study stores
        EXPECT_NEAR(g.resultados.Beta[3], caso.beta, 1e-4);
        EXPECT_EQ(c.B[3], TextoSingle(g.resultados.Beta[3]));
        EXPECT_EQ(c.VC[3], TextoSingle(g.resultados.Eta[3]));
        EXPECT_EQ(c.cp[3], TextoSingle(g.resultados.Pearson[3]));
        EXPECT_EQ(c.Tmp[3], "0 / ...");
        EXPECT_FLOAT_EQ(g.dados.Tempos[1], 100);  // sorted
    }
}

TEST(Calcula_Estatistica, ThresholdQuestionOnlyForAPoorFitOfFiveOrMore) {
    // Five failures on a broken line: Pearson below 98, so the threshold is asked.
    Graficos g = teste::Estado({{2, ""}, {5, ""}, {300, ""}, {320, ""}, {340, ""}}, 5);
    CaixasResultado c;
    InteracaoRoteirizada ui;
    ui.limite = -1;  // declined
    g.opcoes.LimitePearson = 77;
    ASSERT_TRUE(Termina(Calcula_Estatistica(g.dados, g.resultados, g.opcoes, c, ui), ui));
    EXPECT_EQ(ui.perguntasLimite, 1);
    EXPECT_EQ(ui.perguntasMetodo, 1);
    EXPECT_EQ(g.opcoes.LimitePearson, 77);  // a declined test keeps the earlier threshold

    Graficos h = teste::Estado({{100, ""}, {200, ""}, {300, ""}, {400, ""}, {500, ""}}, 5);
    InteracaoRoteirizada ui2;
    ASSERT_TRUE(Termina(Calcula_Estatistica(h.dados, h.resultados, h.opcoes, c, ui2), ui2));
    EXPECT_EQ(ui2.perguntasLimite, 0);
}

TEST(Calcula_Estatistica, RecalculationRepeatsStoredChoicesSilently) {
    Graficos g = teste::Estado({{100, ""}, {200, ""}, {400, ""}}, 3);
    g.opcoes.Calculado = SimNao::Sim;
    g.opcoes.Metodo = MetodoEstimacao::Grafico;
    CaixasResultado c;
    InteracaoRoteirizada ui;
    ASSERT_TRUE(Termina(Calcula_Estatistica(g.dados, g.resultados, g.opcoes, c, ui), ui));
    EXPECT_EQ(ui.perguntasMetodo + ui.perguntasLimite, 0);
    EXPECT_NEAR(g.resultados.Beta[3], 1.3887f, 1e-4);  // the design's regression shape, as above
}

// A question cancelled in the window ends the run at once with its own code: no later question,
// no answer stored in the options, nothing written to the result table. Each question a fresh Calc
// asks: the method first for too few failures, the threshold for a poor fit of five or more, the
// method after a declined threshold, the method alone.
TEST(Calcula_Estatistica, ACancelledQuestionEndsTheRun) {
    class Cancela : public InteracaoRoteirizada {
    public:
        int naPergunta = 1;  // the question cancelled, counted from 1
        int perguntas = 0;
        std::int16_t Pede_Pearson(float p) override {
            ++perguntas;
            return InteracaoRoteirizada::Pede_Pearson(p);
        }
        MetodoEstimacao Escolhe_Metodo() override {
            ++perguntas;
            return InteracaoRoteirizada::Escolhe_Metodo();
        }
        bool Cancelado() const override { return perguntas == naPergunta; }
    };
    struct Caso {
        const char* nome;
        Graficos g;
        int naPergunta, limites, metodos;
    } casos[] = {
        {"method first, one failure", teste::Estado({{100, ""}, {200, "SUSP"}, {300, "SUSP"}}, 3), 1, 0, 1},
        {"threshold, poor fit of five", teste::Estado({{2, ""}, {5, ""}, {300, ""}, {320, ""}, {340, ""}}, 5), 1, 1, 0},
        {"method after a declined threshold", teste::Estado({{2, ""}, {5, ""}, {300, ""}, {320, ""}, {340, ""}}, 5), 2,
         1, 1},
        {"method, three failures", teste::Estado({{400, ""}, {100, ""}, {200, ""}}, 3), 1, 0, 1},
    };
    for (Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        Cancela ui;
        ui.naPergunta = caso.naPergunta;
        ui.metodo = 2;  // Weibayes, had the question been answered
        ui.forma = 2.0f;
        caso.g.opcoes.LimitePearson = 77;
        const OpcoesCalculo antes = caso.g.opcoes;
        CaixasResultado c;
        c.B[3] = "old";
        const Resultado<void> r = Calcula_Estatistica(caso.g.dados, caso.g.resultados, caso.g.opcoes, c, ui);
        ASSERT_FALSE(r);
        EXPECT_EQ(r.falha().codigo, CodigoFalha::CalculoCancelado);
        EXPECT_EQ(TipoDeFalha(r.falha().codigo), TipoFalha::Cancelado);
        EXPECT_EQ(ui.perguntasLimite, caso.limites);
        EXPECT_EQ(ui.perguntasMetodo, caso.metodos);
        EXPECT_EQ(caso.g.opcoes, antes);
        EXPECT_EQ(c.B[3], "old");
    }
}

// The design's table and its examples: the bounds are the floats 0.9 and 1.1, so exact.
TEST(Classifica_Periodo, Boundaries) {
    EXPECT_EQ(Classifica_Periodo(0.5f), 1);
    EXPECT_EQ(Classifica_Periodo(0.9f), 2);
    EXPECT_EQ(Classifica_Periodo(1.0f), 2);
    EXPECT_EQ(Classifica_Periodo(1.1f), 3);
    EXPECT_EQ(Classifica_Periodo(2.5f), 3);
}

TEST(Atualiza_Resultados, PeriodTextsAndCharacteristicLifeAboveMinimum) {
    Graficos g;
    g.dados.VidaMinima = 50;
    g.resultados.Beta[1] = 0.5f;
    g.resultados.Eta[1] = 100;
    g.resultados.Beta[3] = 3;
    g.resultados.Eta[3] = 1000;
    g.resultados.FimPeriodo[1] = 0.25f;
    CaixasResultado c;
    c.LimpaTabela();
    Atualiza_Resultados(g.dados, g.resultados, c);
    // By hand from the design's table rules: 50 + 100 = 150; the end 0.25 rounds to the whole
    // number 0 in "0 /" and is written plainly, without its zero, before " / ...".
    EXPECT_EQ(c.VC[1], "150");
    EXPECT_EQ(c.Tmp[1], "0 /0");
    EXPECT_EQ(c.Tmp[3], ".25 / ...");
    EXPECT_EQ(c.B[2], " ");
    g.resultados.FimPeriodo[1] = 1234.5678f;
    Atualiza_Resultados(g.dados, g.resultados, c);
    // The float 1234.5677 reads 1234.568 in seven digits, cut to seven characters (numeros.py).
    EXPECT_EQ(c.Tmp[3], "1234.56 / ...");
}

// The messages, word for word. Which check speaks, by hand: no row with a time at all says so
// before anything else (a bad quantity on a row without a time included); then the first row whose
// quantity or From cell is bad, by its grid row; the sample size must be a whole number from 1 to
// 10^15 (so sums of units stay exact), and not below the units of the rows with a time; the
// minimum life is compared with suspensions too.
TEST(Calcular, InputChecks) {
    const std::string amostra = "Tam. da amostra invalido: ";
    const std::string limites =
        amostra + "deve ser de 1 a 10^15 unidades\n\r( Invalid Sample size: it must be from 1 to 10^15 units )";
    auto quantidade = [](const char* linha, const char* texto) {
        return std::string("Linha ") + linha + ": a quantidade \"" + texto +
               "\" não é um número inteiro de 1 a 10^15\n\r( Row " + linha + ": the quantity \"" + texto +
               "\" is not a whole number from 1 to 10^15 )";
    };
    struct {
        const char* nome;
        std::vector<LinhaGrade> linhas;
        const char* amostra;
        const char* vidaMin;
        std::string mensagem;
    } casos[] = {
        {"empty grid", {}, "1", "0", "Nenhum tempo de falha na tabela\n\r( No failure times in the grid )"},
        {"only rows that are no times", {{"abc", "x"}, {"0", ""}, {"", "", "0"}}, "0", "0",
         "Nenhum tempo de falha na tabela\n\r( No failure times in the grid )"},
        {"sample below rows", {{"100", ""}, {"200", ""}}, "1", "0",
         amostra + "1 é menor que as 2 unidades das linhas com tempo; cada unidade listada faz parte da amostra\n\r"
                   "( Invalid Sample size: 1 is below the 2 units of the rows with a time; every unit listed belongs "
                   "to the sample )"},
        {"sample below the units of the rows", {{"100", "", "3"}, {"200", "SUSP", "4"}}, "6", "0",
         amostra + "6 é menor que as 7 unidades das linhas com tempo; cada unidade listada faz parte da amostra\n\r"
                   "( Invalid Sample size: 6 is below the 7 units of the rows with a time; every unit listed belongs "
                   "to the sample )"},
        {"sample zero", {{"100", ""}}, "0", "0", limites},
        {"sample not a number", {{"100", ""}}, "n", "0", limites},
        {"sample above 10^15", {{"100", ""}, {"200", ""}}, "2e15", "0",
         amostra + "2000000000000000 passa de 10^15, o máximo de unidades que o programa analisa\n\r"
                   "( Invalid Sample size: 2000000000000000 is above 10^15, the most units the program analyses )"},
        // Just above the limit: written whole, never rounded to a number that reads as the limit.
        {"sample one unit above 10^15", {{"100", ""}, {"200", ""}}, "1000000000000001", "0",
         amostra + "1000000000000001 passa de 10^15, o máximo de unidades que o programa analisa\n\r"
                   "( Invalid Sample size: 1000000000000001 is above 10^15, the most units the program analyses )"},
        {"sample far above 10^15", {{"100", ""}, {"200", ""}}, "1e300", "0",
         amostra + "1E+300 passa de 10^15, o máximo de unidades que o programa analisa\n\r"
                   "( Invalid Sample size: 1E+300 is above 10^15, the most units the program analyses )"},
        {"quantity 0", {{"100", ""}, {"200", "", "0"}}, "9", "0", quantidade("2", "0")},
        {"fractional quantity", {{"100", "", "1.5"}}, "9", "0", quantidade("1", "1.5")},
        {"negative quantity", {{"100", "", "-3"}}, "9", "0", quantidade("1", "-3")},
        {"quantity not a number", {{"100", "", "3x"}}, "9", "0", quantidade("1", "3x")},
        {"quantity above 10^15", {{"100", "", "2000000000000000"}}, "9", "0", quantidade("1", "2000000000000000")},
        {"From not a number", {{"100", ""}, {"", ""}, {"300", "", "", "abc"}}, "9", "0",
         "Linha 3: Desde \"abc\" não é um número de 0 ou mais\n\r( Row 3: From \"abc\" is not a number of 0 or more )"},
        {"negative From", {{"100", "", "", "-1"}}, "9", "0",
         "Linha 1: Desde \"-1\" não é um número de 0 ou mais\n\r( Row 1: From \"-1\" is not a number of 0 or more )"},
        {"From on a suspension", {{"100", ""}, {"200", "susp", "", "50"}}, "9", "0",
         "Linha 2: uma suspensão não tem Desde (só uma falha achada em inspeção tem)\n\r( Row 2: a suspension has "
         "no From time (only a failure found at an inspection has one) )"},
        {"From above the time", {{"100", "", "", "150"}}, "9", "0",
         "Linha 1: Desde \"150\" não é menor que o tempo \"100\"\n\r( Row 1: From \"150\" is not below the time "
         "\"100\" )"},
        {"From equal to the time", {{"100", "", "", "100"}}, "9", "0",
         "Linha 1: Desde \"100\" não é menor que o tempo \"100\"\n\r( Row 1: From \"100\" is not below the time "
         "\"100\" )"},
        {"minimum life at a suspension", {{"100", "susp"}, {"150", ""}, {"200", ""}}, "3", "100",
         "Vida mínima >= Primeira falha\n\r( Minimum Life >= First Fault )"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        Graficos g;
        g.resultados.Beta[2] = 5;
        CaixasResultado c;
        c.B[2] = "old";
        InteracaoRoteirizada ui;
        EXPECT_FALSE(Termina(Calcular(g, Entrada(caso.linhas, caso.amostra, caso.vidaMin), false, c, ui), ui));
        ASSERT_EQ(ui.mensagens.size(), 1u);
        EXPECT_EQ(ui.mensagens[0], caso.mensagem);
        EXPECT_EQ(g.resultados.Beta[2], 0.0f);
        EXPECT_EQ(c.B[2], " ");
    }
}

// No cap on rows or units: a thousand rows of a fleet of 10^9 units (the sample size beyond any
// 32-bit count) are analysed, the units counted in 64 bits.
TEST(Calcular, ManyRowsAndUnitsAreAnalysed) {
    std::vector<LinhaGrade> linhas;
    for (int i = 1; i <= 1000; ++i) linhas.push_back({std::to_string(100 + i), i % 2 ? "" : "SUSP", "1000"});
    Graficos g;
    CaixasResultado c;
    InteracaoRoteirizada ui;
    ui.metodo = 1;
    ASSERT_TRUE(Termina(Calcular(g, Entrada(linhas, "5000000000"), false, c, ui), ui)) << ui.mensagens.front();
    EXPECT_EQ(g.dados.NumDados(), 1000);
    EXPECT_EQ(g.dados.TamAmostra, 5'000'000'000);
    EXPECT_EQ(g.dados.UnidadesListadas(), 1'000'000);
    EXPECT_EQ(g.dados.NumFalhas(), 500);  // a point per failure row, not per unit
    EXPECT_EQ(g.dados.UnidadesFalhas(), 500'000.0);
    EXPECT_GT(g.resultados.Beta[1] + g.resultados.Beta[2] + g.resultados.Beta[3], 0.0f);
}

// Every non-empty row that Calc does not read as typed, with its grid row (from 1), in order; a
// row with a number above 0 that is the whole text is read as typed, blanks aside.
TEST(Linhas_Nao_Lidas, ListsSkippedAndPartlyReadRows) {
    const std::vector<LinhaGrade> linhas{{"100", ""},  {"12a", "x"}, {"", ""},   {"abc", ""},  {"-50", "susp"},
                                         {"", "SUSP"}, {"1e40", ""}, {" 7 ", ""}, {"1.234,5", ""}, {"0", ""}};
    const std::vector<LinhaNaoLida> n = Linhas_Nao_Lidas(Entrada(linhas, "10"));
    struct {
        int linha;
        const char* texto;
        LeituraLinha leitura;
    } esperado[] = {
        {2, "12a", LeituraLinha::EmParte},       {4, "abc", LeituraLinha::NaoNumero},
        {5, "-50", LeituraLinha::NaoPositivo},   {6, "SUSP", LeituraLinha::SemTempo},
        {7, "1e40", LeituraLinha::ForaDoAlcance}, {9, "1.234,5", LeituraLinha::EmParte},
        {10, "0", LeituraLinha::NaoPositivo},
    };
    ASSERT_EQ(n.size(), std::size(esperado));
    for (std::size_t i = 0; i < n.size(); ++i) {
        SCOPED_TRACE(esperado[i].texto);
        EXPECT_EQ(n[i].linha, esperado[i].linha);
        EXPECT_EQ(n[i].texto, esperado[i].texto);
        EXPECT_EQ(n[i].leitura, esperado[i].leitura);
    }
    EXPECT_EQ(n[0].valor, 12.0f);
    EXPECT_EQ(n[5].valor, 1.234f);
}

// The message lists the first rows with what happened to each and counts the rest, so hundreds
// of rows stay readable; each kind of row in both languages, word for word.
TEST(Linhas_Nao_Lidas, MessageShowsTheFirstRowsAndACount) {
    std::vector<LinhaGrade> linhas{{"12,5x", ""}, {"abc", ""}, {"-50", ""}, {"", "susp"}, {"1e40", ""}};
    const std::vector<LinhaNaoLida> cinco = Linhas_Nao_Lidas(Entrada(linhas, "1"));
    EXPECT_EQ(Texto_Linhas_Nao_Lidas(cinco, Idioma::Ingles, 10, '.'),
              "Calc does not read these rows as typed:\n"
              "Row 1: \"12,5x\" read as 12.5\n"
              "Row 2: \"abc\" is not a number, skipped\n"
              "Row 3: \"-50\" is not above 0, skipped\n"
              "Row 4: label \"susp\" without a time, skipped\n"
              "Row 5: \"1e40\" is too large or too small a number, skipped\n");
    EXPECT_EQ(Texto_Linhas_Nao_Lidas(cinco, Idioma::Portugues, 10, ','),
              "O cálculo não lê estas linhas como foram digitadas:\n"
              "Linha 1: \"12,5x\" lido como 12,5\n"
              "Linha 2: \"abc\" não é um número, ignorada\n"
              "Linha 3: \"-50\" não é maior que 0, ignorada\n"
              "Linha 4: rótulo \"susp\" sem tempo, ignorada\n"
              "Linha 5: \"1e40\" é um número grande ou pequeno demais, ignorada\n");

    std::vector<LinhaGrade> muitas(199, LinhaGrade{"x", ""});
    muitas[0].tempo = std::string(40, 'z');
    const std::vector<LinhaNaoLida> todas = Linhas_Nao_Lidas(Entrada(muitas, "1"));
    const std::string texto = Texto_Linhas_Nao_Lidas(todas, Idioma::Ingles, 3, '.');
    EXPECT_EQ(texto, "Calc does not read these rows as typed:\n"
                     "Row 1: \"zzzzzzzzzzzzzzzzzzzzzzzz…\" is not a number, skipped\n"
                     "Row 2: \"x\" is not a number, skipped\n"
                     "Row 3: \"x\" is not a number, skipped\n"
                     "... and 196 more rows.\n");
    EXPECT_NE(Texto_Linhas_Nao_Lidas({todas[0], todas[1]}, Idioma::Portugues, 1, ',').find("... e mais 1 linha.\n"),
              std::string::npos);
}

TEST(Calcular, ReadsRowsLabelsAndHalfEvenSampleSize) {
    Graficos g;
    CaixasResultado c;
    InteracaoRoteirizada ui;
    const std::vector<LinhaGrade> linhas{{"100", ""}, {"abc", "x"}, {"-5", ""}, {"0", ""},
                                         {"200", "  susp-12"}, {"", ""}, {"400", "Sus"}};
    ASSERT_TRUE(Termina(Calcular(g, Entrada(linhas, "3,5"), false, c, ui), ui));
    // By hand: rows with a time above 0 are 100, 200 (susp-12, a suspension) and 400 (Sus, a
    // failure); 3,5 reads as 3.5, which rounds half to even to 4. Labels: the design's examples.
    EXPECT_EQ(g.dados.NumDados(), 3);
    EXPECT_EQ(g.dados.TamAmostra, 4);
    EXPECT_EQ(g.dados.NumFalhas(), 2);
    // 2,5 rounds to 2, below the three rows.
    EXPECT_FALSE(Termina(Calcular(g, Entrada(linhas, "2,5"), false, c, ui), ui));
    EXPECT_EQ(RotuloArmazenado("  susp-12"), "SUSP");
    EXPECT_EQ(RotuloArmazenado("Sus"), "SUS");
}

TEST(Calcular, SetsDefaultScalesUnlessKept) {
    const std::vector<LinhaGrade> linhas{{"15", ""}, {"120", ""}, {"900", ""}};
    Graficos g;
    CaixasResultado c;
    InteracaoRoteirizada ui;
    ASSERT_TRUE(Termina(Calcular(g, Entrada(linhas, "3"), false, c, ui), ui));
    // The design's worked defaults for 15, 120 and 900. Exact: powers of ten, 15 - 1, and
    // 10 x floor(floor(1.2 x 900) / 10) where 1.2 x 900 is 1080 exactly in double (numeros.py).
    EXPECT_EQ(g.config.WeibullIni, 10);
    EXPECT_EQ(g.config.WeibullFim, 1000);
    EXPECT_EQ(g.config.EscalaFim, 1080);
    EXPECT_EQ(g.config.HistMin, 14);
    EXPECT_EQ(g.config.HistMax, 900);
    EXPECT_EQ(g.config.HistClasses, 4);
    EXPECT_EQ(g.config.MostraIC, ExibeIC::Sim);
    g.config.EscalaFim = 5;
    ASSERT_TRUE(Termina(Calcular(g, Entrada(linhas, "3"), true, c, ui), ui));
    EXPECT_EQ(g.config.EscalaFim, 5);  // the value set above, kept
}

// The design's worked examples: a largest time of 100 gives 120, 25 gives 30, 8 gives 0; a
// smallest of 1 gives 1 and of 0.5 gives 0.1; 20 failures 5 classes, 50 give 8, and 2 the least,
// 4; 1000 failure rows would give 32, capped at 20 so the class labels stay apart. WeibullFim by hand: the smallest power of ten not below 100, 25 and 8. 1.2 x tmax is a whole
// double for 100 and 25 (numeros.py), so EscalaFim is exact; the powers of ten come from pow(),
// which need not give the double nearest 0.1, hence EXPECT_DOUBLE_EQ's 4 ulps. The generated
// times end exactly at tmax, since tmin + (tmax - tmin) x 1 is exact for these floats.
TEST(escalas_padrao, EdgeValues) {
    struct {
        float tmin, tmax, gama;
        int r;
        double ini, fim, escalaFim;
        int classes;
    } casos[] = {
        {1, 100, 0, 20, 1, 100, 120, 5},
        {0.5f, 25, 0, 50, 0.1, 100, 30, 8},
        {2, 8, 0, 2, 1, 10, 0, 4},
        {1, 100, 0, 1000, 1, 100, 120, 20},
    };
    for (const auto& k : casos) {
        Graficos g;
        teste::ComFalhas(g.dados, k.r);
        for (int i = 1; i <= k.r; ++i) g.dados.Tempos[i] = k.tmin + (k.tmax - k.tmin) * static_cast<float>(i - 1) / static_cast<float>(k.r - 1);
        g.dados.VidaMinima = k.gama;
        escalas_padrao(g.dados, g.config);
        EXPECT_DOUBLE_EQ(g.config.WeibullIni, k.ini);
        EXPECT_DOUBLE_EQ(g.config.WeibullFim, k.fim);
        EXPECT_EQ(g.config.EscalaFim, k.escalaFim);
        EXPECT_EQ(g.config.HistClasses, k.classes);
    }
}

// The Weibull paper's ends are powers of ten around the data wherever the data lie, also
// beyond 1e7 and below 1e-3, and never those of the study analysed before (10 and 1000 here).
// Expected values by hand: the largest power of ten not above tmin - gamma and the smallest not
// below tmax - gamma; 4 ulps as above for pow().
TEST(escalas_padrao, WeibullEndsReachAnyDataAndReplaceEarlierOnes) {
    struct {
        const char* nome;
        float tmin, tmax, gama;
        double ini, fim;
    } casos[] = {
        {"cycles 2e7 to 1.4e8", 2e7f, 1.4e8f, 0, 1e7, 1e9},
        {"ends on powers of ten", 1e8f, 1e9f, 0, 1e8, 1e9},
        {"below a thousandth", 2e-4f, 5e-3f, 0, 1e-4, 1e-2},
        {"far below", 3e-9f, 4e-7f, 0, 1e-9, 1e-6},
        {"twelve decades", 5e-4f, 2e7f, 0, 1e-4, 1e8},
        {"above a large minimum life", 1.5e8f, 3e8f, 1e8f, 1e7, 1e9},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.nome);
        Graficos g;
        g.config.WeibullIni = 10;
        g.config.WeibullFim = 1000;
        teste::ComFalhas(g.dados, 3);
        g.dados.Tempos[1] = k.tmin;
        g.dados.Tempos[2] = k.tmax;
        g.dados.Tempos[3] = k.tmin;
        g.dados.VidaMinima = k.gama;
        escalas_padrao(g.dados, g.config);
        EXPECT_DOUBLE_EQ(g.config.WeibullIni, k.ini);
        EXPECT_DOUBLE_EQ(g.config.WeibullFim, k.fim);
    }
}

}  // namespace
}  // namespace orv
