// vortan-screenshots: the window at start and in each of the four modes with
// its drawing made, saved as PNG files for the README. Run by
// scripts/screenshots under xvfb-run; the first argument is the folder, the
// third the language (ru unless en).

#include "window/plot_view.h"
#include "window/main_window.h"
#include "window/spinedit.h"

#include <QPushButton>
#include <QSlider>

#include "common/language.h"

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
    vortan::useLanguage(argc > 3 ? QString::fromLocal8Bit(argv[3]) : QStringLiteral("ru"));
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

    // Lift: a thin ellipse at A = 10 with the Kutta circulation, its pressure
    // and Cp chart, the readout under a point above it.
    form.aEdit->setValue(200);
    form.bEdit->setValue(40);
    form.angleSlider->setValue(2);
    form.kuttaButton->click();
    form.drawEllipse();
    emit form.plotArea->hovered(QPointF(-100, 60));
    ok &= save(form, dir, QStringLiteral("ellipse-kutta"));
    form.togglePressureArea();
    form.drawPressure();
    ok &= save(form, dir, QStringLiteral("ellipse-kutta-pressure"));
    // Pressure at other angles and shapes.
    const int shapes[][3] = {{200, 100, 6}, {200, 100, 18}, {100, 200, 6}};
    for (const auto& [a, b, position] : shapes) {
        form.aEdit->setValue(a);
        form.bEdit->setValue(b);
        form.angleSlider->setValue(position);
        form.circulationSlider->setValue(1);
        form.circulationSlider->setValue(0);
        form.drawPressure();
        ok &= save(form, dir, QStringLiteral("ellipse-pressure-%1-%2-%3").arg(a).arg(b).arg(5 * position));
    }
    form.togglePressureArea();
    // A spinning cylinder.
    form.aEdit->setValue(100);
    form.bEdit->setValue(100);
    form.angleSlider->setValue(0);
    form.circulationSlider->setValue(60);
    form.drawEllipse();
    ok &= save(form, dir, QStringLiteral("ellipse-circle-circulation"));
    form.circulationSlider->setValue(0);
    form.aEdit->setValue(200);
    form.bEdit->setValue(100);
    form.angleSlider->setValue(0);
    form.drawEllipse();
    ok &= saveParticles(form, dir, QStringLiteral("ellipse"), 120);
    // No equal transit time: the thin ellipse with Kutta's circulation.
    form.bEdit->setValue(40);
    form.angleSlider->setValue(2);
    form.kuttaButton->click();
    form.drawEllipse();
    ok &= saveParticles(form, dir, QStringLiteral("ellipse-kutta"), 160);
    form.circulationSlider->setValue(1);
    form.circulationSlider->setValue(0);
    form.bEdit->setValue(100);
    form.angleSlider->setValue(0);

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
    form.movingPressureButton->click();
    ok &= save(form, dir, QStringLiteral("moving-cylinder-pressure"));

    form.chooseSphereMode();
    form.drawSphere();
    ok &= save(form, dir, QStringLiteral("sphere"));
    ok &= saveParticles(form, dir, QStringLiteral("sphere"), 120);
    form.drawSphere();
    // Water at 1 m/s past a 1 mm sphere: far from Stokes flow.
    form.fluidSlider->setValue(2);
    form.speedSlider->setValue(100);
    form.drawSphere();
    emit form.plotArea->hovered(QPointF(-150, 120));
    ok &= save(form, dir, QStringLiteral("sphere-water"));

    form.showHelp();
    ok &= save(form, dir, QStringLiteral("help"));
    return ok ? 0 : 1;
}
