/*
 * Builds airfoil sections from a circle, NACA digits or a file's points, and gives each as an
 * outline with t running from 0 at the trailing edge over the upper surface and back along the
 * lower to 1. Each factory checks its input, returns an Error with a null shape on refusal, and
 * otherwise fills the shape's parameters and calls finish(). That call measures the outline for
 * the trailing edge, leading edge and chord, so what halfPoint() reads for the kind must be set
 * before it. point() folds t onto halfPoint(), which holds the geometry; map() and inverseMap()
 * link the circle's plane with the section's.
 */
#include "airfoil/shape.h"

#include "airfoil/text.h"

#include <algorithm>
#include <cmath>

namespace vortan::airfoil {

namespace {

constexpr double Pi = 3.14159265358979323846;

Error refusal(const char* key, std::string message)
{
    Error e;
    e.key = key;
    e.message = std::move(message);
    return e;
}

ShapeResult refused(const char* key, std::string message) { return {nullptr, refusal(key, std::move(message))}; }

// Golden-section search for the largest f on [a, b].
template <class F>
double maximise(F f, double a, double b)
{
    // The ratio satisfies g * g = 1 - g, so one inner point of the old bracket is an inner point
    // of the new one and each step costs a single call of f. f should have one peak on [a, b];
    // with more, any of them may be found.
    const double g = 0.6180339887498949;
    double c = b - g * (b - a), d = a + g * (b - a);
    double fc = f(c), fd = f(d);
    // 80 steps shrink the bracket by about 2e-17, so the count ends the loop even where rounding
    // keeps b - a above the limit.
    for (int i = 0; i < 80 && b - a > 1e-15; ++i) {
        if (fc > fd) {
            b = d;
            d = c;
            fd = fc;
            c = b - g * (b - a);
            fc = f(c);
        } else {
            a = c;
            c = d;
            fc = fd;
            d = a + g * (b - a);
            fd = f(d);
        }
    }
    return fc > fd ? c : d;
}

// The principal square root without the library's care for infinities (none come here).
Complex squareRoot(Complex w)
{
    const double a = w.real(), b = w.imag();
    const double r = std::sqrt(a * a + b * b);
    // t would be zero below and the division 0 / 0.
    if (r == 0)
        return 0;
    // Adding |a| to r avoids the cancellation of r - |a|; the other part follows from b / (2 t).
    // For -3 + 4i: r = 5, t = 2, and the root is 1 + 2i.
    const double t = std::sqrt((r + std::fabs(a)) / 2);
    if (a >= 0)
        return Complex(t, b / (2 * t));
    return Complex(std::fabs(b) / (2 * t), b < 0 ? -t : t);
}

// Natural cubic spline's second derivatives through (u, v).
std::vector<double> splineSecond(const std::vector<double>& u, const std::vector<double>& v)
{
    // The knots u must increase strictly, since their differences are divisors. The end values of
    // m stay 0, which is what makes the spline natural.
    const std::size_t n = u.size();
    std::vector<double> m(n, 0.0), c(n, 0.0), d(n, 0.0);
    // Tridiagonal system for the interior points (Thomas algorithm).
    for (std::size_t i = 1; i + 1 < n; ++i) {
        const double h0 = u[i] - u[i - 1], h1 = u[i + 1] - u[i];
        const double a = h0 / 6, b = (h0 + h1) / 3, cc = h1 / 6;
        const double r = (v[i + 1] - v[i]) / h1 - (v[i] - v[i - 1]) / h0;
        // At i = 1 the terms in c[0] and d[0] are zero, so the first row needs no case of its own.
        const double den = b - a * c[i - 1];
        c[i] = cc / den;
        d[i] = (r - a * d[i - 1]) / den;
    }
    // The decrement sits in the test, so the body runs from i = n - 2 down to 1 and leaves both
    // ends alone.
    for (std::size_t i = n - 1; i-- > 1;)
        m[i] = d[i] - c[i] * m[i + 1];
    return m;
}

double splineAt(const std::vector<double>& u, const std::vector<double>& v, const std::vector<double>& m, double s)
{
    const std::size_t n = u.size();
    s = std::clamp(s, u.front(), u.back());
    std::size_t i = std::upper_bound(u.begin(), u.end(), s) - u.begin();
    // upper_bound gives n at s = u.back(); the clamp keeps i - 1 and i a valid interval there.
    i = std::clamp<std::size_t>(i, 1, n - 1);
    const double h = u[i] - u[i - 1];
    const double a = (u[i] - s) / h, b = (s - u[i - 1]) / h;
    // a + b = 1, and the cubic terms vanish where either is 1, so the curve passes through the
    // data. With knots 0, 1, 3 and s = 1: i = 2, a = 1, b = 0, and the result is v[1].
    return a * v[i - 1] + b * v[i] + ((a * a * a - a) * m[i - 1] + (b * b * b - b) * m[i]) * h * h / 6;
}

// Conformal shapes: the circle's centre and the trailing-edge angle.
Error checkCircle(double mux, double muy)
{
    // Tested first because a NaN would fail every comparison below and pass as a good centre.
    if (!std::isfinite(mux) || !std::isfinite(muy))
        return refusal("airfoil.mu.number", "the circle's centre must be two finite numbers");
    if (mux >= 0) {
        // |-1 - mu| <= |1 - mu| exactly when mux >= 0: zeta = -1 on the circle
        // (mux = 0, an arc without thickness) or outside it (a map that folds).
        return refusal("airfoil.mu.x",
                       mux == 0 ? "mu_x must be negative: mu_x = 0 puts zeta = -1 on the circle (a bent line "
                                  "without thickness)"
                                : "mu_x must be negative: mu_x > 0 puts zeta = -1 outside the circle (the map "
                                  "folds the flow over itself)");
    }
    if (std::abs(mux) > 10 || std::abs(muy) > 10)
        return refusal("airfoil.mu.range", "the circle's centre must lie within 10 of the origin");
    return {};
}

} // namespace

// Being nested, this may use Shape's non-public constructor, which std::make_shared could not call
// from outside.
struct Shape::Access {
    static std::shared_ptr<Shape> make() { return std::shared_ptr<Shape>(new Shape()); }
};

// The map z = n (1 + r) / (1 - r) with r = ((zeta - 1) / (zeta + 1))^n. For n = 2 it reduces to
// zeta + 1 / zeta, taken directly: zeta = 2 gives r = 1/9 and z = 2.5 either way.
Complex Shape::map(Complex zeta) const
{
    if (n_ == 2)
        return zeta + divide(1.0, zeta);
    const Complex den = zeta + 1.0;
    // r grows without bound as zeta nears -1, and the quotient tends to -n.
    if (den == 0.0)
        return Complex(-n_, 0);
    const Complex s = divide(zeta - 1.0, den);
    // norm(s) is |s| squared, hence the 0.5. The angle's cut, s real and negative, is the segment
    // between zeta = -1 and 1, which lies inside the circle when mu_x < 0, so the flow outside
    // never meets it. s = 0 is set apart because its logarithm is infinite.
    const Complex r = s == 0.0 ? Complex(0)
                               : std::polar(std::exp(0.5 * n_ * std::log(std::norm(s))), n_ * std::atan2(s.imag(), s.real()));
    return divide(n_ * (1.0 + r), 1.0 - r);
}

// A point z has several preimages; the one farthest from the circle's centre is taken, and the
// result is true if it lies on or outside the circle. zeta may have been written even when the
// result is false.
bool Shape::inverseMap(Complex z, Complex& zeta) const
{
    double best = -1;
    auto consider = [&](Complex c) {
        const double d = std::norm(c - mu_);
        if (std::isfinite(d) && d > best) {
            best = d;
            zeta = c;
        }
    };
    if (n_ == 2) {
        // The candidates solve zeta^2 - z zeta + 1 = 0, so their product is 1.
        const Complex root = squareRoot(z * z - 4.0);
        consider((z + root) / 2.0);
        consider((z - root) / 2.0);
    } else {
        const Complex den = z + n_;
        if (den == 0.0)
            return false;
        const Complex r = (z - n_) / den;
        // z = n is the trailing edge, zeta = 1; the logarithm below would be infinite.
        if (r == 0.0) {
            consider(Complex(1));
        } else {
            const double lr = std::log(std::abs(r)), ar = std::arg(r);
            // The n-th root has several branches; only angles in (-pi, pi], the range map() uses,
            // are kept. With n = 1.9 and ar = 3 the angles are -1.73, 1.58 and 4.89, and the last
            // is dropped.
            for (int k = -1; k <= 1; ++k) {
                const double a = (ar + 2 * Pi * k) / n_;
                if (a <= -Pi || a > Pi)
                    continue;
                const Complex s = std::polar(std::exp(lr / n_), a);
                // s = 1 would be zeta at infinity.
                if (s != 1.0)
                    consider((1.0 + s) / (1.0 - s));
            }
        }
    }
    // The slack, about 1e-12 of the radius, lets points of the outline itself pass despite
    // rounding. With no candidate at all best is still -1 and the test fails.
    return best >= radius_ * radius_ * (1 - 2e-12);
}

// One side of the outline: u runs from 0 at the trailing edge to 0.5, where the upper and lower
// sides meet.
Complex Shape::halfPoint(double u, bool lower) const
{
    if (u <= 0) {
        // The ends are returned as stored, free of rounding, so a file's open trailing edge keeps
        // its two separate points.
        if (kind_ == ShapeKind::Coordinates)
            return lower ? Complex(x_.back(), y_.back()) : Complex(x_.front(), y_.front());
        return conformal() ? Complex(n_, 0) : Complex(1, 0);  // zeta = 1; x = 1
    }
    const double side = lower ? -1 : 1;
    switch (kind_) {
    case ShapeKind::Joukowski:
    case ShapeKind::KarmanTrefftz:
        // Starts at zeta = 1 and goes counter-clockwise for the upper side, clockwise for the
        // lower; u = 0.5 is half a turn and the same point for both.
        return map(mu_ + std::polar(radius_, thetaTe_ + side * 2 * Pi * u));
    case ShapeKind::Coordinates: {
        const double U = u_.back();
        // The cosine crowds points at both ends of each side. The upper side runs s from 0 to
        // uLe_, the lower from U back to uLe_; u = 0.25 is halfway. uLe_ must be known for any u
        // above 0.
        const double s = lower ? U - (U - uLe_) * (1 - std::cos(2 * Pi * u)) / 2 : uLe_ * (1 - std::cos(2 * Pi * u)) / 2;
        return Complex(splineAt(u_, x_, x2_, s), splineAt(u_, y_, y2_, s));
    }
    case ShapeKind::Naca: break;
    }
    // x falls from 1 at u = 0 through 0.5 at u = 0.25 to 0 at u = 0.5.
    const double x = (1 + std::cos(2 * Pi * u)) / 2;
    const double sx = std::sqrt(x);
    // The half thickness at x. The coefficients sum to zero at x = 1, which closes the trailing
    // edge. A thickness of 0.12 gives about 0.060 at x = 0.3.
    const double yt =
        5 * thickness_ * (0.2969 * sx - 0.1260 * x - 0.3516 * x * x + 0.2843 * x * x * x - 0.1036 * x * x * x * x);
    double yc = 0, slope = 0;
    // Camber kind 0 matches neither branch and keeps a flat mean line. Here the two parabolas meet
    // at x = p_ with height m_ and slope 0.
    if (camberKind_ == 4) {
        if (x < p_) {
            yc = m_ / (p_ * p_) * (2 * p_ * x - x * x);
            slope = 2 * m_ / (p_ * p_) * (p_ - x);
        } else {
            const double q = (1 - p_) * (1 - p_);
            yc = m_ / q * (1 - 2 * p_ + 2 * p_ * x - x * x);
            slope = 2 * m_ / q * (p_ - x);
        }
    } else if (camberKind_ == 5) {
        // In this kind m_ is the station where the cubic turns into a straight line, not a height.
        // Both pieces give k1 m^3 (1 - m) / 6 there, with equal slopes.
        if (x < m_) {
            yc = k1_ / 6 * (x * x * x - 3 * m_ * x * x + m_ * m_ * (3 - m_) * x);
            slope = k1_ / 6 * (3 * x * x - 6 * m_ * x + m_ * m_ * (3 - m_));
        } else {
            yc = k1_ * m_ * m_ * m_ / 6 * (1 - x);
            slope = -k1_ * m_ * m_ * m_ / 6;
        }
    }
    // Thickness is laid off at right angles to the mean line, so on a slope the point's x moves
    // away from the station x.
    const double h = std::sqrt(1 + slope * slope);
    const double sn = slope / h, cs = 1 / h;
    return Complex(x - side * yt * sn, yc + side * yt * cs);
}

// A t outside 0 .. 1 is clamped to the trailing edge's nearer end.
Complex Shape::point(double t) const
{
    return t <= 0.5 ? halfPoint(std::max(t, 0.0), false) : halfPoint(std::max(1 - t, 0.0), true);
}

// Counting from the nearer end gives mirrored indices the identical u: of 160, j = 40 and j = 120
// both use 0.25. n must be positive.
Complex Shape::point(int j, int n) const
{
    return 2 * j <= n ? halfPoint(double(j) / n, false) : halfPoint(double(n - j) / n, true);
}

// Shifts the leading edge to the origin, and the conjugate turns the chord onto the x axis. Needs
// le_ and chord_ from finish().
Point Shape::toChordFrame(Complex z) const
{
    const Complex w = (z - le_) * std::conj(chordDirection()) / chord_;
    return {w.real(), w.imag()};
}

// The order matters: the leading edge is the outline's farthest point from te_, so te_ comes
// first, and le_ and chord_ follow from tLe_. Calling it again after a parameter changes
// recomputes them all.
void Shape::finish()
{
    const Complex upper = point(0), lower = point(1);
    te_ = (upper + lower) / 2.0;
    gap_ = std::abs(upper - lower);
    if (kind_ == ShapeKind::Coordinates) {
        // The leading edge on the spline itself; the outline's t is spread from it.
        auto dist = [this](double s) {
            return std::abs(Complex(splineAt(u_, x_, x2_, s), splineAt(u_, y_, y2_, s)) - te_);
        };
        const std::size_t n = u_.size();
        // The farthest stored point brackets the peak between its two neighbours for the finer
        // search.
        std::size_t far = 0;
        for (std::size_t i = 0; i < n; ++i)
            if (dist(u_[i]) > dist(u_[far]))
                far = i;
        uLe_ = maximise(dist, u_[far > 0 ? far - 1 : 0], u_[std::min(far + 1, n - 1)]);
        if (dist(u_[far]) >= dist(uLe_) - 1e-14 * dist(uLe_))
            uLe_ = u_[far];  // a point of the file, where the search cannot tell
        // halfPoint() reaches uLe_ at u = 0.5 by construction.
        tLe_ = 0.5;
    } else {
        auto dist = [this](double t) { return std::abs(point(t) - te_); };
        // A coarse scan finds the right peak before the search, which could settle on a lesser
        // one. The ends are left out, so far - 1 and far + 1 stay within 0 .. M.
        constexpr int M = 2048;
        int far = 1;
        for (int i = 1; i < M; ++i)
            if (dist(double(i) / M) > dist(double(far) / M))
                far = i;
        tLe_ = maximise(dist, double(far - 1) / M, double(far + 1) / M);
        // The search finds the flat top only to the square root of the
        // rounding; where the middle of the outline is as far (a symmetric
        // shape), it is the leading edge exactly.
        if (dist(0.5) >= dist(tLe_) - 1e-14 * dist(tLe_))
            tLe_ = 0.5;
    }
    le_ = point(tLe_);
    chord_ = std::abs(le_ - te_);
}

ShapeResult joukowski(double mux, double muy)
{
    const Error e = checkCircle(mux, muy);
    if (e.failed())
        return {nullptr, e};
    auto s = Shape::Access::make();
    s->kind_ = ShapeKind::Joukowski;
    s->mu_ = Complex(mux, muy);
    // This radius puts zeta = 1 on the circle, where the map forms the trailing edge, and thetaTe_
    // is its angle seen from the centre. For mu = -0.1 + 0.1i they are about 1.1045 and -0.0907.
    s->radius_ = std::abs(1.0 - s->mu_);
    s->n_ = 2;
    s->thetaTe_ = std::arg(1.0 - s->mu_);
    s->name_ = "Joukowski (" + formatNumber(mux) + ", " + formatNumber(muy) + ")";
    s->finish();
    return {s, {}};
}

ShapeResult karmanTrefftz(double mux, double muy, double tau)
{
    if (!std::isfinite(tau) || tau < 0 || tau >= 30)
        return refused("airfoil.tau.range", "the trailing-edge angle tau must be at least 0 and less than 30 degrees");
    // Takes over the circle and its checks from the Joukowski shape.
    ShapeResult r = joukowski(mux, muy);
    if (!r.ok())
        return r;
    // The object was created non-const and has no other owner yet, so it may still be changed.
    auto s = std::const_pointer_cast<Shape>(r.shape);
    s->kind_ = ShapeKind::KarmanTrefftz;
    // tau = 9 gives 1.95, and tau = 0 gives 2, the Joukowski map. The outline moves with n_, so
    // finish() has to run again.
    s->n_ = 2 - tau / 180;
    s->name_ = "Karman-Trefftz (" + formatNumber(mux) + ", " + formatNumber(muy) + ", " + formatNumber(tau) + "\u00b0)";
    s->finish();
    return r;
}

ShapeResult naca(const std::string& digits)
{
    const std::string what = "NACA " + digits + ": ";
    if ((digits.size() != 4 && digits.size() != 5) ||
        !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return refused("airfoil.naca.digits", what + "a section has 4 or 5 digits, such as 0012, 2412 or 23012");
    auto d = [&digits](std::size_t i) { return digits[i] - '0'; };
    // The length check above is what lets d() index these digits. 2412 gives 12, a thickness of
    // 0.12.
    const int tt = d(digits.size() - 2) * 10 + d(digits.size() - 1);
    if (tt < 1 || tt > 40)
        return refused("airfoil.naca.thickness", what + "the thickness (last two digits) must be 01 to 40 percent");
    auto s = Shape::Access::make();
    s->kind_ = ShapeKind::Naca;
    s->digits_ = digits;
    s->thickness_ = tt / 100.0;
    if (digits.size() == 4) {
        const int m = d(0), p = d(1);
        if (m > 0 && p == 0)
            return refused("airfoil.naca.position",
                           what + "a cambered section needs the camber's position (second digit 1 to 9)");
        if (m == 0 && p > 0)
            return refused("airfoil.naca.position",
                           what + "a section without camber has no camber position: its second digit must be 0");
        // 2412 gives m_ = 0.02 and p_ = 0.4; 0012 gets kind 0, no camber.
        s->camberKind_ = m > 0 ? 4 : 0;
        s->m_ = m / 100.0;
        s->p_ = p / 10.0;
    } else {
        const int l = d(0), p = d(1), q = d(2);
        // Tested ahead of the general refusal, which would catch it too but with a less exact
        // message.
        if (l == 2 && p >= 1 && p <= 5 && q == 1)
            return refused("airfoil.naca.reflexed",
                           what + "reflexed mean lines (third digit 1) are not available: use 210 to 250");
        if (l != 2 || p < 1 || p > 5 || q != 0)
            return refused("airfoil.naca.meanline",
                           what + "the mean line (first three digits) must be 210, 220, 230, 240 or 250");
        // Abbott and von Doenhoff's constants of the non-reflexed mean lines.
        static const double m[] = {0.0580, 0.1260, 0.2025, 0.2900, 0.3910};
        static const double k1[] = {361.400, 51.640, 15.957, 6.643, 3.230};
        s->camberKind_ = 5;
        // The second digit picks the row: 23012 has p = 3, so m_ = 0.2025 and k1_ = 15.957.
        s->m_ = m[p - 1];
        s->k1_ = k1[p - 1];
    }
    s->name_ = "NACA " + digits;
    s->finish();
    return {s, {}};
}

ShapeResult coordinatesShape(const Coordinates& c)
{
    const std::string& file = c.file;
    auto lineOf = [&c](std::size_t i) { return i < c.lines.size() ? c.lines[i] : 0; };
    auto fileError = [&file](const char* key, int line, const std::string& text) {
        Error e;
        e.key = key;
        e.file = file;
        e.line = line;
        e.message = file + (line > 0 ? ", line " + std::to_string(line) : std::string()) + ": " + text;
        return ShapeResult{nullptr, e};
    };
    // Repeated points say nothing and would give a panel of no length.
    std::vector<Point> pts;
    // Runs parallel to pts in the file's order, so that later errors can name lines although
    // repeated points were dropped.
    std::vector<int> lines;
    for (std::size_t i = 0; i < c.points.size(); ++i) {
        const Point p = c.points[i];
        if (!std::isfinite(p.x) || !std::isfinite(p.y))
            return fileError("airfoil.file.word", lineOf(i), "a number is not finite");
        // Only neighbours are compared; the first and last points may coincide, as in a closed
        // outline.
        if (!pts.empty() && pts.back().x == p.x && pts.back().y == p.y)
            continue;
        pts.push_back(p);
        lines.push_back(lineOf(i));
    }
    const int lastLine = lines.empty() ? lineOf(c.points.size() ? c.points.size() - 1 : 0) : lines.back();
    if (pts.size() < 10)
        return fileError("airfoil.file.few", lastLine,
                         "the outline has " + std::to_string(pts.size()) + " points; at least 10 are needed");
    const std::size_t n = pts.size();
    const Complex first(pts.front().x, pts.front().y), last(pts.back().x, pts.back().y);
    const Complex te = (first + last) / 2.0;
    double chord = 0;
    for (const Point& p : pts)
        chord = std::max(chord, std::abs(Complex(p.x, p.y) - te));
    // Written as a negation so that a NaN is refused as well.
    if (!(chord > 0))
        return fileError("airfoil.file.few", lastLine, "the points do not enclose anything");
    const double gap = std::abs(first - last);
    if (gap > 0.005 * chord)
        return fileError("airfoil.file.gap", lastLine,
                         "the trailing edge is open by " + formatNumber(100 * gap / chord, 3) +
                             " % of the chord (lines " + std::to_string(lines.front()) + " and " +
                             std::to_string(lines.back()) + "); at most 0.5 % is closed");
    // The outline, closed across the trailing edge, must not cross itself.
    auto cross = [](Complex a, Complex b) { return a.real() * b.imag() - a.imag() * b.real(); };
    const std::size_t segs = n;  // segment i joins point i to i + 1, the last one closes the gap
    auto P = [&](std::size_t i) { return Complex(pts[i % n].x, pts[i % n].y); };
    for (std::size_t i = 0; i < segs; ++i) {
        const Complex a = P(i), b = P(i + 1);
        // On a closed outline the closing segment has no length and cannot cross anything.
        if (i == segs - 1 && a == b)
            continue;
        // Starts at i + 2 because adjacent segments share a point. Each pair is met once, so the
        // work grows with the square of n.
        for (std::size_t j = i + 2; j < segs; ++j) {
            if (i == 0 && j == segs - 1)
                continue;  // neighbours across the trailing edge
            const Complex p = P(j), q = P(j + 1);
            if (j == segs - 1 && p == q)
                continue;
            // d1 and d2 tell on which side of the line a-b the points p and q lie, d3 and d4 the
            // reverse. Both pairs must differ in sign, strictly, so a mere touch passes. For
            // (0,0)-(2,2) against (0,2)-(2,0) they are 4, -4, -4, 4: a crossing.
            const double d1 = cross(b - a, p - a), d2 = cross(b - a, q - a);
            const double d3 = cross(q - p, a - p), d4 = cross(q - p, b - p);
            if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0)))
                return fileError("airfoil.file.crossing", lines[j % n],
                                 "the outline crosses itself: the piece from line " + std::to_string(lines[i]) +
                                     " to line " + std::to_string(lines[(i + 1) % n]) +
                                     " crosses the piece from line " + std::to_string(lines[j % n]) +
                                     " to line " + std::to_string(lines[(j + 1) % n]));
        }
    }
    auto s = Shape::Access::make();
    s->kind_ = ShapeKind::Coordinates;
    s->name_ = c.name.empty() ? file : c.name;
    // Counter-clockwise, so that the upper surface comes first.
    double area = 0;
    // The sum is twice the signed area, positive when counter-clockwise; only its sign is used.
    for (std::size_t i = 0; i < n; ++i)
        area += cross(P(i), P(i + 1));
    // Must follow the crossing test, since `lines` is not reversed along with the points.
    if (area < 0)
        std::reverse(pts.begin(), pts.end());
    // A gap too small to hold a panel is closed at its middle.
    if (gap > 0 && gap < 1e-7 * chord) {
        // With both ends on one point, finish() finds a gap of zero.
        const Point m{te.real(), te.imag()};
        pts.front() = m;
        pts.back() = m;
    }
    s->filePoints_ = pts;
    s->u_.resize(n);
    s->x_.resize(n);
    s->y_.resize(n);
    // The parameter is the length along the straight pieces between points. Dropping repeated
    // points keeps neighbouring knots apart, as the spline needs.
    s->u_[0] = 0;
    for (std::size_t i = 0; i < n; ++i) {
        s->x_[i] = pts[i].x;
        s->y_[i] = pts[i].y;
        if (i > 0)
            s->u_[i] = s->u_[i - 1] + std::hypot(pts[i].x - pts[i - 1].x, pts[i].y - pts[i - 1].y);
    }
    // Both splines have to exist before finish(), which searches them for the leading edge.
    s->x2_ = splineSecond(s->u_, s->x_);
    s->y2_ = splineSecond(s->u_, s->y_);
    s->finish();
    return {s, {}};
}

} // namespace vortan::airfoil
