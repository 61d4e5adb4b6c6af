#pragma once
// The formulas shown beside a flow's picture: typeset pictures (the names of
// resources/formulas/*.svg) and a note under them. The window's strip and the
// page show the same ones.

#include "flows/model.h"

#include <vector>

namespace vortan::flows {

struct Formulas {
    std::vector<const char*> pictures;  // "ellipse_potential.svg"
    const char* note = "";              // translation source (context "Flows"), "" for none
};

Formulas formulas(const FlowState& drawn);

} // namespace vortan::flows
