// Paper codes and Qt page sizes.
#include "papel.h"

#include <QLocale>

namespace orv {

// Translates paper codes to Qt page sizes and back, and picks a default code from the system's
// locale. Four codes are mapped by hand and the others go through Qt's Windows ids.
QPageSize PaginaDoCodigo(int codigo) {
    switch (codigo) {
        case 1: return QPageSize(QPageSize::Letter);
        case 5: return QPageSize(QPageSize::Legal);
        case 9: return QPageSize(QPageSize::A4);
        case 14: return QPageSize(QPageSize::FanFoldGermanLegal);  // 8.5 x 13 in
        default: break;
    }
    const QPageSize::PageSizeId id = QPageSize::id(codigo);
    // Unknown codes give an invalid page size, which CodigoDaPagina turns into 0.
    if (codigo <= 0 || (id == QPageSize::Custom)) return QPageSize();
    return QPageSize(id);
}

int CodigoDaPagina(const QPageSize& pagina) {
    if (!pagina.isValid()) return 0;
    switch (pagina.id()) {
        case QPageSize::Letter: return 1;
        case QPageSize::Legal: return 5;
        case QPageSize::A4: return 9;
        case QPageSize::Folio:
        // Both sizes share code 14, so Folio comes back from PaginaDoCodigo as FanFoldGermanLegal.
        case QPageSize::FanFoldGermanLegal: return 14;
        default: break;
    }
    return pagina.windowsId() > 0 ? pagina.windowsId() : 0;
}

int PapelPadraoLocal() {
    return QLocale::system().measurementSystem() == QLocale::ImperialUSSystem ? 1 : 9;
}

}  // namespace orv
