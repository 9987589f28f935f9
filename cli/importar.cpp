// orvanta-cli import: a data table (CSV or TSV with a header row) written as a study file.
#include <string>

#include "argumentos.h"
#include "arquivos.h"
#include "comandos.h"
#include "csv.h"
#include "estudo.h"
#include "recalculo.h"

namespace orv::cli {

// Converts a table into a study and saves it, with nothing on standard output when it succeeds.
// The command line is checked first, then the whole table is turned into a study in memory, and
// only a complete study reaches Grava_Estudo. A refused table therefore never touches the
// destination. Wrong arguments end through ErroDeUso, and failures in reading or writing through
// TerminaComFalha.
int Importar(const QStringList& argumentos) {
    QCommandLineParser p;
    p.setApplicationDescription(QStringLiteral(
        "A data table written as a study file. The table is CSV or TSV with a header row naming its columns "
        "time, state, qty and from (or tempo, estado, quantidade and desde), in any order and any case, "
        "separated by commas, semicolons or tabs. Times are decimal numbers with a point (no comma, no thousands "
        "separator); state F or S (blank F), qty a whole number of units from 1 to 10^15 (blank 1), from the "
        "last time a failure found at an inspection was seen working (0: already failed at the first "
        "inspection; blank: an exact time). The study's sample size is the units of its rows; times and labels "
        "are kept whole, and a control character in the title or unit is written as a blank. A row that would "
        "be misread refuses the table with its line and reason (status 2) and nothing is written."));
    const QCommandLineOption saida(QStringLiteral("o"),
                                   QStringLiteral("The study file to write, .orv (never the table itself)."),
                                   QStringLiteral("FILE"));
    const QCommandLineOption titulo(QStringLiteral("title"),
                                    QStringLiteral("The study's title (default: the table's file name)."),
                                    QStringLiteral("T"));
    const QCommandLineOption unidade(QStringLiteral("unit"), QStringLiteral("The unit of time (default: Hs)."),
                                     QStringLiteral("U"));
    p.addOptions({saida, titulo, unidade});
    std::string erro;
    const auto posicionais =
        LeComando(p, argumentos, {{QStringLiteral("table"), QStringLiteral("The data table, .csv or .tsv."),
                                   QStringLiteral("TABLE")}},
                  erro);
    if (!posicionais) return ErroDeUso(erro);
    // Exactly one table is taken, and this test must come before front(), which needs a non-empty
    // list.
    if (posicionais->size() != 1) return ErroDeUso(posicionais->empty() ? "no table given" : "one table at a time");
    const std::string tabela = BytesDeArgumento(posicionais->front());
    const std::string destino = Caminho(p, QStringLiteral("o"));
    // Covers both a missing -o and one given an empty value.
    if (destino.empty()) return ErroDeUso("-o FILE.orv is required");
    if (!TerminaEm(destino, ".orv")) return ErroDeUso("the output file must end in .orv");
    // The table is read before the study is written: writing over it would lose the data.
    if (Mesmo_Arquivo(tabela, destino)) return ErroDeUso("-o names the table itself: the study would replace its data");

    // An option not given is passed as an empty string, so --title "" reaches EstudoDeTabela
    // exactly as no --title does.
    const Resultado<Estudo> estudo =
        EstudoDeTabela(tabela, p.isSet(titulo) ? Valor(p, QStringLiteral("title")) : std::string(),
                       p.isSet(unidade) ? Valor(p, QStringLiteral("unit")) : std::string());
    if (!estudo) return TerminaComFalha(estudo.falha());
    // The result is named inside the condition so that its failure can still be reported; the
    // value held on success is not needed.
    if (const Resultado<std::int64_t> gravado = Grava_Estudo(destino, *estudo); !gravado)
        return TerminaComFalha(gravado.falha());
    return Sucesso;
}

}  // namespace orv::cli
