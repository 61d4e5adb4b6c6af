/*
 * Carries out one parsed command: the numeric commands are tried first, and otherwise a picture is
 * made and leaves as a scenario, a JSON text or an image file. For an image, the options become an
 * Output, the picture is described once with its clicks and field, timed in separate buffers if
 * asked, then encoded and written. Bad options are reported through Parsed::fail, a failed image
 * write on stderr with status 1.
 */
#include "render/cli.h"
#include "surface/painters.h"

#include "airfoil/flow.h"
#include "render/numbers.h"
#include "render/picture_run.h"
#include "render/scenario_file.h"

#include "common/format.h"
#include "ellipse/circulation.h"
#include "field/field.h"
#include "flows/field_picture.h"
#include "flows/models.h"
#include "flows/pictures.h"
#include "particles/particles.h"
#include "qt/picture_file.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <algorithm>
#include <chrono>
#include <cstdio>

namespace vortan::render {

namespace {

QString path(const Parsed& p) { return QString::fromLocal8Bit(p.text("o").c_str()); }

Output output(const Parsed& p)
{
    if (!p.has("o"))
        p.fail(QCoreApplication::translate("Render", "-o FILE is required (a .png, .bmp, .svg or .pdf file)").toStdString());
    // Only what follows the last dot counts, in any case: plot.v2.PNG gives png.
    const QString suffix = QFileInfo(path(p)).suffix().toLower();
    Output out{Output::Type::Png, path(p), 0};
    if (suffix == QLatin1String("png"))
        out.type = Output::Type::Png;
    else if (suffix == QLatin1String("bmp"))
        out.type = Output::Type::Bmp;
    else if (suffix == QLatin1String("svg"))
        out.type = Output::Type::Svg;
    else if (suffix == QLatin1String("pdf"))
        out.type = Output::Type::Pdf;
    else
        p.fail(QCoreApplication::translate("Render", "-o must name a .png, .bmp, .svg or .pdf file").toStdString());
    // Without the option scale stays 0, which keeps the classic picture; even --scale 1 turns the
    // smooth painter on.
    if (p.has("scale")) {
        if (out.type != Output::Type::Png)
            p.fail(QCoreApplication::translate("Render", "--scale goes with a .png file only").toStdString());
        out.scale = p.number("scale", 1);
    }
    // A choice whose keys are the widths themselves.
    for (const double w : LineWidths)
        if (p.text("line-width") == shortestNumber(w))
            out.lineWidth = w;
    // If no width matched, lineWidth is still 1 and does not by itself ask for the smooth painter.
    return out;
}

PictureFormat formatOf(const Output& out)
{
    switch (out.type) {
    case Output::Type::Bmp: return PictureFormat::Bmp;
    case Output::Type::Svg: return PictureFormat::Svg;
    case Output::Type::Pdf: return PictureFormat::Pdf;
    default: return PictureFormat::Png;
    }
}

// QSaveFile's writing, with its reasons in the user's language.
bool writeNative(const std::string& path, const std::string& bytes, std::string* error)
{
    QString reason;
    // The path is decoded from the local 8-bit encoding, as path() does; the content goes through
    // byte for byte.
    const bool ok = writeFileAtomically(QString::fromLocal8Bit(path.c_str()), QByteArray::fromStdString(bytes), &reason);
    if (!ok && error)
        *error = reason.toStdString();
    return ok;
}

} // namespace

int writePicture(const Picture& picture, const Canvas& canvas, const Output& out)
{
    QString error;
    const QByteArray bytes = encodePicture(picture, canvas, formatOf(out), out.scale, &error, out.lineWidth);
    // An empty encoding counts as failure, and the short circuit then leaves a file already at
    // out.path untouched.
    if (bytes.isEmpty() || !writeFileAtomically(out.path, bytes, &error)) {
        // The two-argument arg() fills both places in one pass, so a %2 inside the path is not
        // replaced by the reason.
        std::fprintf(stderr, "vortan-render: %s\n",
                     QCoreApplication::translate("Render", "cannot write %1: %2")
                         .arg(out.path, error)
                         .toLocal8Bit()
                         .constData());
        return 1;
    }
    return 0;
}

// times must be at least 1, since the median needs a sample; runPicture calls this only for a
// positive count.
void runBench(int times, const std::function<void()>& draw)
{
    // Large pictures at scale 8 take a second each: the drawings stop once
    // this much time has gone, so that every accepted N ends promptly.
    constexpr double BudgetMs = 8000;
    std::vector<double> ms;
    ms.reserve(times);
    double spent = 0;
    // The budget is checked between drawings, never during one: at 3000 ms each, the third still
    // starts at 6000 and the loop ends at 9000.
    for (int i = 0; i < times && spent < BudgetMs; ++i) {
        const auto start = std::chrono::steady_clock::now();
        draw();
        const auto end = std::chrono::steady_clock::now();
        ms.push_back(std::chrono::duration<double, std::milli>(end - start).count());
        spent += ms.back();
    }
    std::sort(ms.begin(), ms.end());
    // An even count averages the middle two: 4, 6, 9 and 20 ms give 7.5, so one slow drawing
    // hardly moves the result.
    const double median = ms.size() % 2 ? ms[ms.size() / 2] : (ms[ms.size() / 2 - 1] + ms[ms.size() / 2]) / 2;
    std::printf("ms_per_drawing %.4f\n", median);
}

int runPicture(const Parsed& p)
{
    const flows::FlowState& state = p.state();
    const flows::PictureKind kind = p.command().picture;
    // Clicks, particles and field are read ahead of the branches, so they are checked the same way
    // whatever the output.
    const std::vector<Click> clicked = clicks(p);
    checkParticles(p);
    const flows::FieldView field = fieldView(p);
    if (writesScenario(p)) {
        // The map is how a print is coloured, not what the picture shows.
        if (p.has("colormap"))
            p.fail(QCoreApplication::translate("Render", "a scenario file keeps no --colormap").toStdString());
        return writeScenario(p, clicked, writeNative);
    }
    if (writesJson(p))
        return writeJsonPicture(p, clicked, field, writeNative);
    // Reached for image files only, so the rules on endings and --scale do not bind scenario or
    // JSON output.
    const Output out = output(p);
    printCirculation(p);

    Canvas canvas;
    flows::FlowPictures pictures;
    Picture& picture = describeAndAnswer(p, pictures, canvas, out.smooth(), clicked, field);

    if (const int times = static_cast<int>(p.number("bench", 0)); times > 0) {
        // Other buffers, so the picture above keeps its streamlines; they are
        // kept between drawings as in the window.
        flows::FlowPictures again;
        // Timed drawings must not paint over canvas, which writePicture still reads afterwards.
        Canvas scratch;
        QImage kept;
        // draw() takes no field, so a classic picture with one is described, extended and painted
        // in separate steps.
        if (!out.smooth() && field.any()) {
            runBench(times, [&] {
                Picture& drawn = again.describe(state, kind, false);
                flows::addField(drawn, state, field);
                paintClassic(drawn, scratch);
            });
        } else if (!out.smooth()) {
            runBench(times, [&] { again.draw(scratch, state, kind); });
        } else {
            // A smooth .png or .bmp is timed without its file encoding, while .svg and .pdf
            // include it because encodePicture does their drawing.
            runBench(times, [&] {
                Picture& drawn = again.describe(state, kind, true);
                flows::addField(drawn, state, field);
                if (out.type == Output::Type::Png || out.type == Output::Type::Bmp)
                    smoothImage(drawn, out.scale > 0 ? out.scale : 1, kept, out.lineWidth);
                else
                    encodePicture(drawn, scratch, formatOf(out), out.scale, nullptr, out.lineWidth);
            });
        }
    }
    return writePicture(picture, canvas, out);
}

int runCommand(const Parsed& p)
{
    // A negative status means the command was not a numeric one, and the picture path takes over.
    if (const int status = runNumbers(p, writeNative); status >= 0)
        return status;
    return runPicture(p);
}

} // namespace vortan::render
