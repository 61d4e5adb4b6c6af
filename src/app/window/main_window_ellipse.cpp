// The ellipse flow's handlers: the streamline plot, the velocity probe and the
// surface pressure. The drawings themselves live in the core.

#include "window/main_window.h"

#include "ellipse/circulation.h"
#include "ellipse/pressure.h"
#include "ellipse/probe.h"
#include "surface/numbers.h"
#include "window/cp_chart.h"
#include "window/plot_view.h"
#include "window/spinedit.h"
#include "window/svgpicture.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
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
    updateCirculation();
    in.angle = 5 * angleSlider->value();
    in.circulation = circulation();
    drawKept(
        plotArea,
        [this, in] {
            plotArea->picture() = ellipsePlotter_.describe(in, true);
            plotArea->pictureChanged();
        },
        [in] {
            return tr("Streamlines past an ellipse, a = %1, b = %2, %3 streamlines, angle of attack %4°")
                .arg(in.a)
                .arg(in.b)
                .arg(in.n)
                .arg(in.angle);
        });
    vortan::ParticleFlow flow;
    call([&] { flow = vortan::ParticleFlow::ellipse(in.a, in.b, in.n, in.angle, in.circulation); });
    restartFlow(flow);
}

// Swaps the plot area and the pressure area; the P-inf slider goes with the latter.
void MainWindow::togglePressureArea()
{
    plotArea->setVisible(plotArea->isHidden());
    pressureArea->setVisible(pressureArea->isHidden());
    const bool pressure = !pressureArea->isHidden();
    showCpChart(pressure);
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
    // The slider keeps the focus (and stays enabled) while the picture is drawn.
    vortan::EllipsePressureInput in;
    in.a = ellipseA();
    in.b = ellipseB();
    in.angle = 5 * angleSlider->value();
    in.pInf = ellipsePInfSlider->value();
    in.circulation = circulation();
    drawKept(
        pressureArea,
        [this, in] {
            pressureArea->picture().clear();
            vortan::drawEllipsePressure(pressureArea->picture(), in);
            pressureArea->pictureChanged();
        },
        [in] {
            return tr("Pressure on the surface of an ellipse, a = %1, b = %2, angle of attack %3°, "
                      "pressure at infinity %4")
                .arg(in.a)
                .arg(in.b)
                .arg(in.angle)
                .arg(in.pInf);
        });
    fillEllipseChart();
}

void MainWindow::ellipsePInfChanged()
{
    ellipsePInfLabel->setText(QStringLiteral("= ") + QString::number(ellipsePInfSlider->value()));
}

// The angle of attack in degrees, A = 5 x position (the Russian "А" is Cyrillic).
void MainWindow::angleChanged()
{
    angleLabel->setText(tr("A = %1").arg(angleSlider->value() * 5));
    updateCirculation();
}

// The Kutta circulation follows a, b and A until the slider is moved; the
// exact value, not the nearest slider step.
double MainWindow::circulation() const
{
    const int a = ellipseA(), b = ellipseB(), angle = 5 * angleSlider->value();
    if (kutta_ && vortan::kuttaAvailable(a, b, angle))
        return vortan::kuttaCirculation(a, b, angle);
    return vortan::circulationForSlider(circulationSlider->value(), a, b);
}

vortan::EllipseField MainWindow::ellipseField() const
{
    vortan::EllipseField field{ellipseA(), ellipseB(), vortan::attackRadians(5 * angleSlider->value()),
                               vortan::PlotStreamSpeed, 0};
    field.circulation = circulation();
    return field;
}

void MainWindow::circulationMoved()
{
    kutta_ = false;
    updateCirculation();
}

void MainWindow::applyKutta()
{
    kutta_ = true;
    updateCirculation();
}

void MainWindow::updateCirculation()
{
    const int a = ellipseA(), b = ellipseB();
    const bool available = vortan::kuttaAvailable(a, b, 5 * angleSlider->value());
    kuttaButton->setEnabled(available);
    const double gamma = circulation();
    const QString ratio = QString::number(circulationSlider->value() / 100.0, 'f', 2);
    circulationLabel->setText(kutta_ && available ? tr("Γ = %1 (Kutta)").arg(vortan::formatGeneral(gamma))
                                                  : tr("Γ = %1 (%2)").arg(vortan::formatGeneral(gamma), ratio));
    liftLabel->setText(tr("cl = %1").arg(vortan::formatGeneral(vortan::liftCoefficient(gamma, a))));
    updateFormulaStrip();
}

// The probe is right at every angle: the click is turned into ellipse axes.
void MainWindow::ellipseProbe(QPoint pixel)
{
    if (mode_ == Mode::FixedCylinder) {
        fixedCylinderProbe(pixel);
        return;
    }
    probePotentialFlow(ellipseField(), pixel);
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
