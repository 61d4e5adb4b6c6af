/*
 * Picks the typeset formulas and the note for a drawn flow by comparing its model's address with
 * the known ones. A model that matches none gets no pictures, only the lift note.
 */
#include "flows/formulas.h"

#include "flows/models.h"

namespace vortan::flows {

Formulas formulas(const FlowState& drawn)
{
    const FlowModel* m = &drawn.model();
    // The ellipse's formula depends on its state: any nonzero circulation selects the other
    // picture.
    if (m == &ellipseModel())
        return {{ellipseCirculation(drawn) != 0 ? "ellipse_circulation.svg" : "ellipse_potential.svg"}};
    if (m == &fixedCylinderModel())
        return {{"fixed_pressure.svg"}};
    if (m == &movingCylinderModel())
        return {{"moving_pressure.svg"}, QT_TRANSLATE_NOOP("Flows", "θ is measured from the direction of motion")};
    if (m == &sphereModel())
        return {{"sphere_velocity.svg", "sphere_pressure.svg"}};
    return {{}, QT_TRANSLATE_NOOP("Flows", "Kutta–Joukowski: L = ρ V∞ Γ, c_y = 2Γ/(V∞ c)")};
}

} // namespace vortan::flows
