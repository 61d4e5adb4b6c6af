#include "flows/models.h"

#include "cylinders/animation.h"
#include "ellipse/circulation.h"
#include "sphere/numbers.h"

namespace vortan::flows {

namespace {

Input whole(const char* key, const char* label, const char* unit, int min, int max, int def)
{
    return makeInput(key, label, unit, Kind::Whole, min, max, 1, def);
}

// ---- the ellipse ----

Range circulationRange(const FlowState& s)
{
    const double limit = circulationLimit(s.whole("a"), s.whole("b"));
    return {-limit, limit};
}

class EllipseModel final : public FlowModel {
public:
    const char* key() const override { return "ellipse"; }
    const char* title() const override { return QT_TRANSLATE_NOOP("Flows", "Flow past an elliptic cylinder"); }
    const std::vector<Input>& inputs() const override
    {
        static const std::vector<Input> list = [] {
            std::vector<Input> l;
            l.push_back(whole("a", QT_TRANSLATE_NOOP("Flows", "Semi-axis a"), QT_TRANSLATE_NOOP("Flows", "px"), 1, 500, 200));
            l.push_back(whole("b", QT_TRANSLATE_NOOP("Flows", "Semi-axis b"), QT_TRANSLATE_NOOP("Flows", "px"), 1, 400, 100));
            l.push_back(whole("n", QT_TRANSLATE_NOOP("Flows", "Number of streamlines"), "", 1, 200, 16));
            l.push_back(whole("angle", QT_TRANSLATE_NOOP("Flows", "Angle of attack"), QT_TRANSLATE_NOOP("Flows", "°"), -90, 90, 0));
            Input gamma = makeInput("circulation", QT_TRANSLATE_NOOP("Flows", "Circulation Γ"),
                                 "", Kind::Real, -1e9, 1e9, 1, 0);
            gamma.range = circulationRange;
            gamma.formula = QT_TRANSLATE_NOOP("Flows", "within ±4π·5·(a + b)/2");
            gamma.excludes = "kutta";
            gamma.decimals = 0;
            l.push_back(gamma);
            Input kutta = makeInput("kutta", QT_TRANSLATE_NOOP("Flows", "Kutta circulation"), "", Kind::Bool, 0, 1, 1, 0);
            kutta.excludes = "circulation";
            l.push_back(kutta);
            l.push_back(whole("p-inf", QT_TRANSLATE_NOOP("Flows", "Pressure at infinity"), "", 1, 40, 7));
            return l;
        }();
        return list;
    }
    std::optional<Refusal> check(const FlowState& s) const override
    {
        if (s.flag("kutta") && !kuttaAvailable(s.whole("a"), s.whole("b"), s.whole("angle"))) {
            Refusal r;
            r.why = Refusal::Why::Unavailable;
            r.key = "kutta";
            r.input = input("kutta");
            r.reason = QT_TRANSLATE_NOOP("Flows", "the Kutta circulation needs a trailing end: a > b and an angle "
                                                  "between -90 and 90");
            return r;
        }
        return FlowModel::check(s);
    }
    std::vector<Derived> derive(const FlowState& s) const override
    {
        const double gamma = ellipseCirculation(s);
        return {{"circulation", QT_TRANSLATE_NOOP("Flows", "Circulation Γ"), "", gamma},
                {"cl", QT_TRANSLATE_NOOP("Flows", "Lift coefficient c_y"), "", liftCoefficient(gamma, s.whole("a"))}};
    }
};

// ---- the cylinders ----

Range fixedFrames(const FlowState& s)
{
    FixedCylinder c;
    c.start(s.whole("radius"));
    return {1, double(c.tickCount())};
}

Range movingFrames(const FlowState& s)
{
    MovingCylinder c;
    c.start(s.whole("radius"));
    return {1, double(c.tickCount())};
}

Input frameInput(Range (*range)(const FlowState&))
{
    Input frame = whole("frame", QT_TRANSLATE_NOOP("Flows", "Frame"), "", 1, 1000000, 1);
    frame.range = range;
    frame.formula = QT_TRANSLATE_NOOP("Flows", "from 1 to the animation's tick count at radius R");
    return frame;
}

class FixedCylinderModel final : public FlowModel {
public:
    const char* key() const override { return "fixed-cylinder"; }
    const char* title() const override { return QT_TRANSLATE_NOOP("Flows", "Flow past a fixed deforming cylinder"); }
    const std::vector<Input>& inputs() const override
    {
        static const std::vector<Input> list = {
            whole("radius", QT_TRANSLATE_NOOP("Flows", "Radius R"), QT_TRANSLATE_NOOP("Flows", "px"), 50, 200, 100),
            frameInput(fixedFrames),
        };
        return list;
    }
    std::vector<Derived> derive(const FlowState& s) const override
    {
        const FixedCylinder c = playedFor<FixedCylinder>(s.whole("radius"), s.whole("frame"));
        return {{"frames", QT_TRANSLATE_NOOP("Flows", "Frames"), "", fixedFrames(s).max},
                {"a", QT_TRANSLATE_NOOP("Flows", "Semi-axis a"), QT_TRANSLATE_NOOP("Flows", "px"),
                 double(c.lastFrame().a)},
                {"b", QT_TRANSLATE_NOOP("Flows", "Semi-axis b"), QT_TRANSLATE_NOOP("Flows", "px"),
                 double(c.lastFrame().b)}};
    }
};

class MovingCylinderModel final : public FlowModel {
public:
    const char* key() const override { return "moving-cylinder"; }
    const char* title() const override
    {
        return QT_TRANSLATE_NOOP("Flows", "Deforming cylinder moving through fluid at rest");
    }
    const std::vector<Input>& inputs() const override
    {
        static const std::vector<Input> list = {
            whole("radius", QT_TRANSLATE_NOOP("Flows", "Radius R"), QT_TRANSLATE_NOOP("Flows", "px"), 50, 150, 100),
            frameInput(movingFrames),
        };
        return list;
    }
    std::vector<Derived> derive(const FlowState& s) const override
    {
        const MovingFrame f = playedFor<MovingCylinder>(s.whole("radius"), s.whole("frame")).frame();
        return {{"frames", QT_TRANSLATE_NOOP("Flows", "Frames"), "", movingFrames(s).max},
                {"a", QT_TRANSLATE_NOOP("Flows", "Semi-axis a"), QT_TRANSLATE_NOOP("Flows", "px"), double(f.a)},
                {"b", QT_TRANSLATE_NOOP("Flows", "Semi-axis b"), QT_TRANSLATE_NOOP("Flows", "px"), double(f.b)}};
    }
};

// ---- the sphere ----

class SphereModel final : public FlowModel {
public:
    const char* key() const override { return "sphere"; }
    const char* title() const override { return QT_TRANSLATE_NOOP("Flows", "Flow past a fixed sphere"); }
    const std::vector<Input>& inputs() const override
    {
        static const std::vector<Input> list = [] {
            std::vector<Input> l;
            l.push_back(whole("radius", QT_TRANSLATE_NOOP("Flows", "Radius R"), QT_TRANSLATE_NOOP("Flows", "px"), 50, 200, 100));
            l.push_back(whole("speed", QT_TRANSLATE_NOOP("Flows", "Speed of the stream"), QT_TRANSLATE_NOOP("Flows", "cm/s"), 1, 100, 1));
            Input fluid = makeInput("fluid", QT_TRANSLATE_NOOP("Flows", "Fluid"), "", Kind::Choice, 0, 0, 1, 0);
            fluid.options = {{"1", QT_TRANSLATE_NOOP("Flows", "air")},
                             {"2", QT_TRANSLATE_NOOP("Flows", "water")},
                             {"3", QT_TRANSLATE_NOOP("Flows", "mercury")},
                             {"4", QT_TRANSLATE_NOOP("Flows", "alcohol")}};
            l.push_back(fluid);
            l.push_back(whole("p0", QT_TRANSLATE_NOOP("Flows", "Pressure at infinity P∞ (0.01 to 0.1 MPa)"), "", 1, 10, 1));
            Input d = makeInput("diameter", QT_TRANSLATE_NOOP("Flows", "Diameter d"), QT_TRANSLATE_NOOP("Flows", "mm"),
                             Kind::Real, SphereDiameterMinMm, SphereDiameterMaxMm, 0.1, SphereDiameterDefaultMm);
            d.decimals = 2;
            l.push_back(d);
            return l;
        }();
        return list;
    }
    std::vector<Derived> derive(const FlowState& s) const override
    {
        const int fluid = std::stoi(s.text("fluid"));
        const double u = sphereSpeedMetresPerSecond(s.whole("speed")), d = s.number("diameter");
        return {{"reynolds", QT_TRANSLATE_NOOP("Flows", "Reynolds number Re"), "", sphereReynolds(fluid, u, d)},
                {"drag", QT_TRANSLATE_NOOP("Flows", "Stokes drag"), QT_TRANSLATE_NOOP("Flows", "N"),
                 stokesDrag(fluid, u, d)},
                {"speed", QT_TRANSLATE_NOOP("Flows", "Speed of the stream"), QT_TRANSLATE_NOOP("Flows", "m/s"), u},
                {"viscosity", QT_TRANSLATE_NOOP("Flows", "Viscosity η"), QT_TRANSLATE_NOOP("Flows", "N·s/m²"),
                 sphereFluidViscosity(fluid)}};
    }
};

} // namespace

const FlowModel& ellipseModel()
{
    static const EllipseModel m;
    return m;
}
const FlowModel& fixedCylinderModel()
{
    static const FixedCylinderModel m;
    return m;
}
const FlowModel& movingCylinderModel()
{
    static const MovingCylinderModel m;
    return m;
}
const FlowModel& sphereModel()
{
    static const SphereModel m;
    return m;
}

const std::vector<const FlowModel*>& allModels()
{
    static const std::vector<const FlowModel*> list = {&ellipseModel(), &fixedCylinderModel(), &movingCylinderModel(),
                                                       &sphereModel(), &airfoilModel()};
    return list;
}

const FlowModel* findModel(const std::string& key)
{
    for (const FlowModel* m : allModels())
        if (key == m->key())
            return m;
    return nullptr;
}

double ellipseCirculation(const FlowState& s)
{
    if (s.flag("kutta"))
        return kuttaCirculation(s.whole("a"), s.whole("b"), s.whole("angle"));
    return s.number("circulation");
}

} // namespace vortan::flows
