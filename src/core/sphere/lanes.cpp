// The lane tracer: every streamline of a drawing stepped together.
#include "sphere/lanes.h"

#include "sphere/rules.h"
#include "sphere/sincos.h"
#include "surface/numbers.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace vortan {

namespace {

using namespace sphere;

// Lanes are stepped in blocks of 8 (one AVX-512 register), 4 or 2: as lines
// end, narrower blocks waste fewer idle lanes on the last few.
constexpr int Capacity = 40;             // every seed, in whole blocks
constexpr int Chunk = 32;                // steps between retiring ended lanes
constexpr double Magic = 6755399441055744.0;  // 1.5 * 2^52

static_assert(SphereSeedCount <= Capacity, "a lane for every seed");
static_assert(sizeof(Segment) == 8, "a segment packs into 64 bits");

// Struct of arrays, one entry per lane; lanes past the live ones are parked
// (not live, frozen at a harmless point).
struct Lanes {
    alignas(64) double r[Capacity];
    alignas(64) double th[Capacity];
    alignas(64) double s[Capacity];
    alignas(64) double c[Capacity];   // the point is (r c, r s), as the step computes it
    alignas(64) double px[Capacity];  // pixel of the point, truncated
    alignas(64) double py[Capacity];
    alignas(64) double live[Capacity];   // 1 while the line runs, then 0
    alignas(64) double steps[Capacity];
    alignas(64) double small[Capacity];  // 1 once the small-step rule ended it
};

// Steps go from one side to the other and back: every value is written
// each step (a blend of old and new), so the compiler sees no store under a
// condition, which it would not vectorise.
struct LaneState {
    Lanes side[2];
    // Per step, each lane's segment packed in 64 bits, and 1 where it is drawn.
    alignas(64) std::uint64_t out[Chunk][Capacity];
    alignas(64) double drawn[Chunk][Capacity];
};
static_assert(Chunk % 2 == 0, "a chunk ends on side 0");

inline std::uint64_t bitsOf(double v)
{
    std::uint64_t u;
    std::memcpy(&u, &v, sizeof u);
    return u;
}

// An integral double below 2^51 in magnitude as a two's complement integer,
// with 64-bit lane operations only (SSE2 converts no doubles to 64-bit integers).
inline std::uint64_t integerBits(double v) { return bitsOf(v + Magic) - bitsOf(Magic); }

// Truncation toward zero through a 32-bit integer, as the one-line tracer
// does; every unit converts a vector of doubles this way.
inline double truncated(double v) { return static_cast<double>(static_cast<int>(v)); }

// The step of traceSphereStreamline, operation for operation, in every lane;
// plain loops over whole blocks so the compiler vectorises them.
template <int Block>
__attribute__((always_inline)) inline void stepOnce(double R, double goneX, double goneR, const Lanes& __restrict in,
                                                    Lanes& __restrict L, std::uint64_t* __restrict out,
                                                    double* __restrict drawn, int blocks)
{
    for (int first = 0; first < blocks * Block; first += Block)
        for (int k = first; k < first + Block; ++k) {
            const double r = in.r[k], th = in.th[k];
            const double s = in.s[k], c = in.c[k];
            const double X0 = in.px[k], Y0 = in.py[k];
            const bool live = in.live[k] != 0;
            const double q = R / r;
            const double q3 = q * q * q;
            const double dr = c * (1 - 1.5 * q + 0.5 * q3);
            const double dth = -s * (1 - 0.75 * q - 0.25 * q3) / r;
            const double nr = r + dr, nth = th + dth;
            double ns, nc;
            sinCos(nth, ns, nc);
            const double nx = nr * nc, ny = nr * ns;

            const double X1 = truncated(OriginX + nx), Y1 = truncated(OriginY - ny);
            const bool inWindow = (-DrawHalfX < nx) & (nx < DrawHalfX) & (-DrawHalfY < ny) & (ny < DrawHalfY);
            const bool moved = (X0 != X1) | (Y0 != Y1);
            // A width-2 segment covers [min - 1, max] in each direction.
            const bool off = ((X0 < 0) & (X1 < 0)) | ((X0 > Canvas::Width) & (X1 > Canvas::Width))
                | ((Y0 < 0) & (Y1 < 0)) | ((Y0 > Canvas::Height) & (Y1 > Canvas::Height));
            // Stored whether drawn or not: a choice between integers by a
            // comparison of doubles defeats the baseline vectoriser.
            out[k] = (integerBits(X0) & 0xFFFF) | (integerBits(Y0) & 0xFFFF) << 16 | (integerBits(X1) & 0xFFFF) << 32
                | integerBits(Y1) << 48;
            drawn[k] = (live & inWindow & moved & !off) ? 1.0 : 0.0;

            const bool inside = (-TraceHalf < nx) & (nx < TraceHalf) & (-TraceHalf < ny) & (ny < TraceHalf);
            const bool slow = dr * dr + dth * dth < SmallStep;
            L.r[k] = live ? nr : r;
            L.th[k] = live ? nth : th;
            L.s[k] = live ? ns : s;
            L.c[k] = live ? nc : c;
            L.px[k] = live ? X1 : X0;
            L.py[k] = live ? Y1 : Y0;
            L.steps[k] = in.steps[k] + in.live[k];
            L.small[k] = (live & slow) ? 1.0 : in.small[k];
            const bool gone = (nx >= goneX) | ((nc > 0) & (nr >= goneR));
            L.live[k] = (live & inside & !slow & !gone) ? 1.0 : 0.0;
        }
}

template <int Block>
__attribute__((always_inline)) inline void stepLanes(double R, double goneX, double goneR, LaneState& L, int blocks)
{
    for (int t = 0; t < Chunk; t += 2) {
        stepOnce<Block>(R, goneX, goneR, L.side[0], L.side[1], L.out[t], L.drawn[t], blocks);
        stepOnce<Block>(R, goneX, goneR, L.side[1], L.side[0], L.out[t + 1], L.drawn[t + 1], blocks);
    }
}

using StepFn = void (*)(double, double, double, LaneState&, int);

// The same loops for three vector units; all round alike (no contraction,
// exactly rounded divisions, a sine of + - * only). AVX-512 with the
// byte-mask instructions (DQ), so the lane conditions stay in mask registers;
// every processor with AVX-512 since the first has them.
// The browser's module has one, SIMD128, through the baseline loops.
#ifndef __EMSCRIPTEN__
#define VORTAN_AVX512 __attribute__((target("avx512f,avx512dq,avx512vl,avx512bw")))
template <int Block>
VORTAN_AVX512 void stepAvx512(double R, double goneX, double goneR, LaneState& L, int blocks)
{
    stepLanes<Block>(R, goneX, goneR, L, blocks);
}
template <int Block>
__attribute__((target("avx2"))) void stepAvx2(double R, double goneX, double goneR, LaneState& L, int blocks)
{
    stepLanes<Block>(R, goneX, goneR, L, blocks);
}
#undef VORTAN_AVX512
#endif
template <int Block>
void stepBaseline(double R, double goneX, double goneR, LaneState& L, int blocks)
{
    stepLanes<Block>(R, goneX, goneR, L, blocks);
}

// The step for a unit and a number of live lanes, with its block width.
struct Stepper {
    StepFn step;
    int block;
};

Stepper stepper(SphereTracing how, [[maybe_unused]] int live)
{
    switch (how) {
#ifndef __EMSCRIPTEN__
    case SphereTracing::Avx512:
        if (live > 4)
            return {stepAvx512<8>, 8};
        if (live > 2)
            return {stepAvx512<4>, 4};
        return {stepAvx512<2>, 2};
    case SphereTracing::Avx2:
        if (live > 2)
            return {stepAvx2<4>, 4};
        return {stepAvx2<2>, 2};
#endif
    default: return {stepBaseline<2>, 2};
    }
}

// Without AVX2 the compiler leaves the lane loop scalar (the baseline unit
// has no masked stores and few mask conversions), and one line after another
// is then the faster way.
SphereTracing resolve(SphereTracing how)
{
    if (how != SphereTracing::Auto && sphereTracingSupported(how))
        return how;
    if (sphereTracingSupported(SphereTracing::Avx512))
        return SphereTracing::Avx512;
    if (sphereTracingSupported(SphereTracing::Avx2))
        return SphereTracing::Avx2;
    return SphereTracing::Scalar;
}

void park(Lanes& L, int k)
{
    L.r[k] = StartRadius;
    L.th[k] = 0;
    L.s[k] = 0;
    L.c[k] = 1;
    L.px[k] = L.py[k] = 0;
    L.live[k] = 0;
    L.steps[k] = 0;
    L.small[k] = 0;
}

void moveLane(Lanes& L, int from, int to)
{
    L.r[to] = L.r[from];
    L.th[to] = L.th[from];
    L.s[to] = L.s[from];
    L.c[to] = L.c[from];
    L.px[to] = L.px[from];
    L.py[to] = L.py[from];
    L.live[to] = L.live[from];
    L.steps[to] = L.steps[from];
    L.small[to] = L.small[from];
}

} // namespace

bool sphereTracingSupported(SphereTracing how)
{
#ifdef __EMSCRIPTEN__
    return how != SphereTracing::Avx512 && how != SphereTracing::Avx2;
#else
    switch (how) {
    case SphereTracing::Avx512:
        return __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512dq")
            && __builtin_cpu_supports("avx512vl") && __builtin_cpu_supports("avx512bw");
    case SphereTracing::Avx2: return __builtin_cpu_supports("avx2");
    default: return true;
    }
#endif
}

struct SphereLanes::Buffers {
    LaneState lanes;
    int seedOf[Capacity] = {};
    // Packed segments of each seed, grown as needed and kept between drawings.
    std::vector<std::uint64_t> segments[SphereSeedCount];
    std::size_t count[SphereSeedCount] = {};
};

SphereLanes::SphereLanes() : b_(std::make_unique<Buffers>()) {}
SphereLanes::~SphereLanes() = default;

// Right of the picture a line never comes back: with r >= x >= 401 and
// x >= 2R + 1 a step adds at least min(f, g) - 1.5 / r > 0.3 to x (f = 1 -
// 3q/2 + q^3/2 and g = 1 - 3q/4 - q^3/4 at q = R / r < 1/2, less what the
// turn of a step of angle g / r takes back). From x >= 402 its pixels lie
// beyond column 800, where no segment is kept.
//
// Nor does a line downstream of the centre come back toward it: there r grows
// at every step (dr = cos(theta) f(q) > 0). Every point at r >= 502 lies off
// the canvas (x >= 401 or |y| >= 302), and a step is too short to cross a
// corner of it.
//
// A line that starts above the picture never enters it: while r <= 500 (the
// start circle, which holds the whole picture) the stream function keeps
// y^2 f(r) at its start value, so y only grows (f < f(500)). Lines starting
// beyond |y| = 310 leave the Euler tracer's drift 9 pixels before row -1.
// The sweep test holds both rules to every radius the controls allow.
namespace {
double goneX(double R) { return std::max(OriginX + 2.0, 2 * R + 2); }
constexpr double GoneR = 502;
constexpr double NeverSeenY = 310;
} // namespace

void SphereLanes::trace(int radius, std::vector<Segment>& segments, SphereStreamline* lines, SphereTracing how,
                        bool culling)
{
    const SphereTracing unit = resolve(how);
    if (unit == SphereTracing::Scalar) {
        for (int seed = 0; seed < SphereSeedCount; ++seed) {
            const SphereStreamline line = traceSphereStreamline(radius, seed, &segments);
            if (lines)
                lines[seed] = line;
        }
        return;
    }
    Buffers& b = *b_;
    Lanes& L = b.lanes.side[0];

    // Start points; a seed that starts outside the square takes no step.
    int live = 0;
    for (int seed = 0; seed < SphereSeedCount; ++seed) {
        b.count[seed] = 0;
        const double th = seedAngle(seed);
        double s, c;
        sinCos(th, s, c);
        const double x = StartRadius * c, y = StartRadius * s;
        if (lines)
            lines[seed] = {0, false, x, y};
        if (!(-TraceHalf < x && x < TraceHalf && -TraceHalf < y && y < TraceHalf))
            continue;
        if (culling && std::abs(y) > NeverSeenY)
            continue;
        const int k = live++;
        b.seedOf[k] = seed;
        L.r[k] = StartRadius;
        L.th[k] = th;
        L.s[k] = s;
        L.c[k] = c;
        L.px[k] = truncated(OriginX + x);
        L.py[k] = truncated(OriginY - y);
        L.live[k] = 1;
        L.steps[k] = 0;
        L.small[k] = 0;
    }

    const double R = radius;
    const double gone = culling ? goneX(R) : HUGE_VAL;
    const double goneR = culling ? GoneR : HUGE_VAL;
    while (live > 0) {
        const Stepper s = stepper(unit, live);
        const int blocks = (live + s.block - 1) / s.block;
        for (int k = live; k < blocks * s.block; ++k)
            park(L, k);
        for (int k = 0; k < live; ++k) {
            std::vector<std::uint64_t>& buffer = b.segments[b.seedOf[k]];
            if (buffer.size() < b.count[b.seedOf[k]] + Chunk)
                buffer.resize(2 * buffer.size() + Chunk);
        }

        s.step(R, gone, goneR, b.lanes, blocks);

        // Each lane's segments, in step order; a store for every step and a
        // count that moves only past drawn ones (no branch to mispredict).
        for (int k = 0; k < live; ++k) {
            const int seed = b.seedOf[k];
            std::uint64_t* const begin = b.segments[seed].data();
            std::uint64_t* end = begin + b.count[seed];
            for (int t = 0; t < Chunk; ++t) {
                *end = b.lanes.out[t][k];
                end += b.lanes.drawn[t][k] != 0;
            }
            b.count[seed] = static_cast<std::size_t>(end - begin);
        }

        // Retire ended lanes, keeping the live ones packed in front.
        int kept = 0;
        for (int k = 0; k < live; ++k) {
            if (L.live[k] != 0) {
                if (kept != k) {
                    moveLane(L, k, kept);
                    b.seedOf[kept] = b.seedOf[k];
                }
                ++kept;
            } else if (lines) {
                lines[b.seedOf[k]] = {static_cast<int>(L.steps[k]), L.small[k] != 0, L.r[k] * L.c[k], L.r[k] * L.s[k]};
            }
        }
        live = kept;
    }

    std::size_t total = 0;
    for (std::size_t n : b.count)
        total += n;
    if (total == 0)
        return;
    const std::size_t at = segments.size();
    segments.resize(at + total);
    Segment* dst = segments.data() + at;
    for (int seed = 0; seed < SphereSeedCount; ++seed) {
        if (b.count[seed] == 0)
            continue;
        std::memcpy(static_cast<void*>(dst), b.segments[seed].data(), b.count[seed] * sizeof(Segment));
        dst += b.count[seed];
    }
}

} // namespace vortan
