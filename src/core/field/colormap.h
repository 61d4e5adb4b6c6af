#pragma once
// The field's colour maps as plain tables (no Qt): viridis for speeds,
// Moreland's cool-warm diverging map for pressures (its white in the middle
// of the range), and a grey, linear in lightness, for printing. The tables
// are written by scripts/make_colormaps.py.

#include "surface/types.h"

#include <cmath>

namespace vortan {

enum class ColourMap { Viridis, CoolWarm, Grey };

constexpr int ColourMapEntries = 256;

// The map's table, ColourMapEntries colours from the low end.
const TColor* colourTable(ColourMap map);

// The entry that a value t of [0, 1] falls in; values beyond the ends take
// the end entries, and a NaN the low one.
inline int colourIndex(double t)
{
    if (!(t > 0))
        return 0;
    if (t >= 1)
        return ColourMapEntries - 1;
    return static_cast<int>(t * ColourMapEntries);
}

// A value of [lo, hi] in the map (lo < hi).
inline TColor mapColour(ColourMap map, double value, double lo, double hi)
{
    return colourTable(map)[colourIndex((value - lo) / (hi - lo))];
}

} // namespace vortan
