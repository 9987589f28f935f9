// The print dialog and the Print command on a fake printer system, and the report written as
// PDF and read back with poppler-utils.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QCheckBox>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QToolButton>
#include <QtTest>

#include <functional>

#include "apoio.h"
#include "fprint.h"
#include "impressao.h"
#include "papel.h"
#include "sistemaimpressao.h"

using namespace orv;
using namespace orv::teste;

namespace {

// Filled by brace lists in field order, so a new field belongs at the end or the tests' lists
// shift. papel is the printer's current paper and changes as a test runs.
struct ImpressoraFalsa {
    std::string nome;
    std::vector<int> aceitos;
    int papel;
    std::string falhaAbertura;  // non-empty: the job cannot be opened, with this description
};

// Installed printers of a test; each job is written as a PDF in a folder so it can be read back.
class SistemaFalso : public SistemaImpressao {
public:
    // a is an index into l, or -1 for a system without printers. Tests pass -1 together with an
    // empty list, and the methods below test for a negative index before they touch lista.
    SistemaFalso(std::vector<ImpressoraFalsa> l, int a, QString p) : lista(std::move(l)), atual(a), pasta(std::move(p)) {}

    // The position of a name in this result is the index that Atual and DefineAtual work with, so
    // the order of lista must not change during a test.
    std::vector<std::string> Impressoras() override {
        std::vector<std::string> r;
        for (const auto& i : lista) r.push_back(i.nome);
        return r;
    }
    int Atual() override { return atual; }
    void DefineAtual(int i) override { atual = i; }
    // 0 stands for no paper, as there is no printer to ask.
    int TamanhoPapel() override { return atual < 0 ? 0 : lista[static_cast<std::size_t>(atual)].papel; }
    bool AceitaPapel(int c) override {
        if (atual < 0) return false;
        const auto& a = lista[static_cast<std::size_t>(atual)].aceitos;
        return std::find(a.begin(), a.end(), c) != a.end();
    }
    // AceitaPapel goes first for two reasons: it turns down a code the printer does not take, and
    // with atual at -1 it returns false before lista is indexed. The paper is kept in the
    // printer's entry, so a dialog opened later on the same system finds it.
    bool DefineTamanhoPapel(int c) override {
        if (!AceitaPapel(c)) return false;
        lista[static_cast<std::size_t>(atual)].papel = c;
        return true;
    }
    // Both refusals return a null job with a description, and they come before the push_back, so
    // trabalhos holds just the jobs that got as far as being opened. An empty trabalhos therefore
    // shows that nothing was sent to a printer.
    AberturaTrabalho AbreTrabalho(const std::string& titulo, const std::string&) override {
        if (atual < 0) return {nullptr, "No printer is installed"};
        const ImpressoraFalsa& i = lista[static_cast<std::size_t>(atual)];
        if (!i.falhaAbertura.empty()) return {nullptr, i.falhaAbertura};
        // Numbered from the jobs already recorded: with trabalhos empty the file is
        // trabalho-1.pdf, the next one trabalho-2.pdf. The number has to be taken before the
        // push_back.
        const QString arquivo = QDir(pasta).filePath(QStringLiteral("trabalho-%1.pdf").arg(trabalhos.size() + 1));
        trabalhos.push_back({atual, i.papel, arquivo});
        return AbreTrabalhoPdf(arquivo.toStdString(), i.papel, titulo);
    }

    // A copy of the printer index and paper at the moment of opening, so a later change of printer
    // or paper does not alter what a test reads here.
    struct Trabalho {
        int impressora;
        int papel;
        QString arquivo;
    };
    // Public so that tests can set up and inspect the state directly, without going through the
    // interface under test.
    std::vector<ImpressoraFalsa> lista;
    int atual;
    QString pasta;
    std::vector<Trabalho> trabalhos;
};

// Paper codes, in the order of the texts further down: 1 is Carta, 5 Válido, 9 A4 and 14 Folio.
const std::vector<int> Todos{1, 5, 9, 14};

// The three differ in accepted sizes and in current paper (1, 9 and 5), so a dialog that kept the
// previous printer's list or selection would be noticed. Returned by value: a test may change its
// copy, as falhaDaImpressora does.
std::vector<ImpressoraFalsa> TresImpressoras() {
    return {{"Laser-Sala-1", Todos, 1, {}}, {"Jato-Recepcao", {1, 9}, 9, {}}, {"Plotter", {1, 5}, 5, {}}};
}

// Plays the user in the dialog; records every message and question.
// The print dialog's answer as the design codes it: 1 after OK, -1 after Cancel.
int RespostaDe(const fPrint& f) { return f.result() == QDialog::Accepted ? 1 : -1; }

// Stands in for the windows the commands would open. A test gives the user's actions as callbacks,
// runs the command, then reads the counters and recorded texts.
class ApresentadorFalso : public ApresentadorImpressao {
public:
    // titulos is shared with Mensagem, so it holds the titles of both kinds in the order they
    // came, while the texts go to separate lists.
    void Informacao(const QString& t, const QString& x) override {
        titulos << t;
        informacoes << x;
    }
    void Mensagem(const QString& t, const QString& x) override {
        titulos << t;
        mensagens << x;
    }
    // Shows the dialog without an event loop of its own, runs the script and closes it. If the
    // script clicked OK, the dialog is already hidden and close() leaves the accepted result; if
    // it is still open, close() rejects it, as closing the window would. That second path is how a
    // script without a click becomes a cancellation.
    void Executa(QDialog& d) override {
        ++dialogos;
        auto* f = qobject_cast<fPrint*>(&d);
        QVERIFY(f);
        d.show();
        if (usuario) usuario(*f);
        d.close();
        resposta = d.result() == QDialog::Accepted ? 1 : -1;
    }
    // Returns what the test put in arquivo. Left unset, it is nullopt, which plays the user
    // cancelling the choice of file. The suggested path is kept so a test can check it.
    std::optional<QString> ArquivoPdf(const QString& s) override {
        ++pedidosArquivo;
        sugestao = s;
        return arquivo;
    }
    // The preview must be on screen before the callback uses its widget and actions. The callback
    // may close it itself, as triggering Print does, hence the test before close().
    void ExecutaVisualizacao(QPrintPreviewDialog& d) override {
        ++visualizacoes;
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        if (naVisualizacao) naVisualizacao(d);
        if (d.isVisible()) d.close();
    }

    // Both callbacks may stay empty. The dialog or preview is then shown and closed at once, which
    // counts as cancelled or closed without printing.
    std::function<void(fPrint&)> usuario;
    std::function<void(QPrintPreviewDialog&)> naVisualizacao;
    // -1 is also the value when no dialog was opened, so a test that must tell the two apart looks
    // at dialogos as well.
    int resposta = -1;  // the print dialog's answer, as the design codes it: 1 OK, -1 cancelled
    int visualizacoes = 0;
    QStringList titulos, informacoes, mensagens;
    int dialogos = 0;
    int pedidosArquivo = 0;
    QString sugestao;
    std::optional<QString> arquivo;
};

// Builds a script for usuario. The text is captured by value because the script runs later, inside
// Executa, when the argument given here may be gone. Other scripts call it last, since the click
// on OK ends the dialog.
std::function<void(fPrint&)> Ok(const QString& copias) {
    return [copias](fPrint& f) {
        f.txtCopias->setText(copias);
        QTest::mouseClick(f.cmdOk, Qt::LeftButton);
    };
}

// setCurrentIndex does not emit activated, which Qt keeps for a choice made by the user. The
// dialog reacts to that signal, so it is emitted by hand; without it the printer would not change.
void Escolhe(QComboBox* c, int i) {
    c->setCurrentIndex(i);
    emit c->activated(i);
}

QStringList Itens(const QComboBox* c) {
    QStringList r;
    for (int i = 0; i < c->count(); ++i) r << c->itemText(i);
    return r;
}

// Exactly as the dialog lists them. The blank at the end of Válido is part of the text, and the
// comparisons fail without it.
const QString Carta = QStringLiteral("Carta, 8 1/2 x 11 pol.");
const QString Valido = QStringLiteral("Válido, 8 1/2 x 14 pol. ");
const QString A4 = QStringLiteral("A4, 210 x 297 mm");
const QString Folio = QStringLiteral("Folio, 8 1/2 x 13 pol.");

// Whitespace removed, so layout differences of pdftotext do not matter.
QString Compacto(QString s) {
    // Expected texts that contain blanks must go through this function too before they are
    // searched for, as destinoPdf does.
    s.remove(QRegularExpression(QStringLiteral("\\s")));
    return s;
}

// A macro because QSKIP returns from the function it is written in; inside a helper it would leave
// just the helper. Place it after the checks that need no PDF tools: those still run, and a
// failure there is reported before the skip.
#define EXIGE_POPPLER()                                                                        \
    if (Poppler("pdfinfo").isEmpty() || Poppler("pdftotext").isEmpty())                       \
    QSKIP("pdfinfo/pdftotext (poppler-utils) not found on PATH: PDF contents not checked")

}  // namespace

// Qt Test calls the private slots in the order declared. A slot ending in _data is not a test: it
// builds the table for the slot of the same name, which then runs once per row.
class ImpressaoTest : public QObject {
    Q_OBJECT
private slots:
    // A fresh folder per test, so a test sees only the files it wrote.
    void init() {
        // init also runs before each data row, so rows do not see one another's files. Replacing
        // the pointer destroys the previous QTemporaryDir, and its folder goes with it.
        pasta = std::make_unique<QTemporaryDir>();
        QVERIFY(pasta->isValid());
    }

    void textosDoDialogo();
    void tresImpressoras_data();
    void tresImpressoras();
    void papeisAceitos_data();
    void papeisAceitos();
    void trocaDeImpressora();
    void semImpressora_data();
    void semImpressora();
    void copias_data();
    void copias();
    void setasDasCopias_data();
    void setasDasCopias();
    void a4NaProximaAbertura();
    void cancelar_data();
    void cancelar();
    void semCalculo();
    void zeroCopias();
    void copiasNaImpressora_data();
    void copiasNaImpressora();
    void falhaDaImpressora();
    void destinoPdf_data();
    void destinoPdf();
    void destinoPdfCancelado();
    void pdfEmPastaInexistente();
    void graficoQueFalhaNaoDeixaArquivo();
    void teclas_data();
    void teclas();
    void sistemaDoPrograma();
    void paginaDeDetalhes_data();
    void paginaDeDetalhes();
    void visualizacao_data();
    void visualizacao();
    void visualizacaoSemCalculo();

private:
    // Held by pointer so that init can replace it. Code that keeps a path inside this folder must
    // not use it after the next init.
    std::unique_ptr<QTemporaryDir> pasta;
};

// The dialog's own texts are in Portuguese. The 1 in the copies box is the starting value of a
// system on which no dialog has been accepted yet.
void ImpressaoTest::textosDoDialogo() {
    SistemaFalso s(TresImpressoras(), 0, pasta->path());
    fPrint f(s);
    QCOMPARE(f.windowTitle(), QStringLiteral("Imprimir"));
    QCOMPARE(f.Label1->text(), QStringLiteral("Impressora:"));
    QCOMPARE(f.Label2->text(), QStringLiteral("Tamanho do Papel:"));
    QCOMPARE(f.lblCopias->text(), QStringLiteral("Número de Cópias:"));
    QCOMPARE(f.cmdCancel->text(), QStringLiteral("Cancelar"));
    QCOMPARE(f.cmdOk->text(), QStringLiteral("OK"));
    QVERIFY(f.cmdOk->isDefault());
    QCOMPARE(f.txtCopias->text(), QStringLiteral("1"));
}

void ImpressaoTest::tresImpressoras_data() {
    QTest::addColumn<bool>("comPdf");
    QTest::newRow("installed printers only") << false;
    QTest::newRow("with the PDF destination after them") << true;
}

// Printer 1 is current rather than 0, so a dialog that just selected its first entry would fail.
// With SistemaComPdf around the system the index must still be 1, because the PDF entry is added
// after the installed printers.
void ImpressaoTest::tresImpressoras() {
    QFETCH(bool, comPdf);
    auto falso = std::make_unique<SistemaFalso>(TresImpressoras(), 1, pasta->path());
    std::unique_ptr<SistemaImpressao> s = std::move(falso);
    // The wrapper takes ownership of the system it is given, and s then points to the wrapper. The
    // dialog sees the same interface in both rows.
    if (comPdf) s = std::make_unique<SistemaComPdf>(std::move(s));
    fPrint f(*s);
    QStringList esperado{"Laser-Sala-1", "Jato-Recepcao", "Plotter"};
    if (comPdf) esperado << "PDF";
    QCOMPARE(Itens(f.cmbPrt), esperado);
    QCOMPARE(f.cmbPrt->currentIndex(), 1);
}

// The list keeps a fixed order whatever order the printer reports: {14, 9, 5, 1} still gives
// Carta, Válido, A4, Folio. Codes outside the four, such as 8, are accepted by the printer but not
// listed.
void ImpressaoTest::papeisAceitos_data() {
    QTest::addColumn<QList<int>>("aceitos");
    QTest::addColumn<int>("papel");
    QTest::addColumn<QStringList>("lista");
    QTest::addColumn<QString>("selecionado");
    QTest::addColumn<int>("escolhido");
    QTest::newRow("letter and A4, on A4") << QList<int>{1, 9} << 9 << QStringList{Carta, A4} << A4 << 9;
    QTest::newRow("all four, on legal") << QList<int>{1, 5, 9, 14} << 5 << QStringList{Carta, Valido, A4, Folio}
                                        << Valido << 5;
    QTest::newRow("all four, on folio") << QList<int>{14, 9, 5, 1} << 14 << QStringList{Carta, Valido, A4, Folio}
                                        << Folio << 14;
    // The list shows the first entry, and that is the paper printed on.
    QTest::newRow("current paper not offered (A3)") << QList<int>{1, 9, 8} << 8 << QStringList{Carta, A4} << Carta
                                                    << 1;
    // With nothing to select, the chosen paper falls back to the printer's own, 8, rather than to
    // a size it does not take.
    QTest::newRow("accepts none of the four") << QList<int>{8} << 8 << QStringList{} << QString() << 8;
}

void ImpressaoTest::papeisAceitos() {
    QFETCH(QList<int>, aceitos);
    QFETCH(int, papel);
    QFETCH(QStringList, lista);
    QFETCH(QString, selecionado);
    QFETCH(int, escolhido);
    // A single printer built from the row; QList is what the data table carries, so the codes are
    // copied into the vector the fake uses.
    SistemaFalso s({{"Jato", std::vector<int>(aceitos.begin(), aceitos.end()), papel, {}}}, 0, pasta->path());
    fPrint f(s);
    QCOMPARE(Itens(f.CmbTamPapel), lista);
    QCOMPARE(f.CmbTamPapel->currentText(), selecionado);
    QCOMPARE(f.PapelEscolhido(), escolhido);
    // Asking which sizes are accepted leaves the printer's paper alone.
    QCOMPARE(s.lista[0].papel, papel);
}

// After a change of printer the sizes are listed afresh and the selection follows the new
// printer's own paper: A4 (9) for printer 1, then Válido (5) for printer 2. Carta is the first
// entry in both lists, so selecting the first would fail here.
void ImpressaoTest::trocaDeImpressora() {
    SistemaFalso s(TresImpressoras(), 0, pasta->path());
    fPrint f(s);
    QCOMPARE(Itens(f.CmbTamPapel), (QStringList{Carta, Valido, A4, Folio}));
    QCOMPARE(f.CmbTamPapel->currentText(), Carta);

    Escolhe(f.cmbPrt, 1);
    // The choice reaches the system at once, before OK is clicked. cancelar relies on the same
    // behaviour.
    QCOMPARE(s.atual, 1);
    QCOMPARE(Itens(f.CmbTamPapel), (QStringList{Carta, A4}));
    QCOMPARE(f.CmbTamPapel->currentText(), A4);
    QCOMPARE(f.PapelEscolhido(), 9);

    Escolhe(f.cmbPrt, 2);
    QCOMPARE(Itens(f.CmbTamPapel), (QStringList{Carta, Valido}));
    QCOMPARE(f.CmbTamPapel->currentText(), Valido);
    QCOMPARE(f.PapelEscolhido(), 5);
}

void ImpressaoTest::semImpressora_data() {
    QTest::addColumn<bool>("comPdf");
    QTest::addColumn<QStringList>("impressoras");
    QTest::addColumn<int>("papeis");
    QTest::newRow("bare system: both lists empty") << false << QStringList{} << 0;
    QTest::newRow("program's system: the PDF destination, current") << true << QStringList{"PDF"} << 4;
}

// A system without printers must still give a dialog that opens and can be answered. The lack of a
// printer is reported when a job is opened, not here.
void ImpressaoTest::semImpressora() {
    QFETCH(bool, comPdf);
    QFETCH(QStringList, impressoras);
    QFETCH(int, papeis);
    std::unique_ptr<SistemaImpressao> s = std::make_unique<SistemaFalso>(std::vector<ImpressoraFalsa>{}, -1, pasta->path());
    if (comPdf) s = std::make_unique<SistemaComPdf>(std::move(s));
    fPrint f(*s);
    QCOMPARE(Itens(f.cmbPrt), impressoras);
    // Covers both rows: 0 - 1 = -1, which is a combo box with no selection, and 1 - 1 = 0, the PDF
    // entry alone.
    QCOMPARE(f.cmbPrt->currentIndex(), impressoras.size() - 1);
    QCOMPARE(f.CmbTamPapel->count(), papeis);
    // GravaArquivo tells whether the current destination writes to a file. The base system's index
    // is -1, yet the wrapper makes its PDF entry current.
    QCOMPARE(s->GravaArquivo(), comPdf);
    f.show();
    QTest::mouseClick(f.cmdOk, Qt::LeftButton);
    QCOMPARE(RespostaDe(f), 1);
}

void ImpressaoTest::copias_data() {
    QTest::addColumn<QString>("texto");
    QTest::addColumn<int>("copias");
    QTest::newRow("3") << "3" << 3;
    QTest::newRow("2.5 halves to even") << "2.5" << 2;
    QTest::newRow("3.5 halves to even") << "3.5" << 4;
    QTest::newRow("2,5 comma as decimal point") << "2,5" << 2;
    QTest::newRow("50 is the top") << "50" << 50;
    QTest::newRow("0 prints nothing") << "0" << 0;
    QTest::newRow("51 out of range") << "51" << 1;
    QTest::newRow("-2 out of range") << "-2" << 1;
    QTest::newRow("not a number") << "abc" << 0;
    QTest::newRow("empty") << "" << 0;
    QTest::newRow("beyond 16 bits") << "70000" << 1;
    QTest::newRow("beyond any integer") << "1E+30" << 1;
}

// The table is checked twice, first on CopiasAceitas alone and then through the dialog, where the
// value ends up in NumCopias. The answer is 1 even for "abc": bad text does not keep the dialog
// open.
void ImpressaoTest::copias() {
    QFETCH(QString, texto);
    QFETCH(int, copias);
    QCOMPARE(int(CopiasAceitas(texto.toStdString())), copias);

    SistemaFalso s(TresImpressoras(), 0, pasta->path());
    fPrint f(s);
    f.show();
    Ok(texto)(f);
    QCOMPARE(int(s.NumCopias), copias);
    QCOMPARE(RespostaDe(f), 1);
}

// The arrows work between 1 and 50, although 0 may be typed. The text is brought into range before
// the step: 99 becomes 50 and then 49, and "abc" counts as 1 and becomes 2.
void ImpressaoTest::setasDasCopias_data() {
    QTest::addColumn<QString>("antes");
    QTest::addColumn<bool>("sobe");
    QTest::addColumn<QString>("depois");
    QTest::newRow("1 up") << "1" << true << "2";
    QTest::newRow("50 up stays") << "50" << true << "50";
    QTest::newRow("2 down") << "2" << false << "1";
    QTest::newRow("1 down stays") << "1" << false << "1";
    QTest::newRow("out of range is brought in first") << "99" << false << "49";
    QTest::newRow("text that is not a number counts as the minimum") << "abc" << true << "2";
}

void ImpressaoTest::setasDasCopias() {
    QFETCH(QString, antes);
    QFETCH(bool, sobe);
    QFETCH(QString, depois);
    SistemaFalso s(TresImpressoras(), 0, pasta->path());
    fPrint f(s);
    f.show();
    f.txtCopias->setText(antes);
    QTest::mouseClick(sobe ? f.UpCopias->BotaoSobe() : f.UpCopias->BotaoDesce(), Qt::LeftButton);
    QCOMPARE(f.txtCopias->text(), depois);
}

// Follows the paper from the dialog into the printer's entry, into the job, and back into a second
// dialog on the same system. The first printer starts on Carta, so A4 can come only from the
// choice made here.
void ImpressaoTest::a4NaProximaAbertura() {
    SistemaFalso s(TresImpressoras(), 0, pasta->path());
    EstudoCalculado e = Rolamentos(0);
    ApresentadorFalso ap;
    ap.usuario = [](fPrint& f) {
        // The size has to be chosen before Ok runs, since the click closes the dialog. A4 is entry
        // 2 in this printer's list.
        Escolhe(f.CmbTamPapel, Itens(f.CmbTamPapel).indexOf(A4));
        Ok(QStringLiteral("1"))(f);
    };
    QCOMPARE(Imprime(e.g, e.d, true, s, ap), ResultadoImpressao::Impresso);
    QCOMPARE(s.lista[0].papel, 9);
    QCOMPARE(s.trabalhos.size(), std::size_t(1));
    QCOMPARE(s.trabalhos[0].papel, 9);

    fPrint seguinte(s);
    QCOMPARE(seguinte.CmbTamPapel->currentText(), A4);

    EXIGE_POPPLER();
    QVERIFY(TamanhoPdf(s.trabalhos[0].arquivo).contains(QStringLiteral("(A4)")));
}

void ImpressaoTest::cancelar_data() {
    QTest::addColumn<bool>("botao");
    QTest::newRow("Cancel button") << true;
    QTest::newRow("window closed another way") << false;
}

// Row false has a script that ends without a click, so ApresentadorFalso closes the window. Both
// ways must give the same result.
void ImpressaoTest::cancelar() {
    QFETCH(bool, botao);
    SistemaFalso s(TresImpressoras(), 0, pasta->path());
    EstudoCalculado e = Rolamentos(0);
    // Differs from the 5 typed below and from the usual 1, so the last check can tell a value left
    // alone from one taken over or reset.
    s.NumCopias = 2;
    ApresentadorFalso ap;
    ap.usuario = [botao](fPrint& f) {
        Escolhe(f.cmbPrt, 2);
        f.txtCopias->setText(QStringLiteral("5"));
        if (botao) QTest::mouseClick(f.cmdCancel, Qt::LeftButton);
    };
    QCOMPARE(Imprime(e.g, e.d, true, s, ap), ResultadoImpressao::Cancelado);
    QCOMPARE(ap.resposta, -1);
    QVERIFY(s.trabalhos.empty());
    QVERIFY(ap.mensagens.isEmpty() && ap.informacoes.isEmpty());
    // The printer chosen stays current; the copies are not taken.
    QCOMPARE(s.atual, 2);
    QCOMPARE(int(s.NumCopias), 2);
}

// The false argument says there is no calculation. The command stops before any window, which is
// why empty charts and data are enough here; the user gets the information text and no dialog.
void ImpressaoTest::semCalculo() {
    SistemaFalso s(TresImpressoras(), 0, pasta->path());
    Graficos g;
    DadosRelatorio d;
    ApresentadorFalso ap;
    QCOMPARE(Imprime(g, d, false, s, ap), ResultadoImpressao::SemCalculo);
    QCOMPARE(ap.informacoes, QStringList{QStringLiteral("Não foi localizado nenhum cálculo para ser Imprimido")});
    QCOMPARE(ap.titulos, QStringList{QStringLiteral("Orvanta")});
    QCOMPARE(ap.dialogos, 0);
    QVERIFY(s.trabalhos.empty());
    QCOMPARE(ap.resposta, -1);
}

// 0 is a valid answer, not a mistake: the dialog is accepted, no job is opened and no message
// appears. The result is SemCopias, distinct from Cancelado.
void ImpressaoTest::zeroCopias() {
    SistemaFalso s(TresImpressoras(), 0, pasta->path());
    EstudoCalculado e = Rolamentos(0);
    ApresentadorFalso ap;
    ap.usuario = Ok(QStringLiteral("0"));
    QCOMPARE(Imprime(e.g, e.d, true, s, ap), ResultadoImpressao::SemCopias);
    QVERIFY(s.trabalhos.empty());
    QVERIFY(ap.mensagens.isEmpty());
    // The next opening offers the 0 accepted.
    fPrint seguinte(s);
    QCOMPARE(seguinte.txtCopias->text(), QStringLiteral("0"));
}

void ImpressaoTest::copiasNaImpressora_data() {
    QTest::addColumn<QString>("texto");
    QTest::addColumn<int>("paginas");
    QTest::newRow("one") << "1" << 1;
    QTest::newRow("two, no blank third page") << "2" << 2;
    QTest::newRow("three") << "3" << 3;
    QTest::newRow("2.5 gives two") << "2.5" << 2;
    QTest::newRow("51 gives one") << "51" << 1;
}

// The copies are pages of a single job, not one job per copy, so trabalhos has size 1 even for
// three copies. Printer 1 is used to show that the job goes to the current printer and not to the
// first.
void ImpressaoTest::copiasNaImpressora() {
    QFETCH(QString, texto);
    QFETCH(int, paginas);
    SistemaFalso s(TresImpressoras(), 1, pasta->path());
    EstudoCalculado e = Rolamentos(1);
    ApresentadorFalso ap;
    ap.usuario = Ok(texto);
    QCOMPARE(Imprime(e.g, e.d, true, s, ap), ResultadoImpressao::Impresso);
    QVERIFY(ap.mensagens.isEmpty());
    QCOMPARE(s.trabalhos.size(), std::size_t(1));
    QCOMPARE(s.trabalhos[0].impressora, 1);
    QVERIFY(QFileInfo(s.trabalhos[0].arquivo).size() > 0);

    EXIGE_POPPLER();
    const QString pdf = s.trabalhos[0].arquivo;
    QCOMPARE(PaginasPdf(pdf), paginas);
    // Every page is the whole report.
    for (int p = 1; p <= paginas; ++p) {
        // Rolamentos(1) gives the Portuguese report, hence "Conclusão:". Finding the heading and
        // the conclusion on the same page shows that a copy neither spills over nor is cut.
        const QString t = Compacto(TextoPdf(pdf, p));
        QVERIFY(t.contains(QStringLiteral("ORVANTA")));
        QVERIFY(t.contains(QStringLiteral("Conclusão:")));
    }
}

// The description returned by AbreTrabalho must reach the user unchanged after "ERROR\r\n". The
// local list is changed before it is copied into the system, so the order of these lines matters.
void ImpressaoTest::falhaDaImpressora() {
    std::vector<ImpressoraFalsa> l = TresImpressoras();
    l[0].falhaAbertura = "Printer Laser-Sala-1 is offline";
    SistemaFalso s(l, 0, pasta->path());
    EstudoCalculado e = Rolamentos(0);
    ApresentadorFalso ap;
    ap.usuario = Ok(QStringLiteral("1"));
    QCOMPARE(Imprime(e.g, e.d, true, s, ap), ResultadoImpressao::Falhou);
    QCOMPARE(ap.mensagens, QStringList{QStringLiteral("ERROR\r\nPrinter Laser-Sala-1 is offline")});
    QCOMPARE(ap.titulos, QStringList{QStringLiteral("Orvanta")});
}

// Texts from different parts of the report: heading, chart titles, conclusion, parameters and
// limits. They are compared without whitespace, so the double blank in "Minimum Life:  0" plays no
// part. idioma is 0 for English and 1 for Portuguese.
void ImpressaoTest::destinoPdf_data() {
    QTest::addColumn<int>("idioma");
    QTest::addColumn<QStringList>("textos");
    QTest::newRow("English") << 0
                             << QStringList{"ORVANTA",         "Bearings",          "n = 12",
                                            "Survivor Curve",  "Frequency Histogram", "Weibull paper",
                                            "Hazard function", "Conclusion:",       "Shape parameter:",
                                            "Characteristic life:", "Upper Limit",  "Minimum Life:  0",
                                            "Guarantee: (200 Hs)"};
    QTest::newRow("Portuguese") << 1
                                << QStringList{"ORVANTA",          "Curva de Sobrevivencia", "Histograma de Frequencia",
                                               "Papel de Weibull", "Taxa de Falhas",         "Conclusão:",
                                               "Fator de forma:",  "Vida Característica:",   "Limite Sup.",
                                               "Período (Início/fim):", "Vida mínima:  0",   "Garantia: (200 Hs)"};
}

// The PDF entry is picked in the dialog, so Imprime asks for a file. The file chosen differs from
// the suggested Bearings.pdf, which shows that the report goes where the user said.
void ImpressaoTest::destinoPdf() {
    QFETCH(int, idioma);
    QFETCH(QStringList, textos);
    SistemaComPdf s(std::make_unique<SistemaFalso>(TresImpressoras(), 0, pasta->path()));
    EstudoCalculado e = Rolamentos(idioma);
    ApresentadorFalso ap;
    ap.arquivo = pasta->filePath(QStringLiteral("relatorio-%1.pdf").arg(idioma));
    ap.usuario = [](fPrint& f) {
        Escolhe(f.cmbPrt, f.cmbPrt->findText(QStringLiteral("PDF")));
        Ok(QStringLiteral("1"))(f);
    };
    QCOMPARE(Imprime(e.g, e.d, true, s, ap, nullptr, pasta->path()), ResultadoImpressao::Impresso);
    QCOMPARE(ap.pedidosArquivo, 1);
    QCOMPARE(ap.sugestao, pasta->filePath(QStringLiteral("Bearings.pdf")));
    QVERIFY(QFileInfo(*ap.arquivo).size() > 0);
    // Nothing reached the installed printers.
    QVERIFY(static_cast<SistemaFalso&>(s.Base()).trabalhos.empty());

    EXIGE_POPPLER();
    QCOMPARE(PaginasPdf(*ap.arquivo), 1);
    const QString t = Compacto(TextoPdf(*ap.arquivo));
    for (const QString& x : textos) QVERIFY2(t.contains(Compacto(x)), qPrintable(x));
}

void ImpressaoTest::destinoPdfCancelado() {
    SistemaComPdf s(std::make_unique<SistemaFalso>(std::vector<ImpressoraFalsa>{}, -1, pasta->path()));
    EstudoCalculado e = Rolamentos(0);
    ApresentadorFalso ap;
    ap.usuario = Ok(QStringLiteral("1"));
    QCOMPARE(Imprime(e.g, e.d, true, s, ap), ResultadoImpressao::Cancelado);
    QCOMPARE(ap.pedidosArquivo, 1);
    QVERIFY(ap.mensagens.isEmpty());
    QVERIFY(QDir(pasta->path()).entryList(QDir::Files).isEmpty());
}

void ImpressaoTest::pdfEmPastaInexistente() {
    SistemaComPdf s(std::make_unique<SistemaFalso>(std::vector<ImpressoraFalsa>{}, -1, pasta->path()));
    EstudoCalculado e = Rolamentos(0);
    ApresentadorFalso ap;
    // The folder "missing" is not created beforehand, so the file cannot be opened, and the
    // command must not create the folder itself.
    ap.arquivo = pasta->filePath(QStringLiteral("missing/report.pdf"));
    ap.usuario = Ok(QStringLiteral("1"));
    QCOMPARE(Imprime(e.g, e.d, true, s, ap), ResultadoImpressao::Falhou);
    QCOMPARE(ap.mensagens.size(), 1);
    QVERIFY(ap.mensagens[0].startsWith(QStringLiteral("ERROR\r\n")));
    // "ERROR\r\n" is 7 characters long, so a longer message has a description after it. Its
    // wording is not checked, as it can depend on the system.
    QVERIFY(ap.mensagens[0].size() > 7);
    QVERIFY(!QFileInfo::exists(*ap.arquivo));
}

void ImpressaoTest::graficoQueFalhaNaoDeixaArquivo() {
    // A chart that cannot be drawn (a Weibull time axis starting at 0) ends the command with
    // ERROR, and the file already at the target is left as it was.
    SistemaComPdf s(std::make_unique<SistemaFalso>(std::vector<ImpressoraFalsa>{}, -1, pasta->path()));
    // A study that is otherwise valid, so the failure comes from drawing the chart and not from a
    // missing calculation or a file that cannot be opened.
    EstudoCalculado e = Rolamentos(0);
    e.g.config.WeibullIni = 0;
    const QString alvo = pasta->filePath(QStringLiteral("antigo.pdf"));
    {
        // The block closes the file, and so writes it out, before the command runs on the same
        // path.
        QFile f(alvo);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("older report");
    }
    ApresentadorFalso ap;
    ap.arquivo = alvo;
    ap.usuario = Ok(QStringLiteral("2"));
    QCOMPARE(Imprime(e.g, e.d, true, s, ap), ResultadoImpressao::Falhou);
    QCOMPARE(ap.mensagens.size(), 1);
    QVERIFY(ap.mensagens[0].startsWith(QStringLiteral("ERROR\r\n")));
    QFile f(alvo);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("older report"));
    // The listing must hold just the old file, so a partial or temporary PDF left beside it would
    // fail the test.
    QCOMPARE(QDir(pasta->path()).entryList(QDir::Files), QStringList{QStringLiteral("antigo.pdf")});
}

void ImpressaoTest::teclas_data() {
    QTest::addColumn<int>("tecla");
    QTest::addColumn<int>("resposta");
    QTest::newRow("Enter is OK") << int(Qt::Key_Return) << 1;
    QTest::newRow("Esc is Cancel") << int(Qt::Key_Escape) << -1;
}

void ImpressaoTest::teclas() {
    QFETCH(int, tecla);
    QFETCH(int, resposta);
    SistemaFalso s(TresImpressoras(), 0, pasta->path());
    fPrint f(s);
    f.show();
    // The key goes to the dialog window, not to a button, so it must be on screen to handle Enter
    // and Esc the way it does for a user.
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    QTest::keyClick(&f, static_cast<Qt::Key>(tecla));
    // Needed as well as the answer: a dialog that ignored Esc would also give -1, because its
    // result starts out as rejected.
    QVERIFY(!f.isVisible());
    QCOMPARE(RespostaDe(f), resposta);
}

void ImpressaoTest::sistemaDoPrograma() {
    // Whatever printers this machine has, the PDF destination comes last and one entry is current.
    SistemaImpressao& s = SistemaPrograma();
    const std::vector<std::string> nomes = s.Impressoras();
    QVERIFY(!nomes.empty());
    QCOMPARE(nomes.back(), std::string("PDF"));
    QVERIFY(s.Atual() >= 0 && s.Atual() < static_cast<int>(nomes.size()));
    // Repeated calls must give the same object, since the chosen printer, paper and copies live in
    // it from one command to the next.
    QCOMPARE(&SistemaPrograma(), &s);
    // PDF is made current before the paper is set, so the settings of a real printer on this
    // machine are not touched. The change stays in the shared object for the rest of the run.
    s.DefineAtual(static_cast<int>(nomes.size()) - 1);
    QVERIFY(s.GravaArquivo());
    QVERIFY(s.DefineTamanhoPapel(14));
    QCOMPARE(s.TamanhoPapel(), 14);
}

// A calculated study whose details can be worked out on demand, counting how often they are.
EstudoCalculado ComFonteDetalhes(int idioma, int& calculados) {
    EstudoCalculado e = Rolamentos(idioma);
    // The counter is captured by reference, so it must outlive the study that holds this function;
    // the language is copied because the parameter ends with this call. Nothing is calculated
    // until the report asks for it.
    e.d.fonteDetalhes = [&calculados, idioma] {
        ++calculados;
        DetalhesAnalise d;
        d.confianca = 0.9;
        return Escreve_Detalhes(d, {"Bearings", "h"}, idioma == 0 ? Idioma::Ingles : Idioma::Portugues);
    };
    return e;
}

void ImpressaoTest::paginaDeDetalhes_data() {
    QTest::addColumn<bool>("disponivel");  // the report has details to give
    QTest::addColumn<bool>("marca");       // the user ticks the box
    QTest::addColumn<int>("paginas");      // of two copies
    QTest::newRow("ticked: a details page after each copy") << true << true << 4;
    QTest::newRow("not ticked") << true << false << 2;
    QTest::newRow("no calculation to detail: the box is off") << false << true << 2;
}

// With the box ticked, two copies give 2 x (report + details) = 4 pages, while the details are
// worked out once and used for both.
void ImpressaoTest::paginaDeDetalhes() {
    QFETCH(bool, disponivel);
    QFETCH(bool, marca);
    QFETCH(int, paginas);
    SistemaComPdf s(std::make_unique<SistemaFalso>(std::vector<ImpressoraFalsa>{}, -1, pasta->path()));
    int calculados = 0;
    EstudoCalculado e = ComFonteDetalhes(0, calculados);
    // An empty source is how the report says it has no details; the dialog then disables the box.
    if (!disponivel) e.d.fonteDetalhes = nullptr;
    ApresentadorFalso ap;
    ap.arquivo = pasta->filePath(QStringLiteral("detalhes.pdf"));
    bool habilitada = false;
    ap.usuario = [&](fPrint& f) {
        QCOMPARE(f.ChkDetalhes->text(), QStringLiteral("Incluir página de detalhes"));
        QVERIFY(!f.ChkDetalhes->isChecked());
        // Kept in a variable and compared after the command, so a wrong state is reported by the
        // test function itself rather than from inside the script.
        habilitada = f.ChkDetalhes->isEnabled();
        if (habilitada && marca) QTest::mouseClick(f.ChkDetalhes, Qt::LeftButton);
        Ok(QStringLiteral("2"))(f);
    };
    QCOMPARE(Imprime(e.g, e.d, true, s, ap), ResultadoImpressao::Impresso);
    QCOMPARE(habilitada, disponivel);
    QCOMPARE(calculados, paginas == 4 ? 1 : 0);  // worked out once, only when printed

    // The choice is kept for the next opening, like the printer.
    fPrint seguinte(s, nullptr, disponivel);
    QCOMPARE(seguinte.ChkDetalhes->isChecked(), disponivel && marca);

    EXIGE_POPPLER();
    QCOMPARE(PaginasPdf(*ap.arquivo), paginas);
    QCOMPARE(TextoPdf(*ap.arquivo).contains(QStringLiteral("Estimation methods")), paginas == 4);
}

// The preview's widget and its actions.
QPrintPreviewWidget* Previa(QPrintPreviewDialog& d) { return d.findChild<QPrintPreviewWidget*>(); }
// Looks an action up by the text it shows, in the language in use. The result is null if none
// matches, so callers check it before using it.
QAction* Acao(QPrintPreviewDialog& d, const QString& texto) {
    for (QAction* a : d.findChildren<QAction*>())
        if (a->text() == texto) return a;
    return nullptr;
}

void ImpressaoTest::visualizacao_data() {
    QTest::addColumn<int>("idioma");
    QTest::addColumn<QString>("titulo");
    QTest::addColumn<QString>("detalhes");
    QTest::newRow("English") << 0 << "Print Preview" << "Details page";
    QTest::newRow("Portuguese") << 1 << "Visualizar impressão" << "Página de detalhes";
}

// One call covers the whole path: the preview opens, its script ticks the details and triggers
// Print, the preview closes, the print dialog opens on the same system, and the job goes to the
// printer. The two callbacks run in that order.
void ImpressaoTest::visualizacao() {
    QFETCH(int, idioma);
    QFETCH(QString, titulo);
    QFETCH(QString, detalhes);
    SistemaComPdf s(std::make_unique<SistemaFalso>(TresImpressoras(), 1, pasta->path()));
    int calculados = 0;
    EstudoCalculado e = ComFonteDetalhes(idioma, calculados);
    // A copy taken before the call, for comparison with e.g afterwards; the preview must not leave
    // its own settings in the charts.
    const Graficos antes = e.g;
    ApresentadorFalso ap;
    QList<int> paginas;
    QPageSize papel;
    bool detalhesMarcado = false;
    // A failed QVERIFY in here leaves just the lambda, not the test. The values collected in
    // paginas and papel are therefore compared again afterwards.
    ap.naVisualizacao = [&](QPrintPreviewDialog& d) {
        QCOMPARE(d.windowTitle(), titulo);
        QVERIFY(Previa(d));
        paginas << Previa(d)->pageCount();
        papel = d.printer()->pageLayout().pageSize();
        QAction* det = Acao(d, detalhes);
        QVERIFY(det && det->isCheckable() && !det->isChecked());
        // trigger() toggles the checkable action, and the page count is read straight after it, so
        // the preview has to be rebuilt by then: from 1 page to 2.
        det->trigger();  // the details page joins the preview and the print dialog's choice
        paginas << Previa(d)->pageCount();
        // Qt's page setup is left to the print dialog; its print button leads there.
        QAction* configurar = Acao(d, QCoreApplication::translate("QPrintPreviewDialog", "Page setup"));
        QVERIFY(configurar && !configurar->isVisible());
        // Qt names this action itself, so the test asks Qt for the same translated text instead of
        // writing "Print", which would fail under a translated Qt.
        QAction* imprimir = Acao(d, QCoreApplication::translate("QPrintPreviewDialog", "Print"));
        QVERIFY(imprimir);
        imprimir->trigger();
        QVERIFY(!d.isVisible());
    };
    ap.usuario = [&](fPrint& f) {
        detalhesMarcado = f.ChkDetalhes->isChecked();
        Ok(QStringLiteral("1"))(f);
    };
    // Starts as Falhou so that Impresso at the end can only have been written through the pointer.
    // The return value tells how the preview ended, this one how the printing went.
    ResultadoImpressao impressao = ResultadoImpressao::Falhou;
    QCOMPARE(VisualizaImpressao(e.g, e.d, true, s, ap, nullptr, {}, &impressao), ResultadoVisualizacao::Impressao);
    QCOMPARE(ap.visualizacoes, 1);
    QCOMPARE(paginas, (QList<int>{1, 2}));
    QCOMPARE(papel.id(), QPageSize::A4);  // the current printer's paper
    QVERIFY(ap.mensagens.isEmpty());
    QVERIFY(e.g == antes);  // a preview changes nothing
    // Print from the preview: the print dialog, with the details page ticked, then the printer.
    QCOMPARE(ap.dialogos, 1);
    QVERIFY(detalhesMarcado);
    QCOMPARE(impressao, ResultadoImpressao::Impresso);
    const auto& trabalhos = static_cast<SistemaFalso&>(s.Base()).trabalhos;
    QCOMPARE(trabalhos.size(), std::size_t(1));

    EXIGE_POPPLER();
    // One copy of the report plus its details page, which shows that the box ticked in the preview
    // reached the printed job.
    QCOMPARE(PaginasPdf(trabalhos[0].arquivo), 2);
}

// Both calls share one presenter, so the counts add up: still 0 previews after the first call, 1
// after the second. No callback is set, so the presenter opens the preview and closes it again,
// which gives Fechada.
void ImpressaoTest::visualizacaoSemCalculo() {
    SistemaComPdf s(std::make_unique<SistemaFalso>(TresImpressoras(), 0, pasta->path()));
    EstudoCalculado e = Rolamentos(0);
    ApresentadorFalso ap;
    QCOMPARE(VisualizaImpressao(e.g, e.d, false, s, ap), ResultadoVisualizacao::SemCalculo);
    QCOMPARE(ap.informacoes, QStringList{QString::fromUtf8("Não foi localizado nenhum cálculo para ser Imprimido")});
    QCOMPARE(ap.visualizacoes, 0);

    // Closed without printing: nothing reaches a printer.
    QCOMPARE(VisualizaImpressao(e.g, e.d, true, s, ap), ResultadoVisualizacao::Fechada);
    QCOMPARE(ap.visualizacoes, 1);
    QCOMPARE(ap.dialogos, 0);
    QVERIFY(static_cast<SistemaFalso&>(s.Base()).trabalhos.empty());
}

// Creates the application object that the widgets need and runs the slots. The .moc include has to
// follow the class, because a class with Q_OBJECT defined in a .cpp file gets its generated code
// that way.
QTEST_MAIN(ImpressaoTest)
#include "impressao_test.moc"
