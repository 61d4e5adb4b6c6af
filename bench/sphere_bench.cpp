// Speed of the sphere drawing. R = 200 has the longest streamlines.
#include "sphere/stokes.h"

#include <benchmark/benchmark.h>
#include <QGuiApplication>

namespace {

// Text goes through Qt's font engine, which needs an application object.
QGuiApplication& app()
{
    static int argc = 1;
    static char name[] = "bench_sphere";
    static char* argv[] = {name, nullptr};
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication instance(argc, argv);
    return instance;
}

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
        benchmark::DoNotOptimize(canvas.image().constBits());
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
        benchmark::DoNotOptimize(canvas.image().constBits());
    }
}
BENCHMARK(BM_SphereDrawing_NewRadius)->Unit(benchmark::kMillisecond);

// Tracing alone: all 33 seeds at R = 200.
void BM_SphereTrace_R200(benchmark::State& state)
{
    std::vector<vortan::Segment> segments;
    segments.reserve(1 << 16);
    for (auto _ : state) {
        segments.clear();
        for (int seed = 0; seed < vortan::SphereSeedCount; ++seed)
            vortan::traceSphereStreamline(200, seed, &segments);
        benchmark::DoNotOptimize(segments.data());
    }
    state.counters["segments"] = static_cast<double>(segments.size());
}
BENCHMARK(BM_SphereTrace_R200)->Unit(benchmark::kMillisecond);

} // namespace
