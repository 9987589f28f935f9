// The dialogs' own font: the design's default dialog face at the size its twips layout was
// drawn for, set on each dialog because a top-level window does not inherit its parent's font.
#pragma once

#include <QFont>

namespace orv {

// MS Sans Serif 8 (or the installed face with its metrics) in regular weight.
QFont FonteDialogo();

}  // namespace orv
