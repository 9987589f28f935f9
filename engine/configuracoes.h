// The settings file Orv62.ini: language index, chart index and data folder, three lines.
#pragma once

#include <optional>
#include <string>

namespace orv {

struct Configuracoes {
    int idioma = 0;   // index of the language list: 0 English, 1 Portuguese
    int grafico = 1;  // index of the chart list: 0 survivor .. 3 hazard
    std::string DirDados;
};

// Where the settings live: beside the program when that folder can be written, otherwise in the
// user's configuration folder ($XDG_CONFIG_HOME or ~/.config, under orvanta/), so settings of an
// installed program are not lost.
std::string CaminhoConfiguracoes();
std::string PastaDoPrograma();  // ends with '/'

// The three fields of the file, or nothing when the file is missing, a field is missing or an
// index is one that its list does not accept.
std::optional<Configuracoes> Le_Configuracoes(const std::string& caminho);
std::optional<Configuracoes> Le_Configuracoes_Texto(const std::string& conteudo);

std::string Texto_Configuracoes(const Configuracoes& c);
// Writes the file (through a temporary file renamed over it); false when it could not be written.
bool Grava_Configuracoes(const std::string& caminho, const Configuracoes& c);

}  // namespace orv
