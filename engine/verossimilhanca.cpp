// The analysis run's maximum-likelihood step: the listed rows become the likelihood kernel's
// sample (times above the minimum life, quantities, inspection intervals, unlisted units suspended
// at the largest time) and the fit is accepted when its shape lies inside (0.001, 30).
#include <algorithm>
#include <cfloat>
#include <cmath>

#include "analise.h"
#include "papel_weibull.h"

namespace orv {

// Builds the observations, fits them and either stores the shape, scale and covariance in the
// run's results or returns a failure code. Estima_Verossimilhanca drives the run through
// Verossimilhanca_Da_Analise, whose returned struct keeps sample, fit and verdict together. Both
// Falha functions read that struct through one table, so the run and the details give the same
// reason under different codes.
std::vector<Observacao> Observacoes_Da_Analise(const std::vector<PontoDado>& pontos, std::int64_t tamanhoAmostra,
                                               float vidaMinima) {
    std::vector<Observacao> obs;
    obs.reserve(pontos.size() + 1);
    double maior = 0.0;
    std::int64_t listadas = 0;
    for (const PontoDado& p : pontos) {
        const double x = Acima_Vida_Minima(p.tempo, vidaMinima);
        maior = std::max(maior, x);
        listadas += p.quantidade;
        const auto q = static_cast<double>(p.quantidade);
        if (p.Inspecao()) {
            // A last-seen-working time of 0, or one not above the minimum life, ends as 0, which
            // ObservacaoDaLinha reads as left-censored; an interval needs a positive start.
            const double desde = *p.desde > 0 ? static_cast<double>(Acima_Vida_Minima(*p.desde, vidaMinima)) : 0.0;
            obs.push_back(ObservacaoDaLinha(x, true, q, std::max(desde, 0.0)));
        } else {
            obs.push_back({p.suspensao ? Censura::Direita : Censura::Exata, x, 0.0, q});
        }
    }
    // With a sample of 10 and rows totalling 7 units, one suspension of quantity 3 is added. An
    // empty list leaves maior at 0, so nothing is added and Prepara answers SemFalhas.
    const std::int64_t naoListadas = tamanhoAmostra - listadas;
    if (naoListadas > 0 && maior > 0) obs.push_back({Censura::Direita, maior, 0.0, static_cast<double>(naoListadas)});
    return obs;
}

VerossimilhancaDaAnalise Verossimilhanca_Da_Analise(const std::vector<PontoDado>& pontos, std::int64_t tamanhoAmostra,
                                                    float vidaMinima) {
    VerossimilhancaDaAnalise v;
    const std::vector<Observacao> obs = Observacoes_Da_Analise(pontos, tamanhoAmostra, vidaMinima);
    // No check is needed here: the fitter hands an unusable sample's reason straight back in
    // ajuste.motivo.
    v.amostra = AmostraWeibull::Prepara(obs);
    v.ajuste = Ajusta_Weibull(v.amostra);
    // Both shape limits are exclusive. The FLT_MAX test matters because the results store eta as a
    // float.
    v.aceito = v.ajuste.convergiu() && v.ajuste.beta > 0.001 && v.ajuste.beta < 30.0 && v.ajuste.eta > 0 &&
               v.ajuste.eta <= FLT_MAX;
    return v;
}

namespace {

// The run's and the details' codes for one reason.
struct CodigosMotivo {
    CodigoFalha execucao, detalhe;
};

// Meant for a fit that was not accepted; an accepted one would fall through to the large-life
// code.
CodigosMotivo Codigos(const VerossimilhancaDaAnalise& v) {
    using C = CodigoFalha;
    switch (v.ajuste.motivo) {
        case MotivoAjuste::Convergiu: break;
        case MotivoAjuste::DadosInvalidos:
        case MotivoAjuste::SemFalhas: return {C::VerossimilhancaDadosInvalidos, C::AjusteDadosInvalidos};
        case MotivoAjuste::FormaSemLimite: return {C::VerossimilhancaFormaSemLimite, C::AjusteFormaSemLimite};
        case MotivoAjuste::FormaTendeAZero: return {C::VerossimilhancaFormaAZero, C::AjusteFormaAZero};
        case MotivoAjuste::VidaSemLimite: return {C::VerossimilhancaVidaSemLimite, C::AjusteVidaSemLimite};
        case MotivoAjuste::UmSoTempo: return {C::VerossimilhancaUmSoTempo, C::AjusteUmSoTempo};
        case MotivoAjuste::SemConvergencia: return {C::VerossimilhancaSemConvergencia, C::AjusteSemConvergencia};
    }
    // Reached when the fit converged but was refused. Beta 2 with eta 1e39 gives the large-life
    // pair, beta 35 the out-of-range pair.
    if (v.ajuste.beta > 0.001 && v.ajuste.beta < 30.0) return {C::VerossimilhancaVidaGrande, C::VidaCaracteristicaGrandeDemais};
    return {C::VerossimilhancaForaDoIntervalo, C::VerossimilhancaFora};
}

}  // namespace

Falha Falha_Verossimilhanca(const VerossimilhancaDaAnalise& v) { return Falha(Codigos(v).execucao); }
Falha Falha_Verossimilhanca_Detalhe(const VerossimilhancaDaAnalise& v) { return Falha(Codigos(v).detalhe); }

Resultado<void> Estima_Verossimilhanca(const ConjuntoDados& d, const std::vector<PontoDado>& ordenados,
                                       ResultadosAjuste& r) {
    const VerossimilhancaDaAnalise v = Verossimilhanca_Da_Analise(ordenados, d.TamAmostra, d.VidaMinima);
    // Leaves before r is touched, so a failed fit keeps whatever r held.
    if (!v.aceito) return Falha_Verossimilhanca(v);
    r.BetaAtual = static_cast<float>(v.ajuste.beta);
    r.EtaAtual = static_cast<float>(v.ajuste.eta);
    // A converged fit can still lack a covariance when its information matrix is not invertible;
    // the three terms are then stored as zeros.
    const Covariancia c = v.ajuste.covariancia.value_or(Covariancia{});
    r.CovMuMu = c.muMu;
    r.CovMuB = c.muB;
    r.CovBB = c.bb;
    return {};
}

}  // namespace orv
