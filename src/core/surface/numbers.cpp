#include "surface/numbers.h"

#include <QLocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace vortan {

QString formatGeneral(double value, QChar decimalSeparator, int precision, int expDigits)
{
    if (!std::isfinite(value))
        return std::isnan(value) ? QStringLiteral("NAN") : (value > 0 ? QStringLiteral("INF") : QStringLiteral("-INF"));
    if (value == 0)
        return QStringLiteral("0");

    // Round to `precision` significant digits first: 9999.5 becomes 1.000E4
    // and so goes to scientific notation.
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*e", precision - 1, value);
    const char* e = std::strchr(buf, 'e');
    const int exponent = std::atoi(e + 1);
    QString mantissa = QString::fromLatin1(buf, static_cast<int>(e - buf));
    const bool negative = mantissa.startsWith(QLatin1Char('-'));
    QString digits = mantissa;
    digits.remove(QLatin1Char('-')).remove(QLatin1Char('.'));
    while (digits.size() > 1 && digits.endsWith(QLatin1Char('0')))
        digits.chop(1);

    QString out;
    if (exponent >= -5 && exponent < precision) {
        if (exponent >= 0) {
            QString intPart = digits.left(exponent + 1);
            while (intPart.size() < exponent + 1)
                intPart += QLatin1Char('0');
            out = intPart;
            const QString frac = digits.mid(exponent + 1);
            if (!frac.isEmpty())
                out += decimalSeparator + frac;
        } else {
            out = QStringLiteral("0") + decimalSeparator + QString(-exponent - 1, QLatin1Char('0')) + digits;
        }
    } else {
        out = digits.left(1);
        if (digits.size() > 1)
            out += decimalSeparator + digits.mid(1);
        out += QLatin1Char('E');
        if (exponent < 0)
            out += QLatin1Char('-');
        out += QString::number(std::abs(exponent)).rightJustified(expDigits, QLatin1Char('0'));
    }
    return negative ? QLatin1Char('-') + out : out;
}

QString formatGeneral(double value)
{
    const QString point = QLocale().decimalPoint();
    return formatGeneral(value, point.isEmpty() ? QLatin1Char('.') : point.at(0));
}

} // namespace vortan
