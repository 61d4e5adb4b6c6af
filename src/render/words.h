#pragma once
// vortan-render's messages without Qt: the English source texts, or their
// translations once the native program has put Qt's in (the WebAssembly
// command speaks English). Written translate("Context", "text") so that
// lupdate finds them as it finds Qt's own calls.

#include "scenario/scenario.h"

#include <initializer_list>
#include <string>

namespace vortan::render {

using Translator = std::string (*)(const char* context, const char* source);
void setTranslator(Translator translator);
std::string translate(const char* context, const char* source);

// The text with its markers %1 … %9 replaced at once, as QString::arg(a, b, …) does.
std::string fill(const std::string& text, std::initializer_list<std::string> args);

// Why a scenario file was refused, or a warning, in words ("'inputs.angle' takes …").
std::string problemText(const scenario::Problem& problem);

} // namespace vortan::render
