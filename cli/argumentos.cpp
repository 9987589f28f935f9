// Command lines of the sub-commands and the helpers they share.
#include "argumentos.h"

#include <cctype>
#include <charconv>
#include <cstdio>

#include <QCoreApplication>
#include <QGuiApplication>

#include "comandos.h"

namespace orv::cli {

void Uso(std::FILE* saida) {
    std::fputs(
        "usage: orvanta-cli analyse STUDY... [--method mle|regression] [--threshold N|none]\n"
        "                                  [--warranty T] [--life T] [--json] [--details [--confidence C]]\n"
        "       orvanta-cli chart STUDY --chart survivor|weibull|histogram|hazard|all -o FILE.png|FILE.pdf [--width PX]\n"
        "       orvanta-cli report STUDY -o FILE.pdf [--language en|pt] [--copies N] [--details [--confidence C]]\n"
        "       orvanta-cli --help | --version | COMMAND --help\n",
        saida);
}

namespace {

// The positional arguments after the sub-command; nothing, with `erro` set, for a wrong line.
std::optional<QStringList> Posicionais(QCommandLineParser& p, const QStringList& argumentos, bool varios,
                                       std::string& erro) {
    const QCommandLineOption ajuda = p.addHelpOption();
    // The sub-command is the first positional argument, so the generated help names it.
    p.addPositionalArgument(argumentos.value(1), QStringLiteral("The command."), argumentos.value(1));
    if (varios)
        p.addPositionalArgument(QStringLiteral("studies"),
                                QStringLiteral("One or more study files (.orv); - reads one from standard input."),
                                QStringLiteral("STUDY..."));
    else
        p.addPositionalArgument(QStringLiteral("study"),
                                QStringLiteral("The study file (.orv); - reads it from standard input."),
                                QStringLiteral("STUDY"));
    if (!p.parse(argumentos)) {
        erro = p.errorText().toStdString();
        return std::nullopt;
    }
    if (p.isSet(ajuda)) p.showHelp(Sucesso);
    QStringList posicionais = p.positionalArguments();
    posicionais.removeFirst();
    if (posicionais.isEmpty()) {
        erro = "no study given";
        return std::nullopt;
    }
    return posicionais;
}

}  // namespace

std::optional<std::string> LeLinhaComando(QCommandLineParser& p, const QStringList& argumentos, const char* verbo,
                                          std::string& erro) {
    const std::optional<QStringList> estudos = Posicionais(p, argumentos, false, erro);
    if (!estudos) return std::nullopt;
    if (estudos->size() > 1) {
        erro = std::string("only one study can be ") + verbo;
        return std::nullopt;
    }
    return estudos->constFirst().toStdString();
}

std::optional<std::vector<std::string>> LeEstudos(QCommandLineParser& p, const QStringList& argumentos,
                                                  std::string& erro) {
    const std::optional<QStringList> estudos = Posicionais(p, argumentos, true, erro);
    if (!estudos) return std::nullopt;
    if (estudos->count(QStringLiteral("-")) > 1) {
        erro = "standard input (-) can be read only once";
        return std::nullopt;
    }
    std::vector<std::string> r;
    r.reserve(static_cast<std::size_t>(estudos->size()));
    for (const QString& e : *estudos) r.push_back(e.toStdString());
    return r;
}

std::string Valor(const QCommandLineParser& p, const QString& opcao) { return p.value(opcao).toStdString(); }

void AdicionaDetalhes(QCommandLineParser& p) {
    p.addOption(QCommandLineOption(QStringLiteral("details"),
                                   QStringLiteral("Add the analysis details: the estimation methods side by side, "
                                                  "bounds of the likelihood fit, B-lives, mean life and the best "
                                                  "minimum life.")));
    p.addOption(QCommandLineOption(QStringLiteral("confidence"),
                                   QStringLiteral("Two-sided level of the details' bounds, between 0 and 1 "
                                                  "(default 0.9)."),
                                   QStringLiteral("C")));
}

bool LeDetalhes(const QCommandLineParser& p, OpcoesDetalhes& o, std::string& erro) {
    o.pedidos = p.isSet(QStringLiteral("details"));
    if (!p.isSet(QStringLiteral("confidence"))) return true;
    const std::string v = Valor(p, QStringLiteral("confidence"));
    double c = 0.0;
    const auto [fim, ec] = std::from_chars(v.data(), v.data() + v.size(), c);
    if (ec != std::errc() || fim != v.data() + v.size() || !(c > 0.0 && c < 1.0)) {
        erro = "--confidence takes a number between 0 and 1, such as 0.95";
        return false;
    }
    if (!o.pedidos) {
        erro = "--confidence goes with --details";
        return false;
    }
    o.confianca = c;
    return true;
}

int ErroDeUso(const std::string& erro) {
    std::fprintf(stderr, "orvanta-cli: %s\n", erro.c_str());
    Uso(stderr);
    return ErroUso;
}

std::optional<int> InteiroEntre(const std::string& texto, int minimo, int maximo) {
    if (texto.empty() || texto.size() > 9 || texto.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    const int n = std::stoi(texto);
    if (n < minimo || n > maximo) return std::nullopt;
    return n;
}

bool TerminaEm(const std::string& caminho, const std::string& extensao) {
    if (caminho.size() <= extensao.size()) return false;
    std::string fim = caminho.substr(caminho.size() - extensao.size());
    for (char& c : fim) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return fim == extensao;
}

std::unique_ptr<QCoreApplication> Aplicacao(int& argc, char** argv, bool grafica) {
    if (!grafica) return std::make_unique<QCoreApplication>(argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    return std::make_unique<QGuiApplication>(argc, argv);
}

}  // namespace orv::cli
