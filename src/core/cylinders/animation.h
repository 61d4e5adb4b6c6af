#pragma once
// The two cylinder animations: their state and the tick rules. A tick says
// which frame to draw; drawing it is frames.h's business.

#include <vector>

namespace vortan {

// The speeds an animation plays at, in frames per tick (a tick is 16 ms,
// ×1 a frame per tick as ever); the window and the page offer the same list.
const std::vector<double>& animationSpeeds();

// One frame of the fixed cylinder: a circle of radius R flattened by `tick`
// steps, horizontal semi-axis b = R - tick, vertical a = Trunc(R^2 / b).
struct FixedFrame {
    int radius = 0;
    int tick = 0;
    int a = 0;  // vertical semi-axis (along the flow frame's x)
    int b = 0;  // horizontal semi-axis
};

// One frame of the moving cylinder: centre at plot x = shift, horizontal
// semi-axis a = Trunc(R^2 / b), vertical b = R - deform.
struct MovingFrame {
    int radius = 0;
    int deform = 0;
    int shift = 0;
    int a = 0;  // horizontal semi-axis, along the motion
    int b = 0;  // vertical semi-axis
};

// What one tick asks of the window.
template <typename Frame>
struct Tick {
    bool draw = false;       // false only for a tick of an animation never started
    bool stopTimer = false;  // the stop test fired: the frame is the last one again
    Frame frame;
};

// Truncation of R * R / b, the quotient in floating point; b > 0.
int deformedSemiAxis(int radius, int b);

class FixedCylinder {
public:
    // Unit-level state of the window, 0 until the first start.
    int FixedTick = 0;
    int FixedRadius = 0;
    int FixedSemiAxis = 0;

    // The start button: back to the circle of the given radius, timer on.
    void start(int radius);
    // One tick: the stop test, then one deformation step (unless stopped).
    Tick<FixedFrame> tick();
    // The pause button: the timer to the opposite state. A press after the
    // end switches it on, so the next tick redraws the last frame and stops.
    void toggle() { running_ = !running_; }

    bool running() const { return running_; }
    // T = Trunc(3R / 5): the frames are FixedTick = 1 .. T + 1.
    int limit() const;
    // Ticks of a whole animation from the start button, the repeat included.
    int tickCount() const { return limit() + 2; }
    // The frame last handed out, if any (what the picture shows).
    bool hasFrame() const { return lastFrame_.radius > 0; }
    const FixedFrame& lastFrame() const { return lastFrame_; }

private:
    bool running_ = false;
    FixedFrame lastFrame_;
};

class MovingCylinder {
public:
    int MovingRadius = 0;
    int MovingDeform = 0;
    int MovingShift = 0;

    void start(int radius);
    Tick<MovingFrame> tick();
    void toggle() { running_ = !running_; }

    bool running() const { return running_; }
    // P = Trunc(1000 / R): ticks per deformation step.
    int period() const;
    // D = Trunc(R / 2): the deformation limit.
    int limit() const;
    // Ticks of a whole animation from the start button, the repeat included.
    int tickCount() const;
    // The frame of the current state: what the last tick drew.
    MovingFrame frame() const;
    bool hasFrame() const { return MovingRadius > 0 && MovingDeform > 0; }

private:
    bool running_ = false;
};

// An animation after `ticks` ticks from the start button: how vortan-render,
// the tests and the benchmarks reach frame K.
template <typename State>
State playedFor(int radius, int ticks)
{
    State state;
    state.start(radius);
    for (int i = 0; i < ticks; ++i)
        state.tick();
    return state;
}

} // namespace vortan
