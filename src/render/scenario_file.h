#pragma once
// Scenario files on vortan-render's command line: --scenario FILE draws one
// (a lesson's step with --step K); -o FILE.vortan, the scenario of a
// picture command, is written without Qt (render/numbers.h).

#include "render/options.h"

namespace vortan::render {

// argv after "--scenario": FILE, then --step K and options that override
// the file's inputs and view. Returns the exit status.
int runScenario(int argc, char** argv);

} // namespace vortan::render
