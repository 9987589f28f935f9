// The calculation workflow shared by the main window and the command-line tool.
#include "fluxo.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>

#include "numeros.h"
#include "textos.h"

namespace orv {

std::string RotuloArmazenado(const std::string& celula) {
    std::string s;
    std::size_t i = 0;
    while (i < celula.size() && celula[i] == ' ') ++i;
    for (; i < celula.size() && s.size() < 4; ++i)
        s += static_cast<char>(std::toupper(static_cast<unsigned char>(celula[i])));
    return s;
}

namespace {

bool Vazio(const std::string& s);
std::string Citado(const std::string& s);

// Each grid row that is a data point (time above 0), in grid order, given to f with its time and
// its number in the grid, until f returns false. Blank rows are none.
template <class F>
void ParaCadaLinhaComTempo(const EntradaCalculo& entrada, F f) {
    for (std::size_t k = 0; k < entrada.grade.Armazenadas(); ++k) {
        const LinhaGrade linha = entrada.grade.Armazenada(k);
        const float t = Converte_Numero(linha.tempo);
        if (t > 0 && !f(linha, t, static_cast<int>(entrada.grade.Posicao(k) + 1))) return;
    }
}

// A whole number of units as digits (a sum of quantities may pass what 64 bits hold), so a count
// just above a limit never reads as the limit itself; one too large for its digits to matter in
// the general form ("1E+300").
std::string TextoUnidades(double n) {
    if (!(std::fabs(n) < 1e18)) return TextoGeral7(n, '.');
    char texto[64];
    std::snprintf(texto, sizeof texto, "%.0f", n);
    return texto;
}

// A data row with its quantity and From cells checked: the point, or why the run refuses the row.
Resultado<PontoDado> LePonto(const LinhaGrade& l, float tempo, int numero) {
    PontoDado p;
    p.tempo = tempo;
    p.suspensao = RotuloArmazenado(l.rotulo) == "SUSP";
    if (Vazio(l.quantidade) && Vazio(l.desde)) return p;
    const std::string linha = std::to_string(numero);
    if (const std::string& q = l.quantidade; !Vazio(q)) {
        const LeituraNumero n = Le_Numero(q);
        const double v = n.exato;
        if (!(n.numero && n.inteiro && v >= 1 && v <= static_cast<double>(MaxUnidades) && v == std::floor(v)))
            return Falha(CodigoFalha::LinhaQuantidadeInvalida, {linha, Citado(q), textos::LimiteUnidades});
        p.quantidade = static_cast<std::int64_t>(v);
    }
    if (const std::string& d = l.desde; !Vazio(d)) {
        const LeituraNumero n = Le_Numero(d);
        if (!(n.numero && n.inteiro && !n.foraDoAlcance && n.valor >= 0))
            return Falha(CodigoFalha::LinhaDesdeInvalido, {linha, Citado(d)});
        if (p.suspensao) return Falha(CodigoFalha::LinhaDesdeEmSuspensao, {linha});
        if (!(n.valor < p.tempo))
            return Falha(CodigoFalha::LinhaDesdeNaoAbaixo, {linha, Citado(d), Citado(l.tempo)});
        p.desde = n.valor;
    }
    return p;
}

}  // namespace

Resultado<std::vector<PontoDado>> Le_Pontos(const EntradaCalculo& entrada) {
    std::vector<PontoDado> pontos;
    std::optional<Falha> falha;
    ParaCadaLinhaComTempo(entrada, [&](const LinhaGrade& l, float t, int numero) {
        Resultado<PontoDado> p = LePonto(l, t, numero);
        if (!p) falha = p.falha();
        else pontos.push_back(*p);
        return p.ok();
    });
    if (falha) return *falha;
    return pontos;
}

namespace {

bool Vazio(const std::string& s) {
    return std::all_of(s.begin(), s.end(), [](char c) { return c == ' ' || c == '\t'; });
}

// A cell's text in a message: quoted, and cut where a long one would swamp the list.
std::string Citado(const std::string& s) {
    constexpr std::size_t Maximo = 24;
    std::string t;
    std::size_t caracteres = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const auto c = static_cast<unsigned char>(s[i]);
        if ((c >> 6) != 0x2 && ++caracteres > Maximo) {
            t += "…";
            break;
        }
        t += s[i];
    }
    return "\"" + t + "\"";
}

}  // namespace

std::vector<LinhaNaoLida> Linhas_Nao_Lidas(const EntradaCalculo& entrada) {
    std::vector<LinhaNaoLida> linhas;
    for (std::size_t k = 0; k < entrada.grade.Armazenadas(); ++k) {
        const LinhaGrade l = entrada.grade.Armazenada(k);
        const int numero = static_cast<int>(entrada.grade.Posicao(k) + 1);
        if (Vazio(l.tempo)) {
            // A label, quantity or From time without a time: the row is skipped, named by the
            // first cell it has.
            for (const std::string* celula : {&l.rotulo, &l.quantidade, &l.desde})
                if (!Vazio(*celula)) {
                    linhas.push_back({numero, *celula, LeituraLinha::SemTempo, 0.0f});
                    break;
                }
            continue;
        }
        const LeituraNumero n = Le_Numero(l.tempo);
        LeituraLinha leitura;
        if (!n.numero) leitura = LeituraLinha::NaoNumero;
        else if (n.foraDoAlcance) leitura = LeituraLinha::ForaDoAlcance;
        else if (!(n.valor > 0)) leitura = LeituraLinha::NaoPositivo;
        else if (!n.inteiro) leitura = LeituraLinha::EmParte;
        else continue;
        linhas.push_back({numero, l.tempo, leitura, n.valor});
    }
    return linhas;
}

std::string Texto_Linhas_Nao_Lidas(const std::vector<LinhaNaoLida>& linhas, Idioma idioma, std::size_t mostradas,
                                   char separador) {
    auto em = [idioma](const Texto& t) { return t.em(idioma); };
    std::string s = std::string(em(textos::LinhasNaoLidas)) + "\n";
    for (std::size_t i = 0; i < linhas.size() && i < mostradas; ++i) {
        const LinhaNaoLida& l = linhas[i];
        const std::string citado = Citado(l.texto);
        s += Preenche(em(textos::LinhaNumero), {std::to_string(l.linha)});
        switch (l.leitura) {
            case LeituraLinha::SemTempo: s += Preenche(em(textos::RotuloSemTempo), {citado}); break;
            case LeituraLinha::NaoNumero: s += Preenche(em(textos::NaoNumero), {citado}); break;
            case LeituraLinha::ForaDoAlcance: s += Preenche(em(textos::ForaDoAlcance), {citado}); break;
            case LeituraLinha::NaoPositivo: s += Preenche(em(textos::NaoPositivo), {citado}); break;
            case LeituraLinha::EmParte:
                s += Preenche(em(textos::LidoComo), {citado, TextoSingle(l.valor, separador)});
                break;
        }
        s += "\n";
    }
    if (linhas.size() > mostradas) {
        const std::size_t mais = linhas.size() - mostradas;
        s += Preenche(em(mais == 1 ? textos::MaisUmaLinha : textos::MaisLinhas), {std::to_string(mais)}) + "\n";
    }
    return s;
}

std::vector<PontoDado> Pontos_Da_Entrada(const EntradaCalculo& entrada) {
    std::vector<PontoDado> pontos;
    ParaCadaLinhaComTempo(entrada, [&](const LinhaGrade& l, float t, int numero) {
        if (const Resultado<PontoDado> p = LePonto(l, t, numero)) pontos.push_back(*p);
        return true;
    });
    std::stable_sort(pontos.begin(), pontos.end(),
                     [](const PontoDado& a, const PontoDado& b) { return a.tempo < b.tempo; });
    return pontos;
}

Resultado<void> Calcular(Graficos& g, const EntradaCalculo& entrada, bool manterEscalas, CaixasResultado& caixas,
                         Interacao& ui) {
    ResultadosAjuste& r = g.resultados;
    for (auto* periodos : {&r.Beta, &r.Eta, &r.Pearson, &r.FimPeriodo}) periodos->fill(0.0f);
    r.EtaInferior = 0.0f;
    caixas.LimpaTabela();
    // The rows are read afresh; what the last run derived from the old ones goes with them.
    ConjuntoDados& d = g.dados;
    d.Pontos.clear();
    d.Tempos.clear();
    d.PostoMediano.clear();
    d.QuantFalhas.clear();
    d.SomaY.clear();
    d.SomaYY.clear();
    d.Intervalos = false;

    // Without a row with a time no row is checked, so no row is refused before this.
    Resultado<std::vector<PontoDado>> lidos = Le_Pontos(entrada);
    if (!lidos) return lidos.falha();
    if (lidos->empty()) return Falha(CodigoFalha::SemTempos);
    float m = lidos->front().tempo;
    for (const PontoDado& p : *lidos) m = std::min(m, p.tempo);
    d.Pontos = std::move(*lidos);

    // Units are counted in 64 bits up to a limit that keeps their sums exact in a double.
    const std::string limite = textos::LimiteUnidades;
    double listadas = 0.0;
    for (const PontoDado& p : d.Pontos) listadas += static_cast<double>(p.quantidade);
    // Halves to even, as the Integer conversion does.
    const LeituraNumero n = Le_Numero(entrada.TxtAmostra);
    const double tam = std::nearbyint(n.exato);
    if (!(tam >= 1)) return Falha(CodigoFalha::AmostraMenorQueUm, {limite});
    if (tam > static_cast<double>(MaxUnidades))
        return Falha(CodigoFalha::AmostraDemais, {TextoUnidades(tam), limite});
    if (tam < listadas) return Falha(CodigoFalha::AmostraMenorQueLinhas, {TextoUnidades(tam), TextoUnidades(listadas)});
    d.TamAmostra = static_cast<std::int64_t>(tam);

    d.VidaMinima = Converte_Numero(entrada.VidaMin);
    if (d.VidaMinima >= m) return Falha(CodigoFalha::VidaMinimaAcima);

    if (auto feito = Calcula_Estatistica(d, g.resultados, g.opcoes, caixas, ui); !feito) return feito;
    if (!manterEscalas) {
        escalas_padrao(d, g.config);
        if (g.resultados.EtaInferior > 0) escalas_weibayes(g.resultados, g.config);
    }
    return {};
}

Sobrevivencias Atualiza_Sobrevivencia(const ConjuntoDados& d, const ResultadosAjuste& r, OpcoesCalculo& o,
                                      const std::string& TxtGarantia, const std::string& TxtVida, CaixasResultado& caixas,
                                      const std::string& caminhoTabela) {
    Sobrevivencias s;
    o.TempoGarantia = Converte_Numero(TxtGarantia);
    o.TempoVida = Converte_Numero(TxtVida);
    if (o.TempoGarantia > 0) s.garantia = Calc_Confiabilidade(d, r, o.TempoGarantia, "Garantia", caixas, caminhoTabela);
    if (o.TempoVida > 0) s.vida = Calc_Confiabilidade(d, r, o.TempoVida, "Vida", caixas, caminhoTabela);
    return s;
}

}  // namespace orv
