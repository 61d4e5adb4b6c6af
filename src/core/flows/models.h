#pragma once
// The four flows of the course, as models (see model.h).

#include "airfoil/flow.h"
#include "flows/model.h"

#include <memory>
#include <vector>

namespace vortan::flows {

// The ellipse at an angle of attack, with its circulation.
const FlowModel& ellipseModel();
// The fixed cylinder deforming into an ellipse, frame by frame.
const FlowModel& fixedCylinderModel();
// The deforming cylinder moving through fluid at rest.
const FlowModel& movingCylinderModel();
// Stokes flow past a sphere.
const FlowModel& sphereModel();
// A wing section: Joukowski and Kármán–Trefftz exactly, any shape by panels.
const FlowModel& airfoilModel();

// The section and the solved flow of an airfoil state (null where the state
// is refused).
airfoil::ShapeResult airfoilShape(const FlowState& state);
std::shared_ptr<const airfoil::AirfoilFlow> airfoilFlow(const FlowState& state);

// Cp along a section by both methods where both exist: the exact curve for
// a conformal section (its `points` samples) and the panel method's at the
// state's panel count, each split into the upper and the lower surface
// (x over the chord, from the leading edge), with the c_y each gives.
// The window's chart draws them; airfoil-cp's rows are the same numbers.
struct CpCurve {
    std::vector<double> upperX, upperCp, lowerX, lowerCp;
    // Where each sample lies in the picture (plot units), for the hover.
    std::vector<airfoil::Point> upperPlot, lowerPlot;
    double cl = 0;
    bool valid = false;
};
struct AirfoilCpCurves {
    CpCurve exact, panel;
    int panels = 0;
};
AirfoilCpCurves airfoilCpCurves(const FlowState& state, int points = 360);

// c_y over the angle of attack from LiftCurveFrom to LiftCurveTo by
// LiftCurveStep degrees (airfoil-polar's rows) by the state's method, and
// the angle of zero lift α₀ where c_y crosses zero (NaN where it does not).
constexpr double LiftCurveFrom = -10, LiftCurveTo = 15, LiftCurveStep = 0.5;
struct LiftCurve {
    std::vector<double> alpha, cl;
    double zeroLift = 0;
    bool valid = false;
};
LiftCurve airfoilLiftCurve(const FlowState& state);

// Γ of an ellipse state: the Kutta value while kutta is on, else the circulation.
double ellipseCirculation(const FlowState& state);

} // namespace vortan::flows
