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
constexpr double OriginX = 400, OriginY = 300;  // the picture's half width and height

// A field traced along the plot's arc length s in its own coordinate q:
// the plot point itself, or the circle plane's zeta for an exact flow,
// where no inverse map is needed at any step.
struct PlotField {
    const AirfoilFlow& flow;
    PlotFrame frame;
    long long evaluations = 0;
    bool start(Complex p, Complex& q) const { q = p; return true; }
    Complex plot(Complex q) const { return q; }
    void keep(Complex, std::vector<Point>*) const {}
    // dq/ds; false in the body or where the flow stops.
    bool derivative(Complex p, Complex& d)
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

struct CircleField {
    const AirfoilFlow& flow;
    const ExactFlow& exact;
    PlotFrame frame;
    long long evaluations = 0;
    bool start(Complex p, Complex& zeta) const { return flow.shape().inverseMap(frame.toBody(p), zeta); }
    Complex plot(Complex zeta) const { return frame.toPlot(flow.shape().map(zeta)); }
    void keep(Complex zeta, std::vector<Point>* circle) const
    {
        const Complex c = frame.toPlot(zeta);
        circle->push_back({c.real(), c.imag()});
    }
    bool derivative(Complex zeta, Complex& d)
    {
        ++evaluations;
        const Shape& s = flow.shape();
        if (std::norm(zeta - s.mu()) < s.radius() * s.radius())
            return false;
        Complex fp;
        const Complex v = exact.velocityAtZeta(zeta, fp);
        const double speed = std::sqrt(std::norm(v));
        if (!(speed > Stagnant) || fp == 0.0)
            return false;
        // dz/ds = (v / |v|) / scale in the body's frame; dzeta = dz / f'.
        d = divide(v, speed * frame.scale * fp);
        return std::isfinite(d.real()) && std::isfinite(d.imag());
    }
};

// Off the picture a step may be long, up to MaxFarStep, but never so long
// that it reaches the picture (with a margin): what is drawn takes short steps.
double stepCap(Complex p)
{
    const double outside = std::max(std::abs(p.real()) - (OriginX + 20), std::abs(p.imag()) - (OriginY + 20));
    return std::max(MaxStreamlineStep, std::min(MaxFarStep, outside));
}

} // namespace

std::vector<Point> streamlineSeeds(int n)
{
    n = std::clamp(n, 1, 200);
    const int d = static_cast<int>(std::nearbyint(1152.0 / (2 * n))) - 1;
    const int skipped = static_cast<int>(18.0 / d);
    std::vector<Point> seeds;
    for (int i = 1 - 2 * n; i <= 2 * n; ++i) {
        const double y = double(d) * i;
        if (i != skipped && std::abs(y) < Limit)
            seeds.push_back({-700, y});
    }
    return seeds;
}

namespace {

template <class Field>
void trace(Field& field, int n, Streamlines& out, std::vector<std::vector<Point>>* circles)
{
    for (const Point& seed : streamlineSeeds(n)) {
        Complex p(seed.x, seed.y);
        std::vector<Point> line, circle;
        line.push_back({p.real(), p.imag()});
        Complex q, k1;
        if (!field.start(p, q) || !field.derivative(q, k1)) {
            out.lines.push_back(std::move(line));
            if (circles)
                circles->emplace_back();
            continue;
        }
        if (circles)
            field.keep(q, &circle);
        Complex chord(1, 0);  // the last step's direction in the plot
        double h = 1;
        for (int step = 0; step < MaxStreamlineSteps;) {
            // Bogacki-Shampine: third order, its second-order twin for the error.
            Complex k2, k3, k4, next;
            bool ok = field.derivative(q + (h / 2) * k1, k2) && field.derivative(q + (0.75 * h) * k2, k3);
            if (ok) {
                next = q + h * ((2.0 / 9) * k1 + (1.0 / 3) * k2 + (4.0 / 9) * k3);
                ok = field.derivative(next, k4);
            }
            if (!ok) {
                // A stage in the body or at a stagnation point: shorter, else the end.
                h /= 2;
                if (h < MinStep)
                    break;
                continue;
            }
            // |k| is the coordinate's length per plot unit: the error in plot units.
            const double err = h * std::sqrt(std::norm((-5.0 / 72) * k1 + (1.0 / 12) * k2 + (1.0 / 9) * k3 -
                                                       (1.0 / 8) * k4) / std::norm(k1));
            if (err > Tolerance && h > MinStep) {
                h = std::max(MinStep, h * std::max(0.2, 0.9 * std::cbrt(Tolerance / err)));
                continue;
            }
            const Complex np = field.plot(next);
            const Complex move = np - p;
            const double length = std::sqrt(std::norm(move));
            if (!(length > 0) || !(length <= stepCap(p))) {
                h /= 2;  // longer than a step may be drawn (the circle plane's chord)
                if (h < MinStep)
                    break;
                continue;
            }
            const Complex direction = move / length;
            q = next;
            p = np;
            k1 = k4;
            ++step;
            ++out.steps;
            line.push_back({p.real(), p.imag()});
            if (circles)
                field.keep(q, &circle);
            if (std::abs(p.real()) >= Limit || std::abs(p.imag()) >= Limit)
                break;
            const double grow = err > 0 ? 0.9 * std::cbrt(Tolerance / err) : 2.0;
            // The drawn chord of a step keeps within Sagitta of the curve: h^2 kappa / 8.
            const double kappa = step > 1 ? std::sqrt(std::norm(direction - chord)) / length : 0;
            chord = direction;
            const double bend = kappa > 0 ? std::sqrt(8 * Sagitta / kappa) : MaxFarStep;
            h = std::min({0.95 * stepCap(p), bend, h * std::clamp(grow, 0.2, 2.0)});
        }
        out.lines.push_back(std::move(line));
        if (circles)
            circles->push_back(std::move(circle));
    }
    out.evaluations = field.evaluations;
}

} // namespace

Streamlines traceStreamlines(const AirfoilFlow& flow, int n)
{
    Streamlines out;
    if (const ExactFlow* exact = flow.exact()) {
        CircleField field{flow, *exact, PlotFrame::of(flow)};
        trace(field, n, out, &out.circleLines);
    } else {
        PlotField field{flow, PlotFrame::of(flow)};
        trace(field, n, out, nullptr);
    }
    return out;
}

bool circleToPicture(const AirfoilFlow& flow, Complex c, Complex& picture)
{
    picture = 0;
    const Shape& s = flow.shape();
    if (!s.conformal() || !std::isfinite(c.real()) || !std::isfinite(c.imag()))
        return false;
    const PlotFrame f = PlotFrame::of(flow);
    const Complex zeta = f.toBody(c);
    // On the circle itself, within rounding, is the outline.
    if (std::norm(zeta - s.mu()) < s.radius() * s.radius() * (1 - 2e-12))
        return false;
    picture = f.toPlot(s.map(zeta));
    return std::isfinite(picture.real()) && std::isfinite(picture.imag());
}

bool pictureToCircle(const AirfoilFlow& flow, Complex picture, Complex& c)
{
    c = 0;
    const Shape& s = flow.shape();
    if (!s.conformal() || !std::isfinite(picture.real()) || !std::isfinite(picture.imag()))
        return false;
    const PlotFrame f = PlotFrame::of(flow);
    Complex zeta;
    if (!s.inverseMap(f.toBody(picture), zeta))
        return false;
    c = f.toPlot(zeta);
    return true;
}

} // namespace vortan::airfoil
