#pragma once
// The language of every text the program shows or draws. English is the
// source language; Russian comes from the translation built into the program.

#include <QString>
#include <QStringList>

namespace vortan {

// "ru" or "en": installs this program's translation and Qt's own (dialogs,
// message boxes) for the language, replacing the previous ones. Returns false,
// changing nothing, for any other code.
bool useLanguage(const QString& code);
// The language last chosen with useLanguage ("en" before any choice).
QString currentLanguage();
// The languages useLanguage accepts.
QStringList availableLanguages();
// "ru" when the first of these user-interface languages that is Russian or
// English is Russian, "en" otherwise.
QString languageFor(const QStringList& uiLanguages);

} // namespace vortan
