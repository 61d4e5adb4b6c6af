#pragma once
// The drawing surface: an 800 x 600 picture with the canvas conventions that
// every drawing of the program relies on (see DESIGN.md, "Pixel conventions").

#include "surface/types.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace vortan {

// How wide a text is in the pictures' 19-pixel face, in pixels: where texts
// are laid out. Answered by the platform the program is linked with (see
// canvas_platform.h).
int canvasTextWidth(const std::string& text);

class Canvas {
public:
    static constexpr int Width = 800;
    static constexpr int Height = 600;

    // White, black pen of width 1, white brush.
    Canvas();
    // A copy shares the pixels until either side draws (then that side takes
    // its own), so keeping a picture costs nothing; there is no move, as a
    // canvas without pixels would be one more state to guard.
    Canvas(const Canvas&) = default;
    Canvas& operator=(const Canvas&) = default;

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
    // Several texts on one row, each with its top left at (x, Y) on an opaque
    // box of the brush colour, in order (none in the browser's module: the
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

    // The pixels, row by row (0xFFRRGGBB), Width to a row.
    const std::uint32_t* pixels() const { return pixels_->data(); }
    // The same, held: they stay as they are while the holder keeps them,
    // whatever the canvas draws next (the desktop's images wrap them).
    std::shared_ptr<const std::vector<std::uint32_t>> sharedPixels() const { return pixels_; }

private:
    std::uint32_t* bits();
    const std::uint32_t* constBits() const;
    void line(int x0, int y0, int x1, int y1, std::uint32_t argb, int width);
    void fill(int X1, int Y1, int X2, int Y2, std::uint32_t argb);

    std::shared_ptr<std::vector<std::uint32_t>> pixels_;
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
