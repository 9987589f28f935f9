// The calculation workflow without its window: the grid and the input boxes are read into the
// analysis state, checked, analysed; the survival rows follow for the warranty and life times.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "analise.h"
#include "estudo.h"

namespace orv {

inline constexpr const char* MsgAmostraPt = "Tam. da amostra invalido";
inline constexpr const char* MsgAmostraEn = "( Invalid Sample size )";
inline constexpr const char* MsgVidaMinimaPt = "Vida mínima >= Primeira falha";
inline constexpr const char* MsgVidaMinimaEn = "( Minimum Life >= First Fault )";

struct EntradaCalculo {
    std::vector<LinhaGrade> grade;  // the grid's data rows in order
    std::string TxtAmostra;
    std::string VidaMin;
};

// Clears the period results and the result table, reads the input, checks it and runs the
// analysis; then sets the default scales unless told to keep them. True when results exist.
// More than 200 rows with a time, or a sample size above 200, are refused with the sample-size
// message: the arrays of the analysis state hold 200 points.
bool Calcular(Graficos& g, const EntradaCalculo& entrada, bool manterEscalas, CaixasResultado& caixas,
              Interacao& ui);

// Every data point Calcular reads from the input (time above 0; "SUSP" marks a suspension),
// sorted by time: the list the likelihood step and the analysis details take.
std::vector<PontoDado> Pontos_Da_Entrada(const EntradaCalculo& entrada);

// The survival rows of a refresh: warranty first, then specified life, each only when its
// time is above 0. Returns the rows computed.
struct Sobrevivencias {
    std::optional<LinhaConfiabilidade> garantia;
    std::optional<LinhaConfiabilidade> vida;
};
Sobrevivencias Atualiza_Sobrevivencia(Graficos& g, const std::string& TxtGarantia, const std::string& TxtVida,
                                      CaixasResultado& caixas,
                                      const std::string& caminhoTabela = CaminhoTabelaPostos());

// The label as stored: upper case, leading blanks removed, first four characters.
std::string RotuloArmazenado(const std::string& celula);

}  // namespace orv
