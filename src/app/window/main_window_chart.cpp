// The Cp chart beside the pressure pictures: filled at every pressure
// drawing, linked to the outline by hover both ways, saved as CSV.

#include "window/main_window.h"

#include "cylinders/readout.h"
#include "ellipse/circulation.h"
#include "window/cp_chart.h"
#include "window/plot_view.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QSlider>
#include <QStatusBar>

#include <cmath>

namespace {

// Enough points for smooth curves and a hover that finds the nearest one.
constexpr int ChartPoints = 360;
// How far from the outline (plot units) the mouse still picks a surface point.
constexpr double OutlineReach = 15;

// A body without circulation: its stagnation points are the local maxima of Cp
// that reach 1.
std::vector<double> stagnationOfSamples(const std::vector<vortan::SurfaceSample>& s)
{
    std::vector<double> x;
    const std::size_t n = s.size();
    for (std::size_t i = 0; i < n; ++i) {
        const double prev = s[(i + n - 1) % n].cp, next = s[(i + 1) % n].cp;
        if (s[i].cp > 0.99 && s[i].cp >= prev && s[i].cp > next)
            x.push_back(s[i].xOverA());
    }
    return x;
}

} // namespace

PlotView* MainWindow::chartPicture() const { return mode_ == Mode::MovingCylinder ? plotArea : pressureArea; }

void MainWindow::showCpChart(bool shown)
{
    if (shown == !cpChart->isHidden())
        return;
    cpChart->setVisible(shown);
    if (!shown)
        for (OutlineMarker* m : {plotMarker, pressureMarker})
            m->hide();
    layoutClient();
}

void MainWindow::fillEllipseChart()
{
    const int a = ellipseA(), b = ellipseB(), angle = 5 * angleSlider->value();
    const double gamma = circulation();
    std::vector<vortan::SurfaceSample> samples;
    std::vector<double> stagnation;
    call([&] {
        samples = vortan::ellipseSurfaceCp(a, b, angle, gamma, ChartPoints);
        for (const vortan::OutlinePoint& p : vortan::stagnationPoints(a, b, angle, gamma))
            stagnation.push_back(std::cos(p.theta));
    });
    cpChart->setSamples(std::move(samples), stagnation);
}

void MainWindow::fillMovingChart()
{
    std::vector<vortan::SurfaceSample> samples;
    call([&] { samples = vortan::movingSurfaceCp(movingCylinder_.frame(), ChartPoints); });
    const std::vector<double> stagnation = stagnationOfSamples(samples);
    cpChart->setSamples(std::move(samples), stagnation);
}

// From the chart to the outline.
void MainWindow::chartHovered(int index)
{
    OutlineMarker* marker = chartPicture() == plotArea ? plotMarker : pressureMarker;
    const auto& samples = cpChart->samples();
    if (index < 0 || index >= int(samples.size())) {
        marker->hide();
        return;
    }
    marker->showAt(chartPicture()->viewPoint({samples[index].x, samples[index].y}));
}

// From the outline to the chart: the surface point nearest the mouse, when it is near.
void MainWindow::followOutline(QPointF plot)
{
    if (cpChart->isHidden() || shownPicture() != chartPicture())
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

void MainWindow::saveCpCsv()
{
    if (cpChart->samples().empty()) {
        showMessage(tr("Draw the pressure first: the chart has no data yet."));
        return;
    }
    if (chooseSaveFileName) {
        const QString chosen = chooseSaveFileName();
        if (!chosen.isEmpty())
            saveCpCsvAs(chosen);
        return;
    }
    auto* dialog = new QFileDialog(this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(Qt::WindowModal);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setNameFilter(tr("CSV files (*.csv)"));
    dialog->setDefaultSuffix(QStringLiteral("csv"));
    // The question before replacing is ours, without a loop of its own.
    dialog->setOption(QFileDialog::DontConfirmOverwrite);
    connect(dialog, &QFileDialog::fileSelected, this, &MainWindow::saveCpCsvAs);
    dialog->open();
}

void MainWindow::saveCpCsvAs(const QString& fileName)
{
    // The samples as they are now: a later drawing does not change what was chosen.
    const std::vector<vortan::SurfaceSample> samples = cpChart->samples();
    auto write = [this, fileName, samples] {
        QString error;
        if (vortan::saveSurfaceCpCsv(fileName, samples, &error))
            statusBar()->showMessage(tr("Cp data saved to %1").arg(QDir::toNativeSeparators(fileName)));
        else
            showMessage(tr("Could not write the file \"%1\": %2").arg(QDir::toNativeSeparators(fileName), error));
    };
    if (!QFileInfo::exists(fileName)) {
        write();
        return;
    }
    if (confirmOverwrite) {
        if (confirmOverwrite(fileName))
            write();
        return;
    }
    auto* box = new QMessageBox(QMessageBox::Question, QStringLiteral("Vortan 2"),
                                tr("The file \"%1\" already exists. Replace it?").arg(QDir::toNativeSeparators(fileName)),
                                QMessageBox::Yes | QMessageBox::No, this);
    box->setDefaultButton(QMessageBox::No);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::WindowModal);
    connect(box, &QMessageBox::finished, this, [box, write](int) {
        if (box->clickedButton() == box->button(QMessageBox::Yes))
            write();
    });
    box->open();
}
