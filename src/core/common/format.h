#pragma once
// Numbers for files and for lines other programs read: shortest exact form
// of %.17g, always with '.' as the decimal point whatever the locale, and
// never "-0": a zero reached from below is the same zero to a reader.

#include <charconv>
#include <string>

namespace vortan {

inline std::string formatReal(double v)
{
    if (v == 0)
        v = 0;  // -0 as well
    char buffer[32];
    const auto r = std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::general, 17);
    return std::string(buffer, r.ptr);
}

} // namespace vortan
