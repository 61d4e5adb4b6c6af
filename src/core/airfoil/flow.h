#pragma once
// One airfoil flow, whichever the method: what the airfoil model and the
// command line ask of it (chord, Gamma, cl, cm, the velocity anywhere, the
// rows of airfoil-cp and airfoil-polar).

#include "airfoil/exact.h"
#include "airfoil/panels.h"
#include "airfoil/shape.h"

#include <memory>
#include <optional>
#include <vector>

namespace vortan::airfoil {

enum class Method { Exact, Panel };

// The method a shape gets unless one is asked for: exact where there is one.
inline Method defaultMethod(const Shape& shape) { return shape.conformal() ? Method::Exact : Method::Panel; }

struct FlowInput {
    ShapePtr shape;
    double alphaDegrees = 0;
    Method method = Method::Exact;
    int panels = DefaultPanels;  // the panel method's, MinPanels .. MaxPanels
};

class AirfoilFlow;
struct FlowResult {
    std::shared_ptr<const AirfoilFlow> flow;
    Error error;
    bool ok() const { return flow != nullptr; }
};

// Checks the input (the exact method on a NACA section or a file, a panel
// count out of range, an angle that is not a finite number within +-90) and
// solves it.
FlowResult makeFlow(const FlowInput& input);
// The same reusing a factorised panel method (its shape and panel count).
FlowResult makeFlow(const PanelMethodPtr& method, double alphaDegrees);

class AirfoilFlow {
public:
    const Shape& shape() const { return *shape_; }
    const ShapePtr& shapePtr() const { return shape_; }
    Method method() const { return method_; }
    int panels() const { return panels_; }  // 0 for the exact method
    double alphaDegrees() const { return alphaDegrees_; }
    double chord() const { return shape_->chord(); }
    double circulation() const;
    double cl() const;
    double cm() const;
    // The stream's unit direction in the body's frame.
    Complex streamDirection() const { return stream_; }
    // u + i v at z in the body's frame (V = 1); false inside the body.
    bool velocity(Complex z, Complex& v) const;

    // The rows of airfoil-cp: the exact method's `points` samples (8 ..
    // 100000; others are clamped) or the panel method's control points.
    std::vector<CpSample> surfaceCp(int points = 360) const;

    const ExactFlow* exact() const { return exact_ ? &*exact_ : nullptr; }
    const PanelFlow* panel() const { return panel_ ? &*panel_ : nullptr; }

private:
    friend FlowResult makeFlow(const FlowInput&);
    friend FlowResult makeFlow(const PanelMethodPtr&, double);
    ShapePtr shape_;
    Method method_ = Method::Exact;
    int panels_ = 0;
    double alphaDegrees_ = 0;
    Complex stream_;
    std::optional<ExactFlow> exact_;
    std::optional<PanelFlow> panel_;
};

struct PolarRow {
    double alpha = 0;  // degrees
    double cl = 0, cm = 0;
};
constexpr int MaxPolarRows = 1000;

struct PolarResult {
    std::vector<PolarRow> rows;
    Error error;
    bool ok() const { return !error.failed(); }
};

// alpha_k = from + k step, k = 0 .. floor((to - from) / step + 1e-9), step > 0,
// at most MaxPolarRows rows; the panel method factorises once for all of them.
PolarResult polar(const FlowInput& input, double from, double to, double step);

// CSV text of the rows ('.', full precision, '\n' line ends): headers x,y,cp and alpha,cl,cm.
std::string cpCsv(const std::vector<CpSample>& rows);
std::string polarCsv(const std::vector<PolarRow>& rows);

} // namespace vortan::airfoil
