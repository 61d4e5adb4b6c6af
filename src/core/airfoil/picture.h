#pragma once
// The airfoil's picture as the ellipse's is drawn: the axes, the outline in
// blue, the red streamlines, the footer naming the shape, alpha, the method
// and cl. Apart from the physics library, since Picture holds Qt value types.

#include "airfoil/flow.h"
#include "airfoil/streamlines.h"
#include "surface/picture.h"

#include <string>

namespace vortan::airfoil {

// The whole picture; `n` streamline seeds as the ellipse's (1 .. 200).
// Returns the traced streamlines (plot points), for checks and counts.
Streamlines describeAirfoil(Picture& picture, const AirfoilFlow& flow, int n);

// Its layers, for a front end that traces elsewhere: clear, axes, outline
// (leaves the red streamline pen) ...
void drawAirfoilBackground(Picture& picture, const AirfoilFlow& flow);
// ... the streamlines, clipped to the picture ...
void drawAirfoilStreamlines(Picture& picture, const Streamlines& lines);
// ... and the footer.
void drawAirfoilFooter(Picture& picture, const AirfoilFlow& flow);

// The circle plane of a conformal section (nothing for another): the axes,
// the circle in blue, the red streamlines of the exact flow past it with
// the Kutta circulation, which the map turns into the section's; in the
// picture's frame (see circleToPicture). Either method's flow will do.
// Returns the lines traced (their circleLines are the ones drawn).
Streamlines describeCirclePlane(Picture& picture, const AirfoilFlow& flow, int n);

// The footer's texts: the shape ("Joukowski -0.1, 0.1", "NACA 2412", the
// file's name), "α = 4°", the method ("exact", "panels: 160"), "cl = 0.4431".
std::string airfoilShapeText(const Shape& shape);
std::string airfoilMethodText(const AirfoilFlow& flow);

} // namespace vortan::airfoil
