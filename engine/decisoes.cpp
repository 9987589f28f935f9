// Weibayes and the binomial demonstration plan. Sums of t^beta are taken in logs about the largest
// time, so no power overflows; binomial tails come from the incomplete beta function.
#include "decisoes.h"

#include "papel_weibull.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "politica_boost.h"

#include <boost/math/distributions/chi_squared.hpp>
#include <boost/math/special_functions/beta.hpp>

namespace orv {
namespace {

bool Positivo(double v) { return std::isfinite(v) && v > 0; }
bool Aberto01(double v) { return v > 0 && v < 1; }
bool Inteiro(double v) { return std::isfinite(v) && v == std::floor(v); }

constexpr double MaxUnidades = 1e15;  // whole numbers a double still counts one by one

}  // namespace

const char* TextoMotivoDecisao(MotivoDecisao motivo) {
    switch (motivo) {
    case MotivoDecisao::Valido: return "";
    case MotivoDecisao::FormaInvalida: return "the shape must be a number above 0";
    case MotivoDecisao::ConfiancaInvalida: return "the confidence must lie between 0 and 1";
    case MotivoDecisao::ConfiabilidadeInvalida: return "the reliability must lie between 0 and 1";
    case MotivoDecisao::TempoInvalido: return "a time is not a number above 0";
    case MotivoDecisao::QuantidadeInvalida: return "a quantity or the number of units is not a whole number above 0";
    case MotivoDecisao::FalhasInvalidas:
        return "the failures allowed must be a whole number of at least 0 and fewer than the units";
    case MotivoDecisao::SoExatasESuspensoes: return "Weibayes takes failure and suspension times only, no inspection rows";
    case MotivoDecisao::GrandeDemais: return "the answer is too large to represent";
    case MotivoDecisao::FalhaNumerica: return "the answer cannot be computed for numbers this large";
    case MotivoDecisao::BuscaInterrompida: return "the search for the answer stopped without reaching it";
    }
    return "";
}

ResultadoWeibayes Calcula_Weibayes(std::span<const Observacao> linhas, double beta, double confianca,
                                   std::span<const double> percentuais) {
    ResultadoWeibayes w;
    w.beta = beta;
    w.confianca = confianca;
    if (!Positivo(beta)) w.motivo = MotivoDecisao::FormaInvalida;
    else if (!Aberto01(confianca)) w.motivo = MotivoDecisao::ConfiancaInvalida;
    if (!w.valido()) return w;
    double tMax = 0.0;
    for (const Observacao& o : linhas) {
        if (o.tipo == Censura::Esquerda || o.tipo == Censura::Intervalo) w.motivo = MotivoDecisao::SoExatasESuspensoes;
        else if (!Positivo(o.tempo)) w.motivo = MotivoDecisao::TempoInvalido;
        else if (!Positivo(o.quantidade)) w.motivo = MotivoDecisao::QuantidadeInvalida;
        if (!w.valido()) return w;
        tMax = std::max(tMax, o.tempo);
        if (o.tipo == Censura::Exata) w.falhas += o.quantidade;
    }
    if (linhas.empty()) {
        w.motivo = MotivoDecisao::QuantidadeInvalida;
        return w;
    }
    // ln sum q t^beta = beta ln tMax + ln sum q (t / tMax)^beta.
    double s = 0.0;
    for (const Observacao& o : linhas) s += o.quantidade * std::pow(o.tempo / tMax, beta);
    const double lnSoma = beta * std::log(tMax) + std::log(s);
    const double r = std::max(w.falhas, 1.0);
    const VigiaNumerica vigia;
    const double qui = boost::math::quantile(boost::math::chi_squared_distribution<double>(2.0 * w.falhas + 2.0), confianca);
    if (vigia.falhou()) {
        w.motivo = MotivoDecisao::FalhaNumerica;  // the chi-square quantile of some 10^11 failures
        return w;
    }
    const double lnEta = (lnSoma - std::log(r)) / beta;
    const double lnEtaL = (std::log(2.0) + lnSoma - std::log(qui)) / beta;
    w.eta = std::exp(lnEta);
    w.etaInferior = std::exp(lnEtaL);
    if (!std::isfinite(w.eta) || !std::isfinite(w.etaInferior)) {
        w.motivo = MotivoDecisao::GrandeDemais;
        return w;
    }
    for (const double p : percentuais) {
        if (!(p > 0 && p < 100)) continue;
        const double c = Y_Papel_Log1p(p / 100.0) / beta;
        w.vidasB.push_back({p, std::exp(lnEta + c), std::exp(lnEtaL + c)});
    }
    return w;
}

namespace {

MotivoDecisao ConfereComum(double beta, double confiabilidade, double tempoMissao, double confianca, double falhas) {
    if (!Positivo(beta)) return MotivoDecisao::FormaInvalida;
    if (!Aberto01(confiabilidade)) return MotivoDecisao::ConfiabilidadeInvalida;
    if (!Positivo(tempoMissao)) return MotivoDecisao::TempoInvalido;
    if (!Aberto01(confianca)) return MotivoDecisao::ConfiancaInvalida;
    if (!(Inteiro(falhas) && falhas >= 0)) return MotivoDecisao::FalhasInvalidas;
    return MotivoDecisao::Valido;
}

// P(at most K of n fail) when each fails with probability p: 1 - I_p(K + 1, n - K).
double AteKFalhas(double n, double K, double p) { return boost::math::ibetac(K + 1.0, n - K, p); }

}  // namespace

PlanoDemonstracao Unidades_Necessarias(double beta, double confiabilidade, double tempoMissao, double confianca,
                                       double tempoEnsaio, double falhasPermitidas) {
    PlanoDemonstracao plano;
    plano.tempoEnsaio = tempoEnsaio;
    plano.motivo = ConfereComum(beta, confiabilidade, tempoMissao, confianca, falhasPermitidas);
    if (plano.valido() && !Positivo(tempoEnsaio)) plano.motivo = MotivoDecisao::TempoInvalido;
    if (!plano.valido()) return plano;
    const double K = falhasPermitidas;
    // ln of a unit's survival over the test, and its failure probability, kept accurate near 1.
    const double lnR = std::pow(tempoEnsaio / tempoMissao, beta) * std::log(confiabilidade);
    const double p = -std::expm1(lnR);
    if (!(lnR < 0) || !(p > 0)) {
        plano.motivo = MotivoDecisao::GrandeDemais;  // a test too short to fail any unit
        return plano;
    }
    const double alvo = 1.0 - confianca;
    // With no failure allowed: (1 - p)^n <= 1 - C, n >= ln(1 - C) / ln(1 - p). Allowing failures
    // needs more units, so a plan beyond the limit with none allowed is beyond it with any.
    double n = std::max(std::ceil(std::log(alvo) / lnR), K + 1.0);
    if (!(n <= MaxUnidades)) {
        plano.motivo = MotivoDecisao::GrandeDemais;
        return plano;
    }
    const VigiaNumerica vigia;
    if (K > 0) {
        // The tail falls as n grows: grow an upper end from the K = 0 answer, then halve. Whole
        // numbers up to twice the limit are exact in a double, so the halving ends within 52
        // steps; the bound on the steps only guards that.
        constexpr int MaxPassos = 200;
        int passos = 0;
        double baixo = K, alto = n;
        while (AteKFalhas(alto, K, p) > alvo) {
            if (alto > MaxUnidades || ++passos > MaxPassos) {
                plano.motivo = alto > MaxUnidades ? MotivoDecisao::GrandeDemais : MotivoDecisao::BuscaInterrompida;
                return plano;
            }
            baixo = alto;
            alto *= 2.0;
        }
        while (alto - baixo > 1.0) {
            const double meio = std::floor(0.5 * (baixo + alto));
            if (!(meio > baixo && meio < alto) || ++passos > MaxPassos) {
                plano.motivo = MotivoDecisao::BuscaInterrompida;
                return plano;
            }
            (AteKFalhas(meio, K, p) > alvo ? baixo : alto) = meio;
        }
        n = alto;
    }
    if (vigia.falhou()) {
        plano.motivo = MotivoDecisao::FalhaNumerica;
        return plano;
    }
    if (!(n <= MaxUnidades)) {
        plano.motivo = MotivoDecisao::GrandeDemais;
        return plano;
    }
    plano.unidades = n;
    return plano;
}

PlanoDemonstracao Tempo_Necessario(double beta, double confiabilidade, double tempoMissao, double confianca,
                                   double unidades, double falhasPermitidas) {
    PlanoDemonstracao plano;
    plano.unidades = unidades;
    plano.motivo = ConfereComum(beta, confiabilidade, tempoMissao, confianca, falhasPermitidas);
    if (plano.valido() && !(Inteiro(unidades) && unidades >= 1 && unidades <= MaxUnidades))
        plano.motivo = MotivoDecisao::QuantidadeInvalida;
    if (plano.valido() && !(falhasPermitidas < unidades)) plano.motivo = MotivoDecisao::FalhasInvalidas;
    if (!plano.valido()) return plano;
    const double K = falhasPermitidas;
    // The failure probability p over the test at which P(at most K fail) = 1 - C:
    // I_p(K + 1, n - K) = C. With K = 0 that is 1 - (1 - C)^(1/n), taken in logs.
    const VigiaNumerica vigia;
    const double ln1menosP = K == 0 ? std::log1p(-confianca) / unidades
                                    : std::log1p(-boost::math::ibeta_inv(K + 1.0, unidades - K, confianca));
    if (vigia.falhou()) {
        plano.motivo = MotivoDecisao::FalhaNumerica;  // the incomplete beta of some 10^11 failures
        return plano;
    }
    // R^((X / T)^beta) = 1 - p.
    const double x = tempoMissao * std::pow(ln1menosP / std::log(confiabilidade), 1.0 / beta);
    if (!Positivo(x)) {
        plano.motivo = MotivoDecisao::GrandeDemais;
        return plano;
    }
    plano.tempoEnsaio = x;
    return plano;
}

}  // namespace orv
