// The chart options dialog: scales of the survivor/hazard time axis, the histogram classes,
// the Weibull paper's time range and confidence switch, and the four chart colours.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

#include <QDialog>
#include <QString>

#include "graficos.h"
#include "superficie.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace orv {

// Title of the dialog's message boxes: the program's name.
inline constexpr const char* NomePrograma = "Orvanta";

// The dialog's questions to the user, replaced in tests so nothing blocks.
class ApresentadorOpcoes {
public:
    virtual ~ApresentadorOpcoes() = default;
    // Error box (stop icon) titled with the program's name; lines separated by CR LF.
    virtual void Erro(QWidget* pai, const QString& texto) = 0;
    // Information box titled with the program's name.
    virtual void Informacao(QWidget* pai, const QString& texto) = 0;
    // The platform's colour choice, starting at `inicial`; nothing when cancelled.
    virtual std::optional<std::int32_t> EscolheCor(QWidget* pai, std::int32_t inicial) = 0;
};

// Message boxes and QColorDialog.
class ApresentadorPadrao : public ApresentadorOpcoes {
public:
    void Erro(QWidget* pai, const QString& texto) override;
    void Informacao(QWidget* pai, const QString& texto) override;
    std::optional<std::int32_t> EscolheCor(QWidget* pai, std::int32_t inicial) override;
};

class Opcoes : public QDialog {
    Q_OBJECT
public:
    Opcoes(const Graficos& g, ApresentadorOpcoes& apresentador, QWidget* pai = nullptr);
    ~Opcoes() override;

    // Fills every field from the settings, draws the preview and sets the captions: what
    // happens each time the dialog is shown.
    void Prepara();
    void Atualizar_Idioma();
    // Redraws the colour preview from CoresDialogo.
    void testa_cores();
    void DefineGraficos(const Graficos& g) { g_ = &g; }
    // The settings chosen with OK at the last showing (the state's, with the dialog's scales,
    // switch and colours); nothing after Cancel.
    const std::optional<ConfiguracaoGraficos>& Resposta() const { return resposta_; }
    void DefineApresentador(ApresentadorOpcoes& a) { apresentador_ = &a; }

    // The preview as drawn (the persistent image of PicCor).
    const QImage& ImagemCores() const;

    std::array<std::int32_t, 4> CoresDialogo{};

    QGroupBox *Frame1, *Frame2, *Frame3, *Frame4;
    QLabel *Label1, *Label2, *Label3, *Label4, *Label5, *Label6, *Label7, *Label8, *Label9, *Label11, *Label12;
    QLineEdit *TxtFimS, *TxtIniH, *TxtFimH, *TxtNclH;
    QLabel* Amplitude;
    QComboBox *CmbI, *CmbF;
    QCheckBox* ChkOpIC;
    std::array<QPushButton*, 4> BtnCor{};
    QLabel* PicCor;
    QPushButton *BtnOk, *BtnCancel;

public slots:
    void reject() override;  // Cancel and Esc

private slots:
    void BtnOk_Click();
    void BtnCor_Click(int i);
    void AtualizaAmplitude();

private:
    // The value behind a box as shown: OK keeps it whole while the box still shows its text.
    struct ValorMostrado {
        QString texto;
        double valor = 0.0;
    };
    void MostraValor(QLineEdit* caixa, ValorMostrado& mostrado, double valor);
    static double ValorDaCaixa(const QLineEdit* caixa, const ValorMostrado& mostrado);

    const Graficos* g_;
    ApresentadorOpcoes* apresentador_;
    std::optional<ConfiguracaoGraficos> resposta_;
    std::unique_ptr<SuperficieImagem> preview_;
    ValorMostrado histMin_, histMax_, escalaFim_;
};

// Opens the dialog modally on `g`'s chart settings (created on first use, hidden afterwards) and
// returns its answer: the settings chosen with OK, nothing after Cancel.
std::optional<ConfiguracaoGraficos> Mostra_Opcoes(const Graficos& g, QWidget* pai = nullptr);

// The single dialog of the run, or nullptr before the first Mostra_Opcoes.
Opcoes* DialogoOpcoes();

// Replaces the message boxes and colour dialog of Mostra_Opcoes (tests); nullptr restores them.
void DefineApresentadorOpcoes(ApresentadorOpcoes* apresentador);

}  // namespace orv
