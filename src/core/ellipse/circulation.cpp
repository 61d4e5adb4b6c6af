#include "ellipse/circulation.h"

#include "ellipse/kernel.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace vortan {

namespace {
constexpr double Pi = 3.14159265358979323846;
}

double circulationLimit(int a, int b, double speed)
{
    const double R = (std::abs(a) + std::abs(b)) / 2.0;
    return 4 * Pi * speed * R;
}

double circulationForSlider(int position, int a, int b)
{
    return position / 100.0 * circulationLimit(a, b);
}

bool kuttaAvailable(int a, int b, int angleDegrees)
{
    return std::abs(a) > std::abs(b) && std::abs(angleDegrees) < 90;
}

double kuttaCirculation(int a, int b, int angleDegrees, double speed)
{
    // On the circle the rear stagnation point sits at theta where
    // sin(theta - alpha) = Gamma / (4 pi V R); theta = 0 maps to the end (a, 0).
    return -circulationLimit(a, b, speed) * std::sin(attackRadians(angleDegrees));
}

double liftCoefficient(double circulation, int a, double speed)
{
    return -2 * circulation / (speed * 2 * std::abs(a));
}

void plotToEllipseAxes(double alpha, double x, double y, double& xi, double& eta)
{
    // The plot draws ellipse point (xi, eta) at x = xi c + eta s, y = -xi s + eta c.
    const double ca = std::cos(alpha), sa = std::sin(alpha);
    const double n = std::sqrt(ca * ca + sa * sa);
    const double c = ca / n, s = sa / n;
    xi = x * c - y * s;
    eta = x * s + y * c;
}

void ellipseToPlotAxes(double alpha, double xi, double eta, double& x, double& y)
{
    const double ca = std::cos(alpha), sa = std::sin(alpha);
    const double n = std::sqrt(ca * ca + sa * sa);
    const double c = ca / n, s = sa / n;
    x = xi * c + eta * s;
    y = -xi * s + eta * c;
}

std::vector<OutlinePoint> stagnationPoints(int a, int b, int angleDegrees, double circulation, double speed)
{
    a = std::abs(a);
    b = std::abs(b);
    std::vector<OutlinePoint> out;
    const double limit = circulationLimit(a, b, speed);
    if (!(limit > 0))
        return out;
    const double kappa = circulation / limit;
    if (!(std::abs(kappa) <= 1))
        return out;
    // The circle's stagnation points sin(theta - alpha) = kappa keep their
    // parameter under the map: z = zeta + c^2 / (4 zeta) takes R e^{i theta}
    // to (a cos theta, b sin theta).
    const double alpha = attackRadians(angleDegrees);
    const double shift = std::asin(kappa);
    const int count = std::abs(kappa) == 1 ? 1 : 2;
    for (int k = 0; k < count; ++k) {
        const double theta = k == 0 ? alpha + shift : alpha + Pi - shift;
        OutlinePoint p{theta, 0, 0};
        ellipseToPlotAxes(alpha, a * std::cos(theta), b * std::sin(theta), p.x, p.y);
        out.push_back(p);
    }
    return out;
}

} // namespace vortan
