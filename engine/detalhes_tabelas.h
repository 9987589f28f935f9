// The analysis details as text in one language: the one form that the details window shows and
// copies, the command line prints and the report's second page draws.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "detalhes.h"
#include "idioma.h"
#include "numeros.h"

namespace orv {

struct TabelaDetalhes {
    std::string titulo;
    std::vector<std::string> cabecalho;         // column heads; every column after the first holds numbers
    std::vector<std::vector<std::string>> linhas;  // as many cells as heads
    int destacada = -1;                         // the row of the fit the main window shows, or -1
    std::vector<std::string> notas;             // why a row has no numbers, one sentence each
    std::string motivo;                         // why the table has no rows (empty when it has)
};

// What the details are of: the study as the window shows it.
struct EstudoDetalhes {
    std::string titulo;
    std::string unidade;
};

// Everything the details say: the study (title, sample size, unit, minimum life), what the
// tables describe, then the tables.
struct DetalhesEscritos {
    std::vector<std::pair<std::string, std::string>> estudo;  // caption, value
    std::vector<std::string> avisos;                          // what is shown, one sentence each
    std::vector<TabelaDetalhes> tabelas;
};

// The details in one language: the methods side by side, bounds on the likelihood fit at the
// details' two-sided level, B-lives (the regression's too when the main window shows it), the
// other results (mean life, best minimum life) and, for Weibayes, its table at the run's one-sided
// level; each title with a level says it. Numbers in the general form of the result boxes
// (7 significant digits) with the given separator; η as measured from the minimum life; a part
// that could not be computed leaves its cells empty and says why in a note under its table.
DetalhesEscritos Escreve_Detalhes(const DetalhesAnalise& d, const EstudoDetalhes& estudo, Idioma idioma,
                                  char separador = SeparadorDecimal());

// The Weibayes table alone (the details' last table for a Weibayes study): its lower bounds
// one-sided at `confianca`; eta from the minimum life, the B-lives including it.
TabelaDetalhes Escreve_Weibayes(const Resultado<ResultadoWeibayes>& w, double vidaMinima, double confianca,
                                const std::string& unidade, Idioma idioma, char separador = SeparadorDecimal());

// The same with no analysis to describe: each table says there is none.
DetalhesEscritos Escreve_Sem_Detalhes(const EstudoDetalhes& estudo, Idioma idioma);

// Tab-separated text (the study's lines first, then what is shown, then each table with a title
// line, a head line, its rows and its notes, a blank line between parts; CR LF line ends), which
// spreadsheets paste as cells.
std::string Texto_Tabulado(const DetalhesEscritos& detalhes);

// Plain text with the columns lined up by characters, for a terminal: what is shown and the
// tables (the terminal has printed the study's lines already).
std::string Texto_Alinhado(const DetalhesEscritos& detalhes);

}  // namespace orv
