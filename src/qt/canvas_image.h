#pragma once
// The classic canvas as Qt sees it: its face and its pixels as an image.

#include "surface/canvas.h"

#include <QFont>
#include <QImage>

namespace vortan {

// The 19-pixel face of every text drawn in a picture.
QFont canvasFont();

// The canvas's pixels (RGB32, 800 x 600) without a copy: the image keeps
// them as they are now, whatever the canvas draws later. Drawing on the
// image gives it pixels of its own.
QImage canvasImage(const Canvas& canvas);

} // namespace vortan
