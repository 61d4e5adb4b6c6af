// The readout under the cursor in the two cylinder modes, and Cp along the
// paused moving body.

#include "cylinders/frames.h"
#include "cylinders/readout.h"
#include "ellipse/probe.h"
#include "support/fptraps.h"

#include <gtest/gtest.h>

#include <cmath>

namespace vortan {
namespace {

// The fixed cylinder's readout is what its probe shows at the same point.
TEST(FixedCylinderReadout, EqualsTheProbe)
{
    const FixedFrame f = playedFor<FixedCylinder>(100, 30).lastFrame();
    Canvas c;
    SegmentList scratch;
    drawFixedFrame(c, f, scratch);
    int probed = 0;
    for (int X : {60, 250, 330, 470, 560, 740})
        for (int Y = 20; Y < 560; ++Y) {
            if (c.pixel(X, Y) != clRed)
                continue;
            Canvas probe = c;
            double vx, vy;
            ASSERT_TRUE(ellipseProbe(probe, X, Y, {f.b, f.a, 0, 5}, vx, vy));
            const FlowReadout r = fixedCylinderReadout(f, X - 400.0, 300.0 - Y);
            ASSERT_FALSE(r.inBody);
            EXPECT_EQ(r.vx, vx);
            EXPECT_EQ(r.vy, vy);
            EXPECT_TRUE(r.hasCp);
            EXPECT_DOUBLE_EQ(r.cp, 1 - (vx * vx + vy * vy) / 25);
            ++probed;
            Y += 40;
        }
    EXPECT_GT(probed, 20);
    // The body (horizontal semi-axis b, vertical a) holds no flow.
    EXPECT_TRUE(fixedCylinderReadout(f, 0, f.a - 1).inBody);
    EXPECT_FALSE(fixedCylinderReadout(f, f.b + 1, 0).inBody);
}

// The moving body in fluid at rest: far away the fluid is still, on the
// front and rear ends it moves with the body (Cp = 1 in the body's frame),
// at the top it runs back at 5 b / a, and Cp always reads the body's frame.
TEST(MovingCylinderReadout, FluidAtRestMovedByTheBody)
{
    test::FpTraps traps;
    const MovingFrame f = playedFor<MovingCylinder>(100, 120).frame();
    ASSERT_GT(f.a, f.b);
    const double s = f.shift;
    const FlowReadout far = movingCylinderReadout(f, s - 5000, 3000);
    EXPECT_LT(far.speed, 0.01);
    EXPECT_NEAR(far.cp, 0, 0.01);

    for (double end : {-1.0, 1.0}) {
        const FlowReadout r = movingCylinderReadout(f, s + end * (f.a + 1e-6), 0);
        ASSERT_FALSE(r.inBody);
        EXPECT_NEAR(r.vx, 5, 1e-3);
        EXPECT_NEAR(r.vy, 0, 1e-9);
        EXPECT_NEAR(r.cp, 1, 1e-3);
    }
    const FlowReadout top = movingCylinderReadout(f, s, f.b + 1e-9);
    EXPECT_NEAR(top.vx, -5.0 * f.b / f.a, 1e-6);
    EXPECT_NEAR(top.cp, 1 - (1 + static_cast<double>(f.b) / f.a) * (1 + static_cast<double>(f.b) / f.a), 1e-6);

    for (double x : {-300.0, -150.0, 40.0, 260.0})
        for (double y : {-220.0, 35.0, 180.0}) {
            const FlowReadout r = movingCylinderReadout(f, s + x, y);
            if (r.inBody)
                continue;
            EXPECT_NEAR(r.cp, 1 - ((r.vx - 5) * (r.vx - 5) + r.vy * r.vy) / 25, 1e-12);
        }
    EXPECT_TRUE(movingCylinderReadout(f, s, 0).inBody);
    EXPECT_TRUE(movingCylinderReadout(MovingCylinder().frame(), 0, 0).inBody);
}

TEST(MovingCylinderReadout, SurfaceCpOfThePausedBody)
{
    const MovingFrame f = playedFor<MovingCylinder>(100, 1).frame();
    const std::vector<SurfaceSample> s = movingSurfaceCp(f, 4);
    ASSERT_EQ(s.size(), 4u);
    EXPECT_NEAR(s[0].cp, 1, 1e-9);
    EXPECT_NEAR(s[2].cp, 1, 1e-9);
    const double top = 1 - (1 + static_cast<double>(f.b) / f.a) * (1 + static_cast<double>(f.b) / f.a);
    EXPECT_NEAR(s[1].cp, top, 1e-9);
    EXPECT_NEAR(s[0].x, f.shift + f.a, 1e-12);
    EXPECT_NEAR(s[0].vx, 5, 1e-9);  // the fluid on the rear end moves with the body
    EXPECT_TRUE(movingSurfaceCp(MovingCylinder().frame(), 10).empty());
}

} // namespace
} // namespace vortan
