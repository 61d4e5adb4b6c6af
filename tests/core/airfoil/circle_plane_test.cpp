// The circle plane of a conformal section: the circle maps onto the outline,
// the inverse undoes the map, and the streamlines drawn in the circle plane
// are the flow past the circle's and land on the section's under the map.

#include "airfoil/picture.h"
#include "support/fptraps.h"
#include "surface/painters.h"
#include "surface/numbers.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace vortan::airfoil;

constexpr double Pi = 3.14159265358979323846;

struct Case {
    const char* name;
    FlowInput input;
};

// Both maps, cambered and not, both methods (the frame is the same), a steep angle.
std::vector<Case> cases()
{
    return {{"cambered Joukowski at 5", {joukowski(-0.1, 0.1).shape, 5, Method::Exact, 0}},
            {"symmetric Joukowski at -12", {joukowski(-0.08, 0).shape, -12, Method::Exact, 0}},
            {"Karman-Trefftz at 8", {karmanTrefftz(-0.1, 0.1, 10).shape, 8, Method::Exact, 0}},
            {"Karman-Trefftz by panels at 3", {karmanTrefftz(-0.05, 0.05, 20).shape, 3, Method::Panel, 80}}};
}

// The nearest distance from p to the outline, drawn fine.
double fromOutline(const Shape& s, const PlotFrame& f, Complex p)
{
    constexpr int N = 20000;
    double best = INFINITY;
    Complex a = f.toPlot(s.point(0.0));
    for (int k = 1; k <= N; ++k) {
        const Complex b = f.toPlot(s.point(double(k) / N));
        const Complex ab = b - a;
        const double t = std::clamp(std::real((p - a) * std::conj(ab)) / std::max(1e-300, std::norm(ab)), 0.0, 1.0);
        best = std::min(best, std::abs(p - (a + t * ab)));
        a = b;
    }
    return best;
}

TEST(CirclePlane, TheCircleMapsOntoTheOutlineAndBack)
{
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.name);
        vortan::test::FpTraps traps;
        const FlowResult r = makeFlow(c.input);
        ASSERT_TRUE(r.ok()) << r.error.message;
        const AirfoilFlow& flow = *r.flow;
        const Shape& s = flow.shape();
        const PlotFrame f = PlotFrame::of(flow);
        for (int k = 0; k < 24; ++k) {
            const double theta = s.thetaTe() + 2 * Pi * (k + 0.37) / 24;
            const Complex circle = f.toPlot(s.mu() + std::polar(s.radius(), theta));
            Complex picture, back;
            ASSERT_TRUE(circleToPicture(flow, circle, picture)) << k;
            EXPECT_LT(fromOutline(s, f, picture), 0.05) << k;  // plot units, of a 560 chord
            ASSERT_TRUE(pictureToCircle(flow, picture, back)) << k;
            EXPECT_LT(std::abs(back - circle), 1e-9) << k;
        }
        // The trailing edge is the image of zeta = 1.
        Complex te;
        ASSERT_TRUE(circleToPicture(flow, f.toPlot(Complex(1)), te));
        EXPECT_LT(std::abs(te - f.toPlot(s.trailingEdge())), 1e-9);
        // Off the body both ways round, to 1e-9; the body and the circle's inside have no image.
        for (double x = -390; x <= 390; x += 65)
            for (double y = -290; y <= 290; y += 58) {
                const Complex p(x, y);
                Complex circle, again;
                const bool outside = pictureToCircle(flow, p, circle);
                Complex v;
                EXPECT_EQ(outside, flow.velocity(f.toBody(p), v)) << x << ", " << y;
                if (!outside)
                    continue;
                ASSERT_TRUE(circleToPicture(flow, circle, again)) << x << ", " << y;
                EXPECT_LT(std::abs(again - p), 1e-9) << x << ", " << y;
            }
        Complex none;
        EXPECT_FALSE(circleToPicture(flow, f.toPlot(s.mu()), none));
        EXPECT_FALSE(pictureToCircle(flow, f.toPlot((s.leadingEdge() + s.trailingEdge()) / 2.0), none));
        EXPECT_FALSE(circleToPicture(flow, Complex(NAN, 0), none));
        EXPECT_FALSE(pictureToCircle(flow, Complex(0, INFINITY), none));
    }
    const FlowResult naca0012 = makeFlow({naca("0012").shape, 4, Method::Panel, 60});
    Complex none;
    EXPECT_FALSE(circleToPicture(*naca0012.flow, Complex(0, 200), none));
    EXPECT_FALSE(pictureToCircle(*naca0012.flow, Complex(0, 200), none));
}

// Each line in the circle plane keeps one value of the circle flow's stream
// function, and its points land on the section's line under the map.
TEST(CirclePlane, ItsStreamlinesAreTheCircleFlowsAndMapOntoTheSections)
{
    for (const Case& c : cases()) {
        if (c.input.method != Method::Exact)
            continue;
        SCOPED_TRACE(c.name);
        const FlowResult r = makeFlow(c.input);
        const AirfoilFlow& flow = *r.flow;
        const ExactFlow& exact = *flow.exact();
        const Shape& s = flow.shape();
        const PlotFrame f = PlotFrame::of(flow);
        const Streamlines lines = traceStreamlines(flow, 16);
        ASSERT_EQ(lines.circleLines.size(), lines.lines.size());
        const Complex eia = std::polar(1.0, exact.alpha());
        auto psi = [&](Complex zeta) {
            const Complex d = zeta - s.mu();
            return std::imag(std::conj(eia) * d + s.radius() * s.radius() * eia / d) -
                   exact.circulation() / (2 * Pi) * std::log(std::abs(d));
        };
        // The lines are 35 plot units apart upstream: a hundredth of that.
        const double spacing = 35 / f.scale;
        int checked = 0;
        for (std::size_t i = 0; i < lines.lines.size(); ++i) {
            const auto& circle = lines.circleLines[i];
            const auto& line = lines.lines[i];
            ASSERT_EQ(circle.size(), line.size());
            if (circle.size() < 2)
                continue;
            const double psi0 = psi(f.toBody(Complex(circle[0].x, circle[0].y)));
            for (std::size_t j = 0; j < circle.size(); j += 37) {
                const Complex zeta = f.toBody(Complex(circle[j].x, circle[j].y));
                EXPECT_NEAR(psi(zeta), psi0, 0.01 * spacing) << i << ", " << j;
                Complex picture;
                ASSERT_TRUE(circleToPicture(flow, Complex(circle[j].x, circle[j].y), picture));
                EXPECT_LT(std::abs(picture - Complex(line[j].x, line[j].y)), 1e-9) << i << ", " << j;
                ++checked;
            }
        }
        EXPECT_GT(checked, 100);
    }
    // The panel method traces in the picture alone.
    EXPECT_TRUE(traceStreamlines(*makeFlow({naca("2412").shape, 4, Method::Panel, 80}).flow, 4).circleLines.empty());
}

TEST(CirclePlane, DrawsTheCircleAndItsStreamlines)
{
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.name);
        const FlowResult r = makeFlow(c.input);
        vortan::Picture picture;
        const Streamlines lines = describeCirclePlane(picture, *r.flow, 16);
        EXPECT_FALSE(lines.circleLines.empty());
        vortan::Canvas canvas;
        vortan::paintClassic(picture, canvas);
        const Shape& s = r.flow->shape();
        const PlotFrame f = PlotFrame::of(*r.flow);
        for (double theta : {0.3, 1.9, 3.5, 5.0}) {
            const Complex p = f.toPlot(s.mu() + std::polar(s.radius(), theta));
            int X = vortan::nearestPixelX(p.real()), Y = vortan::nearestPixelY(p.imag());
            vortan::nearestPixelOf(canvas, vortan::clBlue, 2, X, Y);
            EXPECT_EQ(canvas.pixel(X, Y), vortan::clBlue) << theta;
        }
        int red = 0;
        for (int Y = 0; Y < 560; Y += 3)
            for (int X = 0; X < 800; X += 3)
                red += canvas.pixel(X, Y) == vortan::clRed;
        EXPECT_GT(red, 1000);
    }
    // A section with no map has no circle plane.
    vortan::Picture picture;
    EXPECT_TRUE(describeCirclePlane(picture, *makeFlow({naca("2412").shape, 4, Method::Panel, 80}).flow, 16)
                    .lines.empty());
}

} // namespace
