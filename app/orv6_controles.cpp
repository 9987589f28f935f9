// The main window's construction: the controls at their places in twips, the toolbar, the menus,
// and the one table of commands that the toolbar's buttons and the menu items run.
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

#include "icones.h"
#include "superficie.h"
#include "textos.h"
#include "twips.h"

namespace orv {

namespace {

// The window's font: 8 point MS Sans Serif, or the installed face closest to its metrics.
QFont FonteJanela(bool negrito) { return FonteEquivalente("MS Sans Serif", 8.25, negrito); }

QString Q(const char* utf8) { return QString::fromUtf8(utf8); }

// Every command of the toolbar and the menus, by name: a toolbar button's key and a menu item
// name the same entry, so both reach the same code.
struct ComandoJanela {
    const char* nome;
    void (*executa)(Orv6&);
};
const ComandoJanela Comandos[] = {
    {"New", [](Orv6& j) { j.Novo(); }},
    {"Open", [](Orv6& j) { j.Abre(); }},
    {"Save", [](Orv6& j) { j.Salva(); }},
    {"SaveAs", [](Orv6& j) { j.SalvaComo(); }},
    {"Print", [](Orv6& j) { j.Imprime(); }},
    {"Preview", [](Orv6& j) { j.VisualizaImpressao(); }},
    {"Exit",
     [](Orv6& j) {
         if (j.close()) QCoreApplication::quit();
     }},
    {"DelRow", [](Orv6& j) { j.Grade->RecortaLinhas(); }},
    {"Paste", [](Orv6& j) { j.Grade->ColaLinhas(); }},
    {"CopyGraf", [](Orv6& j) { j.CopiaGrafico(); }},
    {"CopyTab", [](Orv6& j) { j.Grade->CopiaTabela(); }},
    {"OneGraf", [](Orv6& j) { j.UmGrafico(); }},
    {"FourGraf", [](Orv6& j) { j.QuatroGraficos(); }},
    {"Format", [](Orv6& j) { j.MostraOpcoes(); }},
    {"Help", [](Orv6& j) { j.Sobre(); }},
    {"Details", [](Orv6& j) { j.MostraDetalhes(); }},
};

}  // namespace

Orv6::Orv6(Graficos& g, std::unique_ptr<Apresentador> apresentador, QWidget* parent)
    : QMainWindow(parent), g_(g), apresentador_(std::move(apresentador)) {
    setObjectName(QStringLiteral("Orv6"));
    if (!apresentador_) apresentador_ = std::make_unique<ApresentadorJanela>(this);

    auto* area = new QWidget(this);
    area->setObjectName(QStringLiteral("AreaCliente"));
    area->setFont(FonteJanela(true));
    area->setFixedSize(Pixels(11640), Pixels(7320));
    setCentralWidget(area);

    CriaBarraFerramentas(area);
    CriaControles(area);
    CriaMenus();
    Grade->LigaBotoes(Botao(QStringLiteral("DelRow")), Botao(QStringLiteral("Paste")));
    connect(Grade, &GradeDados::linhasDeFora, this, &Orv6::AvisaLinhasDeFora);
    Graf->installEventFilter(this);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    desenho_ = [this](AreaGrafico& superficie, int indice) { DesenhaGraficoTela(superficie, indice); };

    Carrega();
}


QAction* Orv6::BotaoPosicao(int posicao) const {
    return posicao >= 1 && posicao <= 14 ? posicoes_[static_cast<std::size_t>(posicao)] : nullptr;
}

QAction* Orv6::Botao(const QString& chave) const {
    for (int i = 1; i <= 14; ++i)
        if (posicoes_[i] && !posicoes_[i]->isSeparator() && posicoes_[i]->objectName() == chave) return posicoes_[i];
    return nullptr;
}

QAction* Orv6::EntradaCopia(const QString& chave) const {
    const QAction* copia = Botao(QStringLiteral("Copy"));
    if (!copia || !copia->menu()) return nullptr;
    for (QAction* a : copia->menu()->actions())
        if (a->objectName() == chave) return a;
    return nullptr;
}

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

    auto botao = [this](int posicao, const char* chave, const char* imagem, const Texto& dica) {
        QAction* a = BFerr->addAction(IconeFerramenta(QString::fromLatin1(imagem)), QString::fromLatin1(chave));
        a->setObjectName(QString::fromLatin1(chave));
        Legenda([a](const QString& s) { a->setToolTip(s); }, dica);
        posicoes_[static_cast<std::size_t>(posicao)] = a;
        connect(a, &QAction::triggered, this, [this, a] { BFerr_ButtonClick(a->objectName()); });
        return a;
    };
    auto separador = [this](int posicao) { posicoes_[static_cast<std::size_t>(posicao)] = BFerr->addSeparator(); };

    botao(1, "New", "New", textos::DicaNew);
    botao(2, "Open", "Open", textos::DicaOpen);
    botao(3, "Save", "Save", textos::DicaSave);
    separador(4);
    botao(5, "DelRow", "Cut", textos::DicaDelRow);
    QAction* copia = botao(6, "Copy", "Copy", textos::DicaCopy);
    botao(7, "Paste", "Paste", textos::DicaPaste);
    separador(8);
    botao(9, "Print", "Print", textos::DicaPrint);
    separador(10);
    QAction* um = botao(11, "OneGraf", "OneGraf", textos::DicaOneGraf);
    QAction* quatro = botao(12, "FourGraf", "FourGraf", textos::DicaFourGraf);
    separador(13);
    botao(14, "Help", "Help", textos::DicaHelp);

    auto* menuCopia = new QMenu(this);
    menuCopia->setObjectName(QStringLiteral("MenuCopy"));
    const struct {
        const char* chave;
        const char* texto;
    } entradas[] = {{"CopyGraf", textos::CopiaGrafico}, {"CopyTab", textos::CopiaTabela}};
    for (const auto& e : entradas) {
        QAction* a = menuCopia->addAction(Q(e.texto));
        a->setObjectName(QString::fromLatin1(e.chave));
        connect(a, &QAction::triggered, this, [this, a] { BFerr_ButtonMenuClick(a->objectName()); });
    }
    copia->setMenu(menuCopia);
    if (auto* b = qobject_cast<QToolButton*>(BFerr->widgetForAction(copia)))
        b->setPopupMode(QToolButton::MenuButtonPopup);

    auto* grupo = new QActionGroup(this);
    grupo->setExclusive(true);
    for (QAction* a : {um, quatro}) {
        a->setCheckable(true);
        grupo->addAction(a);
    }
    um->setChecked(true);
}

void Orv6::CriaControles(QWidget* area) {
    auto rotulo = [this, area](const char* nome, const Texto& texto, int x, int y, int w, int h,
                               Qt::Alignment alinhamento, bool borda) {
        auto* l = new QLabel(area);
        l->setObjectName(QString::fromLatin1(nome));
        Legenda([l](const QString& s) { l->setText(s); }, texto);
        l->setAlignment(alinhamento | Qt::AlignVCenter);
        if (borda) l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        PosicionaTwips(*l, x, y, w, h);
        return l;
    };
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

    const int linhas[4] = {840, 1110, 1380, 1650};
    LblBeta = rotulo("LblBeta", textos::LblBeta, 120, linhas[0], 3135, 285, esquerda, true);
    LblVC = rotulo("LblVC", textos::LblVC, 120, linhas[1], 3135, 285, esquerda, true);
    LblPearson = rotulo("LblPearson", textos::LblPearson, 120, linhas[2], 3135, 285, esquerda, true);
    LblTempo = rotulo("LblTempo", textos::LblTempo, 120, linhas[3], 3135, 285, esquerda, true);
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
    TxtAmostra = caixa(QStringLiteral("TxtAmostra"), 8880, 600, 735, 285, false);
    LblVidaMin = rotulo("LblVidaMin", textos::LblVidaMin, 7080, 960, 1695, 255, esquerda, false);
    VidaMin = caixa(QStringLiteral("VidaMin"), 8880, 960, 735, 285, false);
    VidaMin->setText(QStringLiteral("0"));
    LblUnidade = rotulo("LblUnidade", textos::LblUnidade, 7080, 1320, 975, 255, esquerda, false);
    TxtUnidade = caixa(QStringLiteral("TxtUnidade"), 8280, 1320, 1335, 285, false);
    TxtUnidade->setText(Q(textos::UnidadeInicial));
    LblTitulo = rotulo("LblTitulo", textos::LblTitulo, 7080, 1680, 735, 255, esquerda, false);
    TxtTitul = caixa(QStringLiteral("TxtTitul"), 7800, 1680, 3735, 285, false);

    Grade = new GradeDados(area);
    PosicionaTwips(*Grade, 7080, 2040, 4455, 5175);

    Graf = new QPushButton(Q(textos::Graf.portugues), area);
    Graf->setObjectName(QStringLiteral("Graf"));
    Legenda([this](const QString& s) { Graf->setText(s); }, textos::Graf);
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
    TxtProb2 = caixa(QStringLiteral("TxtProb2"), 3240, 2790, 1215, 285, true);
    TxtLI2 = caixa(QStringLiteral("TxtLI2"), 4440, 2790, 1215, 285, true);
    TxtLS2 = caixa(QStringLiteral("TxtLS2"), 5640, 2790, 1215, 285, true);
    for (QLineEdit* t : {TxtProb, TxtLI, TxtLS, TxtProb2, TxtLI2, TxtLS2}) t->setAlignment(Qt::AlignHCenter);

    auto linha = [area](const char* nome, int x1, int y1, int x2, int y2, const QColor& cor, int espessura) {
        auto* l = new Linha(area);
        l->setObjectName(QString::fromLatin1(nome));
        l->DefineCor(cor);
        l->DefineEspessura(espessura);
        l->Define(x1, y1, x2, y2);
        return l;
    };
    const QColor moldura = palette().color(QPalette::WindowText);
    Line4 = linha("Line4", 240, 2640, 600, 2640, QColor(0, 0, 255), 2);
    Line5 = linha("Line5", 240, 2880, 600, 2880, QColor(255, 0, 255), 2);
    Line2 = linha("Line2", 120, 2280, 120, 3060, moldura, 1);
    Line3 = linha("Line3", 120, 3060, 3240, 3060, moldura, 1);
    Line6 = linha("Line6", 120, 2280, 1440, 2280, moldura, 1);

    PicGraf = new AreaGrafico(area);
    PosicionaTwips(*PicGraf, 120, 3240, 6735, 3975);

    // The toolbar's neighbours sit on it, as in the design.
    for (QWidget* w : std::initializer_list<QWidget*>{cmdCalc, cmbLanguage, cmbGraphics}) w->raise();
    for (QLabel* l : {SymbB, SymbVC, SymbVM}) l->raise();

    connect(cmdCalc, &QPushButton::clicked, this, &Orv6::cmdCalc_Click);
    connect(Graf, &QPushButton::clicked, this, &Orv6::Graf_Click);
    connect(cmbLanguage, qOverload<int>(&QComboBox::activated), this, &Orv6::cmbLanguage_Click);
    connect(cmbGraphics, qOverload<int>(&QComboBox::activated), this, &Orv6::cmbGraphics_Click);
    connect(PicGraf, &AreaGrafico::duploClique, this, [this] { Comando([this] { MostraOpcoes(); }); });
    connect(PicGraf, &AreaGrafico::botaoSolto, this, [this](Qt::MouseButton b) {
        if (b == Qt::RightButton) Comando([this] { MostraOpcoes(); });
    });
}

void Orv6::CriaMenus() {
    auto menu = [this](const char* nome, const Texto& texto) {
        auto* m = new QMenu(this);
        m->setObjectName(QString::fromLatin1(nome));
        Legenda([m](const QString& s) { m->setTitle(s); }, texto);
        menuBar()->addMenu(m);
        return m;
    };
    auto item = [this](QMenu* m, const QString& nome, const Texto& texto) {
        QAction* a = m->addAction(nome);
        a->setParent(this);
        a->setObjectName(nome);
        Legenda([a](const QString& s) { a->setText(s); }, texto);
        return a;
    };
    auto fixo = [&item](QMenu* m, const char* nome, const Texto& texto) {
        return item(m, QString::fromLatin1(nome), texto);
    };

    MnArquivo = menu("MnArquivo", textos::MnArquivo);
    FuNew = fixo(MnArquivo, "FuNew", textos::FuNew);
    FuOpen = fixo(MnArquivo, "FuOpen", textos::FuOpen);
    FuSave = fixo(MnArquivo, "FuSave", textos::FuSave);
    FuSaveAs = fixo(MnArquivo, "FuSaveAs", textos::FuSaveAs);
    MnArquivo->addSeparator();
    FuPreview = fixo(MnArquivo, "FuPreview", textos::FuPreview);
    FuPrint = fixo(MnArquivo, "FuPrint", textos::FuPrint);
    MnArquivo->addSeparator();
    FuExit = fixo(MnArquivo, "FuExit", textos::FuExit);
    // The platform's keys for the file commands, the ones users try first. Exit gets none: it
    // drops an unsaved study without a question.
    FuNew->setShortcut(QKeySequence::New);
    FuOpen->setShortcut(QKeySequence::Open);
    FuSave->setShortcut(QKeySequence::Save);
    FuSaveAs->setShortcut(QKeySequence::SaveAs);
    FuPrint->setShortcut(QKeySequence::Print);
    FuPrint->setEnabled(false);  // no calculation yet

    MnEdit = menu("MnEdit", textos::MnEdit);
    FuDelRow = fixo(MnEdit, "FuDelRow", textos::FuDelRow);
    FuCopyGraf = fixo(MnEdit, "FuCopyGraf", textos::FuCopyGraf);
    FuCopyTable = fixo(MnEdit, "FuCopyTable", textos::FuCopyTable);
    FuPaste = fixo(MnEdit, "FuPaste", textos::FuPaste);

    MnView = menu("MnView", textos::MnView);
    for (int i = 0; i < 4; ++i) {
        FuTipo[i] = item(MnView, QStringLiteral("FuTipo(%1)").arg(i), textos::FuTipo[i]);
        FuTipo[i]->setCheckable(true);
        connect(FuTipo[i], &QAction::triggered, this, [this, i] { FuTipo_Click(i); });
    }
    FuTipo[1]->setChecked(true);
    MnView->addSeparator();
    FuDetalhes = fixo(MnView, "FuDetalhes", textos::FuDetalhes);
    FuDetalhes->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
    FuDetalhes->setEnabled(false);

    MnIdioma = menu("MnIdioma", textos::MnIdioma);
    for (int i = 0; i < 2; ++i) {
        FuIdioma[i] = item(MnIdioma, QStringLiteral("FuIdioma(%1)").arg(i), textos::FuIdioma[i]);
        FuIdioma[i]->setCheckable(true);
        connect(FuIdioma[i], &QAction::triggered, this, [this, i] { FuIdioma_Click(i); });
    }
    FuIdioma[0]->setChecked(true);

    MnFormat = menu("MnFormat", textos::MnFormat);
    FuEscalas = fixo(MnFormat, "FuEscalas", textos::FuEscalas);
    MnHelp = menu("MnHelp", textos::MnHelp);
    FuHelp = fixo(MnHelp, "FuHelp", textos::FuHelp);

    // Menu items run the same commands as the toolbar's buttons, and end quietly in the same way.
    const struct {
        QAction* item;
        const char* comando;
    } itens[] = {{FuNew, "New"},         {FuOpen, "Open"},        {FuSave, "Save"},           {FuSaveAs, "SaveAs"},
                 {FuPreview, "Preview"}, {FuPrint, "Print"},     {FuExit, "Exit"},        {FuDelRow, "DelRow"},       {FuCopyGraf, "CopyGraf"},
                 {FuCopyTable, "CopyTab"}, {FuPaste, "Paste"},    {FuEscalas, "Format"},      {FuHelp, "Help"},
                 {FuDetalhes, "Details"}};
    for (const auto& i : itens) {
        const QString comando = QString::fromLatin1(i.comando);
        connect(i.item, &QAction::triggered, this, [this, comando] { Executa(comando); });
    }

    // Items are enabled just before their menu drops down.
    connect(MnArquivo, &QMenu::aboutToShow, this, [this] {
        FuPrint->setEnabled(CalculoDisponivel());
        FuPreview->setEnabled(CalculoDisponivel());
    });
    connect(MnEdit, &QMenu::aboutToShow, this, [this] {
        const bool grade = Botao(QStringLiteral("DelRow"))->isEnabled();
        FuDelRow->setEnabled(grade);
        FuPaste->setEnabled(grade);
        FuCopyGraf->setEnabled(true);
        FuCopyTable->setEnabled(true);
    });
    connect(MnFormat, &QMenu::aboutToShow, this, [this] { FuEscalas->setEnabled(CalculoDisponivel()); });
}

void Orv6::Executa(const QString& comando) {
    for (const ComandoJanela& c : Comandos)
        if (comando == QLatin1String(c.nome)) {
            Comando([this, &c] { c.executa(*this); });
            return;
        }
}

void Orv6::BFerr_ButtonClick(const QString& chave) { Executa(chave); }

void Orv6::BFerr_ButtonMenuClick(const QString& chave) { Executa(chave); }

}  // namespace orv
