#include "ellipse/kernel.h"

namespace vortan {

bool EllipseVelocity(const EllipseField& field, double x, double y, double& Vx, double& Vy)
{
    Vx = Vy = 0;
    const double ca = std::cos(field.alpha), sa = std::sin(field.alpha);
    const double Ux = field.speed * ca, Uy = field.speed * sa;
    // The vortex term of the stream's own speed: -i g / sqrt(z^2 - c^2), g = Gamma / (2 pi).
    const double g = field.circulation / (2 * 3.14159265358979323846);
    double u, v;
    if (field.a == field.b) {
        // The denominator itself is tested: it can vanish (underflow) a hair
        // away from the centre too.
        const double P = x * x - y * y, Q = 2 * x * y;
        if (P * P + Q * Q == 0)
            return false;
        circleVelocity(Ux, Uy, static_cast<double>(field.a) * field.a, x, y, u, v);
        if (g != 0)
            addCircleVortex(g, x, y, u, v);
    } else {
        const EllipseCoefficients k = ellipseCoefficients(field.a, field.b);
        // |z^2 - c^2| is 0 at a focus (or rounds to 0 a hair away from one).
        const double R = x * x - y * y - k.c2, I = 2 * x * y;
        if (R * R + I * I == 0)
            return false;
        double qr, qi, F, E, rootW;
        zOverRoot(x, y, k.c2, qr, qi, F, E, rootW);
        ellipseVelocityFromQ(Ux, Uy, k.G, k.H, qr, qi, u, v);
        if (g != 0)
            addEllipseVortex(g, F, E, rootW, u, v);
    }
    Vx = u * ca + v * sa;
    Vy = -u * sa + v * ca;
    return true;
}

} // namespace vortan
