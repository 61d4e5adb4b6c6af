// The ellipse flow's handlers: the streamline plot, the velocity probe and the
// surface pressure. The drawings themselves live in the core.

#include "window/main_window.h"

#include "ellipse/pressure.h"
#include "ellipse/probe.h"
#include "surface/numbers.h"
#include "window/plot_view.h"
#include "window/spinedit.h"
#include "window/svgpicture.h"

#include <QAction>
#include <QLabel>
#include <QSlider>
#include <QStatusBar>

#include <cstdlib>
#include <limits>

namespace {

// |v| brought into the field's range; -2147483648 has no |v| in an int.
int magnitudeInRange(const SpinEdit* edit)
{
    const int v = edit->value();
    return edit->checkValue(v == std::numeric_limits<int>::min() ? std::numeric_limits<int>::max() : std::abs(v));
}

} // namespace

// A click on a picture does not take the focus, so a typed value may not
// have been brought into range yet; do it here as the focus change would.
int MainWindow::ellipseA() const { return magnitudeInRange(aEdit); }
int MainWindow::ellipseB() const { return magnitudeInRange(bEdit); }

void MainWindow::drawEllipse()
{
    vortan::EllipsePlotInput in;
    in.a = ellipseA();
    in.b = ellipseB();
    in.n = magnitudeInRange(lineCountEdit);
    in.angle = 5 * angleSlider->value();
    call([&] {
        plotArea->picture() = ellipsePlotter_.describe(in, true);
        plotArea->pictureChanged();
        restartFlow(vortan::ParticleFlow::ellipse(in.a, in.b, in.n, in.angle));
    });
}

// Swaps the plot area and the pressure area; the P-inf slider goes with the latter.
void MainWindow::togglePressureArea()
{
    plotArea->setVisible(plotArea->isHidden());
    pressureArea->setVisible(pressureArea->isHidden());
    const bool pressure = !pressureArea->isHidden();
    ellipsePInfSymbol->setVisible(pressure);
    ellipsePInfLabel->setVisible(pressure);
    ellipsePInfSlider->setVisible(pressure);
    followFlow();
    // Nothing in the picture says it: the status bar and a tooltip do.
    if (pressure)
        statusBar()->showMessage(pressureArea->toolTip());
    else
        statusBar()->clearMessage();
}

// The whole picture at once from the inputs read here, so one picture shows one ellipse.
void MainWindow::drawPressure()
{
    if (!vortan::pressureAngleSupported(angleSlider->value())) {
        showMessage(vortan::pressureAngleMessage());
        return;
    }
    // The slider keeps the focus (and stays enabled) while the picture is drawn.
    vortan::EllipsePressureInput in;
    in.a = ellipseA();
    in.b = ellipseB();
    in.angle = 5 * angleSlider->value();
    in.pInf = ellipsePInfSlider->value();
    call([&] {
        pressureArea->picture().clear();
        vortan::drawEllipsePressure(pressureArea->picture(), in);
        pressureArea->pictureChanged();
    });
}

void MainWindow::ellipsePInfChanged()
{
    ellipsePInfLabel->setText(QStringLiteral("= ") + QString::number(ellipsePInfSlider->value()));
}

// The angle of attack in degrees, A = 5 x position ("А" is Cyrillic).
void MainWindow::angleChanged()
{
    angleLabel->setText(QStringLiteral("А = ") + QString::number(angleSlider->value() * 5));
}

// The probe is right at every angle: the click is turned into ellipse axes.
void MainWindow::ellipseProbe(QPoint pixel)
{
    if (mode_ == Mode::FixedCylinder) {
        fixedCylinderProbe(pixel);
        return;
    }
    probePotentialFlow({ellipseA(), ellipseB(), vortan::attackRadians(5 * angleSlider->value()), 5}, pixel);
}

void MainWindow::probePotentialFlow(const vortan::EllipseField& field, QPoint pixel)
{
    double vx = 0, vy = 0;
    bool hit = false;
    call([&] {
        hit = vortan::ellipseProbe(plotArea->canvas(), plotArea->picture(), pixel.x(), pixel.y(), field, vx, vy);
    });
    if (!hit)
        return;
    velocityXLabel->setText(QStringLiteral("Vx = ") + vortan::formatGeneral(vx));
    velocityYLabel->setText(QStringLiteral("Vy = ") + vortan::formatGeneral(vy));
    plotArea->pictureExtended();
}
