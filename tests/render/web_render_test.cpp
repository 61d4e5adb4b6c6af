// The WebAssembly vortan-render (node build-web/cli/vortan-render.js)
// against the native one: the same files, printed lines and refusals over a
// table of cases in every flow. The two C libraries' sines and roots may
// differ in the last bit, so numbers agree to 1e-12.

#include "render/run_render.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace vortan {
namespace {

using test::Outcome;
using test::runRender;

// The path is fixed when the test is compiled: the build has to define VORTAN_WEB_RENDER as a
// string literal, as QStringLiteral accepts nothing else.
const QString Web = QStringLiteral(VORTAN_WEB_RENDER);

// Runs the script under node with the same arguments a native run gets, and returns status, output
// and errors in the same form, so that a test can compare the two field by field. A process that
// crashed gives status -1, which matches none of the 0, 1 and 2 the tests expect.
Outcome runWeb(const QStringList& args)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The child gets a fixed locale in place of the tester's: LC_ALL overrides the other LC_
    // variables and LANG, and LANGUAGE is a separate list of preferred languages, so it has to go
    // as well.
    env.remove(QStringLiteral("LANGUAGE"));
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    p.setProcessEnvironment(env);
    p.start(QStringLiteral("node"), QStringList{Web} + args);
    p.waitForFinished(120000);
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

// The program's own lines: Qt's start-up notes on the native side are not its words.
QStringList ownLines(const QString& text)
{
    // Lines are kept whole and in order, so comparing two of these lists compares the wording of
    // the messages, not just their number.
    QStringList out;
    for (const QString& line : text.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        if (line.startsWith(QLatin1String("vortan-render")))
            out << line;
    return out;
}

// GoogleTest makes a new fixture object for each test, so each one starts with an empty temporary
// folder, which is removed with the object. File names may therefore repeat between tests, but
// cases inside one test share the folder.
class WebRender : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A skip in SetUp keeps the test body from running, so a machine without the WebAssembly
        // build or without node reports these tests as skipped, not failed.
        if (!QFileInfo::exists(Web))
            GTEST_SKIP() << "no WebAssembly build at " << qPrintable(Web) << " (make wasm builds it)";
        if (QStandardPaths::findExecutable(QStringLiteral("node")).isEmpty())
            GTEST_SKIP() << "node is not installed";
        ASSERT_TRUE(dir.isValid());
    }
    QTemporaryDir dir;
};

// Accepts a text only if strtod uses all of it: "50.25" is a number, while "12abc" stops at the
// "a" and is not. The argument v is overwritten either way, so it means something only when the
// result is true.
bool parse(const QString& text, double& v)
{
    const std::string s = text.toStdString();
    char* end = nullptr;
    v = std::strtod(s.c_str(), &end);
    // For an empty text strtod stops at once on the terminating zero, which would look like a
    // complete number 0, hence the separate test for emptiness.
    return !s.empty() && *end == '\0';
}

// Within tolerance of the number, or of 1 below it (a chord's length, a
// pixel): a point near the trailing edge is a difference of numbers near 1.
bool close(double a, double b, double tolerance)
{
    // With a tolerance of 1e-12, 0.001 and 0.001 + 5e-13 are close, since the scale never drops
    // below 1, while numbers near 2000 may differ by 2e-9. A NaN on either side makes the
    // comparison false, even against another NaN.
    return std::abs(a - b) <= tolerance * std::max({std::abs(a), std::abs(b), 1.0});
}

// Same rows, same texts where a field is not a number, numbers alike.
void expectSameTable(const QStringList& native, const QStringList& web, const QString& sep, const QString& what,
                     double tolerance)
{
    // The row counts must agree before web is indexed by native's row numbers. A failed ASSERT
    // leaves only this helper, not the calling test, which goes on with its next step.
    ASSERT_EQ(native.size(), web.size()) << qPrintable(what);
    std::vector<QStringList> n, w;
    for (int i = 0; i < native.size(); ++i) {
        n.push_back(native[i].split(sep));
        w.push_back(web[i].split(sep));
    }
    for (int i = 0; i < native.size(); ++i) {
        ASSERT_EQ(n[i].size(), w[i].size()) << qPrintable(what) << " line " << i << ": " << qPrintable(web[i]);
        for (int k = 0; k < int(n[i].size()); ++k) {
            double a, b;
            // Numbers are compared by value only when both fields are numbers. A number against a
            // word goes to the text comparison and fails there, as does a heading that is spelled
            // differently.
            if (parse(n[i][k], a) && parse(w[i][k], b))
                EXPECT_TRUE(close(a, b, tolerance)) << qPrintable(what) << " line " << i << " field " << k << ": "
                                                   << qPrintable(native[i]) << " / " << qPrintable(web[i]);
            else
                EXPECT_EQ(n[i][k], w[i][k]) << qPrintable(what) << " line " << i;
        }
    }
}

// A file that cannot be opened gives the single line "(none)", which sets it apart from an empty
// file, whose single line is empty. A final newline yields an empty last element, so its presence
// is compared too.
QStringList fileLines(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {QStringLiteral("(none)")};
    return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
}

// Two JSON values alike: the same keys and kinds, texts equal, numbers
// within `tolerance` of each other, relative to the picture's width at
// least (they are positions on it: a streamline traced over a thousand steps
// carries the two libraries' last bits along). Stops at the first
// difference, naming where it is.
bool sameJson(const QJsonValue& a, const QJsonValue& b, double tolerance, const QString& where, QString& why)
{
    // Once the types are known to be equal, the tests of a alone below decide how both values are
    // read.
    if (a.type() != b.type()) {
        why = where + QStringLiteral(": of another type");
        return false;
    }
    if (a.isDouble()) {
        // The scale is at least 800, so with a tolerance of 1e-12 positions on the picture may
        // differ by 8e-10, and with 1e-8 by 8e-6. A number near 0 gets the same allowance as one
        // at the far edge.
        if (std::abs(a.toDouble() - b.toDouble()) <=
            tolerance * std::max({std::abs(a.toDouble()), std::abs(b.toDouble()), 800.0}))
            return true;
        why = where + QStringLiteral(": %1 / %2").arg(a.toDouble(), 0, 'g', 17).arg(b.toDouble(), 0, 'g', 17);
        return false;
    }
    if (a.isArray()) {
        const QJsonArray x = a.toArray(), y = b.toArray();
        if (x.size() != y.size()) {
            why = where + QStringLiteral(": %1 / %2 elements").arg(x.size()).arg(y.size());
            return false;
        }
        // Elements are compared by position, so the same items in another order count as
        // different. The path grows on the way down, to something like "picture.items[3]", and the
        // innermost call that finds a difference writes it into why.
        for (int i = 0; i < x.size(); ++i)
            if (!sameJson(x[i], y[i], tolerance, where + QStringLiteral("[%1]").arg(i), why))
                return false;
        return true;
    }
    if (a.isObject()) {
        const QJsonObject x = a.toObject(), y = b.toObject();
        // QJsonObject returns its keys sorted, so the order in which a program wrote them does not
        // matter, only which ones there are.
        if (x.keys() != y.keys()) {
            why = where + QStringLiteral(": keys ") + x.keys().join(',') + QStringLiteral(" / ") + y.keys().join(',');
            return false;
        }
        for (const QString& k : x.keys())
            if (!sameJson(x[k], y[k], tolerance, where + QLatin1Char('.') + k, why))
                return false;
        return true;
    }
    // What is left here is strings, booleans and null, which must match exactly. Only the first 80
    // characters of each go into the message, to keep long texts from flooding it.
    if (a != b) {
        why = where + QStringLiteral(": ") + a.toVariant().toString().left(80) + QStringLiteral(" / ") +
              b.toVariant().toString().left(80);
        return false;
    }
    return true;
}

// A file that cannot be opened gives a null value, which is not an object. A file that is not
// valid JSON gives an empty object instead, so the caller has to check the content as well as the
// type.
QJsonValue readJson(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QJsonValue();
    return QJsonDocument::fromJson(f.readAll()).object();
}

// A thin symmetric section, trailing edge first, over the upper side and back.
void writeSection(const QString& path)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    QByteArray text = "thin section\n";
    // There are 41 points, and the last repeats the first. k = 0 gives (1, 0), the trailing edge;
    // k = 10 gives (0.5, 0.036) on the upper side; k = 20 is the leading edge at x = 0; k = 30
    // gives (0.5, -0.036) below. The cosine packs the points closer at both ends.
    for (int k = 0; k <= 40; ++k) {
        const double t = 2 * M_PI * k / 40;
        text += QByteArray::number(0.5 + 0.5 * std::cos(t), 'g', 17) + ' ' +
                QByteArray::number(0.06 * std::sin(t) * (0.6 + 0.4 * std::cos(t)), 'g', 17) + '\n';
    }
    // The file is closed when f goes out of scope on return, so the programs started afterwards
    // find it complete.
    f.write(text);
}

TEST_F(WebRender, numbersCommandsWriteTheNativeFilesAndLines)
{
    const QString dat = dir.filePath(QStringLiteral("section.dat"));
    writeSection(dat);
    // A conformal section's leading edge, and so its chord's frame, is the
    // top of a flat maximum, found only to the square root of the rounding:
    // the two C libraries' last bits move it, and the two agree to 1e-8.
    constexpr double Flat = 1e-8;
    struct Case {
        QStringList args;
        double tolerance = 1e-12;
    };
    // Some cases sit on a limit that refusesAsTheNativeProgramDoes steps over: 4 points on an
    // ellipse, 8 on an airfoil, a grid of 1 by 1000. The sweep from 0 to 0 asks for a single
    // angle. Cases with a conformal section, and the bare airfoil-cp and the polar without a named
    // section, carry the wider tolerance.
    const std::vector<Case> cases = {
        {{"ellipse-cp"}},
        {{"ellipse-cp", "--a", "120", "--b", "40", "--angle", "-17", "--kutta", "--points", "97"}},
        {{"ellipse-cp", "--a", "80", "--b", "80", "--circulation", "-900", "--points", "4"}},
        {{"ellipse-field"}},
        {{"ellipse-field", "--a", "300", "--b", "1", "--angle", "89", "--kutta", "--nx", "33", "--ny", "17"}},
        {{"ellipse-field", "--a", "100", "--b", "160", "--angle", "45", "--circulation", "1500", "--nx", "1", "--ny", "1000"}},
        {{"sphere-field"}},
        {{"sphere-field", "--radius", "60", "--speed", "7", "--fluid", "2", "--diameter", "3", "--nx", "41", "--ny", "29"}},
        {{"sphere-field", "--fluid", "3", "--nx", "1000", "--ny", "1"}},
        {{"airfoil-cp"}, Flat},
        {{"airfoil-cp", "--joukowski", "-0.1,0.05", "--angle", "6", "--points", "8"}, Flat},
        {{"airfoil-cp", "--karman-trefftz", "-0.08,0.04,12", "--angle", "-3", "--method", "panel", "--panels", "80"}, Flat},
        {{"airfoil-cp", "--naca", "4412", "--angle", "8"}},
        {{"airfoil-cp", "--naca", "0012", "--angle", "-4", "--panels", "40"}},
        {{"airfoil-cp", "--coordinates", dat, "--angle", "3"}},
        {{"airfoil-polar", "--from", "-6", "--to", "12", "--step", "1.5"}, Flat},
        {{"airfoil-polar", "--naca", "2412", "--from", "-10", "--to", "10", "--step", "2.5", "--panels", "60"}},
        {{"airfoil-polar", "--joukowski", "-0.1,0.08", "--method", "exact", "--from", "0", "--to", "0", "--step", "1"}, Flat},
    };
    for (const auto& [args, tolerance] : cases) {
        const QString what = args.join(QLatin1Char(' '));
        const QString n = dir.filePath(QStringLiteral("native.csv")), w = dir.filePath(QStringLiteral("web.csv"));
        // All cases write to the same two names. Without the removal, a run that wrote nothing
        // would leave the previous case's table to be compared in its place.
        QFile::remove(n);
        QFile::remove(w);
        const Outcome native = runRender(args + QStringList{"-o", n});
        const Outcome web = runWeb(args + QStringList{"-o", w});
        // The native run is the reference, so its failure ends the test. A failure of the web run
        // is only recorded, and the remaining cases still run.
        ASSERT_EQ(native.status, 0) << qPrintable(what) << qPrintable(native.err);
        EXPECT_EQ(web.status, 0) << qPrintable(what) << qPrintable(web.err);
        // Printed lines are split at spaces and the CSV files at commas, so that each number
        // becomes a field of its own and gets the tolerance.
        expectSameTable(native.out.split(QLatin1Char('\n')), web.out.split(QLatin1Char('\n')), QStringLiteral(" "), what, tolerance);
        expectSameTable(fileLines(n), fileLines(w), QStringLiteral(","), what, tolerance);
    }
}

TEST_F(WebRender, refusesAsTheNativeProgramDoes)
{
    const QString csv = dir.filePath(QStringLiteral("out.csv"));
    const QString scene = dir.filePath(QStringLiteral("out.vortan"));
    const QString json = dir.filePath(QStringLiteral("out.json"));
    // A directory with the name of a data file: the path exists, yet there are no coordinates to
    // read from it.
    const QString folder = dir.filePath(QStringLiteral("folder.dat"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString big = dir.filePath(QStringLiteral("big.dat"));
    {
        QFile f(big);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray((1 << 20) + 1, '1'));
    }
    const QString broken = dir.filePath(QStringLiteral("broken.dat"));
    {
        QFile f(broken);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The first line is a proper point and the second is not, so the refusal has to come from
        // reading past the start of the file.
        f.write("0 0\n1 zero\n");
    }
    // Each entry has to be refused by both programs. Several are about size: the sweep from -90 to
    // 90 by 0.001 would take 180001 angles, 1e999 is beyond a double, and 2147483648 is one more
    // than a 32-bit int holds. Others repeat an option, leave out its value, or combine options
    // that exclude each other.
    const QList<QStringList> cases = {
        {"ellipse-cp", "--angle", "100", "-o", csv},
        {"ellipse-cp", "--angle", "7.5", "-o", csv},
        {"ellipse-cp", "--a", "0", "-o", csv},
        {"ellipse-cp", "--kutta", "--circulation", "10", "-o", csv},
        {"ellipse-cp", "--angle", "5", "--angle", "6", "-o", csv},
        {"ellipse-cp", "--n", "4", "-o", csv},
        {"ellipse-cp", "--points", "3", "-o", csv},
        {"ellipse-cp", "--points", "-o", csv},
        {"ellipse-cp", "--angle"},
        {"ellipse-cp"},
        {"ellipse-cp", "-o", dir.filePath(QStringLiteral("out.png"))},
        {"ellipse-cp", "--o", csv},
        {"ellipse-field", "--nx", "0", "-o", csv},
        {"ellipse-field", "--ny", "1001", "-o", csv},
        {"ellipse-field", "--circulation", "1e999", "-o", csv},
        {"sphere-field", "--fluid", "9", "-o", csv},
        {"sphere-field", "--radius", "x", "-o", csv},
        {"sphere-field", "--diameter", "-1", "-o", csv},
        {"airfoil-cp", "--points", "7", "-o", csv},
        {"airfoil-cp", "--joukowski", "0.1", "-o", csv},
        {"airfoil-cp", "--joukowski", "-0.1,0.05", "--naca", "2412", "-o", csv},
        {"airfoil-cp", "--joukowski", "-0.1,0.05", "--mx", "0", "-o", csv},
        {"airfoil-cp", "--karman-trefftz", "-0.1,0.05,10", "--shape", "naca", "-o", csv},
        {"airfoil-cp", "--naca", "12", "-o", csv},
        {"airfoil-cp", "--naca", "2412", "--method", "exact", "-o", csv},
        {"airfoil-cp", "--coordinates", dir.filePath(QStringLiteral("none.dat")), "-o", csv},
        {"airfoil-cp", "--coordinates", folder, "-o", csv},
        {"airfoil-cp", "--coordinates", big, "-o", csv},
        {"airfoil-cp", "--coordinates", broken, "-o", csv},
        {"airfoil-polar", "--from", "0", "--to", "5", "-o", csv},
        {"airfoil-polar", "--from", "-90", "--to", "90", "--step", "0.001", "-o", csv},
        {"airfoil-polar", "--from", "0", "--to", "5", "--step", "0", "-o", csv},
        {"airfoil-polar", "--from", "10", "--to", "-10", "--step", "2.5", "-o", csv},
        {"airfoil-polar", "--angle", "3", "--from", "0", "--to", "5", "--step", "1", "-o", csv},
        {"no-such-command", "-o", csv},
        {"ellipse", "--probe", "800,0", "-o", scene},
        {"ellipse", "--probe", "1", "-o", scene},
        {"ellipse", "--probe", "3, x", "-o", scene},
        {"sphere", "--probe", "+5,-0", "--probe", "2147483648,1", "-o", scene},
        {"ellipse", "--print-particles", "-o", scene},
        {"ellipse", "--particles", "50", "--timelines", "20", "-o", scene},
        {"sphere", "--particles", "1e9", "-o", scene},
        {"moving-cylinder", "--probe", "1,1", "-o", scene},
        {"ellipse", "--lang", "de", "-o", scene},
        {"ellipse", "--lang", "en", "--lang", "ru", "-o", scene},
        {"ellipse", "--lang"},
        {"ellipse", "--probe", "800,0", "-o", json},
        {"ellipse", "--scale", "2", "-o", json},
        {"ellipse", "--colormap", "grey", "-o", json},
        {"ellipse", "--field", "heat", "-o", json},
        {"ellipse", "--net", "1", "-o", json},
        {"ellipse-pressure", "--p-inf", "41", "-o", json},
        {"ellipse-pressure", "--probe", "1,1", "-o", json},
        {"fixed-cylinder", "--frame", "-1", "-o", json},
        {"fixed-cylinder", "--particles", "5", "-o", json},
        {"moving-pressure", "--field", "speed", "-o", json},
        {"sphere", "--fluid", "5", "-o", json},
        {"sphere", "--print-particles", "-o", json},
        {"sphere", "--timelines", "-1", "-o", json},
        {"airfoil", "--naca", "24", "-o", json},
        {"airfoil", "--naca", "2412", "--method", "exact", "-o", json},
        {"airfoil", "--joukowski", "-0.1,0.05", "--karman-trefftz", "-0.1,0.05,10", "-o", json},
        {"airfoil", "--coordinates", broken, "-o", json},
        {"airfoil", "--field", "speed", "-o", json},
    };
    for (const QStringList& args : cases) {
        const QString what = args.join(QLatin1Char(' '));
        // Both programs get the very same arguments, output name included, so a message that
        // quotes the path still reads the same from both.
        const Outcome native = runRender(args);
        const Outcome web = runWeb(args);
        EXPECT_EQ(native.status, 2) << qPrintable(what);
        EXPECT_EQ(web.status, native.status) << qPrintable(what);
        EXPECT_EQ(ownLines(web.err), ownLines(native.err)) << qPrintable(what);
        EXPECT_TRUE(web.out.isEmpty()) << qPrintable(what);
        // These checks come after both runs and so cover either program. Nothing removes the three
        // files between cases, so one written by mistake makes the later cases fail too; the first
        // failing case is the one to look at.
        EXPECT_FALSE(QFileInfo::exists(csv)) << qPrintable(what);
        EXPECT_FALSE(QFileInfo::exists(scene)) << qPrintable(what);
        EXPECT_FALSE(QFileInfo::exists(json)) << qPrintable(what);
    }
}

// A picture command with -o FILE.vortan writes its scenario: the same bytes.
TEST_F(WebRender, writesTheScenarioOfAPictureCommand)
{
    const QString dat = dir.filePath(QStringLiteral("section.dat"));
    writeSection(dat);
    // The probe " 10 ,+20" has blanks and a plus sign and must be accepted, in contrast to "3, x"
    // among the refusals. Values such as 50.25 and -250.5 check that fractions are written alike.
    const QList<QStringList> cases = {
        {"ellipse"},
        {"ellipse", "--a", "150", "--angle", "10", "--kutta", "--probe", "400,300", "--probe", " 10 ,+20", "--particles", "50.25"},
        {"ellipse-pressure", "--b", "300", "--p-inf", "5", "--circulation", "-250.5"},
        {"fixed-cylinder", "--radius", "120", "--frame", "33", "--probe", "0,599"},
        {"moving-pressure", "--frame", "40", "--lang", "en"},
        {"sphere", "--fluid", "2", "--diameter", "0.35", "--timelines", "30.5", "--print-particles"},
        {"airfoil", "--naca", "2412", "--angle", "4", "--panels", "90"},
        {"airfoil", "--karman-trefftz", "-0.05,0.1,7.5", "--n", "3"},
        {"airfoil", "--coordinates", dat, "--angle", "-2"},
    };
    for (const QStringList& args : cases) {
        const QString what = args.join(QLatin1Char(' '));
        // The upper-case ending on the native side also checks that the format is chosen from the
        // file name without regard to case.
        const QString n = dir.filePath(QStringLiteral("native.VORTAN")), w = dir.filePath(QStringLiteral("web.vortan"));
        const Outcome native = runRender(args + QStringList{"-o", n});
        const Outcome web = runWeb(args + QStringList{"-o", w});
        ASSERT_EQ(native.status, 0) << qPrintable(what) << qPrintable(native.err);
        EXPECT_EQ(web.status, 0) << qPrintable(what) << qPrintable(web.err);
        // No tolerance here: the scenario records what was asked for, not computed results, so
        // output and file must match as text.
        EXPECT_EQ(web.out, native.out) << qPrintable(what);
        EXPECT_EQ(fileLines(w), fileLines(n)) << qPrintable(what);
    }
    const Outcome png = runWeb({"ellipse", "-o", dir.filePath(QStringLiteral("e.png"))});
    EXPECT_EQ(png.status, 2);
    // The whole error output is compared, not just the program's own lines, so the web program may
    // print nothing besides this message.
    EXPECT_EQ(png.err,
              QStringLiteral("vortan-render ellipse: this build draws no pixels: -o must name a .json or .vortan file\n"));
}

// A picture command with -o FILE.json: the same description and the same
// circulation, probe and particle lines. The probes click on lines of the
// flow and beside them, away from texts and from the bodies' outlines
// (texts are not drawn in the browser's module, and its outline of a round
// body may differ from Qt's by a pixel).
TEST_F(WebRender, describesAPictureAsTheNativeProgramDoes)
{
    const QString dat = dir.filePath(QStringLiteral("section.dat"));
    writeSection(dat);
    // A conformal section's chord frame, in which it is drawn, agrees to 1e-8 (see above).
    constexpr double Flat = 1e-8;
    struct Case {
        QStringList args;
        double tolerance = 1e-12;
    };
    // The cases go through each picture command with different fields, nets, frames and probes. As
    // with the tables, only the conformal sections, which are drawn in their chord's frame, get
    // the wider tolerance.
    const std::vector<Case> cases = {
        {{"ellipse"}},
        {{"ellipse", "--a", "150", "--b", "60", "--angle", "10", "--kutta", "--probe", "105,135", "--probe", "635,175",
          "--probe", "100,100", "--particles", "50.25", "--print-particles"}},
        {{"ellipse", "--n", "40", "--angle", "-30", "--circulation", "500", "--timelines", "20", "--print-particles"}},
        {{"ellipse", "--angle", "90", "--field", "speed", "--net", "12"}},
        {{"ellipse", "--b", "30", "--field", "pressure", "--colormap", "grey", "--probe", "116,154"}},
        {{"ellipse-pressure", "--b", "300", "--p-inf", "5", "--circulation", "-250.5"}},
        {{"ellipse-pressure", "--angle", "-45", "--kutta"}},
        {{"fixed-cylinder", "--radius", "120", "--frame", "33", "--probe", "117,153", "--probe", "20,20"}},
        {{"fixed-cylinder", "--frame", "1", "--field", "speed"}},
        {{"moving-cylinder", "--frame", "40", "--net", "8"}},
        {{"moving-pressure", "--frame", "40"}},
        {{"sphere", "--fluid", "2", "--diameter", "0.35", "--timelines", "30.5", "--print-particles", "--probe",
          "125,158", "--probe", "650,157"}},
        {{"sphere", "--radius", "60", "--speed", "7", "--field", "pressure"}},
        {{"airfoil", "--naca", "2412", "--angle", "4", "--panels", "90", "--probe", "642,168", "--probe", "120,150", "--particles", "10",
          "--print-particles"}},
        {{"airfoil", "--naca", "0012", "--angle", "10", "--n", "30"}},
        {{"airfoil", "--karman-trefftz", "-0.05,0.1,7.5", "--n", "3"}, Flat},
        {{"airfoil", "--joukowski", "-0.1,0.05", "--method", "exact", "--angle", "8", "--timelines", "12",
          "--print-particles"}, Flat},
        {{"airfoil", "--coordinates", dat, "--angle", "-2"}},
    };
    for (const auto& [given, tolerance] : cases) {
        // The language is named for every case, so the texts in the two descriptions, which must
        // match exactly, do not depend on a default.
        const QStringList args = given + QStringList{"--lang", "en"};
        const QString what = args.join(QLatin1Char(' '));
        const QString n = dir.filePath(QStringLiteral("native.JSON")), w = dir.filePath(QStringLiteral("web.json"));
        QFile::remove(n);
        QFile::remove(w);
        const Outcome native = runRender(args + QStringList{"-o", n});
        const Outcome web = runWeb(args + QStringList{"-o", w});
        ASSERT_EQ(native.status, 0) << qPrintable(what) << qPrintable(native.err);
        EXPECT_EQ(web.status, 0) << qPrintable(what) << qPrintable(web.err);
        expectSameTable(native.out.split(QLatin1Char('\n')), web.out.split(QLatin1Char('\n')), QStringLiteral(" "), what,
                        tolerance);
        const QJsonValue a = readJson(n), b = readJson(w);
        ASSERT_TRUE(a.isObject()) << qPrintable(what);
        // An unreadable description arrives here as an empty object, and two empty objects would
        // compare equal. Requiring items in the native one rules that out, and the comparison
        // below then demands them of the web one.
        ASSERT_FALSE(a.toObject()[QStringLiteral("items")].toArray().isEmpty()) << qPrintable(what);
        QString why;
        EXPECT_TRUE(sameJson(a, b, tolerance, QStringLiteral("picture"), why)) << qPrintable(what) << ": " << qPrintable(why);
    }
}

// A file that cannot be written: status 1 and a line as the native
// program's (the reason in the system's words), nothing left behind.
TEST_F(WebRender, saysWhyAFileCannotBeWritten)
{
    const QString folder = dir.filePath(QStringLiteral("folder.csv"));
    ASSERT_TRUE(QDir().mkpath(folder));
    // Two ways to fail: the first path is an existing directory, the second lies in a directory
    // that does not exist. Both have a valid .csv ending, so the arguments are accepted and the
    // status is 1, not 2.
    for (const QString& path : {folder, dir.filePath(QStringLiteral("none/out.csv"))}) {
        const Outcome native = runRender({"ellipse-cp", "-o", path});
        const Outcome web = runWeb({"ellipse-cp", "-o", path});
        EXPECT_EQ(native.status, 1) << qPrintable(path);
        EXPECT_EQ(web.status, 1) << qPrintable(path);
        // The comparison stops after the path, because the system's reason that follows may be
        // worded differently by the two.
        const QString start = QStringLiteral("vortan-render: cannot write ") + path + QStringLiteral(": ");
        EXPECT_TRUE(web.err.startsWith(start)) << qPrintable(web.err);
        // value(0) gives an empty string when there are no lines, so a silent native program fails
        // the check instead of causing an access out of range.
        EXPECT_TRUE(ownLines(native.err).value(0).startsWith(start)) << qPrintable(native.err);
    }
    // The folder made above is not listed, since only files are asked for, so any name here would
    // be a leftover of a failed write. The folder itself is checked separately, in case something
    // was put inside it.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList());
    EXPECT_TRUE(QDir(folder).isEmpty());
}

} // namespace
} // namespace vortan
