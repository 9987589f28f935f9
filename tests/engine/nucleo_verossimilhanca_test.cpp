// The censored-Weibull likelihood kernel and its fits on field data with quantities: against R's
// survreg, against its own derivatives, and where no interior maximum exists.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "verossimilhanca.h"

namespace orv {
namespace {

// The data sets written by referencias/campo.R into campo_dados.txt: set name, l, r, quantity in
// R's interval2 form (exact l = r, suspension r = NA, left-censored l = NA, interval l < r).
std::map<std::string, std::vector<Observacao>> LeDadosCampo() {
    std::ifstream f(std::string(ORVANTA_REFERENCIAS) + "/campo_dados.txt");
    EXPECT_TRUE(f);
    std::map<std::string, std::vector<Observacao>> dados;
    std::string conjunto, l, r;
    double q = 0;
    while (f >> conjunto >> l >> r >> q) {
        Observacao o;
        if (l == "NA") o = {Censura::Esquerda, std::stod(r), 0.0, q};
        else if (r == "NA") o = {Censura::Direita, std::stod(l), 0.0, q};
        else if (l == r) o = {Censura::Exata, std::stod(l), 0.0, q};
        else o = {Censura::Intervalo, std::stod(r), std::stod(l), q};
        dados[conjunto].push_back(o);
    }
    return dados;
}

const std::map<std::string, std::vector<Observacao>>& DadosCampo() {
    static const auto dados = LeDadosCampo();
    return dados;
}

struct PontoL {
    double eta, beta, l;
};

struct RefCampo {
    const char* conjunto;
    double beta, eta, l;
    Covariancia cov;
    double lrBeta[2], lrEta[2];
    PontoL pontos[2];
    double tolEta;  // relative tolerance on eta and its covariance terms
};

void PrintTo(const RefCampo& r, std::ostream* os) { *os << r.conjunto; }

// referencias/campo.saida.txt, each set's "mle", "cov", "loglik at" and "level 0.9" lines
// (survreg with rel.tolerance 1e-12; the log-likelihoods written out with dweibull/pweibull).
const RefCampo RefsCampo[] = {
    {"genfan", 1.05844584995, 26296.8451742, -135.152719943, {0.217053176253, -0.0957276112239, 0.0642310910618},
     {0.668861086343, 1.55156842265}, {14749.6892345, 77842.0328875},
     {{20000, 1, -136.06385063}, {40000, 0.7, -136.710338642}}, 1e-9},
    {"cracks", 1.4847675444, 2182.00413997, -309.631180884, {0.00553933610665, -0.00262412817968, 0.00973361558075},
     {1.25621184584, 1.73844789798}, {1946.7435564, 2494.60024746},
     {{2000, 1.5, -310.420897672}, {3000, 2.5, -363.116137943}}, 1e-9},
    {"turbine", 2.17577990898, 46.7772302482, -189.2871934, {0.00408788302686, -0.00559955009527, 0.0154927234165},
     {1.74728922149, 2.63907855553}, {42.720636256, 53.0918143236},
     {{40, 2, -197.806107415}, {60, 1.2, -197.976523002}}, 1e-9},
    {"fourkinds", 1.21167824125, 496.757093275, -50.2710550237, {0.079247747991, -0.0304282897425, 0.0844619296838},
     {0.709639007546, 1.86878493617}, {334.308170441, 946.553584664},
     {{400, 1.3, -50.6419226133}, {250, 3, -81.6566759025}}, 1e-9},
    // Along the ridge of this fleet the likelihood is nearly flat (Hessian eigenvalue -0.0028 in
    // the same output), so survreg's stopping rule on the log-likelihood leaves eta and its
    // variance uncertain to about 1e-8: 1e-7 there.
    {"fleet", 0.144388375483, 7.39816246267e+21, -443.522450523, {355.662372298, -8.22620964625, 0.190702106189},
     {0.0633214629721, 0.272326699756}, {1.14850182029e+13, 7.66395623137e+45},
     {{1e20, 0.2, -488.244372599}, {1e22, 0.14, -444.195844681}}, 1e-7},
};

class CampoR : public testing::TestWithParam<RefCampo> {};

// survreg converged to a relative change of 1e-12 in the log-likelihood, which pins beta to about
// 1e-10; the Newton fit stops on steps below 1e-10: beta, log-likelihood and covariances agree to
// 1e-9. The likelihood-ratio bounds are roots found to 1e-13 on both sides: 1e-9.
TEST_P(CampoR, FitBoundsAndLogLikelihoodMatchSurvreg) {
    const RefCampo& r = GetParam();
    const AmostraWeibull a = AmostraWeibull::Prepara(DadosCampo().at(r.conjunto));
    ASSERT_TRUE(a.valida());
    const AjusteWeibull f = Ajusta_Weibull(a);
    ASSERT_TRUE(f.convergiu()) << TextoMotivoAjuste(f.motivo);
    EXPECT_NEAR(f.beta, r.beta, 1e-9 * r.beta);
    EXPECT_NEAR(f.eta, r.eta, r.tolEta * r.eta);
    EXPECT_NEAR(f.mu, std::log(r.eta), r.tolEta);
    EXPECT_NEAR(f.logVerossimilhanca, r.l, 1e-9 * std::fabs(r.l));
    ASSERT_TRUE(f.covariancia);
    EXPECT_NEAR(f.covariancia->muMu, r.cov.muMu, r.tolEta * r.cov.muMu);
    EXPECT_NEAR(f.covariancia->muB, r.cov.muB, r.tolEta * std::fabs(r.cov.muB));
    EXPECT_NEAR(f.covariancia->bb, r.cov.bb, r.tolEta * r.cov.bb);

    const LimitesRazao lb = Limites_Razao_Beta(a, f, 0.90);
    const LimitesRazao le = Limites_Razao_Eta(a, f, 0.90);
    ASSERT_TRUE(lb.inferior && lb.superior && le.inferior && le.superior);
    EXPECT_NEAR(*lb.inferior, r.lrBeta[0], 1e-9 * r.lrBeta[0]);
    EXPECT_NEAR(*lb.superior, r.lrBeta[1], 1e-9 * r.lrBeta[1]);
    EXPECT_NEAR(*le.inferior, r.lrEta[0], 1e-9 * r.lrEta[0]);
    EXPECT_NEAR(*le.superior, r.lrEta[1], 1e-9 * r.lrEta[1]);

    // The kernel away from the maximum: both sides sum logs of densities and probabilities in
    // double; the output has 12 significant digits (5e-12): 1e-11.
    for (const PontoL& p : r.pontos) {
        const Avaliacao v = Avalia_Verossimilhanca(a, std::log(p.eta), std::log(p.beta));
        ASSERT_TRUE(v.finita);
        EXPECT_NEAR(v.l, p.l, 1e-11 * std::fabs(p.l)) << "eta " << p.eta << " beta " << p.beta;
    }
}

// The kernel's gradient and information against central differences of its own log-likelihood
// and gradient, at the arbitrary points above: every kind of row's first and second derivative
// formula is exercised by one of the sets (fourkinds holds all four). Step 1e-5: truncation
// about 1e-10 of the scale, rounding about 1e-16 x |l| / 1e-5: 1e-6 of each value's scale.
TEST_P(CampoR, DerivativesAreThoseOfTheLogLikelihood) {
    const RefCampo& r = GetParam();
    const AmostraWeibull a = AmostraWeibull::Prepara(DadosCampo().at(r.conjunto));
    for (const PontoL& p : r.pontos) {
        SCOPED_TRACE(testing::Message() << "eta " << p.eta << " beta " << p.beta);
        const double mu = std::log(p.eta), b = std::log(p.beta), h = 1e-5;
        const Avaliacao v = Avalia_Verossimilhanca(a, mu, b);
        const Avaliacao muMais = Avalia_Verossimilhanca(a, mu + h, b), muMenos = Avalia_Verossimilhanca(a, mu - h, b);
        const Avaliacao bMais = Avalia_Verossimilhanca(a, mu, b + h), bMenos = Avalia_Verossimilhanca(a, mu, b - h);
        auto perto = [](double obtido, double esperado, double escala, const char* oque) {
            EXPECT_NEAR(obtido, esperado, 1e-6 * escala) << oque;
        };
        const double escalaG = std::fabs(v.dMu) + std::fabs(v.dB) + 1.0;
        perto(v.dMu, (muMais.l - muMenos.l) / (2 * h), escalaG, "dl/dmu");
        perto(v.dB, (bMais.l - bMenos.l) / (2 * h), escalaG, "dl/db");
        const double escalaI = std::fabs(v.iMuMu) + std::fabs(v.iBB) + std::fabs(v.iMuB);
        perto(v.iMuMu, -(muMais.dMu - muMenos.dMu) / (2 * h), escalaI, "I mu mu");
        perto(v.iBB, -(bMais.dB - bMenos.dB) / (2 * h), escalaI, "I b b");
        perto(v.iMuB, -(bMais.dMu - bMenos.dMu) / (2 * h), escalaI, "I mu b");
        perto(v.iMuB, -(muMais.dB - muMenos.dB) / (2 * h), escalaI, "I b mu");
    }
}

INSTANTIATE_TEST_SUITE_P(R, CampoR, testing::ValuesIn(RefsCampo),
                         [](const testing::TestParamInfo<RefCampo>& i) { return std::string(i.param.conjunto); });

TEST(AjustaWeibull, FleetThatSurvregLeavesUnconvergedTakesAFewSteps) {
    // 30,000 units, 99.8 % suspended, shape 0.144 (referencias/campo.saida.txt, "fleet"):
    // survreg with its default control stops at its limit of 30 iterations with "Ran out of
    // iterations and did not converge" and needs 31. The fit carries the scale as the log of the
    // quantile at the failed fraction, along which the ridge runs straight.
    const AjusteWeibull f = Ajusta_Weibull(AmostraWeibull::Prepara(DadosCampo().at("fleet")));
    ASSERT_TRUE(f.convergiu());
    EXPECT_LT(f.iteracoes, 15);
}

TEST(AjustaWeibull, ReportsTheStepsTakenAndTheLimit) {
    // The same fleet with room for one Newton step only: stopped at the limit, and saying so.
    const AmostraWeibull a = AmostraWeibull::Prepara(DadosCampo().at("fleet"));
    const AjusteWeibull f = Ajusta_Weibull(a, OpcoesAjuste{1});
    EXPECT_EQ(f.motivo, MotivoAjuste::SemConvergencia);
    EXPECT_EQ(f.iteracoes, 1);
    EXPECT_FALSE(f.covariancia);
    EXPECT_FALSE(Limites_Razao_Beta(a, f, 0.9).inferior);
    EXPECT_TRUE(Ajusta_Weibull(a, OpcoesAjuste{50}).convergiu());
}

TEST(PerfisVerossimilhanca, PeakAtTheFitAndFallToTheRatioBounds) {
    // The profile over the shape (eta at its best) and over the scale (beta at its best) reach the
    // maximum at the fit, with the other parameter at its estimate, and are qchisq(0.9, 1) / 2 =
    // 1.352771727 lower at the likelihood-ratio bounds; each inner maximum is found to steps of
    // 1e-10, which costs the log-likelihood only their square: 1e-9.
    const AmostraWeibull a = AmostraWeibull::Prepara(DadosCampo().at("cracks"));
    const AjusteWeibull f = Ajusta_Weibull(a);
    double mu = f.mu + 0.3, b = std::log(f.beta) - 0.2;
    EXPECT_NEAR(Perfil_Forma(a, std::log(f.beta), mu), f.logVerossimilhanca, 1e-9);
    EXPECT_NEAR(mu, f.mu, 1e-8);
    EXPECT_NEAR(Perfil_Vida(a, f.mu, b), f.logVerossimilhanca, 1e-9);
    EXPECT_NEAR(b, std::log(f.beta), 1e-8);
    const double alvo = f.logVerossimilhanca - 1.352771727047702;
    const LimitesRazao lb = Limites_Razao_Beta(a, f, 0.9), le = Limites_Razao_Eta(a, f, 0.9);
    for (const double beta : {*lb.inferior, *lb.superior}) EXPECT_NEAR(Perfil_Forma(a, std::log(beta), mu), alvo, 1e-9);
    for (const double eta : {*le.inferior, *le.superior}) EXPECT_NEAR(Perfil_Vida(a, std::log(eta), b), alvo, 1e-9);
    EXPECT_TRUE(std::isnan(Perfil_Forma(AmostraWeibull{}, 0.0, mu)));
}

TEST(AjustaWeibull, GroupedOrShuffledRowsGiveTheSameFit) {
    // genfan grouped by equal time and state against its 70 units one per row, in a shuffled
    // order: the sample merges equal rows and sorts, so only the order of the sums can differ.
    const std::vector<Observacao>& agrupado = DadosCampo().at("genfan");
    std::vector<Observacao> expandido;
    for (const Observacao& o : agrupado)
        for (int k = 0; k < static_cast<int>(o.quantidade); ++k) expandido.push_back({o.tipo, o.tempo, o.desde, 1.0});
    ASSERT_EQ(expandido.size(), 70u);
    std::shuffle(expandido.begin(), expandido.end(), std::mt19937(7));
    const AjusteWeibull g = Ajusta_Weibull(AmostraWeibull::Prepara(agrupado));
    const AjusteWeibull e = Ajusta_Weibull(AmostraWeibull::Prepara(expandido));
    ASSERT_TRUE(g.convergiu() && e.convergiu());
    EXPECT_NEAR(g.beta, e.beta, 1e-13 * g.beta);
    EXPECT_NEAR(g.eta, e.eta, 1e-13 * g.eta);
    EXPECT_NEAR(g.logVerossimilhanca, e.logVerossimilhanca, 1e-13 * std::fabs(g.logVerossimilhanca));
}

TEST(AjustaWeibull, QuantitiesScaleTheInformationNotTheEstimate) {
    // Every quantity times 1e9 multiplies the log-likelihood by 1e9: the same estimate (up to the
    // order of rounding, 1e-12) and 1e9 times less variance. A fleet of 1.67e11 units.
    for (const char* conjunto : {"cracks", "fourkinds"}) {
        SCOPED_TRACE(conjunto);
        std::vector<Observacao> grande = DadosCampo().at(conjunto);
        for (Observacao& o : grande) o.quantidade *= 1e9;
        const AjusteWeibull f = Ajusta_Weibull(AmostraWeibull::Prepara(DadosCampo().at(conjunto)));
        const AjusteWeibull g = Ajusta_Weibull(AmostraWeibull::Prepara(grande));
        ASSERT_TRUE(f.convergiu() && g.convergiu());
        EXPECT_NEAR(g.beta, f.beta, 1e-12 * f.beta);
        EXPECT_NEAR(g.eta, f.eta, 1e-12 * f.eta);
        EXPECT_NEAR(g.logVerossimilhanca, 1e9 * f.logVerossimilhanca, 1e-12 * std::fabs(g.logVerossimilhanca));
        ASSERT_TRUE(g.covariancia);
        EXPECT_NEAR(g.covariancia->bb * 1e9, f.covariancia->bb, 1e-9 * f.covariancia->bb);
    }
}

TEST(AjustaWeibull, TimeUnitOnlyScalesEta) {
    // Times x 2^k are scaled back exactly: the same bits. Other units change the log-times by a
    // rounding each: 1e-12. The log-likelihood moves by -(exact failures) x ln(unit).
    const std::vector<Observacao>& base = DadosCampo().at("fourkinds");
    const AjusteWeibull ref = Ajusta_Weibull(AmostraWeibull::Prepara(base));
    double exatas = 0;
    for (const Observacao& o : base)
        if (o.tipo == Censura::Exata) exatas += o.quantidade;
    for (const double unidade : {0x1p-90, 0x1p60, 1e-30, 3.7, 1e30}) {
        SCOPED_TRACE(unidade);
        std::vector<Observacao> v = base;
        for (Observacao& o : v) {
            o.tempo *= unidade;
            o.desde *= unidade;
        }
        const AjusteWeibull f = Ajusta_Weibull(AmostraWeibull::Prepara(v));
        ASSERT_TRUE(f.convergiu());
        const bool exato = std::ilogb(unidade) == std::log2(unidade);
        if (exato) {
            EXPECT_EQ(f.beta, ref.beta);
            EXPECT_EQ(f.eta, ref.eta * unidade);
        }
        EXPECT_NEAR(f.beta, ref.beta, 1e-12 * ref.beta);
        EXPECT_NEAR(f.eta / unidade, ref.eta, 1e-12 * ref.eta);
        EXPECT_NEAR(f.logVerossimilhanca, ref.logVerossimilhanca - exatas * std::log(unidade), 1e-11);
    }
}

TEST(AjustaWeibull, NoInteriorMaximumIsNamed) {
    using C = Censura;
    const struct {
        const char* nome;
        std::vector<Observacao> linhas;
        MotivoAjuste motivo;
    } casos[] = {
        {"suspensions only", {{C::Direita, 100}, {C::Direita, 200, 0, 50}}, MotivoAjuste::SemFalhas},
        {"exact failures at the last time", {{C::Exata, 500, 0, 2}, {C::Direita, 300}, {C::Direita, 500}},
         MotivoAjuste::FormaSemLimite},
        {"every unit failed before its inspection", {{C::Esquerda, 100, 0, 5}, {C::Esquerda, 200, 0, 3}},
         MotivoAjuste::FormaSemLimite},
        {"found failed only after the last suspension", {{C::Direita, 50, 0, 10}, {C::Esquerda, 100, 0, 2}},
         MotivoAjuste::FormaSemLimite},
        {"intervals sharing an instant", {{C::Intervalo, 300, 100}, {C::Intervalo, 250, 200, 4}, {C::Exata, 240},
                                          {C::Direita, 240, 0, 9}},
         MotivoAjuste::FormaSemLimite},
        {"one inspection time", {{C::Direita, 100, 0, 10}, {C::Esquerda, 100, 0, 2}}, MotivoAjuste::UmSoTempo},
        // referencias/campo.saida.txt, last lines: every failure found at the first readout and no
        // unit known to fail later; survreg gives beta 2.4e-6 after 1000 iterations.
        {"fleet whose failures all come at the first readout",
         {{C::Esquerda, 730, 0, 2}, {C::Direita, 730, 0, 998}, {C::Esquerda, 730, 0, 2}, {C::Direita, 1460, 0, 998},
          {C::Esquerda, 730, 0, 2}, {C::Direita, 2190, 0, 998}},
         MotivoAjuste::FormaTendeAZero},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        const AjusteWeibull f = Ajusta_Weibull(AmostraWeibull::Prepara(c.linhas));
        EXPECT_EQ(f.motivo, c.motivo) << TextoMotivoAjuste(f.motivo);
        EXPECT_FALSE(f.convergiu());
        EXPECT_FALSE(f.covariancia);
        EXPECT_LT(f.iteracoes, 30);
        EXPECT_FALSE(std::string(TextoMotivoAjuste(f.motivo)).empty());
    }
}

TEST(AjustaWeibull, MaximaNextToTheDegenerateCasesAreFound) {
    // One step away from each case above a maximum exists and is found: checked by a zero
    // gradient and a positive definite information at the estimate.
    using C = Censura;
    const struct {
        const char* nome;
        std::vector<Observacao> linhas;
    } casos[] = {
        {"one failure, a suspension beyond it", {{C::Exata, 100}, {C::Direita, 200}}},
        {"exact failures at one time, a suspension beyond", {{C::Exata, 500, 0, 2}, {C::Direita, 600}}},
        {"two inspections, a rising fraction found failed",
         {{C::Direita, 100, 0, 10}, {C::Esquerda, 100, 0, 2}, {C::Direita, 200, 0, 5}, {C::Esquerda, 200, 0, 3}}},
        {"intervals that share no instant", {{C::Intervalo, 300, 100}, {C::Intervalo, 250, 200, 4}, {C::Exata, 310},
                                             {C::Direita, 240, 0, 9}}},
        {"failures a thousandth apart", {{C::Exata, 1000}, {C::Exata, 1001}, {C::Exata, 1002}}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        const AmostraWeibull a = AmostraWeibull::Prepara(c.linhas);
        const AjusteWeibull f = Ajusta_Weibull(a);
        ASSERT_TRUE(f.convergiu()) << TextoMotivoAjuste(f.motivo);
        const Avaliacao v = Avalia_Verossimilhanca(a, f.mu, std::log(f.beta));
        EXPECT_NEAR(v.dMu, 0.0, 1e-8 * std::sqrt(v.iMuMu));
        EXPECT_NEAR(v.dB, 0.0, 1e-8 * std::sqrt(v.iBB));
        EXPECT_TRUE(InverteInformacao(v));
    }
}

// Random samples of every kind of row from one Weibull each (shape 0.3 to 10, scale 1e-30 to
// 1e30, quantities up to 1000, readouts at a quarter of an inspection period): a fit that says it
// converged sits at a maximum (the gradient within 1e-6 standard errors, the information positive
// definite), and one that did not names a reason other than the iteration limit.
TEST(AjustaWeibull, RandomFieldSamplesConvergeOrNameTheMissingMaximum) {
    std::mt19937 aleatorio(20240611);
    std::uniform_real_distribution<double> u(0.0, 1.0);
    int convergiram = 0;
    for (int caso = 0; caso < 3000; ++caso) {
        const double escala = std::pow(10.0, -30 + 60 * u(aleatorio));
        const double forma = std::pow(10.0, -0.5 + 1.5 * u(aleatorio));
        const double censura = u(aleatorio);
        std::vector<Observacao> linhas;
        for (int i = 0, n = 1 + static_cast<int>(u(aleatorio) * 30); i < n; ++i) {
            const double t = escala * std::pow(-std::log(1 - u(aleatorio)), 1 / forma);
            const double q = u(aleatorio) < 0.3 ? std::floor(std::pow(10.0, 3 * u(aleatorio))) + 1 : 1;
            const double inspecao = escala * std::pow(10.0, -1 + 2 * u(aleatorio));
            const double k = u(aleatorio);
            if (k < 0.5 * censura) {
                linhas.push_back({Censura::Direita, std::min(t, inspecao), 0, q});
            } else if (k < 0.6) {
                linhas.push_back({Censura::Exata, t, 0, q});
            } else if (k < 0.8) {
                const double passo = inspecao / 4, fim = std::ceil(t / passo) * passo, inicio = fim - passo;
                linhas.push_back(inicio <= 0 ? Observacao{Censura::Esquerda, fim, 0, q}
                                             : Observacao{Censura::Intervalo, fim, inicio, q});
            } else {
                linhas.push_back({t <= inspecao ? Censura::Esquerda : Censura::Direita, inspecao, 0, q});
            }
        }
        SCOPED_TRACE(testing::Message() << "case " << caso);
        const AmostraWeibull a = AmostraWeibull::Prepara(linhas);
        ASSERT_TRUE(a.valida());
        const AjusteWeibull f = Ajusta_Weibull(a);
        if (!f.convergiu()) {
            EXPECT_NE(f.motivo, MotivoAjuste::SemConvergencia);
            continue;
        }
        ++convergiram;
        const Avaliacao v = Avalia_Verossimilhanca(a, f.mu, std::log(f.beta));
        ASSERT_TRUE(v.finita);
        EXPECT_TRUE(std::isfinite(f.beta) && std::isfinite(f.mu) && std::isfinite(f.logVerossimilhanca));
        EXPECT_LE(std::fabs(v.dMu), 1e-6 * std::sqrt(v.iMuMu) + 1e-9);
        EXPECT_LE(std::fabs(v.dB), 1e-6 * std::sqrt(v.iBB) + 1e-9);
        EXPECT_TRUE(InverteInformacao(v));
    }
    EXPECT_GT(convergiram, 2000);  // the sweep did reach interior maxima
}

TEST(AmostraWeibull, RefusesUnusableRowsNamingTheFirst) {
    using C = Censura;
    const double nan = std::nan(""), inf = INFINITY;
    const struct {
        const char* nome;
        Observacao ruim;
    } casos[] = {
        {"time 0", {C::Exata, 0}},
        {"negative time", {C::Direita, -5}},
        {"time not a number", {C::Exata, nan}},
        {"infinite time", {C::Direita, inf}},
        {"quantity 0", {C::Exata, 10, 0, 0}},
        {"negative quantity", {C::Exata, 10, 0, -3}},
        {"quantity not a number", {C::Esquerda, 10, 0, nan}},
        {"interval from above its time", {C::Intervalo, 10, 12}},
        {"interval from equal to its time", {C::Intervalo, 10, 10}},
        {"interval from 0", {C::Intervalo, 10, 0}},
        {"interval from negative", {C::Intervalo, 10, -1}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        const std::vector<Observacao> linhas{{C::Exata, 5}, {C::Direita, 7}, c.ruim, {C::Exata, 9, 0, 2}};
        const AmostraWeibull a = AmostraWeibull::Prepara(linhas);
        EXPECT_FALSE(a.valida());
        EXPECT_EQ(a.motivo, MotivoAjuste::DadosInvalidos);
        EXPECT_EQ(a.linhaInvalida, 2u);
        const AjusteWeibull f = Ajusta_Weibull(a);
        EXPECT_EQ(f.motivo, MotivoAjuste::DadosInvalidos);
        EXPECT_FALSE(Avalia_Verossimilhanca(a, 0.0, 0.0).finita);
    }
}

TEST(ObservacaoDaLinha, ClassifiesTheRowAsTheUserGaveIt) {
    const struct {
        const char* nome;
        bool falha;
        std::optional<double> desde;
        Censura tipo;
        double desdeGuardado;
    } casos[] = {
        {"failure without from", true, std::nullopt, Censura::Exata, 0},
        {"failure from its own time", true, 50.0, Censura::Exata, 0},
        {"failure from 0", true, 0.0, Censura::Esquerda, 0},
        {"failure from an earlier time", true, 20.0, Censura::Intervalo, 20},
        {"suspension", false, std::nullopt, Censura::Direita, 0},
        {"suspension with a from", false, 20.0, Censura::Direita, 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        const Observacao o = ObservacaoDaLinha(50, c.falha, 3, c.desde);
        EXPECT_EQ(o.tipo, c.tipo);
        EXPECT_EQ(o.tempo, 50);
        EXPECT_EQ(o.quantidade, 3);
        EXPECT_EQ(o.desde, c.desdeGuardado);
    }
    // A from above the time stays an interval, which the sample then refuses.
    EXPECT_FALSE(AmostraWeibull::Prepara(std::vector<Observacao>{ObservacaoDaLinha(50, true, 1, 60.0)}).valida());
}

TEST(ContornoVerossimilhanca, PointsLieOnTheLevelAndReachTheRatioBounds) {
    // Every point has the log-likelihood qchisq(0.9, dof) / 2 below the maximum (roots to 1e-13
    // of the ray); with 1 dof the contour's extremes are the likelihood-ratio bounds, missed only
    // by the spacing of 72 rays (a relative 1 - cos(pi / 72) ~ 1e-3 of the half-width): 1 %.
    const AmostraWeibull a = AmostraWeibull::Prepara(DadosCampo().at("cracks"));
    const AjusteWeibull f = Ajusta_Weibull(a);
    const LimitesRazao lb = Limites_Razao_Beta(a, f, 0.9), le = Limites_Razao_Eta(a, f, 0.9);
    for (const int graus : {1, 2}) {
        SCOPED_TRACE(graus);
        const std::vector<PontoContorno> c = Contorno_Verossimilhanca(a, f, 0.9, graus, 72);
        ASSERT_EQ(c.size(), 72u);
        // qchisq(0.9, 1) = 2.705543454, qchisq(0.9, 2) = -2 ln 0.1 = 4.605170186.
        const double q = graus == 1 ? 2.705543454095404 : 4.605170185988091;
        double bMin = INFINITY, bMax = 0, eMin = INFINITY, eMax = 0;
        for (const PontoContorno& p : c) {
            const Avaliacao v = Avalia_Verossimilhanca(a, std::log(p.eta), std::log(p.beta));
            EXPECT_NEAR(v.l, f.logVerossimilhanca - q / 2, 1e-9);
            bMin = std::min(bMin, p.beta);
            bMax = std::max(bMax, p.beta);
            eMin = std::min(eMin, p.eta);
            eMax = std::max(eMax, p.eta);
        }
        if (graus == 1) {
            EXPECT_NEAR(bMin, *lb.inferior, 0.01 * (f.beta - *lb.inferior));
            EXPECT_NEAR(bMax, *lb.superior, 0.01 * (*lb.superior - f.beta));
            EXPECT_NEAR(eMin, *le.inferior, 0.01 * (f.eta - *le.inferior));
            EXPECT_NEAR(eMax, *le.superior, 0.01 * (*le.superior - f.eta));
            EXPECT_GE(bMin, *lb.inferior * (1 - 1e-12));
            EXPECT_LE(bMax, *lb.superior * (1 + 1e-12));
        } else {
            EXPECT_LT(bMin, *lb.inferior);  // the two-parameter region is wider
            EXPECT_GT(bMax, *lb.superior);
        }
    }
    EXPECT_TRUE(Contorno_Verossimilhanca(a, f, 1.0).empty());
    EXPECT_TRUE(Contorno_Verossimilhanca(a, AjusteWeibull{}, 0.9).empty());
}

// referencias/sem_reta.saida.txt: current-status data, 1 of 5 units found failed at 100 h and 3 of
// 5 at 200 h. Below the estimate the profile over beta tends to the binomial supremum of one
// failed fraction, above the level at 90 % and 99 %: that end is open; above it R's uniroot finds
// the bound. At 99 % the profile over eta stays above the level everywhere. R's profile is
// survreg's to a relative 1e-13 and the root uniroot's to 1e-13, as are the kernel's: 1e-7, as
// for the other likelihood-ratio bounds.
TEST(LimitesRazao, AnEndWithoutACrossingIsOpenAndTheOtherIsFound) {
    using C = Censura;
    const AmostraWeibull a =
        AmostraWeibull::Prepara(std::vector<Observacao>{{C::Esquerda, 100, 0, 1}, {C::Direita, 100, 0, 4},
                                                        {C::Esquerda, 200, 0, 3}, {C::Direita, 200, 0, 2}});
    const AjusteWeibull f = Ajusta_Weibull(a);
    ASSERT_TRUE(f.convergiu()) << TextoMotivoAjuste(f.motivo);
    EXPECT_NEAR(f.beta, 2.03783331244, 1e-9 * f.beta);
    const struct {
        double nivel, betaSuperior;
        FimLimite fimEtaInferior, fimEtaSuperior;
    } casos[] = {
        {0.90, 5.49270922381, FimLimite::Achado, FimLimite::Aberto},
        {0.99, 8.48189906807, FimLimite::Aberto, FimLimite::Aberto},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nivel);
        const LimitesRazao lb = Limites_Razao_Beta(a, f, c.nivel), le = Limites_Razao_Eta(a, f, c.nivel);
        EXPECT_EQ(lb.fimInferior, FimLimite::Aberto);
        EXPECT_FALSE(lb.inferior);
        EXPECT_EQ(lb.fimSuperior, FimLimite::Achado);
        ASSERT_TRUE(lb.superior);
        EXPECT_NEAR(*lb.superior, c.betaSuperior, 1e-7 * c.betaSuperior);
        EXPECT_EQ(le.fimInferior, c.fimEtaInferior);
        EXPECT_EQ(le.fimSuperior, c.fimEtaSuperior);
        EXPECT_EQ(le.inferior.has_value(), c.fimEtaInferior == FimLimite::Achado);
        EXPECT_FALSE(le.superior);
    }
    // Both ends of a sample with a closed interval are found.
    const AmostraWeibull fechada = AmostraWeibull::Prepara(DadosCampo().at("cracks"));
    const LimitesRazao l = Limites_Razao_Beta(fechada, Ajusta_Weibull(fechada), 0.9);
    EXPECT_EQ(l.fimInferior, FimLimite::Achado);
    EXPECT_EQ(l.fimSuperior, FimLimite::Achado);
    EXPECT_EQ(Limites_Razao_Beta(fechada, AjusteWeibull{}, 0.9).fimInferior, FimLimite::NaoBuscado);
}

// A level near 0 puts the contour and the bounds at the estimate itself: qchisq(1e-300, 1)
// underflows to 0, a first step of 0, which once doubled for ever. The searches start from a
// floor and end (examples/bearings.orv: 100, 400 failed, 200 suspended, the study that hung).
TEST(ContornoVerossimilhanca, ALevelNearZeroEndsAtTheEstimate) {
    using C = Censura;
    for (const auto& linhas : {std::vector<Observacao>{{C::Exata, 100}, {C::Direita, 200}, {C::Exata, 400}},
                               DadosCampo().at("cracks")}) {
        const AmostraWeibull a = AmostraWeibull::Prepara(linhas);
        const AjusteWeibull f = Ajusta_Weibull(a);
        ASSERT_TRUE(f.convergiu());
        for (const double nivel : {1e-300, 1e-20}) {
            SCOPED_TRACE(nivel);
            const std::vector<PontoContorno> c = Contorno_Verossimilhanca(a, f, nivel, 1, 12);
            EXPECT_FALSE(c.empty());
            for (const PontoContorno& p : c) {
                EXPECT_NEAR(p.beta, f.beta, 1e-6 * f.beta);
                EXPECT_NEAR(p.eta, f.eta, 1e-6 * f.eta);
            }
            const LimitesRazao lb = Limites_Razao_Beta(a, f, nivel);
            for (const std::optional<double>& fim : {lb.inferior, lb.superior}) {
                ASSERT_TRUE(fim);
                EXPECT_NEAR(*fim, f.beta, 1e-6 * f.beta);
            }
        }
    }
}

TEST(AjustaFormaComum, OneSampleIsTheOrdinaryFit) {
    const AmostraWeibull a = AmostraWeibull::Prepara(DadosCampo().at("turbine"));
    const AmostraWeibull* lista[] = {&a};
    const AjusteFormaComum c = Ajusta_Forma_Comum(lista);
    const AjusteWeibull f = Ajusta_Weibull(a);
    ASSERT_TRUE(c.convergiu() && f.convergiu());
    EXPECT_EQ(c.beta, f.beta);
    ASSERT_EQ(c.etas.size(), 1u);
    EXPECT_EQ(c.etas[0], f.eta);
    EXPECT_EQ(c.logVerossimilhanca, f.logVerossimilhanca);
    EXPECT_EQ(c.iteracoes, f.iteracoes);
    EXPECT_EQ(Ajusta_Forma_Comum({}).motivo, MotivoAjuste::DadosInvalidos);
}

}  // namespace
}  // namespace orv
