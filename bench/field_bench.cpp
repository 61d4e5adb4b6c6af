// The field layer at the window's large size (1600 x 1200 device pixels, a
// picture at scale 2) and the flow net, wall time on the cores the process has.

#include "ellipse/circulation.h"
#include "field/layer.h"

#include <benchmark/benchmark.h>
#include <cstdint>
#include <vector>

namespace vortan {
namespace {

// Device pixels: at Scale 2 they cover a picture of 800 x 600 units.
constexpr int Width = 1600, Height = 1200;
constexpr double Scale = 2;

FieldFlow kuttaEllipse()
{
    // The angle goes in twice, in radians for the flow and in degrees for its Kutta circulation,
    // so both 12s must change together.
    return FieldFlow::ofEllipse({200, 100, attackRadians(12), 5, kuttaCirculation(200, 100, 12)});
}

// The flow, buffer, colour map and raster are made once before the loop, so only the painting is
// timed.
void paintLayer(benchmark::State& state, const FieldFlow& flow, FieldQuantity quantity)
{
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(Width) * Height);
    const FieldRaster raster(flow, quantity, fieldColourMap(quantity, false));
    for (auto _ : state) {
        // Scale 2 gives a start of -0.25 and a step of 0.5: device pixels 0 and 1 fall at -0.25
        // and 0.25, evenly about picture pixel 0. The last argument, Width, leaves no gap between
        // rows.
        raster.paint(0.5 / Scale - 0.5, 0.5 / Scale - 0.5, 1 / Scale, Width, Height, pixels.data(), Width);
        benchmark::DoNotOptimize(pixels.data());
        // Makes the compiler treat the pixels as read, so no pass's writes can be dropped as
        // overwritten by the next.
        benchmark::ClobberMemory();
    }
}

void BM_FieldEllipseCp(benchmark::State& state) { paintLayer(state, kuttaEllipse(), FieldQuantity::Pressure); }
void BM_FieldEllipseSpeed(benchmark::State& state) { paintLayer(state, kuttaEllipse(), FieldQuantity::Speed); }
void BM_FieldCircleSpeed(benchmark::State& state)
{
    // Equal half-axes make the ellipse a circle, here with a circulation of -2000.
    paintLayer(state, FieldFlow::ofEllipse({150, 150, 0, 5, -2000}), FieldQuantity::Speed);
}
void BM_FieldMovingSpeed(benchmark::State& state)
{
    paintLayer(state, FieldFlow::ofMovingBody(110, 90, -200), FieldQuantity::Speed);
}
void BM_FieldSpherePressure(benchmark::State& state) { paintLayer(state, FieldFlow::ofSphere(100), FieldQuantity::Pressure); }
void BM_FieldSphereSpeed(benchmark::State& state) { paintLayer(state, FieldFlow::ofSphere(100), FieldQuantity::Speed); }

void net(benchmark::State& state, const FieldFlow& flow)
{
    // Needs an Arg on the registration, since range(0) reads it.
    const int lines = static_cast<int>(state.range(0));
    for (auto _ : state) {
        // Built anew each pass, so allocating and freeing the lines is timed too.
        NetLines n = flowNet(flow, lines);
        benchmark::DoNotOptimize(n.psi.data());
    }
}

void BM_NetEllipseKutta(benchmark::State& state) { net(state, kuttaEllipse()); }
void BM_NetEllipse(benchmark::State& state) { net(state, FieldFlow::ofEllipse({200, 100, 0, 5, 0})); }
void BM_NetSphere(benchmark::State& state) { net(state, FieldFlow::ofSphere(100)); }

// By default the library goes by the main thread's CPU time, which would miss work done on other
// threads.
BENCHMARK(BM_FieldEllipseCp)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FieldEllipseSpeed)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FieldCircleSpeed)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FieldMovingSpeed)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FieldSpherePressure)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FieldSphereSpeed)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_NetEllipseKutta)->Arg(20)->Arg(100)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_NetEllipse)->Arg(20)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_NetSphere)->Arg(20)->Arg(100)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace vortan
