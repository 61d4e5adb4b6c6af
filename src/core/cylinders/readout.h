#pragma once
// The readout under the cursor in the two cylinder modes, and the pressure
// coefficient along the paused moving body (its Cp chart).

#include "common/readout.h"
#include "cylinders/animation.h"
#include "ellipse/surface_samples.h"

#include <vector>

namespace vortan {

// The flow the fixed cylinder's frame draws: its body (horizontal semi-axis
// b, vertical a) in a stream of 5 along +x, at plot point (x, y).
FlowReadout fixedCylinderReadout(const FixedFrame& frame, double x, double y);

// The moving cylinder's frame: fluid at rest far away, the body centred at
// (shift, 0) moving right at 5. The velocity is the fluid's in the picture's
// frame; Cp = 1 - |V - U_body|^2 / 25, the body's own frame.
FlowReadout movingCylinderReadout(const MovingFrame& frame, double x, double y);

// Cp along the paused body, as ellipseSurfaceCp gives it for the ellipse:
// theta_k = 2 pi k / N, the point (shift + a cos theta, b sin theta) in plot
// axes, the fluid's velocity there in the picture's frame, Cp in the body's.
std::vector<SurfaceSample> movingSurfaceCp(const MovingFrame& frame, int points);

} // namespace vortan
