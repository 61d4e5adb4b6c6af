// The program entry: the command line read before the display is touched,
// then the application, its title, the main window at its designed place,
// the message loop until it is closed.

#include "qt/language.h"
#include "window/main_window.h"
#include "window/scenario_files.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFile>
#include <QIcon>
#include <QLocale>
#include <QScreen>
#include <QSettings>
#include <QTimer>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

void say(const QString& line) { std::fprintf(stderr, "vortan: %s\n", line.toLocal8Bit().constData()); }

// Qt's own options, which QApplication reads from the same command line
// (each with one dash or two).
const char* const QtValueOptions[] = {"platform", "platformpluginpath", "platformtheme", "plugin", "style", "stylesheet",
                                      "session", "qwindowgeometry", "qwindowtitle", "qwindowicon", "display",
                                      "geometry", "title", "name", "visual"};
const char* const QtFlags[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};

// A file named on the command line, opened to see that it can be read (a
// pipe would not block: no reader waits on it). Empty when it can.
QString unreadable(const QString& name)
{
    const int fd = ::open(QFile::encodeName(name).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return QString::fromLocal8Bit(std::strerror(errno));
    struct stat st {};
    const bool folder = ::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode);
    ::close(fd);
    return folder ? QString::fromLocal8Bit(std::strerror(EISDIR)) : QString();
}

// The command line as typed, for a message that names an option.
QString typedOption(const QStringList& arguments, const QString& name)
{
    for (const QString& a : arguments) {
        const QString bare = a.section(QLatin1Char('='), 0, 0);
        if (bare == QLatin1Char('-') + name || bare == QStringLiteral("--") + name)
            return bare;
    }
    return QLatin1Char('-') + name;
}

// The files named on the command line, opened once the window is shown.
QStringList filesToOpen;

// Answers what needs no window (help, version, a mistake on the command
// line) in the user's language, before Qt looks for a display. Returns -1
// when the window is wanted.
int readCommandLine(int argc, char* argv[])
{
    QCoreApplication core(argc, argv);
    vortan::useLanguage(vortan::languageFor(QLocale::system().uiLanguages()));
    QCommandLineParser parser;
    // -platform and --platform alike, as Qt reads its own options.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringLiteral("version"));
    parser.addOption(help);
    parser.addOption(version);
    for (const char* name : QtValueOptions)
        parser.addOption(QCommandLineOption(QLatin1String(name), QString(), QStringLiteral("value")));
    for (const char* name : QtFlags)
        parser.addOption(QCommandLineOption(QLatin1String(name)));
    const QStringList arguments = QCoreApplication::arguments();
    if (!parser.parse(arguments)) {
        const QStringList unknown = parser.unknownOptionNames();
        if (!unknown.isEmpty())
            say(QCoreApplication::translate("CommandLine", "unknown option %1 (see vortan --help)").arg(typedOption(arguments, unknown.first())));
        else
            say(parser.errorText());
        return 2;
    }
    if (parser.isSet(version)) {
        std::printf("vortan %s\n", VORTAN_VERSION);
        return 0;
    }
    if (parser.isSet(help)) {
        std::printf("%s", QCoreApplication::translate("CommandLine", "usage: vortan [QT-OPTION]... [FILE]\n"
                             "       vortan --version | --help\n\n"
                             "Vortan 2 draws the streamlines of four classical flows for a course on fluid\n"
                             "mechanics; everything starts from the window's main menu, in Russian or English\n"
                             "(the system's language at first, then the one chosen in its Language menu).\n"
                             "Qt's options are understood, for example -platform offscreen, -style Fusion,\n"
                             "-reverse. See vortan(1); vortan-render(1) draws the same pictures into files.\n")
                              .toLocal8Bit()
                              .constData());
        return 0;
    }
    for (const QString& file : parser.positionalArguments()) {
        if (const QString reason = unreadable(file); !reason.isEmpty()) {
            say(QCoreApplication::translate("CommandLine", "cannot open %1: %2").arg(file, reason));
            return 1;
        }
        filesToOpen << file;
    }
    return -1;
}

// Qt's messages while it looks for a display: kept back, and when none can
// be had (Qt then gives up with a fatal message), replaced by one line.
QList<QPair<QtMsgType, QString>> startMessages;
QMessageLogContext noContext;

void whileStarting(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type != QtFatalMsg) {
        startMessages.append({type, text});
        return;
    }
    Q_UNUSED(context);
    say(QCoreApplication::translate("CommandLine", "no display to open the window on; vortan-render draws the same pictures into files without one"));
    std::fflush(stderr);
    ::_exit(1);
}

} // namespace

int main(int argc, char* argv[])
{
    if (const int status = readCommandLine(argc, argv); status >= 0)
        return status;
    const QString systemLanguage = vortan::currentLanguage();
    const QtMessageHandler usual = qInstallMessageHandler(whileStarting);
    QApplication app(argc, argv);
    qInstallMessageHandler(usual);
    for (const auto& [type, text] : std::as_const(startMessages))
        usual(type, noContext, text);
    startMessages.clear();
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
        vortan::useLanguage(systemLanguage);
    MainWindow form;
    // The flow and the inputs it was closed with, drawn.
    form.restoreSession();
    // The designed size and place where the screen has room (a projector at
    // a scale factor of 2 may offer less): the window shrinks to fit.
    const QRect screen = form.screen()->availableGeometry();
    form.resize(form.size().boundedTo(screen.size()));
    form.move(screen.topLeft() + QPoint(std::min(39, screen.width() - form.width()),
                                        std::min(14, screen.height() - form.height())));
    form.show();
    // The window manager's frame is known only once the window is shown:
    // the whole window, frame included, brought inside the screen.
    QTimer::singleShot(300, &form, [&form] {
        const QRect screen = form.screen()->availableGeometry();
        const QRect frame = form.frameGeometry();
        if (form.isMaximized() || form.isFullScreen() || screen.contains(frame))
            return;
        const QSize extra = frame.size() - form.size();
        form.resize(form.size().boundedTo(screen.size() - extra));
        form.move(screen.topLeft() + QPoint(std::max(0, std::min(frame.left() - screen.left(), screen.width() - frame.width())), 0));
    });
    QTimer::singleShot(0, &form, [&form] {
        for (const QString& file : std::as_const(filesToOpen))
            form.scenarioFiles->open(file);
    });
    return app.exec();
}
