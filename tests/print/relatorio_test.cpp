// The report page on a recording surface: places, fonts and texts of every part, and copies.
#include <QtTest>

#include <algorithm>

#include "apoio.h"
#include "detalhes.h"
#include "detalhes_tabelas.h"
#include "numeros.h"
#include "textos.h"

using namespace orv;
using namespace orv::teste;

namespace {

// Draws the first page of the study onto a fresh recorder and returns it by value, so a test can
// first change e.g or e.d and then inspect the texts and strokes that came out of that state.
PaginaGravacao Desenha(EstudoCalculado& e) {
    PaginaGravacao p;
    Desenha_Relatorio(p, e.g, e.d);
    return p;
}

}  // namespace

// Qt Test runs the private slots in the order declared here. A slot ending in _data fills the
// table for the slot of the same name, which then runs once per row. The test slots build their
// own study, so none depends on what an earlier one left behind.
class RelatorioTest : public QObject {
    Q_OBJECT
private slots:
    void textosDoIdioma_data();
    void textosDoIdioma();
    void cabecalho_data();
    void cabecalho();
    void vidaMinima_data();
    void vidaMinima();
    void colunasDeSobrevivencia();
    void garantiaVazia();
    void linhasDasTabelas();
    void graficosNosSeusRetangulos();
    void copias_data();
    void copias();
    void paginaDeDetalhes();
    void nivelDeCadaTabela();
};

void RelatorioTest::textosDoIdioma_data() {
    QTest::addColumn<int>("idioma");
    QTest::newRow("English") << 0;
    QTest::newRow("Portuguese") << 1;
}

void RelatorioTest::textosDoIdioma() {
    QFETCH(int, idioma);
    EstudoCalculado e = Rolamentos(idioma);
    const PaginaGravacao p = Desenha(e);
    const Idioma i = idioma == 0 ? Idioma::Ingles : Idioma::Portugues;
    // Looks the wording up in the language of the row, so one list of places serves both
    // languages.
    auto T = [i](const Texto& t) { return std::string(t.em(i)); };
    const float c = PaginaGravacao::LarguraCaractere;

    struct Esperado {
        std::string texto;
        float x, y;
        const char* fonte;
        double pontos;
    };
    // Turns a centre into the left edge the recorder stores: x less half the text's width.
    // "ORVANTA" has 7 characters, so its left edge is 5500 - 3.5c. The length is in bytes, so an
    // accented letter in UTF-8 counts for more than one; the page has to measure the same way for
    // the places to agree.
    const auto centrado = [&](const std::string& t, float x, float y, const char* f, double pt) {
        return Esperado{t, x - c * static_cast<float>(t.size()) / 2, y, f, pt};
    };
    // Places follow the frames and table lines: 3450 is the middle of a chart frame from 1400 to
    // 5500, 6000 the middle of the column from 5000 to 7000, and 750 and 1850 lie 50 twips inside
    // the lines at x 700 and y 1800. Moving a line means moving its texts here too.
    const std::vector<Esperado> esperados = {
        centrado("ORVANTA", 5500, 500, "Arial", 14),
        centrado(T(textos::CurvaSobrevivencia), 3450, 4900, "Arial", 10),
        centrado(T(textos::HistogramaFrequencia), 8950, 4900, "Arial", 10),
        centrado(T(textos::PapelWeibull), 3450, 8900, "Arial", 10),
        centrado(T(textos::TaxaFalhas), 8950, 8900, "Arial", 10),
        centrado(T(textos::LblInfancia), 6000, 1550, "Courier New", 10),
        centrado(T(textos::LblUtil), 8000, 1550, "Courier New", 10),
        centrado(T(textos::LblVelhice), 10000, 1550, "Courier New", 10),
        {T(textos::LblBeta), 750, 1850, "Courier New", 10},
        {T(textos::LblVC), 750, 2150, "Courier New", 10},
        {T(textos::LblPearson), 750, 2450, "Courier New", 10},
        {T(textos::LblTempo), 750, 2750, "Courier New", 10},
        {"  " + T(textos::LblSobrev), 750, 3350, "Courier New", 10},
        centrado(T(textos::LblEsp), 6000, 3350, "Courier New", 10),
        // The conclusion head is in the font the charts leave.
        {T(textos::Conclusao), 750, 13050, "MS Sans Serif", 8},
    };
    for (const Esperado& x : esperados) {
        const PaginaGravacao::Texto* t = p.Acha(x.texto);
        // Stops the row when the text is absent and reports which one, so the pointer may be
        // dereferenced below.
        QVERIFY2(t, x.texto.c_str());
        QCOMPARE(t->x, x.x);
        QCOMPARE(t->y, x.y);
        QCOMPARE(t->fonte, std::string(x.fonte));
        QCOMPARE(t->pontos, x.pontos);
        QVERIFY(t->negrito);
    }
    // The lookups above take their wording from the same table as the page and would follow a
    // change in it; this literal pins the heading itself, leading blanks included.
    QCOMPARE(T(textos::Conclusao), idioma == 0 ? std::string("  Conclusion:") : std::string("  Conclusão:"));
}

void RelatorioTest::cabecalho_data() {
    QTest::addColumn<QString>("titulo");
    QTest::addColumn<QString>("amostra");
    QTest::newRow("sample of 25") << "Bearings" << "25";
    QTest::newRow("long title runs right regardless of the sample text")
        << "A very long data-set title that runs far to the right of the page and beyond" << "1234";
    QTest::newRow("empty sample box") << "" << "";
}

void RelatorioTest::cabecalho() {
    QFETCH(QString, titulo);
    QFETCH(QString, amostra);
    EstudoCalculado e = Rolamentos(0);
    // Title and sample text are replaced after the calculation, so the results stay those of the
    // fixture and the header alone varies. That is why a sample text of 1234 needs no matching
    // data.
    e.d.TxtTitul = titulo.toStdString();
    e.d.TxtAmostra = amostra.toStdString();
    const PaginaGravacao p = Desenha(e);

    const std::string n = "n = " + amostra.toStdString();
    const PaginaGravacao::Texto* tn = p.Acha(n);
    QVERIFY(tn);
    // The sample text is aligned right: left edge plus width must give 11000. "n = 25" has 6
    // characters, so it starts at 11000 less 6 character widths.
    QCOMPARE(tn->x + PaginaGravacao::LarguraCaractere * static_cast<float>(n.size()), 11000.0f);
    QCOMPARE(tn->y, 1000.0f);
    QCOMPARE(tn->fonte, std::string("Arial"));

    const PaginaGravacao::Texto* tt = p.Acha(titulo.toStdString());
    QVERIFY(tt);
    QCOMPARE(tt->x, 700.0f);
    QCOMPARE(tt->y, 1000.0f);
}

void RelatorioTest::vidaMinima_data() {
    QTest::addColumn<float>("valor");
    QTest::addColumn<QString>("texto");
    // A number that is not negative keeps a blank in the place of the sign, and a negative one
    // puts its minus there.
    QTest::newRow("zero has a leading blank") << 0.0f << " 0";
    QTest::newRow("a half has no zero before the point") << 0.5f << " .5";
    QTest::newRow("decimal point whatever the locale") << 1500.5f << " 1500.5";
    QTest::newRow("negative keeps its sign, no blank") << -3.0f << "-3";
    QTest::newRow("seven significant digits") << 123.456789f << " 123.4568";
}

void RelatorioTest::vidaMinima() {
    QFETCH(float, valor);
    QFETCH(QString, texto);
    QCOMPARE(QString::fromStdString(TextoVidaMinima(valor)), texto);

    EstudoCalculado e = Rolamentos(0);
    // Set after the calculation, so the printed line alone is under test; the page must take the
    // value from g.dados.
    e.g.dados.VidaMinima = valor;
    const PaginaGravacao p = Desenha(e);
    // The label ends in one blank and the number brings its own: zero gives two blanks before the
    // 0, while -3 gives one before the minus.
    const PaginaGravacao::Texto* t = p.Acha("  Minimum Life: " + texto.toStdString());
    QVERIFY(t);
    QCOMPARE(t->x, 750.0f);
    QCOMPARE(t->y, 3050.0f);
}

void RelatorioTest::colunasDeSobrevivencia() {
    // The upper limit stands under the upper-limit head in the middle, as on the screen.
    EstudoCalculado e = Rolamentos(0);
    // The reference writes straight into the study's boxes. Distinct words instead of numbers show
    // which box lands in which column: TxtLI is printed in the middle one, under "Upper Limit",
    // and TxtLS in the right one, under "Lower Limit".
    CaixasResultado& c = e.d.caixas;
    c.TxtProb = "nominal-1";
    c.TxtLI = "upper-1";
    c.TxtLS = "lower-1";
    c.TxtProb2 = "nominal-2";
    c.TxtLI2 = "upper-2";
    c.TxtLS2 = "lower-2";
    const PaginaGravacao p = Desenha(e);
    // Values start 700 twips right of their column's line (5000 gives 5700), and the two rows lie
    // 50 twips below the lines at 3600 and 3900.
    const std::vector<std::tuple<std::string, float, float>> esperados = {
        {"nominal-1", 5700, 3650}, {"upper-1", 7700, 3650}, {"lower-1", 9700, 3650},
        {"nominal-2", 5700, 3950}, {"upper-2", 7700, 3950}, {"lower-2", 9700, 3950},
        {"  Guarantee: (200 Hs)", 750, 3650}, {"  Specified life: (500 Hs)", 750, 3950},
    };
    for (const auto& [texto, x, y] : esperados) {
        const PaginaGravacao::Texto* t = p.Acha(texto);
        QVERIFY2(t, texto.c_str());
        QCOMPARE(t->x, x);
        QCOMPARE(t->y, y);
    }
    const PaginaGravacao::Texto* cabeca = p.Acha("Upper Limit");
    QVERIFY(cabeca);
    // The head has 11 characters, so 5.5 widths from its left edge is its centre, which must be at
    // 8000.
    QCOMPARE(cabeca->x + 5.5f * PaginaGravacao::LarguraCaractere, 8000.0f);
    cabeca = p.Acha("Lower Limit");
    QVERIFY(cabeca);
    QCOMPARE(cabeca->x + 5.5f * PaginaGravacao::LarguraCaractere, 10000.0f);
}

void RelatorioTest::garantiaVazia() {
    EstudoCalculado e = Calculado({{"100", ""}, {"200", "SUSP"}, {"400", ""}}, "3", "", "", Idioma::Ingles);
    const PaginaGravacao p = Desenha(e);
    // With no time given, the brackets and the unit stay, and so does the blank before the unit.
    QVERIFY(p.Acha("  Guarantee: ( Hs)"));
    QVERIFY(p.Acha("  Specified life: ( Hs)"));
    // Empty survival boxes are printed as the empty texts they are.
    QCOMPARE(e.d.caixas.TxtProb, std::string());
}

void RelatorioTest::linhasDasTabelas() {
    EstudoCalculado e = Rolamentos(0);
    const PaginaGravacao p = Desenha(e);
    using T = std::tuple<float, float, float, float>;
    // The strokes are compared by index, so this list is in drawing order as well as in place. The
    // top line starts at 5000 because the label column has no head cell.
    std::vector<T> tabelas = {{5000, 1500, 11050, 1500}};
    for (float y : {1800, 2100, 2400, 2700, 3000, 3300, 3600}) tabelas.push_back({700, y, 11050, y});
    // The left edge starts at 1800, below the head row, for the same reason.
    tabelas.push_back({700, 1800, 700, 3000});
    for (float x : {5000, 7000, 9000, 11050}) tabelas.push_back({x, 1500, x, 3000});
    tabelas.push_back({5000, 3900, 11050, 3900});
    tabelas.push_back({700, 4200, 11050, 4200});
    // These verticals start again at 3300, which leaves the strip from 3000 to 3300, where the
    // minimum life is written, without column lines.
    for (float x : {700, 5000, 7000, 9000, 11050}) tabelas.push_back({x, 3300, x, 4200});
    std::vector<T> conclusao;
    // Steps of 300 between whole numbers are exact in float, so the loop does reach 14500 and
    // gives six lines.
    for (float y = 13000; y <= 14500; y += 300) conclusao.push_back({700, y, 11050, y});
    conclusao.push_back({700, 13000, 700, 14500});
    conclusao.push_back({11050, 13000, 11050, 14500});

    // The charts' strokes lie between the two groups, hence strictly more than 20 + 8. The check
    // also keeps the indexing below in range and the unsigned subtraction for fim from wrapping.
    QVERIFY(p.tracos.size() > tabelas.size() + conclusao.size());
    for (std::size_t i = 0; i < tabelas.size(); ++i) {
        const auto& l = p.tracos[i];
        QCOMPARE(T(l.x1, l.y1, l.x2, l.y2), tabelas[i]);
        QCOMPARE(l.cor, 0);
        QCOMPARE(l.tipo, TipoLinha::Simples);
    }
    // The conclusion box is drawn last, so its 8 strokes are the tail of the list.
    const std::size_t fim = p.tracos.size() - conclusao.size();
    for (std::size_t i = 0; i < conclusao.size(); ++i) {
        const auto& l = p.tracos[fim + i];
        QCOMPARE(T(l.x1, l.y1, l.x2, l.y2), conclusao[i]);
        QCOMPARE(l.cor, 0);
    }
}

void RelatorioTest::graficosNosSeusRetangulos() {
    // Every chart starts with its frame: the frames give the rectangles and the order.
    EstudoCalculado e = Rolamentos(0);
    const PaginaGravacao p = Desenha(e);
    using T = std::tuple<float, float, float, float>;
    const std::vector<T> esperados = {{1400, 5320, 5500, 8000},
                                      {6900, 5320, 11000, 8000},
                                      {1400, 9320, 5500, 12000},
                                      {6900, 9320, 11000, 12000}};
    // Outlines of histogram bars are boxes too; the frames are the boxes on these rectangles.
    std::vector<T> quadros;
    for (const auto& l : p.tracos) {
        const T q{l.x1, l.y1, l.x2, l.y2};
        if (l.tipo == TipoLinha::Caixa && std::find(esperados.begin(), esperados.end(), q) != esperados.end())
            quadros.push_back(q);
    }
    // Comparing whole vectors checks the drawing order, left before right and top before bottom,
    // and also fails if a frame is missing or drawn twice.
    QCOMPARE(quadros, esperados);
    QVERIFY(p.pontos > 0);
    // Tick labels of the charts are written in the charts' font.
    const PaginaGravacao::Texto* unidade = nullptr;
    // Matches the unit standing alone, not the "(200 Hs)" inside a label, and keeps the last one
    // found.
    for (const auto& t : p.textos)
        if (t.texto == "Hs") unidade = &t;
    QVERIFY(unidade);
    QCOMPARE(unidade->fonte, std::string("MS Sans Serif"));
    QCOMPARE(unidade->pontos, 8.0);
}

void RelatorioTest::copias_data() {
    QTest::addColumn<int>("copias");
    QTest::newRow("none") << 0;
    QTest::newRow("one") << 1;
    QTest::newRow("two") << 2;
    QTest::newRow("three") << 3;
}

void RelatorioTest::copias() {
    QFETCH(int, copias);
    EstudoCalculado e = Rolamentos(1);
    // A single page drawn directly is the reference for the copies.
    PaginaGravacao uma;
    Desenha_Relatorio(uma, e.g, e.d);

    PaginaGravacao p;
    Imprime_Copias(p, e.g, e.d, copias);
    // One page per copy, a new page only between copies, and identical pages.
    QCOMPARE(static_cast<int>(p.quebras.size()), std::max(0, copias - 1));
    QCOMPARE(p.textos.size(), uma.textos.size() * static_cast<std::size_t>(copias));
    // A break is recorded as the number of texts written before it. With N texts a page, three
    // copies break at N and 2N.
    for (std::size_t i = 0; i < p.quebras.size(); ++i) QCOMPARE(p.quebras[i], uma.textos.size() * (i + 1));
    for (std::size_t i = 0; i < p.textos.size(); ++i) {
        const auto& a = p.textos[i];
        // The remainder maps text i of the run to its place on the single page: with N texts a
        // page, text N + 3 is compared with text 3.
        const auto& b = uma.textos[i % uma.textos.size()];
        QCOMPARE(a.texto, b.texto);
        QCOMPARE(a.x, b.x);
        QCOMPARE(a.y, b.y);
    }
}

namespace {

// Type that grows with its size, as on paper (6 twips per point a character, a line 20 twips per
// point high), so the page's choice of size can be seen.
class PaginaProporcional : public PaginaGravacao {
public:
    // Five characters at 10 points measure 6 x 10 x 5 = 300 twips.
    float TextWidth(std::string_view t) override { return 6.0f * static_cast<float>(tamanho * t.size()); }
    float TextHeight(std::string_view) override { return 20.0f * static_cast<float>(tamanho); }
};

}  // namespace

// The details page: the study's lines and what is shown first, each table's numbers ending at
// their column's right edge, and the largest type (up to 13 points) whose body ends above 14500
// twips, so the page is neither overfull nor half empty.
void RelatorioTest::paginaDeDetalhes() {
    EstudoCalculado e = Rolamentos(0);
    EntradaCalculo entrada;
    for (const char* t : {"120", "190", "260", "340", "410", "480", "560", "650", "740", "860"})
        entrada.grade.push_back({t, ""});
    entrada.grade.push_back({"300", "SUSP"});
    entrada.grade.push_back({"530", "SUSP"});
    // The details must be stored in the study before the page is drawn, since the drawing call
    // below receives nothing but e.d.
    e.d.detalhes = Escreve_Detalhes(Calcula_Detalhes(e.g, Pontos_Da_Entrada(entrada)), {e.d.TxtTitul, e.d.TxtUnidade},
                                    Idioma::Ingles, '.');
    PaginaProporcional p;
    Desenha_Pagina_Detalhes(p, e.d);
    QVERIFY(p.Acha("Title:") && p.Acha("Sample size:") && p.Acha("Unit:") && p.Acha("Minimum life (δ):"));
    QVERIFY(p.Acha("0 Hs"));
    QVERIFY(std::any_of(p.textos.begin(), p.textos.end(),
                        [](const auto& t) { return t.texto.rfind("Every fit below uses this minimum life", 0) == 0; }));

    // fundo becomes the y of the lowest text, without its height, and corpo the type size the page
    // chose, read from the "Title:" line.
    float fundo = 0;
    double corpo = 0;
    for (const auto& t : p.textos) {
        fundo = std::max(fundo, t.y);
        if (t.texto == "Title:") corpo = t.pontos;
    }
    // The lower bound catches type chosen too small, which would leave the page half empty.
    QVERIFY2(fundo <= 14500 && fundo > 10000, qPrintable(QString::number(fundo)));
    QVERIFY(corpo > 8 && corpo <= 13);

    // The B-lives: each number column's cells end at one x, the head's too.
    const TabelaDetalhes& vidas = e.d.detalhes->tabelas[2];
    const auto* vida = p.Acha(vidas.cabecalho[0]);
    QVERIFY(vida);
    // Column 0 holds the row names and serves to find the head row; the alignment is checked from
    // column 1 on.
    for (std::size_t c = 1; c < vidas.cabecalho.size(); ++c) {
        std::vector<float> fins;
        // The y must match as well, because another table may use the same head text.
        const auto cab = std::find_if(p.textos.begin(), p.textos.end(), [&](const auto& t) {
            return t.texto == vidas.cabecalho[c] && t.y == vida->y;
        });
        QVERIFY(cab != p.textos.end());
        // Right edge worked out as PaginaProporcional measures it, but with the size recorded for
        // the text: 4 characters at 10 points from x 1000 end at 1240.
        fins.push_back(cab->x + 6.0f * static_cast<float>(cab->pontos * cab->texto.size()));
        for (const auto& linha : vidas.linhas)
            for (const auto& t : p.textos)
                if (t.texto == linha[c] && t.y > cab->y && t.y < cab->y + 2000)
                    fins.push_back(t.x + 6.0f * static_cast<float>(t.pontos * t.texto.size()));
        // The head gives one entry, so more entries than rows means at least one cell per row on
        // average was found. Cells are matched by text within 2000 twips under the head, so the
        // data should not repeat a number across columns there.
        QVERIFY(fins.size() > vidas.linhas.size());
        for (float f : fins) QCOMPARE(f, fins.front());
    }
}

namespace {

// Weibayes with a shape of 2, chosen at the method question.
class InteracaoWeibayes : public InteracaoMuda {
public:
    MetodoEstimacao Escolhe_Metodo() override { return MetodoEstimacao::Weibayes; }
    // With the shape given, the scale is the one parameter left to estimate.
    float Forma_Weibayes() override { return 2.0f; }
};

}  // namespace

// Every table of the report says its level and the pages agree: the survival table of the first
// page says what its limits are (the ranks' two-sided 90 %, or Weibayes' one-sided lower limit at
// the run's level), and the details page's Weibayes table is at that same level, whatever the
// level of the other tables; the B-life typed is printed with them.
void RelatorioTest::nivelDeCadaTabela() {
    EstudoCalculado e = Rolamentos(0);
    PaginaGravacao p = Desenha(e);
    const PaginaGravacao::Texto* postos = p.Acha("Limits: two-sided 90 %, from the rank bounds of the failures");
    QVERIFY(postos);
    // The note stands 50 twips below the survival table's bottom line at 4200.
    QCOMPARE(postos->y, 4250.0f);

    EntradaCalculo entrada;
    for (const char* t : {"120", "190", "260", "340", "410"}) entrada.grade.push_back({t, ""});
    entrada.grade.push_back({"900", "SUSP"});
    entrada.TxtAmostra = "6";
    entrada.VidaMin = "0";
    InteracaoWeibayes ui;
    // A new Graficos and cleared survival boxes keep results of the first study out of the second.
    Graficos g;
    e.d.caixas.LimpaTabela();
    QVERIFY(Calcular(g, entrada, false, e.d.caixas, ui));
    QVERIFY(g.resultados.EtaInferior > 0);
    // The order matters from here: the survival boxes and the details are both worked out from
    // e.g, so it must hold the new results first, and both must be filled before the page is drawn
    // again.
    e.g = g;
    Atualiza_Sobrevivencia(e.g.dados, e.g.resultados, e.g.opcoes, "200", "500", e.d.caixas);
    // 0.95 is deliberately different from the 90 % of the Weibayes run, so a table that took the
    // wrong level would show it in its heading; 2.5 is the B-life expected as "B2.5".
    e.d.detalhes = Escreve_Detalhes(Calcula_Detalhes(e.g, Pontos_Da_Entrada(entrada), 0.95, {2.5}),
                                    {e.d.TxtTitul, e.d.TxtUnidade}, Idioma::Ingles, '.');
    p = Desenha(e);
    QVERIFY(p.Acha("Limits: lower only, one-sided 90 %, from the line of η's lower bound (dashed on the Weibull "
                   "paper)"));
    QVERIFY(!p.Acha("Limits: two-sided 90 %, from the rank bounds of the failures"));
    const std::string linhaWeibayes = "(90 % one-sided)";
    // Tests how the text ends. The size comparison comes first because the subtraction is unsigned
    // and would wrap on a shorter text.
    QVERIFY(std::any_of(p.textos.begin(), p.textos.end(), [&](const auto& t) {
        return t.texto.size() > linhaWeibayes.size() && t.texto.compare(t.texto.size() - linhaWeibayes.size(),
                                                                        linhaWeibayes.size(), linhaWeibayes) == 0;
    }));

    PaginaProporcional detalhes;
    Desenha_Pagina_Detalhes(detalhes, e.d);
    QVERIFY(detalhes.Acha("Weibayes, shape given (lower bounds one-sided at 90 %)"));
    QVERIFY(detalhes.Acha("Bounds of the maximum-likelihood fit, two-sided 95 % (Fisher matrix; LR: likelihood ratio)"));
    QVERIFY(detalhes.Acha("B2.5"));
    // eta's bound on the details page is the first page's, to the first page's seven digits.
    const TabelaDetalhes& w = e.d.detalhes->tabelas.back();
    // The cell is text, so it is read back as a number, and both sides are then written by
    // TextoSingle; digits beyond the printed ones cannot make them differ.
    QCOMPARE(TextoSingle(Converte_Numero(w.linhas[2][2])), TextoSingle(g.resultados.EtaInferior));
}

// No GUI application is needed, since the pages are recorded in memory. The moc include below is
// required because a class with Q_OBJECT is defined in a source file.
QTEST_GUILESS_MAIN(RelatorioTest)
#include "relatorio_test.moc"
