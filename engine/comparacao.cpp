// Two studies compared through the likelihood kernel: four fits (A, B, pooled, common shape) and
// two likelihood-ratio tests.
#include "comparacao.h"

#include "comparacao_escrita.h"

#include <algorithm>
#include <cmath>

#include "politica_boost.h"

#include <boost/math/distributions/chi_squared.hpp>

namespace orv {
namespace {

// The p-value is the upper tail of chi-square beyond the statistic: log-likelihoods -100 and -102
// with graus 2 give a statistic of 4 and a p-value of exp(-2), about 0.135.
TesteRazao Teste(double lMaior, double lMenor, int graus) {
    TesteRazao t;
    // Both maxima are found to rounding: a statistic a hair below 0 is 0.
    t.estatistica = std::max(2.0 * (lMaior - lMenor), 0.0);
    t.graus = graus;
    // The complement computes the tail directly; 1 - cdf would round a very small p-value to 0.
    t.pValor = boost::math::cdf(boost::math::complement(boost::math::chi_squared_distribution<double>(graus), t.estatistica));
    return t;
}

}  // namespace

ComparacaoEstudos Compara_Estudos(std::span<const Observacao> a, std::span<const Observacao> b) {
    ComparacaoEstudos c;
    c.amostraA = AmostraWeibull::Prepara(a);
    c.amostraB = AmostraWeibull::Prepara(b);
    c.a = Ajusta_Weibull(c.amostraA);
    c.b = Ajusta_Weibull(c.amostraB);
    // Both studies are already fitted here, so when both fail falha names only A, but c.b still
    // holds its own reason.
    if (!c.a.convergiu()) {
        c.falha = FalhaComparacao::EstudoA;
        c.motivo = c.a.motivo;
        return c;
    }
    if (!c.b.convergiu()) {
        c.falha = FalhaComparacao::EstudoB;
        c.motivo = c.b.motivo;
        return c;
    }
    std::vector<Observacao> todas(a.begin(), a.end());
    todas.insert(todas.end(), b.begin(), b.end());
    c.conjunto = Ajusta_Weibull(AmostraWeibull::Prepara(todas));
    // This order fixes etas[0] as A's scale and etas[1] as B's, which the writers of the
    // comparison rely on.
    const AmostraWeibull* ambas[] = {&c.amostraA, &c.amostraB};
    c.formaComum = Ajusta_Forma_Comum(ambas);
    const double separadas = c.a.logVerossimilhanca + c.b.logVerossimilhanca;
    // Separate fits have four parameters, the pooled fit two and the common shape three, hence 2
    // and 1 degrees of freedom.
    if (c.conjunto.convergiu()) c.umaPopulacao = Teste(separadas, c.conjunto.logVerossimilhanca, 2);
    if (c.formaComum.convergiu()) c.mesmaForma = Teste(separadas, c.formaComum.logVerossimilhanca, 1);
    if (!c.conjunto.convergiu()) {
        c.falha = FalhaComparacao::Conjunto;
        c.motivo = c.conjunto.motivo;
    } else if (!c.formaComum.convergiu()) {
        c.falha = FalhaComparacao::FormaComum;
        c.motivo = c.formaComum.motivo;
    }
    return c;
}

Veredito Veredito_Comparacao(const ComparacaoEstudos& c, double confianca) {
    // Written as a negated range so that a NaN level is refused too.
    if (!c.valida() || !c.umaPopulacao || !c.mesmaForma || !(confianca > 0 && confianca < 1))
        return Veredito::Indeterminado;
    const double alfa = 1.0 - confianca;
    // The order matters: at 0.95, p-values of 0.01 for one population and 0.30 for one shape give
    // EscalasDiferem.
    if (c.umaPopulacao->pValor >= alfa) return Veredito::UmaPopulacao;
    if (c.mesmaForma->pValor >= alfa) return Veredito::EscalasDiferem;
    return Veredito::FormasDiferem;
}

const char* TextoVeredito(Veredito v) { return Palavras_Veredito(v).ingles; }

ContornosComparacao Contornos_Comparacao(const ComparacaoEstudos& c, double confianca, int graus, int pontos) {
    ContornosComparacao r;
    // Only the separate fits are needed, so contours are still drawn when the pooled or
    // common-shape fit failed.
    if (!c.a.convergiu() || !c.b.convergiu()) return r;
    r.a = Contorno_Verossimilhanca(c.amostraA, c.a, confianca, graus, pontos);
    r.b = Contorno_Verossimilhanca(c.amostraB, c.b, confianca, graus, pontos);
    return r;
}

}  // namespace orv
