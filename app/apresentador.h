// Every message box and modal window of the main window goes through an Apresentador (messages,
// questions, file dialogs, chart options, print, About), so the program shows real dialogs and
// the tests answer from a script without ever blocking.
#pragma once

#include <QMessageBox>
#include <QPointer>
#include <QString>

#include <cstdint>
#include <optional>

#include "graficos.h"

namespace orv {

struct DadosRelatorio;
class Metodo;
class Partes;

// The answer to the question about a changed study.
enum class RespostaAlteracoes { Salvar, Descartar, Cancelar };

class Apresentador {
public:
    virtual ~Apresentador() = default;

    // A message box with one OK button.
    virtual void mensagem(QMessageBox::Icon icone, const QString& titulo, const QString& texto) = 0;
    // A question with two buttons, `sim` the default and `nao` the one Escape takes: true for `sim`.
    virtual bool pergunta(QMessageBox::Icon icone, const QString& titulo, const QString& texto, const QString& sim,
                          const QString& nao) = 0;
    // The question before a changed study is dropped: Save (the default), Discard or Cancel (the
    // one Escape takes).
    virtual RespostaAlteracoes perguntaAlteracoes(const QString& titulo, const QString& texto, const QString& salvar,
                                                  const QString& descartar, const QString& cancelar) = 0;
    // The system beep.
    virtual void beep() = 0;
    // The threshold dialog `partes`, showing the latest fit's Pearson coefficient: the threshold
    // typed, or -1 when the test was not requested; nothing when the user cancelled.
    virtual std::optional<std::int16_t> Pede_Pearson(const Graficos& g) = 0;
    // The method dialog `metodo`; nothing when the user cancelled.
    virtual std::optional<MetodoEstimacao> Escolhe_Metodo(const Graficos& g) = 0;
    // The shape the method dialog accepted with Weibayes.
    virtual float Forma_Weibayes() { return 0.0f; }

    // The open dialog: the chosen file, nothing when cancelled. `filtro` has the form
    // "description|pattern|description|pattern", the first entry selected; `titulo` is its
    // caption (empty: the platform's own).
    virtual std::optional<QString> ArquivoParaAbrir(const QString& filtro, const QString& pasta,
                                                    const QString& titulo = {}) = 0;
    // The save dialog with a proposed name (may be empty), default extension and starting folder.
    virtual std::optional<QString> ArquivoParaGravar(const QString& filtro, const QString& proposto,
                                                     const QString& extensao, const QString& pasta) = 0;
    // The chart options dialog, modal, on the state's chart settings: the settings chosen with
    // OK, nothing after Cancel.
    virtual std::optional<ConfiguracaoGraficos> Opcoes(const Graficos& g) = 0;
    // The Print command from its dialog on; calculoDisponivel tells whether Refresh is enabled.
    virtual void Imprime(const Graficos& g, const DadosRelatorio& dados, bool calculoDisponivel,
                         const QString& pastaPdf) = 0;
    // The Print Preview command, whose print button leads to the Print command.
    virtual void VisualizaImpressao(const Graficos& g, const DadosRelatorio& dados, bool calculoDisponivel,
                                    const QString& pastaPdf) = 0;
    // The About box, modal.
    virtual void Sobre() = 0;
};

// A filter of the form "description|pattern|..." as a Qt name filter. Each pattern is offered in
// both letter cases (the file system is case-sensitive here) and "*.*" also takes names without
// a dot, so the filter finds what it found where names ignore case.
QString FiltroQt(const QString& filtro);

// The real dialogs. The two questions load their dialog on first use and only hide it
// afterwards, so its controls keep their state for the rest of the run.
class ApresentadorJanela : public Apresentador {
public:
    explicit ApresentadorJanela(QWidget* janela);
    ~ApresentadorJanela() override;

    void mensagem(QMessageBox::Icon icone, const QString& titulo, const QString& texto) override;
    bool pergunta(QMessageBox::Icon icone, const QString& titulo, const QString& texto, const QString& sim,
                  const QString& nao) override;
    RespostaAlteracoes perguntaAlteracoes(const QString& titulo, const QString& texto, const QString& salvar,
                                          const QString& descartar, const QString& cancelar) override;
    void beep() override;
    std::optional<std::int16_t> Pede_Pearson(const Graficos& g) override;
    std::optional<MetodoEstimacao> Escolhe_Metodo(const Graficos& g) override;
    float Forma_Weibayes() override;
    std::optional<QString> ArquivoParaAbrir(const QString& filtro, const QString& pasta,
                                            const QString& titulo = {}) override;
    std::optional<QString> ArquivoParaGravar(const QString& filtro, const QString& proposto, const QString& extensao,
                                             const QString& pasta) override;
    std::optional<ConfiguracaoGraficos> Opcoes(const Graficos& g) override;
    void Imprime(const Graficos& g, const DadosRelatorio& dados, bool calculoDisponivel, const QString& pastaPdf) override;
    void VisualizaImpressao(const Graficos& g, const DadosRelatorio& dados, bool calculoDisponivel,
                            const QString& pastaPdf) override;
    void Sobre() override;

private:
    QPointer<QWidget> janela_;
    QPointer<Partes> partes_;
    QPointer<Metodo> metodo_;
};

}  // namespace orv
