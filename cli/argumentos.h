// What the sub-commands share: their command lines read by QCommandLineParser (generated help,
// clear errors), small value checks, the usage lines, and the GUI application that drawing needs.
#pragma once

#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QCommandLineParser>
#include <QStringList>

class QCoreApplication;

namespace orv::cli {

// The usage lines of every sub-command.
void Uso(std::FILE* saida);

// Reads a sub-command's line (the program's arguments as given, the sub-command first) with the
// options already added to `p`. --help prints the generated help and ends the program. Returns
// the study's path; nothing, with `erro` set, for an unknown option, a missing value, no study
// or more than one (`verbo` says what is done to it: "analysed", "drawn", "reported").
std::optional<std::string> LeLinhaComando(QCommandLineParser& p, const QStringList& argumentos, const char* verbo,
                                          std::string& erro);

// As LeLinhaComando for a command that takes one study or more; "-" (standard input) at most once.
std::optional<std::vector<std::string>> LeEstudos(QCommandLineParser& p, const QStringList& argumentos,
                                                  std::string& erro);

// An option's value as UTF-8 text.
std::string Valor(const QCommandLineParser& p, const QString& opcao);

// --details and --confidence C, shared by analyse and report: added to `p` by AdicionaDetalhes,
// read by LeDetalhes after parsing. The level is a number strictly between 0 and 1 (point as the
// decimal separator); 0.90 by default, the level of the survival limits.
struct OpcoesDetalhes {
    bool pedidos = false;
    double confianca = 0.90;
};
void AdicionaDetalhes(QCommandLineParser& p);
bool LeDetalhes(const QCommandLineParser& p, OpcoesDetalhes& o, std::string& erro);

// Reports a wrong command line with the usage lines; returns the exit code for it.
int ErroDeUso(const std::string& erro);

// A whole number written with digits only, inside [minimo, maximo].
std::optional<int> InteiroEntre(const std::string& texto, int minimo, int maximo);

// The path ends in the extension (".pdf"), in any letter case, after a non-empty name.
bool TerminaEm(const std::string& caminho, const std::string& extensao);

// The application object a sub-command needs: drawing needs a GUI application (never a window,
// offscreen unless a platform is set), the analysis only Qt Core.
std::unique_ptr<QCoreApplication> Aplicacao(int& argc, char** argv, bool grafica);

}  // namespace orv::cli
