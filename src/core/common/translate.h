#pragma once
// The texts a picture shows, without Qt: English source texts written
// translate("Context", "text") so that lupdate finds them; the desktop puts
// Qt's translation behind them, the browser's module shows the English.

#include "common/arguments.h"

#include <string>

namespace vortan {

std::string translate(const char* context, const char* source);


// The decimal separator of the texts in a picture: the user's regional one
// on the desktop, '.' in the browser's module. UTF-8.
std::string pictureDecimalSeparator();

} // namespace vortan
