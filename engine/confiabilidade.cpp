// Survival probability at a time, with confidence limits carried from the rank bounds of the
// failures along the fitted lines and interpolated on Weibull paper (straight lines in ln t).
#include <cmath>
#include <cstring>
#include <unistd.h>

#include "analise.h"
#include "arquivos.h"
#include "configuracoes.h"
#include "numeros.h"
#include "papel_weibull.h"
#include "postos.h"
#include "postos_quantidades.h"
#include "versao.h"

namespace orv {
namespace {

std::string& CaminhoDefinido() {
    static std::string caminho;
    return caminho;
}

}  // namespace

std::string CaminhoTabelaPostos() {
    if (!CaminhoDefinido().empty()) return CaminhoDefinido();
    const std::string pasta = PastaDoPrograma();
    const std::string aoLado = pasta + "ICLI.PDR";
    // An installed program keeps its data in the data folder it was installed with.
    const std::string instalado = pasta + ORVANTA_DADOS_RELATIVO "/ICLI.PDR";
    if (::access(aoLado.c_str(), R_OK) != 0 && ::access(instalado.c_str(), R_OK) == 0) return instalado;
    return aoLado;
}

void DefineCaminhoTabelaPostos(std::string caminho) { CaminhoDefinido() = std::move(caminho); }

bool Carrega_Tabela_Postos(int n, TabelaPostos& t, const std::string& caminho) {
    if (n < 1 || n > MaxPostosTabela) return false;
    // Read as every file is: a regular file only, never waiting on a FIFO, and no further than
    // the last record this size needs.
    constexpr std::size_t TamanhoRegistro = 128;
    const std::size_t ultimo = static_cast<std::size_t>(n) * static_cast<std::size_t>(n + 1) / 2;
    const Resultado<std::string> arquivo = Le_Inicio_Arquivo(caminho, ultimo * TamanhoRegistro);
    if (!arquivo) return false;
    const std::string& bytes = *arquivo;
    TabelaPostos lida;
    for (auto* v : {&lida.PostoInferior, &lida.PostoSuperior, &lida.PostoNominal}) v->assign(static_cast<std::size_t>(n) + 1, 0.0f);
    for (int i = 1; i <= n; ++i) {
        const std::size_t registro = static_cast<std::size_t>(n) * static_cast<std::size_t>(n - 1) / 2 +
                                     static_cast<std::size_t>(i);
        const std::size_t inicio = (registro - 1) * TamanhoRegistro;
        if (bytes.size() < inicio + 4) return false;
        const auto b = [&](std::size_t k) { return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[inicio + k])); };
        const std::uint32_t bits = b(0) | b(1) << 8 | b(2) << 16 | b(3) << 24;
        float v;
        std::memcpy(&v, &bits, sizeof v);
        if (!(v > 0.0f && v < 100.0f)) return false;  // a damaged table is no table
        lida.PostoInferior[static_cast<std::size_t>(i)] = v;
        lida.PostoNominal[static_cast<std::size_t>(i)] = static_cast<float>((i - 0.3) / (n + 0.4));
        lida.PostoSuperior[static_cast<std::size_t>(n + 1 - i)] = 100.0f - v;
    }
    t = std::move(lida);
    return true;
}

bool Calcula_Tabela_Postos(int n, TabelaPostos& t) {
    if (n < 1) return false;
    TabelaPostos calculada;
    for (auto* v : {&calculada.PostoInferior, &calculada.PostoSuperior, &calculada.PostoNominal})
        v->assign(static_cast<std::size_t>(n) + 1, 0.0f);
    const VigiaNumerica vigia;
    for (int i = 1; i <= n; ++i) {
        const float v = Posto_Cinco_Porcento(i, n);
        calculada.PostoInferior[static_cast<std::size_t>(i)] = v;
        calculada.PostoNominal[static_cast<std::size_t>(i)] = static_cast<float>((i - 0.3) / (n + 0.4));
        calculada.PostoSuperior[static_cast<std::size_t>(n + 1 - i)] = 100.0f - v;
    }
    if (vigia.falhou()) return false;  // a beta quantile that could not be computed: no table
    t = std::move(calculada);
    return true;
}

bool Obtem_Tabela_Postos(int n, TabelaPostos& t, const std::string& caminho) {
    if (n <= MaxPostosTabela) return Carrega_Tabela_Postos(n, t, caminho);
    // Computing 200 quantiles takes most of a millisecond, and each survival row and Weibull
    // drawing asks again: the last sample size's table is kept.
    thread_local int nGuardado = 0;
    thread_local TabelaPostos guardada;
    if (n != nGuardado) {
        if (!Calcula_Tabela_Postos(n, guardada)) return false;
        nGuardado = n;
    }
    t = guardada;
    return true;
}

bool Tabela_Postos_Dados(const ConjuntoDados& d, TabelaPostos& t, const std::string& caminho) {
    const int n = d.NumFalhas();
    bool agrupado = false;
    for (int i = 1; i <= n; ++i) agrupado = agrupado || d.Quantidade(i) != 1.0;
    if (!agrupado) return Obtem_Tabela_Postos(n, t, caminho);
    // Each row stands at its middle unit among all the failed units.
    const double unidades = d.UnidadesFalhas();
    TabelaPostos calculada;
    for (auto* v : {&calculada.PostoInferior, &calculada.PostoSuperior, &calculada.PostoNominal})
        v->assign(static_cast<std::size_t>(n) + 1, 0.0f);
    double antes = 0.0;
    const VigiaNumerica vigia;
    for (int i = 1; i <= n; ++i) {
        const auto k = static_cast<std::size_t>(i);
        const double q = d.Quantidade(i);
        const double ordem = antes + (q + 1.0) / 2.0;
        antes += q;
        const LimitesPosto l = Limites_Posto(ordem, unidades);
        calculada.PostoNominal[k] = static_cast<float>(Posto_Benard(ordem, unidades));
        calculada.PostoInferior[k] = static_cast<float>(100.0 * l.inferior);
        calculada.PostoSuperior[k] = static_cast<float>(100.0 * l.superior);
    }
    if (vigia.falhou()) return false;  // a beta quantile that could not be computed: no table
    t = std::move(calculada);
    return true;
}

std::optional<LimitesFisherS> Limites_Fisher(const ResultadosAjuste& r, double x) {
    const double beta = r.Beta[1] > 0 ? r.Beta[1] : r.Beta[2] > 0 ? r.Beta[2] : r.Beta[3];
    const double eta = r.Beta[1] > 0 ? r.Eta[1] : r.Beta[2] > 0 ? r.Eta[2] : r.Eta[3];
    if (!(beta > 0 && eta > 0 && x > 0)) return std::nullopt;
    // u = beta (ln x - ln eta), S = exp(-e^u); du/d ln eta = -beta, du/d ln beta = u.
    const double u = beta * (std::log(x) - std::log(eta));
    const double var = beta * beta * r.CovMuMu - 2.0 * beta * u * r.CovMuB + u * u * r.CovBB;
    if (!(std::isfinite(u) && std::isfinite(var) && var >= 0)) return std::nullopt;
    const double meia = ZLimitesSobrevivencia * std::sqrt(var);
    return LimitesFisherS{std::exp(-std::exp(u + meia)), std::exp(-std::exp(u - meia))};
}

TemposNominais Tempos_Nominais(const ResultadosAjuste& res, const TabelaPostos& tab, int i,
                               const FaixasPeriodos& faixas) {
    TemposNominais r;
    for (std::size_t k = 1; k <= 3; ++k) {
        if (!(res.Beta[k] > 0 && res.Eta[k] > 0)) continue;
        const double beta = res.Beta[k], eta = res.Eta[k];
        const auto [ini, fim] = faixas[k];
        auto tempo = [&](int j) { return Tempo_Em_F(tab.PostoNominal[static_cast<std::size_t>(j)], beta, eta); };
        if (const double t = tempo(i); ini <= t && t <= fim) r.tA = t;
        if (const double t = tempo(i + 1); ini <= t && t <= fim) r.tB = t;
    }
    return r;
}

LinhaConfiabilidade Calc_Confiabilidade(const ConjuntoDados& d, const ResultadosAjuste& g, float t,
                                        const std::string& linha, CaixasResultado& c, const std::string& caminhoTabela) {
    const bool garantia = linha == "Garantia";
    std::string& caixaProb = garantia ? c.TxtProb : c.TxtProb2;
    std::string& caixaSup = garantia ? c.TxtLI : c.TxtLI2;
    std::string& caixaInf = garantia ? c.TxtLS : c.TxtLS2;
    LinhaConfiabilidade res;

    const float gama = d.VidaMinima;
    const double x = Acima_Vida_Minima(t, gama);
    double R = 0.0;
    for (std::size_t k = 3; k >= 1; --k) {
        if (g.Eta[k] <= 0 || g.Beta[k] <= 0) continue;
        if (g.FimPeriodo[k] != 0 && static_cast<double>(g.FimPeriodo[k]) <= x) continue;
        R = t < gama ? 1.0 : std::exp(-std::pow(x / g.Eta[k], static_cast<double>(g.Beta[k])));
    }
    res.sobrevivencia = R;
    caixaProb = Percentual(R);

    // Weibayes (one fit, eta's lower bound known): a one-sided lower limit on survival, from the
    // lower bound's line, and no upper one.
    if (g.EtaInferior > 0) {
        double inferior = 1.0;
        for (std::size_t k = 1; k <= 3; ++k)
            if (g.Beta[k] > 0 && g.Eta[k] > 0 && t >= gama)
                inferior = std::exp(-std::pow(x / g.EtaInferior, static_cast<double>(g.Beta[k])));
        res.limitesEscritos = true;
        res.limiteInferior = inferior;
        caixaSup.clear();
        caixaInf = Percentual(inferior);
        return res;
    }


    res.limitesEscritos = true;
    if (g.Limites == LimitesSobrevivencia::Fisher) {
        const std::optional<LimitesFisherS> f = t <= gama ? LimitesFisherS{1.0, 1.0} : Limites_Fisher(g, x);
        if (f) {
            res.limiteSuperior = f->superior;
            res.limiteInferior = f->inferior;
            caixaSup = Percentual(f->superior);
            caixaInf = Percentual(f->inferior);
        } else {
            caixaSup.clear();
            caixaInf.clear();
        }
        return res;
    }

    const int n = d.NumFalhas();
    TabelaPostos tab;
    if (n < 2 || !Tabela_Postos_Dados(d, tab, caminhoTabela)) {
        caixaSup.clear();
        caixaInf.clear();
        return res;
    }

    // Each period runs from the end of the one before to its own end, the last to F = 99.999 %,
    // past the paper's top.
    FaixasPeriodos faixas{};
    for (std::size_t k = 1; k <= 3; ++k)
        if (g.Beta[k] > 0 && g.Eta[k] > 0)
            faixas[k] = {g.FimPeriodo[k - 1] > 0 ? g.FimPeriodo[k - 1] : 0.0,
                         g.FimPeriodo[k] != 0 ? static_cast<double>(g.FimPeriodo[k]) : g.Eta[k] * std::exp(YFimFaixas / g.Beta[k])};

    double L = 0.0, U = 0.0;
    bool valido = false;
    for (int i = 1; i <= n - 1; ++i) {
        const auto [tA, tB] = Tempos_Nominais(g, tab, i, faixas);
        const auto a = static_cast<std::size_t>(i), b = a + 1;
        const double yA = Y_Papel(tab.PostoInferior[a] / 100.0), zA = Y_Papel(tab.PostoSuperior[a] / 100.0);
        const double yB = Y_Papel(tab.PostoInferior[b] / 100.0), zB = Y_Papel(tab.PostoSuperior[b] / 100.0);
        if (t <= gama) {
            L = 0.0;
            U = 0.0;
            valido = true;
            continue;
        }
        const bool aplica = (tA <= x && x <= tB) || (i == 1 && x < tA) || (i == n - 1 && x > tB);
        if (!aplica) continue;
        // An interval that got no point from any period, or a zero-length one, gives no limits.
        if (tA <= 0 || tB <= 0 || tA == tB) {
            valido = false;
            continue;
        }
        const double dlog = std::log(tA) - std::log(tB);
        L = F_Papel(yA + (std::log(x) - std::log(tA)) * (yA - yB) / dlog);
        if (L < 0) L = 0;
        U = F_Papel(zA + (std::log(x) - std::log(tA)) * (zA - zB) / dlog);
        valido = true;
    }
    if (valido) {
        res.limiteSuperior = 1.0 - L;
        res.limiteInferior = 1.0 - U;
        caixaSup = Percentual(1.0 - L);
        caixaInf = Percentual(1.0 - U);
    } else {
        caixaSup.clear();
        caixaInf.clear();
    }
    return res;
}

}  // namespace orv
