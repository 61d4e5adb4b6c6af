/*
 * Both directions go through string streams in the classic locale, and a finite number written
 * here uses only characters the parser accepts.
 */
#include "airfoil/text.h"

#include <cmath>
#include <locale>
#include <sstream>

namespace vortan::airfoil {

namespace {

// Large values turn to exponents: 1234567 at 6 digits gives 1.23457e+06.
std::string format(double value, int digits)
{
    std::ostringstream out;
    out.imbue(std::locale::classic());
    out.precision(digits);
    out << value;
    return out.str();
}

} // namespace

std::string formatNumber(double value, int digits)
{
    if (value == 0)
        return "0";  // not "-0"
    return format(value, digits);
}

std::string formatFull(double value) { return value == 0 ? "0" : format(value, 17); }

bool parseNumber(const std::string& word, double& value)
{
    if (word.empty())
        return false;
    // Only what a number is written with: istream would also take "inf" or hex.
    for (char c : word)
        if (!((c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+' || c == 'e' || c == 'E'))
            return false;
    std::istringstream in(word);
    in.imbue(std::locale::classic());
    double v;
    in >> v;
    // "1-2" passes the character test, but reading stops at the minus, short of the end, so it is
    // refused.
    if (in.fail() || !in.eof() || !std::isfinite(v))
        return false;
    // Set only on success; a refused word leaves the caller's value untouched.
    value = v;
    return true;
}

} // namespace vortan::airfoil
