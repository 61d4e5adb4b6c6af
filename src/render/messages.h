#pragma once
// The native vortan-render's words through Qt: the messages in the user's
// language, the help, and a scenario file's problems.

#include "render/options.h"

#include <QString>

namespace vortan::render {

// Messages and help (contexts "Render" and "Flows") in the user's language
// (LC_ALL, then LC_MESSAGES, then LANG), whatever language the picture is
// drawn in. Again after each change of the picture's language: the last
// installed translator is asked first.
void useMessageLanguage();

// The whole --help text.
QString helpText();

// A scenario file's problem in words, naming the key ("'inputs.angle' takes
// a whole number from -90 to 90, not 91") or the line and column.
QString describeProblem(const scenario::Problem& problem);

} // namespace vortan::render
