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
    call([&] {
        plotArea->picture().clear();
        vortan::describeSphere(plotArea->picture(), in, true);
        plotArea->pictureChanged();
        restartFlow(vortan::ParticleFlow::sphere(in.radius));
    });
}

// The sliders only rewrite their labels; the picture follows at the next "Рисовать".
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
