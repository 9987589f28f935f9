// The drawing surface the charts draw on, in twips (1/1440 inch) with y growing downwards, and
// its three realisations: over a QPainter (screen image, printer, PDF), and a recording for tests.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <QColor>
#include <QFont>
#include <QImage>

class QPainter;
class QPaintDevice;

namespace orv {

// How a Line is drawn: a plain segment, the outline of the rectangle, or the filled rectangle.
enum class TipoLinha { Simples, Caixa, CaixaCheia };

// A colour setting (a whole number held in a double) as the 32-bit colour number 0x00BBGGRR,
// rounded to the nearest integer; numbers outside 32 bits are clamped.
std::int32_t CorInteira(double cor);

// A colour number as a Qt colour; numbers with the top bit set name system colours.
QColor CorQt(std::int32_t cor);

// A font the machine may lack ("MS Sans Serif", "Arial") replaced by the closest one installed.
QFont FonteEquivalente(const std::string& nome, double pontos, bool negrito);

class Superficie {
public:
    virtual ~Superficie() = default;

    virtual void Line(float x1, float y1, float x2, float y2, std::int32_t cor,
                      TipoLinha tipo = TipoLinha::Simples) = 0;
    virtual void PSet(float x, float y, std::int32_t cor) = 0;
    // Writes the text with its top-left corner at (CurrentX, CurrentY), with no background,
    // and leaves CurrentX just after it.
    virtual void Print(std::string_view texto) = 0;
    virtual float TextWidth(std::string_view texto) = 0;
    virtual float TextHeight(std::string_view texto) = 0;
    virtual void SetFontBold(bool negrito) = 0;
    virtual bool FontBold() const = 0;
    // Device resolution in dots per inch: what one pixel or printer dot is in twips.
    virtual double Dpi() const = 0;

    float CurrentX = 0.0f;
    float CurrentY = 0.0f;
};

// A surface over a painter that is already active on its device. Twips become device units
// with the device's logical resolution, here and nowhere else.
class SuperficiePintor : public Superficie {
public:
    SuperficiePintor(QPainter& pintor, double dpi, QFont fonte, QColor corTexto);

    void Line(float x1, float y1, float x2, float y2, std::int32_t cor, TipoLinha tipo) override;
    void PSet(float x, float y, std::int32_t cor) override;
    void Print(std::string_view texto) override;
    float TextWidth(std::string_view texto) override;
    float TextHeight(std::string_view texto) override;
    void SetFontBold(bool negrito) override;
    bool FontBold() const override;

    void SetForeColor(QColor cor) { corTexto_ = cor; }
    // Qt's print preview loses points of a one-dot pen when it scales a page down (a chart's
    // curves and dotted grid vanish); for it a point is drawn as a half-dot line, the same dot.
    void PontosComoTracos(bool sim) { pontosComoTracos_ = sim; }
    double Dpi() const override { return dpi_; }
    double Dispositivo(double twips) const { return twips * dpi_ / 1440.0; }

private:
    QPainter& pintor_;
    double dpi_;
    QFont fonte_;
    QColor corTexto_;
    bool pontosComoTracos_ = false;
};

// The screen surface: a persistent image (the AutoRedraw picture) sized in twips at the screen's
// logical resolution. What is drawn stays in the image until Cls, so repaints and Copy graphic
// read it back. Each drawing opens a painter on the image for the duration of one call.
class SuperficieImagem : public Superficie {
public:
    SuperficieImagem(int larguraTwips, int alturaTwips, double dpi,
                     const std::string& fonte = "MS Sans Serif", double pontos = 8.25);
    ~SuperficieImagem() override;
    SuperficieImagem(const SuperficieImagem&) = delete;
    SuperficieImagem& operator=(const SuperficieImagem&) = delete;

    // Clears the image to BackColor.
    void Cls();
    void SetBackColor(QColor cor) { fundo_ = cor; }
    void SetForeColor(QColor cor) { texto_ = cor; }
    QColor BackColor() const { return fundo_; }
    QColor ForeColor() const { return texto_; }

    // The image as drawn so far (closes the painter the drawing operations keep open).
    const QImage& Imagem() const;
    double Dpi() const override { return dpi_; }
    double Dispositivo(double twips) const { return twips * dpi_ / 1440.0; }

    void Line(float x1, float y1, float x2, float y2, std::int32_t cor, TipoLinha tipo) override;
    void PSet(float x, float y, std::int32_t cor) override;
    void Print(std::string_view texto) override;
    float TextWidth(std::string_view texto) override;
    float TextHeight(std::string_view texto) override;
    void SetFontBold(bool negrito) override;
    bool FontBold() const override;

private:
    SuperficiePintor& Pintor();
    void Fecha() const;

    mutable QImage imagem_;
    mutable std::unique_ptr<QPainter> pintor_;
    mutable std::unique_ptr<SuperficiePintor> superficie_;
    double dpi_;
    QFont fonte_;
    bool negrito_;
    QColor fundo_;
    QColor texto_;
};

// What the tests read back: every operation with its arguments, and fixed text metrics
// (LarguraCaractere twips per character, AlturaTexto per line) so positions are exact.
class SuperficieGravacao : public Superficie {
public:
    enum class Op { Linha, Caixa, CaixaCheia, Ponto, Texto };
    struct Registro {
        Op op;
        float x1, y1, x2, y2;
        std::int32_t cor;
        std::string texto;
        bool negrito;
    };

    static constexpr float LarguraCaractere = 60.0f;
    static constexpr float AlturaTexto = 200.0f;

    void Line(float x1, float y1, float x2, float y2, std::int32_t cor, TipoLinha tipo) override;
    void PSet(float x, float y, std::int32_t cor) override;
    void Print(std::string_view texto) override;
    float TextWidth(std::string_view texto) override;
    float TextHeight(std::string_view texto) override;
    void SetFontBold(bool negrito) override { negrito_ = negrito; }
    bool FontBold() const override { return negrito_; }
    double Dpi() const override { return 96.0; }  // a screen's, for sizes given in pixels

    std::vector<Registro> registros;

    // Helpers for the tests.
    std::vector<Registro> Com(Op op) const;
    std::vector<Registro> Textos() const { return Com(Op::Texto); }
    std::vector<Registro> Pontos(std::int32_t cor) const;

private:
    bool negrito_ = false;
};

}  // namespace orv
