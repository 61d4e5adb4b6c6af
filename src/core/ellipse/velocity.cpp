#include "ellipse/kernel.h"

namespace vortan {

bool EllipseVelocity(const EllipseField& field, double x, double y, double& Vx, double& Vy)
{
    Vx = Vy = 0;
    const double ca = std::cos(field.alpha), sa = std::sin(field.alpha);
    const double Ux = field.speed * ca, Uy = field.speed * sa;
    double u, v;
    if (field.a == field.b) {
        // The denominator itself is tested: it can vanish (underflow) a hair
        // away from the centre too.
        const double P = x * x - y * y, Q = 2 * x * y;
        if (P * P + Q * Q == 0)
            return false;
        circleVelocity(Ux, Uy, static_cast<double>(field.a) * field.a, x, y, u, v);
    } else {
        const EllipseCoefficients k = ellipseCoefficients(field.a, field.b);
        // |z^2 - c^2| is 0 at a focus (or rounds to 0 a hair away from one).
        const double R = x * x - y * y - k.c2, I = 2 * x * y;
        if (R * R + I * I == 0)
            return false;
        double qr, qi;
        zOverRoot(x, y, k.c2, qr, qi);
        ellipseVelocityFromQ(Ux, Uy, k.G, k.H, qr, qi, u, v);
    }
    Vx = u * ca + v * sa;
    Vy = -u * sa + v * ca;
    return true;
}

} // namespace vortan
