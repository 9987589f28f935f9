// The analysis-details window: the estimation methods side by side, the bounds of the likelihood
// fit at a chosen level, B-lives (with one of the user's percentage), the mean life and the best
// minimum life, for the last calculation. Modeless; the engine computes, this window shows.
#pragma once

#include <QDialog>

#include <array>
#include <optional>
#include <vector>

#include "detalhes.h"
#include "detalhes_tabelas.h"
#include "graficos.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace orv {

class JanelaDetalhes : public QDialog {
    Q_OBJECT
public:
    explicit JanelaDetalhes(QWidget* janela);

    // The analysis to show: the record after a successful run and every listed point (failures
    // and suspensions). Copied, so later edits of the window cannot make the tables stale.
    void Mostra(const Graficos& g, const std::vector<PontoDado>& pontos);
    // No calculation to show (New, a failed Calc or read): every table gives the reason.
    void Limpa();
    void AplicaIdioma(bool ingles);

    // What is shown, for the clipboard and the tests.
    const std::vector<TabelaDetalhes>& Tabelas() const { return tabelas_; }
    // The tables as tab-separated text on the clipboard.
    void Copia();

    QComboBox* CmbConfianca;
    QLineEdit* TxtPercentual;
    QPushButton *BtnUsar, *BtnCopiar, *BtnFechar;
    std::array<QLabel*, 4> Titulos{};
    std::array<QTableWidget*, 4> Tabela{};

signals:
    // The best minimum life as the Minimum Life box takes it.
    void usaVidaMinima(const QString& texto);

private:
    void Recalcula();
    void Desenha();

    bool ingles_ = true;
    std::optional<Graficos> g_;
    std::vector<PontoDado> pontos_;
    std::optional<DetalhesAnalise> detalhes_;
    std::vector<TabelaDetalhes> tabelas_;
    QLabel* LblConfianca;
    QLabel* LblPercentual;
};

}  // namespace orv
