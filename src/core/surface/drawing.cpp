#include "surface/drawing.h"
#include "surface/painters.h"

#include "common/translate.h"
#include "surface/numbers.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace vortan {

namespace {

// Paints a description made for the canvas alone.
template <class Describe>
void paintNow(Canvas& canvas, Describe describe)
{
    Picture picture;
    picture.setPen(canvas.penColor(), canvas.penWidth());
    describe(picture);
    paintClassic(picture, canvas);
}

// The space a footer keeps between a text and the next: the designed rows
// leave at least this much where nothing runs together.
constexpr int FooterGap = 10;
// Room left between the last text and the box's right edge, where the designed box is too narrow.
constexpr int FooterBoxMargin = 4;

} // namespace

void clearSurface(Picture& picture, int X1, int Y1, int X2, int Y2) { picture.rectangle(X1, Y1, X2, Y2); }

void clearSurface(Canvas& canvas, int X1, int Y1, int X2, int Y2) { canvas.rectangle(X1, Y1, X2, Y2); }

void drawAxes(Picture& picture)
{
    picture.setPen(clBlack, 1);
    picture.moveTo(pixelVertex(400, 0));
    picture.lineTo(pixelVertex(400, 600));
    picture.moveTo(pixelVertex(0, 300));
    picture.lineTo(pixelVertex(800, 300));
}

void drawAxes(Canvas& canvas)
{
    paintNow(canvas, [](Picture& p) { drawAxes(p); });
}

std::vector<FooterText> footerLayout(std::initializer_list<FooterText> texts, int& boxWidth)
{
    // Laid out with the classic face's metrics, so both painters put each text in one place.
    std::vector<FooterText> row(texts);
    int end = 0;
    for (std::size_t i = 0; i < row.size(); ++i) {
        // Only a text that runs into the one before it by more than a pixel
        // or two moves: texts designed to touch stay where they are.
        if (i > 0 && row[i].x < end - 2)
            row[i].x = end + FooterGap;
        end = row[i].x + canvasTextWidth(row[i].text);
    }
    boxWidth = std::max(boxWidth, end + FooterBoxMargin);
    return row;
}

void drawFooter(Picture& picture, int boxWidth, std::initializer_list<FooterText> texts)
{
    const std::vector<FooterText> row = footerLayout(texts, boxWidth);
    picture.setPen(clBlack, 1);
    picture.rectangle(0, 570, boxWidth, 600);
    std::vector<TextAt> laid;
    for (const FooterText& t : row)
        laid.push_back({t.x, t.text});
    picture.textRow(573, laid.data(), laid.size());
    picture.markLabel(Rect(0, 570, boxWidth, 30));
}

void drawFooter(Canvas& canvas, int boxWidth, std::initializer_list<FooterText> texts)
{
    paintNow(canvas, [&](Picture& p) { drawFooter(p, boxWidth, texts); });
}

std::string footerTitle() { return translate("Picture", "Parameters : "); }

std::string circulationFooterText(double gamma, bool kutta)
{
    const long long rounded = std::llround(gamma);
    std::string text = std::string("Γ = ") + (rounded < 0 ? "−" : "") + std::to_string(rounded < 0 ? -rounded : rounded);
    if (kutta)
        text += translate("Picture", " (Kutta)");
    return text;
}

void drawVelocityArrow(Picture& picture, int X, int Y, double vx, double vy, double pixelsPerUnit)
{
    constexpr double Pi = 3.14159265358979323846;
    constexpr double HeadHalfAngle = Pi / 10;
    constexpr double HeadLength = 12;
    picture.setPen(clGreen, 2);
    const double rx = pixelsPerUnit * vx, ry = pixelsPerUnit * vy;
    const Vertex base = pixelVertex(X, Y);
    const Vertex tip{X + rx, Y - ry, X + truncate(rx), Y - truncate(ry)};
    auto segment = [&picture](Vertex from, Vertex to) {
        picture.moveTo(from);
        picture.lineTo(to);
    };
    segment(base, {tip.x, double(Y), tip.X, Y});
    segment(base, {double(X), tip.y, X, tip.Y});
    segment(base, tip);
    const double theta = std::atan2(vy, vx);
    for (double side : {HeadHalfAngle, -HeadHalfAngle}) {
        const double hx = HeadLength * std::cos(theta + side), hy = HeadLength * std::sin(theta + side);
        segment(tip, {tip.x - hx, tip.y + hy, tip.X - truncate(hx), tip.Y + truncate(hy)});
    }
}

void drawVelocityArrow(Canvas& canvas, int X, int Y, double vx, double vy, double pixelsPerUnit)
{
    paintNow(canvas, [&](Picture& p) { drawVelocityArrow(p, X, Y, vx, vy, pixelsPerUnit); });
}

} // namespace vortan
