/*
 * Turns a solved airfoil flow into pen strokes on a Picture. Outline points go through PlotFrame
 * to plot units and then through plotVertex to pixels, while traced streamlines arrive in plot
 * units already. The background layer clears the plot, so it has to come before the streamlines
 * and the footer, as describeAirfoil runs them. describeCirclePlane shares the streamline layer
 * but puts an exact flow in place of one that is not.
 */
#include "airfoil/picture.h"

#include "common/translate.h"
#include "surface/drawing.h"
#include "surface/numbers.h"

#include <cmath>
#include <cstdio>

namespace vortan::airfoil {

namespace {

constexpr double Pi = 3.14159265358979323846;

std::string printed(const char* format, double v)
{
    char text[32];
    std::snprintf(text, sizeof text, format, v);
    return text;
}

// At most four significant digits.
std::string number(double v) { return v == 0 ? "0" : printed("%.4g", v); }

// Plot y grows upwards and picture y downwards, hence the minus: the plot point (0, 10) lands 10
// above the origin's pixel.
Vertex plotVertex(Complex p) { return nearestVertex(OriginX + p.real(), OriginY - p.imag()); }

// A little beyond the picture, so that a line leaving it is drawn to the edge.
bool nearPicture(const Point& p)
{
    return p.x > -OriginX - 4 && p.x < OriginX + 4 && p.y > -OriginY - 4 && p.y < OriginY + 4;
}

} // namespace

std::string airfoilShapeText(const Shape& s)
{
    switch (s.kind()) {
    case ShapeKind::Joukowski:
        return withArguments(translate("Picture", "Joukowski %1, %2"), {number(s.mu().real()), number(s.mu().imag())});
    case ShapeKind::KarmanTrefftz:
        // The angle is recovered from the exponent 2 - tau / 180: 1.95 gives 180 * 0.05 = 9
        // degrees.
        return withArguments(translate("Picture", "Karman-Trefftz %1, %2, %3\u00b0"),
                             {number(s.mu().real()), number(s.mu().imag()), number(180 * (2 - s.exponent()))});
    case ShapeKind::Naca: return "NACA " + s.digits();
    case ShapeKind::Coordinates: return s.name();
    }
    return {};
}

std::string airfoilMethodText(const AirfoilFlow& flow)
{
    if (flow.method() == Method::Exact)
        return translate("Picture", "exact");
    return withArguments(translate("Picture", "panels: %1"), {std::to_string(flow.panels())});
}

void drawAirfoilBackground(Picture& picture, const AirfoilFlow& flow)
{
    clearPlot(picture);
    drawAxes(picture);
    const PlotFrame f = PlotFrame::of(flow);
    const Shape& s = flow.shape();
    picture.setPen(clBlue, 2);
    // Fine enough that no chord of the outline is off by a tenth of a pixel.
    constexpr int Points = 1440;
    picture.moveTo(plotVertex(f.toPlot(s.point(0))));
    for (int k = 1; k <= Points; ++k)
        picture.lineTo(plotVertex(f.toPlot(s.point(double(k) / Points))));
    // point(1) ends on the lower side of an open trailing edge, so one more stroke back to
    // point(0) closes the outline.
    if (s.openTrailingEdge())
        picture.lineTo(plotVertex(f.toPlot(s.point(0))));
    picture.setPen(clRed, 2);
}

void drawAirfoilStreamlines(Picture& picture, const Streamlines& lines)
{
    picture.setPen(clRed, 2);
    for (const std::vector<Point>& line : lines.lines) {
        bool open = false;
        Vertex last{};
        for (std::size_t i = 0; i < line.size(); ++i) {
            const Point& p = line[i];
            // A point off the picture is kept when a neighbour is near, so the segment that
            // crosses the border is still drawn.
            const bool near = nearPicture(p) || (i + 1 < line.size() && nearPicture(line[i + 1])) ||
                              (i > 0 && nearPicture(line[i - 1]));
            if (!near) {
                open = false;
                continue;
            }
            const Vertex v = plotVertex(Complex(p.x, p.y));
            // After a break the pen has to move first, or a stroke would join two separate visible
            // pieces.
            if (!open) {
                picture.moveTo(v);
                open = true;
            } else if (v.X != last.X || v.Y != last.Y || i + 1 == line.size()) {
                picture.lineTo(v);
            } else {
                // Same pixel as the last vertex: nothing to add. The line's final point is drawn
                // even then.
                continue;
            }
            last = v;
        }
    }
}

void drawAirfoilFooter(Picture& picture, const AirfoilFlow& flow)
{
    drawFooter(picture, 790,
               {{10, footerTitle()},
                {130, airfoilShapeText(flow.shape())},
                {390, "\u03b1 = " + number(flow.alphaDegrees()) + "\u00b0"},
                {480, airfoilMethodText(flow)},
                {610, "cl = " + printed("%.4f", flow.cl())}});
}

Streamlines describeAirfoil(Picture& picture, const AirfoilFlow& flow, int n)
{
    picture.clear();
    drawAirfoilBackground(picture, flow);
    Streamlines lines = traceStreamlines(flow, n);
    drawAirfoilStreamlines(picture, lines);
    drawAirfoilFooter(picture, flow);
    return lines;
}

Streamlines describeCirclePlane(Picture& picture, const AirfoilFlow& flow, int n)
{
    picture.clear();
    clearPlot(picture);
    const Shape& s = flow.shape();
    // The plot is cleared by now, so a section without a circle leaves it empty and gives back no
    // lines.
    if (!s.conformal())
        return {};
    drawAxes(picture);
    const PlotFrame f = PlotFrame::of(flow);
    picture.setPen(clBlue, 2);
    constexpr int Points = 720;
    for (int k = 0; k <= Points; ++k) {
        // The start angle is that of zeta = 1, the trailing edge's image; k = Points completes the
        // turn and closes the circle.
        const Complex zeta = s.mu() + std::polar(s.radius(), s.thetaTe() + 2 * Pi * k / Points);
        const Vertex v = plotVertex(f.toPlot(zeta));
        if (k == 0)
            picture.moveTo(v);
        else
            picture.lineTo(v);
    }
    // The lines are the exact flow's, whichever method the picture beside it has.
    std::shared_ptr<const AirfoilFlow> exact;
    // Solved again for the same shape and angle; `exact` stays null for a flow that is exact
    // already, and otherwise keeps the new one alive through the tracing.
    if (!flow.exact())
        exact = makeFlow({flow.shapePtr(), flow.alphaDegrees(), Method::Exact, DefaultPanels}).flow;
    Streamlines lines = traceStreamlines(exact ? *exact : flow, n);
    Streamlines circle;
    circle.lines = lines.circleLines;
    drawAirfoilStreamlines(picture, circle);
    return lines;
}

} // namespace vortan::airfoil
