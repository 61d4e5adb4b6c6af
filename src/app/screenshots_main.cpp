// vortan-screenshots: the window at start and in each of the four modes with
// its drawing made, saved as PNG files for the README. Run by
// scripts/screenshots under xvfb-run; the first argument is the folder.

#include "window/plot_view.h"
#include "window/main_window.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QPixmap>
#include <QScreen>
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

bool save(MainWindow& form, const QDir& dir, const QString& name)
{
    settle();
    const QString path = dir.filePath(name + QStringLiteral(".png"));
    const bool ok = form.grab().save(path, "PNG");
    QTextStream(stdout) << (ok ? "wrote " : "FAILED ") << path << Qt::endl;
    return ok;
}

// Particles after `frames` frames of the clock, stepped by hand and then
// paused, as dots and as timelines.
bool saveParticles(MainWindow& form, const QDir& dir, const QString& mode, int frames)
{
    bool ok = true;
    for (int kind = 0; kind < 2; ++kind) {
        form.flowKindBox->setCurrentIndex(kind);
        form.flowAction->trigger();
        for (int i = 0; i < frames; ++i)
            form.flowTick();
        form.flowAction->trigger();
        ok &= save(form, dir, mode + (kind == 0 ? QStringLiteral("-dots") : QStringLiteral("-timelines")));
    }
    form.flowKindBox->setCurrentIndex(0);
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

    // The second argument, WIDTHxHEIGHT or "full", sizes the window;
    // without it the window has its designed size.
    const QString size = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    MainWindow form;
    // Animations are stepped by hand below, never by their timers.
    form.move(0, 0);
    if (size == QStringLiteral("full")) {
        // Without a window manager the state alone does not resize the window.
        form.setGeometry(form.screen()->geometry());
        form.showFullScreen();
    } else {
        const QStringList wh = size.split(QLatin1Char('x'));
        if (wh.size() == 2)
            form.resize(wh[0].toInt(), wh[1].toInt());
        form.show();
    }
    settle();
    bool ok = true;

    // Before any command: the strip invites to choose a mode.
    ok &= save(form, dir, QStringLiteral("start"));

    form.chooseEllipseMode();
    form.drawEllipse();
    // A velocity probe on the first red streamline met along row 100.
    for (int x = 100; x < 300; ++x)
        if (form.plotArea->canvas().pixel(x, 100) == vortan::clRed) {
            form.plotClicked(QPoint(x, 100));
            break;
        }
    ok &= save(form, dir, QStringLiteral("ellipse"));

    form.togglePressureArea();
    form.drawPressure();
    ok &= save(form, dir, QStringLiteral("ellipse-pressure"));
    form.togglePressureArea();

    form.drawEllipse();
    ok &= saveParticles(form, dir, QStringLiteral("ellipse"), 120);

    form.chooseFixedCylinderMode();
    form.startFixedCylinder();
    for (int i = 0; i < 40; ++i)
        form.fixedCylinderTick();
    form.fixedCylinderTimer->stop();
    ok &= save(form, dir, QStringLiteral("fixed-cylinder"));

    form.chooseMovingCylinderMode();
    form.startMovingCylinder();
    for (int i = 0; i < 120; ++i)
        form.movingCylinderTick();
    // Paused: the pressure button shows.
    form.pauseOrResume();
    form.movingCylinderTimer->stop();
    ok &= save(form, dir, QStringLiteral("moving-cylinder"));

    form.chooseSphereMode();
    form.drawSphere();
    ok &= save(form, dir, QStringLiteral("sphere"));
    ok &= saveParticles(form, dir, QStringLiteral("sphere"), 120);
    form.drawSphere();

    form.showHelp();
    ok &= save(form, dir, QStringLiteral("help"));
    return ok ? 0 : 1;
}
