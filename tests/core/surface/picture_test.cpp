// One description, two painters: the classic painter gives the canvas's own
// pixels, and the smooth one puts every line and text where the classic
// picture has them, on an image, in SVG and at any scale.
#include "cylinders/animation.h"
#include "qt/canvas_image.h"
#include "qt/smooth_painter.h"
#include "surface/painters.h"
#include "cylinders/frames.h"
#include "cylinders/moving_pressure.h"
#include "ellipse/plot.h"
#include "ellipse/pressure.h"
#include "ellipse/probe.h"
#include "ellipse/tracer.h"
#include "sphere/stokes.h"
#include "surface/drawing.h"
#include "surface/picture.h"

#include "support/picture_compare.h"

#include <gtest/gtest.h>
#include <QBuffer>
#include <QPainter>
#include <QSvgGenerator>
#include <QSvgRenderer>
#include <functional>
#include <memory>

namespace {

using namespace vortan;
using test::Ink;

// A drawing described with the streamlines' points kept; what it refers to lives in `keep`.
struct Described {
    QString name;
    std::function<void(Picture&, std::shared_ptr<void>& keep)> describe;
    // Pixels of leeway. The moving cylinder's short bars lose a pixel at each
    // end to truncation and one more to the classic line's undrawn end.
    int reach = 2;
};

// A cylinder frame with the lists its picture refers to.
template <class State, class Describe>
void describeFrame(Picture& p, std::shared_ptr<void>& keep, const State& state, Describe describe)
{
    struct Store {
        SegmentList segments;
        Polylines smooth;
    };
    auto store = std::make_shared<Store>();
    describe(p, state, store->segments, &store->smooth);
    keep = store;
}

std::vector<Described> drawings()
{
    return {
        {"ellipse n=16 A=30",
         [](Picture& p, std::shared_ptr<void>& keep) {
             auto plotter = std::make_shared<EllipsePlotter>();
             p = plotter->describe({200, 100, 16, 30}, true);
             keep = plotter;
         }},
        {"ellipse n=128 A=45 with a probe",
         [](Picture& p, std::shared_ptr<void>& keep) {
             auto plotter = std::make_shared<EllipsePlotter>();
             p = plotter->describe({200, 100, 128, 45}, true);
             Canvas canvas;
             paintClassic(p, canvas);
             double vx, vy;
             for (int Y = 0; Y < 600; ++Y)
                 if (canvas.pixel(150, Y) == clRed) {
                     ellipseProbe(canvas, p, 150, Y, {200, 100, attackRadians(45), 5}, vx, vy);
                     break;
                 }
             keep = plotter;
         }},
        {"circle n=16 A=0",
         [](Picture& p, std::shared_ptr<void>& keep) {
             auto plotter = std::make_shared<EllipsePlotter>();
             p = plotter->describe({150, 150, 16, 0}, true);
             keep = plotter;
         }},
        {"ellipse pressure", [](Picture& p, std::shared_ptr<void>&) { drawEllipsePressure(p, {200, 100, 90, 7}); }},
        {"fixed cylinder frame",
         [](Picture& p, std::shared_ptr<void>& keep) {
             describeFrame(p, keep, playedFor<FixedCylinder>(200, 60).lastFrame(), describeFixedFrame);
         }},
        {"moving cylinder frame",
         [](Picture& p, std::shared_ptr<void>& keep) {
             describeFrame(p, keep, playedFor<MovingCylinder>(150, 300).frame(), describeMovingFrame);
         }},
        {"moving cylinder pressure",
         [](Picture& p, std::shared_ptr<void>&) { drawMovingPressure(p, playedFor<MovingCylinder>(150, 300).frame()); },
         3},
        {"sphere", [](Picture& p, std::shared_ptr<void>&) { describeSphere(p, {100, 40, 2, 3}, true); }},
    };
}

QImage smooth(const Picture& picture, double scale)
{
    QImage image(qRound(800 * scale), qRound(600 * scale), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    paintSmooth(picture, painter, scale);
    return image;
}

void expectAlike(const QImage& classic, const QImage& other, double scale, int reach)
{
    for (Ink ink : {Ink::Red, Ink::Green, Ink::Blue, Ink::Black}) {
        SCOPED_TRACE(static_cast<int>(ink));
        const test::Mismatch missing = test::unmatched(classic, other, scale, ink, reach);
        EXPECT_EQ(missing.count, 0) << "classic ink with none near it, first at " << qPrintable(missing.first);
        // The other way: smooth ink at (x, y) stands for classic pixel (x, y) / scale.
        const test::Mismatch extra = test::unmatched(other, classic, 1 / scale, ink, reach);
        EXPECT_EQ(extra.count, 0) << "ink where the classic picture has none, first at " << qPrintable(extra.first);
    }
}

TEST(Picture, ClassicPainterGivesTheCanvasDrawings)
{
    // The Canvas forms of the drawings paint the same description directly.
    Canvas viaPicture, direct;
    EllipsePlotter plotter;
    paintClassic(plotter.describe({100, 200, 30, -35}, true), viaPicture);
    EllipsePlotter other;
    other.draw(direct, {100, 200, 30, -35});
    EXPECT_EQ(canvasImage(viaPicture), canvasImage(direct));

    Picture sphere;
    describeSphere(sphere, {120, 10, 3, 2}, true);
    Canvas a, b;
    paintClassic(sphere, a);
    drawSphere(b, {120, 10, 3, 2});
    EXPECT_EQ(canvasImage(a), canvasImage(b));
}

QByteArray svgOf(const Picture& picture)
{
    QByteArray svg;
    QBuffer buffer(&svg);
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(QSize(800, 600));
    generator.setViewBox(QRect(0, 0, 800, 600));
    QPainter painter(&generator);
    paintSmooth(picture, painter, 1);
    return svg;
}

// Every drawing, smooth at the designed size, at scale 2 and as SVG read back
// by another renderer, puts each ink where the classic picture has it.
TEST(Picture, SmoothRenderingsShowTheClassicPicture)
{
    for (const Described& d : drawings()) {
        SCOPED_TRACE(qPrintable(d.name));
        Picture picture;
        std::shared_ptr<void> keep;
        d.describe(picture, keep);
        Canvas canvas;
        paintClassic(picture, canvas);
        {
            SCOPED_TRACE("scale 1");
            expectAlike(canvasImage(canvas), smooth(picture, 1), 1, d.reach);
        }
        {
            SCOPED_TRACE("scale 2");
            const QImage big = smooth(picture, 2);
            EXPECT_EQ(big.size(), QSize(1600, 1200));
            // A gap in a smooth line leaves classic pixels with no ink of theirs near them.
            expectAlike(canvasImage(canvas), big, 2, 4);
        }
        SCOPED_TRACE("SVG");
        const QByteArray svg = svgOf(picture);
        // Texts stay text, word by word.
        for (const std::string& t : picture.texts())
            for (const QString& word : QString::fromStdString(t).split(QLatin1Char(' '), Qt::SkipEmptyParts))
                EXPECT_TRUE(svg.contains(word.toHtmlEscaped().toUtf8())) << qPrintable(word);
        QSvgRenderer renderer(svg);
        ASSERT_TRUE(renderer.isValid());
        QImage back(800, 600, QImage::Format_RGB32);
        back.fill(Qt::white);
        QPainter painter(&back);
        renderer.render(&painter, QRectF(0, 0, 800, 600));
        painter.end();
        expectAlike(canvasImage(canvas), back, 1, d.reach);
    }
}

TEST(Picture, ThinningKeepsTheLineWithinItsTolerance)
{
    // A quarter circle of radius 100 in steps of a hundredth of a degree, and a line that turns back.
    Polylines lines;
    lines.begin();
    constexpr double Pi = 3.14159265358979323846;
    for (int k = 0; k <= 9000; ++k)
        lines.add(100 * std::cos(k * Pi / 18000), 100 * std::sin(k * Pi / 18000));
    lines.begin();
    for (double x : {0.0, 10.0, 20.0, 5.0})
        lines.add(x, 0);
    lines.begin();
    lines.add(1, 1);  // one point: no line
    lines.thin(0.1);
    ASSERT_EQ(lines.lineCount(), 2u);
    std::size_t n;
    const PointF* arc = lines.line(0, n);
    EXPECT_LT(n, 200u);
    EXPECT_EQ(arc[0], PointF(100, 0));
    for (std::size_t k = 0; k + 1 < n; ++k) {
        // The middle of each kept chord lies within the tolerance of the circle.
        const PointF mid((arc[k].x() + arc[k + 1].x()) / 2, (arc[k].y() + arc[k + 1].y()) / 2);
        EXPECT_LT(100 - std::hypot(mid.x(), mid.y()), 0.1);
    }
    const PointF* back = lines.line(1, n);
    ASSERT_EQ(n, 3u);
    EXPECT_EQ(back[1], PointF(20, 0));
}

TEST(Picture, RecordingLeavesTheClassicPictureAsItWas)
{
    // The same drawing with and without the real points kept, at several sizes of n.
    for (int n : {1, 16, 200}) {
        EllipsePlotter with, without;
        Canvas a, b;
        paintClassic(with.describe({300, 50, n, 60}, true), a);
        paintClassic(without.describe({300, 50, n, 60}, false), b);
        EXPECT_EQ(canvasImage(a), canvasImage(b)) << n;
        if (n > 1) {  // the one streamline of n = 1 lies off the picture
            EXPECT_GT(with.tracer().polylines().lineCount(), 0u);
        }
        EXPECT_EQ(without.tracer().polylines().lineCount(), 0u);
    }
}

} // namespace
