#include "ellipse/pressure.h"
#include "surface/painters.h"

#include "ellipse/circulation.h"
#include "surface/drawing.h"
#include "surface/numbers.h"

#include <cmath>
#include <cstdlib>

namespace vortan {

namespace {
constexpr double Pi = 3.14159265358979323846;
}

double surfaceNormalAngle(double x, double s, double o, double p, double previousTheta)
{
    const double q = 1 - x * x / (s * s);
    // q < 0 happens just past the side ends of a thin ellipse turned by a
    // hair less than a right angle.
    if (!(q > 0) || x == 0 || p == 0)
        return previousTheta;
    const double slope = -o * x / (s * s * std::sqrt(q));
    return p > 0 ? std::atan(slope) + Pi / 2 : std::atan(slope) - Pi / 2;
}

void drawPressureBar(Picture& picture, int X0, double x, double y, double p, double s, double o, int e, bool bar,
                     double& theta)
{
    if (p < 0)
        picture.setPen(clGreen, picture.penWidth());
    else if (p > 0)
        picture.setPen(clRed, picture.penWidth());
    // Offsets from the body's centre are truncated toward zero: the smooth
    // line runs half a pixel nearer the centre, through the middle of the classic pixels.
    auto vertex = [X0](double dx, double dy) {
        auto mid = [](double d) { return d > 0 ? d - 0.5 : d < 0 ? d + 0.5 : 0.0; };
        return Vertex{X0 + mid(dx), OriginY - mid(dy), X0 + truncate(dx), OriginY - truncate(dy)};
    };
    picture.moveTo(vertex(x, y));
    theta = surfaceNormalAngle(x, s, o, p, theta);
    const double length = 5 * std::abs(p);
    if (bar)
        picture.lineTo(vertex(x + length * std::cos(theta), y + e * length * std::sin(theta)));
}

bool drawEllipsePressure(Canvas& canvas, const EllipsePressureInput& input)
{
    Picture picture;
    if (!drawEllipsePressure(picture, input))
        return false;
    paintClassic(picture, canvas);
    return true;
}

bool drawEllipsePressure(Picture& picture, const EllipsePressureInput& input)
{
    const int a = std::abs(input.a), b = std::abs(input.b);
    if (a == 0 || b == 0 || std::abs(input.angle) > 90)
        return false;
    clearSurface(picture, -1, -1, 1060, 1060);
    drawAxes(picture);
    // Turned as the streamline plot turns it, so that both pictures of one
    // setting show the body alike.
    const double alpha = attackRadians(input.angle);
    const EllipseField field{a, b, alpha, PlotStreamSpeed, input.circulation};
    const double vInf2 = PlotStreamSpeed * PlotStreamSpeed;

    if (input.angle == 0) {
        picture.textOut(400 - truncate(a / 2.0), 305, "a");
        picture.textOut(405, 300 - truncate(b / 2.0 + 7), "b");
    } else if (input.angle == 90 || input.angle == -90) {
        picture.textOut(400 - truncate(b / 2.0), 305, "b");
        picture.textOut(405, 300 - truncate(a / 2.0 + 7), "a");
    }

    double startX, startY;
    ellipseToPlotAxes(alpha, -a, 0, startX, startY);
    double prevX[2] = {startX, startX}, prevY[2] = {startY, startY};
    // The outward normal (xi / a^2, eta / b^2) turned into plot axes.
    double nc, ns;
    ellipseToPlotAxes(alpha, 1, 0, nc, ns);
    // Bar ends are truncated toward zero from the centre: the smooth line
    // runs through the middle of the classic pixels.
    auto barVertex = [](double dx, double dy) {
        auto mid = [](double d) { return d > 0 ? d - 0.5 : d < 0 ? d + 0.5 : 0.0; };
        return Vertex{OriginX + mid(dx), OriginY - mid(dy), OriginX + truncate(dx), OriginY - truncate(dy)};
    };
    picture.setPen(picture.penColor(), 1);

    for (int i = -a; i <= a; ++i) {
        const double r = static_cast<double>(i) / a;
        const double Yc = b * std::sqrt(1 - r * r);
        // Bars where i is a multiple of three: symmetric about the middle.
        const bool bar = i % 3 == 0;
        for (int half = 0; half < 2; ++half) {
            const double xi = i, eta = half == 0 ? Yc : -Yc;
            double x, y;
            ellipseToPlotAxes(alpha, xi, eta, x, y);

            double Vx, Vy;
            // The surface holds no focus; were the field undefined there, the point would read as the stream.
            const double v2 = EllipseVelocity(field, xi, eta, Vx, Vy) ? Vx * Vx + Vy * Vy : vInf2;
            const double p = pressureNumber(vInf2, v2, input.pInf);

            picture.setPen(clBlue, 1);
            picture.moveTo(nearestVertex(OriginX + prevX[half], OriginY - prevY[half]));
            picture.lineTo(nearestVertex(OriginX + x, OriginY - y));
            prevX[half] = x;
            prevY[half] = y;

            if (p < 0)
                picture.setPen(clGreen, 1);
            else if (p > 0)
                picture.setPen(clRed, 1);
            if (!bar)
                continue;
            const double mx = xi / (static_cast<double>(a) * a), my = eta / (static_cast<double>(b) * b);
            const double m = std::sqrt(mx * mx + my * my);
            // Positive pressure outward, negative inward: 5 pixels per unit.
            const double length = 5 * p / m;
            const double dx = (mx * nc - my * ns) * length, dy = (mx * ns + my * nc) * length;
            picture.moveTo(barVertex(x, y));
            picture.lineTo(barVertex(x + dx, y + dy));
        }
    }

    const FooterText title{10, footerTitle()}, sa{130, "a = " + std::to_string(a)},
        sb{200, "b = " + std::to_string(b)}, p0{270, "Po"},
        p1{292, "o = " + std::to_string(input.pInf)}, angle{350, "A = " + std::to_string(input.angle)};
    if (input.circulation != 0)
        drawFooter(picture, 430,
                   {title, sa, sb, p0, p1, angle, {430, circulationFooterText(input.circulation, input.kutta)}});
    else
        drawFooter(picture, 430, {title, sa, sb, p0, p1, angle});
    return true;
}

} // namespace vortan
