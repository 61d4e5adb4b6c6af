/*
 * Draws one flow picture from the command line: the options fill a SphereInput, a description is
 * built from it and painted on a canvas, and both then go through the probes, the optional
 * particles and writePicture. The steps share these two objects, so their order decides what each
 * one finds there.
 */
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
    const Args::Output out = args.output();
    const int times = args.bench();
    const ParticleRequest particles = particleRequest(args);

    Canvas canvas;
    Picture picture;
    describeSphere(picture, in, out.smooth());
    paintClassic(picture, canvas);
    // The window's probe: every click runs against the picture as it is by then.
    for (const QPoint& at : probes) {
        double vx = 0, vy = 0;
        const bool drawn = sphereProbe(canvas, picture, at.x(), at.y(), in.radius, &vx, &vy);
        printProbe(at, drawn, vx, vy);
    }
    if (particles.wanted)
        addParticles(particles, ParticleFlow::sphere(in.radius), ParticleColour, picture, canvas);
    // Kept apart from picture, so that the bench's repeated descriptions leave alone the one still
    // to be written.
    Picture again;
    benchPicture(times, out, [&](Canvas& c) { drawSphere(c, in); },
                 [&]() -> const Picture& {
                     again.clear();
                     describeSphere(again, in, true);
                     return again;
                 });
    return writePicture(picture, canvas, out);
}

} // namespace vortan::render
