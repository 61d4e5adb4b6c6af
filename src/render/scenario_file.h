#pragma once
// Scenario files on vortan-render's command line: --scenario FILE draws one
// (a lesson's step with --step K), and -o FILE.vortan writes the scenario
// of a picture command instead of its picture.

#include "render/options.h"

#include <QPoint>
#include <vector>

namespace vortan::render {

// argv after "--scenario": FILE, then --step K and options that override
// the file's inputs and view. Returns the exit status.
int runScenario(int argc, char** argv);

// Whether -o names a .vortan file (any case).
bool writesScenario(const Parsed& parsed);
// Writes the picture's scenario (its flow's state, the picture, probes and
// particles; output options are not stored), atomically. Prints nothing
// else; returns the exit status.
int writeScenario(const Parsed& parsed, const std::vector<QPoint>& probes);

} // namespace vortan::render
