/*
 * Looks picture texts up in a process-wide table that setTranslations replaces whole; while it is
 * empty, texts stay as their English source.
 */
#include "common/translate.h"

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
    // The U+0004 between them keeps context "ab" with source "c" apart from "a" with "bc".
    const auto it = t.find(std::string(context) + '\x04' + source);
    // An empty translation counts as missing.
    return it == t.end() || it->second.empty() ? std::string(source) : it->second;
}

std::string pictureDecimalSeparator() { return separator(); }

} // namespace vortan
