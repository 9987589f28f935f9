// The print dialog.
#include "fprint.h"

#include <algorithm>
#include <cmath>

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>

#include "fonte.h"
#include "numeros.h"
#include "papel.h"
#include "sistemaimpressao.h"
#include "textos.h"
#include "twips.h"

namespace orv {
namespace {

// Lets the user choose printer, paper and copies and hands the choice to the printer system. The
// constructor builds the controls and fills the lists; picking a printer reaches the system at
// once, while paper, copies and the details page wait in the dialog until cmdOk_Click. papel_
// carries the paper code between the list and that slot, and preenchendo_ makes the list slots
// ignore calls while the lists are being filled. The arrows and CopiasAceitas read the copies text
// through the same conversion, but the arrows clamp an out-of-range number where CopiasAceitas
// replaces it with 1.
QString Nome(const EntradaPapel& e) { return QString::fromUtf8(e.nome); }

// The code of the table entry with this name; 0 for none.
int CodigoDoNome(const QString& nome) {
    // The search goes by name because the list leaves out papers the printer refuses, so a row
    // number does not match a table position.
    for (const EntradaPapel& e : TabelaPapel)
        if (Nome(e) == nome) return e.codigo;
    return 0;
}

}  // namespace

// ---- up-down ----

UpDown::UpDown(QLineEdit* buddy, int minimo, int maximo, QWidget* parent)
    : QWidget(parent), buddy_(buddy), minimo_(minimo), maximo_(maximo) {
    sobe_ = new QToolButton(this);
    sobe_->setArrowType(Qt::UpArrow);
    // Holding the arrow down keeps emitting clicked, hence repeated steps.
    sobe_->setAutoRepeat(true);
    desce_ = new QToolButton(this);
    desce_->setArrowType(Qt::DownArrow);
    desce_->setAutoRepeat(true);
    connect(sobe_, &QToolButton::clicked, this, &UpDown::Sobe);
    connect(desce_, &QToolButton::clicked, this, &UpDown::Desce);
}

void UpDown::Passo(int delta) {
    // Starts from the number in the box, brought into the range first.
    const std::optional<std::int16_t> lido =
        ArredondaInteiro(static_cast<double>(Converte_Numero(buddy_->text().toStdString())));
    // No value means the number does not fit 16 bits; stepping then starts from the minimum.
    int v = lido ? *lido : minimo_;
    // Clamping before the step as well matters: with a range of 1 to 50, a typed 70 stepped down
    // becomes 50 and then 49, whereas a single clamp afterwards would stop at 50.
    v = std::clamp(v, minimo_, maximo_);
    v = std::clamp(v + delta, minimo_, maximo_);
    buddy_->setText(QString::number(v));
}

// ---- copies ----

std::int16_t CopiasAceitas(const std::string& texto) {
    const std::optional<std::int16_t> n = ArredondaInteiro(static_cast<double>(Converte_Numero(texto)));
    // Beyond 16 bits is out of range like any other number above 50.
    if (!n || *n < 0 || *n > 50) return 1;
    // Zero gets through here; Imprime then ends with SemCopias and prints nothing.
    return *n;
}

// ---- the dialog ----

fPrint::fPrint(SistemaImpressao& sistema, QWidget* parent, bool detalhesDisponiveis)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint),
      sistema_(sistema) {
    setObjectName(QStringLiteral("fPrint"));
    setWindowTitle(QString::fromUtf8(textos::TituloImprimir));
    setFont(FonteDialogo());
    setFixedSize(Pixels(6360), Pixels(2385));
    move(Pixels(2220), Pixels(2640));

    Label1 = new QLabel(QString::fromUtf8(textos::Impressora), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    PosicionaTwips(*Label1, 120, 240, 975, 255);
    cmbPrt = new QComboBox(this);
    cmbPrt->setObjectName(QStringLiteral("cmbPrt"));
    PosicionaTwips(*cmbPrt, 120, 480, 6135, 315);
    Label2 = new QLabel(QString::fromUtf8(textos::TamanhoPapel), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    PosicionaTwips(*Label2, 120, 1080, 1575, 255);
    CmbTamPapel = new QComboBox(this);
    CmbTamPapel->setObjectName(QStringLiteral("CmbTamPapel"));
    PosicionaTwips(*CmbTamPapel, 120, 1320, 3375, 315);
    lblCopias = new QLabel(QString::fromUtf8(textos::NumeroCopias), this);
    lblCopias->setObjectName(QStringLiteral("lblCopias"));
    PosicionaTwips(*lblCopias, 3840, 1320, 1455, 255);
    txtCopias = new QLineEdit(this);
    txtCopias->setObjectName(QStringLiteral("txtCopias"));
    PosicionaTwips(*txtCopias, 5400, 1320, 495, 285);
    UpCopias = new UpDown(txtCopias, 1, 50, this);
    UpCopias->setObjectName(QStringLiteral("UpCopias"));
    PosicionaTwips(*UpCopias, 5880, 1320, 240, 285);
    // The lower button takes the odd pixel: at 96 dpi the control is 19 high, giving 9 above and
    // 10 below, with no gap.
    const int meia = UpCopias->height() / 2;
    UpCopias->BotaoSobe()->setGeometry(0, 0, UpCopias->width(), meia);
    UpCopias->BotaoDesce()->setGeometry(0, meia, UpCopias->width(), UpCopias->height() - meia);

    Line1 = LinhaHorizontal(this, 120, 6240, 1800, QColor(128, 128, 128), 1);
    // At 96 dpi 1800 and 1810 twips round to pixels 120 and 121, so the white line lies directly
    // under the grey one and the pair looks engraved.
    Line2 = LinhaHorizontal(this, 120, 6240, 1810, Qt::white, 1);

    // Beside the buttons, where the separator leaves room: each copy with a second page.
    ChkDetalhes = new QCheckBox(QString::fromUtf8(textos::IncluirDetalhes), this);
    ChkDetalhes->setObjectName(QStringLiteral("ChkDetalhes"));
    PosicionaTwips(*ChkDetalhes, 120, 1980, 3480, 255);
    ChkDetalhes->setChecked(sistema_.paginaDetalhes);
    // A disabled box still shows the stored choice, which cmdOk_Click then leaves untouched.
    ChkDetalhes->setEnabled(detalhesDisponiveis);

    // In Portuguese whatever the language, as the whole dialog.
    cmdCancel = new QPushButton(QString::fromUtf8(textos::Cancelar.portugues), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    PosicionaTwips(*cmdCancel, 3720, 1920, 1215, 375);
    // Otherwise Cancel would become the default button while focused; this way Enter still goes to
    // OK.
    cmdCancel->setAutoDefault(false);
    cmdOk = new QPushButton(QStringLiteral("OK"), this);
    cmdOk->setObjectName(QStringLiteral("cmdOk"));
    PosicionaTwips(*cmdOk, 5040, 1920, 1215, 375);
    cmdOk->setDefault(true);

    // Filling.
    preenchendo_ = true;
    const int atual = sistema_.Atual();
    const std::vector<std::string> nomes = sistema_.Impressoras();
    for (const std::string& n : nomes) cmbPrt->addItem(QString::fromStdString(n));
    if (atual >= 0 && atual < cmbPrt->count()) cmbPrt->setCurrentIndex(atual);
    PreenchePapel();
    txtCopias->setText(QString::number(sistema_.NumCopias));
    preenchendo_ = false;

    // activated is emitted for the user's choices only, not for setCurrentIndex, so filling a list
    // from code does not run these slots.
    connect(cmbPrt, qOverload<int>(&QComboBox::activated), this, &fPrint::cmbPrt_Click);
    connect(CmbTamPapel, qOverload<int>(&QComboBox::activated), this, &fPrint::CmbTamPapel_Click);
    connect(cmdOk, &QPushButton::clicked, this, &fPrint::cmdOk_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &fPrint::cmdCancel_Click);
}

void fPrint::PreenchePapel() {
    // The flag is restored rather than cleared, because the constructor calls this while its own
    // filling is still going on.
    const bool antes = preenchendo_;
    preenchendo_ = true;
    // Zero or less means no choice yet, so the system's current paper is the starting point.
    if (papel_ <= 0) papel_ = sistema_.TamanhoPapel();
    const int cur = papel_;
    CmbTamPapel->clear();
    int posicao = -1;
    for (const EntradaPapel& e : TabelaPapel) {
        if (!sistema_.AceitaPapel(e.codigo)) continue;
        CmbTamPapel->addItem(Nome(e));
        // Counts rows added so far, not table entries, since refused papers are skipped.
        if (e.codigo == cur) posicao = CmbTamPapel->count() - 1;
    }
    // With no paper accepted the list stays empty and papel_ keeps the code it had.
    if (CmbTamPapel->count() > 0) {
        CmbTamPapel->setCurrentIndex(posicao >= 0 ? posicao : 0);
        // What the list shows is what is printed, also when the printer's size is not offered.
        papel_ = CodigoDoNome(CmbTamPapel->currentText());
    }
    preenchendo_ = antes;
}

void fPrint::cmbPrt_Click(int indice) {
    if (preenchendo_ || indice < 0) return;
    // The printer has to be current before PreenchePapel asks the system about paper, and papel_
    // has to be zero for it to read the system's size again instead of keeping the one chosen for
    // the previous printer.
    sistema_.DefineAtual(indice);
    papel_ = 0;
    PreenchePapel();
}

void fPrint::CmbTamPapel_Click(int indice) {
    if (preenchendo_ || indice < 0) return;
    if (const int codigo = CodigoDoNome(CmbTamPapel->itemText(indice)); codigo > 0) papel_ = codigo;
}

void fPrint::cmdOk_Click() {
    sistema_.NumCopias = CopiasAceitas(txtCopias->text().toStdString());
    // A code of zero or less is never passed on, so the system keeps its own paper.
    if (papel_ > 0) sistema_.DefineTamanhoPapel(papel_);
    if (ChkDetalhes->isEnabled()) sistema_.paginaDetalhes = ChkDetalhes->isChecked();
    accept();
}

void fPrint::cmdCancel_Click() { reject(); }

void fPrint::reject() { QDialog::reject(); }

}  // namespace orv
