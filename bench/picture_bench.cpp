// Speed of the smooth painter: a kept description drawn again at scale 2 (a
// repaint or a resize of the window), a fixed-cylinder frame traced and drawn
// at scale 2 (an animation in full screen), and the SVG of a dense picture.
#include "cylinders/animation.h"
#include "qt/smooth_painter.h"
#include "surface/painters.h"
#include "cylinders/frames.h"
#include "ellipse/plot.h"
#include "ellipse/tracer.h"
#include "surface/picture.h"
#include "qt/picture_file.h"

#include "gui_app.h"

#include <benchmark/benchmark.h>
#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>

namespace {

using vortan::bench::app;

void paintAt(const vortan::Picture& picture, QImage& image, double scale)
{
    image.fill(Qt::white);
    QPainter painter(&image);
    vortan::paintSmooth(picture, painter, scale);
}

void BM_SmoothEllipseRepaint(benchmark::State& state)
{
    app();
    vortan::EllipsePlotter plotter;
    const vortan::Picture& picture = plotter.describe({200, 100, static_cast<int>(state.range(0)), 45}, true);
    const double scale = state.range(1);
    QImage image(qRound(800 * scale), qRound(600 * scale), QImage::Format_RGB32);
    for (auto _ : state) {
        paintAt(picture, image, scale);
        benchmark::DoNotOptimize(image.constBits());
    }
    state.counters["points"] = static_cast<double>(plotter.tracer().polylines().pointCount());
}
BENCHMARK(BM_SmoothEllipseRepaint)->ArgNames({"n", "scale"})->Args({16, 2})->Args({128, 2})->Unit(benchmark::kMillisecond);

void BM_SmoothEllipseTracedAndDrawn(benchmark::State& state)
{
    app();
    vortan::EllipsePlotter plotter;
    QImage image(1600, 1200, QImage::Format_RGB32);
    for (auto _ : state) {
        paintAt(plotter.describe({200, 100, static_cast<int>(state.range(0)), 45}, true), image, 2);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_SmoothEllipseTracedAndDrawn)->ArgNames({"n"})->Arg(16)->Arg(128)->Unit(benchmark::kMillisecond);

void BM_SmoothFixedFrame(benchmark::State& state)
{
    app();
    const vortan::FixedCylinder played = vortan::playedFor<vortan::FixedCylinder>(200, static_cast<int>(state.range(0)));
    vortan::Picture picture;
    vortan::SegmentList segments;
    vortan::Polylines smooth;
    QImage image(1600, 1200, QImage::Format_RGB32);
    for (auto _ : state) {
        vortan::describeFixedFrame(picture, played.lastFrame(), segments, &smooth);
        paintAt(picture, image, 2);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_SmoothFixedFrame)->ArgNames({"frame"})->Arg(1)->Arg(122)->Unit(benchmark::kMillisecond);

// The figures the window is held to: wall time, both cores, the median of
// five runs. The classic ones are in bench_ellipse.
#define VORTAN_TABLE_ROW ->UseRealTime()->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond)

// Defaults (A = 0) traced and painted smooth at 1600 x 1200 into a kept image.
void BM_SmoothEllipseDefaultsTracedAndDrawn(benchmark::State& state)
{
    app();
    vortan::EllipsePlotter plotter;
    QImage image(1600, 1200, QImage::Format_RGB32);
    // The drawing before this one, as in the window: its buffers are there to be kept.
    paintAt(plotter.describe({200, 100, static_cast<int>(state.range(0)), 0}, true), image, 2);
    for (auto _ : state) {
        paintAt(plotter.describe({200, 100, static_cast<int>(state.range(0)), 0}, true), image, 2);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_SmoothEllipseDefaultsTracedAndDrawn)->ArgNames({"n"})->Arg(16)->Arg(128) VORTAN_TABLE_ROW;

// A kept picture painted again at scale 2 (a repaint of the window).
void BM_SmoothEllipseKeptRepaint(benchmark::State& state)
{
    app();
    vortan::EllipsePlotter plotter;
    const vortan::Picture& picture = plotter.describe({200, 100, static_cast<int>(state.range(0)), 0}, true);
    QImage image(1600, 1200, QImage::Format_RGB32);
    for (auto _ : state) {
        paintAt(picture, image, 2);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_SmoothEllipseKeptRepaint)->ArgNames({"n"})->Arg(128) VORTAN_TABLE_ROW;

// The fixed cylinder's last frame at R = 200, traced and painted at scale 2.
void BM_SmoothFixedLastFrame(benchmark::State& state)
{
    app();
    const vortan::FixedCylinder played = vortan::playedFor<vortan::FixedCylinder>(200, 200);
    vortan::Picture picture;
    vortan::SegmentList segments;
    vortan::Polylines smooth;
    QImage image(1600, 1200, QImage::Format_RGB32);
    vortan::describeFixedFrame(picture, played.lastFrame(), segments, &smooth);
    paintAt(picture, image, 2);
    for (auto _ : state) {
        vortan::describeFixedFrame(picture, played.lastFrame(), segments, &smooth);
        paintAt(picture, image, 2);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_SmoothFixedLastFrame) VORTAN_TABLE_ROW;

// vortan-render's PNG at a scale, without the encoding: traced, described and
// painted into the image kept from the previous drawing. Scale 8 should cost
// about four times scale 4.
void BM_SmoothScaledKeptImage(benchmark::State& state)
{
    app();
    vortan::EllipsePlotter plotter;
    QImage image;
    const double scale = static_cast<double>(state.range(1));
    // The drawing before this one: its image and buffers are there to be kept.
    vortan::smoothImage(plotter.describe({200, 100, static_cast<int>(state.range(0)), 0}, true), scale, image);
    for (auto _ : state) {
        vortan::smoothImage(plotter.describe({200, 100, static_cast<int>(state.range(0)), 0}, true), scale, image);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_SmoothScaledKeptImage)->ArgNames({"n", "scale"})->Args({16, 4})->Args({16, 8}) VORTAN_TABLE_ROW;

void BM_SvgEllipse(benchmark::State& state)
{
    app();
    vortan::EllipsePlotter plotter;
    const vortan::Picture& picture = plotter.describe({200, 100, static_cast<int>(state.range(0)), 45}, true);
    std::size_t bytes = 0;
    for (auto _ : state) {
        QByteArray svg;
        QBuffer buffer(&svg);
        buffer.open(QIODevice::WriteOnly);
        QSvgGenerator generator;
        generator.setOutputDevice(&buffer);
        generator.setViewBox(QRect(0, 0, 800, 600));
        QPainter painter(&generator);
        vortan::paintSmooth(picture, painter, 1);
        painter.end();
        bytes = svg.size();
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_SvgEllipse)->ArgNames({"n"})->Arg(128)->Unit(benchmark::kMillisecond);

} // namespace
