// The flow past the ellipse at known points, its far field, the tall ellipse
// (b > a), the circle, and the foci where the field is undefined.

#include "ellipse/kernel.h"
#include "support/fptraps.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using vortan::EllipseField;
using vortan::EllipseVelocity;
using vortan::attackRadians;

EllipseField field(int a, int b, int degrees) { return {a, b, attackRadians(degrees), 5}; }

struct KnownPoint {
    int a, b, degrees;
    double x, y;
    double Vx, Vy, tolerance;
};

// Front stagnation point, top of the ellipse, the broadside flow at the ends,
// the reference point (-400, 0), and the tall ellipse at the same places.
const KnownPoint knownPoints[] = {
    {200, 100, 0, -200, 0, 0, 0, 1e-9},
    {200, 100, 0, 200, 0, 0, 0, 1e-9},
    {200, 100, 0, 0, 100, 7.5, 0, 1e-9},
    {200, 100, 0, 0, -100, 7.5, 0, 1e-9},
    {200, 100, 0, -400, 0, 4.453, 0, 5e-4},
    {200, 100, 90, 0, 100, 0, 0, 0.01},
    {200, 100, 90, -400, 0, 6.094, 0.0002, 5e-4},
    {200, 100, -90, -400, 0, 6.094, -0.0002, 5e-4},
    // b > a: the drawn tall ellipse; stagnation at its front end, 5 (1 + b/a) on top.
    {100, 200, 0, -100, 0, 0, 0, 1e-9},
    {100, 200, 0, 0, 200, 15, 0, 1e-9},
    {100, 200, 0, 0, -200, 15, 0, 1e-9},
};

TEST(EllipseVelocity, KnownPoints)
{
    for (const KnownPoint& k : knownPoints) {
        SCOPED_TRACE(testing::Message() << k.a << "x" << k.b << " A=" << k.degrees << " at (" << k.x
                                        << ", " << k.y << ")");
        double Vx = -1, Vy = -1;
        ASSERT_TRUE(EllipseVelocity(field(k.a, k.b, k.degrees), k.x, k.y, Vx, Vy));
        EXPECT_NEAR(Vx, k.Vx, k.tolerance);
        EXPECT_NEAR(Vy, k.Vy, k.tolerance);
    }
}

TEST(EllipseVelocity, SpeedAtTheEndsInBroadsideFlow)
{
    // 5 (1 + a/b) at both ends of the long axis across the stream.
    for (int degrees : {90, -90})
        for (double x : {200.0, -200.0}) {
            double Vx, Vy;
            ASSERT_TRUE(EllipseVelocity(field(200, 100, degrees), x, 0, Vx, Vy));
            EXPECT_NEAR(std::hypot(Vx, Vy), 15.0, 0.005) << degrees << " " << x;
        }
}

TEST(EllipseVelocity, UniformStreamFarAway)
{
    const int shapes[][2] = {{200, 100}, {100, 200}, {150, 150}, {500, 1}, {1, 400}};
    for (const auto& s : shapes)
        for (int degrees = -90; degrees <= 90; degrees += 5)
            for (double t = 0; t < 6.28; t += 0.7) {
                double Vx, Vy;
                const double x = 1e5 * std::cos(t), y = 1e5 * std::sin(t);
                ASSERT_TRUE(EllipseVelocity(field(s[0], s[1], degrees), x, y, Vx, Vy));
                EXPECT_NEAR(Vx, 5, 5e-4) << s[0] << "x" << s[1] << " A=" << degrees << " t=" << t;
                EXPECT_NEAR(Vy, 0, 5e-4) << s[0] << "x" << s[1] << " A=" << degrees << " t=" << t;
            }
}

// On the drawn outline the flow runs along it, whichever semi-axis is longer.
TEST(EllipseVelocity, TangentToTheDrawnOutline)
{
    const int shapes[][2] = {{200, 100}, {100, 200}, {100, 100}, {30, 400}, {500, 60}};
    for (const auto& s : shapes)
        for (int degrees : {-90, -45, 0, 25, 90}) {
            const EllipseField f = field(s[0], s[1], degrees);
            const double ca = std::cos(f.alpha), sa = std::sin(f.alpha);
            for (double t = 0.05; t < 6.28; t += 0.3) {
                const double x = s[0] * std::cos(t), y = s[1] * std::sin(t);
                double Vx, Vy;
                ASSERT_TRUE(EllipseVelocity(f, x, y, Vx, Vy));
                // Back into ellipse axes, then against the outline's normal.
                const double u = Vx * ca - Vy * sa, v = Vx * sa + Vy * ca;
                const double nx = x / (double(s[0]) * s[0]), ny = y / (double(s[1]) * s[1]);
                const double normal = (u * nx + v * ny) / std::hypot(nx, ny);
                EXPECT_NEAR(normal, 0, 1e-9 * (1 + std::hypot(u, v)))
                    << s[0] << "x" << s[1] << " A=" << degrees << " t=" << t;
            }
        }
}

TEST(EllipseVelocity, CircleIsTheCylinderFlow)
{
    // Twice the stream's speed across the stream, zero at the front.
    double Vx, Vy;
    ASSERT_TRUE(EllipseVelocity(field(100, 100, 0), 0, 100, Vx, Vy));
    EXPECT_NEAR(Vx, 10, 1e-12);
    EXPECT_NEAR(Vy, 0, 1e-12);
    ASSERT_TRUE(EllipseVelocity(field(100, 100, 0), -100, 0, Vx, Vy));
    EXPECT_NEAR(std::hypot(Vx, Vy), 0, 1e-12);
    // 90 degrees is 90 / 57.3 radians, a hair short of a right angle.
    ASSERT_TRUE(EllipseVelocity(field(100, 100, 90), 100, 0, Vx, Vy));
    EXPECT_NEAR(Vx, 10, 1e-6);
    EXPECT_NEAR(Vy, 0, 2e-3);
}

// Undefined points answer false and (0, 0) without a division by zero.
TEST(EllipseVelocity, FociAndCentreUnderTraps)
{
    struct Singular {
        int a, b;
        double x, y;
    };
    const Singular points[] = {
        {500, 300, -400, 0}, {500, 300, 400, 0}, {445, 195, -400, 0}, {410, 90, -400, 0},
        {300, 500, 0, 400},  {300, 500, 0, -400}, {5, 4, 3, 0},        {4, 5, 0, -3},
        {100, 100, 0, 0},    {1, 1, 0, 0},
    };
    vortan::test::FpTraps traps;
    for (const Singular& p : points)
        for (int degrees : {0, 45, 90, -90}) {
            double Vx = 1, Vy = 1;
            EXPECT_FALSE(EllipseVelocity(field(p.a, p.b, degrees), p.x, p.y, Vx, Vy))
                << p.a << "x" << p.b << " at (" << p.x << ", " << p.y << ")";
            EXPECT_EQ(Vx, 0);
            EXPECT_EQ(Vy, 0);
        }
    // Next to a focus the field is large but defined; nearer still |z^2 - c^2|
    // rounds to 0 and the point counts as the focus.
    double Vx, Vy;
    EXPECT_TRUE(EllipseVelocity(field(500, 300, 0), -400, 1e-100, Vx, Vy));
    EXPECT_TRUE(std::isfinite(Vx) && std::isfinite(Vy));
    EXPECT_FALSE(EllipseVelocity(field(500, 300, 0), -400, 1e-300, Vx, Vy));
    EXPECT_FALSE(EllipseVelocity(field(100, 100, 0), 1e-170, 0, Vx, Vy));
}

} // namespace
