#include "field/layer.h"

#include "ellipse/circulation.h"
#include "field/field.h"

#include <algorithm>
#include <cmath>
#include <thread>
#ifdef __linux__
#include <sched.h>
#endif


// The rows vectorise at the widest vectors the CPU has; WebAssembly has one kind.
#if defined(__x86_64__) && !defined(__EMSCRIPTEN__)
#define VORTAN_WIDEST_VECTORS __attribute__((target_clones("avx512f", "avx2", "default")))
#else
#define VORTAN_WIDEST_VECTORS
#endif

namespace vortan {

namespace {

constexpr double Pi = 3.14159265358979323846;

// A point far from any body: inside points are computed there, so that no
// focus or centre is ever near and nothing divides by zero.
constexpr double Far = 1e4;

// cos and sin of 0.001: the potential's cut turned off the picture's rows.
constexpr double CutCos = 0.99999950000004167, CutSin = 0.00099999983333334167;

bool twoCpus()
{
#ifdef __linux__
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) == 0)
        return CPU_COUNT(&set) >= 2;
#endif
    return std::thread::hardware_concurrency() >= 2;
}

// Runs task(first, end) over [0, n), the second half on another thread
// where a second CPU is to be had.
template <typename Task>
void split(int n, const Task& task)
{
    if (n < 64 || !twoCpus()) {
        task(0, n);
        return;
    }
    const int half = n / 2;
    std::thread other([&] { task(half, n); });
    task(0, half);
    other.join();
}

struct PotentialRow {
    double c, s;        // plot axes to the ellipse's
    double ia, ib;      // semi-axes
    double Ux, Uy;      // the stream in the ellipse's axes
    double G, H, c2;    // ellipse coefficients (c2 = 0: a circle of radius^2 a2)
    double a2;
    double g;           // circulation / 2 pi
    double speed;
    double shift;
    bool circle, moving;
    FieldQuantity quantity;
};

// The loop for one kind of flow and value, without a branch inside, so that it vectorises.
template <bool Circle, bool Speed, bool Moving>
inline void potentialLoop(const PotentialRow& given, double x0, double dx, double y, int n, double* out,
                          unsigned char* inside)
{
    const PotentialRow k = given;  // a copy the stores cannot alias
    const double iu2 = 1 / (k.speed * k.speed), iu = 1 / k.speed;
    for (int i = 0; i < n; ++i) {
        const double x = x0 + i * dx - k.shift;
        const double xi = x * k.c - y * k.s, eta = x * k.s + y * k.c;
        const double ra = xi / k.ia, rb = eta / k.ib;
        const bool in = ra * ra + rb * rb <= 1;
        const double px = in ? Far : xi, py = in ? 0.0 : eta;
        double u, v;
        if (Circle) {
            circleVelocity(k.Ux, k.Uy, k.a2, px, py, u, v);
            const double m = k.g / (px * px + py * py);
            u = u - m * py;
            v = v + m * px;
        } else {
            double qr, qi, F, E, rootW;
            zOverRoot(px, py, k.c2, qr, qi, F, E, rootW);
            ellipseVelocityFromQ(k.Ux, k.Uy, k.G, k.H, qr, qi, u, v);
            addEllipseVortex(k.g, F, E, rootW, u, v);
        }
        const double q2 = u * u + v * v;
        double value;
        if (Speed) {
            // The moving body's fluid, seen from the fluid far away: (5, 0) - (u, v).
            const double mu = k.speed - u;
            value = Moving ? std::sqrt(mu * mu + v * v) * iu : std::sqrt(q2) * iu;
        } else {
            value = 1 - q2 * iu2;
        }
        out[i] = in ? 0.0 : value;
        inside[i] = in ? 1 : 0;
    }
}

VORTAN_WIDEST_VECTORS void potentialRow(const PotentialRow& k, double x0, double dx,
                                                                     double y, int n, double* out,
                                                                     unsigned char* inside)
{
    const bool speed = k.quantity == FieldQuantity::Speed;
    if (k.circle)
        speed ? (k.moving ? potentialLoop<true, true, true>(k, x0, dx, y, n, out, inside)
                          : potentialLoop<true, true, false>(k, x0, dx, y, n, out, inside))
              : potentialLoop<true, false, false>(k, x0, dx, y, n, out, inside);
    else
        speed ? (k.moving ? potentialLoop<false, true, true>(k, x0, dx, y, n, out, inside)
                          : potentialLoop<false, true, false>(k, x0, dx, y, n, out, inside))
              : potentialLoop<false, false, false>(k, x0, dx, y, n, out, inside);
}

VORTAN_WIDEST_VECTORS void sphereRow(double R, bool speed, double x0, double dx, double y,
                                                                  int n, double* out, unsigned char* inside)
{
    const double R2 = R * R;
    for (int i = 0; i < n; ++i) {
        const double x = x0 + i * dx;
        const double r2 = x * x + y * y;
        const bool in = r2 <= R2;
        const double px = in ? Far : x, py = in ? 0.0 : y;
        const double r = std::sqrt(px * px + py * py);
        const double c = px / r, s = py / r;
        const double q = R / r, q3 = q * q * q;
        const double vr = c * (1 - 1.5 * q + 0.5 * q3);
        const double vt = -s * (1 - 0.75 * q - 0.25 * q3);
        const double value = speed ? std::sqrt(vr * vr + vt * vt) : -c * q * q;
        out[i] = in ? 0.0 : value;
        inside[i] = in ? 1 : 0;
    }
}

PotentialRow potentialRowOf(const FieldFlow& flow, FieldQuantity quantity)
{
    const EllipseField& f = flow.ellipse;
    PotentialRow k{};
    const double ca = std::cos(f.alpha), sa = std::sin(f.alpha);
    const double nrm = std::sqrt(ca * ca + sa * sa);
    k.c = ca / nrm;
    k.s = sa / nrm;
    k.ia = std::abs(f.a);
    k.ib = std::abs(f.b);
    k.Ux = f.speed * ca;
    k.Uy = f.speed * sa;
    k.circle = f.a == f.b;
    if (!k.circle) {
        const EllipseCoefficients e = ellipseCoefficients(std::abs(f.a), std::abs(f.b));
        k.G = e.G;
        k.H = e.H;
        k.c2 = e.c2;
    }
    k.a2 = static_cast<double>(f.a) * f.a;
    k.g = f.circulation / (2 * Pi);
    k.speed = f.speed > 0 ? f.speed : 5;
    k.shift = flow.kind == FieldFlow::Kind::MovingBody ? flow.shift : 0;
    k.moving = flow.kind == FieldFlow::Kind::MovingBody;
    k.quantity = quantity;
    return k;
}

bool degenerate(const FieldFlow& flow)
{
    return flow.kind == FieldFlow::Kind::Sphere ? flow.radius <= 0 : flow.ellipse.a == 0 || flow.ellipse.b == 0;
}

} // namespace

FieldRange fieldRange(const FieldFlow& flow, FieldQuantity quantity)
{
    const bool sphere = flow.kind == FieldFlow::Kind::Sphere;
    if (quantity == FieldQuantity::Pressure)
        return sphere ? FieldRange{-1, 1} : FieldRange{-3, 1};
    return sphere ? FieldRange{0, 1.25} : FieldRange{0, 2.5};
}

ColourMap fieldColourMap(FieldQuantity quantity, bool grey)
{
    return grey ? ColourMap::Grey : quantity == FieldQuantity::Pressure ? ColourMap::CoolWarm : ColourMap::Viridis;
}

void fieldRow(const FieldFlow& flow, FieldQuantity quantity, double x0, double dx, double y, int n, double* values,
              unsigned char* inside)
{
    if (n <= 0)
        return;
    if (quantity == FieldQuantity::None || degenerate(flow)) {
        std::fill(values, values + n, 0.0);
        std::fill(inside, inside + n, static_cast<unsigned char>(1));
        return;
    }
    if (flow.kind == FieldFlow::Kind::Sphere)
        sphereRow(flow.radius, quantity == FieldQuantity::Speed, x0, dx, y, n, values, inside);
    else
        potentialRow(potentialRowOf(flow, quantity), x0, dx, y, n, values, inside);
}

bool fieldValue(const FieldFlow& flow, FieldQuantity quantity, double x, double y, double& value)
{
    unsigned char in;
    fieldRow(flow, quantity, x, 0, y, 1, &value, &in);
    return !in;
}

FieldRaster::FieldRaster(const FieldFlow& flow, FieldQuantity quantity, ColourMap map)
    : flow_(flow), quantity_(quantity), map_(map), range_(fieldRange(flow, quantity))
{
}

void FieldRaster::paint(double x0, double y0, double step, int width, int height, std::uint32_t* pixels,
                        std::ptrdiff_t stride) const
{
    if (width <= 0 || height <= 0 || quantity_ == FieldQuantity::None)
        return;
    std::uint32_t argb[ColourMapEntries];
    const TColor* table = colourTable(map_);
    for (int i = 0; i < ColourMapEntries; ++i)
        argb[i] = toArgb(table[i]);
    // As mapColour divides: a value on the edge of two entries takes the same one.
    const double lo = range_.lo, span = range_.hi - range_.lo;
    const PotentialRow row = potentialRowOf(flow_, quantity_);
    const bool sphere = flow_.kind == FieldFlow::Kind::Sphere, speed = quantity_ == FieldQuantity::Speed;
    const bool none = degenerate(flow_);
    const double px0 = x0 - PictureWidth / 2.0;
    split(height, [&](int first, int end) {
        std::vector<double> values(static_cast<std::size_t>(width));
        std::vector<unsigned char> inside(static_cast<std::size_t>(width));
        for (int j = first; j < end; ++j) {
            const double y = PictureHeight / 2.0 - (y0 + j * step);
            if (none)
                return;
            if (sphere)
                sphereRow(flow_.radius, speed, px0, step, y, width, values.data(), inside.data());
            else
                potentialRow(row, px0, step, y, width, values.data(), inside.data());
            std::uint32_t* out = pixels + j * stride;
            for (int i = 0; i < width; ++i)
                if (!inside[static_cast<std::size_t>(i)])
                    out[i] = argb[colourIndex((values[static_cast<std::size_t>(i)] - lo) / span)];
        }
    });
}

Saturation fieldSaturation(const FieldFlow& flow, FieldQuantity quantity)
{
    Saturation s;
    if (quantity == FieldQuantity::None || degenerate(flow))
        return s;
    const FieldRange r = fieldRange(flow, quantity);
    constexpr int N = PictureWidth / 2;
    double values[N];
    unsigned char inside[N];
    for (int j = 0; j < PictureHeight; j += 2) {
        fieldRow(flow, quantity, -PictureWidth / 2.0, 2, PictureHeight / 2.0 - j, N, values, inside);
        for (int i = 0; i < N; ++i) {
            if (inside[i])
                continue;
            s.below = s.below || values[i] < r.lo;
            s.above = s.above || values[i] > r.hi;
        }
    }
    return s;
}

// ---- the flow net ----

namespace {

// What every point of a net needs, worked out once per flow.
struct NetContext {
    FieldFlow flow;
    bool none = false;
    int a = 0, b = 0;
    double c = 1, s = 0;    // plot axes to the ellipse's
    double c2 = 0, R = 0;   // focal constant, the circle's radius
    double Vr = 0, Vi = 0;  // the stream in the ellipse's axes
    double g = 0;           // circulation / 2 pi

    explicit NetContext(const FieldFlow& f) : flow(f), none(degenerate(f))
    {
        if (none || f.kind == FieldFlow::Kind::Sphere)
            return;
        const EllipseField& e = f.ellipse;
        a = std::abs(e.a);
        b = std::abs(e.b);
        const double ca = std::cos(e.alpha), sa = std::sin(e.alpha);
        const double nrm = std::sqrt(ca * ca + sa * sa);
        c = ca / nrm;
        s = sa / nrm;
        c2 = static_cast<double>(static_cast<long long>(a) * a - static_cast<long long>(b) * b);
        R = (a + b) / 2.0;
        Vr = e.speed * ca;
        Vi = e.speed * sa;
        g = e.circulation / (2 * Pi);
    }

    NetValues at(double x, double y) const
    {
        NetValues n;
        if (none)
            return n;
        if (flow.kind == FieldFlow::Kind::Sphere) {
            if (x * x + y * y <= static_cast<double>(flow.radius) * flow.radius)
                return n;
            n.outside = true;
            n.psi = stokesStreamFunction(x, y, flow.radius, 5);
            return n;
        }
        const bool moving = flow.kind == FieldFlow::Kind::MovingBody;
        const double bx = moving ? x - flow.shift : x;
        const double xi = bx * c - y * s, eta = bx * s + y * c;
        const double ra = xi / a, rb = eta / b;
        if (ra * ra + rb * rb <= 1)
            return n;
        // As ellipseFieldAt: zeta on the circle's plane, w its complex potential,
        // the products written out (std::complex's division guards against
        // infinities that cannot occur here and costs as much as the rest).
        double qr, qi, F, E, rootW;
        zOverRoot(xi, eta, c2, qr, qi, F, E, rootW);
        const double zr = (xi + rootW * F) / 2, zi = (eta + rootW * E) / 2;
        const double m2 = zr * zr + zi * zi;  // |zeta|^2 >= R^2 outside the body
        const double k = R * R / m2;
        // conj(V) zeta + V R^2 conj(zeta) / |zeta|^2
        const double wr = Vr * zr + Vi * zi + k * (Vr * zr + Vi * zi);
        const double wi = Vr * zi - Vi * zr + k * (Vi * zr - Vr * zi);
        n.outside = true;
        n.hasPhi = true;
        n.psi = wi - (g != 0 ? g * 0.5 * std::log(m2 / (R * R)) : 0);
        n.phi = wr;
        if (g != 0) {
            // -i g log zeta adds g arg(zeta), taken from the ray downstream
            // (zeta along V), where the sheet is cut: arg(-zeta conj(V)). The
            // ray is turned a hair off the stream's direction, so that no row of
            // the net's grid lies along it and each point is on one side for certain.
            const double re = -(zr * Vr + zi * Vi), im = -(zi * Vr - zr * Vi);
            n.cut = std::atan2(im * CutCos - re * CutSin, re * CutCos + im * CutSin);
            n.phi += g * n.cut;
        }
        if (moving) {
            // The fluid's velocity in the picture is (5, 0) minus the body frame's.
            n.psi = flow.ellipse.speed * y - n.psi;
            n.phi = flow.ellipse.speed * bx - n.phi;
        }
        return n;
    }
};

} // namespace

NetValues netValues(const FieldFlow& flow, double x, double y) { return NetContext(flow).at(x, y); }

double netStep(const FieldFlow& flow, int lines)
{
    const int n = std::clamp(lines, 2, 100);
    return flow.kind == FieldFlow::Kind::Sphere ? 0.5 * 5 * 300.0 * 300.0 / n : 5.0 * 600 / n;
}

namespace {

struct Grid {
    int nx, ny;  // nodes
    std::vector<NetValues> v;
    const NetValues& at(int i, int j) const { return v[static_cast<std::size_t>(j) * nx + i]; }
};

double plotX(double px) { return px - PictureWidth / 2.0; }
double plotY(double py) { return PictureHeight / 2.0 - py; }

// The level's point on the grid edge from node (i, j) to its right (vertical
// false) or down (vertical true) neighbour, by false position on the exact
// function from the linear guess.
PointF edgePoint(const NetContext& flow, bool phi, double level, int i, int j, bool vertical, double f0, double f1)
{
    const double h = NetGridStep;
    const double x0 = i * h, y0 = j * h;
    auto value = [&](double t) {
        const NetValues n = flow.at(plotX(vertical ? x0 : x0 + t * h), plotY(vertical ? y0 + t * h : y0));
        return (phi ? n.phi : n.psi) - level;
    };
    double ta = 0, tb = 1, fa = f0 - level, fb = f1 - level;
    // The bracket's ends as they are (Illinois weighs them): its slope says
    // how far from the level a value lies.
    double rawA = fa, rawB = fb;
    double t = fa / (fa - fb);
    for (int k = 0; k < 40 && (tb - ta) * h > NetLevelTolerance; ++k) {
        const double ft = value(t);
        if (ft == 0)
            break;
        // Near enough by the bracket's slope: the level bends little over a
        // grid step, so this is the distance to within a small fraction.
        if (std::abs(ft) * (tb - ta) * h <= NetLevelTolerance * std::abs(rawB - rawA))
            break;
        if ((ft < 0) == (fa < 0)) {
            ta = t;
            fa = rawA = ft;
            fb /= 2;  // Illinois: the end that stays has its weight halved
        } else {
            tb = t;
            fb = rawB = ft;
            fa /= 2;
        }
        if ((tb - ta) * h <= NetLevelTolerance)
            break;
        t = ta + (tb - ta) * fa / (fa - fb);
        if (!(t > ta && t < tb))
            t = (ta + tb) / 2;
    }
    return vertical ? PointF(x0, y0 + t * h) : PointF(x0 + t * h, y0);
}

void contour(const NetContext& flow, const Grid& grid, bool phi, double step, std::vector<std::vector<PointF>>& out)
{
    const int nx = grid.nx, ny = grid.ny;
    auto val = [&](int i, int j) { return phi ? grid.at(i, j).phi : grid.at(i, j).psi; };
    double lo = 0, hi = 0;
    bool any = false;
    for (const NetValues& n : grid.v) {
        if (!n.outside)
            continue;
        const double f = phi ? n.phi : n.psi;
        lo = any ? std::min(lo, f) : f;
        hi = any ? std::max(hi, f) : f;
        any = true;
    }
    if (!any)
        return;
    const long long kFirst = static_cast<long long>(std::ceil(lo / step));
    const long long kLast = static_cast<long long>(std::floor(hi / step));
    // A cell's usable corners: all outside the body, and (for the potential
    // with a circulation) not straddling the cut.
    auto usable = [&](int i, int j) {
        const NetValues* c[4] = {&grid.at(i, j), &grid.at(i + 1, j), &grid.at(i + 1, j + 1), &grid.at(i, j + 1)};
        double cmin = c[0]->cut, cmax = c[0]->cut;
        for (const NetValues* n : c) {
            if (!n->outside)
                return false;
            cmin = std::min(cmin, n->cut);
            cmax = std::max(cmax, n->cut);
        }
        return !phi || cmax - cmin < Pi;
    };
    // Edge keys: 2 (j nx + i) for the edge to the right of node (i, j), + 1 for the one below.
    auto key = [&](int i, int j, bool vertical) { return 2 * (static_cast<long long>(j) * nx + i) + (vertical ? 1 : 0); };
    // A level's crossings, found by their edge through a table kept for the
    // whole family (hash maps cost more than the arithmetic here).
    struct Link {
        long long id;
        int other[2] = {-1, -1};
        int count = 0;
        bool used = false;
        PointF point;
    };
    std::vector<int> slotOf(static_cast<std::size_t>(2) * nx * ny, -1);
    std::vector<Link> links;
    std::vector<int> order;
    // Each usable cell under the levels it spans (fmin < level <= fmax), in one pass.
    std::vector<std::vector<int>> cellsOf(static_cast<std::size_t>(std::max(0LL, kLast - kFirst + 1)));
    for (int j = 0; j + 1 < ny; ++j)
        for (int i = 0; i + 1 < nx; ++i) {
            const double f[4] = {val(i, j), val(i + 1, j), val(i + 1, j + 1), val(i, j + 1)};
            const double fmin = std::min({f[0], f[1], f[2], f[3]}), fmax = std::max({f[0], f[1], f[2], f[3]});
            long long k0 = static_cast<long long>(std::floor(fmin / step)) + 1;
            const long long k1 = static_cast<long long>(std::floor(fmax / step));
            if (k0 > k1 || !usable(i, j))
                continue;
            for (long long k = std::max(k0, kFirst); k <= std::min(k1, kLast); ++k)
                cellsOf[static_cast<std::size_t>(k - kFirst)].push_back(j * nx + i);
        }
    for (long long k = kFirst; k <= kLast; ++k) {
        const double level = static_cast<double>(k) * step;
        const std::vector<int>& cells = cellsOf[static_cast<std::size_t>(k - kFirst)];
        links.clear();
        auto node = [&](int i, int j, bool vertical) -> int {
            const long long id = key(i, j, vertical);
            int& slot = slotOf[static_cast<std::size_t>(id)];
            if (slot >= 0)
                return slot;
            slot = static_cast<int>(links.size());
            Link l;
            l.id = id;
            const double f0 = val(i, j), f1 = vertical ? val(i, j + 1) : val(i + 1, j);
            l.point = edgePoint(flow, phi, level, i, j, vertical, f0, f1);
            links.push_back(l);
            return slot;
        };
        auto join = [&](int a, int b) {
            Link& la = links[static_cast<std::size_t>(a)];
            Link& lb = links[static_cast<std::size_t>(b)];
            if (la.count < 2)
                la.other[la.count++] = b;
            if (lb.count < 2)
                lb.other[lb.count++] = a;
        };
        for (int cell : cells) {
            const int i = cell % nx, j = cell / nx;
            const double f[4] = {val(i, j), val(i + 1, j), val(i + 1, j + 1), val(i, j + 1)};
            if (!(std::min({f[0], f[1], f[2], f[3]}) < level && std::max({f[0], f[1], f[2], f[3]}) >= level))
                continue;
            // Sides in order: top (right of (i, j)), right (below (i+1, j)),
            // bottom (right of (i, j+1)), left (below (i, j)).
            const int ends[4][2] = {{i, j}, {i + 1, j}, {i, j + 1}, {i, j}};
            int side[4] = {-1, -1, -1, -1}, crossing[4], count = 0;
            for (int s = 0; s < 4; ++s) {
                const double fa = f[s], fb = f[(s + 1) % 4];
                if ((fa >= level) != (fb >= level)) {
                    side[s] = node(ends[s][0], ends[s][1], s % 2 == 1);
                    crossing[count++] = s;
                }
            }
            if (count == 2) {
                join(side[crossing[0]], side[crossing[1]]);
            } else if (count == 4) {
                // A saddle: the centre's side decides which pairs join.
                const bool centreHigh = (f[0] + f[1] + f[2] + f[3]) / 4 >= level;
                const bool firstHigh = f[0] >= level;
                if (centreHigh == firstHigh) {
                    join(side[0], side[1]);
                    join(side[2], side[3]);
                } else {
                    join(side[0], side[3]);
                    join(side[1], side[2]);
                }
            }
        }
        // Chains: from each end (one link) first, then the closed loops.
        auto walk = [&](int start) {
            std::vector<PointF> line;
            int previous = -1, at = start;
            while (at >= 0 && !links[static_cast<std::size_t>(at)].used) {
                Link& l = links[static_cast<std::size_t>(at)];
                l.used = true;
                line.push_back(l.point);
                int next = -1;
                for (int c = 0; c < l.count; ++c)
                    if (l.other[c] != previous && !links[static_cast<std::size_t>(l.other[c])].used) {
                        next = l.other[c];
                        break;
                    }
                if (next < 0 && l.count == 2 && line.size() > 2 && (l.other[0] == start || l.other[1] == start))
                    line.push_back(links[static_cast<std::size_t>(start)].point);  // a closed loop
                previous = at;
                at = next;
            }
            if (line.size() >= 2)
                out.push_back(std::move(line));
        };
        // The same lines in the same order every time: by their edges.
        order.resize(links.size());
        for (std::size_t n = 0; n < links.size(); ++n)
            order[n] = static_cast<int>(n);
        std::sort(order.begin(), order.end(), [&](int a, int b) {
            return links[static_cast<std::size_t>(a)].id < links[static_cast<std::size_t>(b)].id;
        });
        for (int n : order)
            if (links[static_cast<std::size_t>(n)].count == 1 && !links[static_cast<std::size_t>(n)].used)
                walk(n);
        for (int n : order)
            if (!links[static_cast<std::size_t>(n)].used)
                walk(n);
        for (const Link& l : links)
            slotOf[static_cast<std::size_t>(l.id)] = -1;
    }
}

} // namespace

NetLines flowNet(const FieldFlow& flow, int lines)
{
    NetLines net;
    if (degenerate(flow))
        return net;
    const NetContext context(flow);
    Grid grid;
    grid.nx = static_cast<int>(PictureWidth / NetGridStep) + 1;
    grid.ny = static_cast<int>(PictureHeight / NetGridStep) + 1;
    grid.v.resize(static_cast<std::size_t>(grid.nx) * grid.ny);
    split(grid.ny, [&](int first, int end) {
        for (int j = first; j < end; ++j)
            for (int i = 0; i < grid.nx; ++i)
                grid.v[static_cast<std::size_t>(j) * grid.nx + i] =
                    context.at(plotX(i * NetGridStep), plotY(j * NetGridStep));
    });
    const double step = netStep(flow, lines);
    bool phi = false;
    for (const NetValues& n : grid.v)
        phi = phi || n.hasPhi;
    // The two families are apart: each on a thread of its own where one is to be had.
    if (phi && twoCpus()) {
        std::thread other([&] { contour(context, grid, true, step, net.phi); });
        contour(context, grid, false, step, net.psi);
        other.join();
    } else {
        contour(context, grid, false, step, net.psi);
        if (phi)
            contour(context, grid, true, step, net.phi);
    }
    return net;
}

} // namespace vortan
