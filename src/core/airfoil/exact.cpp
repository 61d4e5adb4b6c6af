#include "airfoil/exact.h"

#include <cmath>

namespace vortan::airfoil {

namespace {
constexpr double Pi = 3.14159265358979323846;
inline double cross(Complex a, Complex b) { return a.real() * b.imag() - a.imag() * b.real(); }
} // namespace

ExactFlow::ExactFlow(ShapePtr shape, double alphaDegrees) : shape_(std::move(shape))
{
    const Shape& s = *shape_;
    alpha_ = alphaDegrees * Pi / 180;
    eia_ = std::polar(1.0, alpha_);
    const double R = s.radius();
    const Complex mu = s.mu();
    gamma_ = -4 * Pi * R * std::sin(alpha_ - s.thetaTe());
    // The stagnation points' product (zeta1 - mu)(zeta2 - mu) = -R^2 e^{2 i alpha}, zeta1 = 1.
    zeta2_ = mu - R * R * eia_ * eia_ / (1.0 - mu);

    // Blasius: with dW/dzeta = A0 + A1/zeta + A2/zeta^2 + ... and
    // z = zeta + b1/zeta + ..., the loop integrals of w^2 dz and z w^2 dz are
    // 2 pi i (2 A0 A1) and 2 pi i (A1^2 + 2 A0 A2 + 2 b1 A0^2).
    const Complex i(0, 1);
    const Complex A0 = std::conj(eia_), A1 = -i * gamma_ / (2 * Pi), A2 = A1 * mu - R * R * eia_;
    const Complex forceConj = i / 2.0 * (2 * Pi * i) * (2.0 * A0 * A1);  // X - i Y
    force_ = std::conj(forceConj);
    const Complex loop = 2 * Pi * i * (A1 * A1 + 2.0 * A0 * A2 + 2 * s.mapB1() * A0 * A0);
    const double m0 = -0.5 * loop.real();  // counter-clockwise, about z = 0
    const Complex quarter = s.leadingEdge() + 0.25 * (s.trailingEdge() - s.leadingEdge());
    const double mq = m0 - cross(quarter, force_);
    const double c = s.chord();
    cm_ = -2 * mq / (c * c);  // nose up is clockwise
}

Complex ExactFlow::circleVelocity(Complex zeta) const
{
    const Complex d = zeta - shape_->mu();
    const double R = shape_->radius();
    const Complex w = std::conj(eia_) - R * R * eia_ / (d * d) - Complex(0, 1) * gamma_ / (2 * Pi * d);
    return std::conj(w);
}

Complex ExactFlow::velocityAtZeta(Complex zeta) const
{
    Complex unused;
    return velocityAtZeta(zeta, unused);
}

Complex ExactFlow::velocityAtZeta(Complex zeta, Complex& fp) const
{
    const Shape& s = *shape_;
    const Complex d = zeta - s.mu();
    // dW/dzeta = e^{-i alpha} (zeta - 1)(zeta - zeta2) / (zeta - mu)^2; (zeta - 1)/f' in closed form.
    Complex g;
    const double n = s.exponent();
    const Complex zp = zeta + 1.0;
    if (n == 2) {
        g = divide(zeta * zeta, zp);
        fp = 1.0 - divide(1.0, zeta * zeta);
    } else {
        const Complex s1 = divide(zeta - 1.0, zp);
        Complex r = 0, pw = 0, rs = 0;
        if (s1 != 0.0) {
            // s^n by its real parts: the library's complex log and exp mend
            // infinities at every call, and the tracer calls this at every stage.
            const double a = n * std::atan2(s1.imag(), s1.real());
            r = std::polar(std::exp(0.5 * n * std::log(std::norm(s1))), a);
            if (r != 0.0) {
                pw = divide(s1 * s1, r);  // s^(2 - n)
                rs = divide(r, s1);       // s^(n - 1)
            }
        }
        const Complex q = (1.0 - r) * (1.0 - r);
        g = q * zp * zp * zp * pw / (4 * n * n);
        fp = divide(4 * n * n * rs, q * zp * zp);
    }
    const Complex w = divide(std::conj(eia_) * (zeta - zeta2_), d * d) * g;
    return std::conj(w);
}

bool ExactFlow::velocity(Complex z, Complex& v) const
{
    Complex zeta;
    if (!shape_->inverseMap(z, zeta)) {
        v = 0;
        return false;
    }
    v = velocityAtZeta(zeta);
    return true;
}

std::vector<CpSample> ExactFlow::surfaceCp(int points) const
{
    const Shape& s = *shape_;
    std::vector<CpSample> out;
    if (points < 1)
        return out;
    out.reserve(points);
    for (int k = 0; k < points; ++k) {
        const double theta = s.thetaTe() + 2 * Pi * k / points;
        const Complex zeta = k == 0 ? Complex(1) : s.mu() + std::polar(s.radius(), theta);
        const Complex z = k == 0 ? s.trailingEdge() : s.map(zeta);
        const Point p = s.toChordFrame(z);
        out.push_back({p.x, p.y, 1 - std::norm(velocityAtZeta(zeta))});
    }
    return out;
}

} // namespace vortan::airfoil
