// The program entry: the application, its title, the main window
// at its designed place, the message loop until it is closed.

#include "common/language.h"
#include "window/main_window.h"

#include <QApplication>
#include <QIcon>
#include <QLocale>
#include <QScreen>
#include <QSettings>
#include <cstdio>
#include <cstring>

namespace {

// Answered before the application object exists, so that they need no
// display. Returns -1 when the window is wanted.
int answerWithoutDisplay(int argc, char* argv[])
{
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--version")) {
            std::printf("vortan %s\n", VORTAN_VERSION);
            return 0;
        }
        if (!std::strcmp(argv[i], "--help") || !std::strcmp(argv[i], "-h")) {
            std::printf("usage: vortan [QT-OPTION]...\n"
                        "       vortan --version | --help\n\n"
                        "Vortan 2 draws the streamlines of four classical flows for a course on fluid\n"
                        "mechanics; everything starts from the window's main menu, in Russian or English\n"
                        "(the system's language at first, then the one chosen in its Language menu).\n"
                        "Other options go to Qt, for example -platform offscreen. See vortan(1);\n"
                        "vortan-render(1) draws the same pictures into files.\n");
            return 0;
        }
    }
    return -1;
}

} // namespace

#include <algorithm>

int main(int argc, char* argv[])
{
    if (const int status = answerWithoutDisplay(argc, argv); status >= 0)
        return status;
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vortan"));
    QApplication::setOrganizationName(QStringLiteral("Vortan"));
    QApplication::setApplicationDisplayName(QStringLiteral("Vortan 2"));
    QApplication::setApplicationVersion(QStringLiteral(VORTAN_VERSION));
    // The installed menu entry and icon (none when run from the build folder).
    QApplication::setDesktopFileName(QStringLiteral("vortan"));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("vortan")));
    // The language chosen last time, else the system's; Qt's own dialogs
    // follow it where Qt's translations are installed.
    const QString remembered = QSettings().value(QStringLiteral("language")).toString();
    if (!vortan::useLanguage(remembered))
        vortan::useLanguage(vortan::languageFor(QLocale::system().uiLanguages()));
    MainWindow form;
    // The designed size and place where the screen has room (a projector at
    // a scale factor of 2 may offer less): the window shrinks to fit.
    const QRect screen = form.screen()->availableGeometry();
    form.resize(form.size().boundedTo(screen.size()));
    form.move(screen.topLeft() + QPoint(std::min(39, screen.width() - form.width()),
                                        std::min(14, screen.height() - form.height())));
    form.show();
    return app.exec();
}
