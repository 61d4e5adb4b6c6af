#include "flows/pictures.h"

#include "airfoil/picture.h"
#include "airfoil/streamlines.h"
#include "cylinders/frames.h"
#include "cylinders/moving_pressure.h"
#include "cylinders/readout.h"
#include "ellipse/circulation.h"
#include "ellipse/plot.h"
#include "ellipse/pressure.h"
#include "ellipse/probe.h"
#include "ellipse/readout.h"
#include "flows/models.h"
#include "sphere/numbers.h"
#include "sphere/stokes.h"
#include "surface/drawing.h"
#include "surface/numbers.h"
#include "surface/painters.h"

#include <cmath>
#include <string>

namespace vortan::flows {

namespace {

bool is(const FlowState& state, const FlowModel& which) { return &state.model() == &which; }

EllipsePlotInput plotInput(const FlowState& s)
{
    return {s.whole("a"), s.whole("b"), s.whole("n"), s.whole("angle"), ellipseCirculation(s), s.flag("kutta")};
}

EllipsePressureInput pressureInput(const FlowState& s)
{
    return {s.whole("a"), s.whole("b"), s.whole("angle"), s.whole("p-inf"), ellipseCirculation(s), s.flag("kutta")};
}

EllipseField ellipseField(const FlowState& s)
{
    return {s.whole("a"), s.whole("b"), attackRadians(s.whole("angle")), PlotStreamSpeed, ellipseCirculation(s)};
}

FixedFrame fixedFrame(const FlowState& s)
{
    return playedFor<FixedCylinder>(s.whole("radius"), s.whole("frame")).lastFrame();
}

MovingFrame movingFrame(const FlowState& s)
{
    return playedFor<MovingCylinder>(s.whole("radius"), s.whole("frame")).frame();
}

SphereInput sphereInput(const FlowState& s)
{
    return {s.whole("radius"), s.whole("speed"), std::stoi(s.text("fluid")), s.whole("p0")};
}

// The airfoil's velocity in the picture's units: stream speed 5, as the ellipse's.
constexpr double AirfoilPlotSpeed = 5;

} // namespace

struct FlowPictures::Impl {
    EllipsePlotter plotter;
    SegmentList segments;
    Polylines smooth;
    Picture picture;
};

FlowPictures::FlowPictures() : impl_(std::make_unique<Impl>()) {}
FlowPictures::~FlowPictures() = default;

Picture& FlowPictures::describe(const FlowState& s, PictureKind kind, bool smooth)
{
    Picture& p = impl_->picture;
    if (is(s, ellipseModel()) && kind == PictureKind::Streamlines)
        return impl_->plotter.describe(plotInput(s), smooth);
    p.clear();
    if (is(s, ellipseModel())) {
        drawEllipsePressure(p, pressureInput(s));
    } else if (is(s, fixedCylinderModel())) {
        describeFixedFrame(p, fixedFrame(s), impl_->segments, smooth ? &impl_->smooth : nullptr);
    } else if (is(s, movingCylinderModel())) {
        if (kind == PictureKind::Pressure)
            drawMovingPressure(p, movingFrame(s));
        else
            describeMovingFrame(p, movingFrame(s), impl_->segments, smooth ? &impl_->smooth : nullptr);
    } else if (is(s, sphereModel())) {
        describeSphere(p, sphereInput(s), smooth);
    } else if (is(s, airfoilModel())) {
        if (const auto flow = airfoilFlow(s))
            airfoil::describeAirfoil(p, *flow, s.whole("n"));
    }
    return p;
}

void FlowPictures::draw(Canvas& canvas, const FlowState& s, PictureKind kind)
{
    if (is(s, ellipseModel()) && kind == PictureKind::Streamlines)
        impl_->plotter.draw(canvas, plotInput(s));
    else if (is(s, ellipseModel()))
        drawEllipsePressure(canvas, pressureInput(s));
    else if (is(s, fixedCylinderModel()))
        drawFixedFrame(canvas, fixedFrame(s), impl_->segments);
    else if (is(s, movingCylinderModel()) && kind == PictureKind::Pressure)
        drawMovingPressure(canvas, movingFrame(s));
    else if (is(s, movingCylinderModel()))
        drawMovingFrame(canvas, movingFrame(s), impl_->segments);
    else if (is(s, sphereModel()))
        drawSphere(canvas, sphereInput(s));
    else
        paintClassic(describe(s, kind, false), canvas);
}

bool probe(const FlowState& s, Canvas& canvas, Picture& picture, int X, int Y, double& vx, double& vy)
{
    vx = vy = 0;
    if (is(s, ellipseModel()))
        return ellipseProbe(canvas, picture, X, Y, ellipseField(s), vx, vy);
    if (is(s, fixedCylinderModel())) {
        // The flow past the frame's body: horizontal semi-axis b, vertical a, stream of 5 along +x.
        const FixedFrame f = fixedFrame(s);
        return ellipseProbe(canvas, picture, X, Y, {f.b, f.a, 0, 5}, vx, vy);
    }
    if (is(s, sphereModel()))
        return sphereProbe(canvas, picture, X, Y, s.whole("radius"), &vx, &vy);
    if (is(s, airfoilModel())) {
        // As the ellipse's probe: a red streamline pixel outside the body.
        const auto flow = airfoilFlow(s);
        double u, v;
        if (!flow || canvas.pixel(X, Y) != clRed || !airfoil::velocityAtPlot(*flow, plotX(X), plotY(Y), u, v))
            return false;
        vx = AirfoilPlotSpeed * u;
        vy = AirfoilPlotSpeed * v;
        const std::size_t from = picture.size();
        drawVelocityArrow(picture, X, Y, vx, vy, 10);
        paintClassic(picture, canvas, from);
        return true;
    }
    return false;
}

void probeInFlowUnits(const FlowState& s, double& vx, double& vy)
{
    if (is(s, sphereModel()))
        sphereProbeInMetresPerSecond(s.whole("speed"), vx, vy);
}

FlowReadout readout(const FlowState& s, double x, double y)
{
    if (is(s, ellipseModel()))
        return ellipseReadout(ellipseField(s), x, y);
    if (is(s, fixedCylinderModel()))
        return fixedCylinderReadout(fixedFrame(s), x, y);
    if (is(s, movingCylinderModel()))
        return movingCylinderReadout(movingFrame(s), x, y);
    if (is(s, airfoilModel())) {
        FlowReadout r;
        r.x = x;
        r.y = y;
        const auto flow = airfoilFlow(s);
        double u = 0, v = 0;
        if (!flow || !airfoil::velocityAtPlot(*flow, x, y, u, v)) {
            r.inBody = true;
            return r;
        }
        r.vx = AirfoilPlotSpeed * u;
        r.vy = AirfoilPlotSpeed * v;
        r.speed = std::hypot(r.vx, r.vy);
        r.hasCp = true;
        r.cp = 1 - (u * u + v * v);
        return r;
    }
    return sphereReadout(x, y, s.whole("radius"), s.whole("speed"), std::stoi(s.text("fluid")),
                         s.number("diameter"));
}

std::vector<SurfaceSample> surfaceCp(const FlowState& s, int points)
{
    if (is(s, ellipseModel()))
        return ellipseSurfaceCp(s.whole("a"), s.whole("b"), s.whole("angle"), ellipseCirculation(s), points);
    if (is(s, movingCylinderModel()))
        return movingSurfaceCp(movingFrame(s), points);
    return {};
}

std::vector<double> stagnationXOverA(const FlowState& s, const std::vector<SurfaceSample>& samples)
{
    std::vector<double> x;
    if (is(s, ellipseModel())) {
        for (const OutlinePoint& p : stagnationPoints(s.whole("a"), s.whole("b"), s.whole("angle"), ellipseCirculation(s)))
            x.push_back(std::cos(p.theta));
        return x;
    }
    const std::size_t n = samples.size();
    for (std::size_t i = 0; i < n; ++i) {
        const double prev = samples[(i + n - 1) % n].cp, next = samples[(i + 1) % n].cp;
        if (samples[i].cp > 0.99 && samples[i].cp >= prev && samples[i].cp > next)
            x.push_back(samples[i].xOverA());
    }
    return x;
}

std::optional<ParticleFlow> particleFlow(const FlowState& s)
{
    if (is(s, ellipseModel()))
        return ParticleFlow::ellipse(s.whole("a"), s.whole("b"), s.whole("n"), s.whole("angle"), ellipseCirculation(s));
    if (is(s, sphereModel()))
        return ParticleFlow::sphere(s.whole("radius"));
    if (is(s, airfoilModel())) {
        const auto flow = airfoilFlow(s);
        if (!flow)
            return std::nullopt;
        // A section's velocity sums every panel: dots are released at most at
        // AirfoilReleaseLines streamlines (every k-th), so that any n stays prompt.
        const std::vector<airfoil::Point> all = airfoil::streamlineSeeds(s.whole("n"));
        const std::size_t every = (all.size() + AirfoilReleaseLines - 1) / AirfoilReleaseLines;
        std::vector<ParticleFlow::Point> seeds;
        for (std::size_t i = 0; i < all.size(); i += every)
            seeds.push_back({all[i].x, all[i].y});
        return ParticleFlow::field(
            [flow](double x, double y, double& vx, double& vy) {
                const bool outside = airfoil::velocityAtPlot(*flow, x, y, vx, vy);
                vx *= AirfoilPlotSpeed;
                vy *= AirfoilPlotSpeed;
                return outside;
            },
            seeds);
    }
    return std::nullopt;
}

} // namespace vortan::flows
