// vortan-render is made from the flow models: every input of every model is
// in --help with its kind, range, step and default, is accepted at the ends
// of its range and refused just beyond, and the model's default state draws
// what the command draws with no options.

#include "airfoil/coordinates.h"
#include "qt/canvas_image.h"
#include "qt/language.h"
#include "surface/painters.h"
#include "flows/models.h"
#include "flows/pictures.h"
#include "render/options.h"
#include "render/run_render.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <charconv>
#include <cmath>

namespace vortan {
namespace {

using flows::Input;
using flows::Kind;
using test::Outcome;
using test::runRender;

// Expected strings are spelled by render's own shortestNumber, so the tests hold no second rule
// for formatting numbers.
QString shortest(double v) { return QString::fromStdString(render::shortestNumber(v)); }

// The first command of the model that takes the input.
const render::Command* commandFor(const flows::FlowModel& m, const std::string& key)
{
    // Models are matched by address, not by key, so the commands must point at the same objects
    // that flows::allModels() hands out. When several commands of a model take the key, the
    // earliest in commands() wins.
    for (const render::Command& c : render::commands())
        if (c.model == &m && std::find(c.inputs.begin(), c.inputs.end(), key) != c.inputs.end())
            return &c;
    // Null means that no command of the model offers the input; the callers assert against it
    // before they use the pointer.
    return nullptr;
}

// Cuts the help into one section per model and looks an input up in its own model's section, so
// that a like-named option printed under another model cannot satisfy the check.
TEST(RenderModels, HelpShowsEveryInput)
{
    const Outcome help = runRender({"--help"});
    ASSERT_EQ(help.status, 0);
    const QStringList all = help.out.split('\n');
    for (const flows::FlowModel* m : flows::allModels()) {
        // The model's own section: its title, then its inputs up to a blank line.
        QStringList lines;
        // The scan starts from the top for each model, so the sections may come in a different
        // order from allModels(). If the title is not found, i ends at all.size(), lines stays
        // empty and the assertion below fails.
        qsizetype i = 0;
        while (i < all.size() && !all[i].startsWith(QString::fromUtf8(m->title())))
            ++i;
        for (; i < all.size() && !all[i].isEmpty(); ++i)
            lines << all[i];
        ASSERT_FALSE(lines.isEmpty()) << m->title();
        for (const Input& in : m->inputs()) {
            SCOPED_TRACE(std::string(m->key()) + " " + in.key);
            ASSERT_NE(commandFor(*m, in.key), nullptr);
            // The blanks on both sides make this a match of the whole option name: "  --a " does
            // not match a line that begins "  --angle ".
            const QString option = QStringLiteral("  --%1 ").arg(QString::fromUtf8(in.key));
            QStringList found;
            for (const QString& l : lines) {
                if (l.startsWith(option) && l.contains(QString::fromUtf8(in.label)))
                    found << l;
            }
            ASSERT_FALSE(found.isEmpty()) << qPrintable(help.out);
            const QString line = found.front();
            switch (in.kind) {
            case Kind::Whole:
            case Kind::Real:
                // "a whole number" does not contain the text "a number", so a Real input listed as
                // whole fails here, and so does the reverse.
                EXPECT_TRUE(line.contains(in.kind == Kind::Whole ? "a whole number" : "a number")) << qPrintable(line);
                // An input with its own range rule has ends that depend on the other inputs, so
                // its formula is looked for in place of two fixed numbers.
                if (!in.range) {
                    EXPECT_TRUE(line.contains(QStringLiteral("from %1 to %2").arg(shortest(in.min), shortest(in.max))))
                        << qPrintable(line);
                } else {
                    EXPECT_TRUE(line.contains(QString::fromUtf8(in.formula))) << qPrintable(line);
                }
                EXPECT_TRUE(line.contains(QStringLiteral("step %1").arg(shortest(in.step)))) << qPrintable(line);
                EXPECT_TRUE(line.contains(QStringLiteral("(%1)").arg(shortest(in.def)))) << qPrintable(line);
                break;
            case Kind::Bool:
                EXPECT_TRUE(line.contains("a switch (off)")) << qPrintable(line);
                break;
            case Kind::Choice:
                // An option is expected as its key with the label in brackets, such as "1 (air)".
                for (const flows::Option& o : in.options) {
                    EXPECT_TRUE(line.contains(QStringLiteral("%1 (%2)").arg(o.key, o.label))) << qPrintable(line);
                }
                // The labels stand in brackets too, so the default is recognised by its place at
                // the very end of the line.
                EXPECT_TRUE(line.endsWith(QStringLiteral("(%1)").arg(in.defaultKey()))) << qPrintable(line);
                break;
            // For a text input the search above has already checked the option name and the label;
            // nothing more is asked of its line.
            case Kind::Text:
                break;
            }
            if (in.excludes) {
                EXPECT_TRUE(line.contains(QStringLiteral("not with --%1").arg(in.excludes))) << qPrintable(line);
            }
        }
    }
}

// The help and the messages speak the user's language, not the picture's.
TEST(RenderModels, HelpAndMessagesInTheUsersLanguage)
{
    const Outcome ru = runRender({"--help"}, QStringLiteral("ru_RU.UTF-8"));
    ASSERT_EQ(ru.status, 0);
    EXPECT_TRUE(ru.out.contains(QStringLiteral("Угол атаки"))) << qPrintable(ru.out);
    // The English label must be gone as well: finding the Russian one alone would not show that it
    // replaced the English.
    EXPECT_FALSE(ru.out.contains(QStringLiteral("Angle of attack")));
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("x.png"));
    // The user's locale and --lang disagree on purpose. The angle takes whole numbers, so 7.5 is
    // refused, and the reason must come in Russian although the picture was asked for in English.
    const Outcome refused = runRender({"ellipse", "--lang", "en", "--angle", "7.5", "-o", file},
                                      QStringLiteral("ru_RU.UTF-8"));
    EXPECT_EQ(refused.status, 2);
    EXPECT_TRUE(refused.err.contains(QStringLiteral("--angle"))) << qPrintable(refused.err);
    EXPECT_TRUE(refused.err.contains(QStringLiteral("целое"))) << qPrintable(refused.err);
    // The same refusal the other way round: a C locale with --lang ru must still answer in
    // English.
    const Outcome english = runRender({"ellipse", "--lang", "ru", "--angle", "7.5", "-o", file});
    EXPECT_TRUE(english.err.contains(QStringLiteral("a whole number from -90 to 90, not 7.5")))
        << qPrintable(english.err);
}

// Each input at the ends of its range for the model's defaults, and just beyond.
TEST(RenderModels, EveryInputAcceptedAtItsEndsAndRefusedBeyond)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("x.bmp"));
    for (const flows::FlowModel* m : flows::allModels()) {
        const flows::FlowState defaults = m->defaults();
        for (const Input& in : m->inputs()) {
            const render::Command* c = commandFor(*m, in.key);
            ASSERT_NE(c, nullptr);
            const QString command = QString::fromUtf8(c->name), option = QStringLiteral("--") + in.key;
            // The value is a list so that it can be joined between the option and the output file.
            // The other inputs are not given and keep their defaults.
            auto run = [&](const QStringList& value) {
                return runRender(QStringList{command, option} + value + QStringList{"-o", file});
            };
            SCOPED_TRACE(std::string(c->name) + " " + in.key);
            if (in.kind == Kind::Text) {
                // A NACA section's digits, a coordinates file (in both formats).
                if (in.file) {
                    const QString selig = dir.filePath(QStringLiteral("section.dat"));
                    QFile f(selig);
                    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
                    // The coordinates file is made here from the NACA 0012 shape, sampled at 81
                    // points (j from 0 to 80), so the test needs no data file of its own.
                    const airfoil::ShapePtr section = airfoil::naca("0012").shape;
                    std::vector<airfoil::Point> points;
                    for (int j = 0; j <= 80; ++j) {
                        const airfoil::Complex z = section->point(j, 80);
                        points.push_back({z.real(), z.imag()});
                    }
                    f.write(QByteArray::fromStdString(
                        airfoil::writeCoordinates("NACA 0012", points, airfoil::CoordinatesFormat::Selig)));
                    // Closing writes out what QFile still buffers; the program started next is
                    // another process and has to find the whole file on disk.
                    f.close();
                    EXPECT_EQ(run({selig}).status, 0);
                    // This name is never created in the temporary directory, so the run must
                    // refuse it and name it in the message.
                    const Outcome missing = run({dir.filePath(QStringLiteral("none.dat"))});
                    EXPECT_EQ(missing.status, 2);
                    EXPECT_TRUE(missing.err.contains(QStringLiteral("none.dat"))) << qPrintable(missing.err);
                } else {
                    // The input's own default text must be accepted, while 9x, which is not all
                    // digits, must be refused.
                    EXPECT_EQ(run({QString::fromUtf8(in.text)}).status, 0);
                    EXPECT_EQ(run({QStringLiteral("9x")}).status, 2);
                }
                continue;
            }
            if (in.kind == Kind::Choice) {
                for (const flows::Option& o : in.options) {
                    // A coordinates file needs its file.
                    const int expected = std::string(o.key) == "coordinates" ? 2 : 0;
                    EXPECT_EQ(run({o.key}).status, expected) << o.key;
                }
                // Where the keys count from 1, as the fluids' 1 to 4 do, these two are the
                // neighbours just outside: 0 and 5. Where the keys are words, they are simply
                // unknown.
                EXPECT_EQ(run({"0"}).status, 2);
                EXPECT_EQ(run({QString::number(in.options.size() + 1)}).status, 2);
                continue;
            }
            if (in.kind == Kind::Bool) {
                // A switch has no range to test: it is accepted once without a value, and refused
                // when it is given twice.
                EXPECT_EQ(runRender({command, option, "-o", file}).status, 0);
                EXPECT_EQ(runRender({command, option, option, "-o", file}).status, 2);
                continue;
            }
            // A range may depend on the other inputs. Each run gives just this one option, so the
            // range at the model's defaults is the one that applies.
            const flows::Range r = in.rangeIn(defaults);
            // How far "just beyond" is: 1 for a whole number, and a tenth of the input's step for
            // a real one, so a step of 0.5 tries 0.05 past each end.
            const double step = in.kind == Kind::Whole ? 1 : in.step / 10;
            for (double v : {r.min, r.max}) {
                char text[40];
                // Seventeen significant digits bring a double back exactly. A shorter form could
                // round to a value outside the range and be refused for that alone.
                std::snprintf(text, sizeof text, "%.17g", v);
                const Outcome ok = run({QString::fromLatin1(text)});
                EXPECT_EQ(ok.status, 0) << text << qPrintable(ok.err);
            }
            for (double v : {r.min - step, r.max + step}) {
                const Outcome bad = run({QString::number(v, 'g', 17)});
                EXPECT_EQ(bad.status, 2) << v;
                EXPECT_TRUE(bad.err.contains(option)) << qPrintable(bad.err);
            }
            if (in.kind == Kind::Whole) {
                // Adds a fraction to the default, so 16 becomes 16.5: a value refused for not
                // being whole, not for its size.
                const Outcome half = run({shortest(in.def) + QStringLiteral(".5")});
                EXPECT_EQ(half.status, 2);
            }
        }
    }
}

// A refusal prints its bounds in full (%.17g), so that the bound as printed is
// accepted; an option given twice is refused, but for the probe.
TEST(RenderModels, RefusalsPrintBoundsThatAreAcceptedAndRepeatsAreRefused)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("x.bmp"));
    // A circulation far outside the range makes the program print both bounds. They belong to
    // these two semi-axes, so the runs below must repeat --a 173 and --b 29.
    const Outcome beyond = runRender({"ellipse", "--a", "173", "--b", "29", "--circulation", "-1e9", "-o", file});
    ASSERT_EQ(beyond.status, 2);
    // The second group gives back the comma it first takes in, because ", not" has to follow it;
    // what is captured is the bare number.
    const QRegularExpression bounds(QStringLiteral("from (\\S+) to (\\S+), not"));
    const QRegularExpressionMatch m = bounds.match(beyond.err);
    ASSERT_TRUE(m.hasMatch()) << qPrintable(beyond.err);
    for (const QString& bound : {m.captured(1), m.captured(2)}) {
        const Outcome at = runRender({"ellipse", "--a", "173", "--b", "29", "--circulation", bound, "-o", file});
        EXPECT_EQ(at.status, 0) << qPrintable(bound + ' ' + at.err);
        // The accepted value is printed back as the first line with the same digits as in the
        // refusal.
        EXPECT_TRUE(at.out.startsWith(QStringLiteral("circulation ") + bound + '\n')) << qPrintable(at.out);
    }
    // Some pairs repeat the same value, such as --fluid 2 twice: the repetition itself is refused,
    // not a contradiction between two values.
    const QStringList repeated[] = {{"ellipse", "--a", "3", "--a", "4"},
                                    {"ellipse", "--kutta", "--kutta"},
                                    {"sphere", "--fluid", "2", "--fluid", "2"},
                                    {"ellipse", "--lang", "en", "--lang", "ru"},
                                    {"ellipse", "--bench", "2", "--bench", "3"},
                                    {"airfoil", "--naca", "0012", "--naca", "0012"}};
    for (const QStringList& args : repeated) {
        const Outcome r = runRender(args + QStringList{"-o", file});
        EXPECT_EQ(r.status, 2) << qPrintable(args.join(' '));
        EXPECT_TRUE(r.err.contains(QStringLiteral("more than once"))) << qPrintable(r.err);
    }
    EXPECT_EQ(runRender({"ellipse", "--probe", "1,1", "--probe", "2,2", "-o", file}).status, 0);
    EXPECT_EQ(runRender({"ellipse", "--bench", "1001", "-o", file}).status, 2);
}

TEST(RenderModels, DefaultStateDrawsWhatTheCommandDrawsWithNoOptions)
{
    QTemporaryDir dir;
    for (const render::Command& c : render::commands()) {
        // The comparison below needs an image file, so commands that write something else are
        // passed over.
        if (c.writes != render::Command::Writes::Picture)
            continue;
        SCOPED_TRACE(c.name);
        const QString file = dir.filePath(QStringLiteral("%1.png").arg(c.name));
        const Outcome run = runRender({c.name, "--lang", "en", "-o", file});
        ASSERT_EQ(run.status, 0) << qPrintable(run.err);
        // Only the airfoil tells its numbers unasked.
        EXPECT_EQ(run.out.isEmpty(), c.model != &flows::airfoilModel()) << qPrintable(run.out);
        Canvas canvas;
        flows::FlowPictures pictures;
        // The language is set for the whole test process, not for one canvas, so it has to be in
        // place before the picture is described and painted. The canvas is finished before the
        // switch to Russian below, which therefore leaves the comparison untouched.
        useLanguage(QStringLiteral("en"));
        paintClassic(pictures.describe(c.model->defaults(), c.picture, false), canvas);
        useLanguage(QStringLiteral("ru"));
        // QImage treats images of different pixel formats as unequal, so the loaded PNG is brought
        // to RGB32 before it is compared pixel for pixel.
        EXPECT_EQ(QImage(file).convertToFormat(QImage::Format_RGB32), canvasImage(canvas));
    }
}

} // namespace
} // namespace vortan
