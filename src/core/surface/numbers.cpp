/*
 * Turns a double into the short text of a label. snprintf first rounds it to the wanted
 * significant digits in scientific form; the digits and exponent read back from that are then laid
 * out in fixed or E notation. The one-argument form supplies the picture's separator and the
 * default precision.
 */
#include "surface/numbers.h"

#include "common/translate.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace vortan {

std::string formatGeneralText(double value, const std::string& decimalSeparator, int precision, int expDigits)
{
    // These must leave before the search for 'e' below, which their printed form lacks.
    if (!std::isfinite(value))
        return std::isnan(value) ? "NAN" : (value > 0 ? "INF" : "-INF");
    // Negative zero compares equal too, so no "-0" appears.
    if (value == 0)
        return "0";

    // Round to `precision` significant digits first: 9999.5 becomes 1.000E4
    // and so goes to scientific notation.
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*e", precision - 1, value);
    const char* e = std::strchr(buf, 'e');
    const int exponent = std::atoi(e + 1);
    const std::string mantissa(buf, static_cast<std::size_t>(e - buf));
    const bool negative = !mantissa.empty() && mantissa[0] == '-';
    std::string digits;
    for (const char c : mantissa)
        if (c != '-' && c != '.')
            digits += c;
    // One digit stays at least; the exponent still tells the size, so 1200 becomes digits "12"
    // with exponent 3.
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();

    std::string out;
    if (exponent >= -5 && exponent < precision) {
        if (exponent >= 0) {
            std::string intPart = digits.substr(0, static_cast<std::size_t>(exponent) + 1);
            // Puts back zeros cut above that belong to the integer: "12" with exponent 3 is 1200
            // again.
            while (intPart.size() < static_cast<std::size_t>(exponent) + 1)
                intPart += '0';
            out = intPart;
            const std::string frac = digits.size() > static_cast<std::size_t>(exponent) + 1
                                         ? digits.substr(static_cast<std::size_t>(exponent) + 1)
                                         : std::string();
            if (!frac.empty())
                out += decimalSeparator + frac;
        } else {
            // 0.00123 has digits "123" and exponent -3, so two zeros go before them.
            out = "0" + decimalSeparator + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
        }
    } else {
        out = digits.substr(0, 1);
        if (digits.size() > 1)
            out += decimalSeparator + digits.substr(1);
        out += 'E';
        if (exponent < 0)
            out += '-';
        // Pads to the least width: exponent -7 gives E-07 with two digits.
        std::string power = std::to_string(std::abs(exponent));
        while (power.size() < static_cast<std::size_t>(expDigits))
            power = '0' + power;
        out += power;
    }
    return negative ? '-' + out : out;
}

std::string formatGeneralText(double value) { return formatGeneralText(value, pictureDecimalSeparator()); }

} // namespace vortan
