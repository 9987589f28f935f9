// Sub-commands of orvanta-cli. Each takes the program's arguments as given (the sub-command
// first after the program's name) and returns the exit code.
#pragma once

#include <QStringList>

namespace orv::cli {

// Exit codes of the tool.
inline constexpr int Sucesso = 0;
inline constexpr int DadosRecusados = 1;
inline constexpr int ErroUso = 2;

int Analisar(const QStringList& argumentos);
int Grafico(const QStringList& argumentos);
int Relatorio(const QStringList& argumentos);
int Plano(const QStringList& argumentos);
int Comparar(const QStringList& argumentos);
int Importar(const QStringList& argumentos);

}  // namespace orv::cli
