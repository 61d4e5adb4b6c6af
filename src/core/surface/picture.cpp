/*
 * Records drawing steps as a list of items, in the order they are called, and stores polylines
 * that can be thinned and mirrored. An item carries its own pen and refers to vertices, texts or
 * dots by index, while segments and rasters are referred to by pointer, with owners held beside
 * them. While open_ is true in a Picture, the last item is a polyline that lineTo extends, so each
 * other kind of step clears it. In Polylines the flag means that add continues the last line, and
 * the lines lie end to end in one array with their first indices in starts_.
 */
#include "surface/picture.h"

#include "surface/numbers.h"

#include <algorithm>
#include <cmath>

#if defined(__x86_64__) && !defined(__EMSCRIPTEN__)
#define VORTAN_AVX2_THINNING 1
#include <immintrin.h>
#endif

namespace vortan {

// Keeps the exact position beside its pixel: (10.6, 20.4) goes with pixel (11, 20).
Vertex nearestVertex(double x, double y) { return {x, y, roundNearest(x), roundNearest(y)}; }

// Truncation gives pixel 10 to any x from 10 up to 11; the half taken off centres that range on
// 10, so 10.7 becomes 10.2 with pixel 10.
Vertex truncatedVertex(double x, double y) { return {x - 0.5, y - 0.5, truncate(x), truncate(y)}; }

// ---- polylines ----

void Polylines::clear()
{
    points_.clear();
    starts_.clear();
    open_ = false;
}

// The line itself starts at the next add, so calling this twice leaves no empty line.
void Polylines::begin() { open_ = false; }

void Polylines::add(double x, double y)
{
    if (!open_) {
        // A line of one point draws nothing: the next one takes its place.
        if (!starts_.empty() && points_.size() - starts_.back() < 2)
            points_.resize(starts_.back());
        else
            starts_.push_back(static_cast<std::uint32_t>(points_.size()));
        open_ = true;
    }
    points_.emplace_back(x, y);
}

// Needs i below the number of lines. The pointer leads into points_, so it holds only until points
// are added or removed.
const PointF* Polylines::line(std::size_t i, std::size_t& count) const
{
    const std::size_t first = starts_[i];
    const std::size_t end = i + 1 < starts_.size() ? starts_[i + 1] : points_.size();
    count = end - first;
    return points_.data() + first;
}

namespace {

// Squared distances of points p[0, n) from the segment from (ax, ay) along
// (dx, dy), into d2; returns the largest (-1 for none). Every operation rounds alike in a vector lane and
// alone (and none fuses a multiply with an add), so the thinning keeps the
// same points on either path.
inline double segmentDistance(const PointF& q, double ax, double ay, double dx, double dy, double len2)
{
    // Without a length, as when a closed line ends where it began, the distance is that to the
    // start point; this also avoids dividing by zero.
    const double px = q.x() - ax, py = q.y() - ay;
    if (!(len2 > 0))
        return px * px + py * py;
    // Distance to the segment, not the infinite line: a line that turns back stays.
    const double t = (px * dx + py * dy) / len2;
    // For the segment (0, 0)-(10, 0) and the point (13, 4), t = 1.3 is held at 1, giving 9 + 16 =
    // 25 and not the 16 of the infinite line.
    const double tc = t < 0 ? 0 : t > 1 ? 1 : t;
    const double ex = px - tc * dx, ey = py - tc * dy;
    return ex * ex + ey * ey;
}

#ifdef VORTAN_AVX2_THINNING
// The vector path reads the array of points as plain doubles.
static_assert(sizeof(PointF) == 2 * sizeof(double), "points lie as x, y pairs");

// Four points at a time. The clamp by max and min gives +0 where the
// scalar one keeps -0, which changes no distance.
__attribute__((target("avx2"))) double segmentDistancesAvx2(const PointF* p, std::size_t n, double ax, double ay,
                                                            double dx, double dy, double len2, double* d2)
{
    const __m256d AX = _mm256_set1_pd(ax), AY = _mm256_set1_pd(ay), DX = _mm256_set1_pd(dx),
                  DY = _mm256_set1_pd(dy), L2 = _mm256_set1_pd(len2), zero = _mm256_setzero_pd(),
                  one = _mm256_set1_pd(1);
    // Below any squared distance, so the first points replace it.
    __m256d most = _mm256_set1_pd(-1);
    std::size_t k = 0;
    for (; k + 4 <= n; k += 4) {
        const double* q = reinterpret_cast<const double*>(p + k);
        const __m256d a = _mm256_loadu_pd(q), b = _mm256_loadu_pd(q + 4);
        // Points 0, 2, 1, 3 of the four.
        const __m256d px = _mm256_sub_pd(_mm256_unpacklo_pd(a, b), AX);
        const __m256d py = _mm256_sub_pd(_mm256_unpackhi_pd(a, b), AY);
        const __m256d t = _mm256_div_pd(_mm256_add_pd(_mm256_mul_pd(px, DX), _mm256_mul_pd(py, DY)), L2);
        const __m256d tc = _mm256_min_pd(_mm256_max_pd(t, zero), one);
        const __m256d ex = _mm256_sub_pd(px, _mm256_mul_pd(tc, DX));
        const __m256d ey = _mm256_sub_pd(py, _mm256_mul_pd(tc, DY));
        const __m256d r = _mm256_add_pd(_mm256_mul_pd(ex, ex), _mm256_mul_pd(ey, ey));
        // Swaps the middle lanes back, so that d2[k] belongs to point k: the caller finds the
        // farthest point by its index. The maximum below does not depend on the order.
        _mm256_storeu_pd(d2 + k, _mm256_permute4x64_pd(r, _MM_SHUFFLE(3, 1, 2, 0)));
        most = _mm256_max_pd(most, r);
    }
    alignas(32) double lanes[4];
    _mm256_store_pd(lanes, most);
    double worst = std::max(std::max(lanes[0], lanes[1]), std::max(lanes[2], lanes[3]));
    // The up to three points left over from the groups of four.
    for (; k < n; ++k) {
        d2[k] = segmentDistance(p[k], ax, ay, dx, dy, len2);
        worst = std::max(worst, d2[k]);
    }
    return worst;
}
#endif

double segmentDistances(const PointF* p, std::size_t n, double ax, double ay, double dx, double dy, double* d2)
{
    const double len2 = dx * dx + dy * dy;
#ifdef VORTAN_AVX2_THINNING
    // The processor is asked once, at the first call. The vector path divides by len2 without a
    // test, so a zero length must take the loop below.
    static const bool avx2 = __builtin_cpu_supports("avx2");
    if (avx2 && len2 > 0)
        return segmentDistancesAvx2(p, n, ax, ay, dx, dy, len2, d2);
#endif
    double worst = -1;
    for (std::size_t k = 0; k < n; ++k) {
        d2[k] = segmentDistance(p[k], ax, ay, dx, dy, len2);
        worst = std::max(worst, d2[k]);
    }
    return worst;
}

// Douglas and Peucker's simplification of points [first, last], both kept;
// marks the kept ones. Iterative, so that a line of a million points needs no deep stack.
void markKept(const std::vector<PointF>& p, std::size_t first, std::size_t last, double tol2,
              std::vector<char>& keep, std::vector<std::pair<std::size_t, std::size_t>>& stack,
              std::vector<double>& d2)
{
    stack.clear();
    stack.emplace_back(first, last);
    keep[first] = keep[last] = 1;
    // The buffer only grows, so one allocation can serve many lines; no span needs more than the
    // first one.
    if (d2.size() < last - first)
        d2.resize(last - first);
    while (!stack.empty()) {
        const auto [i, j] = stack.back();
        stack.pop_back();
        // Neighbours have no point between them to judge.
        if (j <= i + 1)
            continue;
        const double ax = p[i].x(), ay = p[i].y();
        const double worst =
            segmentDistances(p.data() + i + 1, j - i - 1, ax, ay, p[j].x() - ax, p[j].y() - ay, d2.data());
        if (worst > tol2) {
            // The first of the farthest, as one pass would find it.
            std::size_t at = i + 1;
            // Comparing doubles exactly works because worst is one of the values just stored in
            // d2; the loop has no other bound.
            while (d2[at - i - 1] != worst)
                ++at;
            keep[at] = 1;
            // The kept point ends one half and starts the other. Both are shorter than the span
            // they came from, so the work ends.
            stack.emplace_back(i, at);
            stack.emplace_back(at, j);
        }
    }
}

} // namespace

void Polylines::thin(double tolerance)
{
    // add replaces a line of one point only when another line starts, so one left at the end is
    // dropped here.
    if (!starts_.empty() && points_.size() - starts_.back() < 2) {
        points_.resize(starts_.back());
        starts_.pop_back();
    }
    std::vector<char> keep(points_.size(), 0);
    std::vector<std::pair<std::size_t, std::size_t>> stack;
    std::vector<double> d2;
    for (std::size_t i = 0; i < starts_.size(); ++i) {
        const std::size_t first = starts_[i];
        const std::size_t end = i + 1 < starts_.size() ? starts_[i + 1] : points_.size();
        if (end - first >= 2)
            markKept(points_, first, end - 1, tolerance * tolerance, keep, stack, d2);
    }
    // Compacts in place: out never passes k, so no point is overwritten before it is read.
    std::size_t out = 0;
    std::size_t line = 0;
    for (std::size_t k = 0; k < points_.size(); ++k) {
        // Moves a line's start before its first point is copied. If the line before it began at 0
        // and kept 2 of its 5 points, the start 5 becomes 2. starts_ entries further on still hold
        // old indices, which the comparison needs.
        while (line < starts_.size() && starts_[line] == k)
            starts_[line++] = static_cast<std::uint32_t>(out);
        if (keep[k])
            points_[out++] = points_[k];
    }
    points_.resize(out);
    // A later add must begin a new line, not lengthen a thinned one.
    open_ = false;
}

void Polylines::append(const Polylines& other, bool mirrorX, bool mirrorY)
{
    // Taken before any point is added: with 100 points here, a line starting at 20 in the other
    // starts at 120.
    const auto offset = static_cast<std::uint32_t>(points_.size());
    for (std::uint32_t s : other.starts_)
        starts_.push_back(s + offset);
    for (const PointF& q : other.points_)
        points_.emplace_back(mirrorX ? PictureWidth - q.x() : q.x(), mirrorY ? PictureHeight - q.y() : q.y());
    open_ = false;
}

// ---- the description ----

void Picture::clear()
{
    items_.clear();
    vertices_.clear();
    texts_.clear();
    dots_.clear();
    labels_.clear();
    owners_.clear();
    pen_ = clBlack;
    width_ = 1;
    open_ = false;
}

void Picture::setPen(TColor color, int width)
{
    // Raised to 1 before the comparison, so asking for width 0 when it is 1 leaves the line open.
    // A real change closes it, as an item has a single pen.
    width = width < 1 ? 1 : width;
    if (color != pen_ || width != width_)
        open_ = false;
    pen_ = color;
    width_ = width;
}

void Picture::moveTo(Vertex v)
{
    // The index is read before the vertex is stored, so it names that vertex.
    items_.push_back({Kind::Polyline, pen_, width_, 0, 0, 0, 0, vertices_.size(), 1, nullptr, nullptr});
    vertices_.push_back(v);
    open_ = true;
}

void Picture::lineTo(Vertex v)
{
    if (!open_) {
        // Continues from where the last line ended, as the canvas's pen does.
        const Vertex from = vertices_.empty() ? pixelVertex(0, 0) : vertices_.back();
        moveTo(from);
    }
    vertices_.push_back(v);
    // The last item is the polyline here: open_ was true, or moveTo has just added one.
    ++items_.back().count;
}

void Picture::rectangle(int X1, int Y1, int X2, int Y2)
{
    items_.push_back({Kind::Rectangle, pen_, width_, X1, Y1, X2, Y2, 0, 0, nullptr, nullptr});
    open_ = false;
}

void Picture::ellipse(int X1, int Y1, int X2, int Y2)
{
    items_.push_back({Kind::Ellipse, pen_, width_, X1, Y1, X2, Y2, 0, 0, nullptr, nullptr});
    open_ = false;
}

void Picture::setPixel(int X, int Y, TColor c)
{
    // The pixel's colour travels in the item's pen field and the picture's pen stays as it was.
    // The box is exclusive at its right and bottom, hence the + 1.
    items_.push_back({Kind::Pixel, c, 1, X, Y, X + 1, Y + 1, 0, 0, nullptr, nullptr});
    open_ = false;
}

void Picture::textOut(int X, int Y, const std::string& text) { textRow(Y, {{X, text}}); }

void Picture::textRow(int Y, const TextAt* texts, std::size_t count)
{
    // Where this row's texts begin in the common array, read before they are added.
    const std::size_t first = texts_.size();
    texts_.insert(texts_.end(), texts, texts + count);
    items_.push_back({Kind::Text, clBlack, 1, 0, Y, 0, Y, first, count, nullptr, nullptr});
    open_ = false;
}

void Picture::segments(const Segment* data, std::size_t count, const Polylines* smooth,
                       std::shared_ptr<const void> owner)
{
    // The segments and the smooth lines are not copied. Without an owner the caller has to keep
    // them alive as long as the picture uses them.
    if (owner)
        owners_.push_back(std::move(owner));
    items_.push_back({Kind::Segments, pen_, width_, 0, 0, 0, 0, 0, count, data, smooth});
    open_ = false;
}

void Picture::dots(const PointF* centres, std::size_t count)
{
    // Must come before the insertion below, since dots_.size() is the index of the first new dot.
    items_.push_back({Kind::Dots, pen_, 1, 0, 0, 0, 0, dots_.size(), count, nullptr, nullptr});
    dots_.insert(dots_.end(), centres, centres + count);
    open_ = false;
}

void Picture::fill(int X1, int Y1, int X2, int Y2, TColor c)
{
    items_.push_back({Kind::Fill, c, 1, X1, Y1, X2, Y2, 0, 0, nullptr, nullptr});
    open_ = false;
}

void Picture::raster(std::shared_ptr<const Raster> raster)
{
    Item it{Kind::Raster, clWhite, 1, 0, 0, PictureWidth, PictureHeight, 0, 0, nullptr, nullptr};
    // The plain pointer is taken before the move, which leaves the parameter empty.
    it.raster = raster.get();
    owners_.push_back(std::move(raster));
    items_.push_back(it);
    open_ = false;
}

void Picture::insert(std::size_t at, const Picture& other)
{
    std::vector<Item> moved = other.items_;
    for (Item& it : moved) {
        // Indices shift by what this picture already holds, so this runs before the arrays grow:
        // with 10 vertices here, a polyline starting at 3 starts at 13. Other kinds use no index.
        if (it.kind == Kind::Polyline)
            it.first += vertices_.size();
        else if (it.kind == Kind::Text)
            it.first += texts_.size();
        else if (it.kind == Kind::Dots)
            it.first += dots_.size();
    }
    vertices_.insert(vertices_.end(), other.vertices_.begin(), other.vertices_.end());
    texts_.insert(texts_.end(), other.texts_.begin(), other.texts_.end());
    dots_.insert(dots_.end(), other.dots_.begin(), other.dots_.end());
    owners_.insert(owners_.end(), other.owners_.begin(), other.owners_.end());
    // Only the items go in at the asked place; the arrays were extended at their ends, so items
    // already here keep valid indices. A place past the end appends.
    items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(at < items_.size() ? at : items_.size()), moved.begin(),
                  moved.end());
    open_ = false;
}

// The texts come in the order they were stored, which after an insert can differ from the order of
// the items.
std::vector<std::string> Picture::texts() const
{
    std::vector<std::string> out;
    for (const TextAt& t : texts_)
        out.push_back(t.text);
    return out;
}

} // namespace vortan
