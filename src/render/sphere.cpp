#include "render/cli.h"

#include "sphere/stokes.h"

namespace vortan::render {

int renderSphere(const Args& args)
{
    SphereInput in;
    in.radius = args.integer(QStringLiteral("--radius"), 100, 50, 200);
    in.speed = args.integer(QStringLiteral("--speed"), 1, 1, 100);
    in.fluid = args.integer(QStringLiteral("--fluid"), 1, 1, 4);
    in.p0 = args.integer(QStringLiteral("--p0"), 1, 1, 10);
    const std::vector<QPoint> probes = args.probes();
    const QString path = args.output();
    const int times = args.bench();

    Canvas canvas;
    drawSphere(canvas, in);
    // The window's probe: every click runs against the picture as it is by then.
    for (const QPoint& at : probes) {
        double vx = 0, vy = 0;
        const bool drawn = sphereProbe(canvas, at.x(), at.y(), in.radius, &vx, &vy);
        printProbe(at, drawn, vx, vy);
    }
    if (times > 0) {
        Canvas scratch;
        runBench(times, [&] { drawSphere(scratch, in); });
    }
    return writePicture(canvas, path);
}

} // namespace vortan::render
