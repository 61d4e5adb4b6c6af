// The culled tracer against the full one over thousands of pictures: every
// kind of body, angle, circulation and number of lines. A line left untraced
// or stopped early must never have shown a pixel, in the classic picture or
// in the smooth painter's points. Long: run in the optimised build only.

#include "ellipse/circulation.h"
#include "qt/canvas_image.h"
#include "ellipse/plot.h"
#include "ellipse/tracer.h"
#include "surface/canvas.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace vortan {
namespace {

std::string describe(const EllipsePlotInput& in)
{
    return "a=" + std::to_string(in.a) + " b=" + std::to_string(in.b) + " n=" + std::to_string(in.n) +
           " A=" + std::to_string(in.angle) + " G=" + std::to_string(in.circulation);
}

struct Trace {
    QImage image;
    std::vector<PointF> points;
    std::vector<std::size_t> lengths;
    long long steps;
};

Trace traceWith(StreamlineTracer& tracer, const EllipsePlotInput& in, bool culling)
{
    tracer.setCulling(culling);
    tracer.setRecording(true);
    tracer.trace(makeStreamlineSetup(in));
    Canvas canvas;
    canvas.setPenColor(clRed);
    canvas.setPenWidth(2);
    tracer.draw(canvas);
    Trace t{canvasImage(canvas), {}, {}, tracer.steps()};
    const Polylines& lines = tracer.polylines();
    for (std::size_t i = 0; i < lines.lineCount(); ++i) {
        std::size_t count;
        const PointF* p = lines.line(i, count);
        t.points.insert(t.points.end(), p, p + count);
        t.lengths.push_back(count);
    }
    return t;
}

std::vector<EllipsePlotInput> sweepCases()
{
    // The renderer tests' pictures and the streamline tests' first.
    std::vector<EllipsePlotInput> cases = {
        {200, 100, 16, 0},  {100, 200, 30, 45}, {150, 150, 16, 90}, {300, 50, 64, -60},
        {200, 40, 16, 10, kuttaCirculation(200, 40, 10)}, {100, 100, 16, 0, 2000}, {200, 100, 16, -30, -1234.5},
        {200, 100, 16, 45}, {200, 100, 16, 90}, {200, 100, 16, -90}, {200, 100, 128, 0}, {200, 100, 200, 0},
        {200, 100, 1, 0},   {200, 100, 30, 0},  {100, 100, 16, 0},  {100, 200, 16, 0},  {500, 1, 16, 90},
        {100, 200, 40, -35}, {500, 1, 200, 90}, {500, 400, 200, 0}, {1, 400, 200, 45}, {500, 500, 200, 0},
    };
    std::mt19937 random(20261217);
    auto pick = [&random](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
    for (int i = 0; i < 3000; ++i) {
        EllipsePlotInput in;
        // Small and extreme bodies more often than their share.
        const int shape = pick(0, 9);
        in.a = shape == 0 ? pick(1, 5) : shape == 1 ? pick(480, 500) : pick(1, 500);
        in.b = shape == 2 ? pick(1, 5) : shape == 3 ? in.a : pick(1, 400);
        in.angle = pick(-90, 90);
        in.n = pick(0, 3) == 0 ? pick(100, 200) : pick(1, 64);
        const double limit = circulationLimit(in.a, in.b);
        switch (pick(0, 5)) {
        case 0:
        case 1: break;
        case 2: in.circulation = std::uniform_real_distribution<double>(-limit, limit)(random); break;
        case 3: in.circulation = pick(0, 1) ? limit : -limit; break;
        default:
            if (kuttaAvailable(in.a, in.b, in.angle))
                in.circulation = kuttaCirculation(in.a, in.b, in.angle);
            else
                in.circulation = std::uniform_real_distribution<double>(-limit, limit)(random);
        }
        cases.push_back(in);
    }
    return cases;
}

TEST(StreamlineCullingSweep, CulledTracerDrawsWhatTheFullOneDraws)
{
    StreamlineTracer full, culled;
    // The full trace on one core: the two cores' halves of the thinning must
    // give the points of one pass.
    full.setThreaded(false);
    long long fullSteps = 0, culledSteps = 0;
    int failures = 0;
    for (const EllipsePlotInput& in : sweepCases()) {
        const Trace expected = traceWith(full, in, false);
        const Trace got = traceWith(culled, in, true);
        fullSteps += expected.steps;
        culledSteps += got.steps;
        const bool same = got.image == expected.image && got.points == expected.points &&
                          got.lengths == expected.lengths;
        EXPECT_TRUE(same) << describe(in);
        failures += !same;
        ASSERT_LT(failures, 10);
    }
    // Not a speed test: the culling is meant to leave out most of the work.
    EXPECT_LT(culledSteps, fullSteps);
    std::printf("steps traced: %lld of %lld\n", culledSteps, fullSteps);
}

} // namespace
} // namespace vortan
