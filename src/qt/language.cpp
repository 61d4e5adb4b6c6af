#include "qt/language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <memory>

namespace vortan {

namespace {

struct Installed {
    QString code = QStringLiteral("en");
    std::unique_ptr<QTranslator> program;
    std::unique_ptr<QTranslator> qt;
};

Installed& installed()
{
    static Installed state;
    return state;
}

void remove(std::unique_ptr<QTranslator>& translator)
{
    if (translator)
        QCoreApplication::removeTranslator(translator.get());
    translator.reset();
}

} // namespace

QStringList availableLanguages() { return {QStringLiteral("en"), QStringLiteral("ru")}; }

bool useLanguage(const QString& code)
{
    if (!availableLanguages().contains(code))
        return false;
    Installed& state = installed();
    remove(state.program);
    remove(state.qt);
    state.code = code;
    if (code != QLatin1String("en")) {
        // Embedded by the build; missing only in a broken build, where the
        // English texts are better than none.
        auto program = std::make_unique<QTranslator>();
        if (program->load(QStringLiteral(":/i18n/vortan_") + code))
            state.program = std::move(program);
        auto qt = std::make_unique<QTranslator>();
        if (qt->load(QLocale(code), QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            state.qt = std::move(qt);
    }
    // Installed last so that a removal above and the installation send one
    // LanguageChange each at most; widgets retranslate on either.
    if (state.qt)
        QCoreApplication::installTranslator(state.qt.get());
    if (state.program)
        QCoreApplication::installTranslator(state.program.get());
    return true;
}

QString currentLanguage() { return installed().code; }

QString languageFor(const QStringList& uiLanguages)
{
    for (const QString& tag : uiLanguages) {
        const QString lang = tag.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0).toLower();
        if (lang == QLatin1String("ru"))
            return lang;
        if (lang == QLatin1String("en"))
            return lang;
    }
    return QStringLiteral("en");
}

} // namespace vortan
