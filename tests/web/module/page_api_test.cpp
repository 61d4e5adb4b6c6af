// The page's call into the core, natively: what the browser's module answers
// from the same code.

#include "api.h"

#include "flows/models.h"
#include "flows/pictures.h"
#include "flows/readout_text.h"
#include "surface/numbers.h"
#include "surface/painters.h"
#include "surface/picture_json.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <map>
#include <set>
#include <string>

using nlohmann::json;

namespace {

// Each test sends a JSON request through the module's text entry point and checks the parsed
// answer against literals or against the core's own functions called directly. The module keeps
// its last drawing between calls, so within a test a draw must come before the readout, Cp or
// particle request that depends on it. Round-trip tests feed one answer into the next request: a
// state's values go back as inputs, and a written fragment is opened as an address. Refusals are
// expected as ordinary answers with a message, not as exceptions.
json call(const json& request) { return json::parse(vortan::web::call(request.dump())); }

// Collects the refused keys of an address answer and checks on the way that each has a reason. The
// caller rules out an error answer first, because reading a const json by key needs the key to be
// there.
std::set<std::string> ignoredKeys(const json& answer)
{
    std::set<std::string> keys;
    for (const json& i : answer["ignored"]) {
        keys.insert(i["key"].get<std::string>());
        EXPECT_FALSE(i["why"].get<std::string>().empty()) << i.dump();
    }
    return keys;
}

// Sends each model's published defaults back as inputs; they must be accepted and give the same
// values as a request with no inputs.
TEST(PageApi, ModelsBuildTheirOwnDefaults)
{
    const json models = call({{"op", "models"}})["models"];
    ASSERT_EQ(models.size(), vortan::flows::allModels().size());
    for (const json& m : models) {
        json inputs = json::object();
        for (const json& in : m["inputs"]) {
            // The default of a choice or a text is a string, and get<double>() would throw on it,
            // so the range check is for the other kinds.
            if (in["kind"] != "choice" && in["kind"] != "text") {
                EXPECT_LE(in["min"].get<double>(), in["default"].get<double>()) << in.dump();
                EXPECT_LE(in["default"].get<double>(), in["max"].get<double>()) << in.dump();
            }
            // An input that excludes another or settles one is left out: naming it, even at its
            // default, counts as giving it and could clash with its partner.
            if (in["excludes"].is_null() && in["sets"].is_null())  // one of a pair at its default
                inputs[in["key"].get<std::string>()] = in["default"];
        }
        const json state = call({{"op", "state"}, {"flow", m["key"]}, {"inputs", inputs}});
        ASSERT_TRUE(state["ok"].get<bool>()) << m["key"] << state.dump();
        // The second request has no inputs, which the module takes as an empty object, so its
        // answer is the flow's plain defaults.
        EXPECT_EQ(state["values"], call({{"op", "state"}, {"flow", m["key"]}})["values"]) << m["key"];
    }
}

TEST(PageApi, AddressesOpenTheirScenarioOrTheDefaultsWithEveryBadKeyNamed)
{
    struct Case {
        const char* fragment;
        const char* flow;
        // Keys that must be named. A filled set may be exceeded by the answer, while an empty set
        // demands that nothing at all was ignored.
        std::set<std::string> ignored;
        // Left as empty braces it is null, whose items() gives nothing to check.
        json expectInputs;  // some values it must hold
        json expectView;
    };
    // One refused key brings back every default: b=40 with kutta=yes is expected to answer b as
    // 100, not 40. In the last case 1e999 overflows to infinity and is refused, so n, which
    // decodes from %32%30 to 20, is expected at 16. With two flow keys the first is kept and the
    // second is reported.
    const Case cases[] = {
        {"flow=ellipse&a=200&b=40&angle=10&kutta=1", "ellipse", {}, {{"b", 40}, {"angle", 10}, {"kutta", 1}}, {}},
        {"#flow=sphere&radius=120&speed=40&fluid=2&view.field=pressure&lang=ru", "sphere", {},
         {{"radius", 120}, {"speed", 40}, {"fluid", "2"}}, {{"field", "pressure"}}},
        {"flow=ellipse&view.probes=500,300;450,200&view.particles=timelines&view.time=110", "ellipse", {}, {},
         {{"probes", {{500, 300}, {450, 200}}}, {"particles", "timelines"}, {"time", 110}}},
        {"flow=airfoil&naca=2412", "airfoil", {}, {{"naca", "2412"}}, {}},
        {"flow=ellipse&a=9999&bogus=1", "ellipse", {"a", "bogus"}, {{"a", 200}}, {}},
        {"flow=ellipse&b=40&angle=7.5&kutta=yes", "ellipse", {"angle", "kutta"}, {{"b", 100}}, {}},
        {"flow=ellipse&circulation=10&kutta=1", "ellipse", {"circulation"}, {{"kutta", 0}}, {}},
        {"flow=nothing&a=3", "ellipse", {"flow"}, {}, {}},
        {"a=3", "ellipse", {"flow"}, {}, {}},
        {"", "ellipse", {}, {{"a", 200}}, {}},
        {"#", "ellipse", {}, {}, {}},
        {"lang=ru", "ellipse", {}, {{"a", 200}}, {}},
        {"lang=ru&a=3", "ellipse", {"flow"}, {}, {}},
        {"flow=sphere&flow=ellipse", "sphere", {"flow"}, {}, {}},
        {"flow=moving-cylinder&view.probes=1,2", "moving-cylinder", {"view.probes"}, {}, {}},
        {"flow=airfoil&view.field=speed", "airfoil", {"view.field"}, {}, {{"field", "none"}}},
        {"flow=fixed-cylinder&view.picture=pressure&lang=de", "fixed-cylinder", {"view.picture", "lang"}, {}, {}},
        {"flow=ellipse&view.net=1&view.time=-1&radius=3", "ellipse", {"view.net", "view.time", "radius"}, {}, {{"net", 0}}},
        {"flow=ellipse&a=1e999&n=%32%30", "ellipse", {"a"}, {{"n", 16}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fragment);
        const json a = call({{"op", "address"}, {"fragment", c.fragment}});
        // A failed call has no flow, inputs or view to look at, so the test stops here rather than
        // reading absent keys.
        ASSERT_FALSE(a.contains("error")) << a.dump();
        EXPECT_EQ(a["flow"], c.flow);
        const std::set<std::string> ignored = ignoredKeys(a);
        for (const std::string& k : c.ignored)
            EXPECT_TRUE(ignored.count(k)) << k << " not named in " << a["ignored"].dump();
        if (c.ignored.empty()) {
            EXPECT_TRUE(ignored.empty()) << a["ignored"].dump();
        }
        // Whole and real JSON numbers compare by value, so the literal 40 matches an answered
        // 40.0; a choice such as fluid is a string and must be expected as one.
        for (const auto& [k, v] : c.expectInputs.items())
            EXPECT_EQ(a["inputs"][k], v) << k;
        for (const auto& [k, v] : c.expectView.items())
            EXPECT_EQ(a["view"][k], v) << k;
    }
}

// The address breaks two rules at once, a range and an exclusion. The reader reports one refusal
// at a time, so both notes appear only if reading goes on after the first key is taken out.
TEST(PageApi, AnAddressNoteSpeaksOfTheAddressKeys)
{
    const json a = call({{"op", "address"}, {"fragment", "flow=ellipse&a=9999&circulation=5&kutta=1"}});
    std::map<std::string, std::string> why;
    for (const json& i : a["ignored"])
        why[i["key"]] = i["why"];
    // The leading 'a' is gone because the page shows the key beside the note, and 9999 is quoted
    // without a decimal point because it was passed on as a whole number.
    EXPECT_EQ(why["a"], "takes a whole number from 1 to 500, not 9999");
    // An exclusion keeps both names in its text, since neither key alone explains it.
    EXPECT_EQ(why["kutta"], "'kutta' and 'circulation' exclude each other");
}

TEST(PageApi, AnAddressWrittenFromAStateReadsBackAsTheSameState)
{
    // The values include negatives, fractions, a text and choices, so the trip covers the
    // different ways a value is written and typed again.
    const json states[] = {
        {{"flow", "ellipse"}, {"values", {{"b", 40}, {"angle", -10}, {"kutta", 1}}},
         {"view", {{"particles", "dots"}, {"time", 12.5}, {"probes", {{420, 280}}}, {"net", 12}}}},
        {{"flow", "ellipse"}, {"values", {{"circulation", -123.25}}}, {"view", {{"field", "speed"}}}},
        {{"flow", "sphere"}, {"values", {{"fluid", "3"}, {"diameter", 0.25}}}, {"view", {{"field", "pressure"}}}},
        {{"flow", "moving-cylinder"}, {"values", {{"frame", 20}}}, {"view", {{"picture", "pressure"}}}},
        {{"flow", "airfoil"}, {"values", {{"shape", "naca"}, {"naca", "4412"}}}, {"view", json::object()}},
    };
    for (const json& s : states) {
        SCOPED_TRACE(s.dump());
        // The state already has the flow, values and view that the fragment call reads; only the
        // operation and the language are added to a copy.
        json request = s;
        request["op"] = "fragment";
        request["lang"] = "ru";
        const json f = call(request);
        ASSERT_TRUE(f.contains("fragment")) << f.dump();
        const json a = call({{"op", "address"}, {"fragment", f["fragment"]}});
        // Checked before the values, because a single ignored key would replace the whole state by
        // defaults and make the later mismatches misleading.
        EXPECT_TRUE(a["ignored"].empty()) << f["fragment"] << a["ignored"].dump();
        EXPECT_EQ(a["flow"], s["flow"]);
        // The language travels inside the fragment but comes back in a field of its own, outside
        // the view.
        EXPECT_EQ(a["lang"], "ru");
        for (const auto& [k, v] : s["values"].items())
            EXPECT_EQ(a["inputs"][k], v) << k;
        for (const auto& [k, v] : s["view"].items())
            EXPECT_EQ(a["view"][k], v) << k;
    }
}

TEST(PageApi, AWholeStateAsAnsweredIsTakenBack)
{
    // The page sends back every value a state answered: both of an excluded
    // pair, and the inputs a choice settles.
    const json given[] = {
        {{"flow", "ellipse"}, {"inputs", {{"b", "40"}, {"kutta", "1"}}}},
        {{"flow", "ellipse"}, {"inputs", {{"circulation", "-300"}}}},
        {{"flow", "airfoil"}, {"inputs", {{"naca", "2412"}}}},
        {{"flow", "sphere"}, {"inputs", {{"fluid", "3"}}}},
    };
    // Taken by value, because the operation is added to the request.
    for (json request : given) {
        SCOPED_TRACE(request.dump());
        request["op"] = "state";
        const json state = call(request);
        ASSERT_TRUE(state["ok"].get<bool>()) << state.dump();
        const json values = state["values"];
        // The answered values name every input, including kutta beside circulation, a pair that is
        // refused when an address gives both. Acceptance here rests on the module's second pass
        // over whole states.
        const json again = call({{"op", "state"}, {"flow", request["flow"]}, {"inputs", values}});
        ASSERT_TRUE(again["ok"].get<bool>()) << again.dump();
        EXPECT_EQ(again["values"], values);
        // The same full set of values must also pass through draw and fragment, which build their
        // state by the same route. A failure prints 300 characters at most, since a drawing's
        // answer is long.
        const json d = call({{"op", "draw"}, {"flow", request["flow"]}, {"values", values}});
        EXPECT_FALSE(d.contains("error")) << d.dump().substr(0, 300);
        // A net of 0 is how the page says there is none; the module takes the key out before the
        // scenario reader sees it.
        const json f = call({{"op", "fragment"}, {"flow", request["flow"]}, {"values", values},
                             {"view", {{"net", 0}, {"field", "none"}}}});
        EXPECT_TRUE(f.contains("fragment")) << f.dump();
    }
}

TEST(PageApi, ADrawingIsTheCoresPictureWithItsProbes)
{
    using namespace vortan;
    const json values = {{"b", 40}, {"angle", 10}, {"kutta", 1}};
    const json d = call({{"op", "draw"}, {"flow", "ellipse"}, {"values", values}, {"probes", {{600, 300}, {5, 5}}}});
    ASSERT_FALSE(d.contains("error")) << d.dump().substr(0, 300);

    flows::FlowState state;
    // The core takes texts where the request had numbers; the module turns 40 into "40" first, so
    // both sides build the same state.
    ASSERT_FALSE(flows::buildState(flows::ellipseModel(), {{"b", "40"}, {"angle", "10"}, {"kutta", "1"}}, state));
    flows::FlowPictures pictures;
    Canvas canvas;
    // The order matters: the picture is described, then painted on the canvas, and only then can a
    // probe ask what lies under a pixel.
    Picture& picture = pictures.describe(state, flows::PictureKind::Streamlines, true);
    paintClassic(picture, canvas);
    double vx = 0, vy = 0;
    const bool hit = flows::probe(state, canvas, picture, 600, 300, vx, vy);
    EXPECT_EQ(d["picture"], json::parse(pictureJson(picture)));
    ASSERT_EQ(d["probes"].size(), 2u);
    EXPECT_EQ(d["probes"][0]["hit"], hit);
    // Velocities are in the answer only for a hit. They are compared exactly, because the JSON
    // writer prints a double so that it reads back unchanged.
    if (hit) {
        EXPECT_EQ(d["probes"][0]["vx"].get<double>(), vx);
        EXPECT_EQ(d["probes"][0]["vy"].get<double>(), vy);
    }
    EXPECT_FALSE(d["probes"][1]["hit"].get<bool>());  // the corner is no streamline

    // The readout under the pointer is the core's for the drawn state.
    const json r = call({{"op", "readout"}, {"x", 410.0}, {"y", 250.0}});
    // Pixel (410, 250) is plot point (10, 50): x counts to the right of the origin at (400, 300)
    // and y counts upwards from it.
    EXPECT_EQ(r["text"], flows::readoutText(state, flows::readout(state, 10, 50)));
}

// Warming draws elsewhere: the drawing on screen, its probes, readout and Cp
// stay what they were, whatever flow is warmed and from whatever state.
TEST(PageApi, WarmingLeavesTheDrawingOnScreenAsItWas)
{
    const json request = {{"op", "draw"}, {"flow", "ellipse"}, {"values", {{"b", 40}, {"angle", 10}}},
                          {"probes", {{600, 300}}}};
    // Drawn first, because the readout and Cp requests below answer for the last drawing.
    const json before = call(request);
    ASSERT_FALSE(before.contains("error")) << before.dump().substr(0, 300);
    const json readout = call({{"op", "readout"}, {"x", 410.0}, {"y", 250.0}});
    const json cp = call({{"op", "cp"}});
    // The drawn flow itself is among those warmed, and one state has a at 500, the top of its
    // range, where a step can only go down.
    const json warms[] = {
        {{"flow", "ellipse"}, {"values", json::object()}},
        {{"flow", "ellipse"}, {"values", {{"a", 500}, {"b", 400}, {"n", 200}, {"angle", 90}}}},
        {{"flow", "fixed-cylinder"}, {"values", {{"radius", 200}}}},
        {{"flow", "moving-cylinder"}, {"values", json::object()}},
        {{"flow", "sphere"}, {"values", {{"radius", 200}}}},
        {{"flow", "airfoil"}, {"values", json::object()}},
    };
    for (json w : warms) {
        SCOPED_TRACE(w.dump());
        w["op"] = "warm";
        int parts = 0;
        // Asks for one part after another while the answer says there are more. The limit of 20
        // turns a never-ending answer into a failure instead of a hang.
        for (bool more = true; more && parts < 20; ++parts) {
            w["part"] = parts;
            const json a = call(w);
            ASSERT_FALSE(a.contains("error")) << a.dump();
            more = a["more"].get<bool>();
        }
        EXPECT_GE(parts, 1);
        EXPECT_LT(parts, 20);
    }
    // A negative part counts as past the last number, so nothing is drawn and nothing more is
    // promised.
    EXPECT_FALSE(call({{"op", "warm"}, {"flow", "ellipse"}, {"part", -1}})["more"].get<bool>());
    EXPECT_TRUE(call({{"op", "warm"}, {"flow", "nothing"}}).contains("error"));
    // Readout and Cp come before the repeated draw, so they answer from the very drawing that the
    // warming ran beside.
    EXPECT_EQ(call({{"op", "readout"}, {"x", 410.0}, {"y", 250.0}}), readout);
    EXPECT_EQ(call({{"op", "cp"}}), cp);
    EXPECT_EQ(call(request), before);
}

TEST(PageApi, ParticlesMoveOnWithoutATracingAndStartOverWhenTimeGoesBack)
{
    using namespace vortan;
    const json request = {{"op", "draw"}, {"flow", "sphere"}, {"values", json::object()}, {"particles", "dots"}};
    // Requests from this helper differ only in time, which is not part of what identifies a
    // drawing, so the picture and the particle system are kept between them.
    auto at = [&](double time) {
        json r = request;
        r["time"] = time;
        return call(r);
    };
    const json start = at(0);
    const json later = at(50);
    EXPECT_EQ(later["picture"], start["picture"]);
    EXPECT_EQ(later["particles"]["time"], 50.0);
    const json again = at(50);  // the same time: the same dots
    EXPECT_EQ(again["particles"], later["particles"]);

    // Going from 50 back to 20 restarts the particles and runs them forward by 20. The ellipse
    // drawn next discards them, so the following sphere starts a new system, and both routes must
    // end at the same dots.
    const json back = at(20);
    call({{"op", "draw"}, {"flow", "ellipse"}, {"values", json::object()}, {"particles", "dots"}});
    const json fresh = at(20);
    EXPECT_EQ(back["particles"], fresh["particles"]);
    EXPECT_EQ(fresh["particles"]["time"], 20.0);
}

TEST(PageApi, FilesAndRequestsItCannotTakeAreAnsweredNotThrown)
{
    struct Case {
        json request;
        const char* expectKey;   // the answer holds it
        const char* expectText;  // a part of that text ("" for any)
    };
    // Scenario refusals come under "message" and begin with the file's name; other refusals come
    // under "error". A refused value is named in command-line form, as --a.
    const Case cases[] = {
        {{{"op", "scenario"}, {"name", "bad.vortan"}, {"text", "{\"vortan\": 1, \"flow\": \"ellipse\", \"inputs\": {\"angle\": 10.5}}"}},
         "message", "bad.vortan: 'inputs.angle'"},
        {{{"op", "scenario"}, {"name", "x.vortan"}, {"text", "{"}}, "message", "x.vortan: line 1"},
        {{{"op", "scenario"}, {"name", "m.vortan"}, {"text", "{\"vortan\": 1, \"flow\": \"moving-cylinder\", \"view\": {\"probes\": [[1, 2]]}}"}},
         "message", "m.vortan: 'view.probes'"},
        {{{"op", "draw"}, {"flow", "ellipse"}, {"values", {{"a", 0}}}}, "error", "--a"},
        {{{"op", "draw"}, {"flow", "nothing"}}, "error", "nothing"},
        {{{"op", "nothing"}}, "error", "nothing"},
        {json::array({1, 2}), "error", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.request.dump());
        const json a = call(c.request);
        ASSERT_TRUE(a.contains(c.expectKey)) << a.dump();
        // An empty expected text is found at position 0 of any string, so that case asks only for
        // the key.
        EXPECT_NE(a[c.expectKey].get<std::string>().find(c.expectText), std::string::npos) << a.dump();
    }
    // Calls the module directly, because the helper sends dumped JSON and could not pass on a text
    // that fails to parse.
    EXPECT_EQ(json::parse(vortan::web::call("not json")).count("error"), 1u);

    // A lesson answers with the flow and values of its first step, the number of its steps, and
    // its own title in the language asked for.
    const json lesson = call({{"op", "scenario"}, {"name", "l.vortan"}, {"lang", "ru"},
                              {"text", R"({"vortan": 1, "title": {"en": "L", "ru": "Урок"}, "steps": [
                                {"flow": "sphere", "inputs": {"radius": 80}}, {"flow": "ellipse"}]})"}});
    ASSERT_TRUE(lesson["ok"].get<bool>()) << lesson.dump();
    EXPECT_EQ(lesson["flow"], "sphere");
    EXPECT_EQ(lesson["values"]["radius"], 80);
    EXPECT_EQ(lesson["steps"], 2);
    EXPECT_EQ(lesson["title"], "Урок");
}

TEST(PageApi, EveryFlowDrawsWithItsCpWhereItHasOne)
{
    for (const char* flow : {"ellipse", "fixed-cylinder", "moving-cylinder", "sphere", "airfoil"}) {
        SCOPED_TRACE(flow);
        const json d = call({{"op", "draw"}, {"flow", flow}, {"values", json::object()}});
        ASSERT_FALSE(d.contains("error")) << d.dump().substr(0, 300);
        EXPECT_GT(d["picture"]["items"].size(), 2u);
        // Takes no flow of its own: it charts the flow drawn just above.
        const json cp = call({{"op", "cp"}});
        const bool charted = std::string(flow) == "ellipse" || std::string(flow) == "moving-cylinder" ||
                             std::string(flow) == "airfoil";
        EXPECT_EQ(cp["shown"].get<bool>(), charted) << cp.dump().substr(0, 200);
        // The table must exist exactly where the chart does; for the sphere and the fixed cylinder
        // the answer holds an error instead of a text.
        EXPECT_EQ(call({{"op", "cp-csv"}}).contains("text"), charted);
    }
}

} // namespace
