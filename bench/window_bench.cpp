// The window's share of a core while particles move: the clock, the ticks
// and the repaints, as a lecture would run them for a while. Reported as the
// counter core_share (process CPU time over wall time). Offscreen unless
// QT_QPA_PLATFORM says otherwise (under xvfb-run, "xcb" counts the copies
// to the display too).

#include "window/main_window.h"
#include "window/plot_view.h"
#include "window/ellipse_panel.h"
#include "window/input_control.h"
#include "window/live_drawing.h"
#include "window/sphere_panel.h"

#include "gui_app.h"

#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QSlider>
#include <QEventLoop>
#include <QTimer>

#include <ctime>

namespace {

double processSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + 1e-9 * double(t.tv_nsec);
}

double wallSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return double(t.tv_sec) + 1e-9 * double(t.tv_nsec);
}

// Args: mode (0 ellipse, 1 sphere), kind (0 dots, 1 timelines), the plot's
// scale (1: the designed 800 x 600, 2: 1600 x 1200), streamlines n.
void BM_ParticlesInTheWindow(benchmark::State& state)
{
    vortan::bench::app<QApplication>();
    MainWindow form;
    form.show();
    const int scale = int(state.range(2));
    form.resize(form.width() + 800 * (scale - 1), form.height() + 600 * (scale - 1));
    FlowPanel* panel = form.ellipsePanel;
    if (state.range(0) == 0) {
        form.ellipsePanel->control("n")->box->setValue(double(state.range(3)));
    } else {
        panel = form.spherePanel;
        form.choosePanel(panel);
    }
    panel->particleKindBox()->setCurrentIndex(int(state.range(1)));
    form.particlesAction->trigger();
    // Into the steady state: the particles fill the picture.
    QEventLoop loop;
    QTimer::singleShot(3000, &loop, &QEventLoop::quit);
    loop.exec();
    double cpu = 0, wall = 0;
    for (auto _ : state) {
        const double c0 = processSeconds(), w0 = wallSeconds();
        QTimer::singleShot(2000, &loop, &QEventLoop::quit);
        loop.exec();
        cpu += processSeconds() - c0;
        wall += wallSeconds() - w0;
    }
    state.counters["core_share"] = wall > 0 ? cpu / wall : 0;
    state.counters["particles"] = double(panel->particles().particles().size());
    state.counters["view_width"] = form.plotView->width();
}

} // namespace

BENCHMARK(BM_ParticlesInTheWindow)
    ->ArgNames({"sphere", "timelines", "scale", "n"})
    ->Args({0, 0, 1, 16})
    ->Args({0, 1, 1, 16})
    ->Args({0, 0, 1, 128})
    ->Args({1, 0, 1, 16})
    ->Args({0, 0, 2, 16})
    ->Args({0, 0, 2, 128})
    ->Args({1, 0, 2, 16})
    ->Iterations(2)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
