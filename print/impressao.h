// The Print command: the print dialog, then the report on the chosen printer or PDF file.
// Every modal step goes through an ApresentadorImpressao, which tests replace.
#pragma once

#include <optional>

#include <QPointer>
#include <QString>

#include "graficos.h"
#include "relatorio.h"

class QDialog;
class QPrintPreviewDialog;
class QWidget;

namespace orv {

class SistemaImpressao;

inline constexpr const char* TituloImpressao = "Orvanta";  // the program's name, on the messages

class ApresentadorImpressao {
public:
    virtual ~ApresentadorImpressao() = default;
    // Information message box (information icon, OK).
    virtual void Informacao(const QString& titulo, const QString& texto) = 0;
    // Message box with an OK button and no icon.
    virtual void Mensagem(const QString& titulo, const QString& texto) = 0;
    // Shows the dialog modally and returns when it is closed.
    virtual void Executa(QDialog& dialogo) = 0;
    // Asks where the PDF goes; nothing when the user cancels.
    virtual std::optional<QString> ArquivoPdf(const QString& sugestao) = 0;
    // Shows the print preview modally; by default as any dialog.
    virtual void ExecutaVisualizacao(QPrintPreviewDialog& dialogo);
};

// The real message boxes, dialogs and file dialog over a window.
class ApresentadorImpressaoJanela : public ApresentadorImpressao {
public:
    explicit ApresentadorImpressaoJanela(QWidget* janela) : janela_(janela) {}
    void Informacao(const QString& titulo, const QString& texto) override;
    void Mensagem(const QString& titulo, const QString& texto) override;
    void Executa(QDialog& dialogo) override;
    std::optional<QString> ArquivoPdf(const QString& sugestao) override;

private:
    QPointer<QWidget> janela_;
};

enum class ResultadoImpressao {
    SemCalculo,  // no calculation available: the information message textos::SemCalculo was shown
    Cancelado,   // dialog or file name cancelled: nothing printed, no message
    SemCopias,   // zero copies accepted: nothing printed
    Impresso,    // every page reached the printer or the file
    Falhou,      // "ERROR" shown with the description; nothing printed
};

// The Print command. calculoDisponivel: the Refresh button is enabled. The dialog sets the system's
// copies, and its details-page choice when d.fonteDetalhes can give details. pastaPdf: folder
// proposed for a PDF file.
ResultadoImpressao Imprime(const Graficos& g, const DadosRelatorio& d, bool calculoDisponivel, SistemaImpressao& sistema,
                           ApresentadorImpressao& ap, QWidget* parent = nullptr, const QString& pastaPdf = {});

enum class ResultadoVisualizacao {
    SemCalculo,  // no calculation available: the information message was shown
    Fechada,     // the preview was closed
    Impressao,   // its print button was pressed: the Print command ran (its result in `impressao`)
};

// The Print Preview command: one copy of the report, drawn by the printing routine on the current
// destination's paper, in a QPrintPreviewDialog whose "Details page" button (with details to
// show) sets the system's choice. Its print button closes the preview and runs Print.
ResultadoVisualizacao VisualizaImpressao(const Graficos& g, const DadosRelatorio& d, bool calculoDisponivel,
                                         SistemaImpressao& sistema, ApresentadorImpressao& ap,
                                         QWidget* parent = nullptr, const QString& pastaPdf = {},
                                         ResultadoImpressao* impressao = nullptr);

}  // namespace orv
