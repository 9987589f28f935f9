// The toolbar's image list: 16 x 16 images by key, from the platform's icon theme when it has
// them, otherwise drawn here.
#pragma once

#include <QIcon>
#include <QString>

namespace orv {

// Keys "New", "Open", "Save", "Print", "OneGraf", "FourGraf", "Help", "Copy", "Paste",
// "Delete", "Cut"; an unknown key gives an empty icon.
QIcon IconeFerramenta(const QString& chave);

}  // namespace orv
