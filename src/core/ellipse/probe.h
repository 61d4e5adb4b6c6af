#pragma once
// The velocity probe: a click on a red streamline pixel draws the velocity of
// the flow there as a green arrow.

#include "ellipse/circulation.h"
#include "ellipse/kernel.h"
#include "surface/canvas.h"
#include "surface/picture.h"

namespace vortan {

// Probes at pixel (X, Y) of a picture whose streamlines were drawn in stream
// axes (the ellipse turned by field.alpha). Only a red pixel outside the body
// counts: there the velocity, in plot axes, goes to (vx, vy), the arrow is
// drawn (10 pixels per unit) and the answer is true. Anywhere else nothing is
// drawn, vx and vy are 0 and the answer is false.
bool ellipseProbe(Canvas& canvas, int X, int Y, const EllipseField& field, double& vx, double& vy);
// The same, the arrow also added to the picture the canvas shows, for the smooth painter.
bool ellipseProbe(Canvas& canvas, Picture& picture, int X, int Y, const EllipseField& field, double& vx, double& vy);


} // namespace vortan
