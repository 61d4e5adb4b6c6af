/*
 * Evaluates the flow at one plot point in the ellipse's own axes, returning early without velocity
 * or Cp for a point in the body.
 */
#include "ellipse/readout.h"

#include "ellipse/probe.h"

#include <cmath>
#include <cstdlib>

namespace vortan {

FlowReadout ellipseReadout(const EllipseField& field, double x, double y)
{
    FlowReadout r;
    r.x = x;
    r.y = y;
    const int a = std::abs(field.a), b = std::abs(field.b);
    double xi, eta;
    plotToEllipseAxes(field.alpha, x, y, xi, eta);
    const double ra = a > 0 ? xi / a : 0, rb = b > 0 ? eta / b : 0;
    double vx, vy;
    if (a == 0 || b == 0 || ra * ra + rb * rb <= 1 || !EllipseVelocity({a, b, field.alpha, field.speed, field.circulation}, xi, eta, vx, vy)) {
        r.inBody = true;
        return r;
    }
    r.vx = vx;
    r.vy = vy;
    r.speed = std::sqrt(vx * vx + vy * vy);
    // Cp divides by the squared stream speed, hence the guard; at stream speed 5 a local speed of
    // 10 gives 1 - 100 / 25 = -3.
    if (field.speed > 0) {
        r.hasCp = true;
        r.cp = 1 - (vx * vx + vy * vy) / (field.speed * field.speed);
    }
    return r;
}

} // namespace vortan
