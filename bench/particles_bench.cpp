// A display frame of moving particles: advance by one frame's flow time at
// speed x1 and draw over the flow's picture, the way the window does.
#include "ellipse/circulation.h"
#include "qt/smooth_painter.h"
#include "surface/painters.h"
#include "ellipse/plot.h"
#include "particles/particles.h"
#include "sphere/stokes.h"

#include "gui_app.h"

#include <benchmark/benchmark.h>
#include <QPainter>

namespace {

using namespace vortan;

using vortan::bench::app;

constexpr double Frame = FlowTimePerSecond / 60;

// Dots of the ellipse's 128 streamlines: about 2,500 in the picture once the
// first have crossed it.
ParticleSystem ellipseDots(double circulation)
{
    ParticleSystem system(ParticleFlow::ellipse(200, 40, 128, 10, circulation), ParticleKind::Dots);
    system.tick(250);
    return system;
}

// Advance, then the classic picture of the flow with the particles over it.
void frames(benchmark::State& state, ParticleSystem system, const Canvas& flow)
{
    Picture overlay;
    double particles = 0;
    for (auto _ : state) {
        system.tick(Frame);
        overlay.clear();
        describeParticles(overlay, system, ParticleColour);
        Canvas canvas = flow;
        paintClassic(overlay, canvas);
        benchmark::DoNotOptimize(canvas.pixels());
        particles += static_cast<double>(system.particles().size());
    }
    state.counters["particles"] = benchmark::Counter(particles, benchmark::Counter::kAvgIterations);
}

void BM_ParticleFrame_EllipseKutta(benchmark::State& state)
{
    app();
    Canvas flow;
    EllipsePlotter plotter;
    const double kutta = kuttaCirculation(200, 40, 10);
    plotter.draw(flow, {200, 40, 128, 10, kutta});
    frames(state, ellipseDots(kutta), flow);
}
BENCHMARK(BM_ParticleFrame_EllipseKutta)->Unit(benchmark::kMicrosecond);

void BM_ParticleFrame_EllipseNoCirculation(benchmark::State& state)
{
    app();
    Canvas flow;
    EllipsePlotter plotter;
    plotter.draw(flow, {200, 40, 128, 10});
    frames(state, ellipseDots(0), flow);
}
BENCHMARK(BM_ParticleFrame_EllipseNoCirculation)->Unit(benchmark::kMicrosecond);

void BM_ParticleFrame_SphereTimelines(benchmark::State& state)
{
    app();
    Canvas flow;
    drawSphere(flow, SphereInput{});
    ParticleSystem system(ParticleFlow::sphere(100), ParticleKind::Timelines);
    system.tick(400);
    frames(state, system, flow);
}
BENCHMARK(BM_ParticleFrame_SphereTimelines)->Unit(benchmark::kMicrosecond);

// The same 2,000 dots smoothly at scale 2 over the kept smooth picture (a copy per frame).
void BM_ParticleFrame_SmoothScale2(benchmark::State& state)
{
    app();
    EllipsePlotter plotter;
    const double kutta = kuttaCirculation(200, 40, 10);
    const Picture& picture = plotter.describe({200, 40, 128, 10, kutta}, true);
    QImage flow(1600, 1200, QImage::Format_RGB32);
    {
        QPainter painter(&flow);
        paintSmooth(picture, painter, 2);
    }
    ParticleSystem system = ellipseDots(kutta);
    Picture overlay;
    for (auto _ : state) {
        system.tick(Frame);
        overlay.clear();
        describeParticles(overlay, system, ParticleColour);
        QImage image = flow.copy();
        {
            QPainter painter(&image);
            paintSmooth(overlay, painter, 2);
        }
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_ParticleFrame_SmoothScale2)->Unit(benchmark::kMicrosecond);

// What a restart costs the window: the flow with the entries of its 200
// streamlines found, and the first release.
void BM_ParticleRestart_EllipseN200(benchmark::State& state)
{
    for (auto _ : state) {
        ParticleSystem system(ParticleFlow::ellipse(200, 40, 200, 10, kuttaCirculation(200, 40, 10)), ParticleKind::Dots);
        benchmark::DoNotOptimize(system.particles().data());
    }
}
BENCHMARK(BM_ParticleRestart_EllipseN200)->Unit(benchmark::kMillisecond);

} // namespace
