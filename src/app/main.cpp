// The program entry: the application, its title, the main form
// at its designed place, the message loop until the form is closed.

#include "window/main_window.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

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
    form.move(39, 14);
    form.show();
    return app.exec();
}
