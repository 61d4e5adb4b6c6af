// The heaviest inputs vortan-render accepts for particles: 200 streamlines
// and 10000 units of flow time past the thinnest bodies at the steepest
// angles, the ordinary ellipse beside them, the sphere's timelines. Each
// run is what `vortan-render ... --particles 10000` does before it draws.
#include "particles/particles.h"

#include <benchmark/benchmark.h>

namespace {

using namespace vortan;

void longTick(benchmark::State& state, int a, int b, int angle, ParticleKind kind)
{
    std::size_t left = 0;
    long long steps = 0;
    for (auto _ : state) {
        ParticleSystem system(ParticleFlow::ellipse(a, b, 200, angle), kind);
        system.tick(10000);
        left = system.particles().size();
        steps = system.steps();
        benchmark::DoNotOptimize(system.particles().data());
    }
    state.counters["particles"] = static_cast<double>(left);
    state.counters["steps"] = static_cast<double>(steps);
}

void sphereTimelines(benchmark::State& state)
{
    for (auto _ : state) {
        ParticleSystem system(ParticleFlow::sphere(200), ParticleKind::Timelines);
        system.tick(10000);
        benchmark::DoNotOptimize(system.particles().data());
    }
}

BENCHMARK_CAPTURE(longTick, plate_500x1_at_45, 500, 1, 45, ParticleKind::Dots)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(longTick, plate_1x400_at_minus_90, 1, 400, -90, ParticleKind::Dots)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(longTick, plate_1x400_at_minus_90_timelines, 1, 400, -90, ParticleKind::Timelines)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(longTick, ellipse_200x100, 200, 100, 0, ParticleKind::Dots)->Unit(benchmark::kMillisecond);
BENCHMARK(sphereTimelines)->Unit(benchmark::kMillisecond);

} // namespace
