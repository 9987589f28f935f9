// The About box.
#include "sobreorv.h"

#include <cmath>

#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QSysInfo>

#include "fonte.h"
#include "superficie.h"
#include "textos.h"
#include "twips.h"
#include "versao.h"

namespace orv {
namespace {

// The program's picture: a strip of Weibull paper with a fitted line through its points.
QPixmap Figura(int largura, int altura) {
    // The drawing keeps a 4-pixel margin on each side and works in pixels of the given size, so
    // the picture scales with the label.
    QPixmap img(largura, altura);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF quadro(4, 4, largura - 8, altura - 8);
    p.setPen(QPen(QColor(128, 128, 128), 1));
    // Runs from 1 to 7, giving seven grey lines that cut the frame into eight equal bands; 0 and 8
    // would fall on the frame itself.
    for (int i = 1; i < 8; ++i) {
        const double y = quadro.top() + quadro.height() * i / 8.0;
        p.drawLine(QPointF(quadro.left(), y), QPointF(quadro.right(), y));
    }
    // Drawn after the grey lines, so the black frame covers their ends.
    p.setPen(QPen(Qt::black, 1));
    p.drawRect(quadro);
    p.setPen(QPen(QColor(255, 0, 0), 2));
    p.drawLine(QPointF(quadro.left() + 4, quadro.bottom() - 6), QPointF(quadro.right() - 4, quadro.top() + 6));
    p.setBrush(QColor(255, 0, 0));
    for (int i = 1; i <= 5; ++i) {
        // t is the share of the way along the red line, from 1/6 to 5/6, so no point sits on an
        // end. The insets of 4 and 6 match the line's own; odd points then drop 5 pixels and even
        // ones rise 5. For i = 3, t is 0.5: the middle of the line, 5 pixels lower.
        const double t = i / 6.0;
        const double x = quadro.left() + 4 + t * (quadro.width() - 8);
        const double y = quadro.bottom() - 6 - t * (quadro.height() - 12) + ((i % 2) ? 5 : -5);
        p.drawEllipse(QPointF(x, y), 3, 3);
    }
    return img;
}

// Only the kernel name "linux" is rewritten, for its capital letter; another name is shown as Qt
// reports it, and an empty one gives way to the product type.
QString NomeSistema() {
    const QString k = QSysInfo::kernelType();
    if (k == QLatin1String("linux")) return QStringLiteral("Linux");
    return k.isEmpty() ? QSysInfo::productType() : k;
}

}  // namespace

// Each arg() fills the lowest-numbered placeholder left, so this order must follow the numbering
// in the text. WordSize is the pointer size of the build: a 32-bit build says 32 even on a 64-bit
// system.
QString LinhaVersao() {
    return QString::fromUtf8(textos::LinhaVersao)
        .arg(ORVANTA_VERSAO_MAIOR)
        .arg(ORVANTA_VERSAO_MENOR)
        .arg(ORVANTA_VERSAO_REVISAO)
        .arg(QSysInfo::WordSize)
        .arg(NomeSistema());
}

QString TituloSobre() {
    return QString::fromUtf8(textos::SobreOrvanta).arg(ORVANTA_VERSAO_MAIOR).arg(ORVANTA_VERSAO_MENOR);
}

// Takes ownership of `info`. The fallback keeps info_ non-null, which cmdSysInfo_Click relies on
// when it dereferences it.
SobreOrv::SobreOrv(QWidget* parent, std::unique_ptr<InfoSistema> info, MensagemSobre mensagem)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint),
      info_(info ? std::move(info) : std::make_unique<InfoSistemaPath>()),
      mensagem_(std::move(mensagem)) {
    setObjectName(QStringLiteral("SobreOrv"));
    setWindowTitle(TituloSobre());
    setFont(FonteDialogo());
    if (!mensagem_) {
        // Capturing `this` is sound because the function lives in a member of this dialog.
        mensagem_ = [this](const QString& titulo, const QString& texto) {
            QMessageBox::information(this, titulo, texto, QMessageBox::Ok);
        };
    }
    setFixedSize(Pixels(5865), Pixels(3705));
    // A dialog that was moved explicitly is not centred over its parent by QDialog when shown.
    move(Pixels(2340), Pixels(1935));

    picIcon = new QLabel(this);
    picIcon->setObjectName(QStringLiteral("picIcon"));
    PosicionaTwips(*picIcon, 240, 240, 765, 2085);
    // The label must have its size by now, since the picture is drawn to fit it.
    picIcon->setPixmap(Figura(picIcon->width(), picIcon->height()));

    lblTitle = new QLabel(QString::fromUtf8(textos::AnaliseConfiabilidade), this);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    lblTitle->setFont(FonteEquivalente("MS Sans Serif", 13.5, true));
    QPalette preto = lblTitle->palette();
    preto.setColor(QPalette::WindowText, Qt::black);
    lblTitle->setPalette(preto);
    PosicionaTwips(*lblTitle, 1200, 240, 3885, 480);

    lblVersion = new QLabel(LinhaVersao(), this);
    lblVersion->setObjectName(QStringLiteral("lblVersion"));
    PosicionaTwips(*lblVersion, 1200, 720, 3885, 225);

    // Etched separator: grey line with a white one just below it.
    Line1[1] = LinhaHorizontal(this, 90, 5719, 2445, QColor(128, 128, 128), 2);
    // Created after the grey line, so it lies on top where they overlap. It sits 15 twips lower,
    // which is one pixel at 96 dpi.
    Line1[0] = LinhaHorizontal(this, 105, 5719, 2460, Qt::white, 2);

    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    PosicionaTwips(*cmdOK, 4440, 2640, 1260, 345);
    cmdOK->setDefault(true);
    cmdOK->setAutoDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);

    cmdSysInfo = new QPushButton(QString::fromUtf8(textos::InfoSistema), this);
    cmdSysInfo->setObjectName(QStringLiteral("cmdSysInfo"));
    PosicionaTwips(*cmdSysInfo, 4440, 3075, 1245, 345);
    // Without this the button would become the default on taking focus; Enter keeps meaning OK,
    // and Space presses this one.
    cmdSysInfo->setAutoDefault(false);
    connect(cmdSysInfo, &QPushButton::clicked, this, &SobreOrv::cmdSysInfo_Click);
    // QDialog closes on Esc by itself (reject), so OK is also the cancel button.
}

SobreOrv::~SobreOrv() = default;

// The result is not needed: on failure StartSysInfo has already shown the message, and the box
// stays open either way.
void SobreOrv::cmdSysInfo_Click() { StartSysInfo(*info_, mensagem_); }

void MostraSobre(QWidget* parent) {
    SobreOrv dlg(parent);
    dlg.exec();
}

}  // namespace orv
