// Captions of the main window's result area in the two languages. Plain data, shared by the
// window, the printed report and the command-line tool.
#pragma once

namespace orv {

struct LegendasResultado {
    const char* Beta;
    const char* VC;
    const char* Pearson;
    const char* Tempo;
    const char* Infancia;
    const char* Util;
    const char* Velhice;
    const char* Amostra;
    const char* VidaMin;
    const char* Garantia;
    const char* Vida;
    const char* Esperado;
    const char* LimiteInferior;
    const char* LimiteSuperior;
    const char* Sobrevivencia;
    const char* Unidade;
    const char* Titulo;
};

inline constexpr LegendasResultado LegendasIngles{
    "  Shape parameter:", "  Characteristic life:", "  Pearson coeficient:", "  Period (Start/finish):",
    "Early", "Constant", "Wear-out", "Sample size:", "Minimum Life:", "Guarantee:", "Specified life:",
    "Nominal", "Lower Limit", "Upper Limit", "Survivor probability:", "Unit:", "Title:"};

inline constexpr LegendasResultado LegendasPortugues{
    "  Fator de forma:", "  Vida Característica:", "  Coefic. de Pearson:", "  Período (Início/fim):",
    "Infância", "Vida útil", "Velhice", "Tam. amostra:", "Vida mínima:", "Garantia:", "Vida prevista:",
    "Esperado", "Limite Inf.", "Limite Sup.", "Probabilidade de Sobrevivencia:", "Unidade:", "Título:"};

}  // namespace orv
