#pragma once
// A picture description as JSON (docs/picture-json.md): what the browser
// page draws from, the same from the desktop's vortan-render and the
// WebAssembly one.

#include "surface/picture.h"

#include <string>

namespace vortan {

std::string pictureJson(const Picture& picture);

} // namespace vortan
