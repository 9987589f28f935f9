// What the sub-commands share: their command lines read by QCommandLineParser (generated help,
// clear errors), small value checks, the usage lines, and the GUI application that drawing needs.
#pragma once

#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <QCommandLineParser>
#include <QStringList>

class QCoreApplication;

namespace orv::cli {

// The usage lines of every sub-command.
void Uso(std::FILE* saida);

// Text for standard output. A write that fails is remembered with its reason for Termina.
void Imprime(std::string_view texto);
// Where every run of the tool ends: standard output is flushed and checked. Output that did not
// reach it (a full disk, a closed descriptor) is a failure whatever the command returned:
// ErroUso, with the reason on standard error.
int Termina(int codigo);

// Arguments keep their bytes, so a file name that is not UTF-8 reaches the file system as it
// was typed: valid UTF-8 is decoded, every other byte b becomes the lone surrogate U+DC00 + b,
// which no decoded text holds, and BytesDeArgumento gives that byte back.
QString TextoDeArgumento(std::string_view bytes);
std::string BytesDeArgumento(const QString& texto);
// The program's arguments as the parsers take them, each through TextoDeArgumento.
QStringList Argumentos(int argc, char** argv);

// Reads a sub-command's line (the program's arguments, the sub-command first) with the options
// already added to `p`. --help prints the generated help and ends the program through Termina.
// Returns the study's path; nothing, with `erro` set, for an unknown option, a missing value,
// no study or more than one (`verbo` says what is done to it: "analysed", "drawn", "reported").
std::optional<std::string> LeLinhaComando(QCommandLineParser& p, const QStringList& argumentos, const char* verbo,
                                          std::string& erro);

// As LeLinhaComando for a command that takes one study or more; "-" (standard input) at most once.
std::optional<std::vector<std::string>> LeEstudos(QCommandLineParser& p, const QStringList& argumentos,
                                                  std::string& erro);

// A positional argument of a sub-command, for the generated help: its name, description and
// syntax ("STUDY").
struct Posicional {
    QString nome, descricao, sintaxe;
};
// Reads a sub-command's line with its options already added to `p`: the help option, the
// sub-command and then the positional arguments described are added, the line parsed, and
// --help prints the generated help and ends the program through Termina. Returns the positional
// arguments given after the sub-command (any number); nothing, with `erro` set, for an unknown
// option or a missing value.
std::optional<QStringList> LeComando(QCommandLineParser& p, const QStringList& argumentos,
                                     const std::vector<Posicional>& posicionais, std::string& erro);

// A number as an option takes it: the whole text, a point as the decimal separator, finite.
std::optional<double> Numero(const std::string& texto);

// An option's value as UTF-8 text.
std::string Valor(const QCommandLineParser& p, const QString& opcao);
// An option's value that names a file: the bytes given.
std::string Caminho(const QCommandLineParser& p, const QString& opcao);

// --details and --confidence C, shared by analyse and report: added to `p` by AdicionaDetalhes,
// read by LeDetalhes after parsing. The level is a number strictly between 0 and 1 (point as the
// decimal separator); 0.90 by default, the level of the survival limits.
struct OpcoesDetalhes {
    bool pedidos = false;
    double confianca = 0.90;
};
// With `weibayes`, the level is also that of the Weibayes lower bounds, and may come without
// --details when `semDetalhes` says the command asked for Weibayes.
void AdicionaDetalhes(QCommandLineParser& p, bool weibayes = false);
bool LeDetalhes(const QCommandLineParser& p, OpcoesDetalhes& o, std::string& erro, bool semDetalhes = false);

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
