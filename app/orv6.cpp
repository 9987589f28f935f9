// The main window: controls, toolbar, menus, Calc and Refresh, language switching.
#include "orv6.h"

#include <QActionGroup>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QToolBar>
#include <QToolButton>

#include <exception>

#include "configuracoes.h"
#include "estudo.h"
#include "fluxo.h"
#include "graficos_desenho.h"
#include "icones.h"
#include "idioma.h"
#include "numeros.h"
#include "opcoes.h"
#include "relatorio.h"
#include "superficie.h"
#include "twips.h"

namespace orv {

namespace {

QFont FonteJanela(bool negrito) {
    // Metric-compatible stand-ins first where the original face is missing.
    QFont f;
    f.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Arial"),
                   QStringLiteral("Liberation Sans"), QStringLiteral("Nimbus Sans")});
    f.setStyleHint(QFont::SansSerif);
    f.setPointSizeF(8.25);
    f.setBold(negrito);
    return f;
}

QString Texto(const char* utf8) { return QString::fromUtf8(utf8); }

const QString TituloPrograma = QStringLiteral("Orvanta 6.2");
const QString PrefixoTituloArquivo = QStringLiteral("Orvanta 6.2 - ");
const QString FiltroEstudos = QStringLiteral("Arquivos de Dados (*.ORV)|*.orv|Todos os arquivos (*.*)|*.*");
const QString ExtensaoEstudo = QStringLiteral("ORV");
// A failed save: the two-language pattern of the program's messages, then the system's reason.
const QString MsgErroGravacao = QStringLiteral("Erro ao gravar o arquivo\n\r( Error writing the file )");

// The questions and messages of an analysis run, answered by the window's presenter.
class InteracaoJanela : public Interacao {
public:
    explicit InteracaoJanela(Orv6& janela) : janela_(janela) {}
    std::int16_t Pede_Pearson(const Graficos&) override { return janela_.apresentador().Pede_Pearson(janela_.Estado()); }
    std::int16_t Escolhe_Metodo(const Graficos&) override {
        return janela_.apresentador().Escolhe_Metodo(janela_.Estado());
    }
    void Mensagem_Erro(std::string_view texto) override {
        janela_.apresentador().mensagem(QMessageBox::Critical, QStringLiteral("ERROR"),
                                        QString::fromUtf8(texto.data(), static_cast<qsizetype>(texto.size())));
    }
    void Ocupado(bool ocupado) override { janela_.Ocupado(ocupado); }

private:
    Orv6& janela_;
};

// The busy pointer for the length of one command, however it ends.
class PonteiroOcupado {
public:
    explicit PonteiroOcupado(Orv6& janela) : janela_(janela) { janela_.Ocupado(true); }
    ~PonteiroOcupado() { janela_.Ocupado(false); }
    PonteiroOcupado(const PonteiroOcupado&) = delete;
    PonteiroOcupado& operator=(const PonteiroOcupado&) = delete;

private:
    Orv6& janela_;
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
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    desenho_ = [this](AreaGrafico& superficie, int indice) { DesenhaGraficoTela(superficie, indice); };

    Carrega();
}

Orv6::~Orv6() = default;

void Orv6::DefineApresentador(std::unique_ptr<Apresentador> apresentador) {
    if (apresentador) apresentador_ = std::move(apresentador);
}

bool Orv6::CalculoDisponivel() const { return Graf->isEnabled(); }

bool Orv6::VistaQuatroGraficos() const { return PicGraf->width() >= Pixels(7000); }

void Orv6::Comando(const std::function<void()>& comando) {
    try {
        comando();
    } catch (const std::exception&) {
        Ocupado(false);
    }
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

    auto botao = [this](int posicao, const char* chave, const char* imagem) {
        QAction* a = BFerr->addAction(IconeFerramenta(QString::fromLatin1(imagem)), QString::fromLatin1(chave));
        a->setObjectName(QString::fromLatin1(chave));
        posicoes_[static_cast<std::size_t>(posicao)] = a;
        connect(a, &QAction::triggered, this, [this, a] { BFerr_ButtonClick(a->objectName()); });
        return a;
    };
    auto separador = [this](int posicao) { posicoes_[static_cast<std::size_t>(posicao)] = BFerr->addSeparator(); };

    botao(1, "New", "New");
    botao(2, "Open", "Open");
    botao(3, "Save", "Save");
    separador(4);
    botao(5, "DelRow", "Cut");
    QAction* copia = botao(6, "Copy", "Copy");
    botao(7, "Paste", "Paste");
    separador(8);
    botao(9, "Print", "Print");
    separador(10);
    QAction* um = botao(11, "OneGraf", "OneGraf");
    QAction* quatro = botao(12, "FourGraf", "FourGraf");
    separador(13);
    botao(14, "Help", "Help");

    auto* menuCopia = new QMenu(this);
    menuCopia->setObjectName(QStringLiteral("MenuCopy"));
    const struct {
        const char* chave;
        const char* texto;
    } entradas[] = {{"CopyGraf", "Copy Graphics"}, {"CopyTab", "Copy Table"}};
    for (const auto& e : entradas) {
        QAction* a = menuCopia->addAction(QString::fromLatin1(e.texto));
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
    auto rotulo = [area](const char* nome, int x, int y, int w, int h, Qt::Alignment alinhamento, bool borda) {
        auto* l = new QLabel(area);
        l->setObjectName(QString::fromLatin1(nome));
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

    cmdCalc = new QPushButton(QStringLiteral("Calc"), area);
    cmdCalc->setObjectName(QStringLiteral("cmdCalc"));
    cmdCalc->setToolTip(QStringLiteral("Calculate the Statistic"));
    PosicionaTwips(*cmdCalc, 4240, 30, 780, 315);

    cmbLanguage = new QComboBox(area);
    cmbLanguage->setObjectName(QStringLiteral("cmbLanguage"));
    cmbLanguage->setToolTip(QStringLiteral("Language"));
    PosicionaTwips(*cmbLanguage, 5160, 50, 2535, 315);

    cmbGraphics = new QComboBox(area);
    cmbGraphics->setObjectName(QStringLiteral("cmbGraphics"));
    cmbGraphics->setToolTip(QStringLiteral("Select Graphic"));
    PosicionaTwips(*cmbGraphics, 7800, 50, 3735, 315);

    LblInfancia = rotulo("LblInfancia", 3240, 600, 1215, 255, centro, true);
    LblUtil = rotulo("LblUtil", 4440, 600, 1215, 255, centro, true);
    LblVelhice = rotulo("LblVelhice", 5640, 600, 1215, 255, centro, true);

    const int linhas[4] = {840, 1110, 1380, 1650};
    LblBeta = rotulo("LblBeta", 120, linhas[0], 3135, 285, esquerda, true);
    LblVC = rotulo("LblVC", 120, linhas[1], 3135, 285, esquerda, true);
    LblPearson = rotulo("LblPearson", 120, linhas[2], 3135, 285, esquerda, true);
    LblTempo = rotulo("LblTempo", 120, linhas[3], 3135, 285, esquerda, true);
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
        auto* l = new QLabel(Texto(letra), area);
        l->setObjectName(QString::fromLatin1(nome));
        l->setAlignment(Qt::AlignCenter);
        PosicionaTwips(*l, x, y, 255, 255);
        return l;
    };
    SymbB = simbolo("SymbB", "β", 2235, 840);
    SymbVC = simbolo("SymbVC", "η", 2235, 1080);
    SymbVM = simbolo("SymbVM", "δ", 8400, 960);

    Lblamostra = rotulo("Lblamostra", 7080, 600, 1695, 255, esquerda, false);
    TxtAmostra = caixa(QStringLiteral("TxtAmostra"), 8880, 600, 735, 285, false);
    LblVidaMin = rotulo("LblVidaMin", 7080, 960, 1695, 255, esquerda, false);
    VidaMin = caixa(QStringLiteral("VidaMin"), 8880, 960, 735, 285, false);
    VidaMin->setText(QStringLiteral("0"));
    LblUnidade = rotulo("LblUnidade", 7080, 1320, 975, 255, esquerda, false);
    TxtUnidade = caixa(QStringLiteral("TxtUnidade"), 8280, 1320, 1335, 285, false);
    TxtUnidade->setText(QStringLiteral("Hs"));
    LblTitulo = rotulo("LblTitulo", 7080, 1680, 735, 255, esquerda, false);
    TxtTitul = caixa(QStringLiteral("TxtTitul"), 7800, 1680, 3735, 285, false);

    Grade = new GradeDados(area);
    PosicionaTwips(*Grade, 7080, 2040, 4455, 5175);

    Graf = new QPushButton(Texto("Atualizar"), area);
    Graf->setObjectName(QStringLiteral("Graf"));
    Graf->setEnabled(false);
    PosicionaTwips(*Graf, 120, 1995, 1290, 255);

    LblSobrev = rotulo("LblSobrev", 1440, 2040, 5415, 255, centro, true);
    LblEsp = rotulo("LblEsp", 3240, 2280, 1215, 255, centro, true);
    LblLS = rotulo("LblLS", 4440, 2280, 1215, 255, centro, true);
    LblLI = rotulo("LblLI", 5640, 2280, 1215, 255, centro, true);

    LblGarantia = rotulo("LblGarantia", 720, 2520, 1335, 255, esquerda, false);
    TxtGarantia = caixa(QStringLiteral("TxtGarantia"), 2280, 2520, 855, 285, false);
    TxtGarantia->setAlignment(Qt::AlignRight);
    TxtProb = caixa(QStringLiteral("TxtProb"), 3240, 2520, 1215, 285, true);
    TxtLI = caixa(QStringLiteral("TxtLI"), 4440, 2520, 1215, 285, true);
    TxtLS = caixa(QStringLiteral("TxtLS"), 5640, 2520, 1215, 285, true);

    LblVida = rotulo("LblVida", 720, 2760, 1575, 255, esquerda, false);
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
    auto menu = [this](const char* nome) {
        auto* m = new QMenu(this);
        m->setObjectName(QString::fromLatin1(nome));
        menuBar()->addMenu(m);
        return m;
    };
    auto item = [this](QMenu* m, const QString& nome) {
        QAction* a = m->addAction(nome);
        a->setParent(this);
        a->setObjectName(nome);
        return a;
    };
    auto fixo = [&item](QMenu* m, const char* nome) { return item(m, QString::fromLatin1(nome)); };

    MnArquivo = menu("MnArquivo");
    FuNew = fixo(MnArquivo, "FuNew");
    FuOpen = fixo(MnArquivo, "FuOpen");
    FuSave = fixo(MnArquivo, "FuSave");
    FuSaveAs = fixo(MnArquivo, "FuSaveAs");
    MnArquivo->addSeparator();
    FuPrint = fixo(MnArquivo, "FuPrint");
    MnArquivo->addSeparator();
    FuExit = fixo(MnArquivo, "FuExit");

    MnEdit = menu("MnEdit");
    FuDelRow = fixo(MnEdit, "FuDelRow");
    FuCopyGraf = fixo(MnEdit, "FuCopyGraf");
    FuCopyTable = fixo(MnEdit, "FuCopyTable");
    FuPaste = fixo(MnEdit, "FuPaste");

    MnView = menu("MnView");
    for (int i = 0; i < 4; ++i) {
        FuTipo[i] = item(MnView, QStringLiteral("FuTipo(%1)").arg(i));
        FuTipo[i]->setCheckable(true);
        connect(FuTipo[i], &QAction::triggered, this, [this, i] { FuTipo_Click(i); });
    }
    FuTipo[1]->setChecked(true);

    MnIdioma = menu("MnIdioma");
    for (int i = 0; i < 2; ++i) {
        FuIdioma[i] = item(MnIdioma, QStringLiteral("FuIdioma(%1)").arg(i));
        FuIdioma[i]->setCheckable(true);
        connect(FuIdioma[i], &QAction::triggered, this, [this, i] { FuIdioma_Click(i); });
    }
    FuIdioma[0]->setChecked(true);

    MnFormat = menu("MnFormat");
    FuEscalas = fixo(MnFormat, "FuEscalas");
    MnHelp = menu("MnHelp");
    FuHelp = fixo(MnHelp, "FuHelp");

    // Menu commands end quietly at a failure they do not handle, as the toolbar's do.
    auto liga = [this](QAction* a, void (Orv6::*comando)()) {
        connect(a, &QAction::triggered, this, [this, comando] { Comando([this, comando] { (this->*comando)(); }); });
    };
    // A plain function rather than a member pointer: GCC 12 at -O1 with the sanitizers takes the
    // member pointer's captured copy for uninitialised (-Wmaybe-uninitialized) and the build fails.
    auto ligaGrade = [this](QAction* a, void (*comando)(GradeDados&)) {
        connect(a, &QAction::triggered, this, [this, comando] { Comando([this, comando] { comando(*Grade); }); });
    };
    liga(FuNew, &Orv6::Novo);
    liga(FuOpen, &Orv6::Abre);
    liga(FuSave, &Orv6::Salva);
    liga(FuSaveAs, &Orv6::SalvaComo);
    liga(FuPrint, &Orv6::Imprime);
    connect(FuExit, &QAction::triggered, this, [this] {
        if (close()) QCoreApplication::quit();
    });
    ligaGrade(FuDelRow, [](GradeDados& grade) { grade.RecortaLinhas(); });
    liga(FuCopyGraf, &Orv6::CopiaGrafico);
    ligaGrade(FuCopyTable, [](GradeDados& grade) { grade.CopiaTabela(); });
    ligaGrade(FuPaste, [](GradeDados& grade) { grade.ColaLinhas(); });
    liga(FuEscalas, &Orv6::MostraOpcoes);
    liga(FuHelp, &Orv6::Sobre);

    // Items are enabled just before their menu drops down.
    connect(MnArquivo, &QMenu::aboutToShow, this, [this] { FuPrint->setEnabled(CalculoDisponivel()); });
    connect(MnEdit, &QMenu::aboutToShow, this, [this] {
        const bool grade = Botao(QStringLiteral("DelRow"))->isEnabled();
        FuDelRow->setEnabled(grade);
        FuPaste->setEnabled(grade);
        FuCopyGraf->setEnabled(true);
        FuCopyTable->setEnabled(true);
    });
    connect(MnFormat, &QMenu::aboutToShow, this, [this] { FuEscalas->setEnabled(CalculoDisponivel()); });
}

void Orv6::Carrega() {
    g_.NumCopias = 1;
    g_.CorFundo = CorSistemaFundoJanela;
    g_.CorEixos = 0;
    g_.CorCurva = 255;
    g_.CorBarras = 65535;
    g_.Calculado = "N";
    g_.Metodo = "E";
    g_.LimitePearson = -1;
    g_.EscalasUsuario = "N";
    setWindowTitle(Texto(TituloInicial));

    Grade->Formata_Tabela();
    cmbLanguage->clear();
    for (const char* e : EntradasIdioma) cmbLanguage->addItem(Texto(e));
    cmbGraphics->clear();
    for (const char* e : EntradasGraficos) cmbGraphics->addItem(Texto(e));

    SelecionaIdioma(0);
    SelecionaGrafico(1);
    g_.DirDados = PastaDoPrograma();
}

void Orv6::cmdCalc_Click() {
    g_.Calculado = "N";
    g_.EscalasUsuario = "N";
    Calcular(QStringLiteral("N"));
    g_.Calculado = "Y";
}

void Orv6::Calcular(const QString& manterEscalas) {
    EntradaCalculo entrada{Grade->LinhasDados(), TxtAmostra->text().toStdString(), VidaMin->text().toStdString()};
    CaixasResultado caixas = CaixasAtuais();
    caixas.LimpaTabela();
    MostraCaixas(caixas);  // blank before any message of the run
    InteracaoJanela ui(*this);
    bool calculado = false;
    try {
        calculado = orv::Calcular(g_, entrada, manterEscalas == QLatin1String("Y"), caixas, ui);
    } catch (const std::exception&) {
        Ocupado(false);
    }
    MostraCaixas(caixas);

    // Reading the grid leaves its current cell on the last row's label; the view stays put.
    const int rolagem = Grade->verticalScrollBar()->value();
    Grade->DefineCelula(Grade->Rows() - 1, 1);
    Grade->verticalScrollBar()->setValue(rolagem);

    if (!calculado) return;
    Graf->setEnabled(true);
    Atualiza();
}

void Orv6::Atualiza() {
    PonteiroOcupado ocupado(*this);
    g_.TempoGarantia = Converte_Numero(TxtGarantia->text().toStdString());
    g_.TempoVida = Converte_Numero(TxtVida->text().toStdString());
    PicGraf->DefineAutoRedraw(true);
    PicGraf->Cls();
    g_.X0 = RetanguloUmGrafico.X0;
    g_.Y0 = RetanguloUmGrafico.Y0;
    g_.X1 = RetanguloUmGrafico.X1;
    g_.Y1 = RetanguloUmGrafico.Y1;
    // A chart that fails leaves the surface as far as it got; the survival rows still follow.
    if (desenho_) {
        try {
            desenho_(*PicGraf, cmbGraphics->currentIndex());
        } catch (const std::exception&) {
        }
    }
    PicGraf->update();
    CaixasResultado caixas = CaixasAtuais();
    try {
        Atualiza_Sobrevivencia(g_, TxtGarantia->text().toStdString(), TxtVida->text().toStdString(), caixas);
    } catch (const std::exception&) {
    }
    MostraCaixas(caixas);
}

CaixasResultado Orv6::CaixasAtuais() const {
    CaixasResultado c;
    for (std::size_t k = 1; k <= 3; ++k) {
        c.B[k] = B[k]->text().toStdString();
        c.VC[k] = VC[k]->text().toStdString();
        c.cp[k] = cp[k]->text().toStdString();
        c.Tmp[k] = Tmp[k]->text().toStdString();
    }
    c.TxtProb = TxtProb->text().toStdString();
    c.TxtLI = TxtLI->text().toStdString();
    c.TxtLS = TxtLS->text().toStdString();
    c.TxtProb2 = TxtProb2->text().toStdString();
    c.TxtLI2 = TxtLI2->text().toStdString();
    c.TxtLS2 = TxtLS2->text().toStdString();
    return c;
}

void Orv6::MostraCaixas(const CaixasResultado& c) {
    auto mostra = [](QLineEdit* caixa, const std::string& texto) {
        const QString t = QString::fromStdString(texto);
        if (caixa->text() != t) caixa->setText(t);
    };
    for (std::size_t k = 1; k <= 3; ++k) {
        mostra(B[k], c.B[k]);
        mostra(VC[k], c.VC[k]);
        mostra(cp[k], c.cp[k]);
        mostra(Tmp[k], c.Tmp[k]);
    }
    mostra(TxtProb, c.TxtProb);
    mostra(TxtLI, c.TxtLI);
    mostra(TxtLS, c.TxtLS);
    mostra(TxtProb2, c.TxtProb2);
    mostra(TxtLI2, c.TxtLI2);
    mostra(TxtLS2, c.TxtLS2);
}

void Orv6::cmbLanguage_Click() {
    const bool ingles = cmbLanguage->currentIndex() == 0;
    g_.Idioma = ingles ? "I" : "P";
    FuIdioma[0]->setChecked(ingles);
    FuIdioma[1]->setChecked(!ingles);
    AplicaIdioma(ingles);
}

void Orv6::FuIdioma_Click(int indice) {
    FuIdioma[0]->setChecked(false);
    FuIdioma[1]->setChecked(false);
    FuIdioma[static_cast<std::size_t>(indice)]->setChecked(true);
    SelecionaIdioma(indice);
}

void Orv6::SelecionaIdioma(int indice) {
    cmbLanguage->setCurrentIndex(indice);
    cmbLanguage_Click();
}

void Orv6::AplicaIdioma(bool ingles) {
    auto escolhe = [ingles](const char* en, const char* pt) { return Texto(ingles ? en : pt); };
    Graf->setText(escolhe(TextoGraf.ingles, TextoGraf.portugues));

    const LegendasResultado& legendas = ingles ? LegendasIngles : LegendasPortugues;
    for (const LegendaRotulo& r : LegendasRotulos)
        if (auto* l = centralWidget()->findChild<QLabel*>(QString::fromLatin1(r.controle), Qt::FindDirectChildrenOnly))
            l->setText(Texto(legendas.*r.texto));

    for (const DicaPosicao& d : DicasBFerr)
        if (QAction* a = BotaoPosicao(d.posicao)) a->setToolTip(escolhe(d.ingles, d.portugues));

    for (const TextoBilingue& t : TextosMenu) {
        const QString nome = QString::fromLatin1(t.controle);
        if (auto* m = findChild<QMenu*>(nome, Qt::FindDirectChildrenOnly)) m->setTitle(escolhe(t.ingles, t.portugues));
        else if (auto* a = findChild<QAction*>(nome, Qt::FindDirectChildrenOnly)) a->setText(escolhe(t.ingles, t.portugues));
    }
}

void Orv6::cmbGraphics_Click() {
    const int i = cmbGraphics->currentIndex();
    for (int k = 0; k < 4; ++k) FuTipo[static_cast<std::size_t>(k)]->setChecked(k == i);
    if (!CalculoDisponivel()) return;
    if (PicGraf->width() < Pixels(7000)) Atualiza();
}

void Orv6::FuTipo_Click(int indice) { SelecionaGrafico(indice); }

void Orv6::SelecionaGrafico(int indice) {
    cmbGraphics->setCurrentIndex(indice);
    cmbGraphics_Click();
}

void Orv6::BFerr_ButtonClick(const QString& chave) {
    Comando([this, &chave] {
        if (chave == QLatin1String("New")) Novo();
        else if (chave == QLatin1String("Open")) Abre();
        else if (chave == QLatin1String("Save")) Salva();
        else if (chave == QLatin1String("DelRow")) Grade->RecortaLinhas();
        else if (chave == QLatin1String("Paste")) Grade->ColaLinhas();
        else if (chave == QLatin1String("Print")) Imprime();
        else if (chave == QLatin1String("OneGraf")) UmGrafico();
        else if (chave == QLatin1String("FourGraf")) QuatroGraficos();
        else if (chave == QLatin1String("Help")) Sobre();
    });
}

void Orv6::BFerr_ButtonMenuClick(const QString& chave) {
    Comando([this, &chave] {
        if (chave == QLatin1String("CopyGraf")) CopiaGrafico();
        else if (chave == QLatin1String("CopyTab")) Grade->CopiaTabela();
    });
}

// The window's own pointer: dialogs opened during a run keep the normal one.
void Orv6::Ocupado(bool ocupado) {
    if (ocupado == ocupado_) return;
    ocupado_ = ocupado;
    if (ocupado) setCursor(Qt::WaitCursor);
    else unsetCursor();
}

// ---- Start-up and shutdown ----

bool Orv6::Inicia(const std::string& caminhoConfiguracoes, const QString& linhaComando) {
    caminhoConfiguracoes_ = caminhoConfiguracoes;
    const std::optional<Configuracoes> c = Le_Configuracoes(caminhoConfiguracoes);
    if (!c) {
        SelecionaIdioma(0);
        SelecionaGrafico(1);
        g_.DirDados = PastaDoPrograma();
        Salva_Configuracoes();
        return false;
    }
    g_.DirDados = c->DirDados;
    SelecionaIdioma(c->idioma);
    SelecionaGrafico(c->grafico);

    QString caminho = linhaComando;
    if (caminho.size() > 2) {
        if (caminho.startsWith(QLatin1Char('"')) && caminho.endsWith(QLatin1Char('"')))
            caminho = caminho.mid(1, caminho.size() - 2);
        Comando([this, &caminho] { Abre_Arquivo(caminho); });
    }
    return true;
}

void Orv6::Salva_Configuracoes() {
    if (caminhoConfiguracoes_.empty()) return;
    Grava_Configuracoes(caminhoConfiguracoes_,
                        Configuracoes{cmbLanguage->currentIndex(), cmbGraphics->currentIndex(), g_.DirDados});
}

// Closing the window (or Exit) writes the settings; an unsaved study is dropped without a question.
void Orv6::closeEvent(QCloseEvent* evento) {
    Salva_Configuracoes();
    evento->accept();
}

// ---- Study files ----

void Orv6::LimpaResultados() {
    CaixasResultado caixas = CaixasAtuais();
    caixas.LimpaTabela();
    caixas.LimpaProbabilidades();
    MostraCaixas(caixas);
}

void Orv6::Novo() {
    LimpaResultados();
    TxtTitul->clear();
    TxtGarantia->clear();
    TxtVida->clear();
    TxtAmostra->setText(QStringLiteral("0"));
    VidaMin->setText(QStringLiteral("0"));
    TxtUnidade->setText(QStringLiteral("Hs"));
    Grade->Limpa();
    setWindowTitle(TituloPrograma);
    g_.ArquivoAtual.clear();
    PicGraf->Cls();
    Graf->setEnabled(false);
}

void Orv6::Abre() {
    const std::optional<QString> escolhido =
        apresentador_->ArquivoParaAbrir(FiltroEstudos, QString::fromStdString(g_.DirDados));
    if (!escolhido || escolhido->isEmpty()) return;
    const QFileInfo info(*escolhido);
    g_.ArquivoAtual = info.absoluteFilePath().toStdString();
    QString pasta = info.absolutePath();
    if (!pasta.endsWith(QLatin1Char('/'))) pasta += QLatin1Char('/');
    g_.DirDados = pasta.toStdString();
    Abre_Arquivo(info.absoluteFilePath());
}

void Orv6::Abre_Arquivo(const QString& caminho) {
    setWindowTitle(PrefixoTituloArquivo + caminho);
    Graf->setEnabled(false);
    Botao(QStringLiteral("OneGraf"))->setChecked(true);
    PosicionaTwips(*PicGraf, 120, 3240, LarguraUmGrafico, AlturaUmGrafico);
    LimpaResultados();
    Grade->Limpa();
    PicGraf->Cls();

    // The whole file at once; lines 1 to 5 go to their boxes even when the file ends before line 6.
    std::string conteudo;
    bool aberto = false;
    {
        QFile f(caminho);
        if (f.open(QIODevice::ReadOnly)) {
            const QByteArray bytes = f.readAll();
            aberto = f.error() == QFileDevice::NoError;
            conteudo.assign(bytes.constData(), static_cast<std::size_t>(bytes.size()));
        }
    }
    LeituraEstudo leitura = aberto ? Le_Estudo_Texto(conteudo) : LeituraEstudo{};
    if (!aberto) leitura.erro = "cannot open the file";
    const Estudo& e = leitura.estudo;

    QLineEdit* caixas[] = {TxtTitul, VidaMin, TxtUnidade, TxtGarantia, TxtVida};
    const std::string* textos[] = {&e.TxtTitul, &e.VidaMin, &e.TxtUnidade, &e.TxtGarantia, &e.TxtVida};
    int linhasCabecalho = 0;
    if (leitura.caixasLidas) {
        linhasCabecalho = 5;
    } else if (aberto) {
        // A file ending early: as many boxes as it has lines.
        std::size_t pos = 0;
        while (linhasCabecalho < 5 && pos < conteudo.size()) {
            ++linhasCabecalho;
            const std::size_t fim = conteudo.find('\n', pos);
            pos = fim == std::string::npos ? conteudo.size() : fim + 1;
        }
    }
    for (int i = 0; i < linhasCabecalho; ++i) caixas[i]->setText(QString::fromStdString(*textos[i]));

    if (leitura.caixasLidas) {
        g_.TamAmostra = leitura.TamAmostra;
        TxtAmostra->setText(QString::fromStdString(e.TxtAmostra));
    }
    if (leitura.coresLidas) {
        g_.CorFundo = e.CorFundo;
        g_.CorEixos = e.CorEixos;
        g_.CorCurva = e.CorCurva;
        g_.CorBarras = e.CorBarras;
    }

    if (!leitura.ok()) {
        LimpaResultados();
        Grade->Limpa();
        PicGraf->Cls();
        Graf->setEnabled(false);
        g_.ArquivoAtual = caminho.toStdString();
        apresentador_->mensagem(QMessageBox::Warning, QString::fromLatin1(NomePrograma),
                                QString::fromUtf8(MsgErroLeitura));
        return;
    }

    int linha = 1;
    for (const LinhaGrade& l : e.grade) {
        Grade->DefineTextMatrix(linha, 0, QString::fromStdString(l.tempo));
        Grade->DefineTextMatrix(linha, 1, QString::fromStdString(l.rotulo));
        ++linha;
    }
    AplicaOpcoesAoEstado(e, g_);
    g_.ArquivoAtual = caminho.toStdString();

    if (g_.Calculado == "Y") Calcular(g_.EscalasUsuario == "Y" ? QStringLiteral("Y") : QStringLiteral("N"));
}

void Orv6::Salva() {
    if (g_.ArquivoAtual.empty()) {
        SalvaComo();
        return;
    }
    GravaArquivo();
}

void Orv6::SalvaComo() {
    const std::optional<QString> escolhido =
        apresentador_->ArquivoParaGravar(FiltroEstudos, QString::fromStdString(g_.ArquivoAtual), ExtensaoEstudo,
                                         QString::fromStdString(g_.DirDados));
    if (!escolhido || escolhido->isEmpty()) return;
    g_.ArquivoAtual = escolhido->toStdString();
    setWindowTitle(PrefixoTituloArquivo + *escolhido);
    GravaArquivo();
}

bool Orv6::GravaArquivo() {
    Estudo e;
    e.TxtTitul = TxtTitul->text().toStdString();
    e.VidaMin = VidaMin->text().toStdString();
    e.TxtUnidade = TxtUnidade->text().toStdString();
    e.TxtGarantia = TxtGarantia->text().toStdString();
    e.TxtVida = TxtVida->text().toStdString();
    e.TxtAmostra = TxtAmostra->text().toStdString();
    e.grade = Grade->LinhasDados();
    CopiaOpcoesDoEstado(g_, e);
    std::int16_t gravado = 0;
    const std::optional<std::string> erro = Grava_Estudo(g_.ArquivoAtual, e, &gravado);
    if (erro) {
        // The previous file stays as it was: the codec writes beside it and renames at the end.
        apresentador_->mensagem(QMessageBox::Critical, QStringLiteral("ERROR"),
                                MsgErroGravacao + QStringLiteral("\n\r") + QString::fromStdString(*erro));
        return false;
    }
    g_.TamAmostra = gravado;
    return true;
}

void Orv6::Imprime() {
    DadosRelatorio d;
    d.TxtTitul = TxtTitul->text().toStdString();
    d.TxtAmostra = TxtAmostra->text().toStdString();
    d.TxtUnidade = TxtUnidade->text().toStdString();
    d.TxtGarantia = TxtGarantia->text().toStdString();
    d.TxtVida = TxtVida->text().toStdString();
    d.caixas = CaixasAtuais();
    d.idioma = cmbLanguage->currentIndex();
    apresentador_->Imprime(g_, d, CalculoDisponivel(), QString::fromStdString(g_.DirDados));
}

void Orv6::Sobre() { apresentador_->Sobre(); }

// ---- Views and the chart area ----

// One chart with the chart procedures, on the surface's image, with its font and text colour.
void Orv6::DesenhaGraficoTela(AreaGrafico& area, int indice) {
    area.GaranteImagem();
    QPainter pintor(&area.Imagem());
    SuperficiePintor superficie(pintor, 1440.0 * PixelsPorTwip(), FonteEquivalente("MS Sans Serif", 8.25, true),
                                area.CorTexto());
    // A chart that fails stops where it is; the command goes on quietly.
    Desenha_Grafico(superficie, g_, indice, Retangulo{g_.X0, g_.Y0, g_.X1, g_.Y1}, TxtUnidade->text().toStdString());
}

void Orv6::DesenhaQuatroGraficos() {
    for (int indice : OrdemQuatroGraficos) {
        const Retangulo& r = RetangulosQuatroGraficos[indice];
        g_.X0 = r.X0;
        g_.Y0 = r.Y0;
        g_.X1 = r.X1;
        g_.Y1 = r.Y1;
        // A chart that fails does not stop the others.
        if (desenho_) Comando([this, indice] { desenho_(*PicGraf, indice); });
    }
    PicGraf->update();
}

void Orv6::UmGrafico() {
    PonteiroOcupado ocupado(*this);
    PicGraf->Cls();
    PosicionaTwips(*PicGraf, 120, 3240, LarguraUmGrafico, AlturaUmGrafico);
    PicGraf->Cls();
    if (CalculoDisponivel()) Atualiza();
}

void Orv6::QuatroGraficos() {
    PonteiroOcupado ocupado(*this);
    PicGraf->Cls();
    PosicionaTwips(*PicGraf, 120, 600, LarguraQuatroGraficos, AlturaQuatroGraficos);
    PicGraf->raise();  // over the result fields and the grid
    PicGraf->Cls();
    if (!CalculoDisponivel()) return;
    PicGraf->Cls();
    DesenhaQuatroGraficos();
}

void Orv6::MostraOpcoes() {
    if (!CalculoDisponivel()) return;
    apresentador_->Opcoes(g_);  // a cancelled dialog also leads to the redraw
    PonteiroOcupado ocupado(*this);
    PicGraf->DefineCorFundo(CorQt(CorInteira(g_.CorFundo)));
    PicGraf->DefineCorTexto(CorQt(CorInteira(g_.CorEixos)));
    if (!VistaQuatroGraficos()) {
        Atualiza();
    } else {
        PicGraf->Cls();
        DesenhaQuatroGraficos();
    }
}

void Orv6::CopiaGrafico() {
    QClipboard* area = QGuiApplication::clipboard();
    area->clear();
    PicGraf->GaranteImagem();
    area->setImage(PicGraf->Imagem());
    if (QAction* paste = Botao(QStringLiteral("Paste"))) paste->setEnabled(false);
}

}  // namespace orv
