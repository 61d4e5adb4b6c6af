#pragma once
// The readout under the cursor in words, as the status bar and the page show it.

#include "common/readout.h"
#include "flows/model.h"

#include <string>

namespace vortan::flows {

// "x = 12, y = 3   Vx = …, Vy = …, |V| = …   Cp = …", the picture's decimal separator.
std::string readoutText(const FlowState& state, const FlowReadout& r);

} // namespace vortan::flows
