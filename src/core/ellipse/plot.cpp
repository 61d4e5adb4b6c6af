#include "ellipse/plot.h"

#include "ellipse/circulation.h"
#include "ellipse/tracer.h"
#include "surface/drawing.h"
#include "surface/numbers.h"

#include <cmath>

namespace vortan {

struct EllipsePlotter::Impl {
    StreamlineTracer tracer;
};

EllipsePlotter::EllipsePlotter() : impl_(std::make_unique<Impl>()) {}
EllipsePlotter::~EllipsePlotter() = default;

StreamlineTracer& EllipsePlotter::tracer() { return impl_->tracer; }

void drawEllipseBackground(Canvas& canvas, const EllipsePlotInput& input)
{
    clearPlot(canvas);
    drawAxes(canvas);
    const StreamlineSetup s = makeStreamlineSetup(input);
    // The outline: a closed polyline of 4a + 2 points, turned into plot axes.
    canvas.setPenColor(clBlue);
    canvas.setPenWidth(2);
    auto pixel = [&s](double xi, double eta, int& X, int& Y) {
        const double x = xi * s.ch + eta * s.sh, y = -xi * s.sh + eta * s.ch;
        X = nearestPixelX(x);
        Y = nearestPixelY(y);
    };
    int X, Y;
    pixel(-s.a, 0, X, Y);
    canvas.moveTo(X, Y);
    for (int side = 1; side >= -1; side -= 2) {
        for (int k = 0; k <= 2 * s.a; ++k) {
            const int xi = side > 0 ? k - s.a : s.a - k;
            const double r = static_cast<double>(xi) / s.a;
            const double eta = side * (s.b * std::sqrt(1 - r * r));
            pixel(xi, eta, X, Y);
            canvas.lineTo(X, Y);
        }
    }
    canvas.setPenColor(clRed);
}

void drawEllipseLabels(Canvas& canvas, const EllipsePlotInput& input)
{
    const StreamlineSetup s = makeStreamlineSetup(input);
    if (s.angle == 0) {
        canvas.textOut(400 - truncate(s.a / 2.0), 305, QStringLiteral("a"));
        canvas.textOut(405, 300 - truncate(s.b / 2.0 + 7), QStringLiteral("b"));
    } else if (s.angle == 90 || s.angle == -90) {
        canvas.textOut(400 - truncate(s.b / 2.0), 305, QStringLiteral("b"));
        canvas.textOut(405, 300 - truncate(s.a / 2.0 + 7), QStringLiteral("a"));
    }
    drawFooter(canvas, 395,
               {{10, footerTitle()},
                {130, QStringLiteral("a = ") + QString::number(s.a)},
                {200, QStringLiteral("b = ") + QString::number(s.b)},
                {270, QStringLiteral("n = ") + QString::number(s.n)},
                {330, QStringLiteral("A = ") + QString::number(s.angle)}});
}

void drawStagnationMarks(Canvas& canvas, const std::vector<OutlinePoint>& points)
{
    canvas.setPenColor(clBlack);
    canvas.setPenWidth(2);
    for (const OutlinePoint& p : points) {
        const int X = nearestPixelX(p.x), Y = nearestPixelY(p.y);
        canvas.ellipse(X - 5, Y - 5, X + 6, Y + 6);
    }
}

void EllipsePlotter::draw(Canvas& canvas, const EllipsePlotInput& input)
{
    drawEllipseBackground(canvas, input);
    StreamlineTracer& t = impl_->tracer;
    t.trace(makeStreamlineSetup(input));
    canvas.setPenColor(clRed);
    canvas.setPenWidth(2);
    t.draw(canvas);
    // Without circulation they sit where every course draws them; with it they move.
    if (input.circulation != 0)
        drawStagnationMarks(canvas, stagnationPoints(input.a, input.b, input.angle, input.circulation));
    drawEllipseLabels(canvas, input);
}

} // namespace vortan
