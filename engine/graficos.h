// The analysis state: four records, each with one owner, under the design's name for the whole.
// The data set (what the user listed and what the run derives from it), the fit results, the run
// options and the chart settings. Widths follow the design where it fixes them for results (float
// times and results, double colours and scales, 16-bit threshold and classes); counts of rows and
// units are plain ints, which nothing about them outgrows.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "idioma.h"
#include "texto_fixo.h"

namespace orv {

inline constexpr int MaxDados = 200;  // the most rows with a time, and units, that Calc analyses
inline constexpr int MaxPeriodos = 3;  // period slots 1..3
inline constexpr int MaxPostosTabela = 50;

// System colours are numbers with the top bit set, stored as signed 32-bit values.
inline constexpr double CorSistemaFundoJanela = -2147483643.0;  // &H80000005
inline constexpr double CorSistemaTextoJanela = -2147483640.0;  // &H80000008

// One listed row: a time above 0 and whether the unit was suspended (its label "SUSP") rather than
// failed. Rows that share a quantity or start from a last-seen time would add their field here.
struct PontoDado {
    float tempo = 0.0f;
    bool suspensao = false;
    bool operator==(const PontoDado&) const = default;
};

// The data set. Written by Calc from the grid and sorted and ranked by the analysis run.
// Numbered points keep the design's numbering from 1: Tempos[i] and PostoMediano[i] are failure
// i = 1..NumFalhas() (entry 0 unused); the listed rows are a plain list.
struct ConjuntoDados {
    std::vector<PontoDado> Pontos;  // the rows with a time, in grid order until the run sorts them
    int TamAmostra = 0;             // N: units beyond the rows listed survived the largest time
    float VidaMinima = 0.0f;        // gamma: every time enters the statistics as its excess over it

    // What the run derives: the failure times ascending and their median ranks.
    std::vector<float> Tempos;
    std::vector<float> PostoMediano;

    int NumDados() const { return static_cast<int>(Pontos.size()); }
    int NumFalhas() const { return Tempos.empty() ? 0 : static_cast<int>(Tempos.size()) - 1; }
    bool operator==(const ConjuntoDados&) const = default;
};

// The fit results. Written by the analysis run only. Slot 1 infant mortality, 2 useful life,
// 3 wear-out; a slot whose Beta is 0 holds no fit. Eta and FimPeriodo are times above the minimum
// life; FimPeriodo 0 is no computed end.
struct ResultadosAjuste {
    std::array<float, MaxPeriodos + 1> Beta{};
    std::array<float, MaxPeriodos + 1> Eta{};
    std::array<float, MaxPeriodos + 1> Pearson{};
    std::array<float, MaxPeriodos + 1> FimPeriodo{};

    // The latest fit, which the run then classifies into a slot.
    float BetaAtual = 0.0f;
    float EtaAtual = 0.0f;
    float PearsonAtual = 0.0f;

    // Weibayes only: eta's one-sided lower bound (above the minimum life) at the run options'
    // level, drawn beside the line; 0 for every other fit.
    float EtaInferior = 0.0f;

    bool Presente(int k) const { return Beta[static_cast<std::size_t>(k)] > 0 && Eta[static_cast<std::size_t>(k)] > 0; }
    bool operator==(const ResultadosAjuste&) const = default;
};

// The flags of the run options and chart settings. Their letters (Y/N, E/G, S/N/blank) exist only
// in the codecs that read and write them.
enum class SimNao : std::uint8_t { Nao, Sim };
// "G" median ranks, "E" maximum likelihood, "W" Weibayes (the shape given, the scale from the
// times); the values are the method dialog's answers.
enum class MetodoEstimacao : std::uint8_t { Grafico = 0, Verossimilhanca = 1, Weibayes = 2 };
enum class ExibeIC : std::uint8_t { Branco, Sim, Nao };  // blank until the first calculation

// The run options: what makes a recalculation repeat the choices of a completed Calc, and the
// survival rows' times. Written by the Calc command, the run (the method and threshold chosen),
// the study reader, the chart options (EscalasUsuario) and Refresh (the two times).
struct OpcoesCalculo {
    SimNao Calculado = SimNao::Nao;           // Sim: the options below come from a completed Calc
    MetodoEstimacao Metodo = MetodoEstimacao::Verossimilhanca;
    std::int16_t LimitePearson = -1;          // percent, -1: no split into life periods
    SimNao EscalasUsuario = SimNao::Nao;      // Sim: the chart scales were set in the options dialog
    float TempoGarantia = 0.0f;               // 0: no warranty row
    float TempoVida = 0.0f;                   // 0: no specified-life row
    float BetaWeibayes = 0.0f;                // the shape Weibayes takes as known; 0 until one is given
    double ConfiancaWeibayes = 0.90;          // one-sided level of the run's lower bound on eta (not stored)
    bool operator==(const OpcoesCalculo&) const = default;
};

// The chart settings. Written by the run's default scales, the chart options dialog's answer and
// the study reader; the charts only read them.
struct ConfiguracaoGraficos {
    double CorFundo = CorSistemaFundoJanela;
    double CorEixos = 0.0;
    double CorCurva = 255.0;
    double CorBarras = 65535.0;
    double WeibullIni = 0.0;
    double WeibullFim = 0.0;
    ExibeIC MostraIC = ExibeIC::Branco;
    double HistMin = 0.0;
    double HistMax = 0.0;
    std::int16_t HistClasses = 0;
    double EscalaFim = 0.0;
    bool operator==(const ConfiguracaoGraficos&) const = default;
};

// The whole analysis state, the design's GRAFICOS.
struct Graficos {
    ConjuntoDados dados;
    ResultadosAjuste resultados;
    OpcoesCalculo opcoes;
    ConfiguracaoGraficos config;
    orv::Idioma Idioma = orv::Idioma::Ingles;
    bool operator==(const Graficos&) const = default;
};

}  // namespace orv
