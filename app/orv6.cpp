// The main window's commands: Calc and Refresh, languages and views, study files, printing,
// start-up and shutdown.
#include "orv6.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QTranslator>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <exception>
#include <limits>
#include <optional>
#include <span>
#include <utility>
#include <sys/stat.h>

#include "configuracoes.h"
#include "csv.h"
#include "detalhes.h"
#include "comparar_janela.h"
#include "detalhes_janela.h"
#include "plano_dialogo.h"
#include "estudo.h"
#include "fluxo.h"
#include "graficos_desenho.h"
#include "numeros.h"
#include "opcoes.h"
#include "relatorio.h"
#include "superficie.h"
#include "textos.h"
#include "twips.h"
#include "versao.h"

namespace orv {

namespace {

QString Q(const char* utf8) { return QString::fromUtf8(utf8); }

// The language selector's entries: 0 English, any other Portuguese.
Idioma IdiomaDaEntrada(int entrada) { return entrada == 0 ? Idioma::Ingles : Idioma::Portugues; }
int EntradaDoIdioma(Idioma idioma) { return idioma == Idioma::Ingles ? 0 : 1; }

// A path, kept as bytes, as text for the caption, the dialogs and the log.
QString NomeExibido(const std::string& caminho) { return QFile::decodeName(QByteArray::fromStdString(caminho)); }

// The folder of a chosen file as the data folder keeps it: bytes, ending in a slash.
std::string PastaDoArquivo(const QString& arquivo) {
    QString pasta = QFileInfo(arquivo).absolutePath();
    if (!pasta.endsWith(QLatin1Char('/'))) pasta += QLatin1Char('/');
    return QFile::encodeName(pasta).toStdString();
}

const QString TituloInicial = QStringLiteral("  Orvanta " ORVANTA_VERSAO_CURTA);
const QString TituloPrograma = QStringLiteral("Orvanta " ORVANTA_VERSAO_CURTA);
const QString PrefixoTituloArquivo = QStringLiteral("Orvanta " ORVANTA_VERSAO_CURTA " - ");
// Qt's mark for a changed study at the end of every caption, shown as "*" while it is changed.
const QString MarcaAlterado = QStringLiteral("[*]");
const QString ExtensaoEstudo = QStringLiteral("ORV");

// A box filled by the program shows the start of its text, as a number's leading digits, even
// when the text is longer than the box.
void PoeTexto(QLineEdit* caixa, const QString& texto) {
    caixa->setText(texto);
    caixa->setCursorPosition(0);
}

// The questions of an analysis run, answered by the window's presenter; a question cancelled
// there cancels the run.
class InteracaoJanela : public Interacao {
public:
    explicit InteracaoJanela(Orv6& janela) : janela_(janela) {}
    std::int16_t Pede_Pearson(float) override {
        const std::optional<std::int16_t> limite = janela_.apresentador().Pede_Pearson(janela_.Estado());
        cancelado_ = !limite;
        return limite.value_or(-1);
    }
    MetodoEstimacao Escolhe_Metodo() override {
        const std::optional<MetodoEstimacao> metodo = janela_.apresentador().Escolhe_Metodo(janela_.Estado());
        cancelado_ = !metodo;
        return metodo.value_or(MetodoEstimacao::Verossimilhanca);
    }
    bool Cancelado() const override { return cancelado_; }
    float Forma_Weibayes() override { return janela_.apresentador().Forma_Weibayes(); }
    void Ocupado(bool ocupado) override { janela_.Ocupado(ocupado); }
    // Inspection data skip the method and period questions: the user is told why instead.
    void Sem_Escolha_De_Metodo(const Falha& motivo) override {
        const Idioma idioma = janela_.Estado().Idioma;
        janela_.apresentador().mensagem(QMessageBox::Information, Q(textos::TituloSemEscolha.em(idioma)),
                                        QString::fromStdString(DescreveFalha(motivo, idioma)));
    }

private:
    Orv6& janela_;
    bool cancelado_ = false;
};

// The window's command line: the first name is the study; after "--" every argument is a name.
// Options (the program has none) and further names are ignored, and logged.
struct LinhaComando {
    std::optional<std::string> estudo;
    std::vector<std::string> ignorados;
};

LinhaComando LeLinhaComando(const std::vector<std::string>& argumentos) {
    LinhaComando l;
    bool soNomes = false;
    for (const std::string& a : argumentos) {
        if (!soNomes && a == "--") {
            soNomes = true;
            continue;
        }
        const bool nome = !a.empty() && (soNomes || a == "-" || a.front() != '-');
        if (nome && !l.estudo) {
            // A path in double quotes, the form of a single command-line text, loses them
            // unless a file has that very name.
            struct stat st {};
            if (a.size() > 2 && a.front() == '"' && a.back() == '"' && ::stat(a.c_str(), &st) != 0)
                l.estudo = a.substr(1, a.size() - 2);
            else
                l.estudo = a;
        } else {
            l.ignorados.push_back(a);
        }
    }
    return l;
}

// The grid cell (row from 1, column) a refusal of a row names: the quantity or the From cell.
std::optional<std::pair<int, int>> CelulaRecusada(const Falha& falha) {
    int coluna = 0;
    switch (falha.codigo) {
        case CodigoFalha::LinhaQuantidadeInvalida: coluna = 2; break;
        case CodigoFalha::LinhaDesdeInvalido:
        case CodigoFalha::LinhaDesdeEmSuspensao:
        case CodigoFalha::LinhaDesdeNaoAbaixo: coluna = 3; break;
        default: return std::nullopt;
    }
    if (falha.valores.empty()) return std::nullopt;
    const std::string& texto = falha.valores.front();
    int linha = 0;
    const auto [fim, erro] = std::from_chars(texto.data(), texto.data() + texto.size(), linha);
    if (erro != std::errc() || fim != texto.data() + texto.size()) return std::nullopt;
    return std::pair{linha, coluna};
}

// Grid rows up to the last one with text: empty rows at the end are no part of a study.
std::span<const LinhaGrade> LinhasComTexto(const std::vector<LinhaGrade>& linhas) {
    std::size_t n = linhas.size();
    while (n > 0 && linhas[n - 1] == LinhaGrade{}) --n;
    return {linhas.data(), n};
}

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

Orv6::~Orv6() = default;

void Orv6::DefineApresentador(std::unique_ptr<Apresentador> apresentador) {
    if (apresentador) apresentador_ = std::move(apresentador);
}

bool Orv6::CalculoDisponivel() const { return Graf->isEnabled(); }

bool Orv6::VistaQuatroGraficos() const { return PicGraf->width() >= Pixels(7000); }

// A command may change what the study holds (a run option, a chart setting): the caption follows.
void Orv6::ExecutaComando(const std::function<Resultado<void>()>& comando) {
    try {
        if (const Resultado<void> feito = comando(); !feito) MostraFalha(feito.falha());
    } catch (const std::exception& e) {
        Ocupado(false);
        qWarning().noquote() << "Orvanta: a command stopped:" << e.what();
    }
    AtualizaModificado();
}

void Orv6::MostraFalha(const Falha& falha) {
    switch (TipoDeFalha(falha.codigo)) {
        case TipoFalha::Entrada:
            apresentador_->mensagem(QMessageBox::Critical, Q(textos::TituloErro),
                                    QString::fromStdString(MensagemFalha(falha)));
            break;
        case TipoFalha::Leitura:
            apresentador_->mensagem(QMessageBox::Warning, QString::fromLatin1(NomePrograma),
                                    Q(textos::ErroLeitura) + QStringLiteral("\n\r") +
                                        NomeExibido(DescreveFalha(falha, g_.Idioma)));
            break;
        case TipoFalha::Gravacao:
            // The previous file stays as it was: the codecs write beside it and rename at the end.
            apresentador_->mensagem(QMessageBox::Critical, Q(textos::TituloErro),
                                    QString::fromStdString(Mensagem_Dupla(textos::ErroGravacao) + "\n\r" + DescreveFalha(falha)));
            break;
        case TipoFalha::Cancelado: break;  // the user's own choice
        default:
            qWarning().noquote() << "Orvanta:" << QString::fromStdString(DescreveFalha(falha));
            break;
    }
}

void Orv6::Carrega() {
    g_.config.CorFundo = CorSistemaFundoJanela;
    g_.config.CorEixos = 0;
    g_.config.CorCurva = 255;
    g_.config.CorBarras = 65535;
    g_.opcoes.Calculado = SimNao::Nao;
    g_.opcoes.Metodo = MetodoEstimacao::Verossimilhanca;
    g_.opcoes.LimitePearson = -1;
    g_.opcoes.EscalasUsuario = SimNao::Nao;
    DefineTitulo(TituloInicial);

    Grade->Formata_Tabela();
    cmbLanguage->clear();
    for (const char* e : textos::EntradasIdioma) cmbLanguage->addItem(Q(e));
    cmbGraphics->clear();
    for (const char* e : textos::EntradasGraficos) cmbGraphics->addItem(Q(e));

    SelecionaIdioma(0);
    SelecionaGrafico(1);
    DirDados = PastaDoPrograma();
    MarcaEstudoLimpo();
}

void Orv6::cmdCalc_Click() {
    const EntradaCalculo entrada = EntradaDaJanela();
    if (!ConfirmaLeitura(entrada)) return;
    const RetratoCalculo antes = Retrata();
    g_.opcoes.Calculado = SimNao::Nao;
    g_.opcoes.EscalasUsuario = SimNao::Nao;
    const FimCalculo fim = ExecutaCalculo(entrada, false, antes);
    if (fim == FimCalculo::Cancelado) return;
    g_.opcoes.Calculado = SimNao::Sim;
    if (fim == FimCalculo::Feito) MarcaEstudoLimpo();
    else AtualizaModificado();
}

void Orv6::Calcular(bool manterEscalas) {
    const EntradaCalculo entrada = EntradaDaJanela();
    if (!ConfirmaLeitura(entrada)) return;
    if (ExecutaCalculo(entrada, manterEscalas, Retrata()) == FimCalculo::Feito) MarcaEstudoLimpo();
}

Orv6::FimCalculo Orv6::ExecutaCalculo(const EntradaCalculo& entrada, bool manterEscalas, const RetratoCalculo& antes) {
    FimCalculo fim = FimCalculo::Recusado;
    Comando([&]() -> Resultado<void> {
        Resultado<void> feito = CalculaEntrada(entrada, manterEscalas);
        if (feito) {
            fim = FimCalculo::Feito;
        } else if (feito.falha().codigo == CodigoFalha::CalculoCancelado) {
            fim = FimCalculo::Cancelado;
            Restaura(antes);
        }
        return feito;
    });
    return fim;
}

// The analysis state is copied whole: the threshold dialog reads it while the run changes it.
Orv6::RetratoCalculo Orv6::Retrata() const {
    return {g_, CaixasAtuais(), pontosCalculo_, CalculoDisponivel(), PicGraf->Imagem()};
}

void Orv6::Restaura(const RetratoCalculo& retrato) {
    g_ = retrato.g;
    MostraCaixas(retrato.caixas);
    pontosCalculo_ = retrato.pontos;
    Graf->setEnabled(retrato.calculoDisponivel);
    PicGraf->Imagem() = retrato.grafico;
    PicGraf->update();
    AtualizaDetalhes();
    MostraTipoDeLimites();
}

EntradaCalculo Orv6::EntradaDaJanela() const {
    return {Grade->LinhasDados(), TxtAmostra->text().toStdString(), VidaMin->text().toStdString()};
}

bool Orv6::ConfirmaLeitura(const EntradaCalculo& entrada) {
    const std::vector<LinhaNaoLida> linhas = Linhas_Nao_Lidas(entrada);
    if (linhas.empty()) return true;
    auto t = [this](const Texto& texto) { return Q(texto.em(g_.Idioma)); };
    const QString texto = QString::fromStdString(Texto_Linhas_Nao_Lidas(linhas, g_.Idioma)) + QLatin1Char('\n') +
                          t(textos::CalcularComoLidas);
    return apresentador_->pergunta(QMessageBox::Warning, QString::fromLatin1(NomePrograma), texto,
                                   t(textos::BotaoCalcular), t(textos::Cancelar));
}

Resultado<void> Orv6::CalculaEntrada(const EntradaCalculo& entrada, bool manterEscalas) {
    // Nothing of an earlier analysis stays on show, under the run's questions and messages or
    // after a run that fails: no results, no chart, no survival rows, and Refresh, Print and the
    // chart options see that there is no calculation.
    LimpaResultados();
    Graf->setEnabled(false);
    PicGraf->Cls();
    PicGraf->update();
    EsqueceCalculo();
    CaixasResultado caixas = CaixasAtuais();
    InteracaoJanela ui(*this);
    const Resultado<void> calculado = orv::Calcular(g_, entrada, manterEscalas, caixas, ui);
    // The caller puts back what was on show.
    if (!calculado && calculado.falha().codigo == CodigoFalha::CalculoCancelado) return calculado;
    MostraCaixas(caixas);

    if (const std::optional<std::pair<int, int>> celula = calculado ? std::nullopt : CelulaRecusada(calculado.falha());
        celula && Grade->DefineCelula(celula->first, celula->second)) {
        // The cell the refusal names, in view under its message.
        Grade->scrollTo(Grade->currentIndex());
    } else {
        // Reading the grid leaves its current cell on the last row's label; the view stays put.
        const int rolagem = Grade->verticalScrollBar()->value();
        Grade->DefineCelula(Grade->Rows() - 1, 1);
        Grade->verticalScrollBar()->setValue(rolagem);
    }

    if (!calculado) return calculado;
    pontosCalculo_ = Pontos_Da_Entrada(entrada);
    Graf->setEnabled(true);
    Atualiza();
    return {};
}

void Orv6::Atualiza() {
    PonteiroOcupado ocupado(*this);
    g_.opcoes.TempoGarantia = Converte_Numero(TxtGarantia->text().toStdString());
    g_.opcoes.TempoVida = Converte_Numero(TxtVida->text().toStdString());
    PicGraf->DefineAutoRedraw(true);
    PicGraf->Cls();
    // A chart that fails leaves the surface as far as it got; the survival rows still follow.
    if (desenho_) {
        try {
            desenho_(*PicGraf, cmbGraphics->currentIndex(), RetanguloUmGrafico);
        } catch (const std::exception& e) {
            qWarning().noquote() << "Orvanta: the chart stopped:" << e.what();
        }
    }
    PicGraf->update();
    CaixasResultado caixas = CaixasAtuais();
    try {
        Atualiza_Sobrevivencia(g_.dados, g_.resultados, g_.opcoes, TxtGarantia->text().toStdString(),
                               TxtVida->text().toStdString(), caixas);
    } catch (const std::exception& e) {
        qWarning().noquote() << "Orvanta: the survival rows stopped:" << e.what();
    }
    MostraCaixas(caixas);
    MostraTipoDeLimites();
    if (detalhes_ && detalhes_->isVisible()) AtualizaDetalhes();
}

// The survival table's caption and tips say which limits the rows hold: the rank bounds, the
// fit's Fisher bounds for inspection data, or Weibayes' one-sided lower limit.
void Orv6::MostraTipoDeLimites() {
    if (!LblSobrev) return;  // the controls are not built yet
    const bool calculo = CalculoDisponivel();
    LblSobrev->setText(calculo ? QString::fromStdString(Legenda_Sobrevivencia(g_.resultados, g_.opcoes, g_.Idioma))
                               : Q(textos::LblSobrev.em(g_.Idioma)));
    const QString dica = calculo ? QString::fromStdString(Frase_Limites(g_.resultados, g_.opcoes, g_.Idioma)) : QString();
    for (QWidget* w : {static_cast<QWidget*>(LblSobrev), static_cast<QWidget*>(LblLS), static_cast<QWidget*>(LblLI)})
        w->setToolTip(dica);
}

void Orv6::AtualizaDetalhes() {
    if (!detalhes_) return;
    if (pontosCalculo_ && CalculoDisponivel())
        detalhes_->Mostra(g_, *pontosCalculo_, {TxtTitul->text().toStdString(), TxtUnidade->text().toStdString()});
    else detalhes_->Limpa();
}

void Orv6::EsqueceCalculo() {
    pontosCalculo_.reset();
    AtualizaDetalhes();
    MostraTipoDeLimites();
}

void Orv6::MostraDetalhes() {
    if (!CalculoDisponivel()) return;
    const bool primeira = !detalhes_;
    if (!detalhes_) {
        detalhes_ = new JanelaDetalhes(this);
        detalhes_->AplicaIdioma(g_.Idioma);
        connect(detalhes_, &JanelaDetalhes::usaVidaMinima, this, [this](const QString& texto) { PoeTexto(VidaMin, texto); });
    }
    AtualizaDetalhes();
    // Beside the main window the first time, so it does not cover the results it explains.
    if (primeira) PoeAoLado(*detalhes_, *this);
    detalhes_->show();
    detalhes_->raise();
    detalhes_->activateWindow();
}

void Orv6::PlanoEnsaio() {
    const bool primeira = !plano_;
    if (!plano_) {
        plano_ = new DialogoPlano(this);
        plano_->AplicaIdioma(g_.Idioma);
        // The plan's times are in the study's unit, as its boxes say it.
        plano_->DefineUnidade(TxtUnidade->text());
        connect(TxtUnidade, &QLineEdit::textChanged, plano_, &DialogoPlano::DefineUnidade);
    }
    if (primeira) PoeAoLado(*plano_, *this);
    plano_->show();
    plano_->raise();
    plano_->activateWindow();
}

void Orv6::ComparaCom() {
    const std::optional<QString> escolhido = apresentador_->ArquivoParaAbrir(
        Q(textos::FiltroComparar.em(g_.Idioma)), NomeExibido(DirDados), Q(textos::TituloCompararCom.em(g_.Idioma)));
    if (!escolhido || escolhido->isEmpty()) return;
    // The folder of B becomes the data folder, as an opened or imported file's does.
    DirDados = PastaDoArquivo(*escolhido);
    std::optional<ResultadoComparacao> r;
    {
        PonteiroOcupado ocupado(*this);
        // A is the study as Save would write it, so what is compared is what the window shows.
        r = Compara_Com_Arquivo(EstudoDaJanela(), ArquivoAtual, QFile::encodeName(*escolhido).toStdString());
    }
    if (!r->dados) {
        apresentador_->mensagem(r->icone, r->titulo, r->texto);
        return;
    }
    const bool primeira = !comparacao_;
    if (!comparacao_) {
        comparacao_ = new JanelaComparacao(this);
        comparacao_->AplicaIdioma(g_.Idioma);
    }
    comparacao_->Mostra(*r->dados);
    if (primeira) PoeAoLado(*comparacao_, *this);
    comparacao_->show();
    comparacao_->raise();
    comparacao_->activateWindow();
}

bool Orv6::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == Graf && evento->type() == QEvent::EnabledChange) {
        FuDetalhes->setEnabled(Graf->isEnabled());
        FuPrint->setEnabled(Graf->isEnabled());  // its key works when its menu would offer it
    }
    return QMainWindow::eventFilter(objeto, evento);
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
        if (caixa->text() != t) PoeTexto(caixa, t);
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
    g_.Idioma = IdiomaDaEntrada(cmbLanguage->currentIndex());
    const bool ingles = g_.Idioma == Idioma::Ingles;
    FuIdioma[0]->setChecked(ingles);
    FuIdioma[1]->setChecked(!ingles);
    AplicaIdioma(g_.Idioma);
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

void Orv6::Legenda(std::function<void(const QString&)> poe, const Texto& texto) {
    legendas_.push_back({std::move(poe), &texto});
}

void Orv6::TraduzQt(Idioma idioma) {
    traducaoQt_.reset();  // a translator removes itself as it goes
    if (idioma != Idioma::Portugues) return;
    auto traducao = std::make_unique<QTranslator>();
    const QString pasta = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (!traducao->load(QStringLiteral("qtbase_pt_BR"), pasta)) {
        qWarning().noquote() << "Orvanta: Qt's Portuguese translations (qtbase_pt_BR.qm) not found in" << pasta
                             << "- its own dialogs stay in English";
        return;
    }
    QCoreApplication::installTranslator(traducao.get());
    traducaoQt_ = std::move(traducao);
}

void Orv6::AplicaIdioma(Idioma idioma) {
    TraduzQt(idioma);
    if (detalhes_) detalhes_->AplicaIdioma(idioma);
    if (plano_) plano_->AplicaIdioma(idioma);
    if (comparacao_) comparacao_->AplicaIdioma(idioma);
    for (const TextoControle& l : legendas_) l.poe(Q(l.texto->em(idioma)));
    MostraTipoDeLimites();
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

// The window's own pointer: dialogs opened during a run keep the normal one.
void Orv6::Ocupado(bool ocupado) {
    if (ocupado == ocupado_) return;
    ocupado_ = ocupado;
    if (ocupado) setCursor(Qt::WaitCursor);
    else unsetCursor();
}

// ---- Start-up and shutdown ----

bool Orv6::Inicia(const std::string& caminhoConfiguracoes, const std::vector<std::string>& argumentos) {
    caminhoConfiguracoes_ = caminhoConfiguracoes;
    const Resultado<Configuracoes> c = Le_Configuracoes(caminhoConfiguracoes);
    if (c) {
        DirDados = c->DirDados;
        SelecionaIdioma(EntradaDoIdioma(c->idioma));
        SelecionaGrafico(c->grafico);
    } else {
        qWarning().noquote() << "Orvanta: settings not read (" + QString::fromStdString(c.motivo()) +
                                    "); writing the defaults";
        SelecionaIdioma(0);
        SelecionaGrafico(1);
        DirDados = PastaDoPrograma();
        Salva_Configuracoes();
    }

    // The study the program was started with, also on the first start (a file manager's double-click).
    const LinhaComando linha = LeLinhaComando(argumentos);
    if (!linha.ignorados.empty()) {
        QStringList ignorados;
        for (const std::string& a : linha.ignorados) ignorados << NomeExibido(a);
        qWarning().noquote() << "Orvanta: only the first study named is opened; ignored:" << ignorados.join(QLatin1Char(' '));
    }
    if (linha.estudo) Abre_Arquivo(*linha.estudo);
    return c.ok();
}

void Orv6::Salva_Configuracoes() {
    if (caminhoConfiguracoes_.empty()) return;
    const Resultado<void> gravadas = Grava_Configuracoes(
        caminhoConfiguracoes_, Configuracoes{g_.Idioma, cmbGraphics->currentIndex(), DirDados});
    if (!gravadas) qWarning().noquote() << "Orvanta: settings not written:" << QString::fromStdString(gravadas.motivo());
}

// Closing the window (or Exit) asks first about a changed study, then writes the settings.
void Orv6::closeEvent(QCloseEvent* evento) {
    if (!PodeDescartarEstudo()) {
        evento->ignore();
        return;
    }
    Salva_Configuracoes();
    evento->accept();
}

// ---- A changed study ----

Estudo Orv6::CabecalhoDaJanela() const {
    Estudo e;
    e.TxtTitul = TxtTitul->text().toStdString();
    e.VidaMin = VidaMin->text().toStdString();
    e.TxtUnidade = TxtUnidade->text().toStdString();
    e.TxtGarantia = TxtGarantia->text().toStdString();
    e.TxtVida = TxtVida->text().toStdString();
    e.TxtAmostra = TxtAmostra->text().toStdString();
    CopiaOpcoesDoEstado(g_.opcoes, g_.config, e);
    return e;
}

// Compared whole rather than flagged by edits: a change typed and typed back is no change.
bool Orv6::EstudoAlterado() const {
    if (!(CabecalhoDaJanela() == cabecalhoLimpo_)) return true;
    return !std::ranges::equal(LinhasComTexto(Grade->LinhasDados()), linhasLimpas_);
}

void Orv6::MarcaEstudoLimpo() {
    cabecalhoLimpo_ = CabecalhoDaJanela();
    const std::span<const LinhaGrade> linhas = LinhasComTexto(Grade->LinhasDados());
    linhasLimpas_.assign(linhas.begin(), linhas.end());
    setWindowModified(false);
}

void Orv6::AtualizaModificado() { setWindowModified(EstudoAlterado()); }

void Orv6::DefineTitulo(const QString& titulo) {
    QString t = titulo;
    t.replace(MarcaAlterado, MarcaAlterado + MarcaAlterado);  // a name's own "[*]" is shown as it is
    setWindowTitle(t + MarcaAlterado);
}

bool Orv6::PodeDescartarEstudo() {
    if (!EstudoAlterado()) return true;
    auto t = [this](const Texto& texto) { return Q(texto.em(g_.Idioma)); };
    const QString pergunta =
        ArquivoAtual.empty()
            ? t(textos::SalvarAlteracoesNovo)
            : QString::fromStdString(Preenche(textos::SalvarAlteracoesEm.em(g_.Idioma),
                                              {QFileInfo(NomeExibido(ArquivoAtual)).fileName().toStdString()}));
    switch (apresentador_->perguntaAlteracoes(QString::fromLatin1(NomePrograma),
                                              pergunta + QStringLiteral("\n\n") + t(textos::AlteracoesPerdidas),
                                              t(textos::BotaoSalvar), t(textos::BotaoDescartar), t(textos::Cancelar))) {
        case RespostaAlteracoes::Salvar: return Salva();
        case RespostaAlteracoes::Descartar: return true;
        case RespostaAlteracoes::Cancelar: break;
    }
    return false;
}

// ---- Study files ----

void Orv6::LimpaResultados() {
    CaixasResultado caixas = CaixasAtuais();
    caixas.LimpaTabela();
    caixas.LimpaProbabilidades();
    MostraCaixas(caixas);
}

void Orv6::Novo() {
    if (PodeDescartarEstudo()) LimpaEstudo();
}

void Orv6::LimpaEstudo() {
    LimpaResultados();
    TxtTitul->clear();
    TxtGarantia->clear();
    TxtVida->clear();
    TxtAmostra->setText(QStringLiteral("0"));
    VidaMin->setText(QStringLiteral("0"));
    TxtUnidade->setText(Q(textos::UnidadeInicial));
    Grade->Limpa();
    DefineTitulo(TituloPrograma);
    ArquivoAtual.clear();
    arquivoNaoLido_ = false;
    PicGraf->Cls();
    Graf->setEnabled(false);
    EsqueceCalculo();
    if (detalhes_) detalhes_->hide();
    MarcaEstudoLimpo();
}

void Orv6::Abre() {
    if (!PodeDescartarEstudo()) return;
    const std::optional<QString> escolhido =
        apresentador_->ArquivoParaAbrir(Q(textos::FiltroEstudos), QString::fromStdString(DirDados));
    if (!escolhido || escolhido->isEmpty()) return;
    const QFileInfo info(*escolhido);
    ArquivoAtual = QFile::encodeName(info.absoluteFilePath()).toStdString();
    QString pasta = info.absolutePath();
    if (!pasta.endsWith(QLatin1Char('/'))) pasta += QLatin1Char('/');
    DirDados = QFile::encodeName(pasta).toStdString();
    Abre_Arquivo(info.absoluteFilePath());
}

void Orv6::Abre_Arquivo(const QString& caminho) { Abre_Arquivo(QFile::encodeName(caminho).toStdString()); }

// What was opened is the study as its file has it, read in full or not, calculated or not.
void Orv6::Abre_Arquivo(const std::string& caminho) {
    Comando([&] { return AbreEstudo(caminho); });
    MarcaEstudoLimpo();
}

Resultado<void> Orv6::AbreEstudo(const std::string& caminho) {
    // Shown as text; used as the bytes given.
    const QString nome = NomeExibido(caminho);
    DefineTitulo(PrefixoTituloArquivo + nome);
    Graf->setEnabled(false);
    EsqueceCalculo();
    Botao(QStringLiteral("OneGraf"))->setChecked(true);
    PosicionaTwips(*PicGraf, 120, 3240, LarguraUmGrafico, AlturaUmGrafico);
    LimpaResultados();
    Grade->Limpa();
    PicGraf->Cls();

    // Lines 1 to 5 go to their boxes even when the file ends before line 6; the colours stay
    // when a later line fails.
    const LeituraEstudo leitura = Le_Estudo(caminho);
    const Estudo& e = leitura.estudo;
    QLineEdit* caixas[] = {TxtTitul, VidaMin, TxtUnidade, TxtGarantia, TxtVida};
    const std::string* lidos[] = {&e.TxtTitul, &e.VidaMin, &e.TxtUnidade, &e.TxtGarantia, &e.TxtVida};
    for (int i = 0; i < leitura.linhasCabecalho; ++i) PoeTexto(caixas[i], QString::fromStdString(*lidos[i]));
    if (leitura.caixasLidas) PoeTexto(TxtAmostra, QString::fromStdString(e.TxtAmostra));
    AplicaLeituraAoEstado(leitura, g_);

    if (!leitura.ok()) {
        LimpaResultados();
        Grade->Limpa();
        PicGraf->Cls();
        Graf->setEnabled(false);
        // The caption and ArquivoAtual keep the path, but Save will not write over a file that
        // was not a study it could read (it may be another program's, or over the size limit).
        ArquivoAtual = caminho;
        arquivoNaoLido_ = true;
        qWarning().noquote() << "Orvanta: cannot read the study" << nome << "-" << NomeExibido(leitura.motivo());
        return leitura.falha();
    }

    Grade->DefineLinhas(e.grade.Vetor());
    ArquivoAtual = caminho;
    arquivoNaoLido_ = false;

    if (g_.opcoes.Calculado != SimNao::Sim) return {};
    const EntradaCalculo entrada = EntradaDaJanela();
    if (!ConfirmaLeitura(entrada)) return {};
    return CalculaEntrada(entrada, g_.opcoes.EscalasUsuario == SimNao::Sim);
}

void Orv6::Importa() {
    if (!PodeDescartarEstudo()) return;
    const std::optional<QString> escolhido = apresentador_->ArquivoParaAbrir(
        Q(textos::FiltroTabelas.em(g_.Idioma)), NomeExibido(DirDados), Q(textos::TituloImportar.em(g_.Idioma)));
    if (!escolhido || escolhido->isEmpty()) return;
    const QFileInfo info(*escolhido);
    DirDados = PastaDoArquivo(*escolhido);
    Comando([&] { return ImportaTabela(QFile::encodeName(info.absoluteFilePath()).toStdString(), info.completeBaseName()); });
}

Resultado<void> Orv6::ImportaTabela(const std::string& caminho, const QString& titulo) {
    Resultado<LinhasDaGrade> lidas = Le_Tabela(caminho);
    if (!lidas) return lidas.falha();
    // A new study, not yet saved anywhere: Save asks for its name. Nothing typed is in it yet
    // (the table holds it all), so it is not a changed study.
    const Estudo e = Estudo_Da_Tabela(std::move(*lidas), titulo.toStdString());
    LimpaEstudo();
    PoeTexto(TxtTitul, QString::fromStdString(e.TxtTitul));
    PoeTexto(TxtAmostra, QString::fromStdString(e.TxtAmostra));
    Grade->DefineLinhas(e.grade.Vetor());
    MarcaEstudoLimpo();
    return {};
}

bool Orv6::Salva() {
    if (ArquivoAtual.empty() || arquivoNaoLido_) return SalvaComo();
    bool gravado = false;
    Comando([&]() -> Resultado<void> {
        Resultado<void> r = GravaArquivo(ArquivoAtual);
        gravado = r.ok();
        return r;
    });
    return gravado;
}

bool Orv6::SalvaComo() {
    const QString atual = NomeExibido(ArquivoAtual);
    const std::optional<QString> escolhido =
        apresentador_->ArquivoParaGravar(Q(textos::FiltroEstudos), atual, ExtensaoEstudo, NomeExibido(DirDados));
    if (!escolhido || escolhido->isEmpty()) return false;
    // The name proposed and taken as it was keeps its bytes, which its text may not carry. The
    // study takes the new name only once it is written there; after a failure it is still the
    // study of its old file.
    const std::string destino = *escolhido == atual ? ArquivoAtual : QFile::encodeName(*escolhido).toStdString();
    bool gravado = false;
    Comando([&]() -> Resultado<void> {
        if (Resultado<void> r = GravaArquivo(destino); !r) return r;
        ArquivoAtual = destino;
        arquivoNaoLido_ = false;
        DefineTitulo(PrefixoTituloArquivo + *escolhido);
        gravado = true;
        return {};
    });
    return gravado;
}

Estudo Orv6::EstudoDaJanela() const {
    Estudo e = CabecalhoDaJanela();
    e.grade = Grade->LinhasDados();
    return e;
}

Resultado<void> Orv6::GravaArquivo(const std::string& caminho) {
    const Resultado<std::int64_t> gravado = Grava_Estudo(caminho, EstudoDaJanela());
    if (!gravado) return gravado.falha();
    g_.dados.TamAmostra = *gravado;
    MarcaEstudoLimpo();
    return {};
}

DadosRelatorio Orv6::DadosImpressao() const {
    DadosRelatorio d = DadosDoRelatorio(EstudoDaJanela(), CaixasAtuais(), g_.Idioma);
    if (pontosCalculo_ && CalculoDisponivel()) {
        // Worked out only when a details page is chosen, as the details window shows them: its
        // level and the B-life typed there.
        const double nivel = detalhes_ ? detalhes_->Confianca() : 0.90;
        const std::vector<double> extras = detalhes_ ? detalhes_->PercentuaisExtras() : std::vector<double>{};
        const EstudoDetalhes estudo{TxtTitul->text().toStdString(), TxtUnidade->text().toStdString()};
        d.fonteDetalhes = [g = g_, pontos = *pontosCalculo_, nivel, extras, estudo, idioma = d.idioma] {
            // Numbers with the language's decimal separator, as the details window shows them.
            return Escreve_Detalhes(Calcula_Detalhes(g, pontos, nivel, extras), estudo, idioma,
                                    idioma == Idioma::Ingles ? '.' : ',');
        };
    }
    return d;
}

void Orv6::Imprime() {
    apresentador_->Imprime(g_, DadosImpressao(), CalculoDisponivel(), QString::fromStdString(DirDados));
}

void Orv6::VisualizaImpressao() {
    apresentador_->VisualizaImpressao(g_, DadosImpressao(), CalculoDisponivel(), QString::fromStdString(DirDados));
}

void Orv6::Sobre() { apresentador_->Sobre(); }

// ---- Views and the chart area ----

// One chart with the chart procedures, on the surface's image, with its font and text colour.
void Orv6::DesenhaGraficoTela(AreaGrafico& area, int indice, const Retangulo& r) {
    area.GaranteImagem();
    QPainter pintor(&area.Imagem());
    SuperficiePintor superficie(pintor, 1440.0 * PixelsPorTwip(), FonteEquivalente("MS Sans Serif", 8.25, true),
                                area.CorTexto());
    // A chart that fails stops where it is; the command goes on quietly.
    if (const auto falha = Desenha_Grafico(superficie, g_, indice, r, TxtUnidade->text().toStdString()))
        qWarning().noquote() << "Orvanta: chart" << indice << "stopped:" << QString::fromStdString(falha->mensagem);
}

void Orv6::DesenhaQuatroGraficos() {
    for (int indice : OrdemQuatroGraficos) {
        // A chart that fails does not stop the others.
        if (desenho_) Comando([this, indice] { desenho_(*PicGraf, indice, RetangulosQuatroGraficos[indice]); });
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
    // OK sets the chart settings and keeps them through recalculation; a cancelled dialog also
    // leads to the redraw.
    if (const std::optional<ConfiguracaoGraficos> escolhidas = apresentador_->Opcoes(g_)) {
        g_.config = *escolhidas;
        g_.opcoes.EscalasUsuario = SimNao::Sim;
    }
    PonteiroOcupado ocupado(*this);
    PicGraf->DefineCorFundo(CorQt(CorInteira(g_.config.CorFundo)));
    PicGraf->DefineCorTexto(CorQt(CorInteira(g_.config.CorEixos)));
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
