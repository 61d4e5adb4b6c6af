#include "flows/pictures.h"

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

#include <string>

namespace vortan::flows {

namespace {

bool is(const FlowModel& model, const FlowModel& which) { return &model == &which; }
bool is(const FlowState& state, const FlowModel& which) { return is(state.model(), which); }

EllipsePlotInput plotInput(const FlowState& s)
{
    return {s.whole("a"), s.whole("b"), s.whole("n"), s.whole("angle"), ellipseCirculation(s)};
}

EllipsePressureInput pressureInput(const FlowState& s)
{
    return {s.whole("a"), s.whole("b"), s.whole("angle"), s.whole("p-inf"), ellipseCirculation(s)};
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

} // namespace

bool hasPicture(const FlowModel& m, PictureKind kind)
{
    return kind == PictureKind::Streamlines || is(m, ellipseModel()) || is(m, movingCylinderModel());
}
bool hasProbe(const FlowModel& m) { return !is(m, movingCylinderModel()); }
bool hasSurfaceCp(const FlowModel& m) { return is(m, ellipseModel()) || is(m, movingCylinderModel()); }
bool hasParticles(const FlowModel& m) { return is(m, ellipseModel()) || is(m, sphereModel()); }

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
    return false;
}

FlowReadout readout(const FlowState& s, double x, double y)
{
    if (is(s, ellipseModel()))
        return ellipseReadout(ellipseField(s), x, y);
    if (is(s, fixedCylinderModel()))
        return fixedCylinderReadout(fixedFrame(s), x, y);
    if (is(s, movingCylinderModel()))
        return movingCylinderReadout(movingFrame(s), x, y);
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

std::optional<ParticleFlow> particleFlow(const FlowState& s)
{
    if (is(s, ellipseModel()))
        return ParticleFlow::ellipse(s.whole("a"), s.whole("b"), s.whole("n"), s.whole("angle"), ellipseCirculation(s));
    if (is(s, sphereModel()))
        return ParticleFlow::sphere(s.whole("radius"));
    return std::nullopt;
}

} // namespace vortan::flows
