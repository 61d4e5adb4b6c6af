/*
 * Describes flow past a wing section to the program: the inputs a user may set, which combinations
 * are refused, and the numbers and curves worked out from them. Everything starts from a
 * FlowState. airfoilShape turns it into a section, and airfoilFlow, airfoilCpCurves and
 * airfoilLiftCurve each build that section afresh, fill a FlowInput and hand it to the airfoil
 * solver. No results are kept between calls, so a changed state needs no invalidation here. A
 * section that cannot be built yields a refusal from check, but only a null or unfilled result
 * elsewhere.
 */
#include "flows/models.h"

#include "airfoil/coordinates.h"
#include "airfoil/streamlines.h"

#include <algorithm>
#include <limits>

namespace vortan::flows {

namespace {

Input real(const char* key, const char* label, const char* unit, double min, double max, double step, double def,
           int decimals)
{
    return makeInput(key, label, unit, Kind::Real, min, max, step, def, decimals);
}

Input whole(const char* key, const char* label, int min, int max, int def)
{
    return makeInput(key, label, "", Kind::Whole, min, max, 1, def);
}

// Judges by the chosen text alone, without building the section, so settle can use it even when
// the section's own parameters are bad.
bool conformal(const FlowState& s) { return s.text("shape") == "joukowski" || s.text("shape") == "karman-trefftz"; }

// The reason is a fixed, translatable sentence and may be null; the detail carries a message made
// at run time. Callers here give one or the other.
Refusal unavailable(const FlowModel& m, const char* key, const char* reason, std::string detail = {})
{
    Refusal r;
    r.why = Refusal::Why::Unavailable;
    r.key = key;
    r.input = m.input(key);
    r.reason = reason;
    r.detail = std::move(detail);
    return r;
}

class AirfoilModel final : public FlowModel {
public:
    const char* key() const override { return "airfoil"; }
    const char* title() const override { return QT_TRANSLATE_NOOP("Flows", "Flow past a wing section"); }
    const std::vector<Input>& inputs() const override
    {
        // Built on the first call and kept for the program's life, so the returned reference stays
        // valid.
        static const std::vector<Input> list = [] {
            std::vector<Input> l;
            Input shape;
            shape.key = "shape";
            shape.label = QT_TRANSLATE_NOOP("Flows", "Section");
            shape.kind = Kind::Choice;
            shape.options = {{"joukowski", QT_TRANSLATE_NOOP("Flows", "Joukowski")},
                             {"karman-trefftz", QT_TRANSLATE_NOOP("Flows", "Kármán–Trefftz")},
                             {"naca", QT_TRANSLATE_NOOP("Flows", "NACA")},
                             {"coordinates", QT_TRANSLATE_NOOP("Flows", "coordinates file")}};
            l.push_back(shape);
            // The range stops short of 0, where a Joukowski section would lose its thickness and
            // shrink to an arc.
            l.push_back(real("mx", QT_TRANSLATE_NOOP("Flows", "Circle centre μx (thickness)"), "", -0.5, -0.01, 0.01,
                             -0.1, 3));
            l.push_back(real("my", QT_TRANSLATE_NOOP("Flows", "Circle centre μy (camber)"), "", -0.5, 0.5, 0.01, 0.1, 3));
            l.push_back(real("tau", QT_TRANSLATE_NOOP("Flows", "Trailing-edge angle τ"), QT_TRANSLATE_NOOP("Flows", "°"),
                             0, 29.9, 0.1, 10, 1));
            Input digits;
            digits.key = "naca";
            digits.label = QT_TRANSLATE_NOOP("Flows", "NACA digits");
            digits.kind = Kind::Text;
            digits.text = "2412";
            // The value must match an option key of the section choice above, since airfoilShape
            // compares against the same string.
            digits.sets = "shape";
            digits.setsTo = "naca";
            l.push_back(digits);
            Input file;
            file.key = "coordinates";
            file.label = QT_TRANSLATE_NOOP("Flows", "Coordinates (Selig or Lednicer)");
            file.kind = Kind::Text;
            file.file = true;
            file.sets = "shape";
            file.setsTo = "coordinates";
            l.push_back(file);
            l.push_back(real("angle", QT_TRANSLATE_NOOP("Flows", "Angle of attack"), QT_TRANSLATE_NOOP("Flows", "°"),
                             -90, 90, 0.1, 0, 1));
            Input method;
            method.key = "method";
            method.label = QT_TRANSLATE_NOOP("Flows", "Method");
            method.kind = Kind::Choice;
            method.options = {{"exact", QT_TRANSLATE_NOOP("Flows", "exact (conformal map)")},
                              {"panel", QT_TRANSLATE_NOOP("Flows", "panels")}};
            l.push_back(method);
            l.push_back(whole("panels", QT_TRANSLATE_NOOP("Flows", "Panels"), airfoil::MinPanels, airfoil::MaxPanels,
                              airfoil::DefaultPanels));
            l.push_back(whole("n", QT_TRANSLATE_NOOP("Flows", "Number of streamlines"), 1, 200, 16));
            return l;
        }();
        return list;
    }
    // Picks the panels for a section without a conformal map, but only when the method was not
    // given. With shape "naca" and no method, the method becomes "panel"; an explicit "exact" is
    // left standing, and check then refuses it with a reason.
    void settle(FlowState& s, const std::vector<std::string>& given) const override
    {
        const bool method = std::find(given.begin(), given.end(), "method") != given.end();
        if (!method && !conformal(s))
            s.setText("method", "panel");
    }
    std::optional<Refusal> check(const FlowState& s) const override
    {
        if (auto r = FlowModel::check(s))
            return r;
        // Building the section is itself the test of its parameters. The refusal is pinned to the
        // input at fault: the digits, the file, or the section choice for the two conformal
        // shapes.
        const airfoil::ShapeResult shape = airfoilShape(s);
        if (!shape.ok())
            return unavailable(*this, s.text("shape") == "naca" ? "naca" : s.text("shape") == "coordinates"
                                                                           ? "coordinates"
                                                                           : "shape",
                               nullptr, shape.error.message);
        // The built section is asked here, not the state's text; it may be dereferenced because
        // ok() was tested above.
        if (s.text("method") == "exact" && !shape.shape->conformal())
            return unavailable(*this, "method",
                               QT_TRANSLATE_NOOP("Flows", "the exact method needs a Joukowski or Kármán–Trefftz "
                                                          "section; NACA sections and files take the panels"));
        return std::nullopt;
    }
    std::vector<Derived> derive(const FlowState& s) const override
    {
        const auto flow = airfoilFlow(s);
        if (!flow)
            return {};
        return {{"chord", QT_TRANSLATE_NOOP("Flows", "Chord c"), "", flow->chord()},
                {"circulation", QT_TRANSLATE_NOOP("Flows", "Circulation Γ"), "", flow->circulation()},
                {"cl", QT_TRANSLATE_NOOP("Flows", "Lift coefficient c_y"), "", flow->cl()},
                {"cm", QT_TRANSLATE_NOOP("Flows", "Moment coefficient c_m (quarter chord)"), "", flow->cm()}};
    }
};

} // namespace

const FlowModel& airfoilModel()
{
    static const AirfoilModel m;
    return m;
}

// Whatever is not one of the three named shapes is read as coordinates, so a new option needs its
// own branch before the last return.
airfoil::ShapeResult airfoilShape(const FlowState& s)
{
    const std::string& shape = s.text("shape");
    if (shape == "joukowski")
        return airfoil::joukowski(s.number("mx"), s.number("my"));
    if (shape == "karman-trefftz")
        return airfoil::karmanTrefftz(s.number("mx"), s.number("my"), s.number("tau"));
    if (shape == "naca")
        return airfoil::naca(s.text("naca"));
    return airfoil::shapeFromCoordinatesFile("coordinates", s.text("coordinates"));
}

// Null when the section cannot be built, and also when the solver returns no flow; callers must
// test for it.
std::shared_ptr<const airfoil::AirfoilFlow> airfoilFlow(const FlowState& s)
{
    const airfoil::ShapeResult shape = airfoilShape(s);
    if (!shape.ok())
        return nullptr;
    airfoil::FlowInput in;
    in.shape = shape.shape;
    in.alphaDegrees = s.number("angle");
    in.method = s.text("method") == "exact" ? airfoil::Method::Exact : airfoil::Method::Panel;
    in.panels = s.whole("panels");
    return airfoil::makeFlow(in).flow;
}

namespace {

// Samples (x over the chord) run from the trailing edge over the upper
// surface to the leading edge (the least x) and back under the lower one.
CpCurve splitSides(const airfoil::AirfoilFlow& flow, const std::vector<airfoil::CpSample>& samples, double cl)
{
    const airfoil::PlotFrame frame = airfoil::PlotFrame::of(flow);
    CpCurve c;
    if (samples.empty())
        return c;
    // The strict comparison keeps the first of several equal least values, so a tie goes to the
    // earlier sample.
    std::size_t lead = 0;
    for (std::size_t i = 1; i < samples.size(); ++i)
        if (samples[i].x < samples[lead].x)
            lead = i;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // The leading-edge sample belongs to the upper side only. For x = 1, 0.5, 0, 0.5, 1 the
        // lead is index 2: upper takes 1, 0.5, 0 and lower takes 0.5, 1.
        const bool upper = i <= lead;
        (upper ? c.upperX : c.lowerX).push_back(samples[i].x);
        (upper ? c.upperCp : c.lowerCp).push_back(samples[i].cp);
        // Samples are in chord fractions, so each point goes back to the section's own plane
        // before the plot frame places it.
        const airfoil::Complex p = frame.toPlot(flow.shape().fromChordFrame({samples[i].x, samples[i].y}));
        (upper ? c.upperPlot : c.lowerPlot).push_back({p.real(), p.imag()});
    }
    // From the leading edge back, as a chart reads them.
    std::reverse(c.upperX.begin(), c.upperX.end());
    // All three upper lists are reversed together, so that one index still means one sample; the
    // lower lists already run backwards from the leading edge.
    std::reverse(c.upperCp.begin(), c.upperCp.end());
    std::reverse(c.upperPlot.begin(), c.upperPlot.end());
    c.cl = cl;
    c.valid = true;
    return c;
}

} // namespace

// Ignores the chosen method: the panel curve is tried for every section and the exact one only for
// conformal sections, so that the two can be compared at the same angle and number of points.
AirfoilCpCurves airfoilCpCurves(const FlowState& s, int points)
{
    AirfoilCpCurves curves;
    const airfoil::ShapeResult shape = airfoilShape(s);
    if (!shape.ok())
        return curves;
    airfoil::FlowInput in;
    in.shape = shape.shape;
    in.alphaDegrees = s.number("angle");
    in.panels = s.whole("panels");
    curves.panels = in.panels;
    in.method = airfoil::Method::Panel;
    // Either solve may fail alone; its curve is then left as constructed and the other is still
    // returned.
    if (const auto panel = airfoil::makeFlow(in).flow)
        curves.panel = splitSides(*panel, panel->surfaceCp(points), panel->cl());
    if (shape.shape->conformal()) {
        in.method = airfoil::Method::Exact;
        if (const auto exact = airfoil::makeFlow(in).flow)
            curves.exact = splitSides(*exact, exact->surfaceCp(points), exact->cl());
    }
    return curves;
}

// Sweeps a fixed range of angles with the chosen method, so the state's own angle of attack plays
// no part.
LiftCurve airfoilLiftCurve(const FlowState& s)
{
    LiftCurve curve;
    const airfoil::ShapeResult shape = airfoilShape(s);
    if (!shape.ok())
        return curve;
    airfoil::FlowInput in;
    in.shape = shape.shape;
    in.method = s.text("method") == "exact" ? airfoil::Method::Exact : airfoil::Method::Panel;
    in.panels = s.whole("panels");
    const airfoil::PolarResult polar = airfoil::polar(in, LiftCurveFrom, LiftCurveTo, LiftCurveStep);
    if (!polar.ok() || polar.rows.empty())
        return curve;
    for (const airfoil::PolarRow& r : polar.rows) {
        curve.alpha.push_back(r.alpha);
        curve.cl.push_back(r.cl);
    }
    // Stays NaN when the lift never reaches zero within the sweep; the curve is still marked
    // valid, so readers must test this value separately.
    curve.zeroLift = std::numeric_limits<double>::quiet_NaN();
    for (std::size_t i = 0; i + 1 < polar.rows.size(); ++i) {
        const airfoil::PolarRow &p = polar.rows[i], &q = polar.rows[i + 1];
        // Takes the first neighbouring pair whose lifts touch or straddle zero, whether the lift
        // rises or falls.
        if ((p.cl <= 0 && q.cl >= 0) || (p.cl >= 0 && q.cl <= 0)) {
            // Linear interpolation between the two rows: lifts of -0.1 at -3 and 0.1 at -1 give -3
            // + 2 * 0.1 / 0.2 = -2. Equal lifts can only both be zero here, and would otherwise
            // divide 0 by 0.
            curve.zeroLift = q.cl == p.cl ? p.alpha : p.alpha + (q.alpha - p.alpha) * (0 - p.cl) / (q.cl - p.cl);
            break;
        }
    }
    curve.valid = true;
    return curve;
}

} // namespace vortan::flows
