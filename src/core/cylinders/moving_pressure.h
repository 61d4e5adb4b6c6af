#pragma once
// The pressure on the paused moving cylinder: Bernoulli's law with the flow
// past the body as the paused frame shows it, in a stream of speed 5 along its
// motion (a body moving steadily through fluid at rest feels the pressure of
// the same body held in a stream).

#include "cylinders/animation.h"
#include "surface/canvas.h"
#include "surface/picture.h"

namespace vortan {

// The pressure number ((25 - V^2) / 2 + 2) / 2 at the body-frame point (x, y):
// the speed at infinity is the stream's own, 5.
double movingPressureNumber(const MovingFrame& frame, double x, double y);

// The whole picture on the plot area: clear, axes, black outline at the
// body's place, arrows on the normal at every second position, footer.
void drawMovingPressure(Picture& picture, const MovingFrame& frame);
void drawMovingPressure(Canvas& canvas, const MovingFrame& frame);

} // namespace vortan
