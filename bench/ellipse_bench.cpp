// Speed of the ellipse streamline plot: the whole drawing into the picture,
// the tracer alone per step, and the bound the tracer is held to: the field
// arithmetic of a step by itself.
#include "ellipse/circulation.h"
#include "ellipse/kernel.h"
#include "ellipse/plot.h"
#include "ellipse/pressure.h"
#include "ellipse/tracer.h"

#include "gui_app.h"

#include <benchmark/benchmark.h>

namespace {

using vortan::bench::app;

vortan::EllipsePlotInput input(const benchmark::State& state)
{
    return {static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), static_cast<int>(state.range(2)),
            static_cast<int>(state.range(3))};
}

// A press of "Рисовать": the plotter and the picture live on between presses, as in the window.
void BM_EllipseDrawing(benchmark::State& state)
{
    app();
    vortan::Canvas canvas;
    vortan::EllipsePlotter plotter;
    const vortan::EllipsePlotInput in = input(state);
    for (auto _ : state) {
        plotter.draw(canvas, in);
        benchmark::DoNotOptimize(canvas.pixels());
    }
    state.counters["steps"] = static_cast<double>(plotter.tracer().steps());
    state.counters["segments"] = static_cast<double>(plotter.tracer().segmentCount());
}
BENCHMARK(BM_EllipseDrawing)
    ->ArgNames({"a", "b", "n", "A"})
    ->Args({200, 100, 16, 0})
    ->Args({200, 100, 128, 0})
    ->Args({500, 1, 200, 90})
    ->Unit(benchmark::kMillisecond);

// The same drawings as the window is held to them: wall time, the median of
// five runs; and traced in full, every line to its end, for comparison.
void BM_EllipseDrawingWall(benchmark::State& state)
{
    app();
    vortan::Canvas canvas;
    vortan::EllipsePlotter plotter;
    plotter.tracer().setCulling(state.range(4) != 0);
    const vortan::EllipsePlotInput in = input(state);
    plotter.draw(canvas, in);  // the drawing before, whose buffers are kept
    for (auto _ : state) {
        plotter.draw(canvas, in);
        benchmark::DoNotOptimize(canvas.pixels());
    }
    state.counters["steps"] = static_cast<double>(plotter.tracer().steps());
}
BENCHMARK(BM_EllipseDrawingWall)
    ->ArgNames({"a", "b", "n", "A", "culled"})
    ->Args({200, 100, 16, 0, 1})
    ->Args({200, 100, 128, 0, 1})
    ->Args({500, 1, 200, 90, 1})
    ->Args({200, 100, 128, 0, 0})
    ->Args({500, 1, 200, 90, 0})
    ->UseRealTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

// Traces the setup once per iteration; reports wall-clock time per step.
void traceRepeatedly(benchmark::State& state, vortan::StreamlineTracer& tracer, const vortan::StreamlineSetup& setup)
{
    for (auto _ : state)
        tracer.trace(setup);
    state.counters["ns_per_step"] = benchmark::Counter(
        static_cast<double>(tracer.steps()) * state.iterations() * 1e-9,
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["steps"] = static_cast<double>(tracer.steps());
}

// The tracer alone: wall-clock time per step over all streamlines. Arguments
// after the inputs: vector unit (0 widest, 1 baseline, 2 AVX2, 3 AVX-512) and cores.
void BM_EllipseTracer(benchmark::State& state)
{
    using Isa = vortan::StreamlineTracer::Isa;
    const Isa isa = static_cast<Isa>(state.range(4));
    if (!vortan::StreamlineTracer::supported(isa)) {
        state.SkipWithError("vector unit not present");
        return;
    }
    vortan::StreamlineTracer tracer;
    tracer.setIsa(isa);
    tracer.setThreaded(state.range(5) > 1);
    traceRepeatedly(state, tracer, vortan::makeStreamlineSetup(input(state)));
}
BENCHMARK(BM_EllipseTracer)
    ->ArgNames({"a", "b", "n", "A", "isa", "cores"})
    ->Args({200, 100, 16, 0, 0, 2})
    ->Args({200, 100, 128, 0, 0, 2})
    ->Args({200, 100, 128, 0, 3, 1})
    ->Args({200, 100, 128, 0, 2, 1})
    ->Args({200, 100, 128, 0, 1, 1})
    ->Args({100, 100, 128, 0, 0, 2})
    ->Args({500, 1, 200, 90, 0, 2})
    ->UseRealTime()
    ->Unit(benchmark::kMicrosecond);

// The tracer with a circulation: the step has one division more. Fifth
// argument: the circulation slider's position (-100..100); the Kutta
// circulation of a = 200, b = 40 at A = 10 is near -52.
void BM_EllipseTracerCirculation(benchmark::State& state)
{
    vortan::EllipsePlotInput in = input(state);
    in.circulation = vortan::circulationForSlider(static_cast<int>(state.range(4)), in.a, in.b);
    vortan::StreamlineTracer tracer;
    traceRepeatedly(state, tracer, vortan::makeStreamlineSetup(in));
}
BENCHMARK(BM_EllipseTracerCirculation)
    ->ArgNames({"a", "b", "n", "A", "position"})
    ->Args({200, 100, 128, 0, 0})
    ->Args({200, 100, 128, 0, 30})
    ->Args({200, 40, 128, 10, -52})
    ->Args({100, 100, 128, 0, 50})
    ->UseRealTime()
    ->Unit(benchmark::kMicrosecond);

// The arithmetic bound of a tracer step: the field at 32 points (4 square
// roots, 3 divisions and a few products each) and the move, nothing else,
// on one core. The points barely move, so no streamline ends.
template <int Points>
struct BoundLanes {
    alignas(64) double p[Points];
    alignas(64) double q[Points];
};

template <int Points>
inline void boundSteps(BoundLanes<Points>& L, const vortan::EllipseCoefficients& k, long steps)
{
    for (long s = 0; s < steps; ++s)
        for (int i = 0; i < Points; ++i) {
            double qr, qi, u, v;
            vortan::zOverRoot(L.p[i], L.q[i], k.c2, qr, qi);
            vortan::ellipseVelocityFromQ(1, 0, k.G, k.H, qr, qi, u, v);
            L.p[i] += 1e-9 * u;
            L.q[i] += 1e-9 * v;
        }
}
__attribute__((target("avx512f"))) void boundAvx512(BoundLanes<32>& L, const vortan::EllipseCoefficients& k, long n)
{
    boundSteps(L, k, n);
}
__attribute__((target("avx2"))) void boundAvx2(BoundLanes<32>& L, const vortan::EllipseCoefficients& k, long n)
{
    boundSteps(L, k, n);
}
void boundBaseline(BoundLanes<32>& L, const vortan::EllipseCoefficients& k, long n) { boundSteps(L, k, n); }

// Argument: vector unit, as for the tracer (1 baseline, 2 AVX2, 3 AVX-512).
void BM_EllipseStepBound(benchmark::State& state)
{
    using Isa = vortan::StreamlineTracer::Isa;
    const Isa isa = static_cast<Isa>(state.range(0));
    if (!vortan::StreamlineTracer::supported(isa)) {
        state.SkipWithError("vector unit not present");
        return;
    }
    auto run = isa == Isa::Avx512 ? boundAvx512 : isa == Isa::Avx2 ? boundAvx2 : boundBaseline;
    const vortan::EllipseCoefficients k = vortan::ellipseCoefficients(200, 100);
    BoundLanes<32> L;
    for (int i = 0; i < 32; ++i) {
        L.p[i] = -700;
        L.q[i] = 35.0 * i + 1;
    }
    constexpr long Steps = 1000;
    for (auto _ : state) {
        run(L, k, Steps);
        benchmark::DoNotOptimize(L.p[0]);
    }
    state.counters["ns_per_step"] = benchmark::Counter(32.0 * Steps * state.iterations() * 1e-9,
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_EllipseStepBound)->ArgName("isa")->Arg(3)->Arg(2)->Arg(1)->Unit(benchmark::kMicrosecond);

// A click on the pressure area: up to 2003 field evaluations, the outline and the bars.
void BM_EllipsePressure(benchmark::State& state)
{
    app();
    vortan::Canvas canvas;
    const vortan::EllipsePressureInput in{static_cast<int>(state.range(0)), static_cast<int>(state.range(1)),
                                          static_cast<int>(state.range(2)), 7};
    for (auto _ : state) {
        vortan::drawEllipsePressure(canvas, in);
        benchmark::DoNotOptimize(canvas.pixels());
    }
}
BENCHMARK(BM_EllipsePressure)
    ->ArgNames({"a", "b", "A"})
    ->Args({200, 100, 0})
    ->Args({200, 100, 90})
    ->Args({500, 400, 0})
    ->Unit(benchmark::kMicrosecond);

} // namespace
