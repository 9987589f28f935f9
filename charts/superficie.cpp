// The drawing surfaces over QPainter and the recording surface of the tests.
#include "superficie.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QPalette>
#include <QString>

namespace orv {

// Carries out line, point and text calls given in twips, either through a QPainter, onto an
// in-memory image, or into a list of records with nothing painted. The image surface opens a
// painter on the first call that draws and forwards the work to a painter surface built over it.
// That pair stays open across calls until Fecha, which runs when the image is read, cleared or
// destroyed. Text starts at CurrentX and CurrentY, so a caller sets them before Print, which then
// moves CurrentX past the text. Colours travel as 32-bit integers and become Qt colours only when
// something is painted.
std::int32_t CorInteira(double cor) {
    // NaN and infinities have no integer value, so they become 0, which is black.
    if (!std::isfinite(cor)) return 0;
    const double r = std::nearbyint(cor);
    // The limits are tested before the cast because converting an out-of-range double to an
    // integer is undefined behaviour.
    if (r >= static_cast<double>(std::numeric_limits<std::int32_t>::max()))
        return std::numeric_limits<std::int32_t>::max();
    if (r <= static_cast<double>(std::numeric_limits<std::int32_t>::min()))
        return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(r);
}

// Plain colours hold red in the low byte, then green, then blue, the reverse of Qt's usual hex
// order: 0xFF0000 gives red 0, green 0, blue 255. A set top bit marks a system colour instead. The
// unsigned copy keeps the mask and the shifts free of sign effects.
QColor CorQt(std::int32_t cor) {
    const auto u = static_cast<std::uint32_t>(cor);
    if (u & 0x80000000u) {
        // System colour index in the low byte: the few the program uses come from the palette.
        const QPalette pal = qGuiApp ? QGuiApplication::palette() : QPalette();
        switch (u & 0xFFu) {
            case 5: return pal.color(QPalette::Base);             // window background
            case 8: return pal.color(QPalette::Text);             // window text
            case 15: return pal.color(QPalette::Button);          // button face
            case 18: return pal.color(QPalette::ButtonText);
            default: return pal.color(QPalette::WindowText);
        }
    }
    return QColor(static_cast<int>(u & 0xFFu), static_cast<int>((u >> 8) & 0xFFu),
                  static_cast<int>((u >> 16) & 0xFFu));
}

QFont FonteEquivalente(const std::string& nome, double pontos, bool negrito) {
    // The faces of the original platform are rarely installed elsewhere. The Helvetica-metric
    // families come closest in width to the sans-serif ones; only monospaced families stand in
    // for Courier New, whose tables rely on a fixed pitch.
    static const QStringList sans = {QStringLiteral("Arial"), QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                                     QStringLiteral("Nimbus Sans"), QStringLiteral("Helvetica"),
                                     QStringLiteral("DejaVu Sans")};
    static const QStringList mono = {QStringLiteral("Liberation Mono"), QStringLiteral("Cousine"),
                                     QStringLiteral("Nimbus Mono PS"), QStringLiteral("Courier"),
                                     QStringLiteral("DejaVu Sans Mono"), QStringLiteral("Noto Mono")};
    const bool fixa = nome == "Courier New";
    // A copy, so the prepend below does not alter the shared static list.
    QStringList substitutos = fixa ? mono : sans;
    if (nome == "MS Sans Serif") substitutos.prepend(QStringLiteral("Microsoft Sans Serif"));

    QString familia = QString::fromStdString(nome);
    // The font database needs a running GUI application; without one the requested name is kept as
    // it is.
    if (qGuiApp) {
        // Installed families may carry their foundry, as in "Nimbus Sans [urw]".
        QStringList instaladas;
        for (const QString& f : QFontDatabase::families()) instaladas << f.section(QStringLiteral(" ["), 0, 0);
        if (!instaladas.contains(familia, Qt::CaseInsensitive)) {
            // List order is preference order: the first installed family wins. If none is
            // installed, the requested name stays and the style hint set below guides Qt's own
            // choice.
            for (const QString& s : substitutos)
                if (instaladas.contains(s, Qt::CaseInsensitive)) {
                    familia = s;
                    break;
                }
        }
    }
    QFont f(familia);
    f.setPointSizeF(pontos);
    f.setBold(negrito);
    f.setStyleHint(fixa ? QFont::TypeWriter : QFont::SansSerif);
    if (fixa) f.setFixedPitch(true);
    return f;
}

// ---- over a painter ----

SuperficiePintor::SuperficiePintor(QPainter& pintor, double dpi, QFont fonte, QColor corTexto)
    : pintor_(pintor), dpi_(dpi), fonte_(std::move(fonte)), corTexto_(corTexto) {
    pintor_.setRenderHint(QPainter::Antialiasing, false);
}

void SuperficiePintor::Line(float x1, float y1, float x2, float y2, std::int32_t cor, TipoLinha tipo) {
    const QColor c = CorQt(cor);
    const QPointF a(Dispositivo(x1), Dispositivo(y1)), b(Dispositivo(x2), Dispositivo(y2));
    // One device pixel (one printer dot) wide, whatever the resolution.
    QPen caneta(c, 0);
    switch (tipo) {
        case TipoLinha::Simples:
            pintor_.setPen(caneta);
            pintor_.drawLine(a, b);
            break;
        case TipoLinha::Caixa:
            pintor_.setPen(caneta);
            pintor_.setBrush(Qt::NoBrush);
            // The two corners may come in any order; normalizing avoids a negative width or
            // height.
            pintor_.drawRect(QRectF(a, b).normalized());
            break;
        case TipoLinha::CaixaCheia: {
            // The filled box covers its edges too, as the outline drawn over it does.
            QRectF r = QRectF(a, b).normalized();
            // A box with no width or height would fill nothing, so each side is at least one
            // device unit.
            r.setWidth(std::max(r.width(), 1.0));
            r.setHeight(std::max(r.height(), 1.0));
            pintor_.fillRect(r, c);
            break;
        }
    }
}

void SuperficiePintor::PSet(float x, float y, std::int32_t cor) {
    pintor_.setPen(QPen(CorQt(cor), 0));
    const QPointF ponto(Dispositivo(x), Dispositivo(y));
    // With pontosComoTracos_ set, the point becomes a stroke half a device unit long, so it is
    // drawn as a line and not as a point.
    if (pontosComoTracos_) pintor_.drawLine(ponto, ponto + QPointF(0.5, 0.0));
    else pintor_.drawPoint(ponto);
}

void SuperficiePintor::Print(std::string_view texto) {
    const QString t = QString::fromUtf8(texto.data(), static_cast<qsizetype>(texto.size()));
    pintor_.setFont(fonte_);
    pintor_.setPen(corTexto_);
    const QFontMetricsF fm(fonte_, pintor_.device());
    // CurrentY is the top of the text while drawText expects the baseline, hence the added ascent.
    pintor_.drawText(QPointF(Dispositivo(CurrentX), Dispositivo(CurrentY) + fm.ascent()), t);
    CurrentX += TextWidth(texto);
}

float SuperficiePintor::TextWidth(std::string_view texto) {
    const QFontMetricsF fm(fonte_, pintor_.device());
    const QString t = QString::fromUtf8(texto.data(), static_cast<qsizetype>(texto.size()));
    // The advance is in device pixels and there are 1440 twips to the inch: 10 pixels at 96 dpi
    // give 150 twips.
    return static_cast<float>(fm.horizontalAdvance(t) * 1440.0 / dpi_);
}

float SuperficiePintor::TextHeight(std::string_view) {
    const QFontMetricsF fm(fonte_, pintor_.device());
    return static_cast<float>(fm.height() * 1440.0 / dpi_);
}

void SuperficiePintor::SetFontBold(bool negrito) { fonte_.setBold(negrito); }
bool SuperficiePintor::FontBold() const { return fonte_.bold(); }

// ---- the persistent screen image ----

SuperficieImagem::SuperficieImagem(int larguraTwips, int alturaTwips, double dpi, const std::string& fonte,
                                   double pontos)
    : dpi_(dpi),
      fonte_(FonteEquivalente(fonte, pontos, true)),
      negrito_(true),
      fundo_(CorQt(CorInteira(-2147483643.0))),
      texto_(CorQt(CorInteira(-2147483640.0))) {
    // At least one pixel each way, since a QImage of zero size is null and cannot be painted on.
    const int w = std::max(1, static_cast<int>(std::lround(Dispositivo(larguraTwips))));
    const int h = std::max(1, static_cast<int>(std::lround(Dispositivo(alturaTwips))));
    imagem_ = QImage(w, h, QImage::Format_RGB32);
    // Fonts are sized in points, so the image carries the resolution its twips were scaled by.
    const int dpm = static_cast<int>(std::lround(dpi / 0.0254));
    imagem_.setDotsPerMeterX(dpm);
    imagem_.setDotsPerMeterY(dpm);
    imagem_.fill(fundo_);
}

// Ends the painter while the image it paints on still exists, whatever the order of the members.
SuperficieImagem::~SuperficieImagem() { Fecha(); }

// Creates the painter on demand and reuses it afterwards. Position and text colour are copied in
// on every call, because callers change CurrentX and CurrentY on this object and not on the inner
// surface.
SuperficiePintor& SuperficieImagem::Pintor() {
    if (!pintor_) {
        pintor_ = std::make_unique<QPainter>(&imagem_);
        QFont f = fonte_;
        f.setBold(negrito_);
        superficie_ = std::make_unique<SuperficiePintor>(*pintor_, dpi_, f, texto_);
    }
    superficie_->CurrentX = CurrentX;
    superficie_->CurrentY = CurrentY;
    superficie_->SetForeColor(texto_);
    return *superficie_;
}

void SuperficieImagem::Fecha() const {
    // The inner surface holds a reference to the painter, so it goes first. Calling this with
    // nothing open does no harm.
    superficie_.reset();
    if (pintor_) pintor_->end();
    pintor_.reset();
}

// Closing the painter first ensures that all drawing has reached the image. The reference is to
// the live image, so later drawing changes it; the next draw call opens a new painter.
const QImage& SuperficieImagem::Imagem() const {
    Fecha();
    return imagem_;
}

void SuperficieImagem::Cls() {
    Fecha();
    imagem_.fill(fundo_);
    CurrentX = 0;
    CurrentY = 0;
}

void SuperficieImagem::Line(float x1, float y1, float x2, float y2, std::int32_t cor, TipoLinha tipo) {
    Pintor().Line(x1, y1, x2, y2, cor, tipo);
}
void SuperficieImagem::PSet(float x, float y, std::int32_t cor) { Pintor().PSet(x, y, cor); }
void SuperficieImagem::Print(std::string_view texto) {
    SuperficiePintor& p = Pintor();
    p.Print(texto);
    // The inner surface advanced its own CurrentX, so it is copied back for the next Print to
    // continue there. Print leaves CurrentY alone.
    CurrentX = p.CurrentX;
}
// Measures with the same font and weight that Print would use, without opening a painter.
float SuperficieImagem::TextWidth(std::string_view texto) {
    QFont f = fonte_;
    f.setBold(negrito_);
    const QFontMetricsF fm(f, &imagem_);
    const QString t = QString::fromUtf8(texto.data(), static_cast<qsizetype>(texto.size()));
    return static_cast<float>(fm.horizontalAdvance(t) * 1440.0 / dpi_);
}
float SuperficieImagem::TextHeight(std::string_view) {
    QFont f = fonte_;
    f.setBold(negrito_);
    const QFontMetricsF fm(f, &imagem_);
    return static_cast<float>(fm.height() * 1440.0 / dpi_);
}
void SuperficieImagem::SetFontBold(bool negrito) {
    negrito_ = negrito;
    // An open inner surface has its own copy of the font and must be told; otherwise Pintor
    // applies negrito_ when it builds one.
    if (superficie_) superficie_->SetFontBold(negrito);
}
bool SuperficieImagem::FontBold() const { return negrito_; }

// ---- recording ----

void SuperficieGravacao::Line(float x1, float y1, float x2, float y2, std::int32_t cor, TipoLinha tipo) {
    const Op op = tipo == TipoLinha::Simples ? Op::Linha : tipo == TipoLinha::Caixa ? Op::Caixa : Op::CaixaCheia;
    registros.push_back({op, x1, y1, x2, y2, cor, {}, negrito_});
}

void SuperficieGravacao::PSet(float x, float y, std::int32_t cor) {
    registros.push_back({Op::Ponto, x, y, x, y, cor, {}, negrito_});
}

void SuperficieGravacao::Print(std::string_view texto) {
    // The record keeps the position before the advance, and the bold state in force at that
    // moment.
    registros.push_back({Op::Texto, CurrentX, CurrentY, CurrentX, CurrentY, 0, std::string(texto), negrito_});
    CurrentX += TextWidth(texto);
}

float SuperficieGravacao::TextWidth(std::string_view texto) {
    // Counts bytes, not letters, so widths do not depend on installed fonts: "ção" in UTF-8 counts
    // as 5.
    return LarguraCaractere * static_cast<float>(texto.size());
}

float SuperficieGravacao::TextHeight(std::string_view) { return AlturaTexto; }

// Returns copies in the order they were recorded.
std::vector<SuperficieGravacao::Registro> SuperficieGravacao::Com(Op op) const {
    std::vector<Registro> r;
    for (const Registro& x : registros)
        if (x.op == op) r.push_back(x);
    return r;
}

std::vector<SuperficieGravacao::Registro> SuperficieGravacao::Pontos(std::int32_t cor) const {
    std::vector<Registro> r;
    for (const Registro& x : registros)
        if (x.op == Op::Ponto && x.cor == cor) r.push_back(x);
    return r;
}

}  // namespace orv
