// vortan-render: draws any picture of the program to a file with the same
// core code as the window; its commands and options come from the flow models.

#include "qt/language.h"
#include "render/cli.h"
#include "render/messages.h"
#include "render/scenario_file.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <clocale>
#include <cstdio>
#include <cstring>
#include <memory>

namespace {

using vortan::render::BadUsage;

void printHelp() { std::fputs(vortan::render::helpText().toLocal8Bit().constData(), stdout); }

// --version, and --help with a Qt Core application alone: neither needs a
// display or a font. Returns -1 when a picture is asked for.
int answerWithoutDisplay(int argc, char** argv)
{
    if (argc >= 2 && !std::strcmp(argv[1], "--version")) {
        std::printf("vortan-render %s\n", VORTAN_VERSION);
        return 0;
    }
    bool help = argc < 2;
    for (int i = 1; i < argc && !help; ++i)
        help = !std::strcmp(argv[i], "--help") || (i == 1 && !std::strcmp(argv[i], "-h"));
    if (!help)
        return -1;
    QCoreApplication app(argc, argv);
    vortan::render::useMessageLanguage();
    printHelp();
    return argc < 2 ? BadUsage : 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (const int status = answerWithoutDisplay(argc, argv); status >= 0)
        return status;
    // Text goes through Qt's font engine; no window is ever shown.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Qt took the C library's locale from the environment; printed numbers
    // are read by programs and keep '.' whatever the user's language.
    std::setlocale(LC_NUMERIC, "C");
    // The texts inside the pictures: Russian unless asked otherwise, so that
    // a figure does not depend on the machine that draws it. Messages speak
    // the user's language.
    QString language = QStringLiteral("ru");
    bool languageGiven = false;
    for (int i = 2; i < argc; ++i) {
        if (std::strcmp(argv[i], "--lang") != 0)
            continue;
        vortan::render::useMessageLanguage();
        if (languageGiven) {
            std::fprintf(stderr, "vortan-render: %s\n",
                         QCoreApplication::translate("Render", "%1 is given more than once")
                             .arg(QStringLiteral("--lang"))
                             .toLocal8Bit()
                             .constData());
            return BadUsage;
        }
        if (i + 1 >= argc || !vortan::availableLanguages().contains(QString::fromLatin1(argv[i + 1]))) {
            std::fprintf(stderr, "vortan-render: %s\n",
                         QCoreApplication::translate("Render", "--lang takes ru or en").toLocal8Bit().constData());
            return BadUsage;
        }
        languageGiven = true;
        language = QString::fromLatin1(argv[i + 1]);
        for (int j = i; j + 2 < argc; ++j)
            argv[j] = argv[j + 2];
        argc -= 2;
        --i;
    }
    vortan::useLanguage(language);
    vortan::render::useMessageLanguage();

    if (!std::strcmp(argv[1], "--scenario"))
        return vortan::render::runScenario(argc - 2, argv + 2);
    for (const vortan::render::Command& c : vortan::render::commands()) {
        if (std::strcmp(argv[1], c.name) != 0)
            continue;
        const vortan::render::Parsed parsed = vortan::render::parse(c, argc - 2, argv + 2);
        return vortan::render::runCommand(parsed);
    }
    std::fprintf(stderr, "vortan-render: %s\n",
                 QCoreApplication::translate("Render", "unknown picture '%1' (see --help)")
                     .arg(QString::fromLocal8Bit(argv[1]))
                     .toLocal8Bit()
                     .constData());
    return BadUsage;
}
