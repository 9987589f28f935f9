// The calculation workflow without its window: the grid and the input boxes are read into the
// analysis state, checked, analysed; the survival rows follow for the warranty and life times.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "analise.h"
#include "estudo.h"
#include "idioma.h"
#include "numeros.h"

namespace orv {

struct EntradaCalculo {
    LinhasDaGrade grade;  // the grid's data rows in order
    std::string TxtAmostra;
    std::string VidaMin;
};

// Clears the period results and the result table, reads the input, checks it and runs the
// analysis; then sets the default scales unless told to keep them. Success when results exist.
// No row with a time is refused first (SemTempos), then the first row whose quantity or From cell
// is bad (its number and why); a sample size below 1, above MaxUnidades or below the units of the
// rows gets a sample-size failure. Rows and units have no other limit.
Resultado<void> Calcular(Graficos& g, const EntradaCalculo& entrada, bool manterEscalas, CaixasResultado& caixas,
                         Interacao& ui);

// A non-empty grid row that Calcular skips or reads only in part.
enum class LeituraLinha {
    SemTempo,       // a label without a time: skipped
    NaoNumero,      // the time is not a number: skipped
    ForaDoAlcance,  // a number no float holds: skipped
    NaoPositivo,    // 0 or below: skipped
    EmParte,        // read up to a character that is not part of a number ("12a" as 12)
};
struct LinhaNaoLida {
    int linha = 0;       // grid row, from 1
    std::string texto;   // the time as typed; the label for SemTempo
    LeituraLinha leitura = LeituraLinha::NaoNumero;
    float valor = 0.0f;  // what an EmParte row is read as
};

// The rows of the input that Calcular does not read as typed, in grid order; the window asks
// before it fits, the command-line tool warns.
std::vector<LinhaNaoLida> Linhas_Nao_Lidas(const EntradaCalculo& entrada);

// Those rows told in one language: a line each for the first `mostradas`, then how many more.
std::string Texto_Linhas_Nao_Lidas(const std::vector<LinhaNaoLida>& linhas, Idioma idioma, std::size_t mostradas = 10,
                                   char separador = SeparadorDecimal());

// The data points of the input in grid order (time above 0; "SUSP" marks a suspension; a quantity,
// blank 1, a whole number from 1 to MaxUnidades; a From time, blank for an exact failure, 0 or
// more and below the time, on failures only), or the first row that breaks those rules, by its
// number in the grid and why.
Resultado<std::vector<PontoDado>> Le_Pontos(const EntradaCalculo& entrada);

// Every data point Calcular reads from the input, sorted by time: the list the likelihood step and
// the analysis details take (rows that Le_Pontos refuses left out).
std::vector<PontoDado> Pontos_Da_Entrada(const EntradaCalculo& entrada);

// The survival rows of a refresh: the two times into the run options, then the warranty row and
// the specified-life row, each only when its time is above 0. Returns the rows computed.
struct Sobrevivencias {
    std::optional<LinhaConfiabilidade> garantia;
    std::optional<LinhaConfiabilidade> vida;
};
Sobrevivencias Atualiza_Sobrevivencia(const ConjuntoDados& d, const ResultadosAjuste& r, OpcoesCalculo& o,
                                      const std::string& TxtGarantia, const std::string& TxtVida, CaixasResultado& caixas,
                                      const std::string& caminhoTabela = CaminhoTabelaPostos());

// The label as stored: upper case, leading blanks removed, first four characters.
std::string RotuloArmazenado(const std::string& celula);

}  // namespace orv
