#pragma once
// The ideal flow past an elliptic cylinder: the one kernel that the ellipse
// plot, the probes, both pressure drawings and both cylinder animations share.
//
// The ellipse has semi-axis a along x and b along y ("ellipse axes"). Its
// complex potential in a stream V = U e^{i alpha} is
//     chi(z) = 1/2 conj(V) (z + sqrt(z^2 - c^2)) + 1/2 (a + b)^2 / c^2 V (z - sqrt(z^2 - c^2))
// with the signed c^2 = a^2 - b^2: for b > a the foci lie on the y axis and
// the same formula is the flow past the tall ellipse (the Joukowski map of the
// circle of radius a + b gives semi-axes a and b for either sign of c^2).
// The functions here are inline and branch-free so that loops over many
// streamlines at once vectorise.

#include <cmath>

namespace vortan {

struct EllipseCoefficients {
    double c2;  // a^2 - b^2, signed; 0 for a circle
    double G;   // (t + 1) / 2 with t = (a + b)^2 / c^2
    double H;   // (1 - t) / 2
};

// Only for a != b; a circle has no focal constant and takes its own flow.
inline EllipseCoefficients ellipseCoefficients(int a, int b)
{
    const long long c2 = static_cast<long long>(a) * a - static_cast<long long>(b) * b;
    const double t = static_cast<double>(a + b) * (a + b) / static_cast<double>(c2);
    return {static_cast<double>(c2), (t + 1) / 2, (1 - t) / 2};
}

// q = z / sqrt(z^2 - c^2) at z = x + iy, on the branch of the root that
// behaves like z far away (real part with the sign of x, imaginary part with
// the sign of y). The root itself is rootW (F + iE). Needs W = |z^2 - c^2| > 0,
// that is z not a focus; returns W.
inline double zOverRoot(double x, double y, double c2, double& qr, double& qi, double& F, double& E,
                        double& rootW)
{
    const double R = x * x - y * y - c2;
    const double I = 2 * x * y;
    const double W = std::sqrt(R * R + I * I);
    F = std::sqrt((1 + R / W) / 2);
    E = std::sqrt((1 - R / W) / 2);
    F = x < 0 ? -F : F;
    E = y < 0 ? -E : E;
    rootW = std::sqrt(W);
    qr = (x * F + y * E) / rootW;
    qi = (y * F - x * E) / rootW;
    return W;
}

inline double zOverRoot(double x, double y, double c2, double& qr, double& qi)
{
    double F, E, rootW;
    return zOverRoot(x, y, c2, qr, qi, F, E, rootW);
}

// The circulation: a point vortex of strength Gamma = 2 pi g (counter-clockwise
// positive) at the centre of the circle that z = zeta + c^2 / (4 zeta) maps
// onto the ellipse. Its potential -i g log(zeta) gives u - iv = -i g / sqrt(z^2 - c^2),
// added here to the velocity of the stream past the ellipse; F, E and rootW
// are zOverRoot's.
inline void addEllipseVortex(double g, double F, double E, double rootW, double& u, double& v)
{
    const double k = g / rootW;
    u = u - k * E;
    v = v + k * F;
}

// The same for the circle (c = 0): u - iv = -i g / z. Needs z != 0.
inline void addCircleVortex(double g, double x, double y, double& u, double& v)
{
    const double k = g / (x * x + y * y);
    u = u - k * y;
    v = v + k * x;
}

// Velocity (u, v) in ellipse axes from q, for the stream (Ux, Uy):
// u - iv = 1/2 conj(V) (1 + q) + 1/2 t V (1 - q).
inline void ellipseVelocityFromQ(double Ux, double Uy, double G, double H, double qr, double qi,
                                 double& u, double& v)
{
    u = Ux * G + Ux * H * qr + Uy * G * qi;
    v = Uy * H + Uy * G * qr - Ux * H * qi;
}

// Velocity in ellipse axes of the flow past the circle of radius a:
// u - iv = conj(V) - V a^2 / z^2. Needs z != 0.
inline void circleVelocity(double Ux, double Uy, double a2, double x, double y, double& u, double& v)
{
    const double P = x * x - y * y;
    const double Q = 2 * x * y;
    const double M = P * P + Q * Q;
    u = Ux - a2 * (Ux * P + Uy * Q) / M;
    v = Uy + a2 * (Uy * P - Ux * Q) / M;
}

// The angle of attack in radians: degrees / 57.3, as the course's program has it.
inline double attackRadians(int degrees) { return degrees / 57.3; }

// What EllipseVelocity needs to know; handed in by the caller.
struct EllipseField {
    int a = 200;           // semi-axis along x of the ellipse axes
    int b = 100;           // semi-axis along y
    double alpha = 0;      // angle of attack, radians
    double speed = 5;      // speed at infinity
    double circulation = 0;  // Gamma for this speed, counter-clockwise positive
};

// Velocity of the flow past the ellipse at the point (x, y) of the ellipse
// axes, turned into the stream axes (Vx along the stream, Vy to its left).
// Returns false, leaving Vx and Vy at 0, where the field is undefined: at a
// focus, or at the centre of a circle.
bool EllipseVelocity(const EllipseField& field, double x, double y, double& Vx, double& Vy);

} // namespace vortan
