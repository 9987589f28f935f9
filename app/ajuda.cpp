// The program's --help and --version.
#include "ajuda.h"

#include <cstring>

#include "versao.h"

namespace orv {

// Holds the help text and scans the command line for the options that end the program at once,
// printing the answer and returning 0, or returning nothing.
const char* const AjudaPrograma =
    "Usage: orvanta [OPTION]... [STUDY]\n"
    "Weibull life-data analysis: opens the main window, with the study file (.orv) when one is named.\n"
    "\n"
    "Options:\n"
    "  -h, --help     Show this help and exit.\n"
    "  -v, --version  Show the version and exit.\n"
    "  --             End of the options: the next argument is the study, even when it starts with -.\n"
    "\n"
    "Qt's own options (such as -platform, -style and -reverse) are also taken.\n"
    "orvanta-cli analyses studies, draws charts and writes reports without a window.\n";

std::optional<int> RespondeOpcoes(int argc, const char* const* argv, std::FILE* saida) {
    // Starts at 1 to skip the program's name. The first match wins, so `-v -h` prints the version
    // alone.
    for (int i = 1; i < argc; ++i) {
        const char* a = argv[i];
        // After `--`, `-h` is a study's name.
        if (std::strcmp(a, "--") == 0) break;
        if (std::strcmp(a, "-h") == 0 || std::strcmp(a, "--help") == 0) {
            std::fputs(AjudaPrograma, saida);
            return 0;
        }
        if (std::strcmp(a, "-v") == 0 || std::strcmp(a, "--version") == 0) {
            std::fputs("orvanta " ORVANTA_VERSAO "\n", saida);
            return 0;
        }
    }
    return std::nullopt;
}

}  // namespace orv
