// The culled fixed-cylinder frames against the full trace, over a seeded
// sweep of radii and frames (every radius's first and last frame among
// them): the same segments and the same smooth lines, only in another
// order. Long: run in the optimised build only.

#include "cylinders/frames.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <tuple>
#include <vector>

namespace vortan {
namespace {

struct Traced {
    std::vector<std::tuple<int, int, int, int>> segments;
    std::vector<std::vector<std::pair<double, double>>> lines;
};

// Sorted: the segments are drawn in one colour and the lines in one item,
// so their order shows nowhere.
Traced trace(const FixedFrame& frame, TraceMode mode, bool smooth, bool culling)
{
    SegmentList list;
    Polylines polylines;
    fixedStreamlines(frame, list, mode, {}, smooth ? &polylines : nullptr, culling);
    Traced t;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const Segment& s = list.data()[i];
        t.segments.emplace_back(s.x0, s.y0, s.x1, s.y1);
    }
    for (std::size_t l = 0; l < polylines.lineCount(); ++l) {
        std::size_t n;
        const PointF* p = polylines.line(l, n);
        std::vector<std::pair<double, double>> line;
        for (std::size_t k = 0; k < n; ++k)
            line.emplace_back(p[k].x(), p[k].y());
        t.lines.push_back(std::move(line));
    }
    std::sort(t.segments.begin(), t.segments.end());
    std::sort(t.lines.begin(), t.lines.end());
    return t;
}

TEST(FixedFrameCullingSweep, CulledFramesDrawWhatTheFullOnesDraw)
{
    struct Case {
        int radius, ticks;
    };
    // The renderer tests' frames, every radius's first and last, then a seeded sweep.
    std::vector<Case> cases = {{100, 1}, {150, 80}, {120, 40}, {200, 122}, {200, 60}};
    for (int R = 50; R <= 200; ++R) {
        cases.push_back({R, 1});
        cases.push_back({R, playedFor<FixedCylinder>(R, 0).tickCount()});
    }
    std::mt19937 random(20261217);
    for (int i = 0; i < 3000; ++i) {
        const int R = std::uniform_int_distribution<int>(50, 200)(random);
        const int ticks = playedFor<FixedCylinder>(R, 0).tickCount();
        cases.push_back({R, std::uniform_int_distribution<int>(1, ticks)(random)});
    }
    int failures = 0, index = 0;
    for (const Case& c : cases) {
        const FixedFrame frame = playedFor<FixedCylinder>(c.radius, c.ticks).lastFrame();
        // The smooth lines on every frame, the separate trace (the mirrored
        // one's fallback) and the classic-only trace on every few.
        const bool smooth = index % 3 != 2;
        const TraceMode mode = index % 5 == 4 ? TraceMode::Separate : TraceMode::Mirrored;
        ++index;
        const Traced full = trace(frame, mode, smooth, false);
        const Traced culled = trace(frame, mode, smooth, true);
        const bool same = culled.segments == full.segments && culled.lines == full.lines;
        EXPECT_TRUE(same) << "R " << c.radius << " after " << c.ticks << " ticks, a " << frame.a << " b " << frame.b
                          << (smooth ? " smooth" : "") << (mode == TraceMode::Separate ? " separate" : "");
        failures += !same;
        ASSERT_LT(failures, 10);
    }
}

} // namespace
} // namespace vortan
