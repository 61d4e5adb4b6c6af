// Scenario files through vortan-render: a picture command's scenario drawn
// again gives the same bytes and the same printed lines; options after
// --scenario replace the file's; refused files end with status 2 and name
// the file and the key; the lessons that ship load and every step draws.

#include "flows/models.h"
#include "render/options.h"
#include "render/run_render.h"
#include "scenario/scenario.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <random>

namespace vortan {
namespace {

using test::Outcome;
using test::runRender;

// A file that cannot be opened gives the same empty result as an empty one, so two missing files
// would compare equal. The tests that compare pictures therefore assert first that the runs which
// wrote them ended with status 0.
QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A fatal assertion leaves just the function it stands in, so after a failed open the calling test
// is marked as failed but goes on. The file is closed when f goes out of scope, before the caller
// starts the program.
void put(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

bool takes(const std::vector<std::string>& keys, const std::string& key)
{
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

// Options of a command drawn at random within the model's ranges (the
// state they give accepted by the model), with probes and particles where
// the command takes them.
QStringList randomOptions(const render::Command& c, std::mt19937& rng)
{
    std::uniform_real_distribution<double> unit(0, 1);
    // Inputs are drawn one by one, but the model may refuse them in combination. A refused set is
    // thrown away whole and drawn anew, up to 50 times.
    for (int attempt = 0; attempt < 50; ++attempt) {
        QStringList options;
        std::vector<flows::Given> given;
        bool kutta = false;
        for (const std::string& key : c.inputs) {
            // The result is dereferenced unchecked, so each key that a command lists must be one
            // its model knows.
            const flows::Input& in = *c.model->input(key);
            // Leaves out about four inputs in ten, so that defaults mix with given values, and
            // drops the circulation once the switch is on, since the two exclude each other.
            if (unit(rng) < 0.4 || (key == "circulation" && kutta))
                continue;
            std::string text;
            switch (in.kind) {
            case flows::Kind::Bool:
                kutta = true;
                options << QStringLiteral("--%1").arg(key.c_str());
                given.push_back({key, "1"});
                // Goes on to the next input, not just out of the switch: the code after it would
                // add a value, and a switch takes none on the command line.
                continue;
            case flows::Kind::Choice: text = in.options[rng() % in.options.size()].key; break;
            case flows::Kind::Whole: {
                const flows::Range r = in.rangeIn(c.model->defaults());
                // Both ends can be drawn. For -90 to 90 the width is 181, so the floor gives 0 to
                // 180 and the result runs from -90 to 90. An upper end above 400 is cut to 400.
                text = std::to_string(static_cast<long long>(r.min + std::floor(unit(rng) * (std::min(r.max, 400.0) - r.min + 1))));
                break;
            }
            default: {
                const flows::Range r = in.rangeIn(c.model->defaults());
                char buffer[40];
                // Draws from the lowest third of the range: 0 to 3 gives values from 0 up to 1.
                // Seventeen digits keep the double exact when the text is read back.
                std::snprintf(buffer, sizeof buffer, "%.17g", r.min + unit(rng) * (r.max - r.min) / 3);
                text = buffer;
            }
            }
            options << QStringLiteral("--%1").arg(key.c_str()) << QString::fromStdString(text);
            // The model is asked about the very text that goes on the command line, so what it
            // accepts here is what the program will receive.
            given.push_back({key, text});
        }
        flows::FlowState state;
        // A true result means that the model refused the set.
        if (flows::buildState(*c.model, given, state))
            continue;
        // Adds none, one or two probes inside the 800 by 600 picture: x from 0 to 799, y from 0 to
        // 599.
        if (takes(c.extras, "probe"))
            for (int i = 0, n = int(rng() % 3); i < n; ++i)
                options << "--probe" << QStringLiteral("%1,%2").arg(rng() % 800).arg(rng() % 600);
        // One kind or the other, never both, since the program refuses them together.
        if (takes(c.extras, "particles") && unit(rng) < 0.7)
            options << (unit(rng) < 0.5 ? "--particles" : "--timelines") << QString::number(unit(rng) * 200, 'g', 17);
        if (takes(c.extras, "field") && unit(rng) < 0.5)
            options << "--field" << (unit(rng) < 0.5 ? "speed" : "pressure");
        // The remainder runs from 0 to 98, so the net's number lies between 2 and 100.
        if (takes(c.extras, "net") && unit(rng) < 0.5)
            options << "--net" << QString::number(2 + rng() % 99);
        return options;
    }
    // No accepted set in 50 attempts: the caller then draws the command with its defaults.
    return {};
}

TEST(RenderScenario, EveryPictureDrawnAgainFromItsScenarioIsTheSame)
{
    QTemporaryDir dir;
    // The seed is fixed, so a failing sample comes back when the test is run again with the same
    // standard library.
    std::mt19937 rng(27);
    const QList<QStringList> outputs = {{"--lang", "en"}, {"--lang", "ru"}, {"--scale", "1.5"}, {}};
    for (const render::Command& c : render::commands()) {
        if (c.writes != render::Command::Writes::Picture)
            continue;
        for (int sample = 0; sample < 4; ++sample) {
            // The first sample of each command is its plain default state; the other three are
            // random.
            const QStringList options = sample == 0 ? QStringList() : randomOptions(c, rng);
            // With four samples and four entries, each output setting is used once per command.
            // The last is empty and goes with the BMP file.
            const QStringList output = outputs[sample % outputs.size()];
            const QString suffix = sample == 3 ? QStringLiteral("bmp") : QStringLiteral("png");
            const QString file = dir.filePath(QStringLiteral("s.vortan")), direct = dir.filePath("direct." + suffix),
                          again = dir.filePath("again." + suffix);
            SCOPED_TRACE(QStringLiteral("%1 %2").arg(c.name, options.join(' ')).toStdString());

            // The ending .vortan makes the command write its scenario instead of a picture. The
            // probe and circulation lines must then stay unprinted, as the check below asks.
            const Outcome written = runRender(QStringList{c.name} + options + output + QStringList{"-o", file});
            ASSERT_EQ(written.status, 0) << qPrintable(written.err);
            EXPECT_TRUE(written.out.isEmpty()) << qPrintable(written.out);
            const Outcome first = runRender(QStringList{c.name} + options + output + QStringList{"-o", direct});
            ASSERT_EQ(first.status, 0) << qPrintable(first.err);
            // The language and scale options are given again here instead of being expected from
            // the file.
            const Outcome second = runRender(QStringList{"--scenario", file} + output + QStringList{"-o", again});
            ASSERT_EQ(second.status, 0) << qPrintable(second.err) << qPrintable(bytesOf(file));
            EXPECT_EQ(second.out, first.out) << qPrintable(bytesOf(file));
            // Compared inside EXPECT_TRUE so that a failure prints the short scenario and not the
            // bytes of two images.
            EXPECT_TRUE(bytesOf(direct) == bytesOf(again)) << qPrintable(bytesOf(file));

            // The scenario written from the scenario is the same file.
            const QString copy = dir.filePath(QStringLiteral("copy.vortan"));
            // No other option is passed, so whatever the first reading lost or changed would show
            // up as a difference between the two files.
            ASSERT_EQ(runRender({"--scenario", file, "-o", copy}).status, 0);
            EXPECT_EQ(bytesOf(copy), bytesOf(file));
        }
    }
}

// Options after --scenario replace the file's, and what they exclude.
TEST(RenderScenario, OptionsAfterTheFileReplaceItsOwn)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("s.vortan"));
    put(file, R"({"vortan": 1, "flow": "ellipse", "inputs": {"b": 40, "angle": 10, "kutta": true},
                  "view": {"particles": "timelines", "time": 110, "probes": [[400, 300]]}})");
    // The options put after the file, and the full command line that must give the same result
    // without a file.
    struct Case {
        QStringList overrides, same;
    };
    // The second case shows that giving a circulation drops the file's kutta. In the third,
    // --particles 30 takes the place of the timelines at 110, and the new probe replaces the
    // file's list instead of joining it.
    const Case cases[] = {
        {{"--angle", "5"}, {"ellipse", "--b", "40", "--angle", "5", "--kutta", "--timelines", "110", "--probe", "400,300"}},
        {{"--circulation", "100"}, {"ellipse", "--b", "40", "--angle", "10", "--circulation", "100", "--timelines", "110", "--probe", "400,300"}},
        {{"--particles", "30", "--probe", "10,10"}, {"ellipse", "--b", "40", "--angle", "10", "--kutta", "--particles", "30", "--probe", "10,10"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.overrides.join(' ').toStdString());
        const QString a = dir.filePath("a.png"), b = dir.filePath("b.png");
        const Outcome scenario = runRender(QStringList{"--scenario", file} + c.overrides + QStringList{"-o", a});
        const Outcome direct = runRender(c.same + QStringList{"-o", b});
        ASSERT_EQ(scenario.status, 0) << qPrintable(scenario.err);
        ASSERT_EQ(direct.status, 0) << qPrintable(direct.err);
        EXPECT_EQ(scenario.out, direct.out);
        EXPECT_TRUE(bytesOf(a) == bytesOf(b));
    }
}

// The message is matched directly after the program's name and the file's path, so it has to begin
// where the reason begins.
struct Refused {
    QByteArray file;
    QStringList options;
    QString message;  // part of the line
};

// Every refusal ends with status 2, one line naming the file, and no picture.
TEST(RenderScenario, RefusedFilesNameTheFileAndTheKey)
{
    const Refused cases[] = {
        {R"({"vortan": 1, "flow": "ellipse", "inputs": {"angle": 10.5}})", {},
         "'inputs.angle' takes a whole number from -90 to 90, not 10.5"},
        {R"({"vortan": 1, "flow": "ellipse", "inputs": {"angle": "10"}})", {},
         "'inputs.angle' takes a whole number from -90 to 90, not \"10\""},
        {R"({"vortan": 1, "flow": "ellipse", "inputs": {"kutta": "yes"}})", {}, "'inputs.kutta' takes a switch, not \"yes\""},
        {R"({"vortan": 1, "flow": "ellipse", "inputs": {"kutta": true, "circulation": 5}})", {},
         "'inputs.kutta' and 'inputs.circulation' exclude each other"},
        {R"({"vortan": 1, "flow": "ellipse", "inputs": {"b": 300, "kutta": true}})", {},
         "'inputs.kutta': the Kutta circulation needs a trailing end"},
        {R"({"vortan": 1, "flow": "ellipse", "inputs": {"circulation": 100000}})", {},
         "'inputs.circulation' takes a number from "},
        {R"({"vortan": 1, "flow": "sphere", "inputs": {"fluid": "7"}})", {},
         "'inputs.fluid' takes one of 1 (air), 2 (water), 3 (mercury), 4 (alcohol), not \"7\""},
        {R"({"vortan": 1, "flow": "cylinder"})", {},
         "'flow' takes one of ellipse, fixed-cylinder, moving-cylinder, sphere, airfoil, not \"cylinder\""},
        {R"({"vortan": 2, "flow": "ellipse"})", {}, "the file is of version 2 of the format, newer than this program reads (up to 1)"},
        {R"({"flow": "ellipse"})", {}, "'vortan' is missing"},
        {"{\"vortan\": 1,\n  \"flow\": ellipse}", {}, "line 2, column 11: not valid JSON"},
        {R"({"vortan": 1, "flow": "ellipse", "flow": "sphere"})", {}, "the key 'flow' is given twice in one object"},
        {R"({"vortan": 1, "flow": "ellipse", "view": {"probes": [[[[[[[[[[[[[[[[[[[[1]]]]]]]]]]]]]]]]]]]}})", {},
         "lists and objects are nested deeper than 16 levels"},
        {R"({"vortan": 1, "flow": "ellipse", "view": {"particleSpeed": 3}})", {},
         "'view.particleSpeed' takes one of 0.25, 0.5, 1.0, 2.0, 4.0, not 3"},
        {R"({"vortan": 1, "flow": "ellipse", "view": {"time": 20000}})", {},
         "'view.time' takes a number from 0 to 10000, not 20000"},
        {R"({"vortan": 1, "flow": "ellipse", "view": {"probes": [[800, 10]]}})", {},
         "'view.probes[1][1]' takes a number from 0 to 799, not 800"},
        {R"({"vortan": 1, "flow": "sphere", "view": {"picture": "pressure"}})", {},
         "'view.picture' takes one of streamlines, not \"pressure\""},
        {R"({"vortan": 1, "flow": "fixed-cylinder", "view": {"particles": "dots"}})", {},
         "'view.particles' cannot be shown on the fixed-cylinder picture"},
        {R"({"vortan": 1, "flow": "moving-cylinder", "view": {"probes": [[1, 2]]}})", {},
         "'view.probes' cannot be shown on the moving-cylinder picture"},
        {R"({"vortan": 1, "steps": [{"flow": "sphere"}, {"flow": "ellipse", "view": 7}]})", {},
         "'steps[2].view' must be an object {…}, not 7"},
        {R"({"vortan": 1, "steps": []})", {}, "'steps' has no step"},
        {R"({"vortan": 1, "steps": [{"flow": "sphere"}]})", {"--step", "2"}, "--step takes a whole number from 1 to 1, not 2"},
        {"[]", {}, "the file's top level must be an object {…}, not []"},
        {QByteArray(scenario::MaxFileBytes + 1, ' '), {}, "the file has 1048577 bytes; a scenario has at most 1048576"},
    };
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("lesson.vortan")), picture = dir.filePath(QStringLiteral("p.png"));
    for (const Refused& c : cases) {
        // The trace is cut to 200 bytes because the last file is more than a megabyte of blanks.
        SCOPED_TRACE(c.file.left(200).toStdString());
        put(file, c.file);
        const Outcome r = runRender(QStringList{"--scenario", file} + c.options + QStringList{"-o", picture});
        EXPECT_EQ(r.status, 2);
        EXPECT_TRUE(r.err.contains(QStringLiteral("vortan-render: %1: ").arg(file) + c.message)) << qPrintable(r.err);
        // All the cases share this path and none may create it, so a picture written by one of
        // them would fail the check for those after it too.
        EXPECT_FALSE(QFile::exists(picture));
    }
    const Outcome missing = runRender({"--scenario", dir.filePath("none.vortan"), "-o", picture});
    EXPECT_EQ(missing.status, 2);
    EXPECT_TRUE(missing.err.contains("none.vortan: cannot read the file")) << qPrintable(missing.err);

    // In the user's language.
    put(file, R"({"vortan": 1, "flow": "ellipse", "inputs": {"angle": 10.5}})");
    // The loop left its oversized file under this name, so a small one was put in its place first.
    // Key and numbers stay as they are; the words around them are translated.
    const Outcome ru = runRender({"--scenario", file, "-o", picture}, QStringLiteral("ru_RU.UTF-8"));
    EXPECT_EQ(ru.status, 2);
    EXPECT_TRUE(ru.err.contains(QStringLiteral("'inputs.angle' принимает целое число от -90 до 90, а не 10.5")))
        << qPrintable(ru.err);
}

TEST(RenderScenario, HelpNamesTheScenarioOptions)
{
    const Outcome help = runRender({"--help"});
    ASSERT_EQ(help.status, 0);
    // These are pieces of lines, not whole lines; the blanks around an option's name tie it to its
    // own entry in the list.
    for (const char* line : {"vortan-render --scenario FILE.vortan [--step K] [OPTIONS] -o FILE", "  --scenario FILE ",
                             "  --step K ", ".vortan for the picture's scenario"})
        EXPECT_TRUE(help.out.contains(QString::fromUtf8(line))) << line;
}

TEST(RenderScenario, UnknownKeysWarnAndDraw)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("s.vortan"));
    // One unknown key stands at the top level and one among the inputs. The second must be
    // reported by its path, inputs.colour, and neither may stop the drawing.
    put(file, R"({"vortan": 1, "flow": "sphere", "zoom": 2, "inputs": {"speed": 3, "colour": "red"}})");
    const Outcome r = runRender({"--scenario", file, "-o", dir.filePath("p.png")});
    EXPECT_EQ(r.status, 0) << qPrintable(r.err);
    EXPECT_TRUE(r.err.contains(QStringLiteral("%1: warning: unknown key 'zoom' skipped").arg(file))) << qPrintable(r.err);
    EXPECT_TRUE(r.err.contains(QStringLiteral("warning: unknown key 'inputs.colour' skipped"))) << qPrintable(r.err);
    EXPECT_TRUE(QFile::exists(dir.filePath("p.png")));
}

// Files carry keys, never translated words: one written in either language
// is the same file and draws the same picture.
TEST(RenderScenario, FilesDoNotDependOnTheLanguage)
{
    QTemporaryDir dir;
    const QStringList options = {"sphere", "--fluid", "3", "--diameter", "0.25", "--particles", "50", "--probe", "300,200"};
    const QString en = dir.filePath("en.vortan"), ru = dir.filePath("ru.vortan");
    ASSERT_EQ(runRender(options + QStringList{"--lang", "en", "-o", en}).status, 0);
    // Both the user's locale and the picture's language differ from the first run, so a translated
    // word from either source would make the files differ.
    ASSERT_EQ(runRender(options + QStringList{"--lang", "ru", "-o", ru}, QStringLiteral("ru_RU.UTF-8")).status, 0);
    EXPECT_EQ(bytesOf(en), bytesOf(ru));
    const QString a = dir.filePath("a.png"), b = dir.filePath("b.png");
    // Neither run gives --lang; they differ in the user's locale alone, and that must change
    // neither the printed lines nor the picture.
    const Outcome inC = runRender({"--scenario", ru, "-o", a});
    const Outcome inRu = runRender({"--scenario", ru, "-o", b}, QStringLiteral("ru_RU.UTF-8"));
    ASSERT_EQ(inC.status, 0);
    ASSERT_EQ(inRu.status, 0);
    EXPECT_EQ(inC.out, inRu.out);
    EXPECT_TRUE(bytesOf(a) == bytesOf(b));
}

// A scenario that cannot be written is reported, with status 1.
TEST(RenderScenario, AFailedWriteIsReported)
{
    QTemporaryDir dir;
    // The directory "none" does not exist, so the file cannot be created although the options
    // themselves are valid. That is why the status is 1 here and not the 2 of a refused request.
    const QString file = dir.filePath(QStringLiteral("none/s.vortan"));
    const Outcome r = runRender({"ellipse", "--angle", "5", "-o", file});
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(r.err.contains(QStringLiteral("cannot write %1").arg(file))) << qPrintable(r.err);
    EXPECT_TRUE(r.out.isEmpty());
}

TEST(RenderScenario, EveryStepOfTheShippedLessonsDraws)
{
    const QStringList lessons = QDir(QStringLiteral(VORTAN_LESSONS)).entryList({"*.vortan"}, QDir::Files);
    // Guards against a wrong or empty directory, for which the loop below would pass without
    // checking a lesson.
    ASSERT_GE(lessons.size(), 2);
    QTemporaryDir dir;
    for (const QString& name : lessons) {
        const QString path = QDir(QStringLiteral(VORTAN_LESSONS)).filePath(name);
        // The reader gets a view into these bytes, so they are held in a variable that lives as
        // long as the result is used.
        const QByteArray bytes = bytesOf(path);
        const scenario::ReadResult read = scenario::read(std::string_view(bytes.constData(), bytes.size()));
        ASSERT_TRUE(read.document) << qPrintable(name);
        EXPECT_TRUE(read.warnings.empty()) << qPrintable(name);
        EXPECT_TRUE(read.document->lesson);
        for (const char* language : {"en", "ru"})
            EXPECT_TRUE(read.document->title.byLanguage.count(language)) << qPrintable(name) << language;
        // Steps are counted from 1, as --step counts them, hence the k - 1 for the vector.
        for (std::size_t k = 1; k <= read.document->steps.size(); ++k) {
            SCOPED_TRACE(QStringLiteral("%1 step %2").arg(name).arg(k).toStdString());
            const scenario::Step& step = read.document->steps[k - 1];
            for (const char* language : {"en", "ru"}) {
                // Asks first whether the language is there at all, so that a missing translation
                // fails whatever in() returns for it.
                EXPECT_FALSE(step.title.byLanguage.count(language) == 0 || step.title.in(language).empty()) << language;
                EXPECT_FALSE(step.text.byLanguage.count(language) == 0 || step.text.in(language).empty()) << language;
            }
            for (const char* language : {"en", "ru"}) {
                // Each step is drawn once per language over the same step.png; what is checked is
                // the status and the absence of warnings, not the image.
                const Outcome r = runRender({"--scenario", path, "--step", QString::number(k), "--lang", language, "-o",
                                             dir.filePath("step.png")});
                EXPECT_EQ(r.status, 0) << qPrintable(r.err);
                EXPECT_FALSE(r.err.contains("warning")) << qPrintable(r.err);
            }
        }
    }
}

} // namespace
} // namespace vortan
