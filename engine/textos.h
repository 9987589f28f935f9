// Every text the user reads, in one place: a line per text (or per language) with its English and
// Portuguese forms side by side (the window, its dialogs, the details, the report, the messages),
// then the texts that read the same whichever language is chosen. GUI-free, so the window, the
// report and the command-line tool take the same words. "&" marks a menu accelerator; "%1".."%9"
// a value.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "graficos.h"
#include "idioma.h"
#include "resultado.h"
#include "verossimilhanca.h"

namespace orv::textos {

// ---- Main window: the Refresh button and the labels, by control ----
inline constexpr Texto Graf{"Refresh", "Atualizar"};
// In a pair the first string is the English form and the second the Portuguese. Both have the same
// type, so a swapped pair would still compile and only show on the screen.
inline constexpr Texto LblTitulo{"Title:", "Título:"};
// The two leading blanks are part of the caption in both languages, here and in the next three
// labels; they set these lines in from the edge.
inline constexpr Texto LblBeta{"  Shape parameter:", "  Fator de forma:"};
inline constexpr Texto LblVC{"  Characteristic life:", "  Vida Característica:"};
inline constexpr Texto LblPearson{"  Pearson coeficient:", "  Coefic. de Pearson:"};
inline constexpr Texto LblTempo{"  Period (Start/finish):", "  Período (Início/fim):"};
// The three life periods, in the order a product passes through them. In Weibull terms a shape
// below 1 means a falling failure rate, a shape of 1 a constant rate and a shape above 1 a rising
// rate.
inline constexpr Texto LblInfancia{"Early", "Infância"};
inline constexpr Texto LblUtil{"Constant", "Vida útil"};
inline constexpr Texto LblVelhice{"Wear-out", "Velhice"};
// The sample is counted in units, not in rows: a row with quantity 5 stands for five of them.
// AmostraMenorQueLinhas has the words for a sample smaller than the units listed.
inline constexpr Texto Lblamostra{"Sample size:", "Tam. amostra:"};
// This is the time before which no failure is expected, written δ in the details. It has to lie
// below the first failure; VidaMinimaAcima has the words for the other case.
inline constexpr Texto LblVidaMin{"Minimum Life:", "Vida mínima:"};
inline constexpr Texto LblGarantia{"Guarantee:", "Garantia:"};
inline constexpr Texto LblVida{"Specified life:", "Vida prevista:"};
inline constexpr Texto LblEsp{"Nominal", "Esperado"};
inline constexpr Texto LblLI{"Lower Limit", "Limite Inf."};
inline constexpr Texto LblLS{"Upper Limit", "Limite Sup."};
// The caption for limits from the rank bounds. Legenda_Sobrevivencia falls back to it when the run
// is neither Weibayes nor marked as having Fisher limits.
inline constexpr Texto LblSobrev{"Survivor probability:", "Probabilidade de Sobrevivencia:"};
// The same caption when the limits come from the fit's Fisher matrix (inspection data have no ranks).
inline constexpr Texto LblSobrevFisher{"Survivor probability (Fisher limits):",
                                       "Probabilidade de Sobrevivencia (limites de Fisher):"};
// And for Weibayes, whose rows have a one-sided lower limit at the run's level (%1) and no upper one.
inline constexpr Texto LblSobrevWeibayes{"Survivor probability (lower limit one-sided, %1):",
                                         "Prob. de Sobrevivencia (limite inf. unilateral, %1):"};
inline constexpr Texto TituloSemEscolha{"Maximum likelihood only", "Só máxima verossimilhança"};
inline constexpr Texto LblUnidade{"Unit:", "Unidade:"};

// ---- Main window: the grid's quantity and from columns, their headers and tool tips ----
inline constexpr Texto GradeQuantidade{"Qty", "Quant."};
// The row messages quote this header by name ("From %2", "Desde %2" in LinhaDesdeInvalido and
// LinhaDesdeNaoAbaixo), so a new caption here has to be carried into them too.
inline constexpr Texto GradeDesde{"From", "Desde"};
// The tool tips of the time and label headers, whose captions are the design's.
inline constexpr Texto DicaTempo{
    "Time: when the unit failed, or when it was suspended (taken off test, or still running at the end), in the "
    "study's unit",
    "Tempo: quando a unidade falhou, ou quando foi suspensa (retirada do ensaio, ou ainda funcionando no fim), na "
    "unidade do estudo"};
// SUSP is something the user types as data, so it is the same word in both languages and must not
// be translated along with the rest of the tip.
inline constexpr Texto DicaRotulo{"Label: SUSP marks a suspension (a unit that had not failed by that time); any other text "
                                  "is a note on a failure",
                                  "Rótulo: SUSP marca uma suspensão (uma unidade que não tinha falhado até esse tempo); "
                                  "qualquer outro texto é uma nota sobre uma falha"};
// The blank case matters for plain lists of times: each row then counts as one unit.
// LinhaQuantidadeInvalida answers a quantity that is typed but is not a whole number in range.
inline constexpr Texto DicaQuantidade{"Units the row stands for, a whole number (blank = 1)",
                                      "Unidades que a linha representa, um número inteiro (em branco = 1)"};
// From and the time enclose the failure: From 100 with time 200 says that it happened somewhere
// between the two. Blank and 0 are different entries: blank makes the time exact, while 0 opens an
// interval that starts at 0.
inline constexpr Texto DicaDesde{
    "Failure found at an inspection: the last time the unit was seen working (0 = failed by the first "
    "inspection; blank = exact time)",
    "Falha achada numa inspeção: o último tempo em que a unidade foi vista funcionando (0 = já falhada na "
    "primeira inspeção; em branco = tempo exato)"};

// ---- Main window: tool tips of the toolbar's buttons, by key ----
inline constexpr Texto DicaNew{"New Statistics", "Nova Estatística"};
inline constexpr Texto DicaOpen{"Open file", "Abrir arquivo"};
inline constexpr Texto DicaSave{"Save file", "Salvar arquivo"};
inline constexpr Texto DicaDelRow{"Delete Rows", "Apagar linhas"};
inline constexpr Texto DicaCopy{"Copy Graphics/Table", "Copiar Gráfico/Tabela"};
inline constexpr Texto DicaPaste{"Paste Table", "Colar Tabela"};
inline constexpr Texto DicaPrint{"Print report", "Imprimir relatório"};
inline constexpr Texto DicaOneGraf{"View the graphics selected", "Ver gráfico selecionado"};
inline constexpr Texto DicaFourGraf{"View all graphics", "Ver todos os gráficos"};
inline constexpr Texto DicaHelp{"About Orvanta", "Sobre o Orvanta"};

// ---- Main window: menus and menu items, in menu order ----
inline constexpr Texto MnArquivo{"&File", "&Arquivo"};
// Within the File menu each accelerator letter is used once per language, FuComparar included. In
// Portuguese "Imprimir" has I, so "Importar" takes m, and "Salvar como" takes c beside "Salvar" on
// S. A new item needs a letter that is free in both languages.
inline constexpr Texto FuNew{"&New", "&Novo"};
inline constexpr Texto FuOpen{"&Open", "&Abrir"};
inline constexpr Texto FuImport{"&Import...", "I&mportar..."};
inline constexpr Texto FuSave{"&Save", "&Salvar"};
inline constexpr Texto FuSaveAs{"Save &as", "Salvar &como"};
inline constexpr Texto FuPreview{"Print Pre&view...", "&Visualizar impressão..."};
inline constexpr Texto FuPrint{"&Print", "&Imprimir"};
inline constexpr Texto FuExit{"E&xit", "Sai&r"};
inline constexpr Texto MnEdit{"&Edit", "&Editar"};
inline constexpr Texto FuDelRow{"&Cut rows", "&Excluir linhas"};
inline constexpr Texto FuCopyGraf{"Copy &Graphic", "Copiar &Grafico"};
inline constexpr Texto FuCopyTable{"Copy &Table", "Copiar &Tabela"};
inline constexpr Texto FuPaste{"&Paste rows", "Co&lar linhas"};
// The bar's own letters must differ as well: in Portuguese "Editar" holds E and "Exibir" takes x,
// "Formatar" holds F and "Ferramentas" takes r, "Arquivo" holds A and "Ajuda" takes u.
inline constexpr Texto MnView{"&View", "E&xibir"};
// The order is that of EntradasGraficos: survivor curve, Weibull paper, histogram, hazard
// function. An index means the same chart in both lists only as long as they are reordered
// together.
inline constexpr Texto FuTipo[] = {
    {"&Survivor curve", "Curva de &Sobrevivencia"},
    {"&Weibull paper", "Papel de &Weibull"},
    {"&Histogram", "&Histograma"},
    {"Ha&zard function", "&Taxa de falhas"},
};
inline constexpr Texto FuDetalhes{"&Analysis details...", "&Detalhes da análise..."};
inline constexpr Texto MnIdioma{"&Language", "&Idioma"};
// English first, Portuguese second, the same order as in EntradasIdioma, so that one index stands
// for the same language in the menu and in the selector.
inline constexpr Texto FuIdioma[] = {
    {"&English", "&Inglês"},
    {"&Portuguese", "&Português"},
};
inline constexpr Texto MnFormat{"For&mat", "&Formatar"};
inline constexpr Texto FuEscalas{"&Graphics", "&Graficos"};
inline constexpr Texto MnHelp{"&Help", "Aj&uda"};
inline constexpr Texto FuHelp{"&About Orvanta", "&Sobre o Orvanta"};

// ---- Main window: questions and messages ----
inline constexpr Texto CalcularComoLidas{"Calculate with the rows as read?", "Calcular com as linhas como foram lidas?"};
inline constexpr Texto BotaoCalcular{"Calculate", "Calcular"};
inline constexpr Texto Cancelar{"Cancel", "Cancelar"};
// Before Close, Exit, New, Open or Import drop a study changed since it was opened, saved or
// calculated. %1 the study's file name.
inline constexpr Texto SalvarAlteracoesEm{"Do you want to save the changes to the study \"%1\"?",
                                          "Deseja salvar as alterações no estudo \"%1\"?"};
// A new study has no file name yet, so this question has no placeholder; SalvarAlteracoesEm is the
// form that names the file.
inline constexpr Texto SalvarAlteracoesNovo{"Do you want to save the changes to the new study?",
                                            "Deseja salvar as alterações no novo estudo?"};
inline constexpr Texto AlteracoesPerdidas{"Your changes will be lost if you don't save them.",
                                          "Se não salvar, as alterações serão perdidas."};
inline constexpr Texto BotaoSalvar{"Save", "Salvar"};
inline constexpr Texto BotaoDescartar{"Discard", "Descartar"};
inline constexpr Texto ErroGravacao{"Error writing the file", "Erro ao gravar o arquivo"};
// The Import dialog's filter, in the form "description|pattern|...".
inline constexpr Texto FiltroTabelas{"Data tables (*.csv *.tsv)|*.csv;*.tsv|All files (*.*)|*.*",
                                     "Tabelas de dados (*.csv *.tsv)|*.csv;*.tsv|Todos os arquivos (*.*)|*.*"};

// The captions of the Import and Compare file dialogs, and Compare's filter.
inline constexpr Texto TituloImportar{"Import a data table (CSV or TSV)", "Importar uma tabela de dados (CSV ou TSV)"};
inline constexpr Texto TituloCompararCom{"Compare with a study (B)", "Comparar com um estudo (B)"};
// Descriptions and patterns alternate between the bars, so a translation may change the
// descriptions only. The patterns *.orv and *.* are equal in both languages, and an entry added to
// one language must be added to the other to keep their positions the same.
inline constexpr Texto FiltroComparar{"Studies (*.orv)|*.orv|All files (*.*)|*.*",
                                      "Estudos (*.orv)|*.orv|Todos os arquivos (*.*)|*.*"};

// ---- The rows Calc does not read as typed ----
inline constexpr Texto LinhasNaoLidas{"Calc does not read these rows as typed:",
                                      "O cálculo não lê estas linhas como foram digitadas:"};
// A prefix for one of the reasons below, hence the blank at its end: row 7 with the text abc reads
// "Row 7: abc is not a number, skipped".
inline constexpr Texto LinhaNumero{"Row %1: ", "Linha %1: "};
inline constexpr Texto RotuloSemTempo{"label %1 without a time, skipped", "rótulo %1 sem tempo, ignorada"};
inline constexpr Texto NaoNumero{"%1 is not a number, skipped", "%1 não é um número, ignorada"};
// Kept apart from NaoNumero: here the text does have the form of a number, but its size is beyond
// what can be held, so telling the user that it is no number would mislead.
inline constexpr Texto ForaDoAlcance{"%1 is too large or too small a number, skipped",
                                     "%1 é um número grande ou pequeno demais, ignorada"};
// Zero falls under this text as well as negative times: the Weibull fit works with the logarithm
// of the time, which needs a value above 0.
inline constexpr Texto NaoPositivo{"%1 is not above 0, skipped", "%1 não é maior que 0, ignorada"};
// The one reason of this group in which the row is not skipped: it stays in the calculation with
// the value %2 in place of the typed %1, so the user should compare the two.
inline constexpr Texto LidoComo{"%1 read as %2", "%1 lido como %2"};
// For exactly one row left out of the list; MaisLinhas takes 2 or more. Both have %1, so the
// caller can fill either one with the same count.
inline constexpr Texto MaisUmaLinha{"... and %1 more row.", "... e mais %1 linha."};
inline constexpr Texto MaisLinhas{"... and %1 more rows.", "... e mais %1 linhas."};

// ---- What a report of field data summarises ----
inline constexpr Texto ResumoLinhas{"%1 rows of %2 units listed; sample size %3 units",
                                    "%1 linhas com %2 unidades listadas; tamanho da amostra %3 unidades"};

// ---- What the survival limits are, under the survival rows (window and report) ----
inline constexpr Texto LimitesPorPostos{"Limits: two-sided 90 %, from the rank bounds of the failures",
                                        "Limites: bilaterais de 90 %, dos limites dos postos das falhas"};
// Frase_Limites fills %1 with the level and its percent sign, such as "90 %". The rank and Fisher
// sentences have no placeholder: their two-sided 90 % is part of the wording and has to be edited
// here if those limits ever use another level.
inline constexpr Texto LimitesPorWeibayes{
    "Limits: lower only, one-sided %1, from the line of η's lower bound (dashed on the Weibull paper)",
    "Limites: só o inferior, unilateral de %1, da reta do limite inferior de η (tracejada no papel de Weibull)"};
// The legend of that dashed line on the Weibull paper.
inline constexpr Texto LegendaEtaInferior{"η lower bound, %1 one-sided", "limite inferior de η, %1 unilateral"};
// A rank needs the failures in order of time. A failure found at an inspection is known only to
// lie between two times, and where such intervals overlap there is no order, so the limits come
// from the likelihood fit instead.
inline constexpr Texto LimitesPorFisher{
    "Limits: two-sided 90 %, Fisher-matrix bounds of the maximum-likelihood fit (inspection data have no ranks)",
    "Limites: bilaterais de 90 %, da matriz de Fisher do ajuste de máxima verossimilhança (dados de inspeção não têm postos)"};

// ---- The start of every sample-size refusal (the reasons' words are at the end) ----
inline constexpr Texto AmostraInvalida{"Invalid Sample size", "Tam. da amostra invalido"};

// ---- Threshold dialog ----
inline constexpr Texto PearsonAtual{"Actual Pearson Coefficient:", "Coeficiente de Pearson atual:"};
inline constexpr Texto TestarPeriodos{"To test the existence of more than one period of life.",
                                      "Testar a existencia de mais de um período de vida."};
inline constexpr Texto PearsonRecomendado{
    "The recommended Pearson Coefficient to determinate the periods of life is > 98%",
    "O valor recomendado do Coeficiente de Pearson  para a determinação dos períodos de vida e de > 98%"};
// The direction matters: the Pearson coefficient measures how closely the points follow a straight
// line, so a lower threshold asks for less straightness and makes a split into periods easier to
// accept.
inline constexpr Texto PearsonDiminuir{
    "When the program can not find more than one period of life, you may decrease this value.",
    "Caso o programa não esteja conseguindo determinar os períodos de vida, você poderá diminuir este valor."};
inline constexpr Texto PearsonPergunta{"Pearson Coefficient ( 0 a 100%) ?", "Coeficiente de Pearson ( 0 a 100%) ?"};
// The dialog asks for a percentage. A '%' that is followed by a blank, a bracket or the end of the
// text is left alone by Preenche, so these texts would survive being filled.
inline constexpr Texto PearsonForaDaFaixa{"Pearson Coefficient must between 0% and 100%",
                                          "Coeficiente de Pearson deve estar entre 0% e 100%"};

// ---- Estimation-method dialog ----
inline constexpr Texto EscolhaMetodo{"SELECT THE ESTIMATION METHOD", "SELECIONE O MÉTODO DE CALCULO"};
// Graphic (median-rank) method, maximum likelihood, Weibayes. The entries carry no key, so their
// position is all that tells them apart: inserting one in the middle moves the index of those
// after it.
inline constexpr Texto OpMetodo[] = {
    {"Graphics method estimation", "Estimação através de técnicas gráficas (Posto mediano)"},
    {"Maximum verisimilitude method estimation", "Estimadores de máxima verossimilhança - E.M.V."},
    {"Weibayes", "Weibayes"},
};
// Weibayes takes the shape as given and estimates the characteristic life alone, which is why this
// method needs an extra entry that the other two do not.
inline constexpr Texto FormaWeibayes{"Shape β:", "Forma β:"};
// Zero is refused as well as negative values: the estimate raises times to the power β and then
// takes the root 1/β, which does not exist for 0. WeibayesFormaInvalida words the same rule for a
// run.
inline constexpr Texto FormaWeibayesInvalida{"The Weibayes shape β must be a number above 0.",
                                             "A forma β do Weibayes deve ser um número acima de 0."};

// ---- Chart options dialog (and the report's chart titles they share) ----
inline constexpr Texto SobrevivenciaTaxaFalhas{"Survivor Curve / Hazard Function",
                                               "Curva de Sobrevivencia / Taxa de Falhas"};
// In English this differs from EscalaFinal by one capital letter, but the Portuguese words are
// different ("Escalas:" and "Final:"), so the two cannot be merged.
inline constexpr Texto EscalaFinalCurvas{"Final Scale:", "Escalas:"};
inline constexpr Texto HistogramaFrequencia{"Frequency Histogram", "Histograma de Frequencia"};
inline constexpr Texto ValorMinimo{"Minimum value:", "Valor mínimo:"};
inline constexpr Texto ValorMaximo{"Maximum value:", "Valor máximo:"};
inline constexpr Texto NumeroClasses{"Number of clusters:", "Número de classes:"};
inline constexpr Texto Amplitude{"Amplitude", "Amplitude"};
// On this paper the time axis is logarithmic and the other axis is ln(-ln(1-F)), so a Weibull
// distribution becomes a straight line of slope β. A logarithmic axis cannot start at 0, so the
// initial scale below needs a value above it.
inline constexpr Texto PapelWeibull{"Weibull paper", "Papel de Weibull"};
inline constexpr Texto EscalaInicial{"Initial scale:", "Início:"};
inline constexpr Texto EscalaFinal{"Final scale:", "Final:"};
inline constexpr Texto MostraLimites{"Show Confidence limits", "Exibir o Intervalo de Confiança"};
inline constexpr Texto Cores{"Colors", "Cores"};
inline constexpr Texto CorFundo{"Back color:", "Segundo Plano:"};
inline constexpr Texto CorEixos{"Lines / Text:", "Eixos / Texto:"};
inline constexpr Texto CorCurva{"Curve:", "Curva:"};
inline constexpr Texto CorBarras{"Bars:", "Barras:"};

// ---- Contour chart of two studies compared ----
inline constexpr Texto ContornoBeta{"Shape parameter β", "Fator de forma β"};
inline constexpr Texto ContornoEta{"Characteristic life η", "Vida característica η"};
inline constexpr Texto ContornoNivel{"Likelihood contours at ", "Contornos de verossimilhança a "};  // the level and " %" follow
// The blank at the start lets it be put straight after another text, as an addition to that text
// rather than a message of its own.
inline constexpr Texto ContornoAusente{" (no contour found)", " (contorno não encontrado)"};

// ---- Printed report and print preview ----
inline constexpr Texto CurvaSobrevivencia{"Survivor Curve", "Curva de Sobrevivencia"};
// Headings have texts of their own because the FuTipo entries for the same charts contain the "&"
// of a menu accelerator, which does not belong on paper.
inline constexpr Texto TaxaFalhas{"Hazard function", "Taxa de Falhas"};
inline constexpr Texto Conclusao{"  Conclusion:", "  Conclusão:"};
inline constexpr Texto TituloPaginaDetalhes{"ORVANTA - Analysis details", "ORVANTA - Detalhes da análise"};
inline constexpr Texto VisualizarImpressao{"Print Preview", "Visualizar impressão"};
inline constexpr Texto PaginaDetalhes{"Details page", "Página de detalhes"};
// Given β 2, 3 failures, a lower bound of 850 and a level of "90 %", this reads "Weibayes: β 2
// given, 3 failures, η ≥ 850 (90 % one-sided)". The level has to bring its own percent sign.
inline constexpr Texto LinhaWeibayes{"Weibayes: β %1 given, %2 failures, η ≥ %3 (%4 one-sided)",
                                     "Weibayes: β %1 dado, %2 falhas, η ≥ %3 (%4 unilateral)"};

// ---- Analysis-details window ----
inline constexpr Texto TituloDetalhes{"Analysis details", "Detalhes da análise"};
// Two-sided, so the part left outside is shared between both ends: at 90 % each bound has 5 %
// beyond it. The Weibayes table uses a one-sided level instead, and the two must not be mixed.
inline constexpr Texto NivelConfianca{"Confidence level (two-sided):", "Nível de confiança (bilateral):"};
inline constexpr Texto VidaBPara{"B-life at", "Vida B para"};
inline constexpr Texto UsarMelhorVidaMinima{"Use the best minimum life", "Usar a melhor vida mínima"};
inline constexpr Texto Copiar{"Copy", "Copiar"};
inline constexpr Texto Fechar{"Close", "Fechar"};
// A fragment without a capital or a full stop, to be joined to the name of the entry it is about.
// Users type percentages, while ConfiancaFora speaks of the same level as a fraction between 0 and
// 1.
inline constexpr Texto PercentualInvalido{"not a percentage between 0 and 100", "não é uma porcentagem entre 0 e 100"};

// ---- Analysis details: what they are of and what they show ----
inline constexpr Texto TamanhoAmostra{"Sample size:", "Tamanho da amostra:"};
inline constexpr Texto VidaMinimaDelta{"Minimum life (δ):", "Vida mínima (δ):"};
// With a minimum life of 100 and η 500, 63.2 % have failed by time 600, not 500. B-lives and the
// mean life already include the 100, so adding it to them again would be wrong.
inline constexpr Texto UsaEstaVidaMinima{
    "Every fit below uses this minimum life: η is measured from it; B-lives and the mean life are times that include "
    "it.",
    "Todos os ajustes abaixo usam esta vida mínima: η é medido a partir dela; as vidas B e a vida média são tempos "
    "que a incluem."};
// This and the next three sentences are alternatives, one for each kind of result in the main
// window. The asterisk named here has to agree with the mark used in the table of methods.
inline constexpr Texto MostraRegressao{"The main window shows the rank regression on Y (marked *).",
                                       "A janela principal mostra a regressão em Y (marcada com *)."};
inline constexpr Texto MostraVerossimilhanca{
    "The main window shows the maximum-likelihood fit (marked *).",
    "A janela principal mostra o ajuste de máxima verossimilhança (marcado com *)."};
// No asterisk is mentioned because the Weibayes fit has a table of its own, the last one, instead
// of a row among the estimation methods.
inline constexpr Texto MostraWeibayes{
    "The main window shows the Weibayes fit, with the shape given (its table is the last one).",
    "A janela principal mostra o ajuste Weibayes, com a forma dada (sua tabela é a última)."};
// With a split there are several lines in the main window and one fit per method here, so the
// numbers are not expected to agree; this sentence tells the reader why.
inline constexpr Texto MostraPeriodos{
    "The main window shows the failures split into life periods; these details fit all failures as one population.",
    "A janela principal mostra as falhas divididas em períodos de vida; estes detalhes ajustam todas as falhas como "
    "uma só população."};

// ---- Analysis details: the tables ----
inline constexpr Texto MetodosEstimacao{"Estimation methods (all failures)", "Métodos de estimação (todas as falhas)"};
inline constexpr Texto NomeMetodo{"Method", "Método"};
// A higher value means a better fit, but only between fits of the same data. The
// maximum-likelihood row has the highest value by definition, apart from rounding.
inline constexpr Texto LogVerossimilhanca{"Log-likelihood", "Log-verossimilhança"};
// Regression on Y minimises the vertical distances of the points on the Weibull paper and
// regression on X the horizontal ones. The shape from X is the shape from Y divided by r²: with
// 1.92 on Y and r² 0.96 it is 2.00, so the two agree only for points on a perfect line.
inline constexpr Texto RegressaoY{"Rank regression on Y", "Regressão em Y"};
inline constexpr Texto RegressaoX{"Rank regression on X", "Regressão em X"};
inline constexpr Texto MaximaVerossimilhanca{"Maximum likelihood", "Máxima verossimilhança"};
// This caption also explains the short forms LR and RV that the column headings below use, so they
// have to change together. The level in %1 must include its percent sign, since the text has none.
inline constexpr Texto LimitesAjuste{
    "Bounds of the maximum-likelihood fit, two-sided %1 (Fisher matrix; LR: likelihood ratio)",
    "Limites do ajuste de máxima verossimilhança, bilaterais a %1 (matriz de Fisher; RV: razão de verossimilhança)"};
inline constexpr Texto Parametro{"Parameter", "Parâmetro"};
inline constexpr Texto Estimativa{"Estimate", "Estimativa"};
// Fisher bounds come from the curvature of the likelihood at its maximum, by way of the inverse of
// the information matrix. When that matrix has no inverse, MatrizSingular gives the reason for the
// missing values.
inline constexpr Texto FisherInferior{"Fisher lower", "Fisher inf."};
inline constexpr Texto FisherSuperior{"Fisher upper", "Fisher sup."};
// Likelihood-ratio bounds are the points where the profile likelihood has dropped to the level
// asked for. It may stay above that level on one side, so unlike an estimate such a bound can be
// absent for a valid fit.
inline constexpr Texto RazaoInferior{"LR lower", "RV inf."};
inline constexpr Texto RazaoSuperior{"LR upper", "RV sup."};
// The cell of a likelihood-ratio bound that does not exist: the interval is open on that side.
inline constexpr Texto LimiteNenhum{"none", "nenhum"};
inline constexpr Texto BetaForma{"β (shape)", "β (forma)"};
inline constexpr Texto EtaEscala{"η (scale)", "η (escala)"};
inline constexpr Texto LimitesFisher{"Fisher bounds", "Limites de Fisher"};
inline constexpr Texto LimitesRazaoBeta{"β, LR bounds", "β, limites de RV"};
inline constexpr Texto LimitesRazaoEta{"η, LR bounds", "η, limites de RV"};
inline constexpr Texto VidasB{"B-lives", "Vidas B"};
// Begins with a colon because it continues the heading "B-lives". As an example, with η 1000, β 2
// and no minimum life, B10 is 1000 times the square root of -ln(0.9), about 325: by then 10 % have
// failed.
inline constexpr Texto VidasBExplicadas{
    ": time by which the given percentage has failed (Fisher bounds, two-sided %1)",
    ": tempo em que a porcentagem indicada já falhou (limites de Fisher, bilaterais a %1)"};
inline constexpr Texto Vida{"Life", "Vida"};
inline constexpr Texto Inferior{"Lower", "Inferior"};
inline constexpr Texto Superior{"Upper", "Superior"};
// Same English words as LimitesFisher, but the Portuguese starts with a small letter, for use
// inside a line of text; as a heading the other one is needed.
inline constexpr Texto NotaLimitesFisher{"Fisher bounds", "limites de Fisher"};
inline constexpr Texto OutrosResultados{"Other results", "Outros resultados"};
inline constexpr Texto Resultado{"Result", "Resultado"};
inline constexpr Texto Valor{"Value", "Valor"};
// For a Weibull distribution the mean is δ + η·Γ(1 + 1/β). With δ 0, η 1000 and β 2 that is about
// 886, so it is not the same as the characteristic life.
inline constexpr Texto VidaMediaVerossimilhanca{"Mean life (maximum likelihood)", "Vida média (máxima verossimilhança)"};
inline constexpr Texto VidaMedia{"Mean life", "Vida média"};
// "Best" is judged here by how straight the points lie once the minimum life is taken off their
// times. RetaMelhorEmZero covers the case in which 0 already gives the straightest line.
inline constexpr Texto MelhorVidaMinimaReta{"Best minimum life (straightest line)",
                                            "Melhor vida mínima (pontos mais alinhados)"};
inline constexpr Texto MelhorVidaMinima{"Best minimum life", "Melhor vida mínima"};
// One-sided, unlike the tables before it: a one-sided lower bound at 95 % corresponds to the lower
// end of a two-sided 90 % interval, so equal percentages in the two tables do not mean equal
// bounds.
inline constexpr Texto TabelaWeibayes{"Weibayes, shape given (lower bounds one-sided at %1)",
                                      "Weibayes, forma dada (limites inferiores unilaterais a %1)"};
inline constexpr Texto BetaDado{"β (given)", "β (dado)"};
inline constexpr Texto FalhasContadas{"Failures", "Falhas"};
inline constexpr Texto NivelUnilateral{"Confidence level (one-sided)", "Nível de confiança (unilateral)"};
inline constexpr Texto EtaWeibayes{"η (scale)", "η (escala)"};
// With one failure assumed, η is the value at which the expected number of failures over the whole
// test is 1. The chance of then seeing none is exp(-1), or 36.8 %, and the rest, 63.2 %, is the
// confidence in η as a lower bound.
inline constexpr Texto NotaSemFalhas{
    "With no failure, one is assumed: η is then itself a lower bound at 63.2 %.",
    "Sem falhas, supõe-se uma: η é então ele mesmo um limite inferior a 63,2 %."};

// ---- Tools > Test plan: the demonstration test plan (the dialog, and orvanta-cli plan in English) ----
inline constexpr Texto MnFerramentas{"&Tools", "Fe&rramentas"};
inline constexpr Texto FuPlano{"&Test plan...", "&Plano de ensaio..."};
inline constexpr Texto TituloPlano{"Test plan", "Plano de ensaio"};
// A unit run for X survives with probability R to the power (X/T)^β, and the plan asks that at
// most K failures have a probability of no more than 1 - C. For R 0.9, C 0.9, K 0 and X equal to T
// that means ln(0.1)/ln(0.9) = 21.9, so 22 units; with β 2 and X twice T it is 5.5, so 6 units.
inline constexpr Texto PlanoExplicado{
    "The units, or the test time, needed to show a reliability at a mission time with a confidence when the Weibull "
    "shape is known and at most K units may fail (the parametric binomial plan).",
    "As unidades, ou o tempo de ensaio, necessários para demonstrar uma confiabilidade num tempo de missão com uma "
    "confiança, conhecida a forma de Weibull e admitidas no máximo K falhas (o plano binomial paramétrico)."};
// The symbols β, R, T, C, X, N and K in these labels are the names the messages below use, so a
// renamed symbol has to be changed in both places.
inline constexpr Texto PlanoForma{"Shape parameter β:", "Fator de forma β:"};
inline constexpr Texto PlanoConfiabilidade{"Reliability R:", "Confiabilidade R:"};
inline constexpr Texto PlanoMissao{"at the mission time T:", "no tempo de missão T:"};
inline constexpr Texto PlanoConfianca{"Confidence C:", "Confiança C:"};
// X and N are the two ways to state the plan: with the time per unit given the units are worked
// out, and with the units given the time is.
inline constexpr Texto PlanoDadoTempo{"Each unit runs X:", "Cada unidade funciona X:"};
inline constexpr Texto PlanoDadoUnidades{"Units on test N:", "Unidades em ensaio N:"};
inline constexpr Texto PlanoFalhas{"Failures allowed K:", "Falhas permitidas K:"};
inline constexpr Texto PlanoIncompleto{"Type β, R, T, C, and X or N.", "Digite β, R, T, C, e X ou N."};
// %1 is the symbol of the entry, giving for instance "T must be a number above 0".
inline constexpr Texto DeveSerAcimaDeZero{"%1 must be a number above 0", "%1 deve ser um número acima de 0"};
// Both ends are excluded. A reliability or a confidence of exactly 1 could not be shown by any
// finite test. The entry is a fraction, not a percentage, and the example is written with each
// language's own decimal mark.
inline constexpr Texto DeveSerEntreZeroEUm{"%1 must be a number between 0 and 1, such as 0.9",
                                           "%1 deve ser um número entre 0 e 1, como 0,9"};
inline constexpr Texto DeveSerInteiroPositivo{"%1 must be a whole number, 1 or more",
                                              "%1 deve ser um número inteiro, 1 ou mais"};
// Zero is a valid answer for the failures allowed, as in a test that passes only if nothing fails;
// the number of units, by contrast, has to be at least 1.
inline constexpr Texto DeveSerInteiroNaoNegativo{"%1 must be a whole number, 0 or more",
                                                 "%1 deve ser um número inteiro, 0 ou mais"};
// If as many failures were allowed as there are units, the test would pass whatever happened and
// would show nothing about reliability.
inline constexpr Texto FalhasMenosQueUnidades{"K must be fewer than N", "K deve ser menor que N"};
// A longer test helps because the units needed fall with (X/T)^β. The 10^15 is written out here
// and in TrocaSemUnidades, so the static_assert at LimiteUnidades does not watch over these two
// texts.
inline constexpr Texto SemPlanoUnidades{"No plan: more than 10^15 units would be needed; try a longer test time",
                                        "Sem plano: mais de 10^15 unidades seriam necessárias; tente um ensaio mais longo"};
// The counterpart for a plan in which the units are given and the time is sought: with a small β
// the root 1/β can take the time beyond what a floating-point number holds.
inline constexpr Texto SemPlanoTempo{"No plan: the test time needed cannot be represented",
                                     "Sem plano: o tempo de ensaio necessário não pode ser representado"};
inline constexpr Texto SemPlanoNumerico{"No plan: the answer cannot be computed for numbers this large",
                                        "Sem plano: a resposta não pode ser calculada para números tão grandes"};
// Different from SemPlanoNumerico: there the numbers are too large to compute with, while here the
// search ran and ended before it reached an answer.
inline constexpr Texto SemPlanoBusca{"No plan: the search for the answer stopped without reaching it",
                                     "Sem plano: a busca da resposta parou sem alcançá-la"};
inline constexpr Texto PlanoCabecalho{"Demonstration test plan (parametric binomial, Weibull shape known)",
                                      "Plano de ensaio de demonstração (binomial paramétrico, forma de Weibull conhecida)"};
inline constexpr Texto PlanoLinhaForma{"Shape parameter:", "Fator de forma:"};
inline constexpr Texto PlanoLinhaConfiabilidade{"Reliability to show:", "Confiabilidade a demonstrar:"};
// Fills the value side of the reliability line, since a reliability means nothing without its
// time: 0.9 and 1000 give "0.9 at the mission time 1000".
inline constexpr Texto PlanoNaMissao{"%1 at the mission time %2", "%1 no tempo de missão %2"};
inline constexpr Texto PlanoLinhaConfianca{"Confidence:", "Confiança:"};
inline constexpr Texto PlanoLinhaFalhas{"Failures allowed:", "Falhas permitidas:"};
inline constexpr Texto PlanoLinhaTempo{"Test time per unit:", "Tempo de ensaio por unidade:"};
inline constexpr Texto PlanoLinhaNecessarias{"Units needed:", "Unidades necessárias:"};
inline constexpr Texto PlanoLinhaEmEnsaio{"Units on test:", "Unidades em ensaio:"};
// The "Test" sentences are for plans whose answer is the number of units, the "Run" sentences for
// those whose answer is the time. Each kind has a form for a single unit.
inline constexpr Texto EnsaieUnidades{"Test %1 units for %2 each.", "Ensaie %1 unidades por %2 cada uma."};
inline constexpr Texto EnsaieUmaUnidade{"Test %1 unit for %2 each.", "Ensaie %1 unidade por %2."};
inline constexpr Texto FuncioneCada{"Run each of the %1 units for %2.", "Faça cada uma das %1 unidades funcionar %2."};
// Here %1 is the time, because the single unit is not counted in words; in the three sentences
// above %1 is the number of units and %2 the time. The list of values cannot be shared with them.
inline constexpr Texto FuncioneUma{"Run the unit for %1.", "Faça a unidade funcionar %1."};
// The three conclusions are for K equal to 0, to 1, and to 2 or more. In all of them %1 is the
// reliability, %2 the mission time and %3 the confidence.
inline constexpr Texto ConclusaoNenhuma{
    "If none fails, the test shows a reliability of at least %1 at %2 with %3 confidence.",
    "Se nenhuma falhar, o ensaio demonstra uma confiabilidade de pelo menos %1 em %2 com %3 de confiança."};
inline constexpr Texto ConclusaoUma{
    "If at most 1 fails, the test shows a reliability of at least %1 at %2 with %3 confidence.",
    "Se no máximo 1 falhar, o ensaio demonstra uma confiabilidade de pelo menos %1 em %2 com %3 de confiança."};
// K is the fourth value rather than the first, so one list of four values serves all three
// conclusions: Preenche puts in only the values a text refers to, and the other two do not mention
// %4.
inline constexpr Texto ConclusaoVarias{
    "If at most %4 fail, the test shows a reliability of at least %1 at %2 with %3 confidence.",
    "Se no máximo %4 falharem, o ensaio demonstra uma confiabilidade de pelo menos %1 em %2 com %3 de confiança."};
inline constexpr Texto TrocaTitulo{"Units needed against the test time per unit (%1 failures allowed)",
                                   "Unidades necessárias contra o tempo de ensaio por unidade (%1 falhas permitidas)"};
// The form for K equal to 1, without a placeholder. K equal to 0 goes with the plural form above,
// which then reads "0 failures allowed".
inline constexpr Texto TrocaTituloUma{"Units needed against the test time per unit (1 failure allowed)",
                                      "Unidades necessárias contra o tempo de ensaio por unidade (1 falha permitida)"};
inline constexpr Texto TrocaTempo{"Test time", "Tempo de ensaio"};
// The test time divided by the mission time: a row at 2 runs each unit for twice the mission time.
inline constexpr Texto TrocaMultiplo{"Multiple of the mission time", "Múltiplo do tempo de missão"};
// Units multiplied by the time of each. In the example at PlanoExplicado 22 units for one mission
// time make 22 and 6 units for two make 12, so with a shape above 1 fewer units on a longer test
// also cost less time in total; below 1 it turns round.
inline constexpr Texto TrocaTotal{"Total test time", "Tempo total de ensaio"};
inline constexpr Texto TrocaSemUnidades{"A row without units: more than 10^15 units would be needed.",
                                        "Linha sem unidades: mais de 10^15 unidades seriam necessárias."};
// A second reason for an empty cell, which has to be told apart from TrocaSemUnidades: that row
// needs too many units, while this one has no computed answer at all.
inline constexpr Texto TrocaSemCalculo{"A row without units: the answer cannot be computed for its numbers.",
                                       "Linha sem unidades: a resposta não pode ser calculada para os seus números."};

// ---- File > Compare with: two studies compared (the window, and orvanta-cli compare in English) ----
inline constexpr Texto FuComparar{"Compare &with...", "Com&parar com..."};
inline constexpr Texto TituloComparacao{"Two studies compared", "Dois estudos comparados"};
inline constexpr Texto ComparacaoCabecalho{"Two studies compared by maximum likelihood",
                                           "Dois estudos comparados por máxima verossimilhança"};
inline constexpr Texto EstudoNaComparacao{"%1: %2 (%3), minimum life %4", "%1: %2 (%3), vida mínima %4"};
// TituloCompararCom asks for study B, so when the comparison is started from the window its own
// study is A.
inline constexpr Texto EstudoNaJanela{"the study in the window", "o estudo da janela"};
inline constexpr Texto SemTitulo{"untitled", "sem título"};
// One level serves both results, so the chart and the verdict are read at the same confidence.
inline constexpr Texto NivelVeredito{"Level of the verdict and the contours:", "Nível do veredito e dos contornos:"};
// With different minimum lives two equal values of η do not mean equal lives: η 500 above a
// minimum life of 100 is reached at time 600, and above 0 at time 500.
inline constexpr Texto AjustesComparados{"Maximum-likelihood fits (η measured from each study's minimum life)",
                                         "Ajustes de máxima verossimilhança (η medido a partir da vida mínima de cada estudo)"};
inline constexpr Texto Ajuste{"Fit", "Ajuste"};
// The forms are equal because the symbol needs no translation and the unit comes in as %1, in the
// words the study uses.
inline constexpr Texto EtaComUnidade{"η (%1)", "η (%1)"};
inline constexpr Texto Falhas{"Failures", "Falhas"};
inline constexpr Texto Unidades{"Units", "Unidades"};
// The pooled fit treats the rows of both studies as one sample, with a single shape and a single
// characteristic life.
inline constexpr Texto AjusteConjunto{"A and B pooled", "A e B juntos"};
// The one-shape fit shares β and leaves each study its own η, so its two rows, A and B, show the
// same shape and may differ in scale.
inline constexpr Texto FormaComumA{"One shape: A", "Uma forma: A"};
inline constexpr Texto FormaComumB{"One shape: B", "Uma forma: B"};
// They have to be set against the sum of the separate fits, not against either one: with -50.1 for
// A and -60.2 for B, a pooled value is compared with -110.3.
inline constexpr Texto NotaConjunto{"The pooled and the one-shape log-likelihoods are those of both studies together.",
                                    "As log-verossimilhanças do ajuste conjunto e do de uma forma são as dos dois estudos juntos."};
// The statistic is twice the log-likelihood lost by the simpler fit. If the separate fits sum to
// -110.3 and the pooled fit has -113.5, it is 6.4.
inline constexpr Texto TestesRazao{"Likelihood-ratio tests", "Testes da razão de verossimilhança"};
inline constexpr Texto Teste{"Test", "Teste"};
inline constexpr Texto Estatistica{"Statistic", "Estatística"};
// The number of parameters the simpler fit gives up. Separate fits have four, the pooled fit two
// and the one-shape fit three, which makes 2 degrees of freedom for the first test and 1 for the
// second.
inline constexpr Texto GrausLiberdade{"Degrees of freedom", "Graus de liberdade"};
// The chance of a statistic at least this large if the simpler fit were true, by the chi-square
// distribution. A statistic of 6.4 with 2 degrees of freedom gives exp(-3.2), about 0.041, which
// is significant at 95 % confidence but not at 99 %.
inline constexpr Texto ValorP{"p-value", "valor p"};
inline constexpr Texto TesteUmaPopulacao{"One population (pooled against separate fits)",
                                         "Uma população (conjunto contra ajustes separados)"};
inline constexpr Texto TesteMesmaForma{"One shape (common β against separate fits)",
                                       "Uma forma (β comum contra ajustes separados)"};
// The percent sign is in the text here, so %1 must be a bare number such as 95. Preenche keeps
// that second '%' because a blank follows it.
inline constexpr Texto VereditoNoNivel{"Verdict at %1 % confidence: %2", "Veredito a %1 % de confiança: %2"};
// It says that the data show no difference, not that the two populations are equal: with few
// failures even a large difference may go unnoticed.
inline constexpr Texto VereditoUmaPopulacao{"no significant difference: both studies fit one Weibull population",
                                            "nenhuma diferença significativa: os dois estudos cabem numa só população de Weibull"};
inline constexpr Texto VereditoEscalas{"the characteristic lives differ; the shapes do not differ significantly",
                                       "as vidas características diferem; as formas não diferem significativamente"};
inline constexpr Texto VereditoFormas{"the shapes differ", "as formas diferem"};
// Not the same as finding no difference: when one of the fits is missing there is no statistic to
// judge.
inline constexpr Texto VereditoIndeterminado{"no verdict: a fit could not be made", "sem veredito: um ajuste não pôde ser feito"};
// This and the next text start with a blank because they are added to the end of a verdict.
inline constexpr Texto VivePorMaisB{" (B lives longer)", " (B vive mais)"};
inline constexpr Texto VivePorMaisA{" (A lives longer)", " (A vive mais)"};
// Nothing is converted: 100 in hours and 100 in days count as the same time, so the reader has to
// judge whether the comparison makes sense.
inline constexpr Texto UnidadesDiferem{"The studies' time units differ (A: %1, B: %2); their times are compared as numbers.",
                                       "As unidades de tempo dos estudos diferem (A: %1, B: %2); os tempos são comparados como números."};
inline constexpr Texto VidasMinimasDiferem{
    "The studies' minimum lives differ (A: %1, B: %2); each study's times are taken above its own.",
    "As vidas mínimas dos estudos diferem (A: %1, B: %2); os tempos de cada estudo são tomados acima da sua."};
// Goes before the row messages when two studies are involved, because a row number alone would not
// say which study it belongs to.
inline constexpr Texto EstudoLinhasNaoLidas{"Study %1: ", "Estudo %1: "};
inline constexpr Texto EstudoNaoComparavel{"Study %1 cannot be compared", "O estudo %1 não pode ser comparado"};
// %1 is the letter of the study and %2 the reason. The words in MotivosAjuste start with a small
// letter and have no full stop, so they can follow the colon here and in the next two messages.
inline constexpr Texto EstudoSemAjuste{"Study %1 cannot be fitted by maximum likelihood: %2",
                                       "O estudo %1 não pode ser ajustado por máxima verossimilhança: %2"};
inline constexpr Texto ConjuntoSemAjuste{"The pooled fit of both studies could not be made: %1",
                                         "O ajuste conjunto dos dois estudos não pôde ser feito: %1"};
inline constexpr Texto FormaComumSemAjuste{"The one-shape fit of both studies could not be made: %1",
                                           "O ajuste de uma forma dos dois estudos não pôde ser feito: %1"};
inline constexpr Texto ContornosNaoDesenhados{"The contour chart stopped: %1", "O gráfico de contornos parou: %1"};

// ---- The same in either language ----
// Main window: the selectors' entries and tool tips, Calc, the copy button's entries, the grid.
inline constexpr const char* EntradasIdioma[] = {"English       (Inglês)", "Portuguese (Português)"};
// Each entry holds both languages, with blanks to line up the second one, so the list stays as it
// is when the language changes. The order must remain that of FuTipo.
inline constexpr const char* EntradasGraficos[] = {
    "Survivor Curve    (Curva de Sobreviv.)", "Weibull Paper     (Papel de Weibull)",
    "Histogram           (Histograma)", "Hazard Function  (Taxa de falhas)"};
// Messages refer to this button by its caption, as in "Calc does not read these rows as typed", so
// the two have to agree.
inline constexpr const char* CmdCalc = "Calc";
inline constexpr const char* DicaCalc = "Calculate the Statistic";
inline constexpr const char* DicaIdioma = "Language";
inline constexpr const char* DicaGraficos = "Select Graphic";
inline constexpr const char* CopiaGrafico = "Copy Graphics";
inline constexpr const char* CopiaTabela = "Copy Table";
// The blank in front is part of the header; UnidadeInicial below has the same letters without it,
// and the two cannot stand in for each other.
inline constexpr const char* GradeTempo = " Hs";
inline constexpr const char* GradeOcorrencia = "Ocorr.";
inline constexpr const char* UnidadeInicial = "Hs";
inline constexpr const char* TituloErro = "ERROR";
// Has the same form as FiltroTabelas: description and pattern separated by bars. The entries after
// the bars are patterns for matching file names and not words to translate.
inline constexpr const char* FiltroEstudos = "Arquivos de Dados (*.ORV)|*.orv|Todos os arquivos (*.*)|*.*";
inline constexpr const char* ErroLeitura = "Erro ao ler o arquivo";
// The most units a study holds, as messages write it.
inline constexpr const char* LimiteUnidades = "10^15";
// The text cannot be derived from the number, so this stops the build if MaxUnidades changes while
// the words stay behind. The limit is below 2^53, so whole numbers up to it are exact in double
// precision too.
static_assert(MaxUnidades == 1'000'000'000'000'000, "LimiteUnidades writes MaxUnidades");
// Dialogs: the method dialog's caption before its first showing, the threshold dialog's error
// title, the chart options' title and messages.
inline constexpr const char* MetodoAUtilizar = "MÉTODO DE CALCULO A SER UTILIZADO ?";
inline constexpr const char* TituloErroPearson = "ERRO";
inline constexpr const char* FormatarGraficos = "Formatar gráficos";
// Ends with a line break because the name of the place with the wrong scale goes on the next line.
inline constexpr const char* EscalasIncorretas = "ERROR: Incorrect Scales in\r\n";
inline constexpr const char* RecomendaDecadas = "We recomend to use maximum\r\n5 evolutions in Weibull paper.";
// The print dialog, its PDF file and the report's heading.
inline constexpr const char* TituloImprimir = "Imprimir";
inline constexpr const char* Impressora = "Impressora:";
inline constexpr const char* TamanhoPapel = "Tamanho do Papel:";
inline constexpr const char* NumeroCopias = "Número de Cópias:";
inline constexpr const char* IncluirDetalhes = "Incluir página de detalhes";
inline constexpr const char* PapelCarta = "Carta, 8 1/2 x 11 pol.";
inline constexpr const char* PapelLegal = "Válido, 8 1/2 x 14 pol. ";
inline constexpr const char* PapelA4 = "A4, 210 x 297 mm";
inline constexpr const char* PapelFolio = "Folio, 8 1/2 x 13 pol.";
// Written differently from the other filters: the pattern stands in brackets and there is no bar,
// so it does not fit where the "description|pattern" form is expected.
inline constexpr const char* FiltroPdf = "PDF (*.pdf)";
inline constexpr const char* NomeRelatorio = "relatorio";
// A complete sentence for the print command. CodigoFalha has a member with the same name, whose
// words in TextoFalha are a short fragment for the details.
inline constexpr const char* SemCalculo = "Não foi localizado nenhum cálculo para ser Imprimido";
inline constexpr const char* TituloRelatorio = "ORVANTA";
// The About box ("%1".."%5": major, minor and revision numbers, the word size, the system).
inline constexpr const char* AnaliseConfiabilidade = "Análise de Confiabilidade";
inline constexpr const char* SobreOrvanta = "About Orvanta %1.%2";
// Shares the numbering with SobreOrvanta, so one list of five values fills both texts: 2, 0, 1, 64
// and Linux give "Version: 2.0.1 for 64 - bit Linux", and the other uses only the first two.
inline constexpr const char* LinhaVersao = "Version: %1.%2.%3 for %4 - bit %5";
inline constexpr const char* InfoSistema = "&System Info...";
inline constexpr const char* SemInfoSistema = "System Information Is Unavailable At This Time";

}  // namespace orv::textos

namespace orv {

// ---- The words of a likelihood fit's reason (MotivoAjuste, by its order) ----
namespace textos {
// The position of an entry is the value of its MotivoAjuste member, and TextoFalha below indexes
// the array that way. A new member needs its words at the same position, since a shift would
// attach the wrong reason to a failure without any compile error.
inline constexpr Texto MotivosAjuste[] = {
    {"converged", "convergiu"},
    {"a time, interval or quantity is not usable", "um tempo, intervalo ou quantidade não é utilizável"},
    {"no failures: the likelihood keeps rising as the characteristic life grows",
     "nenhuma falha: a verossimilhança continua a subir conforme a vida característica cresce"},
    {"no interior maximum: the likelihood keeps rising as the shape grows (every failure fits one instant)",
     "sem máximo interior: a verossimilhança continua a subir conforme a forma cresce (todas as falhas num instante)"},
    {"no interior maximum: the likelihood keeps rising as the shape falls to 0",
     "sem máximo interior: a verossimilhança continua a subir conforme a forma cai a 0"},
    {"no interior maximum: the characteristic life runs off with no maximum",
     "sem máximo interior: a vida característica foge sem máximo"},
    {"every row is at one time: the shape cannot be estimated",
     "todas as linhas estão num mesmo tempo: a forma não pode ser estimada"},
    {"the fit did not converge within its iteration limit",
     "o ajuste não convergiu dentro do seu limite de iterações"},
};
}  // namespace textos

// ---- The words of every failure code: a refused run, a file not read or written, the settings,
// a part of the details without a value. "%1", "%2": the failure's values in order. ----
constexpr Texto TextoFalha(CodigoFalha codigo) {
    using C = CodigoFalha;
    // Returns the text with its placeholders still in it; the caller fills them, for example with
    // Preenche. There is no default branch, so a compiler that checks switches over enumerations
    // can warn about a new code without words.
    switch (codigo) {
        case C::SemTempos: return {"No failure times in the grid", "Nenhum tempo de falha na tabela"};
        // Starts with a small letter because AmostraInvalida comes before it, as it does before
        // the next two reasons.
        case C::AmostraMenorQueUm: return {"it must be from 1 to %1 units", "deve ser de 1 a %1 unidades"};
        case C::AmostraDemais:
            return {"%1 is above %2, the most units the program analyses",
                    "%1 passa de %2, o máximo de unidades que o programa analisa"};
        // Rows with quantities 3 and 5 list 8 units, so a sample size of 7 contradicts the grid.
        case C::AmostraMenorQueLinhas:
            return {"%1 is below the %2 units of the rows with a time; every unit listed belongs to the sample",
                    "%1 é menor que as %2 unidades das linhas com tempo; cada unidade listada faz parte da amostra"};
        // Equality is refused too: the fit uses the logarithm of the time less the minimum life,
        // and for a failure exactly at the minimum life that would be the logarithm of 0.
        case C::VidaMinimaAcima: return {"Minimum Life >= First Fault", "Vida mínima >= Primeira falha"};
        case C::FalhasInsuficientes: return {"Insuficient Fails Number", "Numero de falhas insuficiente"};
        // The slope of the line is divided by the spread of the log times. With equal times that
        // spread is 0, and with nearly equal ones the slope is mostly rounding error.
        case C::TemposIguais:
            return {"No rank regression possible: failure times equal or too close together",
                    "Regressão por postos impossível: tempos das falhas iguais ou muito próximos"};
        // The plot position ln(-ln(1-F)) is infinite at F = 1. The last median rank lies about
        // 0.7/n below 1, and single precision rounds to 1 what is closer than 2^-25, about 3.0e-8;
        // 0.7 divided by that gives the 23 million in the text.
        case C::PostosNoLimite:
            return {"No rank regression possible: a median rank rounds to 1 in single precision (a sample of more "
                    "than about 23 million units)",
                    "Regressão por postos impossível: um posto mediano arredonda para 1 em precisão simples (uma "
                    "amostra de mais de cerca de 23 milhões de unidades)"};
        // The range is part of the words, here and in VerossimilhancaFora, with a decimal comma in
        // Portuguese. If the range changes, both places need the new numbers.
        case C::VerossimilhancaForaDoIntervalo:
            return {"Maximum likelihood estimate outside the range 0.001 to 30",
                    "Estimativa de máxima verossimilhança fora do intervalo de 0,001 a 30"};
        case C::VerossimilhancaDadosInvalidos:
            return {"No maximum likelihood estimate: a time, interval or quantity cannot be used",
                    "Sem estimativa de máxima verossimilhança: um tempo, intervalo ou quantidade não pode ser usado"};
        // When the failures can all lie at one instant, a larger shape packs the distribution more
        // tightly around it and raises the likelihood each time, so there is no best value to
        // report.
        case C::VerossimilhancaFormaSemLimite:
            return {"No maximum likelihood estimate: the likelihood keeps rising as the shape grows without bound "
                    "(the failures fit one instant)",
                    "Sem estimativa de máxima verossimilhança: a verossimilhança continua a subir conforme a forma "
                    "cresce sem limite (as falhas cabem num instante)"};
        case C::VerossimilhancaFormaAZero:
            return {"No maximum likelihood estimate: the likelihood keeps rising as the shape falls towards 0",
                    "Sem estimativa de máxima verossimilhança: a verossimilhança continua a subir conforme a forma "
                    "cai a 0"};
        case C::VerossimilhancaVidaSemLimite:
            return {"No maximum likelihood estimate: the characteristic life runs off to 0 or infinity with no maximum",
                    "Sem estimativa de máxima verossimilhança: a vida característica foge para 0 ou infinito sem "
                    "máximo"};
        // An example is a single inspection at 500 that finds 3 units failed and 7 working. The
        // data then fix only the share failed by 500, and for any β there is an η that gives this
        // share exactly.
        case C::VerossimilhancaUmSoTempo:
            return {"No maximum likelihood estimate: every row is at one time, so any shape fits as well (a flat "
                    "ridge)",
                    "Sem estimativa de máxima verossimilhança: todas as linhas estão num mesmo tempo, e qualquer forma "
                    "se ajusta igualmente bem (uma crista plana)"};
        case C::VerossimilhancaSemConvergencia:
            return {"No maximum likelihood estimate: the fit did not converge within its iteration limit",
                    "Sem estimativa de máxima verossimilhança: o ajuste não convergiu dentro do seu limite de "
                    "iterações"};
        case C::VerossimilhancaVidaGrande:
            return {"Maximum likelihood estimate of the characteristic life too large to represent",
                    "Estimativa de máxima verossimilhança da vida característica grande demais para ser representada"};
        // %1 is the row, %2 the text as typed and %3 the upper limit. The row messages keep the
        // row number in %1.
        case C::LinhaQuantidadeInvalida:
            return {"Row %1: the quantity %2 is not a whole number from 1 to %3",
                    "Linha %1: a quantidade %2 não é um número inteiro de 1 a %3"};
        case C::LinhaDesdeInvalido:
            return {"Row %1: From %2 is not a number of 0 or more", "Linha %1: Desde %2 não é um número de 0 ou mais"};
        // A suspended unit was still working at its time, so there is no failure for a From time
        // to enclose.
        case C::LinhaDesdeEmSuspensao:
            return {"Row %1: a suspension has no From time (only a failure found at an inspection has one)",
                    "Linha %1: uma suspensão não tem Desde (só uma falha achada em inspeção tem)"};
        // From equal to the time is refused as well: the interval would be empty and have
        // probability 0, and its logarithm would make the whole likelihood minus infinity.
        case C::LinhaDesdeNaoAbaixo:
            return {"Row %1: From %2 is not below the time %3", "Linha %1: Desde %2 não é menor que o tempo %3"};
        // Both of the other methods put the failures in order of time to give them ranks, and
        // failures known only by an interval do not have such an order.
        case C::IntervalosSoVerossimilhanca:
            return {"Failures found at inspections (rows with a From time) are fitted by maximum likelihood only: "
                    "no median-rank regression and no split into life periods",
                    "Falhas achadas em inspeção (linhas com Desde) só se ajustam por máxima verossimilhança: "
                    "sem regressão por postos medianos nem divisão em períodos de vida"};
        case C::WeibayesFormaInvalida:
            return {"Weibayes needs a shape parameter above 0", "Weibayes precisa de um fator de forma acima de 0"};
        // Weibayes takes the root 1/β at the end, so a very small shape turns an ordinary sum into
        // a huge power: at β 0.001 a ratio of 10 already becomes 10^1000, beyond double precision.
        case C::WeibayesImpossivel:
            return {"No Weibayes estimate: the characteristic life is too large to represent",
                    "Sem estimativa Weibayes: a vida característica é grande demais para ser representada"};
        // Not a fault in the data: the user stopped the run, and the same rows may be calculated
        // again.
        case C::CalculoCancelado: return {"Calc cancelled", "Cálculo cancelado"};
        case C::WeibayesNumerico:
            return {"No Weibayes estimate: the lower bound on the characteristic life cannot be computed for so many "
                    "failures",
                    "Sem estimativa Weibayes: o limite inferior da vida característica não pode ser calculado para "
                    "tantas falhas"};

        // Files and the settings: the file layer's reasons are English, so these are too.
        case C::ArquivoNaoLido: return {"%1", "%1"};
        // The limit comes in as %1 together with its unit, since the text names none.
        case C::EstudoGrande:
            return {"the file is larger than %1: not a study file", "the file is larger than %1: not a study file"};
        case C::EstudoTerminaCedo: return {"the file ends early, after line %1", "the file ends early, after line %1"};
        case C::EstudoLinhaBinaria:
            return {"line %1 holds binary data: not a study file", "line %1 holds binary data: not a study file"};
        case C::EstudoLinhaLonga:
            return {"line %1 is longer than %2: not a study file", "line %1 is longer than %2: not a study file"};
        case C::EstudoAmostraIlegivel:
            return {"the sample size on line %1 is out of range", "the sample size on line %1 is out of range"};
        case C::EstudoLinhasIlegiveis:
            return {"the number of rows on line %1 is out of range", "the number of rows on line %1 is out of range"};
        case C::EstudoLinhasAlemDaContagem:
            return {"line %3 is a grid row past the %2 rows that line %1 counts: the count is wrong",
                    "line %3 is a grid row past the %2 rows that line %1 counts: the count is wrong"};
        case C::EstudoLimiteIlegivel:
            return {"the Pearson threshold on line %1 is out of range", "the Pearson threshold on line %1 is out of range"};
        case C::EstudoClassesIlegiveis:
            return {"the number of classes on line %1 is out of range", "the number of classes on line %1 is out of range"};
        case C::EstudoMarcaWeibayes:
            return {"line %1 is not the line a Weibayes study holds there", "line %1 is not the line a Weibayes study holds there"};
        case C::EstudoFormaIlegivel:
            return {"the Weibayes shape on line %1 is not a number above 0",
                    "the Weibayes shape on line %1 is not a number above 0"};
        // Worded apart from EstudoGrande because a study read from standard input has no file to
        // speak of.
        case C::EntradaPadraoGrande:
            return {"standard input: larger than %1, not a study", "standard input: larger than %1, not a study"};
        case C::EntradaPadraoIlegivel: return {"standard input could not be read", "standard input could not be read"};
        // From here to TabelaSemLinhas the reasons concern an imported data table, and unlike
        // those of study files they have a Portuguese form.
        case C::TabelaGrande:
            return {"the file is larger than %1: not a data table", "o arquivo passa de %1: não é uma tabela de dados"};
        // Only the time column is required. The names in the first line decide what each column
        // means, so without them the numbers could not be assigned.
        case C::TabelaSemCabecalho:
            return {"the first line must name the columns: time, and optionally state, qty, from",
                    "a primeira linha deve nomear as colunas: tempo e, se houver, estado, quant, desde"};
        case C::TabelaColunaDesconhecida:
            return {"the column \"%1\" is none of time, state, qty, from",
                    "a coluna \"%1\" não é tempo, estado, quant nem desde"};
        case C::TabelaColunaRepetida: return {"the column \"%1\" is named twice", "a coluna \"%1\" aparece duas vezes"};
        case C::TabelaSemColunaTempo: return {"the first line names no time column", "a primeira linha não nomeia a coluna tempo"};
        case C::TabelaCamposDemais:
            return {"line %1: more fields than the first line names", "linha %1: mais campos do que a primeira linha nomeia"};
        case C::TabelaAspasAbertas: return {"line %1: a quoted field is not closed", "linha %1: um campo entre aspas não foi fechado"};
        // The decimal point is asked for in Portuguese too, although that language writes a comma:
        // in a comma-separated table "1,5" would be split into two fields.
        case C::TabelaTempoInvalido:
            return {"line %1: the time \"%2\" is not a number above 0 (digits with a decimal point, no thousands separator)",
                    "linha %1: o tempo \"%2\" não é um número maior que 0 (algarismos com ponto decimal, sem separador de milhar)"};
        case C::TabelaEstadoInvalido:
            return {"line %1: the state \"%2\" is neither F (failed) nor S (suspended)",
                    "linha %1: o estado \"%2\" não é F (falha) nem S (suspensão)"};
        case C::TabelaQuantidadeInvalida:
            return {"line %1: the quantity \"%2\" is not a whole number from 1 to %3",
                    "linha %1: a quantidade \"%2\" não é um número inteiro de 1 a %3"};
        // The total is kept over the rows, so the line named is the one at which it passes the
        // limit. The quantity on that line may be perfectly valid by itself.
        case C::TabelaUnidadesDemais:
            return {"line %1: the units of the rows up to this line pass %2, the most a study holds",
                    "linha %1: as unidades das linhas até esta passam de %2, o máximo que um estudo comporta"};
        // 0 is allowed and the time itself is not, the same rule as for the From column of the
        // grid.
        case C::TabelaDesdeInvalido:
            return {"line %1: from \"%2\" is not a number from 0 up to below the time (digits with a decimal point)",
                    "linha %1: desde \"%2\" não é um número de 0 até abaixo do tempo (algarismos com ponto decimal)"};
        case C::TabelaSuspensaoComDesde:
            return {"line %1: a suspension has no from time (only a failure found at an inspection)",
                    "linha %1: uma suspensão não tem tempo desde (só uma falha achada numa inspeção)"};
        // The heading line does not count as a data row, so a file with nothing but column names
        // ends here.
        case C::TabelaSemLinhas: return {"the file holds no data row", "o arquivo não tem nenhuma linha de dados"};
        // The whole message arrives as the value, so there is nothing to translate. Preenche does
        // not look inside values, and a path that happens to contain "%1" stays intact.
        case C::ArquivoNaoGravado: return {"%1", "%1"};
        case C::EstudoAmostraNaoGravavel:
            return {"the sample size \"%1\" cannot be written: a study holds a whole number of units up to %2",
                    "the sample size \"%1\" cannot be written: a study holds a whole number of units up to %2"};
        // The writing side of EstudoLinhaLonga: a longer line would be rejected when the study is
        // opened again, so the reason is given before saving. The same holds for
        // EstudoGrandeDemais and EstudoGrande.
        case C::EstudoLinhaLongaDemais:
            return {"line %1 would be longer than the %2 a study line may hold",
                    "line %1 would be longer than the %2 a study line may hold"};
        case C::EstudoGrandeDemais:
            return {"the study would be larger than the %1 a study file may hold",
                    "the study would be larger than the %1 a study file may hold"};
        case C::ConfiguracoesIncompletas:
            return {"%1 lacks a field or holds an index out of range", "%1 lacks a field or holds an index out of range"};
        case C::ConfiguracoesPastaLonga:
            return {"the data folder is too long for %1", "the data folder is too long for %1"};

        // From here on the texts are short fragments that explain why a part of the details has no
        // value. Several repeat a refusal above in fewer words, such as TemposSemReta for
        // TemposIguais, and should keep the same meaning.
        case C::PoucasFalhas: return {"fewer than two failures", "menos de duas falhas"};
        case C::SemCalculo: return {"no analysis run", "nenhum cálculo feito"};
        case C::TemposSemReta:
            return {"failure times equal or too close for a line", "tempos das falhas iguais ou muito próximos para uma reta"};
        case C::PostoUm:
            return {"a median rank rounds to 1 in single precision", "um posto mediano arredonda para 1 em precisão simples"};
        case C::VerossimilhancaFora:
            return {"maximum likelihood estimate outside the range 0.001 to 30",
                    "estimativa de máxima verossimilhança fora do intervalo de 0,001 a 30"};
        // These six take their words from MotivosAjuste, so a likelihood fit gives the same reason
        // in the details as elsewhere. The cast is there because the array is indexed by the
        // number of the enumerator.
        case C::AjusteDadosInvalidos: return textos::MotivosAjuste[static_cast<int>(MotivoAjuste::DadosInvalidos)];
        case C::AjusteFormaSemLimite: return textos::MotivosAjuste[static_cast<int>(MotivoAjuste::FormaSemLimite)];
        case C::AjusteFormaAZero: return textos::MotivosAjuste[static_cast<int>(MotivoAjuste::FormaTendeAZero)];
        case C::AjusteVidaSemLimite: return textos::MotivosAjuste[static_cast<int>(MotivoAjuste::VidaSemLimite)];
        case C::AjusteUmSoTempo: return textos::MotivosAjuste[static_cast<int>(MotivoAjuste::UmSoTempo)];
        case C::AjusteSemConvergencia: return textos::MotivosAjuste[static_cast<int>(MotivoAjuste::SemConvergencia)];
        case C::VidaCaracteristicaGrandeDemais:
            return {"characteristic life too large to represent", "vida característica grande demais para ser representada"};
        // Fisher bounds need the inverse of this matrix, and a singular matrix has none. The
        // estimates themselves may still be valid.
        case C::MatrizSingular: return {"information matrix is singular", "matriz de informação singular"};
        // Both ends are excluded: a level of 1 would need infinitely wide bounds, and a level of 0
        // would leave no interval at all.
        case C::ConfiancaFora: return {"confidence level outside (0, 1)", "nível de confiança fora de (0, 1)"};
        case C::LimiteRazaoAusente:
            return {"likelihood-ratio bound not found", "limite da razão de verossimilhança não encontrado"};
        // A result rather than a failed search: the data do not limit the parameter on this side.
        // LimiteRazaoInterrompido covers a search that ran out of steps, after which nothing is
        // known about the bound.
        case C::LimiteRazaoAberto:
            return {"no bound on this side: the profile likelihood stays above the level, so the interval is open there",
                    "nenhum limite deste lado: a verossimilhança perfilada fica acima do nível, e o intervalo é aberto ali"};
        case C::LimiteRazaoInterrompido:
            return {"the search for the bound stopped at its step limit without finding it",
                    "a busca do limite parou no seu limite de passos sem encontrá-lo"};
        case C::LogVerossimilhancaInfinita: return {"log-likelihood not finite", "log-verossimilhança não finita"};
        case C::TempoAbaixoVidaMinima:
            return {"a time is not above the minimum life", "um tempo não está acima da vida mínima"};
        case C::TempoListadoNaoPositivo: return {"a listed time is not above 0", "um tempo da lista não está acima de 0"};
        // No improvement is possible by taking a minimum life off the times, so there is no
        // separate value to show or to adopt.
        case C::RetaMelhorEmZero:
            return {"the line is straightest at a minimum life of 0", "os pontos ficam mais alinhados com vida mínima 0"};
        case C::LimiteGrandeDemais: return {"bound too large to represent", "limite grande demais para ser representado"};
        case C::TempoGrandeDemais: return {"time too large to represent", "tempo grande demais para ser representado"};
        // The factor Γ(1 + 1/β) grows very fast as the shape falls: at β 0.01 it is 100!, about
        // 9·10^157, and at β 0.005 it is 200!, beyond double precision, even where η itself is
        // moderate.
        case C::VidaMediaGrandeDemais:
            return {"mean life too large to represent", "vida média grande demais para ser representada"};
        case C::FalhaNumerica: return {"numerical failure", "falha numérica"};
        case C::RegressaoSemLimites: return {"no bounds for a rank regression", "uma regressão de postos não tem limites"};
        case C::SemPostosInspecao:
            return {"failures found at inspections have no ranks", "falhas achadas em inspeção não têm postos"};
    }
    // Reached only by a value that has no case above, such as a number cast to the enumeration; it
    // also gives the function a result on every path.
    return {"unknown failure", "falha desconhecida"};
}

// What the survival limits of an analysis are: the window and the report show it under the
// survival rows.
constexpr Texto TextoLimites(LimitesSobrevivencia limites) {
    // Anything other than Fisher gets the rank sentence. The Weibayes sentence cannot come from
    // here, since it needs the results and the level; with a calculated analysis at hand, call
    // Frase_Limites, which checks for that case first.
    return limites == LimitesSobrevivencia::Fisher ? textos::LimitesPorFisher : textos::LimitesPorPostos;
}

// The same for a calculated analysis, in one language, with Weibayes' one-sided level: the
// sentence, the survival table's caption and the dashed line's legend.
std::string Frase_Limites(const ResultadosAjuste& r, const OpcoesCalculo& o, Idioma idioma);
// Makes the same choice as Frase_Limites, Weibayes first and then Fisher or ranks, so the caption
// and the sentence under the table describe the same limits. A new kind of limit must be added to
// both.
std::string Legenda_Sobrevivencia(const ResultadosAjuste& r, const OpcoesCalculo& o, Idioma idioma);
// Takes no results and so cannot tell whether the line exists; call it only for an analysis whose
// EtaInferior is above 0.
std::string Legenda_Eta_Inferior(const OpcoesCalculo& o, Idioma idioma);


}  // namespace orv
