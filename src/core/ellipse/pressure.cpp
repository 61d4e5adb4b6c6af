#include "ellipse/pressure.h"

#include "surface/drawing.h"
#include "surface/numbers.h"

#include <cmath>
#include <cstdlib>

namespace vortan {

namespace {
constexpr double Pi = 3.14159265358979323846;
}

bool pressureAngleSupported(int trackBarPosition)
{
    return trackBarPosition == 0 || trackBarPosition == 18 || trackBarPosition == -18;
}

QString pressureAngleMessage()
{
    return QStringLiteral("Вывод распределения давлений работает только для случая A = -90 0 90 градусов");
}

double referenceSpeedSquared(const EllipseField& field)
{
    constexpr double x = -400, y = 0;
    const double ra = x / field.a, rb = y / field.b;
    double Vx, Vy;
    // On the outline the point is a stagnation point, no picture of the far stream.
    if (ra * ra + rb * rb <= 1 || !EllipseVelocity(field, x, y, Vx, Vy))
        return field.speed * field.speed;
    return Vx * Vx + Vy * Vy;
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
    if (input.angle % 5 != 0 || !pressureAngleSupported(input.angle / 5))
        return false;
    const int a = std::abs(input.a), b = std::abs(input.b);
    if (a == 0 || b == 0)
        return false;
    clearSurface(picture, -1, -1, 1060, 1060);
    drawAxes(picture);
    // A = 90 and A = -90 give one picture: the turn uses |cos|, |sin|, and the
    // flow is taken at |alpha|, the angle the outline is drawn at.
    const double alpha = std::abs(attackRadians(input.angle));
    const double ca = std::cos(alpha), sa = std::sin(alpha);
    const double norm = std::sqrt(ca * ca + sa * sa);
    const double c = ca / norm, s = sa / norm;
    const bool horizontal = ca > sa;
    const EllipseField field{a, b, alpha, 5};
    const double v0sq = referenceSpeedSquared(field);

    if (input.angle == 0) {
        picture.textOut(400 - truncate(a / 2.0), 305, QStringLiteral("a"));
        picture.textOut(405, 300 - truncate(b / 2.0 + 7), QStringLiteral("b"));
    } else {
        picture.textOut(400 - truncate(b / 2.0), 305, QStringLiteral("b"));
        picture.textOut(405, 300 - truncate(a / 2.0 + 7), QStringLiteral("a"));
    }

    // The semi-axis along x of the drawing and the one across it.
    const double sAxis = horizontal ? a : b, oAxis = horizontal ? b : a;
    const double startX = roundNearest(-a * c), startY = roundNearest(a * s);
    double prevX[2] = {startX, startX}, prevY[2] = {startY, startY};
    // Before any direction is known: the outward normal at the front end.
    double theta = Pi;
    picture.setPen(picture.penColor(), 1);

    for (int i = -a; i <= a; ++i) {
        const double r = static_cast<double>(i) / a;
        const double Yc = b * std::sqrt(1 - r * r);
        // Bars where i is a multiple of three: symmetric about the middle.
        const bool bar = i % 3 == 0;
        for (int half = 0; half < 2; ++half) {
            // The surface point in ellipse axes, then turned into the drawing.
            const double xi = i, eta = half == 0 ? Yc : -Yc;
            const double x = half == 0 ? Yc * s + xi * c : xi * c - Yc * s;
            const double y = half == 0 ? -xi * s + Yc * c : -Yc * c - xi * s;

            double Vx, Vy;
            const double v2 = EllipseVelocity(field, xi, eta, Vx, Vy) ? Vx * Vx + Vy * Vy : v0sq;
            const double p = pressureNumber(v0sq, v2, input.pInf);

            picture.setPen(clBlue, 1);
            picture.moveTo(nearestVertex(OriginX + prevX[half], OriginY - prevY[half]));
            picture.lineTo(nearestVertex(OriginX + x, OriginY - y));

            // e mirrors the upper half's normal onto the lower half; the side
            // ends of the upright ellipse have no upper or lower half.
            const int e = horizontal ? (half == 0 ? 1 : -1) : (i < 0 ? 1 : i > 0 ? -1 : 0);
            drawPressureBar(picture, OriginX, x, y, p, sAxis, oAxis, e, bar && e != 0, theta);
            prevX[half] = x;
            prevY[half] = y;
        }
    }

    drawFooter(picture, 430,
               {{10, footerTitle()},
                {130, QStringLiteral("a = %1").arg(a)},
                {200, QStringLiteral("b = %1").arg(b)},
                {270, QStringLiteral("Po")},
                {292, QStringLiteral("o = %1").arg(input.pInf)},
                {350, QStringLiteral("A = %1").arg(input.angle)}});
    return true;
}

} // namespace vortan
