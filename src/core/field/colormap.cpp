/*
 * Maps each colour map to its static table, reachable elsewhere only through this lookup.
 */
#include "field/colormap.h"

namespace vortan {

namespace {
#include "field/colormap_tables.inc"
} // namespace

const TColor* colourTable(ColourMap map)
{
    switch (map) {
    case ColourMap::CoolWarm: return CoolWarmTable;
    case ColourMap::Grey: return GreyTable;
    // Leaves the switch so that a value outside the enum also gets viridis.
    case ColourMap::Viridis: break;
    }
    return ViridisTable;
}

} // namespace vortan
