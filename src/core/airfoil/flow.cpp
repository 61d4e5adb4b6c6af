/*
 * Puts the exact and the panel solution behind one flow object and sweeps either over a range of
 * angles. makeFlow checks the input and fills exactly one of the two optional solutions, and the
 * accessors pick whichever is set. A refused input comes back as an error with a null flow. The
 * sweep makes its first flow through makeFlow to get the same checks, then solves each angle
 * directly and keeps only the coefficients.
 */
#include "airfoil/flow.h"

#include "airfoil/text.h"

#include <algorithm>
#include <cmath>

namespace vortan::airfoil {

namespace {

FlowResult refused(const char* key, const std::string& message)
{
    FlowResult r;
    r.error.key = key;
    r.error.message = message;
    return r;
}

// Returns null for a good angle and the message otherwise, so callers test and use it in one step.
const char* checkAngle(double a)
{
    return std::isfinite(a) && a >= -90 && a <= 90 ? nullptr : "the angle of attack must be a number from -90 to 90 degrees";
}

} // namespace

FlowResult makeFlow(const FlowInput& in)
{
    if (!in.shape)
        return refused("airfoil.shape.none", "no shape");
    // Tested before the panel method is built, so a bad angle does not cost a factorisation.
    if (const char* e = checkAngle(in.alphaDegrees))
        return refused("airfoil.angle.range", e);
    if (in.method == Method::Exact) {
        if (!in.shape->conformal())
            return refused("airfoil.method.exact",
                           "the exact method needs a conformal shape (Joukowski or Karman-Trefftz); " +
                               in.shape->name() + " is solved by panels");
        auto f = std::shared_ptr<AirfoilFlow>(new AirfoilFlow());
        f->shape_ = in.shape;
        f->method_ = Method::Exact;
        f->alphaDegrees_ = in.alphaDegrees;
        // The solution comes first: the stream direction on the next line reads its angle in
        // radians.
        f->exact_.emplace(in.shape, in.alphaDegrees);
        f->stream_ = std::polar(1.0, f->exact_->alpha());
        return {f, {}};
    }
    if (in.panels < MinPanels || in.panels > MaxPanels)
        return refused("airfoil.panels.range", "the number of panels must be from " + std::to_string(MinPanels) +
                                                   " to " + std::to_string(MaxPanels));
    return makeFlow(PanelMethod::make(in.shape, in.panels), in.alphaDegrees);
}

FlowResult makeFlow(const PanelMethodPtr& method, double alphaDegrees)
{
    if (const char* e = checkAngle(alphaDegrees))
        return refused("airfoil.angle.range", e);
    auto f = std::shared_ptr<AirfoilFlow>(new AirfoilFlow());
    // Points at the method's own shape but shares ownership of the whole method, so the shape
    // lives as long as the flow does.
    f->shape_ = std::shared_ptr<const Shape>(method, &method->shape());
    f->method_ = Method::Panel;
    f->panels_ = method->panels();
    f->alphaDegrees_ = alphaDegrees;
    f->panel_.emplace(method->solve(alphaDegrees));
    f->stream_ = method->streamDirection(f->panel_->alpha());
    return {f, {}};
}

double AirfoilFlow::circulation() const { return exact_ ? exact_->circulation() : panel_->circulation(); }
double AirfoilFlow::cl() const { return exact_ ? exact_->cl() : panel_->cl(); }
double AirfoilFlow::cm() const { return exact_ ? exact_->cm() : panel_->cm(); }

bool AirfoilFlow::velocity(Complex z, Complex& v) const
{
    return exact_ ? exact_->velocity(z, v) : panel_->velocity(z, v);
}

std::vector<CpSample> AirfoilFlow::surfaceCp(int points) const
{
    // A request for 3 points gives 8. The panel method ignores the number and returns one row per
    // panel of the outline.
    if (exact_)
        return exact_->surfaceCp(std::clamp(points, 8, 100000));
    return panel_->surfaceCp();
}

PolarResult polar(const FlowInput& in, double from, double to, double step)
{
    PolarResult r;
    auto fail = [&r](const char* key, const std::string& message) {
        r.error.key = key;
        r.error.message = message;
        return r;
    };
    if (!std::isfinite(from) || !std::isfinite(to) || !std::isfinite(step))
        return fail("airfoil.polar.number", "the angles and the step must be numbers");
    if (!(step > 0))
        return fail("airfoil.polar.step", "the step must be greater than 0");
    if (to < from)
        return fail("airfoil.polar.order", "the last angle must not be below the first");
    // The small addition keeps the last angle when the division rounds down: 0 to 0.3 by 0.1 gives
    // 2.9999999999999996, which would floor to 2 and lose the row at 0.3.
    const double k = std::floor((to - from) / step + 1e-9);
    // Compared as a double, before the cast below, because a tiny step can give a quotient too
    // large for an int.
    if (k + 1 > MaxPolarRows)
        return fail("airfoil.polar.rows", "at most " + std::to_string(MaxPolarRows) + " angles: the step is too small");
    const int rows = static_cast<int>(k) + 1;
    FlowInput first = in;
    first.alphaDegrees = from;
    FlowResult f0 = makeFlow(first);
    if (!f0.ok()) {
        r.error = f0.error;
        return r;
    }
    // The first angle has passed makeFlow and the angles only rise, so checking the last one
    // covers those between. It is the last angle reached, not `to`: 80 to 95 by 20 has the single
    // row 80 and passes.
    const double last = from + (rows - 1) * step;
    if (checkAngle(last))
        return fail("airfoil.angle.range", checkAngle(last));
    PanelMethodPtr method;
    // Reuses the factorisation already made for the first flow.
    if (in.method == Method::Panel)
        method = f0.flow->panel()->method().shared_from_this();
    r.rows.reserve(rows);
    for (int i = 0; i < rows; ++i) {
        // Multiplied out rather than summed, so rounding errors do not pile up along the sweep.
        const double a = from + i * step;
        if (method) {
            // false skips the far-field series, which velocity() uses but cl and cm do not.
            const PanelFlow p = method->solve(a, false);
            r.rows.push_back({a, p.cl(), p.cm()});
        } else {
            const ExactFlow e(in.shape, a);
            r.rows.push_back({a, e.cl(), e.cm()});
        }
    }
    return r;
}

std::string cpCsv(const std::vector<CpSample>& rows)
{
    // Without rows the result is the header line alone.
    std::string out = "x,y,cp\n";
    for (const CpSample& s : rows)
        out += formatFull(s.x) + "," + formatFull(s.y) + "," + formatFull(s.cp) + "\n";
    return out;
}

std::string polarCsv(const std::vector<PolarRow>& rows)
{
    std::string out = "alpha,cl,cm\n";
    for (const PolarRow& s : rows)
        out += formatFull(s.alpha) + "," + formatFull(s.cl) + "," + formatFull(s.cm) + "\n";
    return out;
}

} // namespace vortan::airfoil
