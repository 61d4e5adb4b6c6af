#pragma once
// The readout under the cursor in the ellipse mode.

#include "common/readout.h"
#include "ellipse/kernel.h"

namespace vortan {

// The flow of the streamline plot (the ellipse turned by field.alpha, stream
// along +x, field.circulation included) at plot point (x, y); inside the
// drawn outline or on it, inBody. Cp against field.speed.
FlowReadout ellipseReadout(const EllipseField& field, double x, double y);

} // namespace vortan
