// The streamline tracers without Qt, the same source in WebAssembly (node)
// and natively: time per step of the ellipse's tracer (natively on the
// baseline vector unit, SSE2) and of the airfoil's (the exact method and the
// panel method), and per point of the ellipse's field; one thread.
// A program of its own rather than Google Benchmark, which is not built for
// WebAssembly: the least of several runs, printed as "NAME ns_per_step X".
// The page's whole call for a drawing (trace, describe, JSON) is timed in
// WebAssembly too.

#include "airfoil/streamlines.h"
#include "ellipse/circulation.h"
#include "ellipse/plot.h"
#include "ellipse/tracer.h"
#include "field/field.h"

#include "api.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>

namespace {

using namespace vortan;
using Clock = std::chrono::steady_clock;

// The least time of one run in nanoseconds, over runs filling about a second.
double leastNs(const std::function<void()>& run)
{
    double best = 1e300, spent = 0;
    for (int i = 0; i < 50 && (i < 3 || spent < 1e9); ++i) {
        const auto start = Clock::now();
        run();
        const double ns = std::chrono::duration<double, std::nano>(Clock::now() - start).count();
        best = std::min(best, ns);
        spent += ns;
    }
    return best;
}

void tracer(const char* name, const airfoil::FlowInput& in, int n)
{
    const airfoil::FlowResult f = airfoil::makeFlow(in);
    long long steps = 0;
    const double ns = leastNs([&] { steps = airfoil::traceStreamlines(*f.flow, n).steps; });
    std::printf("%-28s ns_per_step %.1f (%lld steps)\n", name, ns / double(steps), steps);
}

void ellipseTracer(const char* name, const EllipsePlotInput& in)
{
    StreamlineTracer tracer;
    tracer.setIsa(StreamlineTracer::Isa::Baseline);
    tracer.setThreaded(false);
    const StreamlineSetup setup = makeStreamlineSetup(in);
    tracer.trace(setup);  // the buffers grown once, as between a window's drawings
    const double ns = leastNs([&] { tracer.trace(setup); });
    std::printf("%-28s ns_per_step %.1f (%lld steps)\n", name, ns / double(tracer.steps()), tracer.steps());
}

// A slider drag through the angle: one page call per step, as each frame makes.
void pageDraw(const char* name, const std::string& flow, const std::string& values)
{
    int angle = 0;
    std::size_t bytes = 0;
    const double ns = leastNs([&] {
        for (int i = 0; i < 10; ++i, angle = (angle + 7) % 90) {
            std::string v = values;
            if (flow == "ellipse")
                v = "{\"angle\": " + std::to_string(angle) + (values.size() > 2 ? ", " + values.substr(1) : "}");
            bytes = web::call("{\"op\": \"draw\", \"flow\": \"" + flow + "\", \"values\": " + v + "}").size();
        }
    });
    std::printf("%-28s ms_per_call %.2f (%zu bytes)\n", name, ns / 10 / 1e6, bytes);
}

} // namespace

int main()
{
    ellipseTracer("ellipse_tracer_n16", {200, 100, 16, 0});
    ellipseTracer("ellipse_tracer_n128", {200, 100, 128, 0});
    tracer("airfoil_exact_joukowski", {airfoil::joukowski(-0.1, 0.1).shape, 5, airfoil::Method::Exact, 0}, 32);
    tracer("airfoil_exact_karman", {airfoil::karmanTrefftz(-0.1, 0.1, 10).shape, 5, airfoil::Method::Exact, 0}, 32);
    tracer("airfoil_panels_naca2412", {airfoil::naca("2412").shape, 4, airfoil::Method::Panel, 160}, 16);
    const EllipseField field{200, 100, attackRadians(10), PlotStreamSpeed, 300};
    std::size_t bytes = 0;
    const double ns = leastNs([&] { bytes = ellipseFieldCsv(field, 200, 150).size(); });
    std::printf("%-28s ns_per_point %.1f (%zu bytes)\n", "ellipse_field_csv", ns / (200.0 * 150.0), bytes);
#ifdef VORTAN_WEB
    // Natively the pictures' texts take Qt's fonts, which need an application: the page's call is the browser's.
    pageDraw("page_draw_ellipse", "ellipse", "{}");
    pageDraw("page_draw_ellipse_n128", "ellipse", "{\"n\": 128}");
    pageDraw("page_draw_sphere", "sphere", "{}");
#endif
}
