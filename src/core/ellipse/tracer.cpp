#include "ellipse/tracer.h"

#include "common/helper_thread.h"
#include "ellipse/kernel.h"
#include "ellipse/plot.h"
#include "surface/numbers.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <cstring>
#ifndef __EMSCRIPTEN__
#include <immintrin.h>
#endif

namespace vortan {

void StreamlineSetup::seed(int i, double& p, double& q) const
{
    if (circle) {
        p = -799;
        q = 18 - d * i;
    } else if (angle == 0) {
        p = -700;
        q = d * i;
    } else {
        const int s = sinA > 0 ? 1 : -1;
        p = -static_cast<double>(d * i) - 700 * ch;
        q = static_cast<double>(s * d * i) - 700 * sh;
    }
}

StreamlineSetup makeStreamlineSetup(const EllipsePlotInput& input)
{
    StreamlineSetup s;
    s.a = std::abs(input.a);
    s.b = std::abs(input.b);
    s.n = std::max(1, std::abs(input.n));
    s.angle = input.angle;
    s.circle = s.a == s.b;
    s.alpha = attackRadians(s.angle);
    s.circulation = input.circulation;
    // The tracer's stream has speed 1, the plot's 5: Gamma scales with it.
    s.g = input.circulation / (5 * 2 * 3.14159265358979323846);
    s.cosA = std::cos(s.alpha);
    s.sinA = std::sin(s.alpha);
    const double r = std::sqrt(s.cosA * s.cosA + s.sinA * s.sinA);
    s.ch = s.cosA / r;
    s.sh = s.sinA / r;
    s.d = roundNearest(1152.0 / (2 * s.n)) - 1;
    s.skipped = truncate(18.0 / s.d);
    if (s.circle) {
        s.a2 = static_cast<double>(s.a) * s.a;
    } else {
        const EllipseCoefficients k = ellipseCoefficients(s.a, s.b);
        s.c2 = k.c2;
        s.G = k.G;
        s.H = k.H;
    }
    return s;
}

double streamFunction(const StreamlineSetup& s, double p, double q)
{
    if (s.circle) {
        // chi = z + a^2 / z - i g log z
        const double r2 = p * p + q * q;
        return q - s.a2 * q / r2 - s.g * 0.5 * std::log(r2);
    }
    // chi = 1/2 conj(V) (z + S) + 1/2 t V (z - S) - i g log((z + S) / 2), S = sqrt(z^2 - c^2)
    double qr, qi, F, E, rootW;
    zOverRoot(p, q, s.c2, qr, qi, F, E, rootW);
    const double Sr = rootW * F, Si = rootW * E;
    const double Ar = p + Sr, Ai = q + Si, Br = p - Sr, Bi = q - Si;
    const double t = static_cast<double>(s.a + s.b) * (s.a + s.b) / s.c2;
    double psi = 0.5 * (s.cosA * Ai - s.sinA * Ar) + 0.5 * t * (s.cosA * Bi + s.sinA * Br);
    if (s.g != 0)
        psi -= s.g * std::log(0.5 * std::hypot(Ar, Ai));
    return psi;
}

namespace {

// Bounds of the field at distance r or more from the centre (r^2 > |c^2|):
// how far the velocity strays from the stream, and the largest |dw/dz|,
// which bounds the stream function's curvature.
struct FarField {
    double k1, c2, g;
    bool circle;
    double a2;
    double deviation(double r) const
    {
        if (circle)
            return a2 / (r * r) + g / r;
        const double w = std::sqrt(r * r - c2);
        return k1 / (r * w) + g / w;
    }
    double curvature(double r) const
    {
        if (circle)
            return 2 * a2 / (r * r * r) + g / (r * r);
        const double w = r * r - c2;
        return (k1 + g * r) / (w * std::sqrt(w));
    }
};

// Every traced point lies within the tracing square |p|, |q| < 1000.
constexpr double TracedReach = 1415;
// Outside Q the field strays from the stream by at most this much.
constexpr double MaxDeviation = 0.9;

} // namespace

// The smallest radius from `from` on beyond which the deviation bound is
// MaxDeviation or less; infinite if none within reach.
double calmRadius(const FarField& f, double from)
{
    if (f.deviation(from) <= MaxDeviation)
        return from;
    double hi = from;
    while (f.deviation(hi) > MaxDeviation && hi < 4 * TracedReach)
        hi *= 2;
    if (f.deviation(hi) > MaxDeviation)
        return HUGE_VAL;
    double lo = from;
    for (int i = 0; i < 60; ++i) {
        const double mid = 0.5 * (lo + hi);
        (f.deviation(mid) > MaxDeviation ? lo : hi) = mid;
    }
    return hi;
}

// How far the velocity at plot point (x, y) strays from the stream, exactly.
double deviationAt(const StreamlineSetup& s, double x, double y)
{
    double u, v;
    if (s.circle) {
        circleVelocity(1, 0, s.a2, x, y, u, v);
        addCircleVortex(s.g, x, y, u, v);
        return std::hypot(u - 1, v);
    }
    const double p = x * s.ch - y * s.sh, q = x * s.sh + y * s.ch;
    double qr, qi, F, E, rootW;
    zOverRoot(p, q, s.c2, qr, qi, F, E, rootW);
    ellipseVelocityFromQ(s.cosA, s.sinA, s.G, s.H, qr, qi, u, v);
    addEllipseVortex(s.g, F, E, rootW, u, v);
    return std::hypot(u - s.cosA, v - s.sinA);
}

// A line x = X of the plot axes past the picture and the body beyond which
// the velocity stays within MaxDeviation of the stream, so that a line
// whose point passes it goes on downstream for good. The velocity's
// deviation is the modulus of a function analytic right of the body that
// vanishes far away: its largest value on the half-plane lies on the edge,
// where it is sampled (its slope there bounded from the distance to the
// foci, which lie in the body), and far up and down the radial bound holds.
double stopLine(const StreamlineSetup& s, const FarField& f)
{
    const double ch = s.circle ? 1 : s.ch, sh = s.circle ? 0 : s.sh;
    const double reach = s.circle ? s.a : std::sqrt(s.a * s.a * ch * ch + s.b * s.b * sh * sh);
    const double calm = calmRadius(f, std::max(s.a, s.b) + 1.0);
    if (!(calm < TracedReach))
        return 1e300;
    for (double X = std::max(Canvas::Width + 2.0 - OriginX, std::ceil(reach) + 3); X < TracedReach; X += 16) {
        // Steps from points beyond X stay beyond X - 1.
        const double edge = X - 1, d = edge - reach;
        const double slope = s.circle ? 2 * s.a2 / (d * d * d) + f.g / (d * d)
                                      : (f.k1 + f.g * std::sqrt(d * d + f.c2)) / (d * d * d);
        double worst = 0;
        for (double y = -calm; y <= calm + 1; y += 1)
            worst = std::max(worst, deviationAt(s, edge, y));
        if (worst + 0.5 * slope + 1e-9 <= MaxDeviation)
            return X;
    }
    return 1e300;
}

// Q holds the picture (with two pixels to spare: a drawn step starts within
// a pixel of it, and a step is shorter than a pixel out there) and the body
// with a margin. Out of Q, a step from a point of Q's outside stays at
// distance r = min(halfX, halfY) - 1 or more from the centre, where the
// velocity lies within MaxDeviation of the stream (1, 0) of the plot axes:
// x grows by 0.05 or more per step, so a line spends fewer than
// 2 TracedReach / 0.05 steps outside Q, each changing the stream function by
// at most |u|^2 / 8 |dw/dz| (it is constant along the exact line, so only the
// second-order term of the step is left).
StreamlineCulling makeStreamlineCulling(const StreamlineSetup& s)
{
    StreamlineCulling c;
    const double absC2 = std::fabs(s.c2);
    FarField f{0, absC2, std::fabs(s.g), s.circle, s.a2};
    f.k1 = (static_cast<double>(s.a + s.b) * (s.a + s.b) + absC2) / 2;
    const double line = stopLine(s, f);
    c.stopX = line;
    const double body = std::max(s.a, s.b) + 2;
    double X = std::max({body, OriginX + 2.0, Canvas::Width + 2.0 - OriginX});
    double Y = std::max({body, OriginY + 2.0, Canvas::Height + 2.0 - OriginY});
    double r = std::min(X, Y) - 1;
    if (f.deviation(r) > MaxDeviation) {
        double hi = r;
        while (f.deviation(hi) > MaxDeviation && hi < 4 * TracedReach)
            hi *= 2;
        if (f.deviation(hi) > MaxDeviation)
            return c;  // the field is strong everywhere that is traced
        double lo = r;
        for (int i = 0; i < 60; ++i) {
            const double mid = 0.5 * (lo + hi);
            (f.deviation(mid) > MaxDeviation ? lo : hi) = mid;
        }
        r = hi;
        X = std::max(X, r + 1);
        Y = std::max(Y, r + 1);
    }
    if (std::min(X, Y) > TracedReach)
        return c;  // Q holds everything that is traced
    const double dev = f.deviation(r);
    const double steps = 2 * TracedReach / (0.5 * (1 - dev)) + 1;
    const double drift = steps * 0.125 * (1 + dev) * (1 + dev) * f.curvature(r);

    // The stream function's values in Q lie between its values on Q's edge
    // and on the outline (it is harmonic between them). Along the edge it
    // changes by at most the speed there per unit length.
    const double speed = 1 + f.deviation(std::min(X, Y));
    auto value = [&s](double x, double y) {
        // Back from plot axes into the tracing frame.
        const double p = s.circle ? x : x * s.ch - y * s.sh;
        const double q = s.circle ? y : x * s.sh + y * s.ch;
        return streamFunction(s, p, q);
    };
    double lo = s.circle ? value(s.a, 0) : s.a >= s.b ? streamFunction(s, s.a, 0) : streamFunction(s, 0, s.b);
    double hi = lo;
    constexpr double Spacing = 2;
    auto edge = [&](double x0, double y0, double x1, double y1) {
        const int pieces = static_cast<int>(std::ceil(std::hypot(x1 - x0, y1 - y0) / Spacing));
        for (int i = 0; i <= pieces; ++i) {
            const double t = static_cast<double>(i) / pieces;
            const double v = value(x0 + t * (x1 - x0), y0 + t * (y1 - y0));
            lo = std::min(lo, v);
            hi = std::max(hi, v);
        }
    };
    edge(-X, -Y, X, -Y);
    edge(X, -Y, X, Y);
    edge(X, Y, -X, Y);
    edge(-X, Y, -X, -Y);
    // Half a spacing of the edge, the drift, and the rounding of all of it.
    const double margin = speed * Spacing + drift + 1e-6 * (1 + std::max(std::fabs(lo), std::fabs(hi)));
    c.active = true;
    c.halfX = X;
    c.halfY = Y;
    c.psiLow = lo - margin;
    c.psiHigh = hi + margin;
    c.stopX = std::min(X, line);
    return c;
}

bool StreamlineCulling::canBeSeen(const StreamlineSetup& s, double p, double q) const
{
    if (!active)
        return true;
    double x, y;
    s.toPlot(p, q, x, y);
    if (std::fabs(x) <= halfX + 1 && std::fabs(y) <= halfY + 1)
        return true;
    const double psi = streamFunction(s, p, q);
    return psi >= psiLow && psi <= psiHigh;
}

namespace {

// Lanes per thread: four AVX-512 vectors, enough independent square roots
// and divisions in flight to hide their latency. Every lane field is 64 bits
// wide so that the whole step works on one vector shape. The live lanes are
// kept at the front and only whole blocks of them are stepped, so a thread
// that runs out of seeds does no work for empty lanes.
constexpr int Lanes = 32;
constexpr int Block = 8;

enum : int { EndBit = 1, WideBit = 2, NearBit = 4 };

struct StepConstants {
    double c2, G, H, ca, sa;  // ellipse flow and stream direction
    double a2;                // circle flow
    double g;                 // the vortex, Gamma / (2 pi) of the unit stream
    double ch, sh;            // turn from the tracing frame into plot axes (none for a circle)
    double limit;
    double ia2, ib2;  // 1 / a^2 and 1 / b^2, for the quick body test
    double stopX;     // past this, a line has left the picture for good
};

struct alignas(64) LaneBlock {
    double p[Lanes];
    double q[Lanes];
    double u[Lanes];              // the step's velocity, from the field pass to the picture pass
    double v[Lanes];
    double live[Lanes];           // 1 while the lane traces a streamline
    double count[Lanes];          // steps of that streamline so far (doubles compare on every ISA)
    // The point reached, seen from the picture: kept for the next step, whose
    // segment starts there.
    double X[Lanes];              // unrounded pixel coordinates
    double Y[Lanes];
    double inDraw[Lanes];         // 1 inside the drawing square
    std::uint64_t pixel[Lanes];   // the rounded pixel, as the first half of a Segment lies in memory
    std::uint64_t segment[Lanes]; // the step's Segment
    double keep[Lanes];           // 1 where the segment is drawn
    double status[Lanes];         // the event bits above, summed (doubles vectorise on every ISA)

    // What a streamline carries from step to step; the rest is the step's own.
    void moveLane(int from, int to)
    {
        for (double* f : {p, q, live, count, X, Y, inDraw})
            f[to] = f[from];
        pixel[to] = pixel[from];
    }
};

// Nearest integer, halves to even, for |v| < 2^31 in the default rounding
// mode: the same as nearbyint, but it vectorises on every ISA. Adding
// 1.5 * 2^52 leaves the rounded value in the low bits of the mantissa (so two
// shifted values are equal exactly when their rounded values are), and
// reading the bits raises nothing whatever v is.
inline double shifted(double v) { return v + 6755399441055744.0; }
inline std::uint64_t lowBits(double s)
{
    std::uint64_t bits;
    std::memcpy(&bits, &s, sizeof bits);
    return bits & 0xFFFF;
}

// Far ends beyond this go the slow way, so that every Segment holds its ends.
// A point that the trace goes on from lies within the tracing square, far
// inside it, so the first half of a Segment always holds its pixel.
constexpr double SegmentReach = 30000;

// The body test (p/a)^2 + (q/b)^2 <= 1 needs two divisions. Products with the
// reciprocals differ from it by a few units in the last place, so they settle
// every step but those within this margin of the outline, which the exact
// quotients decide afterwards.
constexpr double BodyMargin = 1e-12;

// Plot point of a point of the ellipse axes; the seeds and the steps turn
// their points alike, so a lane's carried point is the one the step would compute.
inline void turnToPlot(double ch, double sh, double p, double q, double& x, double& y)
{
    x = p * ch + q * sh;
    y = -p * sh + q * ch;
}

// What a step ending at plot point (x, y) hands on to the next one.
__attribute__((always_inline)) inline void carryPoint(LaneBlock& L, int k, double x, double y, double limit)
{
    const double X = OriginX + x, Y = OriginY - y;
    L.X[k] = X;
    L.Y[k] = Y;
    L.inDraw[k] = ((x > -limit) & (x < limit) & (y > -limit) & (y < limit)) ? 1.0 : 0.0;
    L.pixel[k] = lowBits(shifted(X)) | lowBits(shifted(Y)) << 16;
}

// The rest of a lane's step, the picture's rules applied without branches,
// so that GCC turns the loop into vector code. (nx, ny) is the new point in
// plot axes; the old one is what the previous step carried.
__attribute__((always_inline)) inline void finishLane(LaneBlock& L, int k, double nx, double ny, double limit,
                                                      bool ended, double bodyRatio)
{
    const double X0d = L.X[k], Y0d = L.Y[k];
    const std::uint64_t from = L.pixel[k];
    const bool inDraw = L.inDraw[k] != 0;
    carryPoint(L, k, nx, ny, limit);
    const double X1d = L.X[k], Y1d = L.Y[k];
    const std::uint64_t to = L.pixel[k];
    // Most steps of a large n lie off the picture; a segment wholly beyond
    // one of its edges (with a pixel to spare for the 2 x 2 pen) is not kept.
    constexpr double W = Canvas::Width + 1, H = Canvas::Height + 1;
    const bool seen = !(((X0d < -1) & (X1d < -1)) | ((X0d > W) & (X1d > W)) | ((Y0d < -1) & (Y1d < -1)) |
                        ((Y0d > H) & (Y1d > H)));
    const bool wide = !((std::fabs(X1d) < SegmentReach) & (std::fabs(Y1d) < SegmentReach));
    L.segment[k] = from | to << 32;
    // Both ends within reach: their pixels are equal exactly when their low bits are.
    const bool moves = from != to;
    const double count = L.count[k] + L.live[k];
    L.count[k] = count;
    const bool end = ended | (bodyRatio < 1 - BodyMargin) | (count >= MaxStreamlineSteps);
    const bool near = (bodyRatio >= 1 - BodyMargin) & (bodyRatio <= 1 + BodyMargin);
    const bool drawn = inDraw & (L.live[k] != 0);
    L.keep[k] = (drawn & !wide & moves & seen) ? 1.0 : 0.0;
    L.status[k] = ((drawn & wide) ? double(WideBit) : 0.0) + (end ? double(EndBit) : 0.0) +
                  (near ? double(NearBit) : 0.0);
}

// Each step is two passes over the lanes: the field, whose square roots and
// divisions form one long chain per lane, then the picture's rules. Kept
// apart, the chains of all lanes sit side by side in the CPU's window
// instead of waiting behind the bookkeeping.
//
// The picture pass is the same for both flows: the field pass leaves each
// lane's new point in p, q and its velocity in u, v.
__attribute__((always_inline)) inline void picturePass(const StepConstants& K, LaneBlock& L, int lanes)
{
    for (int first = 0; first < lanes; first += Block)
    for (int k = first; k < first + Block; ++k) {
        const double np = L.p[k], nq = L.q[k], u = L.u[k], v = L.v[k];
        double nx, ny;
        turnToPlot(K.ch, K.sh, np, nq, nx, ny);
        const double ratio = np * np * K.ia2 + nq * nq * K.ib2;
        const bool slow = u * u + v * v < 1e-5;
        const bool out = !((np > -1000) & (np < 1000) & (nq > -1000) & (nq < 1000));
        const bool gone = nx > K.stopX;
        finishLane(L, k, nx, ny, K.limit, slow | out | gone, ratio);
    }
}

// Without circulation the vortex's division is not made at all: the
// classic picture keeps its speed.
template <bool Vortex>
__attribute__((always_inline)) inline void stepEllipseLanes(const StepConstants& K, LaneBlock& L, int lanes)
{
    for (int first = 0; first < lanes; first += Block)
    for (int k = first; k < first + Block; ++k) {
        const double xi = L.p[k], eta = L.q[k];
        double qr, qi, F, E, rootW, u, v;
        zOverRoot(xi, eta, K.c2, qr, qi, F, E, rootW);
        ellipseVelocityFromQ(K.ca, K.sa, K.G, K.H, qr, qi, u, v);
        if (Vortex)
            addEllipseVortex(K.g, F, E, rootW, u, v);
        L.p[k] = xi + 0.5 * u;
        L.q[k] = eta + 0.5 * v;
        L.u[k] = u;
        L.v[k] = v;
    }
    picturePass(K, L, lanes);
}

template <bool Vortex>
__attribute__((always_inline)) inline void stepCircleLanes(const StepConstants& K, LaneBlock& L, int lanes)
{
    for (int first = 0; first < lanes; first += Block)
    for (int k = first; k < first + Block; ++k) {
        const double x = L.p[k], y = L.q[k];
        double u, v;
        circleVelocity(1.0, 0.0, K.a2, x, y, u, v);
        if (Vortex)
            addCircleVortex(K.g, x, y, u, v);
        L.p[k] = x + 0.5 * u;
        L.q[k] = y + 0.5 * v;
        L.u[k] = u;
        L.v[k] = v;
    }
    picturePass(K, L, lanes);
}

// Copies the kept segments of a step to out; returns the new end and
// whether any lane has an event to see to.
Segment* keptSegments(const LaneBlock& L, int lanes, Segment* out, bool& events)
{
    int any = 0;
    for (int k = 0; k < lanes; ++k) {
        std::memcpy(out, &L.segment[k], sizeof(Segment));
        out += L.keep[k] != 0;
        any |= L.status[k] != 0;
    }
    events = any != 0;
    return out;
}

#ifndef __EMSCRIPTEN__
// The same with AVX-512's compress: a block of eight in a few instructions.
// Writes up to eight segments past the new end, all within the lanes' room.
__attribute__((target("avx512f,popcnt"))) Segment* keptSegmentsAvx512(const LaneBlock& L, int lanes, Segment* out,
                                                                     bool& events)
{
    const __m512d zero = _mm512_setzero_pd();
    unsigned any = 0;
    for (int k = 0; k < lanes; k += Block) {
        const __mmask8 keep = _mm512_cmp_pd_mask(_mm512_load_pd(L.keep + k), zero, _CMP_NEQ_UQ);
        const __m512i segments = _mm512_load_si512(L.segment + k);
        _mm512_storeu_si512(out, _mm512_maskz_compress_epi64(keep, segments));
        out += _mm_popcnt_u32(keep);
        any |= _mm512_cmp_pd_mask(_mm512_load_pd(L.status + k), zero, _CMP_NEQ_UQ);
    }
    events = any != 0;
    return out;
}
#endif

using StepFn = void (*)(const StepConstants&, LaneBlock&, int);
using CollectFn = Segment* (*)(const LaneBlock&, int, Segment*, bool&);

// The same loops built for three vector units; every one rounds alike
// (no contraction, exactly rounded square roots and divisions). The
// browser's module has one, SIMD128, through the baseline loops.
#ifndef __EMSCRIPTEN__
template <bool V> __attribute__((target("avx512f"))) void stepEllipseAvx512(const StepConstants& K, LaneBlock& L, int n) { stepEllipseLanes<V>(K, L, n); }
template <bool V> __attribute__((target("avx2"))) void stepEllipseAvx2(const StepConstants& K, LaneBlock& L, int n) { stepEllipseLanes<V>(K, L, n); }
#endif
template <bool V> void stepEllipseBaseline(const StepConstants& K, LaneBlock& L, int n) { stepEllipseLanes<V>(K, L, n); }
#ifndef __EMSCRIPTEN__
template <bool V> __attribute__((target("avx512f"))) void stepCircleAvx512(const StepConstants& K, LaneBlock& L, int n) { stepCircleLanes<V>(K, L, n); }
template <bool V> __attribute__((target("avx2"))) void stepCircleAvx2(const StepConstants& K, LaneBlock& L, int n) { stepCircleLanes<V>(K, L, n); }
#endif
template <bool V> void stepCircleBaseline(const StepConstants& K, LaneBlock& L, int n) { stepCircleLanes<V>(K, L, n); }

StreamlineTracer::Isa resolve(StreamlineTracer::Isa isa)
{
    using Isa = StreamlineTracer::Isa;
    if (isa != Isa::Auto)
        return isa;
    if (StreamlineTracer::supported(Isa::Avx512))
        return Isa::Avx512;
    if (StreamlineTracer::supported(Isa::Avx2))
        return Isa::Avx2;
    return Isa::Baseline;
}

template <bool V>
StepFn stepFunction(StreamlineTracer::Isa isa, bool circle)
{
    using Isa [[maybe_unused]] = StreamlineTracer::Isa;
    switch (resolve(isa)) {
#ifndef __EMSCRIPTEN__
    case Isa::Avx512: return circle ? stepCircleAvx512<V> : stepEllipseAvx512<V>;
    case Isa::Avx2: return circle ? stepCircleAvx2<V> : stepEllipseAvx2<V>;
#endif
    default: return circle ? stepCircleBaseline<V> : stepEllipseBaseline<V>;
    }
}

CollectFn collectFunction(StreamlineTracer::Isa isa)
{
#ifdef __EMSCRIPTEN__
    (void)isa;
    return keptSegments;
#else
    return resolve(isa) == StreamlineTracer::Isa::Avx512 ? keptSegmentsAvx512 : keptSegments;
#endif
}

// A point where an idle lane waits: outside every body, inside the tracing square.
constexpr double ParkP = -999, ParkQ = 999;

} // namespace

bool StreamlineTracer::supported(Isa isa)
{
#ifdef __EMSCRIPTEN__
    return isa != Isa::Avx512 && isa != Isa::Avx2;
#else
    switch (isa) {
    case Isa::Avx512: return __builtin_cpu_supports("avx512f");
    case Isa::Avx2: return __builtin_cpu_supports("avx2");
    default: return true;
    }
#endif
}

struct StreamlineTracer::Job {
    const StreamlineSetup* setup;
    StepConstants constants;
    StepFn step;
    CollectFn collect;
    std::vector<std::pair<double, double>> starts;  // traced seeds only
    std::vector<int> seedIndex;                     // their place in stepsBySeed_
    // Seeds are handed out one at a time, so a thread that the system
    // starts late leaves its share to the other; each thread starts with at
    // most its even share.
    std::atomic<std::size_t> next{0};
    std::size_t firstShare = 0;
    long long steps[2] = {0, 0};
};

// The real points of the drawn steps, per lane, for the smooth painter.
// It watches the lanes after each step from outside the step loop and
// applies the picture's rules to the points itself, so the classic trace
// runs exactly as without it.
struct StreamlineTracer::Recorder {
    // slot, whether it starts a drawn run, and the point.
    using Point = RecordedPoint;
    double X[Lanes], Y[Lanes];
    bool open[Lanes];
    std::vector<Point> points;

    void place(int k, double x, double y)
    {
        X[k] = x;
        Y[k] = y;
        open[k] = false;
    }
    void move(int from, int to)
    {
        X[to] = X[from];
        Y[to] = Y[from];
        open[to] = open[from];
    }
    // One step of lanes [0, live): a segment is drawn by the same rules as
    // the trace's (old point in the drawing square, not wholly off the picture).
    void step(const LaneBlock& L, int live, const int* slot, double limit)
    {
        constexpr double W = Canvas::Width + 1, H = Canvas::Height + 1;
        for (int k = 0; k < live; ++k) {
            const double X0 = X[k], Y0 = Y[k], X1 = L.X[k], Y1 = L.Y[k];
            const double x0 = X0 - OriginX, y0 = OriginY - Y0;
            const bool inDraw = x0 > -limit && x0 < limit && y0 > -limit && y0 < limit;
            const bool seen = !((X0 < -1 && X1 < -1) || (X0 > W && X1 > W) || (Y0 < -1 && Y1 < -1) ||
                                (Y0 > H && Y1 > H));
            if (inDraw && seen) {
                if (!open[k])
                    points.push_back({slot[k], true, float(X0), float(Y0)});
                points.push_back({slot[k], false, float(X1), float(Y1)});
                open[k] = true;
            } else {
                open[k] = false;
            }
            X[k] = X1;
            Y[k] = Y1;
        }
    }
};

StreamlineTracer::StreamlineTracer() = default;

StreamlineTracer::~StreamlineTracer() = default;

std::size_t StreamlineTracer::segmentCount() const
{
    return used_[0] + used_[1] + (wide_[0].size() + wide_[1].size()) / 4;
}

void StreamlineTracer::run(Job& job, int part)
{
    std::vector<Segment>& buffer = buffers_[part];
    std::vector<int>& wide = wide_[part];
    const StreamlineSetup& setup = *job.setup;
    wide.clear();
    std::size_t used = 0;
    long long steps = 0;

    LaneBlock L;
    int slot[Lanes];
    const StepConstants& K = job.constants;
    Recorder* rec = recording_ ? recorders_[part].get() : nullptr;
    if (rec)
        rec->points.clear();
    // A lane's point, with what its first step needs to know of it.
    auto place = [&](int k, double p, double q, double live) {
        L.p[k] = p;
        L.q[k] = q;
        L.live[k] = live;
        L.count[k] = 0;
        double x, y;
        turnToPlot(K.ch, K.sh, p, q, x, y);
        carryPoint(L, k, x, y, K.limit);
        if (rec)
            rec->place(k, L.X[k], L.Y[k]);
    };
    auto park = [&](int k) { place(k, ParkP, ParkQ, 0); };
    auto fill = [&](int k) {
        const std::size_t seed = job.next.fetch_add(1, std::memory_order_relaxed);
        if (seed >= job.starts.size())
            return false;
        place(k, job.starts[seed].first, job.starts[seed].second, 1);
        slot[k] = job.seedIndex[seed];
        return true;
    };
    // The exact body test, for the steps that end next to the outline.
    auto inBody = [&setup](double p, double q) {
        const double ta = p / setup.a, tb = q / (setup.circle ? setup.a : setup.b);
        return ta * ta + tb * tb <= 1;
    };
    // Lanes 0 .. live - 1 trace; the rest of the last block waits parked.
    int live = 0;
    for (int k = 0; k < Lanes; ++k) {
        park(k);
        if (static_cast<std::size_t>(live) < job.firstShare && fill(k))
            ++live;
    }

    while (live > 0) {
        const int lanes = (live + Block - 1) / Block * Block;
        if (buffer.size() < used + lanes)
            buffer.resize(std::max<std::size_t>(buffer.size() * 2, 4096));
        job.step(K, L, lanes);
        bool events;
        used = job.collect(L, lanes, buffer.data() + used, events) - buffer.data();
        if (rec)
            rec->step(L, live, slot, K.limit);
        if (!events)
            continue;
        // From the back, so that a lane moved into a gap has had its turn.
        for (int k = lanes - 1; k >= 0; --k) {
            const int st = static_cast<int>(L.status[k]);
            if (st & WideBit) {
                // Same arithmetic as the lanes, without the 16-bit packing.
                double x, y;
                setup.toPlot(L.p[k], L.q[k], x, y);
                const auto x0 = static_cast<std::int16_t>(L.segment[k] & 0xFFFF);
                const auto y0 = static_cast<std::int16_t>((L.segment[k] >> 16) & 0xFFFF);
                wide.insert(wide.end(), {x0, y0, nearestPixelX(x), nearestPixelY(y)});
            }
            const bool end = (st & EndBit) || ((st & NearBit) && inBody(L.p[k], L.q[k]));
            if (!end)
                continue;
            if (k >= live) {
                park(k);  // a waiting lane wandered off; put it back
                continue;
            }
            const int count = static_cast<int>(L.count[k]);
            stepsBySeed_[slot[k]] = count;
            steps += count;
            if (fill(k))
                continue;
            // No seed left: the last live lane takes this one's place.
            const int last = --live;
            if (last != k) {
                L.moveLane(last, k);
                slot[k] = slot[last];
                if (rec)
                    rec->move(last, k);
            }
            park(last);
        }
    }
    used_[part] = used;
    job.steps[part] = steps;
}

void StreamlineTracer::trace(const StreamlineSetup& s)
{
    if (!job_)
        job_ = std::make_unique<Job>();
    Job& job = *job_;
    job.starts.clear();
    job.seedIndex.clear();
    job.steps[0] = job.steps[1] = 0;
    // A circle is traced in plot axes: its turn is none, exactly (p * 1 + q * 0 == p).
    job.constants = {s.c2, s.G, s.H, s.cosA, s.sinA, s.a2, s.g, s.circle ? 1.0 : s.ch, s.circle ? 0.0 : s.sh,
                     s.drawLimit(), 1 / (static_cast<double>(s.a) * s.a), 1 / (static_cast<double>(s.b) * s.b),
                     1e300};
    if (culling_) {
        if (cullKey_.a != s.a || cullKey_.b != s.b || cullKey_.angle != s.angle || cullKey_.g != s.g) {
            cull_ = makeStreamlineCulling(s);
            cullKey_ = {s.a, s.b, s.angle, s.g};
        }
        job.constants.stopX = cull_.stopX;
    }
    job.setup = &s;
    job.step = s.g != 0 ? stepFunction<true>(isa_, s.circle) : stepFunction<false>(isa_, s.circle);
    job.collect = collectFunction(isa_);
    firstSeed_ = s.firstSeed();
    stepsBySeed_.assign(s.lastSeed() - s.firstSeed() + 1, 0);
    for (int i = s.firstSeed(); i <= s.lastSeed(); ++i) {
        if (i == s.skipped)
            continue;
        double p, q;
        s.seed(i, p, q);
        // A seed outside the tracing square is not traced at all.
        if (p > -1000 && p < 1000 && q > -1000 && q < 1000 && (!culling_ || cull_.canBeSeen(s, p, q))) {
            job.starts.emplace_back(p, q);
            job.seedIndex.push_back(i - firstSeed_);
        }
    }
    // Too few streamlines to be worth waking the second core.
    const bool split = threaded_ && job.starts.size() > Lanes / 2 && HelperThread::worthwhile();
    const std::size_t parts = split ? 2 : 1;
    job.next.store(0, std::memory_order_relaxed);
    job.firstShare = (job.starts.size() + parts - 1) / parts;
    used_[1] = 0;
    wide_[1].clear();
    polylines_.clear();
    recorded_ = recording_;
    if (recording_) {
        for (auto& r : recorders_) {
            if (!r)
                r = std::make_unique<Recorder>();
            r->points.clear();
        }
    }
    if (split) {
        if (!helper_)
            helper_ = std::make_unique<HelperThread>();
        helper_->start([this, &job] { run(job, 1); });
        run(job, 0);
        helper_->finish();
    } else {
        run(job, 0);
    }
    steps_ = job.steps[0] + job.steps[1];
    if (recording_)
        collectPolylines(s);
}

void StreamlineTracer::collectPolylines(const StreamlineSetup& s)
{
    // Each streamline's points in step order, streamlines in seed order.
    const int seeds = s.lastSeed() - s.firstSeed() + 1;
    std::vector<std::size_t>& first = seedStarts_;
    first.assign(seeds + 1, 0);
    for (const auto& r : recorders_)
        for (const Recorder::Point& p : r->points)
            ++first[p.slot + 1];
    for (int i = 0; i < seeds; ++i)
        first[i + 1] += first[i];
    std::vector<RecordedPoint>& bySeed = bySeed_;
    bySeed.resize(first[seeds]);
    for (const auto& r : recorders_)
        for (const Recorder::Point& p : r->points)
            bySeed[first[p.slot]++] = p;
    // Thinning looks at one line at a time: the lines of the first half of
    // the points and those of the second are thinned on the two cores and
    // joined, the same points as thinned in one go.
    std::size_t split = bySeed.size() / 2;
    while (split < bySeed.size() && !bySeed[split].starts)
        ++split;
    auto build = [&bySeed](Polylines& out, std::size_t from, std::size_t to) {
        out.clear();
        for (std::size_t k = from; k < to; ++k) {
            if (bySeed[k].starts)
                out.begin();
            out.add(bySeed[k].X, bySeed[k].Y);
        }
        out.thin(ThinningTolerance);
    };
    if (threaded_ && split > 4096 && HelperThread::worthwhile()) {
        if (!helper_)
            helper_ = std::make_unique<HelperThread>();
        helper_->start([&] { build(secondHalf_, split, bySeed.size()); });
        build(polylines_, 0, split);
        helper_->finish();
        polylines_.append(secondHalf_);
    } else {
        build(polylines_, 0, bySeed.size());
    }
}

void StreamlineTracer::describe(Picture& picture) const
{
    // Without recorded points the smooth painter draws the segments' pixels.
    static const Polylines none;
    const Polylines* smooth = recorded_ ? &polylines_ : nullptr;
    for (int part = 0; part < 2; ++part) {
        picture.segments(buffers_[part].data(), used_[part], part == 0 ? smooth : (smooth ? &none : nullptr));
        const std::vector<int>& w = wide_[part];
        for (std::size_t i = 0; i + 3 < w.size(); i += 4) {
            picture.moveTo(pixelVertex(w[i], w[i + 1]));
            picture.lineTo(pixelVertex(w[i + 2], w[i + 3]));
        }
    }
}

void StreamlineTracer::draw(Canvas& canvas) const
{
    for (int part = 0; part < 2; ++part) {
        canvas.drawSegments(buffers_[part].data(), used_[part]);
        const std::vector<int>& w = wide_[part];
        for (std::size_t i = 0; i + 3 < w.size(); i += 4) {
            canvas.moveTo(w[i], w[i + 1]);
            canvas.lineTo(w[i + 2], w[i + 3]);
        }
    }
}

} // namespace vortan
