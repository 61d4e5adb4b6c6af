// The readout under the cursor: the flow on screen at the point, in the
// status bar. One evaluation of the field per mouse move; nothing is redrawn.

#include "window/main_window.h"

#include "cylinders/readout.h"
#include "ellipse/readout.h"
#include "sphere/numbers.h"
#include "surface/numbers.h"
#include "window/plot_view.h"

#include <QDoubleSpinBox>
#include <QSlider>
#include <QStatusBar>

// Turns a point of the plot into a line of status bar text. The mode picks the evaluation: the
// ellipse uses its current field, the cylinders their last frame, the sphere the controls' values
// at this moment. The result r is then formatted, and the same point goes on to followOutline().
void MainWindow::showReadout(QPointF plot)
{
    vortan::FlowReadout r;
    bool shown = true;
    const double x = plot.x(), y = plot.y();
    call([&] {
        switch (mode_) {
        case Mode::Ellipse: r = vortan::ellipseReadout(ellipseField(), x, y); break;
        case Mode::FixedCylinder:
            // The mode can be on before any frame exists; then there is no flow to evaluate.
            if (fixedCylinder_.hasFrame())
                r = vortan::fixedCylinderReadout(fixedCylinder_.lastFrame(), x, y);
            else
                shown = false;
            break;
        case Mode::MovingCylinder:
            if (movingCylinder_.hasFrame())
                r = vortan::movingCylinderReadout(movingCylinder_.frame(), x, y);
            else
                shown = false;
            break;
        case Mode::Sphere:
            r = vortan::sphereReadout(x, y, radius(), speedSlider->value(), fluidSlider->value(),
                                      diameterEdit->value());
            break;
        case Mode::None: shown = false; break;
        }
    });
    // Leaves the previous message and the outline's marker untouched.
    if (!shown)
        return;
    using vortan::formatGeneral;
    QString text = tr("x = %1, y = %2").arg(formatGeneral(r.x), formatGeneral(r.y));
    if (r.inBody) {
        text += QStringLiteral("   ") + tr("inside the body");
    } else {
        // The unit carries its own leading space, so an empty one leaves no gap.
        const QString unit = mode_ == Mode::Sphere ? tr(" m/s") : QString();
        // %4 stands three times and one argument fills them all.
        text += QStringLiteral("   ") + tr("Vx = %1%4, Vy = %2%4, |V| = %3%4")
                                          .arg(formatGeneral(r.vx), formatGeneral(r.vy), formatGeneral(r.speed), unit);
        if (r.hasCp)
            text += QStringLiteral("   ") + tr("Cp = %1").arg(formatGeneral(r.cp));
        if (r.hasPressure)
            text += QStringLiteral("   ") + tr("p − P∞ = %1 Pa").arg(formatGeneral(r.pressure));
    }
    statusBar()->showMessage(text);
    followOutline(plot);
}
