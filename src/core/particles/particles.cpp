#include "particles/particles.h"

#include "ellipse/kernel.h"
#include "ellipse/plot.h"
#include "ellipse/tracer.h"
#include "sphere/rules.h"
#include "sphere/stokes.h"
#include "surface/numbers.h"

#include <algorithm>
#include <cmath>

namespace vortan {

namespace {

constexpr double HalfWidth = 400, HalfHeight = 300;
constexpr double StreamSpeed = 5;
// A step never moves more than this; thin bodies lower it (see maxMove).
constexpr double LongestMove = 4;
constexpr double ShortestMove = 0.5;
// Halvings of a step that would reach into the body before the particle
// waits for the next tick where it is.
constexpr int Halvings = 30;

bool inPicture(double x, double y) { return x >= -HalfWidth && x <= HalfWidth && y >= -HalfHeight && y <= HalfHeight; }

} // namespace

ParticleFlow ParticleFlow::ellipse(int a, int b, int n, int angleDegrees, double circulation)
{
    EllipsePlotInput input;
    input.a = a;
    input.b = b;
    input.n = n;
    input.angle = angleDegrees;
    input.circulation = circulation;
    const StreamlineSetup s = makeStreamlineSetup(input);

    ParticleFlow f;
    f.body_ = s.circle ? Body::Circle : Body::Ellipse;
    f.a_ = s.a;
    f.b_ = s.b;
    f.cosA_ = s.cosA;
    f.sinA_ = s.sinA;
    f.ch_ = s.ch;
    f.sh_ = s.sh;
    f.c2_ = s.c2;
    f.G_ = s.G;
    f.H_ = s.H;
    f.a2_ = s.a2;
    f.g_ = circulation / (2 * sphere::Pi);
    f.invA2_ = 1 / (static_cast<double>(s.a) * s.a);
    f.invB2_ = 1 / (static_cast<double>(s.b) * s.b);
    // The outline's tightest radius of curvature, b^2 / a: a step no longer
    // than it cannot cut across a thin body's end.
    const double lo = std::min(s.a, s.b), hi = std::max(s.a, s.b);
    f.maxMove_ = std::clamp(lo * lo / hi, ShortestMove, LongestMove);

    std::vector<Point> seeds;
    for (int i = s.firstSeed(); i <= s.lastSeed(); ++i) {
        if (i == s.skipped)
            continue;
        double p, q;
        s.seed(i, p, q);
        // The tracer leaves out seeds outside its square.
        if (!(p > -1000 && p < 1000 && q > -1000 && q < 1000))
            continue;
        double x, y;
        s.toPlot(p, q, x, y);
        seeds.push_back({x, y});
    }
    f.findEntries(seeds);
    return f;
}

ParticleFlow ParticleFlow::sphere(int radius)
{
    ParticleFlow f;
    f.body_ = Body::Sphere;
    f.a_ = f.b_ = radius;
    f.maxMove_ = LongestMove;
    std::vector<Point> seeds;
    for (int i = 0; i < SphereSeedCount; ++i) {
        const double theta = sphere::seedAngle(i);
        const double x = sphere::StartRadius * std::cos(theta), y = sphere::StartRadius * std::sin(theta);
        // As the tracer: the seed on the axis lies on its square's edge and is not traced.
        if (-sphere::TraceHalf < x && x < sphere::TraceHalf && -sphere::TraceHalf < y && y < sphere::TraceHalf)
            seeds.push_back({x, y});
    }
    f.findEntries(seeds);
    return f;
}

ParticleFlow ParticleFlow::field(Velocity velocity, const std::vector<Point>& seeds)
{
    ParticleFlow f;
    f.body_ = Body::Field;
    f.field_ = std::make_shared<const Velocity>(std::move(velocity));
    // No outline to measure a clearance from: half the usual longest move everywhere.
    f.maxMove_ = LongestMove / 2;
    f.findEntries(seeds);
    return f;
}

template <ParticleFlow::Body B>
bool ParticleFlow::inBodyAt(double x, double y) const
{
    if constexpr (B == Body::Field) {
        double u, v;
        return !(*field_)(x, y, u, v);
    } else if constexpr (B == Body::Ellipse) {
        const double xi = x * ch_ - y * sh_, eta = x * sh_ + y * ch_;
        return xi * xi * invA2_ + eta * eta * invB2_ <= 1;
    } else if constexpr (B == Body::Circle) {
        return x * x + y * y <= a2_;
    } else {
        return !(x * x + y * y > static_cast<double>(a_) * a_);
    }
}

template <ParticleFlow::Body B>
void ParticleFlow::fieldAt(double x, double y, double& vx, double& vy) const
{
    if constexpr (B == Body::Sphere) {
        vx = vy = 0;
        stokesVelocity(x, y, a_, StreamSpeed, vx, vy);
    } else if constexpr (B == Body::Field) {
        vx = vy = 0;
        (*field_)(x, y, vx, vy);
    } else {
        // As the probe: the plot point turned into ellipse axes, the velocity
        // found there turned back into the stream's axes, which are the plot's.
        const double xi = x * ch_ - y * sh_, eta = x * sh_ + y * ch_;
        const double Ux = StreamSpeed * cosA_, Uy = StreamSpeed * sinA_;
        double u, v;
        if constexpr (B == Body::Circle) {
            circleVelocity(Ux, Uy, a2_, xi, eta, u, v);
            if (g_ != 0)
                addCircleVortex(g_, xi, eta, u, v);
        } else {
            double qr, qi, F, E, rootW;
            zOverRoot(xi, eta, c2_, qr, qi, F, E, rootW);
            ellipseVelocityFromQ(Ux, Uy, G_, H_, qr, qi, u, v);
            if (g_ != 0)
                addEllipseVortex(g_, F, E, rootW, u, v);
        }
        vx = u * cosA_ + v * sinA_;
        vy = -u * sinA_ + v * cosA_;
    }
}

// No step of this length from (x, y) can reach the body: a thin body's
// short steps are needed only within that of it. The distance to the box
// around the ellipse (in its own axes) is never more than that to the ellipse.
template <ParticleFlow::Body B>
double ParticleFlow::moveLimitAt(double x, double y) const
{
    if (B == Body::Field || !(maxMove_ < LongestMove))
        return maxMove_;
    double clearance;
    if constexpr (B == Body::Ellipse) {
        const double xi = x * ch_ - y * sh_, eta = x * sh_ + y * ch_;
        const double dx = std::max(std::abs(xi) - a_, 0.0), dy = std::max(std::abs(eta) - b_, 0.0);
        clearance = std::sqrt(dx * dx + dy * dy);
    } else {
        clearance = std::sqrt(x * x + y * y) - a_;
    }
    return std::clamp(clearance, maxMove_, LongestMove);
}

double ParticleFlow::moveLimit(double x, double y) const
{
    switch (body_) {
    case Body::Ellipse:
        return moveLimitAt<Body::Ellipse>(x, y);
    case Body::Circle:
        return moveLimitAt<Body::Circle>(x, y);
    case Body::Sphere:
        return moveLimitAt<Body::Sphere>(x, y);
    case Body::Field:
        return maxMove_;
    }
    return maxMove_;
}

bool ParticleFlow::inBody(double x, double y) const
{
    switch (body_) {
    case Body::Ellipse:
        return inBodyAt<Body::Ellipse>(x, y);
    case Body::Circle:
        return inBodyAt<Body::Circle>(x, y);
    case Body::Sphere:
        return inBodyAt<Body::Sphere>(x, y);
    case Body::Field:
        return inBodyAt<Body::Field>(x, y);
    }
    return true;
}

bool ParticleFlow::velocity(double x, double y, double& vx, double& vy) const
{
    vx = vy = 0;
    if (inBody(x, y))
        return false;
    switch (body_) {
    case Body::Ellipse:
        fieldAt<Body::Ellipse>(x, y, vx, vy);
        break;
    case Body::Circle:
        fieldAt<Body::Circle>(x, y, vx, vy);
        break;
    case Body::Sphere:
        fieldAt<Body::Sphere>(x, y, vx, vy);
        break;
    case Body::Field:
        fieldAt<Body::Field>(x, y, vx, vy);
        break;
    }
    return true;
}

double ParticleFlow::step(double& x, double& y, double most, double longest, double farthest) const
{
    double k1x, k1y;
    if (!velocity(x, y, k1x, k1y))
        return 0;
    const double speed = std::sqrt(k1x * k1x + k1y * k1y);
    double h = std::min(most, longest);
    // Fast flow takes shorter steps; at a stagnation point the speed is 0 and h stays.
    if (speed * h > farthest)
        h = farthest / speed;
    for (int tries = 0; tries < Halvings; ++tries, h /= 2) {
        double k2x, k2y, k3x, k3y, k4x, k4y;
        if (!velocity(x + h / 2 * k1x, y + h / 2 * k1y, k2x, k2y))
            continue;
        if (!velocity(x + h / 2 * k2x, y + h / 2 * k2y, k3x, k3y))
            continue;
        if (!velocity(x + h * k3x, y + h * k3y, k4x, k4y))
            continue;
        const double nx = x + h / 6 * (k1x + 2 * k2x + 2 * k3x + k4x);
        const double ny = y + h / 6 * (k1y + 2 * k2y + 2 * k3y + k4y);
        if (inBody(nx, ny))
            continue;
        x = nx;
        y = ny;
        return h;
    }
    return 0;
}

bool ParticleFlow::advance(double& x, double& y, double dt) const
{
    double left = dt;
    for (int k = 0; left > 0 && k < MostSteps; ++k) {
        const double h = step(x, y, left);
        if (h == 0)
            break;
        left -= h;
        if (!inPicture(x, y))
            return false;
    }
    return true;
}

// Lanes of particles stepped side by side: the steps of one particle wait on
// each other (square roots and divisions), those of several do not.
constexpr std::size_t Lanes = 16;

template <ParticleFlow::Body B>
long long ParticleFlow::advanceBlock(Particle* particles, std::size_t count, double dt, bool* alive) const
{
    long long taken = 0;
    double x[Lanes], y[Lanes], left[Lanes], h[Lanes];
    double k1x[Lanes], k1y[Lanes], k2x[Lanes], k2y[Lanes], k3x[Lanes], k3y[Lanes], k4x[Lanes], k4y[Lanes];
    bool bad[Lanes];
    std::size_t which[Lanes];
    int steps[Lanes];
    std::size_t m = count;
    for (std::size_t i = 0; i < m; ++i) {
        x[i] = particles[i].x;
        y[i] = particles[i].y;
        left[i] = dt;
        which[i] = i;
        steps[i] = 0;
        alive[i] = true;
    }
    // A stage that would lie in the body is looked at from the particle's
    // own place instead, where the field is defined; step then takes it.
    auto stage = [&](const double* kx, const double* ky, double f, double* ox, double* oy) {
        for (std::size_t i = 0; i < m; ++i) {
            // h * 0.5 is h / 2 exactly: the same stage points as step's.
            const double px = x[i] + h[i] * f * kx[i], py = y[i] + h[i] * f * ky[i];
            const bool in = inBodyAt<B>(px, py);
            bad[i] = bad[i] || in;
            fieldAt<B>(in ? x[i] : px, in ? y[i] : py, ox[i], oy[i]);
        }
    };
    while (m > 0) {
        for (std::size_t i = 0; i < m; ++i) {
            fieldAt<B>(x[i], y[i], k1x[i], k1y[i]);
            const double speed = std::sqrt(k1x[i] * k1x[i] + k1y[i] * k1y[i]);
            double hi = std::min(left[i], 1.0);
            const double farthest = moveLimitAt<B>(x[i], y[i]);
            if (speed * hi > farthest)
                hi = farthest / speed;
            h[i] = hi;
            bad[i] = false;
        }
        stage(k1x, k1y, 0.5, k2x, k2y);
        stage(k2x, k2y, 0.5, k3x, k3y);
        stage(k3x, k3y, 1, k4x, k4y);
        std::size_t kept = 0;
        for (std::size_t i = 0; i < m; ++i) {
            double nx = x[i] + h[i] / 6 * (k1x[i] + 2 * k2x[i] + 2 * k3x[i] + k4x[i]);
            double ny = y[i] + h[i] / 6 * (k1y[i] + 2 * k2y[i] + 2 * k3y[i] + k4y[i]);
            double hi = h[i];
            if (bad[i] || inBodyAt<B>(nx, ny)) {
                // The rare step near the body: halved as advance halves it.
                nx = x[i];
                ny = y[i];
                hi = step(nx, ny, left[i]);
            }
            ++taken;
            bool done = hi == 0 || ++steps[i] >= MostSteps;
            x[i] = nx;
            y[i] = ny;
            left[i] -= hi;
            if (!inPicture(nx, ny)) {
                alive[which[i]] = false;
                done = true;
            }
            done = done || !(left[i] > 0);
            Particle& p = particles[which[i]];
            p.x = nx;
            p.y = ny;
            if (done)
                continue;
            x[kept] = x[i];
            y[kept] = y[i];
            left[kept] = left[i];
            which[kept] = which[i];
            steps[kept] = steps[i];
            ++kept;
        }
        m = kept;
    }
    return taken;
}

long long ParticleFlow::advanceMany(std::vector<Particle>& particles, double dt) const
{
    long long taken = 0;
    std::size_t kept = 0;
    for (std::size_t first = 0; first < particles.size(); first += Lanes) {
        const std::size_t n = std::min(Lanes, particles.size() - first);
        bool alive[Lanes];
        switch (body_) {
        case Body::Ellipse:
            taken += advanceBlock<Body::Ellipse>(particles.data() + first, n, dt, alive);
            break;
        case Body::Circle:
            taken += advanceBlock<Body::Circle>(particles.data() + first, n, dt, alive);
            break;
        case Body::Sphere:
            taken += advanceBlock<Body::Sphere>(particles.data() + first, n, dt, alive);
            break;
        case Body::Field:
            taken += advanceBlock<Body::Field>(particles.data() + first, n, dt, alive);
            break;
        }
        for (std::size_t i = 0; i < n; ++i)
            if (alive[i])
                particles[kept++] = particles[first + i];
    }
    particles.resize(kept);
    return taken;
}

void ParticleFlow::findEntries(const std::vector<Point>& seeds)
{
    // Far enough for a streamline to come round any body the controls allow.
    constexpr double Longest = 1000;
    constexpr double Far = 1500;
    // Streamlines come in from the tracer's square, up to 600 units away:
    // longer steps than a particle's on screen, as accurate where the flow is smooth.
    constexpr double StepTime = 4, StepMove = 16;
    constexpr int MostEntrySteps = 5000;
    entries_.clear();
    for (const Point& seed : seeds) {
        if (inBody(seed.x, seed.y))
            continue;
        if (inPicture(seed.x, seed.y)) {
            entries_.push_back(seed);
            continue;
        }
        double x = seed.x, y = seed.y;
        // A streamline that circles the body (strong circulation) would take
        // tiny steps for the whole time: one not in after this many never comes.
        int steps = 0;
        for (double t = 0; t < Longest && steps < MostEntrySteps; ++steps) {
            const double px = x, py = y;
            const double h = step(x, y, StepTime, StepTime, StepMove);
            if (h == 0 || std::abs(x) > Far || std::abs(y) > Far)
                break;
            t += h;
            if (!inPicture(x, y))
                continue;
            // The crossing within this step, to a hair: the shortest part of it that ends inside.
            double lo = 0, hi = h, ex = x, ey = y;
            for (int k = 0; k < 36; ++k) {
                const double mid = (lo + hi) / 2;
                double qx = px, qy = py;
                if (step(qx, qy, mid, StepTime, StepMove) == mid && inPicture(qx, qy)) {
                    hi = mid;
                    ex = qx;
                    ey = qy;
                } else {
                    lo = mid;
                }
            }
            entries_.push_back({ex, ey});
            break;
        }
    }
}

// ---- the system ----

void ParticleSystem::reset(const ParticleFlow& flow, ParticleKind kind)
{
    flow_ = flow;
    kind_ = kind;
    restart();
}

void ParticleSystem::changeFlow(const ParticleFlow& flow)
{
    flow_ = flow;
    std::vector<Particle> kept;
    kept.reserve(particles_.size());
    for (const Particle& p : particles_)
        if (!flow_.inBody(p.x, p.y))
            kept.push_back(p);
    particles_.swap(kept);
}

void ParticleSystem::restart()
{
    particles_.clear();
    time_ = 0;
    releases_ = 0;
    steps_ = 0;
    release();
}

std::vector<ParticleFlow::Point> ParticleSystem::releasePoints() const
{
    std::vector<ParticleFlow::Point> points;
    auto add = [&](double x, double y) {
        if (!flow_.inBody(x, y))
            points.push_back({x, y});
    };
    if (kind_ == ParticleKind::Dots) {
        for (const ParticleFlow::Point& p : flow_.streamlineEntries())
            add(p.x, p.y);
    } else {
        const double top = 280, spacing = 2 * top / (TimelineCount - 1);
        // From the top down, so that a timeline reads in order.
        for (int k = 0; k < TimelineCount; ++k)
            add(TimelineX, top - k * spacing);
    }
    return points;
}

void ParticleSystem::release()
{
    for (const ParticleFlow::Point& p : releasePoints())
        particles_.push_back({p.x, p.y, p.x, p.y, time_});
    ++releases_;
}

void ParticleSystem::advanceAll(std::vector<Particle>& particles, double dt)
{
    if (dt > 0)
        steps_ += flow_.advanceMany(particles, dt);
}

void ParticleSystem::advanceAll(double dt) { advanceAll(particles_, dt); }

void ParticleSystem::tick(double dt)
{
    if (!(dt > 0))
        return;
    const double end = time_ + dt;
    const double period = kind_ == ParticleKind::Dots ? DotPeriod : TimelinePeriod;
    long long count = 0;  // releases within this tick
    while (static_cast<double>(releases_ + count) * period <= end)
        ++count;
    if (count > 1) {
        tickAcrossReleases(end, count);
        return;
    }
    for (;;) {
        const double next = static_cast<double>(releases_) * period;
        if (next > end)
            break;
        advanceAll(next - time_);
        time_ = next;
        release();
    }
    advanceAll(end - time_);
    time_ = end;
}

// A long tick releases many times. The flow is steady, and every particle
// released within the tick is moved in the same pieces (whole periods, then
// what is left of the tick), so those from one point differ only in how many
// periods they have had: one particle from each point is followed period by
// period, and each release takes its place from there. The particles land
// exactly where moving them all, period by period, would put them, for far
// fewer steps.
void ParticleSystem::tickAcrossReleases(double end, long long count)
{
    const double period = kind_ == ParticleKind::Dots ? DotPeriod : TimelinePeriod;
    const double first = static_cast<double>(releases_) * period;
    const double last = static_cast<double>(releases_ + count - 1) * period;
    // Those already there: to the first release, then every period.
    advanceAll(first - time_);
    for (long long k = 1; k < count; ++k)
        advanceAll(static_cast<double>(releases_ + k) * period - static_cast<double>(releases_ + k - 1) * period);

    // One particle from each point, `born` holding the point's number; after
    // m periods it is where the particles released m periods before the last
    // release are, and those from points whose particle has left are gone.
    const std::vector<ParticleFlow::Point> points = releasePoints();
    std::vector<Particle> followed;
    followed.reserve(points.size());
    for (std::size_t e = 0; e < points.size(); ++e)
        followed.push_back({points[e].x, points[e].y, points[e].x, points[e].y, static_cast<double>(e)});
    std::vector<std::vector<Particle>> after{followed};
    for (long long m = 1; m < count && !followed.empty(); ++m) {
        advanceAll(followed, period);
        after.push_back(followed);
    }
    for (long long j = 0; j < count; ++j) {
        const std::size_t m = static_cast<std::size_t>(count - 1 - j);
        if (m >= after.size())
            continue;
        const double born = static_cast<double>(releases_ + j) * period;
        for (Particle p : after[m]) {
            const ParticleFlow::Point& from = points[static_cast<std::size_t>(p.born)];
            p.x0 = from.x;
            p.y0 = from.y;
            p.born = born;
            particles_.push_back(p);
        }
    }
    releases_ += count;
    time_ = last;
    advanceAll(end - time_);
    time_ = end;
}

void describeParticles(Picture& picture, const ParticleSystem& system, TColor colour,
                       const std::vector<Rect>& labels)
{
    const std::vector<Particle>& particles = system.particles();
    std::vector<PointF> centres;
    centres.reserve(particles.size());
    // A dot reaches half its diameter and the pixel its centre lies in.
    constexpr double Reach = DotDiameter / 2 + 1;
    for (const Particle& p : particles) {
        const double X = OriginX + p.x, Y = OriginY - p.y;
        const bool under = std::any_of(labels.begin(), labels.end(), [&](const Rect& box) {
            return X + Reach > box.left() && X - Reach < box.right() + 1 && Y + Reach > box.top() &&
                   Y - Reach < box.bottom() + 1;
        });
        if (!under)
            centres.emplace_back(X, Y);
    }
    picture.setPen(colour, 1);
    picture.dots(centres.data(), centres.size());
}

} // namespace vortan
