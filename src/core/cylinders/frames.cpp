#include "cylinders/frames.h"
#include "surface/painters.h"

#include "common/helper_thread.h"
#include "ellipse/kernel.h"
#include "surface/drawing.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <mutex>

namespace vortan {

Segment* SegmentList::reserveMore(std::size_t more)
{
    if (count_ + more > store_.size())
        store_.resize(2 * (count_ + more));
    return store_.data() + count_;
}

namespace {

// Lanes go through the step loop in blocks of this many doubles: several
// independent vectors per block keep the square root and division units busy
// (measured: 16 for the 11 or 21 fixed-cylinder streamlines, 8 for the 7 or
// 14 loops of the moving one).
constexpr int FixedBlock = 16;
constexpr int MovingBlock = 8;
constexpr int MaxLanes = 32;  // 21 fixed-cylinder streamlines, rounded up to blocks
// A safety stop far beyond the longest streamline any radius gives.
constexpr int MaxSteps = 1000000;

// Nearest integer, halves to even, for |v| < 2^51: the same as nearbyint
// in the default rounding mode, but it vectorises on every ISA.
inline double roundHalfEven(double v)
{
    constexpr double Magic = 6755399441055744.0;  // 1.5 * 2^52
    return (v + Magic) - Magic;
}
// Pixels stay doubles (whole numbers) in the lanes: no integer lanes beside
// the double ones, so that the step vectorises on baseline x86-64 too.
inline double pixel(double v) { return roundHalfEven(v); }

// The segments of one streamline (or one mirror image of it) come one pixel
// step at a time. Consecutive pieces with the same step are joined into one
// segment: the canvas's line from A to A + n d passes exactly the pixels of
// the n pieces (its end pixel not drawn either), so the picture is the same
// with far fewer lines to draw.
struct Run {
    std::int32_t x0, y0, x1, y1, dx, dy;
    bool open;
};

inline void flush(Run& r, Segment*& out)
{
    *out = {static_cast<std::int16_t>(r.x0), static_cast<std::int16_t>(r.y0), static_cast<std::int16_t>(r.x1),
            static_cast<std::int16_t>(r.y1)};
    out += r.open;
    r.open = false;
}

inline void put(Run& r, Segment*& out, double X0, double Y0, double X1, double Y1, bool keep)
{
    if (!keep)
        return;
    const auto x0 = static_cast<std::int32_t>(X0), y0 = static_cast<std::int32_t>(Y0);
    const auto x1 = static_cast<std::int32_t>(X1), y1 = static_cast<std::int32_t>(Y1);
    const std::int32_t dx = x1 - x0, dy = y1 - y0;
    if (r.open && r.x1 == x0 && r.y1 == y0 && r.dx == dx && r.dy == dy) {
        r.x1 = x1;
        r.y1 = y1;
        return;
    }
    flush(r, out);
    r = {x0, y0, x1, y1, dx, dy, true};
}

// What one step of every lane leaves for the bookkeeping: the pixels before
// and after it, whether it draws, whether the streamline may end there.
struct alignas(64) StepResults {
    double oX[MaxLanes], oXm[MaxLanes], oY[MaxLanes], oYm[MaxLanes];
    double X[MaxLanes], Xm[MaxLanes], Y[MaxLanes], Ym[MaxLanes];
    double x[MaxLanes], y[MaxLanes];  // the point reached
    double speed2[MaxLanes];
    double drawn[MaxLanes];  // 1 where the step's old point lies in the window and it moved a pixel
    double check[MaxLanes];  // 1 where the streamline may end: test it exactly

    void copyLane(int from, int to)
    {
        for (double* f : {oX, oXm, oY, oYm, X, Xm, Y, Ym, x, y, speed2, drawn, check})
            f[to] = f[from];
    }
};

// Struct-of-arrays state of the streamlines being traced. Lanes [0, live)
// are tracing; the others are parked far away, where the field is smooth,
// so that the arithmetic that a block does on them anyway is harmless.
struct alignas(64) Lanes {
    double x[MaxLanes], y[MaxLanes];
    // Pixels of the current point: column and row, each for the streamline
    // and for its mirror image (fixed: about the plot's vertical axis;
    // moving: about the horizontal one).
    double X[MaxLanes], Xm[MaxLanes], Y[MaxLanes], Ym[MaxLanes];
    std::int32_t paired[MaxLanes];  // a mirror streamline goes with this one
    Run run[MaxLanes][4];            // the segments not yet handed over
    int live = 0;
    // Two steps' results: the bookkeeping of one step runs while the next is computed.
    StepResults results[2];

    // Bit i set where flag[i] is, for the live lanes.
    std::uint32_t mask(const double* flag) const
    {
        std::uint32_t m = 0;
        for (int i = 0; i < live; ++i)
            m |= static_cast<std::uint32_t>(flag[i] != 0) << i;
        return m;
    }

    void park(int i, double px, double py)
    {
        x[i] = px;
        y[i] = py;
        paired[i] = 0;
        for (int v = 0; v < 4; ++v)
            run[i][v].open = false;
    }
    // Lane `from` takes the place of `to`, with the results of its step still to be seen to.
    void move(int from, int to, StepResults& pending)
    {
        x[to] = x[from];
        y[to] = y[from];
        X[to] = X[from];
        Xm[to] = Xm[from];
        Y[to] = Y[from];
        Ym[to] = Ym[from];
        paired[to] = paired[from];
        for (int v = 0; v < 4; ++v)
            run[to][v] = run[from][v];
        pending.copyLane(from, to);
    }
    // The streamline ends: hand over what it still holds (up to 4 segments).
    void finish(int i, Segment*& out)
    {
        for (int v = 0; v < 4; ++v)
            flush(run[i][v], out);
    }
};

// Streamlines still tracing when the safety stop cuts them off.
inline void finishAll(Lanes& L, SegmentList& out)
{
    Segment* e = out.reserveMore(4 * static_cast<std::size_t>(L.live));
    Segment* const start = e;
    for (int i = 0; i < L.live; ++i)
        L.finish(i, e);
    out.setSize(out.size() + static_cast<std::size_t>(e - start));
}

// The real points of the drawn steps, lane by lane, for the smooth painter.
// It looks at each step's results after the classic bookkeeping and keeps
// one line per drawn run of a streamline, in the pixels of its first image;
// the mirror images are made from these when the frame is described.
struct FrameRecorder {
    struct Lane {
        std::vector<PointF> points;
        double x = 0, y = 0;
        bool paired = false;
    };
    Lane lanes[MaxLanes];
    Polylines paired, single;

    void start(const Lanes& L)
    {
        paired.clear();
        single.clear();
        for (int i = 0; i < MaxLanes; ++i) {
            lanes[i].points.clear();
            lanes[i].x = L.x[i];
            lanes[i].y = L.y[i];
            lanes[i].paired = i < L.live && L.paired[i];
        }
    }
    void flush(Lane& lane)
    {
        if (lane.points.size() >= 2) {
            Polylines& to = lane.paired ? paired : single;
            to.begin();
            for (const PointF& p : lane.points)
                to.add(p.x(), p.y());
        }
        lane.points.clear();
    }
    template <class Flow>
    void step(const Flow& flow, const Lanes& L, const StepResults& R)
    {
        for (int i = 0; i < L.live; ++i) {
            Lane& lane = lanes[i];
            if (flow.window(lane.x, lane.y)) {
                if (lane.points.empty())
                    lane.points.push_back(flow.picturePoint(lane.x, lane.y));
                lane.points.push_back(flow.picturePoint(R.x[i], R.y[i]));
            } else {
                flush(lane);
            }
            lane.x = R.x[i];
            lane.y = R.y[i];
        }
    }
    void move(int from, int to) { std::swap(lanes[from], lanes[to]); }
    // Every image of the recorded streamlines: as traced, mirrored about the
    // vertical axis where asked (the fixed frame), and for a mirrored pair
    // below the horizontal axis too. Thinned first: the images thin alike.
    void images(Polylines& out, bool aboutVertical)
    {
        paired.thin(ThinningTolerance);
        single.thin(ThinningTolerance);
        out.clear();
        for (bool x : {false, true}) {
            if (x && !aboutVertical)
                continue;
            out.append(paired, x, false);
            out.append(single, x, false);
            out.append(paired, x, true);
        }
    }
    void finishAll(int live)
    {
        for (int i = 0; i < live; ++i)
            flush(lanes[i]);
    }
};

// The step loop of both animations. A step's arithmetic is one long chain of
// square roots and divisions per lane, and the bookkeeping after it branches
// on its results. So the bookkeeping of each step comes after the next step
// is under way: a mispredicted branch there no longer throws the next step's
// chain away, and the chains follow each other at their own pace.
//
// Flow supplies step(L, R), one step of every live block into R; puts(L, R,
// i, out), the segments of drawn lane i; ends(R, i, giveUp), the exact end
// test; runsPerLane and the park point. A false return is the mirrored trace
// giving up.
template <class Flow>
__attribute__((always_inline)) inline bool traceLanes(const Flow& flow, Lanes& L, SegmentList& out,
                                                      FrameRecorder* rec)
{
    if (rec)
        rec->start(L);
    int now = 0;
    flow.step(L, L.results[now]);
    for (int step = 1;; ++step) {
        if (step < MaxSteps)
            flow.step(L, L.results[now ^ 1]);
        StepResults& R = L.results[now];
        StepResults& pending = L.results[now ^ 1];

        Segment* o = out.reserveMore(Flow::runsPerLane * static_cast<std::size_t>(L.live));
        Segment* const start = o;
        // Most steps stay on their pixel: only the lanes that moved draw.
        for (std::uint32_t m = L.mask(R.drawn); m != 0; m &= m - 1)
            flow.puts(L, R, __builtin_ctz(m), o);
        out.setSize(out.size() + static_cast<std::size_t>(o - start));
        if (rec)
            rec->step(flow, L, R);

        if (L.mask(R.check) != 0) {
            Segment* e = out.reserveMore(4 * static_cast<std::size_t>(L.live));
            Segment* const endStart = e;
            for (int i = L.live - 1; i >= 0; --i) {
                if (!R.check[i])
                    continue;
                bool giveUp = false;
                const bool ends = flow.ends(R, i, giveUp);
                if (giveUp)
                    return false;
                if (!ends)
                    continue;
                L.finish(i, e);
                const int last = --L.live;
                if (rec) {
                    rec->flush(rec->lanes[i]);
                    if (i != last)
                        rec->move(last, i);
                }
                if (i != last)
                    L.move(last, i, pending);
                L.park(last, Flow::ParkX, Flow::ParkY);
            }
            out.setSize(out.size() + static_cast<std::size_t>(e - endStart));
        }
        now ^= 1;
        if (L.live == 0 || step >= MaxSteps)
            break;
    }
    if (rec)
        rec->finishAll(L.live);
    finishAll(L, out);
    return true;
}

// ---- fixed cylinder ----
//
// Flow frame: plot point (x_plot, y_plot) = (y, -x); stream (0, U) along +y.
// A step is drawn when its old point lies in the left half of the plot (less
// its rim); the right half gets its mirror image. Mirrored mode traces only
// seeds with x > 0: the seed at -x runs through exactly the negated x values.

constexpr double FixedU = 5.0;
constexpr double FixedStep = 0.05;

// A streamline upstream of the body (y < 0) never comes back across the
// stream toward the axis: there Im q has the sign of x (q = 1 / sqrt(1 -
// c^2 / z^2) lies in the first quadrant for z in the fourth, c^2 > 0 as
// a >= b), and so has the velocity's x. A step from |x| >= GoneX can only
// lose rounding's worth of |x| (far below a pixel over a million steps),
// and the window is |x| < 300: such a streamline is never drawn again.
constexpr double GoneX = 301;

struct FixedConstants {
    double c2, G, H, UG, a, b, ia2, ib2;
    double axisGuard;  // mirrored mode: a streamline must keep x above this
    double goneX;      // GoneX, or beyond reach when every step is traced
    bool mirrored;
};

// One step of lane i: velocity, next point, window, pixels, end tests.
__attribute__((always_inline)) inline void fixedStep(const FixedConstants& K, Lanes& L, StepResults& R, int i)
{
    const double x = L.x[i], y = L.y[i];
    double qr, qi;
    zOverRoot(x, y, K.c2, qr, qi);
    const double vx = K.UG * qi;
    const double vy = FixedU * (K.H + K.G * qr);
    const double nx = x + FixedStep * vx, ny = y + FixedStep * vy;
    const double px = y, py = -x;
    const bool window = (px > -400.0) & (px < 0.0) & (py > -300.0) & (py < 300.0);
    const double oX = L.X[i], oXm = L.Xm[i], oY = L.Y[i], oYm = L.Ym[i];
    // Pixels of the new point: Round(400 +- p'x), Round(300 - p'y)
    // with p'y = -nx, and with nx negated for the mirror streamline.
    const double X = pixel(400.0 + ny), Xm = pixel(400.0 - ny);
    const double Y = pixel(300.0 + nx), Ym = pixel(300.0 - nx);
    L.X[i] = R.X[i] = X;
    L.Xm[i] = R.Xm[i] = Xm;
    L.Y[i] = R.Y[i] = Y;
    L.Ym[i] = R.Ym[i] = Ym;
    R.oX[i] = oX;
    R.oXm[i] = oXm;
    R.oY[i] = oY;
    R.oYm[i] = oYm;
    const bool moved = (X != oX) | (Xm != oXm) | (Y != oY) | (Ym != oYm);
    R.drawn[i] = window & moved ? 1.0 : 0.0;
    const double s2 = vx * vx + vy * vy;
    R.speed2[i] = s2;
    // Cheap bound of the body test, exact one in ends().
    const double body = nx * nx * K.ia2 + ny * ny * K.ib2;
    const bool inside = (nx > -800.0) & (nx < 800.0) & (ny > -800.0) & (ny < 0.0);
    const bool gone = std::fabs(nx) >= K.goneX;
    R.check[i] = !inside | (s2 < 1e-5) | (body <= 1.0 + 1e-9) | (nx <= K.axisGuard) | gone ? 1.0 : 0.0;
    R.x[i] = L.x[i] = nx;
    R.y[i] = L.y[i] = ny;
}

// One step of lanes [0, n), n a multiple of W, W lanes at a time.
template <int W>
__attribute__((always_inline)) inline void fixedSteps(const FixedConstants& K, Lanes& L, StepResults& R, int n)
{
    for (int blk = 0; blk < n; blk += W)
        for (int j = 0; j < W; ++j)
            fixedStep(K, L, R, blk + j);
}

struct FixedFlow {
    const FixedConstants& K;
    static constexpr int runsPerLane = 4;
    static constexpr double ParkX = 1e6, ParkY = -1e6;

    __attribute__((always_inline)) void step(Lanes& L, StepResults& R) const
    {
        // The block as small as the live lanes allow: once few are left the
        // step's latency, not the units' throughput, sets the pace.
        if (L.live <= 4)
            fixedSteps<4>(K, L, R, 4);
        else if (L.live <= 8)
            fixedSteps<8>(K, L, R, 8);
        else if (L.live <= 12)  // the 11 mirrored streamlines: a quarter less work than 16
            fixedSteps<12>(K, L, R, 12);
        else
            fixedSteps<FixedBlock>(K, L, R, (L.live + FixedBlock - 1) / FixedBlock * FixedBlock);
    }
    __attribute__((always_inline)) void puts(Lanes& L, const StepResults& R, int i, Segment*& o) const
    {
        const bool sameY = R.oY[i] == R.Y[i], sameYm = R.oYm[i] == R.Ym[i];
        const bool sameX = R.oX[i] == R.X[i], sameXm = R.oXm[i] == R.Xm[i];
        put(L.run[i][0], o, R.oX[i], R.oY[i], R.X[i], R.Y[i], !(sameX & sameY));
        put(L.run[i][1], o, R.oXm[i], R.oY[i], R.Xm[i], R.Y[i], !(sameXm & sameY));
        if (L.paired[i]) {
            put(L.run[i][2], o, R.oX[i], R.oYm[i], R.X[i], R.Ym[i], !(sameX & sameYm));
            put(L.run[i][3], o, R.oXm[i], R.oYm[i], R.Xm[i], R.Ym[i], !(sameXm & sameYm));
        }
    }
    // The step's old point decides whether it is drawn: the left half, less its rim.
    static bool window(double x, double y) { return y > -400.0 && y < 0.0 && -x > -300.0 && -x < 300.0; }
    static PointF picturePoint(double x, double y) { return {400.0 + y, 300.0 + x}; }
    bool ends(const StepResults& R, int i, bool& giveUp) const
    {
        const double x = R.x[i], y = R.y[i];
        if (K.mirrored && x <= K.axisGuard) {
            giveUp = true;
            return false;
        }
        const double xa = x / K.a, yb = y / K.b;
        return xa * xa + yb * yb <= 1 || R.speed2[i] < 1e-5 || !(x > -800 && x < 800 && y > -800 && y < 0) ||
               std::fabs(x) >= K.goneX;
    }
};

// The browser's module has one vector unit, SIMD128.
#ifdef __EMSCRIPTEN__
#define VORTAN_VECTOR_CLONES
#else
#define VORTAN_VECTOR_CLONES __attribute__((target_clones("avx512f", "avx2", "default")))
#endif

VORTAN_VECTOR_CLONES
bool traceFixed(const FixedConstants& K, Lanes& L, SegmentList& out, FrameRecorder* rec)
{
    return traceLanes(FixedFlow{K}, L, out, rec);
}

// ---- moving cylinder ----
//
// Axes at the body's centre, parallel to the plot's; the body moves with
// (-U, 0) in this frame's fluid. Mirrored mode traces the upper seeds only:
// the lower ones run through exactly the negated y values.

constexpr double MovingU = 1.0;
constexpr double MovingStep = 0.5;

struct MovingConstants {
    double c2, G, H, a, b, ia2, ib2, centreX;
    double axisGuard;
    bool mirrored;
};

__attribute__((always_inline)) inline void movingStep(const MovingConstants& K, Lanes& L, StepResults& R, int i)
{
    const double x = L.x[i], y = L.y[i];
    double qr, qi;
    zOverRoot(x, y, K.c2, qr, qi);
    const double vx = MovingU * (K.G + K.H * qr) - MovingU;
    const double vy = -MovingU * K.H * qi;
    const double nx = x + MovingStep * vx, ny = y + MovingStep * vy;
    const bool window = (x > -500.0) & (x < 500.0) & (y > -400.0) & (y < 400.0);
    const double oX = L.X[i], oY = L.Y[i], oYm = L.Ym[i];
    const double X = pixel(K.centreX + nx), Y = pixel(300.0 - ny), Ym = pixel(300.0 + ny);
    L.X[i] = R.X[i] = X;
    L.Y[i] = R.Y[i] = Y;
    L.Ym[i] = R.Ym[i] = Ym;
    R.oX[i] = oX;
    R.oY[i] = oY;
    R.oYm[i] = oYm;
    const bool moved = (X != oX) | (Y != oY) | (Ym != oYm);
    R.drawn[i] = window & moved ? 1.0 : 0.0;
    const double s2 = vx * vx + vy * vy;
    R.speed2[i] = s2;
    const double body = nx * nx * K.ia2 + ny * ny * K.ib2;
    const bool inside = (nx > -800.0) & (nx < 800.0) & (ny > -800.0) & (ny < 800.0);
    R.check[i] = !inside | (s2 < 1e-5) | (body <= 1.0 + 1e-9) | (ny <= K.axisGuard) ? 1.0 : 0.0;
    R.x[i] = L.x[i] = nx;
    R.y[i] = L.y[i] = ny;
}

template <int W>
__attribute__((always_inline)) inline void movingSteps(const MovingConstants& K, Lanes& L, StepResults& R, int n)
{
    for (int blk = 0; blk < n; blk += W)
        for (int j = 0; j < W; ++j)
            movingStep(K, L, R, blk + j);
}

struct MovingFlow {
    const MovingConstants& K;
    static constexpr int runsPerLane = 2;
    static constexpr double ParkX = -1e6, ParkY = 1e6;

    __attribute__((always_inline)) void step(Lanes& L, StepResults& R) const
    {
        if (L.live <= 4)
            movingSteps<4>(K, L, R, 4);
        else
            movingSteps<MovingBlock>(K, L, R, (L.live + MovingBlock - 1) / MovingBlock * MovingBlock);
    }
    __attribute__((always_inline)) void puts(Lanes& L, const StepResults& R, int i, Segment*& o) const
    {
        const bool sameX = R.oX[i] == R.X[i];
        put(L.run[i][0], o, R.oX[i], R.oY[i], R.X[i], R.Y[i], !(sameX & (R.oY[i] == R.Y[i])));
        if (L.paired[i])
            put(L.run[i][1], o, R.oX[i], R.oYm[i], R.X[i], R.Ym[i], !(sameX & (R.oYm[i] == R.Ym[i])));
    }
    static bool window(double x, double y) { return x > -500.0 && x < 500.0 && y > -400.0 && y < 400.0; }
    PointF picturePoint(double x, double y) const { return {K.centreX + x, 300.0 - y}; }
    bool ends(const StepResults& R, int i, bool& giveUp) const
    {
        const double x = R.x[i], y = R.y[i];
        if (K.mirrored && y <= K.axisGuard) {
            giveUp = true;
            return false;
        }
        const double xa = x / K.a, yb = y / K.b;
        return xa * xa + yb * yb <= 1 || R.speed2[i] < 1e-5 || !(x > -800 && x < 800 && y > -800 && y < 800);
    }
};

VORTAN_VECTOR_CLONES
bool traceMoving(const MovingConstants& K, Lanes& L, SegmentList& out, FrameRecorder* rec)
{
    return traceLanes(MovingFlow{K}, L, out, rec);
}

void parkAll(Lanes& L, double px, double py)
{
    for (int i = 0; i < MaxLanes; ++i) {
        L.park(i, px, py);
        L.X[i] = L.Xm[i] = L.Y[i] = L.Ym[i] = 0;
    }
    L.live = 0;
}

} // namespace

namespace {

// The second core's share of a fixed-cylinder frame: one frame at a time
// has it, and a frame drawn meanwhile on another thread traces alone.
struct SecondCore {
    std::mutex inUse;
    HelperThread helper;
    SegmentList segments;
};

SecondCore& secondCore()
{
    static SecondCore core;
    return core;
}

// Seeds part, parts - 1 + part, ... of the frame's streamlines into L.
void seedFixed(const FixedConstants& K, Lanes& L, int part, int parts)
{
    parkAll(L, FixedFlow::ParkX, FixedFlow::ParkY);
    int index = 0;
    for (int i = K.mirrored ? 1 : -10; i <= 11; ++i) {
        // A seed out of the window from the start is never in it.
        if (i == 0 || std::fabs(32.0 * i) >= K.goneX || index++ % parts != part)
            continue;
        const int n = L.live++;
        L.x[n] = 32.0 * i;
        L.y[n] = -500.0;
        L.paired[n] = K.mirrored && i <= 10;
        L.X[n] = pixel(400.0 + L.y[n]);
        L.Xm[n] = pixel(400.0 - L.y[n]);
        L.Y[n] = pixel(300.0 + L.x[n]);
        L.Ym[n] = pixel(300.0 - L.x[n]);
    }
}

} // namespace

void fixedStreamlines(const FixedFrame& frame, SegmentList& out, TraceMode mode, std::function<void()> meanwhile,
                      Polylines* smooth, bool culling)
{
    const EllipseCoefficients k = ellipseCoefficients(frame.a, frame.b);
    FixedConstants K{};
    K.c2 = k.c2;
    K.G = k.G;
    K.H = k.H;
    K.UG = FixedU * k.G;
    K.a = frame.a;
    K.b = frame.b;
    K.ia2 = 1.0 / (K.a * K.a);
    K.ib2 = 1.0 / (K.b * K.b);
    K.goneX = culling ? GoneX : HUGE_VAL;

    // The longest streamline is one chain of dependent steps: a core can go
    // no faster than its latency, and more than one vector of lanes already
    // slows each step. So each core takes one vector's worth: the helper the
    // half with the innermost streamline, the longest, while the calling
    // thread does its other work and then traces the shorter half.
    std::unique_lock<std::mutex> shared;
    // Recording keeps to one thread: the smooth picture is for the screen, where a frame has time to spare.
    std::unique_ptr<FrameRecorder> rec = smooth ? std::make_unique<FrameRecorder>() : nullptr;
    if (HelperThread::worthwhile() && !rec)
        shared = std::unique_lock<std::mutex>(secondCore().inUse, std::try_to_lock);
    const int parts = shared.owns_lock() ? 2 : 1;

    const std::size_t begin = out.size();
    for (;;) {
        K.mirrored = mode == TraceMode::Mirrored;
        K.axisGuard = K.mirrored ? 0.0 : -1e300;
        bool helped = true;
        if (parts == 2) {
            SecondCore& core = secondCore();
            core.segments.clear();
            core.helper.start([&K, &core, &helped] {
                Lanes L;
                seedFixed(K, L, 0, 2);
                helped = traceFixed(K, L, core.segments, nullptr);
            });
        }
        if (meanwhile) {
            meanwhile();
            meanwhile = nullptr;
        }
        Lanes L;
        seedFixed(K, L, parts - 1, parts);
        const bool done = traceFixed(K, L, out, rec.get());
        if (parts == 2) {
            SecondCore& core = secondCore();
            core.helper.finish();
            if (done && helped) {
                Segment* to = out.reserveMore(core.segments.size());
                std::copy(core.segments.data(), core.segments.data() + core.segments.size(), to);
                out.setSize(out.size() + core.segments.size());
            }
        }
        if (done && helped) {
            // The image left of the axis and its mirror image on the right.
            if (smooth)
                rec->images(*smooth, true);
            return;
        }
        out.setSize(begin);
        mode = TraceMode::Separate;
    }
}

void movingStreamlines(const MovingFrame& frame, SegmentList& out, TraceMode mode, Polylines* smooth)
{
    std::unique_ptr<FrameRecorder> rec = smooth ? std::make_unique<FrameRecorder>() : nullptr;
    const EllipseCoefficients k = ellipseCoefficients(frame.a, frame.b);
    MovingConstants K{};
    K.c2 = k.c2;
    K.G = k.G;
    K.H = k.H;
    K.a = frame.a;
    K.b = frame.b;
    K.ia2 = 1.0 / (K.a * K.a);
    K.ib2 = 1.0 / (K.b * K.b);
    K.centreX = 400 + frame.shift;

    const std::size_t begin = out.size();
    for (;;) {
        K.mirrored = mode == TraceMode::Mirrored;
        K.axisGuard = K.mirrored ? 0.0 : -1e300;
        Lanes L;
        parkAll(L, MovingFlow::ParkX, MovingFlow::ParkY);
        for (int j = 1; j <= (K.mirrored ? 1 : 2); ++j) {
            for (int i = 1; i <= 7; ++i) {
                const int n = L.live++;
                const double x = -(K.a / 8) * i;
                const double r = std::abs(x) / K.a;
                const double y = K.b * std::sqrt(1 - r * r);
                L.x[n] = x;
                L.y[n] = j == 1 ? y : -y;
                L.paired[n] = K.mirrored;
                L.X[n] = pixel(K.centreX + L.x[n]);
                L.Y[n] = pixel(300.0 - L.y[n]);
                L.Ym[n] = pixel(300.0 + L.y[n]);
            }
        }
        if (traceMoving(K, L, out, rec.get())) {
            if (smooth)
                rec->images(*smooth, false);
            return;
        }
        out.setSize(begin);
        mode = TraceMode::Separate;
    }
}

namespace {

void fixedBackground(Picture& picture, const FixedFrame& frame)
{
    clearPlot(picture);
    drawAxes(picture);
    picture.setPen(clBlue, 2);
    picture.ellipse(400 - frame.b, 300 - frame.a, 400 + frame.b, 300 + frame.a);
}

void fixedForeground(Picture& picture, const FixedFrame& frame, const SegmentList& lines, const Polylines* smooth)
{
    picture.setPen(clRed, 2);
    picture.segments(lines.data(), lines.size(), smooth);
    drawFooter(picture, 270,
               {{10, footerTitle()},
                {130, "a = " + std::to_string(frame.a)},
                {200, "b = " + std::to_string(frame.b)}});
}

} // namespace

void describeFixedFrame(Picture& picture, const FixedFrame& frame, SegmentList& scratch, Polylines* smooth)
{
    picture.clear();
    fixedBackground(picture, frame);
    scratch.clear();
    fixedStreamlines(frame, scratch, TraceMode::Mirrored, {}, smooth);
    fixedForeground(picture, frame, scratch, smooth);
}

void describeMovingFrame(Picture& picture, const MovingFrame& frame, SegmentList& scratch, Polylines* smooth)
{
    picture.clear();
    clearPlot(picture);
    drawAxes(picture);
    const int X = 400 + frame.shift;
    picture.setPen(clBlue, 1);
    picture.ellipse(X - frame.a, 300 - frame.b, X + frame.a, 300 + frame.b);
    scratch.clear();
    movingStreamlines(frame, scratch, TraceMode::Mirrored, smooth);
    picture.setPen(clRed, 1);
    picture.segments(scratch.data(), scratch.size(), smooth);
}

void drawFixedFrame(Canvas& canvas, const FixedFrame& frame, SegmentList& scratch)
{
    // The background is painted while the second core traces.
    thread_local Picture picture;
    picture.clear();
    fixedBackground(picture, frame);
    scratch.clear();
    fixedStreamlines(frame, scratch, TraceMode::Mirrored, [&canvas] { paintClassic(picture, canvas); });
    const std::size_t painted = picture.size();
    fixedForeground(picture, frame, scratch, nullptr);
    paintClassic(picture, canvas, painted);
}

void drawMovingFrame(Canvas& canvas, const MovingFrame& frame, SegmentList& scratch)
{
    thread_local Picture picture;
    describeMovingFrame(picture, frame, scratch, nullptr);
    paintClassic(picture, canvas);
}

} // namespace vortan
