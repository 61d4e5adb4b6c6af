// vortan-render ellipse|sphere --particles/--timelines: the core's particles
// over the core's picture, their lines after the probes', and the refusals.
#include "common/format.h"
#include "qt/canvas_image.h"
#include "surface/painters.h"
#include "ellipse/circulation.h"
#include "ellipse/plot.h"
#include "ellipse/probe.h"
#include "particles/particles.h"
#include "sphere/stokes.h"

#include "render/run_render.h"

#include <gtest/gtest.h>
#include <QImage>
#include <QTemporaryDir>

namespace {

using namespace vortan;

using test::Outcome;

// Builds the output expected of --print-particles: a line per particle with x, y, x0 and y0, in
// the system's own order. The test compares the whole text, so order, spacing and the last newline
// all count.
QString particleLines(const ParticleSystem& system)
{
    QString out;
    for (const Particle& p : system.particles())
        out += QStringLiteral("particle %1 %2 %3 %4\n")
                   .arg(QString::fromStdString(formatReal(p.x)), QString::fromStdString(formatReal(p.y)),
                        QString::fromStdString(formatReal(p.x0)), QString::fromStdString(formatReal(p.y0)));
    return out;
}

TEST(RenderParticles, TheCoresParticlesOverTheCoresPicture)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("flow.png"));
    // The same semi-axes and angle as in the first case below, which uses the result both as its
    // circulation and in the lines it expects.
    const double kutta = kuttaCirculation(200, 40, 10);
    // Each case states one flow twice: as command-line arguments, and as the numbers given to the
    // core. The two must be changed together.
    struct Case {
        QStringList args;
        ParticleKind kind;
        double time;
        int a, b, angle;  // b = 0: the sphere of radius a
        double gamma;
        QString head;     // what is printed before the particles
    };
    // Options left out of args appear here as the defaults they stand for: 200 and 100 for the
    // ellipse's a and b, 100 for the sphere's radius.
    const Case cases[] = {
        {{"ellipse", "--a", "200", "--b", "40", "--angle", "10", "--kutta", "--timelines", "150"},
         ParticleKind::Timelines, 150, 200, 40, 10, kutta,
         QStringLiteral("circulation %1\ncl %2\n")
             .arg(QString::fromStdString(formatReal(kutta)),
                  QString::fromStdString(formatReal(liftCoefficient(kutta, 200))))},
        {{"ellipse", "--n", "8", "--particles", "62.5", "--probe", "400,300"}, ParticleKind::Dots, 62.5, 200, 100, 0, 0,
         QStringLiteral("probe 400 300 none\n")},
        {{"sphere", "--radius", "150", "--particles", "90"}, ParticleKind::Dots, 90, 150, 0, 0, 0, QString()},
        {{"sphere", "--timelines", "0"}, ParticleKind::Timelines, 0, 100, 0, 0, 0, QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(qPrintable(c.args.join(' ')));
        const Outcome run = test::runRender(c.args + QStringList{"--print-particles", "-o", file});
        ASSERT_EQ(run.status, 0) << qPrintable(run.err);

        Canvas canvas;
        // A starting value that is right for the sphere; the ellipse branch below replaces it.
        ParticleFlow flow = ParticleFlow::sphere(c.a);
        EllipsePlotter plotter;
        Picture sphere;
        // Points either at the local sphere picture or at the one that plotter.describe returns by
        // reference. It is used again for its labels after the painting, so plotter must outlive
        // it and must not describe another picture in between.
        const Picture* drawn = &sphere;
        if (c.b) {
            const int n = c.args.contains("--n") ? 8 : 16;
            drawn = &plotter.describe({c.a, c.b, n, c.angle, c.gamma, c.args.contains("--kutta")}, false);
            flow = ParticleFlow::ellipse(c.a, c.b, n, c.angle, c.gamma);
        } else {
            describeSphere(sphere, {c.a, 1, 1, 1}, false);
        }
        paintClassic(*drawn, canvas);
        ParticleSystem system(flow, c.kind);
        // A fresh system is advanced by the whole time in a single tick. At time 0 it must already
        // hold more than ten particles, as the last case shows.
        system.tick(c.time);
        // Without this, two empty lists of particles would agree and the comparison of the output
        // would prove nothing.
        ASSERT_GT(system.particles().size(), 10u);
        EXPECT_EQ(run.out, c.head + particleLines(system));

        // The particles are painted onto this same canvas next, so the picture without them is
        // kept as a copy of its own.
        const QImage without = canvasImage(canvas).copy();
        Picture dots;
        describeParticles(dots, system, ParticleColour, drawn->labels());
        paintClassic(dots, canvas);
        const QImage written = QImage(file).convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(written, canvasImage(canvas));
        // Shows that the particles did change the picture; the equality above would also hold if
        // neither side had drawn one.
        EXPECT_NE(written, without);
    }
}

TEST(RenderParticles, SmoothPictureAtScaleTwo)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("flow.png"));
    const Outcome run = test::runRender({"ellipse", "--timelines", "0", "--scale", "2", "-o", file});
    ASSERT_EQ(run.status, 0) << qPrintable(run.err);
    EXPECT_EQ(run.out, QString());
    const QImage image(file);
    // The picture is 800 by 600 at scale 1. Scale 2 doubles pixel positions as well, so the point
    // (21, 301) is read below at (42, 602).
    ASSERT_EQ(image.size(), QSize(1600, 1200));
    // The middle of the timeline's particle on the axis, plot (-380, 0).
    EXPECT_EQ(image.pixelColor(2 * 21, 2 * 301).rgb(), qRgb(0, 0, 255));
}

TEST(RenderParticles, RefusedWithAReason)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("x.png"));
    // Each entry pairs the arguments with the option that the message must name. They cover two
    // kinds of particles at once, printing without particles, a time below 0, one above the limit
    // of 10000, one that is not a number, and a command that takes no particles.
    const std::pair<QStringList, QString> bad[] = {
        {{"ellipse", "--particles", "10", "--timelines", "10"}, "--particles"},
        {{"sphere", "--print-particles"}, "--print-particles"},
        {{"ellipse", "--particles", "-1"}, "--particles"},
        {{"sphere", "--timelines", "10001"}, "--timelines"},
        {{"ellipse", "--timelines", "soon"}, "--timelines"},
        {{"ellipse-pressure", "--particles", "10"}, "--particles"},
    };
    for (const auto& [args, option] : bad) {
        const Outcome run = test::runRender(args + QStringList{"-o", file});
        EXPECT_EQ(run.status, 2) << qPrintable(args.join(' '));
        EXPECT_EQ(run.out, QString());
        // Lines on the error stream that do not carry the program's name are left out of the
        // count; of its own, there must be exactly one.
        const QStringList lines = run.err.split('\n', Qt::SkipEmptyParts).filter(QStringLiteral("vortan-render"));
        ASSERT_EQ(lines.size(), 1) << qPrintable(run.err);
        EXPECT_TRUE(lines[0].contains(option)) << qPrintable(lines[0]);
    }
}

} // namespace
