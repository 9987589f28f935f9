// The dialogs' font through the one face fallback of the charts.
#include "fonte.h"

#include "superficie.h"

namespace orv {

// 8 and 8.25 point both come out as 11 pixels at 96 dpi, where the face that stands in for
// MS Sans Serif is a pixel too wide for the tightest boxes once the style's check-box indicator
// and drop-down arrow are taken off (the confidence check box, the 10000000 list entry);
// 7.5 point is the next pixel size down, and every text of the dialogs fits with room to spare.
QFont FonteDialogo() { return FonteEquivalente("MS Sans Serif", 7.5, false); }

}  // namespace orv
