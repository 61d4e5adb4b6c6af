#pragma once
// The whole field under a flow's streamline picture: its speed or pressure in
// colour with a colour bar, and its flow net. The layer itself (field/layer.h)
// has no Qt; here it joins a picture with its texts in the picture's language.

#include "field/layer.h"
#include "flows/model.h"
#include "surface/picture.h"

#include <optional>

namespace vortan::flows {

struct FieldView {
    FieldQuantity quantity = FieldQuantity::None;
    int net = 0;        // lines of the flow net, 2 to 100; 0 for none
    bool grey = false;  // the grey map, for printing
    bool any() const { return quantity != FieldQuantity::None || net > 0; }
};

// The flow as the field layer sees it: the ellipse, both cylinders' frames,
// the sphere; none for the others.
std::optional<FieldFlow> fieldFlow(const FlowState& state);

// The colour bar's box and the value at each of its rows, for checks: row Y
// of the bar (top to bottom) shows the value value(Y).
struct ColourBar {
    Rect box;                 // the white framed box
    int barLeft = 0, barRight = 0, barTop = 0, barBottom = 0;
    double lo = 0, hi = 0;    // the values' fractions at the bottom and the top
    double valueAt(int Y) const { return hi - (hi - lo) * (Y - barTop + 0.5) / (barBottom - barTop); }
};
// Puts the field and the net under a streamline picture of `state` (after its
// first item, the clear) and the colour bar over it, whose place it gives.
// Nothing when the view shows nothing: the picture stays as it was, byte for byte.
std::optional<ColourBar> addField(Picture& picture, const FlowState& state, const FieldView& view);

} // namespace vortan::flows
