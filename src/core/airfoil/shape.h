#pragma once
// Wing sections: the conformal ones (Joukowski, Kármán–Trefftz), NACA 4- and
// 5-digit sections and coordinates read from a file. No Qt here: the browser
// edition compiles this library too.
//
// Every shape is an outline point(t), t from 0 to 1: from the trailing edge
// over the upper surface to the leading edge and back along the lower one
// (counter-clockwise). Lengths are the map's for the conformal shapes (map
// constant 1: a Joukowski trailing edge at z = 2), chord 1 for NACA sections,
// the file's units for coordinates.

#include <cmath>
#include <complex>
#include <memory>
#include <string>
#include <vector>

namespace vortan::airfoil {

using Complex = std::complex<double>;

// a / b by Smith's scaling, spelt out as GCC makes '/' of it with
// -fcx-fortran-rules (CMakeLists.txt): the same bits in both builds, where
// clang (the browser's) would call a library routine that mends infinities,
// for the tracer's dozen divisions a step. None reach it.
inline Complex divide(Complex a, Complex b)
{
    const double ar = a.real(), ai = a.imag(), br = b.real(), bi = b.imag();
    if (std::fabs(br) < std::fabs(bi)) {
        const double ratio = br / bi, div = br * ratio + bi;
        return {(ar * ratio + ai) / div, (ai * ratio - ar) / div};
    }
    const double ratio = bi / br, div = bi * ratio + br;
    return {(ai * ratio + ar) / div, (ai - ar * ratio) / div};
}

struct Point {
    double x = 0, y = 0;
};

// A refusal: `key` names the kind of fault for a front end that translates
// (e.g. "airfoil.file.word"), `message` says it in English, whole, with the
// file and the line where there are ones.
struct Error {
    std::string key;
    std::string message;
    std::string file;  // coordinates files only
    int line = 0;      // 1-based; 0 when no line is meant
    bool failed() const { return !key.empty(); }
};

enum class ShapeKind { Joukowski, KarmanTrefftz, Naca, Coordinates };

class Shape;
using ShapePtr = std::shared_ptr<const Shape>;

// A shape, or why there is none.
struct ShapeResult {
    ShapePtr shape;
    Error error;
    bool ok() const { return shape != nullptr; }
};

// A circle through zeta = 1 with centre mu, radius |1 - mu|, mapped by
// z = zeta + 1/zeta. mux < 0 (thickness), any muy (camber).
ShapeResult joukowski(double mux, double muy);
// The same circle under the Kármán–Trefftz map with trailing-edge angle tau
// degrees, 0 <= tau < 30 (tau = 0 is the Joukowski shape exactly).
ShapeResult karmanTrefftz(double mux, double muy, double tauDegrees);
// "0012", "2412", "23012": 4 digits (thickness 01..40) or 5 digits (mean
// lines 210..250, not reflexed), closed trailing edge, chord 1.
ShapeResult naca(const std::string& digits);

// Points of a coordinates file in the databases' order (trailing edge, upper
// surface, leading edge, lower surface, trailing edge), with the file's line
// of each, as parseCoordinates gives them.
struct Coordinates {
    std::string file;  // as given to the parser, for messages
    std::string name;  // the file's first line, or the file's name
    std::vector<Point> points;
    std::vector<int> lines;
};
// The section through the points: a cubic spline through them by arc
// length; a trailing-edge gap up to 0.5 % of the chord is closed by a panel.
ShapeResult coordinatesShape(const Coordinates& coordinates);

class Shape {
public:
    ShapeKind kind() const { return kind_; }
    bool conformal() const { return kind_ == ShapeKind::Joukowski || kind_ == ShapeKind::KarmanTrefftz; }
    // "Joukowski (-0.1, 0.1)", "Kármán–Trefftz (-0.1, 0.1, 10°)", "NACA 2412", the file's name line.
    const std::string& name() const { return name_; }

    // The outline, t in [0, 1] (see above). point(0) is the trailing edge,
    // or its upper end where a gap is left open.
    Complex point(double t) const;
    // The same at t = j / n, the lower half reckoned from the trailing edge
    // as (n - j) / n, so that a symmetric shape's halves mirror to the last bit.
    Complex point(int j, int n) const;
    Complex trailingEdge() const { return te_; }  // mid-gap for an open one
    Complex leadingEdge() const { return le_; }
    double leadingEdgeT() const { return tLe_; }
    // Distance from the trailing edge to the leading edge, the surface point farthest from it.
    double chord() const { return chord_; }
    // The upper and lower ends of the trailing edge differ (a coordinates file's closed gap).
    bool openTrailingEdge() const { return gap_ > 0; }
    double trailingEdgeGap() const { return gap_; }
    // Chord frame: leading edge at 0, trailing edge at 1, divided by the chord.
    Point toChordFrame(Complex z) const;
    Complex fromChordFrame(Point p) const { return le_ + chord_ * chordDirection() * Complex(p.x, p.y); }
    // The direction of the chord, leading to trailing edge, as a unit complex.
    Complex chordDirection() const { return (te_ - le_) / chord_; }

    // Conformal shapes: the circle, the map and its exponent n = 2 - tau/180.
    Complex mu() const { return mu_; }
    double radius() const { return radius_; }
    double exponent() const { return n_; }
    double thetaTe() const { return thetaTe_; }  // angle of zeta = 1 seen from mu
    Complex map(Complex zeta) const;
    // The preimage outside the circle of a point z; false when z lies in the
    // body (no preimage outside the circle).
    bool inverseMap(Complex z, Complex& zeta) const;
    // The coefficient b1 of the map's expansion z = zeta + b1/zeta + ... at infinity.
    double mapB1() const { return (n_ * n_ - 1) / 3; }

    // NACA sections: the digits; coordinates: the points read (after the gap's check).
    const std::string& digits() const { return digits_; }
    const std::vector<Point>& filePoints() const { return filePoints_; }

    struct Access;  // for the factories

private:
    friend ShapeResult joukowski(double, double);
    friend ShapeResult karmanTrefftz(double, double, double);
    friend ShapeResult naca(const std::string&);
    friend ShapeResult coordinatesShape(const Coordinates&);

    void finish();  // trailing and leading edge, chord
    // u in [0, 1/2] from the trailing edge along either surface.
    Complex halfPoint(double u, bool lower) const;

    ShapeKind kind_ = ShapeKind::Joukowski;
    std::string name_;
    // conformal
    Complex mu_;
    double radius_ = 1, n_ = 2, thetaTe_ = 0;
    // NACA
    std::string digits_;
    double thickness_ = 0.12;
    int camberKind_ = 0;       // 0 none, 4 four-digit, 5 five-digit
    double m_ = 0, p_ = 0, k1_ = 0;
    // coordinates: natural cubic splines x(u), y(u) by chord length u
    std::vector<Point> filePoints_;
    std::vector<double> u_, x_, y_, x2_, y2_;
    double uLe_ = 0;
    // derived
    Complex te_, le_;
    double tLe_ = 0.5, chord_ = 1, gap_ = 0;
};

} // namespace vortan::airfoil
