// Orvanta: Weibull life-data analysis. Starts the main window.
#include <QApplication>

#include "orv6.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Orvanta"));
    QApplication::setApplicationVersion(QStringLiteral(ORVANTA_VERSAO));
    orv::Orv6 janela;
    janela.show();
    return QApplication::exec();
}
