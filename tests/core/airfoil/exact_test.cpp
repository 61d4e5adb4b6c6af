// The exact method against its own closed forms: the surface pressure summed
// round the outline gives the Kutta-Joukowski lift, no drag and the moment
// of Blasius' theorem; the flow leaves the trailing edge smoothly.

#include "airfoil/flow.h"
#include "support/fptraps.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace vortan::airfoil;

struct Integrated {
    Complex force;  // rho = V = 1
    double moment;  // counter-clockwise about z = 0
};

// F = -sum (p - p_inf) n ds = (i/2) loop Cp dz over the outline. The circle's
// angle is spread as u - sin(2 pi u) / (2 pi) near the trailing edge, so that
// a Karman-Trefftz corner's weak singularity does not spoil the sum.
Integrated integratePressure(const ExactFlow& f, int points)
{
    const Shape& s = f.shape();
    auto zetaAt = [&s](double u) {
        const double theta = s.thetaTe() + 2 * M_PI * (u - std::sin(2 * M_PI * u) / (2 * M_PI));
        return s.mu() + std::polar(s.radius(), theta);
    };
    Integrated r{0, 0};
    for (int k = 0; k < points; ++k) {
        const double u = (k + 0.5) / points, du = 1.0 / points, h = du * 1e-3;
        const Complex zeta = zetaAt(u);
        const Complex z = s.map(zeta);
        const Complex dz = (s.map(zetaAt(u + h)) - s.map(zetaAt(u - h))) / (2 * h) * du;
        const double cp = 1 - std::norm(f.velocityAtZeta(zeta));
        const Complex dF = Complex(0, 0.5) * cp * dz;
        r.force += dF;
        r.moment += z.real() * dF.imag() - z.imag() * dF.real();
    }
    return r;
}

struct Case {
    const char* name;
    ShapePtr shape;
    double alpha;
};

std::vector<Case> cases()
{
    return {{"Joukowski symmetric", joukowski(-0.1, 0).shape, 5},
            {"Joukowski cambered", joukowski(-0.1, 0.1).shape, 0},
            {"Joukowski cambered at -8", joukowski(-0.08, 0.15).shape, -8},
            {"Karman-Trefftz 10", karmanTrefftz(-0.1, 0.1, 10).shape, 4},
            {"Karman-Trefftz 25 at 12", karmanTrefftz(-0.2, 0.05, 25).shape, 12}};
}

TEST(AirfoilExact, PressureGivesKuttaJoukowskiLiftAndBlasiusMoment)
{
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.name);
        const ExactFlow f(c.shape, c.alpha);
        const Integrated r = integratePressure(f, 20000);
        const Complex stream = std::polar(1.0, f.alpha());
        const double lift = (r.force * std::conj(Complex(0, 1) * stream)).real();
        const double drag = (r.force * std::conj(stream)).real();
        EXPECT_NEAR(lift, -f.circulation(), 1e-6 * std::max(1.0, std::abs(f.circulation())));
        EXPECT_NEAR(drag, 0, 1e-6);
        EXPECT_NEAR(std::abs(r.force - f.force()), 0, 1e-6);
        // cm about the quarter chord, nose up positive.
        const Shape& s = f.shape();
        const Complex quarter = s.leadingEdge() + 0.25 * (s.trailingEdge() - s.leadingEdge());
        const double mq = r.moment - (quarter.real() * r.force.imag() - quarter.imag() * r.force.real());
        EXPECT_NEAR(-2 * mq / (s.chord() * s.chord()), f.cm(), 1e-6);
        // cl = -2 Gamma / c, and Gamma = -4 pi R sin(alpha + beta).
        EXPECT_DOUBLE_EQ(f.cl(), -2 * f.circulation() / s.chord());
    }
}

// Positive camber pitches the nose down; the symmetric Joukowski section's
// aerodynamic centre is near the quarter chord.
TEST(AirfoilExact, PitchingMomentSigns)
{
    EXPECT_LT(ExactFlow(joukowski(-0.1, 0.1).shape, 0).cm(), -0.05);
    EXPECT_GT(ExactFlow(joukowski(-0.1, -0.1).shape, 0).cm(), 0.05);
    EXPECT_NEAR(ExactFlow(joukowski(-0.1, 0).shape, 6).cm(), 0, 0.02);
}

TEST(AirfoilExact, TrailingEdgeIsARearStagnationPointOfTheCircle)
{
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.name);
        const ExactFlow f(c.shape, c.alpha);
        // The circle's own flow, from its formula, at zeta = 1.
        EXPECT_NEAR(std::abs(f.circleVelocity(Complex(1, 0))), 0, 1e-15);
        EXPECT_NEAR(std::abs(f.circleVelocity(f.frontStagnation())), 0, 1e-14);
        EXPECT_NEAR(std::abs(f.frontStagnation() - c.shape->mu()), c.shape->radius(), 1e-14);
        // On the airfoil: the Karman-Trefftz corner is a stagnation point, the
        // Joukowski cusp has a finite speed, the same from both sides.
        const double tiny = 1e-7;
        const Complex above = f.velocityAtZeta(c.shape->mu() + std::polar(c.shape->radius(), c.shape->thetaTe() + tiny));
        const Complex below = f.velocityAtZeta(c.shape->mu() + std::polar(c.shape->radius(), c.shape->thetaTe() - tiny));
        const Complex at = f.velocityAtZeta(Complex(1, 0));
        if (c.shape->kind() == ShapeKind::KarmanTrefftz) {
            EXPECT_EQ(at, Complex(0, 0));
            EXPECT_LT(std::abs(above), 0.5);
        } else {
            EXPECT_GT(std::abs(at), 0.1);
            EXPECT_NEAR(std::abs(above - at), 0, 1e-5);
            EXPECT_NEAR(std::abs(below - at), 0, 1e-5);
        }
    }
}

// Velocity far away is the stream; at a surface point it is tangent to the outline.
TEST(AirfoilExact, VelocityInTheField)
{
    const ShapePtr s = karmanTrefftz(-0.1, 0.1, 10).shape;
    const ExactFlow f(s, 7);
    Complex v;
    ASSERT_TRUE(f.velocity(Complex(4000, -3000), v));
    EXPECT_NEAR(std::abs(v - std::polar(1.0, f.alpha())), 0, 1e-3);
    for (double t : {0.1, 0.3, 0.6, 0.9}) {
        const Complex z = s->point(t);
        const Complex tangent = s->point(t + 1e-6) - s->point(t - 1e-6);
        ASSERT_TRUE(f.velocity(z + Complex(0, 1e-9) * tangent / std::abs(tangent) * Complex(0, -1), v) ||
                    f.velocity(z, v));
        EXPECT_NEAR((v * std::conj(tangent)).imag() / std::abs(tangent), 0, 1e-5);
    }
    EXPECT_FALSE(f.velocity(s->mu() * 0.0 + Complex(0, 0.2), v));
    EXPECT_EQ(v, Complex(0, 0));
}

// A symmetric section at zero incidence carries no lift, by both methods.
TEST(AirfoilExact, SymmetricSectionsCarryNoLiftAtZero)
{
    const ShapePtr shapes[] = {joukowski(-0.1, 0).shape, karmanTrefftz(-0.15, 0, 12).shape, naca("0012").shape,
                               naca("0006").shape};
    for (const ShapePtr& s : shapes) {
        SCOPED_TRACE(s->name());
        for (Method m : {Method::Exact, Method::Panel}) {
            if (m == Method::Exact && !s->conformal())
                continue;
            for (int panels : {40, 160, 400}) {
                const FlowResult f = makeFlow({s, 0, m, panels});
                ASSERT_TRUE(f.ok());
                EXPECT_NEAR(f.flow->cl(), 0, 1e-12) << panels;
                if (m == Method::Exact)
                    break;
            }
        }
    }
}

// Cp samples: N of them from the trailing edge over the upper surface, in
// the chord frame; Cp = 1 at a Karman-Trefftz corner; no NaN anywhere.
TEST(AirfoilExact, SurfaceSamples)
{
    vortan::test::FpTraps traps;
    const FlowResult f = makeFlow({karmanTrefftz(-0.1, 0.1, 10).shape, 4, Method::Exact, 160});
    const std::vector<CpSample> cp = f.flow->surfaceCp(360);
    ASSERT_EQ(cp.size(), 360u);
    EXPECT_NEAR(cp[0].x, 1, 1e-15);
    EXPECT_NEAR(cp[0].y, 0, 1e-15);
    EXPECT_DOUBLE_EQ(cp[0].cp, 1);
    EXPECT_GT(cp[90].y, 0);   // upper surface first
    EXPECT_LT(cp[270].y, 0);
    double minX = 1;
    for (const CpSample& s : cp) {
        EXPECT_TRUE(std::isfinite(s.cp));
        minX = std::min(minX, s.x);
    }
    EXPECT_NEAR(minX, 0, 1e-4);
    const std::vector<CpSample> cusp = makeFlow({joukowski(-0.1, 0.1).shape, 4, Method::Exact, 160}).flow->surfaceCp(8);
    EXPECT_TRUE(std::isfinite(cusp[0].cp));
    EXPECT_LT(cusp[0].cp, 1);
}

} // namespace
