// What the pointer does over the pictures (the probe, the readout, the
// chart's hover linked with the outline) and the particles over them.

#include "window/main_window.h"

#include "window/airfoil_chart.h"
#include "window/cp_chart.h"
#include "window/flow_panel.h"
#include "window/picture_area.h"
#include "window/plot_view.h"

#include "flows/models.h"
#include "flows/readout_text.h"
#include "surface/numbers.h"

#include <QAction>
#include <QStatusBar>
#include <QTimer>

using vortan::flows::FlowState;
using vortan::flows::PictureKind;

namespace {

// Enough points for smooth curves and a hover that finds the nearest one.
constexpr int ChartPoints = 360;
// How far from the outline (plot units) the mouse still picks a surface point.
constexpr double OutlineReach = 15;

} // namespace

// The probe answers for the picture on screen; the status bar then reads
// the same point, so both say the same.
void MainWindow::plotClicked(QPoint pixel)
{
    const FlowState* drawn = drawnState(plotView);
    if (!drawn)
        return;
    FlowPanel* panel = currentPanel();
    // On a picture larger than the classic one the smooth line is not exactly
    // where the classic one is: a click within a pixel of a line counts as on it.
    if (!plotView->showsClassicImage()) {
        int X = pixel.x(), Y = pixel.y();
        const bool sphere = &drawn->model() == &vortan::flows::sphereModel();
        vortan::nearestPixelOf(plotView->canvas(), sphere ? vortan::clBlack : vortan::clRed, 1, X, Y);
        pixel = {X, Y};
    }
    bool hit = false;
    double vx = 0, vy = 0;
    call([&] {
        hit = vortan::flows::probe(*drawn, plotView->canvas(), plotView->picture(), pixel.x(), pixel.y(), vx, vy);
        if (hit)
            vortan::flows::probeInFlowUnits(*drawn, vx, vy);
    });
    if (!hit)
        return;
    panel->showProbe(vx, vy);
    plotView->pictureExtended();
    showReadout({vortan::plotX(pixel.x()), vortan::plotY(pixel.y())});
}

void MainWindow::showReadout(QPointF plot)
{
    const FlowState* drawn = drawnState(shownView());
    if (!drawn)
        return;
    vortan::FlowReadout r;
    call([&] { r = vortan::flows::readout(*drawn, plot.x(), plot.y()); });
    const QString text = QString::fromStdString(vortan::flows::readoutText(*drawn, r));
    statusBar()->showMessage(text);
    followOutline(plot);
}

// ---- the Cp chart ----

void MainWindow::fillChart(const FlowState& state)
{
    std::vector<vortan::SurfaceSample> samples;
    std::vector<double> stagnation;
    call([&] {
        samples = vortan::flows::surfaceCp(state, ChartPoints);
        stagnation = vortan::flows::stagnationXOverA(state, samples);
    });
    const bool shown = !samples.empty();
    cpChart->setSamples(std::move(samples), stagnation);
    pictureArea->showChart(shown);
    saveCpAction->setEnabled(shown);
}

// From the chart to the outline.
void MainWindow::chartHovered(int index)
{
    OutlineMarker* marker = shownView() == plotView ? plotMarker_ : pressureMarker_;
    const auto& samples = cpChart->samples();
    if (index < 0 || index >= int(samples.size())) {
        marker->hide();
        return;
    }
    marker->showAt(shownView()->viewPoint({samples[index].x, samples[index].y}));
}

// From a wing section's chart to its outline.
void MainWindow::airfoilChartHovered(bool over, QPointF plot)
{
    if (over && shownView() == plotView)
        plotMarker_->showAt(plotView->viewPoint(plot));
    else
        plotMarker_->hide();
}

// From the outline to the chart: the surface point nearest the mouse, when it is near.
void MainWindow::followOutline(QPointF plot)
{
    // A wing section's chart: the nearest sample of each curve.
    AirfoilChart* airfoil = pictureArea->airfoilChart;
    if (!airfoil->isHidden() && shownView() == plotView) {
        QPointF at;
        if (airfoil->markNear(plot, OutlineReach, &at))
            plotMarker_->showAt(plotView->viewPoint(at));
        else
            plotMarker_->hide();
        return;
    }
    if (cpChart->isHidden())
        return;
    const auto& samples = cpChart->samples();
    int best = -1;
    double bestD = OutlineReach * OutlineReach;
    for (int i = 0; i < int(samples.size()); ++i) {
        const double dx = samples[i].x - plot.x(), dy = samples[i].y - plot.y();
        if (dx * dx + dy * dy <= bestD) {
            bestD = dx * dx + dy * dy;
            best = i;
        }
    }
    cpChart->markSample(best);
    chartHovered(best);
}

// ---- particles ----

void MainWindow::toggleParticles()
{
    FlowPanel* panel = currentPanel();
    if (!panel->hasParticles()) {
        particlesAction->setChecked(false);
        return;
    }
    panel->setParticlesOn(!panel->particlesOn());
}

// The clock runs while the current flow's particles are on and in sight;
// they move in the flow of the picture on screen.
void MainWindow::followParticles()
{
    FlowPanel* panel = currentPanel();
    const FlowState* drawn = drawnState(plotView);
    if (panel && panel->particlesOn() && drawn && &drawn->model() == &panel->model() &&
        !(panel->particleState() == *drawn)) {
        std::optional<vortan::ParticleFlow> flow;
        call([&] { flow = vortan::flows::particleFlow(*drawn); });
        if (flow)
            panel->followFlow(*flow, *drawn);
    }
    const bool run = panel && panel->particlesOn() && panel->particlesDrawn() && !plotView->isHidden();
    if (run && !particleTimer->isActive())
        particleTimer->start();
    else if (!run)
        particleTimer->stop();
    showParticles();
}

void MainWindow::particleTick()
{
    FlowPanel* panel = currentPanel();
    call([&] {
        panel->particles().tick(panel->particleSpeed() * vortan::FlowTimePerSecond * particleTimer->interval() / 1000.0);
    });
    showParticles();
}

void MainWindow::showParticles()
{
    FlowPanel* panel = currentPanel();
    const bool shown = panel && panel->hasParticles() && panel->particlesDrawn() &&
                       (panel->particlesOn() || panel->particles().time() > 0);
    if (!shown && plotView->overlay().size() == 0)
        return;
    plotView->overlay().clear();
    if (shown)
        vortan::describeParticles(plotView->overlay(), panel->particles(), vortan::ParticleColour,
                                  plotView->picture().labels());
    plotView->overlayChanged();
}
