#pragma once
// The smooth painter of a picture description (see surface/picture.h).

#include "surface/picture.h"

class QPainter;

namespace vortan {

// Antialiased on any device; `scale` device units per picture pixel. Pens
// keep their widths times the scale, and times `lineWidth` (one of
// LineWidths, picture.h), texts stay text. Clipped to the picture.
void paintSmooth(const Picture& picture, QPainter& painter, double scale, std::size_t fromItem = 0,
                 double lineWidth = 1);

} // namespace vortan
