// Speed of the airfoil's core: a panel solve with its Cp, a polar from one
// factorisation, and the exact streamlines beside the ellipse's for the same n.
#include "airfoil/flow.h"
#include "airfoil/streamlines.h"
#include "ellipse/plot.h"
#include "ellipse/tracer.h"

#include <benchmark/benchmark.h>

namespace {

using namespace vortan::airfoil;

// Everything a change of the panel count or the shape costs: panels, matrix,
// factorisation, the two solutions, then one angle's cl, cm and Cp.
void BM_AirfoilPanelSolve(benchmark::State& state)
{
    const ShapePtr shape = naca("2412").shape;
    const int panels = static_cast<int>(state.range(0));
    for (auto _ : state) {
        const FlowResult f = makeFlow({shape, 4, Method::Panel, panels});
        const std::vector<CpSample> cp = f.flow->surfaceCp();
        benchmark::DoNotOptimize(cp.data());
    }
}
BENCHMARK(BM_AirfoilPanelSolve)->ArgName("panels")->Arg(160)->Arg(200)->Arg(400)->Unit(benchmark::kMillisecond);

// airfoil-polar from -10 to 15 degrees by 1: 26 angles, one factorisation.
void BM_AirfoilPolar(benchmark::State& state)
{
    const FlowInput in{naca("2412").shape, 0, Method::Panel, static_cast<int>(state.range(0))};
    for (auto _ : state) {
        const PolarResult p = polar(in, -10, 15, 1);
        benchmark::DoNotOptimize(p.rows.data());
    }
}
BENCHMARK(BM_AirfoilPolar)->ArgName("panels")->Arg(160)->Arg(200)->Unit(benchmark::kMillisecond);

// The exact streamlines of the picture (0 Joukowski, 1 Karman-Trefftz 10 degrees) ...
void BM_AirfoilExactStreamlines(benchmark::State& state)
{
    const ShapePtr shape = state.range(1) == 0 ? joukowski(-0.1, 0.1).shape : karmanTrefftz(-0.1, 0.1, 10).shape;
    const FlowResult f = makeFlow({shape, 5, Method::Exact, 0});
    Streamlines lines;
    for (auto _ : state)
        lines = traceStreamlines(*f.flow, static_cast<int>(state.range(0)));
    state.counters["steps"] = static_cast<double>(lines.steps);
    state.counters["evaluations"] = static_cast<double>(lines.evaluations);
}
BENCHMARK(BM_AirfoilExactStreamlines)
    ->ArgNames({"n", "kt"})
    ->Args({16, 0})
    ->Args({16, 1})
    ->Args({128, 0})
    ->Args({128, 1})
    ->Unit(benchmark::kMillisecond);

// ... the ellipse's for the same n (its tracer on both cores, as the window draws) ...
void BM_EllipseStreamlinesForComparison(benchmark::State& state)
{
    vortan::StreamlineTracer tracer;
    const vortan::StreamlineSetup setup = vortan::makeStreamlineSetup({200, 100, static_cast<int>(state.range(0)), 5, 0});
    for (auto _ : state)
        tracer.trace(setup);
    state.counters["steps"] = static_cast<double>(tracer.steps());
}
BENCHMARK(BM_EllipseStreamlinesForComparison)->ArgName("n")->Arg(16)->Arg(128)->Unit(benchmark::kMillisecond);

// ... and the panel method's, whose every velocity sums all the panels.
void BM_AirfoilPanelStreamlines(benchmark::State& state)
{
    const FlowResult f = makeFlow({naca("2412").shape, 4, Method::Panel, static_cast<int>(state.range(0))});
    Streamlines lines;
    for (auto _ : state)
        lines = traceStreamlines(*f.flow, 16);
    state.counters["evaluations"] = static_cast<double>(lines.evaluations);
}
BENCHMARK(BM_AirfoilPanelStreamlines)->ArgName("panels")->Arg(160)->Unit(benchmark::kMillisecond);

} // namespace
