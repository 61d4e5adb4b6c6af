#pragma once
// Numbers and the sphere's slider values as the window's labels show them.

#include <QChar>
#include <QString>

namespace vortan {

// formatGeneralText (surface/numbers.h) as a QString.
QString formatGeneral(double value, QChar decimalSeparator, int precision = 4, int expDigits = 2);
// The same with the user's regional decimal separator.
QString formatGeneral(double value);

// The sphere's slider texts. The separator is the user's decimal separator in the window.
QString sphereSpeedLabel(int position, QChar decimalSeparator);
QString spherePressureLabel(int position, QChar decimalSeparator);
QString sphereViscosityLabel(int fluid, QChar decimalSeparator);
QString sphereFluidLabel(int fluid);
// The same with the user's regional separator.
QString sphereSpeedLabel(int position);
QString spherePressureLabel(int position);
QString sphereViscosityLabel(int fluid);

} // namespace vortan
