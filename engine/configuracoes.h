// The settings file Orv62.ini: language index, chart index and data folder, three lines.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "resultado.h"
#include "idioma.h"

namespace orv {

struct Configuracoes {
    Idioma idioma = Idioma::Ingles;  // stored as the language list's index: 0 English, 1 Portuguese
    int grafico = 1;                 // index of the chart list: 0 survivor .. 3 hazard
    std::string DirDados;
    bool operator==(const Configuracoes&) const = default;
};

// Where the settings live: beside a program run from its build or a copied folder (the rank table
// beside it) when that folder can be written; otherwise, and always for an installed program (the
// rank table in the installed data folder), in the user's configuration folder ($XDG_CONFIG_HOME or
// ~/.config, under orvanta/), so settings are each user's and are not lost.
std::string CaminhoConfiguracoes();
std::string CaminhoConfiguracoesDe(const std::string& pastaPrograma);  // pastaPrograma ends with '/'
// A program installed with its data folder: the rank table not beside it but where the package puts it.
bool Instalado(const std::string& pastaPrograma);
std::string PastaDoPrograma();  // ends with '/'

// Two short lines and a folder path (at most 4096 bytes on Linux): a file larger than this is
// not a settings file, and reading stops here.
inline constexpr std::size_t TamanhoMaximoConfiguracoes = 16 * 1024;

// The three fields of the file; a failure when the file is missing, is not a regular file, is
// larger than TamanhoMaximoConfiguracoes, a field is missing or an index is one that its list does
// not accept.
Resultado<Configuracoes> Le_Configuracoes(const std::string& caminho);
Resultado<Configuracoes> Le_Configuracoes_Texto(const std::string& conteudo);

// The three lines; a folder that the reading rule would cut or trim is written in double quotes.
std::string Texto_Configuracoes(const Configuracoes& c);
// Writes the file through a GravacaoSegura; a failure when it could not be written (the old file
// untouched then).
Resultado<void> Grava_Configuracoes(const std::string& caminho, const Configuracoes& c);

}  // namespace orv
