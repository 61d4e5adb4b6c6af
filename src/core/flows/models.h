#pragma once
// The four flows of the course, as models (see model.h).

#include "airfoil/flow.h"
#include "flows/model.h"

#include <memory>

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

// Γ of an ellipse state: the Kutta value while kutta is on, else the circulation.
double ellipseCirculation(const FlowState& state);

} // namespace vortan::flows
