// Orvanta: Weibull life-data analysis. Starts the main window, then reads the settings file and
// opens a study named on the command line (the desktop passes its file the same way).
#include <csignal>
#include <string>
#include <vector>

#include <QApplication>

#include "ajuda.h"
#include "arquivos.h"
#include "configuracoes.h"
#include "orv6.h"
#include "versao.h"

int main(int argc, char* argv[]) {
    orv::Reserva_Descritores_Padrao();
    // Past the file-size limit a write fails with EFBIG and the window says so, instead of the
    // process being killed half-way through a file.
    std::signal(SIGXFSZ, SIG_IGN);
    // Interrupted (Ctrl+C in its terminal, a shutdown), the program leaves no temporary file.
    orv::Instala_Limpeza_Em_Sinais();
    if (const std::optional<int> rc = orv::RespondeOpcoes(argc, argv)) return *rc;
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Orvanta"));
    QApplication::setApplicationVersion(QStringLiteral(ORVANTA_VERSAO));

    // The arguments Qt left (its own options are removed), as the bytes given: a file name that
    // is not UTF-8 is opened under that very name.
    const std::vector<std::string> argumentos(argv + 1, argv + argc);

    // The analysis state lives from start-up to exit; the window works on it.
    orv::Graficos analise;
    orv::Orv6 janela(analise);
    janela.show();
    janela.Inicia(orv::CaminhoConfiguracoes(), argumentos);
    return QApplication::exec();
}
