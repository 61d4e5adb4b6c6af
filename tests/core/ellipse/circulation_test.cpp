// Circulation round the ellipse: the vortex in the one kernel, the Kutta
// condition and the lift (against the closed form and against the pressure
// integrated round the outline), the stagnation points, and the streamlines
// and their marks on every vector unit.

#include "ellipse/circulation.h"
#include "qt/canvas_image.h"
#include "ellipse/plot.h"
#include "ellipse/pressure.h"
#include "qt/surface_cp.h"
#include "ellipse/tracer.h"
#include "support/fptraps.h"

#include "core/ellipse/reference_tracer.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace vortan;

constexpr double Pi = 3.14159265358979323846;

// Far away the vortex alone is Gamma / (2 pi r), counter-clockwise: the
// field with and without it differs by that, at any shape.
TEST(Circulation, FarFieldIsThePointVortex)
{
    const int shapes[][2] = {{200, 100}, {100, 200}, {150, 150}};
    for (const auto& ab : shapes) {
        const double gamma = 1000;
        const EllipseField with{ab[0], ab[1], attackRadians(20), 5, gamma}, without{ab[0], ab[1], attackRadians(20), 5};
        double vx, vy, ux, uy;
        ASSERT_TRUE(EllipseVelocity(with, 0, 1e5, vx, vy));
        ASSERT_TRUE(EllipseVelocity(without, 0, 1e5, ux, uy));
        // Above the body, in ellipse axes, the vortex blows against +x; turned by alpha into the stream's axes.
        const double s = gamma / (2 * Pi * 1e5);
        // The body's own part falls off as (c / r)^2 relative to the vortex.
        EXPECT_NEAR(vx - ux, -s * std::cos(attackRadians(20)), 1e-4 * s);
        EXPECT_NEAR(vy - uy, s * std::sin(attackRadians(20)), 1e-4 * s);
    }
}

TEST(Circulation, KuttaAvailableWhereThereIsATrailingEnd)
{
    EXPECT_TRUE(kuttaAvailable(200, 100, 0));
    EXPECT_TRUE(kuttaAvailable(200, 199, 85));
    EXPECT_TRUE(kuttaAvailable(200, 40, -85));
    EXPECT_FALSE(kuttaAvailable(200, 200, 10));  // a circle
    EXPECT_FALSE(kuttaAvailable(100, 200, 10));  // the a-axis is the short one
    EXPECT_FALSE(kuttaAvailable(200, 100, 90));
    EXPECT_FALSE(kuttaAvailable(200, 100, -90));
}

// At the Kutta circulation the trailing end is a stagnation point, and the
// lift is the closed form 2 pi (1 + b / a) sin alpha: the Kutta-Joukowski lift
// and the pressure integrated round the outline agree with it, with no drag.
TEST(Circulation, KuttaConditionAndLift)
{
    test::FpTraps traps;
    struct Case {
        int a, b, angle;
    };
    const Case cases[] = {{200, 100, 10}, {200, 40, 10}, {500, 1, 5}, {300, 299, -40}, {450, 30, 85}, {200, 100, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << "x" << c.b << " A = " << c.angle);
        const double alpha = attackRadians(c.angle);
        const double gamma = kuttaCirculation(c.a, c.b, c.angle);
        double vx, vy;
        ASSERT_TRUE(EllipseVelocity({c.a, c.b, alpha, 5, gamma}, c.a, 0, vx, vy));
        EXPECT_LT(std::hypot(vx, vy), 1e-9 * 5);

        const double cl = liftCoefficient(gamma, c.a);
        EXPECT_NEAR(cl, 2 * Pi * (1 + static_cast<double>(c.b) / c.a) * std::sin(alpha), 1e-12);
        EXPECT_EQ(cl > 0, c.angle > 0);

        // One of the stagnation points is the trailing end.
        const std::vector<OutlinePoint> st = stagnationPoints(c.a, c.b, c.angle, gamma);
        ASSERT_EQ(st.size(), 2u);
        EXPECT_NEAR(std::remainder(st[0].theta, 2 * Pi), 0, 1e-12);

        // -closed integral of Cp n ds, trapezoid rule in theta: along the
        // stream nothing, across it cl times the chord 2a. A few thousand
        // points resolve the nose of an ellipse down to b = a / 20.
        if (20 * c.b < c.a)
            continue;
        const std::vector<SurfaceSample> s = ellipseSurfaceCp(c.a, c.b, c.angle, gamma, 4000);
        double fx = 0, fy = 0;
        for (const SurfaceSample& p : s) {
            double nx, ny;
            ellipseToPlotAxes(alpha, c.b * std::cos(p.theta), c.a * std::sin(p.theta), nx, ny);
            fx -= p.cp * nx;
            fy -= p.cp * ny;
        }
        fx *= 2 * Pi / s.size();
        fy *= 2 * Pi / s.size();
        EXPECT_NEAR(fx, 0, 1e-6 * c.a);
        EXPECT_NEAR(fy, cl * 2 * c.a, 1e-6 * std::max(1e-3, std::abs(cl * 2 * c.a)));
    }
    // A thin ellipse lifts as the flat plate, 2 pi sin alpha.
    EXPECT_NEAR(liftCoefficient(kuttaCirculation(500, 1, 5), 500), 2 * Pi * std::sin(attackRadians(5)), 0.003);
}

// Any circulation: the lift is -rho V Gamma (also on a spinning circle),
// and the stagnation points have Cp = 1; at the slider's ends they meet.
TEST(Circulation, StagnationPointsAndLiftForAnyCirculation)
{
    test::FpTraps traps;
    struct Case {
        int a, b, angle;
        double kappa;
    };
    const Case cases[] = {{100, 100, 0, 0.5}, {100, 100, 30, -1}, {300, 120, 35, 0.4}, {100, 200, -20, -0.7},
                          {200, 40, 10, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << "x" << c.b << " A = " << c.angle << " kappa " << c.kappa);
        const double gamma = c.kappa * circulationLimit(c.a, c.b);
        const std::vector<OutlinePoint> st = stagnationPoints(c.a, c.b, c.angle, gamma);
        ASSERT_EQ(st.size(), std::abs(c.kappa) == 1 ? 1u : 2u);
        for (const OutlinePoint& p : st) {
            double vx, vy;
            ASSERT_TRUE(EllipseVelocity({c.a, c.b, attackRadians(c.angle), 5, gamma}, c.a * std::cos(p.theta),
                                        c.b * std::sin(p.theta), vx, vy));
            EXPECT_LT(std::hypot(vx, vy), 1e-9 * 5);
        }
        const std::vector<SurfaceSample> s = ellipseSurfaceCp(c.a, c.b, c.angle, gamma, 4000);
        double fx = 0, fy = 0;
        for (const SurfaceSample& p : s) {
            double nx, ny;
            ellipseToPlotAxes(attackRadians(c.angle), c.b * std::cos(p.theta), c.a * std::sin(p.theta), nx, ny);
            fx -= p.cp * nx;
            fy -= p.cp * ny;
        }
        fx *= 2 * Pi / s.size();
        fy *= 2 * Pi / s.size();
        // L / (rho V^2 / 2) = -2 Gamma / V.
        EXPECT_NEAR(fx, 0, 1e-6 * c.a);
        EXPECT_NEAR(fy, -2 * gamma / 5, 1e-6 * std::abs(2 * gamma / 5));
    }
    EXPECT_TRUE(stagnationPoints(200, 100, 0, 1.01 * circulationLimit(200, 100)).empty());
    EXPECT_DOUBLE_EQ(circulationForSlider(100, 200, 100), circulationLimit(200, 100));
    EXPECT_DOUBLE_EQ(circulationForSlider(-37, 200, 100), -0.37 * circulationLimit(200, 100));
}

// The tracer with circulation draws the plain tracer's picture on every
// vector unit, and every streamline ends at every slider position.
TEST(Circulation, StreamlinesOnEveryVectorUnit)
{
    using Isa = StreamlineTracer::Isa;
    struct Case {
        int a, b, n, angle;
        double kappa;
    };
    const Case cases[] = {{200, 40, 16, 10, -0.52}, {100, 100, 32, 0, 0.6}, {100, 200, 16, 30, -1}, {300, 50, 64, -45, 1}};
    for (const Case& c : cases) {
        EllipsePlotInput in{c.a, c.b, c.n, c.angle, c.kappa * circulationLimit(c.a, c.b)};
        SCOPED_TRACE(testing::Message() << c.a << "x" << c.b << " A = " << c.angle << " kappa " << c.kappa);
        Canvas reference;
        drawEllipseBackground(reference, in);
        test::traceReference(in, &reference);
        for (Isa isa : {Isa::Baseline, Isa::Avx2, Isa::Avx512}) {
            if (!StreamlineTracer::supported(isa))
                continue;
            Canvas canvas;
            drawEllipseBackground(canvas, in);
            StreamlineTracer t;
            t.setIsa(isa);
            t.trace(makeStreamlineSetup(in));
            canvas.setPenColor(clRed);
            canvas.setPenWidth(2);
            t.draw(canvas);
            EXPECT_TRUE(canvasImage(canvas) == canvasImage(reference)) << static_cast<int>(isa);
        }
    }
}

TEST(Circulation, EveryStreamlineEndsAcrossTheSlider)
{
    StreamlineTracer t;
    struct Case {
        int a, b, n, angle;
    };
    const Case cases[] = {{200, 40, 16, 10}, {100, 100, 16, 0}, {500, 1, 16, 45}, {300, 50, 32, 5}};
    for (const Case& c : cases)
        for (int position = -100; position <= 100; position += 5) {
            EllipsePlotInput in{c.a, c.b, c.n, c.angle, circulationForSlider(position, c.a, c.b)};
            const StreamlineSetup s = makeStreamlineSetup(in);
            t.trace(s);
            for (int i = s.firstSeed(); i <= s.lastSeed(); ++i)
                // The longest seen is about 26 000 steps; the cap is far away.
                ASSERT_LT(t.stepsOfSeed(i), MaxStreamlineSteps / 10)
                    << c.a << "x" << c.b << " A = " << c.angle << " position " << position << " seed " << i;
        }
}

// The marks: a black ring on each stagnation point where a circulation is
// set, none without one.
TEST(Circulation, StagnationPointsMarked)
{
    const EllipsePlotInput plain{200, 40, 16, 10};
    EllipsePlotInput kutta = plain;
    kutta.circulation = kuttaCirculation(200, 40, 10);
    Canvas withMarks, without;
    EllipsePlotter plotter;
    plotter.draw(withMarks, kutta);
    plotter.draw(without, plain);
    for (const OutlinePoint& p : stagnationPoints(200, 40, 10, kutta.circulation)) {
        const int X = 400 + static_cast<int>(std::lround(p.x)), Y = 300 - static_cast<int>(std::lround(p.y));
        EXPECT_EQ(withMarks.pixel(X + 5, Y), clBlack);
        EXPECT_EQ(withMarks.pixel(X, Y), clWhite);  // the ring is hollow
        EXPECT_NE(without.pixel(X + 5, Y), clBlack);
    }
}

// The footer names Γ where it is not zero (rounded, a true minus sign, and
// Kutta's name where it set it); with Γ = 0 it is the footer without it.
TEST(Circulation, FooterNamesTheCirculation)
{
    auto footer = [](const Picture& p) {
        std::string all;
        for (const TextAt& t : p.textItems())
            all += t.text + "|";
        return all;
    };
    EllipsePlotter plotter;
    const EllipsePlotInput plain{200, 40, 16, 10};
    const std::string without = footer(plotter.describe(plain, false));
    EXPECT_EQ(without.find("Γ"), std::string::npos);
    struct Case {
        double gamma;
        bool kutta;
        const char* text;
    } cases[] = {{-1636.4, false, "Γ = −1636|"}, {-1636.6, true, "Γ = −1637 (Кутта)|"}, {0.4, false, "Γ = 0|"},
                 {2500, false, "Γ = 2500|"}};
    for (const Case& c : cases) {
        EllipsePlotInput in = plain;
        in.circulation = c.gamma;
        in.kutta = c.kutta;
        const std::string with = footer(plotter.describe(in, false));
        EXPECT_EQ(with, without + c.text) << c.gamma;
        Picture pressure;
        drawEllipsePressure(pressure, {200, 40, 10, 7, c.gamma, c.kutta});
        EXPECT_NE(footer(pressure).find(c.text), std::string::npos) << c.gamma;
    }
    // Kutta at A = 0 is no circulation: today's footer.
    EllipsePlotInput level{200, 40, 16, 0, kuttaCirculation(200, 40, 0), true};
    EllipsePlotInput plainLevel{200, 40, 16, 0};
    EXPECT_EQ(footer(plotter.describe(level, false)), footer(plotter.describe(plainLevel, false)));
}

TEST(Circulation, NoFloatingPointFaultOverTheSlider)
{
    test::FpTraps traps;
    const int shapes[][2] = {{1, 1}, {500, 1}, {1, 400}, {500, 400}, {100, 100}};
    for (const auto& ab : shapes)
        for (int position : {-100, -1, 1, 100}) {
            const double gamma = circulationForSlider(position, ab[0], ab[1]);
            Canvas canvas;
            EllipsePlotter plotter;
            plotter.draw(canvas, {ab[0], ab[1], 16, 90, gamma});
            plotter.draw(canvas, {ab[0], ab[1], 16, -35, gamma});
            ellipseSurfaceCp(ab[0], ab[1], 90, gamma, 100);
        }
}

} // namespace
