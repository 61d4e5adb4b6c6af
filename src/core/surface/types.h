#pragma once
// The plain types a picture is made of: colours, segments, points, boxes and
// texts. No Qt, so that a picture's description builds anywhere (the
// browser's module too); the painters that need Qt convert at their edge.

#include <cstdint>
#include <string>

namespace vortan {

// A colour as the canvas reads it back: 24 bits, red in the low byte.
using TColor = std::uint32_t;
constexpr TColor clBlack = 0x000000;
constexpr TColor clWhite = 0xFFFFFF;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clGreen = 0x008000;
constexpr TColor clBlue = 0xFF0000;
// What pixel() answers outside the picture: no colour a drawing ever uses.
constexpr TColor clInvalid = 0xFFFFFFFF;

// 0x00BBGGRR as the image stores it (0xFFRRGGBB) and back.
constexpr std::uint32_t toArgb(TColor c)
{
    return 0xFF000000u | ((c & 0xFFu) << 16) | (c & 0xFF00u) | ((c >> 16) & 0xFFu);
}
constexpr TColor fromArgb(std::uint32_t argb)
{
    return ((argb & 0xFFu) << 16) | (argb & 0xFF00u) | ((argb >> 16) & 0xFFu);
}

// One straight piece of a polyline in pixels, drawn from (x0, y0) up to but
// not including (x1, y1). Tracers fill arrays of these and hand them over at once.
struct Segment {
    std::int16_t x0, y0, x1, y1;
};

// A real point of the picture, in picture pixels.
class PointF {
public:
    constexpr PointF() = default;
    constexpr PointF(double x, double y) : x_(x), y_(y) {}
    constexpr double x() const { return x_; }
    constexpr double y() const { return y_; }
    bool operator==(const PointF& o) const { return x_ == o.x_ && y_ == o.y_; }

private:
    double x_ = 0, y_ = 0;
};

// A box of whole pixels: left, top, width, height (right() and bottom() are
// its last pixels, as Qt's boxes count them).
class Rect {
public:
    constexpr Rect() = default;
    constexpr Rect(int left, int top, int width, int height) : x_(left), y_(top), w_(width), h_(height) {}
    constexpr int left() const { return x_; }
    constexpr int top() const { return y_; }
    constexpr int width() const { return w_; }
    constexpr int height() const { return h_; }
    constexpr int right() const { return x_ + w_ - 1; }
    constexpr int bottom() const { return y_ + h_ - 1; }
    bool operator==(const Rect& o) const { return x_ == o.x_ && y_ == o.y_ && w_ == o.w_ && h_ == o.h_; }

private:
    int x_ = 0, y_ = 0, w_ = 0, h_ = 0;
};

// A text with the left of its box at column x; UTF-8.
struct TextAt {
    int x;
    std::string text;
};

} // namespace vortan
