/*
 * Turns the arguments after a command's name into a checked Parsed, using two tables: commands()
 * gives each command its model, input keys and own option keys, and extraOptions() describes those
 * own options. parse() sorts every token by these tables. Inputs of the flow gather in a list that
 * flows::buildState judges at the end, while the command's own options are checked at once and
 * kept as text. The rules between options run in between, when the whole line is known. A refusal
 * is worded by describeRefusal and allowedValues and ends in Parsed::fail, which exits, so parse()
 * has no error result.
 */
#include "render/options.h"

#include "common/format.h"
#include "airfoil/coordinates.h"
#include "flows/models.h"

#include "render/words.h"

#include <sys/stat.h>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <charconv>
#include <cmath>
#include <fstream>
#include <set>

namespace vortan::render {

using flows::Input;
using flows::Kind;
using flows::Refusal;

namespace {

// Text, switch and choice entries leave min, max and def at 0; allowedValues returns before it
// prints a range for those kinds.
Input option(const char* key, const char* label, Kind kind, double min = 0, double max = 0, double def = 0)
{
    return flows::makeInput(key, label, "", kind, min, max, kind == Kind::Whole ? 1 : 0, def);
}

// The two particle options name each other in `excludes`. The rule is not applied here but at the
// end of parse(), once both could have been seen.
Extra particles(const char* key, const char* label, const char* excludes)
{
    Extra e{option(key, label, Kind::Real, 0, scenario::MaxTime, 0), "T"};  // a scenario's time alike
    e.input.excludes = excludes;
    return e;
}

// The choices are moved in afterwards because option() has no parameter for them. allowedValues
// lists them in this order when a value is refused.
Extra choice(const char* key, const char* label, std::vector<flows::Option> options)
{
    Extra e{option(key, label, Kind::Choice), "K"};
    e.input.options = std::move(options);
    return e;
}

} // namespace

// A key used in a command's `extras` needs an entry here: parse() and Parsed::number use the
// looked-up pointer without a null test at several places.
const std::vector<Extra>& extraOptions()
{
    // Built once and kept until the program ends, so the Extra pointers that extra() hands out
    // stay valid.
    static const std::vector<Extra> list = {
        {option("probe",
                QT_TRANSLATE_NOOP("Render", "click at pixel (X, Y) after drawing, as the window's probe does, and "
                                            "print 'probe X Y VX VY' (full precision) or 'probe X Y none'; "
                                            "repeatable, X from 0 to 799, Y from 0 to 599"),
                Kind::Text),
         "X,Y", true},
        particles("particles",
                  QT_TRANSLATE_NOOP("Render", "dots released every 10 units of flow time where each streamline "
                                              "enters the picture, drawn after T units (far from the body the "
                                              "stream moves 5 plot units per unit)"),
                  "timelines"),
        particles("timelines",
                  QT_TRANSLATE_NOOP("Render", "lines of 41 particles at x = -380, y = -280..280, released every 40 "
                                              "units, drawn after T units"),
                  "particles"),
        {option("print-particles",
                QT_TRANSLATE_NOOP("Render", "one line 'particle X Y X0 Y0' (plot coordinates, full precision) per "
                                            "particle in the picture, in release order, after any probe lines"),
                Kind::Bool),
         ""},
        {option("points", QT_TRANSLATE_NOOP("Render", "points along the surface"), Kind::Whole, 4, 100000, 360), "N",
         false, true},
        {option("o",
                QT_TRANSLATE_NOOP("Render", "the file to write; its ending (any case) sets its type: .png, .bmp, "
                                            ".svg or .pdf for a picture (SVG and PDF are the smooth picture on an "
                                            "800 x 600 page), .json for the picture's description (its items as "
                                            "data, the same lines printed), .csv for numbers, .vortan for the "
                                            "picture's scenario (its flow's inputs, probes and particles; nothing "
                                            "else is drawn or printed)"),
                Kind::Text),
         "FILE"},
        {option("scale",
                QT_TRANSLATE_NOOP("Render", "with .png: the smooth picture at 800*S x 600*S pixels"), Kind::Real, 1, 8,
                1),
         "S"},
        choice("line-width",
               QT_TRANSLATE_NOOP("Render", "the smooth picture's lines (streamlines, outlines, axes, arrows) that "
                                           "many times as wide, for a projector; texts and dots keep their size; "
                                           "1.5 and 2 draw a .png or .bmp without --scale as the smooth picture at "
                                           "800 x 600"),
               {{"1", QT_TRANSLATE_NOOP("Flows", "normal")},
                {"1.5", QT_TRANSLATE_NOOP("Flows", "bold")},
                {"2", QT_TRANSLATE_NOOP("Flows", "heavy")}}),
        {option("joukowski",
                QT_TRANSLATE_NOOP("Render", "the Joukowski section of the circle with centre (MX, MY): --shape "
                                            "joukowski --mx MX --my MY"),
                Kind::Text),
         "MX,MY"},
        {option("karman-trefftz",
                QT_TRANSLATE_NOOP("Render", "the Kármán–Trefftz section with trailing-edge angle TAU degrees: "
                                            "--shape karman-trefftz --mx MX --my MY --tau TAU"),
                Kind::Text),
         "MX,MY,TAU"},
        {option("from", QT_TRANSLATE_NOOP("Render", "the polar's first angle of attack, degrees"), Kind::Real, -90, 90),
         "A0"},
        {option("to", QT_TRANSLATE_NOOP("Render", "the polar's last angle of attack, degrees"), Kind::Real, -90, 90),
         "A1"},
        {option("step", QT_TRANSLATE_NOOP("Render", "the polar's step in degrees (at most 1000 rows)"), Kind::Real,
                0.001, 180),
         "S"},
        {option("bench", QT_TRANSLATE_NOOP("Render", "draw N times (as many as fit in 8 s) and print 'ms_per_drawing MEDIAN' last"),
                Kind::Whole, 1, 1000, 1),
         "N"},
        choice("field",
               QT_TRANSLATE_NOOP("Render", "the whole field in colour under the streamlines, with a colour bar: the "
                                           "speed (|V|/V∞ from 0 to 2.5; the sphere's |v| from 0 to 1.25 u) or the "
                                           "pressure (Cp from -3 to 1; the sphere's p - P∞ from -1 to 1 times "
                                           "3/2 η u / R); values beyond take the end colours and the bar marks that "
                                           "end with ≤ or ≥"),
               {{"none", QT_TRANSLATE_NOOP("Flows", "no field")},
                {"speed", QT_TRANSLATE_NOOP("Flows", "speed")},
                {"pressure", QT_TRANSLATE_NOOP("Flows", "pressure")}}),
        {option("net",
                QT_TRANSLATE_NOOP("Render", "the flow net under the streamlines: lines of constant stream function "
                                            "(dark grey) at equal steps, N of them across the stream's 600 units "
                                            "(the sphere's Stokes stream function: N across its 300 units above the "
                                            "axis, equal flow between neighbours), and for the potential flows lines "
                                            "of constant potential (blue, dashed) at the same step; with a "
                                            "circulation the potential is many-valued, and its lines are drawn on "
                                            "the plane cut along the body's wake"),
                Kind::Whole, 2, 100, 20),
         "N"},
        choice("colormap",
               QT_TRANSLATE_NOOP("Render", "the field's colours: viridis for the speed and a cool-warm map for the "
                                           "pressure, or a grey for printing; needs --field"),
               {{"colour", QT_TRANSLATE_NOOP("Flows", "in colour")}, {"grey", QT_TRANSLATE_NOOP("Flows", "grey")}}),
        {option("nx", QT_TRANSLATE_NOOP("Render", "points across the 800-unit width of a field file"), Kind::Whole, 1,
                1000, 80),
         "NX", false, true},
        {option("ny", QT_TRANSLATE_NOOP("Render", "points down the 600-unit height of a field file"), Kind::Whole, 1,
                1000, 60),
         "NY", false, true},
    };
    return list;
}

namespace {

// A linear search by key text. Null means that no entry has this key; parse() relies on that
// answer while it sorts tokens, and elsewhere the key is known to be in the table.
const Extra* extra(const std::string& key)
{
    for (const Extra& e : extraOptions())
        if (key == e.input.key)
            return &e;
    return nullptr;
}

} // namespace

// Each key in `inputs` must be an input of that row's model, since parse() uses model->input(key)
// unchecked. An input of the model that a row leaves out is refused for that command as unknown:
// ellipse-cp, for example, does not take --n although ellipse does.
const std::vector<Command>& commands()
{
    using flows::PictureKind;
    using W = Command::Writes;
    // The options that the picture rows share. It is static so that the lambda below can use it
    // without a capture.
    static const std::vector<std::string> picture = {"o", "scale", "line-width", "bench"};
    // Takes the row's own keys by value and appends the shared ones, so with({}) gives just o,
    // scale, line-width and bench.
    auto with = [](std::vector<std::string> own) {
        own.insert(own.end(), picture.begin(), picture.end());
        return own;
    };
    // The .csv rows also carry PictureKind::Streamlines, so `picture` alone does not pick out a
    // command that draws; `writes` has to be tested with it.
    static const std::vector<Command> list = {
        {"ellipse", &flows::ellipseModel(), W::Picture, PictureKind::Streamlines,
         {"a", "b", "n", "angle", "circulation", "kutta"},
         with({"probe", "particles", "timelines", "print-particles", "field", "net", "colormap"}),
         QT_TRANSLATE_NOOP("Render", "streamlines past the ellipse; each probe clicks at pixel (X, Y)")},
        {"ellipse-pressure", &flows::ellipseModel(), W::Picture, PictureKind::Pressure,
         {"a", "b", "angle", "p-inf", "circulation", "kutta"}, with({}),
         QT_TRANSLATE_NOOP("Render", "pressure on the ellipse's surface")},
        {"ellipse-cp", &flows::ellipseModel(), W::Csv, PictureKind::Streamlines,
         {"a", "b", "angle", "circulation", "kutta"}, {"points", "o"},
         QT_TRANSLATE_NOOP("Render", "the pressure coefficient along the surface to a .csv file: theta,x,y,vx,vy,cp "
                                     "at theta = 2 pi k / N")},
        {"fixed-cylinder", &flows::fixedCylinderModel(), W::Picture, PictureKind::Streamlines, {"radius", "frame"},
         with({"probe", "field", "net", "colormap"}), QT_TRANSLATE_NOOP("Render", "the deforming fixed cylinder after K ticks of its animation")},
        {"moving-cylinder", &flows::movingCylinderModel(), W::Picture, PictureKind::Streamlines, {"radius", "frame"},
         with({"field", "net", "colormap"}), QT_TRANSLATE_NOOP("Render", "the moving cylinder after K ticks of its animation")},
        {"moving-pressure", &flows::movingCylinderModel(), W::Picture, PictureKind::Pressure, {"radius", "frame"},
         with({}), QT_TRANSLATE_NOOP("Render", "pressure on the moving cylinder paused after K ticks")},
        {"sphere", &flows::sphereModel(), W::Picture, PictureKind::Streamlines,
         {"radius", "speed", "fluid", "p0", "diameter"},
         with({"probe", "particles", "timelines", "print-particles", "field", "net", "colormap"}),
         QT_TRANSLATE_NOOP("Render", "Stokes flow past a sphere")},
        {"airfoil", &flows::airfoilModel(), W::Picture, PictureKind::Streamlines,
         {"shape", "mx", "my", "tau", "naca", "coordinates", "angle", "method", "panels", "n"},
         with({"joukowski", "karman-trefftz", "probe", "particles", "timelines", "print-particles"}),
         QT_TRANSLATE_NOOP("Render", "streamlines past a wing section; prints chord, circulation, cl and cm first")},
        {"airfoil-cp", &flows::airfoilModel(), W::Csv, PictureKind::Streamlines,
         {"shape", "mx", "my", "tau", "naca", "coordinates", "angle", "method", "panels"},
         {"joukowski", "karman-trefftz", "points", "o"},
         QT_TRANSLATE_NOOP("Render", "Cp along the section to a .csv file: x,y,cp in the chord's frame (the exact "
                                     "method's N points from the trailing edge, or the panels' control points)")},
        {"airfoil-polar", &flows::airfoilModel(), W::Csv, PictureKind::Streamlines,
         {"shape", "mx", "my", "tau", "naca", "coordinates", "method", "panels"},
         {"joukowski", "karman-trefftz", "from", "to", "step", "o"},
         QT_TRANSLATE_NOOP("Render", "cl and cm from --from A0 to --to A1 by --step S to a .csv file: alpha,cl,cm")},
        {"ellipse-field", &flows::ellipseModel(), W::Csv, PictureKind::Streamlines,
         {"a", "b", "angle", "circulation", "kutta"}, {"nx", "ny", "o"},
         QT_TRANSLATE_NOOP("Render", "velocity, Cp, stream function and potential past the ellipse to a .csv file: "
                                     "x,y,vx,vy,speed,cp,psi,phi (plot units, the stream's speed 5) at the centres of "
                                     "NX x NY cells of the picture, row by row from the top, the body's points left "
                                     "out; psi is 0 on the body, phi is odd and empty where the circulation is not 0")},
        {"sphere-field", &flows::sphereModel(), W::Csv, PictureKind::Streamlines,
         {"radius", "speed", "fluid", "diameter"}, {"nx", "ny", "o"},
         QT_TRANSLATE_NOOP("Render", "velocity (m/s) and p - P∞ (Pa) of the Stokes flow past the sphere to a .csv "
                                     "file: x,y,vx,vy,speed,p at the same points, as the readout gives them")},
    };
    return list;
}

namespace {

// Gives formatReal the same signature as shortestNumber, so that allowedValues can choose between
// the two with one conditional expression.
std::string number(double v) { return formatReal(v); }

} // namespace

// Whole values take a path of their own because the shortest form of a large one is scientific:
// 100000 would come out as 1e+05, being a character shorter. Other values get the fewest digits
// that read back, such as 0.001 or 2.5.
std::string shortestNumber(double v)
{
    // The bound keeps the cast within long long, and infinity, which equals its own floor, fails
    // it and goes on to the general path. NaN fails the first test because it equals nothing.
    // Negative zero passes and prints as 0.
    if (v == std::floor(v) && std::abs(v) < 1e15)
        return std::to_string(static_cast<long long>(v));
    char buffer[32];
#ifdef __EMSCRIPTEN__
    // No floating to_chars in its C++ library: the fewest digits that read back.
    for (int digits = 1;; ++digits) {
        // For 2.5 one digit prints 2, which reads back as 2 and is rejected; two digits print 2.5
        // and the loop ends. Seventeen digits are enough for any double, and that bound also ends
        // the loop for NaN, which would never compare equal.
        std::snprintf(buffer, sizeof buffer, "%.*g", digits, v);
        if (digits >= 17 || std::strtod(buffer, nullptr) == v)
            return buffer;
    }
#else
    const auto r = std::to_chars(buffer, buffer + sizeof buffer, v);
    // to_chars writes no terminating zero, so the text's end has to come from r.ptr.
    return std::string(buffer, r.ptr);
#endif
}

// The key "o" is the one with a single dash. parse() keeps to the same rule and refuses "--o", so
// messages show the spelling that is accepted.
std::string dashed(const std::string& key) { return key == "o" ? "-o" : "--" + key; }

// "a whole number from 1 to 500", "one of 1 (air), 2 (water) …".
std::string allowedValues(const Input& in, flows::Range range, bool formula, bool shortest)
{
    // The range is a parameter, not read from in.min and in.max, so that describeRefusal can pass
    // the one that the refusal carries. With shortest numbers, the entry for "net" reads "a whole
    // number from 2 to 100".
    std::string kind;
    switch (in.kind) {
    case Kind::Whole: kind = translate("Render", "a whole number"); break;
    case Kind::Real: kind = translate("Render", "a number"); break;
    case Kind::Bool: return translate("Render", "a switch");
    case Kind::Text:
        return in.file ? translate("Render", "the file's contents") : translate("Render", "text");
    case Kind::Choice: {
        std::string keys;
        // Each choice shows the key to type, then its translated label: "colormap" gives "one of
        // colour (in colour), grey (grey)" when nothing is translated.
        for (const flows::Option& o : in.options)
            keys += (keys.empty() ? "" : ", ") + fill("%1 (%2)", {o.key, translate("Flows", o.label)});
        return fill(translate("Render", "one of %1"), {keys});
    }
    }
    // A formula replaces the two numbers when the caller asks for it and the input has one.
    // Refusals pass false, so they show the numbers that applied.
    if (formula && in.formula)
        return kind + ' ' + translate("Flows", in.formula);
    auto print = shortest ? shortestNumber : number;
    return fill(translate("Render", "%1 from %2 to %3"), {kind, print(range.min), print(range.max)});
}

// Reasons that need no range return from the switch. The remaining ones share the last sentence,
// which says what the option takes and repeats what was given.
std::string describeRefusal(const Refusal& r)
{
    const std::string key = dashed(r.key);
    switch (r.why) {
    case Refusal::Why::UnknownKey:
        return fill(translate("Render", "unknown option %1 (see --help)"), {key});
    case Refusal::Why::Excludes:
        return fill(translate("Render", "%1 and %2 exclude each other"), {key, dashed(r.other)});
    case Refusal::Why::Repeated:
        return fill(translate("Render", "%1 is given more than once"), {key});
    case Refusal::Why::Unavailable:
        // `reason` is a source text to be translated, while `detail` is inserted as it stands and
        // is used when there is no reason.
        return fill("%1: %2", {key, r.reason ? translate("Flows", r.reason) : r.detail});
    default:
        break;
    }
    // `input` may be null, so it is tested before it is dereferenced.
    const std::string takes = r.input ? allowedValues(*r.input, r.range, false, false) : std::string();
    return fill(translate("Render", "%1 takes %2, not %3"), {key, takes, r.given});
}

// Absent options share one static empty list, so the returned reference is valid in both cases.
// For a present option it points into this Parsed and must not outlive it.
const std::vector<std::string>& Parsed::all(const std::string& key) const
{
    static const std::vector<std::string> none;
    auto it = extras_.find(key);
    return it == extras_.end() ? none : it->second;
}

// The text is parsed again on each call because extras_ keeps strings. The result of parseValue is
// dropped since parse() let the same text through the same description before storing it. For a
// repeated option the first value counts; all() gives the others.
double Parsed::number(const std::string& key, double def) const
{
    auto it = extras_.find(key);
    if (it == extras_.end())
        return def;
    flows::Value v;
    (void)flows::parseValue(extra(key)->input, it->second.front(), v);
    return v.number;
}

// An absent option and one given as an empty text both return ""; has() tells them apart.
std::string Parsed::text(const std::string& key) const
{
    auto it = extras_.find(key);
    return it == extras_.end() ? std::string() : it->second.front();
}

// Needs command_, which parse() therefore sets before it reads a token. The line goes to stderr,
// so it does not mix with results printed on stdout.
void Parsed::fail(const std::string& line) const
{
    std::fprintf(stderr, "vortan-render %s: %s\n", command_->name, line.c_str());
    std::exit(BadUsage);
}

namespace {

// A file input's value is the file's contents; a coordinates file is read
// here, so that its faults name the file and the line.
std::string readInputFile(const Parsed& out, const std::string& key, const std::string& path)
{
    // The reasons Qt's file gives: its own for what is not a file, the
    // system's for a failed open.
    struct stat info {};
    // The kind of file is checked before opening, because opening a directory for reading can
    // succeed on some systems and then fail later with a less useful reason.
    const bool exists = ::stat(path.c_str(), &info) == 0;
    if (!exists || !S_ISREG(info.st_mode))
        out.fail(fill(translate("Render", "cannot read %1: %2"),
                      {path, exists && S_ISDIR(info.st_mode) ? "Is a directory" : "Unknown error"}));
    std::ifstream file(path, std::ios::binary);
    if (!file)
        out.fail(fill(translate("Render", "cannot read %1: %2"), {path, std::strerror(errno)}));
    // The buffer is one byte longer than the limit: a file of exactly 1048576 bytes is accepted,
    // and a longer one fills the extra byte and is refused without the rest being read.
    constexpr std::size_t Limit = 1 << 20;
    std::string text(Limit + 1, '\0');
    file.read(text.data(), static_cast<std::streamsize>(text.size()));
    // A file shorter than the buffer makes read() set the stream's fail bits, which is expected
    // here; gcount() tells how many bytes really arrived.
    text.resize(static_cast<std::size_t>(file.gcount()));
    if (text.size() > Limit)
        out.fail(fill(translate("Render", "cannot read %1: %2"), {path, translate("Render", "larger than 1 MiB")}));
    if (key == "coordinates") {
        // The shape is built for its error message alone and then dropped. The caller gets the
        // text, which goes to the model as the input's value.
        const airfoil::ShapeResult shape = airfoil::shapeFromCoordinatesFile(path, text);
        if (!shape.ok())
            out.fail(shape.error.message);
    }
    return text;
}

} // namespace

// Starts with one empty part, so the result always has one part more than there are commas: "1,,2"
// gives "1", "" and "2". Parts keep their white space, and callers that do not want it use
// trimmed().
std::vector<std::string> splitAtCommas(const std::string& text)
{
    std::vector<std::string> parts(1);
    for (char c : text) {
        if (c == ',')
            parts.emplace_back();
        else
            parts.back() += c;
    }
    return parts;
}

std::string trimmed(const std::string& text)
{
    const char* space = " \t\n\v\f\r";
    const std::size_t from = text.find_first_not_of(space);
    // Text of white space alone has no first character to keep. Returning here also protects the
    // substr below, which throws when it starts past the end.
    if (from == std::string::npos)
        return {};
    return text.substr(from, text.find_last_not_of(space) - from + 1);
}

// The order matters: tokens are read first, then the ways to name a section are compared and
// expanded, then exclusions are checked, and last the state is built from all the inputs. The
// first refusal ends the program, so each stage may assume that the earlier ones passed.
Parsed parse(const Command& command, int argc, char** argv, const std::vector<flows::Given>& contents)
{
    Parsed out;
    out.command_ = &command;
    auto takes = [](const std::vector<std::string>& keys, const std::string& key) {
        return std::find(keys.begin(), keys.end(), key) != keys.end();
    };
    // Inputs for the model gather in `given`, while out.given_ keeps the keys that were really
    // given. The section shorthands below add to the first and not to the second.
    std::vector<flows::Given> given = contents;
    std::set<std::string> seen;
    // Counting these as seen makes a later option with the same key a repetition, and counting
    // them as given lets the section check below find coordinates that did not come from argv.
    for (const flows::Given& g : contents) {
        seen.insert(g.key);
        out.given_.insert(g.key);
    }
    for (int i = 0; i < argc; ++i) {
        const std::string token = argv[i];
        std::string key;
        if (token == "-o")
            key = "o";
        else if (token.size() > 2 && token.compare(0, 2, "--") == 0 && token != "--o")
            key = token.substr(2);
        // An input of the flow wins over an own option with the same key, since `input` is tested
        // first below.
        const bool input = !key.empty() && takes(command.inputs, key);
        const Extra* own = !key.empty() && takes(command.extras, key) ? extra(key) : nullptr;
        if (!input && !own)
            out.fail(fill(translate("Render", "unknown option %1 (see --help)"), {argv[i]}));
        const Kind kind = input ? command.model->input(key)->kind : own->input.kind;
        // A switch takes no value from argv; being present stands for "1".
        std::string value = "1";
        if (kind != Kind::Bool) {
            if (i + 1 >= argc)
                out.fail(fill(translate("Render", "%1 needs a value"), {dashed(key)}));
            // The next token is taken whatever it looks like, so a negative number such as
            // "--angle -5" works. It also means that a forgotten value swallows the option after
            // it.
            value = argv[++i];
        }
        // insert() reports whether the key is new, so one call both tests and records it. Among
        // the own options just "probe" is repeatable, and inputs of the flow are not.
        if (!seen.insert(key).second && !(own && own->repeatable))
            out.fail(fill(translate("Render", "%1 is given more than once"), {dashed(key)}));
        if (input) {
            const Input* in = command.model->input(key);
            // From here on the value is the file's contents and no longer its path.
            if (in->file)
                value = readInputFile(out, key, value);
            // Inputs are not checked against their ranges here; that is left to buildState, which
            // sees them together.
            given.push_back({key, value});
            out.given_.insert(key);
            continue;
        }
        flows::Value checked;
        if (auto r = flows::parseValue(own->input, value, checked))
            out.fail(describeRefusal(*r));
        // Kept as text, in the order given, so repeated probes keep their order.
        out.extras_[key].push_back(value);
    }
    // One way of naming the section at most; --joukowski and --karman-trefftz
    // are the model's shape, mx, my (and tau) given at once.
    std::vector<std::string> shapes;
    // The first two are options of the command and the last two are inputs of the model, so both
    // has() and gave() are asked. The list's order decides which two names the message shows when
    // more were given.
    for (const char* key : {"joukowski", "karman-trefftz", "naca", "coordinates"})
        if (out.has(key) || out.gave(key))
            shapes.push_back(dashed(key));
    if (shapes.size() > 1)
        out.fail(fill(translate("Render", "%1 and %2 exclude each other"), {shapes[0], shapes[1]}));
    // With --joukowski "-0.1, 0.1" this adds mx = -0.1, my = 0.1 and shape = joukowski, just as if
    // the three inputs had been typed. The option's name doubles as the value of "shape".
    for (const auto& [key, parts] : {std::pair<const char*, std::vector<const char*>>{"joukowski", {"mx", "my"}},
                                     {"karman-trefftz", {"mx", "my", "tau"}}}) {
        if (!out.has(key))
            continue;
        const std::vector<std::string> values = splitAtCommas(out.text(key));
        // A wrong number of parts is answered with the value's name from the option's description,
        // for example "--joukowski takes MX,MY". Whether each part is a number is left to
        // buildState.
        if (values.size() != parts.size())
            out.fail(fill(translate("Render", "%1 takes %2"), {dashed(key), extra(key)->value}));
        for (std::size_t i = 0; i < parts.size(); ++i) {
            // gave() knows the typed inputs and not the ones pushed below, so this catches --mx
            // beside --joukowski without tripping over the expansion itself.
            if (out.gave(parts[i]))
                out.fail(fill(translate("Render", "%1 and %2 exclude each other"), {dashed(key), dashed(parts[i])}));
            given.push_back({parts[i], trimmed(values[i])});
        }
        if (out.gave("shape"))
            out.fail(fill(translate("Render", "%1 and %2 exclude each other"), {dashed(key), dashed("shape")}));
        given.push_back({"shape", key});
    }
    // Covers exclusions between the command's own options; --particles with --timelines is the
    // pair that the table defines. Exclusions between inputs of the flow are reported by
    // buildState.
    for (const std::string& key : command.extras) {
        const Extra* own = extra(key);
        if (own->input.excludes && out.has(key) && out.has(own->input.excludes))
            out.fail(fill(translate("Render", "%1 and %2 exclude each other"), {dashed(key), dashed(own->input.excludes)}));
    }
    // Must come last: it needs the complete list, including the inputs that the shorthands added.
    if (auto r = flows::buildState(*command.model, given, out.state_))
        out.fail(describeRefusal(*r));
    return out;
}

} // namespace vortan::render
