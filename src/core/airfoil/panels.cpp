#include "airfoil/panels.h"

#include <Eigen/Dense>

#include <algorithm>
#include <cmath>

namespace vortan::airfoil {

namespace {
constexpr double Pi = 3.14159265358979323846;
inline double dot(Complex a, Complex b) { return a.real() * b.real() + a.imag() * b.imag(); }
inline double cross(Complex a, Complex b) { return a.real() * b.imag() - a.imag() * b.real(); }
} // namespace

PanelMethodPtr PanelMethod::make(ShapePtr shape, int panels)
{
    auto m = std::shared_ptr<PanelMethod>(new PanelMethod());
    m->shape_ = std::move(shape);
    m->n_ = panels;
    m->build();
    return m;
}

Complex PanelMethod::streamDirection(double alpha) const
{
    const Complex base = shape_->conformal() ? Complex(1) : shape_->chordDirection();
    return base * std::polar(1.0, alpha);
}

void PanelMethod::panelAngles(int j, Complex z, bool self, double& x, double& y, double& dt, double& lr) const
{
    const double L = length_[j];
    const Complex d = (z - start_[j]) * std::conj(tangent_[j]);
    x = d.real();
    y = d.imag();
    const double r1 = x * x + y * y, r2 = (x - L) * (x - L) + y * y;
    // theta2 - theta1 in one atan2; on the panel itself, its outer side.
    dt = self ? -Pi : std::atan2(y * L, x * (x - L) + y * y);
    lr = self ? 0.0 : 0.5 * std::log(r1 / r2);
}

void PanelMethod::vortexInfluence(int j, Complex z, bool self, Complex& va, Complex& vb) const
{
    const double L = length_[j];
    const Complex t = tangent_[j];
    double x, y, dt, lr;
    panelAngles(j, z, self, x, y, dt, lr);
    const double i1u = x * dt - y * lr;
    const double i1v = x * lr - L + y * dt;
    const double k = 1 / (2 * Pi);
    const double ua = -k * (dt - i1u / L), ub = -k * (i1u / L);
    const double wa = k * (lr - i1v / L), wb = k * (i1v / L);
    va = Complex(ua, wa) * t;
    vb = Complex(ub, wb) * t;
}

Complex PanelMethod::sourceInfluence(Complex z, bool self) const
{
    const int j = n_;  // the closing panel
    double x, y, dt, lr;
    panelAngles(j, z, self, x, y, dt, lr);
    return Complex(lr, dt) * tangent_[j] / (2 * Pi);
}

void PanelMethod::build()
{
    const int n = n_;
    nodes_.resize(n + 1);
    for (int j = 0; j <= n; ++j)
        nodes_[j] = shape_->point(j, n);
    gap_ = shape_->openTrailingEdge() && nodes_[n] != nodes_[0];
    if (!gap_)
        nodes_[n] = nodes_[0];
    const int panels = n + (gap_ ? 1 : 0);
    start_.resize(panels);
    tangent_.resize(panels);
    mid_.resize(panels);
    length_.resize(panels);
    for (int j = 0; j < panels; ++j) {
        const Complex a = nodes_[j], b = j < n ? nodes_[j + 1] : nodes_[0];
        start_[j] = a;
        length_[j] = std::abs(b - a);
        tangent_[j] = (b - a) / length_[j];
        mid_[j] = (a + b) / 2.0;
    }
    const bool cusp = shape_->kind() == ShapeKind::Joukowski;
    // Unknowns: gamma_0 .. gamma_n, then the closing panel's source.
    const int size = n + 1 + (gap_ ? 1 : 0);
    // Kept from one build to the next: a new matrix of this size is fresh
    // pages that the system maps in one by one, which cost as much as the solve.
    thread_local Eigen::MatrixXd A, T;
    A.setZero(size, size);
    T.setZero(n, size);  // tangential speeds at the control points
    Eigen::MatrixXd rhs = Eigen::MatrixXd::Zero(size, 2);
    auto row = [&](int i, int r, bool tangential) {
        const Complex c = mid_[i];
        const Complex normal = tangent_[i] * Complex(0, -1);
        for (int j = 0; j < n; ++j) {
            Complex va, vb;
            vortexInfluence(j, c, i == j, va, vb);
            A(r, j) += dot(va, normal);
            A(r, j + 1) += dot(vb, normal);
            if (tangential) {
                T(i, j) += dot(va, tangent_[i]);
                T(i, j + 1) += dot(vb, tangent_[i]);
            }
        }
        if (gap_) {
            const Complex vs = sourceInfluence(c, i == n);
            A(r, n + 1) = dot(vs, normal);
            if (tangential)
                T(i, n + 1) = dot(vs, tangent_[i]);
        }
        rhs(r, 0) = -normal.real();
        rhs(r, 1) = -normal.imag();
    };
    for (int i = 0; i < n; ++i)
        row(i, i, true);
    A(n, 0) = 1;  // Kutta
    A(n, n) = 1;
    if (cusp) {
        // At a cusp the two last panels lie almost on each other, and equal and
        // opposite strengths at their ends hardly move the flow: the matrix is
        // nearly singular in them. Their ends take the surfaces' strengths
        // carried on straight instead of their control points' conditions.
        for (int r : {0, n - 1}) {
            A.row(r).setZero();
            rhs.row(r).setZero();
        }
        A(0, 0) = 1;
        A(0, 1) = -2;
        A(0, 2) = 1;
        A(n - 1, n) = 1;
        A(n - 1, n - 1) = -2;
        A(n - 1, n - 2) = 1;
    }
    if (gap_)
        row(n, n + 1, false);
    const Eigen::PartialPivLU<Eigen::Ref<Eigen::MatrixXd>> lu(A);  // in place
    const Eigen::MatrixXd g = lu.solve(rhs);
    Eigen::MatrixXd vt(n, 2);
    vt.col(0).noalias() = T * g.col(0);
    vt.col(1).noalias() = T * g.col(1);
    gx_.resize(n + 1);
    gy_.resize(n + 1);
    for (int j = 0; j <= n; ++j) {
        gx_[j] = g(j, 0);
        gy_[j] = g(j, 1);
    }
    sigmaX_ = gap_ ? g(n + 1, 0) : 0;
    sigmaY_ = gap_ ? g(n + 1, 1) : 0;
    vtx_.resize(n);
    vty_.resize(n);
    for (int i = 0; i < n; ++i) {
        vtx_[i] = vt(i, 0) + tangent_[i].real();
        vty_[i] = vt(i, 1) + tangent_[i].imag();
    }
}

PanelFlow PanelMethod::solve(double alphaDegrees, bool field) const
{
    PanelFlow f;
    f.method_ = shared_from_this();
    f.alpha_ = alphaDegrees * Pi / 180;
    f.stream_ = streamDirection(f.alpha_);
    const double sx = f.stream_.real(), sy = f.stream_.imag();
    const int n = n_;
    f.g_.resize(n + 1);
    for (int j = 0; j <= n; ++j)
        f.g_[j] = sx * gx_[j] + sy * gy_[j];
    f.sigma_ = sx * sigmaX_ + sy * sigmaY_;
    f.vt_.resize(n);
    double gamma = 0, moment = 0;
    const Shape& s = *shape_;
    const Complex quarter = s.leadingEdge() + 0.25 * (s.trailingEdge() - s.leadingEdge());
    for (int i = 0; i < n; ++i) {
        f.vt_[i] = sx * vtx_[i] + sy * vty_[i];
        gamma += length_[i] * (f.g_[i] + f.g_[i + 1]) / 2;
        const double cp = 1 - f.vt_[i] * f.vt_[i];
        const Complex normal = tangent_[i] * Complex(0, -1);
        moment += cross(mid_[i] - quarter, -cp * length_[i] * normal);
    }
    f.gamma_ = gamma;
    if (field)
        farField(f);
    const double c = s.chord();
    f.cm_ = -moment / (c * c);  // moment in units of rho V^2 / 2; nose up is clockwise
    return f;
}

void PanelMethod::farField(PanelFlow& f) const
{
    // a_k = integral of gamma (z - centre)^k ds along each straight panel,
    // in closed form for the linear strength: with Q = z - centre = qa + t s,
    // int Q^k ds = (Qb^(k+1) - Qa^(k+1)) / ((k+1) t) and
    // int s Q^k ds = ((Qb^(k+2) - Qa^(k+2)) / ((k+2) t) - qa int Q^k ds) / t.
    constexpr int Terms = 48;
    const int n = n_;
    const Complex centre = (shape_->leadingEdge() + shape_->trailingEdge()) / 2.0;
    double reach = 0;
    for (const Complex& z : nodes_)
        reach = std::max(reach, std::norm(z - centre));
    f.centre_ = centre;
    f.farReach2_ = 2.25 * reach;  // 1.5 times the outline's reach: terms fall as (2/3)^k
    std::vector<Complex> a(Terms, 0.0);
    const int panels = n + (gap_ ? 1 : 0);
    for (int j = 0; j < panels; ++j) {
        const Complex t = tangent_[j];
        const double L = length_[j];
        const Complex qa = start_[j] - centre, qb = qa + L * t;
        // Strength at the start and its slope along the panel (the source's is constant).
        const bool source = j == n;
        const double ga = source ? f.sigma_ : f.g_[j];
        const double slope = source ? 0.0 : (f.g_[j + 1] - f.g_[j]) / L;
        Complex pa = qa, pb = qb;                // Q^(k+1)
        Complex pa2 = qa * qa, pb2 = qb * qb;    // Q^(k+2)
        const Complex it = std::conj(t);  // 1 / t, t being a unit
        for (int k = 0; k < Terms; ++k) {
            const Complex i0 = (pb - pa) * it / double(k + 1);
            const Complex i1 = ((pb2 - pa2) * it / double(k + 2) - qa * i0) * it;
            const Complex m = ga * i0 + slope * i1;
            // A vortex sheet's w is -i/(2 pi) m / Q^(k+1); a source's +1/(2 pi).
            a[k] += source ? m : Complex(0, -1) * m;
            pa = pa2;
            pb = pb2;
            pa2 *= qa;
            pb2 *= qb;
        }
    }
    for (Complex& c : a)
        c /= 2 * Pi;
    f.far_ = std::move(a);
}

bool PanelMethod::inside(Complex z) const
{
    // Crossings of a ray to the right with the closed polygon.
    bool in = false;
    const int n = n_;
    for (int j = 0; j < n + (gap_ ? 1 : 0); ++j) {
        const Complex a = nodes_[j], b = j < n ? nodes_[j + 1] : nodes_[0];
        if ((a.imag() > z.imag()) != (b.imag() > z.imag())) {
            const double x = a.real() + (z.imag() - a.imag()) / (b.imag() - a.imag()) * (b.real() - a.real());
            if (z.real() < x)
                in = !in;
        }
    }
    return in;
}

double PanelFlow::cl() const { return -2 * gamma_ / method_->shape().chord(); }

bool PanelFlow::velocity(Complex z, Complex& v) const
{
    const PanelMethod& m = *method_;
    v = 0;
    const Complex d = z - centre_;
    if (std::norm(d) > farReach2_ && !far_.empty()) {
        // w = sum c_k u^(k+1), u = 1 / (z - centre), by Horner's rule.
        const Complex u = 1.0 / d;
        Complex w = 0;
        for (std::size_t k = far_.size(); k-- > 0;)
            w = (w + far_[k]) * u;
        v = stream_ + std::conj(w);
        return std::isfinite(v.real()) && std::isfinite(v.imag());
    }
    if (m.inside(z))
        return false;
    Complex sum = stream_;
    const int n = m.n_;
    for (int j = 0; j < n; ++j) {
        const Complex d = z - m.start_[j];
        const double L = m.length_[j];
        // On a node the panels' logarithms have no value: a point of the outline itself.
        if (std::norm(d) < 1e-24 * L * L || std::norm(z - m.nodes_[j + 1]) < 1e-24 * L * L)
            return false;
        Complex va, vb;
        m.vortexInfluence(j, z, false, va, vb);
        sum += g_[j] * va + g_[j + 1] * vb;
    }
    if (m.gap_)
        sum += sigma_ * m.sourceInfluence(z, false);
    v = sum;
    return std::isfinite(v.real()) && std::isfinite(v.imag());
}

std::vector<CpSample> PanelFlow::surfaceCp() const
{
    const PanelMethod& m = *method_;
    std::vector<CpSample> out;
    out.reserve(m.n_);
    for (int i = 0; i < m.n_; ++i) {
        const Point p = m.shape().toChordFrame(m.mid_[i]);
        out.push_back({p.x, p.y, 1 - vt_[i] * vt_[i]});
    }
    return out;
}

} // namespace vortan::airfoil
