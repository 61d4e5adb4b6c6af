#pragma once
// What vortan-render does with a parsed command line: draw the model's
// picture, click the probes, add the particles, time it, write the file.

#include "render/options.h"

#include "surface/canvas.h"
#include "surface/picture.h"

#include <QPoint>
#include <QString>
#include <functional>

namespace vortan::render {

// -o FILE: its ending (.png, .bmp, .svg or .pdf, any case) sets the type;
// --scale S (PNG only) asks for the smooth picture, and so does a
// --line-width other than 1.
struct Output {
    enum class Type { Png, Bmp, Svg, Pdf } type;
    QString path;
    double scale;  // 0: the classic picture at width 1
    double lineWidth = 1;
    // Whether the picture is drawn by the smooth painter (the tracers then keep their points).
    bool smooth() const { return type == Type::Svg || type == Type::Pdf || scale > 0 || lineWidth != 1; }
};

// Writes the picture: the canvas's pixels for a classic PNG or BMP, else the
// description through the smooth painter. The file is replaced only once the
// whole of it is written; on failure it prints one line and returns 1.
int writePicture(const Picture& picture, const Canvas& canvas, const Output& out);
// Runs draw `times` times and prints "ms_per_drawing MEDIAN" on its own line.
void runBench(int times, const std::function<void()>& draw);

// The command the line names; returns the exit status.
int runCommand(const Parsed& parsed);
int runPicture(const Parsed& parsed);

} // namespace vortan::render
