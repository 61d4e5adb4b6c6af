#pragma once
// Plain scalar drawings of the cylinder frames, one streamline at a time with
// moveTo/lineTo, written straight from the rules: what the fast tracer must
// reproduce pixel for pixel.

#include "cylinders/animation.h"
#include "surface/canvas.h"

namespace vortan::test {

void referenceFixedFrame(Canvas& canvas, const FixedFrame& frame);
void referenceMovingFrame(Canvas& canvas, const MovingFrame& frame);

} // namespace vortan::test
