// Speed of the canvas rasteriser on what tracers hand it: many short
// segments of a width-2 pen, as a streamline's steps of half a unit give.
#include "surface/canvas.h"
#include "surface/drawing.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace {

// Walks with steps of about half a pixel along slowly turning directions,
// keeping only steps whose rounded ends differ, as the tracers do.
std::vector<vortan::Segment> streamlikeSegments(std::size_t count)
{
    std::vector<vortan::Segment> segments;
    segments.reserve(count);
    double x = 20, y = 20, heading = 0;
    int line = 0;
    while (segments.size() < count) {
        const double nx = x + 0.5 * std::cos(heading), ny = y + 0.5 * std::sin(heading);
        const int X0 = static_cast<int>(std::nearbyint(x)), Y0 = static_cast<int>(std::nearbyint(y));
        const int X1 = static_cast<int>(std::nearbyint(nx)), Y1 = static_cast<int>(std::nearbyint(ny));
        if (X0 != X1 || Y0 != Y1)
            segments.push_back({static_cast<std::int16_t>(X0), static_cast<std::int16_t>(Y0),
                                static_cast<std::int16_t>(X1), static_cast<std::int16_t>(Y1)});
        x = nx;
        y = ny;
        heading = 0.4 * std::sin(x / 60.0 + line);
        if (x > 780 || y < 5 || y > 595) {
            line++;
            x = 20;
            y = 5 + (line * 37) % 590;
        }
    }
    return segments;
}

void BM_ShortSegmentsWidth2(benchmark::State& state)
{
    const std::vector<vortan::Segment> segments = streamlikeSegments(static_cast<std::size_t>(state.range(0)));
    vortan::Canvas canvas;
    canvas.setPenColor(vortan::clRed);
    canvas.setPenWidth(2);
    for (auto _ : state) {
        canvas.drawSegments(segments.data(), segments.size());
        benchmark::DoNotOptimize(canvas.pixels());
    }
    state.counters["ns_per_segment"] = benchmark::Counter(
        static_cast<double>(segments.size()) * state.iterations() * 1e-9,
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ShortSegmentsWidth2)->Arg(100000)->Unit(benchmark::kMicrosecond);

} // namespace

// The steps that every drawing pays before its own content: the clear, the
// axes, a body outline, the parameter footer.
namespace {

void ensureGui()
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "bench_surface";
    static char* argv[] = {name, nullptr};
    static QGuiApplication app(argc, argv);
}

void ClearPlot(benchmark::State& state)
{
    vortan::Canvas canvas;
    for (auto _ : state) {
        vortan::clearPlot(canvas);
        benchmark::DoNotOptimize(canvas.pixels());
    }
}
BENCHMARK(ClearPlot)->Unit(benchmark::kMicrosecond);

void Axes(benchmark::State& state)
{
    vortan::Canvas canvas;
    for (auto _ : state) {
        vortan::drawAxes(canvas);
        benchmark::DoNotOptimize(canvas.pixels());
    }
}
BENCHMARK(Axes)->Unit(benchmark::kMicrosecond);

// Args: half-width, half-height, pen width.
void Ellipse(benchmark::State& state)
{
    ensureGui();
    vortan::Canvas canvas;
    const int rx = static_cast<int>(state.range(0)), ry = static_cast<int>(state.range(1));
    canvas.setPenColor(vortan::clBlue);
    canvas.setPenWidth(static_cast<int>(state.range(2)));
    for (auto _ : state) {
        canvas.ellipse(400 - rx, 300 - ry, 400 + rx, 300 + ry);
        benchmark::DoNotOptimize(canvas.pixels());
    }
}
BENCHMARK(Ellipse)->Args({79, 506, 2})->Args({200, 200, 1})->Unit(benchmark::kMicrosecond);

// The fixed cylinder's footer; the numbers change every frame.
void Footer(benchmark::State& state)
{
    ensureGui();
    vortan::Canvas canvas;
    int n = 0;
    for (auto _ : state) {
        const int a = 200 + n % 300, b = 200 - n % 150;
        ++n;
        vortan::drawFooter(canvas, 270,
                           {{10, vortan::footerTitle()},
                            {130, "a = " + std::to_string(a)},
                            {200, "b = " + std::to_string(b)}});
        benchmark::DoNotOptimize(canvas.pixels());
    }
}
BENCHMARK(Footer)->Unit(benchmark::kMicrosecond);

} // namespace
