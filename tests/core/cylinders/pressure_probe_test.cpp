#include "cylinders/frames.h"
#include "cylinders/moving_pressure.h"

#include "ellipse/kernel.h"
#include "ellipse/probe.h"
#include "support/fptraps.h"
#include "surface/drawing.h"

#include <gtest/gtest.h>

#include <cmath>

namespace vortan {
namespace {

MovingFrame pausedAfter(int radius, int ticks) { return playedFor<MovingCylinder>(radius, ticks).frame(); }

int countPixels(const Canvas& c, TColor colour, int X1, int Y1, int X2, int Y2)
{
    int n = 0;
    for (int Y = Y1; Y < Y2; ++Y)
        for (int X = X1; X < X2; ++X)
            n += c.pixel(X, Y) == colour;
    return n;
}

TEST(MovingPressure, HighAtTheEndsLowAtTheTop)
{
    const MovingFrame f = pausedAfter(100, 1);
    ASSERT_EQ(f.a, 101);
    ASSERT_EQ(f.b, 99);
    // The stream's own speed stands for infinity. Stagnation at both ends;
    // at the top the speed is 5 (1 + b / a).
    const double v0 = 25;
    const double ends = (v0 * 0.5 + 2) * 0.5;
    EXPECT_NEAR(movingPressureNumber(f, -101, 0), ends, 1e-9);
    EXPECT_NEAR(movingPressureNumber(f, 101, 0), ends, 1e-9);
    const double top = 5 * (1 + 99.0 / 101);
    EXPECT_NEAR(movingPressureNumber(f, 0, 99), ((v0 - top * top) * 0.5 + 2) * 0.5, 1e-9);
    EXPECT_NEAR(movingPressureNumber(f, 0, -99), ((v0 - top * top) * 0.5 + 2) * 0.5, 1e-9);
    EXPECT_LT(movingPressureNumber(f, 0, 99), -10);

    // In the picture: red arrows out of the front and rear ends, green ones
    // into the body under its top and over its bottom. Centre at column 101.
    Canvas c;
    drawMovingPressure(c, f);
    EXPECT_GT(countPixels(c, clRed, 170, 280, 240, 320), 20);  // past the rear end (column 202)
    EXPECT_GT(countPixels(c, clRed, 0, 230, 20, 370), 0);      // the front end arrows, cut at the edge
    EXPECT_EQ(countPixels(c, clRed, 60, 150, 140, 230), 0);    // nothing red above the top
    EXPECT_GT(countPixels(c, clGreen, 90, 205, 112, 260), 50);  // under the top
    EXPECT_GT(countPixels(c, clGreen, 90, 340, 112, 395), 50);  // over the bottom
    EXPECT_EQ(c.pixel(101 - 101, 300), clBlack);  // the black outline's front end
}

TEST(MovingPressure, OutlineAndFooterAreThoseOfThePausedFrame)
{
    // R = 100 paused with 7 deformation steps: 10000 / 93 = 107.53 gives a = 107.
    MovingCylinder s;
    s.start(100);
    while (s.MovingDeform < 7)
        s.tick();
    const MovingFrame f = s.frame();
    ASSERT_EQ(f.b, 93);
    ASSERT_EQ(f.a, 107);
    Canvas c, footer;
    drawMovingPressure(c, f);
    drawFooter(footer, 260, {{10, footerTitle()}, {130, "a = 107"}, {200, "b = 93"}});
    for (int Y = 570; Y < 600; ++Y)
        for (int X = 0; X < 262; ++X)
            ASSERT_EQ(c.pixel(X, Y), footer.pixel(X, Y)) << X << "," << Y;
    const int X0 = 400 + f.shift;
    EXPECT_EQ(c.pixel(X0 + 1, 300 - 93), clBlack);  // the top of the outline, between arrows
    EXPECT_EQ(c.pixel(X0 + 1, 300 - 94), clWhite);
}

TEST(MovingPressure, NoInvalidArithmeticAtAnyRadiusAndPause)
{
    test::FpTraps traps;
    Canvas c;
    for (int R = 50; R <= 200; ++R) {
        MovingCylinder s;
        s.start(R);
        s.tick();
        drawMovingPressure(c, s.frame());
        while (s.running()) {
            s.tick();
            if (s.MovingShift % 37 == 0)
                drawMovingPressure(c, s.frame());
        }
        drawMovingPressure(c, s.frame());
    }
    // Never started: nothing but the clear and the axes.
    drawMovingPressure(c, MovingCylinder().frame());
}

// The probe in the fixed-cylinder mode shows the flow that the frame draws,
// evaluated here straight from the frame's own rule in its turned frame.
TEST(FixedCylinderProbe, ShowsTheFlowOfTheFrameOnTheScreen)
{
    FixedCylinder s;
    s.start(100);
    for (int i = 0; i < 30; ++i)
        s.tick();
    const FixedFrame f = s.lastFrame();
    Canvas c;
    SegmentList scratch;
    drawFixedFrame(c, f, scratch);
    const EllipseCoefficients k = ellipseCoefficients(f.a, f.b);
    int probed = 0;
    for (int X : {60, 250, 330, 470, 560, 740}) {
        for (int Y = 20; Y < 560; ++Y) {
            if (c.pixel(X, Y) != clRed)
                continue;
            SCOPED_TRACE(testing::Message() << X << "," << Y);
            // Plot point (x, y) is the flow-frame point (-y, x); the flow
            // frame's velocity (u, v) is (-v_plot_y, v_plot_x).
            const double xf = -(300.0 - Y), yf = X - 400.0;
            double qr, qi;
            zOverRoot(xf, yf, k.c2, qr, qi);
            const double u = 5 * k.G * qi, v = 5 * (k.H + k.G * qr);
            double vx, vy;
            Canvas probe = c;
            ASSERT_TRUE(ellipseProbe(probe, X, Y, {f.b, f.a, 0, 5}, vx, vy));
            EXPECT_NEAR(vx, v, 1e-9 * std::abs(v) + 1e-12);
            EXPECT_NEAR(vy, -u, 1e-9 * std::abs(u) + 1e-12);
            ++probed;
            Y += 40;
        }
    }
    EXPECT_GT(probed, 20);
}

} // namespace
} // namespace vortan
