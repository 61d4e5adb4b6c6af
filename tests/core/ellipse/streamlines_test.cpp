// The streamline plot: the fast tracer against the plain one, and the facts
// of the traced flow that a student reads off the picture.

#include "reference_tracer.h"
#include "qt/canvas_image.h"
#include "support/fptraps.h"

#include "ellipse/kernel.h"
#include "ellipse/plot.h"
#include "ellipse/tracer.h"
#include "surface/canvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace vortan {
namespace {

using test::ReferenceStreamline;
using test::traceReference;


std::string describe(const EllipsePlotInput& in)
{
    return "a=" + std::to_string(in.a) + " b=" + std::to_string(in.b) + " n=" + std::to_string(in.n) +
           " A=" + std::to_string(in.angle);
}

const EllipsePlotInput pictureCases[] = {
    {200, 100, 16, 0},  {200, 100, 16, 45}, {200, 100, 16, 90}, {200, 100, 16, -90},
    {200, 100, 128, 0}, {200, 100, 200, 0}, {200, 100, 1, 0},   {200, 100, 30, 0},
    {100, 100, 16, 0},  {100, 200, 16, 0},  {500, 1, 16, 90},   {100, 200, 40, -35},
};

// Same picture, pixel for pixel, on every vector unit the CPU has, on one or
// two cores, culled or not; traced in full, the same steps per streamline.
TEST(EllipseStreamlines, FastTracerDrawsTheReferencePicture)
{
    using Isa = StreamlineTracer::Isa;
    EllipsePlotter plotter;
    for (const EllipsePlotInput& in : pictureCases) {
        Canvas expected;
        test::drawReference(expected, in);
        const auto lines = traceReference(in, nullptr);
        for (Isa isa : {Isa::Baseline, Isa::Avx2, Isa::Avx512}) {
            if (!StreamlineTracer::supported(isa))
                continue;
            for (int mode = 0; mode < 3; ++mode) {
                const bool threaded = mode != 1, culling = mode != 2;
                SCOPED_TRACE(describe(in) + " isa " + std::to_string(static_cast<int>(isa)) +
                             (threaded ? " two cores" : " one core") + (culling ? " culled" : " every line"));
                plotter.tracer().setIsa(isa);
                plotter.tracer().setThreaded(threaded);
                plotter.tracer().setCulling(culling);
                Canvas canvas;
                plotter.draw(canvas, in);
                EXPECT_TRUE(canvasImage(canvas) == canvasImage(expected));
                if (culling)
                    continue;  // the lines not seen are left untraced
                long long total = 0;
                for (const ReferenceStreamline& line : lines) {
                    EXPECT_EQ(plotter.tracer().stepsOfSeed(line.seed), line.steps) << "seed " << line.seed;
                    total += line.steps;
                }
                EXPECT_EQ(plotter.tracer().steps(), total);
            }
        }
    }
}

// The culling rests on the stream function: its gradient must be the
// tracer's velocity turned (u = d psi / dq, v = -d psi / dp), for the
// ellipse both ways round, the circle, and with a vortex.
TEST(EllipseStreamlines, StreamFunctionFollowsTheTracedVelocity)
{
    const EllipsePlotInput cases[] = {{200, 100, 16, 0},         {200, 100, 16, 35, 3000}, {100, 300, 16, -60, -5000},
                                      {150, 150, 16, 0, 4000},   {500, 1, 16, 90},         {3, 400, 16, 20, 2500}};
    const double points[][2] = {{-700, 35}, {0, 450}, {410, -320}, {-250, -150}, {600, 600}, {-30, 520}};
    for (const EllipsePlotInput& in : cases) {
        const StreamlineSetup s = makeStreamlineSetup(in);
        for (const auto& pt : points) {
            SCOPED_TRACE(describe(in) + " at " + std::to_string(pt[0]) + ", " + std::to_string(pt[1]));
            const double p = pt[0], q = pt[1], h = 0.05;
            double u, v;
            if (s.circle) {
                circleVelocity(1, 0, s.a2, p, q, u, v);
                addCircleVortex(s.g, p, q, u, v);
            } else {
                double qr, qi, F, E, rootW;
                zOverRoot(p, q, s.c2, qr, qi, F, E, rootW);
                ellipseVelocityFromQ(s.cosA, s.sinA, s.G, s.H, qr, qi, u, v);
                addEllipseVortex(s.g, F, E, rootW, u, v);
            }
            const double dq = (streamFunction(s, p, q + h) - streamFunction(s, p, q - h)) / (2 * h);
            const double dp = (streamFunction(s, p + h, q) - streamFunction(s, p - h, q)) / (2 * h);
            EXPECT_NEAR(dq, u, 1e-4 * (1 + std::fabs(u)));
            EXPECT_NEAR(-dp, v, 1e-4 * (1 + std::fabs(v)));
        }
    }
}

// Drawing again with other inputs leaves nothing of the previous picture's trace.
TEST(EllipseStreamlines, RedrawKeepsNoOldSegments)
{
    EllipsePlotter plotter;
    Canvas first, again, expected;
    plotter.draw(first, {200, 100, 128, 0});
    plotter.draw(again, {300, 50, 4, 30});
    test::drawReference(expected, {300, 50, 4, 30});
    EXPECT_TRUE(canvasImage(again) == canvasImage(expected));
}

struct SeedCase {
    int n, d, skipped;
};

TEST(EllipseStreamlines, SeedSpacingAndSkippedSeed)
{
    for (SeedCase c : {SeedCase{16, 35, 0}, {128, 3, 6}, {200, 2, 9}, {30, 18, 1}, {1, 575, 0}}) {
        SCOPED_TRACE("n = " + std::to_string(c.n));
        const EllipsePlotInput in{200, 100, c.n, 0};
        const StreamlineSetup s = makeStreamlineSetup(in);
        EXPECT_EQ(s.d, c.d);
        EXPECT_EQ(s.skipped, c.skipped);
        const auto lines = traceReference(in, nullptr);
        ASSERT_EQ(lines.size(), static_cast<std::size_t>(4 * c.n - 1));
        for (const ReferenceStreamline& line : lines) {
            EXPECT_NE(line.seed, c.skipped);
            EXPECT_EQ(line.points.front().x, -700);
            EXPECT_EQ(line.points.front().y, c.d * line.seed);
            // Seeds outside the tracing square are not traced at all.
            EXPECT_EQ(line.steps == 0, std::abs(c.d * line.seed) >= 1000);
        }
    }
}

// At A = 45 the seed line is vertical again (to within the 57.3 of the
// angle), with the spacing d * sqrt(2).
TEST(EllipseStreamlines, SeedsAtFortyFiveDegrees)
{
    const auto lines = traceReference({200, 100, 16, 45}, nullptr);
    for (const ReferenceStreamline& line : lines) {
        SCOPED_TRACE("seed " + std::to_string(line.seed));
        const double reach = 35.0 * std::abs(line.seed);
        EXPECT_NEAR(line.points.front().x, -700, 1e-4 * reach);
        EXPECT_NEAR(line.points.front().y, 35 * std::sqrt(2.0) * line.seed, 1e-4 * reach);
    }
}

TEST(EllipseStreamlines, DefaultPictureFacts)
{
    const auto lines = traceReference({}, nullptr);
    int traced = 0;
    long long total = 0;
    for (const ReferenceStreamline& line : lines) {
        if (line.steps == 0)
            continue;
        ++traced;
        total += line.steps;
        SCOPED_TRACE("seed " + std::to_string(line.seed));
        EXPECT_GE(line.steps, 3350);
        EXPECT_LE(line.steps, 3540);
        // Every streamline leaves through the right side of the tracing square.
        EXPECT_GE(line.points.back().x, 1000);
        EXPECT_GT(std::abs(line.points.back().y), 35 / 2.0);
    }
    EXPECT_EQ(traced, 56);
    EXPECT_NEAR(total, 190000, 5000);

    // The streamlines next to the axis pass over and under the body at about +-123.3.
    for (int seed : {1, -1}) {
        const auto& pts = std::find_if(lines.begin(), lines.end(), [seed](const ReferenceStreamline& l) {
                              return l.seed == seed;
                          })->points;
        const auto cross = std::adjacent_find(pts.begin(), pts.end(), [](test::PlotPoint p, test::PlotPoint q) {
            return p.x < 0 && q.x >= 0;
        });
        ASSERT_NE(cross, pts.end());
        const double y = cross->y + (cross[1].y - cross->y) * (0 - cross->x) / (cross[1].x - cross->x);
        EXPECT_NEAR(y, seed * 123.3, 0.05);
    }
}

// n = 1: seeds at -575 and 575 are traced and both lie outside the window.
TEST(EllipseStreamlines, OneStreamlineAskedForDrawsNothingVisible)
{
    const auto lines = traceReference({200, 100, 1, 0}, nullptr);
    std::vector<double> starts;
    for (const ReferenceStreamline& line : lines)
        if (line.steps > 0)
            starts.push_back(line.points.front().y);
    EXPECT_EQ(starts, (std::vector<double>{-575, 575}));
    for (const ReferenceStreamline& line : lines)
        for (const test::PlotPoint& p : line.points)
            EXPECT_GT(std::abs(p.y), 300);
}

// n = 128 traces seed 0, which runs into the front stagnation point and stops there.
TEST(EllipseStreamlines, StagnationStreamlineEndsBySpeed)
{
    const auto lines = traceReference({200, 100, 128, 0}, nullptr);
    const auto it = std::find_if(lines.begin(), lines.end(), [](const ReferenceStreamline& l) { return l.seed == 0; });
    ASSERT_NE(it, lines.end());
    const test::PlotPoint end = it->points.back();
    EXPECT_LT(end.x, -200);
    EXPECT_NEAR(end.x, -200, 1);
    EXPECT_EQ(end.y, 0);
}

TEST(EllipseStreamlines, CircleSeedsAndAngle)
{
    const auto lines = traceReference({100, 100, 16, 0}, nullptr);
    for (const ReferenceStreamline& line : lines) {
        EXPECT_NE(line.seed, 0);
        EXPECT_EQ(line.points.front().x, -799);
        EXPECT_EQ(line.points.front().y, 18 - 35 * line.seed);
    }
    // The angle plays no part in the circle's flow.
    const auto turned = traceReference({100, 100, 16, 45}, nullptr);
    ASSERT_EQ(turned.size(), lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(turned[i].steps, lines[i].steps);
        EXPECT_EQ(turned[i].points.back().x, lines[i].points.back().x);
        EXPECT_EQ(turned[i].points.back().y, lines[i].points.back().y);
    }
}

// A tall ellipse: the traced flow goes round the drawn body, so the
// streamlines stay outside it instead of running into it.
TEST(EllipseStreamlines, TallEllipseFlowGoesRoundTheDrawnBody)
{
    for (int angle : {0, 45, -90}) {
        SCOPED_TRACE("A = " + std::to_string(angle));
        const EllipsePlotInput in{100, 200, 16, angle};
        const StreamlineSetup s = makeStreamlineSetup(in);
        int endedInBody = 0;
        for (const ReferenceStreamline& line : traceReference(in, nullptr)) {
            for (std::size_t k = 0; k < line.points.size(); ++k) {
                // Back into ellipse axes.
                const double x = line.points[k].x, y = line.points[k].y;
                const double xi = x * s.ch - y * s.sh, eta = x * s.sh + y * s.ch;
                const double r = (xi / 100) * (xi / 100) + (eta / 200) * (eta / 200);
                if (k + 1 < line.points.size())
                    EXPECT_GT(r, 1 - 1e-9);
                else if (r <= 1)
                    ++endedInBody;
            }
        }
        // At most the streamlines next to the stagnation streamline end on the body.
        EXPECT_LE(endedInBody, 2);
    }
    // The velocity on the outline has no component along its normal.
    const StreamlineSetup s = makeStreamlineSetup({100, 200, 16, 30});
    for (int k = 0; k < 72; ++k) {
        const double t = k * 3.14159265358979 / 36;
        const double xi = 100 * std::cos(t), eta = 200 * std::sin(t);
        double qr, qi, u, v;
        zOverRoot(xi, eta, s.c2, qr, qi);
        ellipseVelocityFromQ(s.cosA, s.sinA, s.G, s.H, qr, qi, u, v);
        const double nx = xi / (100.0 * 100), ny = eta / (200.0 * 200);
        EXPECT_NEAR((u * nx + v * ny) / std::hypot(nx, ny), 0, 1e-9) << "t = " << t;
    }
}

// Equal semi-axes, a single streamline, a plate across the stream: nothing
// divides by zero or takes the root of a negative number, on either core.
TEST(EllipseStreamlines, SingularInputsRaiseNoFloatingPointFault)
{
    const EllipsePlotInput cases[] = {{100, 100, 16, 0}, {100, 100, 200, 90}, {200, 100, 1, 0},
                                      {500, 1, 200, 90}, {500, 1, 200, -90},  {1, 400, 200, 0}};
    StreamlineTracer tracer;
    for (const EllipsePlotInput& in : cases) {
        SCOPED_TRACE(describe(in));
        Canvas canvas;
        test::FpTraps traps;
        drawEllipseBackground(canvas, in);
        tracer.trace(makeStreamlineSetup(in));
        tracer.draw(canvas);
        traceReference(in, nullptr);
    }
}

} // namespace
} // namespace vortan
