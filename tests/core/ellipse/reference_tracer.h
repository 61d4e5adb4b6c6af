#pragma once
// The streamlines traced the plain way: one at a time, in seed order, each
// segment drawn at once with moveTo/lineTo. The fast tracer must give the
// same picture.

#include "ellipse/kernel.h"
#include "ellipse/plot.h"
#include "ellipse/tracer.h"
#include "surface/canvas.h"
#include "surface/numbers.h"

#include <vector>

namespace vortan::test {

struct PlotPoint {
    double x, y;
};

struct ReferenceStreamline {
    int seed;
    int steps = 0;
    std::vector<PlotPoint> points;  // the seed and every point after a step, plot axes
};

// Traces and, when canvas is given, draws every streamline of the input.
inline std::vector<ReferenceStreamline> traceReference(const EllipsePlotInput& input, Canvas* canvas)
{
    const StreamlineSetup s = makeStreamlineSetup(input);
    std::vector<ReferenceStreamline> lines;
    if (canvas) {
        canvas->setPenColor(clRed);
        canvas->setPenWidth(2);
    }
    const double limit = s.circle ? 500 : 700;
    for (int i = 1 - 2 * s.n; i <= 2 * s.n; ++i) {
        if (i == s.skipped)
            continue;
        // Start in the tracing frame.
        double p, q;
        if (s.circle) {
            p = -799;
            q = 18 - s.d * i;
        } else if (s.angle == 0) {
            p = -700;
            q = s.d * i;
        } else {
            const int sign = s.sinA > 0 ? 1 : -1;
            p = -static_cast<double>(s.d * i) - 700 * s.ch;
            q = static_cast<double>(sign * s.d * i) - 700 * s.sh;
        }
        auto plot = [&s](double p, double q) {
            if (s.circle)
                return PlotPoint{p, q};
            return PlotPoint{p * s.ch + q * s.sh, -p * s.sh + q * s.ch};
        };
        ReferenceStreamline line;
        line.seed = i;
        line.points.push_back(plot(p, q));
        while (p > -1000 && p < 1000 && q > -1000 && q < 1000 && line.steps < MaxStreamlineSteps) {
            double u, v;
            if (s.circle) {
                circleVelocity(1, 0, s.a2, p, q, u, v);
                if (s.g != 0)
                    addCircleVortex(s.g, p, q, u, v);
            } else {
                double qr, qi, F, E, rootW;
                zOverRoot(p, q, s.c2, qr, qi, F, E, rootW);
                ellipseVelocityFromQ(s.cosA, s.sinA, s.G, s.H, qr, qi, u, v);
                if (s.g != 0)
                    addEllipseVortex(s.g, F, E, rootW, u, v);
            }
            const double np = p + 0.5 * u, nq = q + 0.5 * v;
            const PlotPoint from = plot(p, q), to = plot(np, nq);
            if (canvas && from.x > -limit && from.x < limit && from.y > -limit && from.y < limit) {
                canvas->moveTo(nearestPixelX(from.x), nearestPixelY(from.y));
                canvas->lineTo(nearestPixelX(to.x), nearestPixelY(to.y));
            }
            p = np;
            q = nq;
            line.points.push_back(to);
            ++line.steps;
            const double bq = s.circle ? s.a : s.b;
            const double ta = p / s.a, tb = q / bq;
            if (ta * ta + tb * tb <= 1 || u * u + v * v < 1e-5)
                break;
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

// The whole picture with the reference streamlines.
inline void drawReference(Canvas& canvas, const EllipsePlotInput& input)
{
    drawEllipseBackground(canvas, input);
    traceReference(input, &canvas);
    drawEllipseLabels(canvas, input);
}

} // namespace vortan::test
