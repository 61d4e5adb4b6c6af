// The pressure coefficient along the surface against closed forms, the
// stagnation points and the force on the body without circulation, the CSV
// (header, numbers, atomic writing) and the readout under the cursor.

#include "ellipse/circulation.h"
#include "ellipse/probe.h"
#include "ellipse/readout.h"
#include "qt/surface_cp.h"
#include "ellipse/plot.h"
#include "support/fptraps.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cmath>

namespace {

using namespace vortan;

constexpr double Pi = 3.14159265358979323846;

TEST(SurfaceCp, CircleIsOneMinusFourSinSquared)
{
    test::FpTraps traps;
    for (int angle : {0, 30, -90}) {
        const std::vector<SurfaceSample> s = ellipseSurfaceCp(100, 100, angle, 0, 72);
        ASSERT_EQ(s.size(), 72u);
        const double alpha = attackRadians(angle);
        for (const SurfaceSample& p : s) {
            // The circle is turned with the plot; theta is counted from the turned axis.
            const double t = p.theta - alpha;
            EXPECT_NEAR(p.cp, 1 - 4 * std::sin(t) * std::sin(t), 1e-12) << angle << " " << p.theta;
            EXPECT_NEAR(std::hypot(p.x, p.y), 100, 1e-9);
        }
    }
}

TEST(SurfaceCp, StreamAlongTheLongAxis)
{
    const int shapes[][2] = {{200, 100}, {500, 1}, {300, 299}, {100, 200}};
    for (const auto& ab : shapes) {
        const int a = ab[0], b = ab[1];
        const std::vector<SurfaceSample> s = ellipseSurfaceCp(a, b, 0, 0, 4);
        SCOPED_TRACE(testing::Message() << a << "x" << b);
        EXPECT_NEAR(s[0].cp, 1, 1e-9);  // rear end
        EXPECT_NEAR(s[2].cp, 1, 1e-9);  // front end
        const double top = 1 - (1 + static_cast<double>(b) / a) * (1 + static_cast<double>(b) / a);
        EXPECT_NEAR(s[1].cp, top, 1e-9);
        EXPECT_NEAR(s[3].cp, top, 1e-9);
        EXPECT_NEAR(s[1].x, 0, 1e-12);  // the sample lies at (0, b)
        EXPECT_NEAR(s[1].y, b, 1e-12);
    }
}

// The force on the body from the surface pressure, over (1/2) rho V^2, in
// plot axes: -closed integral of Cp n ds, trapezoid rule in theta.
void pressureForce(const std::vector<SurfaceSample>& s, int a, int b, int angle, double& fx, double& fy)
{
    const double alpha = attackRadians(angle);
    fx = fy = 0;
    for (const SurfaceSample& p : s) {
        // n ds = (b cos theta, a sin theta) dtheta in the ellipse's own axes.
        double nx, ny;
        ellipseToPlotAxes(alpha, b * std::cos(p.theta), a * std::sin(p.theta), nx, ny);
        fx -= p.cp * nx;
        fy -= p.cp * ny;
    }
    fx *= 2 * Pi / s.size();
    fy *= 2 * Pi / s.size();
}

TEST(SurfaceCp, TwoStagnationPointsAndNoForceAtEveryAngle)
{
    test::FpTraps traps;
    const int shapes[][2] = {{200, 100}, {200, 40}, {100, 200}, {150, 150}, {500, 30}};
    for (const auto& ab : shapes)
        for (int angle = -90; angle <= 90; angle += 15) {
            const int a = ab[0], b = ab[1];
            SCOPED_TRACE(testing::Message() << a << "x" << b << " A = " << angle);
            const std::vector<OutlinePoint> stagnation = stagnationPoints(a, b, angle, 0);
            ASSERT_EQ(stagnation.size(), 2u);
            const EllipseField field{a, b, attackRadians(angle), 5};
            for (const OutlinePoint& p : stagnation) {
                double vx, vy;
                ASSERT_TRUE(EllipseVelocity(field, a * std::cos(p.theta), b * std::sin(p.theta), vx, vy));
                EXPECT_NEAR(1 - (vx * vx + vy * vy) / 25, 1, 1e-9);
            }
            const std::vector<SurfaceSample> s = ellipseSurfaceCp(a, b, angle, 0, 4000);
            double top = -1e9;
            for (const SurfaceSample& p : s)
                top = std::max(top, p.cp);
            EXPECT_LE(top, 1 + 1e-12);
            double fx, fy;
            pressureForce(s, a, b, angle, fx, fy);
            EXPECT_NEAR(fx, 0, 1e-6 * a);
            EXPECT_NEAR(fy, 0, 1e-6 * a);
        }
}

// The upright body drawn as a = 200, b = 100 at A = 90 and as a = 100,
// b = 200 at A = 0 has one pressure (it had two while the reference speed
// came from (-400, 0), next to the body).
TEST(SurfaceCp, SameBodyTwoWaysSamePressure)
{
    const std::vector<SurfaceSample> turned = ellipseSurfaceCp(200, 100, 90, 0, 360);
    const std::vector<SurfaceSample> upright = ellipseSurfaceCp(100, 200, 0, 0, 360);
    for (std::size_t k = 0; k < 360; ++k) {
        // theta of the turned body is the upright one's plus a quarter turn.
        const SurfaceSample& u = upright[(k + 270) % 360];
        EXPECT_NEAR(turned[k].x, u.x, 0.05) << k;
        EXPECT_NEAR(turned[k].y, u.y, 0.05) << k;
        EXPECT_NEAR(turned[k].cp, u.cp, 2e-3) << k;
    }
}

TEST(SurfaceCp, ChartSides)
{
    const std::vector<SurfaceSample> s = ellipseSurfaceCp(200, 100, 0, 0, 8);
    EXPECT_DOUBLE_EQ(s[0].xOverA(), 1);
    EXPECT_TRUE(s[2].upperSide());
    EXPECT_FALSE(s[6].upperSide());
    EXPECT_NEAR(s[4].xOverA(), -1, 1e-15);
}

TEST(SurfaceCp, CsvHeaderAndNumbers)
{
    const std::vector<SurfaceSample> s = ellipseSurfaceCp(200, 100, 30, 123.5, 5);
    const QList<QByteArray> lines = surfaceCpCsv(s).split('\n');
    ASSERT_EQ(lines.size(), 7);  // header, five lines, the empty rest after the last newline
    EXPECT_EQ(lines[0], "theta,x,y,vx,vy,cp");
    EXPECT_TRUE(lines[6].isEmpty());
    for (int k = 0; k < 5; ++k) {
        const QList<QByteArray> f = lines[k + 1].split(',');
        ASSERT_EQ(f.size(), 6);
        const double want[] = {s[k].theta, s[k].x, s[k].y, s[k].vx, s[k].vy, s[k].cp};
        for (int i = 0; i < 6; ++i) {
            bool ok = false;
            // Read back exactly: 17 significant digits.
            EXPECT_EQ(f[i].toDouble(&ok), want[i]) << k << " " << i;
            EXPECT_TRUE(ok);
        }
    }
    EXPECT_EQ(lines[1].split(',')[0], "0");
}

TEST(SurfaceCp, CsvIsWrittenWholeOrNotAtAll)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("cp.csv"));
    const std::vector<SurfaceSample> s = ellipseSurfaceCp(200, 100, 0, 0, 36);
    ASSERT_TRUE(saveSurfaceCpCsv(path, s));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), surfaceCpCsv(s));
    f.close();
    // A folder that does not exist: reported, nothing written.
    QString error;
    EXPECT_FALSE(saveSurfaceCpCsv(dir.filePath(QStringLiteral("none/cp.csv")), s, &error));
    EXPECT_FALSE(error.isEmpty());
    // A path that is a folder: reported, the folder left alone.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder.csv")));
    EXPECT_FALSE(saveSurfaceCpCsv(dir.filePath(QStringLiteral("folder.csv")), s, &error));
    EXPECT_TRUE(QFileInfo(dir.filePath(QStringLiteral("folder.csv"))).isDir());
}

// The readout at a point is what the probe shows there, circulation and all;
// inside the body there is no flow.
TEST(EllipseReadout, EqualsTheProbe)
{
    struct Case {
        int a, b, angle;
        double kappa;
    };
    const Case cases[] = {{200, 100, 0, 0}, {200, 40, 10, -0.3}, {100, 100, 0, 0.4}, {100, 200, -45, 0.9}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << "x" << c.b << " A = " << c.angle << " kappa " << c.kappa);
        const double gamma = c.kappa * circulationLimit(c.a, c.b);
        Canvas canvas;
        EllipsePlotter plotter;
        plotter.draw(canvas, {c.a, c.b, 16, c.angle, gamma});
        const EllipseField field{c.a, c.b, attackRadians(c.angle), 5, gamma};
        int probed = 0;
        for (int X = 20; X < 800; X += 97)
            for (int Y = 10; Y < 560; ++Y) {
                if (canvas.pixel(X, Y) != clRed)
                    continue;
                double vx, vy;
                Canvas scratch = canvas;
                if (!ellipseProbe(scratch, X, Y, field, vx, vy))
                    continue;
                const FlowReadout r = ellipseReadout(field, X - 400.0, 300.0 - Y);
                ASSERT_FALSE(r.inBody);
                EXPECT_EQ(r.vx, vx);
                EXPECT_EQ(r.vy, vy);
                EXPECT_DOUBLE_EQ(r.speed, std::hypot(vx, vy));
                EXPECT_TRUE(r.hasCp);
                EXPECT_DOUBLE_EQ(r.cp, 1 - (vx * vx + vy * vy) / 25);
                ++probed;
                Y += 60;
            }
        EXPECT_GT(probed, 5);
        test::FpTraps traps;
        EXPECT_TRUE(ellipseReadout(field, 0, 0).inBody);
        EXPECT_TRUE(ellipseReadout(field, 0, 0.5).inBody);
    }
}

} // namespace
