// Two studies compared: the comparison from the window's study and a file, and its window.
#include "comparar_janela.h"

#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

#include "areagrafico.h"
#include "comparacao_escrita.h"
#include "numeros.h"
#include "opcoes.h"
#include "superficie.h"
#include "tabela_escrita.h"
#include "tela.h"
#include "textos.h"
#include "twips.h"

namespace orv {
namespace {

// Compares two studies and shows the outcome in a window. Compara_Com_Arquivo reads the second
// study, prepares both on states of their own and returns either the comparison data or the title,
// icon and text of a message. Mostra stores that data in the window, and Recalcula rebuilds the
// sentences, tables and contour chart from it. A change of level or language runs Recalcula again
// on the same stored data, without reading or analysing the studies anew. Copia uses the tables
// left by the last Recalcula, so the clipboard follows the level and language on screen.
QString Q(const std::string& s) { return QString::fromStdString(s); }
QString Q(const char* utf8) { return QString::fromUtf8(utf8); }
// A path, kept as bytes, as text.
QString NomeExibido(const std::string& caminho) { return QFile::decodeName(QByteArray::fromStdString(caminho)); }

// Levels offered for the verdict and the contours; orvanta-cli compare's 90 % is the default.
constexpr double Niveis[] = {0.80, 0.90, 0.95, 0.99};
// An index into Niveis, so 1 selects 0.90; it must change with the list's order.
constexpr int NivelPadrao = 1;

// A label that wraps its text at a given width and is exactly as tall as the text it holds.
void LarguraFixa(QLabel* l, int largura) {
    l->setWordWrap(true);
    l->setFixedWidth(largura);
    // Only the width of this rectangle matters; its height just leaves the wrapped text room.
    const int texto =
        l->fontMetrics().boundingRect(QRect(0, 0, largura, 100000), Qt::TextWordWrap | l->alignment(), l->text()).height();
    // The larger of the two measures is taken, so that neither cuts off the last line. An empty
    // label gets height 0 instead of one blank line.
    l->setFixedHeight(l->text().isEmpty() ? 0 : std::max(l->heightForWidth(largura), texto));
}

// One message in both languages from a sentence given in each.
std::string Dupla(const std::string& portugues, const std::string& ingles) { return Mensagem_Dupla(portugues, ingles); }

}  // namespace

// Success is told by `dados` alone, which is filled only at the very end. Title and icon hold the
// error values even then, because they are set before the checks. An unreadable file gives a
// warning; studies that cannot be analysed or compared give a critical message.
ResultadoComparacao Compara_Com_Arquivo(const Estudo& a, const std::string& arquivoA, const std::string& caminhoB) {
    ResultadoComparacao r;
    const LeituraEstudo leitura = Le_Estudo(caminhoB);
    if (!leitura.ok()) {
        r.icone = QMessageBox::Warning;
        r.titulo = QString::fromLatin1(NomePrograma);
        r.texto = Q(textos::ErroLeitura) + QStringLiteral("\n\r") + NomeExibido(caminhoB) + QStringLiteral(": ") +
                  NomeExibido(leitura.motivo());
        return r;
    }
    // Each study with its own options, as a read (or the window) gives them; the window's own
    // analysis state is not touched.
    Graficos ga, gb;
    AplicaOpcoesAoEstado(a, ga.opcoes, ga.config);
    AplicaLeituraAoEstado(leitura, gb);
    const EstudoComparado ea = Prepara_Comparacao(a, ga);
    // Both studies are prepared before either is checked, so one message can report the faults of
    // both.
    const EstudoComparado eb = Prepara_Comparacao(leitura.estudo, gb);
    r.titulo = Q(textos::TituloErro);
    r.icone = QMessageBox::Critical;
    if (!ea.ok() || !eb.ok()) {
        // Every study at fault, each named with the reasons its run gives.
        QStringList partes;
        for (const auto& [letra, e] : {std::pair{"A", &ea}, std::pair{"B", &eb}}) {
            if (e->ok()) continue;
            QString parte = Q(Mensagem_Dupla(textos::EstudoNaoComparavel, {letra}));
            parte += QStringLiteral("\n\r") + Q(MensagemFalha(e->calculo.falha()));
            partes << parte;
        }
        r.texto = partes.join(QStringLiteral("\n\r\n\r"));
        return r;
    }
    // A second gate: two studies that each pass on their own may still not be comparable with each
    // other.
    ComparacaoEstudos c = Compara_Estudos(ea.linhas, eb.linhas);
    if (!c.valida()) {
        const std::vector<std::string> pt = Falhas_Comparacao(c, Idioma::Portugues);
        const std::vector<std::string> en = Falhas_Comparacao(c, Idioma::Ingles);
        QStringList partes;
        // Joins the reasons by position, so both languages must list them in the same order; the
        // shorter list sets the limit.
        for (std::size_t i = 0; i < pt.size() && i < en.size(); ++i) partes << Q(Dupla(pt[i], en[i]));
        r.texto = partes.join(QStringLiteral("\n\r"));
        return r;
    }
    DadosComparacao d;
    // `c` must not be used after this move; the validity check and the failure texts above needed
    // it whole.
    d.c = std::move(c);
    d.tituloA = a.TxtTitul;
    d.tituloB = leitura.estudo.TxtTitul;
    d.arquivoA = arquivoA;
    d.arquivoB = caminhoB;
    // Taken from the state kept in the prepared study, not from the study's text fields.
    d.vidaMinimaA = ea.g.dados.VidaMinima;
    d.vidaMinimaB = eb.g.dados.VidaMinima;
    d.unidadeA = a.TxtUnidade;
    d.unidadeB = leitura.estudo.TxtUnidade;
    d.naoLidasA = ea.naoLidas;
    d.naoLidasB = eb.naoLidas;
    r.dados = std::move(d);
    return r;
}

JanelaComparacao::JanelaComparacao(QWidget* janela) : QDialog(janela) {
    setObjectName(QStringLiteral("Comparacao"));
    setModal(false);
    setFont(FonteEquivalente("MS Sans Serif", 8.25, false));
    const QFont negrito = FonteEquivalente("MS Sans Serif", 8.25, true);

    // Both columns scroll when the screen cannot hold them; the buttons stay in view under them.
    auto* raiz = new QVBoxLayout(this);
    auto* conteudo = new QWidget(this);
    conteudo->setObjectName(QStringLiteral("ConteudoComparacao"));
    auto* colunas = new QHBoxLayout(conteudo);
    colunas->setContentsMargins(0, 0, 0, 0);
    auto* esquerda = new QVBoxLayout;
    colunas->addLayout(esquerda);

    // Created as children of the dialog, the labels pass to `conteudo` when they enter its
    // layouts, and so scroll with it.
    LblA = new QLabel(this);
    LblA->setObjectName(QStringLiteral("LblA"));
    LblB = new QLabel(this);
    LblB->setObjectName(QStringLiteral("LblB"));
    esquerda->addWidget(LblA);
    esquerda->addWidget(LblB);

    auto* nivel = new QHBoxLayout;
    LblNivel = new QLabel(this);
    CmbNivel = new QComboBox(this);
    CmbNivel->setObjectName(QStringLiteral("CmbNivel"));
    // The level travels as the item's data, for example 0.90, and Nivel() reads it from there, so
    // the visible text is never parsed back.
    for (double n : Niveis) CmbNivel->addItem(Q(TextoGeral7(100.0 * n)) + QStringLiteral(" %"), n);
    CmbNivel->setCurrentIndex(NivelPadrao);
    nivel->addWidget(LblNivel);
    nivel->addWidget(CmbNivel);
    nivel->addStretch();
    esquerda->addLayout(nivel);

    LblVeredito = new QLabel(this);
    LblVeredito->setObjectName(QStringLiteral("LblVeredito"));
    LblVeredito->setFont(negrito);
    LblVeredito->setWordWrap(true);
    esquerda->addWidget(LblVeredito);

    // Title, table and note share the index i, which Recalcula later uses to match them with the
    // written tables.
    for (std::size_t i = 0; i < Tabela.size(); ++i) {
        Titulos[i] = new QLabel(this);
        Titulos[i]->setFont(negrito);
        Titulos[i]->setWordWrap(true);
        Tabela[i] = CriaTabelaEscrita(this, negrito, static_cast<int>(i));
        Notas[i] = new QLabel(this);
        Notas[i]->setWordWrap(true);
        esquerda->addWidget(Titulos[i]);
        esquerda->addWidget(Tabela[i]);
        esquerda->addWidget(Notas[i]);
    }
    LblAvisos = new QLabel(this);
    LblAvisos->setObjectName(QStringLiteral("LblAvisos"));
    LblAvisos->setWordWrap(true);
    esquerda->addWidget(LblAvisos);
    esquerda->addStretch();

    auto* direita = new QVBoxLayout;
    colunas->addLayout(direita);
    PicContornos = new AreaGrafico(this);
    PicContornos->setObjectName(QStringLiteral("PicContornos"));
    PicContornos->DefineCorFundo(Qt::white);
    PicContornos->setFixedSize(Pixels(LarguraContornos), Pixels(AlturaContornos));
    direita->addWidget(PicContornos);
    direita->addStretch();
    // Keeps the content at its layout's preferred size, so it shrinks as well as grows when
    // Recalcula changes the tables.
    colunas->setSizeConstraint(QLayout::SetFixedSize);
    AreaComparacao = new AreaRolavel(conteudo, this);
    AreaComparacao->setObjectName(QStringLiteral("AreaComparacao"));
    raiz->addWidget(AreaComparacao);
    auto* botoes = new QHBoxLayout;
    BtnCopiar = new QPushButton(this);
    BtnCopiar->setObjectName(QStringLiteral("BtnCopiar"));
    BtnFechar = new QPushButton(this);
    BtnFechar->setObjectName(QStringLiteral("BtnFechar"));
    // Otherwise Enter in the level list could press one of these buttons.
    for (QPushButton* b : {BtnCopiar, BtnFechar}) b->setAutoDefault(false);
    botoes->addStretch();
    botoes->addWidget(BtnCopiar);
    botoes->addWidget(BtnFechar);
    raiz->addLayout(botoes);

    // Connected only once the widgets exist: Recalcula touches BtnCopiar even without data, and
    // filling the list above already changes its index.
    connect(CmbNivel, qOverload<int>(&QComboBox::currentIndexChanged), this, [this] { Recalcula(); });
    connect(BtnCopiar, &QPushButton::clicked, this, &JanelaComparacao::Copia);
    // Hiding keeps the chosen level and the last comparison for the next time.
    connect(BtnFechar, &QPushButton::clicked, this, &QDialog::hide);
    // Sets the first texts; with no data yet, the Recalcula it runs only disables Copy.
    AplicaIdioma(Idioma::Ingles);
}

// A fraction such as 0.90, not a percentage.
double JanelaComparacao::Nivel() const { return CmbNivel->currentData().toDouble(); }

void JanelaComparacao::Mostra(const DadosComparacao& dados) {
    // A copy is kept because later changes of level or language work from it again.
    dados_ = dados;
    Recalcula();
}

void JanelaComparacao::AplicaIdioma(Idioma idioma) {
    idioma_ = idioma;
    auto t = [idioma](const Texto& texto) { return Q(texto.em(idioma)); };
    setWindowTitle(t(textos::TituloComparacao));
    LblNivel->setText(t(textos::NivelVeredito));
    BtnCopiar->setText(t(textos::Copiar));
    BtnFechar->setText(t(textos::Fechar));
    Recalcula();  // the words and the numbers' decimal separator follow the language
}

// Tries the trimmed title, then the file name without its folder, then the words for an untitled
// study; a title of blanks counts as none. Needs dados_ set, so Recalcula calls it only after its
// check.
std::string JanelaComparacao::Nome(bool a) const {
    const std::string titulo = Q(a ? dados_->tituloA : dados_->tituloB).trimmed().toStdString();
    if (!titulo.empty()) return titulo;
    const std::string& arquivo = a ? dados_->arquivoA : dados_->arquivoB;
    if (!arquivo.empty()) return QFileInfo(NomeExibido(arquivo)).fileName().toStdString();
    return textos::SemTitulo.em(idioma_);
}

void JanelaComparacao::Recalcula() {
    // Cleared before the early return, so no older result or drawing failure remains when there is
    // no data.
    escritos_ = {};
    falha_.reset();
    BtnCopiar->setEnabled(dados_.has_value());
    if (!dados_) return;
    const DadosComparacao& d = *dados_;
    const char sep = Separador();
    const std::string unidade = Unidade_Comparacao(d.unidadeA, d.unidadeB);

    escritos_ = Escreve_Comparacao(d.c, unidade, idioma_, sep);
    // Study A is described by the words for the study in the window, even when it has a file; B is
    // described by its path.
    const std::string linhaA = Preenche(textos::EstudoNaComparacao.em(idioma_),
                                        {"A", Nome(true), textos::EstudoNaJanela.em(idioma_), TextoSingle(d.vidaMinimaA, sep)});
    const std::string linhaB = Preenche(textos::EstudoNaComparacao.em(idioma_),
                                        {"B", Nome(false), NomeExibido(d.arquivoB).toStdString(), TextoSingle(d.vidaMinimaB, sep)});
    const std::string veredito = Texto_Veredito(d.c, Nivel(), idioma_, sep);
    std::vector<std::string> avisos;
    if (d.unidadeA != d.unidadeB) avisos.push_back(Preenche(textos::UnidadesDiferem.em(idioma_), {d.unidadeA, d.unidadeB}));
    if (d.vidaMinimaA != d.vidaMinimaB)
        avisos.push_back(Preenche(textos::VidasMinimasDiferem.em(idioma_),
                                  {TextoSingle(d.vidaMinimaA, sep), TextoSingle(d.vidaMinimaB, sep)}));
    for (const auto& [letra, linhas] : {std::pair{"A", &d.naoLidasA}, std::pair{"B", &d.naoLidasB}})
        if (!linhas->empty()) {
            // Line breaks at the end are stripped below, since the warnings are joined with one
            // break each and would otherwise show blank lines.
            std::string s = Preenche(textos::EstudoLinhasNaoLidas.em(idioma_), {letra}) +
                            Texto_Linhas_Nao_Lidas(*linhas, idioma_, 3, sep);
            while (!s.empty() && s.back() == '\n') s.pop_back();
            avisos.push_back(s);
        }
    // Stored with the tables because Copia passes the whole of escritos_ on. The two study lines
    // and the verdict come first, then the warnings, if there are any.
    escritos_.avisos = {linhaA, linhaB, veredito};
    escritos_.avisos.insert(escritos_.avisos.end(), avisos.begin(), avisos.end());

    LblA->setText(Q(linhaA));
    LblB->setText(Q(linhaB));
    LblVeredito->setText(Q(veredito));
    QStringList textoAvisos;
    for (const std::string& a : avisos) textoAvisos << Q(a);
    LblAvisos->setText(textoAvisos.join(QLatin1Char('\n')));
    LblAvisos->setVisible(!avisos.empty());

    // Collects the widest table for the wrapping below, which never goes under 300 pixels: widths
    // of 420 and 510 wrap the sentences at 510, while 200 and 250 wrap them at 300.
    int largura = 0;
    for (std::size_t i = 0; i < Tabela.size() && i < escritos_.tabelas.size(); ++i) {
        const TabelaDetalhes& t = escritos_.tabelas[i];
        QTableWidget* w = Tabela[i];
        w->clear();
        Titulos[i]->setText(Q(t.titulo));
        QStringList notas;
        for (const std::string& n : t.notas) notas << Q(n);
        Notas[i]->setText(notas.join(QLatin1Char('\n')));
        // An empty note is hidden, so it leaves no gap between the tables.
        Notas[i]->setVisible(!notas.isEmpty());
        QFont negrito = font();
        negrito.setBold(true);
        largura = std::max(largura, MostraTabelaEscrita(w, t, negrito));
    }
    // The sentences wrap at the widest table, so they never widen the window.
    for (QLabel* l : {LblA, LblB, LblVeredito, LblAvisos, Titulos[0], Titulos[1], Notas[0], Notas[1]})
        LarguraFixa(l, std::max(largura, 300));

    // The contour chart on the screen surface, drawn as the PNG and PDF draw it.
    contornos_ = Dados_Contornos(d.c, Nivel(), Nome(true), Nome(false), unidade, idioma_);
    PicContornos->GaranteImagem();
    // The image persists between calls, so the previous contours must go before the new ones are
    // drawn.
    PicContornos->Cls();
    {
        // The block ends the painter before the repaint is requested.
        QPainter pintor(&PicContornos->Imagem());
        pintor.setRenderHint(QPainter::Antialiasing);
        // An inch has 1440 twips, so this product is pixels per inch: 1/15 pixel per twip gives
        // 96.
        SuperficiePintor superficie(pintor, 1440.0 * PixelsPorTwip(), FonteEquivalente("MS Sans Serif", 8.25, true),
                                    QColor(Qt::black));
        falha_ = Desenha_Contornos(superficie, contornos_);
    }
    PicContornos->update();
    // Comes last because it depends on the label and table sizes settled above.
    CabeNaTela(*this, *AreaComparacao);
}

void JanelaComparacao::Copia() {
    // The button is disabled without data, but this slot can also be called directly; the
    // clipboard is then left as it was.
    if (!dados_) return;
    QGuiApplication::clipboard()->setText(Q(Texto_Tabulado(escritos_)));
}

}  // namespace orv
