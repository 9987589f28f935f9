// Reading and writing the settings file.
#include "configuracoes.h"

#include <cstdlib>
#include <iterator>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "arquivos.h"
#include "numeros.h"
#include "versao.h"

namespace orv {
namespace {

// Comma- or line-separated fields; leading blanks skipped, trailing blanks of a plain field
// dropped, a field opening with a double quote runs to the closing quote.
std::vector<std::string> Campos(const std::string& s, std::size_t quantos) {
    std::vector<std::string> campos;
    std::size_t i = 0;
    while (campos.size() < quantos && i < s.size()) {
        while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
        std::string campo;
        if (i < s.size() && s[i] == '"') {
            const std::size_t fecha = s.find('"', i + 1);
            campo = s.substr(i + 1, (fecha == std::string::npos ? s.size() : fecha) - i - 1);
            i = fecha == std::string::npos ? s.size() : fecha + 1;
            while (i < s.size() && s[i] != ',' && s[i] != '\r' && s[i] != '\n') ++i;
        } else {
            while (i < s.size() && s[i] != ',' && s[i] != '\r' && s[i] != '\n') campo += s[i++];
            while (!campo.empty() && (campo.back() == ' ' || campo.back() == '\t')) campo.pop_back();
        }
        // One separator: a comma, or a line end (CR LF counts once).
        if (i < s.size() && s[i] == ',') ++i;
        else {
            if (i < s.size() && s[i] == '\r') ++i;
            if (i < s.size() && s[i] == '\n') ++i;
        }
        campos.push_back(campo);
    }
    return campos;
}

std::optional<int> Indice(const std::string& campo, int maximo) {
    if (campo.empty()) return std::nullopt;
    const auto v = ArredondaInteiro(Val(campo.substr(campo.size() - 1)));
    if (!v || *v < 0 || *v > maximo) return std::nullopt;
    return *v;
}

bool PastaGravavel(const std::string& pasta, const std::string& arquivo) {
    if (::access(pasta.c_str(), W_OK) != 0) return false;
    return ::access(arquivo.c_str(), F_OK) != 0 || ::access(arquivo.c_str(), W_OK) == 0;
}

std::string NumeroLinha(int v) { return v < 0 ? std::to_string(v) : " " + std::to_string(v); }

// A folder the reading rule would change as a plain field: one with a comma or a line break, a
// blank at either end, or a double quote at the start.
bool PrecisaAspas(const std::string& pasta) {
    if (pasta.empty()) return false;
    const auto branco = [](char c) { return c == ' ' || c == '\t'; };
    return pasta.find_first_of(",\r\n") != std::string::npos || branco(pasta.front()) || branco(pasta.back()) ||
           pasta.front() == '"';
}

// The folder line: plain when the reading rule keeps it as it is, otherwise in double quotes. A
// quoted field has no way to hold a double quote, so a folder that needs the quotes and holds one
// is replaced by its nearest parent that can be written (the root at worst).
std::string LinhaPasta(std::string pasta) {
    while (PrecisaAspas(pasta) && pasta.find('"') != std::string::npos) {
        std::size_t fim = pasta.size();
        while (fim > 1 && pasta[fim - 1] == '/') --fim;
        const std::size_t barra = pasta.rfind('/', fim - 1);
        pasta = barra == std::string::npos ? std::string() : pasta.substr(0, barra + 1);
    }
    return PrecisaAspas(pasta) ? '"' + pasta + '"' : pasta;
}

// One line of the file: an index into a list (the line starts with the list's caption; the index
// is its last character, at most `maximo`), or a folder. The reader and the writer walk this list.
struct CampoConfiguracoes {
    const char* legenda;
    int maximo;
    int (*indice)(const Configuracoes&);
    void (*poeIndice)(Configuracoes&, int);
    std::string Configuracoes::*pasta;
};
constexpr CampoConfiguracoes CamposConfiguracoes[] = {
    {"Language =", 1, [](const Configuracoes& c) { return c.idioma == Idioma::Ingles ? 0 : 1; },
     [](Configuracoes& c, int v) { c.idioma = v == 0 ? Idioma::Ingles : Idioma::Portugues; }, nullptr},
    {"Graphics =", 3, [](const Configuracoes& c) { return c.grafico; }, [](Configuracoes& c, int v) { c.grafico = v; },
     nullptr},
    {nullptr, 0, nullptr, nullptr, &Configuracoes::DirDados},
};

}  // namespace

std::string PastaDoPrograma() {
    char buf[4096];
    const ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
    std::string p = n > 0 ? std::string(buf, static_cast<std::size_t>(n)) : std::string("./x");
    return p.substr(0, p.rfind('/') + 1);
}

bool Instalado(const std::string& pastaPrograma) {
    const std::string aoLado = pastaPrograma + "ICLI.PDR";
    const std::string instalado = pastaPrograma + ORVANTA_DADOS_RELATIVO "/ICLI.PDR";
    return ::access(aoLado.c_str(), F_OK) != 0 && ::access(instalado.c_str(), F_OK) == 0;
}

std::string CaminhoConfiguracoes() { return CaminhoConfiguracoesDe(PastaDoPrograma()); }

std::string CaminhoConfiguracoesDe(const std::string& pasta) {
    const std::string aoLado = pasta + "Orv62.ini";
    // An installed program's folder is the system's (/usr/bin), writable by root alone: its
    // settings are each user's, never a file planted beside the programs.
    if (!Instalado(pasta) && PastaGravavel(pasta, aoLado)) return aoLado;
    std::string base;
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg == '/') base = xdg;
    else if (const char* home = std::getenv("HOME"); home && *home) base = std::string(home) + "/.config";
    else return aoLado;
    const std::string dir = base + "/orvanta";
    ::mkdir(base.c_str(), 0700);
    ::mkdir(dir.c_str(), 0700);
    return dir + "/Orv62.ini";
}

Resultado<Configuracoes> Le_Configuracoes_Texto(const std::string& conteudo) {
    const Falha incompleta(CodigoFalha::ConfiguracoesIncompletas, {"the settings"});
    if (conteudo.size() > TamanhoMaximoConfiguracoes) return incompleta;
    const std::vector<std::string> campos = Campos(conteudo, std::size(CamposConfiguracoes));
    if (campos.size() < std::size(CamposConfiguracoes)) return incompleta;
    Configuracoes c;
    for (std::size_t i = 0; i < campos.size(); ++i) {
        const CampoConfiguracoes& campo = CamposConfiguracoes[i];
        if (campo.pasta) {
            c.*campo.pasta = campos[i];
        } else {
            const auto v = Indice(campos[i], campo.maximo);
            if (!v) return incompleta;
            campo.poeIndice(c, *v);
        }
    }
    return c;
}

Resultado<Configuracoes> Le_Configuracoes(const std::string& caminho) {
    const Resultado<std::string> arquivo = Le_Arquivo(caminho, TamanhoMaximoConfiguracoes);
    if (!arquivo) return arquivo.falha();
    Resultado<Configuracoes> c = Le_Configuracoes_Texto(*arquivo);
    if (!c) return Falha(CodigoFalha::ConfiguracoesIncompletas, {caminho});
    return c;
}

std::string Texto_Configuracoes(const Configuracoes& c) {
    std::string texto;
    for (const CampoConfiguracoes& campo : CamposConfiguracoes)
        texto += (campo.pasta ? LinhaPasta(c.*campo.pasta) : campo.legenda + NumeroLinha(campo.indice(c))) + "\r\n";
    return texto;
}

Resultado<void> Grava_Configuracoes(const std::string& caminho, const Configuracoes& c) {
    const std::string texto = Texto_Configuracoes(c);
    // A file this long could not be read back.
    if (texto.size() > TamanhoMaximoConfiguracoes) return Falha(CodigoFalha::ConfiguracoesPastaLonga, {caminho});
    return Grava_Arquivo(caminho, texto);
}

}  // namespace orv
