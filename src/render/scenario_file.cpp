/*
 * Runs a saved scenario by turning it back into a command line. The file is read and checked, one
 * step is chosen, and the step's model and picture select a command from commands(). The inputs
 * and view settings become option strings, leaving out those that the user's own arguments
 * replace, and the user's arguments follow them. parse() then checks the combined line like any
 * other and runPicture draws it. A refusal on the way prints one line and exits, so the code after
 * it can rely on what was checked.
 */
#include "render/scenario_file.h"

#include "common/format.h"
#include "render/cli.h"
#include "render/messages.h"
#include "qt/picture_file.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>

namespace vortan::render {

static_assert(scenario::PictureWidth == Canvas::Width && scenario::PictureHeight == Canvas::Height,
              "a scenario's probes are pixels of the picture");

namespace {

void printLine(const QString& file, const QString& line)
{
    std::fprintf(stderr, "vortan-render: %s: %s\n", file.toLocal8Bit().constData(), line.toLocal8Bit().constData());
}

[[noreturn]] void refuse(const QString& file, const QString& line)
{
    printLine(file, line);
    std::exit(BadUsage);
}

[[noreturn]] void refuse(const QString& file, const scenario::Problem& problem)
{
    refuse(file, describeProblem(problem));
}

// Any value other than Pressure maps to Streamlines.
flows::PictureKind kindOf(scenario::Picture p)
{
    return p == scenario::Picture::Pressure ? flows::PictureKind::Pressure : flows::PictureKind::Streamlines;
}

// Models are compared by address, so `model` must be the same object that the command table points
// to. Testing `writes` matters because the .csv rows are marked Streamlines too. Null means that
// this flow has no command for the picture.
const Command* pictureCommand(const flows::FlowModel& model, scenario::Picture picture)
{
    for (const Command& c : commands())
        if (c.writes == Command::Writes::Picture && c.model == &model && c.picture == kindOf(picture))
            return &c;
    return nullptr;
}

// An I/O failure or an oversized file exits here, while faults in the content come back in the
// result for the caller to report.
scenario::ReadResult readFile(const QString& file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        refuse(file, QCoreApplication::translate("Scenario", "cannot read the file: %1").arg(f.errorString()));
    // A file over the limit is refused without reading the rest of it.
    const QByteArray bytes = f.read(static_cast<qint64>(scenario::MaxFileBytes) + 1);
    // A read can fail after a successful open, and the bytes would then be incomplete, so the
    // error is checked before they are used.
    if (f.error() != QFileDevice::NoError)
        refuse(file, QCoreApplication::translate("Scenario", "cannot read the file: %1").arg(f.errorString()));
    if (static_cast<std::size_t>(bytes.size()) > scenario::MaxFileBytes) {
        scenario::Problem p(scenario::Problem::Why::TooLarge);
        // The read stops one byte past the limit, so the file's own size is the better number to
        // report. The larger of the two is taken so that the message never shows less than was
        // read.
        p.given = std::to_string(std::max<qint64>(f.size(), bytes.size()));
        refuse(file, p);
    }
    return scenario::read(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

} // namespace

int runScenario(int argc, char** argv)
{
    if (argc < 1)
        refuse(QStringLiteral("--scenario"), QCoreApplication::translate("Render", "%1 needs a value").arg(QStringLiteral("--scenario")));
    const QString file = QString::fromLocal8Bit(argv[0]);
    std::vector<std::string> rest;
    std::string stepText;
    bool stepGiven = false;
    // --step is taken out here because it picks a step of the document; what remains is passed on
    // to parse(). No picture command has a "step" option of its own, so nothing is hidden by this.
    for (int i = 1; i < argc; ++i) {
        if (std::string(argv[i]) != "--step") {
            rest.emplace_back(argv[i]);
            continue;
        }
        if (stepGiven)
            refuse(file, QCoreApplication::translate("Render", "%1 is given more than once").arg(QStringLiteral("--step")));
        if (i + 1 >= argc)
            refuse(file, QCoreApplication::translate("Render", "%1 needs a value").arg(QStringLiteral("--step")));
        stepGiven = true;
        stepText = argv[++i];
    }

    const scenario::ReadResult read = readFile(file);
    // Warnings are printed before the refusal is looked at, so they appear even when the file is
    // refused.
    for (const scenario::Problem& w : read.warnings)
        printLine(file, QCoreApplication::translate("Scenario", "warning: %1").arg(describeProblem(w)));
    if (read.refusal)
        refuse(file, *read.refusal);
    const scenario::Document& document = *read.document;

    std::size_t index = 0;
    if (stepGiven) {
        // Describing the step as an ordinary input gives it the same parsing and the same wording
        // of refusals as other options. Its upper end is the document's number of steps: with 5
        // steps the range is 1 to 5, and "3" becomes index 2.
        flows::Input step;
        step.key = "step";
        step.kind = flows::Kind::Whole;
        step.min = 1;
        step.max = static_cast<double>(document.steps.size());
        flows::Value v;
        if (auto r = flows::parseValue(step, stepText, v))
            refuse(file, QString::fromStdString(describeRefusal(*r)));
        index = static_cast<std::size_t>(v.number) - 1;
    }
    const scenario::Step& s = document.steps[index];
    // Paths in messages count steps from 1, as --step does: index 2 of a lesson gives "steps[3]."
    // and a single scenario has no prefix.
    const std::string prefix = document.lesson ? "steps[" + std::to_string(index + 1) + "]." : "";
    const flows::FlowModel& model = s.state.model();

    const Command* command = pictureCommand(model, s.view.picture);
    if (!command) {
        scenario::Problem p(scenario::Problem::Why::NotAllowed);
        p.path = prefix + "view.picture";
        p.given = std::string("\"") + scenario::pictureKey(s.view.picture) + "\"";
        // Offers just the pictures that this model has a command for. The sphere has no pressure
        // picture, so its message allows streamlines alone.
        for (scenario::Picture other : {scenario::Picture::Streamlines, scenario::Picture::Pressure})
            if (pictureCommand(model, other))
                p.allowed.push_back(scenario::pictureKey(other));
        refuse(file, p);
    }
    auto takes = [&](const std::string& key) {
        return std::find(command->extras.begin(), command->extras.end(), key) != command->extras.end();
    };
    // refuse() does not return, so the callers below go on without a check of their own.
    auto unavailable = [&](const std::string& path) {
        refuse(file, QCoreApplication::translate("Scenario", "'%1' cannot be shown on the %2 picture")
                         .arg(QString::fromStdString(prefix + path), QString::fromUtf8(command->name)));
    };

    // What the command line gives replaces what the file gives, and what the
    // given option excludes (--circulation the file's Kutta).
    std::set<std::string> given;
    // Collects the option names from the user's arguments without checking them; unknown ones are
    // refused later by parse().
    for (const std::string& token : rest) {
        if (token == "-o")
            given.insert("o");
        else if (token.size() > 2 && token.compare(0, 2, "--") == 0)
            given.insert(token.substr(2));
    }
    // Replaced settings have to be left out, not merely followed by the user's, because parse()
    // refuses an option that is given twice.
    auto overridden = [&](const std::string& key) {
        const flows::Input* in = model.input(key);
        return given.count(key) || (in && in->excludes && given.count(in->excludes));
    };

    // The file's state as the options that give it: the inputs it names or
    // that differ from their defaults, as vortan-render's options.
    std::vector<std::string> args;
    std::vector<flows::Given> contents;  // file inputs: the file's contents travel in the scenario
    const flows::FlowState defaults = model.defaults();
    for (const std::string& key : command->inputs) {
        const flows::Input& in = *model.input(key);
        if (overridden(key))
            continue;
        // When the file has a switch on that excludes this input, the input's stored value is not
        // in force. It is left out so that the two are not passed together.
        if (in.excludes && model.input(in.excludes)->kind == flows::Kind::Bool && s.state.flag(in.excludes))
            continue;
        const flows::Value& v = s.state.values().at(key);
        // A named input is passed on even at its default, so that Parsed::gave() still reports it
        // as given.
        if (v == defaults.values().at(key) && !s.named.count(key))
            continue;
        const std::string option = "--" + key;
        switch (in.kind) {
        case flows::Kind::Bool:
            // A switch that is off has no option to express it, so nothing is added.
            if (v.number != 0)
                args.push_back(option);
            break;
        case flows::Kind::Whole: args.insert(args.end(), {option, std::to_string(static_cast<long long>(v.number))}); break;
        case flows::Kind::Real: args.insert(args.end(), {option, formatReal(v.number)}); break;
        case flows::Kind::Choice: args.insert(args.end(), {option, v.text}); break;
        case flows::Kind::Text:
            // As an option this value would be taken for a path and opened by parse(), so it
            // travels separately.
            if (in.file)
                contents.push_back({key, v.text});
            else
                args.insert(args.end(), {option, v.text});
            break;
        }
    }
    // One --probe on the command line replaces the file's whole list; the two are not merged.
    if (!s.view.probes.empty() && !given.count("probe")) {
        if (!takes("probe"))
            unavailable("view.probes");
        for (const scenario::Probe& p : s.view.probes)
            args.insert(args.end(), {"--probe", std::to_string(p.x) + "," + std::to_string(p.y)});
    }
    // Either particle option replaces the file's setting, even the other kind, since the two
    // exclude each other.
    if (s.view.particles != scenario::Particles::None && !given.count("particles") && !given.count("timelines")) {
        const std::string key = s.view.particles == scenario::Particles::Dots ? "particles" : "timelines";
        if (!takes(key))
            unavailable("view.particles");
        args.insert(args.end(), {"--" + key, formatReal(s.view.time)});
    }
    if (s.view.field != "none" && !given.count("field")) {
        if (!takes("field"))
            unavailable("view.field");
        args.insert(args.end(), {"--field", s.view.field});
    }
    if (s.view.net > 0 && !given.count("net")) {
        if (!takes("net"))
            unavailable("view.net");
        args.insert(args.end(), {"--net", std::to_string(s.view.net)});
    }
    args.insert(args.end(), rest.begin(), rest.end());

    // parse() wants an argv-like array, so this points into the strings of `args`, which must not
    // change or go away until parse() returns.
    std::vector<char*> pointers;
    for (std::string& a : args)
        pointers.push_back(a.data());
    const Parsed parsed = parse(*command, static_cast<int>(pointers.size()), pointers.data(), contents);
    return runPicture(parsed);
}

} // namespace vortan::render
