// The printed report's page and the job that prints its copies.
#include "relatorio.h"

#include <algorithm>

#include <QGuiApplication>
#include <QPagedPaintDevice>
#include <QPainter>

#include "graficos_desenho.h"
#include "numeros.h"
#include "textos.h"
#include "trabalho.h"

namespace orv {

// ---- the surface over a painter ----

PaginaPintor::PaginaPintor(QPainter& pintor, QPagedPaintDevice& dispositivo)
    : pintor_(pintor), dispositivo_(dispositivo) {
    // A font is chosen at once because the drawing and measuring methods go through s_, which is
    // null until SetFont builds it.
    SetFont("MS Sans Serif", 8, true);
}

PaginaPintor::~PaginaPintor() = default;

// Each font change replaces the whole inner surface, so nothing stored only in s_ survives it.
// What must last is kept in this object: the current position, and the dash setting that is handed
// to the new surface below. A bold state set through SetFontBold gives way to negrito.
void PaginaPintor::SetFont(const std::string& nome, double pontos, bool negrito) {
    // Text is black on paper, whatever the charts' colours.
    s_ = std::make_unique<SuperficiePintor>(pintor_, dispositivo_.logicalDpiX(), FonteEquivalente(nome, pontos, negrito),
                                            Qt::black);
    s_->PontosComoTracos(pontosComoTracos_);
}

// The choice is stored as well as passed on, because the surface that receives it here lasts only
// until the next SetFont.
void PaginaPintor::PontosComoTracos(bool sim) {
    pontosComoTracos_ = sim;
    s_->PontosComoTracos(sim);
}

void PaginaPintor::Line(float x1, float y1, float x2, float y2, std::int32_t cor, TipoLinha tipo) {
    s_->Line(x1, y1, x2, y2, cor, tipo);
}
void PaginaPintor::PSet(float x, float y, std::int32_t cor) { s_->PSet(x, y, cor); }
// The position lives in this object, so it is copied into the inner surface before printing. Only
// X is taken back, so a following Print continues from there while Y stays where the caller put
// it.
void PaginaPintor::Print(std::string_view texto) {
    s_->CurrentX = CurrentX;
    s_->CurrentY = CurrentY;
    s_->Print(texto);
    CurrentX = s_->CurrentX;
}
float PaginaPintor::TextWidth(std::string_view texto) { return s_->TextWidth(texto); }
float PaginaPintor::TextHeight(std::string_view texto) { return s_->TextHeight(texto); }
void PaginaPintor::SetFontBold(bool negrito) { s_->SetFontBold(negrito); }
bool PaginaPintor::FontBold() const { return s_->FontBold(); }
double PaginaPintor::Dpi() const { return s_->Dpi(); }

// Qt reports a refused page only by returning false. The exception turns that into an end of the
// whole report, caught in Imprime_Trabalho.
void PaginaPintor::NewPage() {
    if (!dispositivo_.newPage()) throw ErroImpressao("The printer could not start a new page");
}

// ---- the page ----

namespace {

constexpr std::int32_t Preto = 0;  // the printer's default drawing colour

void Em(PaginaRelatorio& P, const std::string& texto, float x, float y) {
    P.CurrentX = x;
    P.CurrentY = y;
    P.Print(texto);
}

// The width is measured in the current font, so SetFont must come before this call. A text 1000
// wide centred at 5500 starts at 5000.
void CentradoEm(PaginaRelatorio& P, const std::string& texto, float x, float y) {
    Em(P, texto, x - P.TextWidth(texto) / 2, y);
}

// The x given is the right end of the text: one 600 wide ending at 11000 starts at 10400.
void TerminandoEm(PaginaRelatorio& P, const std::string& texto, float x, float y) {
    Em(P, texto, x - P.TextWidth(texto), y);
}

void Linha(PaginaRelatorio& P, float x1, float y1, float x2, float y2) { P.Line(x1, y1, x2, y2, Preto); }

// The words of a text in lines no wider than `largura` in the current font.
std::vector<std::string> Quebra(PaginaRelatorio& P, const std::string& texto, float largura) {
    std::vector<std::string> linhas;
    std::string linha;
    std::size_t i = 0;
    while (i < texto.size()) {
        std::size_t fim = texto.find(' ', i);
        if (fim == std::string::npos) fim = texto.size();
        const std::string palavra = texto.substr(i, fim - i);
        const std::string tentativa = linha.empty() ? palavra : linha + " " + palavra;
        // The width test applies only when the line already holds something, so a single word
        // wider than largura gets a line of its own and is never cut. With room for 10 characters
        // of equal width, "alpha beta gamma" gives "alpha beta" and "gamma".
        if (!linha.empty() && P.TextWidth(tentativa) > largura) {
            linhas.push_back(linha);
            linha = palavra;
        } else {
            linha = tentativa;
        }
        // Steps over the blank just found. For the last word fim is the text's size, so i passes
        // the end and the loop stops.
        i = fim + 1;
    }
    if (!linha.empty()) linhas.push_back(linha);
    return linhas;
}

}  // namespace

// The details and fonteDetalhes stay unset here. A caller that wants the second page must fill in
// detalhes afterwards, because that is what Imprime_Copias tests.
DadosRelatorio DadosDoRelatorio(const Estudo& e, const CaixasResultado& caixas, Idioma idioma) {
    DadosRelatorio d;
    d.TxtTitul = e.TxtTitul;
    d.TxtAmostra = e.TxtAmostra;
    d.TxtUnidade = e.TxtUnidade;
    d.TxtGarantia = e.TxtGarantia;
    d.TxtVida = e.TxtVida;
    d.caixas = caixas;
    d.idioma = idioma;
    return d;
}

std::string TextoVidaMinima(float valor) {
    const std::string s = TextoDecimalSimples(valor);
    return valor < 0 ? s : " " + s;
}

// All positions are fixed twips, so a change to one table or chart does not move what follows it.
// Each block sets its font before its texts, since centring and wrapping measure in the current
// font. Starting the page is the caller's task.
void Desenha_Relatorio(PaginaRelatorio& P, const Graficos& g, const DadosRelatorio& d) {
    auto T = [&d](const Texto& t) { return std::string(t.em(d.idioma)); };
    const CaixasResultado& c = d.caixas;

    // Header.
    P.SetFont("Arial", 14, true);
    CentradoEm(P, textos::TituloRelatorio, 5500, 500);
    P.SetFont("Arial", 10, true);
    Em(P, d.TxtTitul, 700, 1000);
    TerminandoEm(P, "n = " + d.TxtAmostra, 11000, 1000);

    // Results table.
    P.SetFont("Courier New", 10, true);
    Linha(P, 5000, 1500, 11050, 1500);
    // Seven rules, from 1800 to 3600. The rule above them at 1500 starts at x = 5000, which leaves
    // the corner over the row captions open.
    for (int y = 1800; y <= 3600; y += 300) Linha(P, 700, y, 11050, y);
    Linha(P, 700, 1800, 700, 3000);
    // The verticals stop at 3000, so the row from 3000 to 3300 has no column lines and leaves room
    // for the minimum life and the Weibayes note.
    for (int x : {5000, 7000, 9000, 11050}) Linha(P, x, 1500, x, 3000);

    // The result table's captions are the main window's.
    CentradoEm(P, T(textos::LblInfancia), 6000, 1550);
    CentradoEm(P, T(textos::LblUtil), 8000, 1550);
    CentradoEm(P, T(textos::LblVelhice), 10000, 1550);

    Em(P, T(textos::LblBeta), 750, 1850);
    Em(P, T(textos::LblVC), 750, 2150);
    Em(P, T(textos::LblPearson), 750, 2450);
    Em(P, T(textos::LblTempo), 750, 2750);
    // The result arrays are read at 1 to 3, not from 0. The values start at x = 5700, 7700 and
    // 9700, each 700 to the right of its column's left rule.
    for (int i = 1; i <= 3; ++i) {
        const float x = static_cast<float>(5700 + 2000 * (i - 1));
        const auto k = static_cast<std::size_t>(i);
        Em(P, c.B[k], x, 1850);
        Em(P, c.VC[k], x, 2150);
        Em(P, c.cp[k], x, 2450);
        Em(P, c.Tmp[k], x, 2750);
    }
    // This number comes from the data behind the charts, not from the result boxes that fill the
    // rows above.
    Em(P, "  " + T(textos::LblVidaMin) + " " + TextoVidaMinima(g.dados.VidaMinima), 750, 3050);
    // A Weibayes fit says what it rests on beside the minimum life: the shape given, the failures
    // and eta's lower bound (from the minimum life, as the details give it).
    if (g.resultados.EtaInferior > 0 && g.opcoes.Metodo == MetodoEstimacao::Weibayes) {
        // Smaller type lets the note stand in the right part of the same row, from x = 5050. The
        // confidence is held as a fraction, so 0.9 is multiplied to 90 before the percent sign.
        P.SetFont("Courier New", 8, true);
        Em(P,
           Preenche(T(textos::LinhaWeibayes),
                    {TextoSingle(g.opcoes.BetaWeibayes), std::to_string(g.dados.FalhasListadas()),
                     TextoSingle(g.resultados.EtaInferior), TextoGeral7(100.0 * g.opcoes.ConfiancaWeibayes) + " %"}),
           5050, 3080);
        // The survival table below sets no font of its own, so the 10 point type has to be put
        // back here.
        P.SetFont("Courier New", 10, true);
    }

    // Survival table: the lines at 3300 and 3600 are the results table's.
    Linha(P, 5000, 3900, 11050, 3900);
    Linha(P, 700, 4200, 11050, 4200);
    for (int x : {700, 5000, 7000, 9000, 11050}) Linha(P, x, 3300, x, 4200);

    Em(P, "  " + T(textos::LblSobrev), 750, 3350);
    CentradoEm(P, T(textos::LblEsp), 6000, 3350);
    CentradoEm(P, T(textos::LblLS), 8000, 3350);
    CentradoEm(P, T(textos::LblLI), 10000, 3350);

    // The boxes under the upper-limit head are TxtLI/TxtLI2, under the lower-limit head TxtLS/TxtLS2.
    Em(P, "  " + T(textos::LblGarantia) + " (" + d.TxtGarantia + " " + d.TxtUnidade + ")", 750, 3650);
    Em(P, c.TxtProb, 5700, 3650);
    Em(P, c.TxtLI, 7700, 3650);
    Em(P, c.TxtLS, 9700, 3650);
    Em(P, "  " + T(textos::LblVida) + " (" + d.TxtVida + " " + d.TxtUnidade + ")", 750, 3950);
    Em(P, c.TxtProb2, 5700, 3950);
    Em(P, c.TxtLI2, 7700, 3950);
    Em(P, c.TxtLS2, 9700, 3950);

    // Field data say what the page summarises (rows of many units, or inspection data, whose
    // limits are the fit's Fisher bounds) rather than listing them. Every survival table says
    // what its limits are and at which level.
    const bool agrupado = g.dados.UnidadesListadas() != g.dados.NumDados();
    P.SetFont("Courier New", 8, true);
    // Lines fall at 4250, 4480 and 4710, and the chart titles stand at 4900, so there is room for
    // three. The summary line, when printed, takes the first of them.
    float linha = 4250;
    if (agrupado || g.resultados.Limites == LimitesSobrevivencia::Fisher) {
        Em(P,
           Preenche(T(textos::ResumoLinhas), {std::to_string(g.dados.NumDados()), std::to_string(g.dados.UnidadesListadas()),
                                              std::to_string(g.dados.TamAmostra)}),
           750, linha);
        linha += 230;
    }
    for (const std::string& l : Quebra(P, Frase_Limites(g.resultados, g.opcoes, d.idioma), 11050 - 750)) {
        Em(P, l, 750, linha);
        linha += 230;
    }

    // Chart titles and charts.
    P.SetFont("Arial", 10, true);
    // The titles are centred on the charts' frames: (1400 + 5500) / 2 is 3450 and (6900 + 11000) /
    // 2 is 8950. Moving a frame below means moving its title too.
    CentradoEm(P, T(textos::CurvaSobrevivencia), 3450, 4900);
    CentradoEm(P, T(textos::HistogramaFrequencia), 8950, 4900);
    CentradoEm(P, T(textos::PapelWeibull), 3450, 8900);
    CentradoEm(P, T(textos::TaxaFalhas), 8950, 8900);

    P.SetFont("MS Sans Serif", 8, true);
    // A chart that cannot be drawn throws ErroGrafico out of this function, and the rest of the
    // page is then not drawn.
    Imprime_Sobrevivencia(P, g, 1400, 5320, 5500, 8000, d.TxtUnidade);
    Imprime_Histograma(P, g, 6900, 5320, 11000, 8000, d.TxtUnidade);
    Imprime_Weibull(P, g, 1400, 9320, 5500, 12000, d.TxtUnidade);
    Imprime_Taxa_Falhas(P, g, 6900, 9320, 11000, 12000, d.TxtUnidade);

    // Conclusion box, in the font the charts leave.
    for (int y = 13000; y <= 14500; y += 300) Linha(P, 700, y, 11050, y);
    // The six rules from 13000 to 14500 make five rows; the caption takes the first and the other
    // four stay empty.
    Linha(P, 700, 13000, 700, 14500);
    Linha(P, 11050, 13000, 11050, 14500);
    Em(P, T(textos::Conclusao), 750, 13050);
}

namespace {

// The details page's body from y = 1000 in type of `pontos` points: drawn, or only measured.
// The y where it ends; beyond any page when a table does not fit the width.
float CorpoDetalhes(PaginaRelatorio& P, const DetalhesEscritos& e, double pontos, bool desenha) {
    constexpr float Esquerda = 700, Direita = 11050, Recuo = 150;
    // The tables' notes are set one point smaller than the body.
    const double menor = pontos - 1;
    auto fonte = [&P](double p, bool negrito) { P.SetFont("Arial", p, negrito); };
    // Only the output depends on desenha; fonts are set and y advances in both modes. That keeps
    // the measured end equal to the drawn one, so a new element must advance y outside this test.
    auto texto = [&](const std::string& t, float x, float y) {
        if (desenha) Em(P, t, x, y);
    };
    fonte(pontos, false);
    // The line step is taken once from the regular body type and serves the bold lines as well.
    const float passo = 1.35f * P.TextHeight("H");
    float y = 1000;

    // The study: captions in bold, their values lined up after the widest caption.
    fonte(pontos, true);
    float legenda = 0;
    // A first pass finds the widest caption, measured in bold as it will be drawn, so that every
    // value can start at the same x.
    for (const auto& [l, v] : e.estudo) legenda = std::max(legenda, P.TextWidth(l));
    for (const auto& [l, v] : e.estudo) {
        fonte(pontos, true);
        texto(l, Esquerda, y);
        fonte(pontos, false);
        texto(v, Esquerda + legenda + 150, y);
        y += passo;
    }
    y += passo / 3;
    fonte(pontos, false);
    for (const std::string& a : e.avisos)
        for (const std::string& l : Quebra(P, a, Direita - Esquerda)) {
            texto(l, Esquerda, y);
            y += passo;
        }
    if (desenha) Linha(P, Esquerda, y + passo / 4, Direita, y + passo / 4);
    y += passo;

    for (const TabelaDetalhes& t : e.tabelas) {
        fonte(pontos, true);
        for (const std::string& l : Quebra(P, t.titulo, Direita - Esquerda)) {
            texto(l, Esquerda, y);
            y += passo;
        }
        // A table with a reason in motivo shows that one line under its title in place of its
        // cells and notes.
        if (!t.motivo.empty()) {
            fonte(pontos, false);
            texto(t.motivo, Esquerda + Recuo, y);
            y += 1.5f * passo;
            continue;
        }
        // Columns as wide as their widest cell, the marked row in bold; the numbers end at their
        // column's right edge, as the window shows them.
        const float folga = 2.5f * P.TextWidth("0");
        // The header sets the number of columns; cells beyond it are neither measured nor written.
        std::vector<float> larguras(t.cabecalho.size(), 0.0f);
        auto mede = [&](const std::vector<std::string>& celulas, bool negrito) {
            fonte(pontos, negrito);
            for (std::size_t i = 0; i < celulas.size() && i < larguras.size(); ++i)
                larguras[i] = std::max(larguras[i], P.TextWidth(celulas[i]));
        };
        mede(t.cabecalho, true);
        // Each row is measured in the weight it will be drawn in, because bold text can be wider.
        // A destacada that matches no row index, such as -1, marks none.
        for (std::size_t r = 0; r < t.linhas.size(); ++r) mede(t.linhas[r], static_cast<int>(r) == t.destacada);
        float total = 0;
        for (float w : larguras) total += w + folga;
        // The loop adds a gap after every column, the last included, so one is taken off. Widths
        // 1000, 800 and 600 with a gap of 200 give 2800.
        total -= folga;
        // The huge value is above any page end, so the size search rejects this type size and
        // tries a smaller one. The table must fit between 850 and 11050, which is 10200 wide.
        if (Esquerda + Recuo + total > Direita) return 1e9f;
        auto escreve = [&](const std::vector<std::string>& celulas, bool negrito) {
            fonte(pontos, negrito);
            float x = Esquerda + Recuo;
            for (std::size_t i = 0; i < celulas.size() && i < larguras.size(); ++i) {
                // The first column starts at its left edge and the others end at their right edge:
                // in a column at 3000 that is 800 wide, a cell 500 wide starts at 3300.
                texto(celulas[i], i == 0 ? x : x + larguras[i] - P.TextWidth(celulas[i]), y);
                x += larguras[i] + folga;
            }
            y += passo;
        };
        escreve(t.cabecalho, true);
        // The header has already advanced y by a full step, so the rule goes back up a little to
        // sit between the header and the first row.
        if (desenha) Linha(P, Esquerda + Recuo, y - passo * 0.12f, Esquerda + Recuo + total, y - passo * 0.12f);
        for (std::size_t r = 0; r < t.linhas.size(); ++r) escreve(t.linhas[r], static_cast<int>(r) == t.destacada);
        fonte(menor, false);
        for (const std::string& n : t.notas)
            for (const std::string& l : Quebra(P, n, Direita - Esquerda - Recuo)) {
                texto(l, Esquerda + Recuo, y);
                // The step is measured again because the notes' type is smaller than the one passo
                // was taken from.
                y += 1.35f * P.TextHeight("H");
            }
        y += passo;
    }
    return y;
}

}  // namespace

void Desenha_Pagina_Detalhes(PaginaRelatorio& P, const DadosRelatorio& d) {
    if (!d.detalhes) return;
    P.SetFont("Arial", 14, true);
    CentradoEm(P, textos::TituloPaginaDetalhes.em(d.idioma), 5500, 500);
    // The largest type whose body ends above where the first page's conclusion box ends.
    constexpr float Fim = 14500;
    double pontos = 7;
    // Twelve sizes are tried, 13 down to 7.5 in half points, and the first that fits wins. If none
    // does, pontos keeps its starting value of 7, which is used without being measured. Halves are
    // exact in a double, so the steps do not drift.
    for (double p = 13; p > 7; p -= 0.5)
        if (CorpoDetalhes(P, *d.detalhes, p, false) <= Fim) {
            pontos = p;
            break;
        }
    CorpoDetalhes(P, *d.detalhes, pontos, true);
}

// Two copies with details give report, details, report, details: four pages and three calls of
// NewPage. The first page is the one the device already has when painting begins, so a NewPage
// before it would leave a blank sheet.
void Imprime_Copias(PaginaRelatorio& P, const Graficos& g, const DadosRelatorio& d, int copias) {
    for (int i = 1; i <= copias; ++i) {
        if (i > 1) P.NewPage();
        Desenha_Relatorio(P, g, d);
        if (d.detalhes) {
            P.NewPage();
            Desenha_Pagina_Detalhes(P, d);
        }
    }
}

std::optional<FalhaImpressao> Imprime_Trabalho(TrabalhoImpressao& trabalho, const Graficos& g, const DadosRelatorio& d,
                                               int copias) {
    QPainter pintor;
    // Nothing can be drawn without an active painter, so the job is dropped here and its own start
    // message is returned.
    if (!pintor.begin(&trabalho.Dispositivo())) {
        trabalho.Descarta();
        return FalhaImpressao{trabalho.ErroInicio()};
    }
    std::optional<FalhaImpressao> falha;
    try {
        // The page surface lives only inside the try block, so it is gone before the painter it
        // refers to is ended below.
        PaginaPintor pagina(pintor, trabalho.Dispositivo());
        Imprime_Copias(pagina, g, d, copias);
    } catch (const ErroGrafico& e) {
        // Only chart failures set grafico. An ErroImpressao from NewPage reaches the general
        // handler below and leaves it false.
        falha = FalhaImpressao{e.what(), true};
    } catch (const std::exception& e) {
        falha = FalhaImpressao{e.what()};
    }
    if (falha) {
        // Discarded before the painter ends, so a printer never receives the partial job.
        trabalho.Descarta();
        pintor.end();
        return falha;
    }
    if (!pintor.end()) {
        trabalho.Descarta();
        return FalhaImpressao{trabalho.ErroInicio()};
    }
    // The job is concluded only after the painter has ended successfully, since ending it is what
    // completes the pages on the device.
    if (std::optional<std::string> erro = trabalho.Conclui()) return FalhaImpressao{*erro};
    return std::nullopt;
}

std::optional<FalhaImpressao> Grava_Relatorio_Pdf(const std::string& caminho, const Graficos& g, const DadosRelatorio& d,
                                                  int copias, int codigoPapel) {
    // The study's title becomes the title of the PDF document. When the job cannot be opened there
    // is no trabalho, and the reason is in erro.
    AberturaTrabalho a = AbreTrabalhoPdf(caminho, codigoPapel, d.TxtTitul);
    if (!a.trabalho) return FalhaImpressao{a.erro};
    return Imprime_Trabalho(*a.trabalho, g, d, copias);
}

}  // namespace orv
