#pragma once
// The four flows of the course, as models (see model.h).

#include "flows/model.h"

namespace vortan::flows {

// The ellipse at an angle of attack, with its circulation.
const FlowModel& ellipseModel();
// The fixed cylinder deforming into an ellipse, frame by frame.
const FlowModel& fixedCylinderModel();
// The deforming cylinder moving through fluid at rest.
const FlowModel& movingCylinderModel();
// Stokes flow past a sphere.
const FlowModel& sphereModel();

// Γ of an ellipse state: the Kutta value while kutta is on, else the circulation.
double ellipseCirculation(const FlowState& state);

} // namespace vortan::flows
