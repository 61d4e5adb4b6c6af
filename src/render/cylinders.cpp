#include "render/cli.h"

#include <cstdio>

namespace vortan::render {

// Placeholders until the cylinder drawings land.
int renderFixedCylinder(const Args&) { std::fprintf(stderr, "not built yet\n"); return 1; }
int renderMovingCylinder(const Args&) { std::fprintf(stderr, "not built yet\n"); return 1; }
int renderMovingPressure(const Args&) { std::fprintf(stderr, "not built yet\n"); return 1; }

} // namespace vortan::render
