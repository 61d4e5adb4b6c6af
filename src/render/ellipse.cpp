/*
 * Turns the options of three ellipse commands into a streamline picture, a pressure picture, or a
 * CSV table of surface Cp. Each command reads its options before it draws or writes, with
 * circulationOption last, because that needs the axes and the angle and prints to standard output.
 * The two picture commands build a Picture, paint it on a Canvas and hand both to writePicture,
 * whose result is the exit status. benchPicture works on separate objects, so timing does not
 * disturb the picture that gets written.
 */
#include "render/cli.h"

#include "common/format.h"
#include "ellipse/circulation.h"
#include "ellipse/plot.h"
#include "ellipse/pressure.h"
#include "ellipse/probe.h"
#include "ellipse/surface_cp.h"

#include <cstdio>

namespace vortan::render {

namespace {

// --circulation G (within the slider's range) or --kutta (where the window's
// button works). Prints "circulation G" and "cl CL" when either is given;
// returns 0 for none. Exits with status 2, saying why, when they cannot be had.
double circulationOption(const Args& args, int a, int b, int angle)
{
    const bool kutta = args.flag(QStringLiteral("--kutta"));
    const bool given = args.has(QStringLiteral("--circulation"));
    if (!kutta && !given)
        return 0;
    if (kutta && given)
        args.fail(QStringLiteral("--kutta and --circulation exclude each other"));
    double gamma;
    if (kutta) {
        if (!kuttaAvailable(a, b, angle))
            args.fail(QStringLiteral("--kutta needs a trailing end: a > b and an angle between -90 and 90"));
        gamma = kuttaCirculation(a, b, angle);
    } else {
        // The range is worked out from the axes, so a value accepted for one ellipse can be
        // refused for another.
        const double limit = circulationLimit(a, b);
        gamma = args.real(QStringLiteral("--circulation"), 0, -limit, limit);
    }
    std::printf("circulation %s\n", formatReal(gamma).c_str());
    std::printf("cl %s\n", formatReal(liftCoefficient(gamma, a)).c_str());
    return gamma;
}

int angleOption(const Args& args)
{
    const int angle = args.integer(QStringLiteral("--angle"), 0, -90, 90);
    // The remainder keeps the sign of the angle in C++, so the test for non-zero covers both
    // sides: -35 gives 0 and passes, -33 gives -3 and is refused.
    if (angle % 5 != 0)
        args.fail(QStringLiteral("--angle must be a multiple of 5 from -90 to 90"));
    return angle;
}

} // namespace

int renderEllipse(const Args& args)
{
    EllipsePlotInput in;
    in.a = args.integer(QStringLiteral("--a"), 200, 1, 500);
    in.b = args.integer(QStringLiteral("--b"), 100, 1, 400);
    in.n = args.integer(QStringLiteral("--n"), 16, 1, 200);
    in.angle = angleOption(args);
    const std::vector<QPoint> probes = args.probes();
    const Args::Output out = args.output();
    const int times = args.bench();
    const ParticleRequest particles = particleRequest(args);
    in.circulation = circulationOption(args, in.a, in.b, in.angle);

    Canvas canvas;
    EllipsePlotter plotter;
    Picture picture = plotter.describe(in, out.smooth());
    paintClassic(picture, canvas);
    // Each click sees the picture as the clicks before it left it.
    const EllipseField field{in.a, in.b, attackRadians(in.angle), PlotStreamSpeed, in.circulation};
    for (const QPoint& p : probes) {
        double vx, vy;
        const bool drawn = ellipseProbe(canvas, picture, p.x(), p.y(), field, vx, vy);
        printProbe(p, drawn, vx, vy);
    }
    // Particles go on after the probes, so the probes read the picture without them. Picture and
    // canvas both get them, since writePicture takes both.
    if (particles.wanted)
        addParticles(particles, ParticleFlow::ellipse(in.a, in.b, in.n, in.angle, in.circulation), ParticleColour,
                     picture, canvas);
    // A second plotter, so the picture above keeps its streamlines; its
    // buffers are kept between drawings as in the window.
    EllipsePlotter again;
    // The first callback draws straight onto a canvas; the second builds the description with
    // smooth streamlines, whatever out.smooth() says.
    benchPicture(times, out, [&](Canvas& c) { again.draw(c, in); },
                 [&]() -> const Picture& { return again.describe(in, true); });
    return writePicture(picture, canvas, out);
}

int renderEllipsePressure(const Args& args)
{
    EllipsePressureInput in;
    in.a = args.integer(QStringLiteral("--a"), 200, 1, 500);
    in.b = args.integer(QStringLiteral("--b"), 100, 1, 400);
    in.angle = angleOption(args);
    in.pInf = args.integer(QStringLiteral("--p-inf"), 7, 1, 40);
    const Args::Output out = args.output();
    const int times = args.bench();
    in.circulation = circulationOption(args, in.a, in.b, in.angle);

    Canvas canvas;
    Picture picture;
    drawEllipsePressure(picture, in);
    paintClassic(picture, canvas);
    Picture again;
    benchPicture(times, out, [&](Canvas& c) { drawEllipsePressure(c, in); },
                 [&]() -> const Picture& {
                     // The same Picture serves run after run; without clearing it, each run would
                     // add its drawing to the one before.
                     again.clear();
                     drawEllipsePressure(again, in);
                     return again;
                 });
    return writePicture(picture, canvas, out);
}

int renderEllipseCp(const Args& args)
{
    const int a = args.integer(QStringLiteral("--a"), 200, 1, 500);
    const int b = args.integer(QStringLiteral("--b"), 100, 1, 400);
    const int angle = angleOption(args);
    const int points = args.integer(QStringLiteral("--points"), 360, 4, 100000);
    const QString path = args.csvOutput();
    // Refused before circulationOption runs, so a wrong call prints no circulation lines.
    if (args.has(QStringLiteral("--scale")) || args.has(QStringLiteral("--bench")))
        args.fail(QStringLiteral("writes numbers, no picture: --scale and --bench do not apply"));
    const double gamma = circulationOption(args, a, b, angle);

    QString error;
    if (!saveSurfaceCpCsv(path, ellipseSurfaceCp(a, b, angle, gamma, points), &error)) {
        // A failed write ends with status 1, which keeps it apart from the status 2 of a bad
        // option.
        std::fprintf(stderr, "vortan-render: cannot write %s: %s\n", qPrintable(path), qPrintable(error));
        return 1;
    }
    return 0;
}

} // namespace vortan::render
