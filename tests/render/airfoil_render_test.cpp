// vortan-render's airfoil commands against the core they wrap: the picture
// and its printed numbers, the Cp and polar files, and the refusals.

#include "airfoil/coordinates.h"
#include "qt/canvas_image.h"
#include "flows/models.h"
#include "flows/pictures.h"
#include "render/run_render.h"
#include "surface/painters.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

namespace vortan {
namespace {

using test::Outcome;
using test::runRender;

// The core's side of each comparison: builds the airfoil state from named settings given as text.
// buildState returns something that tests false on success. A failure is recorded but does not
// stop the test, so the state is returned in either case.
flows::FlowState stateOf(const std::vector<flows::Given>& given)
{
    flows::FlowState s;
    EXPECT_FALSE(flows::buildState(flows::airfoilModel(), given, s));
    return s;
}

// A file that cannot be opened reads as empty, so a missing output shows up as a failed comparison
// with the expected text.
QByteArray contents(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Seventeen significant digits are enough to tell any two doubles apart, so comparing the printed
// text is as strict as comparing the values: 0.1 becomes 0.10000000000000001. The longest such
// text has 24 characters, well inside the buffer.
std::string number(double v)
{
    char text[40];
    std::snprintf(text, sizeof text, "%.17g", v);
    return text;
}

// One input written twice, as command-line arguments and as the core's settings. The two must be
// changed together, or the tests compare different flows.
struct Case {
    QStringList args;
    std::vector<flows::Given> given;
};

// The empty case compares the defaults of both sides. One option may stand for several settings:
// "--karman-trefftz -0.1,0.1,10" is the shape with mx -0.1, my 0.1 and tau 10.
const Case Cases[] = {
    {{}, {}},
    {{"--joukowski", "-0.15,0.2", "--angle", "6.5"}, {{"shape", "joukowski"}, {"mx", "-0.15"}, {"my", "0.2"}, {"angle", "6.5"}}},
    {{"--karman-trefftz", "-0.1,0.1,10", "--method", "panel", "--panels", "80"},
     {{"shape", "karman-trefftz"}, {"mx", "-0.1"}, {"my", "0.1"}, {"tau", "10"}, {"method", "panel"}, {"panels", "80"}}},
    {{"--naca", "2412", "--angle", "4", "--n", "8"}, {{"naca", "2412"}, {"angle", "4"}, {"n", "8"}}},
};

TEST(RenderAirfoil, PictureAndNumbersAsTheCore)
{
    QTemporaryDir dir;
    for (const Case& c : Cases) {
        SCOPED_TRACE(qPrintable(c.args.join(' ')));
        const QString file = dir.filePath(QStringLiteral("a.png"));
        // Each case writes the same a.png over the last one, so the status has to be checked
        // before the picture is read.
        const Outcome run = runRender(QStringList{"airfoil"} + c.args + QStringList{"-o", file});
        ASSERT_EQ(run.status, 0) << qPrintable(run.err);
        const flows::FlowState s = stateOf(c.given);
        const auto flow = flows::airfoilFlow(s);
        ASSERT_TRUE(flow);
        const std::string head = "chord " + number(flow->chord()) + "\ncirculation " + number(flow->circulation()) +
                                 "\ncl " + number(flow->cl()) + "\ncm " + number(flow->cm()) + "\n";
        // The whole output is compared, so an extra line, or the four lines in another order,
        // fails as well as a wrong digit.
        EXPECT_EQ(run.out.toStdString(), head);
        Canvas canvas;
        flows::FlowPictures pictures;
        paintClassic(pictures.describe(s, flows::PictureKind::Streamlines, false), canvas);
        // QImage's comparison also looks at the pixel format, so the loaded file is first brought
        // to RGB32. A file that did not load gives a null image, which does not equal the drawn
        // one.
        EXPECT_EQ(QImage(file).convertToFormat(QImage::Format_RGB32), canvasImage(canvas));
    }
}

TEST(RenderAirfoil, CpAndPolarFilesAsTheCore)
{
    QTemporaryDir dir;
    const QString csv = dir.filePath(QStringLiteral("cp.csv"));
    for (const Case& c : Cases) {
        SCOPED_TRACE(qPrintable(c.args.join(' ')));
        QStringList args = c.args;
        // airfoil-cp is run without --n, so the option goes together with its value. The core's
        // state below still has n = 8 for the NACA 2412 case, so the match also requires that n
        // does not affect the surface Cp.
        const int n = args.indexOf(QStringLiteral("--n"));
        if (n >= 0)
            args.remove(n, 2);
        ASSERT_EQ(runRender(QStringList{"airfoil-cp"} + args + QStringList{"--points", "48", "-o", csv}).status, 0);
        const auto flow = flows::airfoilFlow(stateOf(c.given));
        EXPECT_EQ(contents(csv).toStdString(), airfoil::cpCsv(flow->surfaceCp(48)));
    }
    const Outcome polar = runRender({"airfoil-polar", "--naca", "0012", "--from", "-4", "--to", "8", "--step", "2", "-o", csv});
    ASSERT_EQ(polar.status, 0) << qPrintable(polar.err);
    const QList<QByteArray> rows = contents(csv).trimmed().split('\n');
    // From -4 to 8 in steps of 2 is seven angles with both ends included, and the heading makes
    // eight rows. The check is fatal because the rows are indexed below.
    ASSERT_EQ(rows.size(), 8);
    EXPECT_EQ(rows[0], "alpha,cl,cm");
    for (int k = 1; k < rows.size(); ++k) {
        const QList<QByteArray> f = rows[k].split(',');
        // Row k belongs to the angle -4 + 2(k - 1): row 1 to -4 and row 7 to 8. Each angle is
        // solved afresh in the core, so a polar must agree with separate single runs.
        const flows::FlowState s =
            stateOf({{"naca", "0012"}, {"angle", QByteArray::number(-4 + 2 * (k - 1)).toStdString()}});
        EXPECT_EQ(f[0].toDouble(), -4 + 2 * (k - 1));
        EXPECT_NEAR(f[1].toDouble(), flows::airfoilFlow(s)->cl(), 1e-12);
    }
}

// A scenario carries a coordinates file's contents, so that it is complete in itself.
TEST(RenderAirfoil, CoordinatesTravelInTheScenario)
{
    QTemporaryDir dir;
    const QString dat = dir.filePath(QStringLiteral("section.dat"));
    const airfoil::ShapePtr section = airfoil::naca("4415").shape;
    std::vector<airfoil::Point> points;
    // Both j = 0 and j = 90 are taken, which makes 91 points.
    for (int j = 0; j <= 90; ++j) {
        const airfoil::Complex z = section->point(j, 90);
        points.push_back({z.real(), z.imag()});
    }
    QFile f(dat);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray::fromStdString(airfoil::writeCoordinates("NACA 4415", points, airfoil::CoordinatesFormat::Lednicer)));
    // Closing flushes the buffer; the program opens the file by name and would otherwise find it
    // incomplete.
    f.close();
    const QString direct = dir.filePath(QStringLiteral("d.png")), scenario = dir.filePath(QStringLiteral("s.vortan")),
                  again = dir.filePath(QStringLiteral("a.png"));
    const QStringList args = {"airfoil", "--coordinates", dat, "--angle", "4"};
    const Outcome first = runRender(args + QStringList{"-o", direct});
    ASSERT_EQ(first.status, 0) << qPrintable(first.err);
    // The same arguments again, but a .vortan output, which the later run reads back through
    // --scenario.
    ASSERT_EQ(runRender(args + QStringList{"-o", scenario}).status, 0);
    // With the coordinates file gone, the next run can only take the section from the scenario
    // itself.
    QFile::remove(dat);
    const Outcome drawn = runRender({"--scenario", scenario, "-o", again});
    ASSERT_EQ(drawn.status, 0) << qPrintable(drawn.err);
    EXPECT_EQ(drawn.out, first.out);
    // The two PNG files are compared byte for byte, which is stricter than comparing their pixels.
    EXPECT_EQ(contents(again), contents(direct));
}

// Particles over a section: the core's, printed in full; outside the body; and
// released at a bounded number of streamlines whatever n, so that any
// accepted input stays prompt.
TEST(RenderAirfoil, ParticlesAsTheCore)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("p.png"));
    for (const auto& [kind, option] : {std::pair{ParticleKind::Dots, "--particles"}, std::pair{ParticleKind::Timelines, "--timelines"}}) {
        SCOPED_TRACE(option);
        const Outcome run = runRender({"airfoil", "--naca", "2412", "--angle", "6", option, "150", "--print-particles",
                                       "-o", file});
        ASSERT_EQ(run.status, 0) << qPrintable(run.err);
        const flows::FlowState s = stateOf({{"naca", "2412"}, {"angle", "6"}});
        ParticleSystem system(*flows::particleFlow(s), kind);
        // As many ticks as the option's value, so that both sides stop at the same moment.
        system.tick(150);
        // Needed for the check at the end of the loop: every text ends with an empty one, so a
        // system without particles would pass it.
        ASSERT_FALSE(system.particles().empty());
        QString expected;
        for (const Particle& p : system.particles()) {
            expected += QString::fromStdString("particle " + number(p.x) + " " + number(p.y) + " " + number(p.x0) +
                                               " " + number(p.y0) + "\n");
            double vx, vy;
            // velocity fails where there is no flow, so its result shows that the particle is
            // outside the body. The components themselves are not used.
            EXPECT_TRUE(system.flow().velocity(p.x, p.y, vx, vy)) << p.x << " " << p.y;
        }
        // Only the end is compared, since the airfoil's own numbers are printed before the
        // particles.
        EXPECT_TRUE(run.out.endsWith(expected)) << qPrintable(run.out.right(400));
    }
    for (const char* n : {"16", "200"}) {
        const auto flow = flows::particleFlow(stateOf({{"naca", "0012"}, {"n", n}}));
        // The upper bound keeps the work limited at n = 200; the lower one, eight lines, makes
        // sure that the limit does not leave the picture nearly empty.
        EXPECT_LE(flow->streamlineEntries().size(), flows::AirfoilReleaseLines) << n;
        EXPECT_GE(flow->streamlineEntries().size(), 8u) << n;
    }
}

TEST(RenderAirfoil, RefusedWithAReason)
{
    QTemporaryDir dir;
    const QString png = dir.filePath(QStringLiteral("x.png")), csv = dir.filePath(QStringLiteral("x.csv"));
    const QString broken = dir.filePath(QStringLiteral("broken.dat"));
    QFile f(broken);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("BROKEN\n1.0 0.0\n0.5 0.05\n0.0 zero\n0.5 -0.05\n1.0 0.0\n");
    f.close();
    // Each command line is paired with a word its message must contain: the option at fault, or
    // the limit that was passed. The last polar would need 180 / 0.1 + 1 = 1801 angles, and its
    // message must mention 1000.
    const std::pair<QStringList, QString> bad[] = {
        {{"airfoil", "--naca", "2412", "--method", "exact", "-o", png}, "--method"},
        {{"airfoil", "--naca", "2412", "--joukowski", "-0.1,0", "-o", png}, "exclude"},
        {{"airfoil", "--joukowski", "0.1,0", "-o", png}, "-0.01"},
        {{"airfoil", "--joukowski", "-0.1", "-o", png}, "--joukowski"},
        {{"airfoil", "--karman-trefftz", "-0.1,0.1,30", "-o", png}, "--tau"},
        {{"airfoil", "--naca", "2992", "-o", png}, "--naca"},
        {{"airfoil", "--panels", "19", "-o", png}, "--panels"},
        {{"airfoil", "--angle", "90.1", "-o", png}, "--angle"},
        {{"airfoil", "--coordinates", broken, "-o", png}, "broken.dat"},
        {{"airfoil-cp", "--points", "7", "-o", csv}, "--points"},
        {{"airfoil-polar", "--from", "0", "--to", "10", "-o", csv}, "--step"},
        {{"airfoil-polar", "--from", "-90", "--to", "90", "--step", "0.1", "-o", csv}, "1000"},
    };
    for (const auto& [args, word] : bad) {
        SCOPED_TRACE(qPrintable(args.join(' ')));
        const Outcome run = runRender(args);
        EXPECT_EQ(run.status, 2);
        EXPECT_TRUE(run.out.isEmpty()) << qPrintable(run.out);
        // Only lines bearing the program's name are counted, so other output on the error stream
        // does not matter. There must be exactly one reason.
        const QStringList lines = run.err.split('\n', Qt::SkipEmptyParts).filter(QStringLiteral("vortan-render"));
        ASSERT_EQ(lines.size(), 1) << qPrintable(run.err);
        EXPECT_TRUE(lines[0].contains(word)) << qPrintable(lines[0]);
    }
    // The broken file's fault names its line.
    const Outcome file = runRender({"airfoil", "--coordinates", broken, "-o", png});
    EXPECT_TRUE(file.err.contains(QStringLiteral("line 4"))) << qPrintable(file.err);
    // Checked after all the runs: none of the refused commands may have created its output.
    EXPECT_FALSE(QFile::exists(png));
    EXPECT_FALSE(QFile::exists(csv));
}

} // namespace
} // namespace vortan
