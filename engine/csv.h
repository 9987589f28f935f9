// Data tables from other programs: CSV or TSV with a header row naming the columns. The rows become
// grid rows, so a table and a typed grid are analysed alike; a row that would be misread is refused
// with its line and reason, and then no row is taken.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "estudo.h"
#include "resultado.h"

namespace orv {

// The most bytes a data table may hold: a million rows of field data with room to spare.
inline constexpr std::size_t TamanhoMaximoTabela = 128u * 1024u * 1024u;

// The header names each column once, in any order and any case: "time"/"tempo" (required),
// "state"/"estado" (F failed, S suspended; blank F), "qty"/"quantity"/"quant"/"quantidade" (a whole
// number >= 1; blank 1), "from"/"desde" (a failure found at an inspection: the last time the unit was
// seen working, 0 up to below the time; blank an exact time). Fields are separated by the first of
// tab, semicolon or comma that the header holds; a field may be quoted ("..." with "" for a quote).
// Times and From times are decimal numbers with a point (an optional sign, digits with at most one
// point, an optional exponent e or E; blanks around a cell are dropped); a quantity is digits, a
// whole number from 1 to MaxUnidades, and the units of all rows together at most MaxUnidades.
// Blank lines are skipped; a UTF-8 byte-order mark is ignored.
// Suspensions come back labelled "SUSP", as the grid marks them.
Resultado<LinhasDaGrade> Le_Tabela_Texto(std::string_view conteudo);

// The file at caminho, read as every input file is (bounded, never blocking).
Resultado<LinhasDaGrade> Le_Tabela(const std::string& caminho);

// A path that names a data table rather than a study: ".csv" or ".tsv" in any case.
bool E_Tabela(std::string_view caminho);

// The title a table gets when none is given: its file name without the folder and the last
// extension ("pump fleet.2024" for ".../pump fleet.2024.csv").
std::string Titulo_Da_Tabela(const std::string& caminho);

// A table's rows as a new study, the one assembly that the window's Import and the command line
// share: the title and the unit (blank: "Hs") as a study line holds them (TextoDeUmaLinha: a
// control character becomes a blank, so the study written reads back), the sample size the units
// of the rows, not calculated.
Estudo Estudo_Da_Tabela(LinhasDaGrade linhas, const std::string& titulo, const std::string& unidade = {});

}  // namespace orv
