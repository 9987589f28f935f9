// The Print command and its real presenter.
#include "impressao.h"

#include <algorithm>

#include <QAction>
#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QLayout>
#include <QToolBar>

#include "fprint.h"
#include "sistemaimpressao.h"
#include "tela.h"
#include "textos.h"

namespace orv {

// Carries out the Print and Print Preview commands. Imprime runs in a fixed order: calculation
// check, print dialog, copy count, details page, file name if the output is a file, then the job;
// each early stop returns its own result. VisualizaImpressao draws the same report from a handler
// that Qt calls whenever the preview needs its pages, and its print button ends the preview and
// leads into Imprime. Both share the choices kept in SistemaImpressao and reach the user through
// an ApresentadorImpressao.
void ApresentadorImpressaoJanela::Informacao(const QString& titulo, const QString& texto) {
    QMessageBox::information(janela_, titulo, texto, QMessageBox::Ok);
}

void ApresentadorImpressaoJanela::Mensagem(const QString& titulo, const QString& texto) {
    QMessageBox caixa(QMessageBox::NoIcon, titulo, texto, QMessageBox::Ok, janela_);
    caixa.exec();
}

void ApresentadorImpressaoJanela::Executa(QDialog& dialogo) { dialogo.exec(); }

// Going through the virtual Executa means a presenter that replaces only that one also handles the
// preview.
void ApresentadorImpressao::ExecutaVisualizacao(QPrintPreviewDialog& dialogo) { Executa(dialogo); }

std::optional<QString> ApresentadorImpressaoJanela::ArquivoPdf(const QString& sugestao) {
    QFileDialog dlg(janela_, QString::fromUtf8(textos::TituloImprimir), sugestao,
                    QString::fromUtf8(textos::FiltroPdf));
    dlg.setAcceptMode(QFileDialog::AcceptSave);
    // Added when the typed name has no suffix: "obra" becomes "obra.pdf".
    dlg.setDefaultSuffix(QStringLiteral("pdf"));
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return std::nullopt;
    return dlg.selectedFiles().constFirst();
}

namespace {

// A file name from the study's title, or "relatorio.pdf".
QString Sugestao(const std::string& titulo, const QString& pasta) {
    QString nome = QString::fromStdString(titulo).trimmed();
    // A separator left in the title would be read as a folder: "Obra 1/2" becomes "Obra 1_2".
    for (QChar& c : nome)
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.category() == QChar::Other_Control) c = QLatin1Char('_');
    // A leading dot would make a hidden file on Unix systems.
    if (nome.isEmpty() || nome.startsWith(QLatin1Char('.'))) nome = QString::fromUtf8(textos::NomeRelatorio);
    const QString dir = pasta.isEmpty() ? QDir::homePath() : pasta;
    return QDir(dir).filePath(nome + QStringLiteral(".pdf"));
}

// The report's data with the details page when the system's choice asks for one and there are
// details to give; otherwise d itself.
const DadosRelatorio& ComDetalhes(const DadosRelatorio& d, const SistemaImpressao& sistema, DadosRelatorio& copia) {
    // Details already present in d are kept, not built again.
    if (!sistema.paginaDetalhes || !d.fonteDetalhes || d.detalhes) return d;
    // The copy sits in the caller's variable because the result is a reference to either it or d;
    // that variable must live as long as the result is used. d itself is not changed.
    copia = d;
    copia.detalhes = d.fonteDetalhes();
    return copia;
}

}  // namespace

ResultadoImpressao Imprime(const Graficos& g, const DadosRelatorio& d, bool calculoDisponivel, SistemaImpressao& sistema,
                           ApresentadorImpressao& ap, QWidget* parent, const QString& pastaPdf) {
    const QString titulo = QString::fromUtf8(TituloImpressao);
    if (!calculoDisponivel) {
        ap.Informacao(titulo, QString::fromUtf8(textos::SemCalculo));
        return ResultadoImpressao::SemCalculo;
    }
    bool aceito = false;
    {
        // The block destroys the dialog before the file dialog or the job starts, so its answer is
        // taken out first.
        fPrint dlg(sistema, parent, static_cast<bool>(d.fonteDetalhes));
        ap.Executa(dlg);
        // Executa returns nothing, so the answer is read from the dialog. A QDialog's result
        // starts as Rejected, so one that was never accepted counts as cancelled.
        aceito = dlg.result() == QDialog::Accepted;
    }
    if (!aceito) return ResultadoImpressao::Cancelado;
    if (sistema.NumCopias <= 0) return ResultadoImpressao::SemCopias;
    DadosRelatorio comDetalhes;
    // Has to follow the dialog, which may just have changed paginaDetalhes.
    const DadosRelatorio& pagina = ComDetalhes(d, sistema, comDetalhes);

    std::string arquivo;
    // When the output is not a file, nothing is asked and arquivo stays empty.
    if (sistema.GravaArquivo()) {
        const std::optional<QString> nome = ap.ArquivoPdf(Sugestao(d.TxtTitul, pastaPdf));
        if (!nome || nome->isEmpty()) return ResultadoImpressao::Cancelado;
        arquivo = nome->toStdString();
    }

    // Shows the message and also gives the result, so each failing step can return it directly.
    const auto falha = [&](const std::string& descricao) {
        ap.Mensagem(titulo, QStringLiteral("ERROR\r\n") + QString::fromStdString(descricao));
        return ResultadoImpressao::Falhou;
    };
    AberturaTrabalho a = sistema.AbreTrabalho(d.TxtTitul.empty() ? "Orvanta" : d.TxtTitul, arquivo);
    if (!a.trabalho) return falha(a.erro);
    if (const std::optional<FalhaImpressao> f = Imprime_Trabalho(*a.trabalho, g, pagina, sistema.NumCopias))
        return falha(f->descricao);
    return ResultadoImpressao::Impresso;
}

// The handlers below capture locals and parameters by reference. That holds because
// ExecutaVisualizacao is modal and the dialog, which is the context of those connections, dies
// before this function returns.
ResultadoVisualizacao VisualizaImpressao(const Graficos& g, const DadosRelatorio& d, bool calculoDisponivel,
                                         SistemaImpressao& sistema, ApresentadorImpressao& ap, QWidget* parent,
                                         const QString& pastaPdf, ResultadoImpressao* impressao) {
    if (!calculoDisponivel) {
        ap.Informacao(QString::fromUtf8(TituloImpressao), QString::fromUtf8(textos::SemCalculo));
        return ResultadoVisualizacao::SemCalculo;
    }
    QPrinter printer(QPrinter::HighResolution);
    // Done before the dialog exists, so that its first drawing already uses the prepared printer.
    sistema.PreparaVisualizacao(printer);
    QPrintPreviewDialog dlg(&printer, parent);
    dlg.setObjectName(QStringLiteral("VisualizaImpressao"));
    dlg.setWindowTitle(QString::fromUtf8(textos::VisualizarImpressao.em(d.idioma)));

    // The same pages as Print draws, one copy.
    std::optional<std::string> falha;
    QObject::connect(&dlg, &QPrintPreviewDialog::paintRequested, &dlg, [&](QPrinter* p) {
        DadosRelatorio comDetalhes;
        // Evaluated at every drawing, so a change of the details button shows in the next one.
        const DadosRelatorio& pagina = ComDetalhes(d, sistema, comDetalhes);
        QPainter pintor(p);
        // A failure counts only if the latest drawing failed; a later good one clears it.
        falha.reset();
        try {
            PaginaPintor folha(pintor, *p);
            folha.PontosComoTracos(true);
            Imprime_Copias(folha, g, pagina, 1);
        } catch (const std::exception& e) {
            // The exception must not travel through Qt's signal code, so its text is kept and
            // shown once the preview has closed.
            falha = e.what();
            qWarning().noquote() << "Print preview stopped:" << e.what();
        }
    });

    auto* barra = dlg.findChild<QToolBar*>();
    if (d.fonteDetalhes && barra) {
        QAction* detalhes = barra->addAction(QString::fromUtf8(textos::PaginaDetalhes.em(d.idioma)));
        detalhes->setObjectName(QStringLiteral("PaginaDetalhes"));
        detalhes->setCheckable(true);
        detalhes->setChecked(sistema.paginaDetalhes);
        // Connected after setChecked, so setting the initial state does not ask for a redraw.
        QObject::connect(detalhes, &QAction::toggled, &dlg, [&sistema, &dlg](bool marcado) {
            sistema.paginaDetalhes = marcado;
            // Makes the preview emit paintRequested again, which runs the drawing handler with the
            // new choice.
            if (auto* w = dlg.findChild<QPrintPreviewWidget*>()) w->updatePreview();
        });
    }
    // Qt's own print button would print past the program's print dialog and its safe PDF file: it
    // ends the preview instead, and the Print command follows. Page setup belongs to that dialog.
    constexpr int PedeImpressao = 2;
    // The buttons are recognised by their text, so these strings go through Qt's own translation
    // context to match in whatever language is loaded.
    const QString imprimir = QCoreApplication::translate("QPrintPreviewDialog", "Print");
    const QString configurar = QCoreApplication::translate("QPrintPreviewDialog", "Page setup");
    for (QAction* a : dlg.findChildren<QAction*>()) {
        if (a->text() == imprimir) {
            // Drops every receiver of the signal, so it has to come before the new connection or
            // that one would go too.
            QObject::disconnect(a, &QAction::triggered, nullptr, nullptr);
            QObject::connect(a, &QAction::triggered, &dlg, [&dlg] { dlg.done(PedeImpressao); });
        } else if (a->text() == configurar) {
            a->setVisible(false);
        }
    }
    // Tall enough to read a whole page, and wide enough for the whole toolbar (its own buttons and
    // the details page's) where the screen allows; never larger than the screen's free area.
    {
        const QRect r = AreaDisponivel(parent ? *parent : static_cast<QWidget&>(dlg));
        const QMargins moldura = MargensMoldura(dlg);
        const int maxLargura = r.width() - moldura.left() - moldura.right();
        const int maxAltura = r.height() - moldura.top() - moldura.bottom();
        // On a free area of 1920 by 1040 this gives the smaller of 1728 and 1040, so 1040 wide,
        // with a height of 936 below before the frame limits apply.
        int largura = std::min(r.width() * 9 / 10, r.height());
        if (barra) {
            const QMargins m = dlg.layout() ? dlg.layout()->contentsMargins() : QMargins();
            largura = std::max(largura, barra->sizeHint().width() + m.left() + m.right());
        }
        dlg.resize(std::min(largura, maxLargura), std::min(r.height() * 9 / 10, maxAltura));
    }
    ap.ExecutaVisualizacao(dlg);
    if (falha) ap.Mensagem(QString::fromUtf8(TituloImpressao), QStringLiteral("ERROR\r\n") + QString::fromStdString(*falha));
    // PedeImpressao is 2, apart from QDialog's Rejected (0) and Accepted (1), so an ordinary close
    // is not taken for a print request.
    if (dlg.result() != PedeImpressao) return ResultadoVisualizacao::Fechada;
    const ResultadoImpressao r = Imprime(g, d, calculoDisponivel, sistema, ap, parent, pastaPdf);
    // The caller may pass null when it does not need the print result.
    if (impressao) *impressao = r;
    return ResultadoVisualizacao::Impressao;
}

}  // namespace orv
