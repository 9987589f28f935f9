// A real printer: the report printed through the Print command and Qt's printers to the cups-pdf
// queue that ./test.sh sets up, and the PDF that CUPS writes read back. Skipped with the reason
// where there is no such queue (CUPS not installed or not able to start).
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLineEdit>
#include <QPrinterInfo>
#include <QPushButton>
#include <QComboBox>
#include <QtTest>

#include "apoio.h"
#include "fprint.h"
#include "impressao.h"
#include "sistemaimpressao.h"

using namespace orv;
using namespace orv::teste;

namespace {

// Set up by ./test.sh: the queue, and the folder its cups-pdf instance writes to.
const QString Fila = QStringLiteral("Orvanta-PDF");
const QString PastaSaida = QStringLiteral("/var/spool/cups-pdf-orvanta");

// Chooses the queue, two copies, OK.
class NaFila : public ApresentadorImpressao {
public:
    void Informacao(const QString&, const QString& t) override { mensagens << t; }
    void Mensagem(const QString&, const QString& t) override { mensagens << t; }
    void Executa(QDialog& d) override {
        auto* f = qobject_cast<fPrint*>(&d);
        QVERIFY(f);
        const int i = f->cmbPrt->findText(Fila);
        QVERIFY(i >= 0);
        f->cmbPrt->setCurrentIndex(i);
        emit f->cmbPrt->activated(i);
        f->txtCopias->setText(QStringLiteral("2"));
        f->cmdOk->click();
    }
    std::optional<QString> ArquivoPdf(const QString&) override { return std::nullopt; }
    QStringList mensagens;
};

}  // namespace

class CupsTest : public QObject {
    Q_OBJECT
private slots:
    void relatorioNaImpressoraReal() {
        if (!QPrinterInfo::availablePrinterNames().contains(Fila))
            QSKIP("no CUPS queue 'Orvanta-PDF' (./test.sh adds it with cups-pdf; CUPS is not installed or could not start here)");
        if (!QFileInfo(PastaSaida).isDir()) QSKIP("the cups-pdf output folder /var/spool/cups-pdf-orvanta is missing");
        if (Poppler("pdfinfo").isEmpty() || Poppler("pdftotext").isEmpty()) QSKIP("poppler-utils not found");

        // A title of its own names the job, so its file is told from any other job's.
        const QString marca = QStringLiteral("orvanta-cups-%1-%2")
                                  .arg(QCoreApplication::applicationPid())
                                  .arg(QDateTime::currentMSecsSinceEpoch());
        EstudoCalculado e = Rolamentos(0);
        e.d.TxtTitul = marca.toStdString();
        SistemaImpressaoQt sistema;
        NaFila ap;
        QCOMPARE(Imprime(e.g, e.d, true, sistema, ap), ResultadoImpressao::Impresso);
        QVERIFY2(ap.mensagens.isEmpty(), qPrintable(ap.mensagens.join(QLatin1Char('\n'))));

        // cups-pdf writes the file when the job has gone through the filters.
        QString pdf;
        QElapsedTimer relogio;
        relogio.start();
        while (relogio.elapsed() < 90000) {
            const QStringList achados = QDir(PastaSaida).entryList({QLatin1Char('*') + marca + QLatin1Char('*')}, QDir::Files);
            if (!achados.isEmpty()) {
                pdf = QDir(PastaSaida).filePath(achados.constFirst());
                if (PaginasPdf(pdf) > 0) break;
            }
            QTest::qWait(250);
        }
        QVERIFY2(!pdf.isEmpty(), "no PDF from the queue within 90 s (see /var/log/cups/error_log)");
        QCOMPARE(PaginasPdf(pdf), 2);
        const QString texto = TextoPdf(pdf, 2);
        for (const QString& t : {marca, QStringLiteral("Weibull paper"), QStringLiteral("n = 12")})
            QVERIFY2(texto.contains(t), qPrintable(t));
        QFile::remove(pdf);
    }
};

QTEST_MAIN(CupsTest)
#include "cups_test.moc"
