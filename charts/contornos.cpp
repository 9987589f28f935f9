// The contour chart of two studies compared. Positions are worked out in double and handed to
// the surface as float twips, each checked finite, as the four charts do.
#include "contornos.h"

#include "textos.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <string>
#include <string_view>
#include <utility>

#include "numeros.h"

namespace orv {
namespace {

float Twips(double v) {
    const auto f = static_cast<float>(v);
    if (!std::isfinite(f)) throw ErroGrafico(CausaErroGrafico::ValorNaoFinito, "contour chart: a position is not finite");
    return f;
}

// Linear margin and the range below which an axis stays linear.
constexpr double Margem = 0.06;
constexpr double RazaoLogaritmica = 4.0;

// A round step of 1, 2 or 5 times a power of ten near span / alvo.
double PassoRedondo(double span, double alvo) {
    const double bruto = span / alvo;
    const double p = std::pow(10.0, std::floor(std::log10(bruto)));
    const double m = bruto / p;
    return (m < 1.5 ? 1 : m < 3.5 ? 2 : m < 7.5 ? 5 : 10) * p;
}

// The mantissa of v in [1, 10) and its power of ten, rounded so that 3 x 10^2 reads 3, not 2.9999.
std::pair<double, double> Mantissa(double v) {
    double p = std::pow(10.0, std::floor(std::log10(v)));
    double m = v / p;
    if (m >= 9.9999999) {
        p *= 10;
        m /= 10;
    }
    return {std::round(m * 1e6) / 1e6, p};
}

}  // namespace

EixoContorno::EixoContorno(const std::vector<double>& valores, double inicio, double fim) : inicio_(inicio), fim_(fim) {
    if (valores.empty())
        throw ErroGrafico(CausaErroGrafico::ValorNaoFinito, "contour chart: nothing to draw on an axis");
    double lo = valores.front(), hi = valores.front();
    for (const double v : valores) {
        if (!(std::isfinite(v) && v > 0))
            throw ErroGrafico(CausaErroGrafico::ValorNaoFinito,
                              "contour chart: a value of β or η is not a number above 0 (" + RotuloGrafico(v) + ")");
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    // Ratios in logs, so values 600 decades apart still have one.
    log_ = std::log(hi) - std::log(lo) >= std::log(RazaoLogaritmica);
    if (hi == lo) {
        min_ = lo / 1.1;
        max_ = hi * 1.1;
    } else if (log_) {
        const double k = std::exp(Margem * (std::log(hi) - std::log(lo)));
        min_ = lo / k;
        max_ = hi * k;
    } else {
        // Never down to 0 or below: the values are scale parameters.
        const double m = Margem * (hi - lo);
        min_ = std::max(lo - m, lo / 2);
        max_ = hi + m;
    }
    // At the ends of the doubles the margin goes.
    if (!(min_ > 0)) min_ = lo;
    if (!std::isfinite(max_)) max_ = hi;
    if (!(max_ > min_)) throw ErroGrafico(CausaErroGrafico::ValorNaoFinito, "contour chart: the axis has no range");
}

double EixoContorno::Posicao(double v) const {
    const double f = log_ ? (std::log(v) - std::log(min_)) / (std::log(max_) - std::log(min_))
                          : (v - min_) / (max_ - min_);
    return inicio_ + f * (fim_ - inicio_);
}

std::vector<double> EixoContorno::Marcas() const {
    std::vector<double> marcas;
    if (!log_) {
        const double passo = PassoRedondo(max_ - min_, 6);
        // Values a few units of the last place apart give a step that a whole number of steps no
        // longer resolves (k + 1 == k) or none at all: the ticks stop where they stop moving.
        if (!(passo > 0 && std::isfinite(passo))) return marcas;
        for (double k = std::ceil(min_ / passo); k * passo <= max_ && marcas.size() < 100; ++k) {
            if (!marcas.empty() && !(k * passo > marcas.back())) break;
            marcas.push_back(k * passo);
        }
        return marcas;
    }
    const double decadas = std::log10(max_) - std::log10(min_);
    const double d0 = std::floor(std::log10(min_)), d1 = std::ceil(std::log10(max_));
    if (decadas > 4) {
        // Powers of ten, every k-th when there would be more than eight.
        const double k = std::ceil((d1 - d0 + 1) / 8);
        for (double d = std::ceil(d0 / k) * k; d <= d1; d += k) {
            const double v = std::pow(10.0, d);
            if (v >= min_ && v <= max_) marcas.push_back(v);
        }
        return marcas;
    }
    std::vector<double> mantissas{1, 2, 5};
    if (decadas < 1) mantissas = {1, 1.5, 2, 2.5, 3, 4, 5, 6, 7, 8, 9};
    else if (decadas < 1.5) mantissas = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    for (double d = d0; d <= d1; ++d)
        for (const double m : mantissas) {
            const double v = m * std::pow(10.0, d);
            if (v >= min_ && v <= max_) marcas.push_back(v);
        }
    return marcas;
}

int EixoContorno::Prioridade(double marca) const {
    if (!log_) return 0;
    const double m = Mantissa(marca).first;
    return m == 1 ? 0 : m == 2 || m == 5 ? 1 : 2;
}

std::vector<bool> RotulosQueCabem(const std::vector<double>& posicoes, const std::vector<double>& tamanhos,
                                  const std::vector<int>& prioridades, double folga) {
    std::vector<std::size_t> ordem(posicoes.size());
    std::iota(ordem.begin(), ordem.end(), std::size_t{0});
    std::stable_sort(ordem.begin(), ordem.end(),
                     [&](std::size_t a, std::size_t b) { return prioridades[a] < prioridades[b]; });
    std::vector<bool> com(posicoes.size(), false);
    for (const std::size_t i : ordem) {
        bool cabe = true;
        for (std::size_t j = 0; j < posicoes.size() && cabe; ++j)
            if (com[j] && std::fabs(posicoes[i] - posicoes[j]) < (tamanhos[i] + tamanhos[j]) / 2 + folga) cabe = false;
        com[i] = cabe;
    }
    return com;
}

DadosContornos Dados_Contornos(const ComparacaoEstudos& c, double confianca, const std::string& nomeA,
                               const std::string& nomeB, const std::string& unidade, Idioma idioma) {
    const ContornosComparacao k = Contornos_Comparacao(c, confianca);
    DadosContornos d;
    d.a = {nomeA, k.a, {c.a.beta, c.a.eta}};
    d.b = {nomeB, k.b, {c.b.beta, c.b.eta}};
    d.confianca = confianca;
    d.unidade = unidade;
    d.idioma = idioma;
    return d;
}

namespace {

class Desenhista {
public:
    Desenhista(Superficie& s, const PerfilDispositivo& p) : s_(s), perfil_(p) {}

    void Linha(double x1, double y1, double x2, double y2, std::int32_t cor, TipoLinha tipo = TipoLinha::Simples) {
        s_.Line(Twips(x1), Twips(y1), Twips(x2), Twips(y2), cor, tipo);
    }
    void Ponto(double x, double y, std::int32_t cor) { s_.PSet(Twips(x), Twips(y), cor); }
    void Texto(double x, double y, std::string_view t) {
        s_.CurrentX = Twips(x);
        s_.CurrentY = Twips(y);
        s_.Print(t);
    }
    double Largura(std::string_view t) { return s_.TextWidth(t); }
    double Altura() { return s_.TextHeight("H"); }
    void Negrito(bool n) { s_.SetFontBold(n); }
    // A data marker's side, as the Weibull paper sizes its failures for the device.
    double Lado() const { return std::max({30.0, perfil_.marcadorTwips, perfil_.marcadorPixels * 1440.0 / s_.Dpi()}); }

    // A dashed segment, the pattern carried on from the segment before through `fase`.
    void Tracejado(double x1, double y1, double x2, double y2, std::int32_t cor, double& fase) {
        constexpr double Traco = 100, Vao = 70;
        const double L = std::hypot(x2 - x1, y2 - y1);
        double s = 0;
        while (s < L) {
            const double noCiclo = std::fmod(fase + s, Traco + Vao);
            const double ate = std::min(L, s + (noCiclo < Traco ? Traco - noCiclo : Traco + Vao - noCiclo));
            if (noCiclo < Traco)
                Linha(x1 + (x2 - x1) * s / L, y1 + (y2 - y1) * s / L, x1 + (x2 - x1) * ate / L, y1 + (y2 - y1) * ate / L,
                      cor);
            s = ate;
        }
        fase = std::fmod(fase + L, Traco + Vao);
    }

    // The text cut at a character boundary, with "..." where it was cut, to fit `largura`.
    std::string Cabe(const std::string& t, double largura) {
        if (Largura(t) <= largura) return t;
        std::string c = t;
        while (!c.empty() && Largura(c + "...") > largura) {
            c.pop_back();
            while (!c.empty() && (static_cast<unsigned char>(c.back()) & 0xC0) == 0x80) c.pop_back();
            if (!c.empty() && (static_cast<unsigned char>(c.back()) & 0xC0) == 0xC0) c.pop_back();
        }
        return c + "...";
    }

private:
    Superficie& s_;
    PerfilDispositivo perfil_;
};

// A study's estimate, a little larger than a failure on the Weibull paper, being one point of
// its kind: A a filled square, B an open one with a cross.
void Estimativa(Desenhista& t, double x, double y, bool deA) {
    const double lado = 1.4 * t.Lado();
    if (deA) {
        t.Linha(x - lado / 2, y - lado / 2, x + lado / 2, y + lado / 2, CorContornoA, TipoLinha::CaixaCheia);
        return;
    }
    const double l = 0.7 * lado;
    t.Linha(x - l, y - l, x + l, y + l, CorContornoB, TipoLinha::Caixa);
    t.Linha(x - l, y, x + l, y, CorContornoB);
    t.Linha(x, y - l, x, y + l, CorContornoB);
}

// A study's closed contour through its points in order.
void Contorno(Desenhista& t, const std::vector<PontoContorno>& pontos, const EixoContorno& x, const EixoContorno& y,
              bool deA) {
    double fase = 0;
    for (std::size_t i = 0; i < pontos.size() && pontos.size() > 1; ++i) {
        const PontoContorno& p = pontos[i];
        const PontoContorno& q = pontos[(i + 1) % pontos.size()];
        const double x1 = x.Posicao(p.beta), y1 = y.Posicao(p.eta), x2 = x.Posicao(q.beta), y2 = y.Posicao(q.eta);
        if (deA) t.Linha(x1, y1, x2, y2, CorContornoA);
        else t.Tracejado(x1, y1, x2, y2, CorContornoB, fase);
    }
}

}  // namespace

void Grafico_Contornos(Superficie& s, const DadosContornos& d, const Retangulo& r, const PerfilDispositivo& perfil) {
    Desenhista t(s, perfil);
    // Numbers with the decimal separator of the captions' language, as the comparison's tables
    // write them.
    const auto Rotulo = [&d](double v) {
        std::string texto = RotuloGrafico(v);
        if (d.idioma == Idioma::Portugues) std::replace(texto.begin(), texto.end(), '.', ',');
        return texto;
    };
    std::vector<double> betas, etas;
    for (const EstudoContorno* e : {&d.a, &d.b}) {
        betas.push_back(e->estimativa.beta);
        etas.push_back(e->estimativa.eta);
        for (const PontoContorno& p : e->contorno) {
            betas.push_back(p.beta);
            etas.push_back(p.eta);
        }
    }
    const EixoContorno x(betas, r.X0, r.X1), y(etas, r.Y1, r.Y0);

    t.Linha(r.X0, r.Y0, r.X1, r.Y1, d.corEixos, TipoLinha::Caixa);
    t.Negrito(true);
    const double altura = t.Altura();

    // Beta: dotted grid, a tick at the bottom edge and a label under it where labels fit.
    const std::vector<double> mx = x.Marcas();
    std::vector<double> px, lx;
    std::vector<int> prx;
    for (const double v : mx) {
        px.push_back(x.Posicao(v));
        lx.push_back(t.Largura(Rotulo(v)));
        prx.push_back(x.Prioridade(v));
    }
    const std::vector<bool> rotX = RotulosQueCabem(px, lx, prx, 60);
    for (std::size_t i = 0; i < mx.size(); ++i) {
        for (double yy = r.Y1 - 30; yy > r.Y0; yy -= 30) t.Ponto(px[i], yy, CorGradeContornos);
        t.Linha(px[i], r.Y1, px[i], r.Y1 - 50, d.corEixos);
        if (rotX[i]) t.Texto(px[i] - lx[i] / 2, r.Y1 + 30, Rotulo(mx[i]));
    }

    // Eta: the same along the left edge, labels right-aligned against it.
    const std::vector<double> my = y.Marcas();
    std::vector<double> py, ly;
    std::vector<int> pry;
    for (const double v : my) {
        py.push_back(y.Posicao(v));
        ly.push_back(altura);
        pry.push_back(y.Prioridade(v));
    }
    const std::vector<bool> rotY = RotulosQueCabem(py, ly, pry, 20);
    double esquerda = r.X0 - 60;  // where the widest eta label starts
    for (std::size_t i = 0; i < my.size(); ++i) {
        for (double xx = r.X0 + 30; xx < r.X1; xx += 30) t.Ponto(xx, py[i], CorGradeContornos);
        t.Linha(r.X0, py[i], r.X0 + 50, py[i], d.corEixos);
        if (rotY[i]) {
            const std::string rotulo = Rotulo(my[i]);
            const double xr = std::floor(r.X0 - t.Largura(rotulo) - 60);
            t.Texto(xr, py[i] - altura / 2, rotulo);
            esquerda = std::min(esquerda, xr);
        }
    }

    // B under A, so A's solid line stays whole where both run together.
    Contorno(t, d.b.contorno, x, y, false);
    Contorno(t, d.a.contorno, x, y, true);
    Estimativa(t, x.Posicao(d.b.estimativa.beta), y.Posicao(d.b.estimativa.eta), false);
    Estimativa(t, x.Posicao(d.a.estimativa.beta), y.Posicao(d.a.estimativa.eta), true);

    // Captions: beta centred under its labels; eta with its unit over the top-left corner; the
    // level over the top-right corner.
    t.Negrito(false);
    const std::string capX = textos::ContornoBeta.em(d.idioma);
    t.Texto(r.X0 + (r.X1 - r.X0) / 2.0 - t.Largura(capX) / 2, r.Y1 + 60 + altura, capX);
    const std::string capY = std::string(textos::ContornoEta.em(d.idioma)) + (d.unidade.empty() ? "" : " (" + d.unidade + ")");
    t.Texto(std::max(esquerda, 60.0), r.Y0 - 1.5 * altura, capY);
    const std::string nivel = textos::ContornoNivel.em(d.idioma) + Rotulo(100 * d.confianca) + " %";
    t.Texto(r.X1 - t.Largura(nivel), r.Y0 - 1.5 * altura, nivel);

    // Legend: a line of each study's style with its marker, then its name, cut to the frame.
    const double amostra = 500;
    double yl = r.Y1 + 90 + 2.4 * altura;
    for (const auto& [e, deA] : {std::pair{&d.a, true}, std::pair{&d.b, false}}) {
        const double ym = yl + altura / 2;
        double fase = 0;
        if (deA) t.Linha(r.X0, ym, r.X0 + amostra, ym, CorContornoA);
        else t.Tracejado(r.X0, ym, r.X0 + amostra, ym, CorContornoB, fase);
        Estimativa(t, r.X0 + amostra / 2, ym, deA);
        const std::string nome = std::string(deA ? "A: " : "B: ") + e->nome + (e->contorno.empty() ? textos::ContornoAusente.em(d.idioma) : "");
        t.Texto(r.X0 + amostra + 120, yl, t.Cabe(nome, r.X1 - (r.X0 + amostra + 120)));
        yl += 1.3 * altura;
    }
    t.Negrito(true);
}

std::optional<FalhaGrafico> Desenha_Contornos(Superficie& s, const DadosContornos& d, const Retangulo& r,
                                              const PerfilDispositivo& perfil) {
    try {
        Grafico_Contornos(s, d, r, perfil);
    } catch (const ErroGrafico& e) {
        return FalhaGrafico{GraficoContornos, e.causa(), e.what()};
    } catch (const std::exception& e) {
        return FalhaGrafico{GraficoContornos, CausaErroGrafico::ValorNaoFinito, e.what()};
    }
    return std::nullopt;
}

ResultadoExportacao Grava_Contornos(const DadosContornos& d, const std::string& caminho, int larguraPx,
                                    const std::string& TxtTitul) {
    const DesenhoExportado desenho = [&d](Superficie& s, const PerfilDispositivo& perfil) {
        std::vector<FalhaGrafico> falhas;
        if (auto f = Desenha_Contornos(s, d, RetanguloContornos, perfil)) falhas.push_back(*f);
        return falhas;
    };
    return Grava_Desenho(desenho, LarguraContornos, AlturaContornos, caminho, larguraPx, TxtTitul, 0xFFFFFF, 0);
}

}  // namespace orv
