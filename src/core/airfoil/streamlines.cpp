#include "airfoil/streamlines.h"

#include <algorithm>
#include <cmath>

namespace vortan::airfoil {

PlotFrame PlotFrame::of(const AirfoilFlow& flow)
{
    const Shape& s = flow.shape();
    PlotFrame f;
    f.centre = (s.leadingEdge() + s.trailingEdge()) / 2.0;
    f.turn = std::conj(flow.streamDirection());
    f.scale = PlotChord / s.chord();
    return f;
}

bool velocityAtPlot(const AirfoilFlow& flow, double x, double y, double& vx, double& vy)
{
    vx = vy = 0;
    if (!std::isfinite(x) || !std::isfinite(y))
        return false;
    const PlotFrame f = PlotFrame::of(flow);
    Complex v;
    if (!flow.velocity(f.toBody(Complex(x, y)), v))
        return false;
    v *= f.turn;
    vx = v.real();
    vy = v.imag();
    return true;
}

namespace {

constexpr double Tolerance = 0.02;  // plot units per step
constexpr double Sagitta = 0.05;    // plot units
constexpr double MinStep = 1e-3;
constexpr double Limit = 1000;
// Slower than this the direction is no longer worth following: a stagnation point.
constexpr double Stagnant = 1e-4;

struct Field {
    const AirfoilFlow& flow;
    PlotFrame frame;
    long long evaluations = 0;
    // The unit direction of the flow at plot point p; false in the body or where it stops.
    bool direction(Complex p, Complex& d)
    {
        ++evaluations;
        Complex v;
        if (!flow.velocity(frame.toBody(p), v))
            return false;
        v *= frame.turn;
        const double speed = std::sqrt(std::norm(v));
        if (!(speed > Stagnant))
            return false;
        d = v / speed;
        return true;
    }
};

} // namespace

Streamlines traceStreamlines(const AirfoilFlow& flow, int n)
{
    Streamlines out;
    n = std::clamp(n, 1, 200);
    const int d = static_cast<int>(std::nearbyint(1152.0 / (2 * n))) - 1;
    const int skipped = static_cast<int>(18.0 / d);
    Field field{flow, PlotFrame::of(flow)};
    for (int i = 1 - 2 * n; i <= 2 * n; ++i) {
        if (i == skipped)
            continue;
        Complex p(-700, double(d) * i);
        if (std::abs(p.imag()) >= Limit)
            continue;
        std::vector<Point> line;
        line.push_back({p.real(), p.imag()});
        Complex k1;
        if (!field.direction(p, k1)) {
            out.lines.push_back(std::move(line));
            continue;
        }
        double h = 1;
        for (int step = 0; step < MaxStreamlineSteps;) {
            // Bogacki-Shampine: third order, its second-order twin for the error.
            Complex k2, k3, k4;
            bool ok = field.direction(p + (h / 2) * k1, k2);
            ok = ok && field.direction(p + (0.75 * h) * k2, k3);
            Complex next;
            if (ok) {
                next = p + h * ((2.0 / 9) * k1 + (1.0 / 3) * k2 + (4.0 / 9) * k3);
                ok = field.direction(next, k4);
            }
            if (!ok) {
                // A stage in the body or at a stagnation point: shorter, else the end.
                h /= 2;
                if (h < MinStep)
                    break;
                continue;
            }
            const double err = h * std::abs((-5.0 / 72) * k1 + (1.0 / 12) * k2 + (1.0 / 9) * k3 - (1.0 / 8) * k4);
            if (err > Tolerance && h > MinStep) {
                h = std::max(MinStep, h * std::max(0.2, 0.9 * std::cbrt(Tolerance / err)));
                continue;
            }
            p = next;
            const Complex k0 = k1;
            k1 = k4;
            ++step;
            ++out.steps;
            line.push_back({p.real(), p.imag()});
            if (std::abs(p.real()) >= Limit || std::abs(p.imag()) >= Limit)
                break;
            const double grow = err > 0 ? 0.9 * std::cbrt(Tolerance / err) : 2.0;
            // The drawn chord of a step keeps within Sagitta of the curve: h^2 kappa / 8.
            const double kappa = std::sqrt(std::norm(k1 - k0)) / h;
            const double bend = kappa > 0 ? std::sqrt(8 * Sagitta / kappa) : MaxStreamlineStep;
            h = std::min({MaxStreamlineStep, bend, h * std::clamp(grow, 0.2, 2.0)});
        }
        out.lines.push_back(std::move(line));
    }
    out.evaluations = field.evaluations;
    return out;
}

} // namespace vortan::airfoil
