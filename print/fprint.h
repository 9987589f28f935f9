// The print dialog `fPrint`: printer, paper size and number of copies, in Portuguese only. It
// works on a printer system, so the program's printers and the tests' printers look alike.
#pragma once

#include <QDialog>
#include <QWidget>


class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace orv {

class SistemaImpressao;

// An up-down control tied to a text box: steps the number in the box by one within its range.
class UpDown : public QWidget {
    Q_OBJECT
public:
    UpDown(QLineEdit* buddy, int minimo, int maximo, QWidget* parent = nullptr);
    QToolButton* BotaoSobe() const { return sobe_; }
    QToolButton* BotaoDesce() const { return desce_; }

public slots:
    void Sobe() { Passo(1); }
    void Desce() { Passo(-1); }

private:
    void Passo(int delta);
    QLineEdit* buddy_;
    int minimo_, maximo_;
    QToolButton* sobe_;
    QToolButton* desce_;
};

// The copies the OK button accepts from the text typed: rounded with halves to even; negative,
// above 50 or beyond any integer gives 1; a text that is not a number gives 0.
std::int16_t CopiasAceitas(const std::string& texto);

class fPrint : public QDialog {
    Q_OBJECT
public:
    // Fills the lists from the printer system; txtCopias shows its number of copies. The details
    // check box shows the system's choice and can be changed when there are details to print. Its
    // answer is the dialog's result: Accepted after OK, which sets the system's copies, paper and
    // details page; Rejected after Cancel, Esc or closing the window.
    fPrint(SistemaImpressao& sistema, QWidget* parent = nullptr, bool detalhesDisponiveis = false);

    QLabel* Label1;
    QComboBox* cmbPrt;
    QLabel* Label2;
    QComboBox* CmbTamPapel;
    QLabel* lblCopias;
    QLineEdit* txtCopias;
    UpDown* UpCopias;
    QCheckBox* ChkDetalhes;
    QFrame* Line1;
    QFrame* Line2;
    QPushButton* cmdCancel;
    QPushButton* cmdOk;

    // The chosen paper code; 0 or less: none chosen yet.
    int PapelEscolhido() const { return papel_; }

public slots:
    void cmbPrt_Click(int indice);
    void CmbTamPapel_Click(int indice);
    void cmdOk_Click();
    void cmdCancel_Click();
    // Esc and closing the window: Rejected.
    void reject() override;

private:
    void PreenchePapel();

    SistemaImpressao& sistema_;
    int papel_ = 0;
    bool preenchendo_ = false;
};

}  // namespace orv
