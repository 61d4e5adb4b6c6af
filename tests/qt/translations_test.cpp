// The translations: every text in the sources has a finished Russian
// translation, and the languages are chosen as the user would expect.
#include "qt/language.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

namespace {

// Runs lupdate over the sources into a copy of the .ts file, so that a text
// added to the code without its translation shows as unfinished.
TEST(Translations, EveryTextInTheSourcesHasAFinishedTranslation)
{
    // lupdate rewrites the .ts file it is given, so it works on a copy and the one in the sources
    // stays as it was. QFile::copy never overwrites, which a fresh directory makes no obstacle.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString copy = dir.filePath(QStringLiteral("vortan_ru.ts"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(VORTAN_TS_FILE), copy));
    QProcess lupdate;
    // -no-obsolete drops entries whose text has left the sources, so a leftover is not counted
    // below. A lupdate that cannot be started makes waitForFinished return false, as does one that
    // runs past two minutes.
    lupdate.start(QStringLiteral(VORTAN_LUPDATE),
                  {QStringLiteral("-no-obsolete"), QStringLiteral("-locations"), QStringLiteral("none"),
                   QStringLiteral(VORTAN_SOURCE_DIR "/src"), QStringLiteral(VORTAN_SOURCE_DIR "/web/module"),
                   QStringLiteral(VORTAN_SOURCE_DIR "/web/src/texts.js"), QStringLiteral("-ts"), copy});
    ASSERT_TRUE(lupdate.waitForFinished(120000));
    ASSERT_EQ(lupdate.exitCode(), 0) << lupdate.readAllStandardError().toStdString();

    QFile file(copy);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(file.readAll());
    // Both hold over the following elements: a context's name comes before its messages and a
    // source before its translation, so a failure can say which text it means.
    QString context, source;
    int messages = 0;
    // The loop ends at a parse error as well as at the end of the document; hasError below tells
    // the two apart.
    while (xml.readNext() != QXmlStreamReader::Invalid && !xml.atEnd()) {
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("name"))
            context = xml.readElementText();
        else if (xml.name() == QLatin1String("source"))
            source = xml.readElementText();
        else if (xml.name() == QLatin1String("translation")) {
            ++messages;
            // The attribute has to be read first, because readElementText moves the reader on to
            // the end tag.
            const QString type = xml.attributes().value(QLatin1String("type")).toString();
            const QString text = xml.readElementText();
            // A finished translation carries no type attribute; lupdate marks a new text
            // "unfinished".
            EXPECT_TRUE(type.isEmpty() && !text.isEmpty())
                << context.toStdString() << ": \"" << source.toStdString() << "\" is " << type.toStdString();
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    // Without this a file with no messages at all would pass.
    EXPECT_GT(messages, 0);
}

TEST(Translations, SystemLanguagesChooseRussianOnlyWhenAskedFor)
{
    // The first language in the user's list that is Russian or English decides, others are passed
    // over, and English is the fallback: German then Russian gives "ru", British English then
    // Russian gives "en".
    const struct {
        QStringList ui;
        const char* expected;
    } cases[] = {
        {{QStringLiteral("ru-RU")}, "ru"},
        {{QStringLiteral("ru")}, "ru"},
        {{QStringLiteral("de-DE"), QStringLiteral("ru-RU")}, "ru"},
        {{QStringLiteral("en-GB"), QStringLiteral("ru-RU")}, "en"},
        {{QStringLiteral("en-US")}, "en"},
        {{QStringLiteral("fr-FR")}, "en"},
        {{QStringLiteral("ru_UA")}, "ru"},
        {{}, "en"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(vortan::languageFor(c.ui), QLatin1String(c.expected)) << c.ui.join(QLatin1Char(',')).toStdString();
}

TEST(Translations, SwitchingChangesTheCoreTextsAndRefusesUnknownLanguages)
{
    // The steps depend on each other, since the chosen language is shared by the whole program:
    // the refused "de" must leave "en" in force.
    EXPECT_TRUE(vortan::useLanguage(QStringLiteral("en")));
    EXPECT_EQ(QCoreApplication::translate("Picture", "Parameters : "), QStringLiteral("Parameters : "));
    EXPECT_FALSE(vortan::useLanguage(QStringLiteral("de")));
    EXPECT_EQ(vortan::currentLanguage(), QStringLiteral("en"));
    EXPECT_TRUE(vortan::useLanguage(QStringLiteral("ru")));
    EXPECT_EQ(QCoreApplication::translate("Picture", "Parameters : "), QStringLiteral("Параметры : "));
    EXPECT_EQ(vortan::currentLanguage(), QStringLiteral("ru"));
}

} // namespace
