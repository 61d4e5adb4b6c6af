#pragma once
// How reals become pixels, and how numbers become label texts.

#include <cmath>
#include <string>

namespace vortan {

// The plot's origin in pixels; plot y runs upward.
constexpr int OriginX = 400;
constexpr int OriginY = 300;

// Nearest integer, an exact half going to the even neighbour (400.5 -> 400).
inline int roundNearest(double v) { return static_cast<int>(std::nearbyint(v)); }
// Drops the fraction toward zero (-0.5 -> 0, 399.5 -> 399).
inline int truncate(double v) { return static_cast<int>(v); }

// Plot point to pixel, the rule applied to the whole sum 400 + x, 300 - y.
inline int nearestPixelX(double x) { return roundNearest(OriginX + x); }
inline int nearestPixelY(double y) { return roundNearest(OriginY - y); }
inline int truncPixelX(double x) { return truncate(OriginX + x); }
inline int truncPixelY(double y) { return truncate(OriginY - y); }

// Pixel to plot point.
inline double plotX(int X) { return X - OriginX; }
inline double plotY(int Y) { return OriginY - Y; }

// The general number format of the labels: at most `precision` significant
// digits, no trailing zeros, fixed notation from 1e-5 up to `precision`
// integer digits, else d.dddE-XX with at least `expDigits` exponent digits.
// UTF-8, the separator too.
std::string formatGeneralText(double value, const std::string& decimalSeparator, int precision = 4,
                              int expDigits = 2);
// The same with the picture's decimal separator (common/translate.h).
std::string formatGeneralText(double value);

} // namespace vortan
