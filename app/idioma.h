// The main window's texts in English and Portuguese: button and label captions, toolbar tool
// tips by position, menu texts. The result-area captions come from the shared legend tables.
#pragma once

#include "legendas.h"
#include "versao.h"

namespace orv {

struct TextoBilingue {
    const char* controle;  // object name of the control, menu or menu item
    const char* ingles;
    const char* portugues;
};

inline constexpr TextoBilingue TextoGraf{"Graf", "Refresh", "Atualizar"};

// Label captions, from the legend tables shared with the report and the command-line tool.
struct LegendaRotulo {
    const char* controle;
    const char* LegendasResultado::*texto;
};

inline constexpr LegendaRotulo LegendasRotulos[] = {
    {"LblTitulo", &LegendasResultado::Titulo},        {"LblBeta", &LegendasResultado::Beta},
    {"LblVC", &LegendasResultado::VC},                {"LblPearson", &LegendasResultado::Pearson},
    {"LblTempo", &LegendasResultado::Tempo},          {"LblInfancia", &LegendasResultado::Infancia},
    {"LblUtil", &LegendasResultado::Util},            {"LblVelhice", &LegendasResultado::Velhice},
    {"Lblamostra", &LegendasResultado::Amostra},      {"LblVidaMin", &LegendasResultado::VidaMin},
    {"LblGarantia", &LegendasResultado::Garantia},    {"LblVida", &LegendasResultado::Vida},
    {"LblEsp", &LegendasResultado::Esperado},         {"LblLI", &LegendasResultado::LimiteInferior},
    {"LblLS", &LegendasResultado::LimiteSuperior},    {"LblSobrev", &LegendasResultado::Sobrevivencia},
    {"LblUnidade", &LegendasResultado::Unidade},
};

// Tool tips of the toolbar `BFerr` by position (1..14; separators have none).
struct DicaPosicao {
    int posicao;
    const char* ingles;
    const char* portugues;
};

inline constexpr DicaPosicao DicasBFerr[] = {
    {1, "New Statistics", "Nova Estatística"},
    {2, "Open file", "Abrir arquivo"},
    {3, "Save file", "Salvar arquivo"},
    {5, "Delete Rows", "Apagar linhas"},
    {6, "Copy Graphics/Table", "Copiar Gráfico/Tabela"},
    {7, "Paste Table", "Colar Tabela"},
    {9, "Print report", "Imprimir relatório"},
    {11, "View the graphics selected", "Ver gráfico selecionado"},
    {12, "View all graphics", "Ver todos os gráficos"},
    {14, "About Orvanta", "Sobre o Orvanta"},
};

// Menus and menu items in menu order.
inline constexpr TextoBilingue TextosMenu[] = {
    {"MnArquivo", "&File", "&Arquivo"},
    {"FuNew", "&New", "&Novo"},
    {"FuOpen", "&Open", "&Abrir"},
    {"FuSave", "&Save", "&Salvar"},
    {"FuSaveAs", "Save &as", "Salvar &como"},
    {"FuPreview", "Print Pre&view...", "&Visualizar impressão..."},
    {"FuPrint", "&Print", "&Imprimir"},
    {"FuExit", "E&xit", "Sai&r"},
    {"MnEdit", "&Edit", "&Editar"},
    {"FuDelRow", "&Cut rows", "&Excluir linhas"},
    {"FuCopyGraf", "Copy &Graphic", "Copiar &Grafico"},
    {"FuCopyTable", "Copy &Table", "Copiar &Tabela"},
    {"FuPaste", "&Paste rows", "Co&lar linhas"},
    {"MnView", "&View", "E&xibir"},
    {"FuTipo(0)", "&Survivor curve", "Curva de &Sobrevivencia"},
    {"FuTipo(1)", "&Weibull paper", "Papel de &Weibull"},
    {"FuTipo(2)", "&Histogram", "&Histograma"},
    {"FuTipo(3)", "Ha&zard function", "&Taxa de falhas"},
    {"FuDetalhes", "&Analysis details...", "&Detalhes da análise..."},
    {"MnIdioma", "&Language", "&Idioma"},
    {"FuIdioma(0)", "&English", "&Inglês"},
    {"FuIdioma(1)", "&Portuguese", "&Português"},
    {"MnFormat", "For&mat", "&Formatar"},
    {"FuEscalas", "&Graphics", "&Graficos"},
    {"MnHelp", "&Help", "Aj&uda"},
    {"FuHelp", "&About Orvanta", "&Sobre o Orvanta"},
};

// Texts that are the same in both languages.
inline constexpr const char* EntradasIdioma[] = {"English       (Inglês)", "Portuguese (Português)"};
inline constexpr const char* EntradasGraficos[] = {
    "Survivor Curve    (Curva de Sobreviv.)", "Weibull Paper     (Papel de Weibull)",
    "Histogram           (Histograma)", "Hazard Function  (Taxa de falhas)"};
inline constexpr const char* TituloInicial = "  Orvanta " ORVANTA_VERSAO_CURTA;

}  // namespace orv
