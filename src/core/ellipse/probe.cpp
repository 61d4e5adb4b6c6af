/*
 * Turns a click on a drawn streamline into the velocity there: the pixel goes to plot axes, then
 * to the ellipse's own axes, where the body test and the velocity formula work.
 */
#include "ellipse/probe.h"
#include "surface/painters.h"

#include "surface/drawing.h"
#include "surface/numbers.h"

#include <cmath>

namespace vortan {

bool ellipseProbe(Canvas& canvas, int X, int Y, const EllipseField& field, double& vx, double& vy)
{
    Picture arrow;
    return ellipseProbe(canvas, arrow, X, Y, field, vx, vy);
}

bool ellipseProbe(Canvas& canvas, Picture& picture, int X, int Y, const EllipseField& field, double& vx, double& vy)
{
    vx = vy = 0;
    if (canvas.pixel(X, Y) != clRed || field.a <= 0 || field.b <= 0)
        return false;
    double xi, eta;
    plotToEllipseAxes(field.alpha, plotX(X), plotY(Y), xi, eta);
    // Inside the body the formula is no flow at all (and holds the foci).
    const double ra = xi / field.a, rb = eta / field.b;
    if (ra * ra + rb * rb < 1)
        return false;
    double Vx, Vy;
    if (!EllipseVelocity(field, xi, eta, Vx, Vy))
        return false;
    vx = Vx;
    vy = Vy;
    // The picture may already hold shapes, so its size before the arrow marks where painting
    // starts and the canvas gets only the new one.
    const std::size_t from = picture.size();
    drawVelocityArrow(picture, X, Y, vx, vy, 10);
    paintClassic(picture, canvas, from);
    return true;
}

} // namespace vortan
