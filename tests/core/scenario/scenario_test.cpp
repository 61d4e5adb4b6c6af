// Scenario files: read strictly (every refusal names its key and what is
// allowed), written canonically, and read back to the same state; mutated
// files never crash the reader nor yield half a document.

#include "flows/models.h"
#include "scenario/scenario.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace vortan::scenario {
namespace {

using Why = Problem::Why;
using Expect = Problem::Expect;

// Reads a text that is expected to be good. On a refusal it records a failure but goes on, because
// ASSERT cannot be used in a function that returns a value. The caller then gets an empty
// document, so it must assert the number of steps before indexing them.
Document readOk(const std::string& text)
{
    const ReadResult r = read(text);
    EXPECT_FALSE(r.refusal.has_value()) << text << "\nrefused at " << (r.refusal ? r.refusal->path : "");
    return r.document.value_or(Document{});
}

TEST(Scenario, ReadsTheExampleOfTheManual)
{
    const Document d = readOk(R"({"vortan": 1, "flow": "ellipse",
        "inputs": {"a": 200, "b": 40, "n": 16, "angle": 10, "kutta": true},
        "view": {"picture": "streamlines", "particles": "timelines", "time": 110, "particleSpeed": 0.5}})");
    ASSERT_EQ(d.steps.size(), 1u);
    EXPECT_FALSE(d.lesson);
    const Step& s = d.steps.front();
    // Models are compared by address: a state refers to the shared model object, not to a copy of
    // it.
    EXPECT_EQ(&s.state.model(), &flows::ellipseModel());
    EXPECT_EQ(s.state.whole("b"), 40);
    EXPECT_EQ(s.state.whole("angle"), 10);
    EXPECT_TRUE(s.state.flag("kutta"));
    EXPECT_EQ(s.state.whole("p-inf"), 7);  // left out: its default
    EXPECT_EQ(s.view.particles, Particles::Timelines);
    EXPECT_EQ(s.view.time, 110);
    EXPECT_EQ(s.view.particleSpeed, 0.5);
}

TEST(Scenario, WholeInputsTakeTenAndTenPointZero)
{
    // JSON has no separate type for whole numbers, so the value decides: 10.0 and 1e1 are both 10
    // and pass, while 10.5 is refused in the table further down.
    for (const char* a : {"10", "10.0", "1e1"}) {
        const Document d = readOk(std::string(R"({"vortan": 1, "flow": "ellipse", "inputs": {"angle": )") + a + "}}");
        ASSERT_EQ(d.steps.size(), 1u);
        EXPECT_EQ(d.steps[0].state.whole("angle"), 10) << a;
    }
}

// Each step is complete: what it leaves out is the flow's default, not the step before's.
TEST(Scenario, LessonStepsTakeDefaultsNotThePreviousStep)
{
    const Document d = readOk(R"({"vortan": 1, "title": {"en": "Lift", "ru": "Подъёмная сила"},
        "steps": [
          {"title": "One", "text": {"en": "First", "ru": "Первый"}, "flow": "ellipse", "inputs": {"angle": 10, "b": 40}},
          {"title": "Two", "flow": "ellipse", "inputs": {"angle": 5}, "view": {"picture": "pressure"}},
          {"flow": "sphere", "inputs": {"fluid": "2"}}]})");
    ASSERT_EQ(d.steps.size(), 3u);
    EXPECT_TRUE(d.lesson);
    EXPECT_EQ(d.title.in("ru"), "Подъёмная сила");
    // The title has no German text, so the English one is given instead.
    EXPECT_EQ(d.title.in("de"), "Lift");
    EXPECT_EQ(d.steps[0].text.in("ru"), "Первый");
    // A title written as a plain string serves whatever language is asked for.
    EXPECT_EQ(d.steps[1].title.in("ru"), "Two");
    // Step One set b to 40, but this step leaves b out and so gets the ellipse's own 100.
    EXPECT_EQ(d.steps[1].state.whole("b"), 100);
    EXPECT_EQ(d.steps[1].view.picture, Picture::Pressure);
    EXPECT_EQ(d.steps[2].state.text("fluid"), "2");
}

// One bad text and the refusal it must give. A row that leaves out expected still checks it: the
// reader must then report None, as it does for a value of the right type but outside its range.
struct Refused {
    const char* text;
    Why why;
    const char* path;
    Expect expected = Expect::None;
};

// Every kind of refusal, each naming the key it is about.
TEST(Scenario, RefusalsNameTheirKey)
{
    // The brackets balance, so the text is valid JSON and only its depth can be refused. The
    // string has to outlive the table, which keeps a bare pointer into it.
    const std::string deep = std::string(100, '[') + std::string(100, ']');
    // Paths count steps and probes from 1: a bad speed in the second step is
    // steps[2].inputs.speed, and the x of the second probe is view.probes[2][1]. A repeated key is
    // the exception to full paths, named only as "a". A wrong JSON type under inputs is still
    // Why::Input, with expected telling which type was wanted, whereas elsewhere it is WrongType.
    const Refused cases[] = {
        {R"({"vortan": 1, "flow": "ellipse", "inputs": {"angle": 10.5}})", Why::Input, "inputs.angle", Expect::WholeNumber},
        {R"({"vortan": 1, "flow": "ellipse", "inputs": {"angle": "10"}})", Why::Input, "inputs.angle", Expect::WholeNumber},
        {R"({"vortan": 1, "flow": "ellipse", "inputs": {"angle": 91}})", Why::Input, "inputs.angle"},
        {R"({"vortan": 1, "flow": "ellipse", "inputs": {"a": 0}})", Why::Input, "inputs.a"},
        {R"({"vortan": 1, "flow": "ellipse", "inputs": {"kutta": 1}})", Why::Input, "inputs.kutta", Expect::Boolean},
        {R"({"vortan": 1, "flow": "ellipse", "inputs": {"kutta": "true"}})", Why::Input, "inputs.kutta", Expect::Boolean},
        {R"({"vortan": 1, "flow": "ellipse", "inputs": {"kutta": true, "circulation": 10}})", Why::Excludes, "inputs.kutta"},
        {R"({"vortan": 1, "flow": "ellipse", "inputs": {"circulation": 1e9}})", Why::Input, "inputs.circulation"},
        {R"({"vortan": 1, "flow": "ellipse", "inputs": {"a": 50, "b": 100, "kutta": true}})", Why::Input, "inputs.kutta"},
        {R"({"vortan": 1, "flow": "ellipse", "inputs": {"angle": 1e999}})", Why::Syntax, ""},  // beyond a double
        {R"({"vortan": 1, "flow": "ellipse", "inputs": [1]})", Why::WrongType, "inputs", Expect::Object},
        {R"({"vortan": 1, "flow": "sphere", "inputs": {"fluid": "5"}})", Why::Input, "inputs.fluid"},
        {R"({"vortan": 1, "flow": "sphere", "inputs": {"fluid": true}})", Why::Input, "inputs.fluid", Expect::String},
        {R"({"vortan": 1, "flow": "sphere", "inputs": {"diameter": 1e6}})", Why::Input, "inputs.diameter"},
        {R"({"vortan": 1, "flow": "moving-cylinder", "inputs": {"radius": 151}})", Why::Input, "inputs.radius"},
        {R"({"vortan": 1, "flow": "fixed-cylinder", "inputs": {"frame": 100000}})", Why::Input, "inputs.frame"},
        {R"({"vortan": 1, "flow": "Ellipse"})", Why::NotAllowed, "flow"},
        {R"({"vortan": 1, "flow": "ellipse", "view": {"field": "colour"}})", Why::NotAllowed, "view.field"},
        {R"({"vortan": 1, "flow": "ellipse", "view": {"net": 1}})", Why::OutOfRange, "view.net"},
        {R"({"vortan": 1, "flow": "ellipse", "view": {"net": 10.5}})", Why::WrongType, "view.net", Expect::WholeNumber},
        {R"({"vortan": 1, "flow": 1})", Why::WrongType, "flow", Expect::String},
        {R"({"vortan": 1})", Why::Missing, "flow"},
        {R"({"flow": "ellipse"})", Why::Missing, "vortan"},
        {R"({"vortan": 2, "flow": "ellipse"})", Why::NewerVersion, "vortan"},
        {R"({"vortan": 0, "flow": "ellipse"})", Why::OutOfRange, "vortan"},
        {R"({"vortan": 1.5, "flow": "ellipse"})", Why::WrongType, "vortan", Expect::WholeNumber},
        {R"({"vortan": "1", "flow": "ellipse"})", Why::WrongType, "vortan", Expect::Number},
        {R"([1])", Why::WrongType, "", Expect::Object},
        {R"({"vortan": 1, "flow": "ellipse", "view": {"picture": "field"}})", Why::NotAllowed, "view.picture"},
        {R"({"vortan": 1, "flow": "ellipse", "view": {"particles": "lines"}})", Why::NotAllowed, "view.particles"},
        {R"({"vortan": 1, "flow": "ellipse", "view": {"time": -1}})", Why::OutOfRange, "view.time"},
        {R"({"vortan": 1, "flow": "ellipse", "view": {"time": 10001}})", Why::OutOfRange, "view.time"},
        {R"({"vortan": 1, "flow": "ellipse", "view": {"particleSpeed": 3}})", Why::NotAllowed, "view.particleSpeed"},
        {R"({"vortan": 1, "flow": "ellipse", "view": {"probes": [[1, 2, 3]]}})", Why::WrongType, "view.probes[1]", Expect::Probe},
        {R"({"vortan": 1, "flow": "ellipse", "view": {"probes": [[0, 0], [800, 0]]}})", Why::OutOfRange, "view.probes[2][1]"},
        {R"({"vortan": 1, "flow": "ellipse", "view": {"probes": [[0, 599.5]]}})", Why::WrongType, "view.probes[1][2]", Expect::WholeNumber},
        {R"({"vortan": 1, "flow": "ellipse", "view": {"probes": {}}})", Why::WrongType, "view.probes", Expect::Array},
        {R"({"vortan": 1, "flow": "ellipse", "view": 1})", Why::WrongType, "view", Expect::Object},
        {R"({"vortan": 1, "flow": "ellipse", "inputs": {"a": 1, "a": 2}})", Why::Repeated, "a"},
        {R"({"vortan": 1, "steps": []})", Why::NoSteps, "steps"},
        {R"({"vortan": 1, "steps": {}})", Why::WrongType, "steps", Expect::Array},
        {R"({"vortan": 1, "flow": "ellipse", "steps": [{"flow": "sphere"}]})", Why::Excludes, "flow"},
        {R"({"vortan": 1, "steps": [{"flow": "sphere"}, {"flow": "sphere", "inputs": {"speed": 0}}]})", Why::Input, "steps[2].inputs.speed"},
        {R"({"vortan": 1, "steps": [{"flow": "sphere", "title": 5}]})", Why::WrongType, "steps[1].title", Expect::Text},
        {R"({"vortan": 1, "steps": [{"flow": "sphere", "text": {"en": 5}}]})", Why::WrongType, "steps[1].text.en", Expect::String},
        {"", Why::Syntax, ""},
        {R"({"vortan": 1,})", Why::Syntax, ""},
        {deep.c_str(), Why::TooDeep, ""},
    };
    for (const Refused& c : cases) {
        SCOPED_TRACE(c.text);
        const ReadResult r = read(c.text);
        ASSERT_TRUE(r.refusal.has_value());
        // A refused file yields no document at all, not even the steps that were read before the
        // fault.
        EXPECT_FALSE(r.document.has_value());
        EXPECT_EQ(r.refusal->why, c.why);
        EXPECT_EQ(r.refusal->path, c.path);
        EXPECT_EQ(r.refusal->expected, c.expected);
        // When the flow itself turns a value down, its own refusal travels along, so that the
        // reason and the range can be shown.
        if (c.why == Why::Input) {
            EXPECT_TRUE(r.refusal->input.has_value());
        }
    }
}

TEST(Scenario, RefusalsCarryWhatIsAllowed)
{
    const ReadResult flow = read(R"({"vortan": 1, "flow": "airfoyl"})");
    ASSERT_TRUE(flow.refusal);
    // The value is given back as JSON spells it, quotes included, so a string can be told from a
    // number.
    EXPECT_EQ(flow.refusal->given, "\"airfoyl\"");
    std::vector<std::string> keys;
    for (const flows::FlowModel* m : flows::allModels())
        keys.push_back(m->key());
    // The whole list of flows is offered, in the order of allModels.
    EXPECT_EQ(flow.refusal->allowed, keys);

    const ReadResult speed = read(R"({"vortan": 1, "flow": "sphere", "view": {"particleSpeed": 3}})");
    ASSERT_TRUE(speed.refusal);
    EXPECT_EQ(speed.refusal->allowed, (std::vector<std::string>{"0.25", "0.5", "1.0", "2.0", "4.0"}));

    const ReadResult angle = read(R"({"vortan": 1, "flow": "ellipse", "inputs": {"angle": 91}})");
    // Both optionals are tested, because the lines below reach through the refusal into the flow's
    // own refusal.
    ASSERT_TRUE(angle.refusal && angle.refusal->input);
    EXPECT_EQ(angle.refusal->input->why, flows::Refusal::Why::OutOfRange);
    EXPECT_EQ(angle.refusal->input->range.max, 90);
    EXPECT_EQ(angle.refusal->given, "91");

    const ReadResult time = read(R"({"vortan": 1, "flow": "ellipse", "view": {"time": 10001}})");
    ASSERT_TRUE(time.refusal);
    EXPECT_EQ(time.refusal->max, MaxTime);

    // One byte over the limit. Spaces alone would otherwise be a syntax error, so TooLarge shows
    // that the size is looked at before the parsing, and what is given back is the size, not the
    // content.
    const ReadResult big = read(std::string(MaxFileBytes + 1, ' '));
    ASSERT_TRUE(big.refusal);
    EXPECT_EQ(big.refusal->why, Why::TooLarge);
    EXPECT_EQ(big.refusal->given, std::to_string(MaxFileBytes + 1));

    // Long values are shown cut, on a character's boundary.
    const ReadResult longFlow = read(R"({"vortan": 1, "flow": ")" + std::string(1000, 'x') + "\"}");
    ASSERT_TRUE(longFlow.refusal);
    // The limit of 60 leaves room for quotes and a mark of the cut around the start of the
    // thousand letters.
    EXPECT_LT(longFlow.refusal->given.size(), 60u);
}

// Many keys in one object cost no more than their sorting (a file of many
// keys once took the square of their number).
TEST(Scenario, ManyKeysAreSkippedQuickly)
{
    std::string text = R"({"vortan": 1, "flow": "sphere", "inputs": {)";
    // Fills the file almost to its limit. The 100 bytes kept free hold the last unknown key and
    // the closing line, so the text is not refused as too large.
    for (int i = 0; text.size() < MaxFileBytes - 100; ++i)
        text += "\"k" + std::to_string(i) + "\": 1, ";
    text += R"("speed": 3}})";
    const ReadResult r = read(text);
    ASSERT_TRUE(r.document);
    // Each unknown key gets a warning of its own, and the one known key at the very end must still
    // be read. No time is measured; a slow reader would show only in how long the test runs.
    EXPECT_GT(r.warnings.size(), 50000u);
    EXPECT_EQ(r.document->steps[0].state.whole("speed"), 3);
}

TEST(Scenario, SyntaxErrorsGiveLineAndColumn)
{
    // Lines and columns count from 1. In the second line two spaces, "flow" with its quotes, the
    // colon and a space fill columns 1 to 10, so the bare word begins at 11.
    const ReadResult r = read("{\"vortan\": 1,\n  \"flow\": ellipse}");
    ASSERT_TRUE(r.refusal);
    EXPECT_EQ(r.refusal->why, Why::Syntax);
    EXPECT_EQ(r.refusal->line, 2u);
    EXPECT_EQ(r.refusal->column, 11u);
    EXPECT_EQ(r.refusal->given, "e");  // the word at the column, not the key before it
    // The text ends inside a string. Only the line is checked here, not the column.
    const ReadResult cut = read("{\"vortan\": 1,\n\"flow\": \"ell");
    ASSERT_TRUE(cut.refusal);
    EXPECT_EQ(cut.refusal->line, 2u);
}

TEST(Scenario, UnknownKeysAreSkippedWithAWarning)
{
    const ReadResult r = read(R"({"vortan": 1, "flow": "ellipse", "colour": "red",
        "inputs": {"angel": 5, "angle": 7}, "view": {"zoom": 2, "shading": "speed"}})");
    ASSERT_TRUE(r.document);
    std::vector<std::string> paths;
    for (const Problem& w : r.warnings) {
        EXPECT_EQ(w.why, Why::UnknownKey);
        paths.push_back(w.path);
    }
    // Within an object the warnings come in the order of the keys, not of the file: zoom is
    // written before shading but reported after it. The misspelt angel does not disturb angle
    // beside it.
    EXPECT_EQ(paths, (std::vector<std::string>{"colour", "inputs.angel", "view.shading", "view.zoom"}));
    EXPECT_EQ(r.document->steps[0].state.whole("angle"), 7);
}

TEST(Scenario, WritesCanonicalText)
{
    Step s;
    // A fresh step has no model yet, so its state is not valid until a model's defaults are
    // assigned.
    ASSERT_FALSE(s.state.valid());
    s.state = flows::ellipseModel().defaults();
    ASSERT_FALSE(s.state.set("angle", {10, {}}).has_value());
    ASSERT_FALSE(s.state.set("kutta", {1, {}}).has_value());
    // Unlike buildState, set takes a circulation while Kutta is on. The state then holds both, and
    // it is the writer that must leave one out, or the file would be refused when read.
    ASSERT_FALSE(s.state.set("circulation", {5, {}}).has_value());  // shut off by Kutta: not written
    s.view.particles = Particles::Timelines;
    s.view.time = 110.5;
    s.view.probes = {{400, 300}, {10, 20}};
    // Inputs still at their defaults, such as a and b, are left out, and so is the untouched
    // particle speed, while the picture is written even though nobody set it. The text is compared
    // byte for byte, including indentation, probes on one line each and the newline at the end.
    EXPECT_EQ(write(s), R"({
  "vortan": 1,
  "flow": "ellipse",
  "inputs": {
    "angle": 10,
    "kutta": true
  },
  "view": {
    "picture": "streamlines",
    "particles": "timelines",
    "time": 110.5,
    "probes": [
      [400, 300],
      [10, 20]
    ]
  }
}
)");
    // Named inputs are written at their defaults too (what the file or the command line gave).
    Step named;
    named.state = flows::sphereModel().defaults();
    // Without this list both inputs would be dropped from the text, since they still have their
    // default values.
    named.named = {"fluid", "diameter"};
    EXPECT_NE(write(named).find(R"("fluid": "1",)"), std::string::npos) << write(named);
    EXPECT_NE(write(named).find(R"("diameter": )"), std::string::npos);
}

// A random state of a model within its ranges, on the input's step.
flows::FlowState randomState(const flows::FlowModel& m, std::mt19937& rng)
{
    // Inputs are drawn in the model's order on top of the defaults. One drawn later can make an
    // earlier one unfit, and what set returns is ignored, so the caller has to run the model's
    // check on the result.
    flows::FlowState s = m.defaults();
    for (const flows::Input& in : m.inputs()) {
        std::uniform_real_distribution<double> unit(0, 1);
        flows::Value v;
        switch (in.kind) {
        case flows::Kind::Whole: v.number = std::round(in.min + unit(rng) * (in.max - in.min)); break;
        case flows::Kind::Real: v.number = in.min + unit(rng) * (in.max - in.min); break;
        // The comparison gives 0 or 1, which is how a Bool is kept in the number of a value.
        case flows::Kind::Bool: v.number = unit(rng) < 0.5; break;
        // A choice is held as the option's key in the text, not as an index like its default.
        case flows::Kind::Choice: v.text = in.options[rng() % in.options.size()].key; break;
        case flows::Kind::Text: v.text = "x"; break;
        }
        // Draws again, replacing the number from the switch. The range sees the inputs set so far
        // and the defaults of those still to come.
        if (in.range) {  // follows other inputs: within the range it has now
            const flows::Range r = in.rangeIn(s);
            v.number = in.kind == flows::Kind::Whole ? std::round(r.min + unit(rng) * (r.max - r.min))
                                                     : r.min + unit(rng) * (r.max - r.min);
        }
        (void)s.set(in.key, v);
    }
    return s;
}

TEST(Scenario, EveryFlowRoundTripsExactly)
{
    // The seed is fixed, so a state that fails comes back on the next run.
    std::mt19937 rng(27);
    for (const flows::FlowModel* m : flows::allModels()) {
        for (int i = 0; i < 40; ++i) {
            Step s;
            s.state = randomState(*m, rng);
            if (m->check(s.state))
                continue;  // (Kutta without a trailing end, a frame beyond a new radius' count)
            // Under Kutta the writer leaves the circulation out, so a drawn value would be lost on
            // the way and the comparison below would fail through no fault of the reader.
            if (s.state.flag("kutta"))
                (void)s.state.set("circulation", {0, {}});  // what a file under Kutta leaves out
            // Picture, particles, speed, field and net cycle with different periods, so the forty
            // rounds mix their settings instead of pairing the same ones each time.
            s.view.picture = i % 2 ? Picture::Pressure : Picture::Streamlines;
            s.view.particles = static_cast<Particles>(i % 3);
            s.view.time = std::uniform_real_distribution<double>(0, MaxTime)(rng);
            s.view.particleSpeed = particleSpeeds()[i % particleSpeeds().size()];
            // The picture is 800 by 600, so the remainders give 0 to 799 and 0 to 599; a probe at
            // 800 would be refused.
            s.view.probes = {{int(rng() % 800), int(rng() % 600)}};
            s.view.field = i % 4 == 0 ? "speed" : i % 4 == 1 ? "pressure" : "none";
            // Every fifth round leaves the net at 0. The others draw from MinNet to MaxNet, and
            // the + 1 is what lets MaxNet itself come up.
            s.view.net = i % 5 ? MinNet + int(rng() % (MaxNet - MinNet + 1)) : 0;
            const std::string text = write(s);
            const ReadResult r = read(text);
            ASSERT_TRUE(r.document) << text << (r.refusal ? r.refusal->path : "");
            // A warning would mean that the writer puts out a key the reader does not know.
            EXPECT_TRUE(r.warnings.empty());
            ASSERT_EQ(r.document->steps.size(), 1u);
            // Equality is exact, with no tolerance: the random time and the real inputs must be
            // written with enough digits to come back as the same doubles.
            EXPECT_TRUE(r.document->steps[0] == s) << text;
            EXPECT_EQ(write(r.document->steps[0]), text);  // written again: the same text
        }
    }
}

TEST(Scenario, LessonsRoundTrip)
{
    Document d;
    // Set by hand because the lesson flag, not the number of steps, makes a document a lesson; the
    // reader is expected to set it again.
    d.lesson = true;
    d.title.byLanguage = {{"en", "Lift"}, {"ru", "Подъёмная сила"}};
    for (const flows::FlowModel* m : flows::allModels()) {
        Step s;
        s.state = m->defaults();
        // The empty language stands for a title not tied to any language, and it must come back as
        // such instead of under "en".
        s.title.byLanguage = {{"", m->key()}};
        // Quotes, a line break and Cyrillic letters are there to exercise the writer's escaping
        // and the reader's undoing of it.
        s.text.byLanguage = {{"en", "**Look** at \"it\"\n- one"}, {"ru", "Смотрите"}};
        d.steps.push_back(s);
    }
    const std::string text = write(d);
    const Document back = readOk(text);
    EXPECT_TRUE(back.lesson);
    EXPECT_EQ(back.title, d.title);
    // A wrong count has to stop the test, or the loop would index past the end of the shorter
    // list.
    ASSERT_EQ(back.steps.size(), d.steps.size());
    for (std::size_t i = 0; i < d.steps.size(); ++i)
        EXPECT_TRUE(back.steps[i] == d.steps[i]) << i;
    EXPECT_EQ(write(back), text);
}

// Mutated files: truncated, bytes flipped, numbers made huge, nesting made
// deep, strings made long. The reader answers each with a document or a
// refusal, never both, never neither, never a crash; a good file read after
// them is read as before.
TEST(Scenario, MutatedFilesNeverCrash)
{
    Step s;
    s.state = flows::ellipseModel().defaults();
    (void)s.state.set("angle", {10, {}});
    s.view.probes = {{100, 200}};
    Document lesson;
    lesson.lesson = true;
    lesson.steps = {s, s};
    // Only the state is replaced, so the sphere step keeps the probe copied from the first step.
    lesson.steps[1].state = flows::sphereModel().defaults();
    lesson.steps[1].title.byLanguage = {{"en", "Sphere"}, {"ru", "Шар"}};
    const std::vector<std::string> seeds = {write(s), write(lesson)};
    // Read before any damage is done, to be compared with a reading of the same text at the end.
    const Document before = readOk(seeds[1]);

    std::mt19937 rng(2027);
    // An index below n, or 0 when n is 0, which avoids a remainder by zero on an empty text.
    auto pick = [&](std::size_t n) { return n ? rng() % n : 0; };
    // Numbers too large for a double or a whole type, words JSON lacks, unclosed brackets and
    // quotes, an escaped null character, and bytes that are not valid UTF-8 by themselves.
    const std::vector<std::string> inserts = {"1e999", "-1e308", "123456789012345678901234567890", "NaN", "[",
                                              "{", "\"", "\\u0000", "\xff", "\xc3", std::string(2000, 'x'),
                                              std::string(500, '[') , "true", "null", ",", "0.5"};
    int documents = 0, refusals = 0;
    for (int round = 0; round < 3000; ++round) {
        // With two seeds and five mutations, every pairing comes round once in ten rounds, so each
        // is tried 300 times at new random places.
        std::string t = seeds[round % seeds.size()];
        switch (round % 5) {
        // The new length is below the old one, so at least one byte is cut, and the text may
        // become empty.
        case 0: t.resize(pick(t.size())); break;
        case 1:
            // Flips one bit at each of three places. The result may still be valid JSON with
            // another letter or digit, which is how some documents get through.
            for (int k = 0; k < 3; ++k)
                t[pick(t.size())] ^= static_cast<char>(1u << (rng() % 8));
            break;
        case 2: {  // a number replaced by something else
            std::size_t at = t.find_first_of("0123456789", pick(t.size()));
            if (at == std::string::npos)
                at = pick(t.size());
            // The piece goes in ahead of the digit found, which stays: "0.5" put before 10 gives
            // 0.510, and "1e999" gives 1e99910. When no digit follows, it goes in at a random
            // place.
            t.insert(at, inserts[pick(inserts.size())]);
            break;
        }
        case 3: {  // deep nesting in a value's place
            const std::size_t at = t.find(": ", pick(t.size()));
            // From 1 to 400 levels, so on both sides of the reader's limit, which 100 levels
            // already exceed. The old value is left standing after the brackets.
            const std::size_t depth = 1 + pick(400);
            if (at != std::string::npos)
                t = t.substr(0, at + 2) + std::string(depth, '[') + "1" + std::string(depth, ']') + t.substr(at + 2);
            break;
        }
        case 4: {  // a long string in a string's place
            // The quote found may open a string or close one, so the long run lands either inside
            // a string or between tokens. Even rounds use the byte 0x80, which cannot begin a
            // UTF-8 character, and odd ones a plain letter.
            const std::size_t at = t.find('"', pick(t.size()));
            if (at != std::string::npos)
                t.insert(at + 1, std::string(1 + pick(100000), round % 2 ? 'y' : '\x80'));
            break;
        }
        }
        const ReadResult r = read(t);
        // Two flags that differ mean exactly one of them is set: a document or a refusal, not both
        // and not neither.
        ASSERT_NE(r.document.has_value(), r.refusal.has_value()) << t;
        if (r.document) {
            ++documents;
            // A document that survives the damage must be fit for use: it has at least one step,
            // and every state passes its own model's check.
            ASSERT_FALSE(r.document->steps.empty());
            for (const Step& step : r.document->steps)
                EXPECT_FALSE(step.state.model().check(step.state).has_value());
        } else {
            ++refusals;
        }
    }
    // Both outcomes must have come up, or the checks in one of the branches would have proved
    // nothing.
    EXPECT_GT(documents, 0);
    EXPECT_GT(refusals, 0);
    // The reader must carry nothing over from one text to the next, so after 3000 damaged ones the
    // good lesson has to read just as it did at the start.
    const Document after = readOk(seeds[1]);
    ASSERT_EQ(after.steps.size(), before.steps.size());
    for (std::size_t i = 0; i < after.steps.size(); ++i)
        EXPECT_TRUE(after.steps[i] == before.steps[i]);
}

} // namespace
} // namespace vortan::scenario
