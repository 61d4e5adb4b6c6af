// The sphere's handlers: the Stokes drawing, its three sliders, its probe and
// its numbers in physical units (the diameter, Re, the drag).

#include "window/main_window.h"

#include "sphere/numbers.h"
#include "sphere/stokes.h"
#include "surface/numbers.h"
#include "window/plot_view.h"
#include "window/spinedit.h"

#include <QDoubleSpinBox>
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
    vortan::ParticleFlow flow;
    call([&] { flow = vortan::ParticleFlow::sphere(in.radius); });
    restartFlow(flow);
}

// The sliders only rewrite their labels; the picture follows at the next drawing.
void MainWindow::sphereSpeedChanged()
{
    speedLabel->setText(vortan::sphereSpeedLabel(speedSlider->value()));
    sphereNumbersChanged();
}

void MainWindow::fluidChanged()
{
    viscosityLabel->setText(vortan::sphereViscosityLabel(fluidSlider->value()));
    fluidLabel->setText(vortan::sphereFluidLabel(fluidSlider->value()));
    sphereNumbersChanged();
}

void MainWindow::spherePInfChanged() { spherePInfLabel->setText(vortan::spherePressureLabel(spherePInfSlider->value())); }

// Re and the drag follow the speed, the fluid and the diameter at once: they
// need no picture.
void MainWindow::sphereNumbersChanged()
{
    double re = 0, drag = 0;
    const int fluid = fluidSlider->value();
    const double u = vortan::sphereSpeedMetresPerSecond(speedSlider->value());
    const double d = diameterEdit->value();
    call([&] {
        re = vortan::sphereReynolds(fluid, u, d);
        drag = vortan::stokesDrag(fluid, u, d);
    });
    reynoldsLabel->setText(tr("Re = %1").arg(vortan::formatGeneral(re)));
    dragLabel->setText(tr("F = %1 N").arg(vortan::formatGeneral(drag)));
    stokesNote->setVisible(mode_ == Mode::Sphere && !vortan::stokesFlowHolds(re));
}

// R is read at the click: a new radius counts before the next drawing.
void MainWindow::sphereProbe(QPoint pixel)
{
    bool hit = false;
    double vx = 0, vy = 0;
    call([&] {
        hit = vortan::sphereProbe(plotArea->canvas(), plotArea->picture(), pixel.x(), pixel.y(), radius(), &vx, &vy);
        if (hit)
            vortan::sphereProbeInMetresPerSecond(speedSlider->value(), vx, vy);
    });
    if (!hit)
        return;
    velocityXLabel->setText(tr("Vx = %1 m/s").arg(vortan::formatGeneral(vx)));
    velocityYLabel->setText(tr("Vy = %1 m/s").arg(vortan::formatGeneral(vy)));
    plotArea->pictureExtended();
}
