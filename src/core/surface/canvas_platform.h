#pragma once
// What the canvas leaves to the platform a program is linked with: the
// desktop's is Qt's font and painter (src/qt), which the classic pictures
// are made with to the byte; the browser's module has plain stand-ins
// (canvas_plain.h). CMake's vortan_platform names the one linked.

#include "surface/types.h"

#include <cstddef>
#include <cstdint>

namespace vortan::canvas_platform {

// Texts on row Y of an 800 x 600 RGB32 picture, as Canvas::textOutRow.
void drawTexts(std::uint32_t* pixels, int Y, const TextAt* texts, std::size_t count);
// The ellipse inscribed in X1 <= X < X2, Y1 <= Y < Y2 (X2 - X1, Y2 - Y1 at
// least 2), filled with the brush and outlined by a pen of `penWidth` pixels.
void drawEllipse(std::uint32_t* pixels, int X1, int Y1, int X2, int Y2, std::uint32_t pen, int penWidth,
                 std::uint32_t brush);

} // namespace vortan::canvas_platform
