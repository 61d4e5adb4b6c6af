#pragma once
// The streamline picture of the flow past an ellipse: outline, streamlines,
// semi-axis letters and the parameter footer on the plot area.

#include "surface/canvas.h"
#include "surface/picture.h"

#include <memory>
#include <vector>

namespace vortan {

struct EllipsePlotInput {
    int a = 200;     // semi-axis along the ellipse's own x, 1..500
    int b = 100;     // semi-axis along its own y, 1..400
    int n = 16;      // number of streamlines asked for, 1..200
    int angle = 0;   // angle of attack in whole degrees, -90..90
    double circulation = 0;  // Gamma in the plot's units (stream speed 5), counter-clockwise positive
    bool kutta = false;      // the circulation is the Kutta condition's (the footer says so)
};

class StreamlineTracer;
struct OutlinePoint;

// The picture's layers, in the order the drawing makes them: the clear, the
// axes and the outline (leaves a red pen of width 2 for the streamlines) ...
void drawEllipseBackground(Picture& picture, const EllipsePlotInput& input);
void drawEllipseBackground(Canvas& canvas, const EllipsePlotInput& input);
// ... and, over the streamlines, the semi-axis letters and the footer.
void drawEllipseLabels(Picture& picture, const EllipsePlotInput& input);
void drawEllipseLabels(Canvas& canvas, const EllipsePlotInput& input);

// The stagnation points on the outline, drawn where a circulation has moved
// them: small black rings.
void drawStagnationMarks(Picture& picture, const std::vector<OutlinePoint>& points);

class EllipsePlotter {
public:
    EllipsePlotter();
    ~EllipsePlotter();
    EllipsePlotter(const EllipsePlotter&) = delete;
    EllipsePlotter& operator=(const EllipsePlotter&) = delete;

    // The whole picture on the plot area: clear, axes, outline, streamlines,
    // letters, footer.
    void draw(Canvas& canvas, const EllipsePlotInput& input);
    // The same picture described for both painters; with `smooth` the
    // streamlines keep their traced points. Lasts until the next call.
    Picture& describe(const EllipsePlotInput& input, bool smooth);

    // The tracer with the streamlines of the last drawing (steps, segments).
    StreamlineTracer& tracer();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace vortan
