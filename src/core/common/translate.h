#pragma once
// The texts a picture shows, without Qt: English source texts written
// translate("Context", "text") so that lupdate finds them; the desktop puts
// Qt's translation behind them, the browser's module shows the English.

#include <initializer_list>
#include <string>

namespace vortan {

std::string translate(const char* context, const char* source);

// The text with its markers %1 … %9 replaced at once, as QString::arg(a, b, …) does.
std::string withArguments(const std::string& text, std::initializer_list<std::string> args);

// The decimal separator of the texts in a picture: the user's regional one
// on the desktop, '.' in the browser's module. UTF-8.
std::string pictureDecimalSeparator();

} // namespace vortan
