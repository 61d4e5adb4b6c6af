#include "field/field.h"

#include "ellipse/circulation.h"

#include "common/format.h"
#include "sphere/numbers.h"

#include <cmath>
#include <complex>
#include <cstdlib>

namespace vortan {

namespace {

constexpr double Pi = 3.14159265358979323846;
using Complex = std::complex<double>;

} // namespace

EllipseFieldPoint ellipseFieldAt(const EllipseField& field, double x, double y)
{
    EllipseFieldPoint p;
    const int a = std::abs(field.a), b = std::abs(field.b);
    if (a == 0 || b == 0)
        return p;
    double xi, eta;
    plotToEllipseAxes(field.alpha, x, y, xi, eta);
    const double ra = xi / a, rb = eta / b;
    double vx, vy;
    if (ra * ra + rb * rb <= 1 || !EllipseVelocity({a, b, field.alpha, field.speed, field.circulation}, xi, eta, vx, vy))
        return p;
    p.outside = true;
    p.vx = vx;
    p.vy = vy;
    p.speed = std::sqrt(vx * vx + vy * vy);
    p.cp = field.speed > 0 ? 1 - (vx * vx + vy * vy) / (field.speed * field.speed) : 0;

    // z = zeta + c^2 / (4 zeta) maps the circle |zeta| = R = (a + b) / 2 onto
    // the ellipse (c^2 = a^2 - b^2, signed), zeta = (z + sqrt(z^2 - c^2)) / 2
    // on the kernel's branch. In the ellipse's axes the stream is
    // V = U e^{i alpha} and the complex potential
    //     w = conj(V) zeta + V R^2 / zeta - i g log(zeta / R),  g = Gamma / 2 pi,
    // whose derivative is the kernel's u - iv. The plot point Z = z e^{-i alpha}
    // has the same w, and dw/dZ = Vx - i Vy in plot axes.
    double qr, qi, F, E, rootW;
    const long long c2 = static_cast<long long>(a) * a - static_cast<long long>(b) * b;
    zOverRoot(xi, eta, static_cast<double>(c2), qr, qi, F, E, rootW);
    const Complex zeta = (Complex(xi, eta) + rootW * Complex(F, E)) / 2.0;
    const double R = (a + b) / 2.0;
    const Complex V = std::polar(field.speed, field.alpha);
    const Complex w = std::conj(V) * zeta + V * (R * R) / zeta;
    const double g = field.circulation / (2 * Pi);
    // On |zeta| = R the stream's part is real and log|zeta / R| is 0: psi is 0 on the body.
    p.psi = w.imag() - (g != 0 ? g * std::log(std::abs(zeta) / R) : 0);
    if (field.circulation == 0) {
        // zeta(-z) = -zeta(z) on the kernel's branch: the potential is odd as it stands.
        p.hasPhi = true;
        p.phi = w.real();
    }
    return p;
}

SphereFieldPoint sphereFieldAt(double x, double y, int radiusPx, int speedPosition, int fluid, double diameterMm)
{
    SphereFieldPoint p;
    if (x * x + y * y <= static_cast<double>(radiusPx) * radiusPx)
        return p;
    const FlowReadout r = sphereReadout(x, y, radiusPx, speedPosition, fluid, diameterMm);
    if (r.inBody || !r.hasPressure)
        return p;
    p.outside = true;
    p.vx = r.vx;
    p.vy = r.vy;
    p.speed = r.speed;
    p.pressure = r.pressure;
    return p;
}

double stokesStreamFunction(double x, double y, double radius, double speed)
{
    const double r = std::sqrt(x * x + y * y);
    if (!(r > 0))
        return 0;
    const double q = radius / r;
    return 0.5 * speed * y * y * (1 - 1.5 * q + 0.5 * q * q * q);
}

namespace {

void append(std::string& line, double v)
{
    line += ',';
    line += formatReal(v);
}

} // namespace

std::string ellipseFieldCsv(const EllipseField& field, int nx, int ny)
{
    std::string text = "x,y,vx,vy,speed,cp,psi,phi\n";
    for (int j = 0; j < ny; ++j) {
        const double y = fieldGridY(j, ny);
        for (int i = 0; i < nx; ++i) {
            const double x = fieldGridX(i, nx);
            const EllipseFieldPoint p = ellipseFieldAt(field, x, y);
            if (!p.outside)
                continue;
            text += formatReal(x);
            for (double v : {y, p.vx, p.vy, p.speed, p.cp, p.psi})
                append(text, v);
            text += ',';
            if (p.hasPhi)
                text += formatReal(p.phi);
            text += '\n';
        }
    }
    return text;
}

std::string sphereFieldCsv(int radiusPx, int speedPosition, int fluid, double diameterMm, int nx, int ny)
{
    std::string text = "x,y,vx,vy,speed,p\n";
    for (int j = 0; j < ny; ++j) {
        const double y = fieldGridY(j, ny);
        for (int i = 0; i < nx; ++i) {
            const double x = fieldGridX(i, nx);
            const SphereFieldPoint p = sphereFieldAt(x, y, radiusPx, speedPosition, fluid, diameterMm);
            if (!p.outside)
                continue;
            text += formatReal(x);
            for (double v : {y, p.vx, p.vy, p.speed, p.pressure})
                append(text, v);
            text += '\n';
        }
    }
    return text;
}

} // namespace vortan
