// The program entry: the application, its title, the main window
// at its designed place, the message loop until it is closed.

#include "window/main_window.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QScreen>
#include <QTranslator>

#include <algorithm>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vortan"));
    QApplication::setApplicationDisplayName(QStringLiteral("Vortan 2"));
    QApplication::setApplicationVersion(QStringLiteral(VORTAN_VERSION));
    // The interface is Russian: Qt's own dialogs (the save dialog, the
    // buttons of message boxes) too, where Qt's translations are installed.
    QTranslator qtRussian;
    if (qtRussian.load(QStringLiteral("qtbase_ru"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtRussian);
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
