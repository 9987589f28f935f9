// One way to fail. An engine function that can fail returns a Resultado<T>: its value, or a Falha
// (a code and the values its text names). Nothing below a user command shows a message: the
// window's command runner and the command-line tool's command end turn a Falha into words.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "idioma.h"

namespace orv {

// Why something failed. The catalogue (textos.h, TextoFalha) puts each code into words.
enum class CodigoFalha : std::uint8_t {
    // The input check and the analysis run: the design's ERROR box, Portuguese then English.
    SemTempos,                       // no row of the grid has a time
    AmostraMenorQueUm,               // a sample size below 1 (%1 the limit)
    AmostraDemais,                   // sample size %1 above the limit %2
    AmostraMenorQueLinhas,           // sample size %1 below the %2 rows with a time
    VidaMinimaAcima,                 // the minimum life is not below the first time
    FalhasInsuficientes,             // fewer than two failures
    TemposIguais,                    // failure times equal or too close for a line (the regression only)
    PostosNoLimite,                  // a median rank rounds to 1 in single precision: no line
    VerossimilhancaForaDoIntervalo,  // the likelihood estimate is outside (0.001, 30)
    // No likelihood estimate, by the kernel's reason (MotivoAjuste):
    VerossimilhancaDadosInvalidos,   // a time, interval or quantity not usable
    VerossimilhancaFormaSemLimite,   // the likelihood rises as beta grows without bound
    VerossimilhancaFormaAZero,       // the likelihood rises as beta falls to 0
    VerossimilhancaVidaSemLimite,    // eta runs off with no maximum
    VerossimilhancaUmSoTempo,        // every row at one time: a flat ridge, any shape fits as well
    VerossimilhancaSemConvergencia,  // the fit stopped at its iteration limit
    VerossimilhancaVidaGrande,       // the estimate of eta does not fit a float
    LinhaQuantidadeInvalida,         // row %1: the quantity %2 is not a whole number from 1 to %3
    LinhaDesdeInvalido,              // row %1: the From time %2 is not a number of 0 or more
    LinhaDesdeEmSuspensao,           // row %1: a suspension with a From time
    LinhaDesdeNaoAbaixo,             // row %1: the From time %2 is not below the time %3
    IntervalosSoVerossimilhanca,     // failures found at inspections: no regression, no split
    WeibayesFormaInvalida,           // Weibayes without a shape above 0
    WeibayesImpossivel,              // the Weibayes scale does not fit a float
    CalculoCancelado,                // the user cancelled one of the run's questions
    WeibayesNumerico,                // the Weibayes bound cannot be computed for so many failures

    // Reading a study (the window's "Erro ao ler o arquivo").
    ArquivoNaoLido,           // %1: the file layer's reason, naming the file
    EstudoGrande,             // larger than %1 bytes
    EstudoTerminaCedo,        // after line %1
    EstudoLinhaBinaria,       // line %1
    EstudoLinhaLonga,         // line %1 longer than %2 bytes
    EstudoAmostraIlegivel,    // the sample size on line %1 out of range
    EstudoLinhasIlegiveis,    // the row count on line %1 out of range
    EstudoLinhasAlemDaContagem,  // line %3 is a row past the %2 rows that line %1 counts
    EstudoLimiteIlegivel,     // the Pearson threshold on line %1 out of range
    EstudoClassesIlegiveis,   // the number of classes on line %1 out of range
    EstudoMarcaWeibayes,      // line %1 is not the Weibayes marker
    EstudoFormaIlegivel,      // the Weibayes shape on line %1 is not a number above 0
    EntradaPadraoGrande,      // standard input larger than %1 bytes
    EntradaPadraoIlegivel,    // standard input could not be read

    // Reading a data table (CSV or TSV). %1 the line, %2 the cell as written.
    TabelaGrande,               // larger than %1 bytes
    TabelaSemCabecalho,         // no header row
    TabelaColunaDesconhecida,   // %1 a header name that is no column
    TabelaColunaRepetida,       // %1 a column named twice
    TabelaSemColunaTempo,       // the header names no time column
    TabelaCamposDemais,         // line %1 has more fields than the header
    TabelaAspasAbertas,         // line %1 ends inside quotes
    TabelaTempoInvalido,        // line %1, time %2
    TabelaEstadoInvalido,       // line %1, state %2
    TabelaQuantidadeInvalida,   // line %1, quantity %2, the limit %3
    TabelaUnidadesDemais,       // line %1: the units so far pass the limit %2
    TabelaDesdeInvalido,        // line %1, from %2
    TabelaSuspensaoComDesde,    // line %1
    TabelaSemLinhas,            // no data row

    // Writing a file.
    ArquivoNaoGravado,           // %1: the file layer's reason, naming the file
    EstudoAmostraNaoGravavel,    // the sample size %1 cannot be written (the limit %2)
    EstudoLinhaLongaDemais,      // line %1 would be longer than %2 bytes
    EstudoGrandeDemais,          // the study would be larger than %1 bytes

    // The settings file.
    ConfiguracoesIncompletas,  // %1 lacks a field or holds an index out of range
    ConfiguracoesPastaLonga,   // the data folder is too long for %1

    // Parts of the analysis details that cannot be computed.
    PoucasFalhas,
    SemCalculo,
    TemposSemReta,
    PostoUm,  // a median rank rounds to 1 in single precision
    VerossimilhancaFora,
    // The likelihood fit's reasons (MotivoAjuste), in the kernel's words:
    AjusteDadosInvalidos,
    AjusteFormaSemLimite,
    AjusteFormaAZero,
    AjusteVidaSemLimite,
    AjusteUmSoTempo,
    AjusteSemConvergencia,
    VidaCaracteristicaGrandeDemais,
    MatrizSingular,
    ConfiancaFora,
    LimiteRazaoAusente,
    LimiteRazaoAberto,        // the profile stays above the level on that side: an open end
    LimiteRazaoInterrompido,  // the bound's search stopped at its step or iteration limit
    LogVerossimilhancaInfinita,
    TempoAbaixoVidaMinima,
    TempoListadoNaoPositivo,
    RetaMelhorEmZero,
    LimiteGrandeDemais,
    TempoGrandeDemais,
    VidaMediaGrandeDemais,
    FalhaNumerica,
    RegressaoSemLimites,
    SemPostosInspecao,  // failures found at inspections have no ranks
};

// What a code is about: it decides how a command shows it.
enum class TipoFalha : std::uint8_t {
    Entrada,   // the design's two-language ERROR box
    Leitura,   // a study that could not be read
    Gravacao,  // a file that could not be written
    Configuracoes,
    Detalhe,   // a part of the details, told under its table
    Cancelado, // the user cancelled: nothing to tell
};

struct Falha {
    CodigoFalha codigo = CodigoFalha::SemCalculo;
    std::vector<std::string> valores;  // what the code's text names, in order: %1, %2

    Falha() = default;
    explicit Falha(CodigoFalha c, std::vector<std::string> v = {}) : codigo(c), valores(std::move(v)) {}
    bool operator==(const Falha&) const = default;
};

TipoFalha TipoDeFalha(CodigoFalha codigo);
// The code's words in a language with its values in place.
std::string DescreveFalha(const Falha& falha, Idioma idioma = Idioma::Ingles);
// A failure as the program shows it: for the input check and the run, the design's two lines
// (Portuguese, LF CR, "( English )"); otherwise its English text.
std::string MensagemFalha(const Falha& falha);

// A value, or why there is none.
template <class T>
class [[nodiscard]] Resultado {
public:
    Resultado(T valor) : v_(std::in_place_index<0>, std::move(valor)) {}
    Resultado(Falha falha) : v_(std::in_place_index<1>, std::move(falha)) {}

    bool ok() const { return v_.index() == 0; }
    explicit operator bool() const { return ok(); }
    T& operator*() { return std::get<0>(v_); }
    const T& operator*() const { return std::get<0>(v_); }
    T* operator->() { return &std::get<0>(v_); }
    const T* operator->() const { return &std::get<0>(v_); }
    const Falha& falha() const { return std::get<1>(v_); }
    // The failure's English words; empty for a value.
    std::string motivo() const { return ok() ? std::string() : DescreveFalha(falha()); }
    bool operator==(const Resultado&) const = default;

private:
    std::variant<T, Falha> v_;
};

// Success, or why not.
template <>
class [[nodiscard]] Resultado<void> {
public:
    Resultado() = default;
    Resultado(Falha falha) : falha_(std::move(falha)), falhou_(true) {}

    bool ok() const { return !falhou_; }
    explicit operator bool() const { return ok(); }
    const Falha& falha() const { return falha_; }
    std::string motivo() const { return ok() ? std::string() : DescreveFalha(falha_); }

private:
    Falha falha_;
    bool falhou_ = false;
};

}  // namespace orv
