// The velocity probe: red pixels only, the clicked point turned into ellipse
// axes, no arrow inside the body.

#include "ellipse/probe.h"
#include "qt/canvas_image.h"
#include "support/fptraps.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace vortan;

class ProbeTest : public testing::Test {
protected:
    // A red dot where the probe clicks, as a streamline leaves it.
    bool clickRed(int X, int Y, const EllipseField& f)
    {
        canvas.setPixel(X, Y, clRed);
        before = canvasImage(canvas).copy();
        return ellipseProbe(canvas, X, Y, f, vx, vy);
    }
    bool unchanged() const { return canvasImage(canvas) == before; }

    Canvas canvas;
    QImage before;
    double vx = -1, vy = -1;
};

TEST_F(ProbeTest, VelocityOfTheTurnedPoint)
{
    const int pixels[][2] = {{50, 300}, {400, 80}, {560, 420}, {780, 20}, {190, 300}, {400, 530}};
    for (int degrees : {0, 45, 90, -90}) {
        const EllipseField f{200, 100, attackRadians(degrees), 5};
        for (const auto& px : pixels) {
            SCOPED_TRACE(testing::Message() << "A=" << degrees << " at " << px[0] << "," << px[1]);
            canvas = Canvas();
            ASSERT_TRUE(clickRed(px[0], px[1], f));
            const double x = px[0] - 400, y = 300 - px[1];
            const double xi = x * std::cos(f.alpha) - y * std::sin(f.alpha);
            const double eta = x * std::sin(f.alpha) + y * std::cos(f.alpha);
            double Vx, Vy;
            ASSERT_TRUE(EllipseVelocity(f, xi, eta, Vx, Vy));
            EXPECT_NEAR(vx, Vx, 1e-9);
            EXPECT_NEAR(vy, Vy, 1e-9);
            EXPECT_FALSE(unchanged());
        }
    }
}

TEST_F(ProbeTest, BehindTheBroadsideEllipse)
{
    // Plot (150, 0) at A = 90 lies just behind the body on the stream's axis:
    // slowed, along the stream.
    ASSERT_TRUE(clickRed(550, 300, {200, 100, attackRadians(90), 5}));
    EXPECT_NEAR(vx, 1.55, 0.01);
    EXPECT_NEAR(vy, 0, 0.01);
}

TEST_F(ProbeTest, ArrowFromTheClickedPixel)
{
    // Far upstream the flow is nearly the stream: an arrow about 50 pixels to the right.
    ASSERT_TRUE(clickRed(20, 300, {200, 100, 0, 5}));
    EXPECT_NEAR(vx, 4.4, 0.1);  // about the speed at (-400, 0)
    EXPECT_EQ(canvas.pixel(20 + 25, 300), clGreen);
    EXPECT_EQ(canvas.pixel(20 + 60, 300), clWhite);
    // A second click on the same spot finds green and draws nothing.
    before = canvasImage(canvas).copy();
    EXPECT_FALSE(ellipseProbe(canvas, 20, 300, {200, 100, 0, 5}, vx, vy));
    EXPECT_TRUE(unchanged());
}

TEST_F(ProbeTest, NothingOffTheRedOrInsideTheBody)
{
    const EllipseField f{200, 100, 0, 5};
    canvas.setPixel(100, 100, clBlue);
    before = canvasImage(canvas).copy();
    EXPECT_FALSE(ellipseProbe(canvas, 100, 100, f, vx, vy));
    EXPECT_FALSE(ellipseProbe(canvas, 300, 300, f, vx, vy));  // white
    EXPECT_FALSE(ellipseProbe(canvas, -1, 300, f, vx, vy));   // off the picture
    EXPECT_TRUE(unchanged());
    EXPECT_EQ(vx, 0);
    EXPECT_EQ(vy, 0);

    vortan::test::FpTraps traps;
    struct Inside {
        int a, b, degrees, X, Y;
    };
    const Inside inside[] = {
        {200, 100, 0, 400, 300},  {200, 100, 0, 590, 300}, {200, 100, 90, 400, 490},
        {200, 100, 45, 400, 300}, {100, 100, 0, 400, 300},  // circle centre
        {500, 300, 0, 0, 300},    {500, 300, 0, 799, 300},  // foci
        {300, 500, 90, 0, 300},   // the tall ellipse's focus, turned
    };
    for (const Inside& c : inside) {
        canvas = Canvas();
        EXPECT_FALSE(clickRed(c.X, c.Y, {c.a, c.b, attackRadians(c.degrees), 5}))
            << c.a << "x" << c.b << " A=" << c.degrees << " at " << c.X << "," << c.Y;
        EXPECT_TRUE(unchanged());
    }
}

} // namespace
