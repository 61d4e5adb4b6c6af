#include "render/cli.h"

#include <cstdio>

namespace vortan::render {

// Placeholders until the ellipse drawings land.
int renderEllipse(const Args&) { std::fprintf(stderr, "not built yet\n"); return 1; }
int renderEllipsePressure(const Args&) { std::fprintf(stderr, "not built yet\n"); return 1; }

} // namespace vortan::render
