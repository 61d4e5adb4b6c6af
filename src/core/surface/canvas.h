#pragma once
// The drawing surface: an 800 x 600 picture with the canvas conventions that
// every drawing of the program relies on (see DESIGN.md, "Pixel conventions").

#include "surface/types.h"

#ifndef VORTAN_WEB
#include <QImage>
#include <QFont>
#include <QFontMetrics>
#include <QString>
#endif
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace vortan {

#ifndef VORTAN_WEB
// The 19-pixel face of every text drawn in a picture.
QFont canvasFont();
#endif
// How wide a text is in that face, in pixels: where texts are laid out. The
// browser's module has no fonts and takes the widths of the face it is
// usually drawn in (Liberation Sans), character by character.
int canvasTextWidth(const std::string& text);

class Canvas {
public:
    static constexpr int Width = 800;
    static constexpr int Height = 600;

    // White, black pen of width 1, white brush, the 19-pixel canvas font.
    Canvas();

    TColor penColor() const { return penColor_; }
    int penWidth() const { return penWidth_; }
    void setPenColor(TColor c) { penColor_ = c; }
    void setPenWidth(int w) { penWidth_ = w < 1 ? 1 : w; }
    // The brush is always solid white: no drawing ever sets another colour.
    static constexpr TColor brushColor() { return clWhite; }

    void moveTo(int X, int Y) { curX_ = X; curY_ = Y; }
    // Draws from the current position to (X, Y), the end pixel not drawn.
    void lineTo(int X, int Y);
    // Pixels X1 <= X < X2, Y1 <= Y < Y2 in the brush, their border in the pen.
    void rectangle(int X1, int Y1, int X2, int Y2);
    // The ellipse inscribed in the rectangle, brush inside, pen outline.
    void ellipse(int X1, int Y1, int X2, int Y2);
#ifndef VORTAN_WEB
    // Text with its top left at (X, Y), on an opaque box of the brush colour.
    void textOut(int X, int Y, const QString& text);
#endif
    // Several texts on one row, in order (none in the browser's module: the
    // page draws its texts, and what a click hits is decided without them).
    void textOutRow(int Y, const TextAt* texts, std::size_t count);
    TColor pixel(int X, int Y) const;
    void setPixel(int X, int Y, TColor c);

    // Round dots of 4 x 4 pixels without their corners, each covering the
    // pixels round the one its centre lies in, clipped to the picture.
    void drawDots(const PointF* centres, std::size_t count, TColor c);

    // Draws many segments with the current pen; the current position is left alone.
    void drawSegments(const Segment* segments, std::size_t count);

    // The pixels X1 <= X < X2, Y1 <= Y < Y2 of another canvas, clipped to the
    // picture: a view takes back what it painted over a copy.
    void copyRect(const Canvas& from, int X1, int Y1, int X2, int Y2);

#ifndef VORTAN_WEB
    const QImage& image() const { return image_; }
    const QFont& font() const { return font_; }
#endif

private:
    std::uint32_t* bits();
    const std::uint32_t* constBits() const;
    void line(int x0, int y0, int x1, int y1, std::uint32_t argb, int width);
    void fill(int X1, int Y1, int X2, int Y2, std::uint32_t argb);

#ifdef VORTAN_WEB
    std::vector<std::uint32_t> pixels_;
#else
    QImage image_;
    QFont font_;
    // Kept: building metrics shapes nothing but costs a font lookup per text.
    QFontMetrics metrics_;
#endif
    TColor penColor_ = clBlack;
    int penWidth_ = 1;
    int curX_ = 0;
    int curY_ = 0;
};

// The pixel of colour c nearest to (X, Y) within `reach` pixels (on a tie
// the first from the top left), or (X, Y) itself when none is. A click on a picture larger than the classic one means the
// classic line within a pixel of it, since the smooth line is not exactly there.
void nearestPixelOf(const Canvas& canvas, TColor c, int reach, int& X, int& Y);

} // namespace vortan
