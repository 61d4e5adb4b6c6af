#pragma once
// The command line of vortan-render: options of one picture, output, bench.

#include "surface/canvas.h"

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
    // -o FILE, required; its extension (.png or .bmp) sets the file type.
    QString output() const;
    // -o FILE.csv, required.
    QString csvOutput() const;
    // --bench N: draw N times and report the median; 0 when absent.
    int bench() const;

    [[noreturn]] void fail(const QString& line) const;

private:
    QString command_;
    std::multimap<QString, QString> values_;
};

// Writes the picture; prints an error and returns 1 when it cannot.
int writePicture(const Canvas& canvas, const QString& path);
// Runs draw `times` times and prints "ms_per_drawing MEDIAN" on its own line.
void runBench(int times, const std::function<void()>& draw);
// "probe X Y VX VY" in full precision, or "probe X Y none"; '.' as the decimal point.
void printProbe(QPoint pixel, bool drawn, double vx, double vy);

// The subcommands; each returns the exit status.
int renderEllipse(const Args& args);
int renderEllipsePressure(const Args& args);
int renderEllipseCp(const Args& args);
int renderFixedCylinder(const Args& args);
int renderMovingCylinder(const Args& args);
int renderMovingPressure(const Args& args);
int renderSphere(const Args& args);

} // namespace vortan::render
