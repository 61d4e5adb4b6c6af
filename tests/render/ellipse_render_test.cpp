// vortan-render ellipse and ellipse-pressure: the same pictures and probes as
// the core drawings, the file types, and the errors.
#include "ellipse/plot.h"
#include "ellipse/pressure.h"
#include "ellipse/probe.h"

#include "render/run_render.h"

#include <gtest/gtest.h>
#include <QImage>
#include <QTemporaryDir>

namespace {

using namespace vortan;

using test::Outcome;

Outcome render(const QString& picture, const QStringList& args) { return test::runRender(QStringList{picture} + args); }

// The first red (streamline) pixel down column X, or (-1, -1).
QPoint redPixel(const Canvas& canvas, int X)
{
    for (int Y = 0; Y < Canvas::Height; ++Y)
        if (canvas.pixel(X, Y) == clRed)
            return {X, Y};
    return {-1, -1};
}

TEST(RenderEllipse, SamePictureAndProbesAsTheCore)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const EllipsePlotInput cases[] = {{200, 100, 16, 0}, {100, 200, 30, 45}, {150, 150, 16, 90}, {300, 50, 64, -60}};
    int k = 0;
    for (const EllipsePlotInput& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << " " << c.b << " " << c.n << " " << c.angle);
        Canvas canvas;
        EllipsePlotter plotter;
        plotter.draw(canvas, c);
        const QPoint line = redPixel(canvas, 250), other = redPixel(canvas, 600);
        ASSERT_GE(line.x(), 0);
        // A streamline, the same spot again (now green), another, the body's centre.
        const QPoint clicks[] = {line, line, other.x() >= 0 ? other : line, {400, 300}};
        const EllipseField field{c.a, c.b, attackRadians(c.angle), 5};
        QString expected;
        for (const QPoint& at : clicks) {
            double vx, vy;
            if (ellipseProbe(canvas, at.x(), at.y(), field, vx, vy))
                expected += QString::asprintf("probe %d %d %.17g %.17g\n", at.x(), at.y(), vx, vy);
            else
                expected += QString::asprintf("probe %d %d none\n", at.x(), at.y());
        }

        const QString file = dir.filePath(QStringLiteral("ellipse%1.%2").arg(k).arg(k % 2 ? "bmp" : "png"));
        ++k;
        QStringList args = {"--a", QString::number(c.a), "--b", QString::number(c.b), "--n", QString::number(c.n),
                            "--angle", QString::number(c.angle), "-o", file};
        for (const QPoint& at : clicks)
            args << "--probe" << QStringLiteral("%1,%2").arg(at.x()).arg(at.y());
        const Outcome run = render(QStringLiteral("ellipse"), args);
        ASSERT_EQ(run.status, 0) << qPrintable(run.err);
        EXPECT_EQ(run.out, expected);
        QImage picture(file);
        ASSERT_FALSE(picture.isNull());
        EXPECT_EQ(picture.convertToFormat(QImage::Format_RGB32), canvas.image());
    }
}

TEST(RenderEllipse, PressureSamePictureAsTheCore)
{
    QTemporaryDir dir;
    const EllipsePressureInput cases[] = {{200, 100, 0, 7}, {100, 200, 90, 40}, {500, 300, -90, 1}, {500, 57, 90, 12}};
    int k = 0;
    for (const EllipsePressureInput& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << " " << c.b << " " << c.angle << " " << c.pInf);
        Canvas canvas;
        ASSERT_TRUE(drawEllipsePressure(canvas, c));
        const QString file = dir.filePath(QStringLiteral("pressure%1.%2").arg(k).arg(k % 2 ? "png" : "bmp"));
        ++k;
        const Outcome run = render(QStringLiteral("ellipse-pressure"),
                                   {"--a", QString::number(c.a), "--b", QString::number(c.b), "--angle",
                                    QString::number(c.angle), "--p-inf", QString::number(c.pInf), "-o", file});
        ASSERT_EQ(run.status, 0) << qPrintable(run.err);
        QImage picture(file);
        ASSERT_FALSE(picture.isNull());
        EXPECT_EQ(picture.convertToFormat(QImage::Format_RGB32), canvas.image());
    }
}

TEST(RenderEllipse, BadValuesEndWithStatusTwoAndOneLine)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("x.png"));
    const std::pair<QString, QStringList> bad[] = {
        {"ellipse", {"--a", "0"}},          {"ellipse", {"--a", "501"}},        {"ellipse", {"--b", "401"}},
        {"ellipse", {"--n", "0"}},          {"ellipse", {"--n", "201"}},        {"ellipse", {"--angle", "7"}},
        {"ellipse", {"--angle", "95"}},     {"ellipse", {"--probe", "3"}},      {"ellipse", {"--p-inf", "7"}},
        {"ellipse-pressure", {"--angle", "47"}}, {"ellipse-pressure", {"--p-inf", "0"}},
        {"ellipse-pressure", {"--p-inf", "41"}}, {"ellipse-pressure", {"--n", "16"}},
    };
    for (const auto& [picture, args] : bad) {
        const Outcome run = render(picture, args + QStringList{"-o", file});
        EXPECT_EQ(run.status, 2) << qPrintable(picture + ' ' + args.join(' '));
        const QStringList lines = run.err.split('\n', Qt::SkipEmptyParts).filter(QStringLiteral("vortan-render"));
        ASSERT_EQ(lines.size(), 1) << qPrintable(run.err);
        EXPECT_TRUE(lines[0].contains(args[0])) << qPrintable(lines[0]);
    }
}

TEST(RenderEllipse, BenchPrintsTheMedianLast)
{
    QTemporaryDir dir;
    const Outcome plot = render(QStringLiteral("ellipse"), {"--probe", "20,300", "--bench", "3", "-o",
                                                           dir.filePath(QStringLiteral("b.png"))});
    ASSERT_EQ(plot.status, 0);
    EXPECT_TRUE(plot.out.trimmed().section('\n', -1).startsWith(QStringLiteral("ms_per_drawing ")))
        << qPrintable(plot.out);
    const Outcome pressure = render(QStringLiteral("ellipse-pressure"),
                                    {"--bench", "3", "-o", dir.filePath(QStringLiteral("p.png"))});
    ASSERT_EQ(pressure.status, 0);
    EXPECT_TRUE(pressure.out.startsWith(QStringLiteral("ms_per_drawing "))) << qPrintable(pressure.out);
}

} // namespace
