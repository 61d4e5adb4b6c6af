/*
 * Walks once round the outline at even steps of its parameter, taking velocity and Cp at each
 * point, and writes such samples as CSV text. The velocity formula takes the point in the
 * ellipse's own axes, while the stored position is turned into plot axes. A zero axis or a point
 * count below 1 gives no samples, and their text is the header alone.
 */
#include "ellipse/surface_samples.h"

#include "common/format.h"
#include "ellipse/circulation.h"
#include "ellipse/kernel.h"

#include <cmath>
#include <cstdlib>

namespace vortan {

namespace {
constexpr double Pi = 3.14159265358979323846;
}

double SurfaceSample::xOverA() const { return std::cos(theta); }
bool SurfaceSample::upperSide() const { return std::sin(theta) >= 0; }

std::vector<SurfaceSample> ellipseSurfaceCp(int a, int b, int angleDegrees, double circulation, int points)
{
    a = std::abs(a);
    b = std::abs(b);
    std::vector<SurfaceSample> out;
    if (a == 0 || b == 0 || points < 1)
        return out;
    out.reserve(points);
    const double alpha = attackRadians(angleDegrees);
    const EllipseField field{a, b, alpha, PlotStreamSpeed, circulation};
    const double v2 = PlotStreamSpeed * PlotStreamSpeed;
    for (int k = 0; k < points; ++k) {
        SurfaceSample s{};
        // The last sample stops one step short of the full turn, so the start is not repeated: 4
        // points give 0, pi/2, pi and 3 pi/2.
        s.theta = 2 * Pi * k / points;
        const double xi = a * std::cos(s.theta), eta = b * std::sin(s.theta);
        ellipseToPlotAxes(alpha, xi, eta, s.x, s.y);
        // The surface never holds a focus, nor a circle's centre; were it
        // to, that point would read as at rest.
        EllipseVelocity(field, xi, eta, s.vx, s.vy);
        s.cp = 1 - (s.vx * s.vx + s.vy * s.vy) / v2;
        out.push_back(s);
    }
    return out;
}

std::string surfaceCpText(const std::vector<SurfaceSample>& samples)
{
    std::string text = "theta,x,y,vx,vy,cp\n";
    for (const SurfaceSample& s : samples) {
        for (double v : {s.theta, s.x, s.y, s.vx, s.vy}) {
            text += formatReal(v);
            text += ',';
        }
        text += formatReal(s.cp);
        text += '\n';
    }
    return text;
}

} // namespace vortan
