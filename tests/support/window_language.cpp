// Every window test sees the Russian window, whatever the machine's language,
// and keeps its settings apart from the user's (a remembered choice of
// language would otherwise reach the tests, and a test's choice the user).
#include "qt/language.h"

#include <QCoreApplication>
#include <QStandardPaths>

namespace {

void pinLanguage()
{
    QStandardPaths::setTestModeEnabled(true);
    vortan::useLanguage(QStringLiteral("ru"));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(pinLanguage)
