/*
 * Turns numbers and slider positions into label text. Each sphere label converts its position or
 * fluid number to a value or name, then adds text translated at call time. Overloads without a
 * separator take the default locale's and forward to the explicit ones.
 */
#include "qt/labels.h"

#include "surface/numbers.h"

#include <QCoreApplication>
#include <QLocale>

namespace vortan {

namespace {
QChar localeSeparator()
{
    const QString point = QLocale().decimalPoint();
    // Only the first character is kept, since callers pass a single QChar.
    return point.isEmpty() ? QLatin1Char('.') : point.at(0);
}
} // namespace

QString formatGeneral(double value, QChar decimalSeparator, int precision, int expDigits)
{
    // The separator travels as UTF-8, so a non-ASCII one may take several bytes.
    return QString::fromStdString(formatGeneralText(value, QString(decimalSeparator).toStdString(), precision, expDigits));
}

QString formatGeneral(double value) { return formatGeneral(value, localeSeparator()); }

QString sphereSpeedLabel(int pos, QChar sep)
{
    // Position 1 gives 0.01 and position 100 gives 1.
    return QStringLiteral("= ") + formatGeneral(((pos - 1) * 99 / 99.0 + 1) / 100, sep) + QCoreApplication::translate("Sphere", " m/s");
}

QString spherePressureLabel(int pos, QChar sep)
{
    // Position 1 gives 0.01, position 91 gives 0.91.
    return QStringLiteral("= ") + formatGeneral((pos - 1) * 0.9 / 90 + 0.01, sep) + QCoreApplication::translate("Sphere", " MPa");
}

QString sphereViscosityLabel(int fluid, QChar sep)
{
    static const char* const mantissa[] = {"1?8E-5", "1?0E-3", "1?6E-3", "1?8E-3"};
    // Out-of-range numbers clamp: 0 reads the first entry, 9 the fourth.
    QString value = QString::fromLatin1(mantissa[fluid < 1 ? 0 : fluid > 4 ? 3 : fluid - 1]);
    value.replace(QLatin1Char('?'), sep);
    return QStringLiteral("= ") + value + QCoreApplication::translate("Sphere", " N*s/m^2");
}

QString sphereFluidLabel(int fluid)
{
    // The macro only marks names for extraction; the lookup below translates them.
    static const char* const name[] = {QT_TRANSLATE_NOOP("Sphere", "air"), QT_TRANSLATE_NOOP("Sphere", "water"),
                                       QT_TRANSLATE_NOOP("Sphere", "mercury"), QT_TRANSLATE_NOOP("Sphere", "alcohol")};
    return QCoreApplication::translate("Sphere", "Fluid - %1")
        .arg(QCoreApplication::translate("Sphere", name[fluid < 1 ? 0 : fluid > 4 ? 3 : fluid - 1]));
}

QString sphereSpeedLabel(int pos) { return sphereSpeedLabel(pos, localeSeparator()); }
QString spherePressureLabel(int pos) { return spherePressureLabel(pos, localeSeparator()); }
QString sphereViscosityLabel(int fluid) { return sphereViscosityLabel(fluid, localeSeparator()); }

} // namespace vortan
