// The manual and every translation spelled right: each word goes to hunspell
// with the dictionary of its alphabet (Cyrillic ru_RU, Latin en_US) and the
// project's word list; an unknown word fails, named with its file.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QXmlStreamReader>

#include <map>
#include <set>

namespace {

const QString Source = QStringLiteral(VORTAN_SOURCE_DIR);

QString read(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll());
}

// The prose of a Markdown file: code (blocks, spans), link targets, tags and
// the build's @NAMES@ are not words to check.
QString proseOfMarkdown(QString text)
{
    text.remove(QRegularExpression(QStringLiteral("```.*?```"), QRegularExpression::DotMatchesEverythingOption));
    text.remove(QRegularExpression(QStringLiteral("^    .*$"), QRegularExpression::MultilineOption));
    text.remove(QRegularExpression(QStringLiteral("`[^`]*`")));
    text.remove(QRegularExpression(QStringLiteral("\\]\\([^)]*\\)")));
    text.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
    text.remove(QRegularExpression(QStringLiteral("@[A-Z_]+@")));
    return text;
}

// A text of the program: its tags, %1 arguments and & accelerators are not words.
QString proseOfMessage(QString text)
{
    text.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
    text.remove(QRegularExpression(QStringLiteral("%L?\\d")));
    text.remove(QRegularExpression(QStringLiteral("&(?=\\w)")));
    return text;
}

struct Words {
    // word -> the files it is in
    std::map<QString, std::set<QString>> latin, cyrillic;

    void add(const QString& file, const QString& text)
    {
        static const QRegularExpression word(QStringLiteral("\\p{L}+(?:['’-]\\p{L}+)*"));
        for (auto it = word.globalMatch(text); it.hasNext();) {
            const QString w = it.next().captured();
            // Single letters are symbols: a, b, n, x, Γ.
            if (w.size() < 2)
                continue;
            bool cyr = false;
            for (QChar c : w)
                cyr |= c.script() == QChar::Script_Cyrillic;
            (cyr ? cyrillic : latin)[w].insert(file);
        }
    }
};

// The words hunspell does not know, of those given.
QStringList unknown(const std::map<QString, std::set<QString>>& words, const QString& dictionary, QString* error)
{
    QStringList list;
    for (const auto& [w, files] : words)
        list << w;
    QProcess p;
    p.start(QStringLiteral("hunspell"), {QStringLiteral("-l"), QStringLiteral("-i"), QStringLiteral("utf-8"),
                                         QStringLiteral("-d"), dictionary, QStringLiteral("-p"),
                                         Source + QStringLiteral("/docs/manual/words.txt")});
    if (!p.waitForStarted()) {
        *error = QStringLiteral("hunspell does not start (scripts/install-deps installs it)");
        return {};
    }
    p.write(list.join(QLatin1Char('\n')).toUtf8() + '\n');
    p.closeWriteChannel();
    p.waitForFinished(60000);
    const QString err = QString::fromUtf8(p.readAllStandardError());
    if (p.exitCode() != 0 || err.contains(QLatin1String("Can't open")))
        *error = QStringLiteral("hunspell -d %1 failed: %2").arg(dictionary, err);
    QStringList out = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    out.removeDuplicates();
    return out;
}

TEST(Spelling, ManualAndTranslations)
{
    Words words;
    const QStringList manuals = QDir(Source + QStringLiteral("/docs/manual")).entryList({QStringLiteral("*.md")});
    ASSERT_GE(manuals.size(), 2);
    for (const QString& name : manuals) {
        const QString text = read(Source + QStringLiteral("/docs/manual/") + name);
        ASSERT_FALSE(text.isEmpty()) << name.toStdString();
        words.add(QStringLiteral("docs/manual/") + name, proseOfMarkdown(text));
    }

    const QString ts = QStringLiteral("translations/vortan_ru.ts");
    QFile file(Source + QLatin1Char('/') + ts);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    int messages = 0;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("source")) {
            words.add(ts + QStringLiteral(" (source)"), proseOfMessage(xml.readElementText()));
            ++messages;
        } else if (xml.name() == QLatin1String("translation")) {
            words.add(ts, proseOfMessage(xml.readElementText(QXmlStreamReader::IncludeChildElements)));
        }
    }
    ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    ASSERT_GT(messages, 0);

    for (const auto& [dictionary, list] : {std::pair{QStringLiteral("en_US"), &words.latin},
                                           std::pair{QStringLiteral("ru_RU"), &words.cyrillic}}) {
        QString error;
        const QStringList bad = unknown(*list, dictionary, &error);
        ASSERT_TRUE(error.isEmpty()) << error.toStdString();
        for (const QString& w : bad) {
            QStringList files;
            // hunspell splits some words itself ("ПАРАМЕТР-QT"): then the files of the words holding it.
            std::set<QString> in;
            for (const auto& [word, where] : *list)
                if (word == w || word.contains(w))
                    in.insert(where.begin(), where.end());
            files = QStringList(in.begin(), in.end());
            ADD_FAILURE() << files.join(QStringLiteral(", ")).toStdString() << ": unknown word '" << w.toStdString()
                          << "' (" << dictionary.toStdString() << "; a term or a name goes into docs/manual/words.txt)";
        }
    }
}

} // namespace
