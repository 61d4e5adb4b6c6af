#pragma once
// The whole field of a flow at a plot point, beyond the velocity the readout
// gives: Cp or the pressure, the stream function and, where the flow has one
// that is single-valued, the potential. Plot units throughout, y up, for the
// potential flows the stream's speed is field.speed (5 in every plot).

#include "ellipse/kernel.h"

#include <string>

namespace vortan {

struct EllipseFieldPoint {
    bool outside = false;  // false inside the body or on its outline: nothing else is set
    double vx = 0, vy = 0, speed = 0, cp = 0;
    // u = d psi / dy, v = -d psi / dx; 0 on the body.
    double psi = 0;
    // The potential, odd in (x, y); only while the circulation is 0 (with a
    // circulation it is many-valued).
    bool hasPhi = false;
    double phi = 0;
};

// The ellipse turned by field.alpha in a stream along +x, with
// field.circulation; the point is left out where (xi/a)^2 + (eta/b)^2 <= 1.
EllipseFieldPoint ellipseFieldAt(const EllipseField& field, double x, double y);

struct SphereFieldPoint {
    bool outside = false;  // false where x^2 + y^2 <= R^2
    double vx = 0, vy = 0, speed = 0;  // m/s
    double pressure = 0;               // p - P_inf, Pa
};

// The sphere's readout at a point (the same doubles as sphereReadout).
SphereFieldPoint sphereFieldAt(double x, double y, int radiusPx, int speedPosition, int fluid, double diameterMm);

// Stokes's stream function of the flow past the sphere of radius R in the
// stream `speed` along +x, in the meridian plane (y the distance from the
// axis): psi = 1/2 U y^2 (1 - 3R / 2r + R^3 / 2r^3), so that
// vx = (1/y) d psi / dy, vy = -(1/y) d psi / dx; 0 on the sphere and on the axis.
double stokesStreamFunction(double x, double y, double radius, double speed);

// The points of a field file: NX x NY cell centres over the 800 x 600 plot,
// rows from the top.
inline double fieldGridX(int i, int nx) { return -400 + 800 * (i + 0.5) / nx; }
inline double fieldGridY(int j, int ny) { return 300 - 600 * (j + 0.5) / ny; }

// The files: header and one line per point outside the body, rows ordered by
// j then i, numbers in full (%.17g) with '.'.
std::string ellipseFieldCsv(const EllipseField& field, int nx, int ny);
std::string sphereFieldCsv(int radiusPx, int speedPosition, int fluid, double diameterMm, int nx, int ny);

} // namespace vortan
