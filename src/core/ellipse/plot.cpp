/*
 * Builds the streamline picture in layers: background, traced streamlines, stagnation rings when
 * there is circulation, then letters and footer. The layer functions record into a Picture, and
 * their Canvas versions replay a temporary one with paintClassic. EllipsePlotter keeps one tracer
 * and one Picture between calls, so each describe or draw replaces the previous result.
 */
#include "ellipse/plot.h"
#include "surface/painters.h"

#include "ellipse/circulation.h"
#include "ellipse/tracer.h"
#include "surface/drawing.h"
#include "surface/numbers.h"

#include <cmath>

namespace vortan {

struct EllipsePlotter::Impl {
    StreamlineTracer tracer;
    Picture picture;
};

EllipsePlotter::EllipsePlotter() : impl_(std::make_unique<Impl>()) {}
// Defaulted here, where Impl is complete, because unique_ptr needs the full type to delete it.
EllipsePlotter::~EllipsePlotter() = default;

StreamlineTracer& EllipsePlotter::tracer() { return impl_->tracer; }

void drawEllipseBackground(Picture& picture, const EllipsePlotInput& input)
{
    clearPlot(picture);
    drawAxes(picture);
    const StreamlineSetup s = makeStreamlineSetup(input);
    // The outline: a closed polyline of 4a + 2 points, turned into plot axes.
    picture.setPen(clBlue, 2);
    auto vertex = [&s](double xi, double eta) {
        const double x = xi * s.ch + eta * s.sh, y = -xi * s.sh + eta * s.ch;
        return nearestVertex(OriginX + x, OriginY - y);
    };
    picture.moveTo(vertex(-s.a, 0));
    // The first pass runs along the upper half from -a to a, the second back along the lower half,
    // so the line closes where it began. With a = 2, xi goes -2..2, then 2..-2; at both ends r is
    // exactly 1 or -1, so the root is 0 and never of a negative number.
    for (int side = 1; side >= -1; side -= 2) {
        for (int k = 0; k <= 2 * s.a; ++k) {
            const int xi = side > 0 ? k - s.a : s.a - k;
            const double r = static_cast<double>(xi) / s.a;
            const double eta = side * (s.b * std::sqrt(1 - r * r));
            picture.lineTo(vertex(xi, eta));
        }
    }
    picture.setPen(clRed, 2);
}

void drawEllipseLabels(Picture& picture, const EllipsePlotInput& input)
{
    const StreamlineSetup s = makeStreamlineSetup(input);
    // Letters appear just where the semi-axes lie along the plot axes; at 90 degrees either way
    // they trade places. At angle 0, a = 200 and b = 100 put "a" at (300, 305) and "b" at (405,
    // 243).
    if (s.angle == 0) {
        picture.textOut(400 - truncate(s.a / 2.0), 305, "a");
        picture.textOut(405, 300 - truncate(s.b / 2.0 + 7), "b");
    } else if (s.angle == 90 || s.angle == -90) {
        picture.textOut(400 - truncate(s.b / 2.0), 305, "b");
        picture.textOut(405, 300 - truncate(s.a / 2.0 + 7), "a");
    }
    const FooterText title{10, footerTitle()}, a{130, "a = " + std::to_string(s.a)},
        b{200, "b = " + std::to_string(s.b)}, n{270, "n = " + std::to_string(s.n)},
        angle{330, "A = " + std::to_string(s.angle)};
    if (input.circulation != 0)
        drawFooter(picture, 395, {title, a, b, n, angle, {395, circulationFooterText(input.circulation, input.kutta)}});
    else
        drawFooter(picture, 395, {title, a, b, n, angle});
}

void drawStagnationMarks(Picture& picture, const std::vector<OutlinePoint>& points)
{
    picture.setPen(clBlack, 2);
    for (const OutlinePoint& p : points) {
        const int X = nearestPixelX(p.x), Y = nearestPixelY(p.y);
        picture.ellipse(X - 5, Y - 5, X + 6, Y + 6);
    }
}

void drawEllipseBackground(Canvas& canvas, const EllipsePlotInput& input)
{
    Picture picture;
    drawEllipseBackground(picture, input);
    paintClassic(picture, canvas);
    // Sets the colour on the canvas itself after the replay, for streamlines drawn next.
    canvas.setPenColor(clRed);
}

void drawEllipseLabels(Canvas& canvas, const EllipsePlotInput& input)
{
    Picture picture;
    drawEllipseLabels(picture, input);
    paintClassic(picture, canvas);
}

Picture& EllipsePlotter::describe(const EllipsePlotInput& input, bool smooth)
{
    Picture& picture = impl_->picture;
    // The Picture is reused, so the last drawing must go first; references returned earlier now
    // show the new content.
    picture.clear();
    drawEllipseBackground(picture, input);
    StreamlineTracer& t = impl_->tracer;
    // Recording is chosen before trace runs, and the tracer is described only after it.
    t.setRecording(smooth);
    t.trace(makeStreamlineSetup(input));
    picture.setPen(clRed, 2);
    t.describe(picture);
    // Without circulation they sit where every course draws them; with it they move.
    if (input.circulation != 0)
        drawStagnationMarks(picture, stagnationPoints(input.a, input.b, input.angle, input.circulation));
    drawEllipseLabels(picture, input);
    return picture;
}

void EllipsePlotter::draw(Canvas& canvas, const EllipsePlotInput& input)
{
    paintClassic(describe(input, false), canvas);
}

} // namespace vortan
