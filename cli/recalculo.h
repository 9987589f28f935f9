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

// Reads the study and recalculates it with its stored options, or with the method and
// threshold given. On failure prints the reason on stderr and returns the exit code (ErroUso for
// a read error, DadosRecusados for data the analysis refuses); Sucesso otherwise.
int RecalculaEstudo(const std::string& caminho, const std::optional<std::string>& metodo,
                    const std::optional<std::int16_t>& limite, EstudoRecalculado& r);

// A study's path, or "-" for standard input.
inline constexpr const char* EntradaPadrao = "-";

// As RecalculaEstudo, "-" reading the study from standard input, with the reason returned in
// `erro` (lines ended by a newline, as RecalculaEstudo prints them) instead of printed. `origem`,
// when given, names the study in the warning about rows not read as typed.
int RecalculaEstudoQuieto(const std::string& caminho, const std::optional<std::string>& metodo,
                          const std::optional<std::int16_t>& limite, EstudoRecalculado& r, std::string& erro,
                          const std::string& origem = {});

// The analysis details of a recalculated study at a confidence level in (0, 1).
DetalhesAnalise DetalhesDoEstudo(const EstudoRecalculado& r, double confianca);

}  // namespace orv::cli
