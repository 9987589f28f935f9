// The main window `Orv6`: input boxes, data grid, result table, survival block, chart area,
// toolbar and menus; Calc and Refresh; the interface language. Controls carry the design's
// names, as members and as object names.
#pragma once

#include <QImage>
#include <QList>
#include <QMainWindow>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "analise.h"
#include "estudo.h"
#include "fluxo.h"
#include "geometria.h"
#include "apresentador.h"
#include "areagrafico.h"
#include "grade.h"
#include "graficos.h"
#include "linha.h"
#include "resultado.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QToolBar;
class QTranslator;

namespace orv {

class DialogoPlano;
class JanelaComparacao;
class JanelaDetalhes;

class Orv6 : public QMainWindow {
    Q_OBJECT
public:
    // Works on the given analysis state, which outlives the window. Without a presenter,
    // messages and questions use the real dialogs.
    explicit Orv6(Graficos& g, std::unique_ptr<Apresentador> apresentador = nullptr, QWidget* parent = nullptr);
    ~Orv6() override;

    Graficos& Estado() { return g_; }
    Apresentador& apresentador() { return *apresentador_; }
    void DefineApresentador(std::unique_ptr<Apresentador> apresentador);

    // Draws chart `indiceGrafico` (0 survivor curve, 1 Weibull paper, 2 histogram, 3 hazard
    // function) into the surface's image, in the chart rectangle (twips). Refresh and the
    // four-chart view call it after clearing the surface. The window starts with the chart
    // procedures; tests put a recorder in their place.
    using DesenhoGrafico = std::function<void(AreaGrafico& superficie, int indiceGrafico, const Retangulo& retangulo)>;
    void DefineDesenhoGrafico(DesenhoGrafico desenho) { desenho_ = std::move(desenho); }

    // A calculation is available exactly while Refresh is enabled.
    bool CalculoDisponivel() const;
    // The study differs from the one last opened, imported, saved or calculated (or from New's
    // empty one) in anything Save writes: a box, a grid row, a run option or a chart setting.
    // Empty rows at the end of the grid are no part of it. The caption's [*] follows it.
    bool EstudoAlterado() const;
    // The four-chart view is told by the chart area's width alone.
    bool VistaQuatroGraficos() const;

    // Start-up after the window's load: reads the settings file at `caminhoConfiguracoes` (on any
    // error the defaults are selected and the file is rewritten), then opens the study named by
    // the command line: the process's arguments after the program's name, as the bytes given.
    // The first name is the study ("--" ends the options, of which the program has none); what
    // else is given is ignored and logged. True when the settings were read.
    bool Inicia(const std::string& caminhoConfiguracoes, const std::vector<std::string>& argumentos);
    // Writes the settings file given to Inicia (nothing before Inicia); failures are not reported.
    void Salva_Configuracoes();
    // Loads a study into the window and recalculates a calculated one with its stored options.
    // The path is bytes, kept as they are (a name that is not UTF-8 stays that name); a QString
    // is taken as Qt's file functions take it.
    void Abre_Arquivo(const std::string& caminho);
    void Abre_Arquivo(const QString& caminho);

    // Toolbar button (or separator) by position 1..14, and button by key.
    QAction* BotaoPosicao(int posicao) const;
    QAction* Botao(const QString& chave) const;
    QAction* EntradaCopia(const QString& chave) const;  // "CopyGraf", "CopyTab"

    // The window's running values: the current study file (empty: none; the bytes of its path)
    // and the folder the Open dialog starts in.
    std::string ArquivoAtual;
    std::string DirDados;

    // Controls.
    QToolBar* BFerr;
    QPushButton* cmdCalc;
    QComboBox* cmbLanguage;
    QComboBox* cmbGraphics;
    QLabel *LblInfancia, *LblUtil, *LblVelhice;
    QLabel *LblBeta, *LblVC, *LblPearson, *LblTempo;
    std::array<QLineEdit*, 4> B{}, VC{}, cp{}, Tmp{};  // entries 1..3
    QLabel *SymbB, *SymbVC, *SymbVM;
    std::array<QLabel*, 3> Label1{};
    QLabel *Lblamostra, *LblVidaMin, *LblUnidade, *LblTitulo;
    QLineEdit *TxtAmostra, *VidaMin, *TxtUnidade, *TxtTitul;
    GradeDados* Grade;
    QPushButton* Graf;
    QLabel *LblSobrev = nullptr, *LblEsp = nullptr, *LblLS = nullptr, *LblLI = nullptr;
    QLabel *LblGarantia, *LblVida;
    QLineEdit *TxtGarantia, *TxtProb, *TxtLI, *TxtLS;
    QLineEdit *TxtVida, *TxtProb2, *TxtLI2, *TxtLS2;
    Linha *Line2, *Line3, *Line4, *Line5, *Line6;
    AreaGrafico* PicGraf;

    // Menus.
    QMenu *MnArquivo, *MnEdit, *MnView, *MnIdioma, *MnFormat, *MnFerramentas, *MnHelp;
    QAction *FuNew, *FuOpen, *FuImport, *FuSave, *FuSaveAs, *FuComparar, *FuPreview, *FuPrint, *FuExit;
    QAction *FuDelRow, *FuCopyGraf, *FuCopyTable, *FuPaste;
    std::array<QAction*, 4> FuTipo{};
    QAction* FuDetalhes;
    std::array<QAction*, 2> FuIdioma{};
    QAction* FuEscalas;
    QAction* FuPlano;
    QAction* FuHelp;

public slots:
    // Start-up defaults of the window and the analysis state (no settings file yet).
    void Carrega();

    // Calc: nothing changes when the user cancels at the rows it would not read as typed, or at
    // the method or threshold question.
    void cmdCalc_Click();
    // Reads the grid and the boxes, checks, analyses, keeping the chart scales when told. Asks
    // first when rows would be skipped or read only in part. A failed or refused run leaves no
    // analysis; a row refused is made the grid's current cell. A cancelled question leaves the
    // window as it was.
    void Calcular(bool manterEscalas);
    void Graf_Click() { Atualiza(); }
    // Refresh: the selected chart and the two survival rows.
    void Atualiza();
    void MostraTipoDeLimites();

    void cmbLanguage_Click();
    void FuIdioma_Click(int indice);
    // Selects a language entry; the language is applied even when the entry was selected already.
    void SelecionaIdioma(int indice);
    void cmbGraphics_Click();
    void FuTipo_Click(int indice);
    void SelecionaGrafico(int indice);

    // A toolbar button or an entry of the copy button's menu, by key.
    void BFerr_ButtonClick(const QString& chave);
    void BFerr_ButtonMenuClick(const QString& chave);
    // A command of the toolbar and menus by name ("New", "SaveAs", "CopyTab", "Format", ...),
    // ending quietly at a failure it does not handle; an unknown name does nothing.
    void Executa(const QString& comando);

    // The busy pointer over the main window.
    void Ocupado(bool ocupado);

    // File commands: New, Open, Save, Save As. New, Open and Import first ask whether to save a
    // changed study (EstudoAlterado), and do nothing on Cancel or when that save is not made.
    // Save and Save As return whether the study was written.
    void Novo();
    void Abre();
    // A data table (CSV or TSV) as a new study: its rows in the grid, its file name as the title,
    // its units as the sample size. A table that cannot be read changes nothing.
    void Importa();
    bool Salva();
    bool SalvaComo();
    void Imprime();
    // The report as Print would draw it, in a preview window.
    void VisualizaImpressao();
    // The two views of the chart area.
    void UmGrafico();
    void QuatroGraficos();
    // Chart options from the chart area or the Format menu, then the redraw.
    void MostraOpcoes();
    // The chart area's persistent image to the clipboard as a bitmap.
    void CopiaGrafico();
    void Sobre();
    // The analysis-details window for the last calculation (created on first use, modeless).
    void MostraDetalhes();
    // Tools > Test plan (created on first use, modeless).
    void PlanoEnsaio();
    // File > Compare with: the study in the window against a study file; a message and nothing
    // else when either cannot be read or fitted.
    void ComparaCom();

public:
    // The details window, or null before it was first shown.
    JanelaDetalhes* Detalhes() const { return detalhes_; }
    // The test-plan dialog and the comparison window, or null before their first use.
    DialogoPlano* Plano() const { return plano_; }
    JanelaComparacao* Comparacao() const { return comparacao_; }

protected:
    void closeEvent(QCloseEvent* evento) override;
    // Follows Refresh's enabling: the details and the Print item (and so their keys) are there
    // exactly when a calculation is.
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    // What a Calc may have to put back when the user cancels one of its questions.
    struct RetratoCalculo {
        Graficos g;
        CaixasResultado caixas;
        std::optional<std::vector<PontoDado>> pontos;
        bool calculoDisponivel = false;
        QImage grafico;
    };
    enum class FimCalculo { Feito, Recusado, Cancelado };
    RetratoCalculo Retrata() const;
    void Restaura(const RetratoCalculo& retrato);
    // One Calc run as a command (a refusal shown as its message); a cancelled question puts the
    // window back as `antes` holds it.
    FimCalculo ExecutaCalculo(const EntradaCalculo& entrada, bool manterEscalas, const RetratoCalculo& antes);

    // The question before a changed study is dropped: true when the command may go on (nothing
    // changed, Discard, or Save and the study was written).
    bool PodeDescartarEstudo();
    // The study the window holds now is the one the file or the analysis has.
    void MarcaEstudoLimpo();
    void AtualizaModificado();
    // Title, boxes and options as Save writes them; no grid rows.
    Estudo CabecalhoDaJanela() const;
    // New's work, without the question.
    void LimpaEstudo();
    void DefineTitulo(const QString& titulo);

    EntradaCalculo EntradaDaJanela() const;
    // Tells the rows Calc would skip or read only in part and asks whether to go on; true when
    // there are none or the user goes on.
    bool ConfirmaLeitura(const EntradaCalculo& entrada);
    Resultado<void> CalculaEntrada(const EntradaCalculo& entrada, bool manterEscalas);
    // Open's work: the study into the window, recalculated when it was calculated.
    Resultado<void> AbreEstudo(const std::string& caminho);
    Resultado<void> ImportaTabela(const std::string& caminho, const QString& titulo);
    // Writes the study to `caminho`.
    Resultado<void> GravaArquivo(const std::string& caminho);
    // The study as the window holds it: boxes, grid rows, run options and chart settings.
    Estudo EstudoDaJanela() const;
    void LimpaResultados();
    // The details window shows the last successful calculation, or says there is none.
    void AtualizaDetalhes();
    void EsqueceCalculo();
    void DesenhaQuatroGraficos();
    void DesenhaGraficoTela(AreaGrafico& area, int indice, const Retangulo& r);
    // The window's command runner: the failure a command returns becomes its message here (the
    // design's box for its kind), and anything the command did not foresee ends it quietly, logged.
    template <class F>
    void Comando(F&& comando) {
        if constexpr (std::is_void_v<std::invoke_result_t<F&>>)
            ExecutaComando([&comando]() -> Resultado<void> {
                comando();
                return {};
            });
        else
            ExecutaComando(comando);
    }
    void ExecutaComando(const std::function<Resultado<void>()>& comando);
    // A failure as its message: the two-language ERROR box of the input check and the run, the
    // read and write messages of the study files; anything else goes to the log.
    void MostraFalha(const Falha& falha);

    // One action per command of the table of commands, before the toolbar and the menus take them.
    void CriaAcoes();
    void CriaControles(QWidget* area);
    void CriaBarraFerramentas(QWidget* area);
    void CriaMenus();
    // Puts a control's text in the list the language switch walks; `poe` sets it on the control.
    void Legenda(std::function<void(const QString&)> poe, const Texto& texto);
    void AplicaIdioma(Idioma idioma);
    // Qt's own dialogs (file dialogs, print preview, standard buttons) in the same language: Qt's
    // Portuguese translations installed while Portuguese is chosen.
    void TraduzQt(Idioma idioma);
    CaixasResultado CaixasAtuais() const;
    // The report's data as the window shows it, with its details on demand.
    DadosRelatorio DadosImpressao() const;
    void MostraCaixas(const CaixasResultado& caixas);

    Graficos& g_;
    std::unique_ptr<Apresentador> apresentador_;
    DesenhoGrafico desenho_;
    std::array<QAction*, 15> posicoes_{};
    QList<QAction*> botoes_;         // the toolbar's buttons, each the action of its command
    QList<QAction*> entradasCopia_;  // the copy button's menu
    // Every caption, tool tip and menu text that follows the language, with its text.
    struct TextoControle {
        std::function<void(const QString&)> poe;
        const Texto* texto;
    };
    std::vector<TextoControle> legendas_;
    std::string caminhoConfiguracoes_;
    std::unique_ptr<QTranslator> traducaoQt_;
    bool ocupado_ = false;
    JanelaDetalhes* detalhes_ = nullptr;
    DialogoPlano* plano_ = nullptr;
    JanelaComparacao* comparacao_ = nullptr;
    // ArquivoAtual names a file that could not be read as a study: Save asks for a name rather
    // than replace it.
    bool arquivoNaoLido_ = false;
    // The listed points of the last successful calculation (the record keeps only its failures).
    std::optional<std::vector<PontoDado>> pontosCalculo_;
    // The study as last opened, imported, saved or calculated: its boxes and options, and its
    // grid rows up to the last one with text.
    Estudo cabecalhoLimpo_;
    std::vector<LinhaGrade> linhasLimpas_;
};

}  // namespace orv
