#include "qt/stroke_raster.h"

#include "common/helper_thread.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <immintrin.h>
#include <mutex>

namespace vortan {

namespace {

// d + (s - d) * a / 255, red and blue side by side in one word, green in another.
inline std::uint32_t blendPixel(std::uint32_t d, QRgb s, std::uint32_t a)
{
    const std::uint32_t k = 255 - a;
    std::uint32_t rb = (d & 0xFF00FFu) * k + (s & 0xFF00FFu) * a + 0x800080u;
    rb = ((rb + ((rb >> 8) & 0xFF00FFu)) >> 8) & 0xFF00FFu;
    std::uint32_t g = (d & 0x00FF00u) * k + (s & 0x00FF00u) * a + 0x008000u;
    g = ((g + ((g >> 8) & 0x00FF00u)) >> 8) & 0x00FF00u;
    return 0xFF000000u | rb | g;
}

// A column of a piece (a row, for a steep one): its span B0 .. B1 across
// (none when B0 > B1), the ink of its two edge pixels and of the whole pixels between.
struct Column {
    int B0, B1, edge0, edge1, whole;
};

__attribute__((always_inline)) inline Column column(const StrokeRaster::Piece& p, int A, int bLo, int bHi)
{
    // The part of this column the piece spans (flat ends cut it).
    const double from0 = std::max<double>(A, p.a0), to0 = std::min<double>(A + 1, p.a1);
    const double along = to0 - from0;
    if (!(along > 0))
        return {1, 0, 0, 0, 0};
    const double centre = p.b0 + ((from0 + to0) / 2 - p.a0) * p.slope;
    const double s0 = centre - p.across, s1 = centre + p.across;
    const int B0 = std::max(bLo, static_cast<int>(std::floor(s0)));
    const int B1 = std::min(bHi, static_cast<int>(std::floor(s1)));
    auto edge = [&](int B) {
        const double inside = std::min<double>(B + 1, s1) - std::max<double>(B, s0);
        return static_cast<int>(inside * along * 255 + 0.5);
    };
    // Between the two edge pixels the span covers whole pixels: inside is exactly 1.
    return {B0, B1, edge(B0), edge(B1), static_cast<int>(1.0 * along * 255 + 0.5)};
}

constexpr int ColumnBatch = 16;

inline void columns(const StrokeRaster::Piece& p, int A, int n, int bLo, int bHi, Column* out)
{
    for (int i = 0; i < n; ++i)
        out[i] = column(p, A + i, bLo, bHi);
}

// The same four columns at a time, operation for operation (max and min
// pick as std::max and std::min do, halving is exact either way).
__attribute__((target("avx2"))) void columnsAvx2(const StrokeRaster::Piece& p, int A, int n, int bLo, int bHi,
                                                 Column* out)
{
    const __m256d a0 = _mm256_set1_pd(p.a0), a1 = _mm256_set1_pd(p.a1), b0 = _mm256_set1_pd(p.b0);
    const __m256d slope = _mm256_set1_pd(p.slope), across = _mm256_set1_pd(p.across);
    const __m256d one = _mm256_set1_pd(1), half = _mm256_set1_pd(0.5), ink = _mm256_set1_pd(255);
    const __m128i lo = _mm_set1_epi32(bLo), hi = _mm_set1_epi32(bHi);
    int i = 0;
    for (; i + 4 <= n; i += 4) {
        const __m256d col = _mm256_add_pd(_mm256_set1_pd(A + i), _mm256_set_pd(3, 2, 1, 0));
        const __m256d from0 = _mm256_max_pd(col, a0), to0 = _mm256_min_pd(_mm256_add_pd(col, one), a1);
        const __m256d along = _mm256_sub_pd(to0, from0);
        const __m256d centre =
            _mm256_add_pd(b0, _mm256_mul_pd(_mm256_sub_pd(_mm256_mul_pd(_mm256_add_pd(from0, to0), half), a0), slope));
        const __m256d s0 = _mm256_sub_pd(centre, across), s1 = _mm256_add_pd(centre, across);
        const __m128i B0 = _mm_max_epi32(lo, _mm256_cvttpd_epi32(_mm256_floor_pd(s0)));
        const __m128i B1 = _mm_min_epi32(hi, _mm256_cvttpd_epi32(_mm256_floor_pd(s1)));
        // The edge pixels' coverage (a lambda would not inherit the target).
        const __m256d d0 = _mm256_cvtepi32_pd(B0), d1 = _mm256_cvtepi32_pd(B1);
        const __m256d in0 = _mm256_sub_pd(_mm256_min_pd(_mm256_add_pd(d0, one), s1), _mm256_max_pd(d0, s0));
        const __m256d in1 = _mm256_sub_pd(_mm256_min_pd(_mm256_add_pd(d1, one), s1), _mm256_max_pd(d1, s0));
        const __m128i edge0 = _mm256_cvttpd_epi32(_mm256_add_pd(_mm256_mul_pd(_mm256_mul_pd(in0, along), ink), half));
        const __m128i edge1 = _mm256_cvttpd_epi32(_mm256_add_pd(_mm256_mul_pd(_mm256_mul_pd(in1, along), ink), half));
        alignas(16) int v0[4], v1[4], e0[4], e1[4], w[4];
        _mm_store_si128(reinterpret_cast<__m128i*>(v0), B0);
        _mm_store_si128(reinterpret_cast<__m128i*>(v1), B1);
        _mm_store_si128(reinterpret_cast<__m128i*>(e0), edge0);
        _mm_store_si128(reinterpret_cast<__m128i*>(e1), edge1);
        _mm_store_si128(reinterpret_cast<__m128i*>(w),
                        _mm256_cvttpd_epi32(_mm256_add_pd(_mm256_mul_pd(along, ink), half)));
        const int spans = _mm256_movemask_pd(_mm256_cmp_pd(along, _mm256_setzero_pd(), _CMP_GT_OQ));
        for (int k = 0; k < 4; ++k)
            out[i + k] = (spans >> k & 1) ? Column{v0[k], v1[k], e0[k], e1[k], w[k]} : Column{1, 0, 0, 0, 0};
    }
    for (; i < n; ++i)
        out[i] = column(p, A + i, bLo, bHi);
}

// The coverage of one piece within rows [rowLo, rowHi]. Every pixel gets the
// same sum whatever the rows asked for, so bands can be painted apart.
template <bool Avx2>
__attribute__((always_inline)) inline void coverPiece(const StrokeRaster::Piece& p, std::uint8_t* origin,
                                                      std::ptrdiff_t w, int top, int rowLo, int rowHi, int bLo,
                                                      int bHi, int* from, int* to)
{
    const std::ptrdiff_t stepA = p.xMajor ? 1 : w, stepB = p.xMajor ? w : 1;
    int first = p.first, last = p.last;
    if (p.xMajor) {
        bLo = rowLo;
        bHi = rowHi;
    } else {
        first = std::max(first, rowLo);
        last = std::min(last, rowHi);
    }
    // Summed and held at full: two pieces meeting in one column make it
    // whole, and lines of one colour crossing cannot go beyond their ink.
    auto add = [](std::uint8_t* c, int ink) {
        const int v = *c + ink;
        *c = static_cast<std::uint8_t>(v < 255 ? v : 255);
    };
    Column batch[ColumnBatch];
    for (int A0 = first; A0 <= last; A0 += ColumnBatch) {
        const int n = std::min(ColumnBatch, last - A0 + 1);
        if (Avx2)
            columnsAvx2(p, A0, n, bLo, bHi, batch);
        else
            columns(p, A0, n, bLo, bHi, batch);
        // Rows touched, for the row ranges that blend scans: widened to the
        // batch's columns, which costs blend a few untouched bytes, not a loop per pixel.
        int rowMin = INT_MAX, rowMax = INT_MIN;
        for (int i = 0; i < n; ++i) {
            const Column& c = batch[i];
            if (c.B0 > c.B1)
                continue;
            const int A = A0 + i;
            std::uint8_t* at = origin + A * stepA + static_cast<std::ptrdiff_t>(c.B0) * stepB;
            add(at, c.edge0);
            if (c.B1 > c.B0) {
                at += stepB;
                for (int B = c.B0 + 1; B < c.B1; ++B, at += stepB)
                    add(at, c.whole);
                add(at, c.edge1);
            }
            if (p.xMajor) {
                rowMin = std::min(rowMin, c.B0);
                rowMax = std::max(rowMax, c.B1);
            } else {
                from[A - top] = std::min(from[A - top], c.B0);
                to[A - top] = std::max(to[A - top], c.B1);
            }
        }
        for (int B = rowMin; B <= rowMax; ++B) {
            from[B - top] = std::min(from[B - top], A0);
            to[B - top] = std::max(to[B - top], A0 + n - 1);
        }
    }
}

// A row's touched columns blended and their coverage cleared.
inline void blendRow(std::uint32_t* row, std::uint8_t* c, int startX, int endX, QRgb colour)
{
    for (int X = startX; X <= endX; ++X) {
        // Most of a stroke's box is untouched: eight pixels at a time pass over it.
        if (X + 8 <= endX + 1) {
            std::uint64_t eight;
            std::memcpy(&eight, c + X, 8);
            if (eight == 0) {
                X += 7;
                continue;
            }
        }
        const std::uint32_t a = c[X];
        if (a == 0)
            continue;
        c[X] = 0;
        row[X] = blendPixel(row[X], colour, a);
    }
}

// The same eight pixels at a time, in the same integer arithmetic: 16-bit
// products of the red and blue (or green) fields, which cannot carry into
// each other. Pixels without coverage are left as they were.
__attribute__((target("avx2"))) void blendRowAvx2(std::uint32_t* row, std::uint8_t* c, int startX, int endX,
                                                  QRgb colour)
{
    const __m256i maskRB = _mm256_set1_epi32(0xFF00FF), maskG = _mm256_set1_epi32(0x00FF00);
    const __m256i sRB = _mm256_set1_epi32(static_cast<int>(colour & 0xFF00FFu));
    const __m256i sG = _mm256_set1_epi32(static_cast<int>(colour & 0x00FF00u));
    const __m256i full = _mm256_set1_epi32(255), alpha = _mm256_set1_epi32(static_cast<int>(0xFF000000u));
    const __m256i roundRB = _mm256_set1_epi32(0x800080), roundG = _mm256_set1_epi32(0x008000);
    int X = startX;
    for (; X + 8 <= endX + 1; X += 8) {
        std::uint64_t eight;
        std::memcpy(&eight, c + X, 8);
        if (eight == 0)
            continue;
        std::memset(c + X, 0, 8);
        const __m256i a = _mm256_cvtepu8_epi32(_mm_cvtsi64_si128(static_cast<long long>(eight)));
        const __m256i k = _mm256_sub_epi32(full, a);
        // Both 16-bit halves of each word hold the factor.
        const __m256i a2 = _mm256_or_si256(a, _mm256_slli_epi32(a, 16));
        const __m256i k2 = _mm256_or_si256(k, _mm256_slli_epi32(k, 16));
        __m256i* at = reinterpret_cast<__m256i*>(row + X);
        const __m256i d = _mm256_loadu_si256(at);
        __m256i rb = _mm256_add_epi32(_mm256_add_epi16(_mm256_mullo_epi16(_mm256_and_si256(d, maskRB), k2),
                                                       _mm256_mullo_epi16(sRB, a2)),
                                      roundRB);
        rb = _mm256_and_si256(_mm256_srli_epi32(_mm256_add_epi32(rb, _mm256_and_si256(_mm256_srli_epi32(rb, 8), maskRB)), 8),
                              maskRB);
        __m256i g = _mm256_add_epi32(_mm256_add_epi32(_mm256_mullo_epi32(_mm256_and_si256(d, maskG), k),
                                                      _mm256_mullo_epi32(sG, a)),
                                     roundG);
        g = _mm256_and_si256(_mm256_srli_epi32(_mm256_add_epi32(g, _mm256_and_si256(_mm256_srli_epi32(g, 8), maskG)), 8),
                             maskG);
        const __m256i blended = _mm256_or_si256(alpha, _mm256_or_si256(rb, g));
        const __m256i none = _mm256_cmpeq_epi32(a, _mm256_setzero_si256());
        _mm256_storeu_si256(at, _mm256_blendv_epi8(blended, d, none));
    }
    blendRow(row, c, X, endX, colour);
}

void coverBand(const StrokeRaster::Piece* pieces, std::size_t n, std::uint8_t* origin, std::ptrdiff_t w, int top, int rowLo, int rowHi, int bLo, int bHi, int* from, int* to)
{
    for (std::size_t i = 0; i < n; ++i) {
        const StrokeRaster::Piece& p = pieces[i];
        if (p.rowHi < rowLo || p.rowLo > rowHi)
            continue;
        coverPiece<false>(p, origin, w, top, rowLo, rowHi, bLo, bHi, from, to);
    }
}

__attribute__((target("avx2"))) void coverBandAvx2(const StrokeRaster::Piece* pieces, std::size_t n,
                                                   std::uint8_t* origin, std::ptrdiff_t w, int top,
                                                   int rowLo, int rowHi, int bLo, int bHi, int* from, int* to)
{
    for (std::size_t i = 0; i < n; ++i) {
        const StrokeRaster::Piece& p = pieces[i];
        if (p.rowHi < rowLo || p.rowLo > rowHi)
            continue;
        coverPiece<true>(p, origin, w, top, rowLo, rowHi, bLo, bHi, from, to);
    }
}

// The coverage of the largest picture painted so far, kept all zero between
// paintings: a scale 8 picture would otherwise clear 30 MB each time. The
// helper thread is shared the same way; a painting that finds either in use
// (another thread paints) does without.
struct Kept {
    std::mutex coverageInUse, helperInUse;
    std::vector<std::uint8_t> coverage;
    // The pieces' room goes with the coverage: grown anew for each painting
    // it cost as much as the strokes themselves.
    std::vector<StrokeRaster::Piece> pieces;
    HelperThread helper;
};

Kept& kept()
{
    static Kept k;
    return k;
}

// Fewer pieces than this are not worth the second core's wake-up.
constexpr std::size_t PiecesForTwoCores = 512;

} // namespace

bool StrokeRaster::supported(Isa isa)
{
    return isa == Isa::Avx2 ? __builtin_cpu_supports("avx2") : true;
}

StrokeRaster::StrokeRaster(QImage& image, const QRect& clip)
    : clip_(clip.intersected(image.rect())), bits_(image.bits()), bytesPerLine_(image.bytesPerLine())
{
}

StrokeRaster::~StrokeRaster()
{
    if (kept_) {
        pieces_.clear();
        kept().pieces.swap(pieces_);
        kept().coverageInUse.unlock();
    }
}

void StrokeRaster::prepare()
{
    if (coverage_)
        return;
    const std::size_t size = static_cast<std::size_t>(clip_.width()) * static_cast<std::size_t>(clip_.height());
    Kept& k = kept();
    if (k.coverageInUse.try_lock()) {
        kept_ = true;
        coverage_ = &k.coverage;
        pieces_.swap(k.pieces);
        if (coverage_->size() < size)
            coverage_->assign(size, 0);
    } else {
        own_.assign(size, 0);
        coverage_ = &own_;
    }
    from_.assign(static_cast<std::size_t>(clip_.height()), clip_.right() + 1);
    to_.assign(static_cast<std::size_t>(clip_.height()), clip_.left() - 1);
}

void StrokeRaster::segment(double x0, double y0, double x1, double y1, double width)
{
    if (!(std::isfinite(x0) && std::isfinite(y0) && std::isfinite(x1) && std::isfinite(y1)) || clip_.isEmpty())
        return;
    const double half = width / 2;
    const double margin = half + 2;
    if (std::max(x0, x1) < clip_.left() - margin || std::min(x0, x1) > clip_.right() + 1 + margin ||
        std::max(y0, y1) < clip_.top() - margin || std::min(y0, y1) > clip_.bottom() + 1 + margin)
        return;
    prepare();
    // Walk the major axis one pixel column (or row) at a time; across it the
    // stroke covers a span of half / cos(angle) either side of the centre line.
    const bool xMajor = std::abs(x1 - x0) >= std::abs(y1 - y0);
    double a0 = xMajor ? x0 : y0, a1 = xMajor ? x1 : y1;
    double b0 = xMajor ? y0 : x0, b1 = xMajor ? y1 : x1;
    if (a0 > a1) {
        std::swap(a0, a1);
        std::swap(b0, b1);
    }
    const double length = a1 - a0;
    const double slope = length > 0 ? (b1 - b0) / length : 0;
    // Half a pixel more at each end: where a polyline turns from steep to
    // flat, the pieces' columns and rows would otherwise leave a speck between them.
    const double reach = 0.5 / std::sqrt(1 + slope * slope);
    b0 -= reach * slope;
    b1 += reach * slope;
    a0 -= reach;
    a1 += reach;
    const double across = half * std::sqrt(1 + slope * slope);
    const int aLo = xMajor ? clip_.left() : clip_.top(), aHi = xMajor ? clip_.right() : clip_.bottom();
    const int first = std::max(aLo, static_cast<int>(std::floor(a0)));
    const int last = std::min(aHi, static_cast<int>(std::ceil(a1)) - 1);
    if (first > last)
        return;
    Piece p{a0, a1, b0, slope, across, first, last, first, last, xMajor};
    if (xMajor) {
        // Every row a column's span can reach, with a row to spare for rounding.
        p.rowLo = static_cast<int>(std::floor(std::min(b0, b1) - across)) - 1;
        p.rowHi = static_cast<int>(std::floor(std::max(b0, b1) + across)) + 1;
    }
    pieces_.push_back(p);
}

void StrokeRaster::disc(double cx, double cy, double radius, QRgb colour)
{
    if (!(std::isfinite(cx) && std::isfinite(cy) && radius > 0) || clip_.isEmpty())
        return;
    const double reach = radius + 0.5;
    if (cx + reach < clip_.left() || cx - reach > clip_.right() + 1 || cy + reach < clip_.top() ||
        cy - reach > clip_.bottom() + 1)
        return;
    const int X0 = std::max(clip_.left(), static_cast<int>(std::floor(cx - reach)));
    const int X1 = std::min(clip_.right(), static_cast<int>(std::floor(cx + reach)));
    const int Y0 = std::max(clip_.top(), static_cast<int>(std::floor(cy - reach)));
    const int Y1 = std::min(clip_.bottom(), static_cast<int>(std::floor(cy + reach)));
    // Squared distances clearly outside or clearly inside the edge's pixel
    // skip the square root; the margins keep every pixel what the root gives.
    const double outside2 = reach * reach * (1 + 1e-9);
    const double full2 = reach >= 1 ? (reach - 1) * (reach - 1) * (1 - 1e-9) : -1;
    for (int Y = Y0; Y <= Y1; ++Y) {
        auto* row = reinterpret_cast<std::uint32_t*>(bits_ + Y * bytesPerLine_);
        const double dy = Y + 0.5 - cy;
        for (int X = X0; X <= X1; ++X) {
            const double dx = X + 0.5 - cx;
            const double d2 = dx * dx + dy * dy;
            if (d2 >= outside2)
                continue;
            if (d2 <= full2) {
                row[X] = blendPixel(row[X], colour, 255u);
                continue;
            }
            // Coverage falls from full to none over the pixel that the edge crosses.
            const double inside = reach - std::sqrt(d2);
            if (inside <= 0)
                continue;
            row[X] = blendPixel(row[X], colour, inside >= 1 ? 255u : static_cast<std::uint32_t>(inside * 255 + 0.5));
        }
    }
}

void StrokeRaster::paintBand(int rowLo, int rowHi, QRgb colour, bool avx2)
{
    const std::ptrdiff_t w = clip_.width();
    std::uint8_t* const data = coverage_->data();
    int* const from = from_.data();
    int* const to = to_.data();
    const int left = clip_.left(), top = clip_.top();
    // The coverage addressed by column A and row B of the image.
    std::uint8_t* const origin = data - (left + top * w);
    (avx2 ? coverBandAvx2 : coverBand)(pieces_.data(), pieces_.size(), origin, w, top, rowLo, rowHi,
                                        clip_.left(), clip_.right(), from, to);
    for (int Y = rowLo; Y <= rowHi; ++Y) {
        const std::size_t r = static_cast<std::size_t>(Y - top);
        if (from[r] > to[r])
            continue;
        auto* row = reinterpret_cast<std::uint32_t*>(bits_ + Y * bytesPerLine_) + left;
        std::uint8_t* c = data + r * static_cast<std::size_t>(w);
        const int startX = from[r] - left, endX = to[r] - left;
        from[r] = clip_.right() + 1;
        to[r] = left - 1;
        (avx2 ? blendRowAvx2 : blendRow)(row, c, startX, endX, colour);
    }
}

void StrokeRaster::blend(QRgb colour)
{
    if (!coverage_ || pieces_.empty())
        return;
    const bool avx2 = isa_ == Isa::Avx2 || (isa_ == Isa::Auto && supported(Isa::Avx2));
    int lo = clip_.bottom() + 1, hi = clip_.top() - 1;
    for (const Piece& p : pieces_) {
        lo = std::min(lo, p.rowLo);
        hi = std::max(hi, p.rowHi);
    }
    lo = std::max(lo, clip_.top());
    hi = std::min(hi, clip_.bottom());
    const bool auto2 = bands_ <= 0 && pieces_.size() >= PiecesForTwoCores && HelperThread::worthwhile();
    const int bands = std::max(1, std::min(bands_ > 0 ? bands_ : auto2 ? 2 : 1, hi - lo + 1));
    // Band b holds rows lo + b * rows / bands up to the next band's first.
    const long long rows = static_cast<long long>(hi) - lo + 1;
    auto bandLo = [&](int b) { return static_cast<int>(lo + rows * b / bands); };
    Kept& k = kept();
    std::unique_lock<std::mutex> helper;
    if (threaded_ && bands > 1 && HelperThread::worthwhile())
        helper = std::unique_lock<std::mutex>(k.helperInUse, std::try_to_lock);
    if (helper.owns_lock()) {
        // The helper takes the bottom half of the bands, this thread the top.
        const int split = bands / 2;
        k.helper.start([&] {
            for (int b = split; b < bands; ++b)
                paintBand(bandLo(b), bandLo(b + 1) - 1, colour, avx2);
        });
        for (int b = 0; b < split; ++b)
            paintBand(bandLo(b), bandLo(b + 1) - 1, colour, avx2);
        k.helper.finish();
    } else {
        for (int b = 0; b < bands; ++b)
            paintBand(bandLo(b), bandLo(b + 1) - 1, colour, avx2);
    }
    pieces_.clear();
}

} // namespace vortan
