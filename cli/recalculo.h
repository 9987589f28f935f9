// A study read as Open reads it and recalculated silently, shared by the sub-commands.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "analise.h"
#include "detalhes.h"
#include "estudo.h"

namespace orv::cli {

struct EstudoRecalculado {
    Estudo estudo;
    Graficos g;
    CaixasResultado caixas;
};

// A study's path, or "-" for standard input.
inline constexpr const char* EntradaPadrao = "-";

// A data table (E_Tabela: a .csv or .tsv file) read as a study: its rows, the title given or its
// file name without the extension, the unit given or "Hs", the sample size the units of its rows,
// not calculated (so recalculated by maximum likelihood, without a life-period split). The
// table's failure, naming its line and reason, otherwise.
Resultado<Estudo> EstudoDeTabela(const std::string& caminho, const std::string& titulo = {},
                                 const std::string& unidade = {});

// Reads the study ("-": standard input; a data table as EstudoDeTabela reads it) and recalculates it with its stored options, or with the
// method and threshold given; why it could not be read or analysed otherwise. The rows it would
// not read as typed are told on standard error (after `origem`, when given, naming the study), and
// the run goes on with them as read.
// With Weibayes, `forma` (when given) is its shape and `confiancaWeibayes` the one-sided level of
// eta's lower bound.
Resultado<EstudoRecalculado> RecalculaEstudo(const std::string& caminho, const std::optional<MetodoEstimacao>& metodo,
                                             const std::optional<std::int16_t>& limite, const std::string& origem = {},
                                             const std::optional<float>& forma = std::nullopt,
                                             double confiancaWeibayes = 0.90);

// The command end of every sub-command: a failure as the lines it prints on standard error (each
// ended by a newline) and its exit code: ErroUso for a study that could not be read or options its
// data cannot take (regression or a split of inspection data), DadosRecusados for data the
// analysis refuses.
std::string LinhasFalha(const Falha& falha);
int SaidaFalha(const Falha& falha);
// The failure's lines on standard error; its exit code.
int TerminaComFalha(const Falha& falha);

// A study recalculated with its stored options and its survival rows and markers, as the window
// has it after a Refresh: what a chart or a report draws.
Resultado<EstudoRecalculado> RecalculaComSobrevivencia(const std::string& caminho);

// The analysis details of a recalculated study at a confidence level in (0, 1).
DetalhesAnalise DetalhesDoEstudo(const EstudoRecalculado& r, double confianca);

}  // namespace orv::cli
