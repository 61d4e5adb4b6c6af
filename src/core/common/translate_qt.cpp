/*
 * Takes picture texts from the application's Qt translators and the decimal separator from the
 * default locale.
 */
#include "common/translate.h"

#include <QCoreApplication>
#include <QLocale>

namespace vortan {

std::string translate(const char* context, const char* source)
{
    return QCoreApplication::translate(context, source).toStdString();
}

std::string pictureDecimalSeparator()
{
    const QString point = QLocale().decimalPoint();
    // Keeps only the first UTF-16 unit.
    return point.isEmpty() ? std::string(".") : QString(point.at(0)).toStdString();
}

} // namespace vortan
