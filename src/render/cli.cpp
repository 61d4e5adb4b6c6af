#include "render/cli.h"

#include "surface/picture_file.h"

#include "common/format.h"

#include <QFileInfo>
#include <cmath>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace vortan::render {

Args::Args(const QString& command, int argc, char** argv, const std::vector<QString>& known,
           const std::vector<QString>& flags)
    : command_(command)
{
    for (int i = 0; i < argc; ++i) {
        const QString name = QString::fromLocal8Bit(argv[i]);
        if (std::find(flags.begin(), flags.end(), name) != flags.end()) {
            values_.emplace(name, QString());
            continue;
        }
        const bool isKnown = name == QLatin1String("-o") || name == QLatin1String("--bench")
            || name == QLatin1String("--scale")
            || std::find(known.begin(), known.end(), name) != known.end();
        if (!isKnown)
            fail(QStringLiteral("unknown option %1 (see --help)").arg(name));
        if (i + 1 >= argc)
            fail(QStringLiteral("%1 needs a value").arg(name));
        values_.emplace(name, QString::fromLocal8Bit(argv[++i]));
    }
}

void Args::fail(const QString& line) const
{
    std::fprintf(stderr, "vortan-render %s: %s\n", qPrintable(command_), qPrintable(line));
    std::exit(BadUsage);
}

int Args::integer(const QString& name, int def, int lo, int hi) const
{
    auto it = values_.find(name);
    if (it == values_.end())
        return def;
    bool ok = false;
    const int v = it->second.toInt(&ok);
    if (!ok || v < lo || v > hi)
        fail(QStringLiteral("%1 must be an integer from %2 to %3").arg(name).arg(lo).arg(hi));
    return v;
}

double Args::real(const QString& name, double def, double lo, double hi) const
{
    auto it = values_.find(name);
    if (it == values_.end())
        return def;
    bool ok = false;
    const double v = it->second.toDouble(&ok);
    if (!ok || !(v >= lo && v <= hi))
        fail(QStringLiteral("%1 must be a number from %2 to %3").arg(name).arg(lo).arg(hi));
    return v;
}

std::vector<QPoint> Args::probes() const
{
    std::vector<QPoint> out;
    auto range = values_.equal_range(QStringLiteral("--probe"));
    for (auto it = range.first; it != range.second; ++it) {
        const QStringList parts = it->second.split(QLatin1Char(','));
        bool okX = false, okY = false;
        const int x = parts.size() == 2 ? parts[0].trimmed().toInt(&okX) : -1;
        const int y = parts.size() == 2 ? parts[1].trimmed().toInt(&okY) : -1;
        if (!okX || !okY || x < 0 || x >= Canvas::Width || y < 0 || y >= Canvas::Height)
            fail(QStringLiteral("--probe must be X,Y with X from 0 to %1 and Y from 0 to %2")
                     .arg(Canvas::Width - 1)
                     .arg(Canvas::Height - 1));
        out.emplace_back(x, y);
    }
    return out;
}

Args::Output Args::output() const
{
    auto it = values_.find(QStringLiteral("-o"));
    if (it == values_.end())
        fail(QStringLiteral("-o FILE is required (a .png, .bmp, .svg or .pdf file)"));
    const QString suffix = QFileInfo(it->second).suffix().toLower();
    Output out{Output::Type::Png, it->second, 0};
    if (suffix == QLatin1String("png"))
        out.type = Output::Type::Png;
    else if (suffix == QLatin1String("bmp"))
        out.type = Output::Type::Bmp;
    else if (suffix == QLatin1String("svg"))
        out.type = Output::Type::Svg;
    else if (suffix == QLatin1String("pdf"))
        out.type = Output::Type::Pdf;
    else
        fail(QStringLiteral("-o must name a .png, .bmp, .svg or .pdf file"));
    if (values_.count(QStringLiteral("--scale"))) {
        if (out.type != Output::Type::Png)
            fail(QStringLiteral("--scale goes with a .png file only"));
        out.scale = real(QStringLiteral("--scale"), 1, 1, 8);
    }
    return out;
}

QString Args::csvOutput() const
{
    auto it = values_.find(QStringLiteral("-o"));
    if (it == values_.end())
        fail(QStringLiteral("-o FILE.csv is required"));
    if (QFileInfo(it->second).suffix().toLower() != QLatin1String("csv"))
        fail(QStringLiteral("-o must name a .csv file"));
    return it->second;
}

int Args::bench() const { return integer(QStringLiteral("--bench"), 0, 1, 100000); }

namespace {

PictureFormat formatOf(const Args::Output& out)
{
    using Type = Args::Output::Type;
    switch (out.type) {
    case Type::Bmp: return PictureFormat::Bmp;
    case Type::Svg: return PictureFormat::Svg;
    case Type::Pdf: return PictureFormat::Pdf;
    default: return PictureFormat::Png;
    }
}

} // namespace

int writePicture(const Picture& picture, const Canvas& canvas, const Args::Output& out)
{
    QString error;
    const QByteArray bytes = encodePicture(picture, canvas, formatOf(out), out.scale, &error);
    if (bytes.isEmpty() || !writeFileAtomically(out.path, bytes, &error)) {
        std::fprintf(stderr, "vortan-render: cannot write %s: %s\n", qPrintable(out.path), qPrintable(error));
        return 1;
    }
    return 0;
}

void runBench(int times, const std::function<void()>& draw)
{
    std::vector<double> ms;
    ms.reserve(times);
    for (int i = 0; i < times; ++i) {
        const auto start = std::chrono::steady_clock::now();
        draw();
        const auto end = std::chrono::steady_clock::now();
        ms.push_back(std::chrono::duration<double, std::milli>(end - start).count());
    }
    std::sort(ms.begin(), ms.end());
    const double median = ms.size() % 2 ? ms[ms.size() / 2] : (ms[ms.size() / 2 - 1] + ms[ms.size() / 2]) / 2;
    std::printf("ms_per_drawing %.4f\n", median);
}

void benchPicture(int times, const Args::Output& out, const std::function<void(Canvas&)>& drawClassic,
                  const std::function<const Picture&()>& describeSmooth)
{
    if (times <= 0)
        return;
    if (!out.smooth()) {
        Canvas scratch;
        runBench(times, [&] { drawClassic(scratch); });
        return;
    }
    Canvas unused;
    runBench(times, [&] {
        const Picture& picture = describeSmooth();
        if (out.scale > 0) {
            smoothImage(picture, out.scale);
        } else {
            encodePicture(picture, unused, formatOf(out), out.scale, nullptr);
        }
    });
}

ParticleRequest particleRequest(const Args& args)
{
    ParticleRequest r;
    const bool dots = args.has(QStringLiteral("--particles")), lines = args.has(QStringLiteral("--timelines"));
    r.print = args.flag(QStringLiteral("--print-particles"));
    if (dots && lines)
        args.fail(QStringLiteral("--particles and --timelines exclude each other"));
    if (r.print && !dots && !lines)
        args.fail(QStringLiteral("--print-particles needs --particles T or --timelines T"));
    r.wanted = dots || lines;
    r.kind = lines ? ParticleKind::Timelines : ParticleKind::Dots;
    if (r.wanted)
        r.time = args.real(lines ? QStringLiteral("--timelines") : QStringLiteral("--particles"), 0, 0, 10000);
    return r;
}

void addParticles(const ParticleRequest& request, const ParticleFlow& flow, TColor colour, Picture& picture,
                  Canvas& canvas)
{
    if (!request.wanted)
        return;
    ParticleSystem system(flow, request.kind);
    system.tick(request.time);
    const std::size_t from = picture.size();
    describeParticles(picture, system, colour, picture.labels());
    paintClassic(picture, canvas, from);
    if (!request.print)
        return;
    for (const Particle& p : system.particles())
        std::printf("particle %s %s %s %s\n", formatReal(p.x).c_str(), formatReal(p.y).c_str(),
                    formatReal(p.x0).c_str(), formatReal(p.y0).c_str());
}

void printProbe(QPoint pixel, bool drawn, double vx, double vy)
{
    if (drawn)
        std::printf("probe %d %d %s %s\n", pixel.x(), pixel.y(), formatReal(vx).c_str(), formatReal(vy).c_str());
    else
        std::printf("probe %d %d none\n", pixel.x(), pixel.y());
}

} // namespace vortan::render
