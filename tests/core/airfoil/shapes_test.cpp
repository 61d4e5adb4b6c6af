// The sections and their refusals: what is not a section is refused with a
// reason, and the shapes that are have the chord, thickness and trailing
// edge they should.

#include "airfoil/shape.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace vortan::airfoil;

struct Refusal {
    const char* what;
    ShapeResult result;
    const char* key;
};

TEST(AirfoilShapes, RefusedWithAReason)
{
    const Refusal cases[] = {
        {"mu_x = 0: zeta = -1 on the circle", joukowski(0, 0.1), "airfoil.mu.x"},
        {"mu_x > 0: zeta = -1 outside", joukowski(0.05, 0), "airfoil.mu.x"},
        {"not a number", joukowski(std::nan(""), 0), "airfoil.mu.number"},
        {"tau below 0", karmanTrefftz(-0.1, 0.1, -1), "airfoil.tau.range"},
        {"tau 30", karmanTrefftz(-0.1, 0.1, 30), "airfoil.tau.range"},
        {"tau fine, mu not", karmanTrefftz(0.1, 0.1, 10), "airfoil.mu.x"},
        {"three digits", naca("012"), "airfoil.naca.digits"},
        {"a letter", naca("00a2"), "airfoil.naca.digits"},
        {"no thickness", naca("0000"), "airfoil.naca.thickness"},
        {"thickness 41", naca("0041"), "airfoil.naca.thickness"},
        {"camber without position", naca("2012"), "airfoil.naca.position"},
        {"position without camber", naca("0412"), "airfoil.naca.position"},
        {"reflexed", naca("23112"), "airfoil.naca.reflexed"},
        {"mean line 260", naca("26012"), "airfoil.naca.meanline"},
        {"mean line 310", naca("31012"), "airfoil.naca.meanline"},
        {"5-digit thickness 00", naca("23000"), "airfoil.naca.thickness"},
    };
    for (const Refusal& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(c.result.ok());
        EXPECT_EQ(c.result.error.key, c.key);
        EXPECT_FALSE(c.result.error.message.empty());
    }
    EXPECT_NE(naca("23112").error.message.find("reflexed"), std::string::npos);
}

TEST(AirfoilShapes, SectionsThatAreAccepted)
{
    for (const char* d : {"0001", "0012", "0040", "2412", "4415", "9940", "21012", "23012", "25040"}) {
        SCOPED_TRACE(d);
        const ShapeResult r = naca(d);
        ASSERT_TRUE(r.ok()) << r.error.message;
        EXPECT_EQ(r.shape->name(), std::string("NACA ") + d);
    }
    EXPECT_TRUE(karmanTrefftz(-0.1, 0.1, 0).ok());
    EXPECT_TRUE(karmanTrefftz(-0.1, 0.1, 29.9).ok());
}

// The closed thickness polynomial: the 0012 is 12 % thick at 30 % chord,
// closed at the trailing edge, chord 1 from (0, 0) to (1, 0).
TEST(AirfoilShapes, NacaGeometry)
{
    const ShapePtr s = naca("0012").shape;
    EXPECT_NEAR(s->chord(), 1, 1e-15);
    EXPECT_EQ(s->leadingEdge(), Complex(0, 0));
    EXPECT_EQ(s->point(0), Complex(1, 0));
    EXPECT_EQ(s->point(1), Complex(1, 0));
    EXPECT_FALSE(s->openTrailingEdge());
    // x = 0.3 at t with (1 + cos 2 pi t) / 2 = 0.3.
    const double t = std::acos(2 * 0.3 - 1) / (2 * M_PI);
    EXPECT_NEAR(s->point(t).imag(), 0.060007, 1e-6);
    EXPECT_EQ(s->point(1 - t).imag(), -s->point(t).imag());

    // The 2412's camber line: 2 % at 40 %; the 23012's mean line at 15 %.
    const ShapePtr c = naca("2412").shape;
    const double t4 = std::acos(2 * 0.4 - 1) / (2 * M_PI);
    EXPECT_NEAR((c->point(t4).imag() + c->point(1 - t4).imag()) / 2, 0.02, 1e-4);
    // The leading edge lies a little ahead of x = 0 where the camber line turns up.
    EXPECT_GT(c->chord(), 1);
    EXPECT_LT(c->chord(), 1.001);
    const ShapePtr f = naca("23012").shape;
    const double t15 = std::acos(2 * 0.15 - 1) / (2 * M_PI);
    EXPECT_NEAR((f->point(t15).imag() + f->point(1 - t15).imag()) / 2, 0.0184, 3e-4);
}

// tau = 0 gives the Joukowski shape back exactly; the map's inverse finds
// the root outside the circle, and nothing inside the body.
TEST(AirfoilShapes, ConformalMaps)
{
    const ShapePtr j = joukowski(-0.1, 0.1).shape, k0 = karmanTrefftz(-0.1, 0.1, 0).shape;
    for (double t : {0.0, 0.1, 0.37, 0.5, 0.81})
        EXPECT_EQ(j->point(t), k0->point(t));
    EXPECT_EQ(j->trailingEdge(), Complex(2, 0));

    const ShapePtr kt = karmanTrefftz(-0.1, 0.1, 10).shape;
    EXPECT_NEAR(kt->trailingEdge().real(), 2 - 10.0 / 180, 1e-15);
    for (const ShapePtr& s : {j, kt}) {
        for (Complex zeta : {Complex(3, 1), Complex(-1.5, -1.4), Complex(0.2, 1.3), Complex(1.2, -0.01)}) {
            ASSERT_GT(std::abs(zeta - s->mu()), s->radius());
            Complex back;
            ASSERT_TRUE(s->inverseMap(s->map(zeta), back));
            EXPECT_NEAR(std::abs(back - zeta), 0, 1e-12);
        }
        Complex unused;
        EXPECT_FALSE(s->inverseMap(Complex(0, 0.2), unused));  // the middle of the section
        EXPECT_FALSE(s->inverseMap(Complex(1.5, 0.07), unused));
    }
}

} // namespace
