#pragma once
// Numbers to and from text with '.' whatever the program's locale (a Qt
// program runs in the user's, where a comma may be the decimal point).

#include <string>

namespace vortan::airfoil {

// Shortest general form with at most `digits` significant digits: 0.1, -0.05, 12.
std::string formatNumber(double value, int digits = 6);
// Every digit a double needs to be read back exactly.
std::string formatFull(double value);
// The whole word is a finite number, else false.
bool parseNumber(const std::string& word, double& value);

} // namespace vortan::airfoil
