// The study file: a line-oriented text file holding the study's boxes, the grid rows as typed,
// the chart colours and, for a calculated study, the run options and the user's chart scales.
// No widgets here: the window and the command-line tool share this codec.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "graficos.h"
#include "numeros.h"
#include "resultado.h"

namespace orv {

inline constexpr int LinhasGrade = 199;  // data rows of the grid in the design's file form

// The sixth line of a study in the row form (rows with a quantity or a From time, or more units
// or rows than the design's form holds): a number no 16-bit sample size can be, so an older
// reader refuses the file (its sample size is out of range) rather than misreading its rows.
inline constexpr const char* MarcaFormaLinhas = "65536 ROWS";
// The longest line a study holds is its title: the window's title box takes at most 32767
// characters, at most 3 bytes each in UTF-8, 98301 bytes (numbers take a few dozen bytes, a grid
// row's label is read up to its 50th character). A line longer than this is not a study's.
inline constexpr std::size_t LinhaMaximaEstudo = 96 * 1024;
// A study in the row form holds a million rows of field data in about 30 MiB; the design's form
// (at most 32767 rows) far less. Reading stops here.
inline constexpr std::size_t TamanhoMaximoEstudo = 32 * 1024 * 1024;

struct LinhaGrade {
    std::string tempo;       // the time cell's text as typed
    std::string rotulo;      // the label cell's text as typed
    std::string quantidade = {};  // units the row stands for, as typed; blank: 1
    std::string desde = {};       // a failure found at an inspection: the last time seen working; blank: exact
    bool operator==(const LinhaGrade&) const = default;
};

// The grid's rows in order, read as a vector of them is: rows counted from 0, each a LinhaGrade
// (given by value). A row whose four cells are empty is only counted, never stored, so blank rows
// take no memory however many a file holds; the cells of the other rows are stored one after
// another in one text, with where each ends and each row's position (a few bytes a row beside
// its text), and shared by the copies (a study, the run's input, a comparison) until one changes.
class LinhasDaGrade {
public:
    class const_iterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = LinhaGrade;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = LinhaGrade;
        const_iterator() = default;
        LinhaGrade operator*() const;
        const_iterator& operator++();
        const_iterator operator++(int) {
            const_iterator r = *this;
            ++*this;
            return r;
        }
        bool operator==(const const_iterator& o) const { return linha_ == o.linha_; }

    private:
        friend class LinhasDaGrade;
        const_iterator(const LinhasDaGrade* g, std::size_t linha, std::size_t armazenada)
            : g_(g), linha_(linha), armazenada_(armazenada) {}
        bool EmArmazenada() const;
        const LinhasDaGrade* g_ = nullptr;
        std::size_t linha_ = 0;       // the row, from 0
        std::size_t armazenada_ = 0;  // the first stored row at or after it
    };
    using iterator = const_iterator;
    using value_type = LinhaGrade;
    using size_type = std::size_t;

    LinhasDaGrade() = default;
    LinhasDaGrade(std::initializer_list<LinhaGrade> linhas);
    LinhasDaGrade(const std::vector<LinhaGrade>& linhas);  // NOLINT: a vector of rows is these rows

    std::size_t size() const { return total_; }
    bool empty() const { return total_ == 0; }
    // Row i (i < size()); a blank row for one that is not stored.
    LinhaGrade operator[](std::size_t i) const;
    LinhaGrade front() const { return (*this)[0]; }
    LinhaGrade back() const { return (*this)[total_ - 1]; }
    const_iterator begin() const { return {this, 0, 0}; }
    const_iterator end() const { return {this, total_, Armazenadas()}; }

    void push_back(const LinhaGrade& linha);
    // Blank rows added at the end, or the rows from n on dropped.
    void resize(std::size_t n);
    void clear();

    // The rows stored (those with a cell that is not empty), in order, and the position of each.
    std::size_t Armazenadas() const { return d_ ? d_->posicoes.size() : 0; }
    LinhaGrade Armazenada(std::size_t k) const;
    std::size_t Posicao(std::size_t k) const { return d_->posicoes[k]; }

    // Every row, blank ones included, as a vector (the window's grid holds them so).
    std::vector<LinhaGrade> Vetor() const;

    bool operator==(const LinhasDaGrade& o) const;

private:
    static constexpr std::size_t Celulas = 4;
    struct Dados {
        std::string texto;                  // the stored rows' cells, one after another
        std::vector<std::uint32_t> fins;    // where each cell ends in texto, four a row
        std::vector<std::size_t> posicoes;  // each stored row's position, ascending
    };
    Dados& Proprios();  // the stored rows, no longer shared, to be changed
    std::shared_ptr<Dados> d_;
    std::size_t total_ = 0;
};

struct Estudo {
    // Box texts, as typed (reading keeps the blanks of the printed number form).
    std::string TxtTitul;
    std::string VidaMin = "0";
    std::string TxtUnidade = "Hs";
    std::string TxtGarantia;
    std::string TxtVida;
    std::string TxtAmostra = "0";
    LinhasDaGrade grade;  // grid rows 1.. in order; missing rows are empty

    double CorFundo = CorSistemaFundoJanela;
    double CorEixos = 0.0;
    double CorCurva = 255.0;
    double CorBarras = 65535.0;

    SimNao Calculado = SimNao::Nao;
    MetodoEstimacao Metodo = MetodoEstimacao::Verossimilhanca;
    float BetaWeibayes = 0.0f;  // stored only with the method Weibayes
    std::int16_t LimitePearson = -1;
    SimNao EscalasUsuario = SimNao::Nao;
    double WeibullIni = 0.0;
    double WeibullFim = 0.0;
    ExibeIC MostraIC = ExibeIC::Sim;
    double HistMin = 0.0;
    double HistMax = 0.0;
    std::int16_t HistClasses = 0;
    double EscalaFim = 0.0;

    bool operator==(const Estudo&) const = default;
};

// A text as a line of a study file holds it: each control character but the tab (a line break, an
// escape) becomes a blank, so the text stays on its line and the file reads back as text. Every
// box and cell is written through it; a title or unit taken from elsewhere (a table's file name,
// the command line) goes through it before it is shown or stored.
std::string TextoDeUmaLinha(std::string texto);

// The line a Weibayes study holds after its method letter W, before its shape. A reader that knows
// only E and G takes it for the Pearson threshold and refuses it as out of range, rather than fit
// the study by another method.
inline constexpr const char* MarcaWeibayes = "99999 Weibayes";

// The letters of the flags in a study file: Y/N, E/G/W, S/N or a blank. The command line's JSON
// writes the method and the confidence switch with them too.
const char* Letra(SimNao v);
const char* Letra(MetodoEstimacao v);
const char* Letra(ExibeIC v);

// Run options and chart settings between a study and the analysis state.
void CopiaOpcoesDoEstado(const OpcoesCalculo& o, const ConfiguracaoGraficos& c, Estudo& e);
void AplicaOpcoesAoEstado(const Estudo& e, OpcoesCalculo& o, ConfiguracaoGraficos& c);

// How far a read got: a failed read leaves what came before the failure in place.
struct LeituraEstudo {
    Estudo estudo;
    std::int64_t TamAmostra = 0;
    int linhasCabecalho = 0;     // box lines read into the study, 0 to 5 (title .. specified life)
    bool caixasLidas = false;    // lines 1 to 6
    bool coresLidas = false;     // the four colour lines
    bool opcoesLidas = false;    // the run options (and scales)
    Resultado<void> resultado;   // why the read failed; after the message textos::ErroLeitura
    bool ok() const { return resultado.ok(); }
    const Falha& falha() const { return resultado.falha(); }
    std::string motivo() const { return resultado.motivo(); }
};

// The path form reads only a regular file of at most TamanhoMaximoEstudo bytes; both forms refuse
// a content larger than that or a line longer than LinhaMaximaEstudo.
LeituraEstudo Le_Estudo(const std::string& caminho);

// What a read gives the analysis state: the sample size once lines 1 to 6 were read, the colours
// once their lines were, and the run options and chart settings of a complete read.
void AplicaLeituraAoEstado(const LeituraEstudo& leitura, Graficos& g);
LeituraEstudo Le_Estudo_Texto(const std::string& conteudo);

// The file's content for a study; a failure when the sample size cannot be written or the content
// would exceed what a reader accepts (a line or the whole; the text stops growing there), so no
// saved study fails to open. A study whose rows have no quantity and no From time, whose sample
// size is a 16-bit number, whose rows with text all lie within it and whose times and labels the
// design's columns give back whole (a time of at most ten characters before its trailing blanks,
// a label of at most fifty) is written in the design's form, byte for byte; any other in the row
// form (MarcaFormaLinhas, the sample size, the number of rows up to the last one with text, then
// a line per row with its four cells separated by tabs, a row without text empty), so no row and
// no character of a cell is lost.
struct TextoEstudo {
    std::string conteudo;
    std::int64_t TamAmostra = 0;
};
Resultado<TextoEstudo> Texto_Estudo(const Estudo& e, char separador = SeparadorDecimal());

// Writes the study through a GravacaoSegura: a link is followed to the real study, a target that
// is not a writable regular file is refused, and a good file is never destroyed (the target is
// untouched after a failure). The sample size written.
Resultado<std::int64_t> Grava_Estudo(const std::string& caminho, const Estudo& e);

}  // namespace orv
