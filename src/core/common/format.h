#pragma once
// Numbers for files and for lines other programs read: shortest exact form
// of %.17g, always with '.' as the decimal point whatever the locale, and
// never "-0": a zero reached from below is the same zero to a reader.

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

namespace vortan {

// %.17g of the numbers pictures are made of (1/256 <= |v| < 1e15), digit
// for digit, in 64-bit integers: the browser's printf takes half a
// microsecond a number, and a picture's description has thousands. False,
// and nothing written, for any other number.
inline bool formatReal17(double v, std::string& out)
{
    const double a = std::fabs(v);
    if (!(a >= 1.0 / 256 && a < 1e15))
        return false;
    std::uint64_t bits;
    std::memcpy(&bits, &a, sizeof bits);
    // a = m 2^-k exactly, k from 3 to 60: its fraction times ten fits.
    const std::uint64_t m = (bits & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52);
    const int k = 1075 - static_cast<int>(bits >> 52);
    const std::uint64_t mask = (std::uint64_t{1} << k) - 1;
    std::uint64_t whole = m >> k, fraction = m & mask;
    char d[17];
    int n = 0;  // significant digits so far
    int X = -1; // the decimal exponent
    if (whole) {
        // In two halves of 32 bits: the browser divides 64 bits slowly.
        char w[16];
        int count = 0;
        std::uint32_t high = static_cast<std::uint32_t>(whole / 100000000), low = static_cast<std::uint32_t>(whole % 100000000);
        for (; high; high /= 10)
            w[count++] = static_cast<char>('0' + high % 10);
        // Eight digits in the low half where the high one has any.
        char l[8];
        int lows = 0;
        for (int i = 0; i < 8 && (low || count); ++i, low /= 10)
            l[lows++] = static_cast<char>('0' + low % 10);
        for (int i = count - 1; i >= 0; --i)
            d[n++] = w[i];
        for (int i = lows - 1; i >= 0; --i)
            d[n++] = l[i];
        X = n - 1;
    }
    while (n < 17) {
        fraction *= 10;
        const char digit = static_cast<char>('0' + (fraction >> k));
        fraction &= mask;
        if (n == 0 && digit == '0') {
            --X;  // a leading zero of a number below 1
            continue;
        }
        d[n++] = digit;
    }
    // Rounded half to even at the 17th digit, as printf rounds.
    const std::uint64_t half = std::uint64_t{1} << (k - 1);
    if (fraction > half || (fraction == half && (d[16] - '0') % 2)) {
        int i = 16;
        while (i >= 0 && d[i] == '9')
            d[i--] = '0';
        if (i >= 0) {
            ++d[i];
        } else {
            // 9.99…9 up to 10.00…0: one more whole digit, one fewer decimal.
            for (int j = 16; j > 0; --j)
                d[j] = d[j - 1];
            d[0] = '1';
            ++X;
        }
    }
    int last = 16;  // trailing zeros of the fraction go
    const int point = X >= 0 ? X : -1;
    while (last > point && d[last] == '0')
        --last;
    if (v < 0)
        out += '-';
    if (X >= 0) {
        out.append(d, static_cast<std::size_t>(X + 1));
    } else {
        out += "0.";
        out.append(static_cast<std::size_t>(-X - 1), '0');
    }
    if (last > point) {
        if (X >= 0)
            out += '.';
        out.append(d + point + 1, static_cast<std::size_t>(last - point));
    }
    return true;
}

inline std::string formatReal(double v)
{
    if (v == 0)
        v = 0;  // -0 as well
    char buffer[32];
#ifdef __EMSCRIPTEN__
    // Its C++ library has no floating to_chars; its printf is exact alike
    // and the locale is always "C" there.
    std::string out;
    if (formatReal17(v, out))
        return out;
    return std::string(buffer, static_cast<std::size_t>(std::snprintf(buffer, sizeof buffer, "%.17g", v)));
#else
    const auto r = std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::general, 17);
    return std::string(buffer, r.ptr);
#endif
}

} // namespace vortan
