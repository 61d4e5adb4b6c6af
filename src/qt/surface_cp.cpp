/*
 * Encodes the samples as CSV in one place, so a saved file holds the same bytes surfaceCpCsv
 * returns.
 */
#include "qt/surface_cp.h"

#include "qt/picture_file.h"

namespace vortan {

QByteArray surfaceCpCsv(const std::vector<SurfaceSample>& samples)
{
    return QByteArray::fromStdString(surfaceCpText(samples));
}

bool saveSurfaceCpCsv(const QString& path, const std::vector<SurfaceSample>& samples, QString* error)
{
    return writeFileAtomically(path, surfaceCpCsv(samples), error);
}

} // namespace vortan
