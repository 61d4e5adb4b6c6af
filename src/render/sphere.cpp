#include "render/cli.h"

#include <cstdio>

namespace vortan::render {

// Placeholder until the sphere drawing lands.
int renderSphere(const Args&) { std::fprintf(stderr, "not built yet\n"); return 1; }

} // namespace vortan::render
