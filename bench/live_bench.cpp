// A slider drag replayed in the window: 60 one-degree steps of the angle,
// each as the display's next frame draws it (the coalesced drawing, the
// classic canvas and the smooth picture painted into the 1600 x 1200 view).
// Counters: the longest step and the 95th percentile, in ms. Offscreen unless
// QT_QPA_PLATFORM says otherwise.

#include "window/ellipse_panel.h"
#include "window/input_control.h"
#include "window/live_drawing.h"
#include "window/main_window.h"
#include "window/picture_area.h"
#include "window/plot_view.h"

#include "gui_app.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDoubleSpinBox>
#include <QElapsedTimer>
#include <QSlider>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Args: streamlines n.
void BM_SliderDrag(benchmark::State& state)
{
    vortan::bench::app<QApplication>();
    MainWindow form;
    form.show();
    form.resize(form.width() + 800, form.height() + 600);
    QApplication::processEvents();
    form.ellipsePanel->control("n")->box->setValue(double(state.range(0)));
    QSlider* angle = form.ellipsePanel->control("angle")->slider;
    // The picture the drag starts from, on screen as the user sees it.
    do {
        form.live->flush();
        QApplication::processEvents();
    } while (!form.live->idle());
    form.plotView->repaint();
    std::vector<double> steps;
    // VORTAN_BENCH_STEPS=1 prints each step, to find the slow ones.
    const bool printSteps = qEnvironmentVariableIsSet("VORTAN_BENCH_STEPS");
    int direction = 1;
    for (auto _ : state) {
        for (int i = 0; i < 60; ++i) {
            QElapsedTimer t;
            t.start();
            angle->setValue(angle->value() + direction);
            // The next frame: the pending drawing (waiting for a worker's
            // without spinning, as the event loop would), then the view painted.
            form.live->flush();
            while (!form.live->idle())
                QApplication::processEvents(QEventLoop::WaitForMoreEvents);
            form.plotView->repaint();
            steps.push_back(double(t.nsecsElapsed()) / 1e6);
            if (printSteps)
                std::fprintf(stderr, "angle %d: %.2f ms\n", angle->value(), steps.back());
        }
        direction = -direction;
    }
    std::sort(steps.begin(), steps.end());
    state.counters["max_ms"] = steps.back();
    state.counters["p95_ms"] = steps[std::size_t(0.95 * double(steps.size() - 1))];
    state.counters["view_width"] = form.plotView->width();
}

} // namespace

BENCHMARK(BM_SliderDrag)
    ->ArgNames({"n"})
    ->Arg(16)
    ->Arg(128)
    ->Iterations(1)
    ->Repetitions(5)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
