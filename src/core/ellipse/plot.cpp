#include "ellipse/plot.h"

#include "surface/drawing.h"

namespace vortan {

struct EllipsePlotter::Impl {
};

EllipsePlotter::EllipsePlotter() : impl_(std::make_unique<Impl>()) {}
EllipsePlotter::~EllipsePlotter() = default;

void EllipsePlotter::draw(Canvas& canvas, const EllipsePlotInput& input)
{
    (void)input;
    clearPlot(canvas);
}

} // namespace vortan
