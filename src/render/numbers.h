#pragma once
// vortan-render's commands that write numbers (.csv files) and the lines it
// prints, without Qt: the native program and the WebAssembly command run
// the same code.

#include "render/options.h"

#include <string>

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

} // namespace vortan::render
