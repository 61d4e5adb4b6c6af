// Speed of the sphere drawing. R = 200 has the longest streamlines.
#include "sphere/lanes.h"
#include "sphere/stokes.h"

#include "gui_app.h"

#include <benchmark/benchmark.h>

namespace {

using vortan::bench::app;

// A press of "Рисовать" with the radius already drawn once (sliders moved).
void BM_SphereDrawing_R200(benchmark::State& state)
{
    app();
    vortan::Canvas canvas;
    vortan::SphereInput in;
    in.radius = 200;
    in.speed = 100;
    in.fluid = 4;
    for (auto _ : state) {
        vortan::drawSphere(canvas, in);
        benchmark::DoNotOptimize(canvas.pixels());
    }
}
BENCHMARK(BM_SphereDrawing_R200)->Unit(benchmark::kMillisecond);

// A press after a new radius: five radii in turn, more than the cache keeps,
// so every drawing traces its streamlines afresh.
void BM_SphereDrawing_NewRadius(benchmark::State& state)
{
    app();
    vortan::Canvas canvas;
    vortan::SphereInput in;
    int k = 0;
    for (auto _ : state) {
        in.radius = 196 + k;
        k = (k + 1) % 5;
        vortan::drawSphere(canvas, in);
        benchmark::DoNotOptimize(canvas.pixels());
    }
}
BENCHMARK(BM_SphereDrawing_NewRadius)->Unit(benchmark::kMillisecond);

// The same, tracing one line after another (the lanes' reference).
void BM_SphereDrawing_NewRadius_OneLineAtATime(benchmark::State& state)
{
    vortan::setSphereTracing(vortan::SphereTracing::Scalar);
    BM_SphereDrawing_NewRadius(state);
    vortan::setSphereTracing(vortan::SphereTracing::Auto);
}
BENCHMARK(BM_SphereDrawing_NewRadius_OneLineAtATime)->Unit(benchmark::kMillisecond);

// Tracing alone: all 33 seeds at R = 200 (about 94,000 steps), the lanes on
// the widest unit and, for comparison, one line after another.
void traceR200(benchmark::State& state, vortan::SphereTracing how)
{
    vortan::SphereLanes lanes;
    std::vector<vortan::Segment> segments;
    segments.reserve(1 << 16);
    vortan::SphereStreamline lines[vortan::SphereSeedCount];
    lanes.trace(200, segments, lines, how);
    double steps = 0;
    for (const auto& line : lines)
        steps += line.steps;
    for (auto _ : state) {
        segments.clear();
        lanes.trace(200, segments, nullptr, how);
        benchmark::DoNotOptimize(segments.data());
    }
    state.counters["segments"] = static_cast<double>(segments.size());
    // Time per step of one streamline.
    state.counters["per_step"] = benchmark::Counter(steps, benchmark::Counter::kIsIterationInvariantRate
                                                        | benchmark::Counter::kInvert);
}
void BM_SphereTrace_R200(benchmark::State& state) { traceR200(state, vortan::SphereTracing::Auto); }
BENCHMARK(BM_SphereTrace_R200)->Unit(benchmark::kMillisecond);
void BM_SphereTrace_R200_OneLineAtATime(benchmark::State& state) { traceR200(state, vortan::SphereTracing::Scalar); }
BENCHMARK(BM_SphereTrace_R200_OneLineAtATime)->Unit(benchmark::kMillisecond);
void BM_SphereTrace_R200_Avx2(benchmark::State& state)
{
    if (!vortan::sphereTracingSupported(vortan::SphereTracing::Avx2))
        return state.SkipWithError("no AVX2");
    traceR200(state, vortan::SphereTracing::Avx2);
}
BENCHMARK(BM_SphereTrace_R200_Avx2)->Unit(benchmark::kMillisecond);
void BM_SphereTrace_R200_Baseline(benchmark::State& state) { traceR200(state, vortan::SphereTracing::Baseline); }
BENCHMARK(BM_SphereTrace_R200_Baseline)->Unit(benchmark::kMillisecond);

} // namespace
