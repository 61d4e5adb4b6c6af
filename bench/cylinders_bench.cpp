// One frame of each cylinder animation, traced and drawn, at the largest
// radius and its slowest frame (the last: the flattest body, the longest
// streamlines); the pressure on the paused moving body; and the parts of a
// frame, to see where the time goes.

#include "cylinders/animation.h"
#include "cylinders/frames.h"
#include "cylinders/moving_pressure.h"
#include "surface/drawing.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>

namespace {

using namespace vortan;

// The footers are text, which needs Qt's font engine.
void ensureGui()
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "bench_cylinders";
    static char* argv[] = {name, nullptr};
    static QGuiApplication app(argc, argv);
}

FixedFrame fixedAfter(int radius, int ticks) { return playedFor<FixedCylinder>(radius, ticks).lastFrame(); }
MovingFrame movingAfter(int radius, int ticks) { return playedFor<MovingCylinder>(radius, ticks).frame(); }

// Args: radius, ticks from the start (the frame).
void FixedFrameDrawn(benchmark::State& state)
{
    ensureGui();
    const FixedFrame f = fixedAfter(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    Canvas canvas;
    SegmentList scratch;
    for (auto _ : state) {
        drawFixedFrame(canvas, f, scratch);
        benchmark::DoNotOptimize(canvas.pixels());
    }
    state.counters["segments"] = static_cast<double>(scratch.size());
}
BENCHMARK(FixedFrameDrawn)->Args({200, 1})->Args({200, 122})->Unit(benchmark::kMicrosecond);

void MovingFrameDrawn(benchmark::State& state)
{
    ensureGui();
    const MovingFrame f = movingAfter(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    Canvas canvas;
    SegmentList scratch;
    for (auto _ : state) {
        drawMovingFrame(canvas, f, scratch);
        benchmark::DoNotOptimize(canvas.pixels());
    }
    state.counters["segments"] = static_cast<double>(scratch.size());
}
BENCHMARK(MovingFrameDrawn)->Args({150, 1})->Args({150, 449})->Args({200, 501})->Unit(benchmark::kMicrosecond);

void MovingPressure(benchmark::State& state)
{
    ensureGui();
    const MovingFrame f = movingAfter(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    Canvas canvas;
    for (auto _ : state) {
        drawMovingPressure(canvas, f);
        benchmark::DoNotOptimize(canvas.pixels());
    }
}
BENCHMARK(MovingPressure)->Args({150, 449})->Args({200, 501})->Unit(benchmark::kMicrosecond);

// The streamlines alone, without the canvas.
void FixedTraceOnly(benchmark::State& state)
{
    const FixedFrame f = fixedAfter(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    SegmentList scratch;
    for (auto _ : state) {
        scratch.clear();
        fixedStreamlines(f, scratch);
        benchmark::DoNotOptimize(scratch.data());
    }
}
BENCHMARK(FixedTraceOnly)->Args({200, 122})->Unit(benchmark::kMicrosecond);

void MovingTraceOnly(benchmark::State& state)
{
    const MovingFrame f = movingAfter(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    SegmentList scratch;
    for (auto _ : state) {
        scratch.clear();
        movingStreamlines(f, scratch);
        benchmark::DoNotOptimize(scratch.data());
    }
}
BENCHMARK(MovingTraceOnly)->Args({150, 449})->Unit(benchmark::kMicrosecond);

// The rasterising of a traced frame's streamlines alone.
void FixedSegmentsOnly(benchmark::State& state)
{
    const FixedFrame f = fixedAfter(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    SegmentList segments;
    fixedStreamlines(f, segments);
    Canvas canvas;
    canvas.setPenColor(clRed);
    canvas.setPenWidth(2);
    for (auto _ : state) {
        canvas.drawSegments(segments.data(), segments.size());
        benchmark::DoNotOptimize(canvas.pixels());
    }
}
BENCHMARK(FixedSegmentsOnly)->Args({200, 122})->Unit(benchmark::kMicrosecond);

// The fixed frame less its streamlines: clear, axes, body, footer.
void FixedFrameWithoutStreamlines(benchmark::State& state)
{
    ensureGui();
    const FixedFrame f = fixedAfter(200, 122);
    Canvas canvas;
    for (auto _ : state) {
        clearPlot(canvas);
        drawAxes(canvas);
        canvas.setPenWidth(2);
        canvas.ellipse(400 - f.b, 300 - f.a, 400 + f.b, 300 + f.a);
        drawFooter(canvas, 270, {{10, footerTitle()}, {130, "a = 506"}, {200, "b = 79"}});
        benchmark::DoNotOptimize(canvas.pixels());
    }
}
BENCHMARK(FixedFrameWithoutStreamlines)->Unit(benchmark::kMicrosecond);

} // namespace
