// The field's numbers against the velocity they come from: the stream
// function's and the potential's derivatives are the kernel's velocity, the
// stream function is constant along streamlines traced on their own, zero
// on the body; the sphere's numbers are its readout's.

#include "field/field.h"

#include "ellipse/circulation.h"
#include "ellipse/readout.h"
#include "sphere/numbers.h"

#include <gtest/gtest.h>
#include <cmath>
#include <random>

namespace vortan {
namespace {

// Checks the flow values round an ellipse and a sphere point by point, each against a second route
// to the same number. A row of the case table builds an EllipseField, and every parameterised test
// queries ellipseFieldAt with it, comparing the answer with the readout, with central differences
// of psi and phi, or with a streamline integrated from the velocity alone. Plain tests then cover
// the edge of the body and the sphere. Tolerances on psi and phi grow with stream speed times body
// size, so one relative bound serves thin and fat bodies alike.
struct Case {
    const char* name;
    int a, b, angle;
    double circulation;  // NaN: the Kutta value
    double gamma() const { return std::isnan(circulation) ? kuttaCirculation(a, b, angle) : circulation; }
    EllipseField field() const { return {a, b, attackRadians(angle), PlotStreamSpeed, gamma()}; }
    double scale() const { return PlotStreamSpeed * (a + b); }
};

const double Kutta = std::nan("");
const Case Cases[] = {
    {"defaults", 200, 100, 0, 0},
    {"kutta", 200, 100, 12, Kutta},
    {"tall with circulation", 100, 220, -30, 2500},
    {"circle with circulation", 150, 150, 20, -4000},
    {"thin kutta", 300, 10, 5, Kutta},
    {"thin across the stream", 4, 250, 90, 0},
    {"turned", 170, 60, -73, 0},
};

class EllipseFieldTest : public ::testing::TestWithParam<Case> {};

// Points well away from the body (derivatives by differences need room).
std::vector<std::pair<double, double>> pointsAround(const Case& c, double margin)
{
    // The fixed seed gives the same points on every run, so a failure can be repeated.
    std::mt19937 random(7);
    std::uniform_real_distribution<double> X(-390, 390), Y(-290, 290);
    std::vector<std::pair<double, double>> out;
    const double alpha = c.field().alpha;
    while (out.size() < 300) {
        const double x = X(random), y = Y(random);
        // Turns the plot point by alpha into the ellipse's own axes, where the outline is (xi/a)^2
        // + (eta/b)^2 = 1.
        const double xi = x * std::cos(alpha) - y * std::sin(alpha), eta = x * std::sin(alpha) + y * std::cos(alpha);
        const double ra = xi / c.a, rb = eta / c.b;
        // margin is a ratio to the outline: 1.05 means 5% beyond it. That alone lets points crowd
        // a thin body: with semi-axes 4 and 250, xi = 5 on the short axis has ratio 1.25 and
        // passes, but its distance 5 is below 250 * 0.05 + 3 = 15.5, so it is dropped.
        if (std::sqrt(ra * ra + rb * rb) > margin && std::hypot(xi, eta) > std::max(c.a, c.b) * 0.05 + 3)
            out.emplace_back(x, y);
    }
    return out;
}

TEST_P(EllipseFieldTest, VelocityIsTheReadoutsAndTheStreamFunctionsDerivative)
{
    const Case& c = GetParam();
    const EllipseField f = c.field();
    const double h = 1e-3;
    for (auto [x, y] : pointsAround(c, 1.05)) {
        SCOPED_TRACE(testing::Message() << c.name << " at " << x << ", " << y);
        const EllipseFieldPoint p = ellipseFieldAt(f, x, y);
        ASSERT_TRUE(p.outside);
        const FlowReadout r = ellipseReadout(f, x, y);
        // Equality is exact here, so the field and the readout must agree to the last bit;
        // evaluating the same formula in a different order in one of them can break this.
        EXPECT_EQ(p.vx, r.vx);
        EXPECT_EQ(p.vy, r.vy);
        EXPECT_EQ(p.speed, r.speed);
        EXPECT_EQ(p.cp, r.cp);
        const double dpsidy = (ellipseFieldAt(f, x, y + h).psi - ellipseFieldAt(f, x, y - h).psi) / (2 * h);
        const double dpsidx = (ellipseFieldAt(f, x + h, y).psi - ellipseFieldAt(f, x - h, y).psi) / (2 * h);
        EXPECT_NEAR(dpsidy, p.vx, 1e-6 * PlotStreamSpeed);
        EXPECT_NEAR(-dpsidx, p.vy, 1e-6 * PlotStreamSpeed);
        // With a circulation the potential gains gamma on each turn round the body and has no
        // single value, so phi is expected only when gamma is exactly 0.
        EXPECT_EQ(p.hasPhi, c.gamma() == 0);
        if (!p.hasPhi)
            continue;
        const double dphidx = (ellipseFieldAt(f, x + h, y).phi - ellipseFieldAt(f, x - h, y).phi) / (2 * h);
        const double dphidy = (ellipseFieldAt(f, x, y + h).phi - ellipseFieldAt(f, x, y - h).phi) / (2 * h);
        EXPECT_NEAR(dphidx, p.vx, 1e-6 * PlotStreamSpeed);
        EXPECT_NEAR(dphidy, p.vy, 1e-6 * PlotStreamSpeed);
        // Derivatives cannot see an added constant in phi. Requiring it to be odd through the
        // centre fixes that constant at zero.
        const EllipseFieldPoint opposite = ellipseFieldAt(f, -x, -y);
        ASSERT_TRUE(opposite.hasPhi);
        EXPECT_NEAR(opposite.phi, -p.phi, 1e-12 * c.scale());
    }
}

TEST_P(EllipseFieldTest, StreamFunctionIsZeroOnTheBody)
{
    const Case& c = GetParam();
    const EllipseField f = c.field();
    // The half step gives 0.5, 1.5, ... degrees, so no sample falls on the end of an axis. The
    // growth by 1e-12 is needed because a point on the outline itself does not count as outside.
    for (int k = 0; k < 360; ++k) {
        // A hair outside the outline, turned into the plot as it is drawn.
        const double t = 2 * 3.14159265358979323846 * (k + 0.5) / 360, grow = 1 + 1e-12;
        double x, y;
        ellipseToPlotAxes(f.alpha, c.a * std::cos(t) * grow, c.b * std::sin(t) * grow, x, y);
        const EllipseFieldPoint p = ellipseFieldAt(f, x, y);
        ASSERT_TRUE(p.outside) << c.name << " " << k;
        EXPECT_NEAR(p.psi, 0, 1e-9 * c.scale()) << c.name << " " << k;
    }
}

// RK4 along the velocity (by arc length, so that slow fluid near a
// stagnation point is crossed in as few steps as fast fluid), the stream
// function read at each point.
TEST_P(EllipseFieldTest, StreamFunctionIsConstantAlongTracedStreamlines)
{
    const Case& c = GetParam();
    const EllipseField f = c.field();
    // Gives the unit vector along the flow, or false inside the body and where the speed is zero,
    // which would otherwise be a division by zero.
    auto direction = [&](double x, double y, double& dx, double& dy) {
        const EllipseFieldPoint p = ellipseFieldAt(f, x, y);
        if (!p.outside || p.speed == 0)
            return false;
        dx = p.vx / p.speed;
        dy = p.vy / p.speed;
        return true;
    };
    const double ds = 0.1;
    int traced = 0;
    for (double y0 : {-250.0, -130.0, -45.0, 45.0, 130.0, 250.0}) {
        // The value at the start is the reference for the whole line; psi plays no part in the
        // stepping, so the check is not circular.
        const double psi0 = ellipseFieldAt(f, -399, y0).psi;
        // The dividing streamline ends at a stagnation point; keep clear of it.
        if (std::abs(psi0) < 0.02 * c.scale())
            continue;
        ++traced;
        double x = -399, y = y0, worst = 0;
        // The cap of 40000 steps of 0.1 allows 4000 units of path for a crossing of 798. A line
        // that stalls or strays ends the loop early and is reported by the check on x below.
        for (int step = 0; step < 40000 && x < 399 && std::abs(y) < 1000; ++step) {
            double k1x, k1y, k2x, k2y, k3x, k3y, k4x, k4y;
            // The stages must stay in this order: each uses the slope before it, and && stops at
            // the first failure, before an unset slope is read.
            ASSERT_TRUE(direction(x, y, k1x, k1y) && direction(x + ds / 2 * k1x, y + ds / 2 * k1y, k2x, k2y) &&
                        direction(x + ds / 2 * k2x, y + ds / 2 * k2y, k3x, k3y) &&
                        direction(x + ds * k3x, y + ds * k3y, k4x, k4y))
                << c.name << " from " << y0 << " at " << x << ", " << y;
            x += ds / 6 * (k1x + 2 * k2x + 2 * k3x + k4x);
            y += ds / 6 * (k1y + 2 * k2y + 2 * k3y + k4y);
            worst = std::max(worst, std::abs(ellipseFieldAt(f, x, y).psi - psi0));
        }
        EXPECT_GE(x, 399) << c.name << " from " << y0;
        EXPECT_LE(worst, 1e-8 * c.scale()) << c.name << " from " << y0;
    }
    // At most two of the six starts may be skipped as too near the dividing streamline; otherwise
    // the test could pass having traced almost nothing.
    EXPECT_GE(traced, 4) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Ellipses, EllipseFieldTest, ::testing::ValuesIn(Cases));

TEST(EllipseField, InsideAndOnTheOutlineLeftOut)
{
    const EllipseField f{200, 100, 0, PlotStreamSpeed, 0};
    EXPECT_FALSE(ellipseFieldAt(f, 0, 0).outside);
    // The ends of both axes lie exactly on the outline and count as not outside, while a millionth
    // of a unit beyond is outside.
    EXPECT_FALSE(ellipseFieldAt(f, 200, 0).outside);
    EXPECT_FALSE(ellipseFieldAt(f, 0, -100).outside);
    EXPECT_TRUE(ellipseFieldAt(f, 0, 100.000001).outside);
    // The foci of a thin ellipse are inside it.
    const EllipseField thin{300, 1, 0, PlotStreamSpeed, 100};
    // The focus is at sqrt(300^2 - 1^2), about 299.998, less than 0.002 short of the tip at 300.
    EXPECT_FALSE(ellipseFieldAt(thin, std::sqrt(300.0 * 300 - 1), 0).outside);
}

TEST(SphereField, NumbersAreTheReadoutsAndTheStreamFunctionGivesTheVelocity)
{
    struct SphereCase {
        int radius, speed, fluid;
        double diameter;
    };
    for (const SphereCase s : {SphereCase{100, 1, 1, 1}, SphereCase{50, 100, 2, 0.01}, SphereCase{200, 37, 3, 10},
                               SphereCase{173, 5, 4, 2.5}}) {
        for (int j = 0; j < 30; ++j) {
            for (int i = 0; i < 40; ++i) {
                const double x = fieldGridX(i, 40), y = fieldGridY(j, 30);
                SCOPED_TRACE(testing::Message() << s.radius << " at " << x << ", " << y);
                const SphereFieldPoint p = sphereFieldAt(x, y, s.radius, s.speed, s.fluid, s.diameter);
                const FlowReadout r = sphereReadout(x, y, s.radius, s.speed, s.fluid, s.diameter);
                // The comparison is strict, so a grid point on the surface belongs to the body, as
                // with the ellipse.
                ASSERT_EQ(p.outside, x * x + y * y > double(s.radius) * s.radius);
                if (!p.outside)
                    continue;
                EXPECT_EQ(p.vx, r.vx);
                EXPECT_EQ(p.vy, r.vy);
                EXPECT_EQ(p.speed, r.speed);
                EXPECT_EQ(p.pressure, r.pressure);
                // Axisymmetric: vx = (1/y) d psi / dy, vy = -(1/y) d psi / dx.
                if (std::abs(y) < 5)
                    continue;
                // Points with |y| under 5 were passed over because dividing by y magnifies the
                // difference error near the axis. U is a speed of the test's own, used on both
                // sides, so the case's speed, fluid and diameter do not enter.
                const double h = 1e-3, U = 5;
                double vx, vy;
                ASSERT_TRUE(stokesVelocity(x, y, s.radius, U, vx, vy));
                const double dy = (stokesStreamFunction(x, y + h, s.radius, U) - stokesStreamFunction(x, y - h, s.radius, U)) / (2 * h);
                const double dx = (stokesStreamFunction(x + h, y, s.radius, U) - stokesStreamFunction(x - h, y, s.radius, U)) / (2 * h);
                EXPECT_NEAR(dy / y, vx, 1e-6 * U);
                EXPECT_NEAR(-dx / y, vy, 1e-6 * U);
            }
        }
        // As 0.6^2 + 0.8^2 = 1, the point lies on the surface but for the tiny growth: for radius
        // 100 it is (60, 80), where the stream function must vanish.
        EXPECT_NEAR(stokesStreamFunction(s.radius * 0.6, s.radius * 0.8 * (1 + 1e-12), s.radius, 5), 0, 1e-6);
    }
}

} // namespace
} // namespace vortan
