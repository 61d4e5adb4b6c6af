// The platform of the browser's module: no fonts, no painter, the language
// in a table the page hands over (see canvas_platform.h).
#include "common/translate.h"
#include "surface/canvas.h"
#include "surface/canvas_plain.h"
#include "surface/canvas_platform.h"

#include <utility>

namespace vortan {

namespace {
// The browser's language: a table from the same .ts file as the desktop's.
std::map<std::string, std::string>& table()
{
    static std::map<std::string, std::string> t;
    return t;
}
std::string& separator()
{
    static std::string s = ".";
    return s;
}
} // namespace

void setTranslations(std::map<std::string, std::string> byContextAndSource, std::string decimalSeparator)
{
    table() = std::move(byContextAndSource);
    separator() = decimalSeparator.empty() ? std::string(".") : std::move(decimalSeparator);
}

std::string translate(const char* context, const char* source)
{
    const auto& t = table();
    if (t.empty())
        return source;
    const auto it = t.find(std::string(context) + '\x04' + source);
    return it == t.end() || it->second.empty() ? std::string(source) : it->second;
}

std::string pictureDecimalSeparator() { return separator(); }

int canvasTextWidth(const std::string& text) { return plain::textWidth(text); }

namespace canvas_platform {

// The page draws the texts over the picture; a click on one probes what lies beneath.
void drawTexts(std::uint32_t*, int, const TextAt*, std::size_t) {}

void drawEllipse(std::uint32_t* pixels, int X1, int Y1, int X2, int Y2, std::uint32_t pen, int penWidth,
                 std::uint32_t brush)
{
    plain::drawEllipse(pixels, X1, Y1, X2, Y2, pen, penWidth, brush);
}

} // namespace canvas_platform

} // namespace vortan
