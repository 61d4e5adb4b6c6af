/*
 * Turns the bytes of a scenario file into a Document, or into one refusal that says where and why,
 * and turns a Step or Document back into text. On reading, Builder grows a JSON tree while the
 * parser runs, Reader walks that tree from the root down to steps, inputs and views, and read()
 * joins the two and packs the outcome. A refusal inside Reader is a thrown Refused, so the first
 * one ends the reading, while unknown keys only collect as warnings. On writing, small functions
 * build an order-keeping tree from the same parts, and dump() lays it out. The key names and the
 * rules for what may be left out have to agree on both sides, or a written file would not read
 * back the same.
 */
#include "scenario/scenario.h"

#include "flows/models.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <utility>

namespace vortan::scenario {

// Files are read into a tree with sorted keys (found in log time however
// many a file has) and written from one that keeps the canonical order.
using Json = nlohmann::json;
using Ordered = nlohmann::ordered_json;
using Why = Problem::Why;
using Expect = Problem::Expect;

const std::vector<double>& particleSpeeds()
{
    // Powers of two are exact in binary, so Reader::view can compare a speed from a file with ==
    // and needs no tolerance.
    static const std::vector<double> list = {0.25, 0.5, 1, 2, 4};
    return list;
}

std::string Text::in(const std::string& language) const
{
    // The order is the language asked for, then English, then the text stored without a language
    // (key ""), which is where Reader::text puts a plain string. If all three miss, the first
    // entry is taken: a text given only in "ru" and asked for in "de" comes back in Russian rather
    // than empty.
    for (const std::string& key : {language, std::string("en"), std::string()}) {
        auto it = byLanguage.find(key);
        if (it != byLanguage.end())
            return it->second;
    }
    return byLanguage.empty() ? std::string() : byLanguage.begin()->second;
}

// Reading compares with these words and writing emits them, so a word changed here changes the
// file format in both directions.
const char* pictureKey(Picture p) { return p == Picture::Pressure ? "pressure" : "streamlines"; }

const char* particlesKey(Particles p)
{
    switch (p) {
    case Particles::Dots: return "dots";
    case Particles::Timelines: return "timelines";
    case Particles::None: break;
    }
    // None leaves the switch by break and shares this return with a value outside the enum.
    return "none";
}

namespace {

// Builds the document tree as the parser reads it, refusing a key given
// twice in one object and nesting beyond MaxDepth before either costs more.
class Builder {
public:
    Json root;
    // Set by key() just before it stops the parse; read() uses it to tell this stop from a syntax
    // error.
    std::string repeated;  // the key given twice
    bool tooDeep = false;
    bool failed = false;
    // The parser's own byte count at the error, which locate() turns into a line and column.
    std::size_t errorAt = 0;
    std::string lastToken;

    // The handlers from here on are called by the parser in document order. Returning true lets it
    // go on; returning false ends sax_parse with false and without a call to parse_error.
    bool null() { return put(nullptr); }
    bool boolean(bool v) { return put(v); }
    bool number_integer(Json::number_integer_t v) { return put(v); }
    bool number_unsigned(Json::number_unsigned_t v) { return put(v); }
    bool number_float(Json::number_float_t v, const std::string&) { return put(v); }
    // The parser hands over its own buffer, so the text is moved out instead of copied.
    bool string(std::string& v) { return put(std::move(v)); }
    bool binary(Json::binary_t&) { return false; }
    bool start_object(std::size_t) { return open(Json::object()); }
    bool start_array(std::size_t) { return open(Json::array()); }
    bool end_object() { return close(); }
    bool end_array() { return close(); }
    // Makes an empty slot for the key at once and remembers its address; the value that follows is
    // stored there by place(). The test for a repeat must come first, since top[k] would create
    // the key or silently find the old one.
    bool key(std::string& k)
    {
        Json& top = *stack_.back();
        if (top.contains(k)) {
            repeated = k;
            return false;
        }
        slot_ = &top[k];
        return true;
    }
    // Only the parser calls this, for text it can't accept. It keeps what a message needs, because
    // the exception goes no further than here.
    bool parse_error(std::size_t position, const std::string& token, const nlohmann::detail::exception&)
    {
        failed = true;
        errorAt = position;
        lastToken = token;
        return false;
    }

private:
    // The containers still open, outermost first, as pointers into `root`. Appending to an array
    // may move its elements, but a parent gets its next element only after the previous child was
    // closed and popped, so no pointer here is left dangling.
    std::vector<Json*> stack_;
    // Where the next value of the innermost object goes. An inner object overwrites it, which does
    // no harm: the outer object's next value comes after a new key() call.
    Json* slot_ = nullptr;
    bool started_ = false;

    // Stores a value where the document has it and returns its final address, which open() needs
    // to fill the container later. The first value is the root, an array takes the value at its
    // end, and an object takes it in the slot key() made.
    Json* place(Json&& v)
    {
        if (!started_) {
            started_ = true;
            root = std::move(v);
            return &root;
        }
        Json& top = *stack_.back();
        if (top.is_array()) {
            top.push_back(std::move(v));
            return &top.back();
        }
        *slot_ = std::move(v);
        return slot_;
    }
    bool put(Json&& v)
    {
        place(std::move(v));
        return true;
    }
    bool open(Json&& v)
    {
        // Tested before the container is stored: with MaxDepth containers open, one more is
        // refused, so the depth of the tree, and of any recursion over it, stays bounded.
        if (stack_.size() >= static_cast<std::size_t>(MaxDepth)) {
            tooDeep = true;
            return false;
        }
        stack_.push_back(place(std::move(v)));
        return true;
    }
    bool close()
    {
        // The container was put into its parent when it was opened, so closing it needs only the
        // pop.
        stack_.pop_back();
        return true;
    }
};

// Line and column (from 1) of the byte before `position`, as the parser counts.
void locate(std::string_view bytes, std::size_t position, Problem& p)
{
    const std::size_t at = std::min(position > 0 ? position - 1 : 0, bytes.size());
    p.line = 1;
    std::size_t lineStart = 0;
    for (std::size_t i = 0; i < at; ++i)
        if (bytes[i] == '\n') {
            ++p.line;
            lineStart = i + 1;
        }
    // Columns count bytes, so a letter of two bytes in UTF-8 moves the column by two.
    p.column = at - lineStart + 1;
}

// The value as written, cut to a length a message can show (on a UTF-8 boundary).
std::string shown(const Json& v)
{
    // With the default handler dump() throws on invalid UTF-8; here such bytes are replaced, so
    // that making a message can't itself fail.
    std::string s = v.dump(-1, ' ', false, Json::error_handler_t::replace);
    constexpr std::size_t limit = 40;
    if (s.size() <= limit)
        return s;
    std::size_t cut = limit;
    // Steps back while the first byte to be dropped continues a character. If a two-byte character
    // sits at 39 and 40, s[40] is a continuation byte, the cut moves to 39 and the whole character
    // goes.
    while (cut > 0 && (static_cast<unsigned char>(s[cut]) & 0xC0) == 0x80)
        --cut;
    return s.substr(0, cut) + "…";
}

// Thrown by Reader and caught in read(), so it doesn't leave this source.
struct Refused {
    Problem problem;
};

// Each method takes a JSON value and the path to it, and either returns the checked result or
// throws Refused with that path. Paths join keys with dots and count elements from 1:
// "steps[2].view.probes[1][2]" is the Y of the first probe in the second step.
class Reader {
public:
    std::vector<Problem> warnings;

    // Being noreturn, this and its siblings let a caller use a value straight after the check
    // without an else branch.
    [[noreturn]] void refuse(Why why, const std::string& path, const Json* value = nullptr)
    {
        Problem p{why};
        p.path = path;
        if (value)
            p.given = shown(*value);
        throw Refused{p};
    }
    [[noreturn]] void wrongType(const std::string& path, const Json& value, Expect expected)
    {
        Problem p{Why::WrongType};
        p.path = path;
        p.given = shown(value);
        p.expected = expected;
        throw Refused{p};
    }
    [[noreturn]] void notAllowed(const std::string& path, const Json& value, std::vector<std::string> allowed)
    {
        Problem p{Why::NotAllowed};
        p.path = path;
        p.given = shown(value);
        p.allowed = std::move(allowed);
        throw Refused{p};
    }

    // Warns of each key not in `known`.
    void known(const Json& object, const std::string& path, std::initializer_list<const char*> keys)
    {
        // Unknown keys don't stop the reading. The tree's keys are sorted, so the warnings come in
        // that order and not in the file's.
        for (auto it = object.begin(); it != object.end(); ++it) {
            bool found = false;
            for (const char* k : keys)
                found = found || it.key() == k;
            if (!found)
                warn(join(path, it.key()));
        }
    }
    void warn(const std::string& path)
    {
        Problem p{Why::UnknownKey};
        p.path = path;
        warnings.push_back(p);
    }

    static std::string join(const std::string& path, const std::string& key)
    {
        // The root has the empty path, so its keys appear as "flow" and not ".flow".
        return path.empty() ? key : path + "." + key;
    }

    const Json& object(const Json& v, const std::string& path)
    {
        if (!v.is_object())
            wrongType(path, v, Expect::Object);
        return v;
    }

    Text text(const Json& v, const std::string& path)
    {
        Text t;
        if (v.is_string()) {
            // A plain string has no language; it is kept under "", which Text::in tries after
            // English and textJson writes back as a plain string.
            t.byLanguage[""] = v.get<std::string>();
            return t;
        }
        if (!v.is_object())
            wrongType(path, v, Expect::Text);
        for (auto it = v.begin(); it != v.end(); ++it) {
            const std::string key = join(path, it.key());
            if (it.key() != "en" && it.key() != "ru") {
                // A language other than these two is warned of and dropped, so an object holding
                // only such keys gives a Text with no entries.
                warn(key);
                continue;
            }
            if (!it.value().is_string())
                wrongType(key, it.value(), Expect::String);
            t.byLanguage[it.key()] = it.value().get<std::string>();
        }
        return t;
    }

    double number(const Json& v, const std::string& path)
    {
        if (!v.is_number())
            wrongType(path, v, Expect::Number);
        const double x = v.get<double>();
        if (!std::isfinite(x))
            wrongType(path, v, Expect::Number);
        return x;
    }

    // Accepts 10.0 as well as 10. The result stays a double so that the caller can check its range
    // before narrowing: 1e300 is whole, yet converting it to int would be undefined.
    double wholeNumber(const Json& v, const std::string& path)
    {
        const double x = number(v, path);
        if (x != std::floor(x))
            wrongType(path, v, Expect::WholeNumber);
        return x;
    }

    void range(const Json& v, const std::string& path, double x, double min, double max)
    {
        // Both ends are allowed. Stated as what passes, so that a NaN, for which each comparison
        // is false, would be refused.
        if (x >= min && x <= max)
            return;
        Problem p{Why::OutOfRange};
        p.path = path;
        p.given = shown(v);
        p.min = min;
        p.max = max;
        throw Refused{p};
    }

    View view(const Json& v, const std::string& path)
    {
        // Keys the file leaves out keep the values a new View starts with.
        View out;
        object(v, path);
        known(v, path, {"picture", "particles", "time", "particleSpeed", "probes", "field", "net"});
        if (auto it = v.find("picture"); it != v.end()) {
            const std::string key = join(path, "picture");
            // A value of another type is simply unequal to the word, so a number here ends in
            // notAllowed, with the list of choices, and not in wrongType.
            if (*it == pictureKey(Picture::Streamlines))
                out.picture = Picture::Streamlines;
            else if (*it == pictureKey(Picture::Pressure))
                out.picture = Picture::Pressure;
            else
                notAllowed(key, *it, {pictureKey(Picture::Streamlines), pictureKey(Picture::Pressure)});
        }
        if (auto it = v.find("particles"); it != v.end()) {
            bool found = false;
            for (Particles p : {Particles::None, Particles::Dots, Particles::Timelines})
                if (*it == particlesKey(p)) {
                    out.particles = p;
                    found = true;
                }
            if (!found)
                notAllowed(join(path, "particles"), *it,
                           {particlesKey(Particles::None), particlesKey(Particles::Dots),
                            particlesKey(Particles::Timelines)});
        }
        if (auto it = v.find("time"); it != v.end()) {
            const std::string key = join(path, "time");
            out.time = number(*it, key);
            range(*it, key, out.time, 0, MaxTime);
            // -0.0 passes the range check because it equals 0; this makes it a plain zero, which
            // otherwise would be written back with its sign.
            out.time = out.time == 0 ? 0.0 : out.time;
        }
        if (auto it = v.find("particleSpeed"); it != v.end()) {
            const std::string key = join(path, "particleSpeed");
            const double x = number(*it, key);
            bool found = false;
            std::vector<std::string> allowed;
            for (double s : particleSpeeds()) {
                found = found || x == s;
                // The choices are spelled as JSON spells them, so 1 is listed as "1.0" and 0.25 as
                // "0.25".
                allowed.push_back(Json(s).dump());
            }
            if (!found)
                notAllowed(key, *it, allowed);
            out.particleSpeed = x;
        }
        if (auto it = v.find("field"); it != v.end()) {
            if (*it == "none" || *it == "speed" || *it == "pressure")
                out.field = it->get<std::string>();
            else
                notAllowed(join(path, "field"), *it, {"none", "speed", "pressure"});
        }
        if (auto it = v.find("net"); it != v.end()) {
            const std::string key = join(path, "net");
            const double x = wholeNumber(*it, key);
            range(*it, key, x, MinNet, MaxNet);
            // The cast is sound only after the range check above, which bounds x by MinNet and
            // MaxNet.
            out.net = static_cast<int>(x);
        }
        if (auto it = v.find("probes"); it != v.end()) {
            const std::string key = join(path, "probes");
            if (!it->is_array())
                wrongType(key, *it, Expect::Array);
            for (std::size_t i = 0; i < it->size(); ++i) {
                const Json& p = (*it)[i];
                // Elements count from 1 in messages, the index from 0.
                const std::string at = key + "[" + std::to_string(i + 1) + "]";
                if (!p.is_array() || p.size() != 2)
                    wrongType(at, p, Expect::Probe);
                // Both coordinates are checked for wholeness before either is checked for range,
                // so [900.5, -1] is reported for its fraction.
                const double x = wholeNumber(p[0], at + "[1]"), y = wholeNumber(p[1], at + "[2]");
                range(p[0], at + "[1]", x, 0, PictureWidth - 1);
                range(p[1], at + "[2]", y, 0, PictureHeight - 1);
                out.probes.push_back({static_cast<int>(x), static_cast<int>(y)});
            }
        }
        return out;
    }

    // One input's value from JSON, of its kind: numbers for numbers (a whole
    // one may be written 10.0), true/false for a switch, the key of a choice
    // as text (or the whole number it spells).
    flows::Value value(const flows::Input& in, const Json& v, const std::string& path)
    {
        using R = flows::Refusal::Why;
        flows::Value out;
        // Numbers and switches keep their spelling, perhaps shortened by shown(); choices and
        // texts replace it below with the full string, since there the text is the value.
        out.text = shown(v);
        const bool isNumber = v.is_number() && std::isfinite(v.get<double>());
        switch (in.kind) {
        case flows::Kind::Whole:
            if (!isNumber)
                inputWrong(in, path, v, Expect::WholeNumber, R::NotANumber);
            out.number = v.get<double>();
            if (out.number != std::floor(out.number))
                inputWrong(in, path, v, Expect::WholeNumber, R::NotWhole);
            break;
        case flows::Kind::Real:
            if (!isNumber)
                inputWrong(in, path, v, Expect::Number, R::NotANumber);
            // Only the kind is checked here; step() passes the result to FlowState::set, whose
            // refusal it reports.
            out.number = v.get<double>();
            break;
        case flows::Kind::Bool:
            if (!v.is_boolean())
                inputWrong(in, path, v, Expect::Boolean, R::NotABool);
            // A switch is held in the same numeric field as the numbers, as 1 or 0; inputsJson
            // turns it back with != 0.
            out.number = v.get<bool>() ? 1 : 0;
            break;
        case flows::Kind::Choice:
            // An unquoted 2 becomes the key "2". A fraction form such as 2.0 is a float to the
            // parser and is refused.
            if (v.is_number_integer() || v.is_number_unsigned())
                out.text = v.dump();
            else if (v.is_string())
                out.text = v.get<std::string>();
            else
                inputWrong(in, path, v, Expect::String, R::NotAChoice);
            break;
        case flows::Kind::Text:
            if (!v.is_string())
                wrongType(path, v, Expect::String);
            out.text = v.get<std::string>();
            break;
        }
        return out;
    }

    // A value of the wrong kind for an input: refused with the input's range or choices.
    [[noreturn]] void inputWrong(const flows::Input& in, const std::string& path, const Json& v, Expect expected,
                                 flows::Refusal::Why why)
    {
        flows::Refusal r;
        r.why = why;
        r.key = in.key;
        r.given = shown(v);
        // Only the address is kept, and it travels out of read() inside the Problem, so the
        // model's inputs must outlive the result.
        r.input = &in;
        r.range = {in.min, in.max};
        Problem p{Why::Input};
        p.path = path;
        p.given = r.given;
        p.expected = expected;
        p.input = r;
        throw Refused{p};
    }

    // Reads one flow with its inputs and view. The root of a plain file comes here too, with an
    // empty path and `lesson` false; document() has then checked its keys already, with "vortan"
    // among them, and a second check here would warn of that key.
    Step step(const Json& v, const std::string& path, bool lesson)
    {
        Step out;
        object(v, path);
        if (lesson)
            known(v, path, {"title", "text", "flow", "inputs", "view"});
        auto flow = v.find("flow");
        if (flow == v.end())
            refuse(Why::Missing, join(path, "flow"));
        const std::string flowKey = join(path, "flow");
        if (!flow->is_string())
            wrongType(flowKey, *flow, Expect::String);
        const flows::FlowModel* model = flows::findModel(flow->get<std::string>());
        if (!model) {
            std::vector<std::string> allowed;
            for (const flows::FlowModel* m : flows::allModels())
                allowed.push_back(m->key());
            notAllowed(flowKey, *flow, allowed);
        }
        // Inputs the file doesn't name keep what this state starts with.
        flows::FlowState state(*model);
        if (auto inputs = v.find("inputs"); inputs != v.end()) {
            const std::string inputsKey = join(path, "inputs");
            object(*inputs, inputsKey);
            // The keys come sorted, so the inputs are set in that order whatever the order in the
            // file.
            for (auto it = inputs->begin(); it != inputs->end(); ++it) {
                const std::string key = join(inputsKey, it.key());
                const flows::Input* in = model->input(it.key());
                if (!in) {
                    warn(key);
                    continue;
                }
                if (auto r = state.set(in->key, value(*in, it.value(), key)))
                    inputRefused(key, *r, it.value());
                // Remembers that the file named the input, so that inputsJson writes it back even
                // when its value is the default.
                out.named.insert(in->key);
            }
            // A switch that is on shuts off what it excludes: both named is a contradiction.
            for (const flows::Input& in : model->inputs())
                if (in.kind == flows::Kind::Bool && in.excludes && state.flag(in.key) && inputs->contains(in.excludes)) {
                    // Tested after the loop, when the switch has its final value. A switch that is
                    // named but off contradicts nothing, and both keys may then stand.
                    Problem p{Why::Excludes};
                    p.path = join(inputsKey, in.key);
                    p.other = join(inputsKey, in.excludes);
                    throw Refused{p};
                }
            // Runs once all the inputs are in, because it judges the state as a whole. The nullptr
            // becomes a JSON null, which tells inputRefused to show the refusal's own `given`: no
            // single value of the file is at hand.
            if (auto r = model->check(state))
                inputRefused(join(inputsKey, r->key), *r, nullptr);
        }
        out.state = state;
        // The iterator `view` hides the method of the same name, hence this->.
        if (auto view = v.find("view"); view != v.end())
            out.view = this->view(*view, join(path, "view"));
        if (lesson) {
            if (auto t = v.find("title"); t != v.end())
                out.title = text(*t, join(path, "title"));
            if (auto t = v.find("text"); t != v.end())
                out.text = text(*t, join(path, "text"));
        }
        return out;
    }

    [[noreturn]] void inputRefused(const std::string& path, const flows::Refusal& r, const Json& given)
    {
        Problem p{Why::Input};
        p.path = path;
        // Prefers the value as the file has it; null means the caller had none to show.
        p.given = given.is_null() ? r.given : shown(given);
        p.input = r;
        throw Refused{p};
    }

    Document document(const Json& root)
    {
        object(root, "");
        Document out;
        auto version = root.find("vortan");
        if (version == root.end())
            refuse(Why::Missing, "vortan");
        // The version is settled before anything else is looked at, so that a newer file is
        // reported as newer and not for keys or values this reader doesn't know.
        const double v = wholeNumber(*version, "vortan");
        // Must precede the range check, which would call the same number out of range; what is
        // left for that check is 0 and below.
        if (v > FormatVersion)
            refuse(Why::NewerVersion, "vortan", &*version);
        range(*version, "vortan", v, 1, FormatVersion);

        // The mere presence of "steps", of whatever type, makes the file a lesson; without it the
        // root itself is the single step.
        auto steps = root.find("steps");
        if (steps == root.end()) {
            known(root, "", {"vortan", "flow", "inputs", "view"});
            out.steps.push_back(step(root, "", false));
            return out;
        }
        out.lesson = true;
        known(root, "", {"vortan", "title", "steps"});
        // A lesson's flows are in its steps: a flow beside them could only be ignored.
        for (const char* key : {"flow", "inputs", "view"})
            if (root.contains(key)) {
                // Refused instead of warned of, with the stray key as the path and "steps" as what
                // it clashes with.
                Problem p{Why::Excludes};
                p.path = key;
                p.other = "steps";
                throw Refused{p};
            }
        if (auto t = root.find("title"); t != root.end())
            out.title = text(*t, "title");
        if (!steps->is_array())
            wrongType("steps", *steps, Expect::Array);
        if (steps->empty())
            refuse(Why::NoSteps, "steps");
        for (std::size_t i = 0; i < steps->size(); ++i)
            out.steps.push_back(step((*steps)[i], "steps[" + std::to_string(i + 1) + "]", true));
        return out;
    }
};

} // namespace

ReadResult read(std::string_view bytes)
{
    ReadResult result;
    // The size is checked before parsing, so an oversized file costs no tree.
    if (bytes.size() > MaxFileBytes) {
        Problem p{Why::TooLarge};
        p.given = std::to_string(bytes.size());
        result.refusal = p;
        return result;
    }
    Builder builder;
    // Parsing is strict: bytes after the one complete value, other than white space, are an error
    // too.
    const bool parsed = Json::sax_parse(bytes.begin(), bytes.end(), &builder);
    if (!parsed) {
        Problem p{Why::Syntax};
        // Builder's own stops are tested first, since they never reach parse_error and errorAt
        // then means nothing.
        if (builder.tooDeep) {
            p.why = Why::TooDeep;
        } else if (!builder.repeated.empty()) {
            p.why = Why::Repeated;
            // The bare key, without the objects around it: Builder keeps no path.
            p.path = builder.repeated;
        } else {
            locate(bytes, builder.errorAt, p);
            // The parser's last token may run back over a key before it; the
            // words at the column are what the reader looks for.
            const std::size_t space = builder.lastToken.find_last_of(" \t\r\n");
            // Takes what follows the last white space, at most 40 bytes: a last token of "flow"
            // elipse gives elipse. Without white space npos selects the start of the token.
            p.given = builder.lastToken.substr(space == std::string::npos ? 0 : space + 1, 40);
        }
        result.refusal = p;
        return result;
    }
    Reader reader;
    try {
        result.document = reader.document(builder.root);
        // Warnings are handed over only with a document; after a refusal the result carries the
        // refusal alone.
        result.warnings = std::move(reader.warnings);
    } catch (const Refused& r) {
        result.refusal = r.problem;
    }
    return result;
}

namespace {

// The reverse of Reader::text: a lone text without a language becomes a plain string, anything
// else an object by language, in which the "" entry has no place.
Ordered textJson(const Text& t)
{
    if (t.byLanguage.size() == 1 && t.byLanguage.count(""))
        return t.byLanguage.at("");
    Ordered out = Ordered::object();
    for (const auto& [language, text] : t.byLanguage)
        if (!language.empty())
            out[language] = text;
    return out;
}

Ordered inputsJson(const Step& step)
{
    Ordered out = Ordered::object();
    const flows::FlowModel& model = step.state.model();
    const flows::FlowState defaults = model.defaults();
    for (const flows::Input& in : model.inputs()) {
        // Leaves out an input shut off by a switch that is on, because Reader::step refuses a file
        // that names a switch that is on beside the input it excludes.
        if (in.excludes && model.input(in.excludes)->kind == flows::Kind::Bool && step.state.flag(in.excludes))
            continue;
        const flows::Value& v = step.state.values().at(in.key);
        // A value equal to the model's default is left out unless the file that was read had named
        // it, so reading and writing back keeps the keys its author chose to spell out.
        if (v == defaults.values().at(in.key) && !step.named.count(in.key))
            continue;
        switch (in.kind) {
        // Whole numbers are held as doubles; without the cast 10 would be written as 10.0.
        case flows::Kind::Whole: out[in.key] = static_cast<long long>(v.number); break;
        case flows::Kind::Real: out[in.key] = v.number; break;
        case flows::Kind::Bool: out[in.key] = v.number != 0; break;
        case flows::Kind::Choice:
        case flows::Kind::Text: out[in.key] = v.text; break;
        }
    }
    return out;
}

// The picture is written in any case, the rest only when it differs from the values tested here.
// Reader::view leaves absent keys at View's initial values, so the two must agree for a view to
// survive the round trip.
Ordered viewJson(const View& v)
{
    Ordered out = Ordered::object();
    out["picture"] = pictureKey(v.picture);
    if (v.particles != Particles::None)
        out["particles"] = particlesKey(v.particles);
    // With particles shown the time is written even at 0; without them only when it isn't 0.
    if (v.particles != Particles::None || v.time != 0)
        out["time"] = v.time;
    if (v.particleSpeed != 1)
        out["particleSpeed"] = v.particleSpeed;
    if (!v.probes.empty()) {
        Ordered probes = Ordered::array();
        for (const Probe& p : v.probes)
            probes.push_back(Ordered::array({p.x, p.y}));
        out["probes"] = probes;
    }
    if (v.field != "none")
        out["field"] = v.field;
    if (v.net > 0)
        out["net"] = v.net;
    return out;
}

Ordered stepJson(const Step& step, bool lesson)
{
    Ordered out = Ordered::object();
    // Reader takes a title and text only from the steps of a lesson and warns of them in a plain
    // file, so they are written only there.
    if (lesson) {
        if (!step.title.empty())
            out["title"] = textJson(step.title);
        if (!step.text.empty())
            out["text"] = textJson(step.text);
    }
    // Flow, inputs and view are present in each step, even when the inputs come out as an empty
    // object.
    out["flow"] = step.state.model().key();
    out["inputs"] = inputsJson(step);
    out["view"] = viewJson(step.view);
    return out;
}

// Two-space indents, but a probe's [X, Y] on one line.
std::string dump(const Ordered& j)
{
    std::string s = j.dump(2, ' ', false, Ordered::error_handler_t::replace);
    std::string out;
    out.reserve(s.size());
    // Copies byte by byte, but at each '[' looks ahead for the pair. In "[\n  10,\n  20\n]" the
    // first number must end at a comma and the second at a newline, then only spaces may stand
    // before ']'. A third element, a fraction or a nested array breaks the match and the '[' is
    // copied as it is.
    for (std::size_t i = 0; i < s.size(); ++i) {
        // "[\n<spaces>X,\n<spaces>Y\n<spaces>]" of two numbers becomes "[X, Y]".
        if (s[i] == '[') {
            std::size_t j = i + 1, k;
            std::string parts[2];
            bool ok = true;
            for (int n = 0; n < 2 && ok; ++n) {
                while (j < s.size() && (s[j] == '\n' || s[j] == ' '))
                    ++j;
                k = j;
                while (k < s.size() && (s[k] == '-' || (s[k] >= '0' && s[k] <= '9')))
                    ++k;
                // The raw newline required after the second number protects quoted text: inside a
                // JSON string a newline is escaped, so a title such as "[1,  2]" doesn't match and
                // keeps its spacing.
                ok = k > j && k < s.size() && s[k] == (n == 0 ? ',' : '\n');
                parts[n] = s.substr(j, k - j);
                j = k + 1;
            }
            while (ok && j < s.size() && s[j] == ' ')
                ++j;
            if (ok && j < s.size() && s[j] == ']') {
                out += "[" + parts[0] + ", " + parts[1] + "]";
                // Leaves i on the closing bracket, and the loop's own increment moves past it.
                i = j;
                continue;
            }
        }
        out += s[i];
    }
    return out + "\n";
}

} // namespace

std::string write(const Step& step)
{
    Ordered out = Ordered::object();
    out["vortan"] = FormatVersion;
    // The step's keys are copied up beside "vortan", since a plain file has no "steps" level. The
    // ordered tree keeps the order of insertion, so the version comes first.
    const Ordered body = stepJson(step, false);
    for (auto it = body.begin(); it != body.end(); ++it)
        out[it.key()] = it.value();
    return dump(out);
}

std::string write(const Document& document)
{
    // A lesson of one step doesn't take this short way: it would lose its titles and text and read
    // back as a plain flow.
    if (!document.lesson && document.steps.size() == 1)
        return write(document.steps.front());
    Ordered out = Ordered::object();
    out["vortan"] = FormatVersion;
    if (!document.title.empty())
        out["title"] = textJson(document.title);
    Ordered steps = Ordered::array();
    for (const Step& s : document.steps)
        steps.push_back(stepJson(s, true));
    out["steps"] = steps;
    return dump(out);
}

} // namespace vortan::scenario
