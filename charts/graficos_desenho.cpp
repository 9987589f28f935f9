// The four charts. Coordinates are worked out in double and handed to the surface as float
// twips; every handed value is checked finite, so a degenerate analysis stops the chart with
// an ErroGrafico instead of sending garbage to the painter.
#include "graficos_desenho.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <exception>
#include <optional>
#include <string_view>
#include <vector>

#include "analise.h"
#include "numeros.h"
#include "papel_weibull.h"
#include "textos.h"

namespace orv {
namespace {

float Twips(double v, const char* oque) {
    const auto f = static_cast<float>(v);
    if (!std::isfinite(f))
        throw ErroGrafico(CausaErroGrafico::ValorNaoFinito, std::string(oque) + " has no finite position");
    return f;
}

// The surface with the checks and the device's curve-point rule.
class Tracador {
public:
    Tracador(Superficie& s, const PerfilDispositivo& p) : s_(s), perfil_(p) {}

    void Linha(double x1, double y1, double x2, double y2, std::int32_t cor, TipoLinha tipo = TipoLinha::Simples) {
        s_.Line(Twips(x1, "line"), Twips(y1, "line"), Twips(x2, "line"), Twips(y2, "line"), cor, tipo);
    }
    void Ponto(double x, double y, std::int32_t cor) { s_.PSet(Twips(x, "point"), Twips(y, "point"), cor); }
    // A point of a curve: set once on the screen, three times (y - 1, y, y + 1) on paper.
    void PontoCurva(double x, double y, std::int32_t cor) {
        if (perfil_.pontosPorCurva >= 3) {
            Ponto(x, y - 1, cor);
            Ponto(x, y, cor);
            Ponto(x, y + 1, cor);
        } else {
            Ponto(x, y, cor);
        }
    }
    void Texto(double x, double y, std::string_view texto) {
        s_.CurrentX = Twips(x, "text");
        s_.CurrentY = Twips(y, "text");
        s_.Print(texto);
    }
    // A data point's marker: a filled square centred on the point, sized for the device.
    void Marcador(double x, double y, std::int32_t cor) {
        const double lado = std::max({30.0, perfil_.marcadorTwips, perfil_.marcadorPixels * 1440.0 / s_.Dpi()});
        Linha(x - lado / 2, y - lado / 2, x + lado / 2, y + lado / 2, cor, TipoLinha::CaixaCheia);
    }
    double Largura(std::string_view t) { return s_.TextWidth(t); }
    double AlturaH() { return s_.TextHeight("H"); }
    void Negrito(bool n) { s_.SetFontBold(n); }

    // A label under a horizontal-axis tick at x.
    void RotuloAbaixo(double x, const Retangulo& r, const std::string& texto, bool cortaX = true) {
        const double cx = x - Largura(texto) / 2;
        Texto(cortaX ? std::floor(cx) : cx, r.Y1 + 30, texto);
    }
    // A label left of a vertical-axis tick at y, ending `folga` twips left of the frame.
    void RotuloEsquerda(double y, const Retangulo& r, const std::string& texto, double folga) {
        Texto(std::floor(r.X0 - Largura(texto) - folga), y - AlturaH() / 2, texto);
    }
    // The unit label centred under the frame, never bold.
    void Unidade(const Retangulo& r, const std::string& texto, double abaixo) {
        Negrito(false);
        Texto(r.X0 + (r.X1 - r.X0) / 2.0 - Largura(texto) / 2, r.Y1 + abaixo, texto);
        Negrito(true);
    }

private:
    Superficie& s_;
    PerfilDispositivo perfil_;
};

std::int32_t Cor(double c) { return CorInteira(c); }

void Moldura(Tracador& t, const Graficos& g, const Retangulo& r) {
    t.Linha(r.X0, r.Y0, r.X1, r.Y1, Cor(g.config.CorEixos), TipoLinha::Caixa);
}

// A running sum that must move on; a step lost in the rounding of a large start would loop forever.
void Avanca(double& v, double passo) {
    const double antes = v;
    v += passo;
    if (!(v > antes))
        throw ErroGrafico(CausaErroGrafico::ValorNaoFinito, "a curve's running time stopped advancing at " +
                                                                RotuloGrafico(antes));
}

// Least space between two labels of the Weibull paper's time axis, twips.
constexpr double FolgaRotulos = 60;


// The hazard rate beta t^(beta-1) / eta^beta, with t over eta taken first so that neither power
// overflows for large characteristic lives.
double Taxa(double beta, double eta, double t) { return beta / eta * std::pow(t / eta, beta - 1); }


// Linear time axis shared by the survivor curve and the hazard function: seven black ticks,
// absolute-time labels over the multiplier, and the unit label (with " (xm)" when divided).
EixoTempo EixoTempoLinear(Tracador& t, const Graficos& g, const Retangulo& r, const std::string& unidade) {
    const EixoTempo eixo(g.config.EscalaFim, r);
    const int m = MultiplicadorTempo(g.config.EscalaFim, g.dados.VidaMinima);
    for (int j = 0; j <= 6; ++j) {
        const double x = eixo.x(g.config.EscalaFim * j / 5);
        t.Linha(x, r.Y1, x, r.Y1 - 50, CorTicksTempo);
        t.RotuloAbaixo(x, r, RotuloGrafico(RotuloTickTempo(g.config.EscalaFim, g.dados.VidaMinima, j)));
    }
    t.Unidade(r, m > 1 ? unidade + " (x" + RotuloGrafico(m) + ")" : unidade, 210);
    return eixo;
}

// Dotted vertical lines at the warranty time (blue, every 50 twips) and the specified life
// (magenta, every 30), when they fall on the axis above the minimum life.
void Marcadores(Tracador& t, const Graficos& g, const Retangulo& r, const EixoTempo& eixo) {
    const double gama = g.dados.VidaMinima;
    auto marca = [&](float tempo, std::int32_t cor, int passo) {
        if (tempo > 0 && tempo > g.dados.VidaMinima && gama + eixo.S() > tempo) {
            const double x = eixo.x(tempo - gama);
            for (int y = r.Y0; y <= r.Y1; y += passo) t.Ponto(x, y, cor);
        }
    };
    marca(g.opcoes.TempoGarantia, CorGarantia, 50);
    marca(g.opcoes.TempoVida, CorVida, 30);
}

}  // namespace

// ---- survivor curve ----

void Grafico_Sobrevivencia(Superficie& s, const Graficos& g, const Retangulo& r, const std::string& TxtUnidade,
                           const PerfilDispositivo& perfil) {
    Tracador t(s, perfil);
    Moldura(t, g, r);
    if (g.config.EscalaFim == 0) return;  // default scale of data below about 8.3: no time axis, frame only
    t.Negrito(true);
    const EixoTempo eixo = EixoTempoLinear(t, g, r, TxtUnidade);
    Marcadores(t, g, r, eixo);

    // 100 % survival at nine tenths of the height; 0 % is the bottom edge.
    const double h = std::floor(0.9 * (r.Y1 - r.Y0));
    for (int i = 1; i <= 10; ++i) {
        const double yi = r.Y1 - h * i / 10;
        t.Linha(r.X0, yi, r.X0 + 50, yi, Cor(g.config.CorEixos));
        if (i % 2 == 0) t.RotuloEsquerda(yi, r, RotuloGrafico(10 * i), 30);
    }

    // Each period over its own range, one point per twip of axis.
    const double S = eixo.S();
    for (int p = 1; p <= 3; ++p) {
        if (!g.resultados.Presente(p)) continue;
        const double beta = g.resultados.Beta[p], eta = g.resultados.Eta[p];
        const double ini = g.resultados.FimPeriodo[p - 1] > 0 ? g.resultados.FimPeriodo[p - 1] : 0.0;
        const double fim = g.resultados.FimPeriodo[p] > 0 && g.resultados.FimPeriodo[p] < S ? g.resultados.FimPeriodo[p] : S;
        for (double tempo = ini; tempo <= fim; Avanca(tempo, eixo.r())) {
            const double R = std::exp(-std::pow(tempo / eta, beta));
            t.Ponto(eixo.x(tempo), r.Y1 - h * R, Cor(g.config.CorCurva));
        }
    }
}

// ---- Weibull paper ----

void Grafico_Weibull(Superficie& s, const Graficos& g, const Retangulo& r, const std::string& TxtUnidade,
                     const PerfilDispositivo& perfil, const std::string& caminhoTabela) {
    Tracador t(s, perfil);
    Moldura(t, g, r);
    const double A = g.config.WeibullIni, B = g.config.WeibullFim;
    const PapelWeibull papel(A, B, r);
    const int nf = g.dados.NumFalhas();
    const double gama = g.dados.VidaMinima;
    const std::int32_t eixos = Cor(g.config.CorEixos), curva = Cor(g.config.CorCurva);

    // Each drawing reads its own copy of the rank table; whether it could is decided at the
    // confidence curves, the only step that needs it.
    TabelaPostos tabela;
    const bool fisher = g.resultados.Limites == LimitesSobrevivencia::Fisher;
    const bool tabelaLida = !fisher && Tabela_Postos_Dados(g.dados, tabela, caminhoTabela);

    // Probability axis: 1..10 %, then 10..90 % and the paper's top, labelled at 1, 10, 50, 90, 99.99.
    std::vector<double> percentuais;
    for (int i = 1; i <= 10; ++i) percentuais.push_back(i);
    for (int i = 10; i <= 100; i += 10) percentuais.push_back(i == 100 ? PercentualFimPapel : i);
    for (double pct : percentuais) {
        const double y = papel.y(EscalaProbabilidade(pct / 100));
        t.Linha(r.X0, y, r.X0 + 50, y, eixos);
        if (pct == 1 || pct == 10 || pct == 50 || pct == 90 || pct == PercentualFimPapel) {
            t.Linha(r.X0 - 50, y, r.X0, y, eixos);
            t.RotuloEsquerda(y, r, RotuloGrafico(pct), 80);
        }
    }

    // Decades: dotted grid at a, 2a, ... 10a, absolute-time labels at the decade lines.
    const int D = DecadasWeibull(A, B);
    struct RotuloDecada {
        double x;
        std::string texto;
    };
    std::vector<RotuloDecada> rotulos{{static_cast<double>(r.X0), RotuloGrafico(gama + A)}};
    double a = A;
    for (int d = 1; d <= D; ++d) {
        const double limite = 10 * a;
        for (double v = a; v <= limite; Avanca(v, a)) {
            const double x = papel.x(v);
            for (int y = r.Y1; y >= r.Y0; y -= 30) t.Ponto(x, y, eixos);
        }
        a = limite;
        rotulos.push_back({papel.x(a), RotuloGrafico(gama + a)});
    }
    // Every decade is labelled while the labels fit; on an axis of many decades, every second,
    // third, ... one, the fewest steps that keep the labels apart.
    std::vector<double> meias;
    for (const RotuloDecada& l : rotulos) meias.push_back(t.Largura(l.texto) / 2);
    auto cabem = [&](std::size_t passo) {
        for (std::size_t i = passo; i < rotulos.size(); i += passo)
            if (rotulos[i].x - meias[i] < rotulos[i - passo].x + meias[i - passo] + FolgaRotulos) return false;
        return true;
    };
    std::size_t passo = 1;
    while (passo < rotulos.size() && !cabem(passo)) ++passo;
    for (std::size_t i = 0; i < rotulos.size(); i += passo) t.RotuloAbaixo(rotulos[i].x, r, rotulos[i].texto, false);
    t.Unidade(r, TxtUnidade, 220);

    // Failures at their median ranks; a rank of 1 (single precision, some 23.5 million units) lies
    // beyond the paper's top, where no point can be placed.
    for (int i = 1; i <= nf; ++i) {
        const float tf = Acima_Vida_Minima(g.dados.Tempos[i], g.dados.VidaMinima);
        if (A <= tf && tf <= B && g.dados.PostoMediano[i] < 1.0f) {
            const double x = papel.x(tf), y = papel.y(EscalaProbabilidade(g.dados.PostoMediano[i]));
            t.Marcador(x, y, curva);
        }
    }

    // The period's range on the axis.
    auto faixa = [&](int p, double& ini, double& fim) {
        ini = g.resultados.FimPeriodo[p - 1] > A ? g.resultados.FimPeriodo[p - 1] : A;
        fim = g.resultados.FimPeriodo[p] > 0 && g.resultados.FimPeriodo[p] < B ? g.resultados.FimPeriodo[p] : B;
    };

    // Fitted lines from the bottom of the paper to its top, cut to the period's range.
    for (int p = 1; p <= 3; ++p) {
        if (!g.resultados.Presente(p)) continue;
        const double beta = g.resultados.Beta[p], eta = g.resultados.Eta[p];
        double ini, fim;
        faixa(p, ini, fim);
        double t1 = Tempo_Em_S(SInicioPapel, beta, eta);
        double t2 = Tempo_Em_S(SFimPapel, beta, eta);
        if (t1 <= ini) t1 = ini;
        if (t2 >= fim) t2 = fim;
        const double q1 = Y_Reta(t1, beta, eta) - YInicioPapel;
        const double q2 = Y_Reta(t2, beta, eta) - YInicioPapel;
        t.Linha(papel.x(t1), papel.y(q1), papel.x(t2), papel.y(q2), curva);
    }

    // Weibayes: the line of eta's lower bound, same shape, dashed in the confidence colour. It is
    // the fit's confidence statement; the rank curves belong to a fitted line through the ranks.
    if (g.resultados.EtaInferior > 0) {
        for (int p = 1; p <= 3; ++p) {
            if (!g.resultados.Presente(p)) continue;
            const double beta = g.resultados.Beta[p], eta = g.resultados.EtaInferior;
            const double t1 = std::max(Tempo_Em_S(SInicioPapel, beta, eta), A);
            const double t2 = std::min(Tempo_Em_S(SFimPapel, beta, eta), B);
            if (!(t1 < t2)) continue;
            constexpr int Tracos = 40;  // dashes and gaps alike, even in ln t
            const double l1 = std::log(t1), traco = (std::log(t2) - l1) / Tracos;
            for (int k = 0; k < Tracos; k += 2) {
                const double ta = std::exp(l1 + k * traco), tb = std::exp(l1 + (k + 1) * traco);
                t.Linha(papel.x(ta), papel.y(Y_Reta(ta, beta, eta) - YInicioPapel), papel.x(tb),
                        papel.y(Y_Reta(tb, beta, eta) - YInicioPapel), CorConfianca);
            }
        }
        // Its legend in the top left corner, where the paper holds long lives at early times:
        // three dashes of the line, then what it is.
        const double xLegenda = r.X0 + 120, yLegenda = r.Y0 + 80 + t.AlturaH() / 2;
        for (int k = 0; k < 3; ++k)
            t.Linha(xLegenda + 120.0 * k, yLegenda, xLegenda + 120.0 * k + 70, yLegenda, CorConfianca);
        t.Texto(xLegenda + 400, r.Y0 + 80, Legenda_Eta_Inferior(g.opcoes, g.Idioma));
        return;
    }

    // Confidence curves through the rank bounds, at the times the fitted lines meet the
    // table's nominal ranks.
    if (g.config.MostraIC != ExibeIC::Sim) return;
    if (fisher) {
        // The fit's Fisher bounds as two curves, at a point every fiftieth of a decade.
        const double fator = std::pow(10.0, 1.0 / 50);
        bool temAntes = false;
        double xAntes = 0, altoAntes = 0, baixoAntes = 0;
        for (double x = A; x <= B * (1 + 1e-12); x *= fator) {
            const std::optional<LimitesFisherS> f = Limites_Fisher(g.resultados, x);
            const bool dentro = f && f->inferior > SFimPapel && f->superior < SInicioPapel;
            if (!dentro) {
                temAntes = false;
                continue;
            }
            const double alto = EscalaProbabilidade(1 - f->inferior), baixo = EscalaProbabilidade(1 - f->superior);
            if (temAntes) {
                t.Linha(papel.x(xAntes), papel.y(altoAntes), papel.x(x), papel.y(alto), CorConfianca);
                t.Linha(papel.x(xAntes), papel.y(baixoAntes), papel.x(x), papel.y(baixo), CorConfianca);
            }
            temAntes = true;
            xAntes = x;
            altoAntes = alto;
            baixoAntes = baixo;
        }
        return;
    }
    if (!tabelaLida)
        throw ErroGrafico(CausaErroGrafico::TabelaPostosAusente,
                          "Weibull paper: rank table " + caminhoTabela + " missing or short for " +
                              std::to_string(nf) + " failures; no confidence curves");
    FaixasPeriodos faixas{};
    for (int p = 1; p <= 3; ++p) faixa(p, faixas[static_cast<std::size_t>(p)].first, faixas[static_cast<std::size_t>(p)].second);
    for (int j = 1; j <= nf - 1; ++j) {
        const auto [tA, tB] = Tempos_Nominais(g.resultados, tabela, j, faixas);
        const double lA = EscalaProbabilidade(tabela.PostoInferior[j] / 100.0);
        const double uA = EscalaProbabilidade(tabela.PostoSuperior[j] / 100.0);
        const double lB = EscalaProbabilidade(tabela.PostoInferior[j + 1] / 100.0);
        const double uB = EscalaProbabilidade(tabela.PostoSuperior[j + 1] / 100.0);
        const bool noPapel = std::isfinite(lA) && std::isfinite(uA) && std::isfinite(lB) && std::isfinite(uB);
        if (noPapel && tA >= A && tA > 0 && tB > 0 && tB <= B) {
            t.Linha(papel.x(tA), papel.y(lA), papel.x(tB), papel.y(lB), CorConfianca);
            t.Linha(papel.x(tA), papel.y(uA), papel.x(tB), papel.y(uB), CorConfianca);
        }
    }
}

// ---- histogram ----

void Grafico_Histograma(Superficie& s, const Graficos& g, const Retangulo& r, const std::string& TxtUnidade,
                        const PerfilDispositivo& perfil) {
    Tracador t(s, perfil);
    Moldura(t, g, r);
    if (g.dados.NumFalhas() == 0) return;  // a Weibayes study without failures: frame only
    const int n = g.config.HistClasses;
    const ClassesHistograma c = ContaClasses(g.dados.Tempos.data(), g.dados.NumFalhas(), g.config.HistMin, g.config.HistMax, n,
                                               g.dados.Agrupado() ? g.dados.QuantFalhas.data() : nullptr);
    if (c.Cmax == 0)
        throw ErroGrafico(CausaErroGrafico::ClassesVazias,
                          "histogram: no failure time lies in the classes from " + RotuloGrafico(g.config.HistMin) +
                              " to " + RotuloGrafico(g.config.HistMax) + " (" + std::to_string(n) + " classes)");

    const double XL = r.X0 + 100, XR = r.X1 - 100;
    const double sx = (c.E - g.config.HistMin) / (XR - XL);

    // Expected occurrences in a class-wide window around x, every half twip of axis, for each
    // period between the crossings of its neighbours' hazard rates. Those crossings are times
    // above the minimum life, as the fits' own times are; the axis holds whole times.
    // Crossings that cannot be found stop the chart once its bars, axes and labels are drawn.
    const double gama = g.dados.VidaMinima;
    std::array<double, MaxPeriodos + 1> cruz{};
    std::exception_ptr semCruzamento;
    try {
        cruz = Transicoes_Taxas(g.resultados);
    } catch (const ErroGrafico&) {
        semCruzamento = std::current_exception();
    }
    for (std::size_t k = 1; k < cruz.size(); ++k)
        if (cruz[k] > 0) cruz[k] += gama;
    struct PontoDensidade {
        double x;
        float e;
    };
    std::array<std::vector<PontoDensidade>, MaxPeriodos + 1> curvas;
    double pico = 0;
    for (int l = 1; l <= 3 && !semCruzamento; ++l) {
        if (!g.resultados.Presente(l)) continue;
        const double beta = g.resultados.Beta[l], eta = g.resultados.Eta[l];
        double a = g.config.HistMin > 0 ? g.config.HistMin : 0.0;
        if (cruz[l - 1] > a) a = cruz[l - 1];
        double b = c.E;
        if (l <= 2 && cruz[l] > 0 && cruz[l] < b) b = cruz[l];
        if (!(cruz[l - 1] <= c.E)) continue;
        // The period's distribution function at t above the minimum life; 0 at and below it.
        const auto F = [beta, eta](double u) { return u > 0 ? -std::expm1(-std::pow(u / eta, beta)) : 0.0; };
        for (double x = a; x <= b; Avanca(x, sx / 2)) {
            if (!(x > gama)) continue;
            const auto tf = static_cast<double>(static_cast<float>(x - gama));
            const auto e = static_cast<float>(static_cast<double>(g.dados.TamAmostra) * (F(tf + c.w / 2) - F(tf - c.w / 2)));
            if (!std::isfinite(e)) continue;
            curvas[static_cast<std::size_t>(l)].push_back({x, e});
            pico = std::max(pico, static_cast<double>(e));
        }
    }

    // The frequency axis reaches the tallest class or the curve's peak, whichever is higher, so
    // the whole curve lies inside the frame.
    const std::int64_t topo = std::max<std::int64_t>(c.Cmax, static_cast<std::int64_t>(std::ceil(pico)));
    const double sy = std::floor(0.9 * (r.Y1 - r.Y0)) / static_cast<double>(topo);
    const std::int32_t eixos = Cor(g.config.CorEixos);

    for (int j = 0; j < n; ++j) {
        const double xl = XL + (c.limite(g.config.HistMin, j) - g.config.HistMin) / sx;
        const double xr = XL + (c.limite(g.config.HistMin, j + 1) - g.config.HistMin) / sx;
        const double altura = r.Y1 - sy * static_cast<double>(c.contagem[static_cast<std::size_t>(j)]);
        t.Linha(xl, r.Y1, xr, altura, Cor(g.config.CorBarras), TipoLinha::CaixaCheia);
        t.Linha(xl, r.Y1, xr, altura, eixos, TipoLinha::Caixa);
    }

    const int intervalos = IntervalosFrequencia(topo);
    for (int k = 0; k <= intervalos; ++k) {
        const double d = ArredondaPar(0.9 * (r.Y1 - r.Y0) * k / intervalos);
        t.Linha(r.X0, r.Y1 - d, r.X0 + 50, r.Y1 - d, eixos);
        t.RotuloEsquerda(r.Y1 - d, r, RotuloGrafico(k * (static_cast<double>(topo) / intervalos)), 30);
    }

    // Class midpoints, cut to whole numbers (all their digits, no float noise left to round) and
    // to seven characters.
    for (int cl = 0; cl <= n - 1; cl += PassoRotulosClasse(n)) {
        const double m = std::floor(g.config.HistMin + c.w * (cl + 0.5));
        char texto[400];
        const auto fim = std::to_chars(texto, texto + sizeof texto, m == 0 ? 0.0 : m, std::chars_format::fixed, 0).ptr;
        t.RotuloAbaixo(XL + c.w * (cl + 0.5) / sx, r, std::string(texto, fim).substr(0, 7));
    }
    t.Unidade(r, TxtUnidade, 220);
    if (semCruzamento) std::rethrow_exception(semCruzamento);

    // The curves, and where one period hands over to the next at their crossing, the step
    // between their values, so the curve runs on without a gap.
    const std::int32_t corCurva = Cor(g.config.CorCurva);
    auto y = [&](float e) { return r.Y1 - sy * e; };
    const PontoDensidade* anterior = nullptr;
    for (const std::vector<PontoDensidade>& curva : curvas) {
        if (curva.empty()) continue;
        if (anterior && std::abs(curva.front().x - anterior->x) <= sx)
            t.Linha(XL + (anterior->x - g.config.HistMin) / sx, y(anterior->e), XL + (curva.front().x - g.config.HistMin) / sx,
                    y(curva.front().e), corCurva);
        for (const PontoDensidade& p : curva) t.PontoCurva(XL + (p.x - g.config.HistMin) / sx, y(p.e), corCurva);
        anterior = &curva.back();
    }
}

// ---- hazard function ----

void Grafico_Taxa_Falhas(Superficie& s, const Graficos& g, const Retangulo& r, const std::string& TxtUnidade,
                         const PerfilDispositivo& perfil) {
    Tracador t(s, perfil);
    Moldura(t, g, r);
    if (g.config.EscalaFim == 0) return;  // as on the survivor curve: frame only
    const double S = 1.2 * g.config.EscalaFim;

    // Axis height: four times the useful-life rate at eta, else the wear-out rate at the axis
    // end, else the infant-mortality rate at t = 0.1.
    double H = 0;
    if (g.resultados.Eta[2] > 0) {
        H = static_cast<float>(4 * static_cast<double>(g.resultados.Beta[2]) / g.resultados.Eta[2]);
    } else if (g.resultados.Eta[3] > 0 && g.resultados.Beta[3] > 0) {
        H = Taxa(g.resultados.Beta[3], g.resultados.Eta[3], S);
    } else if (g.resultados.Eta[1] > 0 && g.resultados.Beta[1] > 0) {
        H = Taxa(g.resultados.Beta[1], g.resultados.Eta[1], 0.1);
    }
    const EscalaTaxa esc = NormalizaTaxa(H);
    const double topo = esc.T * esc.U;

    // Power of ten written above the top left corner, the exponent half a line higher, then the
    // unit the labels read in: per cent per unit of time, so a label times the power of ten is
    // 100 times the hazard rate.
    t.Texto(r.X0, r.Y0 - t.AlturaH(), "x 10");
    const std::string expoente = RotuloGrafico(esc.n);
    t.Texto(r.X0 + t.Largura("x 10"), r.Y0 - 1.5 * t.AlturaH(), expoente);
    t.Texto(r.X0 + t.Largura("x 10") + t.Largura(expoente), r.Y0 - t.AlturaH(),
            TxtUnidade.empty() ? " %" : " %/" + TxtUnidade);

    const std::int32_t eixos = Cor(g.config.CorEixos);
    for (int k = 0; k <= 5; ++k) {
        const double v = k * static_cast<double>(esc.T) / 5;
        const double d = ArredondaPar(v * (r.Y1 - r.Y0) / esc.T);
        t.Linha(r.X0 - 50, r.Y1 - d, r.X0, r.Y1 - d, eixos);
        t.RotuloEsquerda(r.Y1 - d, r, RotuloGrafico(v).substr(0, 4), 130);
    }

    const EixoTempo eixo = EixoTempoLinear(t, g, r, TxtUnidade);
    Marcadores(t, g, r, eixo);

    // Boundaries between the periods' curves: where their hazard rates are equal.
    const std::array<float, MaxPeriodos + 1> TempoTransicao = Tempos_Transicao(g.resultados);

    for (int l = 1; l <= 3; ++l) {
        if (!g.resultados.Presente(l)) continue;
        const double beta = g.resultados.Beta[l], eta = g.resultados.Eta[l];
        const double antes = TempoTransicao[static_cast<std::size_t>(l - 1)];
        const double depois = l <= 2 ? TempoTransicao[static_cast<std::size_t>(l)] : 0.0;
        const double a = antes > 0.1 ? antes : 0.1;
        const double b = depois > 0 && depois < S ? depois : S;
        if (!(antes <= S)) continue;
        for (double tempo = a; tempo <= b; Avanca(tempo, eixo.r())) {
            const double h = Taxa(beta, eta, tempo);
            if (h / topo < 1) t.PontoCurva(eixo.x(tempo), r.Y1 - (r.Y1 - r.Y0) * h / topo, Cor(g.config.CorCurva));
        }
    }
}

// ---- entry points ----

namespace {
Retangulo Ret(std::int16_t X0, std::int16_t Y0, std::int16_t X1, std::int16_t Y1) { return {X0, Y0, X1, Y1}; }
}  // namespace

void Desenha_Sobrevivencia(Superficie& PicGraf, const Graficos& g, std::int16_t X0, std::int16_t Y0, std::int16_t X1,
                           std::int16_t Y1, const std::string& TxtUnidade) {
    Grafico_Sobrevivencia(PicGraf, g, Ret(X0, Y0, X1, Y1), TxtUnidade, PerfilTela);
}
void Imprime_Sobrevivencia(Superficie& Printer, const Graficos& g, std::int16_t X0, std::int16_t Y0, std::int16_t X1,
                           std::int16_t Y1, const std::string& TxtUnidade) {
    Grafico_Sobrevivencia(Printer, g, Ret(X0, Y0, X1, Y1), TxtUnidade, PerfilImpressora);
}
void Desenha_Weibull(Superficie& PicGraf, const Graficos& g, std::int16_t X0, std::int16_t Y0, std::int16_t X1,
                     std::int16_t Y1, const std::string& TxtUnidade) {
    Grafico_Weibull(PicGraf, g, Ret(X0, Y0, X1, Y1), TxtUnidade, PerfilTela, CaminhoTabelaPostos());
}
void Imprime_Weibull(Superficie& Printer, const Graficos& g, std::int16_t X0, std::int16_t Y0, std::int16_t X1,
                     std::int16_t Y1, const std::string& TxtUnidade) {
    Grafico_Weibull(Printer, g, Ret(X0, Y0, X1, Y1), TxtUnidade, PerfilImpressora, CaminhoTabelaPostos());
}
void Desenha_Histograma(Superficie& PicGraf, const Graficos& g, std::int16_t X0, std::int16_t Y0, std::int16_t X1,
                        std::int16_t Y1, const std::string& TxtUnidade) {
    Grafico_Histograma(PicGraf, g, Ret(X0, Y0, X1, Y1), TxtUnidade, PerfilTela);
}
void Imprime_Histograma(Superficie& Printer, const Graficos& g, std::int16_t X0, std::int16_t Y0, std::int16_t X1,
                        std::int16_t Y1, const std::string& TxtUnidade) {
    Grafico_Histograma(Printer, g, Ret(X0, Y0, X1, Y1), TxtUnidade, PerfilImpressora);
}
void Desenha_Taxa_Falhas(Superficie& PicGraf, const Graficos& g, std::int16_t X0, std::int16_t Y0, std::int16_t X1,
                         std::int16_t Y1, const std::string& TxtUnidade) {
    Grafico_Taxa_Falhas(PicGraf, g, Ret(X0, Y0, X1, Y1), TxtUnidade, PerfilTela);
}
void Imprime_Taxa_Falhas(Superficie& Printer, const Graficos& g, std::int16_t X0, std::int16_t Y0, std::int16_t X1,
                         std::int16_t Y1, const std::string& TxtUnidade) {
    Grafico_Taxa_Falhas(Printer, g, Ret(X0, Y0, X1, Y1), TxtUnidade, PerfilImpressora);
}

std::optional<FalhaGrafico> Desenha_Grafico(Superficie& s, const Graficos& g, int indice, const Retangulo& r,
                                            const std::string& TxtUnidade, const PerfilDispositivo& perfil) {
    try {
        switch (indice) {
            case GraficoSobrevivencia: Grafico_Sobrevivencia(s, g, r, TxtUnidade, perfil); break;
            case GraficoWeibull: Grafico_Weibull(s, g, r, TxtUnidade, perfil, CaminhoTabelaPostos()); break;
            case GraficoHistograma: Grafico_Histograma(s, g, r, TxtUnidade, perfil); break;
            case GraficoTaxaFalhas: Grafico_Taxa_Falhas(s, g, r, TxtUnidade, perfil); break;
            default: break;
        }
    } catch (const ErroGrafico& e) {
        return FalhaGrafico{indice, e.causa(), e.what()};
    } catch (const std::exception& e) {
        return FalhaGrafico{indice, CausaErroGrafico::ValorNaoFinito, e.what()};
    }
    return std::nullopt;
}

std::optional<FalhaGrafico> Desenha_Um_Grafico(Superficie& s, const Graficos& g, int indice, const std::string& TxtUnidade,
                                               const PerfilDispositivo& perfil) {
    return Desenha_Grafico(s, g, indice, RetanguloUmGrafico, TxtUnidade, perfil);
}

std::vector<FalhaGrafico> Desenha_Quatro_Graficos(Superficie& s, const Graficos& g, const std::string& TxtUnidade,
                                                  const PerfilDispositivo& perfil) {
    std::vector<FalhaGrafico> falhas;
    for (int indice : OrdemQuatroGraficos)
        if (auto f = Desenha_Grafico(s, g, indice, RetangulosQuatroGraficos[indice], TxtUnidade, perfil))
            falhas.push_back(*f);
    return falhas;
}

}  // namespace orv
