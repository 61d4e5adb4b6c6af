// One frame of each cylinder animation, traced and drawn, at the largest
// radius and its slowest frame; and the pressure on the paused moving body.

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

FixedFrame fixedAfter(int radius, int ticks)
{
    FixedCylinder s;
    s.start(radius);
    Tick<FixedFrame> t;
    for (int i = 0; i < ticks; ++i)
        t = s.tick();
    return t.frame;
}

MovingFrame movingAfter(int radius, int ticks)
{
    MovingCylinder s;
    s.start(radius);
    for (int i = 0; i < ticks; ++i)
        s.tick();
    return s.frame();
}

void FixedFrameR200(benchmark::State& state)
{
    const FixedFrame f = fixedAfter(200, static_cast<int>(state.range(0)));
    ensureGui();
    Canvas canvas;
    SegmentList scratch;
    for (auto _ : state) {
        drawFixedFrame(canvas, f, scratch);
        benchmark::DoNotOptimize(canvas.image().constBits());
    }
    state.counters["segments"] = static_cast<double>(scratch.size());
}
BENCHMARK(FixedFrameR200)->Arg(1)->Arg(60)->Arg(122)->Unit(benchmark::kMicrosecond);

void MovingFrameR150(benchmark::State& state)
{
    const MovingFrame f = movingAfter(150, static_cast<int>(state.range(0)));
    ensureGui();
    Canvas canvas;
    SegmentList scratch;
    for (auto _ : state) {
        drawMovingFrame(canvas, f, scratch);
        benchmark::DoNotOptimize(canvas.image().constBits());
    }
    state.counters["segments"] = static_cast<double>(scratch.size());
}
BENCHMARK(MovingFrameR150)->Arg(1)->Arg(225)->Arg(449)->Unit(benchmark::kMicrosecond);

void MovingPressureR150End(benchmark::State& state)
{
    const MovingFrame f = movingAfter(150, 449);
    ensureGui();
    Canvas canvas;
    for (auto _ : state) {
        drawMovingPressure(canvas, f);
        benchmark::DoNotOptimize(canvas.image().constBits());
    }
}
BENCHMARK(MovingPressureR150End)->Unit(benchmark::kMicrosecond);

} // namespace

namespace {
void FixedTraceOnlyR200(benchmark::State& state)
{
    const FixedFrame f = fixedAfter(200, static_cast<int>(state.range(0)));
    SegmentList scratch;
    for (auto _ : state) {
        scratch.clear();
        fixedStreamlines(f, scratch);
        benchmark::DoNotOptimize(scratch.data());
    }
}
BENCHMARK(FixedTraceOnlyR200)->Arg(1)->Arg(122)->Unit(benchmark::kMicrosecond);
void MovingTraceOnlyR150(benchmark::State& state)
{
    const MovingFrame f = movingAfter(150, static_cast<int>(state.range(0)));
    SegmentList scratch;
    for (auto _ : state) {
        scratch.clear();
        movingStreamlines(f, scratch);
        benchmark::DoNotOptimize(scratch.data());
    }
}
BENCHMARK(MovingTraceOnlyR150)->Arg(1)->Arg(449)->Unit(benchmark::kMicrosecond);
void FixedSegmentsOnly(benchmark::State& state)
{
    ensureGui();
    const FixedFrame f = fixedAfter(200, 1);
    SegmentList scratch;
    fixedStreamlines(f, scratch);
    Canvas canvas;
    canvas.setPenWidth(2);
    for (auto _ : state) {
        canvas.drawSegments(scratch.data(), scratch.size());
        benchmark::DoNotOptimize(canvas.image().constBits());
    }
}
BENCHMARK(FixedSegmentsOnly)->Unit(benchmark::kMicrosecond);
void FrameWithoutStreamlines(benchmark::State& state)
{
    ensureGui();
    Canvas canvas;
    for (auto _ : state) {
        clearPlot(canvas);
        drawAxes(canvas);
        canvas.setPenWidth(2);
        canvas.ellipse(400 - 79, 300 - 506, 400 + 79, 300 + 506);
        drawFooter(canvas, 270, {{10, footerTitle()}, {130, "a = 506"}, {200, "b = 79"}});
        benchmark::DoNotOptimize(canvas.image().constBits());
    }
}
BENCHMARK(FrameWithoutStreamlines)->Unit(benchmark::kMicrosecond);
} // namespace
