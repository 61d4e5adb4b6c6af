#include "render/cli.h"

#include "cylinders/frames.h"
#include "cylinders/moving_pressure.h"
#include "ellipse/probe.h"

namespace vortan::render {

namespace {

// --radius and --frame: the frame is the picture after that many ticks from
// the start button, 1 up to the animation's whole tick count.
template <typename State>
State playedState(const Args& args)
{
    const int radius = args.integer(QStringLiteral("--radius"), 100, 50, 200);
    State started;
    started.start(radius);
    return playedFor<State>(radius, args.integer(QStringLiteral("--frame"), 1, 1, started.tickCount()));
}

} // namespace

int renderFixedCylinder(const Args& args)
{
    const FixedCylinder state = playedState<FixedCylinder>(args);
    const std::vector<QPoint> probes = args.probes();
    const Args::Output out = args.output();
    const int times = args.bench();

    const FixedFrame& frame = state.lastFrame();
    Canvas canvas;
    SegmentList segments;
    Polylines smooth;
    Picture picture;
    describeFixedFrame(picture, frame, segments, out.smooth() ? &smooth : nullptr);
    paintClassic(picture, canvas);
    // The probe shows the flow past the body of the frame: horizontal
    // semi-axis b, vertical a, stream of 5 along +x.
    const EllipseField field{frame.b, frame.a, 0, 5};
    for (const QPoint& at : probes) {
        double vx = 0, vy = 0;
        const bool drawn = ellipseProbe(canvas, picture, at.x(), at.y(), field, vx, vy);
        printProbe(at, drawn, vx, vy);
    }
    SegmentList scratch;
    Polylines scratchSmooth;
    Picture again;
    benchPicture(times, out, [&](Canvas& c) { drawFixedFrame(c, frame, scratch); },
                 [&]() -> const Picture& {
                     describeFixedFrame(again, frame, scratch, &scratchSmooth);
                     return again;
                 });
    return writePicture(picture, canvas, out);
}

int renderMovingCylinder(const Args& args)
{
    const MovingCylinder state = playedState<MovingCylinder>(args);
    const Args::Output out = args.output();
    const int times = args.bench();

    const MovingFrame frame = state.frame();
    Canvas canvas;
    SegmentList segments;
    Polylines smooth;
    Picture picture;
    describeMovingFrame(picture, frame, segments, out.smooth() ? &smooth : nullptr);
    paintClassic(picture, canvas);
    SegmentList scratch;
    Polylines scratchSmooth;
    Picture again;
    benchPicture(times, out, [&](Canvas& c) { drawMovingFrame(c, frame, scratch); },
                 [&]() -> const Picture& {
                     describeMovingFrame(again, frame, scratch, &scratchSmooth);
                     return again;
                 });
    return writePicture(picture, canvas, out);
}

int renderMovingPressure(const Args& args)
{
    const MovingCylinder state = playedState<MovingCylinder>(args);
    const Args::Output out = args.output();
    const int times = args.bench();

    // The window draws the pressure over the paused frame's picture; the
    // pressure drawing clears the whole plot area first.
    const MovingFrame frame = state.frame();
    Canvas canvas;
    Picture picture;
    drawMovingPressure(picture, frame);
    paintClassic(picture, canvas);
    Picture again;
    benchPicture(times, out, [&](Canvas& c) { drawMovingPressure(c, frame); },
                 [&]() -> const Picture& {
                     again.clear();
                     drawMovingPressure(again, frame);
                     return again;
                 });
    return writePicture(picture, canvas, out);
}

} // namespace vortan::render
