#pragma once
// Compares two renderings of one picture (classic and smooth, or a file read
// back): each ink (red, green, blue, black) must lie within a distance of
// the same ink in the other rendering, both ways.

#include <QColor>
#include <QImage>
#include <QString>
#include <algorithm>
#include <vector>

namespace vortan::test {

// Mixed: an antialiased blend of two inks, or of an ink and white, whose colour says nothing sure.
enum class Ink { None, Red, Green, Blue, Black, Mixed };

inline Ink inkOf(QRgb c)
{
    const int r = qRed(c), g = qGreen(c), b = qBlue(c);
    const int darkest = std::min({r, g, b});
    if (darkest > 150)
        return Ink::None;  // white, or a faint edge
    if (std::max({r, g, b}) < 90)
        return Ink::Black;
    if (r > g + 100 && r > b + 100 && std::abs(g - b) < 50)
        return Ink::Red;
    if (b > r + 100 && b > g + 100 && std::abs(r - g) < 50)
        return Ink::Blue;
    if (g > r + 50 && g > b + 50 && std::abs(r - b) < 50)
        return Ink::Green;
    return Ink::Mixed;
}

struct Mismatch {
    int count = 0;
    QString first;
};

// Pixels of `ink` in `a` with no pixel of that ink (or of a blend) in `b`
// within `reach` pixels of b, a's pixel (X, Y) standing at (X, Y) * scale in b.
// A pixel of `a` beside another ink may be covered by it in `b`: any ink there will do.
inline Mismatch unmatched(const QImage& a, const QImage& b, double scale, Ink ink, int reach)
{
    std::vector<Ink> inks(static_cast<std::size_t>(b.width()) * b.height());
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x)
            inks[static_cast<std::size_t>(y) * b.width() + x] = inkOf(b.pixel(x, y));
    auto inkA = [&a](int X, int Y) {
        return X < 0 || Y < 0 || X >= a.width() || Y >= a.height() ? Ink::None : inkOf(a.pixel(X, Y));
    };
    Mismatch m;
    const int extent = std::max(1, static_cast<int>(scale));
    for (int Y = 0; Y < a.height(); ++Y)
        for (int X = 0; X < a.width(); ++X) {
            if (inkOf(a.pixel(X, Y)) != ink)
                continue;
            // At the picture's edge the other rendering's line may lie just beyond it.
            const int margin = static_cast<int>(reach / std::max(scale, 1.0));
            if (X < margin || Y < margin || X >= a.width() - margin || Y >= a.height() - margin)
                continue;
            bool crowded = false;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const Ink n = inkA(X + dx, Y + dy);
                    crowded |= n != Ink::None && n != ink;
                }
            const int cx = static_cast<int>(X * scale), cy = static_cast<int>(Y * scale);
            bool found = false;
            for (int dy = -reach; dy <= reach + extent - 1 && !found; ++dy)
                for (int dx = -reach; dx <= reach + extent - 1 && !found; ++dx) {
                    const int x = cx + dx, y = cy + dy;
                    if (x < 0 || y < 0 || x >= b.width() || y >= b.height())
                        continue;
                    const Ink there = inks[static_cast<std::size_t>(y) * b.width() + x];
                    found = there == ink || there == Ink::Mixed || (crowded && there != Ink::None);
                }
            if (!found && m.count++ == 0)
                m.first = QStringLiteral("(%1, %2)").arg(X).arg(Y);
        }
    return m;
}

} // namespace vortan::test
