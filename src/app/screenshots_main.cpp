// vortan-screenshots: the window at start and in each of the four modes with
// its drawing made, saved as PNG files for the README. Run by
// scripts/screenshots under xvfb-run; the first argument is the folder.

#include "window/picturebox.h"
#include "window/tform1.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QTextStream>
#include <QThread>
#include <QTimer>

namespace {

void settle()
{
    for (int i = 0; i < 5; ++i) {
        QApplication::processEvents();
        QThread::msleep(20);
    }
}

bool save(TForm1& form, const QDir& dir, const QString& name)
{
    form.Timer3Timer();
    settle();
    const QString path = dir.filePath(name + QStringLiteral(".png"));
    const bool ok = form.grab().save(path, "PNG");
    QTextStream(stdout) << (ok ? "wrote " : "FAILED ") << path << Qt::endl;
    return ok;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral("Vortan 2"));
    const QDir dir(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("docs/screenshots"));
    if (!QDir().mkpath(dir.path()))
        return 1;

    TForm1 form;
    // Animations are stepped by hand below, never by their timers.
    form.move(0, 0);
    form.show();
    settle();
    bool ok = true;

    // Before any command: all formula pictures lie over each other until the
    // first tick of Timer3, which leaves only the invitation text.
    ok &= save(form, dir, QStringLiteral("start"));

    form.N2Click();
    form.Button1Click();
    // A velocity probe on the first red streamline met along row 100.
    for (int x = 100; x < 300; ++x)
        if (form.Image1->canvas().pixel(x, 100) == vortan::clRed) {
            form.Image1MouseMove(x, 100);
            form.Image1Click();
            break;
        }
    ok &= save(form, dir, QStringLiteral("ellipse"));

    form.N3Click();
    form.Button2Click();
    for (int i = 0; i < 40; ++i)
        form.Timer1Timer();
    form.Timer1->stop();
    ok &= save(form, dir, QStringLiteral("fixed-cylinder"));

    form.N4Click();
    form.Button3Click();
    for (int i = 0; i < 120; ++i)
        form.Timer2Timer();
    // Paused: the pressure button shows.
    form.Button6Click();
    form.Timer2->stop();
    ok &= save(form, dir, QStringLiteral("moving-cylinder"));

    form.N5Click();
    form.Button5Click();
    ok &= save(form, dir, QStringLiteral("sphere"));

    form.N7Click();
    ok &= save(form, dir, QStringLiteral("help"));
    return ok ? 0 : 1;
}
