// The cylinders' handlers: the fixed and the moving deforming cylinder, the
// pause button they share, the pressure on the paused moving body and the
// velocity probe in the fixed-cylinder mode. The physics and the pixels are
// the core's; this file reads the controls and shows the results.

#include "window/main_window.h"

#include "cylinders/moving_pressure.h"
#include "ellipse/probe.h"
#include "surface/numbers.h"
#include "window/plot_view.h"
#include "window/spinedit.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <algorithm>

namespace {

// The timer follows the animation's own on/off state.
void follow(QTimer* timer, bool running)
{
    if (!running)
        timer->stop();
    else if (!timer->isActive())
        timer->start();
}

} // namespace

int MainWindow::radius() const
{
    return std::clamp(radiusEdit->value(), radiusEdit->minimum(), LargestRadius);
}

void MainWindow::startFixedCylinder()
{
    fixedCylinder_.start(radius());
    follow(fixedCylinderTimer, fixedCylinder_.running());
    pauseButton->show();
    followPauseButton();
}

void MainWindow::startMovingCylinder()
{
    movingCylinder_.start(radius());
    showCpChart(false);
    follow(movingCylinderTimer, movingCylinder_.running());
    pauseButton->show();
    movingPressureButton->hide();
    followPauseButton();
}

void MainWindow::pauseOrResume()
{
    if (pauseButton->isHidden()) {
        if (pauseAction->isEnabled())
            toggleFlow(!flowButton->isChecked());
        return;
    }
    if (mode_ == Mode::FixedCylinder) {
        fixedCylinder_.toggle();
        follow(fixedCylinderTimer, fixedCylinder_.running());
    }
    if (mode_ == Mode::MovingCylinder) {
        movingCylinder_.toggle();
        follow(movingCylinderTimer, movingCylinder_.running());
        movingPressureButton->setVisible(movingPressureButton->isHidden());
        if (movingCylinder_.running())
            showCpChart(false);
    }
}

void MainWindow::drawMovingPressure()
{
    if (!movingCylinder_.hasFrame())
        return;
    drawKept(
        plotArea,
        [this, frame = movingCylinder_.frame()] {
            plotArea->picture().clear();
            vortan::drawMovingPressure(plotArea->picture(), frame);
            plotArea->pictureChanged();
        },
        [] { return tr("Pressure on the surface of the moving cylinder"); });
    fillMovingChart();
    showCpChart(true);
}

// Each frame is kept with what it shows, for a change of language.
void MainWindow::fixedCylinderTick()
{
    vortan::Tick<vortan::FixedFrame> t;
    call([&] { t = fixedCylinder_.tick(); });
    if (t.draw)
        drawKept(
            plotArea,
            [this, frame = t.frame] {
                vortan::describeFixedFrame(plotArea->picture(), frame, cylinderSegments_, &cylinderLines_);
                plotArea->pictureChanged();
            },
            [frame = t.frame] {
                return tr("Streamlines past a fixed cylinder of radius %1 deforming into an ellipse, "
                          "semi-axes %2 and %3")
                    .arg(frame.radius)
                    .arg(frame.a)
                    .arg(frame.b);
            });
    follow(fixedCylinderTimer, fixedCylinder_.running());
    drawFixedCylinderButton->setEnabled(true);
    radiusEdit->setEnabled(true);
}

void MainWindow::movingCylinderTick()
{
    vortan::Tick<vortan::MovingFrame> t;
    call([&] { t = movingCylinder_.tick(); });
    if (t.draw)
        drawKept(
            plotArea,
            [this, frame = t.frame] {
                vortan::describeMovingFrame(plotArea->picture(), frame, cylinderSegments_, &cylinderLines_);
                plotArea->pictureChanged();
            },
            [frame = t.frame] {
                return tr("Streamlines of a cylinder of radius %1 moving through fluid at rest, semi-axes %2 and %3")
                    .arg(frame.radius)
                    .arg(frame.a)
                    .arg(frame.b);
            });
    follow(movingCylinderTimer, movingCylinder_.running());
}

void MainWindow::resetCylinderState()
{
    fixedCylinder_ = vortan::FixedCylinder();
    movingCylinder_ = vortan::MovingCylinder();
}

// The velocity of the flow that the frame on the screen draws: its body has
// the horizontal semi-axis b and the vertical one a, in a stream of 5 along +x.
void MainWindow::fixedCylinderProbe(QPoint pixel)
{
    if (!fixedCylinder_.hasFrame())
        return;
    const vortan::FixedFrame& f = fixedCylinder_.lastFrame();
    probePotentialFlow({f.b, f.a, 0, 5}, pixel);
}
