#pragma once
// The ellipse's surface Cp as the window and its files take it.

#include "ellipse/surface_samples.h"

#include <QByteArray>
#include <QString>
#include <vector>

namespace vortan {

// surfaceCpText as a file's bytes.
QByteArray surfaceCpCsv(const std::vector<SurfaceSample>& samples);
// Writes it atomically: the old file stays as it was when anything fails;
// then the answer is false and error says why.
bool saveSurfaceCpCsv(const QString& path, const std::vector<SurfaceSample>& samples, QString* error = nullptr);

} // namespace vortan
