// Shared by the print tests: calculated studies, a recording report surface, and reading PDFs
// back with poppler-utils.
#pragma once

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include <QProcess>
#include <QStandardPaths>
#include <QString>

#include "fluxo.h"
#include "relatorio.h"

namespace orv::teste {

// The analysis answers no question: regression, no life-period split.
class InteracaoMuda : public Interacao {
public:
    std::int16_t Pede_Pearson(float) override { return -1; }
    MetodoEstimacao Escolhe_Metodo() override { return MetodoEstimacao::Grafico; }
};

struct EstudoCalculado {
    Graficos g;
    DadosRelatorio d;
};

// A study analysed by the workflow, with its survival rows, as the window holds it after Refresh.
inline EstudoCalculado Calculado(const std::vector<std::pair<std::string, std::string>>& linhas, const std::string& amostra,
                        const std::string& garantia, const std::string& vida, Idioma idioma) {
    EstudoCalculado e;
    EntradaCalculo entrada;
    for (const auto& [t, r] : linhas) entrada.grade.push_back({t, r});
    entrada.TxtAmostra = amostra;
    entrada.VidaMin = "0";
    InteracaoMuda ui;
    e.d.caixas.LimpaTabela();
    if (!Calcular(e.g, entrada, false, e.d.caixas, ui)) throw std::runtime_error("study not calculated");
    Atualiza_Sobrevivencia(e.g.dados, e.g.resultados, e.g.opcoes, garantia, vida, e.d.caixas);
    e.d.TxtTitul = "Bearings";
    e.d.TxtAmostra = amostra;
    e.d.TxtUnidade = "Hs";
    e.d.TxtGarantia = garantia;
    e.d.TxtVida = vida;
    e.d.idioma = idioma;
    return e;
}

// Ten failures and two suspensions: every chart has something to draw.
// idioma: the language selector's entry, 0 English, 1 Portuguese.
inline EstudoCalculado Rolamentos(int idioma) {
    return Calculado({{"120", ""}, {"190", ""}, {"260", ""}, {"300", "SUSP"}, {"340", ""}, {"410", ""}, {"480", ""},
                      {"530", "SUSP"}, {"560", ""}, {"650", ""}, {"740", ""}, {"860", ""}},
                     "12", "200", "500", idioma == 0 ? Idioma::Ingles : Idioma::Portugues);
}

// What a report drew: texts with their font, lines, and page breaks. Text metrics are fixed
// (LarguraCaractere twips per byte) so positions can be computed by hand.
class PaginaGravacao : public PaginaRelatorio {
public:
    static constexpr float LarguraCaractere = 60.0f;
    struct Texto {
        std::string texto;
        float x, y;
        std::string fonte;
        double pontos;
        bool negrito;
    };
    struct Traco {
        float x1, y1, x2, y2;
        std::int32_t cor;
        TipoLinha tipo;
    };

    void Line(float x1, float y1, float x2, float y2, std::int32_t cor, TipoLinha tipo) override {
        tracos.push_back({x1, y1, x2, y2, cor, tipo});
    }
    void PSet(float, float, std::int32_t) override { ++pontos; }
    void Print(std::string_view t) override {
        textos.push_back({std::string(t), CurrentX, CurrentY, fonte, tamanho, negrito});
        CurrentX += TextWidth(t);
    }
    float TextWidth(std::string_view t) override { return LarguraCaractere * static_cast<float>(t.size()); }
    float TextHeight(std::string_view) override { return 200.0f; }
    void SetFontBold(bool b) override { negrito = b; }
    bool FontBold() const override { return negrito; }
    double Dpi() const override { return 600.0; }  // a printer's
    void SetFont(const std::string& n, double p, bool b) override {
        fonte = n;
        tamanho = p;
        negrito = b;
    }
    void NewPage() override { quebras.push_back(textos.size()); }

    // The first text equal to t, or null.
    const Texto* Acha(const std::string& t) const {
        for (const Texto& x : textos)
            if (x.texto == t) return &x;
        return nullptr;
    }

    std::vector<Texto> textos;
    std::vector<Traco> tracos;
    std::vector<std::size_t> quebras;  // number of texts drawn before each new page
    int pontos = 0;
    std::string fonte;
    double tamanho = 0;
    bool negrito = false;
};

// A poppler-utils program on PATH, or empty.
inline QString Poppler(const char* nome) { return QStandardPaths::findExecutable(QString::fromLatin1(nome)); }

inline QString Executa(const QString& programa, const QStringList& args) {
    QProcess p;
    p.start(programa, args);
    p.waitForFinished(-1);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Page count from pdfinfo; -1 when unreadable.
inline int PaginasPdf(const QString& pdf) {
    const QString info = Executa(Poppler("pdfinfo"), {pdf});
    for (const QString& l : info.split(QLatin1Char('\n')))
        if (l.startsWith(QLatin1String("Pages:"))) return l.mid(6).trimmed().toInt();
    return -1;
}

// "595 x 842 pts (A4)" and the like, from pdfinfo.
inline QString TamanhoPdf(const QString& pdf) {
    const QString info = Executa(Poppler("pdfinfo"), {pdf});
    for (const QString& l : info.split(QLatin1Char('\n')))
        if (l.startsWith(QLatin1String("Page size:"))) return l.mid(10).trimmed();
    return {};
}

// The text of one page (1-based), or of all pages with 0.
inline QString TextoPdf(const QString& pdf, int pagina = 0) {
    QStringList args;
    if (pagina > 0) args << "-f" << QString::number(pagina) << "-l" << QString::number(pagina);
    args << pdf << "-";
    return Executa(Poppler("pdftotext"), args);
}

}  // namespace orv::teste
