// Every vortan-render command the manual shows runs as written, in the
// order the manual gives them (a scenario is written before it is read).

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

const QString Source = QStringLiteral(VORTAN_SOURCE_DIR);

QStringList examples(const QString& language)
{
    QFile f(Source + QStringLiteral("/docs/manual/%1.md").arg(language));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QStringList lines;
    static const QRegularExpression command(QStringLiteral("^    vortan-render (.*)$"), QRegularExpression::MultilineOption);
    for (auto it = command.globalMatch(QString::fromUtf8(f.readAll())); it.hasNext();)
        lines << it.next().captured(1);
    return lines;
}

class ManualExamples : public testing::TestWithParam<const char*> {};

TEST_P(ManualExamples, RunAsWritten)
{
    const QString language = QString::fromLatin1(GetParam());
    const QStringList commands = examples(language);
    ASSERT_GE(commands.size(), 10);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The lessons are named as in the sources.
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("resources")));
    ASSERT_TRUE(QFile::link(Source + QStringLiteral("/resources/lessons"), dir.filePath(QStringLiteral("resources/lessons"))));
    for (const QString& line : commands) {
        // Text after '#' is a comment of the shell.
        const QStringList arguments = QProcess::splitCommand(line.section(QLatin1String("  #"), 0, 0));
        QProcess p;
        p.setWorkingDirectory(dir.path());
        p.start(QStringLiteral(VORTAN_RENDER), arguments);
        ASSERT_TRUE(p.waitForFinished(120000)) << line.toStdString();
        EXPECT_EQ(p.exitCode(), 0) << language.toStdString() << ": vortan-render " << line.toStdString() << "\n"
                                   << p.readAllStandardError().toStdString();
        const QString output = arguments.at(arguments.indexOf(QStringLiteral("-o")) + 1);
        EXPECT_GT(QFileInfo(dir.filePath(output)).size(), 0) << line.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, ManualExamples, testing::Values("en", "ru"));

} // namespace
