// vortan-render sphere: the same picture and probes as the core, and its errors.
#include "qt/language.h"
#include "qt/canvas_image.h"
#include "sphere/stokes.h"

#include "render/run_render.h"

#include <gtest/gtest.h>
#include <QImage>
#include <QTemporaryDir>

namespace {

using namespace vortan;

using test::Outcome;

Outcome render(const QStringList& args) { return test::runRender(QStringList{QStringLiteral("sphere")} + args); }

// A black streamline pixel left of the sphere.
QPoint streamlinePixel(const Canvas& canvas, int radius)
{
    // Only segment starts in column 200 with y from 101 to 279 count, and the pixel must still be
    // black, so the sphere has to be drawn on the canvas first. With no match the result is (-1,
    // -1), which the caller catches by its check of x.
    for (const Segment& s : *sphereStreamlineSegments(radius))
        if (s.x0 == 200 && s.y0 > 100 && s.y0 < 280 && canvas.pixel(s.x0, s.y0) == clBlack)
            return {s.x0, s.y0};
    return {-1, -1};
}

TEST(RenderSphere, SamePictureAndProbesAsTheCore)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    struct Case {
        int radius, speed, fluid, p0;
    };
    // The cases reach ends of the accepted ranges: radius 50 and 200, speed 1 and 100, fluid 4 and
    // p0 10. BadValuesEndWithStatusTwo expects a refusal one step beyond each of them.
    for (const Case& c : {Case{100, 1, 1, 1}, Case{50, 100, 4, 3}, Case{200, 37, 2, 10}}) {
        Canvas canvas;
        drawSphere(canvas, {c.radius, c.speed, c.fluid, c.p0});
        const QPoint line = streamlinePixel(canvas, c.radius);
        ASSERT_GE(line.x(), 0);
        // The streamline, the same spot again (now green), the centre mark.
        const QPoint clicks[] = {line, line, {400, 300}};
        QString expected;
        // The clicks run in order on one canvas and leave their marks there, so the picture
        // compared at the end includes them. With %.17g a double survives the trip through text,
        // so equal lines mean equal numbers.
        for (const QPoint& at : clicks) {
            double vx = 0, vy = 0;
            if (sphereProbe(canvas, at.x(), at.y(), c.radius, &vx, &vy))
                expected += QString::asprintf("probe %d %d %.17g %.17g\n", at.x(), at.y(), vx, vy);
            else
                expected += QString::asprintf("probe %d %d none\n", at.x(), at.y());
        }

        const QString file = dir.filePath(QStringLiteral("sphere%1.png").arg(c.radius));
        QStringList args = {"--radius", QString::number(c.radius), "--speed", QString::number(c.speed),
                            "--fluid", QString::number(c.fluid), "--p0", QString::number(c.p0), "-o", file};
        for (const QPoint& at : clicks)
            args << "--probe" << QStringLiteral("%1,%2").arg(at.x()).arg(at.y());
        const Outcome run = render(args);
        SCOPED_TRACE(c.radius);
        ASSERT_EQ(run.status, 0);
        EXPECT_EQ(run.out, expected);
        QImage picture(file);
        ASSERT_FALSE(picture.isNull());
        // Images of different formats do not compare equal, so the picture read from the PNG is
        // brought to RGB32 first.
        EXPECT_EQ(picture.convertToFormat(QImage::Format_RGB32), canvasImage(canvas));
    }
}

TEST(RenderSphere, BadValuesEndWithStatusTwo)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("x.png"));
    const QStringList bad[] = {{"--radius", "49"}, {"--radius", "201"}, {"--speed", "0"}, {"--speed", "101"},
                               {"--fluid", "5"},   {"--p0", "11"},      {"--p0", "x"},    {"--probe", "800,10"},
                               {"--a", "3"}};
    for (const QStringList& args : bad) {
        EXPECT_EQ(render(args + QStringList{"-o", file}).status, 2) << qPrintable(args.join(' '));
    }
}

// The texts in the picture (the title, the fluid's name) follow --lang; without
// it they are Russian whatever the machine's language.
TEST(RenderSphere, LanguageOfTheTexts)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    auto picture = [&](const QStringList& lang) {
        const QString file = dir.filePath(QStringLiteral("lang%1.png").arg(lang.join(QString())));
        // Only the fluid is given here, while core() draws with radius 100, speed 1 and p0 1, so
        // the comparisons also hold the program's defaults to these values.
        const Outcome run = render(QStringList{"--fluid", "2", "-o", file} + lang);
        EXPECT_EQ(run.status, 0) << qPrintable(run.err);
        return QImage(file).convertToFormat(QImage::Format_RGB32);
    };
    auto core = [](const char* language) {
        EXPECT_TRUE(useLanguage(QLatin1String(language)));
        Canvas canvas;
        drawSphere(canvas, {100, 1, 2, 1});
        // The language is state shared by the whole process, so it is put back once the drawing is
        // done; otherwise it would carry over into whatever is drawn next.
        useLanguage(QStringLiteral("ru"));
        return canvasImage(canvas);
    };
    const QImage english = core("en");
    // If the language changed nothing in the picture, the comparisons below could not tell one
    // --lang from another.
    EXPECT_NE(english, core("ru"));
    EXPECT_EQ(picture({"--lang", "en"}), english);
    EXPECT_EQ(picture({"--lang", "ru"}), core("ru"));
    EXPECT_EQ(picture({}), core("ru"));
    for (const QStringList& bad : {QStringList{"--lang", "de"}, QStringList{"--lang"}})
        EXPECT_EQ(render(bad + QStringList{"-o", dir.filePath(QStringLiteral("x.png"))}).status, 2)
            << qPrintable(bad.join(' '));
}

TEST(RenderSphere, BenchPrintsTheMedian)
{
    QTemporaryDir dir;
    // The time differs from run to run, so only the status and the label in front of the number
    // are checked.
    const Outcome run = render({"--radius", "200", "--bench", "3", "-o", dir.filePath(QStringLiteral("b.png"))});
    ASSERT_EQ(run.status, 0);
    EXPECT_TRUE(run.out.startsWith(QStringLiteral("ms_per_drawing "))) << qPrintable(run.out);
}

} // namespace
