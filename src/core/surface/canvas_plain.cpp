/*
 * Measures UTF-8 texts and paints ellipses with tables and plain arithmetic. The two functions
 * share no state: textWidth adds up advances and kerning, and drawEllipse writes into a caller's
 * buffer laid out like the canvas, row by row. Both table lookups are binary searches, so the
 * included tables must stay sorted, one by code and the other by pair.
 */
#include "surface/canvas_plain.h"

#include "surface/canvas.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>

namespace vortan::plain {

namespace {
#include "surface/text_widths.inc"
} // namespace

int textWidth(const std::string& text)
{
    int width = 0;
    char32_t previous = 0;
    for (std::size_t i = 0; i < text.size();) {
        // One UTF-8 character.
        const unsigned char c = static_cast<unsigned char>(text[i]);
        // The lead byte gives the length and its low bits start the code: for C3 A9, length 2, C3
        // & 1F = 3, then 3 << 6 | 29 = E9.
        const int length = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        char32_t code = length == 1 ? c : c & (0x3F >> (length - 1));
        for (int k = 1; k < length && i + k < text.size(); ++k)
            code = (code << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        i += static_cast<std::size_t>(length);
        const auto w = std::lower_bound(std::begin(TextWidths), std::end(TextWidths), code,
                                        [](const CharWidth& a, char32_t b) { return a.code < b; });
        width += w != std::end(TextWidths) && w->code == code ? w->width : TextWidthOther;
        // For the first character the pair is (0, code), as nothing stands before it.
        const auto k = std::lower_bound(std::begin(TextKerns), std::end(TextKerns), std::make_pair(previous, code),
                                        [](const PairKern& a, const std::pair<char32_t, char32_t>& b) {
                                            return std::make_pair(a.first, a.second) < b;
                                        });
        // The table ends in a pair above every other: never past its end.
        if (k->first == previous && k->second == code)
            width += k->kern;
        previous = code;
    }
    return width;
}

void drawEllipse(std::uint32_t* pixels, int X1, int Y1, int X2, int Y2, std::uint32_t pen, int penWidth,
                 std::uint32_t brush)
{
    constexpr int W = Canvas::Width, H = Canvas::Height;
    // X2 and Y2 are exclusive, hence the -1: a box from 0 to 10 has centre 4.5 and radius 4.5. A
    // side of at least 2 keeps the radii above zero for the divisions below.
    const double cx = (X1 + X2 - 1) / 2.0, cy = (Y1 + Y2 - 1) / 2.0;
    const double rx = (X2 - X1 - 1) / 2.0, ry = (Y2 - Y1 - 1) / 2.0;
    for (int Y = std::max(Y1, 0); Y < std::min(Y2, H); ++Y)
        for (int X = std::max(X1, 0); X < std::min(X2, W); ++X) {
            const double u = (X - cx) / rx, v = (Y - cy) / ry;
            if (u * u + v * v <= 1)
                pixels[Y * W + X] = brush;
        }
    // The pen's square stamp, as the canvas's lines have it.
    const int lo = -(penWidth / 2), hi = penWidth - penWidth / 2;
    // Enough steps that neighbouring stamps lie less than half a pixel apart, so the outline has
    // no gaps.
    const int steps = 8 * (X2 - X1 + Y2 - Y1);
    for (int k = 0; k < steps; ++k) {
        const double t = 2 * 3.14159265358979323846 * k / steps;
        const int X = static_cast<int>(std::lround(cx + rx * std::cos(t)));
        const int Y = static_cast<int>(std::lround(cy + ry * std::sin(t)));
        for (int y = std::max(Y + lo, 0); y < std::min(Y + hi, H); ++y)
            for (int x = std::max(X + lo, 0); x < std::min(X + hi, W); ++x)
                pixels[y * W + x] = pen;
    }
}

} // namespace vortan::plain
