#include "render/options.h"

#include "common/format.h"
#include "common/language.h"
#include "airfoil/coordinates.h"
#include "flows/models.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QTranslator>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <charconv>
#include <cmath>
#include <set>

namespace vortan::render {

using flows::Input;
using flows::Kind;
using flows::Refusal;

namespace {

Input option(const char* key, const char* label, Kind kind, double min = 0, double max = 0, double def = 0)
{
    return flows::makeInput(key, label, "", kind, min, max, kind == Kind::Whole ? 1 : 0, def);
}

Extra particles(const char* key, const char* label, const char* excludes)
{
    Extra e{option(key, label, Kind::Real, 0, scenario::MaxTime, 0), "T"};  // a scenario's time alike
    e.input.excludes = excludes;
    return e;
}

Extra choice(const char* key, const char* label, std::vector<flows::Option> options)
{
    Extra e{option(key, label, Kind::Choice), "K"};
    e.input.options = std::move(options);
    return e;
}

// Messages and help speak the user's language while the picture's texts
// speak --lang: this translator answers for the contexts of messages and
// inputs only, and is searched before the picture's.
class MessageTranslator : public QTranslator {
public:
    bool load(const QString& code)
    {
        return code == QLatin1String("en") || inner_.load(QStringLiteral(":/i18n/vortan_") + code);
    }
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char* disambiguation, int n) const override
    {
        // The picture's own texts speak --lang; everything else (Qt's file
        // errors too) the user's language.
        if (!std::strcmp(context, "Picture") || !std::strcmp(context, "Sphere"))
            return {};
        const QString t = inner_.isEmpty() ? QString() : inner_.translate(context, source, disambiguation, n);
        return t.isEmpty() ? QString::fromUtf8(source) : t;
    }

private:
    QTranslator inner_;
};

} // namespace

const std::vector<Extra>& extraOptions()
{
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
                                            "800 x 600 page), .csv for numbers, .vortan for the picture's scenario "
                                            "(its flow's inputs, probes and particles; nothing else is drawn or "
                                            "printed)"),
                Kind::Text),
         "FILE"},
        {option("scale",
                QT_TRANSLATE_NOOP("Render", "with .png: the smooth picture at 800*S x 600*S pixels"), Kind::Real, 1, 8,
                1),
         "S"},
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

const Extra* extra(const std::string& key)
{
    for (const Extra& e : extraOptions())
        if (key == e.input.key)
            return &e;
    return nullptr;
}

} // namespace

const std::vector<Command>& commands()
{
    using flows::PictureKind;
    using W = Command::Writes;
    static const std::vector<std::string> picture = {"o", "scale", "bench"};
    auto with = [](std::vector<std::string> own) {
        own.insert(own.end(), picture.begin(), picture.end());
        return own;
    };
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

void useMessageLanguage()
{
    static MessageTranslator translator;
    static bool installed = false;
    if (installed)
        QCoreApplication::removeTranslator(&translator);
    installed = translator.load(languageFor(QLocale::system().uiLanguages()));
    if (installed)
        QCoreApplication::installTranslator(&translator);
}

namespace {

QString number(double v) { return QString::fromStdString(formatReal(v)); }

} // namespace

QString shortestNumber(double v)
{
    if (v == std::floor(v) && std::abs(v) < 1e15)
        return QString::number(static_cast<qint64>(v));
    char buffer[32];
    const auto r = std::to_chars(buffer, buffer + sizeof buffer, v);
    return QString::fromLatin1(buffer, static_cast<int>(r.ptr - buffer));
}

namespace {

QString dashed(const std::string& key) { return QString::fromStdString(key == "o" ? "-o" : "--" + key); }
QString shortest(double v) { return shortestNumber(v); }

// "a whole number from 1 to 500", "one of 1 (air), 2 (water) …".
QString allowed(const Input& in, flows::Range range, bool formula, QString (*print)(double) = number)
{
    QString kind;
    switch (in.kind) {
    case Kind::Whole: kind = QCoreApplication::translate("Render", "a whole number"); break;
    case Kind::Real: kind = QCoreApplication::translate("Render", "a number"); break;
    case Kind::Bool: return QCoreApplication::translate("Render", "a switch");
    case Kind::Text:
        return in.file ? QCoreApplication::translate("Render", "the file's contents")
                       : QCoreApplication::translate("Render", "text");
    case Kind::Choice: {
        QStringList keys;
        for (const flows::Option& o : in.options)
            keys << QStringLiteral("%1 (%2)").arg(QString::fromUtf8(o.key), QCoreApplication::translate("Flows", o.label));
        return QCoreApplication::translate("Render", "one of %1").arg(keys.join(QStringLiteral(", ")));
    }
    }
    if (formula && in.formula)
        return kind + QLatin1Char(' ') + QCoreApplication::translate("Flows", in.formula);
    return QCoreApplication::translate("Render", "%1 from %2 to %3").arg(kind, print(range.min), print(range.max));
}

} // namespace

QString describeRefusal(const Refusal& r)
{
    const QString key = dashed(r.key);
    switch (r.why) {
    case Refusal::Why::UnknownKey:
        return QCoreApplication::translate("Render", "unknown option %1 (see --help)").arg(key);
    case Refusal::Why::Excludes:
        return QCoreApplication::translate("Render", "%1 and %2 exclude each other").arg(key, dashed(r.other));
    case Refusal::Why::Repeated:
        return QCoreApplication::translate("Render", "%1 is given more than once").arg(key);
    case Refusal::Why::Unavailable:
        return QStringLiteral("%1: %2").arg(key, r.reason ? QCoreApplication::translate("Flows", r.reason)
                                                           : QString::fromStdString(r.detail));
    default:
        break;
    }
    const QString takes = r.input ? allowed(*r.input, r.range, false) : QString();
    return QCoreApplication::translate("Render", "%1 takes %2, not %3").arg(key, takes, QString::fromStdString(r.given));
}

namespace {


QString expected(scenario::Problem::Expect e)
{
    using E = scenario::Problem::Expect;
    switch (e) {
    case E::Object: return QCoreApplication::translate("Scenario", "an object {…}");
    case E::Array: return QCoreApplication::translate("Scenario", "a list […]");
    case E::String: return QCoreApplication::translate("Scenario", "a text in quotes");
    case E::Number: return QCoreApplication::translate("Scenario", "a number");
    case E::WholeNumber: return QCoreApplication::translate("Scenario", "a whole number");
    case E::Boolean: return QCoreApplication::translate("Scenario", "true or false");
    case E::Text: return QCoreApplication::translate("Scenario", "a text in quotes or {\"en\": …, \"ru\": …}");
    case E::Probe: return QCoreApplication::translate("Scenario", "a pixel [X, Y]");
    case E::None: break;
    }
    return {};
}

} // namespace

QString describeProblem(const scenario::Problem& p)
{
    using Why = scenario::Problem::Why;
    const QString key = p.path.empty() ? QCoreApplication::translate("Scenario", "the file's top level")
                                       : QStringLiteral("'%1'").arg(QString::fromStdString(p.path));
    const QString given = QString::fromStdString(p.given);
    switch (p.why) {
    case Why::TooLarge:
        return QCoreApplication::translate("Scenario", "the file has %1 bytes; a scenario has at most %2").arg(given).arg(scenario::MaxFileBytes);
    case Why::Syntax:
        if (given.isEmpty())
            return QCoreApplication::translate("Scenario", "line %1, column %2: not valid JSON").arg(p.line).arg(p.column);
        return QCoreApplication::translate("Scenario", "line %1, column %2: not valid JSON near '%3'").arg(p.line).arg(p.column).arg(given);
    case Why::TooDeep:
        return QCoreApplication::translate("Scenario", "lists and objects are nested deeper than %1 levels").arg(scenario::MaxDepth);
    case Why::Repeated:
        return QCoreApplication::translate("Scenario", "the key '%1' is given twice in one object").arg(QString::fromStdString(p.path));
    case Why::WrongType:
        return QCoreApplication::translate("Scenario", "%1 must be %2, not %3").arg(key, expected(p.expected), given);
    case Why::Missing:
        return QCoreApplication::translate("Scenario", "%1 is missing").arg(key);
    case Why::NewerVersion:
        return QCoreApplication::translate("Scenario", "the file is of version %1 of the format, newer than this program reads (up to %2)")
            .arg(given)
            .arg(scenario::FormatVersion);
    case Why::NotAllowed: {
        QStringList allowed;
        for (const std::string& a : p.allowed)
            allowed << QString::fromStdString(a);
        return QCoreApplication::translate("Scenario", "%1 takes one of %2, not %3").arg(key, allowed.join(QStringLiteral(", ")), given);
    }
    case Why::OutOfRange:
        return QCoreApplication::translate("Scenario", "%1 takes a number from %2 to %3, not %4").arg(key, number(p.min), number(p.max), given);
    case Why::Input: {
        const flows::Refusal& r = *p.input;
        if (r.why == Refusal::Why::Unavailable)
            return QStringLiteral("%1: %2").arg(key, QCoreApplication::translate("Flows", r.reason));
        const QString takes = r.input ? allowed(*r.input, r.range, false) : QString();
        return QCoreApplication::translate("Scenario", "%1 takes %2, not %3").arg(key, takes, given);
    }
    case Why::Excludes:
        return QCoreApplication::translate("Scenario", "%1 and '%2' exclude each other").arg(key, QString::fromStdString(p.other));
    case Why::NoSteps:
        return QCoreApplication::translate("Scenario", "%1 has no step").arg(key);
    case Why::UnknownKey:
        return QCoreApplication::translate("Scenario", "unknown key %1 skipped").arg(key);
    }
    return {};
}

const std::vector<std::string>& Parsed::all(const std::string& key) const
{
    static const std::vector<std::string> none;
    auto it = extras_.find(key);
    return it == extras_.end() ? none : it->second;
}

double Parsed::number(const std::string& key, double def) const
{
    auto it = extras_.find(key);
    if (it == extras_.end())
        return def;
    flows::Value v;
    (void)flows::parseValue(extra(key)->input, it->second.front(), v);
    return v.number;
}

std::string Parsed::text(const std::string& key) const
{
    auto it = extras_.find(key);
    return it == extras_.end() ? std::string() : it->second.front();
}

void Parsed::fail(const QString& line) const
{
    std::fprintf(stderr, "vortan-render %s: %s\n", command_->name, line.toLocal8Bit().constData());
    std::exit(BadUsage);
}

namespace {

// A file input's value is the file's contents; a coordinates file is read
// here, so that its faults name the file and the line.
std::string readInputFile(const Parsed& out, const std::string& key, const std::string& path)
{
    QFile file(QString::fromLocal8Bit(path.c_str()));
    if (!QFileInfo(file).isFile() || !file.open(QIODevice::ReadOnly))
        out.fail(QCoreApplication::translate("Render", "cannot read %1: %2")
                     .arg(file.fileName(), QFileInfo(file).isDir() ? QStringLiteral("Is a directory") : file.errorString()));
    const QByteArray bytes = file.read(1 << 20);
    if (!file.atEnd())
        out.fail(QCoreApplication::translate("Render", "cannot read %1: %2")
                     .arg(file.fileName(), QCoreApplication::translate("Render", "larger than 1 MiB")));
    const std::string text = bytes.toStdString();
    if (key == "coordinates") {
        const airfoil::ShapeResult shape = airfoil::shapeFromCoordinatesFile(path, text);
        if (!shape.ok())
            out.fail(QString::fromStdString(shape.error.message));
    }
    return text;
}

} // namespace

Parsed parse(const Command& command, int argc, char** argv, const std::vector<flows::Given>& contents)
{
    Parsed out;
    out.command_ = &command;
    auto takes = [](const std::vector<std::string>& keys, const std::string& key) {
        return std::find(keys.begin(), keys.end(), key) != keys.end();
    };
    std::vector<flows::Given> given = contents;
    std::set<std::string> seen;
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
        const bool input = !key.empty() && takes(command.inputs, key);
        const Extra* own = !key.empty() && takes(command.extras, key) ? extra(key) : nullptr;
        if (!input && !own)
            out.fail(QCoreApplication::translate("Render", "unknown option %1 (see --help)").arg(QString::fromLocal8Bit(argv[i])));
        const Kind kind = input ? command.model->input(key)->kind : own->input.kind;
        std::string value = "1";
        if (kind != Kind::Bool) {
            if (i + 1 >= argc)
                out.fail(QCoreApplication::translate("Render", "%1 needs a value").arg(dashed(key)));
            value = argv[++i];
        }
        if (!seen.insert(key).second && !(own && own->repeatable))
            out.fail(QCoreApplication::translate("Render", "%1 is given more than once").arg(dashed(key)));
        if (input) {
            const Input* in = command.model->input(key);
            if (in->file)
                value = readInputFile(out, key, value);
            given.push_back({key, value});
            out.given_.insert(key);
            continue;
        }
        flows::Value checked;
        if (auto r = flows::parseValue(own->input, value, checked))
            out.fail(describeRefusal(*r));
        out.extras_[key].push_back(value);
    }
    // One way of naming the section at most; --joukowski and --karman-trefftz
    // are the model's shape, mx, my (and tau) given at once.
    QStringList shapes;
    for (const char* key : {"joukowski", "karman-trefftz", "naca", "coordinates"})
        if (out.has(key) || out.gave(key))
            shapes << dashed(key);
    if (shapes.size() > 1)
        out.fail(QCoreApplication::translate("Render", "%1 and %2 exclude each other").arg(shapes[0], shapes[1]));
    for (const auto& [key, parts] : {std::pair<const char*, std::vector<const char*>>{"joukowski", {"mx", "my"}},
                                     {"karman-trefftz", {"mx", "my", "tau"}}}) {
        if (!out.has(key))
            continue;
        const QStringList values = QString::fromStdString(out.text(key)).split(QLatin1Char(','));
        if (values.size() != int(parts.size()))
            out.fail(QCoreApplication::translate("Render", "%1 takes %2").arg(dashed(key), QString::fromUtf8(extra(key)->value)));
        for (std::size_t i = 0; i < parts.size(); ++i) {
            if (out.gave(parts[i]))
                out.fail(QCoreApplication::translate("Render", "%1 and %2 exclude each other").arg(dashed(key), dashed(parts[i])));
            given.push_back({parts[i], values[int(i)].trimmed().toStdString()});
        }
        if (out.gave("shape"))
            out.fail(QCoreApplication::translate("Render", "%1 and %2 exclude each other").arg(dashed(key), dashed("shape")));
        given.push_back({"shape", key});
    }
    for (const std::string& key : command.extras) {
        const Extra* own = extra(key);
        if (own->input.excludes && out.has(key) && out.has(own->input.excludes))
            out.fail(QCoreApplication::translate("Render", "%1 and %2 exclude each other").arg(dashed(key), dashed(own->input.excludes)));
    }
    if (auto r = flows::buildState(*command.model, given, out.state_))
        out.fail(describeRefusal(*r));
    return out;
}

namespace {

QString inputLine(const Input& in, const char* value)
{
    const QString unit = in.unit && *in.unit ? QStringLiteral(", ") + QCoreApplication::translate("Flows", in.unit) : QString();
    QString what = QCoreApplication::translate("Flows", in.label) + unit + QStringLiteral(": ") + allowed(in, {in.min, in.max}, true, shortest);
    if (in.kind == Kind::Whole || in.kind == Kind::Real) {
        if (in.step > 0)
            what += QCoreApplication::translate("Render", ", step %1").arg(shortest(in.step));
        what += QStringLiteral(" (%1)").arg(shortest(in.def));
    } else if (in.kind == Kind::Text && *in.text) {
        what += QStringLiteral(" (%1)").arg(QString::fromUtf8(in.text));
    } else if (in.kind == Kind::Bool) {
        what += QStringLiteral(" (%1)").arg(in.def != 0 ? QCoreApplication::translate("Render", "on")
                                                        : QCoreApplication::translate("Render", "off"));
    } else if (in.kind == Kind::Choice) {
        what += QStringLiteral(" (%1)").arg(QString::fromUtf8(in.defaultKey()));
    }
    if (in.excludes)
        what += QCoreApplication::translate("Render", "; not with %1").arg(dashed(in.excludes));
    QString name = dashed(in.key);
    if (*value)
        name += QLatin1Char(' ') + QString::fromUtf8(value);
    return QStringLiteral("  %1 %2\n").arg(name, -20).arg(what);
}

const char* valueName(const Input& in)
{
    switch (in.kind) {
    case Kind::Whole: return "N";
    case Kind::Real: return "X";
    case Kind::Choice: return "K";
    case Kind::Text: return in.file ? "FILE" : "TEXT";
    case Kind::Bool: break;
    }
    return "";
}

} // namespace

QString helpText()
{
    QString text = QCoreApplication::translate("Render", "usage: vortan-render PICTURE [OPTIONS] -o FILE.png|.bmp|.svg|.pdf [--scale S] [--bench N]\n"
                       "       vortan-render NUMBERS [OPTIONS] -o FILE.csv   (ellipse-cp, ellipse-field, sphere-field,\n"
                       "                                                    airfoil-cp, airfoil-polar)\n"
                       "       vortan-render --scenario FILE.vortan [--step K] [OPTIONS] -o FILE\n"
                       "       vortan-render --version | --help\n\n"
                       "Draws a picture of Vortan 2 to a file: a PNG or BMP pixel for pixel as the window draws it\n"
                       "at its designed size, or the smooth picture as a PNG at any scale, an SVG or a PDF.\n"
                       "Options left out take the window's defaults (in brackets).\n");
    text += QLatin1Char('\n') + QCoreApplication::translate("Render", "Commands:") + QLatin1Char('\n');
    for (const Command& c : commands()) {
        QStringList options;
        for (const std::string& k : c.inputs)
            options << dashed(k);
        for (const std::string& k : c.extras)
            options << dashed(k);
        text += QStringLiteral("  %1 %2\n  %3 %4\n")
                    .arg(QString::fromUtf8(c.name), -18)
                    .arg(QCoreApplication::translate("Render", c.help))
                    .arg(QString(), -18)
                    .arg(options.join(QLatin1Char(' ')));
    }
    for (const flows::FlowModel* m : flows::allModels()) {
        QStringList names;
        for (const Command& c : commands())
            if (c.model == m)
                names << QString::fromUtf8(c.name);
        text += QStringLiteral("\n%1 (%2):\n").arg(QCoreApplication::translate("Flows", m->title()), names.join(QStringLiteral(", ")));
        for (const Input& in : m->inputs())
            text += inputLine(in, valueName(in));
    }
    text += QLatin1Char('\n') + QCoreApplication::translate("Render", "Other options:") + QLatin1Char('\n');
    for (const Extra& e : extraOptions())
        text += QStringLiteral("  %1 %2\n")
                    .arg(dashed(e.input.key) + (*e.value ? QLatin1Char(' ') + QString::fromUtf8(e.value) : QString()),
                         -20)
                    .arg(QCoreApplication::translate("Render", e.input.label) +
                         (e.input.kind == Kind::Text || e.input.kind == Kind::Bool
                              ? QString()
                              : QStringLiteral(": ") + allowed(e.input, {e.input.min, e.input.max}, false, shortest) +
                                    (e.shownDefault ? QStringLiteral(" (%1)").arg(shortest(e.input.def)) : QString())));
    text += QStringLiteral("  %1 %2\n").arg(QStringLiteral("--scenario FILE"), -20).arg(
        QCoreApplication::translate("Render", "draw the scenario of a .vortan file (see docs/scenario.md); options given "
            "after it replace its inputs, probes and particles"));
    text += QStringLiteral("  %1 %2\n").arg(QStringLiteral("--step K"), -20).arg(
        QCoreApplication::translate("Render", "with --scenario and a lesson: draw its step K, counted from 1 (1)"));
    text += QStringLiteral("  %1 %2\n").arg(QStringLiteral("--lang ru|en"), -20).arg(
        QCoreApplication::translate("Render", "the language of the texts in the picture (ru); printed numbers always have a '.' whatever the "
            "language"));
    text += QLatin1Char('\n') +
            QCoreApplication::translate("Render", "The circulation and --kutta print 'circulation G' and 'cl CL' first. A bad or out-of-range value "
                "ends with status 2 and a line naming the option.") +
            QLatin1Char('\n') +
            QCoreApplication::translate("Render", "A scenario file that cannot be read ends with status 2 and a line naming the file and the key "
                "(or the line and column); unknown keys are skipped with a warning.") +
            QLatin1Char('\n');
    return text;
}

} // namespace vortan::render
