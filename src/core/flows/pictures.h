#pragma once
// What each flow model draws and answers: its pictures (one description for
// both painters), the probe, the readout under the cursor, Cp along the
// surface and the particles' field. Made from a FlowState alone; the window,
// vortan-render and the tests all come through here.

#include "common/readout.h"
#include "ellipse/surface_samples.h"
#include "flows/model.h"
#include "particles/particles.h"
#include "surface/canvas.h"
#include "surface/picture.h"

#include <memory>
#include <optional>
#include <vector>

namespace vortan::flows {

// Keeps the tracers' buffers between drawings, as a view redraws the same
// flow again and again; a picture refers to them, so it lives until the next
// describe() of the same object.
class FlowPictures {
public:
    FlowPictures();
    ~FlowPictures();
    FlowPictures(const FlowPictures&) = delete;
    FlowPictures& operator=(const FlowPictures&) = delete;

    // With `smooth` the streamlines keep their traced points for the smooth painter.
    Picture& describe(const FlowState& state, PictureKind kind, bool smooth);
    // The classic picture straight onto a canvas (what a redraw costs).
    void draw(Canvas& canvas, const FlowState& state, PictureKind kind);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// A click at pixel (X, Y) of the streamline picture on `canvas` (the picture
// as the clicks before left it): on a line of the flow, the velocity there
// (plot axes, stream speed 5) and its arrow added to the canvas and the picture.
bool probe(const FlowState& state, Canvas& canvas, Picture& picture, int X, int Y, double& vx, double& vy);

// A probe's velocity in the flow's own units: the sphere's in m/s, the
// others' as probe() gives them (plot axes, stream speed 5).
void probeInFlowUnits(const FlowState& state, double& vx, double& vy);

// The numbers under the cursor at plot point (x, y) of the streamline picture.
FlowReadout readout(const FlowState& state, double x, double y);

// Cp along the surface at `points` points (the ellipse; the moving cylinder's
// frame); empty for the others.
std::vector<SurfaceSample> surfaceCp(const FlowState& state, int points);

// Where the stagnation points of a drawn surface lie along the chart's x
// axis (x/a): the ellipse's exactly, another body's where its samples reach
// Cp = 1.
std::vector<double> stagnationXOverA(const FlowState& state, const std::vector<SurfaceSample>& samples);

// The airfoil's dots are released at this many streamlines at most.
constexpr std::size_t AirfoilReleaseLines = 48;

// The velocity the particles follow, where the flow carries them.
std::optional<ParticleFlow> particleFlow(const FlowState& state);

} // namespace vortan::flows
