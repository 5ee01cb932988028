#pragma once
// The colours of the "Iceberg Classico" look as a palette, in a light and a dark variant; the
// style sheet names only the roles of this palette.
#include <QPalette>

namespace tx {

// True when the palette draws light text on a dark window, as a dark desktop theme does.
bool isDarkPalette(const QPalette& palette);

QPalette icebergPalette(bool dark);

}  // namespace tx
