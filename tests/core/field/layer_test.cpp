// The field layer: its colour maps against their published ends, the flow
// net's points on their levels and crossing at right angles, the equal steps
// between its lines far from the body.

#include "field/colormap.h"
#include "field/layer.h"

#include "ellipse/circulation.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>

namespace vortan {
namespace {

int red(TColor c) { return static_cast<int>(c & 0xFF); }
int green(TColor c) { return static_cast<int>((c >> 8) & 0xFF); }
int blue(TColor c) { return static_cast<int>((c >> 16) & 0xFF); }
double luma(TColor c) { return 0.2126 * red(c) + 0.7152 * green(c) + 0.0722 * blue(c); }

TEST(ColourMaps, EndsAreThePublishedOnesAndLightnessRunsOneWay)
{
    const TColor* viridis = colourTable(ColourMap::Viridis);
    EXPECT_EQ(viridis[0], 0x540144u);      // (68, 1, 84)
    EXPECT_EQ(viridis[255], 0x25E7FDu);    // (253, 231, 37)
    const TColor* coolWarm = colourTable(ColourMap::CoolWarm);
    // Moreland's ends (59, 76, 192) and (180, 4, 38), sampled half an entry in, and his grey-white middle.
    EXPECT_NEAR(red(coolWarm[0]), 59, 2);
    EXPECT_NEAR(blue(coolWarm[0]), 192, 2);
    EXPECT_NEAR(red(coolWarm[255]), 180, 2);
    EXPECT_NEAR(blue(coolWarm[255]), 38, 2);
    for (TColor mid : {coolWarm[127], coolWarm[128]}) {
        EXPECT_NEAR(red(mid), 221, 4);
        EXPECT_NEAR(green(mid), 221, 4);
        EXPECT_NEAR(blue(mid), 221, 4);
    }
    const TColor* grey = colourTable(ColourMap::Grey);
    for (int i = 1; i < ColourMapEntries; ++i) {
        EXPECT_EQ(red(grey[i]), green(grey[i]));
        EXPECT_EQ(red(grey[i]), blue(grey[i]));
        EXPECT_GE(luma(grey[i]), luma(grey[i - 1])) << i;
        EXPECT_GT(luma(viridis[i]), luma(viridis[i - 1]) - 1) << i;
    }
    // The diverging map darkens from its middle towards both ends.
    for (int i = 1; i < 128; ++i) {
        EXPECT_GT(luma(coolWarm[i]), luma(coolWarm[i - 1]) - 0.5) << i;
        EXPECT_GT(luma(coolWarm[255 - i]), luma(coolWarm[256 - i]) - 0.5) << i;
    }
}

TEST(ColourMaps, ValuesBeyondTheEndsTakeTheEndColours)
{
    const struct {
        double t;
        int index;
    } cases[] = {{-1e300, 0}, {-0.5, 0}, {0, 0}, {0.5 / 256, 0}, {1.0 / 256, 1}, {0.5, 128},
                 {255.5 / 256, 255}, {1, 255}, {7, 255}, {1e300, 255}};
    for (const auto& c : cases)
        EXPECT_EQ(colourIndex(c.t), c.index) << c.t;
    EXPECT_EQ(mapColour(ColourMap::CoolWarm, -3, -3, 1), colourTable(ColourMap::CoolWarm)[0]);
    EXPECT_EQ(mapColour(ColourMap::CoolWarm, 5, -3, 1), colourTable(ColourMap::CoolWarm)[255]);
}

struct NetCase {
    const char* name;
    FieldFlow flow;
    int lines;
};

const NetCase NetCases[] = {
    {"ellipse", FieldFlow::ofEllipse({200, 100, 0, 5, 0}), 20},
    {"kutta", FieldFlow::ofEllipse({200, 100, attackRadians(12), 5, kuttaCirculation(200, 100, 12)}), 20},
    {"circle with circulation", FieldFlow::ofEllipse({120, 120, attackRadians(20), 5, -3000}), 30},
    {"tall turned", FieldFlow::ofEllipse({60, 180, attackRadians(-40), 5, 800}), 12},
    {"thin", FieldFlow::ofEllipse({300, 4, attackRadians(5), 5, 0}), 50},
    {"fixed cylinder frame", FieldFlow::ofEllipse({70, 142, 0, 5, 0}), 20},
    {"moving body", FieldFlow::ofMovingBody(90, 110, -270), 100},
    {"sphere", FieldFlow::ofSphere(100), 20},
};

class FlowNetTest : public ::testing::TestWithParam<NetCase> {};

// The distance from a picture point to the nearest level of the family, by
// the function's value over its gradient there (plot units are pixels).
double offLevel(const FieldFlow& flow, bool phi, double step, const PointF& p)
{
    auto f = [&](double px, double py) {
        const NetValues n = netValues(flow, px - 400, 300 - py);
        return phi ? n.phi : n.psi;
    };
    const double h = 1e-3;
    const double v = f(p.x(), p.y());
    const double gx = (f(p.x() + h, p.y()) - f(p.x() - h, p.y())) / (2 * h);
    const double gy = (f(p.x(), p.y() + h) - f(p.x(), p.y() - h)) / (2 * h);
    const double level = std::round(v / step) * step;
    return std::abs(v - level) / std::max(std::hypot(gx, gy), 1e-12);
}

bool farFromBody(const FieldFlow& flow, const PointF& p, double d)
{
    for (double dx : {-d, 0.0, d})
        for (double dy : {-d, 0.0, d})
            if (!netValues(flow, p.x() + dx - 400, 300 - p.y() - dy).outside)
                return false;
    return true;
}

TEST_P(FlowNetTest, PointsLieOnTheirLevels)
{
    const NetCase& c = GetParam();
    const NetLines net = flowNet(c.flow, c.lines);
    const double step = netStep(c.flow, c.lines);
    ASSERT_FALSE(net.psi.empty());
    EXPECT_EQ(net.phi.empty(), c.flow.kind == FieldFlow::Kind::Sphere);
    std::size_t points = 0;
    for (bool phi : {false, true}) {
        for (const auto& line : phi ? net.phi : net.psi) {
            ASSERT_GE(line.size(), 2u);
            for (std::size_t k = 0; k < line.size(); ++k) {
                const PointF& p = line[k];
                ASSERT_TRUE(p.x() >= 0 && p.x() <= 800 && p.y() >= 0 && p.y() <= 600) << p.x() << ' ' << p.y();
                if (!farFromBody(c.flow, p, 0.5))
                    continue;
                ++points;
                EXPECT_LE(offLevel(c.flow, phi, step, p), 0.25) << (phi ? "phi " : "psi ") << p.x() << ' ' << p.y();
                // The drawn chord too, between the points, where the level is not sharply bent.
                if (k > 0) {
                    const PointF m((p.x() + line[k - 1].x()) / 2, (p.y() + line[k - 1].y()) / 2);
                    if (farFromBody(c.flow, m, 4)) {
                        EXPECT_LE(offLevel(c.flow, phi, step, m), 0.25) << "chord " << m.x() << ' ' << m.y();
                    }
                }
            }
        }
    }
    EXPECT_GT(points, 1000u);
}

// Where a line of psi crosses one of phi, their directions are at right angles.
TEST_P(FlowNetTest, PotentialAndStreamLinesCrossAtRightAngles)
{
    const NetCase& c = GetParam();
    if (c.flow.kind == FieldFlow::Kind::Sphere)
        GTEST_SKIP() << "Stokes flow has no potential";
    const NetLines net = flowNet(c.flow, c.lines);
    int crossings = 0;
    double worst = 0;
    for (std::size_t a = 0; a < net.psi.size(); a += 2) {
        const auto& s = net.psi[a];
        for (std::size_t i = 0; i + 1 < s.size(); i += 3) {
            const PointF p0 = s[i], p1 = s[i + 1];
            for (const auto& t : net.phi) {
                for (std::size_t j = 0; j + 1 < t.size(); ++j) {
                    const PointF q0 = t[j], q1 = t[j + 1];
                    const double rx = p1.x() - p0.x(), ry = p1.y() - p0.y();
                    const double sx = q1.x() - q0.x(), sy = q1.y() - q0.y();
                    const double den = rx * sy - ry * sx;
                    if (den == 0)
                        continue;
                    const double u = ((q0.x() - p0.x()) * sy - (q0.y() - p0.y()) * sx) / den;
                    const double v = ((q0.x() - p0.x()) * ry - (q0.y() - p0.y()) * rx) / den;
                    if (u < 0 || u > 1 || v < 0 || v > 1 || !farFromBody(c.flow, PointF(p0.x(), p0.y()), 6))
                        continue;
                    const double cosine = (rx * sx + ry * sy) / (std::hypot(rx, ry) * std::hypot(sx, sy));
                    worst = std::max(worst, std::abs(cosine));
                    ++crossings;
                }
            }
        }
    }
    EXPECT_GT(crossings, 20);
    // Chords of a 2-pixel grid on bent lines: a few degrees at most.
    EXPECT_LT(worst, std::sin(5 * 3.14159265358979 / 180)) << crossings << " crossings";
}

INSTANTIATE_TEST_SUITE_P(Flows, FlowNetTest, ::testing::ValuesIn(NetCases),
                         [](const auto& info) {
                             std::string n = info.param.name;
                             std::replace(n.begin(), n.end(), ' ', '_');
                             return n;
                         });

// Far upstream of a small body the stream is uniform: N lines across the
// picture's 600 units, 600 / N apart.
TEST(FlowNet, EqualStepsAreEqualFlowFarAway)
{
    for (int lines : {4, 10, 25}) {
        const NetLines net = flowNet(FieldFlow::ofEllipse({10, 5, 0, 5, 0}), lines);
        std::vector<double> ys;
        for (const auto& line : net.psi)
            for (const PointF& p : line)
                if (p.x() == 0)
                    ys.push_back(p.y());
        std::sort(ys.begin(), ys.end());
        ASSERT_GE(ys.size(), static_cast<std::size_t>(lines - 1)) << lines;
        for (std::size_t k = 1; k < ys.size(); ++k)
            EXPECT_NEAR(ys[k] - ys[k - 1], 600.0 / lines, 0.5) << lines;
    }
}

// With a circulation the potential is drawn on the plane cut along the wake:
// no line of it crosses the ray from the body downstream.
TEST(FlowNet, PotentialLinesStopAtTheCut)
{
    const FieldFlow flow = FieldFlow::ofEllipse({150, 80, 0, 5, 2000});
    const NetLines net = flowNet(flow, 20);
    ASSERT_FALSE(net.phi.empty());
    for (const auto& line : net.phi)
        for (std::size_t k = 0; k + 1 < line.size(); ++k) {
            const PointF a = line[k], b = line[k + 1];
            // The cut lies along y = 300 for x beyond the body; a line that crossed it would jump by Gamma.
            const bool crosses = (a.y() - 300) * (b.y() - 300) < 0 && std::min(a.x(), b.x()) > 560;
            EXPECT_FALSE(crosses) << a.x() << ' ' << a.y();
        }
}

} // namespace
} // namespace vortan
