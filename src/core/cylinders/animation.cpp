/*
 * Advances the two cylinder animations one tick at a time. After start() resets the state, each
 * tick() tests the limit before it deforms, so the tick past the limit repeats the last frame and
 * asks for the timer to stop.
 */
#include "cylinders/animation.h"

#include <cmath>
#include <cstdlib>

namespace vortan {

const std::vector<double>& animationSpeeds()
{
    static const std::vector<double> list = {0.25, 0.5, 1, 2};
    return list;
}

int deformedSemiAxis(int radius, int b)
{
    return static_cast<int>(static_cast<double>(radius * radius) / b);
}

// ---- fixed cylinder ----

void FixedCylinder::start(int radius)
{
    FixedTick = 0;
    FixedRadius = FixedSemiAxis = std::abs(radius);
    running_ = true;
}

int FixedCylinder::limit() const { return static_cast<int>(3 * FixedRadius / 5.0); }

Tick<FixedFrame> FixedCylinder::tick()
{
    Tick<FixedFrame> t;
    if (FixedRadius <= 0)
        return t;  // never started: nothing to draw
    // With R = 100 the limit is 60: tick 61 still draws b = 39, a = 256, and the 62nd call stops.
    if (FixedTick > limit()) {
        running_ = false;
        t.stopTimer = true;
    } else {
        ++FixedTick;
    }
    const int b = FixedRadius - FixedTick;
    FixedSemiAxis = deformedSemiAxis(FixedRadius, b);
    t.draw = true;
    t.frame = {FixedRadius, FixedTick, FixedSemiAxis, b};
    lastFrame_ = t.frame;
    return t;
}

// ---- moving cylinder ----

void MovingCylinder::start(int radius)
{
    MovingDeform = 1;
    MovingRadius = std::abs(radius);
    MovingShift = MovingRadius - 400;
    running_ = true;
}

int MovingCylinder::period() const
{
    return MovingRadius > 0 ? static_cast<int>(1000.0 / MovingRadius) : 0;
}
int MovingCylinder::limit() const { return static_cast<int>(MovingRadius / 2.0); }

Tick<MovingFrame> MovingCylinder::tick()
{
    Tick<MovingFrame> t;
    if (MovingRadius <= 0)
        return t;
    if (MovingDeform > limit()) {
        running_ = false;
        t.stopTimer = true;
    } else {
        ++MovingShift;
        // Whole quotients count, negative ones and 0 too.
        const double q = static_cast<double>(MovingShift) / period();
        // The shift decides, not the ticks played: R = 300 has period 3 and starts at -100, so the
        // first tick, at -99, already deforms.
        if (q == std::trunc(q))
            ++MovingDeform;
    }
    t.draw = true;
    t.frame = frame();
    return t;
}

MovingFrame MovingCylinder::frame() const
{
    MovingFrame f{MovingRadius, MovingDeform, MovingShift, 0, MovingRadius - MovingDeform};
    // R = 1 starts with b = 0, which must not divide.
    f.a = f.b > 0 ? deformedSemiAxis(MovingRadius, f.b) : 0;
    return f;
}

int MovingCylinder::tickCount() const
{
    if (MovingRadius <= 0)
        return 0;
    // Plays a separate copy to its stop, leaving this state alone; n starts at 1 to count the
    // stopping tick.
    MovingCylinder run;
    run.start(MovingRadius);
    int n = 1;
    while (!run.tick().stopTimer)
        ++n;
    return n;
}

} // namespace vortan
