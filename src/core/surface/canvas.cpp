#include "surface/canvas.h"
#include "surface/canvas_platform.h"
#include "surface/painters.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace vortan {

namespace {

// A pen of width w stamps a w x w square per pixel of the one-pixel path,
// reaching w / 2 pixels up and left of it (width 2: the path pixel and the
// ones left of, above and diagonally above-left of it).
int stampLow(int width) { return -(width / 2); }
int stampHigh(int width) { return width - 1 - width / 2; }

// Brings X1 <= X < X2, Y1 <= Y < Y2 within the picture; false when nothing is left.
bool clipToPicture(int& X1, int& Y1, int& X2, int& Y2)
{
    X1 = std::max(X1, 0);
    Y1 = std::max(Y1, 0);
    X2 = std::min(X2, Canvas::Width);
    Y2 = std::min(Y2, Canvas::Height);
    return X1 < X2 && Y1 < Y2;
}

} // namespace

Canvas::Canvas() : pixels_(std::make_shared<std::vector<std::uint32_t>>(std::size_t(Width) * Height, toArgb(clWhite)))
{
}

std::uint32_t* Canvas::bits()
{
    // A copy still holding these pixels keeps them as they are.
    if (pixels_.use_count() > 1)
        pixels_ = std::make_shared<std::vector<std::uint32_t>>(*pixels_);
    return pixels_->data();
}

const std::uint32_t* Canvas::constBits() const { return pixels_->data(); }

TColor Canvas::pixel(int X, int Y) const
{
    if (X < 0 || Y < 0 || X >= Width || Y >= Height)
        return clInvalid;
    return fromArgb(constBits()[Y * Width + X]);
}

void Canvas::setPixel(int X, int Y, TColor c)
{
    if (X < 0 || Y < 0 || X >= Width || Y >= Height)
        return;
    bits()[Y * Width + X] = toArgb(c);
}

void Canvas::copyRect(const Canvas& from, int X1, int Y1, int X2, int Y2)
{
    if (!clipToPicture(X1, Y1, X2, Y2))
        return;
    std::uint32_t* to = bits();
    const std::uint32_t* source = from.constBits();
    for (int Y = Y1; Y < Y2; ++Y)
        std::copy(source + Y * Width + X1, source + Y * Width + X2, to + Y * Width + X1);
}

void Canvas::drawDots(const PointF* centres, std::size_t count, TColor c)
{
    const std::uint32_t argb = toArgb(c);
    std::uint32_t* px = bits();
    // Rows of the stamp: columns from and up to (exclusive), relative to its left.
    static constexpr int from[4] = {1, 0, 0, 1};
    static constexpr int to[4] = {3, 4, 4, 3};
    for (std::size_t i = 0; i < count; ++i) {
        const double x = centres[i].x(), y = centres[i].y();
        // Far off the picture (or not a number): nothing of it shows.
        if (!(x > -8 && x < Width + 8 && y > -8 && y < Height + 8))
            continue;
        const int X0 = static_cast<int>(std::floor(x)) - 1, Y0 = static_cast<int>(std::floor(y)) - 1;
        for (int r = 0; r < 4; ++r) {
            const int Y = Y0 + r;
            if (Y < 0 || Y >= Height)
                continue;
            const int X1 = std::max(X0 + from[r], 0), X2 = std::min(X0 + to[r], int(Width));
            for (int X = X1; X < X2; ++X)
                px[Y * Width + X] = argb;
        }
    }
}

void Canvas::fill(int X1, int Y1, int X2, int Y2, std::uint32_t argb)
{
    if (!clipToPicture(X1, Y1, X2, Y2))
        return;
    std::uint32_t* p = bits();
    // Every drawing starts by clearing the whole picture to white, whose four
    // bytes are alike: whole rows lie back to back, and memset writes them
    // with full-line stores, without first reading the old picture in.
    if (X1 == 0 && X2 == Width && argb == (argb & 0xFFu) * 0x01010101u) {
        std::memset(p + static_cast<std::ptrdiff_t>(Y1) * Width, static_cast<int>(argb & 0xFFu),
                    static_cast<std::size_t>(Y2 - Y1) * Width * sizeof(std::uint32_t));
        return;
    }
    for (int y = Y1; y < Y2; ++y)
        std::fill(p + y * Width + X1, p + y * Width + X2, argb);
}

void Canvas::rectangle(int X1, int Y1, int X2, int Y2)
{
    if (X1 > X2)
        std::swap(X1, X2);
    if (Y1 > Y2)
        std::swap(Y1, Y2);
    fill(X1, Y1, X2, Y2, toArgb(brushColor()));
    if (X1 == X2 || Y1 == Y2)
        return;
    // The border runs on the outermost pixels (X2 - 1, Y2 - 1 included).
    const std::uint32_t pen = toArgb(penColor_);
    const int lo = stampLow(penWidth_), hi = stampHigh(penWidth_) + 1;
    fill(X1 + lo, Y1 + lo, X2 - 1 + hi, Y1 + hi, pen);
    fill(X1 + lo, Y2 - 1 + lo, X2 - 1 + hi, Y2 - 1 + hi, pen);
    fill(X1 + lo, Y1 + lo, X1 + hi, Y2 - 1 + hi, pen);
    fill(X2 - 1 + lo, Y1 + lo, X2 - 1 + hi, Y2 - 1 + hi, pen);
}

void Canvas::ellipse(int X1, int Y1, int X2, int Y2)
{
    if (X1 > X2)
        std::swap(X1, X2);
    if (Y1 > Y2)
        std::swap(Y1, Y2);
    if (X2 - X1 < 2 || Y2 - Y1 < 2)
        return;
    canvas_platform::drawEllipse(bits(), X1, Y1, X2, Y2, toArgb(penColor_), penWidth_, toArgb(brushColor()));
}

void Canvas::textOutRow(int Y, const TextAt* texts, std::size_t count)
{
    std::size_t i = 0;
    while (i < count && texts[i].text.empty())
        ++i;
    if (i < count)
        canvas_platform::drawTexts(bits(), Y, texts + i, count - i);
}

void Canvas::lineTo(int X, int Y)
{
    line(curX_, curY_, X, Y, toArgb(penColor_), penWidth_);
    curX_ = X;
    curY_ = Y;
}

void Canvas::drawSegments(const Segment* segments, std::size_t count)
{
    const std::uint32_t argb = toArgb(penColor_);
    const int width = penWidth_;
    if (width > 2) {
        for (std::size_t i = 0; i < count; ++i) {
            const Segment& s = segments[i];
            line(s.x0, s.y0, s.x1, s.y1, argb, width);
        }
        return;
    }
    // Tracers hand over hundreds of thousands of segments of a pixel or two:
    // those whose stamps all fall inside the picture are walked here, with
    // the same steps as line() but none of its per-line setup.
    std::uint32_t* p = bits();
    const int lo = stampLow(width), hi = stampHigh(width);
    for (std::size_t i = 0; i < count; ++i) {
        const Segment& s = segments[i];
        const int x0 = s.x0, y0 = s.y0, x1 = s.x1, y1 = s.y1;
        const bool inside = std::min(x0, x1) + lo >= 0 && std::max(x0, x1) + hi < Width &&
                            std::min(y0, y1) + lo >= 0 && std::max(y0, y1) + hi < Height;
        if (!inside) {
            line(x0, y0, x1, y1, argb, width);
            continue;
        }
        // Top left of the stamp of the first pixel.
        std::uint32_t* at = p + static_cast<std::int64_t>(y0 + lo) * Width + (x0 + lo);
        const int dx = std::abs(x1 - x0), dy = std::abs(y1 - y0);
        if (dx <= 1 && dy <= 1) {
            // A step to a neighbour (the most common by far): its first pixel only.
            if (dx | dy) {
                at[0] = argb;
                if (width == 2) {
                    at[1] = argb;
                    at[Width] = argb;
                    at[Width + 1] = argb;
                }
            }
            continue;
        }
        const bool xMajor = dx >= dy;
        const int steps = xMajor ? dx : dy;
        const int dmin = xMajor ? dy : dx;
        const std::int64_t strideMajor = xMajor ? (x1 >= x0 ? 1 : -1) : (y1 >= y0 ? Width : -Width);
        const std::int64_t strideMinor = xMajor ? (y1 >= y0 ? Width : -Width) : (x1 >= x0 ? 1 : -1);
        int r = steps;  // 2 * i * dmin + dmaj for i = 0, less whole 2 * dmaj
        for (int k = 0; k < steps; ++k) {
            at[0] = argb;
            if (width == 2) {
                at[1] = argb;
                at[Width] = argb;
                at[Width + 1] = argb;
            }
            at += strideMajor;
            r += 2 * dmin;
            if (r >= 2 * steps) {
                r -= 2 * steps;
                at += strideMinor;
            }
        }
    }
}

// Bresenham's line without its end pixel. The minor coordinate of step i is
// the nearest integer to i * dminor / dmajor (halves away from the start), so
// a step can be found directly: long lines that leave the picture are walked
// only over the steps that can fall inside it.
void Canvas::line(int x0, int y0, int x1, int y1, std::uint32_t argb, int width)
{
    const int dx = std::abs(x1 - x0), dy = std::abs(y1 - y0);
    const int steps = std::max(dx, dy);
    if (steps == 0)
        return;
    const int sx = x1 >= x0 ? 1 : -1, sy = y1 >= y0 ? 1 : -1;
    const int lo = stampLow(width), hi = stampHigh(width);
    std::uint32_t* p = bits();

    // Fast path: every pixel of every stamp inside the picture.
    const int minX = std::min(x0, x1), maxX = std::max(x0, x1);
    const int minY = std::min(y0, y1), maxY = std::max(y0, y1);
    const bool inside = minX + lo >= 0 && maxX + hi < Width && minY + lo >= 0 && maxY + hi < Height;

    const bool xMajor = dx >= dy;
    const int major0 = xMajor ? x0 : y0, minor0 = xMajor ? y0 : x0;
    const int smajor = xMajor ? sx : sy, sminor = xMajor ? sy : sx;
    const std::int64_t dmaj = xMajor ? dx : dy, dmin = xMajor ? dy : dx;
    const int majorLimit = xMajor ? Width : Height;

    // Steps whose major coordinate can put a stamp inside the picture.
    std::int64_t first = 0, last = steps - 1;
    if (!inside) {
        const std::int64_t a = -hi, b = majorLimit - 1 - lo;  // stamped major coordinate range
        std::int64_t s1, s2;
        if (smajor > 0) {
            s1 = a - major0;
            s2 = b - major0;
        } else {
            s1 = major0 - b;
            s2 = major0 - a;
        }
        first = std::max(first, s1);
        last = std::min(last, s2);
        if (first > last)
            return;
    }

    // num = 2 * i * dmin + dmaj; minor offset = num / (2 * dmaj).
    const std::int64_t twoMaj = 2 * dmaj, twoMin = 2 * dmin;
    std::int64_t num = 2 * first * dmin + dmaj;
    std::int64_t q = num / twoMaj;
    std::int64_t r = num % twoMaj;
    int major = major0 + static_cast<int>(first) * smajor;
    int minor = minor0 + static_cast<int>(q) * sminor;

    if (inside && width == 1) {
        const std::int64_t strideMajor = xMajor ? sx : static_cast<std::int64_t>(sy) * Width;
        const std::int64_t strideMinor = xMajor ? static_cast<std::int64_t>(sy) * Width : sx;
        std::uint32_t* at = p + (xMajor ? static_cast<std::int64_t>(minor) * Width + major
                                        : static_cast<std::int64_t>(major) * Width + minor);
        for (std::int64_t i = first; i <= last; ++i) {
            *at = argb;
            at += strideMajor;
            r += twoMin;
            if (r >= twoMaj) {
                r -= twoMaj;
                at += strideMinor;
            }
        }
        return;
    }

    for (std::int64_t i = first; i <= last; ++i) {
        const int X = xMajor ? major : minor;
        const int Y = xMajor ? minor : major;
        if (inside) {
            for (int oy = lo; oy <= hi; ++oy) {
                std::uint32_t* row = p + (Y + oy) * Width + X;
                for (int ox = lo; ox <= hi; ++ox)
                    row[ox] = argb;
            }
        } else {
            for (int oy = lo; oy <= hi; ++oy) {
                const int yy = Y + oy;
                if (yy < 0 || yy >= Height)
                    continue;
                for (int ox = lo; ox <= hi; ++ox) {
                    const int xx = X + ox;
                    if (xx >= 0 && xx < Width)
                        p[yy * Width + xx] = argb;
                }
            }
        }
        major += smajor;
        r += twoMin;
        if (r >= twoMaj) {
            r -= twoMaj;
            minor += sminor;
        }
    }
}

void nearestPixelOf(const Canvas& canvas, TColor c, int reach, int& X, int& Y)
{
    int bestX = X, bestY = Y, best = -1;
    for (int dy = -reach; dy <= reach; ++dy)
        for (int dx = -reach; dx <= reach; ++dx) {
            if (canvas.pixel(X + dx, Y + dy) != c)
                continue;
            const int d = dx * dx + dy * dy;
            if (best < 0 || d < best) {
                best = d;
                bestX = X + dx;
                bestY = Y + dy;
            }
        }
    X = bestX;
    Y = bestY;
}

// ---- the classic painter ----

void paintClassic(const Picture& picture, Canvas& canvas, std::size_t fromItem)
{
    for (std::size_t i = fromItem; i < picture.items().size(); ++i) {
        const Picture::Item& it = picture.items()[i];
        canvas.setPenColor(it.color);
        canvas.setPenWidth(it.width);
        switch (it.kind) {
        case Picture::Kind::Polyline: {
            const Vertex* v = picture.vertices().data() + it.first;
            canvas.moveTo(v[0].X, v[0].Y);
            for (std::size_t k = 1; k < it.count; ++k)
                canvas.lineTo(v[k].X, v[k].Y);
            break;
        }
        case Picture::Kind::Rectangle:
            canvas.rectangle(it.X1, it.Y1, it.X2, it.Y2);
            break;
        case Picture::Kind::Ellipse:
            canvas.ellipse(it.X1, it.Y1, it.X2, it.Y2);
            break;
        case Picture::Kind::Pixel:
            canvas.setPixel(it.X1, it.Y1, it.color);
            break;
        case Picture::Kind::Text: {
            canvas.textOutRow(it.Y1, picture.textItems().data() + it.first, it.count);
            break;
        }
        case Picture::Kind::Segments:
            canvas.drawSegments(it.segments, it.count);
            break;
        case Picture::Kind::Dots:
            canvas.drawDots(picture.dotItems().data() + it.first, it.count, it.color);
            break;
        case Picture::Kind::Fill:
            for (int Y = std::max(it.Y1, 0); Y < std::min(it.Y2, Canvas::Height); ++Y)
                for (int X = std::max(it.X1, 0); X < std::min(it.X2, Canvas::Width); ++X)
                    canvas.setPixel(X, Y, it.color);
            break;
        case Picture::Kind::Raster: {
            // Classic pixel X shows the picture point X (a line through it covers that pixel).
            std::vector<std::uint32_t> pixels(std::size_t(Canvas::Width) * Canvas::Height, 0);
            it.raster->paint(0, 0, 1, Canvas::Width, Canvas::Height, pixels.data(), Canvas::Width);
            for (int Y = 0; Y < Canvas::Height; ++Y)
                for (int X = 0; X < Canvas::Width; ++X)
                    if (const std::uint32_t p = pixels[std::size_t(Y) * Canvas::Width + X])
                        canvas.setPixel(X, Y, fromArgb(p));
            break;
        }
        }
    }
}

} // namespace vortan
