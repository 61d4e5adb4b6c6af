#pragma once
// The canvas's texts and ellipses without a font or a painter, for the
// browser's module: close to the desktop's Qt (see canvas_platform.h), and
// compared with it by the desktop's tests.

#include <cstdint>
#include <string>

namespace vortan::plain {

// The width of a text as the desktop measures it in the canvas face (on
// Debian, Liberation Sans at 19 pixels), from a table of its characters'
// advances and kerning pairs (text_widths.inc).
int textWidth(const std::string& text);
// Pixels whose centres lie within the box's inscribed ellipse take the brush,
// then the pen is stamped along the outline: a pixel may differ from Qt's
// aliased ellipse on the outline.
void drawEllipse(std::uint32_t* pixels, int X1, int Y1, int X2, int Y2, std::uint32_t pen, int penWidth,
                 std::uint32_t brush);

} // namespace vortan::plain
