// The analysis details as tables of text in one language: the one form that the details window
// shows and copies, the command line prints and the report's second page draws.
#pragma once

#include <string>
#include <vector>

#include "detalhes.h"
#include "numeros.h"

namespace orv {

struct TabelaDetalhes {
    std::string titulo;
    std::vector<std::string> cabecalho;         // column heads
    std::vector<std::vector<std::string>> linhas;  // as many cells as heads
    std::string motivo;                         // why the table has no rows (empty when it has)
};

// The tables: methods side by side, bounds on the likelihood fit at the details' level, B-lives
// and the other results (mean life, best minimum life). Numbers in the general form of the
// result boxes (7 significant digits) with the given separator; a part that could not be
// computed shows its reason in its first cell.
std::vector<TabelaDetalhes> Tabelas_Detalhes(const DetalhesAnalise& d, bool ingles,
                                             char separador = SeparadorDecimal());

// A reason of the engine in the interface's language.
std::string Motivo_Detalhes(const std::string& motivo, bool ingles);

// Tab-separated text (a title line, a head line, the rows, a blank line between tables; CR LF
// line ends), which spreadsheets paste as cells.
std::string Texto_Tabulado(const std::vector<TabelaDetalhes>& tabelas);

// Plain text with the columns lined up by characters, for a terminal.
std::string Texto_Alinhado(const std::vector<TabelaDetalhes>& tabelas);

}  // namespace orv
