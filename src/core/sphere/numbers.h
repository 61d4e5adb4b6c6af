#pragma once
// The sphere's numbers in physical units: the readout under the cursor, the
// probe's velocity in m/s, and whether the flow is still Stokes flow
// (Reynolds number) with the Stokes drag, for a sphere of diameter d in mm.

#include "common/readout.h"

namespace vortan {

// The diameter's spin edit: 0.01 to 10 mm, 1 to start with.
constexpr double SphereDiameterMinMm = 0.01, SphereDiameterMaxMm = 10, SphereDiameterDefaultMm = 1;

// Stokes velocity at plot point (x, y) outside the sphere, stream `speed`
// along +x. False (velocity untouched) at r <= R, where it is not the flow's,
// and at the centre whatever R.
bool stokesVelocity(double x, double y, int radius, double speed, double& vx, double& vy);

// Fluid 1..4 (air, water, mercury, alcohol); out of range reads as air.
double sphereFluidDensity(int fluid);    // kg/m^3
double sphereFluidViscosity(int fluid);  // Pa s, the values the viscosity label shows
// The speed slider's position 1..100 in m/s.
double sphereSpeedMetresPerSecond(int position);

// Re = rho u d / eta.
double sphereReynolds(int fluid, double speedMs, double diameterMm);
// F = 3 pi eta d u, in N.
double stokesDrag(int fluid, double speedMs, double diameterMm);
// Stokes's solution describes the flow only for Re up to about 1.
inline bool stokesFlowHolds(double reynolds) { return reynolds <= 1; }

// The readout at plot point (x, y) of the picture of a sphere of radiusPx
// pixels: the Stokes velocity in m/s for the speed on the slider, and
// p - P_inf = -(3/2) eta u R cos(theta) / r^2 in Pa, R = d / 2 and r scaled
// from the picture by the same ratio, theta from the stream's direction.
FlowReadout sphereReadout(double x, double y, int radiusPx, int speedPosition, int fluid, double diameterMm);

// The probe's velocity (drawn for the stream 5) as the numbers it shows: m/s
// for the speed on the slider.
void sphereProbeInMetresPerSecond(int speedPosition, double& vx, double& vy);

} // namespace vortan
