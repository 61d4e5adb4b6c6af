#include "flows/readout_text.h"

#include "common/translate.h"
#include "flows/models.h"
#include "surface/numbers.h"

namespace vortan::flows {

std::string readoutText(const FlowState& state, const FlowReadout& r)
{
    const auto number = [](double v) { return formatGeneralText(v); };
    std::string text = withArguments(translate("Readout", "x = %1, y = %2"), {number(r.x), number(r.y)});
    if (r.inBody)
        return text + "   " + translate("Readout", "inside the body");
    const std::string unit = &state.model() == &sphereModel() ? translate("Readout", " m/s") : std::string();
    text += "   " + withArguments(translate("Readout", "Vx = %1%4, Vy = %2%4, |V| = %3%4"),
                                  {number(r.vx), number(r.vy), number(r.speed), unit});
    if (r.hasCp)
        text += "   " + withArguments(translate("Readout", "Cp = %1"), {number(r.cp)});
    if (r.hasPressure)
        text += "   " + withArguments(translate("Readout", "p − P∞ = %1 Pa"), {number(r.pressure)});
    return text;
}

} // namespace vortan::flows
