#pragma once
// The airfoil's plot: the body turned so that the stream runs along +x,
// mid-chord at the plot's origin, the chord PlotChord plot units long; and
// the streamlines traced in it. Plot units are the picture's (one per pixel,
// y upward, origin at the picture's centre).

#include "airfoil/flow.h"

#include <vector>

namespace vortan::airfoil {

constexpr double PlotChord = 560;

struct PlotFrame {
    Complex centre;    // mid-chord, body frame
    Complex turn;      // body to plot: the stream's direction turned onto +x
    double scale = 1;  // plot units per body unit

    static PlotFrame of(const AirfoilFlow& flow);
    Complex toPlot(Complex z) const { return scale * turn * (z - centre); }
    Complex toBody(Complex p) const { return p / (scale * turn) + centre; }
};

// The velocity at plot point (x, y) in plot axes, in units of the stream's
// speed (V = 1); false inside the body, where vx = vy = 0.
bool velocityAtPlot(const AirfoilFlow& flow, double x, double y, double& vx, double& vy);

// Seeds as the ellipse's: 4n lines from x = -700 at y = d i, d = round(1152 / 2n) - 1,
// i = 1 - 2n .. 2n but for round(18 / d) toward zero; n is 1 .. 200.
// Each line is traced with an adaptive Runge-Kutta 3(2) along its arc length,
// steps of at most MaxStreamlineStep plot units in and near the picture (800 x 600
// about the origin), MaxFarStep beyond it; it ends at the body, where
// the flow stops, on leaving the square |x|, |y| < 1000, or after MaxStreamlineSteps.
constexpr double MaxStreamlineStep = 10;
constexpr double MaxFarStep = 40;
constexpr int MaxStreamlineSteps = 20000;

struct Streamlines {
    std::vector<std::vector<Point>> lines;  // plot points, in seed order
    // An exact flow's lines as they run in its circle plane (see circleToPicture),
    // point for point with `lines`; empty for the panel method.
    std::vector<std::vector<Point>> circleLines;
    long long steps = 0;                    // accepted steps
    long long evaluations = 0;              // velocity evaluations
};

Streamlines traceStreamlines(const AirfoilFlow& flow, int n);
// The seeds of those lines, plot points.
std::vector<Point> streamlineSeeds(int n);

// The circle plane of a conformal section, drawn in the picture's frame:
// zeta is at frame.toPlot(zeta), so that far from the body the two planes
// agree and the map is seen bending one into the other. Either method's flow
// will do: the frame is the shape's and the angle's.
// The picture's point over circle-plane point c; false inside the circle or
// for a section with no map.
bool circleToPicture(const AirfoilFlow& flow, Complex c, Complex& picture);
// The inverse: false in the body or for a section with no map.
bool pictureToCircle(const AirfoilFlow& flow, Complex picture, Complex& c);

} // namespace vortan::airfoil
