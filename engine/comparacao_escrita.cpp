// Two studies brought to a comparison, and the comparison written out.
#include "comparacao_escrita.h"

#include <cstdio>

#include "fluxo.h"
#include "interacao.h"
#include "textos.h"

namespace orv {
namespace {

// A recalculation never asks: the options come from the study or from the caller.
class InteracaoQuieta : public Interacao {
public:
    std::int16_t Pede_Pearson(float) override { return -1; }
    // A fixed answer: the method wanted for a recalculation is already in g.opcoes when Calcular
    // runs.
    MetodoEstimacao Escolhe_Metodo() override { return MetodoEstimacao::Verossimilhanca; }
};

std::string Inteiro(double v) {
    char t[64];
    std::snprintf(t, sizeof t, "%.0f", v);
    return t;
}

}  // namespace

// Works on g in place: the options set here stay in it after the call. An empty metodo or limite
// keeps the option g already had. The table in caixas is emptied before Calcular runs, and the
// result returned is Calcular's own, so the caller must check it before using g.
Resultado<void> Recalcula_Quieto(Graficos& g, const Estudo& e, const std::optional<MetodoEstimacao>& metodo,
                                 const std::optional<std::int16_t>& limite, bool manterEscalas,
                                 CaixasResultado& caixas) {
    g.opcoes.Calculado = SimNao::Sim;
    if (metodo) g.opcoes.Metodo = *metodo;
    if (limite) g.opcoes.LimitePearson = *limite;
    const EntradaCalculo entrada{e.grade, e.TxtAmostra, e.VidaMin};
    caixas.LimpaTabela();
    InteracaoQuieta ui;
    return Calcular(g, entrada, manterEscalas, caixas, ui);
}

// The points come from the study, but the sample size and minimum life come from g.dados, so g
// must be the one calculated for this same study. Prepara_Comparacao calls this only after its
// calculation succeeded.
std::vector<Observacao> Observacoes_Do_Estudo(const Estudo& e, const Graficos& g) {
    const EntradaCalculo entrada{e.grade, e.TxtAmostra, e.VidaMin};
    return Observacoes_Da_Analise(Pontos_Da_Entrada(entrada), g.dados.TamAmostra, g.dados.VidaMinima);
}

// The parameter g is by value: the recalculation changes that object, which then moves into the
// result. On failure calculo carries the error and linhas stays empty, while naoLidas, filled
// first, is still there to report.
EstudoComparado Prepara_Comparacao(const Estudo& e, Graficos g) {
    EstudoComparado r;
    r.naoLidas = Linhas_Nao_Lidas(EntradaCalculo{e.grade, e.TxtAmostra, e.VidaMin});
    CaixasResultado caixas;
    r.calculo = Recalcula_Quieto(g, e, MetodoEstimacao::Verossimilhanca, std::int16_t{-1}, false, caixas);
    if (r.calculo) r.linhas = Observacoes_Do_Estudo(e, g);
    // Moved last, because the rows above are derived from g.dados.
    r.g = std::move(g);
    return r;
}

// Units "h" and "h" give "h", "h" and an empty one give "h", and "h" and "km" give "h / km".
std::string Unidade_Comparacao(const std::string& a, const std::string& b) {
    if (a == b || b.empty()) return a;
    if (a.empty()) return b;
    return a + " / " + b;
}

DetalhesEscritos Escreve_Comparacao(const ComparacaoEstudos& c, const std::string& unidade, Idioma idioma,
                                    char separador) {
    const auto t = [idioma](const Texto& texto) { return std::string(texto.em(idioma)); };
    const auto g7 = [separador](double v) { return TextoGeral7(v, separador); };
    DetalhesEscritos d;
    // Compara_Estudos leaves falha at Nenhuma only when all four fits converged, and then both
    // tests are set. The dereferences of the tests and the reads of etas below depend on this
    // return.
    if (!c.valida()) return d;

    TabelaDetalhes fits;
    fits.titulo = t(textos::AjustesComparados);
    fits.cabecalho = {t(textos::Ajuste), "\u03B2", unidade.empty() ? "\u03B7" : Preenche(t(textos::EtaComUnidade), {unidade}),
                      t(textos::LogVerossimilhanca), t(textos::Falhas), t(textos::Unidades)};
    fits.linhas.push_back({"A", g7(c.a.beta), g7(c.a.eta), g7(c.a.logVerossimilhanca), Inteiro(c.amostraA.falhas),
                           Inteiro(c.amostraA.unidades)});
    fits.linhas.push_back({"B", g7(c.b.beta), g7(c.b.eta), g7(c.b.logVerossimilhanca), Inteiro(c.amostraB.falhas),
                           Inteiro(c.amostraB.unidades)});
    // The pooled sample is the rows of A followed by those of B, so its counts are sums: 5
    // failures of 10 units and 7 of 12 give 12 of 22.
    fits.linhas.push_back({t(textos::AjusteConjunto), g7(c.conjunto.beta), g7(c.conjunto.eta),
                           g7(c.conjunto.logVerossimilhanca), Inteiro(c.amostraA.falhas + c.amostraB.falhas),
                           Inteiro(c.amostraA.unidades + c.amostraB.unidades)});
    // One fit spread over two rows: the shape repeats and each study has its own scale. The
    // log-likelihood belongs to the fit as a whole, so it is written once, on A's row.
    fits.linhas.push_back({t(textos::FormaComumA), g7(c.formaComum.beta), g7(c.formaComum.etas[0]),
                           g7(c.formaComum.logVerossimilhanca), "", ""});
    fits.linhas.push_back({t(textos::FormaComumB), g7(c.formaComum.beta), g7(c.formaComum.etas[1]), "", "", ""});
    fits.notas.push_back(t(textos::NotaConjunto));

    TabelaDetalhes testes;
    testes.titulo = t(textos::TestesRazao);
    testes.cabecalho = {t(textos::Teste), t(textos::Estatistica), t(textos::GrausLiberdade), t(textos::ValorP)};
    testes.linhas.push_back({t(textos::TesteUmaPopulacao), g7(c.umaPopulacao->estatistica),
                             std::to_string(c.umaPopulacao->graus), g7(c.umaPopulacao->pValor)});
    testes.linhas.push_back({t(textos::TesteMesmaForma), g7(c.mesmaForma->estatistica),
                             std::to_string(c.mesmaForma->graus), g7(c.mesmaForma->pValor)});
    d.tabelas = {std::move(fits), std::move(testes)};
    return d;
}

// Indeterminado and a value outside the enumeration both reach the final return, so a reference to
// a text is always given.
const Texto& Palavras_Veredito(Veredito v) {
    switch (v) {
    case Veredito::UmaPopulacao: return textos::VereditoUmaPopulacao;
    case Veredito::EscalasDiferem: return textos::VereditoEscalas;
    case Veredito::FormasDiferem: return textos::VereditoFormas;
    case Veredito::Indeterminado: break;
    }
    return textos::VereditoIndeterminado;
}

std::string Texto_Veredito(const ComparacaoEstudos& c, double confianca, Idioma idioma, char separador) {
    const Veredito v = Veredito_Comparacao(c, confianca);
    // The level is shown as a percentage: 0.95 is written as 95.
    std::string s = Preenche(textos::VereditoNoNivel.em(idioma),
                             {TextoGeral7(100 * confianca, separador), Palavras_Veredito(v).em(idioma)});
    // With one shape, the Weibull life at any given failed fraction is proportional to eta, so the
    // larger scale lives longer throughout: etas of 100 and 150 choose VivePorMaisB. The sentence
    // is left out for the other verdicts, and the size check guards the two reads.
    if (v == Veredito::EscalasDiferem && c.formaComum.etas.size() == 2)
        s += (c.formaComum.etas[1] > c.formaComum.etas[0] ? textos::VivePorMaisB : textos::VivePorMaisA).em(idioma);
    return s + ".";
}

// The enumeration value is the index, so MotivosAjuste must keep the order of MotivoAjuste. A
// value past its end gets the first entry.
const Texto& Palavras_Motivo_Ajuste(MotivoAjuste motivo) {
    const auto i = static_cast<std::size_t>(motivo);
    return i < std::size(textos::MotivosAjuste) ? textos::MotivosAjuste[i] : textos::MotivosAjuste[0];
}

std::vector<std::string> Falhas_Comparacao(const ComparacaoEstudos& c, Idioma idioma) {
    std::vector<std::string> s;
    const auto motivo = [idioma](MotivoAjuste m) { return std::string(Palavras_Motivo_Ajuste(m).em(idioma)); };
    // A and B are tested by their own fits rather than by falha, which names just A when both
    // failed; this way both get a message.
    if (!c.a.convergiu()) s.push_back(Preenche(textos::EstudoSemAjuste.em(idioma), {"A", motivo(c.a.motivo)}));
    if (!c.b.convergiu()) s.push_back(Preenche(textos::EstudoSemAjuste.em(idioma), {"B", motivo(c.b.motivo)}));
    // The pooled and common-shape failures go by falha, which holds one of them at most, so when
    // both fail only the pooled one is written.
    if (c.falha == FalhaComparacao::Conjunto) s.push_back(Preenche(textos::ConjuntoSemAjuste.em(idioma), {motivo(c.motivo)}));
    if (c.falha == FalhaComparacao::FormaComum)
        s.push_back(Preenche(textos::FormaComumSemAjuste.em(idioma), {motivo(c.motivo)}));
    return s;
}

}  // namespace orv
