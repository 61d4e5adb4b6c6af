// Bold and heavy lines for a projector: every pen of the smooth picture
// widens by the factor, on the stroke raster and through QPainter alike,
// about the same middle; texts and dots keep their size.
#include "qt/smooth_painter.h"
#include "surface/painters.h"
#include "surface/picture.h"

#include <gtest/gtest.h>
#include <QPainter>
#include <algorithm>
#include <limits>

namespace {

using namespace vortan;

// RGB32 goes through the stroke raster, RGB888 through QPainter's stroker.
QImage painted(const Picture& picture, double scale, double lineWidth, QImage::Format format)
{
    QImage image(qRound(800 * scale), qRound(600 * scale), format);
    image.fill(Qt::white);
    QPainter painter(&image);
    paintSmooth(picture, painter, scale, 0, lineWidth);
    painter.end();
    return image.convertToFormat(QImage::Format_RGB32);
}

// Ink in pixels: full colour counts 1, antialiased edges their share.
double ink(const QImage& image)
{
    double sum = 0;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            sum += (255 - std::min({qRed(line[x]), qGreen(line[x]), qBlue(line[x])})) / 255.0;
    }
    return sum;
}

// The weighted middle of the ink in one column: where the line lies.
double middle(const QImage& image, int column)
{
    double sum = 0, moment = 0;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb c = image.pixel(column, y);
        const double w = (255 - std::min({qRed(c), qGreen(c), qBlue(c)})) / 255.0;
        sum += w;
        moment += w * (y + 0.5);
    }
    return sum > 0 ? moment / sum : -1;
}

struct Item {
    const char* name;
    void (*describe)(Picture&, Polylines&);
};

const Item Items[] = {
    {"polyline, pen 1",
     [](Picture& p, Polylines&) {
         p.setPen(clBlack, 1);
         p.moveTo(pixelVertex(100, 300));
         p.lineTo(pixelVertex(700, 300));
     }},
    {"streamlines, pen 2",
     [](Picture& p, Polylines& lines) {
         static const Segment unused[] = {{0, 0, 0, 0}};
         lines.begin();
         lines.add(100, 300.25);
         lines.add(400, 300.25);
         lines.add(700, 300.25);
         p.setPen(clRed, 2);
         p.segments(unused, 1, &lines);
     }},
    {"rectangle, pen 1",
     [](Picture& p, Polylines&) {
         p.setPen(clBlue, 1);
         p.rectangle(100, 100, 700, 500);
     }},
    {"ellipse outline, pen 2",
     [](Picture& p, Polylines&) {
         p.setPen(clGreen, 2);
         p.ellipse(150, 100, 651, 501);
     }},
};

TEST(LineWidth, EveryPenWidensByTheFactorAboutTheSameMiddle)
{
    for (const Item& item : Items) {
        Picture picture;
        Polylines lines;
        item.describe(picture, lines);
        for (QImage::Format format : {QImage::Format_RGB32, QImage::Format_RGB888}) {
            for (double scale : {1.0, 2.0}) {
                SCOPED_TRACE(testing::Message() << item.name << ", format " << format << ", scale " << scale);
                const QImage normal = painted(picture, scale, 1, format);
                const double base = ink(normal);
                ASSERT_GT(base, 0);
                for (double width : {1.5, 2.0}) {
                    const QImage wide = painted(picture, scale, width, format);
                    EXPECT_NEAR(ink(wide) / base, width, 0.03 * width) << width;
                    // A column across the lines: their ink keeps its middle
                    // (a pen of odd width keeps its half-pixel offset).
                    const int column = qRound(300 * scale);
                    EXPECT_NEAR(middle(wide, column), middle(normal, column), 0.2) << width;
                }
            }
        }
    }
}

TEST(LineWidth, TextsAndDotsKeepTheirSize)
{
    Picture picture;
    picture.textOut(20, 20, "Parameters: a = 200 b = 100");
    const PointF centres[] = {{300, 300}, {310.5, 280.25}};
    picture.setPen(clRed, 1);
    picture.dots(centres, 2);
    for (QImage::Format format : {QImage::Format_RGB32, QImage::Format_RGB888})
        for (double width : {1.5, 2.0})
            EXPECT_EQ(painted(picture, 2, width, format), painted(picture, 2, 1, format)) << width;
}

// A width from nowhere (not a number, none, or beyond heavy) paints as
// the nearest one allowed, never as nothing or as a blot.
TEST(LineWidth, AWidthOutOfTheListPaintsAsTheNearestAllowed)
{
    Picture picture;
    Polylines lines;
    Items[0].describe(picture, lines);
    const QImage normal = painted(picture, 2, 1, QImage::Format_RGB32);
    const QImage heavy = painted(picture, 2, 2, QImage::Format_RGB32);
    EXPECT_EQ(painted(picture, 2, std::numeric_limits<double>::quiet_NaN(), QImage::Format_RGB32), normal);
    EXPECT_EQ(painted(picture, 2, std::numeric_limits<double>::infinity(), QImage::Format_RGB32), heavy);
    EXPECT_EQ(painted(picture, 2, 0, QImage::Format_RGB32), normal);
    EXPECT_EQ(painted(picture, 2, 50, QImage::Format_RGB32), heavy);
}

} // namespace
