// The four mode commands and the theory strip.

#include "window/main_window.h"

#include "window/plot_view.h"
#include "window/spinedit.h"
#include "window/svgpicture.h"

#include <QAction>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QStatusBar>
#include <QTimer>

namespace {

// The clear of a mode choice: one rectangle with the canvas's pen and brush.
void clearForMode(PlotView* box)
{
    box->clearPicture();
}

} // namespace

QAction* MainWindow::modeAction(Mode mode) const
{
    switch (mode) {
    case Mode::Ellipse: return ellipseModeAction;
    case Mode::FixedCylinder: return fixedCylinderModeAction;
    case Mode::MovingCylinder: return movingCylinderModeAction;
    case Mode::Sphere: return sphereModeAction;
    case Mode::None: break;
    }
    return nullptr;
}

// The menu's check marks follow the mode; nothing else reads them. An
// animation left running would paint its frames over the new mode's picture:
// it pauses, and its pause button resumes it when its mode is back.
void MainWindow::enterMode(Mode mode)
{
    pauseAnimations();
    stopFlow();
    mode_ = mode;
    for (QAction* action : {ellipseModeAction, fixedCylinderModeAction, movingCylinderModeAction, sphereModeAction})
        action->setChecked(action == modeAction(mode));
    updateFormulaStrip();
    statusBar()->showMessage(modeHint());
}

QString MainWindow::modeHint() const
{
    static const char* const hints[] = {
        "",
        QT_TR_NOOP("Set a, b, n and the angle of attack and press \"Draw\" (F5); "
                   "a click on a streamline shows the velocity"),
        QT_TR_NOOP("\"Draw\" (F5) starts the cylinder's deformation, Space stops and resumes it"),
        QT_TR_NOOP("\"Draw\" (F5) starts the cylinder's motion, Space stops and resumes it"),
        QT_TR_NOOP("Set R, the speed, the fluid and the pressure and press \"Draw\" (F5)"),
    };
    const char* hint = hints[static_cast<int>(mode_)];
    return *hint ? tr(hint) : QString();
}

void MainWindow::pauseAnimations()
{
    if (fixedCylinder_.running()) {
        fixedCylinder_.toggle();
        fixedCylinderTimer->stop();
    }
    if (movingCylinder_.running()) {
        movingCylinder_.toggle();
        movingCylinderTimer->stop();
    }
}

void MainWindow::showDrawButton(QPushButton* button)
{
    for (QPushButton* draw : {drawEllipseButton, drawFixedCylinderButton, drawMovingCylinderButton, drawSphereButton})
        draw->setVisible(draw == button);
}

// The plot area in front; the pressure area and its slider away.
void MainWindow::showPlotArea()
{
    plotArea->show();
    pressureArea->hide();
    showCpChart(false);
    ellipsePInfSymbol->hide();
    ellipsePInfLabel->hide();
    ellipsePInfSlider->hide();
}

void MainWindow::showSphereControls(bool shown)
{
    for (QWidget* w : std::initializer_list<QWidget*>{speedSlider, fluidSlider, spherePInfSlider, speedSliderSymbol, viscositySliderSymbol, spherePInfSliderSymbol, viscositySymbol,
                                                     spherePInfSymbol, speedSymbol, viscosityLabel, spherePInfLabel, speedLabel, fluidLabel,
                                                     diameterLabel, diameterEdit, reynoldsLabel, dragLabel})
        w->setVisible(shown);
    sphereNumbersChanged();
}

void MainWindow::showCirculationControls(bool shown)
{
    for (QWidget* w : std::initializer_list<QWidget*>{circulationCaption, circulationSlider, circulationLabel, kuttaButton, liftLabel})
        w->setVisible(shown);
}

// The probe's numbers in every mode; the sphere's sliders take their usual
// place, so there they stand at the panel's foot. A new mode starts them at 0.
void MainWindow::showVelocityLabels(bool shown)
{
    const bool sphere = mode_ == Mode::Sphere;
    velocityCaption->move(velocityCaption->x(), sphere ? 542 : 248);
    velocityXLabel->move(velocityXLabel->x(), sphere ? 557 : 266);
    velocityYLabel->move(velocityYLabel->x(), sphere ? 578 : 288);
    velocityXLabel->setText(QStringLiteral("Vx  =  0"));
    velocityYLabel->setText(QStringLiteral("Vy  =  0"));
    for (QLabel* label : {velocityXLabel, velocityYLabel, velocityCaption})
        label->setVisible(shown);
}

// a, b and n belong to the ellipse; R to the other three modes.
void MainWindow::enableEllipseInputs(bool enabled)
{
    for (SpinEdit* spin : {aEdit, bEdit, lineCountEdit})
        spin->setEnabled(enabled);
    radiusEdit->setEnabled(!enabled);
}

// The ellipse mode leaves the areas and the pressure slider as they are: the
// pressure area may be in front.
void MainWindow::chooseEllipseMode()
{
    clearForMode(plotArea);
    forgetDrawing(plotArea);
    enterMode(Mode::Ellipse);
    angleGroup->show();
    showDrawButton(drawEllipseButton);
    ellipsePressureButton->show();
    pauseButton->hide();
    movingPressureButton->hide();
    showSphereControls(false);
    showVelocityLabels(true);
    showCirculationControls(true);
    enableEllipseInputs(true);
    // The chart held the moving body's numbers, or the ellipse's last ones.
    showCpChart(!pressureArea->isHidden());
    if (!pressureArea->isHidden())
        fillEllipseChart();
    showFlowControls(true);
    followPauseButton();
}

void MainWindow::chooseFixedCylinderMode()
{
    // First of all: a change of position runs angleChanged at once.
    angleSlider->setValue(0);
    clearForMode(plotArea);
    forgetDrawing(plotArea);
    enterMode(Mode::FixedCylinder);
    angleGroup->hide();
    showPlotArea();
    showDrawButton(drawFixedCylinderButton);
    ellipsePressureButton->hide();
    // A paused animation of this mode can go on.
    pauseButton->setVisible(fixedCylinder_.hasFrame());
    movingPressureButton->hide();
    showSphereControls(false);
    showVelocityLabels(true);
    showCirculationControls(false);
    enableEllipseInputs(false);
    radiusEdit->setMaximum(LargestRadius);
    showFlowControls(false);
    followPauseButton();
}

void MainWindow::chooseMovingCylinderMode()
{
    clearForMode(plotArea);
    forgetDrawing(plotArea);
    enterMode(Mode::MovingCylinder);
    angleGroup->hide();
    // Right after hiding the group: a change runs angleChanged at once.
    angleSlider->setValue(18);
    showPlotArea();
    showDrawButton(drawMovingCylinderButton);
    ellipsePressureButton->hide();
    // A paused animation of this mode can go on, and its pressure be drawn.
    pauseButton->setVisible(movingCylinder_.hasFrame());
    if (movingCylinder_.hasFrame())
        movingPressureButton->show();
    // movingPressureButton is left alone: the pause button shows and hides it in this mode.
    showSphereControls(false);
    showVelocityLabels(false);
    showCirculationControls(false);
    enableEllipseInputs(false);
    radiusEdit->setMaximum(150);
    showFlowControls(false);
    followPauseButton();
}

// The bound of R stays as the last cylinder mode left it.
void MainWindow::chooseSphereMode()
{
    clearForMode(plotArea);
    forgetDrawing(plotArea);
    enterMode(Mode::Sphere);
    angleGroup->hide();
    showPlotArea();
    showDrawButton(drawSphereButton);
    ellipsePressureButton->hide();
    pauseButton->hide();
    movingPressureButton->hide();
    showSphereControls(true);
    showVelocityLabels(true);
    showCirculationControls(false);
    enableEllipseInputs(false);
    showFlowControls(true);
    followPauseButton();
}

// The formula strip shows the current mode's formulas, or the hint.
void MainWindow::updateFormulaStrip()
{
    stripHint->setVisible(mode_ == Mode::None);
    const bool circulating = mode_ == Mode::Ellipse && circulation() != 0;
    ellipseFormula->setVisible(mode_ == Mode::Ellipse && !circulating);
    circulationFormula->setVisible(circulating);
    fixedCylinderFormula->setVisible(mode_ == Mode::FixedCylinder);
    movingCylinderFormula->setVisible(mode_ == Mode::MovingCylinder);
    sphereVelocityFormula->setVisible(mode_ == Mode::Sphere);
    spherePressureFormula->setVisible(mode_ == Mode::Sphere);
    movingAngleNote->setVisible(mode_ == Mode::MovingCylinder);
}

// Space stops and resumes what moves: a cylinder's animation, or the
// particles once they have been set going (as F6 does). Otherwise it is free
// to press a focused button.
void MainWindow::followPauseButton()
{
    const bool particles = flowAction->isEnabled() && (flowButton->isChecked() || plotArea->overlay().size() > 0);
    pauseAction->setEnabled(!pauseButton->isHidden() || particles);
}
