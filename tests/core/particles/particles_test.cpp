// Particles carried by the steady flows: one step against the field's own
// RK4, never inside the body, releases, symmetry, the Kutta timeline, and
// the dots on both painters.
#include "particles/particles.h"
#include "qt/smooth_painter.h"
#include "surface/painters.h"

#include "ellipse/circulation.h"
#include "ellipse/kernel.h"
#include "ellipse/plot.h"
#include "ellipse/probe.h"
#include "sphere/stokes.h"
#include "surface/numbers.h"

#include "support/fptraps.h"

#include <gtest/gtest.h>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

namespace {

using namespace vortan;

using Field = std::function<void(double, double, double&, double&)>;

// The field as the probes read it: plot point into ellipse axes, EllipseVelocity there.
Field ellipseField(int a, int b, int angle, double gamma)
{
    return [=](double x, double y, double& vx, double& vy) {
        const EllipseField f{a, b, attackRadians(angle), 5, gamma};
        double xi, eta;
        plotToEllipseAxes(f.alpha, x, y, xi, eta);
        ASSERT_TRUE(EllipseVelocity(f, xi, eta, vx, vy));
    };
}

Field sphereField(int radius)
{
    return [=](double x, double y, double& vx, double& vy) { ASSERT_TRUE(stokesVelocity(x, y, radius, 5, vx, vy)); };
}

void rk4(const Field& v, double& x, double& y, double h)
{
    double k1x, k1y, k2x, k2y, k3x, k3y, k4x, k4y;
    v(x, y, k1x, k1y);
    v(x + h / 2 * k1x, y + h / 2 * k1y, k2x, k2y);
    v(x + h / 2 * k2x, y + h / 2 * k2y, k3x, k3y);
    v(x + h * k3x, y + h * k3y, k4x, k4y);
    x += h / 6 * (k1x + 2 * k2x + 2 * k3x + k4x);
    y += h / 6 * (k1y + 2 * k2y + 2 * k3y + k4y);
}

// A point just off the outline near the stagnation point of this circulation
// that lies upstream (the smaller x), pushed out along the ray from the centre.
void nearFrontStagnation(int a, int b, int angle, double gamma, double& x, double& y)
{
    const std::vector<OutlinePoint> points = stagnationPoints(a, b, angle, gamma);
    const OutlinePoint& p = points[0].x < points[1].x ? points[0] : points[1];
    x = p.x * 1.01;
    y = p.y * 1.01;
}

TEST(ParticleStep, OneStepIsTheRungeKuttaStepOfTheField)
{
    test::FpTraps traps;
    struct Case {
        const char* name;
        ParticleFlow flow;
        Field field;
        double x, y, h;
    };
    const double kutta = kuttaCirculation(200, 40, 10);
    double sx, sy;
    nearFrontStagnation(200, 40, 10, kutta, sx, sy);
    std::vector<Case> cases = {
        {"far upstream", ParticleFlow::ellipse(200, 100, 16, 0), ellipseField(200, 100, 0, 0), -390, 120, 0.5},
        {"over the top", ParticleFlow::ellipse(200, 100, 16, 0), ellipseField(200, 100, 0, 0), 0, 110, 0.05},
        {"turned, with circulation", ParticleFlow::ellipse(150, 60, 16, 35, 900), ellipseField(150, 60, 35, 900), -160,
         -70, 0.2},
        {"tall ellipse", ParticleFlow::ellipse(80, 250, 16, -45), ellipseField(80, 250, -45, 0), 200, 150, 0.3},
        {"near the Kutta flow's front stagnation point", ParticleFlow::ellipse(200, 40, 16, 10, kutta),
         ellipseField(200, 40, 10, kutta), sx, sy, 1},
        {"circle spinning", ParticleFlow::ellipse(120, 120, 16, 0, -3000), ellipseField(120, 120, 0, -3000), 30, 140, 0.1},
        {"sphere, far", ParticleFlow::sphere(100), sphereField(100), -350, 250, 0.7},
        {"sphere, near its front stagnation point", ParticleFlow::sphere(100), sphereField(100), -101, 0.5, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        double vx, vy;
        c.field(c.x, c.y, vx, vy);
        // One step: short enough that the flow's own step limit does not split it.
        ASSERT_LE(std::hypot(vx, vy) * c.h, c.flow.maxMove());
        double x = c.x, y = c.y, ex = c.x, ey = c.y;
        ASSERT_TRUE(c.flow.advance(x, y, c.h));
        rk4(c.field, ex, ey, c.h);
        EXPECT_NEAR(x, ex, 1e-9);
        EXPECT_NEAR(y, ey, 1e-9);
        EXPECT_FALSE(x == c.x && y == c.y);
    }
    // Near a stagnation point the particle crawls.
    double x = sx, y = sy;
    ASSERT_TRUE(ParticleFlow::ellipse(200, 40, 16, 10, kutta).advance(x, y, 1));
    EXPECT_LT(std::hypot(x - sx, y - sy), 0.5);
}

// The system steps its particles side by side: each lands exactly where
// advance takes it alone, and those that leave are gone.
TEST(ParticleSystem, ManyAtOnceMoveExactlyAsOne)
{
    test::FpTraps traps;
    const ParticleFlow flows[] = {ParticleFlow::ellipse(200, 40, 64, 10, kuttaCirculation(200, 40, 10)),
                                  ParticleFlow::ellipse(150, 150, 64, 0, -4000), ParticleFlow::sphere(120)};
    for (const ParticleFlow& flow : flows) {
        ParticleSystem system(flow, ParticleKind::Dots);
        system.tick(300);
        // The time the tick takes, as it counts it from the clock.
        const double dt = (system.time() + 4.9) - system.time();
        std::vector<Particle> alone;
        for (const Particle& p : system.particles()) {
            Particle q = p;
            if (flow.advance(q.x, q.y, dt))
                alone.push_back(q);
        }
        const std::size_t before = system.particles().size();
        system.tick(4.9);  // no release on the way
        ASSERT_EQ(system.particles().size(), alone.size());
        EXPECT_LT(alone.size(), before);
        for (std::size_t i = 0; i < alone.size(); ++i) {
            EXPECT_EQ(system.particles()[i].x0, alone[i].x0);
            EXPECT_EQ(system.particles()[i].y0, alone[i].y0);
            EXPECT_EQ(system.particles()[i].x, alone[i].x);
            EXPECT_EQ(system.particles()[i].y, alone[i].y);
        }
    }
}

// A tick across many releases follows one particle from each point instead
// of every particle: it must land each exactly where ticking from release to
// release does, with far fewer steps.
TEST(ParticleSystem, ALongTickIsTheSameAsTickingReleaseByRelease)
{
    test::FpTraps traps;
    const ParticleFlow flows[] = {ParticleFlow::ellipse(200, 100, 40, 0), ParticleFlow::ellipse(500, 1, 60, 45),
                                  ParticleFlow::ellipse(1, 400, 60, -90),
                                  ParticleFlow::ellipse(200, 40, 30, 10, kuttaCirculation(200, 40, 10)),
                                  ParticleFlow::ellipse(150, 150, 30, 0, -4000), ParticleFlow::sphere(120)};
    for (const ParticleFlow& flow : flows) {
        for (ParticleKind kind : {ParticleKind::Dots, ParticleKind::Timelines}) {
            SCOPED_TRACE(testing::Message() << &flow - flows << (kind == ParticleKind::Dots ? " dots" : " timelines"));
            const double period = kind == ParticleKind::Dots ? DotPeriod : TimelinePeriod;
            ParticleSystem once(flow, kind), pieces(flow, kind);
            // Started between releases, with particles already about.
            once.tick(13.25);
            pieces.tick(13.25);
            const long long before = pieces.steps();
            once.tick(1234.5);
            double next = std::ceil(pieces.time() / period) * period;
            for (; next <= 13.25 + 1234.5; next += period)
                pieces.tick(next - pieces.time());
            pieces.tick(13.25 + 1234.5 - pieces.time());
            EXPECT_EQ(once.time(), pieces.time());
            ASSERT_EQ(once.particles().size(), pieces.particles().size());
            ASSERT_GT(once.particles().size(), 0u);
            for (std::size_t i = 0; i < once.particles().size(); ++i) {
                const Particle &p = once.particles()[i], &q = pieces.particles()[i];
                ASSERT_EQ(p.x, q.x) << i;
                ASSERT_EQ(p.y, q.y) << i;
                ASSERT_EQ(p.x0, q.x0) << i;
                ASSERT_EQ(p.y0, q.y0) << i;
                ASSERT_EQ(p.born, q.born) << i;
            }
            EXPECT_LT(4 * (once.steps() - before), pieces.steps() - before);
        }
    }
}

// The work of an advance is bounded whatever its length: a particle that
// circles the body for ever (a circulation stronger than the window allows
// closes the streamlines near it) takes MostSteps steps and waits there.
TEST(ParticleFlow, StepsOfAnAdvanceAreCapped)
{
    const ParticleFlow flow = ParticleFlow::ellipse(150, 150, 4, 0, 40000);
    std::vector<Particle> one{{0, 160, 0, 160, 0}};
    EXPECT_EQ(flow.advanceMany(one, 1e9), ParticleFlow::MostSteps);
    ASSERT_EQ(one.size(), 1u);
    EXPECT_NEAR(std::hypot(one[0].x, one[0].y), 160, 20);  // still going round
    double x = 0, y = 160;
    EXPECT_TRUE(flow.advance(x, y, 1e9));
    EXPECT_EQ(x, one[0].x);
    EXPECT_EQ(y, one[0].y);
    // A system about such a body: every particle's advance is capped.
    ParticleSystem system(flow, ParticleKind::Timelines);
    system.tick(5);
    const std::size_t there = system.particles().size();
    const long long before = system.steps();
    system.tick(30);  // no release on the way
    EXPECT_LE(system.steps() - before, static_cast<long long>(there) * ParticleFlow::MostSteps);
}

// Strictly outside the outline, by the plot's own turn of the ellipse.
bool outsideEllipse(int a, int b, int angle, double x, double y)
{
    double xi, eta;
    plotToEllipseAxes(attackRadians(angle), x, y, xi, eta);
    return (xi / a) * (xi / a) + (eta / b) * (eta / b) > 1;
}

TEST(ParticleSystem, TenThousandStepsNeverInsideTheBody)
{
    test::FpTraps traps;
    struct Case {
        int a, b, angle;  // b = 0: the sphere of radius a
        double gamma;
    };
    const Case cases[] = {
        {200, 100, 0, 0},
        {200, 40, 10, kuttaCirculation(200, 40, 10)},
        {300, 2, 45, 0},                              // a thin plate across the stream
        {100, 300, -60, -0.6 * circulationLimit(100, 300)},
        {150, 150, 0, circulationLimit(150, 150)},    // the stagnation points meet below the circle
        {500, 1, 90, 0},
        {100, 0, 0, 0},
        {200, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << " " << c.b << " " << c.angle << " " << c.gamma);
        // Few streamlines: ten thousand steps of every particle are what counts.
        const ParticleFlow flow = c.b ? ParticleFlow::ellipse(c.a, c.b, 4, c.angle, c.gamma) : ParticleFlow::sphere(c.a);
        for (ParticleKind kind : {ParticleKind::Dots, ParticleKind::Timelines}) {
            ParticleSystem system(flow, kind);
            bool inside = false, outsidePicture = false;
            std::size_t most = 0;
            for (int k = 0; k < 10000 && !inside; ++k) {
                system.tick(1);
                for (const Particle& p : system.particles()) {
                    inside |= c.b ? !outsideEllipse(c.a, c.b, c.angle, p.x, p.y) : !(std::hypot(p.x, p.y) > c.a);
                    outsidePicture |= std::abs(p.x) > 400 || std::abs(p.y) > 300;
                }
                most = std::max(most, system.particles().size());
            }
            EXPECT_FALSE(inside);
            EXPECT_FALSE(outsidePicture);
            // Particles leave as others come: the count stays bounded.
            EXPECT_GT(system.particles().size(), 0u);
            EXPECT_LT(most, 5000u);
        }
    }
}

TEST(ParticleSystem, ReleasesRestartAndTicksOfAnyLength)
{
    const ParticleFlow flow = ParticleFlow::ellipse(200, 100, 16, 0);
    ParticleSystem dots(flow, ParticleKind::Dots);
    // At time 0 one dot at each entry; entries lie in the picture, on its left edge here.
    ASSERT_EQ(dots.particles().size(), flow.streamlineEntries().size());
    ASSERT_GT(flow.streamlineEntries().size(), 10u);
    for (const ParticleFlow::Point& e : flow.streamlineEntries())
        EXPECT_NEAR(e.x, -400, 1e-6);

    ParticleSystem lines(flow, ParticleKind::Timelines);
    ASSERT_EQ(lines.particles().size(), std::size_t(TimelineCount));
    EXPECT_EQ(lines.particles().front().y0, 280);
    EXPECT_EQ(lines.particles().back().y0, -280);
    lines.tick(39.5);
    EXPECT_EQ(lines.particles().size(), std::size_t(TimelineCount));
    lines.tick(0.5);
    EXPECT_EQ(lines.particles().size(), std::size_t(2 * TimelineCount));
    EXPECT_EQ(lines.particles().back().born, 40);

    // Nothing for no time, a negative or a not-a-number one.
    const std::vector<Particle> before = lines.particles();
    lines.tick(0);
    lines.tick(-3);
    lines.tick(std::nan(""));
    EXPECT_EQ(lines.time(), 40);
    ASSERT_EQ(lines.particles().size(), before.size());

    // Display frames or one long tick: the same particles, released at the
    // same times, apart from the steps' own error.
    ParticleSystem frames(flow, ParticleKind::Dots), once(flow, ParticleKind::Dots);
    for (int k = 0; k < 150; ++k)
        frames.tick(2.0 / 3);
    once.tick(100);
    EXPECT_NEAR(frames.time(), 100, 1e-9);
    ASSERT_EQ(frames.particles().size(), once.particles().size());
    for (std::size_t i = 0; i < once.particles().size(); ++i) {
        EXPECT_NEAR(frames.particles()[i].x, once.particles()[i].x, 1e-3);
        EXPECT_NEAR(frames.particles()[i].y, once.particles()[i].y, 1e-3);
    }

    // Restart: as new.
    once.restart();
    EXPECT_EQ(once.time(), 0);
    ASSERT_EQ(once.particles().size(), flow.streamlineEntries().size());
    EXPECT_EQ(once.particles()[3].x, flow.streamlineEntries()[3].x);
}

// A control moved under moving particles: they keep their places, birth
// and time, and go on in the new flow; those the new body covers are gone,
// and the next releases come from the new flow's streamlines.
TEST(ParticleSystem, ParticlesCarryOnInAChangedFlow)
{
    ParticleSystem system(ParticleFlow::ellipse(200, 100, 16, 0), ParticleKind::Timelines);
    system.tick(150);
    const std::vector<Particle> before = system.particles();
    const ParticleFlow fatter = ParticleFlow::ellipse(200, 280, 16, 30);
    std::size_t covered = 0;
    for (const Particle& p : before)
        covered += fatter.inBody(p.x, p.y);
    ASSERT_GT(covered, 0u);
    system.changeFlow(fatter);
    EXPECT_EQ(system.time(), 150);
    ASSERT_EQ(system.particles().size(), before.size() - covered);
    std::size_t i = 0;
    for (const Particle& p : before) {
        if (fatter.inBody(p.x, p.y))
            continue;
        EXPECT_EQ(system.particles()[i].x, p.x);
        EXPECT_EQ(system.particles()[i].born, p.born);
        ++i;
    }
    // On from there in the new flow, never inside its body.
    system.tick(45);
    EXPECT_EQ(system.time(), 195);
    for (const Particle& p : system.particles())
        EXPECT_FALSE(fatter.inBody(p.x, p.y));
}

TEST(ParticleSystem, TimelinesWithoutCirculationStaySymmetric)
{
    for (const ParticleFlow& flow : {ParticleFlow::ellipse(200, 100, 16, 0), ParticleFlow::ellipse(120, 120, 16, 0),
                                     ParticleFlow::sphere(150)}) {
        ParticleSystem system(flow, ParticleKind::Timelines);
        system.tick(230);
        std::map<std::pair<double, double>, const Particle*> byRelease;
        for (const Particle& p : system.particles())
            byRelease[{p.born, p.y0}] = &p;
        int pairs = 0;
        for (const auto& [key, p] : byRelease) {
            const auto mirror = byRelease.find({key.first, -key.second});
            ASSERT_NE(mirror, byRelease.end()) << key.first << " " << key.second;
            EXPECT_NEAR(mirror->second->x, p->x, 1e-9);
            EXPECT_NEAR(mirror->second->y, -p->y, 1e-9);
            ++pairs;
        }
        EXPECT_GT(pairs, TimelineCount);
    }
}

// No equal transit time: with the Kutta circulation at A = 10 every particle
// of the first timeline released above the axis passes x = a before its
// mirror image below it, and those that pass close to the body do so
// before every one below them.
TEST(ParticleSystem, KuttaTimelineUpperPartPassesTheTrailingEndFirst)
{
    const int a = 200, b = 40, angle = 10;
    ParticleSystem system(ParticleFlow::ellipse(a, b, 16, angle, kuttaCirculation(a, b, angle)), ParticleKind::Timelines);
    std::map<double, double> passed;  // y0 -> time it crossed x = a
    std::map<double, double> lastX;
    for (const Particle& p : system.particles())
        lastX[p.y0] = p.x;
    while (system.time() < 400) {
        system.tick(0.25);
        for (const Particle& p : system.particles()) {
            if (p.born != 0 || passed.count(p.y0))
                continue;
            if (p.x >= a)
                passed[p.y0] = system.time();
        }
    }
    int compared = 0;
    double slowestUpperNear = 0, fastestLowerNear = 1e9;
    for (const auto& [y0, t] : passed) {
        if (y0 > 0) {
            const auto below = passed.find(-y0);
            ASSERT_NE(below, passed.end()) << y0;
            EXPECT_LT(t, below->second) << y0;
            ++compared;
        }
        if (y0 > 0 && y0 <= 3 * b)
            slowestUpperNear = std::max(slowestUpperNear, t);
        if (y0 < 0 && y0 >= -3 * b)
            fastestLowerNear = std::min(fastestLowerNear, t);
    }
    EXPECT_EQ(compared, TimelineCount / 2);
    EXPECT_LT(slowestUpperNear, fastestLowerNear);
}

// ---- drawing ----

TEST(ParticleDots, ClassicStampAndSmoothDiscInOnePlace)
{
    ParticleSystem system(ParticleFlow::ellipse(200, 100, 16, 0), ParticleKind::Timelines);
    Picture picture;
    describeParticles(picture, system, clBlue);
    Canvas canvas;
    paintClassic(picture, canvas);
    // The particle at plot (-380, 0) is at picture (20, 300): the stamp covers
    // columns 19..22 and rows 299..302 without the corners.
    for (int Y = 296; Y < 306; ++Y)
        for (int X = 16; X < 26; ++X) {
            const bool corner = (X == 19 || X == 22) && (Y == 299 || Y == 302);
            const bool in = X >= 19 && X <= 22 && Y >= 299 && Y <= 302 && !corner;
            EXPECT_EQ(canvas.pixel(X, Y), in ? clBlue : clWhite) << X << " " << Y;
        }
    // The topmost one, at y = 280, sits 20 rows below the picture's top.
    EXPECT_EQ(canvas.pixel(20, 20), clBlue);

    // A dot on the edge is cut, not wrapped round.
    const PointF edge[] = {PointF(0, 0), PointF(799.5, 599.5)};
    Picture corners;
    corners.setPen(clRed, 1);
    corners.dots(edge, 2);
    Canvas clipped;
    paintClassic(corners, clipped);
    EXPECT_EQ(clipped.pixel(0, 0), clRed);
    EXPECT_EQ(clipped.pixel(799, 599), clRed);
    EXPECT_EQ(clipped.pixel(799, 0), clWhite);
    EXPECT_EQ(clipped.pixel(0, 599), clWhite);

    // The smooth discs, through the raster at scale 2 and through QPainter on
    // an image it cannot take, darken the pixels of the classic stamp.
    for (QImage::Format format : {QImage::Format_RGB32, QImage::Format_RGB888}) {
        QImage image(1600, 1200, format);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            paintSmooth(picture, painter, 2);
        }
        const QColor middle = image.pixelColor(2 * 21, 2 * 301);
        EXPECT_EQ(middle.rgb(), qRgb(0, 0, 255)) << format;
        EXPECT_EQ(image.pixelColor(2 * 16, 2 * 301).rgb(), qRgb(255, 255, 255)) << format;
    }
}

// A dot that would touch the footer passes under it; the one above it shows.
TEST(ParticleDots, PassUnderTheFooter)
{
    EllipsePlotter plotter;
    const Picture& plot = plotter.describe({200, 100, 16, 0}, false);
    ASSERT_EQ(plot.labels().size(), 1u);
    EXPECT_EQ(plot.labels().front(), Rect(0, 570, 395, 30));
    // At time 0 the timeline stands at picture X = 20, Y = 20, 34, ..., 580.
    ParticleSystem system(ParticleFlow::ellipse(200, 100, 16, 0), ParticleKind::Timelines);
    Picture over, under;
    describeParticles(over, system, clBlue);
    describeParticles(under, system, clBlue, plot.labels());
    auto at = [](const Picture& p, double Y) {
        return std::any_of(p.dotCentres().begin(), p.dotCentres().end(),
                           [Y](const PointF& c) { return std::abs(c.y() - Y) < 1e-9; });
    };
    EXPECT_EQ(over.dotCentres().size(), std::size_t(TimelineCount));
    EXPECT_TRUE(at(over, 580));
    EXPECT_EQ(under.dotCentres().size(), std::size_t(TimelineCount - 1));
    EXPECT_FALSE(at(under, 580));
    EXPECT_TRUE(at(under, 566));
}

} // namespace
