// The four paper sizes the print dialog offers, with the platform's paper-size codes, and their
// translation to and from Qt's page sizes.
#pragma once

#include <array>

#include <QPageSize>

#include "textos.h"

namespace orv {

struct EntradaPapel {
    int codigo;        // 1 letter, 5 legal, 9 A4, 14 folio
    const char* nome;  // as the dialog shows it
};

inline constexpr std::array<EntradaPapel, 4> TabelaPapel{{
    {1, textos::PapelCarta},
    {5, textos::PapelLegal},
    {9, textos::PapelA4},
    {14, textos::PapelFolio},
}};

// The page size of a code; code 14 is 8 1/2 x 13 inches. Other codes follow Qt's table of
// platform codes; an unknown code gives an invalid QPageSize.
QPageSize PaginaDoCodigo(int codigo);

// The code of a page size: the four of the table (both of Qt's 8 1/2 x 13 sizes count as 14),
// otherwise the platform code Qt knows for it, or 0.
int CodigoDaPagina(const QPageSize& pagina);

// Paper of the PDF destination when nothing was chosen: letter where the locale measures in
// inches (US), A4 elsewhere.
int PapelPadraoLocal();

}  // namespace orv
