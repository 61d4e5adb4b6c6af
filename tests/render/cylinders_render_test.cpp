// vortan-render fixed-cylinder, moving-cylinder and moving-pressure: the core's
// pictures after K ticks, the probe of the fixed cylinder, and the errors.
#include "cylinders/frames.h"
#include "qt/canvas_image.h"
#include "cylinders/moving_pressure.h"
#include "ellipse/probe.h"

#include "render/run_render.h"

#include <gtest/gtest.h>
#include <QImage>
#include <QTemporaryDir>

namespace {

using namespace vortan;

using test::Outcome;

Outcome render(const QStringList& args) { return test::runRender(args); }

// True only if the file loads and matches pixel for pixel. The conversion is needed because a
// loaded file may have another pixel format, and QImage counts that as a difference.
bool samePicture(const QString& file, const Canvas& canvas)
{
    const QImage image = QImage(file).convertToFormat(QImage::Format_RGB32);
    return !image.isNull() && image == canvasImage(canvas);
}

TEST(RenderCylinders, FixedFrameAndProbesAsTheCore)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Frame 1 is the earliest accepted, and 62 is the last at R = 100, so both ends of one run are
    // compared.
    for (const auto& [R, K] : {std::pair{100, 1}, std::pair{100, 62}, std::pair{200, 77}}) {
        SCOPED_TRACE(testing::Message() << R << " " << K);
        FixedCylinder s;
        s.start(R);
        // --frame K means the picture after K ticks from the start, so the core is ticked K times
        // before its frame is taken.
        for (int i = 0; i < K; ++i)
            s.tick();
        const FixedFrame f = s.lastFrame();
        Canvas canvas;
        SegmentList scratch;
        drawFixedFrame(canvas, f, scratch);
        // Looks down column 250 for the topmost red pixel. x stays at -1 until one is found, which
        // also ends the loop.
        QPoint line(-1, -1);
        for (int Y = 20; Y < 560 && line.x() < 0; ++Y)
            if (canvas.pixel(250, Y) == clRed)
                line = {250, Y};
        // Without a red pixel the clicks would fall at (-1, -1) and test nothing, so the test
        // stops here.
        ASSERT_GE(line.x(), 0);
        // A streamline, the same spot again (now green), the body's centre.
        const QPoint clicks[] = {line, line, {400, 300}};
        QString expected;
        // A successful probe colours the canvas, so a second click on the same spot has a
        // different outcome. The clicks must therefore run in the order of the --probe options,
        // and on the canvas that is later compared with the file.
        for (const QPoint& at : clicks) {
            double vx, vy;
            // The field takes f.b before f.a, with no angle.
            if (ellipseProbe(canvas, at.x(), at.y(), {f.b, f.a, 0, 5}, vx, vy))
                expected += QString::asprintf("probe %d %d %.17g %.17g\n", at.x(), at.y(), vx, vy);
            else
                expected += QString::asprintf("probe %d %d none\n", at.x(), at.y());
        }
        const QString file = dir.filePath(QStringLiteral("fixed.png"));
        QStringList args = {"fixed-cylinder", "--radius", QString::number(R), "--frame", QString::number(K), "-o", file};
        for (const QPoint& at : clicks)
            args << "--probe" << QStringLiteral("%1,%2").arg(at.x()).arg(at.y());
        const Outcome o = render(args);
        ASSERT_EQ(o.status, 0);
        EXPECT_EQ(o.out, expected);
        EXPECT_TRUE(samePicture(file, canvas));
    }
}

TEST(RenderCylinders, MovingFrameAndPressureAsTheCore)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const auto& [R, K] : {std::pair{100, 1}, std::pair{150, 449}, std::pair{50, 491}}) {
        SCOPED_TRACE(testing::Message() << R << " " << K);
        MovingCylinder s;
        s.start(R);
        for (int i = 0; i < K; ++i)
            s.tick();
        // Both pictures come from the same state after K ticks, so the two commands must agree on
        // what frame K is.
        Canvas frame, pressure;
        SegmentList scratch;
        drawMovingFrame(frame, s.frame(), scratch);
        drawMovingPressure(pressure, s.frame());
        // One output is a BMP and the other a PNG, so each pass covers both file types.
        const QString a = dir.filePath(QStringLiteral("moving.bmp")), b = dir.filePath(QStringLiteral("pressure.png"));
        const QStringList common = {"--radius", QString::number(R), "--frame", QString::number(K), "-o"};
        ASSERT_EQ(render(QStringList{"moving-cylinder"} + common + QStringList{a}).status, 0);
        ASSERT_EQ(render(QStringList{"moving-pressure"} + common + QStringList{b}).status, 0);
        EXPECT_TRUE(samePicture(a, frame));
        EXPECT_TRUE(samePicture(b, pressure));
    }
}

TEST(RenderCylinders, BadValuesEndWithStatus2)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("x.png"));
    // Most values lie one step outside a limit. The last frame depends on the radius, so 63 is
    // refused at R = 100 for the fixed cylinder. --probe is refused for the moving one even with a
    // well-formed point.
    const QStringList bad[] = {
        {"fixed-cylinder", "--radius", "49"},
        {"fixed-cylinder", "--radius", "201"},
        {"fixed-cylinder", "--frame", "0"},
        {"fixed-cylinder", "--radius", "100", "--frame", "63"},  // 62 ticks at R = 100
        {"moving-cylinder", "--radius", "100", "--frame", "502"},  // 501 ticks
        {"moving-pressure", "--radius", "50", "--frame", "492"},   // 491 ticks
        {"moving-cylinder", "--probe", "10,10"},
        {"moving-cylinder", "--radius", "x"},
        // The moving body's radius ends at 150, as its field does; the fixed one's at 200.
        {"moving-cylinder", "--radius", "151"},
        {"moving-pressure", "--radius", "200"},
        {"moving-cylinder", "--radius", "49"},
    };
    for (const QStringList& args : bad) {
        SCOPED_TRACE(args.join(' ').toStdString());
        // The output name is a good one, so status 2 can only come from the values under test.
        EXPECT_EQ(render(args + QStringList{"-o", file}).status, 2);
    }
    // The last frames themselves are accepted; together with the refusals of 492 and 63 above this
    // fixes the limits exactly.
    EXPECT_EQ(render({"moving-pressure", "--radius", "50", "--frame", "491", "-o", file}).status, 0);
    EXPECT_EQ(render({"fixed-cylinder", "--radius", "100", "--frame", "62", "-o", file}).status, 0);
}

} // namespace
