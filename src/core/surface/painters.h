#pragma once
// The two painters of a picture description (see picture.h).

#include "surface/canvas.h"
#include "surface/picture.h"

class QPainter;

namespace vortan {

// The canvas's pixels, exactly as drawing on the canvas directly gives them.
void paintClassic(const Picture& picture, Canvas& canvas, std::size_t fromItem = 0);

// Antialiased on any device; `scale` device units per picture pixel. Pens
// keep their widths times the scale, and times `lineWidth` (one of
// LineWidths, picture.h), texts stay text. Clipped to the picture.
void paintSmooth(const Picture& picture, QPainter& painter, double scale, std::size_t fromItem = 0,
                 double lineWidth = 1);

} // namespace vortan
