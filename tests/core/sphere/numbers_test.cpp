// The sphere's numbers: Reynolds number and Stokes drag for the four fluids,
// the readout (velocity in m/s, p - P_inf in Pa) and that it equals the probe.

#include "sphere/numbers.h"
#include "sphere/stokes.h"
#include "support/fptraps.h"

#include <gtest/gtest.h>

#include <cmath>

namespace vortan {
namespace {

constexpr double Pi = 3.14159265358979323846;

TEST(SphereNumbers, ReynoldsAndDrag)
{
    struct Case {
        int fluid;
        double u, dMm;
        double re, dragN;
    };
    // Re = rho u d / eta, F = 3 pi eta d u.
    const Case cases[] = {
        {1, 0.01, 1, 1.2 * 0.01 * 1e-3 / 1.8e-5, 3 * Pi * 1.8e-5 * 1e-3 * 0.01},
        {2, 1, 1, 1000, 3 * Pi * 1e-3 * 1e-3},
        {3, 0.5, 0.01, 13546 * 0.5 * 1e-5 / 1.6e-3, 3 * Pi * 1.6e-3 * 1e-5 * 0.5},
        {4, 0.2, 10, 789 * 0.2 * 1e-2 / 1.8e-3, 3 * Pi * 1.8e-3 * 1e-2 * 0.2},
        {2, 0.01, 0.1, 1, 3 * Pi * 1e-3 * 1e-4 * 0.01},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.fluid << " " << c.u << " m/s " << c.dMm << " mm");
        EXPECT_NEAR(sphereReynolds(c.fluid, c.u, c.dMm), c.re, 1e-9 * c.re);
        EXPECT_NEAR(stokesDrag(c.fluid, c.u, c.dMm), c.dragN, 1e-12 * c.dragN);
    }
    EXPECT_FALSE(stokesFlowHolds(sphereReynolds(2, 1, 1)));  // water at 1 m/s past 1 mm: about 1000
    EXPECT_TRUE(stokesFlowHolds(sphereReynolds(1, 0.01, 1)));
    EXPECT_TRUE(stokesFlowHolds(1.0));
    EXPECT_DOUBLE_EQ(sphereSpeedMetresPerSecond(1), 0.01);
    EXPECT_DOUBLE_EQ(sphereSpeedMetresPerSecond(100), 1);
}

TEST(SphereNumbers, ReadoutEqualsTheProbeInMetresPerSecond)
{
    SphereInput in;
    in.radius = 100;
    Canvas canvas;
    drawSphere(canvas, in);
    int probed = 0;
    for (int X = 30; X < 800; X += 111)
        for (int Y = 10; Y < 560; ++Y) {
            if (canvas.pixel(X, Y) != clBlack)
                continue;
            Canvas scratch = canvas;
            double vx, vy;
            if (!sphereProbe(scratch, X, Y, 100, &vx, &vy))
                continue;
            for (int position : {1, 37, 100}) {
                double mx = vx, my = vy;
                sphereProbeInMetresPerSecond(position, mx, my);
                const FlowReadout r = sphereReadout(X - 400.0, 300.0 - Y, 100, position, 2, 1);
                ASSERT_FALSE(r.inBody);
                EXPECT_NEAR(r.vx, mx, 1e-12);
                EXPECT_NEAR(r.vy, my, 1e-12);
                EXPECT_FALSE(r.hasCp);
            }
            ++probed;
            Y += 50;
        }
    EXPECT_GT(probed, 10);
}

TEST(SphereNumbers, PressureOfStokesFlow)
{
    test::FpTraps traps;
    // Water, 0.5 m/s, d = 2 mm (R = 1 mm) drawn with R = 100 pixels. On the
    // axis upstream at twice the radius: p - P_inf = (3/2) eta u R / (2R)^2.
    const FlowReadout front = sphereReadout(-200, 0, 100, 50, 2, 2);
    EXPECT_NEAR(front.pressure, 1.5 * 1e-3 * 0.5 * 1e-3 / (4e-6), 1e-12);
    EXPECT_TRUE(front.hasPressure);
    // Downstream the opposite, across the stream nothing.
    EXPECT_NEAR(sphereReadout(200, 0, 100, 50, 2, 2).pressure, -front.pressure, 1e-12);
    EXPECT_NEAR(sphereReadout(0, 150, 100, 50, 2, 2).pressure, 0, 1e-15);
    // Far upstream the velocity is the stream's, in m/s.
    const FlowReadout far = sphereReadout(-1e7, 0, 100, 50, 2, 2);
    EXPECT_NEAR(far.vx, 0.5, 1e-5);
    EXPECT_NEAR(far.speed, 0.5, 1e-5);
    // Inside, at the centre, at a radius of 0: no flow and no fault.
    EXPECT_TRUE(sphereReadout(0, 0, 100, 50, 2, 2).inBody);
    EXPECT_TRUE(sphereReadout(50, 50, 100, 50, 2, 2).inBody);
    EXPECT_TRUE(sphereReadout(0, 0, 0, 50, 2, 2).inBody);
}

} // namespace
} // namespace vortan
