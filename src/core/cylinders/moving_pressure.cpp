/*
 * Records the pressure picture of the paused moving body in a Picture: axes, outline, then a bar
 * at outline points, its length and colour taken from the flow speed there. The Canvas version
 * fills a temporary Picture and replays it with paintClassic.
 */
#include "cylinders/moving_pressure.h"
#include "surface/painters.h"

#include "ellipse/kernel.h"
#include "ellipse/pressure.h"
#include "surface/drawing.h"
#include "surface/numbers.h"

#include <cmath>

namespace vortan {

namespace {

constexpr double Pi = 3.14159265358979323846;
constexpr double PressureAtInfinity = 2;

EllipseField bodyField(const MovingFrame& f) { return EllipseField{f.a, f.b, 0, 5}; }

} // namespace

double movingPressureNumber(const MovingFrame& frame, double x, double y)
{
    constexpr double vInf2 = 25;
    double Vx, Vy;
    // At a focus or a circle's centre the velocity is undefined, so the stream's speed stands in
    // and the number is (0 / 2 + 2) / 2 = 1.
    const double v2 = EllipseVelocity(bodyField(frame), x, y, Vx, Vy) ? Vx * Vx + Vy * Vy : vInf2;
    return pressureNumber(vInf2, v2, PressureAtInfinity);
}

void drawMovingPressure(Canvas& canvas, const MovingFrame& frame)
{
    Picture picture;
    drawMovingPressure(picture, frame);
    paintClassic(picture, canvas);
}

void drawMovingPressure(Picture& picture, const MovingFrame& frame)
{
    clearSurface(picture, -1, -1, 1060, 1060);
    drawAxes(picture);
    const int a = frame.a, b = frame.b;
    // The loop divides by a, so a body without size leaves just the axes.
    if (a <= 0 || b <= 0)
        return;
    picture.setPen(picture.penColor(), 1);
    const int X0 = OriginX + frame.shift;
    picture.ellipse(X0 - a, OriginY - b, X0 + a, OriginY + b);

    // Before any direction is known: the outward normal at the front end.
    double theta = Pi;
    for (int i = -a; i <= a; ++i) {
        const double r = static_cast<double>(i) / a;
        const double Yc = b * std::sqrt(1 - r * r);
        // Arrows where i is even: one position in two, symmetric about the middle.
        const bool arrow = i % 2 == 0;
        for (int e : {1, -1}) {
            const double x = i, y = e * Yc;
            // theta goes in by reference and carries over: at i = -a, 0 and a it keeps its last
            // value, so the order of the loop matters.
            drawPressureBar(picture, X0, x, y, movingPressureNumber(frame, x, y), a, b, e, arrow, theta);
        }
    }

    drawFooter(picture, 260,
               {{10, footerTitle()},
                {130, "a = " + std::to_string(a)},
                {200, "b = " + std::to_string(b)}});
}

} // namespace vortan
