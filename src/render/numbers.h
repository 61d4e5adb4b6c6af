#pragma once
// vortan-render's commands that write numbers (.csv files), the scenario of
// a picture command (.vortan), their checks and the lines they print,
// without Qt: the native program and the WebAssembly command run the same code.

#include "render/options.h"

#include <string>
#include <vector>

namespace vortan::render {

// Replaces the file at path with bytes, or leaves it as it was and says why.
using WriteFile = bool (*)(const std::string& path, const std::string& bytes, std::string* error);

// The same with the C library alone: a temporary file beside it, renamed over it.
bool writeWholeFile(const std::string& path, const std::string& bytes, std::string* error);

// Runs a numbers command (ellipse-cp, ellipse-field, sphere-field,
// airfoil-cp, airfoil-polar) and returns its exit status; -1 for a picture command.
int runNumbers(const Parsed& parsed, WriteFile write);

// "circulation G" and "cl CL", where a circulation or Kutta was asked for
// (the airfoil prints its chord, circulation, cl and cm always).
void printCirculation(const Parsed& parsed);

// Writes bytes to the file; on failure prints one line and returns 1.
int writeOrSay(const std::string& path, const std::string& bytes, WriteFile write);

// A picture command's --probe pixels in order, each refused unless X,Y
// whole numbers on the 800 x 600 picture.
struct Click {
    int x, y;
};
std::vector<Click> clicks(const Parsed& parsed);
// Refuses --print-particles without --particles or --timelines.
void checkParticles(const Parsed& parsed);

// Whether -o names a .vortan file (any case).
bool writesScenario(const Parsed& parsed);
// Writes the picture's scenario (its flow's state, the picture, probes and
// particles; output options are not stored), atomically. Prints nothing
// else; returns the exit status.
int writeScenario(const Parsed& parsed, const std::vector<Click>& probes, WriteFile write);

} // namespace vortan::render
