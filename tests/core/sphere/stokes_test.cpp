// The Stokes drawing past a sphere: streamlines, pressure bars, probe.
#include "sphere/lanes.h"
#include "qt/canvas_image.h"
#include "sphere/sincos.h"
#include "sphere/stokes.h"
#include "support/fptraps.h"
#include "surface/numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

namespace {

using namespace vortan;

constexpr double Pi = 3.14159265358979323846;


Canvas drawn(int radius, int speed = 1, int fluid = 1, int p0 = 1)
{
    Canvas canvas;
    drawSphere(canvas, {radius, speed, fluid, p0});
    return canvas;
}

// ---- Streamlines ----

TEST(SphereSinCos, WithinOneUnitOfTheLibrary)
{
    // The tracer's angles lie in (0, 2 pi); a wider range, quadrant edges included.
    double worst = 0;
    auto check = [&](double x) {
        double s = 2, c = 2;
        sinCos(x, s, c);
        worst = std::max({worst, std::fabs(s - std::sin(x)), std::fabs(c - std::cos(x))});
    };
    for (double x = -10; x < 20; x += 0.000123457)
        check(x);
    for (int k = -12; k <= 12; ++k)
        for (double d : {-1e-9, 0.0, 1e-9})
            check(k * Pi / 4 + d);
    EXPECT_LE(worst, 1.2e-16);
}

TEST(SphereStreamlines, AllButTheAxisLineLeaveThroughTheRightSide)
{
    for (int R = 50; R <= 200; ++R) {
        for (int seed = 0; seed < SphereSeedCount; ++seed) {
            const SphereStreamline line = traceSphereStreamline(R, seed, nullptr);
            SCOPED_TRACE(testing::Message() << "R " << R << " seed " << seed);
            if (seed == 16) {
                // Starts exactly on x = -500: the strict test fails before a step.
                EXPECT_EQ(line.steps, 0);
                continue;
            }
            EXPECT_GT(line.steps, 0);
            EXPECT_FALSE(line.endedBySmallStep);
            EXPECT_GE(line.endX, 500);
            EXPECT_LT(std::fabs(line.endY), 500);
        }
    }
}

TEST(SphereStreamlines, LinesNextToTheAxisAreTheLongest)
{
    int longest = 0, longestSeed = -1;
    for (int seed = 0; seed < SphereSeedCount; ++seed) {
        const int steps = traceSphereStreamline(200, seed, nullptr).steps;
        if (steps > longest) {
            longest = steps;
            longestSeed = seed;
        }
    }
    EXPECT_TRUE(longestSeed == 15 || longestSeed == 17) << longestSeed;
    EXPECT_GT(longest, 3000);
}

TEST(SphereStreamlines, LinesAboveAndBelowTheAxisAreMirrorImages)
{
    for (int R : {50, 137, 200}) {
        for (int seed = 0; seed < 16; ++seed) {
            std::vector<double> upper, lower;
            traceSphereStreamline(R, seed, nullptr, &upper);
            traceSphereStreamline(R, 32 - seed, nullptr, &lower);
            SCOPED_TRACE(testing::Message() << "R " << R << " seed " << seed);
            ASSERT_EQ(upper.size(), lower.size());
            double worst = 0;
            for (std::size_t k = 0; k < upper.size(); k += 2) {
                worst = std::max(worst, std::fabs(upper[k] - lower[k]));
                worst = std::max(worst, std::fabs(upper[k + 1] + lower[k + 1]));
            }
            EXPECT_LT(worst, 1e-6);
            // Seeds 0..15 start above the axis (the stream comes from the left).
            EXPECT_GT(upper[1], 0);
        }
    }
}

TEST(SphereStreamlines, KeptSegmentsAreTheTracedOnes)
{
    // More radii than are kept, so the first comes back traced afresh.
    for (int R : {50, 51, 52, 53, 54, 50}) {
        std::vector<Segment> fresh;
        for (int seed = 0; seed < SphereSeedCount; ++seed)
            traceSphereStreamline(R, seed, &fresh);
        const auto kept = sphereStreamlineSegments(R);
        ASSERT_EQ(kept->size(), fresh.size()) << R;
        for (std::size_t k = 0; k < fresh.size(); ++k) {
            const Segment& a = (*kept)[k];
            const Segment& b = fresh[k];
            ASSERT_TRUE(a.x0 == b.x0 && a.y0 == b.y0 && a.x1 == b.x1 && a.y1 == b.y1) << R << " " << k;
            ASSERT_FALSE(a.x0 == a.x1 && a.y0 == a.y1) << "empty segment";
        }
    }
}

TEST(SphereStreamlines, EverySegmentIsDrawnInBlack)
{
    const int R = 100;
    const Canvas canvas = drawn(R);
    const auto lines = sphereStreamlineSegments(R);
    int checked = 0;
    for (const Segment& s : *lines) {
        // Away from the bars near the surface and from the footer box.
        const double x = plotX(s.x0), y = plotY(s.y0);
        if (s.x0 < 0 || s.x0 >= 800 || s.y0 < 0 || s.y0 >= 568 || std::hypot(x, y) < R + 12)
            continue;
        ASSERT_EQ(canvas.pixel(s.x0, s.y0), clBlack) << s.x0 << "," << s.y0;
        ++checked;
    }
    EXPECT_GT(checked, 1000);
    EXPECT_EQ(canvas.pixel(400, 300), clBlack);  // centre mark
    EXPECT_EQ(canvas.pixel(400 + R / 2, 300 - R / 3), clWhite);  // inside the disc
    // The axis itself carries no streamline.
    EXPECT_EQ(canvas.pixel(100, 300), clWhite);
    EXPECT_EQ(canvas.pixel(700, 300), clWhite);
}

// The lane tracer against the one-line tracer, on every vector unit this
// processor has: the same segments and the same doubles, bit for bit.
std::vector<SphereTracing> lanesHere()
{
    std::vector<SphereTracing> out;
    for (SphereTracing how : {SphereTracing::Baseline, SphereTracing::Avx2, SphereTracing::Avx512})
        if (sphereTracingSupported(how))
            out.push_back(how);
    return out;
}

bool sameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

TEST(SphereLanes, SameSegmentsAndEndsAsOneLineAtATime)
{
    SphereLanes lanes;
    for (SphereTracing how : lanesHere()) {
        // Idle and parked lanes must not trap either.
        vortan::test::FpTraps traps;
        for (int R = 50; R <= 200; ++R) {
            std::vector<Segment> expected, got;
            SphereStreamline one[SphereSeedCount], all[SphereSeedCount];
            for (int seed = 0; seed < SphereSeedCount; ++seed)
                one[seed] = traceSphereStreamline(R, seed, &expected);
            lanes.trace(R, got, all, how);
            SCOPED_TRACE(testing::Message() << "unit " << static_cast<int>(how) << " R " << R);
            ASSERT_EQ(got.size(), expected.size());
            ASSERT_EQ(std::memcmp(got.data(), expected.data(), got.size() * sizeof(Segment)), 0);
            for (int seed = 0; seed < SphereSeedCount; ++seed) {
                ASSERT_EQ(all[seed].steps, one[seed].steps) << seed;
                ASSERT_EQ(all[seed].endedBySmallStep, one[seed].endedBySmallStep) << seed;
                ASSERT_TRUE(sameBits(all[seed].endX, one[seed].endX) && sameBits(all[seed].endY, one[seed].endY))
                    << seed;
            }
        }
    }
}

TEST(SphereLanes, AppendToWhatIsThereAndReuseTheirBuffers)
{
    // A long trace, then a short one: nothing of the first leaks into the second.
    SphereLanes lanes;
    std::vector<Segment> first, again;
    lanes.trace(200, first);
    const Segment marker{1, 2, 3, 4};
    std::vector<Segment> expected{marker}, got{marker};
    for (int seed = 0; seed < SphereSeedCount; ++seed)
        traceSphereStreamline(50, seed, &expected);
    lanes.trace(50, got);
    ASSERT_EQ(got.size(), expected.size());
    EXPECT_EQ(std::memcmp(got.data(), expected.data(), got.size() * sizeof(Segment)), 0);
    lanes.trace(200, again);
    ASSERT_EQ(again.size(), first.size());
    EXPECT_EQ(std::memcmp(again.data(), first.data(), again.size() * sizeof(Segment)), 0);
}

TEST(SphereLanes, SamePictureAsOneLineAtATime)
{
    // Every radius with the unit drawings use; the others (whose segments
    // are checked above) at both ends and in the middle.
    for (int R = 50; R <= 200; ++R) {
        std::vector<SphereTracing> units{SphereTracing::Auto};
        if (R == 50 || R == 125 || R == 200)
            units = lanesHere();
        setSphereTracing(SphereTracing::Scalar);
        const Canvas expected = drawn(R, 100, 4, 10);
        for (SphereTracing how : units) {
            setSphereTracing(how);
            EXPECT_EQ(canvasImage(drawn(R, 100, 4, 10)), canvasImage(expected))
                << "unit " << static_cast<int>(how) << " R " << R;
        }
    }
    setSphereTracing(SphereTracing::Auto);
}

TEST(SphereDrawing, DiscOutlineAndFooter)
{
    const Canvas canvas = drawn(100);
    auto rowHas = [&](int Y, int fromX, int toX, TColor c) {
        for (int X = fromX; X <= toX; ++X)
            if (canvas.pixel(X, Y) == c)
                return true;
        return false;
    };
    auto columnHas = [&](int X, int fromY, int toY, TColor c) {
        for (int Y = fromY; Y <= toY; ++Y)
            if (canvas.pixel(X, Y) == c)
                return true;
        return false;
    };
    // Top and bottom of the outline (no bar falls at 90 or 270 degrees).
    EXPECT_TRUE(columnHas(400, 196, 204, clBlue));
    EXPECT_TRUE(columnHas(400, 396, 404, clBlue));
    EXPECT_EQ(canvas.pixel(0, 570), clBlack);
    EXPECT_EQ(canvas.pixel(729, 599), clBlack);
    EXPECT_EQ(canvas.pixel(700, 585), clWhite);  // inside the box, past the title
    EXPECT_TRUE(rowHas(585, 5, 300, clBlack));   // the title
}

// ---- Pressure bars ----

TEST(SpherePressure, WorkedValues)
{
    const SphereInput air{100, 1, 1, 1};
    double lo = 1e9, hi = -1e9;
    for (int i = 0; i <= 180; i += 2) {
        lo = std::min(lo, spherePressureBar(air, i * Pi / 90));
        hi = std::max(hi, spherePressureBar(air, i * Pi / 90));
    }
    EXPECT_NEAR(lo, 6.895, 1e-9);
    EXPECT_NEAR(hi, 7.105, 1e-9);

    const SphereInput alcohol{50, 100, 4, 1};
    EXPECT_NEAR(spherePressureBar(alcohol, 0), -203, 1e-9);
    EXPECT_NEAR(spherePressureBar(alcohol, Pi), 217, 1e-9);

    EXPECT_EQ(sphereViscosityFactor(1), 1);
    EXPECT_EQ(sphereViscosityFactor(2), 6);
    EXPECT_EQ(sphereViscosityFactor(3), 9);
    EXPECT_EQ(sphereViscosityFactor(4), 10);
}

TEST(SpherePressure, BarsInThePicture)
{
    // Air: a ring of red bars about 7 pixels long outside the outline.
    const Canvas air = drawn(100);
    EXPECT_EQ(air.pixel(504, 300), clRed);
    EXPECT_EQ(air.pixel(295, 300), clRed);
    EXPECT_EQ(air.pixel(510, 300), clWhite);

    // Alcohol at full speed, R = 50: the bars at 0 and 360 degrees point
    // inward through the centre (covering the centre mark) and end 153 pixels
    // beyond it; the one at 180 degrees points outward 217 pixels. The sine of
    // the angles 180 and 360 degrees is not exactly 0, so truncation puts the
    // far half of those bars on row 299.
    const Canvas alcohol = drawn(50, 100, 4, 1);
    EXPECT_EQ(alcohol.pixel(420, 300), clGreen);
    EXPECT_EQ(alcohol.pixel(400, 300), clGreen);
    EXPECT_EQ(alcohol.pixel(260, 299), clGreen);
    EXPECT_EQ(alcohol.pixel(248, 299), clGreen);
    EXPECT_EQ(alcohol.pixel(300, 300), clRed);
    EXPECT_EQ(alcohol.pixel(134, 299), clRed);
    EXPECT_EQ(alcohol.pixel(132, 299), clWhite);
}

TEST(SphereDrawing, NoTrapAtAnyCornerOfTheInputs)
{
    struct Case {
        int radius, speed, fluid, p0;
    };
    // R = 150, U = 100, air, P0 = 1 gives p = 0 exactly at 0 degrees.
    const Case cases[] = {{50, 1, 1, 1}, {50, 100, 4, 10}, {200, 100, 4, 1}, {150, 100, 1, 1}, {200, 1, 3, 10}};
    for (const Case& c : cases) {
        Canvas canvas;
        vortan::test::FpTraps traps;
        drawSphere(canvas, {c.radius, c.speed, c.fluid, c.p0});
        EXPECT_EQ(canvas.penColor(), clBlack);
        EXPECT_EQ(canvas.penWidth(), 1);
    }
}

// ---- Velocity and probe ----

// The Stokes stream function, psi = U/2 sin^2(phi) (r^2 - 3Rr/2 + R^3/(2r)),
// differentiated numerically: an evaluation independent of the code's.
void streamFunctionVelocity(double x, double y, double R, double U, double& vx, double& vy)
{
    auto psi = [&](double r, double phi) {
        const double s = std::sin(phi);
        return U / 2 * s * s * (r * r - 1.5 * R * r + R * R * R / (2 * r));
    };
    const double r = std::hypot(x, y), phi = std::atan2(y, x);
    const double h = 1e-5;
    const double vr = (psi(r, phi + h) - psi(r, phi - h)) / (2 * h) / (r * r * std::sin(phi));
    const double vt = -(psi(r + h, phi) - psi(r - h, phi)) / (2 * h) / (r * std::sin(phi));
    vx = vr * std::cos(phi) - vt * std::sin(phi);
    vy = vr * std::sin(phi) + vt * std::cos(phi);
}

TEST(SphereVelocity, AgreesWithTheStreamFunction)
{
    struct Point {
        double x, y;
        int R;
    };
    const Point points[] = {{-100, 150, 100}, {120, 40, 100}, {-60, -30, 50}, {0, 210, 200},
                            {350, -280, 200}, {-399, 1, 150}, {101, -3, 100}};
    for (const Point& p : points) {
        double vx = 0, vy = 0, ex = 0, ey = 0;
        ASSERT_TRUE(stokesVelocity(p.x, p.y, p.R, 5, vx, vy));
        streamFunctionVelocity(p.x, p.y, p.R, 5, ex, ey);
        EXPECT_NEAR(vx, ex, 1e-5) << p.x << "," << p.y;
        EXPECT_NEAR(vy, ey, 1e-5) << p.x << "," << p.y;
    }
    // R = 100, pixel (300, 150): about (2.26, 0.67).
    double vx = 0, vy = 0;
    ASSERT_TRUE(stokesVelocity(-100, 150, 100, 5, vx, vy));
    EXPECT_NEAR(vx, 2.263, 0.001);
    EXPECT_NEAR(vy, 0.665, 0.001);
    // Far away the stream is 5 along +x.
    ASSERT_TRUE(stokesVelocity(-1e6, 3e5, 50, 5, vx, vy));
    EXPECT_NEAR(vx, 5, 1e-3);
    EXPECT_NEAR(vy, 0, 1e-3);
}

// A white canvas with one black pixel: the probe needs nothing else.
struct ProbeFixture : testing::Test {
    Canvas canvas;
};

TEST_F(ProbeFixture, DrawsTheStokesVelocityAtABlackPixel)
{
    canvas.setPixel(300, 150, clBlack);
    double vx = 0, vy = 0;
    ASSERT_TRUE(sphereProbe(canvas, 300, 150, 100, &vx, &vy));
    double ex = 0, ey = 0;
    streamFunctionVelocity(-100, 150, 100, 5, ex, ey);
    EXPECT_NEAR(vx, ex, 1e-5);
    EXPECT_NEAR(vy, ey, 1e-5);
    // 20 pixels per unit for both components: tip at (300 + 45, 150 - 13).
    EXPECT_EQ(canvas.pixel(300, 150), clGreen);
    EXPECT_EQ(canvas.pixel(300 + 44, 150), clGreen);  // horizontal projection
    EXPECT_EQ(canvas.pixel(300, 150 - 12), clGreen);  // vertical projection
    EXPECT_EQ(canvas.pixel(300 + 22, 150 - 6), clGreen);  // the vector's middle
    EXPECT_EQ(canvas.pixel(300 + 60, 150), clWhite);
    EXPECT_EQ(canvas.pixel(300, 150 - 30), clWhite);
    EXPECT_EQ(canvas.penColor(), clGreen);
    EXPECT_EQ(canvas.penWidth(), 2);

    // The arrow's green start pixel answers a second click with nothing.
    const QImage before = canvasImage(canvas).copy();
    EXPECT_FALSE(sphereProbe(canvas, 300, 150, 100));
    EXPECT_EQ(canvasImage(canvas), before);
}

TEST_F(ProbeFixture, NothingOffBlackPixels)
{
    const TColor colours[] = {clWhite, clRed, clGreen, clBlue, 0x010101};
    for (TColor c : colours) {
        canvas.setPixel(250, 120, c);
        const QImage before = canvasImage(canvas).copy();
        EXPECT_FALSE(sphereProbe(canvas, 250, 120, 100)) << std::hex << c;
        EXPECT_EQ(canvasImage(canvas), before);
    }
    // Outside the picture there is no pixel to be black.
    EXPECT_FALSE(sphereProbe(canvas, -1, 120, 100));
    EXPECT_FALSE(sphereProbe(canvas, 800, 600, 100));
}

TEST_F(ProbeFixture, NothingAtTheCentreOrInsideTheSphere)
{
    vortan::test::FpTraps traps;
    struct Click {
        int X, Y, R;
    };
    // The centre mark, a point inside, points on the surface (r = R exactly),
    // and the centre under a radius typed into the spin edit but not yet
    // brought into its range.
    const Click clicks[] = {{400, 300, 50}, {430, 260, 100}, {500, 300, 100}, {400, 100, 200},
                            {430, 340, 50}, {280, 140, 200}, {400, 300, 0},   {400, 300, -7}};
    for (const Click& c : clicks) {
        canvas.setPixel(c.X, c.Y, clBlack);
        const QImage before = canvasImage(canvas).copy();
        EXPECT_FALSE(sphereProbe(canvas, c.X, c.Y, c.R)) << c.X << "," << c.Y;
        EXPECT_EQ(canvasImage(canvas), before);
    }
}

TEST_F(ProbeFixture, JustOutsideTheSurfaceTheArrowIsShortButDrawn)
{
    vortan::test::FpTraps traps;
    // One pixel off the surface, on and off the axis: the velocity is nearly zero.
    for (const auto& [X, Y] : {std::pair{501, 300}, std::pair{299, 300}, std::pair{400, 199}, std::pair{471, 229}}) {
        canvas.setPixel(X, Y, clBlack);
        double vx = 1, vy = 1;
        ASSERT_TRUE(sphereProbe(canvas, X, Y, 100, &vx, &vy)) << X << "," << Y;
        EXPECT_LT(std::hypot(vx, vy), 0.1);
        EXPECT_TRUE(std::isfinite(vx) && std::isfinite(vy));
    }
}

TEST(SphereProbe, OnADrawnStreamlineUsesTheRadiusGivenAtTheClick)
{
    Canvas canvas = drawn(100);
    const auto lines = sphereStreamlineSegments(100);
    // A black streamline pixel upstream of the sphere.
    int X = -1, Y = -1;
    for (const Segment& s : *lines)
        if (s.x0 == 250 && s.y0 < 250 && canvas.pixel(s.x0, s.y0) == clBlack) {
            X = s.x0;
            Y = s.y0;
            break;
        }
    ASSERT_GE(X, 0);
    Canvas other = canvas;
    double vx100 = 0, vy100 = 0, vx50 = 0, vy50 = 0;
    ASSERT_TRUE(sphereProbe(canvas, X, Y, 100, &vx100, &vy100));
    ASSERT_TRUE(sphereProbe(other, X, Y, 50, &vx50, &vy50));
    double ex = 0, ey = 0;
    streamFunctionVelocity(plotX(X), plotY(Y), 50, 5, ex, ey);
    EXPECT_NEAR(vx50, ex, 1e-5);
    EXPECT_NEAR(vy50, ey, 1e-5);
    EXPECT_NE(vx100, vx50);
}

} // namespace
