#pragma once
// The panel method: linear-strength vortex panels on the outline with the
// Kutta condition (gamma at the trailing edge's two ends sums to zero), the
// normal velocity zero at each panel's midpoint. An open trailing edge is
// closed by a source panel, solid like the rest. The matrix does not depend
// on alpha: it is factorised once and two solutions (stream along x and
// along y) give every angle.

#include "airfoil/exact.h"
#include "airfoil/shape.h"

#include <memory>
#include <vector>

namespace vortan::airfoil {

constexpr int MinPanels = 20;
constexpr int MaxPanels = 400;
constexpr int DefaultPanels = 160;

class PanelMethod;
using PanelMethodPtr = std::shared_ptr<const PanelMethod>;

// The flow at one angle of attack.
class PanelFlow {
public:
    double alpha() const { return alpha_; }  // radians
    double circulation() const { return gamma_; }
    double cl() const;
    double cm() const { return cm_; }
    // u + i v at z (body frame): the stream and every panel's influence; false inside the body.
    bool velocity(Complex z, Complex& v) const;
    // Cp at the control points, from the trailing edge over the upper surface
    // and back along the lower, in the chord frame (the closing panel left out).
    std::vector<CpSample> surfaceCp() const;
    // The nodes' vortex strengths gamma_0 .. gamma_N (gamma_0 + gamma_N = 0).
    const std::vector<double>& strengths() const { return g_; }
    const PanelMethod& method() const { return *method_; }

private:
    friend class PanelMethod;
    PanelMethodPtr method_;
    Complex stream_;         // unit, body frame
    std::vector<double> g_;  // node strengths
    double sigma_ = 0;       // the closing panel's source
    std::vector<double> vt_; // tangential speed at the control points
    double alpha_ = 0, gamma_ = 0, cm_ = 0;
    // Far from the body the panels' field is a Laurent series about the
    // outline's centre: sum c_k / (z - centre)^(k + 1), for |z - centre|^2 > farReach2_.
    std::vector<Complex> far_;
    Complex centre_;
    double farReach2_ = 0;
};

class PanelMethod : public std::enable_shared_from_this<PanelMethod> {
public:
    // `panels` on the airfoil (MinPanels .. MaxPanels; callers check), from
    // the shape's outline at t = j / panels: cosine-spaced for NACA sections
    // and files, even in the circle's angle for the conformal shapes.
    static PanelMethodPtr make(ShapePtr shape, int panels);

    const Shape& shape() const { return *shape_; }
    int panels() const { return n_; }
    const std::vector<Complex>& nodes() const { return nodes_; }
    // alpha from the x axis (conformal shapes) or from the chord (the others).
    // `field` off: cl, cm and Cp only (a polar), velocity() then sums every
    // panel wherever it is asked.
    PanelFlow solve(double alphaDegrees, bool field = true) const;
    // The stream's direction in the body's frame at alpha (radians).
    Complex streamDirection(double alpha) const;
    // Inside the closed outline (the closing panel included).
    bool inside(Complex z) const;

private:
    friend class PanelFlow;
    void build();
    // Panel j's own axes at z (x along it from its start) and the angle and log
    // ratio its ends subtend there; on the panel itself, its outer side.
    void panelAngles(int j, Complex z, bool self, double& x, double& y, double& dt, double& lr) const;
    // Velocity at z from a unit strength: the vortex at the panel's start (va)
    // and end (vb); `self` puts z on the panel's outer side.
    void vortexInfluence(int j, Complex z, bool self, Complex& va, Complex& vb) const;
    Complex sourceInfluence(Complex z, bool self) const;
    void farField(PanelFlow& flow) const;

    ShapePtr shape_;
    int n_ = 0;
    bool gap_ = false;
    std::vector<Complex> nodes_;  // n + 1
    std::vector<Complex> start_, tangent_, mid_;
    std::vector<double> length_;
    // Solutions for the stream along x and along y, and their tangential speeds.
    std::vector<double> gx_, gy_, vtx_, vty_;
    double sigmaX_ = 0, sigmaY_ = 0;
};

} // namespace vortan::airfoil
