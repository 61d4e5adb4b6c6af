#pragma once
// A picture as a file: the classic pixels as PNG or BMP, the smooth picture
// as PNG at a scale, SVG or PDF (an 800 x 600 page). Shared by the window's
// save and copy and by vortan-render.

#include "surface/canvas.h"
#include "surface/picture.h"

#include <QByteArray>
#include <QImage>
#include <QString>

namespace vortan {

enum class PictureFormat { Png, Bmp, Svg, Pdf };

// The smooth picture on an image of 800·scale x 600·scale pixels (rounded),
// its pens `lineWidth` times as wide (see LineWidths).
QImage smoothImage(const Picture& picture, double scale, double lineWidth = 1);
// The same into `image`, which is reused when it already has that size: a
// picture drawn again at one scale (scale 8 is 123 MB) allocates nothing.
void smoothImage(const Picture& picture, double scale, QImage& image, double lineWidth = 1);

// The file's bytes. A PNG with scale 0 and a BMP are the canvas's pixels;
// a PNG with a scale is the smooth picture. A `lineWidth` other than 1
// (bold, heavy) is always the smooth picture: a PNG or BMP with scale 0 is
// then the smooth one at 800 x 600. Empty, with the reason in `error`, when
// it cannot be made.
QByteArray encodePicture(const Picture& picture, const Canvas& canvas, PictureFormat format, double scale,
                         QString* error, double lineWidth = 1);

// Writes the bytes to a temporary file beside `path`, then puts it in
// place: on failure the old file is as it was, no partial file is left, and
// `error` gives the system's reason. Every file the programs write goes
// through here. A device, a pipe or a socket at `path` (or behind a link
// there) is refused untouched; a link to a regular file is written through.
bool writeFileAtomically(const QString& path, const QByteArray& bytes, QString* error);

} // namespace vortan
