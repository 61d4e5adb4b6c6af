#include "surface/stroke_raster.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace vortan {

namespace {

// d + (s - d) * a / 255, red and blue side by side in one word, green in another.
inline std::uint32_t blendPixel(std::uint32_t d, QRgb s, std::uint32_t a)
{
    const std::uint32_t k = 255 - a;
    std::uint32_t rb = (d & 0xFF00FFu) * k + (s & 0xFF00FFu) * a + 0x800080u;
    rb = ((rb + ((rb >> 8) & 0xFF00FFu)) >> 8) & 0xFF00FFu;
    std::uint32_t g = (d & 0x00FF00u) * k + (s & 0x00FF00u) * a + 0x008000u;
    g = ((g + ((g >> 8) & 0x00FF00u)) >> 8) & 0x00FF00u;
    return 0xFF000000u | rb | g;
}

} // namespace

StrokeRaster::StrokeRaster(QImage& image, const QRect& clip)
    : clip_(clip.intersected(image.rect())), bits_(image.bits()), bytesPerLine_(image.bytesPerLine()),
      top_(clip_.bottom() + 1), bottom_(clip_.top() - 1)
{
}

void StrokeRaster::prepare()
{
    if (!coverage_.empty())
        return;
    coverage_.assign(static_cast<std::size_t>(clip_.width()) * static_cast<std::size_t>(clip_.height()), 0);
    from_.assign(static_cast<std::size_t>(clip_.height()), clip_.right() + 1);
    to_.assign(static_cast<std::size_t>(clip_.height()), clip_.left() - 1);
}

void StrokeRaster::segment(double x0, double y0, double x1, double y1, double width)
{
    if (!(std::isfinite(x0) && std::isfinite(y0) && std::isfinite(x1) && std::isfinite(y1)) || clip_.isEmpty())
        return;
    const double half = width / 2;
    const double margin = half + 2;
    if (std::max(x0, x1) < clip_.left() - margin || std::min(x0, x1) > clip_.right() + 1 + margin ||
        std::max(y0, y1) < clip_.top() - margin || std::min(y0, y1) > clip_.bottom() + 1 + margin)
        return;
    prepare();
    // Walk the major axis one pixel column (or row) at a time; across it the
    // stroke covers a span of half / cos(angle) either side of the centre line.
    const bool xMajor = std::abs(x1 - x0) >= std::abs(y1 - y0);
    double a0 = xMajor ? x0 : y0, a1 = xMajor ? x1 : y1;
    double b0 = xMajor ? y0 : x0, b1 = xMajor ? y1 : x1;
    if (a0 > a1) {
        std::swap(a0, a1);
        std::swap(b0, b1);
    }
    const double length = a1 - a0;
    const double slope = length > 0 ? (b1 - b0) / length : 0;
    // Half a pixel more at each end: where a polyline turns from steep to
    // flat, the pieces' columns and rows would otherwise leave a speck between them.
    const double reach = 0.5 / std::sqrt(1 + slope * slope);
    b0 -= reach * slope;
    b1 += reach * slope;
    a0 -= reach;
    a1 += reach;
    const double across = half * std::sqrt(1 + slope * slope);
    const int aLo = xMajor ? clip_.left() : clip_.top(), aHi = xMajor ? clip_.right() : clip_.bottom();
    const int bLo = xMajor ? clip_.top() : clip_.left(), bHi = xMajor ? clip_.bottom() : clip_.right();
    const int first = std::max(aLo, static_cast<int>(std::floor(a0)));
    const int last = std::min(aHi, static_cast<int>(std::ceil(a1)) - 1);
    if (first > last)
        return;
    const std::ptrdiff_t w = clip_.width();
    // Steps through the coverage along the major and the minor axis.
    const std::ptrdiff_t stepA = xMajor ? 1 : w, stepB = xMajor ? w : 1;
    std::uint8_t* const origin = coverage_.data() - (xMajor ? clip_.left() + clip_.top() * w : clip_.top() * w + clip_.left());
    for (int A = first; A <= last; ++A) {
        // The part of this column the piece spans (flat ends cut it).
        const double from = std::max<double>(A, a0), to = std::min<double>(A + 1, a1);
        const double along = to - from;
        if (!(along > 0))
            continue;
        const double centre = b0 + ((from + to) / 2 - a0) * slope;
        const double s0 = centre - across, s1 = centre + across;
        const int B0 = std::max(bLo, static_cast<int>(std::floor(s0)));
        const int B1 = std::min(bHi, static_cast<int>(std::floor(s1)));
        std::uint8_t* at = origin + A * stepA + static_cast<std::ptrdiff_t>(B0) * stepB;
        for (int B = B0; B <= B1; ++B, at += stepB) {
            const double inside = std::min<double>(B + 1, s1) - std::max<double>(B, s0);
            // Summed and held at full: two pieces meeting in one column make it
            // whole, and lines of one colour crossing cannot go beyond their ink.
            const int v = *at + static_cast<int>(inside * along * 255 + 0.5);
            *at = static_cast<std::uint8_t>(v < 255 ? v : 255);
        }
        if (B0 > B1)
            continue;
        if (xMajor) {
            for (int B = B0; B <= B1; ++B) {
                const std::size_t row = static_cast<std::size_t>(B - clip_.top());
                from_[row] = std::min(from_[row], A);
                to_[row] = std::max(to_[row], A);
            }
            top_ = std::min(top_, B0);
            bottom_ = std::max(bottom_, B1);
        } else {
            const std::size_t row = static_cast<std::size_t>(A - clip_.top());
            from_[row] = std::min(from_[row], B0);
            to_[row] = std::max(to_[row], B1);
            top_ = std::min(top_, A);
            bottom_ = std::max(bottom_, A);
        }
    }
}

void StrokeRaster::disc(double cx, double cy, double radius, QRgb colour)
{
    if (!(std::isfinite(cx) && std::isfinite(cy) && radius > 0) || clip_.isEmpty())
        return;
    const double reach = radius + 0.5;
    if (cx + reach < clip_.left() || cx - reach > clip_.right() + 1 || cy + reach < clip_.top() ||
        cy - reach > clip_.bottom() + 1)
        return;
    const int X0 = std::max(clip_.left(), static_cast<int>(std::floor(cx - reach)));
    const int X1 = std::min(clip_.right(), static_cast<int>(std::floor(cx + reach)));
    const int Y0 = std::max(clip_.top(), static_cast<int>(std::floor(cy - reach)));
    const int Y1 = std::min(clip_.bottom(), static_cast<int>(std::floor(cy + reach)));
    for (int Y = Y0; Y <= Y1; ++Y) {
        auto* row = reinterpret_cast<std::uint32_t*>(bits_ + Y * bytesPerLine_);
        const double dy = Y + 0.5 - cy;
        for (int X = X0; X <= X1; ++X) {
            const double dx = X + 0.5 - cx;
            // Coverage falls from full to none over the pixel that the edge crosses.
            const double inside = reach - std::sqrt(dx * dx + dy * dy);
            if (inside <= 0)
                continue;
            row[X] = blendPixel(row[X], colour, inside >= 1 ? 255u : static_cast<std::uint32_t>(inside * 255 + 0.5));
        }
    }
}

void StrokeRaster::blend(QRgb colour)
{
    if (coverage_.empty())
        return;
    const int w = clip_.width();
    for (int Y = top_; Y <= bottom_; ++Y) {
        auto* row = reinterpret_cast<std::uint32_t*>(bits_ + Y * bytesPerLine_) + clip_.left();
        std::uint8_t* c = coverage_.data() + static_cast<std::size_t>(Y - clip_.top()) * w;
        const std::size_t r = static_cast<std::size_t>(Y - clip_.top());
        const int endX = to_[r] - clip_.left();
        const int startX = from_[r] - clip_.left();
        from_[r] = clip_.right() + 1;
        to_[r] = clip_.left() - 1;
        for (int X = startX; X <= endX; ++X) {
            // Most of a stroke's box is untouched: eight pixels at a time pass over it.
            if (X + 8 <= endX + 1) {
                std::uint64_t eight;
                std::memcpy(&eight, c + X, 8);
                if (eight == 0) {
                    X += 7;
                    continue;
                }
            }
            const std::uint32_t a = c[X];
            if (a == 0)
                continue;
            c[X] = 0;
            row[X] = blendPixel(row[X], colour, a);
        }
    }
    top_ = clip_.bottom() + 1;
    bottom_ = clip_.top() - 1;
}

} // namespace vortan
