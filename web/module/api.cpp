// The page's one call into the core: a JSON request in, a JSON answer out
// (web/core-api.md). The module keeps what the page would otherwise have to
// keep in step with it: the last drawing (its classic canvas decides what a
// click hits, as on the desktop) and the moving particles.

#include "api.h"

#include "common/format.h"
#include "common/translate.h"
#include "cylinders/animation.h"
#include "field/layer.h"
#include "flows/field_picture.h"
#include "flows/formulas.h"
#include "flows/models.h"
#include "flows/pictures.h"
#include "flows/readout_text.h"
#include "particles/particles.h"
#include "render/options.h"
#include "render/words.h"
#include "scenario/scenario.h"
#include "surface/numbers.h"
#include "surface/painters.h"
#include "surface/picture_json.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vortan::web {

using nlohmann::json;
using flows::FlowModel;
using flows::FlowState;
using flows::Input;
using flows::Kind;
using flows::PictureKind;

namespace {

// Parses a request, finds the handler for its `op`, and turns a standard exception thrown on the
// way into an error answer. Requests that carry input values go through build(), which yields
// either a complete flow state or refusals. Addresses and page views are rewritten as scenario
// documents, so that the scenario reader's checks apply to them as well. A successful draw fills
// the one shared Drawing, and the readout, Cp and particle handlers answer from it, so they
// describe the last flow drawn. Warming keeps to separate buffers and leaves that drawing alone.
const char* kindKey(Kind k)
{
    switch (k) {
    case Kind::Whole: return "whole";
    case Kind::Real: return "real";
    case Kind::Bool: return "bool";
    case Kind::Choice: return "choice";
    case Kind::Text: return "text";
    }
    // Reached only by a value outside the enumerators; it gives every path a return.
    return "text";
}

// What a flow can show, asked of its defaults once: the particles' and the
// field's flows solve the flow (a wing section's panels), too much for every draw.
struct Shows {
    bool pressure = false, particles = false, fields = false;
};

// Answers from a cache that lasts for the whole run, keyed by the model's address. The returned
// reference stays good when other models are added, because a std::map does not move its elements.
const Shows& shows(const FlowModel& m)
{
    static std::map<const FlowModel*, Shows> known;
    auto it = known.find(&m);
    if (it == known.end()) {
        Shows s;
        // A flow has a pressure picture when some render command for this very model writes a
        // picture of that kind.
        for (const render::Command& c : render::commands())
            s.pressure = s.pressure || (c.model == &m && c.writes == render::Command::Writes::Picture &&
                                        c.picture == PictureKind::Pressure);
        // Judged on the defaults alone. A particular state may still have no particle flow, and
        // drawJson checks for that again.
        s.particles = flows::particleFlow(m.defaults()).has_value();
        s.fields = flows::fieldFlow(m.defaults()).has_value();
        it = known.emplace(&m, s).first;
    }
    return it->second;
}

bool hasPressure(const FlowModel& m) { return shows(m).pressure; }
// Models are told apart by address, so this must be the same object that the model list hands out.
bool takesProbes(const FlowModel& m) { return &m != &flows::movingCylinderModel(); }
bool hasParticles(const FlowModel& m) { return shows(m).particles; }
bool hasFields(const FlowModel& m) { return shows(m).fields; }
bool animated(const FlowModel& m) { return m.input("frame") != nullptr; }

// Describes one input for the page. A missing partner or settled input becomes null rather than an
// empty string, so the page can test for it, and an empty unit is not sent to translation.
json inputJson(const Input& in)
{
    json j = {{"key", in.key},
              {"label", translate("Flows", in.label)},
              {"unit", *in.unit ? translate("Flows", in.unit) : std::string()},
              {"kind", kindKey(in.kind)},
              {"min", in.min},
              {"max", in.max},
              {"step", in.step},
              {"decimals", in.decimals},
              {"excludes", in.excludes ? json(in.excludes) : json(nullptr)},
              {"file", in.file},
              {"follows", in.range != nullptr},
              {"sets", in.sets ? json(in.sets) : json(nullptr)},
              {"setsTo", in.setsTo ? json(in.setsTo) : json(nullptr)}};
    // The default takes the form in which the value itself is answered: an option's key for a
    // choice, a string for a text, a number for the rest.
    if (in.kind == Kind::Choice) {
        j["default"] = in.defaultKey();
        json options = json::array();
        for (const flows::Option& o : in.options)
            options.push_back({{"key", o.key}, {"label", translate("Flows", o.label)}});
        j["options"] = options;
    } else if (in.kind == Kind::Text) {
        j["default"] = in.text;
    } else {
        j["default"] = in.def;
    }
    return j;
}

json modelsJson()
{
    json models = json::array();
    for (const FlowModel* m : flows::allModels()) {
        json inputs = json::array();
        for (const Input& in : m->inputs())
            inputs.push_back(inputJson(in));
        // Streamlines are offered for each flow; pressure is added where a render command can draw
        // it.
        json pictures = json::array({"streamlines"});
        if (hasPressure(*m))
            pictures.push_back("pressure");
        models.push_back({{"key", m->key()},
                          {"title", translate("Flows", m->title())},
                          {"inputs", inputs},
                          {"pictures", pictures},
                          {"particles", hasParticles(*m)},
                          {"probes", takesProbes(*m)},
                          {"fields", hasFields(*m)},
                          {"animated", animated(*m)}});
    }
    // What is shown of a flow, described where vortan-render's options are.
    json view = json::object();
    for (const render::Extra& e : render::extraOptions()) {
        // A std::string, so that the comparisons below look at the characters and not at pointers.
        const std::string key = e.input.key;
        if (key == "field" || key == "colormap" || key == "line-width" || key == "net")
            view[key] = inputJson(e.input);
    }
    view["particleSpeeds"] = scenario::particleSpeeds();
    view["animationSpeeds"] = animationSpeeds();
    return {{"models", models}, {"view", view}};
}

// A value as a command line or an address writes it.
std::string valueText(const json& v)
{
    // Strings go first and are passed bare, since dump() would put quotes round them. Thus 40,
    // "40" and a true written as 1 all reach the parser as plain text; null, lists and objects go
    // on as their JSON text.
    if (v.is_string())
        return v.get<std::string>();
    if (v.is_boolean())
        return v.get<bool>() ? "1" : "0";
    if (v.is_number())
        return render::shortestNumber(v.get<double>());
    return v.dump();
}

// Holds either a state or at least one refusal. Callers rely on this when they read the first
// refusal after finding no state.
struct Built {
    std::optional<FlowState> state;
    json refusals = json::array();
};

// The state of `flow` from given values; every refusal named by its key.
Built build(const std::string& flow, const json& values)
{
    Built out;
    const FlowModel* model = flows::findModel(flow);
    if (!model) {
        out.refusals.push_back({{"key", "flow"}, {"message", render::fill(translate("Page", "unknown flow '%1'"), {flow})}});
        return out;
    }
    std::vector<flows::Given> given;
    // Anything but an object counts as no values given, which builds the flow's defaults.
    if (values.is_object())
        for (const auto& [key, value] : values.items())
            given.push_back({key, valueText(value)});
    FlowState state;
    // This first attempt takes the values as a user's choices, so a pair that excludes each other
    // is refused here.
    const auto refusal = flows::buildState(*model, given, state);
    if (!refusal) {
        out.state = state;
        return out;
    }
    // A whole state as `state` answered it names both of a pair and every
    // input a choice settles: taken value by value, then checked whole.
    FlowState whole = model->defaults();
    // Starts from the defaults and sets each value in turn, stopping at the first one refused. A
    // full ellipse state naming both kutta and circulation can pass here, provided that the
    // finished state passes the model's check.
    bool taken = true;
    for (const flows::Given& g : given)
        taken = taken && !whole.setText(g.key, g.text);
    if (taken && !model->check(whole)) {
        out.state = whole;
        return out;
    }
    // Reports the first attempt's refusal, whatever stopped the second, because it speaks of the
    // values as they were given.
    out.refusals.push_back({{"key", refusal->key}, {"message", render::describeRefusal(*refusal)}});
    return out;
}

// Names every input of the model, both halves of an excluding pair included. Yes-or-no inputs are
// answered as numbers, like the measured ones.
json valuesJson(const FlowState& s)
{
    json values = json::object();
    for (const Input& in : s.model().inputs()) {
        if (in.kind == Kind::Choice || in.kind == Kind::Text)
            values[in.key] = s.text(in.key);
        else
            values[in.key] = s.number(in.key);
    }
    return values;
}

json derivedJson(const FlowState& s)
{
    json derived = json::array();
    for (const flows::Derived& d : s.model().derive(s)) {
        // JSON has no infinity or NaN, and the library would write null, so a quantity without a
        // finite value is left out.
        if (!std::isfinite(d.value))
            continue;
        const std::string unit = *d.unit ? translate("Flows", d.unit) : std::string();
        const std::string label = translate("Flows", d.label);
        // The text is ready to show: label, equals sign, value, then a space and the unit. Without
        // a unit the space is dropped too.
        derived.push_back({{"key", d.key},
                           {"label", label},
                           {"unit", unit},
                           {"value", d.value},
                           {"text", label + " = " + formatGeneralText(d.value) + (unit.empty() ? "" : " " + unit)}});
    }
    return derived;
}

// Adds to an answer already begun, so that state and draw carry the same formula fields. An empty
// note stays an empty string.
void addFormulas(json& out, const FlowState& s)
{
    const flows::Formulas f = flows::formulas(s);
    json pictures = json::array();
    for (const char* p : f.pictures)
        pictures.push_back(p);
    out["formulas"] = pictures;
    out["formulaNote"] = *f.note ? translate("Flows", f.note) : std::string();
}

// Without a state the answer holds only the refusals, each with its key, so the page can mark the
// input concerned.
json stateJson(const json& request)
{
    const Built b = build(request.value("flow", std::string()), request.value("inputs", json::object()));
    if (!b.state)
        return {{"ok", false}, {"refusals", b.refusals}};
    const FlowState& s = *b.state;
    json ranges = json::object();
    // Ranges are worked out for this state, because the limits of some inputs follow other inputs;
    // the models answer can give only the fixed ones.
    for (const Input& in : s.model().inputs()) {
        const flows::Range r = in.rangeIn(s);
        ranges[in.key] = {r.min, r.max};
    }
    json out = {{"ok", true}, {"values", valuesJson(s)}, {"ranges", ranges}, {"derived", derivedJson(s)}};
    addFormulas(out, s);
    return out;
}

// ---- scenarios and addresses ----

json viewJson(const scenario::View& v)
{
    // Each probe becomes a two-element array [x, y], the form in which the scenario file and the
    // requests write it.
    json probes = json::array();
    for (const scenario::Probe& p : v.probes)
        probes.push_back({p.x, p.y});
    return {{"picture", scenario::pictureKey(v.picture)},
            {"particles", scenario::particlesKey(v.particles)},
            {"time", v.time},
            {"particleSpeed", v.particleSpeed},
            {"probes", probes},
            {"field", v.field},
            {"net", v.net}};
}

// What the window refuses to show beyond what the reader checks.
std::optional<std::pair<std::string, std::string>> unshowable(const FlowState& s, const scenario::View& v)
{
    // Returns the first objection as an address key and its words, or nothing. The checks run in a
    // fixed order, so a view with several faults is reported by one of them.
    const FlowModel& m = s.model();
    if (v.picture == scenario::Picture::Pressure && !hasPressure(m))
        return std::make_pair(std::string("view.picture"), translate("Page", "this flow has no pressure picture"));
    if (!v.probes.empty() && !takesProbes(m))
        return std::make_pair(std::string("view.probes"), translate("Page", "this flow takes no probes"));
    // Names the field if one was chosen and the net otherwise, so the note points at a key that
    // was really given.
    if ((v.field != "none" || v.net > 0) && !hasFields(m))
        return std::make_pair(std::string(v.field != "none" ? "view.field" : "view.net"),
                              translate("Page", "this flow shows no field"));
    if (v.particles != scenario::Particles::None && v.picture == scenario::Picture::Pressure)
        return std::make_pair(std::string("view.particles"), translate("Page", "a pressure picture shows no particles"));
    return std::nullopt;
}

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    // Marks a character that is no hexadecimal digit; percentDecoded tests for a negative result
    // before using the value.
    return -1;
}

std::string percentDecoded(const std::string& s)
{
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        // A percent sign is decoded only with two hexadecimal digits after it, so "%32%30" gives
        // "20", while "%4" at the end or "%zz" stays as written. A plus sign is not turned into a
        // space.
        if (s[i] == '%' && i + 2 < s.size() && hexDigit(s[i + 1]) >= 0 && hexDigit(s[i + 2]) >= 0) {
            out += static_cast<char>(hexDigit(s[i + 1]) * 16 + hexDigit(s[i + 2]));
            // Skips the two digits; the loop's own step passes the percent sign.
            i += 2;
        } else {
            out += s[i];
        }
    }
    return out;
}

std::string percentEncoded(const std::string& s)
{
    static const char* digits = "0123456789ABCDEF";
    std::string out;
    for (const char c : s) {
        // Made unsigned first: isalnum() is undefined for negative values, and the shift below
        // needs 0 to 255. The byte 0xD0, for example, gives D from its upper half and 0 from its
        // lower, so "%D0".
        const auto u = static_cast<unsigned char>(c);
        // Comma and semicolon stay readable, as they do in the probe list of an address.
        if (std::isalnum(u) || c == '-' || c == '_' || c == '.' || c == '~' || c == ',' || c == ';')
            out += c;
        else {
            out += '%';
            out += digits[u >> 4];
            out += digits[u & 15];
        }
    }
    return out;
}

// A number as an address writes it (whole ones stay whole, so that a refusal
// quotes them as given), else the text, for the reader to refuse.
json numberOrText(const std::string& text)
{
    char* end = nullptr;
    const double v = std::strtod(text.c_str(), &end);
    // The whole text must be one finite decimal number. strtod alone would also take "0x10", "inf"
    // or the 12 of "12px", and on an empty text its end pointer already stands at the terminator,
    // hence the separate tests.
    if (text.empty() || *end != '\0' || !std::isfinite(v) || text.find_first_of("xXpP") != std::string::npos)
        return text;
    // "9999" becomes a whole number, while "10.0" and "1e3" stay real because of how they are
    // written. The limit of 1e15 keeps the conversion well inside a long long.
    if (v == std::floor(v) && std::abs(v) < 1e15 && text.find_first_of(".eE") == std::string::npos)
        return static_cast<long long>(v);
    return v;
}

// An address's text as the scenario file would write the value.
json typedValue(const Input* in, const std::string& text)
{
    // A null input means that the model does not know the key; its text goes on unchanged for the
    // reader to judge.
    if (in && (in->kind == Kind::Whole || in->kind == Kind::Real))
        return numberOrText(text);
    // Only "1" and "0" become true and false. "yes" stays a text, so the reader refuses it instead
    // of its being read as either.
    if (in && in->kind == Kind::Bool && (text == "1" || text == "0"))
        return text == "1";
    return text;
}

json viewValue(const std::string& key, const std::string& text)
{
    // Unlike the inputs, these keys have no kind to look up here, so the numeric ones are listed
    // by name.
    if (key == "time" || key == "particleSpeed" || key == "net")
        return numberOrText(text);
    if (key != "probes")
        return text;
    // X,Y;X,Y
    json probes = json::array();
    // For "500,300;450,200" the first semicolon is at 7, so the next pair starts at 8 and runs to
    // the end at 15; the position then becomes 16 and the loop stops. A closing semicolon leaves
    // one more, empty entry, and an empty text gives an empty list.
    for (std::size_t from = 0; !text.empty() && from <= text.size();) {
        const std::size_t semi = std::min(text.find(';', from), text.size());
        const std::string one = text.substr(from, semi - from);
        const std::size_t comma = one.find(',');
        // Without a comma the entry becomes a list of one, so the reader judges its shape rather
        // than its being dropped here.
        if (comma == std::string::npos)
            probes.push_back(json::array({one}));
        else
            probes.push_back(json::array({numberOrText(one.substr(0, comma)), numberOrText(one.substr(comma + 1))}));
        from = semi + 1;
    }
    return probes;
}

// The key of an address that a scenario path names ("inputs.a" -> "a").
std::string addressKey(const std::string& path)
{
    if (path.rfind("inputs.", 0) == 0)
        return path.substr(7);
    // The prefix "view." stays, because an address writes it too. An index is cut off, so
    // "view.probes[1]" becomes "view.probes": one bad probe is charged to the whole key, which is
    // what can be taken out.
    if (path.rfind("view.", 0) == 0) {
        const std::size_t bracket = path.find('[');
        return bracket == std::string::npos ? path : path.substr(0, bracket);
    }
    return path;
}

// The reader's words for an address: its keys as the address writes them,
// and the key itself left out where the note names it first anyway.
std::string addressWords(const scenario::Problem& p, const std::string& key)
{
    std::string words = render::problemText(p);
    // Each pass takes seven characters out after a quote, so "'inputs.a'" becomes "'a'". The text
    // gets shorter every time, and the loop ends when no such name is left.
    for (std::size_t at; (at = words.find("'inputs.")) != std::string::npos;)
        words.erase(at + 1, 7);
    const std::string lead = "'" + key + "' ";
    // "'a' takes a whole number" becomes "takes a whole number". An exclusion keeps its opening
    // name, for the sentence needs both.
    if (p.why != scenario::Problem::Why::Excludes && words.rfind(lead, 0) == 0)
        words.erase(0, lead.size());
    return words;
}

// Works in stages: split the text into pairs, settle flow and language, type the other values by
// that flow's inputs, then let the scenario reader check the result. The answer always has a
// usable state, with the reasons beside it when that is not the one asked for.
json addressJson(const json& request)
{
    const std::string fragment = request.value("fragment", std::string());
    std::vector<std::pair<std::string, std::string>> pairs;
    std::size_t from = 0;
    std::string text = fragment;
    if (!text.empty() && text[0] == '#')
        text.erase(0, 1);
    while (from < text.size()) {
        // Without another ampersand the part runs to the end of the text, and the next start then
        // lies beyond it, which ends the loop.
        const std::size_t amp = std::min(text.find('&', from), text.size());
        const std::string part = text.substr(from, amp - from);
        from = amp + 1;
        // Comes from a doubled, leading or trailing ampersand and names no key.
        if (part.empty())
            continue;
        const std::size_t eq = part.find('=');
        // Split before decoding, so an encoded ampersand or equals sign inside a value cannot
        // break the pair apart. The first equals sign divides; a part with none is a key with an
        // empty value.
        pairs.emplace_back(percentDecoded(part.substr(0, eq)),
                           eq == std::string::npos ? std::string() : percentDecoded(part.substr(eq + 1)));
    }

    json ignored = json::array();
    // The first reason for a key stands. This matters because the reader is run several times and
    // may repeat its warnings.
    auto ignore = [&](const std::string& key, const std::string& why) {
        for (const json& i : ignored)
            if (i["key"] == key)
                return;
        ignored.push_back({{"key", key}, {"why", why}});
    };
    std::string flow;
    json lang = nullptr;
    bool flowGiven = false;
    json inputs = json::object(), view = json::object();
    // Flow and language are found in a pass of their own, because the other values cannot be typed
    // without the model and an address may list its keys in any order.
    for (const auto& [key, value] : pairs) {
        if (key == "flow") {
            if (flowGiven) {
                ignore(key, translate("Page", "given more than once"));
                continue;
            }
            flowGiven = true;
            flow = value;
        } else if (key == "lang") {
            // A language outside these two counts as an ignored key, so it also brings the flow
            // back to its defaults at the end.
            if (value == "en" || value == "ru")
                lang = value;
            else
                ignore(key, translate("Page", "takes en or ru"));
        }
    }
    const FlowModel* model = flows::findModel(flow);
    if (!model) {
        // The plain address (nothing but the language) opens the defaults
        // without a word; inputs without their flow may be meant for another.
        const bool plain = std::all_of(pairs.begin(), pairs.end(), [](const auto& p) { return p.first == "lang"; });
        if (flowGiven || !plain)
            ignore("flow", flowGiven ? render::fill(translate("Page", "unknown flow '%1'"), {flow}) : translate("Page", "missing"));
        // The remaining keys are still read, against the ellipse, so that their faults are named
        // too. The missing or unknown flow is already noted and makes the final state the
        // defaults.
        model = &flows::ellipseModel();
    }
    for (const auto& [key, value] : pairs) {
        if (key == "flow" || key == "lang")
            continue;
        // Inputs and view keys are kept apart, so an input and a view setting of the same name do
        // not count as a repetition.
        json& into = key.rfind("view.", 0) == 0 ? view : inputs;
        const std::string name = key.rfind("view.", 0) == 0 ? key.substr(5) : key;
        if (into.contains(name)) {
            ignore(key, translate("Page", "given more than once"));
            continue;
        }
        // The table just chosen tells which typing applies. An unknown input has a null entry in
        // the model and stays text.
        into[name] = &into == &view ? viewValue(name, value) : typedValue(model->input(name), value);
    }

    // The reader checks it all; each refused key is left out and the rest read again.
    std::optional<scenario::Step> step;
    // A round reads successfully, takes at least one key out, or gives up. With a=9999,
    // circulation=5 and kutta=1, one round removes a, another removes the pair, and the third
    // reads what is left.
    for (int round = 0; round < 64 && !step; ++round) {
        json doc = {{"vortan", scenario::FormatVersion}, {"flow", model->key()}};
        if (!inputs.empty())
            doc["inputs"] = inputs;
        if (!view.empty())
            doc["view"] = view;
        const scenario::ReadResult r = scenario::read(doc.dump());
        // A warned key is noted but not taken out, since the document could be read in spite of
        // it.
        for (const scenario::Problem& w : r.warnings)
            ignore(addressKey(w.path), translate("Page", "unknown key"));
        if (r.document) {
            // The document built here describes one flow, so its first step is all there is.
            step = r.document->steps.front();
            break;
        }
        const scenario::Problem& p = *r.refusal;
        const std::string key = addressKey(p.path);
        // The refusal is recorded before the key is erased, and also when there turns out to be
        // nothing to erase.
        ignore(key, addressWords(p, key));
        const bool inView = key.rfind("view.", 0) == 0;
        json& from = inView ? view : inputs;
        const std::string name = inView ? key.substr(5) : key;
        if (!from.contains(name))
            break;  // nothing left to take out: keep the defaults
        from.erase(name);
        // Neither half of an excluding pair is preferred: both are named with the same sentence
        // and both are removed.
        if (p.why == scenario::Problem::Why::Excludes) {
            ignore(addressKey(p.other), addressWords(p, key));
            inputs.erase(addressKey(p.other));
        }
    }
    if (step)
        if (const auto why = unshowable(step->state, step->view))
            ignore(why->first, why->second);
    // An address is taken whole or not at all. With b=40 beside a refused angle, b returns to its
    // default as well, and the view is reset too, so the page never shows a mixture that nobody
    // asked for.
    if (!ignored.empty() || !step) {
        step = scenario::Step{};
        step->state = model->defaults();
    }
    return {{"flow", model->key()},
            {"lang", lang},
            {"inputs", valuesJson(step->state)},
            {"view", viewJson(step->view)},
            {"ignored", ignored}};
}

// A page's view as the scenario reader takes it; refusals named.
std::optional<scenario::Step> stepOf(const json& request, std::string& message)
{
    // The inputs are checked by build() and not by the reader, because the page sends whole
    // states, in which both halves of an excluding pair are named.
    const Built b = build(request.value("flow", std::string()), request.value("values", json::object()));
    if (!b.state) {
        message = b.refusals.front()["message"];
        return std::nullopt;
    }
    json view = request.value("view", json::object());
    if (!view.is_object())
        view = json::object();
    // A page's "no net" is the file's left-out key.
    if (view.contains("net") && view["net"] == 0)
        view.erase("net");
    // Holds the flow and view but no inputs, so the reader judges the view alone.
    json doc = {{"vortan", scenario::FormatVersion}, {"flow", b.state->model().key()}, {"view", view}};
    const scenario::ReadResult r = scenario::read(doc.dump());
    if (!r.document) {
        message = render::problemText(*r.refusal);
        return std::nullopt;
    }
    scenario::Step step = r.document->steps.front();
    // The reader's step has the flow's defaults; the state built from the request takes their
    // place.
    step.state = *b.state;
    return step;
}

std::string numberText(double v) { return render::shortestNumber(v); }

// Writes what differs from the defaults, so an untouched ellipse is just "flow=ellipse". Opening
// the address starts from the same defaults and fills in the rest.
json fragmentJson(const json& request)
{
    std::string message;
    const auto step = stepOf(request, message);
    if (!step)
        return {{"error", message}};
    const FlowState& s = step->state;
    const FlowState defaults = s.model().defaults();
    std::string out = std::string("flow=") + s.model().key();
    // Asks whether the model has the input first, since not every flow does.
    const bool kutta = s.model().input("kutta") && s.flag("kutta");
    for (const Input& in : s.model().inputs()) {
        // With kutta on, the state still holds a circulation, but an address naming both would be
        // refused when opened, so the excluded one is left out.
        if (kutta && in.excludes && std::string(in.excludes) == "kutta")
            continue;
        const flows::Value& v = s.values().at(in.key);
        if (v == defaults.values().at(in.key))
            continue;
        std::string text;
        if (in.kind == Kind::Choice || in.kind == Kind::Text)
            text = v.text;
        else if (in.kind == Kind::Bool)
            text = v.number != 0 ? "1" : "0";
        else
            text = numberText(v.number);
        // Key and value are encoded separately; the ampersand and equals sign between them must
        // stay bare to divide the pairs.
        out += "&" + percentEncoded(in.key) + "=" + percentEncoded(text);
    }
    const scenario::View& v = step->view;
    // A default view, the yardstick for leaving out settings below.
    const scenario::View plain;
    if (v.picture != plain.picture)
        out += std::string("&view.picture=") + scenario::pictureKey(v.picture);
    // The time is written only along with particles, and only when it is not the default one.
    if (v.particles != plain.particles) {
        out += std::string("&view.particles=") + scenario::particlesKey(v.particles);
        if (v.time != plain.time)
            out += "&view.time=" + numberText(v.time);
    }
    if (v.particleSpeed != plain.particleSpeed)
        out += "&view.particleSpeed=" + numberText(v.particleSpeed);
    // Gives "420,280;500,300" for two probes, the form that viewValue splits again.
    if (!v.probes.empty()) {
        std::string probes;
        for (const scenario::Probe& p : v.probes)
            probes += (probes.empty() ? "" : ";") + std::to_string(p.x) + "," + std::to_string(p.y);
        out += "&view.probes=" + probes;
    }
    if (v.field != plain.field)
        out += "&view.field=" + percentEncoded(v.field);
    if (v.net != plain.net)
        out += "&view.net=" + std::to_string(v.net);
    // Written last and as given; its value is checked when the address is opened.
    if (request.contains("lang") && request["lang"].is_string())
        out += "&lang=" + percentEncoded(request["lang"].get<std::string>());
    return {{"fragment", out}};
}

json scenarioJson(const json& request)
{
    const std::string name = request.value("name", std::string("scenario.vortan"));
    const std::string text = request.value("text", std::string());
    const scenario::ReadResult r = scenario::read(text);
    // The message begins with the file's name, so the page can show it as it stands.
    if (!r.document)
        return {{"ok", false}, {"message", name + ": " + render::problemText(*r.refusal)}};
    const scenario::Document& d = *r.document;
    // The first step is the one checked against what can be shown and answered; of the later ones
    // only the number is given.
    const scenario::Step& step = d.steps.front();
    if (const auto why = unshowable(step.state, step.view))
        return {{"ok", false}, {"message", name + ": '" + why->first + "': " + why->second}};
    json warnings = json::array();
    // Warnings do not stop the file from opening; they go along with the accepted scenario.
    for (const scenario::Problem& w : r.warnings)
        warnings.push_back(name + ": " + render::problemText(w));
    const std::string lang = request.value("lang", std::string("en"));
    // A lesson shows its own title, a single scenario that of its step.
    return {{"ok", true},
            {"flow", step.state.model().key()},
            {"values", valuesJson(step.state)},
            {"view", viewJson(step.view)},
            {"warnings", warnings},
            {"title", d.lesson ? d.title.in(lang) : step.title.in(lang)},
            {"steps", d.steps.size()}};
}

// Uses the same checks as the address writer, so a view refused for one is refused for the other
// with the same message.
json writeScenarioJson(const json& request)
{
    std::string message;
    const auto step = stepOf(request, message);
    if (!step)
        return {{"error", message}};
    return {{"text", scenario::write(*step)}};
}

// ---- drawing ----

struct Drawing {
    flows::FlowPictures pictures;
    // What a click hits, painted when a probe first asks: a drawing without
    // probes (a drag's) needs none.
    Canvas canvas;
    // Goes back to false with each new picture, so a probe never asks a canvas painted for an
    // earlier one.
    bool canvasPainted = false;
    // Empty until the first successful draw; the readout and Cp handlers test it before anything
    // else.
    std::optional<FlowState> state;
    // A change of language sets it to null, which equals no request, so the next draw describes
    // the picture again.
    json key;  // the request that made the picture, without the particles' time
    // Points at what describe() returned, is null before the first draw, and is replaced whenever
    // a new picture is described.
    Picture* picture = nullptr;
    std::string pictureJson;  // the picture as last described, with its probes
    json probes = json::array();
    // The particles, in a picture of their own over the drawing.
    std::unique_ptr<ParticleSystem> particles;
    ParticleKind particleKind = ParticleKind::Dots;
    Picture particlePicture;
};

// Made on first use and shared by all handlers for the rest of the run; it is what connects one
// request with the next.
Drawing& drawing()
{
    static Drawing d;
    return d;
}

// Answers null when no particles are shown, so the page can tell this from a picture without dots.
json particlesPicture(Drawing& d)
{
    if (!d.particles || !d.picture)
        return nullptr;
    // The picture object is used again for each answer, so what it held for the earlier time goes
    // first.
    d.particlePicture.clear();
    describeParticles(d.particlePicture, *d.particles, ParticleColour, d.picture->labels());
    json p = json::parse(vortan::pictureJson(d.particlePicture));
    p["time"] = d.particles->time();
    return p;
}

// Moves the particles to flow time `time` (back in time starts them over).
void particlesTo(Drawing& d, double time)
{
    if (!d.particles)
        return;
    if (time < d.particles->time())
        d.particles->restart();
    // The difference is taken after a possible restart: going from 50 to 20 starts over and then
    // advances by 20. The same time again gives a step of 0 and the same dots.
    d.particles->tick(time - d.particles->time());
}

// Reuses the kept picture when nothing but the time has changed; otherwise it describes, probes
// and stores a new one. The picture is missing from the returned object, since answer() adds it as
// text.
json drawJson(const json& request)
{
    Drawing& d = drawing();
    const Built b = build(request.value("flow", std::string()), request.value("values", json::object()));
    // Returns before the shared drawing is touched, so after a refusal the last good picture still
    // serves readouts and charts.
    if (!b.state)
        return {{"error", b.refusals.front()["message"]}};
    const FlowState& state = *b.state;
    const FlowModel& model = state.model();

    const std::string pictureKey = request.value("picture", std::string("streamlines"));
    // A pressure picture asked of a flow that has none falls back to streamlines instead of
    // failing.
    const PictureKind kind = pictureKey == "pressure" && hasPressure(model) ? PictureKind::Pressure
                                                                             : PictureKind::Streamlines;
    flows::FieldView field;
    if (kind == PictureKind::Streamlines && hasFields(model)) {
        const std::string q = request.value("field", std::string("none"));
        field.quantity = q == "speed" ? FieldQuantity::Speed : q == "pressure" ? FieldQuantity::Pressure
                                                                                : FieldQuantity::None;
        const int net = request.value("net", 0);
        // A net outside the allowed range is drawn as no net at all, not moved to the nearest
        // limit.
        field.net = net >= scenario::MinNet && net <= scenario::MaxNet ? net : 0;
        field.grey = request.value("grey", false);
    }
    const std::string particlesKey =
        kind == PictureKind::Streamlines && hasParticles(model) ? request.value("particles", std::string("none"))
                                                                 : std::string("none");
    double time = request.value("time", 0.0);
    // A negative or non-finite time becomes 0, and the line below cuts it at the upper limit, so
    // the particles get a bounded, forward time.
    if (!std::isfinite(time) || time < 0)
        time = 0;
    time = std::min(time, scenario::MaxTime);

    // The rest of the request identifies the picture: flow, values, probes, field and kind of
    // particles. Two requests that differ only in time therefore share a picture, and an animation
    // need not trace the flow again.
    json key = request;
    key.erase("time");
    key.erase("op");
    const bool same = d.state && d.picture && key == d.key;
    if (!same) {
        // The field is added before the picture is painted or written out, so that both the canvas
        // and the stored text are made from the finished picture.
        d.picture = &d.pictures.describe(state, kind, true);
        flows::addField(*d.picture, state, field);
        d.canvasPainted = false;
        d.probes = json::array();
        if (takesProbes(model) && kind == PictureKind::Streamlines && request.contains("probes") &&
            request["probes"].is_array()) {
            for (const json& p : request["probes"]) {
                // Painted once, when the first entry is met; further probes of this request use
                // the same canvas.
                if (!d.canvasPainted) {
                    paintClassic(*d.picture, d.canvas);
                    d.canvasPainted = true;
                }
                // A malformed probe is passed over without an entry, so the answered list can be
                // shorter than the one sent; each entry carries its own x and y.
                if (!p.is_array() || p.size() != 2 || !p[0].is_number() || !p[1].is_number())
                    continue;
                const int X = p[0].get<int>(), Y = p[1].get<int>();
                double vx = 0, vy = 0;
                // The bounds are tested first, and the && keeps a pixel outside the canvas from
                // being looked up.
                const bool hit = X >= 0 && X < Canvas::Width && Y >= 0 && Y < Canvas::Height &&
                                 flows::probe(state, d.canvas, *d.picture, X, Y, vx, vy);
                json one = {{"x", X}, {"y", Y}, {"hit", hit}};
                if (hit) {
                    // Changes the velocities in place, so the numbers and the text below are both
                    // in the flow's units.
                    flows::probeInFlowUnits(state, vx, vy);
                    const std::string unit = &model == &flows::sphereModel() ? translate("Readout", " m/s") : std::string();
                    one["vx"] = vx;
                    one["vy"] = vy;
                    one["text"] = render::fill(translate("Page", "Vx = %1%3, Vy = %2%3"),
                                               {formatGeneralText(vx), formatGeneralText(vy), unit});
                }
                d.probes.push_back(one);
            }
        }
        d.pictureJson = vortan::pictureJson(*d.picture);
        // Must be worked out before the next line replaces the old state, or the comparison would
        // always hold.
        const bool sameFlow = d.state && &d.state->model() == &model;
        d.state = state;
        d.key = key;
        // The particles go on in a changed flow, as in the window.
        if (particlesKey == "none") {
            d.particles.reset();
        } else {
            // Words other than "timelines" and "none" give dots.
            const ParticleKind pk = particlesKey == "timelines" ? ParticleKind::Timelines : ParticleKind::Dots;
            const auto flow = flows::particleFlow(state);
            // The flow's defaults have particles, but this state may not; then the old system is
            // dropped rather than left moving in a flow that is gone.
            if (!flow) {
                d.particles.reset();
            } else if (d.particles && sameFlow && d.particleKind == pk) {
                // Only the flow underneath is exchanged when model and kind are unchanged; a new
                // model or kind needs a new system.
                d.particles->changeFlow(*flow);
            } else {
                d.particles = std::make_unique<ParticleSystem>(*flow, pk);
                d.particleKind = pk;
            }
        }
    }
    // Runs for a kept picture as well, which is how a request with only a new time moves the dots.
    particlesTo(d, time);

    json out = {{"probes", d.probes}, {"derived", derivedJson(state)}, {"particles", particlesPicture(d)}};
    addFormulas(out, state);
    return out;
}

// The flow drawn one and two steps away in one of its numbers (the
// request's `part`, in the order of its inputs), in buffers of its own and
// answered to nobody. The browser compiles the module's code on first use
// and makes it fast only once it has run a little: asked for a number at a
// time while the page is idle after a flow's first picture, this leaves a
// drag's first moves nothing to wait for.
json warmJson(const json& request)
{
    const Built b = build(request.value("flow", std::string()), request.value("values", json::object()));
    if (!b.state)
        return {{"error", b.refusals.front()["message"]}};
    // Inputs whose limits follow another input are passed over; a step is compared with fixed
    // limits below.
    std::vector<const Input*> numbers;
    for (const Input& in : b.state->model().inputs())
        if ((in.kind == Kind::Whole || in.kind == Kind::Real) && !in.range)
            numbers.push_back(&in);
    const json given = request.value("part", json(0));
    // A part that is negative, fractional or not a number is treated as past the end: nothing is
    // drawn and the answer says there is no more.
    const std::size_t part = given.is_number_unsigned() ? given.get<std::size_t>() : numbers.size();
    if (part < numbers.size()) {
        // Kept from one warming call to the next and apart from the shared Drawing, so the picture
        // on screen and its canvas stay untouched.
        static flows::FlowPictures pictures;
        static Canvas canvas;
        const Input& in = *numbers[part];
        for (int k = 1; k <= 2; ++k) {
            FlowState s = *b.state;
            const double v = s.number(in.key), step = in.step > 0 ? in.step : 1;
            // Steps up if that stays within the maximum, otherwise down by the same amount. With a
            // step of 1 and a limit of 500, a value of 500 gives 499 and 498, while 499 gives 500
            // and then 497. An input with no step of its own moves by 1.
            const double to = v + k * step <= in.max ? v + k * step : v - k * step;
            // Skips a value below the minimum or one that the state refuses, leaving that drawing
            // out without an error.
            if (to < in.min || s.set(in.key, flows::Value{to, {}}))
                continue;
            Picture& picture = pictures.describe(s, PictureKind::Streamlines, true);
            paintClassic(picture, canvas);
            (void)vortan::pictureJson(picture);
            (void)derivedJson(s);
        }
    }
    // With three numbers, parts 0 and 1 answer true and part 2 answers false, so the caller can
    // count up until told to stop.
    return {{"more", part + 1 < numbers.size()}};
}

// Moves the particles of the kept drawing without describing the flow again. With none shown the
// answer is null.
json particlesJson(const json& request)
{
    Drawing& d = drawing();
    double dt = request.value("dt", 0.0);
    if (!std::isfinite(dt))
        dt = 0;
    if (d.particles) {
        // An absolute time wins over a step and is held within the allowed span; without one, the
        // particles advance by dt from where they are.
        if (request.contains("time") && request["time"].is_number())
            particlesTo(d, std::clamp(request["time"].get<double>(), 0.0, scenario::MaxTime));
        else
            d.particles->tick(std::min(dt, scenario::MaxTime));
    }
    return {{"particles", particlesPicture(d)}};
}

json readoutJson(const json& request)
{
    Drawing& d = drawing();
    // Before the first drawing there is no flow to read, so the text is empty.
    if (!d.state)
        return {{"text", ""}, {"inBody", false}};
    const double X = request.value("x", 0.0), Y = request.value("y", 0.0);
    if (!std::isfinite(X) || !std::isfinite(Y))
        return {{"text", ""}, {"inBody", false}};
    // A pixel's centre in plot units, as the window's pointer gives it.
    const double x = X - OriginX, y = OriginY - Y;
    // Reads the flow that was last drawn, not one named in the request. Pixel (410, 250) arrives
    // here as (10, 50), with y turned to point upwards.
    const FlowReadout r = flows::readout(*d.state, x, y);
    // Numbers go along with the finished text. Cp and pressure are null where the readout has
    // none, which keeps them apart from a true zero.
    return {{"text", flows::readoutText(*d.state, r)},
            {"inBody", r.inBody},
            {"x", r.x},
            {"y", r.y},
            {"vx", r.vx},
            {"vy", r.vy},
            {"speed", r.speed},
            {"cp", r.hasCp ? json(r.cp) : json(nullptr)},
            {"pressure", r.hasPressure ? json(r.pressure) : json(nullptr)}};
}

// Shared by the chart and its text table, so both ask for the same sampling of the surface.
constexpr int ChartPoints = 360;

json series(const std::string& label, const std::vector<double>& x, const std::vector<double>& y)
{
    return {{"label", label}, {"x", x}, {"y", y}};
}

// Describes a chart for the last drawing, or answers that none is shown. Wing sections have curves
// from two methods; other flows give one set of surface samples, split by side.
json cpJson()
{
    Drawing& d = drawing();
    if (!d.state)
        return {{"shown", false}};
    const FlowState& s = *d.state;
    if (&s.model() == &flows::airfoilModel()) {
        const flows::AirfoilCpCurves c = flows::airfoilCpCurves(s, ChartPoints);
        json all = json::array();
        // Each method adds its upper and lower curve only if its result is valid, so there are
        // four, two or no curves; with none the chart is not shown.
        if (c.exact.valid) {
            all.push_back(series(translate("AirfoilChart", "upper, exact"), c.exact.upperX, c.exact.upperCp));
            all.push_back(series(translate("AirfoilChart", "lower, exact"), c.exact.lowerX, c.exact.lowerCp));
        }
        if (c.panel.valid) {
            all.push_back(series(translate("AirfoilChart", "upper, panels"), c.panel.upperX, c.panel.upperCp));
            all.push_back(series(translate("AirfoilChart", "lower, panels"), c.panel.lowerX, c.panel.lowerCp));
        }
        return {{"shown", !all.empty()},
                {"title", translate("AirfoilChart", "Pressure coefficient along the section")},
                {"xLabel", translate("AirfoilChart", "x/c")},
                {"yLabel", translate("AirfoilChart", "Cp")},
                {"series", all},
                {"stagnation", json::array()}};
    }
    const std::vector<SurfaceSample> samples = flows::surfaceCp(s, ChartPoints);
    // No samples means that the flow has no such chart.
    if (samples.empty())
        return {{"shown", false}};
    std::vector<double> ux, uy, lx, ly;
    // The same test picks the list for x and for Cp, so the two stay equally long and their
    // entries belong together.
    for (const SurfaceSample& p : samples) {
        (p.upperSide() ? ux : lx).push_back(p.xOverA());
        (p.upperSide() ? uy : ly).push_back(p.cp);
    }
    return {{"shown", true},
            {"title", translate("Page", "Pressure coefficient along the surface")},
            {"xLabel", translate("CpChart", "x/a")},
            {"yLabel", translate("CpChart", "Cp")},
            {"series", json::array({series(translate("CpChart", "upper side"), ux, uy),
                                    series(translate("CpChart", "lower side"), lx, ly)})},
            {"stagnationLabel", translate("CpChart", "stagnation point")},
            {"stagnation", flows::stagnationXOverA(s, samples)}};
}

// Gives the chart's data as text for the last drawing. Where there is nothing to write, the answer
// holds an error in place of the text.
json cpCsvJson()
{
    Drawing& d = drawing();
    if (!d.state)
        return {{"error", translate("Page", "nothing is drawn yet")}};
    const FlowState& s = *d.state;
    if (&s.model() == &flows::airfoilModel()) {
        const auto flow = flows::airfoilFlow(s);
        // A section's state can be acceptable and still have no flow, so this is tested before the
        // surface is sampled.
        if (!flow)
            return {{"error", translate("Page", "this section has no flow")}};
        return {{"text", airfoil::cpCsv(flow->surfaceCp(ChartPoints))}};
    }
    const std::vector<SurfaceSample> samples = flows::surfaceCp(s, ChartPoints);
    if (samples.empty())
        return {{"error", translate("Page", "this flow has no Cp chart")}};
    return {{"text", surfaceCpText(samples)}};
}

json languageJson(const json& request)
{
    std::map<std::string, std::string> table;
    // A missing table leaves the map empty, and entries whose value is not a string are skipped.
    if (request.contains("table") && request["table"].is_object())
        for (const auto& [key, value] : request["table"].items())
            if (value.is_string())
                table[key] = value.get<std::string>();
    const bool russian = request.value("lang", std::string("en")) == "ru";
#ifdef VORTAN_WEB
    // English clears the table, whatever was sent, and uses a decimal point; Russian takes the
    // table and a decimal comma.
    setTranslations(russian ? std::move(table) : std::map<std::string, std::string>{}, russian ? "," : ".");
    // The messages' words (refusals, the reader's) take the same table.
    render::setTranslator([](const char* context, const char* source) { return translate(context, source); });
#else
    (void)russian;  // the desktop's language is Qt's
#endif
    // The same drawing asked again is described again, its texts in the new
    // language: it is not the kept one.
    drawing().key = json();
    return json::object();
}

// Declared ahead because answer() hands on to it everything except a drawing.
json answerJson(const json& request, const std::string& op);

std::string answer(const json& request)
{
    const std::string op = request.value("op", std::string());
    if (op == "draw") {
        const json out = drawJson(request);
        // A refused draw must go out as it is; otherwise the earlier picture, still kept, would be
        // added to the error.
        if (out.contains("error"))
            return out.dump();
        // The picture is spliced in as written: it is most of the answer.
        std::string text = out.dump();
        // The dumped object ends in a brace and already has members, so inserting a comma and the
        // picture before that brace keeps it valid: {"probes":[]} becomes
        // {"probes":[],"picture":...}. The long picture text is thus neither parsed nor dumped a
        // second time.
        text.insert(text.size() - 1, ",\"picture\":" + drawing().pictureJson);
        return text;
    }
    return answerJson(request, op).dump();
}

json answerJson(const json& request, const std::string& op)
{
    using Op = json (*)(const json&);
    // Built once, on the first call that needs it. The small lambdas drop the request for handlers
    // that take none; they capture nothing, so they convert to the plain function pointer stored
    // here.
    static const std::map<std::string, Op> ops = {
        {"language", languageJson},
        {"models", [](const json&) { return modelsJson(); }},
        {"state", stateJson},
        {"address", addressJson},
        {"fragment", fragmentJson},
        {"scenario", scenarioJson},
        {"write-scenario", writeScenarioJson},
        {"particles", particlesJson},
        {"warm", warmJson},
        {"readout", readoutJson},
        {"cp", [](const json&) { return cpJson(); }},
        {"cp-csv", [](const json&) { return cpCsvJson(); }},
    };
    const auto it = ops.find(op);
    // A request without an `op` arrives as an empty name and ends here as well.
    if (it == ops.end())
        return {{"error", render::fill(translate("Page", "unknown call '%1'"), {op})}};
    return it->second(request);
}

} // namespace

// The boundary with the page: parse errors, members of the wrong type and other standard
// exceptions from the handlers become {"error": ...}, so the caller gets JSON back in those cases
// too.
std::string call(const std::string& requestText)
{
    try {
        const json request = json::parse(requestText);
        // A list such as [1, 2] is valid JSON but has no named members, and the lookups in the
        // handlers need an object.
        if (!request.is_object())
            return json({{"error", "not an object"}}).dump();
        return answer(request);
    } catch (const std::exception& e) {
        return json({{"error", e.what()}}).dump();
    }
}

} // namespace vortan::web
