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

bool Calcular(Graficos& g, const EntradaCalculo& entrada, bool manterEscalas, CaixasResultado& caixas,
              Interacao& ui) {
    for (int k = 1; k <= 3; ++k) g.Beta[k] = g.Eta[k] = g.Pearson[k] = g.FimPeriodo[k] = g.TempoTransicao[k] = 0.0f;
    caixas.LimpaTabela();
    g.NumDados = 0;

    const std::vector<std::pair<float, std::string>> pontos = LinhasComTempo(entrada);
    bool temMinimo = false;
    float m = 0.0f;
    for (const auto& ponto : pontos) {
        if (!temMinimo || ponto.first < m) m = ponto.first;
        temMinimo = true;
    }

    if (!temMinimo) {
        ui.Mensagem_Erro(Mensagem_Motivo(Motivo::SemTempos));
        return false;
    }
    const std::string limite = std::to_string(MaxDados);
    if (pontos.size() > static_cast<std::size_t>(MaxDados)) {
        const std::string n = std::to_string(pontos.size());
        ui.Mensagem_Erro(Mensagem_Motivo(Motivo::AmostraLinhasDemais, {n, limite}));
        return false;
    }
    for (const auto& [t, rotulo] : pontos) {
        ++g.NumDados;
        g.Tempos[g.NumDados] = t;
        g.Rotulos[g.NumDados] = rotulo;
    }
    // Halves to even, as the Integer conversion does; a 16-bit overflow is simply above the limit.
    const double tam = std::nearbyint(static_cast<double>(Converte_Numero(entrada.TxtAmostra)));
    if (!(tam >= 1)) {
        ui.Mensagem_Erro(Mensagem_Motivo(Motivo::AmostraMenorQueUm, {limite}));
        return false;
    }
    if (tam > MaxDados) {
        const std::string n = TextoSingle(static_cast<float>(tam), '.');
        ui.Mensagem_Erro(Mensagem_Motivo(Motivo::AmostraAcimaDoMaximo, {n, limite}));
        return false;
    }
    if (tam < g.NumDados) {
        const std::string n = std::to_string(static_cast<int>(tam)), linhas = std::to_string(g.NumDados);
        ui.Mensagem_Erro(Mensagem_Motivo(Motivo::AmostraMenorQueLinhas, {n, linhas}));
        return false;
    }
    g.TamAmostra = static_cast<std::int16_t>(tam);

    g.VidaMinima = Converte_Numero(entrada.VidaMin);
    if (g.VidaMinima >= m) {
        ui.Mensagem_Erro(Mensagem_Motivo(Motivo::VidaMinimaAcimaDaFalha));
        return false;
    }

    if (Calcula_Estatistica(g, caixas, ui) != "Sim") return false;
    if (!manterEscalas) escalas_padrao(g);
    return true;
}

Sobrevivencias Atualiza_Sobrevivencia(Graficos& g, const std::string& TxtGarantia, const std::string& TxtVida,
                                      CaixasResultado& caixas, const std::string& caminhoTabela) {
    Sobrevivencias s;
    g.TempoGarantia = Converte_Numero(TxtGarantia);
    g.TempoVida = Converte_Numero(TxtVida);
    if (g.TempoGarantia > 0)
        s.garantia = Calc_Confiabilidade(g, g.TempoGarantia, "Garantia", caixas, caminhoTabela);
    if (g.TempoVida > 0) s.vida = Calc_Confiabilidade(g, g.TempoVida, "Vida", caixas, caminhoTabela);
    return s;
}

}  // namespace orv
