#pragma once
// The texts a picture shows, without Qt: English source texts written
// translate("Context", "text") so that lupdate finds them; the desktop puts
// Qt's translation behind them, the browser's module a table the page hands it.

#include "common/arguments.h"

#include <map>
#include <string>

namespace vortan {

std::string translate(const char* context, const char* source);


// The decimal separator of the texts in a picture: the user's regional one
// on the desktop, the page's in the browser's module ('.' unless set). UTF-8.
std::string pictureDecimalSeparator();

#ifdef VORTAN_WEB
// The page's language: translations keyed by context, U+0004 and source
// (empty for English), and the decimal separator its pictures use.
void setTranslations(std::map<std::string, std::string> byContextAndSource, std::string decimalSeparator);
#endif

} // namespace vortan
