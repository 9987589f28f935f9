// The calculation workflow shared by the main window and the command-line tool.
#include "fluxo.h"

#include <algorithm>
#include <cctype>
#include <cmath>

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

// The grid rows that are data points: time above 0, label as stored, in grid order.
std::vector<std::pair<float, std::string>> LinhasComTempo(const EntradaCalculo& entrada) {
    std::vector<std::pair<float, std::string>> pontos;
    for (const LinhaGrade& linha : entrada.grade) {
        const float t = Converte_Numero(linha.tempo);
        if (t > 0) pontos.emplace_back(t, RotuloArmazenado(linha.rotulo));
    }
    return pontos;
}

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
            if (!Vazio(l.rotulo)) linhas.push_back({numero, l.rotulo, LeituraLinha::SemTempo, 0.0f});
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
    for (const auto& [t, rotulo] : LinhasComTempo(entrada)) pontos.push_back({t, rotulo == "SUSP"});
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

    const std::vector<std::pair<float, std::string>> pontos = LinhasComTempo(entrada);
    bool temMinimo = false;
    float m = 0.0f;
    for (const auto& ponto : pontos) {
        if (!temMinimo || ponto.first < m) m = ponto.first;
        temMinimo = true;
    }

    if (!temMinimo) return Falha(CodigoFalha::SemTempos);
    const std::string limite = std::to_string(MaxDados);
    if (pontos.size() > static_cast<std::size_t>(MaxDados))
        return Falha(CodigoFalha::LinhasDemais, {std::to_string(pontos.size()), limite});
    for (const auto& [t, rotulo] : pontos) d.Pontos.push_back({t, rotulo == "SUSP"});
    // Halves to even, as the Integer conversion does; a 16-bit overflow is simply above the limit.
    const double tam = std::nearbyint(static_cast<double>(Converte_Numero(entrada.TxtAmostra)));
    if (!(tam >= 1)) return Falha(CodigoFalha::AmostraMenorQueUm, {limite});
    if (tam > MaxDados) return Falha(CodigoFalha::AmostraDemais, {TextoSingle(static_cast<float>(tam), '.'), limite});
    if (tam < d.NumDados())
        return Falha(CodigoFalha::AmostraMenorQueLinhas, {std::to_string(static_cast<int>(tam)), std::to_string(d.NumDados())});
    d.TamAmostra = static_cast<int>(tam);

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
