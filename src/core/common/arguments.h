#pragma once
// %1 … %9 filled in at once, as QString::arg(a, b, …) does, without Qt: the
// picture's texts and vortan-render's messages alike.

#include <cstddef>
#include <initializer_list>
#include <string>
#include <vector>

namespace vortan {

inline std::string withArguments(const std::string& text, std::initializer_list<std::string> args)
{
    const std::vector<std::string> values(args);
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9') {
            const std::size_t n = static_cast<std::size_t>(text[i + 1] - '1');
            if (n < values.size()) {
                out += values[n];
                ++i;
                continue;
            }
        }
        out += c;
    }
    return out;
}

} // namespace vortan
