// A presenter for the window tests: answers the questions and the file dialogs from a script and
// records every message and modal window asked for, so no test ever waits on a modal window.
#pragma once

#include <QMessageBox>
#include <QString>
#include <QVector>

#include <functional>
#include <optional>

#include "apresentador.h"
#include "graficos.h"
#include "relatorio.h"

namespace orv::teste {

struct MensagemVista {
    QMessageBox::Icon icone;
    QString titulo;
    QString texto;
};

struct DialogoArquivo {
    QString filtro;
    QString pasta;
    QString proposto;  // save dialog only
    QString extensao;  // save dialog only
    QString titulo;    // open dialog only: its caption
};

struct ImpressaoPedida {
    DadosRelatorio dados;
    bool calculoDisponivel;
    QString pasta;
};

class ApresentadorRoteiro : public Apresentador {
public:
    std::int16_t limite = -1;  // answer to the threshold question
    std::int16_t metodo = 1;   // answer to the method question (2: Weibayes)
    bool cancelaLimite = false;  // Cancel in the threshold dialog
    bool cancelaMetodo = false;  // Cancel in the method dialog
    int perguntasLimite = 0;
    int perguntasMetodo = 0;
    int beeps = 0;
    QVector<MensagemVista> mensagens;
    bool resposta = true;  // answer to a question: its first button
    QVector<MensagemVista> perguntas;
    QVector<QStringList> botoesPergunta;
    // The question about a changed study: what it answers (Discard, so a test that does not look
    // at it goes on as before), and each time it was asked with its three buttons.
    RespostaAlteracoes respostaAlteracoes = RespostaAlteracoes::Descartar;
    QVector<MensagemVista> perguntasAlteracoes;
    QVector<QStringList> botoesAlteracoes;

    std::optional<QString> arquivoAbrir;   // answer of the open dialog (nothing: cancelled)
    std::optional<QString> arquivoGravar;  // answer of the save dialog
    QVector<DialogoArquivo> dialogosAbrir, dialogosGravar;

    int opcoesMostradas = 0;
    // What the options dialog answers: the settings chosen with OK, nothing for Cancel (also when
    // unset).
    std::function<std::optional<ConfiguracaoGraficos>(const Graficos&)> opcoes;
    QVector<ImpressaoPedida> impressoes;
    // What the Print command does after it was recorded (nothing when unset), so a test can
    // run the real command on printers of its own.
    std::function<void(const Graficos&, const DadosRelatorio&, bool, const QString&)> imprime;
    std::function<void(const Graficos&, const DadosRelatorio&, bool, const QString&)> visualiza;  // the preview
    int sobreMostrado = 0;

    void mensagem(QMessageBox::Icon icone, const QString& titulo, const QString& texto) override {
        mensagens.push_back({icone, titulo, texto});
    }
    bool pergunta(QMessageBox::Icon icone, const QString& titulo, const QString& texto, const QString& sim,
                  const QString& nao) override {
        perguntas.push_back({icone, titulo, texto});
        botoesPergunta.push_back({sim, nao});
        return resposta;
    }
    RespostaAlteracoes perguntaAlteracoes(const QString& titulo, const QString& texto, const QString& salvar,
                                          const QString& descartar, const QString& cancelar) override {
        perguntasAlteracoes.push_back({QMessageBox::Warning, titulo, texto});
        botoesAlteracoes.push_back({salvar, descartar, cancelar});
        return respostaAlteracoes;
    }
    void beep() override { ++beeps; }
    std::optional<std::int16_t> Pede_Pearson(const Graficos&) override {
        ++perguntasLimite;
        if (cancelaLimite) return std::nullopt;
        return limite;
    }
    std::optional<MetodoEstimacao> Escolhe_Metodo(const Graficos&) override {
        ++perguntasMetodo;
        if (cancelaMetodo) return std::nullopt;
        if (metodo == 2) return MetodoEstimacao::Weibayes;
        return metodo == 1 ? MetodoEstimacao::Verossimilhanca : MetodoEstimacao::Grafico;
    }
    float forma = 0.0f;  // the Weibayes shape typed with metodo 2
    float Forma_Weibayes() override { return forma; }
    std::optional<QString> ArquivoParaAbrir(const QString& filtro, const QString& pasta,
                                            const QString& titulo = {}) override {
        dialogosAbrir.push_back({filtro, pasta, {}, {}, titulo});
        return arquivoAbrir;
    }
    std::optional<QString> ArquivoParaGravar(const QString& filtro, const QString& proposto, const QString& extensao,
                                             const QString& pasta) override {
        dialogosGravar.push_back({filtro, pasta, proposto, extensao, {}});
        return arquivoGravar;
    }
    std::optional<ConfiguracaoGraficos> Opcoes(const Graficos& g) override {
        ++opcoesMostradas;
        return opcoes ? opcoes(g) : std::nullopt;
    }
    void Imprime(const Graficos& g, const DadosRelatorio& dados, bool calculoDisponivel, const QString& pasta) override {
        impressoes.push_back({dados, calculoDisponivel, pasta});
        if (imprime) imprime(g, dados, calculoDisponivel, pasta);
    }
    void VisualizaImpressao(const Graficos& g, const DadosRelatorio& dados, bool calculoDisponivel,
                            const QString& pasta) override {
        if (visualiza) visualiza(g, dados, calculoDisponivel, pasta);
    }
    void Sobre() override { ++sobreMostrado; }
};

}  // namespace orv::teste
