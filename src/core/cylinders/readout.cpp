#include "cylinders/readout.h"

#include "ellipse/kernel.h"
#include "ellipse/readout.h"

#include <cmath>

namespace vortan {

namespace {

constexpr double Speed = 5;
constexpr double Pi = 3.14159265358979323846;

// The body at rest in a stream of 5 along +x: by the flow's symmetry the
// body moving left through fluid at rest, and with every velocity negated
// the body moving right.
bool bodyFrameVelocity(const MovingFrame& f, double x, double y, double& vx, double& vy)
{
    return EllipseVelocity({f.a, f.b, 0, Speed}, x, y, vx, vy);
}

} // namespace

FlowReadout fixedCylinderReadout(const FixedFrame& frame, double x, double y)
{
    return ellipseReadout({frame.b, frame.a, 0, Speed}, x, y);
}

FlowReadout movingCylinderReadout(const MovingFrame& frame, double x, double y)
{
    FlowReadout r;
    r.x = x;
    r.y = y;
    const double bx = x - frame.shift;
    const double ra = frame.a > 0 ? bx / frame.a : 0, rb = frame.b > 0 ? y / frame.b : 0;
    double ux, uy;
    if (frame.a <= 0 || frame.b <= 0 || ra * ra + rb * rb <= 1 || !bodyFrameVelocity(frame, bx, y, ux, uy)) {
        r.inBody = true;
        return r;
    }
    // The fluid's velocity relative to the body is -(ux, uy); add the body's (5, 0).
    r.vx = Speed - ux;
    r.vy = -uy;
    r.speed = std::sqrt(r.vx * r.vx + r.vy * r.vy);
    r.hasCp = true;
    r.cp = 1 - (ux * ux + uy * uy) / (Speed * Speed);
    return r;
}

std::vector<SurfaceSample> movingSurfaceCp(const MovingFrame& frame, int points)
{
    std::vector<SurfaceSample> out;
    if (frame.a <= 0 || frame.b <= 0 || points < 1)
        return out;
    out.reserve(points);
    for (int k = 0; k < points; ++k) {
        SurfaceSample s{};
        s.theta = 2 * Pi * k / points;
        const double bx = frame.a * std::cos(s.theta), by = frame.b * std::sin(s.theta);
        s.x = frame.shift + bx;
        s.y = by;
        double ux = 0, uy = 0;
        bodyFrameVelocity(frame, bx, by, ux, uy);
        s.vx = Speed - ux;
        s.vy = -uy;
        s.cp = 1 - (ux * ux + uy * uy) / (Speed * Speed);
        out.push_back(s);
    }
    return out;
}

} // namespace vortan
