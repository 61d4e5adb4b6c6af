#include "render/cli.h"

#include "ellipse/plot.h"
#include "ellipse/pressure.h"
#include "ellipse/probe.h"

#include <cstdio>

namespace vortan::render {

int renderEllipse(const Args& args)
{
    EllipsePlotInput in;
    in.a = args.integer(QStringLiteral("--a"), 200, 1, 500);
    in.b = args.integer(QStringLiteral("--b"), 100, 1, 400);
    in.n = args.integer(QStringLiteral("--n"), 16, 1, 200);
    in.angle = args.integer(QStringLiteral("--angle"), 0, -90, 90);
    if (in.angle % 5 != 0) {
        std::fprintf(stderr, "vortan-render ellipse: --angle must be a multiple of 5 from -90 to 90\n");
        return BadUsage;
    }
    const std::vector<QPoint> probes = args.probes();
    const Args::Output out = args.output();
    const int times = args.bench();

    Canvas canvas;
    EllipsePlotter plotter;
    Picture picture = plotter.describe(in, out.smooth());
    paintClassic(picture, canvas);
    // Each click sees the picture as the clicks before it left it.
    const EllipseField field{in.a, in.b, attackRadians(in.angle), 5};
    for (const QPoint& p : probes) {
        double vx, vy;
        const bool drawn = ellipseProbe(canvas, picture, p.x(), p.y(), field, vx, vy);
        printProbe(p, drawn, vx, vy);
    }
    // A second plotter, so the picture above keeps its streamlines; its
    // buffers are kept between drawings as in the window.
    EllipsePlotter again;
    benchPicture(times, out, [&](Canvas& c) { again.draw(c, in); },
                 [&]() -> const Picture& { return again.describe(in, true); });
    return writePicture(picture, canvas, out);
}

int renderEllipsePressure(const Args& args)
{
    EllipsePressureInput in;
    in.a = args.integer(QStringLiteral("--a"), 200, 1, 500);
    in.b = args.integer(QStringLiteral("--b"), 100, 1, 400);
    in.angle = args.integer(QStringLiteral("--angle"), 0, -90, 90);
    in.pInf = args.integer(QStringLiteral("--p-inf"), 7, 1, 40);
    if (in.angle % 5 != 0 || !pressureAngleSupported(in.angle / 5)) {
        std::fprintf(stderr, "vortan-render ellipse-pressure: --angle must be -90, 0 or 90\n");
        return BadUsage;
    }
    const Args::Output out = args.output();
    const int times = args.bench();

    Canvas canvas;
    Picture picture;
    drawEllipsePressure(picture, in);
    paintClassic(picture, canvas);
    Picture again;
    benchPicture(times, out, [&](Canvas& c) { drawEllipsePressure(c, in); },
                 [&]() -> const Picture& {
                     again.clear();
                     drawEllipsePressure(again, in);
                     return again;
                 });
    return writePicture(picture, canvas, out);
}

} // namespace vortan::render
