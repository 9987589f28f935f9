// CSV and TSV data tables read into grid rows.
#include "csv.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>

#include "arquivos.h"
#include "numeros.h"

namespace orv {
namespace {

enum class Coluna { Tempo, Estado, Quantidade, Desde };

std::string Minusculas(std::string_view s) {
    std::string r(s);
    for (char& c : r) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return r;
}

std::string_view Aparado(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

std::optional<Coluna> ColunaDoNome(std::string_view nome) {
    const std::string n = Minusculas(Aparado(nome));
    if (n == "time" || n == "tempo") return Coluna::Tempo;
    if (n == "state" || n == "estado") return Coluna::Estado;
    if (n == "qty" || n == "quantity" || n == "quant" || n == "quant." || n == "quantidade") return Coluna::Quantidade;
    if (n == "from" || n == "desde") return Coluna::Desde;
    return std::nullopt;
}

// The lines of the text, any of LF, CR LF and CR ending them, each with its number from 1. A
// quoted field may hold a line end, so a record can span lines.
class Linhas {
public:
    explicit Linhas(std::string_view t) : t_(t) {}
    bool fim() const { return i_ >= t_.size(); }
    int numero() const { return numero_; }

    // The next record's fields; nothing when a quote is left open at the end of the text.
    std::optional<std::vector<std::string>> Registro(char sep) {
        std::vector<std::string> campos(1);
        ++numero_;
        bool aspas = false;
        while (i_ < t_.size()) {
            const char c = t_[i_++];
            if (aspas) {
                if (c == '"') {
                    if (i_ < t_.size() && t_[i_] == '"') {
                        campos.back() += '"';
                        ++i_;
                    } else {
                        aspas = false;
                    }
                } else {
                    if (c == '\n' || (c == '\r' && !(i_ < t_.size() && t_[i_] == '\n'))) ++numero_;
                    campos.back() += c;
                }
            } else if (c == '"' && Aparado(campos.back()).empty()) {
                campos.back().clear();
                aspas = true;
            } else if (c == sep) {
                campos.emplace_back();
            } else if (c == '\n' || c == '\r') {
                if (c == '\r' && i_ < t_.size() && t_[i_] == '\n') ++i_;
                return campos;
            } else {
                campos.back() += c;
            }
        }
        if (aspas) return std::nullopt;
        return campos;
    }

private:
    std::string_view t_;
    std::size_t i_ = 0;
    int numero_ = 0;
};

bool Vazio(const std::vector<std::string>& campos) {
    return std::all_of(campos.begin(), campos.end(), [](const std::string& c) { return Aparado(c).empty(); });
}

// A number that is the whole field and fits a float, as the grid reads it.
std::optional<double> Numero(std::string_view texto) {
    // The grid's reading skips blanks inside a number ("1 0" is 10): a table's cell is one token.
    if (texto.find_first_of(" \t\r\n") != std::string_view::npos) return std::nullopt;
    const LeituraNumero n = Le_Numero(texto);
    if (!n.numero || !n.inteiro || n.foraDoAlcance) return std::nullopt;
    return static_cast<double>(n.valor);
}

bool Inteiro(std::string_view texto) {
    if (texto.empty() || texto.size() > 18) return false;
    if (!std::all_of(texto.begin(), texto.end(), [](char c) { return c >= '0' && c <= '9'; })) return false;
    return std::any_of(texto.begin(), texto.end(), [](char c) { return c != '0'; });
}

}  // namespace

bool E_Tabela(std::string_view caminho) {
    if (caminho.size() < 4) return false;
    const std::string ext = Minusculas(caminho.substr(caminho.size() - 4));
    return ext == ".csv" || ext == ".tsv";
}

Resultado<std::vector<LinhaGrade>> Le_Tabela_Texto(std::string_view conteudo) {
    if (conteudo.size() > TamanhoMaximoTabela)
        return Falha(CodigoFalha::TabelaGrande, {std::to_string(TamanhoMaximoTabela)});
    if (conteudo.substr(0, 3) == "\xEF\xBB\xBF") conteudo.remove_prefix(3);
    if (conteudo.find('\0') != std::string_view::npos) return Falha(CodigoFalha::TabelaSemCabecalho);

    // The header: the first line that is not blank. Its separator is the table's.
    Linhas linhas(conteudo);
    std::string_view cabecalho;
    {
        std::size_t i = 0;
        while (i < conteudo.size()) {
            const std::size_t f = conteudo.find_first_of("\r\n", i);
            const std::string_view l = conteudo.substr(i, f == std::string_view::npos ? conteudo.size() - i : f - i);
            if (!Aparado(l).empty()) {
                cabecalho = l;
                break;
            }
            i = f == std::string_view::npos ? conteudo.size() : f + 1;
        }
    }
    if (cabecalho.empty()) return Falha(CodigoFalha::TabelaSemCabecalho);
    char sep = ',';
    for (const char c : {'\t', ';', ','}) {
        if (cabecalho.find(c) != std::string_view::npos) {
            sep = c;
            break;
        }
    }

    std::optional<std::vector<std::string>> nomes;
    do {
        nomes = linhas.Registro(sep);
        if (!nomes) return Falha(CodigoFalha::TabelaAspasAbertas, {std::to_string(linhas.numero())});
    } while (Vazio(*nomes) && !linhas.fim());
    std::vector<Coluna> colunas;
    std::array<bool, 4> vista{};
    for (const std::string& nome : *nomes) {
        const std::optional<Coluna> c = ColunaDoNome(nome);
        if (!c) {
            // A number where a name should be: the table has no header row.
            if (Numero(Aparado(nome))) return Falha(CodigoFalha::TabelaSemCabecalho);
            return Falha(CodigoFalha::TabelaColunaDesconhecida, {std::string(Aparado(nome))});
        }
        if (vista[static_cast<std::size_t>(*c)]) return Falha(CodigoFalha::TabelaColunaRepetida, {std::string(Aparado(nome))});
        vista[static_cast<std::size_t>(*c)] = true;
        colunas.push_back(*c);
    }
    if (!vista[static_cast<std::size_t>(Coluna::Tempo)]) return Falha(CodigoFalha::TabelaSemColunaTempo);

    std::vector<LinhaGrade> grade;
    while (!linhas.fim()) {
        const int inicio = linhas.numero() + 1;
        const std::optional<std::vector<std::string>> campos = linhas.Registro(sep);
        const std::string numero = std::to_string(inicio);
        if (!campos) return Falha(CodigoFalha::TabelaAspasAbertas, {numero});
        if (Vazio(*campos)) continue;
        if (campos->size() > colunas.size()) return Falha(CodigoFalha::TabelaCamposDemais, {numero});

        std::array<std::string, 4> celula;
        for (std::size_t k = 0; k < campos->size(); ++k)
            celula[static_cast<std::size_t>(colunas[k])] = std::string(Aparado((*campos)[k]));
        const std::string& tempo = celula[static_cast<std::size_t>(Coluna::Tempo)];
        const std::string& estado = celula[static_cast<std::size_t>(Coluna::Estado)];
        const std::string& quantidade = celula[static_cast<std::size_t>(Coluna::Quantidade)];
        const std::string& desde = celula[static_cast<std::size_t>(Coluna::Desde)];

        const std::optional<double> t = Numero(tempo);
        if (!t || !(*t > 0)) return Falha(CodigoFalha::TabelaTempoInvalido, {numero, tempo});
        const std::string e = Minusculas(estado);
        if (!(e.empty() || e == "f" || e == "s")) return Falha(CodigoFalha::TabelaEstadoInvalido, {numero, estado});
        const bool suspensao = e == "s";
        if (!quantidade.empty() && !Inteiro(quantidade))
            return Falha(CodigoFalha::TabelaQuantidadeInvalida, {numero, quantidade});
        if (!desde.empty()) {
            if (suspensao) return Falha(CodigoFalha::TabelaSuspensaoComDesde, {numero});
            const std::optional<double> d = Numero(desde);
            if (!d || !(*d >= 0) || !(*d < *t)) return Falha(CodigoFalha::TabelaDesdeInvalido, {numero, desde});
        }
        grade.push_back(LinhaGrade{tempo, suspensao ? "SUSP" : "", quantidade, desde});
    }
    if (grade.empty()) return Falha(CodigoFalha::TabelaSemLinhas);
    return grade;
}

Resultado<std::vector<LinhaGrade>> Le_Tabela(const std::string& caminho) {
    Resultado<std::string> conteudo = Le_Arquivo(caminho, TamanhoMaximoTabela);
    if (!conteudo) return conteudo.falha();
    return Le_Tabela_Texto(*conteudo);
}

}  // namespace orv
