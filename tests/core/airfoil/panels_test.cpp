// The panel method against exact and published answers: it converges to the
// Karman-Trefftz section's exact cl and Cp, gives the NACA 0012's tabulated
// velocity distribution and the lift slope of inviscid theory, and a polar
// from one factorisation equals the angles solved one by one.

#include "airfoil/flow.h"
#include "support/fptraps.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

using namespace vortan::airfoil;

// Karman-Trefftz tau = 10, mu = (-0.1, 0.1): the error of cl falls as the
// panels grow, by about four at each doubling (second order); the table is printed.
TEST(AirfoilPanels, ConvergesToTheExactLift)
{
    const ShapePtr s = karmanTrefftz(-0.1, 0.1, 10).shape;
    for (double alpha : {0.0, 4.0, 8.0}) {
        const double exact = ExactFlow(s, alpha).cl();
        std::printf("alpha %g: exact cl %.10f\n  panels  cl            error %%\n", alpha, exact);
        double previous = 1;
        for (int n : {20, 40, 80, 160, 320}) {
            const double cl = makeFlow({s, alpha, Method::Panel, n}).flow->cl();
            const double error = std::abs(cl / exact - 1);
            std::printf("  %5d   %.10f  %.4f\n", n, cl, 100 * error);
            EXPECT_LT(error, previous / 2.5) << n;
            if (n == 160) {
                EXPECT_LT(error, 0.005);
            }
            previous = error;
        }
    }
}

// The Joukowski cusp: its last two panels lie almost on each other, yet cl
// stays close: a few percent at 40 panels, within 0.5 % at 160.
TEST(AirfoilPanels, CuspedSectionConverges)
{
    for (const ShapePtr& s : {joukowski(-0.1, 0.1).shape, joukowski(-0.05, 0.2).shape}) {
        SCOPED_TRACE(s->name());
        for (double alpha : {-4.0, 0.0, 6.0}) {
            const double exact = ExactFlow(s, alpha).cl();
            EXPECT_NEAR(makeFlow({s, alpha, Method::Panel, 40}).flow->cl(), exact, 0.06 * std::abs(exact) + 1e-3);
            EXPECT_NEAR(makeFlow({s, alpha, Method::Panel, 160}).flow->cl(), exact, 0.005 * std::abs(exact) + 1e-4);
        }
    }
}

// Cp at the control points against the exact Cp at the same angle of the
// circle, away from the trailing edge: the largest difference shrinks.
TEST(AirfoilPanels, ConvergesToTheExactPressure)
{
    const ShapePtr s = karmanTrefftz(-0.1, 0.1, 10).shape;
    const ExactFlow exact(s, 4);
    double previous = 1;
    for (int n : {40, 80, 160, 320}) {
        const FlowResult f = makeFlow({s, 4, Method::Panel, n});
        const std::vector<CpSample> cp = f.flow->surfaceCp();
        ASSERT_EQ(static_cast<int>(cp.size()), n);
        double worst = 0;
        for (int i = 0; i < n; ++i) {
            if (cp[i].x > 0.9)
                continue;
            const double theta = s->thetaTe() + 2 * M_PI * (i + 0.5) / n;
            const double reference = 1 - std::norm(exact.velocityAtZeta(s->mu() + std::polar(s->radius(), theta)));
            worst = std::max(worst, std::abs(cp[i].cp - reference));
        }
        std::printf("panels %d: largest Cp difference before x/c = 0.9: %.5f\n", n, worst);
        EXPECT_LT(worst, previous * 0.6);
        previous = worst;
    }
    EXPECT_LT(previous, 0.03);
}

// Abbott and von Doenhoff, Theory of Wing Sections, appendix I: the NACA
// 0012's (v/V)^2 at zero lift. The book's section has the open trailing edge
// (-0.1015); ours is closed, which changes the last stations a little.
TEST(AirfoilPanels, Naca0012VelocityDistribution)
{
    struct Station {
        double x, v2;
    };
    const Station table[] = {{0.0125, 1.010}, {0.025, 1.241}, {0.05, 1.378}, {0.075, 1.402}, {0.10, 1.411},
                             {0.15, 1.411},   {0.20, 1.399},  {0.25, 1.378}, {0.30, 1.350}, {0.40, 1.288},
                             {0.50, 1.228},   {0.60, 1.166},  {0.70, 1.109}, {0.80, 1.044}, {0.90, 0.956},
                             {0.95, 0.906}};
    const FlowResult f = makeFlow({naca("0012").shape, 0, Method::Panel, 160});
    const std::vector<CpSample> cp = f.flow->surfaceCp();
    // Both surfaces, each interpolated linearly between its control points.
    for (int side = 0; side < 2; ++side) {
        std::vector<CpSample> surface;
        for (const CpSample& c : cp)
            if ((c.y > 0) == (side == 0))
                surface.push_back(c);
        std::sort(surface.begin(), surface.end(), [](const CpSample& a, const CpSample& b) { return a.x < b.x; });
        for (const Station& st : table) {
            SCOPED_TRACE(st.x);
            auto it = std::lower_bound(surface.begin(), surface.end(), st.x,
                                       [](const CpSample& a, double x) { return a.x < x; });
            ASSERT_TRUE(it != surface.begin() && it != surface.end());
            const CpSample& b = *it;
            const CpSample& a = *(it - 1);
            const double cpx = a.cp + (b.cp - a.cp) * (st.x - a.x) / (b.x - a.x);
            EXPECT_NEAR(1 - cpx, st.v2, 0.03);
        }
    }
}

// Inviscid lift slope of a 12 % section: 2 pi (1 + 0.77 t/c) per radian, the
// thickness correction quoted with Abbott and von Doenhoff's theory (about
// 2 pi x 1.09); and about 2 pi for a thin one.
TEST(AirfoilPanels, LiftSlope)
{
    struct Case {
        const char* digits;
        double factor;
    };
    for (const Case& c : {Case{"0012", 1 + 0.77 * 0.12}, Case{"0006", 1 + 0.77 * 0.06}, Case{"2412", 1 + 0.77 * 0.12}}) {
        SCOPED_TRACE(c.digits);
        const PolarResult p = polar({naca(c.digits).shape, 0, Method::Panel, 160}, -2, 2, 2);
        ASSERT_TRUE(p.ok());
        const double slope = (p.rows[2].cl - p.rows[0].cl) / (4 * M_PI / 180);
        EXPECT_NEAR(slope / (2 * M_PI), c.factor, 0.015);
    }
    // The cambered section lifts at zero: alpha_0 near -2 degrees (thin-airfoil theory: -2.08).
    const PolarResult p = polar({naca("2412").shape, 0, Method::Panel, 160}, -2, 0, 2);
    const double alpha0 = -p.rows[1].cl / ((p.rows[1].cl - p.rows[0].cl) / 2);
    EXPECT_NEAR(alpha0, -2.1, 0.25);
}

TEST(AirfoilPanels, PolarFromOneFactorisation)
{
    const FlowInput in{naca("4415").shape, 0, Method::Panel, 120};
    const PolarResult p = polar(in, -10, 15, 1);
    ASSERT_TRUE(p.ok());
    ASSERT_EQ(p.rows.size(), 26u);
    for (std::size_t k = 0; k < p.rows.size(); k += 5) {
        FlowInput one = in;
        one.alphaDegrees = -10 + double(k);
        const FlowResult f = makeFlow(one);
        EXPECT_EQ(p.rows[k].alpha, one.alphaDegrees);
        EXPECT_NEAR(p.rows[k].cl, f.flow->cl(), 1e-12);
        EXPECT_NEAR(p.rows[k].cm, f.flow->cm(), 1e-12);
    }
    // The last angle is included despite rounding; rows are counted as floor((A1 - A0)/S + 1e-9) + 1.
    EXPECT_EQ(polar(in, 0, 0.3, 0.1).rows.size(), 4u);
    EXPECT_EQ(polar(in, 0, 0, 1).rows.size(), 1u);
    EXPECT_EQ(polar(in, -10, 89.9, 0.1).rows.size(), 1000u);

    struct Bad {
        double from, to, step;
        const char* key;
    };
    for (const Bad& b : {Bad{0, 10, 0, "airfoil.polar.step"}, Bad{0, 10, -1, "airfoil.polar.step"},
                         Bad{5, 0, 1, "airfoil.polar.order"}, Bad{-50, 50, 0.1, "airfoil.polar.rows"},
                         Bad{0, NAN, 1, "airfoil.polar.number"}, Bad{80, 95, 1, "airfoil.angle.range"}}) {
        const PolarResult r = polar(in, b.from, b.to, b.step);
        EXPECT_FALSE(r.ok());
        EXPECT_EQ(r.error.key, b.key);
    }
    const PolarResult exact = polar({joukowski(-0.1, 0.1).shape, 0, Method::Exact, 0}, 0, 4, 2);
    ASSERT_TRUE(exact.ok());
    EXPECT_DOUBLE_EQ(exact.rows[2].cl, ExactFlow(joukowski(-0.1, 0.1).shape, 4).cl());
}

TEST(AirfoilPanels, MethodAndPanelRefusals)
{
    EXPECT_EQ(makeFlow({naca("0012").shape, 0, Method::Exact, 160}).error.key, "airfoil.method.exact");
    EXPECT_EQ(makeFlow({naca("0012").shape, 0, Method::Panel, 19}).error.key, "airfoil.panels.range");
    EXPECT_EQ(makeFlow({naca("0012").shape, 0, Method::Panel, 401}).error.key, "airfoil.panels.range");
    EXPECT_EQ(makeFlow({naca("0012").shape, NAN, Method::Panel, 160}).error.key, "airfoil.angle.range");
    EXPECT_TRUE(makeFlow({naca("0012").shape, 0, Method::Panel, 20}).ok());
    EXPECT_TRUE(makeFlow({naca("0012").shape, 0, Method::Panel, 400}).ok());
    EXPECT_EQ(defaultMethod(*naca("0012").shape), Method::Panel);
    EXPECT_EQ(defaultMethod(*joukowski(-0.1, 0.1).shape), Method::Exact);
}

// Beyond one and a half times the outline's reach the panels' field is
// summed as a series: across that circle the velocity does not jump.
TEST(AirfoilPanels, FarFieldSeriesMeetsThePanels)
{
    for (const FlowInput& in : {FlowInput{naca("4415").shape, 8, Method::Panel, 160},
                                FlowInput{karmanTrefftz(-0.1, 0.1, 10).shape, -5, Method::Panel, 80}}) {
        const FlowResult f = makeFlow(in);
        const Shape& s = f.flow->shape();
        const Complex centre = (s.leadingEdge() + s.trailingEdge()) / 2.0;
        double reach = 0;
        for (const Complex& z : f.flow->panel()->method().nodes())
            reach = std::max(reach, std::abs(z - centre));
        for (double angle = 0; angle < 360; angle += 22.5) {
            const Complex ray = std::polar(1.5 * reach, angle * M_PI / 180);
            Complex in_, out;
            ASSERT_TRUE(f.flow->velocity(centre + ray * (1 - 1e-9), in_));
            ASSERT_TRUE(f.flow->velocity(centre + ray * (1 + 1e-9), out));
            EXPECT_NEAR(std::abs(in_ - out), 0, 1e-8) << angle;  // the series cut after 48 terms: (2/3)^49
        }
    }
}

// The field: the stream far away, nothing inside, no NaN near the outline
// or at its nodes.
TEST(AirfoilPanels, VelocityInTheField)
{
    vortan::test::FpTraps traps;
    const FlowResult f = makeFlow({naca("2412").shape, 6, Method::Panel, 160});
    const PanelFlow& p = *f.flow->panel();
    Complex v;
    ASSERT_TRUE(f.flow->velocity(Complex(300, 200), v));
    EXPECT_NEAR(std::abs(v - f.flow->streamDirection()), 0, 1e-3);
    EXPECT_FALSE(f.flow->velocity(Complex(0.3, 0.02), v));
    for (const Complex& node : p.method().nodes()) {
        if (f.flow->velocity(node, v)) {
            EXPECT_TRUE(std::isfinite(v.real()) && std::isfinite(v.imag()));
        }
        for (double d : {1e-12, 1e-6, 1e-3}) {
            if (f.flow->velocity(node + Complex(d, d), v)) {
                EXPECT_TRUE(std::isfinite(std::abs(v)));
            }
        }
    }
    EXPECT_NEAR(p.strengths().front() + p.strengths().back(), 0, 1e-12);
}

} // namespace
