#pragma once
// The command line of vortan-render: options of one picture, output, bench.

#include "surface/canvas.h"
#include "particles/particles.h"
#include "surface/picture.h"

#include <QPoint>
#include <QString>
#include <functional>
#include <map>
#include <vector>

namespace vortan::render {

// Status for a bad or out-of-range value.
constexpr int BadUsage = 2;

class Args {
public:
    // argv after the subcommand's name; `flags` are the options that take no
    // value. Exits with status 2 on an unknown option or one without its value.
    Args(const QString& command, int argc, char** argv, const std::vector<QString>& known,
         const std::vector<QString>& flags = {});

    bool flag(const QString& name) const { return values_.count(name) > 0; }
    bool has(const QString& name) const { return values_.count(name) > 0; }

    // --name V: an integer (or real) from lo to hi; def when absent.
    int integer(const QString& name, int def, int lo, int hi) const;
    double real(const QString& name, double def, double lo, double hi) const;
    // Every --probe X,Y, in order; X in 0..799, Y in 0..599.
    std::vector<QPoint> probes() const;
    // -o FILE, required; its extension (.png, .bmp, .svg or .pdf, any case)
    // sets the file type. --scale S (1..8, PNG only) asks for the smooth picture.
    struct Output {
        enum class Type { Png, Bmp, Svg, Pdf } type;
        QString path;
        double scale;  // 0: the classic picture
        // Whether the picture is drawn by the smooth painter (the tracers then keep their points).
        bool smooth() const { return type == Type::Svg || type == Type::Pdf || scale > 0; }
    };
    Output output() const;
    // -o FILE.csv, required.
    QString csvOutput() const;
    // --bench N: draw N times and report the median; 0 when absent.
    int bench() const;

    [[noreturn]] void fail(const QString& line) const;

private:
    QString command_;
    std::multimap<QString, QString> values_;
};

// Writes the picture: the canvas's pixels for a classic PNG or BMP, else the
// description through the smooth painter. The file is replaced only once the
// whole of it is written; on failure it prints one line and returns 1.
int writePicture(const Picture& picture, const Canvas& canvas, const Args::Output& out);
// Runs draw `times` times and prints "ms_per_drawing MEDIAN" on its own line.
void runBench(int times, const std::function<void()>& draw);
// The same for a picture in the output's kind: the classic drawing alone,
// or the description (tracing included) and the smooth painter.
void benchPicture(int times, const Args::Output& out, const std::function<void(Canvas&)>& drawClassic,
                  const std::function<const Picture&()>& describeSmooth);
// "probe X Y VX VY" in full precision, or "probe X Y none"; '.' as the decimal point.
void printProbe(QPoint pixel, bool drawn, double vx, double vy);

// --particles T or --timelines T (flow time, 0..10000) and --print-particles.
struct ParticleRequest {
    bool wanted = false;
    ParticleKind kind = ParticleKind::Dots;
    double time = 0;
    bool print = false;
};
ParticleRequest particleRequest(const Args& args);
// The particles after the asked time drawn over the picture and the canvas;
// with --print-particles, "particle X Y X0 Y0" per particle in release order.
void addParticles(const ParticleRequest& request, const ParticleFlow& flow, TColor colour, Picture& picture,
                  Canvas& canvas);

// The subcommands; each returns the exit status.
int renderEllipse(const Args& args);
int renderEllipsePressure(const Args& args);
int renderEllipseCp(const Args& args);
int renderFixedCylinder(const Args& args);
int renderMovingCylinder(const Args& args);
int renderMovingPressure(const Args& args);
int renderSphere(const Args& args);

} // namespace vortan::render
