// The main window's construction: the one table of commands and their actions, the toolbar and the
// menus built from them, and the controls at their places in twips.
#include "orv6.h"

#include <QActionGroup>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QToolBar>
#include <QToolButton>
#include <QTranslator>

#include "icones.h"
#include "superficie.h"
#include "textos.h"
#include "twips.h"

namespace orv {

namespace {

// The window's font: 8 point MS Sans Serif, or the installed face closest to its metrics.
QFont FonteJanela(bool negrito) { return FonteEquivalente("MS Sans Serif", 8.25, negrito); }

// Turns UTF-8 bytes into a QString, so accented captions and the Greek letters survive. Texts
// passed straight through it are set once; those that change with the language go to Legenda
// together with a setter instead.
QString Q(const char* utf8) { return QString::fromUtf8(utf8); }

// Every command of the window once: what it runs, its menu item and its toolbar button. A command
// in a menu and on the toolbar is one QAction, as in Qt's application example, except where the
// design gives the button another state or text than the item: Print's button is offered without
// a calculation (the command then says there is none) while its item follows Refresh, Paste's
// button follows the clipboard while its item follows Cut rows, and the copy button's entries keep
// their English words while the Edit items follow the language. Those buttons are actions of their
// own that run the same command.
struct ComandoJanela {
    // Must be unique in the table: ComandoDoNome stops at the first match, and Botao and
    // EntradaCopia look actions up by it.
    const char* nome;  // the command's name, and its toolbar button's key
    // A plain function pointer, so the lambdas in the table capture nothing and get the window as
    // their argument.
    void (*executa)(Orv6&);
    // A pointer to member, because the table exists before any window does. CriaAcoes stores the
    // new action in the window through it. A command with an item must also have texto, which is
    // dereferenced there.
    QAction* Orv6::*item = nullptr;      // its menu item
    const char* nomeItem = nullptr;      // the item's name, when the item is not also the button
    const Texto* texto = nullptr;        // the item's text
    // Also the sign that the command has a toolbar button at all: null means none. The picture's
    // name may differ from the command's, as DelRow shows "Cut". A command with an image must have
    // dica too.
    const char* imagem = nullptr;        // its toolbar button's image
    const Texto* dica = nullptr;         // and tool tip
    bool botaoProprio = false;           // the button is an action apart from the item
    const char* entradaCopia = nullptr;  // its entry in the copy button's menu
};
// The order of the rows matters in one visible place: CriaAcoes collects the copy entries as it
// walks the table, so the copy button's menu lists CopyGraf before CopyTab. The menu bar and the
// toolbar have orders of their own, in CriaMenus and PosicoesBFerr.
const ComandoJanela Comandos[] = {
    {.nome = "New", .executa = [](Orv6& j) { j.Novo(); }, .item = &Orv6::FuNew, .texto = &textos::FuNew,
     .imagem = "New", .dica = &textos::DicaNew},
    {.nome = "Open", .executa = [](Orv6& j) { j.Abre(); }, .item = &Orv6::FuOpen, .texto = &textos::FuOpen,
     .imagem = "Open", .dica = &textos::DicaOpen},
    {.nome = "Import", .executa = [](Orv6& j) { j.Importa(); }, .item = &Orv6::FuImport, .nomeItem = "FuImport",
     .texto = &textos::FuImport},
    {.nome = "Save", .executa = [](Orv6& j) { j.Salva(); }, .item = &Orv6::FuSave, .texto = &textos::FuSave,
     .imagem = "Save", .dica = &textos::DicaSave},
    {.nome = "SaveAs", .executa = [](Orv6& j) { j.SalvaComo(); }, .item = &Orv6::FuSaveAs, .nomeItem = "FuSaveAs",
     .texto = &textos::FuSaveAs},
    {.nome = "Compare", .executa = [](Orv6& j) { j.ComparaCom(); }, .item = &Orv6::FuComparar,
     .nomeItem = "FuComparar", .texto = &textos::FuComparar},
    {.nome = "Preview", .executa = [](Orv6& j) { j.VisualizaImpressao(); }, .item = &Orv6::FuPreview,
     .nomeItem = "FuPreview", .texto = &textos::FuPreview},
    {.nome = "Print", .executa = [](Orv6& j) { j.Imprime(); }, .item = &Orv6::FuPrint, .nomeItem = "FuPrint",
     .texto = &textos::FuPrint, .imagem = "Print", .dica = &textos::DicaPrint, .botaoProprio = true},
    {.nome = "Exit",
     .executa =
         [](Orv6& j) {
             // close() returns false when the window refuses to close, and the application then
             // keeps running. Only an accepted close goes on to quit, which ends the event loop
             // whether or not other windows are open.
             if (j.close()) QCoreApplication::quit();
         },
     .item = &Orv6::FuExit, .nomeItem = "FuExit", .texto = &textos::FuExit},
    {.nome = "DelRow", .executa = [](Orv6& j) { j.Grade->RecortaLinhas(); }, .item = &Orv6::FuDelRow,
     .texto = &textos::FuDelRow, .imagem = "Cut", .dica = &textos::DicaDelRow},
    {.nome = "Copy", .executa = [](Orv6&) {}, .imagem = "Copy", .dica = &textos::DicaCopy},  // its entries act
    {.nome = "CopyGraf", .executa = [](Orv6& j) { j.CopiaGrafico(); }, .item = &Orv6::FuCopyGraf,
     .nomeItem = "FuCopyGraf", .texto = &textos::FuCopyGraf, .entradaCopia = textos::CopiaGrafico},
    {.nome = "CopyTab", .executa = [](Orv6& j) { j.Grade->CopiaTabela(); }, .item = &Orv6::FuCopyTable,
     .nomeItem = "FuCopyTable", .texto = &textos::FuCopyTable, .entradaCopia = textos::CopiaTabela},
    {.nome = "Paste", .executa = [](Orv6& j) { j.Grade->ColaLinhas(); }, .item = &Orv6::FuPaste, .nomeItem = "FuPaste",
     .texto = &textos::FuPaste, .imagem = "Paste", .dica = &textos::DicaPaste, .botaoProprio = true},
    {.nome = "OneGraf", .executa = [](Orv6& j) { j.UmGrafico(); }, .imagem = "OneGraf", .dica = &textos::DicaOneGraf},
    {.nome = "FourGraf", .executa = [](Orv6& j) { j.QuatroGraficos(); }, .imagem = "FourGraf",
     .dica = &textos::DicaFourGraf},
    {.nome = "Format", .executa = [](Orv6& j) { j.MostraOpcoes(); }, .item = &Orv6::FuEscalas, .nomeItem = "FuEscalas",
     .texto = &textos::FuEscalas},
    {.nome = "Help", .executa = [](Orv6& j) { j.Sobre(); }, .item = &Orv6::FuHelp, .texto = &textos::FuHelp,
     .imagem = "Help", .dica = &textos::DicaHelp},
    {.nome = "Plan", .executa = [](Orv6& j) { j.PlanoEnsaio(); }, .item = &Orv6::FuPlano, .nomeItem = "FuPlano",
     .texto = &textos::FuPlano},
    {.nome = "Details", .executa = [](Orv6& j) { j.MostraDetalhes(); }, .item = &Orv6::FuDetalhes,
     .nomeItem = "FuDetalhes", .texto = &textos::FuDetalhes},
};

// Case-sensitive search of the table. The pointer refers to a static array, so callers may keep it
// in a lambda that runs later. An unknown name gives null, which Executa checks for;
// CriaBarraFerramentas does not, so each key in PosicoesBFerr needs its row in the table.
const ComandoJanela* ComandoDoNome(const QString& nome) {
    for (const ComandoJanela& c : Comandos)
        if (nome == QLatin1String(c.nome)) return &c;
    return nullptr;
}

// The button shows its command's picture, which the action itself does not carry: a menu makes room
// for pictures as soon as one of its actions has one, and the menus show none. The button takes
// the action's (empty) picture again whenever the action changes, so it gets its own back then.
void PoeImagem(QToolBar& barra, QAction* acao, const QIcon& imagem) {
    // Null unless the action is already in the bar and has a real button there, so addAction has
    // to come first.
    auto* botao = qobject_cast<QToolButton*>(barra.widgetForAction(acao));
    if (!botao) return;
    auto poe = [botao, imagem] { botao->setIcon(imagem); };
    poe();
    // Qt lets the action's widgets handle the change before it emits changed, so this runs last
    // and the picture stays. Enabling, checking or a new text all count as changes. With the
    // button as context object, the connection ends when the button is destroyed.
    QObject::connect(acao, &QAction::changed, botao, poe);
}

// The toolbar's 14 positions by key; the separators keep the positions of the buttons after them.
constexpr const char* PosicoesBFerr[] = {"New",   "Open", "Save",  nullptr, "DelRow",  "Copy",     "Paste",
                                         nullptr, "Print", nullptr, "OneGraf", "FourGraf", nullptr, "Help"};

}  // namespace

// Builds the window in a fixed order: actions, then the toolbar and controls, then the menus, then
// the connections that need all of them. Each step uses pointers stored by an earlier one, so
// moving a call up makes it read members not yet set.
Orv6::Orv6(Graficos& g, std::unique_ptr<Apresentador> apresentador, QWidget* parent)
    : QMainWindow(parent), g_(g), apresentador_(std::move(apresentador)) {
    setObjectName(QStringLiteral("Orv6"));
    // A caller may pass its own presenter; null gets the one that works on this window.
    if (!apresentador_) apresentador_ = std::make_unique<ApresentadorJanela>(this);

    auto* area = new QWidget(this);
    area->setObjectName(QStringLiteral("AreaCliente"));
    // Set before the children are created: they inherit the bold face, and only the result boxes
    // replace it with the regular one in CriaControles.
    area->setFont(FonteJanela(true));
    // At 96 dots per inch a pixel is 15 twips, so 11640 by 7320 twips makes 776 by 488 pixels. The
    // controls have absolute positions, so the area must not stretch.
    area->setFixedSize(Pixels(11640), Pixels(7320));
    setCentralWidget(area);

    CriaAcoes();
    CriaBarraFerramentas(area);
    CriaControles(area);
    CriaMenus();
    // Needs both earlier steps: Botao finds the actions that CriaAcoes put in botoes_, and Grade
    // is created by CriaControles. For DelRow this is the same QAction as the Edit item, so one
    // state serves both; for Paste it is the button alone.
    Grade->LigaBotoes(Botao(QStringLiteral("DelRow")), Botao(QStringLiteral("Paste")));
    // The window's eventFilter sees the events of Graf before the button does.
    Graf->installEventFilter(this);
    // The caption's mark follows every edit of the study's boxes and grid rows.
    for (QLineEdit* caixa : {TxtTitul, TxtAmostra, VidaMin, TxtUnidade, TxtGarantia, TxtVida})
        connect(caixa, &QLineEdit::textChanged, this, [this] { AtualizaModificado(); });
    // The four signals together cover a changed cell, added rows, removed rows and a model
    // replaced as a whole. Like textChanged on the boxes, they also fire when code changes the
    // content, not only when the user types. The initial texts set in CriaControles come before
    // these connections and so do not trigger them.
    const QAbstractItemModel* linhas = Grade->model();
    connect(linhas, &QAbstractItemModel::dataChanged, this, [this] { AtualizaModificado(); });
    connect(linhas, &QAbstractItemModel::rowsInserted, this, [this] { AtualizaModificado(); });
    connect(linhas, &QAbstractItemModel::rowsRemoved, this, [this] { AtualizaModificado(); });
    connect(linhas, &QAbstractItemModel::modelReset, this, [this] { AtualizaModificado(); });
    // Keeps the window at its size hint, so the user cannot resize it and it follows the fixed
    // client area plus the menu bar.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    // Captures the window itself, so it must not be called after the window is gone.
    desenho_ = [this](AreaGrafico& superficie, int indice, const Retangulo& r) { DesenhaGraficoTela(superficie, indice, r); };

    // Last, when every control, action and connection made above is in place; changes it makes to
    // the boxes or the grid already reach AtualizaModificado.
    Carrega();
}


// Positions count from 1 and include the separators: 3 is Save, 4 the separator after it, 5 DelRow
// and 14 Help. Anything outside 1 to 14, such as 0 or 15, gives null.
QAction* Orv6::BotaoPosicao(int posicao) const {
    return posicao >= 1 && posicao <= 14 ? posicoes_[static_cast<std::size_t>(posicao)] : nullptr;
}

// Finds a toolbar button by its command's name. botoes_ holds buttons only, so "Print" gives the
// button and never the separate item FuPrint, and a command without an image, such as "Format",
// gives null.
QAction* Orv6::Botao(const QString& chave) const {
    for (QAction* a : botoes_)
        if (a->objectName() == chave) return a;
    return nullptr;
}

// The entries hang in the menu of the Copy button, so this gives null until CriaBarraFerramentas
// has attached that menu. The keys are the command names, CopyGraf and CopyTab, not the names of
// the Edit items.
QAction* Orv6::EntradaCopia(const QString& chave) const {
    const QAction* copia = Botao(QStringLiteral("Copy"));
    if (!copia || !copia->menu()) return nullptr;
    for (QAction* a : copia->menu()->actions())
        if (a->objectName() == chave) return a;
    return nullptr;
}

// Fills the bar from PosicoesBFerr with the actions made by CriaAcoes. The bar is a child of the
// client area and is not docked in the main window, so it takes a position in twips like the other
// controls.
void Orv6::CriaBarraFerramentas(QWidget* area) {
    BFerr = new QToolBar(area);
    BFerr->setObjectName(QStringLiteral("BFerr"));
    BFerr->setMovable(false);
    BFerr->setFloatable(false);
    BFerr->setIconSize(QSize(16, 16));
    // Tight buttons, so the 14 positions end before the Calc button as in the design.
    BFerr->layout()->setSpacing(0);
    BFerr->layout()->setContentsMargins(1, 1, 1, 1);
    PosicionaTwips(*BFerr, 0, 0, 11640, 420);

    for (std::size_t i = 0; i < std::size(PosicoesBFerr); ++i) {
        const char* chave = PosicoesBFerr[i];
        if (!chave) {
            // Array index i becomes position i + 1, so element 0 of posicoes_ is left alone. The
            // separator at index 3, for example, is stored as position 4.
            posicoes_[i + 1] = BFerr->addSeparator();
            continue;
        }
        QAction* a = Botao(QString::fromLatin1(chave));
        posicoes_[i + 1] = a;
        // Creates the button that PoeImagem then looks up; the two lines cannot change places.
        BFerr->addAction(a);
        // The action's object name is the command's name, which leads back to the table for the
        // picture: DelRow gives "Cut".
        PoeImagem(*BFerr, a, IconeFerramenta(QString::fromLatin1(ComandoDoNome(a->objectName())->imagem)));
    }
    QAction* copia = Botao(QStringLiteral("Copy"));
    QAction* um = Botao(QStringLiteral("OneGraf"));
    QAction* quatro = Botao(QStringLiteral("FourGraf"));

    auto* menuCopia = new QMenu(this);
    menuCopia->setObjectName(QStringLiteral("MenuCopy"));
    menuCopia->addActions(entradasCopia_);
    // setMenu does not take ownership; the menu belongs to the window as its parent. The same two
    // entry actions are what EntradaCopia searches later.
    copia->setMenu(menuCopia);
    // Splits the button in two: the arrow opens the menu, while the picture part triggers the Copy
    // command itself.
    if (auto* b = qobject_cast<QToolButton*>(BFerr->widgetForAction(copia)))
        b->setPopupMode(QToolButton::MenuButtonPopup);

    // The group unchecks one of the two chart buttons when the other is checked, so exactly one
    // stays down.
    auto* grupo = new QActionGroup(this);
    grupo->setExclusive(true);
    for (QAction* a : {um, quatro}) {
        a->setCheckable(true);
        grupo->addAction(a);
    }
    // setChecked emits toggled but not triggered, so marking the starting button runs no command
    // while the window is still being built.
    um->setChecked(true);
}

// Creates the controls as children of the client area, at absolute positions in twips, with small
// local helpers for the repeated kinds. They have no layout to arrange them, so a changed width or
// height has to be checked by hand against the neighbours.
void Orv6::CriaControles(QWidget* area) {
    auto rotulo = [this, area](const char* nome, const Texto& texto, int x, int y, int w, int h,
                               Qt::Alignment alinhamento, bool borda) {
        auto* l = new QLabel(area);
        l->setObjectName(QString::fromLatin1(nome));
        // The setter captures the label's pointer, so the label has to live as long as Legenda may
        // call it; the client area owns it until the window goes.
        Legenda([l](const QString& s) { l->setText(s); }, texto);
        l->setAlignment(alinhamento | Qt::AlignVCenter);
        if (borda) l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        PosicionaTwips(*l, x, y, w, h);
        return l;
    };
    // Makes an entry box or, with resultado, a box for computed values: read-only and in the
    // regular face, where the entry boxes keep the bold one inherited from the area.
    auto caixa = [area](const QString& nome, int x, int y, int w, int h, bool resultado) {
        auto* t = new QLineEdit(area);
        t->setObjectName(nome);
        PosicionaTwips(*t, x, y, w, h);
        if (resultado) {
            t->setFont(FonteJanela(false));
            t->setReadOnly(true);
        }
        return t;
    };
    const Qt::Alignment centro = Qt::AlignHCenter;
    const Qt::Alignment esquerda = Qt::AlignLeft;

    cmdCalc = new QPushButton(Q(textos::CmdCalc), area);
    cmdCalc->setObjectName(QStringLiteral("cmdCalc"));
    cmdCalc->setToolTip(Q(textos::DicaCalc));
    PosicionaTwips(*cmdCalc, 4240, 30, 780, 315);

    cmbLanguage = new QComboBox(area);
    cmbLanguage->setObjectName(QStringLiteral("cmbLanguage"));
    cmbLanguage->setToolTip(Q(textos::DicaIdioma));
    PosicionaTwips(*cmbLanguage, 5160, 50, 2535, 315);

    cmbGraphics = new QComboBox(area);
    cmbGraphics->setObjectName(QStringLiteral("cmbGraphics"));
    cmbGraphics->setToolTip(Q(textos::DicaGraficos));
    PosicionaTwips(*cmbGraphics, 7800, 50, 3735, 315);

    LblInfancia = rotulo("LblInfancia", textos::LblInfancia, 3240, 600, 1215, 255, centro, true);
    LblUtil = rotulo("LblUtil", textos::LblUtil, 4440, 600, 1215, 255, centro, true);
    LblVelhice = rotulo("LblVelhice", textos::LblVelhice, 5640, 600, 1215, 255, centro, true);

    // Rows are 270 twips apart but the boxes are 285 high, and columns are 1200 apart with boxes
    // 1215 wide. Each box thus overlaps the next by 15 twips, one pixel at 96 dots per inch, and
    // the borders fall together as in a table: 840 + 285 = 1125, while the next row starts at
    // 1110.
    const int linhas[4] = {840, 1110, 1380, 1650};
    LblBeta = rotulo("LblBeta", textos::LblBeta, 120, linhas[0], 3135, 285, esquerda, true);
    LblVC = rotulo("LblVC", textos::LblVC, 120, linhas[1], 3135, 285, esquerda, true);
    LblPearson = rotulo("LblPearson", textos::LblPearson, 120, linhas[2], 3135, 285, esquerda, true);
    LblTempo = rotulo("LblTempo", textos::LblTempo, 120, linhas[3], 3135, 285, esquerda, true);
    // Index 0 is a filler, so that k from 1 to 3 serves both as array index and as the number in
    // the object name. Element 0 of the four arrays is not set here.
    const int colunas[4] = {0, 3240, 4440, 5640};
    for (int k = 1; k <= 3; ++k) {
        B[k] = caixa(QStringLiteral("B%1").arg(k), colunas[k], linhas[0], 1215, 285, true);
        VC[k] = caixa(QStringLiteral("VC%1").arg(k), colunas[k], linhas[1], 1215, 285, true);
        cp[k] = caixa(QStringLiteral("cp%1").arg(k), colunas[k], linhas[2], 1215, 285, true);
        Tmp[k] = caixa(QStringLiteral("Tmp%1").arg(k), colunas[k], linhas[3], 1215, 285, true);
    }

    // Greek letters inside their brackets. The bracket labels are a little wider than the
    // letter's box, centred on it, so "(   )" is not clipped in a font wider than the original.
    const struct {
        int x, y;
    } colchetes[3] = {{2235, 855}, {2235, 1095}, {8400, 960}};
    for (int i = 0; i < 3; ++i) {
        Label1[i] = new QLabel(QStringLiteral("(   )"), area);
        Label1[i]->setObjectName(QStringLiteral("Label1(%1)").arg(i));
        Label1[i]->setAlignment(Qt::AlignCenter);
        // The letter's box runs from 2235 to 2490 and the bracket label from 2145 to 2580: 90
        // twips more on each side, hence the 180 added to the width.
        PosicionaTwips(*Label1[i], colchetes[i].x - 90, colchetes[i].y, 255 + 180, 255);
    }
    auto simbolo = [area](const char* nome, const char* letra, int x, int y) {
        auto* l = new QLabel(Q(letra), area);
        l->setObjectName(QString::fromLatin1(nome));
        l->setAlignment(Qt::AlignCenter);
        PosicionaTwips(*l, x, y, 255, 255);
        return l;
    };
    SymbB = simbolo("SymbB", "β", 2235, 840);
    SymbVC = simbolo("SymbVC", "η", 2235, 1080);
    SymbVM = simbolo("SymbVM", "δ", 8400, 960);

    Lblamostra = rotulo("Lblamostra", textos::Lblamostra, 7080, 600, 1695, 255, esquerda, false);
    // Wider than the design's 735 twips: a fleet's sample size runs to ten digits and more.
    TxtAmostra = caixa(QStringLiteral("TxtAmostra"), 8880, 600, 1335, 285, false);
    LblVidaMin = rotulo("LblVidaMin", textos::LblVidaMin, 7080, 960, 1695, 255, esquerda, false);
    VidaMin = caixa(QStringLiteral("VidaMin"), 8880, 960, 1335, 285, false);
    // Goes in before the constructor connects textChanged, so a starting value does not count as
    // an edit.
    VidaMin->setText(QStringLiteral("0"));
    LblUnidade = rotulo("LblUnidade", textos::LblUnidade, 7080, 1320, 975, 255, esquerda, false);
    TxtUnidade = caixa(QStringLiteral("TxtUnidade"), 8280, 1320, 1935, 285, false);
    TxtUnidade->setText(Q(textos::UnidadeInicial));
    LblTitulo = rotulo("LblTitulo", textos::LblTitulo, 7080, 1680, 735, 255, esquerda, false);
    TxtTitul = caixa(QStringLiteral("TxtTitul"), 7800, 1680, 3735, 285, false);

    Grade = new GradeDados(area);
    PosicionaTwips(*Grade, 7080, 2040, 4455, 5175);
    // Row 0 is the heading row. Only the headings of columns 2 and 3 are set here, while all four
    // columns, 0 to 3, get a tool tip below. The setters go through the member Grade, so it must
    // be assigned first.
    Legenda([this](const QString& s) { Grade->DefineTextMatrix(0, 2, s); }, textos::GradeQuantidade);
    Legenda([this](const QString& s) { Grade->DefineTextMatrix(0, 3, s); }, textos::GradeDesde);
    Legenda([this](const QString& s) { Grade->DefineDica(0, s); }, textos::DicaTempo);
    Legenda([this](const QString& s) { Grade->DefineDica(1, s); }, textos::DicaRotulo);
    Legenda([this](const QString& s) { Grade->DefineDica(2, s); }, textos::DicaQuantidade);
    Legenda([this](const QString& s) { Grade->DefineDica(3, s); }, textos::DicaDesde);

    Graf = new QPushButton(Q(textos::Graf.portugues), area);
    Graf->setObjectName(QStringLiteral("Graf"));
    Legenda([this](const QString& s) { Graf->setText(s); }, textos::Graf);
    // Starts disabled; enabling it is not part of the construction steps here.
    Graf->setEnabled(false);
    PosicionaTwips(*Graf, 120, 1995, 1290, 255);

    LblSobrev = rotulo("LblSobrev", textos::LblSobrev, 1440, 2040, 5415, 255, centro, true);
    LblEsp = rotulo("LblEsp", textos::LblEsp, 3240, 2280, 1215, 255, centro, true);
    LblLS = rotulo("LblLS", textos::LblLS, 4440, 2280, 1215, 255, centro, true);
    LblLI = rotulo("LblLI", textos::LblLI, 5640, 2280, 1215, 255, centro, true);

    LblGarantia = rotulo("LblGarantia", textos::LblGarantia, 720, 2520, 1335, 255, esquerda, false);
    TxtGarantia = caixa(QStringLiteral("TxtGarantia"), 2280, 2520, 855, 285, false);
    TxtGarantia->setAlignment(Qt::AlignRight);
    TxtProb = caixa(QStringLiteral("TxtProb"), 3240, 2520, 1215, 285, true);
    TxtLI = caixa(QStringLiteral("TxtLI"), 4440, 2520, 1215, 285, true);
    TxtLS = caixa(QStringLiteral("TxtLS"), 5640, 2520, 1215, 285, true);

    LblVida = rotulo("LblVida", textos::LblVida, 720, 2760, 1575, 255, esquerda, false);
    TxtVida = caixa(QStringLiteral("TxtVida"), 2280, 2760, 855, 285, false);
    TxtVida->setAlignment(Qt::AlignRight);
    // 270 twips below the row at 2520, the same step as in the table above, so these result boxes
    // share a border with the upper ones.
    TxtProb2 = caixa(QStringLiteral("TxtProb2"), 3240, 2790, 1215, 285, true);
    TxtLI2 = caixa(QStringLiteral("TxtLI2"), 4440, 2790, 1215, 285, true);
    TxtLS2 = caixa(QStringLiteral("TxtLS2"), 5640, 2790, 1215, 285, true);
    for (QLineEdit* t : {TxtProb, TxtLI, TxtLS, TxtProb2, TxtLI2, TxtLS2}) t->setAlignment(Qt::AlignHCenter);

    // Makes a line from its two end points, with a colour and a thickness; the coordinates are on
    // the same scale as the positions of the controls around it.
    auto linha = [area](const char* nome, int x1, int y1, int x2, int y2, const QColor& cor, int espessura) {
        auto* l = new Linha(area);
        l->setObjectName(QString::fromLatin1(nome));
        l->DefineCor(cor);
        l->DefineEspessura(espessura);
        l->Define(x1, y1, x2, y2);
        return l;
    };
    // Read once from the palette; a later palette change does not recolour the three frame lines
    // through this value.
    const QColor moldura = palette().color(QPalette::WindowText);
    // Two short coloured strokes to the left of the rows with TxtGarantia and TxtVida: blue at
    // 2640 beside the row starting at 2520, magenta at 2880 beside the one starting at 2760.
    Line4 = linha("Line4", 240, 2640, 600, 2640, QColor(0, 0, 255), 2);
    Line5 = linha("Line5", 240, 2880, 600, 2880, QColor(255, 0, 255), 2);
    // The next three lines form a frame open to the right: the left edge runs from 2280 to 3060 at
    // x 120, the bottom reaches 3240, where the result boxes begin, and the top stops at 1440.
    Line2 = linha("Line2", 120, 2280, 120, 3060, moldura, 1);
    Line3 = linha("Line3", 120, 3060, 3240, 3060, moldura, 1);
    Line6 = linha("Line6", 120, 2280, 1440, 2280, moldura, 1);

    PicGraf = new AreaGrafico(area);
    PosicionaTwips(*PicGraf, 120, 3240, 6735, 3975);

    // The toolbar's neighbours sit on it, as in the design.
    for (QWidget* w : std::initializer_list<QWidget*>{cmdCalc, cmbLanguage, cmbGraphics}) w->raise();
    // The letters overlap both the caption labels and the bracket labels, so they have to be on
    // top to stay visible.
    for (QLabel* l : {SymbB, SymbVC, SymbVM}) l->raise();

    connect(cmdCalc, &QPushButton::clicked, this, &Orv6::cmdCalc_Click);
    connect(Graf, &QPushButton::clicked, this, &Orv6::Graf_Click);
    // activated fires only when the user picks an entry, so code that sets the current index does
    // not call the handler. qOverload names the int version, since Qt 5 has a second one that
    // takes a string.
    connect(cmbLanguage, qOverload<int>(&QComboBox::activated), this, &Orv6::cmbLanguage_Click);
    connect(cmbGraphics, qOverload<int>(&QComboBox::activated), this, &Orv6::cmbGraphics_Click);
    // A double click and a released right button both open the options, wrapped in Comando just
    // like the commands of the table.
    connect(PicGraf, &AreaGrafico::duploClique, this, [this] { Comando([this] { MostraOpcoes(); }); });
    connect(PicGraf, &AreaGrafico::botaoSolto, this, [this](Qt::MouseButton b) {
        if (b == Qt::RightButton) Comando([this] { MostraOpcoes(); });
    });
}

// Makes up to two actions for each row of the table, stores the items in the window's members and
// collects buttons and copy entries in botoes_ and entradasCopia_. New yields one action, Print an
// item and a button, CopyGraf an item and a copy entry. The toolbar and the menus only arrange
// what is made here.
void Orv6::CriaAcoes() {
    for (const ComandoJanela& c : Comandos) {
        auto nova = [this, &c](const char* nome) {
            auto* a = new QAction(this);
            a->setObjectName(QString::fromLatin1(nome));
            // c refers to an element of the static table, not to a loop copy, so the connection
            // may hold it after the loop ends.
            connect(a, &QAction::triggered, this, [this, &c] { Comando([this, &c] { c.executa(*this); }); });
            return a;
        };
        // True when one QAction serves as both item and button. It then takes the command's name,
        // so that Botao finds it: New is shared, while Print gives "FuPrint" for the item and
        // "Print" for the button. A command without an item, such as OneGraf, is not shared and
        // gets a button of its own.
        const bool compartilhado = c.item && c.imagem && !c.botaoProprio;
        if (c.item) {
            QAction* item = nova(compartilhado ? c.nome : c.nomeItem);
            Legenda([item](const QString& s) { item->setText(s); }, *c.texto);
            this->*c.item = item;
        }
        if (c.imagem) {
            QAction* botao = compartilhado ? this->*c.item : nova(c.nome);
            // A shared action already has its text from Legenda, which this would overwrite. A
            // button of its own just carries the command's name.
            if (!compartilhado) botao->setText(QString::fromLatin1(c.nome));
            Legenda([botao](const QString& s) { botao->setToolTip(s); }, *c.dica);
            botoes_.push_back(botao);
        }
        if (c.entradaCopia) {
            QAction* entrada = nova(c.nome);
            entrada->setText(Q(c.entradaCopia));
            entradasCopia_.push_back(entrada);
        }
    }
}

// Builds the menu bar from the actions stored in the members, then sets shortcuts and the rules
// for enabling items. The View and Language choices are not in the command table and are made
// here, before the menus that list them.
void Orv6::CriaMenus() {
    // A null in the list stands for a separator. An action member still null would also turn into
    // one without any error, so every item must exist before its menu is made.
    auto menu = [this](const char* nome, const Texto& texto, std::initializer_list<QAction*> itens) {
        auto* m = new QMenu(this);
        m->setObjectName(QString::fromLatin1(nome));
        Legenda([m](const QString& s) { m->setTitle(s); }, texto);
        for (QAction* a : itens) {
            if (a) m->addAction(a);
            else m->addSeparator();
        }
        menuBar()->addMenu(m);
        return m;
    };
    // The View and Language items choose one of a list; the check mark follows the choice.
    auto escolha = [this](const QString& nome, const Texto& texto) {
        auto* a = new QAction(this);
        a->setObjectName(nome);
        a->setCheckable(true);
        Legenda([a](const QString& s) { a->setText(s); }, texto);
        return a;
    };
    for (int i = 0; i < 4; ++i) {
        FuTipo[i] = escolha(QStringLiteral("FuTipo(%1)").arg(i), textos::FuTipo[i]);
        connect(FuTipo[i], &QAction::triggered, this, [this, i] { FuTipo_Click(i); });
    }
    // The starting choices, marked with setChecked, which does not emit triggered and so does not
    // call the click handlers.
    FuTipo[1]->setChecked(true);
    for (int i = 0; i < 2; ++i) {
        FuIdioma[i] = escolha(QStringLiteral("FuIdioma(%1)").arg(i), textos::FuIdioma[i]);
        connect(FuIdioma[i], &QAction::triggered, this, [this, i] { FuIdioma_Click(i); });
    }
    FuIdioma[0]->setChecked(true);

    MnArquivo = menu("MnArquivo", textos::MnArquivo,
                     {FuNew, FuOpen, FuImport, FuSave, FuSaveAs, nullptr, FuComparar, nullptr, FuPreview, FuPrint, nullptr,
                      FuExit});
    MnEdit = menu("MnEdit", textos::MnEdit, {FuDelRow, FuCopyGraf, FuCopyTable, FuPaste});
    MnView = menu("MnView", textos::MnView, {FuTipo[0], FuTipo[1], FuTipo[2], FuTipo[3], nullptr, FuDetalhes});
    MnIdioma = menu("MnIdioma", textos::MnIdioma, {FuIdioma[0], FuIdioma[1]});
    MnFormat = menu("MnFormat", textos::MnFormat, {FuEscalas});
    MnFerramentas = menu("MnFerramentas", textos::MnFerramentas, {FuPlano});
    MnHelp = menu("MnHelp", textos::MnHelp, {FuHelp});

    // The platform's keys for the file commands, the ones users try first; Exit has none.
    FuNew->setShortcut(QKeySequence::New);
    FuOpen->setShortcut(QKeySequence::Open);
    FuSave->setShortcut(QKeySequence::Save);
    FuSaveAs->setShortcut(QKeySequence::SaveAs);
    FuPrint->setShortcut(QKeySequence::Print);
    // A disabled action also ignores its shortcut, so the print key does nothing until the item is
    // enabled.
    FuPrint->setEnabled(false);  // no calculation yet
    FuDetalhes->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
    // Blocks Ctrl+D as well. The aboutToShow handlers below do not touch this item.
    FuDetalhes->setEnabled(false);

    // Items are enabled just before their menu drops down.
    connect(MnArquivo, &QMenu::aboutToShow, this, [this] {
        FuPrint->setEnabled(CalculoDisponivel());
        FuPreview->setEnabled(CalculoDisponivel());
    });
    connect(MnEdit, &QMenu::aboutToShow, this, [this] {
        // Cut rows is the toolbar's button itself, which the grid enables while it has the focus.
        FuPaste->setEnabled(FuDelRow->isEnabled());
        FuCopyGraf->setEnabled(true);
        FuCopyTable->setEnabled(true);
    });
    connect(MnFormat, &QMenu::aboutToShow, this, [this] { FuEscalas->setEnabled(CalculoDisponivel()); });
}

// Runs a command by name, inside Comando like a triggered action. It calls the table's function
// directly, so it neither looks at whether the action is enabled nor changes a check mark by
// itself. An unknown name does nothing.
void Orv6::Executa(const QString& comando) {
    if (const ComandoJanela* c = ComandoDoNome(comando)) Comando([this, c] { c->executa(*this); });
}

// The keys of the buttons are the command names, so "DelRow" or "Print" goes straight to the
// table.
void Orv6::BFerr_ButtonClick(const QString& chave) { Executa(chave); }

// The copy entries are commands in the same table, so "CopyGraf" and "CopyTab" need no lookup of
// their own.
void Orv6::BFerr_ButtonMenuClick(const QString& chave) { Executa(chave); }

}  // namespace orv
