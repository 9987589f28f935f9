// The calculation workflow shared by the main window and the command-line tool.
#include "fluxo.h"

#include <algorithm>
#include <cctype>

#include "numeros.h"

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

}  // namespace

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

    const auto tam = ArredondaInteiro(Converte_Numero(entrada.TxtAmostra));
    const bool cabe = pontos.size() <= static_cast<std::size_t>(MaxDados);
    if (cabe) {
        for (const auto& [t, rotulo] : pontos) {
            ++g.NumDados;
            g.Tempos[g.NumDados] = t;
            g.Rotulos[g.NumDados] = rotulo;
        }
    }
    if (!tam || !cabe || *tam <= 0 || *tam < g.NumDados || *tam > MaxDados) {
        ui.Mensagem_Erro(Mensagem_Dupla(MsgAmostraPt, MsgAmostraEn));
        return false;
    }
    g.TamAmostra = *tam;

    g.VidaMinima = Converte_Numero(entrada.VidaMin);
    if (g.VidaMinima >= m) {
        ui.Mensagem_Erro(Mensagem_Dupla(MsgVidaMinimaPt, MsgVidaMinimaEn));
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
