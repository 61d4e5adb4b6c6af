#pragma once
// What the status bar shows for the point under the cursor, in every mode.

namespace vortan {

struct FlowReadout {
    double x = 0, y = 0;   // the point, plot units
    bool inBody = false;   // inside the body (or on a point where the flow is not defined): no velocity
    // Velocity of the flow on screen, in the frame shown: plot units with the
    // stream's speed 5 for the potential flows, m/s for the sphere.
    double vx = 0, vy = 0, speed = 0;
    bool hasCp = false;    // potential flows: Cp = 1 - |V|^2 / V_inf^2 (the moving body's own frame)
    double cp = 0;
    bool hasPressure = false;  // sphere: p - P_inf in Pa
    double pressure = 0;
};

} // namespace vortan
