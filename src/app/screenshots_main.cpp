// vortan-screenshots: the window at start and in each of the four flows with
// its pictures, saved as PNG files for the README. Run by
// scripts/screenshots under xvfb-run; the first argument is the folder, the
// third the language (ru unless en).

#include "window/plot_view.h"
#include "window/main_window.h"
#include "window/manual_window.h"
#include "window/ellipse_panel.h"
#include "window/input_control.h"
#include "window/live_drawing.h"
#include "window/moving_cylinder_panel.h"
#include "window/fixed_cylinder_panel.h"
#include "window/sphere_panel.h"
#include "window/airfoil_panel.h"
#include "window/zoom.h"

#include <QPushButton>
#include <QSlider>

#include "qt/language.h"

#include <QAction>
#include <QAbstractButton>
#include <QDoubleSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QPixmap>
#include <QScreen>
#include <QTextBrowser>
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

// Drawn now, as the display's next frame would (or the worker, for a slow one).
void drawn(MainWindow& form)
{
    QApplication::processEvents();
    form.live->flush();
    for (int i = 0; i < 500 && !form.live->idle(); ++i) {
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
        form.live->flush();
    }
    settle();
}

// A control moved as a user moves it.
void set(MainWindow& form, FlowPanel* panel, const char* key, double value)
{
    InputControl* c = panel->control(key);
    if (c->toggle)
        c->toggle->setChecked(value != 0);
    else if (c->choice)
        c->choice->setCurrentIndex(int(value));
    else
        c->box->setValue(value);
    drawn(form);
}

bool save(MainWindow& form, const QDir& dir, const QString& name)
{
    settle();
    const QString path = dir.filePath(name + QStringLiteral(".png"));
    const bool ok = form.grab().save(path, "PNG");
    QTextStream(stdout) << path << (ok ? "" : " FAILED") << Qt::endl;
    return ok;
}

// The particles after `frames` ticks, as dots and as timelines.
bool saveParticles(MainWindow& form, FlowPanel* panel, const QDir& dir, const QString& flow, int frames)
{
    bool ok = true;
    for (int kind : {0, 1}) {
        panel->particleKindBox()->setCurrentIndex(kind);
        panel->setParticlesOn(true);
        for (int i = 0; i < frames; ++i)
            QMetaObject::invokeMethod(form.particleTimer, "timeout", Qt::DirectConnection);
        panel->setParticlesOn(false);
        ok &= save(form, dir, QStringLiteral("%1-%2").arg(flow, kind ? QStringLiteral("timelines") : QStringLiteral("dots")));
    }
    panel->particleKindBox()->setCurrentIndex(0);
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
    // The fourth, a zoom in per cent; without it the designed 100 %, whatever was remembered.
    form.zoom->setPercent(argc > 4 ? QString::fromLocal8Bit(argv[4]).toInt() : 100);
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
    drawn(form);
    bool ok = true;

    // It opens drawn: the ellipse at its defaults.
    ok &= save(form, dir, QStringLiteral("start"));
    // A probe on the first red streamline met along row 100.
    EllipsePanel* ellipse = form.ellipsePanel;
    for (int x = 100; x < 300; ++x)
        if (form.plotView->canvas().pixel(x, 100) == vortan::clRed) {
            form.plotClicked(QPoint(x, 100));
            break;
        }
    ok &= save(form, dir, QStringLiteral("ellipse"));

    ellipse->pressureButton->click();
    drawn(form);
    ok &= save(form, dir, QStringLiteral("ellipse-pressure"));
    ellipse->pressureButton->click();
    drawn(form);

    // Lift: a thin ellipse at A = 10 with the Kutta circulation, its pressure
    // and Cp chart, the readout under a point above it.
    set(form, ellipse, "b", 40);
    set(form, ellipse, "angle", 10);
    set(form, ellipse, "kutta", 1);
    emit form.plotView->hovered(QPointF(-100, 60));
    ok &= save(form, dir, QStringLiteral("ellipse-kutta"));
    // The same coloured by Cp, with its flow net: the crowding over the upper surface.
    ellipse->fieldBox()->setCurrentIndex(2);
    ellipse->netToggle()->click();
    drawn(form);
    ok &= save(form, dir, QStringLiteral("ellipse-kutta-field"));
    ellipse->netToggle()->click();
    ellipse->fieldBox()->setCurrentIndex(0);
    drawn(form);
    ellipse->pressureButton->click();
    drawn(form);
    ok &= save(form, dir, QStringLiteral("ellipse-kutta-pressure"));
    ellipse->pressureButton->click();
    drawn(form);
    // No equal transit time: the thin ellipse with Kutta's circulation.
    ok &= saveParticles(form, ellipse, dir, QStringLiteral("ellipse-kutta"), 160);
    set(form, ellipse, "kutta", 0);
    set(form, ellipse, "circulation", 0);
    // A spinning cylinder.
    set(form, ellipse, "a", 100);
    set(form, ellipse, "b", 100);
    set(form, ellipse, "angle", 0);
    set(form, ellipse, "circulation", 0.6 * ellipse->control("circulation")->range().max);
    ok &= save(form, dir, QStringLiteral("ellipse-circle-circulation"));
    set(form, ellipse, "circulation", 0);
    set(form, ellipse, "a", 200);
    set(form, ellipse, "b", 100);
    ok &= saveParticles(form, ellipse, dir, QStringLiteral("ellipse"), 120);

    form.choosePanel(form.fixedCylinderPanel);
    set(form, form.fixedCylinderPanel, "frame", 40);
    ok &= save(form, dir, QStringLiteral("fixed-cylinder"));

    form.choosePanel(form.movingCylinderPanel);
    set(form, form.movingCylinderPanel, "frame", 120);
    ok &= save(form, dir, QStringLiteral("moving-cylinder"));
    form.movingCylinderPanel->pressureButton->click();
    drawn(form);
    ok &= save(form, dir, QStringLiteral("moving-cylinder-pressure"));

    form.choosePanel(form.spherePanel);
    drawn(form);
    ok &= save(form, dir, QStringLiteral("sphere"));
    ok &= saveParticles(form, form.spherePanel, dir, QStringLiteral("sphere"), 120);
    // Water at 1 m/s past a 1 mm sphere: far from Stokes flow.
    set(form, form.spherePanel, "fluid", 1);
    set(form, form.spherePanel, "speed", 100);
    emit form.plotView->hovered(QPointF(-150, 120));
    ok &= save(form, dir, QStringLiteral("sphere-water"));
    form.spherePanel->fieldBox()->setCurrentIndex(2);
    drawn(form);
    ok &= save(form, dir, QStringLiteral("sphere-water-field"));

    // A cambered Joukowski section at 8°.
    form.choosePanel(form.airfoilPanel);
    set(form, form.airfoilPanel, "angle", 8);
    ok &= save(form, dir, QStringLiteral("airfoil"));
    // Its Cp by both methods and its lift curve under the picture.
    form.airfoilPanel->chartButton->click();
    form.airfoilPanel->liftButton->click();
    drawn(form);
    ok &= save(form, dir, QStringLiteral("airfoil-charts"));
    // The circle plane beside its Cp chart: the conformal map at work.
    form.airfoilPanel->liftButton->click();
    form.airfoilPanel->circleButton->click();
    drawn(form);
    ok &= save(form, dir, QStringLiteral("airfoil-circle"));
    form.airfoilPanel->circleButton->click();
    form.airfoilPanel->chartButton->click();

    // The manual, in its own window beside the program, at the ellipse's section.
    form.choosePanel(form.ellipsePanel);
    drawn(form);
    form.showManual();
    form.manual->resize(700, 600);
    settle();
    const QString help = dir.filePath(QStringLiteral("help.png"));
    const bool helpSaved = form.manual->grab().save(help, "PNG");
    QTextStream(stdout) << help << (helpSaved ? "" : " FAILED") << Qt::endl;
    return ok && helpSaved ? 0 : 1;
}
