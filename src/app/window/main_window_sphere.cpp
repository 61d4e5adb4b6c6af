// The sphere's handlers: the Stokes drawing, its three sliders and its probe.

#include "window/main_window.h"

#include "sphere/stokes.h"
#include "window/plot_view.h"
#include "window/spinedit.h"

#include <QLabel>
#include <QSlider>

void MainWindow::drawSphere()
{
    vortan::SphereInput in;
    in.radius = radius();
    in.speed = speedSlider->value();
    in.fluid = fluidSlider->value();
    in.p0 = spherePInfSlider->value();
    drawKept(
        plotArea,
        [this, in] {
            plotArea->picture().clear();
            vortan::describeSphere(plotArea->picture(), in, true);
            plotArea->pictureChanged();
        },
        [this, in] {
            return tr("Streamlines and pressure of a viscous fluid past a sphere, R = %1, speed %2, %3, "
                      "pressure at infinity %4")
                .arg(in.radius)
                .arg(vortan::sphereSpeedLabel(in.speed).mid(2))
                .arg(vortan::sphereFluidLabel(in.fluid))
                .arg(vortan::spherePressureLabel(in.p0).mid(2));
        });
}

// The sliders only rewrite their labels; the picture follows at the next drawing.
void MainWindow::sphereSpeedChanged() { speedLabel->setText(vortan::sphereSpeedLabel(speedSlider->value())); }

void MainWindow::fluidChanged()
{
    viscosityLabel->setText(vortan::sphereViscosityLabel(fluidSlider->value()));
    fluidLabel->setText(vortan::sphereFluidLabel(fluidSlider->value()));
}

void MainWindow::spherePInfChanged() { spherePInfLabel->setText(vortan::spherePressureLabel(spherePInfSlider->value())); }

// R is read at the click: a new radius counts before the next drawing.
void MainWindow::sphereProbe(QPoint pixel)
{
    bool hit = false;
    call([&] { hit = vortan::sphereProbe(plotArea->canvas(), plotArea->picture(), pixel.x(), pixel.y(), radius()); });
    if (hit)
        plotArea->pictureExtended();
}
