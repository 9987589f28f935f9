// The chart options dialog and its default presenter.
#include "opcoes.h"

#include <charconv>
#include <cmath>
#include <utility>

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QScreen>

#include "fonte.h"
#include "numeros.h"
#include "textos.h"
#include "twips.h"

namespace orv {
namespace {

// General number-to-text conversion: up to 15 significant digits, the user's decimal separator.
QString TextoGeral(double v) {
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 15);
    std::string s(buf, r.ptr);
    const char sep = SeparadorDecimal();
    for (char& c : s) {
        if (c == '.') c = sep;
        if (c == 'e') c = 'E';
    }
    return QString::fromStdString(s);
}

// Reads back a text written by TextoGeral, exactly (the lists' powers of ten must compare equal).
double LeTextoGeral(const QString& texto) {
    std::string s = texto.toStdString();
    const char sep = SeparadorDecimal();
    for (char& c : s)
        if (c == sep) c = '.';
    return Val(s);
}

// An entry for v, in rising order, when v is a power of ten that the list lacks.
void AcrescentaPotencia(QComboBox& lista, double v) {
    if (!(v > 0) || !std::isfinite(v) || std::pow(10.0, std::round(std::log10(v))) != v) return;
    int i = 0;
    for (; i < lista.count(); ++i) {
        const double entrada = LeTextoGeral(lista.itemText(i));
        if (entrada == v) return;
        if (entrada > v) break;
    }
    lista.insertItem(i, TextoGeral(v));
}

// The class width as the result boxes show a number: a float in the short general form (93.6 for
// 468 / 5, not the 93.5999984 of its exact value).
QString TextoAmplitude(double largura) { return QString::fromStdString(TextoSingle(static_cast<float>(largura))); }

// Integer part of the leading number, the point as the only decimal separator.
double ParteInteira(const QString& texto) { return std::trunc(Val(texto.toStdString())); }

QString Linhas(QString texto) { return texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n")); }

ApresentadorPadrao& PresenterPadrao() {
    static ApresentadorPadrao p;
    return p;
}

ApresentadorOpcoes* g_apresentador = nullptr;
QPointer<Opcoes> g_dialogo;

constexpr int LarguraPreview = 1935, AlturaPreview = 1095;

}  // namespace

void ApresentadorPadrao::Erro(QWidget* pai, const QString& texto) {
    QMessageBox::critical(pai, QString::fromLatin1(NomePrograma), Linhas(texto));
}

void ApresentadorPadrao::Informacao(QWidget* pai, const QString& texto) {
    QMessageBox::information(pai, QString::fromLatin1(NomePrograma), Linhas(texto));
}

std::optional<std::int32_t> ApresentadorPadrao::EscolheCor(QWidget* pai, std::int32_t inicial) {
    const QColor c = QColorDialog::getColor(CorQt(inicial), pai);
    if (!c.isValid()) return std::nullopt;
    return static_cast<std::int32_t>(c.red() | (c.green() << 8) | (c.blue() << 16));
}

Opcoes::Opcoes(const Graficos& g, ApresentadorOpcoes& apresentador, QWidget* pai)
    : QDialog(pai, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), g_(&g), apresentador_(&apresentador) {
    setWindowTitle(QString::fromUtf8(textos::FormatarGraficos));
    setModal(true);
    setFont(FonteDialogo());
    const double dpi = 1440.0 * PixelsPorTwip();
    auto geo = [](QWidget* w, const char* nome, int x, int y, int largura, int altura) {
        w->setObjectName(QString::fromLatin1(nome));
        PosicionaTwips(*w, x, y, largura, altura);
    };
    // The design's outer size taken as the client area, as the main window does with its own:
    // the Colors frame reaches 4815 twips and must show whole.
    setFixedSize(Pixels(6870), Pixels(4920));
    // Placed before it is first shown, so Qt does not centre it over the window; later showings
    // keep wherever the user left it.
    move(Pixels(1140), Pixels(1515));

    Frame1 = new QGroupBox(this);
    geo(Frame1, "Frame1", 120, 240, 4815, 855);
    Label1 = new QLabel(Frame1);
    geo(Label1, "Label1", 360, 360, 2000, 285);
    TxtFimS = new QLineEdit(Frame1);
    geo(TxtFimS, "TxtFimS", 2400, 360, 1215, 285);

    Frame2 = new QGroupBox(this);
    geo(Frame2, "Frame2", 120, 1320, 3255, 1815);
    Label2 = new QLabel(Frame2);
    geo(Label2, "Label2", 240, 360, 1640, 285);
    TxtIniH = new QLineEdit(Frame2);
    geo(TxtIniH, "TxtIniH", 1920, 360, 1095, 285);
    Label3 = new QLabel(Frame2);
    geo(Label3, "Label3", 240, 720, 1640, 285);
    TxtFimH = new QLineEdit(Frame2);
    geo(TxtFimH, "TxtFimH", 1920, 720, 1095, 285);
    Label4 = new QLabel(Frame2);
    geo(Label4, "Label4", 240, 1080, 1640, 285);
    TxtNclH = new QLineEdit(Frame2);
    geo(TxtNclH, "TxtNclH", 1920, 1080, 1095, 285);
    Label5 = new QLabel(Frame2);
    geo(Label5, "Label5", 240, 1440, 1640, 255);
    Amplitude = new QLabel(Frame2);
    geo(Amplitude, "Amplitude", 1920, 1440, 1095, 255);

    Frame3 = new QGroupBox(this);
    geo(Frame3, "Frame3", 3480, 1320, 3255, 1815);
    Label7 = new QLabel(Frame3);
    geo(Label7, "Label7", 240, 360, 1040, 315);
    CmbI = new QComboBox(Frame3);
    geo(CmbI, "CmbI", 1320, 360, 1095, 315);
    Label8 = new QLabel(Frame3);
    geo(Label8, "Label8", 240, 840, 1040, 315);
    CmbF = new QComboBox(Frame3);
    geo(CmbF, "CmbF", 1320, 840, 1095, 315);
    ChkOpIC = new QCheckBox(Frame3);
    geo(ChkOpIC, "ChkOpIC", 240, 1320, 2535, 255);
    // The two lists are filled once: 10^-3..10^6 and 10^-2..10^7.
    for (int k = -3; k <= 6; ++k) CmbI->addItem(TextoGeral(std::pow(10.0, k)));
    for (int k = -2; k <= 7; ++k) CmbF->addItem(TextoGeral(std::pow(10.0, k)));
    CmbI->setCurrentIndex(-1);
    CmbF->setCurrentIndex(-1);

    Frame4 = new QGroupBox(this);
    geo(Frame4, "Frame4", 120, 3360, 6615, 1455);
    Label9 = new QLabel(Frame4);
    geo(Label9, "Label9", 240, 360, 1300, 255);
    Label11 = new QLabel(Frame4);
    geo(Label11, "Label11", 240, 720, 1300, 255);
    Label12 = new QLabel(Frame4);
    geo(Label12, "Label12", 2520, 360, 700, 255);
    Label6 = new QLabel(Frame4);
    geo(Label6, "Label6", 2520, 720, 700, 255);
    const double posicoes[4][2] = {{1560, 360}, {1560, 720}, {3240, 360}, {3240, 720}};
    for (int i = 0; i < 4; ++i) {
        BtnCor[static_cast<std::size_t>(i)] = new QPushButton(QStringLiteral("..."), Frame4);
        QPushButton* b = BtnCor[static_cast<std::size_t>(i)];
        b->setObjectName(QStringLiteral("BtnCor(%1)").arg(i));
        PosicionaTwips(*b, posicoes[i][0], posicoes[i][1], 255, 255);
        b->setFont(FonteEquivalente("Arial", 8.25, true));
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, [this, i] { BtnCor_Click(i); });
    }
    PicCor = new QLabel(Frame4);
    geo(PicCor, "PicCor", 4080, 240, LarguraPreview, AlturaPreview);
    preview_ = std::make_unique<SuperficieImagem>(LarguraPreview, AlturaPreview, dpi, "MS Sans Serif", 8.25);

    BtnOk = new QPushButton(QStringLiteral("OK"), this);
    geo(BtnOk, "BtnOk", 5160, 240, 1455, 375);
    BtnOk->setDefault(true);
    BtnCancel = new QPushButton(this);
    geo(BtnCancel, "BtnCancel", 5160, 720, 1455, 375);
    BtnCancel->setAutoDefault(false);

    connect(BtnOk, &QPushButton::clicked, this, &Opcoes::BtnOk_Click);
    connect(BtnCancel, &QPushButton::clicked, this, &Opcoes::reject);
    for (QLineEdit* e : {TxtIniH, TxtFimH, TxtNclH}) connect(e, &QLineEdit::textChanged, this, &Opcoes::AtualizaAmplitude);

    Atualizar_Idioma();
}

Opcoes::~Opcoes() = default;

void Opcoes::Prepara() {
    const ConfiguracaoGraficos& g = g_->config;
    resposta_.reset();
    // A default scale beyond the lists' powers (data above 1e7 or below 1e-3) gets an entry of
    // its own, so the lists show this study's scale, never one chosen for an earlier study. Any
    // other setting matching no entry leaves the list's earlier selection.
    for (const auto& [lista, valor] : {std::pair{CmbI, g.WeibullIni}, std::pair{CmbF, g.WeibullFim}}) {
        AcrescentaPotencia(*lista, valor);
        for (int i = 0; i < lista->count(); ++i)
            if (LeTextoGeral(lista->itemText(i)) == valor) lista->setCurrentIndex(i);
    }
    ChkOpIC->setChecked(g.MostraIC == ExibeIC::Sim);
    MostraValor(TxtIniH, histMin_, g.HistMin);
    MostraValor(TxtFimH, histMax_, g.HistMax);
    TxtNclH->setText(TextoGeral(g.HistClasses));
    MostraValor(TxtFimS, escalaFim_, g.EscalaFim);
    // A number longer than its box shows its leading digits, not its tail.
    for (QLineEdit* e : {TxtIniH, TxtFimH, TxtNclH, TxtFimS}) e->setCursorPosition(0);
    // With no classes the width has no value: the live rule has already left it empty.
    if (g.HistClasses != 0) Amplitude->setText(TextoAmplitude((g.HistMax - g.HistMin) / g.HistClasses));
    CoresDialogo = {CorInteira(g.CorFundo), CorInteira(g.CorEixos), CorInteira(g.CorCurva), CorInteira(g.CorBarras)};
    testa_cores();
    Atualizar_Idioma();
}

// A scale in the program's number form, seven significant digits (the histogram's ends are
// float times: 7.93, not 7.930000305175781).
void Opcoes::MostraValor(QLineEdit* caixa, ValorMostrado& mostrado, double valor) {
    mostrado = {QString::fromStdString(TextoGeral7(valor)), valor};
    caixa->setText(mostrado.texto);
}

// The box's number; the stored value itself while the box shows what it was given, so that OK
// without an edit changes nothing (seven digits do not always give a float back exactly, and the
// largest failure time must stay inside the histogram's last class).
double Opcoes::ValorDaCaixa(const QLineEdit* caixa, const ValorMostrado& mostrado) {
    if (caixa->text() == mostrado.texto) return mostrado.valor;
    return Converte_Numero(caixa->text().toStdString());
}

void Opcoes::Atualizar_Idioma() {
    auto t = [this](const Texto& texto) { return QString::fromUtf8(texto.em(g_->Idioma)); };
    Frame1->setTitle(t(textos::SobrevivenciaTaxaFalhas));
    Label1->setText(t(textos::EscalaFinalCurvas));
    Frame2->setTitle(t(textos::HistogramaFrequencia));
    Label2->setText(t(textos::ValorMinimo));
    Label3->setText(t(textos::ValorMaximo));
    Label4->setText(t(textos::NumeroClasses));
    Label5->setText(t(textos::Amplitude));
    Frame3->setTitle(t(textos::PapelWeibull));
    Label7->setText(t(textos::EscalaInicial));
    Label8->setText(t(textos::EscalaFinal));
    ChkOpIC->setText(t(textos::MostraLimites));
    Frame4->setTitle(t(textos::Cores));
    Label9->setText(t(textos::CorFundo));
    Label11->setText(t(textos::CorEixos));
    Label12->setText(t(textos::CorCurva));
    Label6->setText(t(textos::CorBarras));
    BtnCancel->setText(t(textos::Cancelar));
}

void Opcoes::testa_cores() {
    SuperficieImagem& p = *preview_;
    p.SetBackColor(CorQt(CoresDialogo[0]));
    p.Cls();
    p.Line(600, 165, 1600, 900, CoresDialogo[1], TipoLinha::Caixa);
    p.Line(700, 400, 900, 900, CoresDialogo[3], TipoLinha::CaixaCheia);
    p.Line(700, 400, 900, 900, CoresDialogo[1], TipoLinha::Caixa);
    p.SetForeColor(CorQt(CoresDialogo[1]));
    p.CurrentY = 100;
    p.CurrentX = std::floor(500 - p.TextWidth("100"));
    p.Print("100");
    p.CurrentY = 750;
    p.CurrentX = std::floor(500 - p.TextWidth("0"));
    p.Print("0");
    for (int i = 0; i <= 1000; ++i)
        p.PSet(static_cast<float>(600 + i), static_cast<float>(900 - 700 * std::exp(-std::pow(i / 600.0, 3))),
               CoresDialogo[2]);
    PicCor->setPixmap(QPixmap::fromImage(p.Imagem()));
}

const QImage& Opcoes::ImagemCores() const { return preview_->Imagem(); }

void Opcoes::AtualizaAmplitude() {
    const double min = Converte_Numero(TxtIniH->text().toStdString());
    const double max = Converte_Numero(TxtFimH->text().toStdString());
    const double n = ParteInteira(TxtNclH->text());
    Amplitude->setText(n > 0 && max > min ? TextoAmplitude((max - min) / n) : QString());
}

void Opcoes::BtnCor_Click(int i) {
    const auto idx = static_cast<std::size_t>(i);
    if (const auto cor = apresentador_->EscolheCor(this, CoresDialogo[idx])) CoresDialogo[idx] = *cor;
    testa_cores();
}

void Opcoes::BtnOk_Click() {
    ConfiguracaoGraficos g = g_->config;
    // A list without a selection gives no number: reported as an incorrect Weibull scale.
    const bool selecionadas = CmbI->currentIndex() >= 0 && CmbF->currentIndex() >= 0;
    const double ini = selecionadas ? LeTextoGeral(CmbI->currentText()) : 0.0;
    const double fin = selecionadas ? LeTextoGeral(CmbF->currentText()) : 0.0;
    if (!selecionadas || static_cast<float>(fin / ini) > 9999999.0f || !(fin > ini)) {
        // In English whatever the language, as designed; the part is named as its frame is.
        apresentador_->Erro(this, QString::fromUtf8(textos::EscalasIncorretas) +
                                      QString::fromUtf8(textos::PapelWeibull.ingles));
        return;
    }
    if (fin / ini > 999999) apresentador_->Informacao(this, QString::fromUtf8(textos::RecomendaDecadas));

    const double min = ValorDaCaixa(TxtIniH, histMin_);
    const double max = ValorDaCaixa(TxtFimH, histMax_);
    const double n = ParteInteira(TxtNclH->text());
    // HistClasses is a 16-bit count.
    if (!(n > 0) || n > 32767 || !(max > min)) {
        apresentador_->Erro(this, QString::fromUtf8(textos::EscalasIncorretas) +
                                      QString::fromUtf8(textos::HistogramaFrequencia.ingles));
        return;
    }

    g.WeibullIni = ini;
    g.WeibullFim = fin;
    g.MostraIC = ChkOpIC->isChecked() ? ExibeIC::Sim : ExibeIC::Nao;
    g.HistMin = min;
    g.HistMax = max;
    g.HistClasses = static_cast<std::int16_t>(n);
    g.EscalaFim = ValorDaCaixa(TxtFimS, escalaFim_);
    g.CorFundo = CoresDialogo[0];
    g.CorEixos = CoresDialogo[1];
    g.CorCurva = CoresDialogo[2];
    g.CorBarras = CoresDialogo[3];
    resposta_ = g;
    accept();
}

void Opcoes::reject() {
    resposta_.reset();
    QDialog::reject();
}

std::optional<ConfiguracaoGraficos> Mostra_Opcoes(const Graficos& g, QWidget* pai) {
    ApresentadorOpcoes& ap = g_apresentador ? *g_apresentador : PresenterPadrao();
    if (!g_dialogo) g_dialogo = new Opcoes(g, ap, pai);
    g_dialogo->DefineGraficos(g);
    g_dialogo->DefineApresentador(ap);
    g_dialogo->Prepara();
    g_dialogo->exec();
    return g_dialogo->Resposta();
}

Opcoes* DialogoOpcoes() { return g_dialogo.data(); }

void DefineApresentadorOpcoes(ApresentadorOpcoes* apresentador) {
    g_apresentador = apresentador;
    if (g_dialogo) g_dialogo->DefineApresentador(apresentador ? *apresentador : PresenterPadrao());
}

}  // namespace orv
