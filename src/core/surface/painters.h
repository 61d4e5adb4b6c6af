#pragma once
// The classic painter of a picture description (see picture.h); the smooth
// one is the desktop's (qt/smooth_painter.h), the page has its own.

#include "surface/canvas.h"
#include "surface/picture.h"

namespace vortan {

// The canvas's pixels, exactly as drawing on the canvas directly gives them.
void paintClassic(const Picture& picture, Canvas& canvas, std::size_t fromItem = 0);

} // namespace vortan
