#pragma once
// The pressure on the ellipse's surface (Bernoulli's law with the flow past
// the ellipse): the outline with a pressure bar on the normal at every third
// surface step, red and outward for positive, green and inward for negative.

#include "ellipse/kernel.h"
#include "surface/canvas.h"
#include "surface/picture.h"

namespace vortan {

struct EllipsePressureInput {
    int a = 200;     // semi-axis along the ellipse's own x, 1..500
    int b = 100;     // semi-axis along its own y, 1..400
    int angle = 0;   // angle of attack in whole degrees, -90..90
    int pInf = 7;    // pressure at infinity, 1..40
    double circulation = 0;  // Gamma, as the streamline plot takes it
    bool kutta = false;      // the circulation is the Kutta condition's (the footer says so)
};

// The whole picture on the pressure area: clear, axes, letters, outline
// turned as the streamline plot turns it, bars on its outward normal with
// the stream's own speed 5 as the speed at infinity, footer. Draws nothing
// and answers false for an angle outside -90..90.
bool drawEllipsePressure(Picture& picture, const EllipsePressureInput& input);
bool drawEllipsePressure(Canvas& canvas, const EllipsePressureInput& input);

// Bernoulli with unit density, halved: the bar length is 5 pixels per unit.
// The reference speed is the stream's: 5, squared 25.
inline double pressureNumber(double referenceSpeed2, double speed2, double pInf)
{
    return ((referenceSpeed2 - speed2) * 0.5 + pInf) * 0.5;
}

// Direction (radians, plot axes) of a pressure bar at abscissa x of the upper
// half of an outline with semi-axis s along x and o across it: the normal,
// outward for p > 0 and inward for p < 0. Where it is not defined (at the
// ends and the top, for p = 0, or just past an end through rounding) the
// previous direction is kept.
double surfaceNormalAngle(double x, double s, double o, double p, double previousTheta);

// One surface point (x, y) of a body centred at pixel (X0, 300): the pen turns
// green for p < 0 and red for p > 0 (it keeps its colour at p = 0), the bar
// direction theta follows surfaceNormalAngle, and when `bar` is set a bar of
// 5 pixels per unit of |p| is drawn along it, mirrored by e (+1 or -1) for the
// lower half. Pixel offsets are truncated toward zero.
void drawPressureBar(Picture& picture, int X0, double x, double y, double p, double s, double o, int e, bool bar,
                     double& theta);

} // namespace vortan
