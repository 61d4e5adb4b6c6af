// The thinning against Douglas and Peucker's plain recursion, one distance
// at a time: the same points kept, to the bit, on traced streamlines (the
// lines the smooth pictures thin) and on lines that turn back.
#include "core/ellipse/reference_tracer.h"
#include "surface/picture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

namespace vortan {
namespace {

using Line = std::vector<PointF>;

// Marks in keep the points strictly between i and j that the recursion retains; the ends i and j
// are the caller's to mark. tol2 is the tolerance squared, so distances are compared without a
// square root.
void plainKeep(const Line& p, std::size_t i, std::size_t j, double tol2, std::vector<bool>& keep)
{
    if (j <= i + 1)
        return;
    const double dx = p[j].x() - p[i].x(), dy = p[j].y() - p[i].y();
    const double len2 = dx * dx + dy * dy;
    // Starting below zero lets the first inner point win even at distance 0, so at always lies
    // strictly between i and j when a split is made.
    double worst = -1;
    std::size_t at = i;
    for (std::size_t k = i + 1; k < j; ++k) {
        const double px = p[k].x() - p[i].x(), py = p[k].y() - p[i].y();
        double d2 = px * px + py * py;
        // Where both ends coincide, as in a line that returns to its start, there is no chord to
        // divide by, and the distance to p[i] stands.
        if (len2 > 0) {
            // The clamp measures to the chord as a segment, not as an endless line, which matters
            // where a line runs past its end. For the chord (0,0)-(4,0) and the point (7,4), t =
            // 28/16 is cut to 1 and d2 is 9 + 16 = 25, not 16.
            const double t = std::clamp((px * dx + py * dy) / len2, 0.0, 1.0);
            d2 = (px - t * dx) * (px - t * dx) + (py - t * dy) * (py - t * dy);
        }
        // Strict, so of equally distant points the earliest becomes the split.
        if (d2 > worst) {
            worst = d2;
            at = k;
        }
    }
    // A point exactly at the tolerance is dropped. Once the farthest point is within it, the whole
    // stretch between i and j goes.
    if (worst > tol2) {
        keep[at] = true;
        plainKeep(p, i, at, tol2, keep);
        plainKeep(p, at, j, tol2, keep);
    }
}

// Needs at least one point, since front() and back() are marked unconditionally; the two ends
// survive at any tolerance.
Line plainThin(const Line& p, double tolerance)
{
    std::vector<bool> keep(p.size(), false);
    keep.front() = keep.back() = true;
    plainKeep(p, 0, p.size() - 1, tolerance * tolerance, keep);
    Line out;
    for (std::size_t k = 0; k < p.size(); ++k)
        if (keep[k])
            out.push_back(p[k]);
    return out;
}

std::vector<Line> tracedLines()
{
    std::vector<Line> lines;
    const EllipsePlotInput inputs[] = {{200, 100, 16, 30}, {300, 50, 40, -60, 500}, {100, 100, 24, 0, -800}};
    for (const EllipsePlotInput& in : inputs)
        for (const test::ReferenceStreamline& s : test::traceReference(in, nullptr)) {
            // The tracer's y grows upwards and the picture's downwards, hence the minus sign
            // below.
            Line line;
            for (const test::PlotPoint& q : s.points)
                line.emplace_back(OriginX + q.x, OriginY - q.y);
            if (line.size() >= 2)
                lines.push_back(std::move(line));
        }
    // Random walks: lines that turn back and cross themselves.
    std::mt19937 random(7);
    std::normal_distribution<double> step(0, 0.3);
    for (int l = 0; l < 20; ++l) {
        // The starting point is there before the loop because each step is added to back(); a walk
        // ends with 3001 points.
        Line line{{400, 300}};
        for (int k = 0; k < 3000; ++k)
            line.emplace_back(line.back().x() + step(random), line.back().y() + step(random));
        lines.push_back(std::move(line));
    }
    return lines;
}

TEST(Thinning, KeepsThePointsOfThePlainRecursion)
{
    const std::vector<Line> lines = tracedLines();
    for (double tolerance : {ThinningTolerance, 0.5}) {
        // All lines share one Polylines and are thinned in a single call, so a point leaking
        // across a line boundary would show too.
        Polylines all;
        for (const Line& line : lines) {
            all.begin();
            for (const PointF& q : line)
                all.add(q.x(), q.y());
        }
        all.thin(tolerance);
        // Fatal on a mismatch, because the loop below indexes the thinned lines by the same l.
        ASSERT_EQ(all.lineCount(), lines.size());
        for (std::size_t l = 0; l < lines.size(); ++l) {
            std::size_t n;
            const PointF* got = all.line(l, n);
            EXPECT_EQ(Line(got, got + n), plainThin(lines[l], tolerance)) << "line " << l << " tolerance " << tolerance;
        }
    }
}

} // namespace
} // namespace vortan
