#pragma once
// Circulation round the ellipse: the Kutta condition, the lift and the
// stagnation points on the outline. Gamma is in the plot's units (stream
// speed 5, lengths in plot units), counter-clockwise positive in plot axes.

#include <vector>

namespace vortan {

// The stream's speed of every plot of the ellipse flow.
constexpr double PlotStreamSpeed = 5;

// Gamma at which the two stagnation points meet on the outline:
// 4 pi V R, R = (a + b) / 2 the radius of the circle the ellipse is the image of.
double circulationLimit(int a, int b, double speed = PlotStreamSpeed);

// Gamma for a slider position -100..100 (hundredths of circulationLimit).
double circulationForSlider(int position, int a, int b);

// The Kutta condition exists where there is a trailing end: a > b and |A| < 90.
bool kuttaAvailable(int a, int b, int angleDegrees);
// Gamma that puts the rear stagnation point on the downstream end of the
// a-axis: -4 pi V R sin alpha. Only where kuttaAvailable.
double kuttaCirculation(int a, int b, int angleDegrees, double speed = PlotStreamSpeed);

// Lift coefficient from the Kutta-Joukowski lift L = -rho V Gamma per unit
// span, on the chord 2a, up positive: cl = -2 Gamma / (V 2a).
double liftCoefficient(double circulation, int a, double speed = PlotStreamSpeed);

// A point of the outline: its parameter theta (the point is (a cos theta,
// b sin theta) in the ellipse's own axes) and where it lies in plot axes.
struct OutlinePoint {
    double theta;
    double x, y;
};

// The clicked plot point (x, y) turned back into ellipse axes (xi, eta), with
// the same turn as the streamline plot draws the ellipse.
void plotToEllipseAxes(double alpha, double x, double y, double& xi, double& eta);
// Plot point of a point of the ellipse's own axes, turned as the plots draw
// the outline (clockwise by alpha).
void ellipseToPlotAxes(double alpha, double xi, double eta, double& x, double& y);

// The stagnation points on the outline for this circulation: two, one where
// they meet (|Gamma| = circulationLimit), none beyond.
std::vector<OutlinePoint> stagnationPoints(int a, int b, int angleDegrees, double circulation,
                                           double speed = PlotStreamSpeed);

} // namespace vortan
