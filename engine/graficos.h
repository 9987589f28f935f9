// The analysis state: one record shared by the engine, the windows, the charts, the study file
// and the report. Widths follow the design: float times and results, double colours and scales,
// 16-bit counts, one- and four-character flags and labels. Entry 0 of every array is unused.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "idioma.h"
#include "texto_fixo.h"

namespace orv {

inline constexpr int MaxDados = 200;     // data arrays hold entries 0..200
inline constexpr int MaxPeriodos = 3;    // period arrays hold entries 0..3
inline constexpr int MaxPostosTabela = 50;

// System colours are numbers with the top bit set, stored as signed 32-bit values.
inline constexpr double CorSistemaFundoJanela = -2147483643.0;  // &H80000005
inline constexpr double CorSistemaTextoJanela = -2147483640.0;  // &H80000008

struct Graficos {
    // The data set.
    std::array<float, MaxDados + 1> Tempos{};
    std::array<TextoFixo<4>, MaxDados + 1> Rotulos{};
    std::int16_t NumDados = 0;
    std::int16_t TamAmostra = 0;
    float VidaMinima = 0.0f;
    std::int16_t NumFalhas = 0;
    std::array<float, MaxDados + 1> PostoMediano{};

    // Results per life period: 1 infant mortality, 2 useful life, 3 wear-out.
    std::array<float, MaxPeriodos + 1> Beta{};
    std::array<float, MaxPeriodos + 1> Eta{};
    std::array<float, MaxPeriodos + 1> Pearson{};
    std::array<float, MaxPeriodos + 1> FimPeriodo{};
    std::array<float, MaxPeriodos + 1> TempoTransicao{};

    // The latest fit.
    float BetaAtual = 0.0f;
    float EtaAtual = 0.0f;
    float PearsonAtual = 0.0f;

    // Run options.
    TextoFixo<1> Calculado{"N"};
    TextoFixo<1> Metodo{"E"};
    std::int16_t LimitePearson = -1;
    TextoFixo<1> EscalasUsuario{"N"};

    // Reliability inputs.
    float TempoGarantia = 0.0f;
    float TempoVida = 0.0f;

    // Values of the running program.
    std::int16_t RespostaDialogo = 0;
    std::string ArquivoAtual;
    std::string DirDados;
    orv::Idioma Idioma = orv::Idioma::Ingles;
    std::int16_t NumCopias = 1;

    // Chart settings.
    double CorFundo = CorSistemaFundoJanela;
    double CorEixos = 0.0;
    double CorCurva = 255.0;
    double CorBarras = 65535.0;
    double WeibullIni = 0.0;
    double WeibullFim = 0.0;
    TextoFixo<1> MostraIC;  // blank until the first calculation
    double HistMin = 0.0;
    double HistMax = 0.0;
    std::int16_t HistClasses = 0;
    double EscalaFim = 0.0;

    // Chart rectangle handed to the chart procedures, in twips.
    std::int16_t X0 = 0, Y0 = 0, X1 = 0, Y1 = 0;

    bool eSuspensao(int i) const { return Rotulos[static_cast<std::size_t>(i)] == "SUSP"; }
};

}  // namespace orv
