// The airfoil's picture: the outline in blue with mid-chord at the origin and
// a chord of 560, streamlines that never enter the body nor carry a NaN, the
// footer naming the shape, alpha, the method and cl; the probe's velocity.

#include "airfoil/picture.h"
#include "support/fptraps.h"
#include "surface/painters.h"
#include "surface/numbers.h"

#include <QString>
#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace vortan::airfoil;
using vortan::Canvas;
using vortan::Picture;

struct Case {
    const char* name;
    FlowInput input;
};

std::vector<Case> cases()
{
    return {{"cambered Joukowski, exact", {joukowski(-0.1, 0.1).shape, 5, Method::Exact, 0}},
            {"Karman-Trefftz, exact, at -10", {karmanTrefftz(-0.1, 0.1, 10).shape, -10, Method::Exact, 0}},
            {"Karman-Trefftz, panels", {karmanTrefftz(-0.1, 0.1, 10).shape, 4, Method::Panel, 80}},
            {"NACA 2412 at 4", {naca("2412").shape, 4, Method::Panel, 160}},
            {"NACA 0012 at 90", {naca("0012").shape, 90, Method::Panel, 60}}};
}

TEST(AirfoilPicture, StreamlinesStayOutOfTheBody)
{
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.name);
        vortan::test::FpTraps traps;
        const FlowResult f = makeFlow(c.input);
        ASSERT_TRUE(f.ok()) << f.error.message;
        const PlotFrame frame = PlotFrame::of(*f.flow);
        // Mid-chord at the origin, the chord 560 long.
        const Complex le = frame.toPlot(f.flow->shape().leadingEdge()), te = frame.toPlot(f.flow->shape().trailingEdge());
        EXPECT_NEAR(std::abs(le + te), 0, 1e-9);
        EXPECT_NEAR(std::abs(te - le), PlotChord, 1e-9);
        // The stream runs along +x: the chord is turned by -alpha from it.
        EXPECT_NEAR(std::arg((te - le) / PlotChord) * 180 / M_PI,
                    -(c.input.alphaDegrees) + (f.flow->shape().conformal()
                                                   ? std::arg(f.flow->shape().chordDirection()) * 180 / M_PI
                                                   : 0),
                    1e-9);
        const Streamlines lines = traceStreamlines(*f.flow, 16);
        EXPECT_EQ(lines.lines.size(), 56u);  // 4n seeds, less the one skipped and those beyond |y| = 1000
        std::size_t long_ = 0;
        for (const auto& line : lines.lines) {
            long_ += line.size() > 50;
            for (std::size_t i = 0; i < line.size(); ++i) {
                const Point& p = line[i];
                ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
                ASSERT_LE(std::abs(p.x), 1000 + MaxFarStep);
                ASSERT_LE(std::abs(p.y), 1000 + MaxFarStep);
                if (i > 0) {
                    const Point& q = line[i - 1];
                    const bool seen = std::abs(q.x) < 420 && std::abs(q.y) < 320;
                    ASSERT_LE(std::hypot(p.x - q.x, p.y - q.y), seen ? MaxStreamlineStep : MaxFarStep);
                    if (seen) {
                        ASSERT_LT(std::abs(p.x), 420 + MaxStreamlineStep);
                    }
                }
                Complex v;
                ASSERT_TRUE(f.flow->velocity(frame.toBody(Complex(p.x, p.y)), v)) << p.x << " " << p.y;
            }
        }
        EXPECT_GT(long_, 50u);
    }
}

TEST(AirfoilPicture, DrawsOutlineStreamlinesAndFooter)
{
    const FlowResult f = makeFlow({naca("2412").shape, 4, Method::Panel, 160});
    Picture picture;
    describeAirfoil(picture, *f.flow, 16);
    Canvas canvas;
    vortan::paintClassic(picture, canvas);
    // The outline's leading and trailing edges in blue, 280 either side of the middle.
    const PlotFrame frame = PlotFrame::of(*f.flow);
    for (double t : {0.0, f.flow->shape().leadingEdgeT(), 0.25, 0.75}) {
        const Complex p = frame.toPlot(f.flow->shape().point(t));
        int X = vortan::nearestPixelX(p.real()), Y = vortan::nearestPixelY(p.imag());
        vortan::nearestPixelOf(canvas, vortan::clBlue, 2, X, Y);
        EXPECT_EQ(canvas.pixel(X, Y), vortan::clBlue) << t;
    }
    int red = 0;
    for (int Y = 0; Y < 560; Y += 3)
        for (int X = 0; X < 800; X += 3)
            red += canvas.pixel(X, Y) == vortan::clRed;
    EXPECT_GT(red, 1000);
    QString all;
    for (const std::string& t : picture.texts())
        all += QString::fromStdString(t) + QLatin1Char('|');
    EXPECT_TRUE(all.contains(QStringLiteral("NACA 2412"))) << all.toStdString();
    EXPECT_TRUE(all.contains(QStringLiteral("\u03b1 = 4\u00b0"))) << all.toStdString();
    EXPECT_TRUE(all.contains(QStringLiteral("160"))) << all.toStdString();
    EXPECT_TRUE(all.contains(QStringLiteral("cl = ") + QString::number(f.flow->cl(), 'f', 4))) << all.toStdString();
}

// The probe's call: the velocity at a plot point in plot axes; far upstream the stream itself.
TEST(AirfoilPicture, VelocityAtAPlotPoint)
{
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.name);
        const FlowResult f = makeFlow(c.input);
        double vx, vy;
        ASSERT_TRUE(velocityAtPlot(*f.flow, -20000, 300, vx, vy));
        EXPECT_NEAR(vx, 1, 2e-2);
        EXPECT_NEAR(vy, 0, 2e-2);
        EXPECT_FALSE(velocityAtPlot(*f.flow, NAN, 0, vx, vy));
        // Just above the middle of the upper surface the flow runs downstream, faster than the stream.
        const PlotFrame frame = PlotFrame::of(*f.flow);
        const Complex top = frame.toPlot(f.flow->shape().point(0.25));
        if (std::abs(c.input.alphaDegrees) < 20) {
            ASSERT_TRUE(velocityAtPlot(*f.flow, top.real(), top.imag() + 3, vx, vy));
            EXPECT_GT(vx, 1);
        }
    }
}

} // namespace
