// File > Compare with: the study the window holds (A) against a study file (B), both fitted by
// maximum likelihood as orvanta-cli compare fits them. The window shows both fits, the pooled and
// the one-shape fit, the two likelihood-ratio tests, the verdict at a level (recomputed when the
// level changes) and both likelihood contours on one chart. Modeless; the engine computes.
#pragma once

#include <QDialog>
#include <QMessageBox>

#include <optional>
#include <string>
#include <vector>

#include "comparacao.h"
#include "contornos.h"
#include "detalhes_tabelas.h"
#include "estudo.h"
#include "fluxo.h"
#include "idioma.h"

class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;

namespace orv {

class AreaGrafico;
class AreaRolavel;

// A comparison made, with what the window says about each study.
struct DadosComparacao {
    ComparacaoEstudos c;
    std::string tituloA, tituloB;  // the studies' titles (may be empty)
    std::string arquivoA;          // the window's file, empty for a study never saved
    std::string arquivoB;
    float vidaMinimaA = 0.0f, vidaMinimaB = 0.0f;
    std::string unidadeA, unidadeB;
    std::vector<LinhaNaoLida> naoLidasA, naoLidasB;
};

// A comparison, or the message that says why there is none.
struct ResultadoComparacao {
    std::optional<DadosComparacao> dados;
    QMessageBox::Icon icone = QMessageBox::Critical;
    QString titulo, texto;
};

// Study A as the window holds it (the record Save writes) against the study file B, each
// recalculated with maximum likelihood and no life-period split: a file that cannot be read, a
// study whose data its run refuses and a fit that cannot be made each give the message, naming
// the study.
ResultadoComparacao Compara_Com_Arquivo(const Estudo& a, const std::string& arquivoA, const std::string& caminhoB);

class JanelaComparacao : public QDialog {
    Q_OBJECT
public:
    explicit JanelaComparacao(QWidget* janela);

    void Mostra(const DadosComparacao& dados);
    void AplicaIdioma(Idioma idioma);

    // What is shown, for the clipboard and the tests.
    const std::optional<DadosComparacao>& Dados() const { return dados_; }
    const DetalhesEscritos& Escritos() const { return escritos_; }
    const DadosContornos& Contornos() const { return contornos_; }
    // The chart's failure, when it stopped.
    const std::optional<FalhaGrafico>& FalhaContornos() const { return falha_; }
    double Nivel() const;
    // The studies' lines, the verdict, the notes and both tables as tab-separated text.
    void Copia();

    QLabel *LblA, *LblB;
    QLabel* LblNivel;
    QComboBox* CmbNivel;
    QLabel* LblVeredito;
    QLabel* LblAvisos;
    std::array<QLabel*, 2> Titulos{}, Notas{};
    std::array<QTableWidget*, 2> Tabela{};
    AreaGrafico* PicContornos;
    QPushButton *BtnCopiar, *BtnFechar;
    AreaRolavel* AreaComparacao;  // both columns, scrolling when the screen cannot hold them

private:
    void Recalcula();
    char Separador() const { return idioma_ == Idioma::Ingles ? '.' : ','; }
    std::string Nome(bool a) const;

    Idioma idioma_ = Idioma::Ingles;
    std::optional<DadosComparacao> dados_;
    DetalhesEscritos escritos_;
    DadosContornos contornos_;
    std::optional<FalhaGrafico> falha_;
};

}  // namespace orv
