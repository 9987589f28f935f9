// CSV and TSV data tables read into grid rows.
#include "csv.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <optional>

#include "arquivos.h"
#include "numeros.h"
#include "textos.h"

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

// A record's fields as read, the first ones kept.
struct Registro {
    std::vector<std::string> campos;
    bool textoAlem = false;  // a field past those kept holds text
};

// The lines of the text, any of LF, CR LF and CR ending them, each with its number from 1. A
// quoted field may hold a line end, so a record can span lines.
class Linhas {
public:
    explicit Linhas(std::string_view t) : t_(t) {}
    bool fim() const { return i_ >= t_.size(); }
    int numero() const { return numero_; }

    // The next record's fields; nothing when a quote is left open at the end of the text. At most
    // `limite` + 1 fields are kept (one more than a record may hold is enough to refuse it); the
    // rest are read only to find the record's end and whether they hold text, so a line of
    // millions of separators costs no more than one field.
    std::optional<Registro> Proximo(char sep, std::size_t limite) {
        Registro r;
        r.campos.resize(1);
        std::string alem;  // a field past those kept
        bool descarta = false;
        auto campo = [&]() -> std::string& { return descarta ? alem : r.campos.back(); };
        auto fecha = [&] {
            if (descarta && !Aparado(alem).empty()) r.textoAlem = true;
            alem.clear();
        };
        ++numero_;
        bool aspas = false;
        while (i_ < t_.size()) {
            const char c = t_[i_++];
            if (aspas) {
                if (c == '"') {
                    if (i_ < t_.size() && t_[i_] == '"') {
                        campo() += '"';
                        ++i_;
                    } else {
                        aspas = false;
                    }
                } else {
                    if (c == '\n' || (c == '\r' && !(i_ < t_.size() && t_[i_] == '\n'))) ++numero_;
                    campo() += c;
                }
            } else if (c == '"' && Aparado(campo()).empty()) {
                campo().clear();
                aspas = true;
            } else if (c == sep) {
                fecha();
                if (r.campos.size() > limite) descarta = true;
                else r.campos.emplace_back();
            } else if (c == '\n' || c == '\r') {
                if (c == '\r' && i_ < t_.size() && t_[i_] == '\n') ++i_;
                fecha();
                return r;
            } else {
                campo() += c;
            }
        }
        if (aspas) return std::nullopt;
        fecha();
        return r;
    }

private:
    std::string_view t_;
    std::size_t i_ = 0;
    int numero_ = 0;
};

bool Vazio(const Registro& r) {
    return !r.textoAlem &&
           std::all_of(r.campos.begin(), r.campos.end(), [](const std::string& c) { return Aparado(c).empty(); });
}

bool Digito(char c) { return c >= '0' && c <= '9'; }

// A decimal number written as other programs write one: an optional sign, digits with at most
// one decimal point (a digit on either side of it), an optional exponent (e or E, an optional
// sign, digits). No blanks inside, no comma, no thousands separator, none of the grid's
// other readings (&H10, 1D3), no inf or nan.
bool Decimal(std::string_view t) {
    std::size_t i = 0;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    std::size_t digitos = 0;
    while (i < t.size() && Digito(t[i])) ++i, ++digitos;
    if (i < t.size() && t[i] == '.') {
        ++i;
        while (i < t.size() && Digito(t[i])) ++i, ++digitos;
    }
    if (digitos == 0) return false;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
        const std::size_t inicio = i;
        while (i < t.size() && Digito(t[i])) ++i;
        if (i == inicio) return false;
    }
    return i == t.size();
}

// A decimal number that fits a float, and the value the grid reads from it (its reading takes
// every such text whole and alike).
std::optional<double> Numero(std::string_view texto) {
    if (!Decimal(texto)) return std::nullopt;
    const LeituraNumero n = Le_Numero(texto);
    if (!n.numero || !n.inteiro || n.foraDoAlcance) return std::nullopt;
    return static_cast<double>(n.valor);
}

// A quantity: digits only, a whole number from 1 to MaxUnidades.
std::optional<std::int64_t> Quantidade(std::string_view texto) {
    if (texto.empty() || !std::all_of(texto.begin(), texto.end(), Digito)) return std::nullopt;
    while (texto.size() > 1 && texto.front() == '0') texto.remove_prefix(1);
    if (texto.size() > 16) return std::nullopt;
    std::int64_t n = 0;
    for (const char c : texto) n = n * 10 + (c - '0');
    if (n < 1 || n > MaxUnidades) return std::nullopt;
    return n;
}

}  // namespace

bool E_Tabela(std::string_view caminho) {
    if (caminho.size() < 4) return false;
    const std::string ext = Minusculas(caminho.substr(caminho.size() - 4));
    return ext == ".csv" || ext == ".tsv";
}

Resultado<LinhasDaGrade> Le_Tabela_Texto(std::string_view conteudo) {
    if (conteudo.size() > TamanhoMaximoTabela)
        return Falha(CodigoFalha::TabelaGrande, {TextoTamanho(TamanhoMaximoTabela)});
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

    std::optional<Registro> nomes;
    do {
        nomes = linhas.Proximo(sep, 4);
        if (!nomes) return Falha(CodigoFalha::TabelaAspasAbertas, {std::to_string(linhas.numero())});
    } while (Vazio(*nomes) && !linhas.fim());
    std::vector<Coluna> colunas;
    std::array<bool, 4> vista{};
    for (const std::string& nome : nomes->campos) {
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

    LinhasDaGrade grade;
    std::int64_t unidades = 0;
    while (!linhas.fim()) {
        const int inicio = linhas.numero() + 1;
        const std::optional<Registro> registro = linhas.Proximo(sep, colunas.size());
        const std::string numero = std::to_string(inicio);
        if (!registro) return Falha(CodigoFalha::TabelaAspasAbertas, {numero});
        if (Vazio(*registro)) continue;
        const std::vector<std::string>& campos = registro->campos;
        if (campos.size() > colunas.size()) return Falha(CodigoFalha::TabelaCamposDemais, {numero});

        std::array<std::string, 4> celula;
        for (std::size_t k = 0; k < campos.size(); ++k)
            celula[static_cast<std::size_t>(colunas[k])] = std::string(Aparado(campos[k]));
        const std::string& tempo = celula[static_cast<std::size_t>(Coluna::Tempo)];
        const std::string& estado = celula[static_cast<std::size_t>(Coluna::Estado)];
        const std::string& quantidade = celula[static_cast<std::size_t>(Coluna::Quantidade)];
        const std::string& desde = celula[static_cast<std::size_t>(Coluna::Desde)];

        const std::optional<double> t = Numero(tempo);
        if (!t || !(*t > 0)) return Falha(CodigoFalha::TabelaTempoInvalido, {numero, tempo});
        const std::string e = Minusculas(estado);
        if (!(e.empty() || e == "f" || e == "s")) return Falha(CodigoFalha::TabelaEstadoInvalido, {numero, estado});
        const bool suspensao = e == "s";
        const std::optional<std::int64_t> q = quantidade.empty() ? 1 : Quantidade(quantidade);
        if (!q) return Falha(CodigoFalha::TabelaQuantidadeInvalida, {numero, quantidade, textos::LimiteUnidades});
        if (!desde.empty()) {
            if (suspensao) return Falha(CodigoFalha::TabelaSuspensaoComDesde, {numero});
            const std::optional<double> d = Numero(desde);
            if (!d || !(*d >= 0) || !(*d < *t)) return Falha(CodigoFalha::TabelaDesdeInvalido, {numero, desde});
        }
        // The units of every table stay within what a study holds, so its sample size can be
        // written and analysed, from the command line and the window alike.
        unidades += *q;
        if (unidades > MaxUnidades) return Falha(CodigoFalha::TabelaUnidadesDemais, {numero, textos::LimiteUnidades});
        grade.push_back(LinhaGrade{tempo, suspensao ? "SUSP" : "", quantidade, desde});
    }
    if (grade.empty()) return Falha(CodigoFalha::TabelaSemLinhas);
    return grade;
}

std::string Titulo_Da_Tabela(const std::string& caminho) {
    const std::size_t barra = caminho.find_last_of('/');
    std::string titulo = caminho.substr(barra == std::string::npos ? 0 : barra + 1);
    const std::size_t ponto = titulo.find_last_of('.');
    if (ponto != std::string::npos && ponto > 0) titulo.erase(ponto);
    return titulo;
}

Estudo Estudo_Da_Tabela(LinhasDaGrade linhas, const std::string& titulo, const std::string& unidade) {
    Estudo e;
    e.TxtTitul = TextoDeUmaLinha(titulo);
    if (!unidade.empty()) e.TxtUnidade = TextoDeUmaLinha(unidade);
    // The table reader keeps the sum within MaxUnidades, so it is exact in a double.
    double unidades = 0.0;
    for (std::size_t k = 0; k < linhas.Armazenadas(); ++k) {
        const std::string q = linhas.Armazenada(k).quantidade;
        unidades += q.empty() ? 1.0 : static_cast<double>(Quantidade(q).value_or(0));
    }
    char texto[64];
    std::snprintf(texto, sizeof texto, "%.0f", unidades);
    e.TxtAmostra = texto;
    e.grade = std::move(linhas);
    return e;
}

Resultado<LinhasDaGrade> Le_Tabela(const std::string& caminho) {
    Resultado<std::string> conteudo = Le_Arquivo(caminho, TamanhoMaximoTabela);
    if (!conteudo) return conteudo.falha();
    return Le_Tabela_Texto(*conteudo);
}

}  // namespace orv
