#include "cylinders/frames.h"

#include "reference.h"
#include "support/fptraps.h"
#include "surface/drawing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <thread>
#include <vector>

namespace vortan {
namespace {

// Frames after 1, about a third, two thirds and all ticks of an animation.
template <typename State>
std::vector<int> sampleTicks(int radius)
{
    State s;
    s.start(radius);
    const int n = s.tickCount();
    return {1, n / 3, 2 * n / 3, n};
}

FixedFrame fixedAfter(int radius, int ticks) { return playedFor<FixedCylinder>(radius, ticks).lastFrame(); }
MovingFrame movingAfter(int radius, int ticks) { return playedFor<MovingCylinder>(radius, ticks).frame(); }

int differingPixels(const Canvas& a, const Canvas& b)
{
    int n = 0;
    for (int Y = 0; Y < Canvas::Height; ++Y)
        for (int X = 0; X < Canvas::Width; ++X)
            n += a.pixel(X, Y) != b.pixel(X, Y);
    return n;
}

const int Radii[] = {50, 51, 77, 99, 100, 133, 150, 171, 200};

TEST(CylinderFrames, FixedFrameEqualsTheScalarDrawing)
{
    SegmentList scratch;
    for (int R : Radii) {
        for (int k : sampleTicks<FixedCylinder>(R)) {
            SCOPED_TRACE(testing::Message() << "R " << R << " tick " << k);
            const FixedFrame f = fixedAfter(R, k);
            Canvas fast, slow;
            drawFixedFrame(fast, f, scratch);
            test::referenceFixedFrame(slow, f);
            EXPECT_EQ(differingPixels(fast, slow), 0);
        }
    }
}

TEST(CylinderFrames, MovingFrameEqualsTheScalarDrawing)
{
    SegmentList scratch;
    for (int R : Radii) {
        for (int k : sampleTicks<MovingCylinder>(R)) {
            SCOPED_TRACE(testing::Message() << "R " << R << " tick " << k);
            const MovingFrame f = movingAfter(R, k);
            Canvas fast, slow;
            drawMovingFrame(fast, f, scratch);
            test::referenceMovingFrame(slow, f);
            EXPECT_EQ(differingPixels(fast, slow), 0);
        }
    }
}

// Tracing mirror pairs once and each streamline on its own give the same segments.
TEST(CylinderFrames, MirroredAndSeparateTracingAgree)
{
    auto sorted = [](const SegmentList& l) {
        std::vector<std::array<int, 4>> v;
        for (std::size_t i = 0; i < l.size(); ++i)
            v.push_back({l.data()[i].x0, l.data()[i].y0, l.data()[i].x1, l.data()[i].y1});
        std::sort(v.begin(), v.end());
        return v;
    };
    SegmentList m, s;
    fixedStreamlines(fixedAfter(120, 40), m, TraceMode::Mirrored);
    fixedStreamlines(fixedAfter(120, 40), s, TraceMode::Separate);
    EXPECT_GT(m.size(), 1000u);
    EXPECT_EQ(sorted(m), sorted(s));
    m.clear();
    s.clear();
    movingStreamlines(movingAfter(120, 300), m, TraceMode::Mirrored);
    movingStreamlines(movingAfter(120, 300), s, TraceMode::Separate);
    EXPECT_GT(m.size(), 1000u);
    EXPECT_EQ(sorted(m), sorted(s));
}

// The second core serves one frame at a time: frames traced at once on two
// threads (one with the helper, one alone) come out as a frame traced by itself.
TEST(CylinderFrames, FramesTracedAtOnceOnTwoThreads)
{
    const FixedFrame f = fixedAfter(200, 100);
    SegmentList alone;
    fixedStreamlines(f, alone);
    std::vector<Segment> expected(alone.data(), alone.data() + alone.size());
    auto sameSegments = [&expected](const SegmentList& l) {
        return l.size() == expected.size() &&
               std::is_permutation(l.data(), l.data() + l.size(), expected.begin(), [](const Segment& a, const Segment& b) {
                   return a.x0 == b.x0 && a.y0 == b.y0 && a.x1 == b.x1 && a.y1 == b.y1;
               });
    };
    bool allSame[2] = {true, true};
    auto trace = [&](int t) {
        SegmentList l;
        for (int i = 0; i < 20; ++i) {
            l.clear();
            fixedStreamlines(f, l);
            allSame[t] = allSame[t] && sameSegments(l);
        }
    };
    std::thread other(trace, 1);
    trace(0);
    other.join();
    EXPECT_TRUE(allSame[0]);
    EXPECT_TRUE(allSame[1]);
}

TEST(CylinderFrames, FixedFrameFacts)
{
    SegmentList scratch;
    const FixedFrame f = fixedAfter(100, 1);
    ASSERT_EQ(f.a, 101);
    ASSERT_EQ(f.b, 99);
    Canvas c;
    drawFixedFrame(c, f, scratch);

    // The footer names the vertical semi-axis a and the horizontal one b.
    Canvas footer;
    drawFooter(footer, 270, {{10, footerTitle()}, {130, "a = 101"}, {200, "b = 99"}});
    for (int Y = 570; Y < 600; ++Y)
        for (int X = 0; X < 270; ++X)
            ASSERT_EQ(c.pixel(X, Y), footer.pixel(X, Y)) << X << "," << Y;
    EXPECT_EQ(c.pixel(270, 585), clWhite);  // the box is 270 wide

    // The body is filled white over the axes, which show outside it.
    EXPECT_EQ(c.pixel(400, 300), clWhite);
    EXPECT_EQ(c.pixel(400, 250), clWhite);
    EXPECT_EQ(c.pixel(10, 300), clBlack);
    EXPECT_EQ(c.pixel(400, 5), clBlack);
    EXPECT_EQ(c.pixel(400 - 99, 300), clBlue);
    EXPECT_EQ(c.pixel(400, 300 - 101), clBlue);

    // The downstream half is the mirror image of the upstream one: a pen of
    // width 2 reaches left of its path, so column X mirrors to 799 - X.
    int red = 0;
    for (int Y = 0; Y < 560; ++Y)
        for (int X = 0; X < 400; ++X) {
            const bool left = c.pixel(X, Y) == clRed, right = c.pixel(799 - X, Y) == clRed;
            red += left;
            ASSERT_EQ(left, right) << X << "," << Y;
        }
    EXPECT_GT(red, 2000);
}

TEST(CylinderFrames, LastFrameIsDrawnTwiceAlike)
{
    SegmentList scratch;
    FixedCylinder s;
    s.start(77);
    Canvas c1, c2;
    Tick<FixedFrame> t;
    while (!(t = s.tick()).stopTimer)
        drawFixedFrame(c1, t.frame, scratch);
    drawFixedFrame(c2, t.frame, scratch);
    EXPECT_EQ(differingPixels(c1, c2), 0);
}

TEST(CylinderFrames, MovingFrameHasBodyLoopsAndNoFooter)
{
    SegmentList scratch;
    const MovingFrame f = movingAfter(100, 1);
    Canvas c;
    drawMovingFrame(c, f, scratch);
    EXPECT_EQ(c.pixel(0, 300), clBlue);     // left end of the body at column 0
    EXPECT_EQ(c.pixel(101, 300), clWhite);  // its centre, white over the axis
    EXPECT_EQ(c.pixel(5, 590), clWhite);    // no footer box
    int red = 0;
    for (int Y = 0; Y < 600; ++Y)
        for (int X = 0; X < 800; ++X)
            red += c.pixel(X, Y) == clRed;
    EXPECT_GT(red, 1000);
}

// Every radius the spin edit allows, first and last frames, and every frame
// of the largest ones: nothing divides by zero or takes an invalid root.
TEST(CylinderFrames, NoInvalidArithmeticAtAnyRadius)
{
    SegmentList scratch;
    Canvas c;
    test::FpTraps traps;
    for (int R = 50; R <= 200; ++R) {
        FixedCylinder f;
        f.start(R);
        drawFixedFrame(c, f.tick().frame, scratch);
        MovingCylinder m;
        m.start(R);
        drawMovingFrame(c, m.tick().frame, scratch);
        while (f.running())
            f.tick();
        drawFixedFrame(c, f.lastFrame(), scratch);
        while (m.running())
            m.tick();
        drawMovingFrame(c, m.frame(), scratch);
    }
    FixedCylinder f;
    f.start(200);
    while (f.running())
        drawFixedFrame(c, f.tick().frame, scratch);
}

} // namespace
} // namespace vortan
