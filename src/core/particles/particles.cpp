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
// Steps of one advance; only a particle pressed against the body for a
// whole long tick comes near it.
constexpr int MostSteps = 100000;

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

bool ParticleFlow::inBody(double x, double y) const
{
    switch (body_) {
    case Body::Ellipse: {
        const double xi = x * ch_ - y * sh_, eta = x * sh_ + y * ch_;
        return xi * xi * invA2_ + eta * eta * invB2_ <= 1;
    }
    case Body::Circle:
        return x * x + y * y <= a2_;
    case Body::Sphere:
        return !(x * x + y * y > static_cast<double>(a_) * a_);
    }
    return true;
}

bool ParticleFlow::velocity(double x, double y, double& vx, double& vy) const
{
    vx = vy = 0;
    if (inBody(x, y))
        return false;
    if (body_ == Body::Sphere)
        return stokesVelocity(x, y, a_, StreamSpeed, vx, vy);
    // As the probe: the plot point turned into ellipse axes, the velocity
    // found there turned back into the stream's axes, which are the plot's.
    const double xi = x * ch_ - y * sh_, eta = x * sh_ + y * ch_;
    const double Ux = StreamSpeed * cosA_, Uy = StreamSpeed * sinA_;
    double u, v;
    if (body_ == Body::Circle) {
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
    return true;
}

double ParticleFlow::step(double& x, double& y, double most) const
{
    double k1x, k1y;
    if (!velocity(x, y, k1x, k1y))
        return 0;
    const double speed = std::sqrt(k1x * k1x + k1y * k1y);
    double h = std::min(most, 1.0);
    // Fast flow takes shorter steps; at a stagnation point the speed is 0 and h stays.
    if (speed * h > maxMove_)
        h = maxMove_ / speed;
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

void ParticleFlow::findEntries(const std::vector<Point>& seeds)
{
    // Far enough for a streamline to come round any body the controls allow.
    constexpr double Longest = 1000;
    constexpr double Far = 1500;
    entries_.clear();
    for (const Point& seed : seeds) {
        if (inBody(seed.x, seed.y))
            continue;
        if (inPicture(seed.x, seed.y)) {
            entries_.push_back(seed);
            continue;
        }
        double x = seed.x, y = seed.y;
        for (double t = 0; t < Longest;) {
            const double px = x, py = y;
            const double h = step(x, y, 1);
            if (h == 0 || std::abs(x) > Far || std::abs(y) > Far)
                break;
            t += h;
            if (!inPicture(x, y))
                continue;
            // The crossing within this step, to a hair: the shortest part of it that ends inside.
            double lo = 0, hi = h, ex = x, ey = y;
            for (int k = 0; k < 40; ++k) {
                const double mid = (lo + hi) / 2;
                double qx = px, qy = py;
                if (step(qx, qy, mid) == mid && inPicture(qx, qy)) {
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

void ParticleSystem::restart()
{
    particles_.clear();
    time_ = 0;
    releases_ = 0;
    release();
}

void ParticleSystem::release()
{
    auto add = [this](double x, double y) {
        if (!flow_.inBody(x, y))
            particles_.push_back({x, y, x, y, time_});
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
    ++releases_;
}

void ParticleSystem::advanceAll(double dt)
{
    if (!(dt > 0))
        return;
    std::size_t kept = 0;
    for (Particle& p : particles_) {
        if (flow_.advance(p.x, p.y, dt))
            particles_[kept++] = p;
    }
    particles_.resize(kept);
}

void ParticleSystem::tick(double dt)
{
    if (!(dt > 0))
        return;
    const double end = time_ + dt;
    const double period = kind_ == ParticleKind::Dots ? DotPeriod : TimelinePeriod;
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

void describeParticles(Picture& picture, const ParticleSystem& system, TColor colour)
{
    const std::vector<Particle>& particles = system.particles();
    std::vector<QPointF> centres;
    centres.reserve(particles.size());
    for (const Particle& p : particles)
        centres.emplace_back(OriginX + p.x, OriginY - p.y);
    picture.setPen(colour, 1);
    picture.dots(centres.data(), centres.size());
}

} // namespace vortan
