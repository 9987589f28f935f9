// The program's own options, answered before any window exists (so they work without a
// display): --help and --version.
#pragma once

#include <cstdio>
#include <optional>

namespace orv {

// The help text of `orvanta --help`, the options its manual page describes.
extern const char* const AjudaPrograma;

// When an argument before "--" is -h/--help or -v/--version, prints the help or the version on
// `saida` and returns the exit status; nothing otherwise (the window starts).
std::optional<int> RespondeOpcoes(int argc, const char* const* argv, std::FILE* saida = stdout);

}  // namespace orv
