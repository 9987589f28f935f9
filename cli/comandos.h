// Sub-commands of orvanta-cli.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

namespace orv::cli {

// Exit codes of the tool.
inline constexpr int Sucesso = 0;
inline constexpr int DadosRecusados = 1;
inline constexpr int ErroUso = 2;

int Analisar(const std::vector<std::string>& args);
int Grafico(const std::vector<std::string>& args);
int Relatorio(const std::vector<std::string>& args);

void Uso(std::FILE* saida);

}  // namespace orv::cli
