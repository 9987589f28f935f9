// Argument walking and the helpers the sub-commands share.
#include "argumentos.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include <QGuiApplication>

#include "comandos.h"

namespace orv::cli {

bool PercorreArgumentos(const std::vector<std::string>& args, const RegrasArgumentos& regras,
                        const std::function<std::string(const std::string&, const std::string&)>& trata,
                        std::string& estudo, std::string& erro) {
    auto esta = [](const std::vector<std::string>& v, const std::string& a) {
        return std::find(v.begin(), v.end(), a) != v.end();
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (esta(regras.comValor, a)) {
            if (i + 1 >= args.size()) {
                erro = a + " needs a value";
                return false;
            }
            erro = trata(a, args[++i]);
        } else if (esta(regras.semValor, a)) {
            erro = trata(a, "");
        } else if (!a.empty() && a[0] == '-') {
            erro = "unknown option " + a;
        } else if (estudo.empty()) {
            estudo = a;
        } else {
            erro = std::string("only one study can be ") + regras.verbo;
        }
        if (!erro.empty()) return false;
    }
    if (estudo.empty()) erro = "no study given";
    return erro.empty();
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

std::unique_ptr<QGuiApplication> AplicacaoGrafica() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char nome[] = "orvanta-cli";
    static char* argv[] = {nome, nullptr};
    return std::make_unique<QGuiApplication>(argc, argv);
}

}  // namespace orv::cli
