/*
 * Draws the fixed and the moving cylinder frame by walking streamlines in small straight steps
 * round an ellipse. Both routines take velocities from the shared ellipse kernel in body-centred
 * coordinates and convert to pixels only when drawing. The order matters: clear, axes and outline
 * come first, so the red lines lie over them.
 */
#include "reference.h"

#include "ellipse/kernel.h"
#include "surface/drawing.h"
#include "surface/numbers.h"

#include <cmath>

namespace vortan::test {

void referenceFixedFrame(Canvas& canvas, const FixedFrame& frame)
{
    const int a = frame.a, b = frame.b;
    clearPlot(canvas);
    drawAxes(canvas);
    canvas.setPenColor(clBlue);
    canvas.setPenWidth(2);
    canvas.ellipse(400 - b, 300 - a, 400 + b, 300 + a);
    canvas.setPenColor(clRed);

    const double U = 5.0;
    const EllipseCoefficients k = ellipseCoefficients(a, b);
    for (int i = -10; i <= 11; ++i) {
        if (i == 0)
            continue;
        // Seeds start 500 left of centre, outside the 400 drawn, so lines enter at the picture's
        // edge.
        double x = 32 * i, y = -500;
        while (-800 < x && x < 800 && -800 < y && y < 0) {
            double qr, qi;
            zOverRoot(x, y, k.c2, qr, qi);
            const double vx = U * k.G * qi;
            const double vy = U * (k.H + k.G * qr);
            const double x1 = x + 0.05 * vx, y1 = y + 0.05 * vy;
            // A quarter turn from flow to plot axes: the seed (32, -500) becomes (-500, -32).
            const double px = y, py = -x, px1 = y1, py1 = -x1;
            if (-400 < px && px < 0 && -300 < py && py < 300) {
                canvas.moveTo(roundNearest(400 + px), roundNearest(300 - py));
                canvas.lineTo(roundNearest(400 + px1), roundNearest(300 - py1));
                // Only the left half is traced; the right is its mirror, so px = -300 draws at
                // columns 100 and 700.
                canvas.moveTo(roundNearest(400 - px), roundNearest(300 - py));
                canvas.lineTo(roundNearest(400 - px1), roundNearest(300 - py1));
            }
            x = x1;
            y = y1;
            // 801 fails the loop condition, ending the line after its last segment is drawn.
            if ((x / a) * (x / a) + (y / b) * (y / b) <= 1)
                x = 801;
            if (vx * vx + vy * vy < 1e-5)
                x = 801;
        }
    }
    drawFooter(canvas, 270,
               {{10, footerTitle()},
                {130, "a = " + std::to_string(a)},
                {200, "b = " + std::to_string(b)}});
}

void referenceMovingFrame(Canvas& canvas, const MovingFrame& frame)
{
    const int a = frame.a, b = frame.b, s = frame.shift;
    clearPlot(canvas);
    drawAxes(canvas);
    canvas.setPenColor(clBlue);
    canvas.setPenWidth(1);
    canvas.ellipse(400 + s - a, 300 - b, 400 + s + a, 300 + b);
    canvas.setPenColor(clRed);
    canvas.setPenWidth(1);

    const double U = 1.0;
    const EllipseCoefficients k = ellipseCoefficients(a, b);
    for (int j = 1; j <= 2; ++j) {
        for (int i = 1; i <= 7; ++i) {
            // Seeds sit on the outline's left half; a = 107 gives x from -13.375 to -93.625.
            double x = -(a / 8.0) * i;
            double y = b * std::sqrt(1 - (std::abs(x) / a) * (std::abs(x) / a));
            if (j == 2)
                y = -y;
            while (-800 < x && x < 800 && -800 < y && y < 800) {
                double qr, qi;
                zOverRoot(x, y, k.c2, qr, qi);
                // Taking U away leaves the fluid at rest far from the body.
                const double vx = U * (k.G + k.H * qr) - U;
                const double vy = -U * k.H * qi;
                const double x1 = x + 0.5 * vx, y1 = y + 0.5 * vy;
                if (-500 < x && x < 500 && -400 < y && y < 400) {
                    canvas.moveTo(roundNearest(400 + s + x), roundNearest(300 - y));
                    canvas.lineTo(roundNearest(400 + s + x1), roundNearest(300 - y1));
                }
                x = x1;
                y = y1;
                if ((x / a) * (x / a) + (y / b) * (y / b) <= 1)
                    x = 801;
                // Speeds below about 0.003 end the line, which would otherwise creep on almost
                // without moving.
                if (vx * vx + vy * vy < 1e-5)
                    x = 801;
            }
        }
    }
}

} // namespace vortan::test
