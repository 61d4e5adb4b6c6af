/*
 * Runs the commands that write CSV numbers, and saves a picture command's settings as a scenario
 * file. runNumbers picks the command by name; each one checks the output name first, prints
 * circulation lines if it has them, then computes its table as text and passes it to writeOrSay.
 * Files are written through the WriteFile function that the caller hands in, and writeWholeFile
 * has that form. The probe and particle checks and writeScenario serve picture commands, with
 * writeScenario taking the probes as a list of Click.
 */
#include "render/numbers.h"

#include "airfoil/flow.h"
#include "common/format.h"
#include "ellipse/circulation.h"
#include "ellipse/surface_samples.h"
#include "field/field.h"
#include "flows/models.h"
#include "render/words.h"
#include "scenario/scenario.h"
#include "surface/picture.h"

#include <unistd.h>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace vortan::render {

bool writeWholeFile(const std::string& path, const std::string& bytes, std::string* error)
{
    // The temporary file lies in the target's own directory because rename cannot move a file to
    // another file system. mkstemp overwrites the X's in place, so the string then holds the real
    // name for rename and unlink.
    std::string temporary = path + ".XXXXXX";
    const int fd = ::mkstemp(temporary.data());
    // Takes the error code as an argument because the close and unlink calls made before it may
    // change errno.
    auto fail = [&](int code) {
        if (error)
            *error = std::strerror(code);
        return false;
    };
    if (fd < 0)
        return fail(errno);
    // write may take fewer bytes than asked, so the loop goes on from what is done: if 4096 of
    // 10000 are taken, the next call offers 5904. Empty content skips the loop and gives an empty
    // file.
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        // A signal interrupted the call before it wrote anything, so it is simply repeated.
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            // A result of 0 sets no errno, so EIO stands in for it; going round again could loop
            // forever.
            const int code = n < 0 ? errno : EIO;
            ::close(fd);
            ::unlink(temporary.c_str());
            return fail(code);
        }
        done += static_cast<std::size_t>(n);
    }
    // Some write errors are reported no sooner than close. If it fails, rename is not tried and
    // the old file stays.
    if (::close(fd) != 0 || std::rename(temporary.c_str(), path.c_str()) != 0) {
        const int code = errno;
        ::unlink(temporary.c_str());
        return fail(code);
    }
    return true;
}

int writeOrSay(const std::string& path, const std::string& bytes, WriteFile write)
{
    std::string error;
    if (write(path, bytes, &error))
        return 0;
    std::fprintf(stderr, "vortan-render: %s\n", fill(translate("Render", "cannot write %1: %2"), {path, error}).c_str());
    return 1;
}

void printCirculation(const Parsed& p)
{
    // Models are compared by address, so this relies on airfoilModel returning the same object
    // each time.
    const bool airfoil = &p.state().model() == &flows::airfoilModel();
    if (!airfoil && !p.gave("kutta") && !p.gave("circulation"))
        return;
    for (const flows::Derived& d : p.state().model().derive(p.state()))
        std::printf("%s %s\n", d.key, formatReal(d.value).c_str());
}

namespace {

// Changes ASCII letters alone, so the result does not depend on the locale and the bytes of other
// UTF-8 characters stay as they are.
std::string lower(std::string text)
{
    for (char& c : text)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return text;
}

// The file name's ending after its last dot, as QFileInfo::suffix() reads it.
std::string suffix(const std::string& path)
{
    // The directory is cut off first, so a dot in it does not count: "out.d/plot" has no suffix,
    // while "a.b.csv" gives "csv".
    const std::size_t slash = path.find_last_of('/');
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    const std::size_t dot = name.find_last_of('.');
    return dot == std::string::npos ? std::string() : name.substr(dot + 1);
}

std::string csvPath(const Parsed& p)
{
    if (!p.has("o"))
        p.fail(translate("Render", "-o FILE.csv is required"));
    const std::string file = p.text("o");
    // The case of the ending does not matter, but the path is returned as it was typed.
    if (lower(suffix(file)) != "csv")
        p.fail(translate("Render", "-o must name a .csv file"));
    return file;
}

int runSurfaceCp(const Parsed& p, WriteFile write)
{
    // Checked before printCirculation, so a wrong file name is refused before anything goes to
    // standard output.
    const std::string file = csvPath(p);
    printCirculation(p);
    const flows::FlowState& s = p.state();
    const auto samples = ellipseSurfaceCp(s.whole("a"), s.whole("b"), s.whole("angle"), flows::ellipseCirculation(s),
                                          static_cast<int>(p.number("points", 360)));
    return writeOrSay(file, surfaceCpText(samples), write);
}

int runAirfoilCp(const Parsed& p, WriteFile write)
{
    const std::string file = csvPath(p);
    const int points = static_cast<int>(p.number("points", 360));
    // This command needs at least 8 points. Just the lower bound is tested here, although the
    // message names the whole range.
    if (points < 8)
        p.fail(fill(translate("Render", "%1 takes %2, not %3"), {"--points", "8..100000", std::to_string(points)}));
    printCirculation(p);
    const auto flow = flows::airfoilFlow(p.state());
    return writeOrSay(file, airfoil::cpCsv(flow->surfaceCp(points)), write);
}

int runPolar(const Parsed& p, WriteFile write)
{
    const std::string file = csvPath(p);
    // All three are required, so the fallback values 0, 0 and 1 passed to p.number below do not
    // come into play.
    if (!p.has("from") || !p.has("to") || !p.has("step"))
        p.fail(translate("Render", "airfoil-polar needs --from A0, --to A1 and --step S"));
    const auto flow = flows::airfoilFlow(p.state());
    // Shape and method come from the flow already built, the panel count from the state. The
    // state's own angle is not passed on, as the sweep supplies the angles.
    airfoil::FlowInput in;
    in.shape = flow->shapePtr();
    in.method = flow->method();
    in.panels = p.state().whole("panels");
    const airfoil::PolarResult polar = airfoil::polar(in, p.number("from", 0), p.number("to", 0), p.number("step", 1));
    if (!polar.ok())
        p.fail(polar.error.message);
    return writeOrSay(file, airfoil::polarCsv(polar.rows), write);
}

int runEllipseField(const Parsed& p, WriteFile write)
{
    const std::string file = csvPath(p);
    printCirculation(p);
    const flows::FlowState& s = p.state();
    const EllipseField field{s.whole("a"), s.whole("b"), attackRadians(s.whole("angle")), PlotStreamSpeed,
                             flows::ellipseCirculation(s)};
    return writeOrSay(file, ellipseFieldCsv(field, static_cast<int>(p.number("nx", 80)), static_cast<int>(p.number("ny", 60))),
                      write);
}

int runSphereField(const Parsed& p, WriteFile write)
{
    const std::string file = csvPath(p);
    const flows::FlowState& s = p.state();
    // The fluid is kept as text and turned into a number here; atoi gives 0 for text that does not
    // start with one.
    return writeOrSay(file,
                      sphereFieldCsv(s.whole("radius"), s.whole("speed"), std::atoi(s.text("fluid").c_str()),
                                     s.number("diameter"), static_cast<int>(p.number("nx", 80)),
                                     static_cast<int>(p.number("ny", 60))),
                      write);
}

// A whole number as QString::toInt reads it: an optional sign, then digits only.
bool wholeNumber(const std::string& text, int& value)
{
    std::size_t i = text.size() > 0 && (text[0] == '+' || text[0] == '-') ? 1 : 0;
    // Refuses an empty text and a sign with no digits after it.
    if (i == text.size())
        return false;
    long long v = 0;
    for (std::size_t k = i; k < text.size(); ++k) {
        if (text[k] < '0' || text[k] > '9')
            return false;
        v = v * 10 + (text[k] - '0');
        // Tested after each digit, so v cannot overflow however long the text is. One more than
        // INT_MAX is let through because -2147483648 is a valid int; without a minus sign the test
        // after the loop refuses it.
        if (v > static_cast<long long>(INT_MAX) + 1)
            return false;
    }
    v = text[0] == '-' ? -v : v;
    if (v > INT_MAX)
        return false;
    value = static_cast<int>(v);
    return true;
}

} // namespace

// Spaces around either number are allowed, so "12, 34" is accepted, while "1,2,3" is refused for
// having three parts. The last pixel that passes is 799,599.
std::vector<Click> clicks(const Parsed& p)
{
    std::vector<Click> out;
    for (const std::string& text : p.all("probe")) {
        const std::vector<std::string> parts = splitAtCommas(text);
        int x = -1, y = -1;
        const bool ok = parts.size() == 2 && wholeNumber(trimmed(parts[0]), x) && wholeNumber(trimmed(parts[1]), y);
        if (!ok || x < 0 || x >= PictureWidth || y < 0 || y >= PictureHeight)
            p.fail(fill(translate("Render", "--probe must be X,Y with X from 0 to %1 and Y from 0 to %2"),
                        {std::to_string(PictureWidth - 1), std::to_string(PictureHeight - 1)}));
        out.push_back({x, y});
    }
    return out;
}

void checkParticles(const Parsed& p)
{
    if (p.has("print-particles") && !p.has("particles") && !p.has("timelines"))
        p.fail(translate("Render", "--print-particles needs --particles T or --timelines T"));
}

bool writesScenario(const Parsed& p) { return p.has("o") && lower(suffix(p.text("o"))) == "vortan"; }

int writeScenario(const Parsed& p, const std::vector<Click>& probes, WriteFile write)
{
    scenario::Step s;
    s.state = p.state();
    // The state holds a value for each input; named records which of them the user gave
    // explicitly.
    for (const std::string& key : p.command().inputs)
        if (p.gave(key))
            s.named.insert(key);
    // A kind of picture other than Pressure is stored as Streamlines.
    s.view.picture = p.command().picture == flows::PictureKind::Pressure ? scenario::Picture::Pressure
                                                                         : scenario::Picture::Streamlines;
    for (const Click& q : probes)
        s.view.probes.push_back({q.x, q.y});
    if (p.has("timelines") || p.has("particles")) {
        // If both options are given, timelines win and their time is the one stored.
        const bool lines = p.has("timelines");
        s.view.particles = lines ? scenario::Particles::Timelines : scenario::Particles::Dots;
        s.view.time = p.number(lines ? "timelines" : "particles", 0);
    }
    if (p.has("field"))
        s.view.field = p.text("field");
    if (p.has("net"))
        s.view.net = static_cast<int>(p.number("net", 0));
    return writeOrSay(p.text("o"), scenario::write(s), write);
}

int runNumbers(const Parsed& p, WriteFile write)
{
    // Made a std::string so that the comparisons below look at the text and not at pointers.
    const std::string name = p.command().name;
    if (name == "ellipse-cp")
        return runSurfaceCp(p, write);
    if (name == "airfoil-cp")
        return runAirfoilCp(p, write);
    if (name == "airfoil-polar")
        return runPolar(p, write);
    if (name == "ellipse-field")
        return runEllipseField(p, write);
    if (name == "sphere-field")
        return runSphereField(p, write);
    // No command of this file matched; -1 differs from the 0 and 1 of writeOrSay, so the caller
    // can tell that nothing was run.
    return -1;
}

} // namespace vortan::render
