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
    const QString path = args.output();
    const int times = args.bench();

    const FixedFrame& frame = state.lastFrame();
    Canvas canvas;
    SegmentList segments;
    drawFixedFrame(canvas, frame, segments);
    // The probe shows the flow past the body of the frame: horizontal
    // semi-axis b, vertical a, stream of 5 along +x.
    const EllipseField field{frame.b, frame.a, 0, 5};
    for (const QPoint& at : probes) {
        double vx = 0, vy = 0;
        const bool drawn = ellipseProbe(canvas, at.x(), at.y(), field, vx, vy);
        printProbe(at, drawn, vx, vy);
    }
    if (times > 0) {
        Canvas scratch;
        runBench(times, [&] { drawFixedFrame(scratch, frame, segments); });
    }
    return writePicture(canvas, path);
}

int renderMovingCylinder(const Args& args)
{
    const MovingCylinder state = playedState<MovingCylinder>(args);
    const QString path = args.output();
    const int times = args.bench();

    const MovingFrame frame = state.frame();
    Canvas canvas;
    SegmentList segments;
    drawMovingFrame(canvas, frame, segments);
    if (times > 0) {
        Canvas scratch;
        runBench(times, [&] { drawMovingFrame(scratch, frame, segments); });
    }
    return writePicture(canvas, path);
}

int renderMovingPressure(const Args& args)
{
    const MovingCylinder state = playedState<MovingCylinder>(args);
    const QString path = args.output();
    const int times = args.bench();

    // The window draws the pressure over the paused frame's picture; the
    // pressure drawing clears the whole plot area first.
    const MovingFrame frame = state.frame();
    Canvas canvas;
    drawMovingPressure(canvas, frame);
    if (times > 0) {
        Canvas scratch;
        runBench(times, [&] { drawMovingPressure(scratch, frame); });
    }
    return writePicture(canvas, path);
}

} // namespace vortan::render
