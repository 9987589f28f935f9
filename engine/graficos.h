// The analysis state: four records, each with one owner, under the design's name for the whole.
// The data set (what the user listed and what the run derives from it), the fit results, the run
// options and the chart settings. Widths follow the design where it fixes them for results (float
// times and results, double colours and scales, 16-bit threshold and classes); units are counted
// in 64 bits (a fleet of 10^9 units in rows of any quantity), rows as sizes of their vectors.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "idioma.h"
#include "texto_fixo.h"

namespace orv {

// The most units a study holds: sums of quantities stay exact in a double far below 2^53.
inline constexpr std::int64_t MaxUnidades = 1'000'000'000'000'000;
inline constexpr int MaxPeriodos = 3;  // period slots 1..3
inline constexpr int MaxPostosTabela = 50;

// System colours are numbers with the top bit set, stored as signed 32-bit values.
inline constexpr double CorSistemaFundoJanela = -2147483643.0;  // &H80000005
inline constexpr double CorSistemaTextoJanela = -2147483640.0;  // &H80000008

// One listed row: a time above 0, whether its units were suspended (the label "SUSP") rather than
// failed, how many units share it, and for a failure found at an inspection the last time the
// units were seen working (0: already failed at the first inspection; none: an exact time).
struct PontoDado {
    float tempo = 0.0f;
    bool suspensao = false;
    std::int64_t quantidade = 1;
    std::optional<float> desde = {};
    bool Inspecao() const { return !suspensao && desde.has_value(); }
    bool operator==(const PontoDado&) const = default;
};

// The data set. Written by Calc from the grid and sorted and ranked by the analysis run.
// Numbered points keep the design's numbering from 1: Tempos[i] and PostoMediano[i] are plotted
// point i = 1..NumFalhas() (entry 0 unused); the listed rows are a plain list.
struct ConjuntoDados {
    std::vector<PontoDado> Pontos;  // the rows with a time, in grid order until the run sorts them
    std::int64_t TamAmostra = 0;    // N: units beyond the rows listed survived the largest time
    float VidaMinima = 0.0f;        // gamma: every time enters the statistics as its excess over it

    // What the run derives, one entry per failure row (never per unit) ascending in time: its
    // time, the median rank of its middle unit (where the Weibull paper marks it), its units, and
    // the sums of Y = ln ln 1/(1 - median rank) and Y^2 over its units, with which a regression
    // over the rows equals the one over the units listed one per row. A study with failures found
    // at inspections has no ranks: its points are Turnbull's estimate at the ends of its
    // intervals (SomaY and SomaYY then 0).
    std::vector<float> Tempos;
    std::vector<float> PostoMediano;
    std::vector<double> QuantFalhas;
    std::vector<double> SomaY, SomaYY;
    bool Intervalos = false;  // some failure was found at an inspection: maximum likelihood only

    int NumDados() const { return static_cast<int>(Pontos.size()); }
    int NumFalhas() const { return Tempos.empty() ? 0 : static_cast<int>(Tempos.size()) - 1; }
    // Units listed in the rows (the sum of their quantities) and the failed units among them.
    std::int64_t UnidadesListadas() const {
        std::int64_t n = 0;
        for (const PontoDado& p : Pontos) n += p.quantidade;
        return n;
    }
    std::int64_t FalhasListadas() const {
        std::int64_t n = 0;
        for (const PontoDado& p : Pontos)
            if (!p.suspensao) n += p.quantidade;
        return n;
    }
    // The units at the points (the failed units for ranked data; Turnbull's masses in units for
    // inspection data).
    double UnidadesFalhas() const {
        double n = 0;
        for (int i = 1; i <= NumFalhas(); ++i) n += Quantidade(i);
        return n;
    }
    // Units of point i; one where the run left no quantities (a data set set up by hand).
    bool Agrupado() const { return QuantFalhas.size() == Tempos.size() && SomaY.size() == Tempos.size(); }
    double Quantidade(int i) const { return Agrupado() ? QuantFalhas[static_cast<std::size_t>(i)] : 1.0; }
    bool operator==(const ConjuntoDados&) const = default;
};

enum class LimitesSobrevivencia : std::uint8_t { Postos, Fisher };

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

    // Where the survival limits come from: the rank bounds of the failures along the fitted
    // lines, or, for data with failures found at inspections (which have no ranks), the Fisher-
    // matrix bounds of the likelihood fit, from the covariance of (ln eta, ln beta) kept here.
    LimitesSobrevivencia Limites = LimitesSobrevivencia::Postos;
    double CovMuMu = 0.0, CovMuB = 0.0, CovBB = 0.0;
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
