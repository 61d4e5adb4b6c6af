/*
 * Draws a flow's speed or pressure in colour, its flow net and a colour bar into a picture that
 * already holds the streamlines. The state's model decides which field flow it becomes, and a
 * model without one leaves the picture alone. Raster and net are built in a separate picture and
 * slipped in beneath the streamlines. Only then is the bar placed, because its position is chosen
 * by scoring what each candidate box would cover in the picture as it stands.
 */
#include "flows/field_picture.h"

#include "common/translate.h"
#include "cylinders/animation.h"
#include "ellipse/circulation.h"
#include "flows/models.h"
#include "sphere/numbers.h"
#include "surface/canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>

namespace vortan::flows {

namespace {

// Models are told apart by address, not by key, so a copy of a model would match nothing. The
// state must have a model, since model() dereferences its pointer.
bool is(const FlowState& state, const FlowModel& which) { return &state.model() == &which; }

constexpr TColor PsiColour = 0x404040;   // dark grey
constexpr TColor PhiColour = 0xC06020;   // blue (red in the low byte)
constexpr double DashOn = 6, DashOff = 4;

// Picture pixels of a run of net points: the classic pixel is the nearest.
void addLine(Picture& p, const std::vector<PointF>& line)
{
    // The line must hold at least one point; a single point only moves the pen.
    p.moveTo(nearestVertex(line[0].x(), line[0].y()));
    for (std::size_t k = 1; k < line.size(); ++k)
        p.lineTo(nearestVertex(line[k].x(), line[k].y()));
}

// A dashed line as its dashes, by length along it.
void addDashed(Picture& p, const std::vector<PointF>& line)
{
    // Holds the points of the dash being drawn. Net points passed on the way are kept too, so a
    // dash follows the bends of the line instead of cutting across them.
    std::vector<PointF> dash;
    bool on = true;
    double left = DashOn;
    PointF at = line[0];
    dash.push_back(at);
    for (std::size_t k = 1; k < line.size(); ++k) {
        const PointF to = line[k];
        double dx = to.x() - at.x(), dy = to.y() - at.y();
        double len = std::sqrt(dx * dx + dy * dy);
        // Cuts the segment wherever a dash or gap ends inside it. A first segment 20 long gives a
        // dash over 0 to 6, a gap to 10 and a dash to 16; the 4 that remain are not more than the
        // gap's 4, so the loop stops there.
        while (len > left) {
            const double t = left / len;
            at = PointF(at.x() + dx * t, at.y() + dy * t);
            if (on) {
                dash.push_back(at);
                if (dash.size() >= 2)
                    addLine(p, dash);
                dash.clear();
            } else {
                // A gap has just ended, so its end point starts the next dash.
                dash.assign(1, at);
            }
            on = !on;
            dx = to.x() - at.x();
            dy = to.y() - at.y();
            len = std::sqrt(dx * dx + dy * dy);
            left = on ? DashOn : DashOff;
        }
        // What is left of the dash or gap carries over to the next segment. Without this the
        // pattern would restart at every net point, and segments shorter than a dash would come
        // out solid.
        left -= len;
        at = to;
        if (on)
            dash.push_back(at);
    }
    // The line may end in mid-dash; that shorter piece is still drawn.
    if (on && dash.size() >= 2)
        addLine(p, dash);
}

std::string shortNumber(double v)
{
    // Rounding can leave a tiny residue where a tick should be zero; it would otherwise print as
    // something like -1e-17.
    if (std::abs(v) < 1e-12)
        v = 0;
    char text[32];
    std::snprintf(text, sizeof text, "%.3g", v);
    return text;
}

// How much of the picture a box would hide: the body under it weighs most,
// then texts, then the field where its speed differs from that far away,
// then the points of lines.
double hidden(const Picture& picture, const FieldFlow& flow, const Rect& box)
{
    // Lower is better. Each sample on the body costs 1000, as much as 50 field samples at their
    // cap of 20, so the box gives up open field before it covers the body.
    double score = 0, far = 1;
    fieldValue(flow, FieldQuantity::Speed, 1e5, 1e5, far);  // 0 where the fluid far away rests
    for (int Y = box.top(); Y <= box.bottom(); Y += 4)
        for (int X = box.left(); X <= box.right(); X += 4) {
            // The field is sampled every 4 pixels. Pixel (400, 300) is the field's origin and its
            // y axis points up, hence 300 - Y.
            double v;
            if (!fieldValue(flow, FieldQuantity::Speed, X - 400.0, 300.0 - Y, v))
                score += 1000;
            else
                score += 20 * std::min(1.0, std::abs(v - far));
        }
    auto inBox = [&](int X, int Y) { return X >= box.left() && X <= box.right() && Y >= box.top() && Y <= box.bottom(); };
    // A net's lines are points every few pixels all over: they weigh little.
    for (const Vertex& v : picture.vertices())
        score += inBox(v.X, v.Y) ? 0.05 : 0;
    for (const Picture::Item& it : picture.items()) {
        if (it.kind == Picture::Kind::Segments)
            for (std::size_t k = 0; k < it.count; ++k)
                score += inBox(it.segments[k].x0, it.segments[k].y0) ? 0.05 : 0;
        if (it.kind == Picture::Kind::Text || it.kind == Picture::Kind::Rectangle) {
            // A rectangle starting at or beyond the top left corner is taken as the background
            // clear. It lies under every box, so it must not count as something hidden.
            const bool clear = it.kind == Picture::Kind::Rectangle && it.X1 <= 0 && it.Y1 <= 0;
            // The point 18 pixels lower catches a text that starts just above the box but reaches
            // down into it.
            if (!clear && (inBox(it.X1, it.Y1) || inBox(it.X1, it.Y1 + 18) || inBox(it.X2, it.Y2)))
                score += 2000;
        }
    }
    // The footer's box runs along the bottom.
    if (box.bottom() >= 568)
        score += 100000;
    return score;
}

} // namespace

std::optional<FieldFlow> fieldFlow(const FlowState& s)
{
    if (is(s, ellipseModel()))
        return FieldFlow::ofEllipse(
            {s.whole("a"), s.whole("b"), attackRadians(s.whole("angle")), PlotStreamSpeed, ellipseCirculation(s)});
    if (is(s, fixedCylinderModel())) {
        const FixedFrame f = playedFor<FixedCylinder>(s.whole("radius"), s.whole("frame")).lastFrame();
        return FieldFlow::ofEllipse({f.b, f.a, 0, 5});
    }
    if (is(s, movingCylinderModel())) {
        const MovingFrame f = playedFor<MovingCylinder>(s.whole("radius"), s.whole("frame")).frame();
        return FieldFlow::ofMovingBody(f.a, f.b, f.shift);
    }
    if (is(s, sphereModel()))
        return FieldFlow::ofSphere(s.whole("radius"));
    return std::nullopt;
}

std::optional<ColourBar> addField(Picture& picture, const FlowState& s, const FieldView& view)
{
    // A model without a field flow returns here even if the view asks for colour, before the
    // picture is touched.
    const std::optional<FieldFlow> flow = fieldFlow(s);
    if (!view.any() || !flow)
        return std::nullopt;
    Picture under;
    // The raster goes in before the net, which would otherwise be painted over by the colours.
    if (view.quantity != FieldQuantity::None)
        under.raster(std::make_shared<FieldRaster>(*flow, view.quantity, fieldColourMap(view.quantity, view.grey)));
    if (view.net > 0) {
        const NetLines net = flowNet(*flow, view.net);
        under.setPen(PsiColour, 1);
        for (const auto& line : net.psi)
            addLine(under, line);
        under.setPen(PhiColour, 1);
        for (const auto& line : net.phi)
            addDashed(under, line);
    }
    // At index 0 of a picture that has items, the clear would be drawn after the field and wipe it
    // out.
    picture.insert(picture.items().empty() ? 0 : 1, under);
    // A net alone needs no bar, so the result is empty here although the picture may have changed.
    if (view.quantity == FieldQuantity::None)
        return std::nullopt;

    // The colour bar: numbers in the quantity's unit (the sphere's in Pa and m/s).
    const bool sphere = flow->kind == FieldFlow::Kind::Sphere;
    const bool pressure = view.quantity == FieldQuantity::Pressure;
    double unit = 1;
    std::string title;
    if (sphere) {
        const double u = sphereSpeedMetresPerSecond(s.whole("speed"));
        const double R = s.number("diameter") / 2000;
        // Turns the field's fractions into physical values. Pressure is scaled by 1.5 μu/R, the
        // greatest pressure on a sphere in Stokes flow, and speed by u. Dividing the diameter by
        // 2000 gives the radius in metres from millimetres: 10 becomes 0.005.
        unit = pressure ? 1.5 * sphereFluidViscosity(std::stoi(s.text("fluid"))) * u / R : u;
        title = pressure ? translate("Picture", "p − P∞, Pa") : translate("Picture", "|v|, m/s");
    } else {
        title = pressure ? std::string("Cp") : translate("Picture", "|V| / V∞");
    }
    const FieldRange range = fieldRange(*flow, view.quantity);
    const Saturation sat = fieldSaturation(*flow, view.quantity);
    // Ticks at round steps of the fractions: Cp by 1, speeds by 0.5 (the
    // sphere's by 0.25), the sphere's pressure by 0.5.
    const double tickStep = pressure ? (sphere ? 0.5 : 1) : (sphere ? 0.25 : 0.5);
    // One more tick than there are steps: a range of -3 to 1 by 1 gives 5. The range must be a
    // whole number of steps for the labels to be round, and needs at least two ticks because Ticks
    // - 1 is a divisor below.
    const int Ticks = static_cast<int>(std::lround((range.hi - range.lo) / tickStep)) + 1;
    constexpr int BarHeight = 200, BarWidth = 16;
    std::vector<std::string> labels;
    for (int k = 0; k < Ticks; ++k) {
        const double v = range.hi - (range.hi - range.lo) * k / (Ticks - 1);
        std::string text = shortNumber(v * unit);
        // Values beyond the range share the colour at its end, so the end label is marked as a
        // bound.
        if (k == 0 && sat.above)
            text = "≥ " + text;
        if (k == Ticks - 1 && sat.below)
            text = "≤ " + text;
        labels.push_back(text);
    }
    int labelWidth = 0;
    for (const std::string& l : labels)
        labelWidth = std::max(labelWidth, canvasTextWidth(l));
    const int titleWidth = canvasTextWidth(title);
    // Wide enough for the title with 6 pixels on each side, or for the bar with its ticks and
    // longest label. Both are measured as translated, so the box varies with the language.
    const int width = std::max(titleWidth + 12, 8 + BarWidth + 6 + labelWidth + 8);
    const int height = 6 + 19 + 12 + BarHeight + 12;
    // Right and left at the top, then at the bottom, then half way up. The order matters, because
    // the first of equal scores wins.
    const Rect candidates[] = {
        {PictureWidth - width - 6, 6, width, height},   {6, 6, width, height},
        {PictureWidth - width - 6, 562 - height, width, height}, {6, 562 - height, width, height},
        {PictureWidth - width - 6, (570 - height) / 2, width, height}, {6, (570 - height) / 2, width, height},
    };
    Rect box = candidates[0];
    // Scores are never negative, so -1 means that no candidate has been scored yet.
    double best = -1;
    for (const Rect& c : candidates) {
        const double h = hidden(picture, *flow, c);
        if (best < 0 || h < best) {
            best = h;
            box = c;
        }
    }
    picture.setPen(clBlack, 1);
    picture.rectangle(box.left(), box.top(), box.left() + box.width(), box.top() + box.height());
    const int barLeft = box.left() + 8, barTop = box.top() + 6 + 19 + 12;
    // Uses the same quantity and colour map as the raster under the streamlines; the bar would
    // misreport the field if the two differed.
    const FieldRaster colours(*flow, view.quantity, fieldColourMap(view.quantity, view.grey));
    ColourBar bar{box, barLeft, barLeft + BarWidth, barTop, barTop + BarHeight, range.lo, range.hi};
    // One fill per pixel row, coloured by the value at the middle of the row.
    for (int Y = barTop; Y < barTop + BarHeight; ++Y)
        picture.fill(barLeft, Y, barLeft + BarWidth, Y + 1, colours.colourOf(bar.valueAt(Y)));
    // The outline runs one pixel outside the filled rows, so it hides none of the colours.
    picture.moveTo(pixelVertex(barLeft - 1, barTop - 1));
    picture.lineTo(pixelVertex(barLeft + BarWidth, barTop - 1));
    picture.lineTo(pixelVertex(barLeft + BarWidth, barTop + BarHeight));
    picture.lineTo(pixelVertex(barLeft - 1, barTop + BarHeight));
    picture.lineTo(pixelVertex(barLeft - 1, barTop - 1));
    picture.textOut(box.left() + 6, box.top() + 6, title);
    for (int k = 0; k < Ticks; ++k) {
        // BarHeight - 1 keeps the last tick on the bar's last row. Five ticks fall at offsets 0,
        // 49, 99, 149 and 199.
        const int Y = barTop + (BarHeight - 1) * k / (Ticks - 1);
        picture.moveTo(pixelVertex(barLeft + BarWidth, Y));
        picture.lineTo(pixelVertex(barLeft + BarWidth + 5, Y));
        picture.textOut(barLeft + BarWidth + 7, Y - 9, labels[static_cast<std::size_t>(k)]);
    }
    return bar;
}

} // namespace vortan::flows
