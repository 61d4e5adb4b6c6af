/*
 * Plays the two cylinder animations with no drawing and checks the numbers in their frames. A
 * state is started with a radius and ticked until running() turns false; toggle() pauses, resumes,
 * or replays the end. In both animations b is the radius minus a counter, and a is the radius
 * squared over b, cut to a whole number. The fixed cylinder's counter is its tick number; the
 * moving one shifts by a pixel a tick and deforms only when the shift reaches a multiple of its
 * period.
 */
#include "cylinders/animation.h"

#include <gtest/gtest.h>

namespace vortan {
namespace {

// Plays a whole fixed-cylinder animation from the start button.
std::vector<Tick<FixedFrame>> playFixed(int radius)
{
    FixedCylinder state;
    state.start(radius);
    std::vector<Tick<FixedFrame>> ticks;
    // The tick that reports stopTimer also turns running() off, so the repeated last frame is
    // collected before the loop ends.
    while (state.running())
        ticks.push_back(state.tick());
    return ticks;
}

std::vector<Tick<MovingFrame>> playMoving(int radius)
{
    MovingCylinder state;
    state.start(radius);
    std::vector<Tick<MovingFrame>> ticks;
    while (state.running())
        ticks.push_back(state.tick());
    return ticks;
}

// T is three fifths of R, cut to a whole number: 51 gives 30. The last frame has tick T + 1, so R
// 50 ends at b = 50 - 31 = 19 and a = 2500 / 19 = 131.57, kept as 131.
struct FixedCase {
    int R, T;
    int firstA, firstB, lastA, lastB;
};

TEST(FixedCylinder, WholeAnimationPerRadius)
{
    const FixedCase cases[] = {
        {50, 30, 51, 49, 131, 19},   {51, 30, 52, 50, 130, 20},   {99, 59, 100, 98, 251, 39},
        {100, 60, 101, 99, 256, 39}, {150, 90, 151, 149, 381, 59}, {200, 120, 201, 199, 506, 79},
    };
    for (const FixedCase& c : cases) {
        SCOPED_TRACE(c.R);
        const auto ticks = playFixed(c.R);
        // T + 1 frames, T + 2 ticks: the last frame comes twice and the
        // second time stops the timer.
        ASSERT_EQ(static_cast<int>(ticks.size()), c.T + 2);
        for (std::size_t i = 0; i < ticks.size(); ++i) {
            ASSERT_TRUE(ticks[i].draw);
            EXPECT_EQ(ticks[i].stopTimer, i + 1 == ticks.size());
            // For R 50 the 31st and 32nd ticks both carry tick 31.
            EXPECT_EQ(ticks[i].frame.tick, std::min<int>(i + 1, c.T + 1));
            EXPECT_EQ(ticks[i].frame.b, c.R - ticks[i].frame.tick);
        }
        EXPECT_EQ(ticks.front().frame.a, c.firstA);
        EXPECT_EQ(ticks.front().frame.b, c.firstB);
        EXPECT_EQ(ticks.back().frame.a, c.lastA);
        EXPECT_EQ(ticks.back().frame.b, c.lastB);
        const auto& beforeLast = ticks[ticks.size() - 2].frame;
        EXPECT_EQ(beforeLast.a, c.lastA);
        EXPECT_EQ(beforeLast.b, c.lastB);
    }
}

TEST(FixedCylinder, SemiAxisIsTruncatedNotRounded)
{
    FixedCylinder state;
    state.start(100);
    FixedFrame f;
    // Seven ticks reach a quotient whose fraction is above one half, where rounding would give
    // 108.
    for (int i = 0; i < 7; ++i)
        f = state.tick().frame;
    EXPECT_EQ(f.b, 93);
    EXPECT_EQ(f.a, 107);  // 10000 / 93 = 107.53
    EXPECT_EQ(state.FixedSemiAxis, 107);
}

TEST(FixedCylinder, PauseResumeRestartAndPressAfterTheEnd)
{
    FixedCylinder state;
    EXPECT_FALSE(state.tick().draw);  // never started: nothing to draw
    state.start(-100);                // the spin edit's absolute value
    EXPECT_EQ(state.FixedRadius, 100);
    EXPECT_EQ(state.FixedSemiAxis, 100);
    EXPECT_EQ(state.FixedTick, 0);
    for (int i = 0; i < 5; ++i)
        state.tick();
    state.toggle();
    EXPECT_FALSE(state.running());
    state.toggle();
    EXPECT_TRUE(state.running());
    EXPECT_EQ(state.tick().frame.tick, 6);  // resumed where it was

    // Called while still running at tick 6: the count must go back to 0, or b would not be 49
    // after one tick.
    state.start(50);  // restart from the circle with the new radius
    EXPECT_EQ(state.FixedTick, 0);
    EXPECT_EQ(state.tick().frame.b, 49);
    while (state.running())
        state.tick();
    const FixedFrame last = state.lastFrame();
    // Pressed twice, because the first replay must leave the state at its end for the second to
    // match.
    for (int press = 0; press < 2; ++press) {
        state.toggle();
        ASSERT_TRUE(state.running());
        const auto t = state.tick();
        EXPECT_TRUE(t.stopTimer);
        EXPECT_FALSE(state.running());
        EXPECT_EQ(t.frame.tick, last.tick);
        EXPECT_EQ(t.frame.a, last.a);
    }
}

// P is 1000 / R and D is R / 2, both cut to whole numbers; the run ends once deform reaches D + 1.
struct MovingCase {
    int R, P, D, ticks;
    MovingFrame first, last;  // radius, deform, shift, a, b
};

TEST(MovingCylinder, WholeAnimationPerRadius)
{
    // For R 100 the shift goes from -299 to 200, which is 500 frames, and the repeat makes 501
    // ticks. R 99 starts at -301, so its first tick lands on -300, a multiple of 10, and deform is
    // already 2.
    const MovingCase cases[] = {
        {50, 20, 25, 491, {50, 1, -349, 51, 49}, {50, 26, 140, 104, 24}},
        {51, 19, 25, 464, {51, 1, -348, 52, 50}, {51, 26, 114, 104, 25}},
        {99, 10, 49, 482, {99, 2, -300, 101, 97}, {99, 50, 180, 200, 49}},
        {100, 10, 50, 501, {100, 1, -299, 101, 99}, {100, 51, 200, 204, 49}},
        {150, 6, 75, 449, {150, 1, -249, 151, 149}, {150, 76, 198, 304, 74}},
        {200, 5, 100, 501, {200, 1, -199, 201, 199}, {200, 101, 300, 404, 99}},
    };
    auto expectFrame = [](const MovingFrame& got, const MovingFrame& want) {
        EXPECT_EQ(got.shift, want.shift);
        EXPECT_EQ(got.deform, want.deform);
        EXPECT_EQ(got.a, want.a);
        EXPECT_EQ(got.b, want.b);
    };
    for (const MovingCase& c : cases) {
        SCOPED_TRACE(c.R);
        MovingCylinder state;
        state.start(c.R);
        EXPECT_EQ(state.period(), c.P);
        EXPECT_EQ(state.limit(), c.D);
        EXPECT_EQ(state.tickCount(), c.ticks);
        const auto ticks = playMoving(c.R);
        ASSERT_EQ(static_cast<int>(ticks.size()), c.ticks);
        expectFrame(ticks.front().frame, c.first);
        expectFrame(ticks.back().frame, c.last);
        expectFrame(ticks[ticks.size() - 2].frame, c.last);  // the last frame twice
        EXPECT_TRUE(ticks.back().stopTimer);
        // The first tick has no predecessor and the last one repeats its frame without moving, so
        // both are left out.
        for (std::size_t i = 1; i + 1 < ticks.size(); ++i) {
            // One pixel a tick; one deformation step at each multiple of P.
            EXPECT_EQ(ticks[i].frame.shift, ticks[i - 1].frame.shift + 1);
            // The remainder of a negative shift is also 0 exactly at multiples of P, so the test
            // holds on both sides of zero.
            EXPECT_EQ(ticks[i].frame.deform - ticks[i - 1].frame.deform, ticks[i].frame.shift % c.P == 0 ? 1 : 0);
            EXPECT_FALSE(ticks[i].stopTimer);
        }
    }
}

TEST(MovingCylinder, PauseKeepsTheStateAndAPressAfterTheEndRedrawsOnce)
{
    MovingCylinder state;
    EXPECT_FALSE(state.tick().draw);
    state.start(100);
    EXPECT_EQ(state.MovingShift, -300);
    EXPECT_EQ(state.MovingDeform, 1);
    // Nine ticks stop at -291, one short of a multiple of the period 10, so the first tick after
    // the pause must change both shift and deform.
    for (int i = 0; i < 9; ++i)
        state.tick();
    state.toggle();
    EXPECT_FALSE(state.running());
    EXPECT_EQ(state.MovingShift, -291);
    state.toggle();
    const auto t = state.tick();
    EXPECT_EQ(t.frame.shift, -290);
    EXPECT_EQ(t.frame.deform, 2);

    while (state.running())
        state.tick();
    const MovingFrame last = state.frame();
    state.toggle();
    const auto again = state.tick();
    EXPECT_TRUE(again.stopTimer);
    EXPECT_EQ(again.frame.shift, last.shift);
    EXPECT_EQ(again.frame.deform, last.deform);
}

} // namespace
} // namespace vortan
