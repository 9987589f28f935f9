// orvanta-cli: batch analysis, chart images and reports of Orvanta studies, demonstration test
// plans and two studies compared.
#include <clocale>
#include <csignal>
#include <cstdio>
#include <string_view>

#include <QCommandLineParser>
#include <QCoreApplication>

#include "argumentos.h"
#include "arquivos.h"
#include "comandos.h"
#include "versao.h"

namespace {

int Executa(int argc, char** argv) {
    using namespace orv::cli;
    const QString comando = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    bool desenha = comando == QLatin1String("chart") || comando == QLatin1String("report");
    // A comparison draws only when it writes its chart.
    for (int i = 2; i < argc && comando == QLatin1String("compare"); ++i)
        desenha = desenha || std::string_view(argv[i]) == "--chart" || std::string_view(argv[i]).rfind("--chart=", 0) == 0;
    const auto app = Aplicacao(argc, argv, desenha);
    QCoreApplication::setApplicationName(QStringLiteral("orvanta-cli"));
    QCoreApplication::setApplicationVersion(QStringLiteral(ORVANTA_VERSAO));
    // Result texts use the user's decimal separator, as the main window does.
    std::setlocale(LC_ALL, "");

    const QStringList argumentos = Argumentos(argc, argv);
    if (comando == QLatin1String("analyse") || comando == QLatin1String("analyze")) return Analisar(argumentos);
    if (comando == QLatin1String("chart")) return Grafico(argumentos);
    if (comando == QLatin1String("report")) return Relatorio(argumentos);
    if (comando == QLatin1String("plan")) return Plano(argumentos);
    if (comando == QLatin1String("compare")) return Comparar(argumentos);
    if (comando == QLatin1String("import")) return Importar(argumentos);

    QCommandLineParser p;
    p.setApplicationDescription(QStringLiteral(
        "Weibull life-data analysis of Orvanta studies.\n\n"
        "Commands:\n"
        "  analyse   studies recalculated and printed as the main window shows them, or as JSON\n"
        "  chart     a chart, or the four-chart view, as a PNG image or a PDF page\n"
        "  report    the printed report as a PDF file\n"
        "  plan      a demonstration test plan: units against test time for a known Weibull shape\n"
        "  compare   two studies compared: fits, likelihood-ratio tests, a verdict and a contour chart\n"
        "  import    a data table (CSV or TSV) written as a study file\n\n"
        "'orvanta-cli COMMAND --help' describes a command's options."));
    const QCommandLineOption ajuda = p.addHelpOption();
    const QCommandLineOption versao = p.addVersionOption();
    p.addPositionalArgument(QStringLiteral("command"), QStringLiteral("analyse, chart, report, plan, compare or import."),
                            QStringLiteral("COMMAND"));
    if (argc < 2) return ErroDeUso("no command given");
    if (!p.parse(argumentos)) return ErroDeUso(p.errorText().toStdString());
    if (p.isSet(ajuda)) {
        Imprime(p.helpText().toStdString());
        return Sucesso;
    }
    if (p.isSet(versao)) {
        Imprime("orvanta-cli " ORVANTA_VERSAO "\n");
        return Sucesso;
    }
    return ErroDeUso("unknown command '" + comando.toStdString() + "'");
}

}  // namespace

int main(int argc, char** argv) {
    orv::Reserva_Descritores_Padrao();
    // Past the file-size limit a write fails with EFBIG, which is reported, instead of the
    // process being killed half-way through a file.
    std::signal(SIGXFSZ, SIG_IGN);
    // Interrupted (Ctrl+C, a shutdown), the tool leaves no temporary file behind.
    orv::Instala_Limpeza_Em_Sinais();
    return orv::cli::Termina(Executa(argc, argv));
}
