#pragma once
// The texts a picture shows, without Qt: English source texts written
// translate("Context", "text") so that lupdate finds them; the desktop's
// platform puts Qt's translation behind them (src/qt), the browser's a table
// the page hands it (platform_plain.cpp).

#include "common/arguments.h"

#include <map>
#include <string>

namespace vortan {

std::string translate(const char* context, const char* source);


// The decimal separator of the texts in a picture: the user's regional one
// on the desktop, the page's in the browser's module ('.' unless set). UTF-8.
std::string pictureDecimalSeparator();

// The page's language: translations keyed by context, U+0004 and source
// (empty for English), and the decimal separator its pictures use. Only the
// browser's platform has it: the desktop's language is Qt's.
void setTranslations(std::map<std::string, std::string> byContextAndSource, std::string decimalSeparator);

} // namespace vortan
