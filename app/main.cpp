// Orvanta: Weibull life-data analysis. Starts the main window, then reads the settings file and
// opens a study named on the command line (the desktop passes its file the same way).
#include <csignal>

#include <QApplication>
#include <QStringList>

#include "ajuda.h"
#include "configuracoes.h"
#include "orv6.h"
#include "versao.h"

int main(int argc, char* argv[]) {
    // Past the file-size limit a write fails with EFBIG and the window says so, instead of the
    // process being killed half-way through a file.
    std::signal(SIGXFSZ, SIG_IGN);
    if (const std::optional<int> rc = orv::RespondeOpcoes(argc, argv)) return *rc;
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Orvanta"));
    QApplication::setApplicationVersion(QStringLiteral(ORVANTA_VERSAO));

    // The arguments Qt left (its own options are removed), as one text: a path with blanks that
    // reached us in pieces is put back together.
    QStringList argumentos;
    for (int i = 1; i < argc; ++i) argumentos << QString::fromLocal8Bit(argv[i]);

    // The analysis state lives from start-up to exit; the window works on it.
    orv::Graficos analise;
    orv::Orv6 janela(analise);
    janela.show();
    janela.Inicia(orv::CaminhoConfiguracoes(), argumentos.join(QLatin1Char(' ')));
    return QApplication::exec();
}
