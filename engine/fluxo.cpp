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

// A grid row that is a data point: its time above 0, its number in the grid and its cells.
struct LinhaComTempo {
    float tempo;
    int numero;
    const LinhaGrade* linha;
};

// The grid rows that are data points (time above 0), in grid order.
std::vector<LinhaComTempo> LinhasComTempo(const EntradaCalculo& entrada) {
    std::vector<LinhaComTempo> linhas;
    int numero = 0;
    for (const LinhaGrade& linha : entrada.grade) {
        ++numero;
        const float t = Converte_Numero(linha.tempo);
        if (t > 0) linhas.push_back({t, numero, &linha});
    }
    return linhas;
}

// A whole number of units as digits (a sum of quantities may pass what 64 bits hold).
std::string TextoUnidades(double n) {
    char texto[64];
    std::snprintf(texto, sizeof texto, "%.0f", n);
    return texto;
}

// A data row with its quantity and From cells checked: the point, or why the run refuses the row.
Resultado<PontoDado> LePonto(const LinhaComTempo& l) {
    PontoDado p;
    p.tempo = l.tempo;
    p.suspensao = RotuloArmazenado(l.linha->rotulo) == "SUSP";
    const std::string linha = std::to_string(l.numero);
    if (const std::string& q = l.linha->quantidade; !Vazio(q)) {
        const LeituraNumero n = Le_Numero(q);
        const double v = n.exato;
        if (!(n.numero && n.inteiro && v >= 1 && v <= static_cast<double>(MaxUnidades) && v == std::floor(v)))
            return Falha(CodigoFalha::LinhaQuantidadeInvalida, {linha, Citado(q), std::to_string(MaxUnidades)});
        p.quantidade = static_cast<std::int64_t>(v);
    }
    if (const std::string& d = l.linha->desde; !Vazio(d)) {
        const LeituraNumero n = Le_Numero(d);
        if (!(n.numero && n.inteiro && !n.foraDoAlcance && n.valor >= 0))
            return Falha(CodigoFalha::LinhaDesdeInvalido, {linha, Citado(d)});
        if (p.suspensao) return Falha(CodigoFalha::LinhaDesdeEmSuspensao, {linha});
        if (!(n.valor < p.tempo))
            return Falha(CodigoFalha::LinhaDesdeNaoAbaixo, {linha, Citado(d), Citado(l.linha->tempo)});
        p.desde = n.valor;
    }
    return p;
}

}  // namespace

Resultado<std::vector<PontoDado>> Le_Pontos(const EntradaCalculo& entrada) {
    std::vector<PontoDado> pontos;
    const std::vector<LinhaComTempo> linhas = LinhasComTempo(entrada);
    pontos.reserve(linhas.size());
    for (const LinhaComTempo& l : linhas) {
        Resultado<PontoDado> p = LePonto(l);
        if (!p) return p.falha();
        pontos.push_back(*p);
    }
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
    int numero = 0;
    for (const LinhaGrade& l : entrada.grade) {
        ++numero;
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
    for (const LinhaComTempo& l : LinhasComTempo(entrada))
        if (const Resultado<PontoDado> p = LePonto(l)) pontos.push_back(*p);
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

    const std::vector<LinhaComTempo> linhas = LinhasComTempo(entrada);
    if (linhas.empty()) return Falha(CodigoFalha::SemTempos);
    Resultado<std::vector<PontoDado>> lidos = Le_Pontos(entrada);
    if (!lidos) return lidos.falha();
    float m = linhas.front().tempo;
    for (const LinhaComTempo& l : linhas) m = std::min(m, l.tempo);
    d.Pontos = std::move(*lidos);

    // Units are counted in 64 bits up to a limit that keeps their sums exact in a double.
    const std::string limite = std::to_string(MaxUnidades);
    double listadas = 0.0;
    for (const PontoDado& p : d.Pontos) listadas += static_cast<double>(p.quantidade);
    // Halves to even, as the Integer conversion does.
    const LeituraNumero n = Le_Numero(entrada.TxtAmostra);
    const double tam = std::nearbyint(n.exato);
    if (!(tam >= 1)) return Falha(CodigoFalha::AmostraMenorQueUm, {limite});
    if (tam > static_cast<double>(MaxUnidades))
        return Falha(CodigoFalha::AmostraDemais, {TextoGeral7(tam, '.'), limite});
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
