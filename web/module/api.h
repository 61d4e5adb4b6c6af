#pragma once
// The page's one call into the core (web/core-api.md): a JSON request in, a
// JSON answer out; nothing throws.

#include <string>

namespace vortan::web {

std::string call(const std::string& request);

} // namespace vortan::web
