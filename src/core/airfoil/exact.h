#pragma once
// The exact flow past a conformal shape: the flow past the circle with the
// Kutta circulation (rear stagnation point at zeta = 1), carried over by the
// map. V = 1; alpha from the x axis; Gamma counter-clockwise positive.

#include "airfoil/shape.h"

namespace vortan::airfoil {

struct CpSample {
    double x = 0, y = 0;  // chord frame
    double cp = 0;
};

class ExactFlow {
public:
    // `shape` must be conformal (AirfoilFlow refuses the others).
    ExactFlow(ShapePtr shape, double alphaDegrees);

    const Shape& shape() const { return *shape_; }
    double alpha() const { return alpha_; }  // radians
    // -4 pi R sin(alpha - thetaTe): the Kutta circulation.
    double circulation() const { return gamma_; }
    double cl() const { return -2 * gamma_ / shape_->chord(); }
    // About the quarter chord, nose up positive (Blasius' theorem, closed form).
    double cm() const { return cm_; }
    // The force on the body per unit span (rho = 1, V = 1), from Blasius' theorem.
    Complex force() const { return force_; }

    // u + i v at z, in the body's frame; false inside the body.
    bool velocity(Complex z, Complex& v) const;
    // u + i v at the image of zeta (on or outside the circle), a closed form
    // with no 0/0 at the trailing edge.
    Complex velocityAtZeta(Complex zeta) const;
    // The same with the map's derivative dz/dzeta there, from the same powers
    // (the tracer steps in the circle plane).
    Complex velocityAtZeta(Complex zeta, Complex& mapDerivative) const;
    // The flow past the circle itself, u + i v in the circle plane.
    Complex circleVelocity(Complex zeta) const;
    // The second stagnation point on the circle (the first is zeta = 1).
    Complex frontStagnation() const { return zeta2_; }

    // Cp at zeta = mu + R exp(i theta_k), theta_k = thetaTe + 2 pi k / N,
    // k = 0 .. N - 1, in the chord frame: the upper surface first.
    std::vector<CpSample> surfaceCp(int points) const;

private:
    ShapePtr shape_;
    double alpha_ = 0, gamma_ = 0, cm_ = 0;
    Complex eia_, zeta2_, force_;
};

} // namespace vortan::airfoil
