// orvanta-cli: batch analysis of Orvanta studies.
#include <clocale>
#include <cstdio>
#include <string>
#include <vector>

#include "comandos.h"

namespace orv::cli {

void Uso(std::FILE* saida) {
    std::fputs(
        "usage: orvanta-cli analyse STUDY [--method mle|regression] [--threshold N|none]\n"
        "                               [--warranty T] [--life T] [--json]\n"
        "       orvanta-cli chart STUDY --chart survivor|weibull|histogram|hazard|all -o FILE.png|FILE.pdf [--width PX]\n"
        "       orvanta-cli report STUDY -o FILE.pdf [--language en|pt] [--copies N]\n"
        "       orvanta-cli --help | --version\n",
        saida);
}

}  // namespace orv::cli

int main(int argc, char** argv) {
    // Result texts use the user's decimal separator, as the main window does.
    std::setlocale(LC_ALL, "");
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty()) {
        orv::cli::Uso(stderr);
        return orv::cli::ErroUso;
    }
    const std::string& comando = args[0];
    if (comando == "--help" || comando == "-h") {
        orv::cli::Uso(stdout);
        return orv::cli::Sucesso;
    }
    if (comando == "--version") {
        std::printf("orvanta-cli %s\n", ORVANTA_VERSAO);
        return orv::cli::Sucesso;
    }
    const std::vector<std::string> resto(args.begin() + 1, args.end());
    if (comando == "analyse" || comando == "analyze") return orv::cli::Analisar(resto);
    if (comando == "chart") return orv::cli::Grafico(resto);
    if (comando == "report") return orv::cli::Relatorio(resto);
    std::fprintf(stderr, "orvanta-cli: unknown command '%s'\n", comando.c_str());
    orv::cli::Uso(stderr);
    return orv::cli::ErroUso;
}
