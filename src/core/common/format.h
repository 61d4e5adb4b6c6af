#pragma once
// Numbers for files and for lines other programs read: shortest exact form
// of %.17g, always with '.' as the decimal point whatever the locale, and
// never "-0": a zero reached from below is the same zero to a reader.

#include <charconv>
#include <cstdio>
#include <string>

namespace vortan {

inline std::string formatReal(double v)
{
    if (v == 0)
        v = 0;  // -0 as well
    char buffer[32];
#ifdef __EMSCRIPTEN__
    // Its C++ library has no floating to_chars; its printf is exact alike
    // and the locale is always "C" there.
    return std::string(buffer, static_cast<std::size_t>(std::snprintf(buffer, sizeof buffer, "%.17g", v)));
#else
    const auto r = std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::general, 17);
    return std::string(buffer, r.ptr);
#endif
}

} // namespace vortan
