// Weibayes through the analysis run and the workflow: the questions, the result boxes, no split,
// what is refused, the default scales and the survival rows' one-sided limit.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "apoio.h"
#include "detalhes.h"
#include "detalhes_tabelas.h"
#include "fluxo.h"

namespace orv {
namespace {

using teste::InteracaoRoteirizada;

// referencias/decisoes.saida.txt, "weibayes no failure": 40000 h (5 units), 35000, 30000 and
// 20000 h, all running, beta 2, 90 %. Listed here as four suspensions with a sample size of 8, so
// the run's rows put the 4 units not listed at the largest time, 40000, as R's case has them.
Graficos SemFalhas() {
    return teste::Estado({{40000, "SUSP"}, {20000, "SUSP"}, {35000, "SUSP"}, {30000, "SUSP"}}, 8);
}
constexpr double EtaSemFalhas = 102591.422643416, EtaInferiorSemFalhas = 67608.7969278534;

// "weibayes two failures": failures at 12000 and 30000 h, 30 units running at 25000 and 12 at
// 50000, beta 1.5, 95 %: 30 rows at 25000, one at 50000 and a sample size of 44 (11 more at 50000).
Graficos DuasFalhas() {
    Graficos g = teste::Estado({{12000, ""}, {30000, ""}, {50000, "SUSP"}}, 44);
    for (int i = 0; i < 30; ++i) g.dados.Pontos.push_back({25000, true});
    return g;
}
constexpr double EtaDuasFalhas = 256135.954321072, EtaInferiorDuasFalhas = 119249.587967407;

// The run keeps eta and its bound as floats: R's values to a float's relative half-unit, 6e-8,
// taken as 1e-7.
void ExpectRelativo(double v, double ref) { EXPECT_NEAR(v, ref, 1e-7 * ref); }

TEST(Weibayes, NoFailureIsFittedWhenTheMethodQuestionChoosesWeibayes) {
    Graficos g = SemFalhas();
    CaixasResultado c;
    c.LimpaTabela();
    InteracaoRoteirizada ui;
    ui.metodo = 2;
    ui.forma = 2.0f;
    ASSERT_TRUE(Termina(Calcula_Estatistica(g.dados, g.resultados, g.opcoes, c, ui), ui)) << ui.mensagens[0];
    EXPECT_EQ(ui.perguntasMetodo, 1);
    EXPECT_EQ(ui.perguntasLimite, 0);
    EXPECT_EQ(g.opcoes.Metodo, MetodoEstimacao::Weibayes);
    EXPECT_EQ(g.opcoes.BetaWeibayes, 2.0f);
    EXPECT_EQ(g.resultados.Beta[3], 2.0f);  // a shape of 2 is wear-out
    ExpectRelativo(g.resultados.Eta[3], EtaSemFalhas);
    ExpectRelativo(g.resultados.EtaInferior, EtaInferiorSemFalhas);
    EXPECT_EQ(c.B[3], "2");
    EXPECT_EQ(c.VC[3], TextoSingle(g.resultados.Eta[3]));
    EXPECT_EQ(c.cp[3], " ");  // no line through ranks, no Pearson coefficient
    EXPECT_EQ(c.Tmp[3], "0 / ...");
    EXPECT_EQ(c.B[1], " ");
}

TEST(Weibayes, AStoredWeibayesStudyAsksNothingAndUsesItsLevel) {
    Graficos g = DuasFalhas();
    g.opcoes.Calculado = SimNao::Sim;
    g.opcoes.Metodo = MetodoEstimacao::Weibayes;
    g.opcoes.BetaWeibayes = 1.5f;
    g.opcoes.ConfiancaWeibayes = 0.95;
    CaixasResultado c;
    InteracaoRoteirizada ui;
    ASSERT_TRUE(Termina(Calcula_Estatistica(g.dados, g.resultados, g.opcoes, c, ui), ui));
    EXPECT_EQ(ui.perguntasMetodo + ui.perguntasLimite, 0);
    ExpectRelativo(g.resultados.Eta[3], EtaDuasFalhas);
    ExpectRelativo(g.resultados.EtaInferior, EtaInferiorDuasFalhas);
    // Two failures have a regression line, but the line of the given shape is not it and need
    // not pass through them: the Pearson box stays blank.
    EXPECT_EQ(g.resultados.Pearson[3], 0.0f);
    EXPECT_EQ(c.cp[3], " ");
}

// Five failures on a broken line: another method's stored threshold would split them.
TEST(Weibayes, NeverSplitsIntoLifePeriods) {
    for (const SimNao calculado : {SimNao::Sim, SimNao::Nao}) {
        Graficos g = teste::Estado({{2, ""}, {5, ""}, {300, ""}, {320, ""}, {340, ""}}, 5);
        g.opcoes.Calculado = calculado;
        g.opcoes.Metodo = MetodoEstimacao::Weibayes;
        g.opcoes.BetaWeibayes = 1.0f;
        g.opcoes.LimitePearson = 99;
        CaixasResultado c;
        InteracaoRoteirizada ui;
        ui.limite = -1;  // a fresh Calc asks the threshold first; declined, then Weibayes
        ui.metodo = 2;
        ui.forma = 1.0f;
        ASSERT_TRUE(Termina(Calcula_Estatistica(g.dados, g.resultados, g.opcoes, c, ui), ui));
        EXPECT_EQ((g.resultados.Beta[1] > 0) + (g.resultados.Beta[2] > 0) + (g.resultados.Beta[3] > 0), 1);
        EXPECT_EQ(g.resultados.FimPeriodo[1] + g.resultados.FimPeriodo[2], 0.0f);
        // eta = (sum t / 5)^1 with beta 1: the mean of the times (a hand computation).
        EXPECT_FLOAT_EQ(g.resultados.Eta[2], (2 + 5 + 300 + 320 + 340) / 5.0f);
        EXPECT_EQ(ui.perguntasLimite, calculado == SimNao::Sim ? 0 : 1);
    }
}

TEST(Weibayes, FewFailuresStayRefusedForTheOtherMethods) {
    struct {
        const char* nome;
        SimNao calculado;
        MetodoEstimacao guardado;
        std::int16_t resposta;
        float forma;
        int perguntas;
        const char* mensagem;
    } casos[] = {
        {"fresh Calc, likelihood chosen", SimNao::Nao, MetodoEstimacao::Grafico, 1, 0, 1,
         "Numero de falhas insuficiente\n\r( Insuficient Fails Number )"},
        {"stored likelihood study", SimNao::Sim, MetodoEstimacao::Verossimilhanca, 2, 2, 0,
         "Numero de falhas insuficiente\n\r( Insuficient Fails Number )"},
        {"Weibayes without a shape", SimNao::Nao, MetodoEstimacao::Grafico, 2, 0, 1,
         "Weibayes precisa de um fator de forma acima de 0\n\r( Weibayes needs a shape parameter above 0 )"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        Graficos g = SemFalhas();
        g.opcoes.Calculado = caso.calculado;
        g.opcoes.Metodo = caso.guardado;
        CaixasResultado c;
        InteracaoRoteirizada ui;
        ui.metodo = caso.resposta;
        ui.forma = caso.forma;
        EXPECT_FALSE(Termina(Calcula_Estatistica(g.dados, g.resultados, g.opcoes, c, ui), ui));
        EXPECT_EQ(ui.perguntasMetodo, caso.perguntas);
        ASSERT_EQ(ui.mensagens.size(), 1u);
        EXPECT_EQ(ui.mensagens[0], caso.mensagem);
        EXPECT_EQ(g.opcoes.Metodo, caso.guardado);  // a refused run stores no method
    }
}

// Through the workflow: the paper's default scales reach the line and its bound, and the survival
// rows give a one-sided lower limit from the bound's line and no upper one.
TEST(Weibayes, ScalesAndSurvivalRowsOfAStudyWithoutFailures) {
    Graficos g;
    g.opcoes.Calculado = SimNao::Sim;
    g.opcoes.Metodo = MetodoEstimacao::Weibayes;
    g.opcoes.BetaWeibayes = 2.0f;
    const EntradaCalculo entrada{{{"40000", "SUSP"}, {"35000", "SUSP"}, {"30000", "susp"}, {"20000", "SUSP"}}, "8", "0"};
    CaixasResultado c;
    InteracaoRoteirizada ui;
    ASSERT_TRUE(Termina(Calcular(g, entrada, false, c, ui), ui));
    EXPECT_EQ(g.config.WeibullIni, 10000.0);  // the listed times' decade
    EXPECT_EQ(g.config.WeibullFim, 1e6);      // up to eta, 102591
    EXPECT_GT(g.config.EscalaFim, 0.0);

    const Sobrevivencias s = Atualiza_Sobrevivencia(g.dados, g.resultados, g.opcoes, "10000", "", c);
    ASSERT_TRUE(s.garantia);
    // exp(-(t / eta)^2) and the same at eta's bound, on the stored floats.
    EXPECT_NEAR(s.garantia->sobrevivencia, std::exp(-std::pow(10000.0 / g.resultados.Eta[3], 2)), 1e-12);
    ASSERT_TRUE(s.garantia->limiteInferior);
    EXPECT_NEAR(*s.garantia->limiteInferior, std::exp(-std::pow(10000.0 / g.resultados.EtaInferior, 2)), 1e-12);
    EXPECT_FALSE(s.garantia->limiteSuperior);
    EXPECT_EQ(c.TxtLI, "");  // the upper-limit box
    EXPECT_EQ(c.TxtLS, Percentual(*s.garantia->limiteInferior));
}

// The details of a Weibayes study: their own table at the run's one-sided level (the one its bound
// line, survival limit and report state), whatever two-sided level the other tables take, computed
// in double from the listed rows (R's values to 1e-12, as the engine's Weibayes test takes them),
// B-lives including the minimum life; the main window's fit named.
TEST(Weibayes, DetailsTableAtTheRunsLevel) {
    Graficos g = DuasFalhas();
    g.opcoes.Calculado = SimNao::Sim;
    g.opcoes.Metodo = MetodoEstimacao::Weibayes;
    g.opcoes.BetaWeibayes = 1.5f;
    g.opcoes.ConfiancaWeibayes = 0.95;
    CaixasResultado c;
    InteracaoRoteirizada ui;
    ASSERT_TRUE(Termina(Calcula_Estatistica(g.dados, g.resultados, g.opcoes, c, ui), ui));
    const DetalhesAnalise d = Calcula_Detalhes(g, g.dados.Pontos, 0.80);
    EXPECT_EQ(d.mostrado, AjusteMostrado::Weibayes);
    ASSERT_TRUE(d.weibayes && *d.weibayes);
    const ResultadoWeibayes& w = **d.weibayes;
    EXPECT_NEAR(w.eta, EtaDuasFalhas, 1e-12 * EtaDuasFalhas);
    EXPECT_NEAR(w.etaInferior, EtaInferiorDuasFalhas, 1e-12 * EtaInferiorDuasFalhas);
    ASSERT_EQ(w.vidasB.size(), 4u);
    EXPECT_NEAR(w.vidasB[0].inferior, 5553.63419502426, 1e-12 * 5553.6);  // B1's bound

    const DetalhesEscritos e = Escreve_Detalhes(d, {"T", "h"}, Idioma::Ingles, '.');
    ASSERT_EQ(e.tabelas.size(), 5u);
    const TabelaDetalhes& t = e.tabelas.back();
    EXPECT_EQ(t.titulo, "Weibayes, shape given (lower bounds one-sided at 95 %)");
    EXPECT_NE(e.tabelas[1].titulo.find("two-sided 80 %"), std::string::npos) << e.tabelas[1].titulo;
    ASSERT_EQ(t.linhas.size(), 7u);  // beta, failures, eta, B1, B5, B10, B50
    EXPECT_EQ(t.linhas[0], (std::vector<std::string>{"β (given)", "1.5", ""}));
    EXPECT_EQ(t.linhas[1], (std::vector<std::string>{"Failures", "2", ""}));
    EXPECT_EQ(t.linhas[2][0], "η (scale)");
    EXPECT_EQ(t.linhas[2][1], TextoGeral7(w.eta, '.'));
    EXPECT_EQ(t.linhas[3][0], "B1");
    EXPECT_NE(std::find(e.avisos.begin(), e.avisos.end(),
                        "The main window shows the Weibayes fit, with the shape given (its table is the last one)."),
              e.avisos.end());

    // Another method's details keep their four tables.
    g.opcoes.Metodo = MetodoEstimacao::Verossimilhanca;
    EXPECT_FALSE(Calcula_Detalhes(g, g.dados.Pontos, 0.95).weibayes);
}

}  // namespace
}  // namespace orv
