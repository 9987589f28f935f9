// The study file: a line-oriented text file holding the study's boxes, the grid rows as typed,
// the chart colours and, for a calculated study, the run options and the user's chart scales.
// No widgets here: the window and the command-line tool share this codec.
#pragma once

#include <cstddef>
#include <cstdint>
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

struct Estudo {
    // Box texts, as typed (reading keeps the blanks of the printed number form).
    std::string TxtTitul;
    std::string VidaMin = "0";
    std::string TxtUnidade = "Hs";
    std::string TxtGarantia;
    std::string TxtVida;
    std::string TxtAmostra = "0";
    std::vector<LinhaGrade> grade;  // grid rows 1.. in order; missing rows are empty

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
// would exceed what a reader accepts (a line or the whole), so no saved study fails to open. A
// study whose rows have no quantity and no From time, whose sample size is a 16-bit number and
// whose rows with text all lie within it is written in the design's form, byte for byte; any other
// in the row form (MarcaFormaLinhas, the sample size, the number of rows up to the last one with
// text, then a line per row with its four cells separated by tabs), so no row is lost.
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
