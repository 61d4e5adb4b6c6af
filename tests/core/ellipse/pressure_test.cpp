// Pressure on the ellipse's surface: the reference speed, Bernoulli's number
// at the ends and the top, the bars (one step in three, their colours and
// sides), the angle test, and the singular shapes under floating-point traps.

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
    const double v0A0 = referenceSpeedSquared({200, 100, attackRadians(0), 5});
    const double v0A90 = referenceSpeedSquared({200, 100, attackRadians(90), 5});
    EXPECT_NEAR(v0A0, 19.83, 0.005);
    EXPECT_NEAR(v0A90, 37.14, 0.005);
    EXPECT_NEAR(referenceSpeedSquared({200, 100, attackRadians(-90), 5}), v0A90, 1e-12);

    // A = 0: stagnation at the ends, 7.5 on top.
    EXPECT_NEAR(pressureNumber(v0A0, speed2(200, 100, 0, -200, 0), 7), 8.457, 0.001);
    EXPECT_NEAR(pressureNumber(v0A0, speed2(200, 100, 0, 0, 100), 7), -5.605, 0.001);
    // A = 90: the stream meets the long side; stagnation in its middle, 15 at the ends.
    EXPECT_NEAR(pressureNumber(v0A90, speed2(200, 100, 90, 0, 100), 7), 12.78, 0.01);
    EXPECT_NEAR(pressureNumber(v0A90, speed2(200, 100, 90, 200, 0), 7), -43.47, 0.01);
}

TEST(EllipsePressure, ReferencePointInOrOnTheBodyTakesTheStream)
{
    vortan::test::FpTraps traps;
    // A focus (a^2 - b^2 = 160000), inside a long ellipse, inside a big circle.
    const int shapes[][2] = {{500, 300}, {445, 195}, {410, 90}, {401, 400}, {500, 1}, {450, 450}};
    for (const auto& s : shapes)
        for (int degrees : {0, 90})
            EXPECT_EQ(referenceSpeedSquared({s[0], s[1], attackRadians(degrees), 5}), 25)
                << s[0] << "x" << s[1];
    // On the outline: the front stagnation point says nothing of the far stream.
    EXPECT_EQ(referenceSpeedSquared({400, 100, 0, 5}), 25);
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

TEST(EllipsePressure, OnlyTheThreeAngles)
{
    for (int position = -18; position <= 18; ++position)
        EXPECT_EQ(pressureAngleSupported(position), position == 0 || position == 18 || position == -18);
    EXPECT_EQ(pressureAngleMessage(),
              QStringLiteral("Вывод распределения давлений работает только для случая A = -90 0 90 градусов"));
    Canvas canvas;
    const QImage before = canvas.image().copy();
    EXPECT_FALSE(drawEllipsePressure(canvas, {200, 100, 15, 7}));
    EXPECT_TRUE(canvas.image() == before);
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
    // Near the ends red bars of about 42 pixels point out, none beyond.
    auto count = [&canvas](TColor c, int X1, int X2, int Y1, int Y2) {
        int n = 0;
        for (int Y = Y1; Y < Y2; ++Y)
            for (int X = X1; X < X2; ++X)
                n += canvas.pixel(X, Y) == c;
        return n;
    };
    EXPECT_GT(count(clRed, 160, 200, 260, 340), 100);
    EXPECT_GT(count(clRed, 600, 640, 260, 340), 100);
    EXPECT_EQ(count(clRed, 0, 155, 0, 560) + count(clRed, 645, 800, 0, 560), 0);
    EXPECT_EQ(count(clRed, 230, 570, 285, 315) + count(clGreen, 230, 570, 285, 315), 0);
}

TEST(EllipsePressure, UprightEllipseAtNinety)
{
    for (int degrees : {90, -90}) {
        Canvas canvas;
        ASSERT_TRUE(drawEllipsePressure(canvas, {200, 100, degrees, 7}));
        // Red bars of about 64 pixels out of both sides, nearly level, one
        // row in three; the side ends themselves (on the axis) carry none.
        for (int X : {530, 270}) {
            std::vector<int> rows;
            for (int Y = 286; Y <= 314; ++Y)
                if (canvas.pixel(X, Y) == clRed)
                    rows.push_back(Y);
            ASSERT_EQ(rows.size(), 8u) << X;
            for (std::size_t k = 1; k < rows.size(); ++k)
                EXPECT_GE(rows[k] - rows[k - 1], 2) << X;
            EXPECT_EQ(canvas.pixel(X, 300), clBlack);
        }
        EXPECT_EQ(canvas.pixel(570, 300), clBlack);
        // From the top and bottom ends long green bars reach deep inside.
        int green = 0;
        for (int Y = 160; Y < 440; ++Y)
            for (int X = 350; X < 450; ++X)
                green += canvas.pixel(X, Y) == clGreen;
        EXPECT_GT(green, 500);
        if (degrees == -90) {
            Canvas plus;
            drawEllipsePressure(plus, {200, 100, 90, 7});
            // One picture for both but the footer's angle.
            EXPECT_TRUE(plus.image().copy(0, 0, 800, 560) == canvas.image().copy(0, 0, 800, 560));
        }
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

// Circles, a focus at the reference point, thin upright ellipses: a picture,
// no trap, and the footer at the end.
TEST(EllipsePressure, SingularShapesUnderTraps)
{
    const int shapes[][2] = {{100, 100}, {500, 400}, {400, 400}, {500, 300}, {445, 195}, {410, 90},
                             {500, 57},  {500, 1},   {200, 9},   {1, 1},     {1, 400},   {500, 399}};
    for (const auto& s : shapes)
        for (int degrees : {0, 90, -90}) {
            Canvas canvas;
            vortan::test::FpTraps traps;
            EXPECT_TRUE(drawEllipsePressure(canvas, {s[0], s[1], degrees, 7})) << s[0] << "x" << s[1];
            EXPECT_EQ(canvas.pixel(0, 570), clBlack);
        }
}

} // namespace
