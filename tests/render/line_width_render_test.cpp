// vortan-render --line-width: bold and heavy streamlines in every smooth
// file (a PNG without --scale becomes the smooth picture at 800 x 600), the
// picture at width 1 exactly as without the option, and the values refused.
#include "render/run_render.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdlib>

namespace {

using namespace vortan;
using test::Outcome;

QByteArray contents(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Ink in pixels: a pixel of full colour counts 1, an antialiased edge its share.
double ink(const QImage& picture)
{
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    double sum = 0;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            sum += (255 - std::min({qRed(line[x]), qGreen(line[x]), qBlue(line[x])})) / 255.0;
    }
    return sum;
}

// The file as pixels: PNG as it is, SVG and PDF drawn by other renderers at
// the page's size.
QImage pixelsOf(const QString& path, const QTemporaryDir& dir)
{
    if (path.endsWith(".svg")) {
        QSvgRenderer renderer(contents(path));
        QImage image(800, 600, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        renderer.render(&painter);
        return image;
    }
    if (path.endsWith(".pdf")) {
        QProcess p;
        p.start("pdftoppm", {"-r", "72", "-png", "-singlefile", path, dir.filePath("page")});
        p.waitForFinished(60000);
        return QImage(dir.filePath("page.png"));
    }
    return QImage(path);
}

struct Case {
    QStringList picture;
    QString file;
    QStringList normal;  // what draws the same file at width 1
};

TEST(RenderLineWidth, BoldAndHeavyWidenTheStreamlinesOfEverySmoothFile)
{
    QTemporaryDir dir;
    const QStringList pictures[] = {{"ellipse", "--n", "24"},
                                    {"fixed-cylinder", "--radius", "150", "--frame", "80"},
                                    {"sphere", "--speed", "30"}};
    for (const QStringList& picture : pictures) {
        const Case cases[] = {{picture, "p.png", {"--scale", "1"}},
                              {picture, "p.png", {"--scale", "2"}},
                              {picture, "p.svg", {}},
                              {picture, "p.pdf", {}}};
        for (const Case& c : cases) {
            SCOPED_TRACE(qPrintable((c.picture + c.normal).join(' ') + " " + c.file));
            const QString path = dir.filePath(c.file);
            ASSERT_EQ(test::runRender(c.picture + c.normal + QStringList{"-o", path}).status, 0);
            const QImage normal = pixelsOf(path, dir);
            const double base = ink(normal);
            ASSERT_GT(base, 1000);
            // A PNG without --scale is the smooth picture at the designed size.
            const QStringList scale = c.normal == QStringList{"--scale", "1"} ? QStringList() : c.normal;
            for (const char* width : {"1.5", "2"}) {
                const Outcome run = test::runRender(c.picture + scale + QStringList{"--line-width", width, "-o", path});
                ASSERT_EQ(run.status, 0) << qPrintable(run.err);
                const QImage wide = pixelsOf(path, dir);
                EXPECT_EQ(wide.size(), normal.size());
                // The texts keep their size, and where lines crowd (at the
                // body, the sphere's pressure bars) wider ones overlap: a
                // little less ink than the lines alone would add.
                EXPECT_NEAR(ink(wide) / base, std::atof(width), 0.12 * std::atof(width)) << width;
            }
        }
    }
}

TEST(RenderLineWidth, WidthOneLeavesEveryFileAsItWas)
{
    QTemporaryDir dir;
    const QStringList pictures[] = {{"ellipse", "--angle", "30"},
                                    {"moving-cylinder", "--frame", "100"},
                                    {"moving-pressure", "--frame", "200"},
                                    {"sphere", "--particles", "60"}};
    const QStringList files[] = {{"-o", "x.png"}, {"-o", "x.bmp"}, {"--scale", "2", "-o", "x.png"}, {"-o", "x.svg"}};
    for (const QStringList& picture : pictures) {
        for (QStringList file : files) {
            SCOPED_TRACE(qPrintable((picture + file).join(' ')));
            file.last() = dir.filePath(file.last());
            ASSERT_EQ(test::runRender(picture + file).status, 0);
            const QByteArray without = contents(file.last());
            ASSERT_EQ(test::runRender(picture + QStringList{"--line-width", "1"} + file).status, 0);
            EXPECT_TRUE(contents(file.last()) == without);
        }
    }
}

TEST(RenderLineWidth, OtherWidthsEndWithStatusTwoNamingIt)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("x.png");
    const QStringList bad[] = {{"--line-width", "3"},    {"--line-width", "0"},    {"--line-width", "1.25"},
                               {"--line-width", "bold"}, {"--line-width", "-2"},   {"--line-width", ""},
                               {"--line-width", "2", "--line-width", "2"},         {"--line-width"}};
    for (const QStringList& args : bad) {
        const Outcome run = test::runRender(QStringList{"ellipse", "-o", path} + args);
        EXPECT_EQ(run.status, 2) << qPrintable(args.join(' '));
        EXPECT_TRUE(run.err.contains("--line-width")) << qPrintable(run.err);
        EXPECT_FALSE(QFile::exists(path));
    }
    // The refusal lists what it takes.
    const Outcome run = test::runRender({"sphere", "--line-width", "4", "-o", path});
    EXPECT_TRUE(run.err.contains("1 (normal), 1.5 (bold), 2 (heavy)")) << qPrintable(run.err);
}

// A way of drawing, not a part of the flow: a scenario does not keep it, and
// drawing one takes it as any picture command does.
TEST(RenderLineWidth, ScenariosLeaveItToTheCommandLine)
{
    QTemporaryDir dir;
    const QString plain = dir.filePath("plain.vortan"), bold = dir.filePath("bold.vortan");
    const QStringList picture = {"ellipse", "--angle", "20", "--n", "20"};
    ASSERT_EQ(test::runRender(picture + QStringList{"-o", plain}).status, 0);
    ASSERT_EQ(test::runRender(picture + QStringList{"--line-width", "2", "-o", bold}).status, 0);
    EXPECT_EQ(contents(bold), contents(plain));

    const QString direct = dir.filePath("direct.png"), drawn = dir.filePath("drawn.png");
    ASSERT_EQ(test::runRender(picture + QStringList{"--line-width", "1.5", "-o", direct}).status, 0);
    ASSERT_EQ(test::runRender({"--scenario", plain, "--line-width", "1.5", "-o", drawn}).status, 0);
    EXPECT_EQ(contents(drawn), contents(direct));
}

} // namespace
