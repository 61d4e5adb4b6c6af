// vortan-render ellipse and ellipse-pressure: the same pictures and probes as
// the core drawings, the file types, and the errors.
#include "common/format.h"
#include "qt/canvas_image.h"
#include "ellipse/circulation.h"
#include "ellipse/plot.h"
#include "ellipse/pressure.h"
#include "ellipse/probe.h"
#include "qt/surface_cp.h"

#include "render/run_render.h"

#include <gtest/gtest.h>
#include <QImage>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cmath>
#include <tuple>

namespace {

using namespace vortan;

using test::Outcome;

// The picture's name has to come first on the command line, before its options.
Outcome render(const QString& picture, const QStringList& args) { return test::runRender(QStringList{picture} + args); }

// The first red (streamline) pixel down column X, or (-1, -1).
QPoint redPixel(const Canvas& canvas, int X)
{
    // Goes from the top down, so the result is the topmost red pixel. Callers recognise a column
    // without one by a negative x.
    for (int Y = 0; Y < Canvas::Height; ++Y)
        if (canvas.pixel(X, Y) == clRed)
            return {X, Y};
    return {-1, -1};
}

TEST(RenderEllipse, SamePictureAndProbesAsTheCore)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Whole degrees between the multiples of 5 too: the slider moves by 1.
    const EllipsePlotInput cases[] = {{200, 100, 16, 0}, {100, 200, 30, 45}, {150, 150, 16, 90}, {300, 50, 64, -60},
                                      {200, 40, 16, 7},  {250, 100, 20, -13}, {120, 60, 16, 89}, {90, 300, 16, -1}};
    int k = 0;
    for (const EllipsePlotInput& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << " " << c.b << " " << c.n << " " << c.angle);
        Canvas canvas;
        EllipsePlotter plotter;
        plotter.draw(canvas, c);
        // Column 250 must have a streamline, which the next line makes sure of. Column 600 may
        // have none, and then the first spot is clicked once more instead.
        const QPoint line = redPixel(canvas, 250), other = redPixel(canvas, 600);
        ASSERT_GE(line.x(), 0);
        // A streamline, the same spot again (now green), another, the body's centre.
        const QPoint clicks[] = {line, line, other.x() >= 0 ? other : line, {400, 300}};
        // The probe needs the same axes and angle as the drawing; attackRadians turns the whole
        // degrees of the option into the angle the field uses.
        const EllipseField field{c.a, c.b, attackRadians(c.angle), 5};
        QString expected;
        // Probing changes the canvas: a spot that was hit turns green and is no longer a
        // streamline for the next click. The expected lines are therefore built in the order of
        // the --probe options, all on one canvas.
        for (const QPoint& at : clicks) {
            double vx, vy;
            if (ellipseProbe(canvas, at.x(), at.y(), field, vx, vy))
                expected += QString::asprintf("probe %d %d %.17g %.17g\n", at.x(), at.y(), vx, vy);
            else
                expected += QString::asprintf("probe %d %d none\n", at.x(), at.y());
        }

        // The file's ending chooses its type, and the cases take turns: ellipse0.png,
        // ellipse1.bmp, ellipse2.png and so on.
        const QString file = dir.filePath(QStringLiteral("ellipse%1.%2").arg(k).arg(k % 2 ? "bmp" : "png"));
        ++k;
        QStringList args = {"--a", QString::number(c.a), "--b", QString::number(c.b), "--n", QString::number(c.n),
                            "--angle", QString::number(c.angle), "-o", file};
        for (const QPoint& at : clicks)
            args << "--probe" << QStringLiteral("%1,%2").arg(at.x()).arg(at.y());
        const Outcome run = render(QStringLiteral("ellipse"), args);
        ASSERT_EQ(run.status, 0) << qPrintable(run.err);
        // Both sides print 17 significant digits, so equal text means equal velocities, not merely
        // close ones.
        EXPECT_EQ(run.out, expected);
        QImage picture(file);
        ASSERT_FALSE(picture.isNull());
        // The canvas already carries the marks of the probes, so the file must show them too.
        EXPECT_EQ(picture.convertToFormat(QImage::Format_RGB32), canvasImage(canvas));
    }
}

TEST(RenderEllipse, PressureSamePictureAsTheCore)
{
    QTemporaryDir dir;
    // The fourth number is the pressure given as --p-inf. The cases include 1 and 40, the ends of
    // its range, since 0 and 41 are refused in the test of bad values.
    const EllipsePressureInput cases[] = {{200, 100, 0, 7},  {100, 200, 90, 40}, {500, 300, -90, 1},
                                          {500, 57, 90, 12}, {200, 100, 30, 7},  {150, 150, -65, 20},
                                          {200, 40, 7, 7},   {300, 120, -33, 10}, {100, 200, 89, 7}};
    int k = 0;
    for (const EllipsePressureInput& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << " " << c.b << " " << c.angle << " " << c.pInf);
        Canvas canvas;
        // The core can refuse to draw; then there would be no picture to compare with, so the case
        // stops here.
        ASSERT_TRUE(drawEllipsePressure(canvas, c));
        // The types alternate here as well, starting with a BMP.
        const QString file = dir.filePath(QStringLiteral("pressure%1.%2").arg(k).arg(k % 2 ? "png" : "bmp"));
        ++k;
        const Outcome run = render(QStringLiteral("ellipse-pressure"),
                                   {"--a", QString::number(c.a), "--b", QString::number(c.b), "--angle",
                                    QString::number(c.angle), "--p-inf", QString::number(c.pInf), "-o", file});
        ASSERT_EQ(run.status, 0) << qPrintable(run.err);
        QImage picture(file);
        ASSERT_FALSE(picture.isNull());
        EXPECT_EQ(picture.convertToFormat(QImage::Format_RGB32), canvasImage(canvas));
    }
}

TEST(RenderEllipse, BadValuesEndWithStatusTwoAndOneLine)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("x.png"));
    // Three kinds of mistake: a number outside its range, such as --n 0 and 201; a malformed
    // value, such as an angle of 7.5 where whole degrees are wanted or a probe with one
    // coordinate; and an option that belongs to the other picture, such as --p-inf for ellipse.
    const std::pair<QString, QStringList> bad[] = {
        {"ellipse", {"--a", "0"}},          {"ellipse", {"--a", "501"}},        {"ellipse", {"--b", "401"}},
        {"ellipse", {"--n", "0"}},          {"ellipse", {"--n", "201"}},        {"ellipse", {"--angle", "7.5"}},
        {"ellipse", {"--angle", "95"}},     {"ellipse", {"--probe", "3"}},      {"ellipse", {"--p-inf", "7"}},
        {"ellipse-pressure", {"--angle", "47.5"}}, {"ellipse-pressure", {"--p-inf", "0"}},
        {"ellipse-pressure", {"--p-inf", "41"}}, {"ellipse-pressure", {"--n", "16"}},
    };
    for (const auto& [picture, args] : bad) {
        const Outcome run = render(picture, args + QStringList{"-o", file});
        EXPECT_EQ(run.status, 2) << qPrintable(picture + ' ' + args.join(' '));
        const QStringList lines = run.err.split('\n', Qt::SkipEmptyParts).filter(QStringLiteral("vortan-render"));
        ASSERT_EQ(lines.size(), 1) << qPrintable(run.err);
        // The message must name the option at fault, which is the first argument. Each entry
        // therefore holds a single option.
        EXPECT_TRUE(lines[0].contains(args[0])) << qPrintable(lines[0]);
    }
}

// --circulation G and --kutta: the two lines first, then the probes and the
// bench; the picture is the core's with that Gamma.
TEST(RenderEllipse, CirculationLinesAndPictures)
{
    QTemporaryDir dir;
    struct Case {
        int a, b, angle;
        QString option;  // "--kutta" or a Gamma
    };
    // The cases cover a Gamma found from the Kutta condition, a given one on a circle, and a
    // negative one with a fraction on an inclined ellipse.
    const Case cases[] = {{200, 40, 10, "--kutta"}, {100, 100, 0, "2000"}, {200, 100, -30, "-1234.5"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(qPrintable(c.option));
        // For --kutta the expected Gamma comes from the core, so the printed value is checked
        // against it; otherwise it is the number passed on the command line.
        const double gamma = c.option == "--kutta" ? kuttaCirculation(c.a, c.b, c.angle) : c.option.toDouble();
        const QStringList shape = {"--a", QString::number(c.a), "--b", QString::number(c.b), "--angle",
                                   QString::number(c.angle)};
        const QStringList circulation = c.option == "--kutta" ? QStringList{"--kutta"}
                                                                : QStringList{"--circulation", c.option};
        // Both lines use the core's own number format, so they can be compared as text. The lift
        // coefficient depends on Gamma and on a, not on b.
        const QString head = QStringLiteral("circulation %1\ncl %2\n")
                                 .arg(QString::fromStdString(formatReal(gamma)),
                                      QString::fromStdString(formatReal(liftCoefficient(gamma, c.a))));

        const QString plotFile = dir.filePath(QStringLiteral("plot.png"));
        const Outcome plot = render(QStringLiteral("ellipse"), shape + circulation +
                                        QStringList{"--probe", "0,0", "--bench", "2", "-o", plotFile});
        ASSERT_EQ(plot.status, 0) << qPrintable(plot.err);
        // Only the beginning can be compared, because the time after ms_per_drawing changes from
        // run to run. The corner pixel (0, 0) is not on a streamline, so its probe prints none and
        // leaves the picture unchanged.
        EXPECT_TRUE(plot.out.startsWith(head + QStringLiteral("probe 0 0 none\nms_per_drawing "))) << qPrintable(plot.out);
        Canvas canvas;
        EllipsePlotter plotter;
        // No --n was passed, so the 16 here must equal the program's default. The last value says
        // whether Gamma came from the Kutta condition, and must match the option used.
        plotter.draw(canvas, {c.a, c.b, 16, c.angle, gamma, c.option == "--kutta"});
        EXPECT_EQ(QImage(plotFile).convertToFormat(QImage::Format_RGB32), canvasImage(canvas));

        const QString pressureFile = dir.filePath(QStringLiteral("pressure.png"));
        const Outcome pressure = render(QStringLiteral("ellipse-pressure"), shape + circulation +
                                            QStringList{"-o", pressureFile});
        ASSERT_EQ(pressure.status, 0) << qPrintable(pressure.err);
        // Without probes or a bench the two lines are the whole output.
        EXPECT_EQ(pressure.out, head);
        Canvas bars;
        // The 7 is the pressure the program has to use when --p-inf is left out.
        drawEllipsePressure(bars, {c.a, c.b, c.angle, 7, gamma, c.option == "--kutta"});
        EXPECT_EQ(QImage(pressureFile).convertToFormat(QImage::Format_RGB32), canvasImage(bars));
    }
}

TEST(RenderEllipse, CirculationRefusedWithAReason)
{
    QTemporaryDir dir;
    const QString png = dir.filePath(QStringLiteral("x.png")), csv = dir.filePath(QStringLiteral("x.csv"));
    // The limit of Gamma grows with the axes. For the default 200 by 100 the mean is 150 and the
    // limit 4 pi 5 150 = 9424.78, so 9425 is the first whole number refused. The ellipse-cp
    // entries also cover the number of points, an output that is not a CSV file and an option that
    // applies only to pictures.
    const std::pair<QString, QStringList> bad[] = {
        {"ellipse", {"--a", "100", "--b", "100", "--kutta", "-o", png}},      // a circle has no trailing end
        {"ellipse", {"--a", "100", "--b", "200", "--kutta", "-o", png}},      // nor has the short axis
        {"ellipse-pressure", {"--angle", "90", "--kutta", "-o", png}},
        {"ellipse", {"--kutta", "--circulation", "10", "-o", png}},
        {"ellipse-cp", {"--circulation", "10", "--kutta", "-o", csv}},
        {"ellipse", {"--circulation", "9425", "-o", png}},  // beyond 4 pi 5 150
        {"ellipse-cp", {"--circulation", "x", "-o", csv}},
        {"ellipse-cp", {"--points", "3", "-o", csv}},
        {"ellipse-cp", {"--points", "100001", "-o", csv}},
        {"ellipse-cp", {"--angle", "12.5", "-o", csv}},
        {"ellipse-cp", {"--angle", "-91", "-o", csv}},
        {"ellipse-cp", {"-o", png}},
        {"ellipse-cp", {"--scale", "2", "-o", csv}},
    };
    for (const auto& [picture, args] : bad) {
        const Outcome run = render(picture, args);
        EXPECT_EQ(run.status, 2) << qPrintable(picture + ' ' + args.join(' '));
        // The circulation lines must not appear before the refusal, so a caller reading the output
        // never gets numbers from a run that failed.
        EXPECT_TRUE(run.out.isEmpty()) << qPrintable(run.out);
        const QStringList lines = run.err.split('\n', Qt::SkipEmptyParts).filter(QStringLiteral("vortan-render"));
        EXPECT_EQ(lines.size(), 1) << qPrintable(run.err);
    }
    // No refused run may leave a file behind. This has to come before the accepted run below,
    // which writes the same csv.
    EXPECT_FALSE(QFileInfo::exists(png));
    EXPECT_FALSE(QFileInfo::exists(csv));
    // At the slider's end exactly: accepted.
    const Outcome edge = render(QStringLiteral("ellipse-cp"),
                                {"--circulation", QString::number(circulationLimit(200, 100), 'g', 17), "-o", csv});
    // The limit was passed with 17 digits so that it reads back as the same double. With the usual
    // six it would become 9424.78, slightly above the true 9424.77796, and be refused.
    EXPECT_EQ(edge.status, 0) << qPrintable(edge.err);
}

// ellipse-cp: the core's numbers, and the closed forms a student checks.
TEST(RenderEllipse, SurfaceCpFile)
{
    QTemporaryDir dir;
    const QString csv = dir.filePath(QStringLiteral("cp.csv"));
    // Equal axes make a circle, whose Cp without circulation is known exactly.
    const Outcome run = render(QStringLiteral("ellipse-cp"), {"--a", "120", "--b", "120", "--points", "12", "-o", csv});
    ASSERT_EQ(run.status, 0) << qPrintable(run.err);
    EXPECT_TRUE(run.out.isEmpty());
    QFile file(csv);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    // The same QFile is opened again after later runs, so it is closed each time before the
    // program rewrites the file.
    file.close();
    // Compared byte for byte with the core's text; the two zeros stand for no angle and no
    // circulation.
    EXPECT_EQ(text, surfaceCpCsv(ellipseSurfaceCp(120, 120, 0, 0, 12)));
    const QList<QByteArray> lines = text.trimmed().split('\n');
    // Twelve points and the heading.
    ASSERT_EQ(lines.size(), 13);
    EXPECT_EQ(lines[0], "theta,x,y,vx,vy,cp");
    for (int k = 1; k <= 12; ++k) {
        const QList<QByteArray> f = lines[k].split(',');
        const double theta = f[0].toDouble(), cp = f[5].toDouble();
        // The circle's Cp is 1 - 4 sin^2 theta, with theta in radians: 0 at 30 degrees, where the
        // sine is 0.5, and -3 at 90.
        EXPECT_NEAR(cp, 1 - 4 * std::sin(theta) * std::sin(theta), 1e-12) << k;
    }
    // At whole degrees, the closed form of the ellipse in a stream at alpha = A / 57.3 to its own axis:
    // |V| = V (a + b) |sin(theta - alpha)| / sqrt(a^2 sin^2 theta + b^2 cos^2 theta).
    for (const auto& [a, b, angle] : {std::tuple{200, 40, 7}, std::tuple{150, 90, -13}, std::tuple{60, 300, 89}}) {
        SCOPED_TRACE(testing::Message() << a << " " << b << " " << angle);
        const Outcome whole = render(QStringLiteral("ellipse-cp"), {"--a", QString::number(a), "--b", QString::number(b),
                                                                     "--angle", QString::number(angle), "--points",
                                                                     "24", "-o", csv});
        ASSERT_EQ(whole.status, 0) << qPrintable(whole.err);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QList<QByteArray> rows = file.readAll().trimmed().split('\n');
        file.close();
        ASSERT_EQ(rows.size(), 25);
        // The divisor must be 57.3, as in the program, and not the exact 180 / pi. For 7 degrees
        // the two angles differ by about 9e-6, far more than the tolerance below allows.
        const double alpha = angle / 57.3;
        for (int k = 1; k <= 24; ++k) {
            const QList<QByteArray> f = rows[k].split(',');
            const double theta = f[0].toDouble(), s = std::sin(theta), c = std::cos(theta);
            // The speed is relative to the stream, so V drops out. The sign only tells the
            // direction and is lost when squared. The root cannot be zero, because both axes are
            // positive and sine and cosine never vanish together.
            const double v = (a + b) * std::sin(theta - alpha) / std::sqrt(a * a * s * s + b * b * c * c);
            EXPECT_NEAR(f[5].toDouble(), 1 - v * v, 1e-9) << k;
        }
    }
    // The defaults: 360 lines, Cp = 1 at both ends and 1 - (1 + b/a)^2 on top.
    const Outcome defaults = render(QStringLiteral("ellipse-cp"), {"-o", csv});
    ASSERT_EQ(defaults.status, 0);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> rows = file.readAll().trimmed().split('\n');
    file.close();
    // The heading is row 0, so row k belongs to k - 1 degrees: row 1 to 0, row 91 to 90 and row
    // 181 to 180.
    ASSERT_EQ(rows.size(), 361);
    EXPECT_NEAR(rows[1].split(',')[5].toDouble(), 1, 1e-12);
    // With b / a = 0.5 the speed on top is 1.5 times the stream's, which gives Cp = -1.25.
    EXPECT_NEAR(rows[91].split(',')[5].toDouble(), 1 - 1.5 * 1.5, 1e-12);
    EXPECT_NEAR(rows[181].split(',')[5].toDouble(), 1, 1e-12);
    // A file that cannot be written: status 1 and the reason.
    const Outcome failed = render(QStringLiteral("ellipse-cp"), {"-o", dir.filePath(QStringLiteral("no/cp.csv"))});
    // The folder "no" does not exist, so the arguments are good but the file cannot be opened.
    // This is status 1, to be told apart from status 2 for bad arguments.
    EXPECT_EQ(failed.status, 1);
    EXPECT_TRUE(failed.err.contains(QStringLiteral("cannot write")));
}

TEST(RenderEllipse, BenchPrintsTheMedianLast)
{
    QTemporaryDir dir;
    const Outcome plot = render(QStringLiteral("ellipse"), {"--probe", "20,300", "--bench", "3", "-o",
                                                           dir.filePath(QStringLiteral("b.png"))});
    ASSERT_EQ(plot.status, 0);
    // The probe prints a line of its own first, so the last line is picked out. Only its label is
    // compared, as the time varies.
    EXPECT_TRUE(plot.out.trimmed().section('\n', -1).startsWith(QStringLiteral("ms_per_drawing ")))
        << qPrintable(plot.out);
    const Outcome pressure = render(QStringLiteral("ellipse-pressure"),
                                    {"--bench", "3", "-o", dir.filePath(QStringLiteral("p.png"))});
    ASSERT_EQ(pressure.status, 0);
    // This run has no probe and no circulation, so the time is the first thing printed.
    EXPECT_TRUE(pressure.out.startsWith(QStringLiteral("ms_per_drawing "))) << qPrintable(pressure.out);
}

} // namespace
