#include "surface/drawing.h"

namespace vortan {

void clearSurface(Canvas& canvas, int X1, int Y1, int X2, int Y2)
{
    canvas.rectangle(X1, Y1, X2, Y2);
}

void drawAxes(Canvas& canvas)
{
    canvas.setPenColor(clBlack);
    canvas.setPenWidth(1);
    canvas.moveTo(400, 0);
    canvas.lineTo(400, 600);
    canvas.moveTo(0, 300);
    canvas.lineTo(800, 300);
}

void drawFooter(Canvas& canvas, int boxWidth, std::initializer_list<FooterText> texts)
{
    canvas.setPenColor(clBlack);
    canvas.setPenWidth(1);
    canvas.rectangle(0, 570, boxWidth, 600);
    canvas.textOutRow(573, texts.begin(), texts.size());
}

QString footerTitle() { return QStringLiteral("Параметры : "); }

} // namespace vortan

#include "surface/numbers.h"

#include <cmath>

namespace vortan {

void drawVelocityArrow(Canvas& canvas, int X, int Y, double vx, double vy, double pixelsPerUnit)
{
    constexpr double Pi = 3.14159265358979323846;
    constexpr double HeadHalfAngle = Pi / 10;
    constexpr double HeadLength = 12;
    canvas.setPenColor(clGreen);
    canvas.setPenWidth(2);
    const int hx = truncate(pixelsPerUnit * vx);
    const int hy = truncate(pixelsPerUnit * vy);
    const int tipX = X + hx, tipY = Y - hy;
    auto segment = [&canvas](int x0, int y0, int x1, int y1) {
        canvas.moveTo(x0, y0);
        canvas.lineTo(x1, y1);
    };
    segment(X, Y, tipX, Y);
    segment(X, Y, X, tipY);
    segment(X, Y, tipX, tipY);
    const double theta = std::atan2(vy, vx);
    for (double side : {HeadHalfAngle, -HeadHalfAngle})
        segment(tipX, tipY, tipX - truncate(HeadLength * std::cos(theta + side)),
                tipY + truncate(HeadLength * std::sin(theta + side)));
}

} // namespace vortan
