// Pressure on the ellipse's surface: Bernoulli's number at the ends and the
// top, the bars (one step in three, their colours and sides, on the turned
// outline's normal), the angles, and the singular shapes under floating-point traps.

#include "ellipse/circulation.h"
#include "qt/canvas_image.h"
#include "ellipse/pressure.h"
#include "support/fptraps.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using namespace vortan;


double speed2(int a, int b, int degrees, double x, double y)
{
    double Vx, Vy;
    EXPECT_TRUE(EllipseVelocity({a, b, attackRadians(degrees), 5}, x, y, Vx, Vy));
    return Vx * Vx + Vy * Vy;
}

TEST(EllipsePressure, BernoulliAtTheEndsAndTheTop)
{
    // The stream's own speed stands for infinity: V^2 = 25 at every angle.
    // A = 0: stagnation at the ends, 7.5 on top.
    EXPECT_DOUBLE_EQ(pressureNumber(25, speed2(200, 100, 0, -200, 0), 7), 9.75);
    EXPECT_NEAR(pressureNumber(25, speed2(200, 100, 0, 0, 100), 7), -4.3125, 1e-9);
    // A = 90: the stream meets the long side; stagnation in its middle, 15 at
    // the ends (to the turn's hair short of a right angle).
    EXPECT_NEAR(pressureNumber(25, speed2(200, 100, 90, 0, 100), 7), 9.75, 1e-3);
    EXPECT_NEAR(pressureNumber(25, speed2(200, 100, 90, 200, 0), 7), -46.5, 1e-2);
}

TEST(EllipsePressure, NormalDirection)
{
    const double pi = std::acos(-1.0);
    // Upper half of a 200 x 100 outline: outward is up, tilted out at the sides.
    EXPECT_NEAR(surfaceNormalAngle(-100, 200, 100, 1, 9), pi / 2 + std::atan(100.0 * 100 / (40000 * std::sqrt(0.75))), 1e-12);
    EXPECT_NEAR(surfaceNormalAngle(100, 200, 100, -1, 9), std::atan(-100.0 * 100 / (40000 * std::sqrt(0.75))) - pi / 2, 1e-12);
    // Undefined: the top, the ends, no pressure, and just past an end.
    vortan::test::FpTraps traps;
    EXPECT_EQ(surfaceNormalAngle(0, 200, 100, 1, 9), 9);
    EXPECT_EQ(surfaceNormalAngle(200, 200, 100, 1, 9), 9);
    EXPECT_EQ(surfaceNormalAngle(-200, 200, 100, -1, 9), 9);
    EXPECT_EQ(surfaceNormalAngle(50, 200, 100, 0, 9), 9);
    EXPECT_EQ(surfaceNormalAngle(57.0001, 57, 500, 1, 9), 9);
}

// The angle moves in whole degrees; beyond +-90 nothing is drawn.
TEST(EllipsePressure, EveryWholeDegree)
{
    for (int degrees = -90; degrees <= 90; ++degrees) {
        Canvas canvas;
        EXPECT_TRUE(drawEllipsePressure(canvas, {200, 100, degrees, 7})) << degrees;
    }
    Canvas canvas;
    const QImage before = canvasImage(canvas).copy();
    EXPECT_FALSE(drawEllipsePressure(canvas, {200, 100, 95, 7}));
    EXPECT_FALSE(drawEllipsePressure(canvas, {200, 100, -91, 7}));
    EXPECT_TRUE(canvasImage(canvas) == before);
}

// At 30 degrees the bars stand on the turned outline's normal: at the two
// stagnation points (a cos theta, b sin theta), theta = alpha and alpha + pi,
// red bars of 5 * 9.75 pixels point straight out.
TEST(EllipsePressure, BarsOnTheTurnedOutline)
{
    Canvas canvas;
    ASSERT_TRUE(drawEllipsePressure(canvas, {200, 100, 30, 7}));
    const double alpha = attackRadians(30);
    const std::vector<OutlinePoint> points = stagnationPoints(200, 100, 30, 0);
    ASSERT_EQ(points.size(), 2u);
    for (const OutlinePoint& p : points) {
        double nx, ny;
        ellipseToPlotAxes(alpha, std::cos(p.theta) / 200, std::sin(p.theta) / 100, nx, ny);
        const double n = std::hypot(nx, ny);
        for (double d : {15.0, 40.0}) {
            const int X = 400 + static_cast<int>(std::lround(p.x + d * nx / n));
            const int Y = 300 - static_cast<int>(std::lround(p.y + d * ny / n));
            int red = 0;
            for (int dy = -2; dy <= 2; ++dy)
                for (int dx = -2; dx <= 2; ++dx)
                    red += canvas.pixel(X + dx, Y + dy) == clRed;
            EXPECT_GT(red, 0) << p.theta << " " << d;
        }
        // Nothing red beyond the bar's end.
        const int X = 400 + static_cast<int>(std::lround(p.x + 60 * nx / n));
        const int Y = 300 - static_cast<int>(std::lround(p.y + 60 * ny / n));
        EXPECT_NE(canvas.pixel(X, Y), clRed);
    }
}

TEST(EllipsePressure, BarsOnEveryThirdStep)
{
    Canvas canvas;
    ASSERT_TRUE(drawEllipsePressure(canvas, {200, 100, 0, 7}));
    // Near the top and the bottom the green bars hang almost straight into the
    // body, one column in three; the outline is blue.
    for (int x = -15; x <= 15; ++x)
        for (int Y : {204, 396}) {
            const TColor want = x % 3 == 0 ? clGreen : clWhite;
            EXPECT_EQ(canvas.pixel(400 + x, Y), want) << x << " " << Y;
        }
    EXPECT_EQ(canvas.pixel(401, 200), clBlue);
    // Near the ends red bars of about 49 pixels point out, none beyond.
    auto count = [&canvas](TColor c, int X1, int X2, int Y1, int Y2) {
        int n = 0;
        for (int Y = Y1; Y < Y2; ++Y)
            for (int X = X1; X < X2; ++X)
                n += canvas.pixel(X, Y) == c;
        return n;
    };
    EXPECT_GT(count(clRed, 160, 200, 260, 340), 100);
    EXPECT_GT(count(clRed, 600, 640, 260, 340), 100);
    EXPECT_EQ(count(clRed, 0, 148, 0, 560) + count(clRed, 653, 800, 0, 560), 0);
    EXPECT_EQ(count(clRed, 230, 570, 285, 315) + count(clGreen, 230, 570, 285, 315), 0);
}

TEST(EllipsePressure, UprightEllipseAtNinety)
{
    for (int degrees : {90, -90}) {
        Canvas canvas;
        ASSERT_TRUE(drawEllipsePressure(canvas, {200, 100, degrees, 7}));
        // Red bars of about 49 pixels out of both sides, nearly level, one
        // row in three.
        for (int X : {530, 270}) {
            std::vector<int> rows;
            for (int Y = 286; Y <= 314; ++Y)
                if (canvas.pixel(X, Y) == clRed)
                    rows.push_back(Y);
            ASSERT_GE(rows.size(), 8u) << X;
            ASSERT_LE(rows.size(), 10u) << X;
            for (std::size_t k = 1; k < rows.size(); ++k)
                EXPECT_GE(rows[k] - rows[k - 1], 2) << X;
        }
        EXPECT_EQ(canvas.pixel(560, 300), clBlack);
        // From the top and bottom ends long green bars reach deep inside.
        int green = 0;
        for (int Y = 160; Y < 440; ++Y)
            for (int X = 350; X < 450; ++X)
                green += canvas.pixel(X, Y) == clGreen;
        EXPECT_GT(green, 500);
    }
}

TEST(EllipsePressure, PressureAtInfinityShiftsEveryBar)
{
    // p grows by half the increase: at 40 every bar of the defaults is red.
    Canvas canvas;
    ASSERT_TRUE(drawEllipsePressure(canvas, {200, 100, 0, 40}));
    int red = 0, green = 0;
    for (int Y = 0; Y < 560; ++Y)
        for (int X = 0; X < 800; ++X) {
            red += canvas.pixel(X, Y) == clRed;
            green += canvas.pixel(X, Y) == clGreen;
        }
    EXPECT_GT(red, 1000);
    EXPECT_EQ(green, 0);
}

// Circles, thin ellipses at every kind of angle, with and without
// circulation: a picture, no trap, and the footer at the end.
TEST(EllipsePressure, SingularShapesUnderTraps)
{
    const int shapes[][2] = {{100, 100}, {500, 400}, {400, 400}, {500, 300}, {445, 195}, {410, 90},
                             {500, 57},  {500, 1},   {200, 9},   {1, 1},     {1, 400},   {500, 399}};
    for (const auto& s : shapes)
        for (int degrees : {0, 90, -90, 45, -5})
            for (double kappa : {0.0, 1.0, -0.37}) {
                Canvas canvas;
                vortan::test::FpTraps traps;
                const double gamma = kappa * circulationLimit(s[0], s[1]);
                EXPECT_TRUE(drawEllipsePressure(canvas, {s[0], s[1], degrees, 7, gamma})) << s[0] << "x" << s[1];
                EXPECT_EQ(canvas.pixel(0, 570), clBlack);
            }
}

} // namespace
