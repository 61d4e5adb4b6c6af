#pragma once
// The browser's table of text widths (surface/text_widths.inc), made from
// Qt's metrics of the canvas face.

#include <string>
#include <vector>

namespace vortan {

// The characters the table has: every one a picture may show.
std::vector<char32_t> tabledCharacters();
// The table as C++ source: each character's advance, and each pair of them
// whose advance together differs from the sum (kerning).
std::string textWidthsSource();

} // namespace vortan
