#pragma once
// Slow (Stokes) flow of a viscous fluid past a sphere of radius R: the
// streamline and pressure drawing, the slider texts and the velocity probe.

#include "sphere/numbers.h"
#include "surface/canvas.h"
#include "surface/picture.h"

#include <memory>
#include <vector>

namespace vortan {

// The drawing's inputs: R in pixels and the three slider positions, used as
// plain numbers (speed 1..100, fluid 1..4, pressure at infinity 1..10).
struct SphereInput {
    int radius = 100;
    int speed = 1;
    int fluid = 1;
    int p0 = 1;
};

// The whole picture: clear, disc, centre mark, streamlines, pressure bars,
// title footer. Leaves the pen black, width 1.
void drawSphere(Canvas& canvas, const SphereInput& input);
// The same picture for both painters; with `smooth` the streamlines keep their traced points.
void describeSphere(Picture& picture, const SphereInput& input, bool smooth);

// Number of start points on the upstream arc; the middle one (on the axis)
// starts on the edge of the tracing square and is never traced.
constexpr int SphereSeedCount = 33;

// One traced streamline, for checks and benchmarks.
struct SphereStreamline {
    int steps = 0;                // explicit steps taken
    bool endedBySmallStep = false;  // stopped by the small-step rule, not by the square
    double endX = 0, endY = 0;    // last point, plot coordinates
};
// Traces streamline `seed` (0..32) past the sphere of radius R. Appends the
// segments it draws (dropping empty ones and ones wholly off the picture) to
// `segments` and the points of every step to `path` (x, y pairs), when given.
SphereStreamline traceSphereStreamline(int radius, int seed, std::vector<Segment>* segments,
                                       std::vector<double>* path = nullptr);
// All streamline segments for R; the last few radii are kept, as the window
// redraws the same R for every slider setting.
std::shared_ptr<const std::vector<Segment>> sphereStreamlineSegments(int radius);
// The same streamlines through their traced points, in picture pixels, for the smooth painter.
std::shared_ptr<const Polylines> sphereStreamlinePolylines(int radius);

// How all the streamlines are traced: one after another by the tracer above
// (Scalar), or together in vector lanes on the given unit (Auto: the widest
// the processor has). Every way gives the same doubles.
enum class SphereTracing { Auto, Scalar, Baseline, Avx2, Avx512 };
bool sphereTracingSupported(SphereTracing how);
// For checks: how later drawings trace. Forgets the radii kept so far.
void setSphereTracing(SphereTracing how);

// Viscosity factor of the bars for fluid 1..4 (air, water, mercury, alcohol).
int sphereViscosityFactor(int fluid);
// Bar length in pixels at polar angle phi; positive points outward.
double spherePressureBar(const SphereInput& input, double phi);

// The probe: on a black pixel (X, Y) outside the sphere, draws the velocity
// arrow of the stream of speed 5 there (20 pixels per unit) and gives the
// velocity. Elsewhere draws nothing and returns false.
bool sphereProbe(Canvas& canvas, int X, int Y, int radius, double* vx = nullptr, double* vy = nullptr);
// The same, the arrow also added to the picture the canvas shows, for the smooth painter.
bool sphereProbe(Canvas& canvas, Picture& picture, int X, int Y, int radius, double* vx = nullptr,
                 double* vy = nullptr);

} // namespace vortan
