#pragma once
// The whole field under a flow's streamlines, with no Qt: its values in
// colour at any resolution (a Raster for the picture) and its flow net, the
// lines of constant stream function and potential at equal steps.
//
// Values are fractions of a scale the colour bar turns into units: speed is
// |V| / V_inf (the moving body's: the fluid's speed in the picture's frame
// over the body's), pressure is Cp (the moving body's in its own frame), and
// for the sphere |v| / u and (p - P_inf) / ((3/2) eta u / R).

#include "ellipse/kernel.h"
#include "field/colormap.h"
#include "surface/picture.h"

#include <memory>
#include <vector>

namespace vortan {

enum class FieldQuantity { None, Speed, Pressure };

struct FieldFlow {
    enum class Kind {
        Ellipse,     // `ellipse` as it is (the fixed cylinder's frames too)
        MovingBody,  // `ellipse` (angle 0, no circulation) at rest in its stream,
                     // seen from the fluid at rest far away: the body moves along +x
        Sphere,      // Stokes flow past the sphere of `radius` plot units
    } kind = Kind::Ellipse;
    EllipseField ellipse;
    double shift = 0;  // the body's centre at plot x = shift (MovingBody)
    int radius = 0;    // Sphere

    static FieldFlow ofEllipse(const EllipseField& f) { return {Kind::Ellipse, f, 0, 0}; }
    static FieldFlow ofMovingBody(int a, int b, double shift) { return {Kind::MovingBody, {a, b, 0, 5, 0}, shift, 0}; }
    static FieldFlow ofSphere(int radius) { return {Kind::Sphere, {}, 0, radius}; }
};

// The fixed range of the colours, in the values' fractions: Cp from -3 to 1,
// speed from 0 to 2.5 V_inf; the sphere's p - P_inf from -1 to 1 of its
// surface maximum and |v| from 0 to 1.25 u.
struct FieldRange {
    double lo, hi;
};
FieldRange fieldRange(const FieldFlow& flow, FieldQuantity quantity);
ColourMap fieldColourMap(FieldQuantity quantity, bool grey);

// The value at plot point (x, y); false inside the body and on its outline.
bool fieldValue(const FieldFlow& flow, FieldQuantity quantity, double x, double y, double& value);

// n values along a row of plot points (x0 + i dx, y); inside[i] is 1 where
// the point is in the body (its value is then 0).
void fieldRow(const FieldFlow& flow, FieldQuantity quantity, double x0, double dx, double y, int n, double* values,
              unsigned char* inside);

// The field in colour for a picture: rows shared between two threads where
// two CPUs are to be had.
class FieldRaster : public Raster {
public:
    FieldRaster(const FieldFlow& flow, FieldQuantity quantity, ColourMap map);
    void paint(double x0, double y0, double step, int width, int height, std::uint32_t* pixels,
               std::ptrdiff_t stride) const override;
    TColor colourOf(double value) const { return mapColour(map_, value, range_.lo, range_.hi); }
    FieldRange range() const { return range_; }

private:
    FieldFlow flow_;
    FieldQuantity quantity_;
    ColourMap map_;
    FieldRange range_;
};

// Where values leave the range over the picture (sampled every other pixel):
// the colour bar says so at that end.
struct Saturation {
    bool below = false, above = false;
};
Saturation fieldSaturation(const FieldFlow& flow, FieldQuantity quantity);

// ---- the flow net ----

// The stream function (plot units, stream speed 5; the moving body's in the
// picture's frame; the sphere's Stokes function) and, for the potential flows,
// the potential. With a circulation the potential is many-valued: it is
// taken on the sheet cut along the ray from the body's centre downstream, and
// `cut` is the point's angle from that ray, in (-pi, pi], so that a cell whose
// corners' angles differ by more than pi straddles the cut.
struct NetValues {
    bool outside = false;
    double psi = 0;
    bool hasPhi = false;
    double phi = 0;
    double cut = 0;
};
NetValues netValues(const FieldFlow& flow, double x, double y);

// The step between neighbouring lines for `lines` lines (2 to 100):
// 5 * 600 / N for the potential flows, 1/2 * 5 * 300^2 / N for the sphere.
double netStep(const FieldFlow& flow, int lines);

// Lines in picture pixels (x right, y down, (0, 0) the top left), each a
// run of points on the level within a small fraction of a pixel.
struct NetLines {
    std::vector<std::vector<PointF>> psi, phi;
};
NetLines flowNet(const FieldFlow& flow, int lines);

// The grid the net is contoured on, in picture pixels (dividing 800 and 600),
// and how close to its level each point is put.
constexpr double NetGridStep = 2.5;
constexpr double NetLevelTolerance = 0.01;

} // namespace vortan
