// The analysis-details window: what the details are of (study, unit, minimum life, the fit the
// main window shows), the estimation methods side by side, the bounds of the likelihood fit at a
// chosen two-sided level, B-lives (with one of the user's percentage), the mean life and the best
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

class AreaRolavel;

class JanelaDetalhes : public QDialog {
    Q_OBJECT
public:
    explicit JanelaDetalhes(QWidget* janela);

    // The analysis to show: the record after a successful run, every listed point (failures and
    // suspensions) and the study's title and unit. Copied, so later edits of the window cannot
    // make the tables stale.
    void Mostra(const Graficos& g, const std::vector<PontoDado>& pontos, const EstudoDetalhes& estudo);
    // No calculation to show (New, a failed Calc or read): every table gives the reason.
    void Limpa();
    void AplicaIdioma(Idioma idioma);

    // What is shown, for the clipboard and the tests.
    const DetalhesEscritos& Escritos() const { return escritos_; }
    const std::vector<TabelaDetalhes>& Tabelas() const { return escritos_.tabelas; }
    // The level chosen and the B-life percentage typed (when it gives one), as a printed details
    // page takes them.
    double Confianca() const;
    const std::vector<double>& PercentuaisExtras() const { return extras_; }
    // The study's lines and the tables as tab-separated text on the clipboard.
    void Copia();

    QComboBox* CmbConfianca;
    QLineEdit* TxtPercentual;
    QLabel* LblPercentualInvalido;  // says why the percentage typed gives no B-life
    QPushButton *BtnUsar, *BtnCopiar, *BtnFechar;
    // The study: title, sample size, unit, minimum life (captions and values).
    std::array<QLabel*, 4> LegendaEstudo{}, ValorEstudo{};
    QLabel* LblAvisos;  // what the tables describe
    // The four tables of every analysis, then the Weibayes table, shown for a Weibayes study only.
    std::array<QLabel*, 5> Titulos{};
    std::array<QTableWidget*, 5> Tabela{};
    std::array<QLabel*, 5> Notas{};
    AreaRolavel* AreaTabelas;  // the tables, scrolling when the screen cannot hold them

signals:
    // The best minimum life as the Minimum Life box takes it.
    void usaVidaMinima(const QString& texto);

private:
    void Recalcula();
    void Desenha();
    char Separador() const { return idioma_ == Idioma::Ingles ? '.' : ','; }

    Idioma idioma_ = Idioma::Ingles;
    std::optional<Graficos> g_;
    std::vector<PontoDado> pontos_;
    std::vector<double> extras_;
    EstudoDetalhes estudo_;
    std::optional<DetalhesAnalise> detalhes_;
    DetalhesEscritos escritos_;
    QLabel* LblConfianca;
    QLabel* LblPercentual;
};

}  // namespace orv
