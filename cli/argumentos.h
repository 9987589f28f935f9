// What the sub-commands share: walking their arguments (options with a value, bare flags, one
// study path), small value checks, and the GUI application that drawing needs.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QGuiApplication;

namespace orv::cli {

struct RegrasArgumentos {
    std::vector<std::string> comValor;  // options followed by their value
    std::vector<std::string> semValor;  // bare flags
    const char* verbo;                  // "analysed", "drawn", "reported": for the one-study message
};

// Calls trata(option, value) for each option in order (value empty for a flag); trata returns
// an error text, empty when the value is good. The single positional argument is the study.
// False with erro set on the first problem, including a missing study.
bool PercorreArgumentos(const std::vector<std::string>& args, const RegrasArgumentos& regras,
                        const std::function<std::string(const std::string&, const std::string&)>& trata,
                        std::string& estudo, std::string& erro);

// Reports a wrong command line with the usage lines; returns the exit code for it.
int ErroDeUso(const std::string& erro);

// A whole number written with digits only, inside [minimo, maximo].
std::optional<int> InteiroEntre(const std::string& texto, int minimo, int maximo);

// The path ends in the extension (".pdf"), in any letter case, after a non-empty name.
bool TerminaEm(const std::string& caminho, const std::string& extensao);

// Fonts and painting need a GUI application, never a window: offscreen unless a platform is set.
std::unique_ptr<QGuiApplication> AplicacaoGrafica();

}  // namespace orv::cli
