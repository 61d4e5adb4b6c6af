#pragma once
// The pressure coefficient along the ellipse's surface: the numbers the Cp
// chart draws and its CSV file holds. No Qt: the physics library's.

#include <string>
#include <vector>

namespace vortan {

struct SurfaceSample {
    double theta;   // the outline's parameter: (a cos theta, b sin theta) in the ellipse's own axes
    double x, y;    // the point in plot axes (turned by alpha as the streamline plot draws it)
    double vx, vy;  // the velocity there, plot axes, stream speed 5
    double cp;      // 1 - (vx^2 + vy^2) / 25
    // For the chart: x / a along the own axis (cos theta), and which side.
    double xOverA() const;
    bool upperSide() const;  // 0 <= theta <= pi
};

// N samples at theta_k = 2 pi k / N, k = 0 .. N - 1 (N from 4 on), for the
// ellipse a, b (1..500, 1..400) at angle A (degrees) with circulation Gamma.
std::vector<SurfaceSample> ellipseSurfaceCp(int a, int b, int angleDegrees, double circulation, int points);

// The CSV text: header "theta,x,y,vx,vy,cp", one line per sample, %.17g with '.'.
std::string surfaceCpText(const std::vector<SurfaceSample>& samples);

} // namespace vortan
