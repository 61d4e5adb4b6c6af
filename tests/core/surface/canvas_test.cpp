// The canvas conventions that every drawing relies on.
#include "surface/canvas.h"
#include "qt/canvas_image.h"
#include "surface/drawing.h"

#include <QFontMetrics>
#include <QPainter>
#include <gtest/gtest.h>

#include <iterator>

using namespace vortan;

namespace {

void fillAll(Canvas& c, TColor colour)
{
    for (int y = 0; y < Canvas::Height; ++y)
        for (int x = 0; x < Canvas::Width; ++x)
            c.setPixel(x, y, colour);
}

int countColour(const Canvas& c, TColor colour)
{
    int n = 0;
    for (int y = 0; y < Canvas::Height; ++y)
        for (int x = 0; x < Canvas::Width; ++x)
            n += c.pixel(x, y) == colour;
    return n;
}

} // namespace

TEST(Canvas, StartsWhiteWithABlackPenOfWidthOne)
{
    Canvas c;
    EXPECT_EQ(canvasImage(c).width(), 800);
    EXPECT_EQ(canvasImage(c).height(), 600);
    EXPECT_EQ(countColour(c, clWhite), 800 * 600);
    EXPECT_EQ(c.penColor(), clBlack);
    EXPECT_EQ(c.penWidth(), 1);
    EXPECT_EQ(Canvas::brushColor(), clWhite);
    // 14 points at 96 dpi.
    EXPECT_EQ(canvasFont().pixelSize(), 19);
}

TEST(Canvas, ColourValuesHaveRedInTheLowByte)
{
    EXPECT_EQ(clRed, 255u);
    EXPECT_EQ(clBlue, 0xFF0000u);
    EXPECT_EQ(clGreen, 0x008000u);
    EXPECT_EQ(clWhite, 0xFFFFFFu);
    EXPECT_EQ(clBlack, 0u);
    Canvas c;
    for (TColor colour : {clRed, clBlue, clGreen, clBlack}) {
        c.setPenColor(colour);
        c.moveTo(10, 10);
        c.lineTo(20, 10);
        EXPECT_EQ(c.pixel(15, 10), colour);
    }
    // The image itself holds ordinary RGB: red is red.
    c.setPenColor(clRed);
    c.moveTo(10, 20);
    c.lineTo(20, 20);
    EXPECT_EQ(canvasImage(c).pixel(15, 20), 0xFFFF0000u);
}

TEST(Canvas, LineToLeavesOutItsEndPixel)
{
    Canvas c;
    c.moveTo(10, 10);
    c.lineTo(20, 10);
    EXPECT_EQ(c.pixel(10, 10), clBlack);
    EXPECT_EQ(c.pixel(19, 10), clBlack);
    EXPECT_EQ(c.pixel(20, 10), clWhite);
    EXPECT_EQ(countColour(c, clBlack), 10);

    c.moveTo(100, 100);
    c.lineTo(100, 90);  // upward
    EXPECT_EQ(c.pixel(100, 100), clBlack);
    EXPECT_EQ(c.pixel(100, 91), clBlack);
    EXPECT_EQ(c.pixel(100, 90), clWhite);

    c.moveTo(200, 200);
    c.lineTo(210, 210);  // diagonal
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(c.pixel(200 + i, 200 + i), clBlack) << i;
    EXPECT_EQ(c.pixel(210, 210), clWhite);
}

TEST(Canvas, LineToMovesTheCurrentPosition)
{
    Canvas c;
    c.moveTo(10, 50);
    c.lineTo(20, 50);
    c.lineTo(20, 60);  // continues from (20, 50), which the first line left out
    EXPECT_EQ(c.pixel(20, 50), clBlack);
    EXPECT_EQ(c.pixel(20, 59), clBlack);
    EXPECT_EQ(c.pixel(20, 60), clWhite);
}

TEST(Canvas, ZeroLengthLineDrawsNothing)
{
    Canvas c;
    c.moveTo(30, 30);
    c.lineTo(30, 30);
    EXPECT_EQ(countColour(c, clBlack), 0);
}

TEST(Canvas, WidthTwoLinesAreTwoPixelsThick)
{
    Canvas c;
    c.setPenColor(clGreen);
    c.setPenWidth(2);
    c.moveTo(100, 100);
    c.lineTo(110, 100);
    // Every pixel of the one-pixel path is hit, and the line is two rows thick.
    for (int x = 100; x < 110; ++x)
        EXPECT_EQ(c.pixel(x, 100), clGreen) << x;
    int rows = 0;
    for (int y = 95; y < 105; ++y)
        rows += c.pixel(105, y) == clGreen;
    EXPECT_EQ(rows, 2);
    EXPECT_EQ(countColour(c, clGreen), 2 * 11);  // the stamp reaches one pixel left
    EXPECT_EQ(c.pixel(110, 100), clWhite);

    c.moveTo(300, 300);
    c.lineTo(300, 320);
    int cols = 0;
    for (int x = 295; x < 305; ++x)
        cols += c.pixel(x, 310) == clGreen;
    EXPECT_EQ(cols, 2);
    for (int y = 300; y < 320; ++y)
        EXPECT_EQ(c.pixel(300, y), clGreen) << y;
}

TEST(Canvas, RectangleFillsFromTheFirstCornerUpToTheSecond)
{
    Canvas c;
    fillAll(c, clRed);
    c.rectangle(10, 20, 30, 40);
    // Border in the pen on the outermost pixels X1..X2-1, Y1..Y2-1.
    for (int x = 10; x < 30; ++x) {
        EXPECT_EQ(c.pixel(x, 20), clBlack) << x;
        EXPECT_EQ(c.pixel(x, 39), clBlack) << x;
    }
    for (int y = 20; y < 40; ++y) {
        EXPECT_EQ(c.pixel(10, y), clBlack) << y;
        EXPECT_EQ(c.pixel(29, y), clBlack) << y;
    }
    // Inside the brush, outside untouched.
    for (int y = 21; y < 39; ++y)
        for (int x = 11; x < 29; ++x)
            ASSERT_EQ(c.pixel(x, y), clWhite) << x << "," << y;
    EXPECT_EQ(c.pixel(30, 30), clRed);
    EXPECT_EQ(c.pixel(20, 40), clRed);
    EXPECT_EQ(c.pixel(9, 30), clRed);
    EXPECT_EQ(c.pixel(20, 19), clRed);
    EXPECT_EQ(countColour(c, clBlack) + countColour(c, clWhite), 20 * 20);
}

// A white band across the whole width, the clear's shape: rows above and
// below it keep what they had.
TEST(Canvas, RectangleAcrossThePictureFillsOnlyItsRows)
{
    Canvas c;
    fillAll(c, clRed);
    c.rectangle(-10, 100, 810, 200);
    for (int x = 0; x < Canvas::Width; ++x) {
        ASSERT_EQ(c.pixel(x, 99), clRed) << x;
        ASSERT_EQ(c.pixel(x, 100), clBlack) << x;
        ASSERT_EQ(c.pixel(x, 150), clWhite) << x;
        ASSERT_EQ(c.pixel(x, 199), clBlack) << x;
        ASSERT_EQ(c.pixel(x, 200), clRed) << x;
    }
    EXPECT_EQ(countColour(c, clWhite), 800 * 98);
}

TEST(Canvas, RectangleCornersInEitherOrder)
{
    Canvas a, b;
    a.rectangle(10, 20, 30, 40);
    b.rectangle(30, 40, 10, 20);
    EXPECT_EQ(canvasImage(a), canvasImage(b));
}

TEST(Canvas, FooterBoxCoversColumnsZeroTo394AndRows570To599)
{
    Canvas c;
    fillAll(c, clRed);
    drawFooter(c, 395, {});
    for (int x = 0; x <= 394; ++x) {
        EXPECT_EQ(c.pixel(x, 570), clBlack) << x;
        EXPECT_EQ(c.pixel(x, 599), clBlack) << x;
    }
    for (int y = 570; y <= 599; ++y) {
        EXPECT_EQ(c.pixel(0, y), clBlack) << y;
        EXPECT_EQ(c.pixel(394, y), clBlack) << y;
        EXPECT_EQ(c.pixel(395, y), clRed) << y;
    }
    for (int y = 571; y <= 598; ++y)
        for (int x = 1; x <= 393; ++x)
            ASSERT_EQ(c.pixel(x, y), clWhite) << x << "," << y;
    EXPECT_EQ(c.pixel(200, 569), clRed);
    EXPECT_EQ(countColour(c, clRed), 800 * 600 - 395 * 30);
    // It leaves a black pen of width 1.
    EXPECT_EQ(c.penColor(), clBlack);
    EXPECT_EQ(c.penWidth(), 1);
}

TEST(Canvas, FooterTextStandsOnWhite)
{
    Canvas c;
    fillAll(c, clRed);
    drawFooter(c, 395, {{10, footerTitle()}});
    // The title's box is opaque white with black letters: no red inside the box.
    int black = 0;
    for (int y = 571; y <= 598; ++y)
        for (int x = 1; x <= 393; ++x) {
            ASSERT_NE(c.pixel(x, y), clRed);
            black += c.pixel(x, y) == clBlack;
        }
    EXPECT_GT(black, 20);
}

// A row of texts (the footer's) goes through one painter: the picture must
// be the one that a fresh painter per text, with fresh font metrics, gives.
void textOut(Canvas& c, int X, int Y, const std::string& text)
{
    const TextAt one{X, text};
    c.textOutRow(Y, &one, 1);
}

TEST(Canvas, TextRowAsDrawnOneByOne)
{
    Canvas c;
    fillAll(c, clRed);
    c.setPenColor(clBlue);
    c.setPenWidth(2);
    c.moveTo(0, 290);
    c.lineTo(800, 330);
    QImage expected = canvasImage(c).copy();
    const TextAt texts[] = {{10, footerTitle()}, {130, "a = 506"}, {200, "b = 79"}, {260, ""},
                            {790, "o = 1,5"}};
    for (const TextAt& at : texts) {
        if (at.text.empty())
            continue;
        const struct {
            int x;
            QString text;
        } t{at.x, QString::fromStdString(at.text)};
        const QFontMetrics m(canvasFont());
        QPainter p(&expected);
        p.setRenderHint(QPainter::TextAntialiasing, false);
        p.setFont(canvasFont());
        p.fillRect(QRect(t.x, 300, m.horizontalAdvance(t.text), m.height()), QColor(Qt::white));
        p.setPen(QColor(Qt::black));
        p.drawText(QPoint(t.x, 300 + m.ascent()), t.text);
    }
    c.textOutRow(300, texts, std::size(texts));
    EXPECT_EQ(canvasImage(c), expected);
}

TEST(Canvas, TextOutCoversWhatLiesUnder)
{
    Canvas c;
    fillAll(c, clRed);
    textOut(c, 100, 100, "Параметры");
    EXPECT_EQ(c.pixel(100, 100), clWhite);  // the box's top left corner
    EXPECT_EQ(c.pixel(99, 100), clRed);
    EXPECT_EQ(c.pixel(100, 99), clRed);
    int black = 0;
    for (int y = 100; y < 125; ++y)
        for (int x = 100; x < 200; ++x)
            black += c.pixel(x, y) == clBlack;
    EXPECT_GT(black, 30);
}

TEST(Canvas, EllipseIsFilledWithTheBrushAndOutlinedWithThePen)
{
    Canvas c;
    fillAll(c, clRed);
    c.setPenColor(clBlue);
    c.ellipse(300, 200, 500, 400);
    EXPECT_EQ(c.pixel(400, 300), clWhite);
    EXPECT_EQ(c.pixel(300, 300), clBlue);  // leftmost point of the outline
    EXPECT_EQ(c.pixel(400, 200), clBlue);  // top
    EXPECT_EQ(c.pixel(305, 205), clRed);   // outside, in the corner of the box
    EXPECT_EQ(c.pixel(500, 300), clRed);   // the box's last column stays outside
    EXPECT_EQ(c.pixel(400, 400), clRed);
}

TEST(Canvas, CoordinatesOutsideThePictureAreClipped)
{
    Canvas c;
    fillAll(c, clRed);
    c.rectangle(-10, -10, 810, 610);  // the clear of a drawing
    EXPECT_EQ(countColour(c, clWhite), 800 * 600);
    c.rectangle(-1, -1, 1000, 1000);  // the clear of a mode choice: its border is outside too
    EXPECT_EQ(countColour(c, clWhite), 800 * 600);

    c.moveTo(-100, 300);
    c.lineTo(900, 300);
    EXPECT_EQ(c.pixel(0, 300), clBlack);
    EXPECT_EQ(c.pixel(799, 300), clBlack);
    EXPECT_EQ(countColour(c, clBlack), 800);

    c.moveTo(-5000, -5000);
    c.lineTo(-4000, 7000);  // entirely outside
    c.moveTo(100000, 5);
    c.lineTo(-100000, 5);  // far outside at both ends
    EXPECT_EQ(c.pixel(0, 5), clBlack);
    EXPECT_EQ(c.pixel(799, 5), clBlack);
    EXPECT_EQ(countColour(c, clBlack), 1600);

    c.setPenWidth(2);
    c.moveTo(-50, -50);
    c.lineTo(50, 50);
    EXPECT_EQ(c.pixel(0, 0), clBlack);
    EXPECT_EQ(c.pixel(49, 49), clBlack);

    c.setPixel(-1, 0, clBlue);
    c.setPixel(800, 0, clBlue);
    c.setPixel(0, 600, clBlue);
    EXPECT_EQ(countColour(c, clBlue), 0);
    EXPECT_EQ(c.pixel(-1, 0), clInvalid);
    EXPECT_EQ(c.pixel(800, 0), clInvalid);
    EXPECT_EQ(c.pixel(0, -1), clInvalid);
    EXPECT_EQ(c.pixel(0, 600), clInvalid);
    textOut(c, 790, 590, "Текст за краем");
    c.ellipse(-100, -100, 100, 100);
}

TEST(Canvas, AxesCrossAtThePlotOrigin)
{
    Canvas c;
    c.setPenColor(clRed);
    c.setPenWidth(2);
    drawAxes(c);
    EXPECT_EQ(c.penColor(), clBlack);
    EXPECT_EQ(c.penWidth(), 1);
    for (int y = 0; y < 600; ++y)
        ASSERT_EQ(c.pixel(400, y), clBlack) << y;
    for (int x = 0; x < 800; ++x)
        ASSERT_EQ(c.pixel(x, 300), clBlack) << x;
    EXPECT_EQ(countColour(c, clBlack), 800 + 600 - 1);
}

TEST(Canvas, SegmentsDrawLikeLines)
{
    Canvas a, b;
    const Segment segs[] = {{10, 10, 50, 30}, {50, 30, 80, 10}, {-20, 500, 820, 520}};
    a.setPenColor(clRed);
    b.setPenColor(clRed);
    a.drawSegments(segs, 3);
    for (const Segment& s : segs) {
        b.moveTo(s.x0, s.y0);
        b.lineTo(s.x1, s.y1);
    }
    EXPECT_EQ(canvasImage(a), canvasImage(b));
}

TEST(Canvas, NearestPixelOfAColourWithinReach)
{
    Canvas canvas;
    canvas.setPixel(10, 10, clRed);
    canvas.setPixel(12, 11, clRed);
    canvas.setPixel(799, 599, clRed);
    struct Case {
        int X, Y, reach;
        int wantX, wantY;
    } cases[] = {
        {10, 10, 1, 10, 10},    // on it already
        {11, 11, 1, 12, 11},    // beside one, diagonal to the other: the one beside
        {11, 10, 1, 10, 10},    // the same the other way round
        {13, 12, 1, 12, 11},
        {14, 14, 1, 14, 14},    // nothing within reach: stays
        {800, 600, 1, 799, 599},  // just off the picture's corner
    };
    for (const Case& c : cases) {
        int X = c.X, Y = c.Y;
        nearestPixelOf(canvas, clRed, c.reach, X, Y);
        EXPECT_EQ(QPoint(X, Y), QPoint(c.wantX, c.wantY)) << c.X << "," << c.Y;
    }
}

TEST(Footer, ATextThatWouldRunIntoTheOneBeforeStartsAfterIt)
{
    const QFontMetrics metrics(canvasFont());
    auto end = [&metrics](const FooterText& t) { return t.x + metrics.horizontalAdvance(QString::fromStdString(t.text)); };
    // The ellipse footer at n = 16 and A = 0: nothing overlaps, nothing moves.
    int box = 395;
    std::vector<FooterText> row =
        footerLayout({{10, footerTitle()}, {130, "a = 200"}, {200, "b = 100"}, {270, "n = 16"}, {330, "A = 0"}}, box);
    const int designed[] = {10, 130, 200, 270, 330};
    for (std::size_t i = 0; i < row.size(); ++i)
        EXPECT_EQ(row[i].x, designed[i]) << i;
    EXPECT_EQ(box, 395);
    // n = 200 at A = -90: "A = -90" starts after "n = 200", and the box holds it.
    box = 395;
    row = footerLayout({{10, footerTitle()}, {130, "a = 200"}, {200, "b = 100"}, {270, "n = 200"}, {330, "A = -90"}}, box);
    EXPECT_GT(row[4].x, end(row[3]));
    EXPECT_LE(row[4].x, end(row[3]) + 10);
    EXPECT_GT(box, end(row[4]));
    // The pressure footer's "Po" and "o = 7" are designed to touch: they stay.
    box = 430;
    row = footerLayout({{10, footerTitle()}, {130, "a = 200"}, {200, "b = 100"}, {270, "Po"}, {292, "o = 7"}, {350, "A = 0"}}, box);
    EXPECT_EQ(row[3].x, 270);
    EXPECT_EQ(row[4].x, 292);
    EXPECT_EQ(box, 430);
}
