#pragma once
// Coordinates files of the public airfoil databases, Selig's format (a name
// line, then x y from the trailing edge over the upper surface to the leading
// edge and back along the lower) and Lednicer's (a name line, the numbers of
// upper and lower points, then each surface from the leading edge to the
// trailing edge, the surfaces apart by a blank line). The caller reads the
// file; this reads its text.

#include "airfoil/shape.h"

#include <string>

namespace vortan::airfoil {

enum class CoordinatesFormat { Selig, Lednicer };

struct CoordinatesResult {
    Coordinates coordinates;
    CoordinatesFormat format = CoordinatesFormat::Selig;
    Error error;
    bool ok() const { return !error.failed(); }
};

// `fileName` is only used in messages ("wing.dat, line 7: ..."); `text` is
// the file's contents (UTF-8 or ASCII, any line ends).
CoordinatesResult parseCoordinates(const std::string& fileName, const std::string& text);

// Parse and build the shape in one go: every fault of the file with its line.
ShapeResult shapeFromCoordinatesFile(const std::string& fileName, const std::string& text);

// The outline as a file of the given format, with '.' and full precision:
// what the tests read back, and what a front end may save.
std::string writeCoordinates(const std::string& name, const std::vector<Point>& points, CoordinatesFormat format);

} // namespace vortan::airfoil
