/*
 * Evaluates the closed-form Stokes solution around a sphere and turns pixels, slider positions and
 * millimetres into SI values. sphereReadout joins the pieces: slider to m/s, velocity at the
 * point, then pressure from the fluid's viscosity. No state is kept between calls.
 */
#include "sphere/numbers.h"


#include <cmath>

namespace vortan {

namespace {

constexpr double Pi = 3.14159265358979323846;

struct Fluid {
    double density, viscosity;
};
constexpr Fluid Fluids[] = {{1.2, 1.8e-5}, {1000, 1.0e-3}, {13546, 1.6e-3}, {789, 1.8e-3}};

// Numbers start at 1, so 3 reads Fluids[2]; 0 or 5 falls back to Fluids[0].
const Fluid& fluidOf(int fluid) { return Fluids[fluid >= 1 && fluid <= 4 ? fluid - 1 : 0]; }

} // namespace

bool stokesVelocity(double x, double y, int radius, double speed, double& vx, double& vy)
{
    const double r = std::sqrt(x * x + y * y);
    // r > 0 too: the probe reads R from a spin edit that may hold any typed number.
    if (!(r > radius) || !(r > 0))
        return false;
    const double c = x / r, s = y / r;
    // At q = 1 both brackets below vanish (1 - 1.5 + 0.5 and 1 - 0.75 - 0.25), so the fluid sticks
    // to the surface; as q nears 0 the plain stream remains.
    const double q = radius / r;
    const double q3 = q * q * q;
    const double vr = speed * c * (1 - 1.5 * q + 0.5 * q3);
    const double vt = -speed * s * (1 - 0.75 * q - 0.25 * q3);
    vx = vr * c - vt * s;
    vy = vr * s + vt * c;
    return true;
}

double sphereFluidDensity(int fluid) { return fluidOf(fluid).density; }
double sphereFluidViscosity(int fluid) { return fluidOf(fluid).viscosity; }
double sphereSpeedMetresPerSecond(int position) { return position / 100.0; }

double sphereReynolds(int fluid, double speedMs, double diameterMm)
{
    const Fluid& f = fluidOf(fluid);
    return f.density * speedMs * (diameterMm / 1000) / f.viscosity;
}

double stokesDrag(int fluid, double speedMs, double diameterMm)
{
    return 3 * Pi * fluidOf(fluid).viscosity * (diameterMm / 1000) * speedMs;
}

FlowReadout sphereReadout(double x, double y, int radiusPx, int speedPosition, int fluid, double diameterMm)
{
    FlowReadout r;
    r.x = x;
    r.y = y;
    const double u = sphereSpeedMetresPerSecond(speedPosition);
    double vx, vy;
    // The negated test also rejects NaN. On failure vx and vy stay unset, so they must not be
    // read.
    if (radiusPx <= 0 || !(diameterMm > 0) || !stokesVelocity(x, y, radiusPx, u, vx, vy)) {
        r.inBody = true;
        return r;
    }
    r.vx = vx;
    r.vy = vy;
    r.speed = std::sqrt(vx * vx + vy * vy);
    // R / r^2 with r = (rPx / RPx) R is (RPx / rPx)^2 / R; cos theta = x / rPx.
    const double rPx2 = x * x + y * y;
    const double R = diameterMm / 2000;
    // The cast makes the product a double, which keeps a large radius from overflowing int.
    const double q2 = static_cast<double>(radiusPx) * radiusPx / rPx2;
    const double cosTheta = x / std::sqrt(rPx2);
    r.hasPressure = true;
    r.pressure = -1.5 * sphereFluidViscosity(fluid) * u * cosTheta * q2 / R;
    return r;
}

void sphereProbeInMetresPerSecond(int speedPosition, double& vx, double& vy)
{
    // The velocity is linear in the stream's speed, so position 50 scales by 0.5 / 5 = 0.1.
    const double scale = sphereSpeedMetresPerSecond(speedPosition) / 5;
    vx *= scale;
    vy *= scale;
}

} // namespace vortan
