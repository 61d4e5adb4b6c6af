#pragma once
// Particles carried by the steady flows (the ellipse with its circulation,
// the sphere), so that the speed along the streamlines can be seen: dots
// released where the streamlines enter the picture, or timelines.
//
// Time is the flow's own: far from the body the stream moves 5 plot units
// per unit. Positions are plot coordinates (origin at the picture's centre,
// y up); the picture is |x| <= 400, |y| <= 300.

#include "surface/canvas.h"
#include "surface/picture.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

namespace vortan {

struct Particle {
    double x, y;    // where it is
    double x0, y0;  // where it was released
    double born;    // flow time of its release
};

// The velocity the particles move with, in plot axes, stream speed 5 along +x.
class ParticleFlow {
public:
    // The ellipse plot's flow: semi-axes a, b (1..500, 1..400), n streamlines
    // (their seeds are where dots are released), angle of attack in degrees,
    // circulation Gamma in the plot's units.
    static ParticleFlow ellipse(int a, int b, int n, int angleDegrees, double circulation = 0);
    // Stokes flow past the sphere of radius R (plot units), as its picture has it.
    static ParticleFlow sphere(int radius);
    // Any other flow given by its velocity at a plot point (plot axes, stream
    // speed 5; false inside the body), with its streamlines' seeds.
    struct Point;
    using Velocity = std::function<bool(double x, double y, double& vx, double& vy)>;
    static ParticleFlow field(Velocity velocity, const std::vector<Point>& seeds);

    // Inside the body or on its outline: the field there is not the flow's.
    bool inBody(double x, double y) const;
    // The velocity at a point outside the body; false (and 0) in it.
    bool velocity(double x, double y, double& vx, double& vy) const;
    // Moves a particle by dt of flow time in fourth-order Runge-Kutta steps
    // of at most 1 unit and of at most maxMove() plot units each; a step
    // that would reach into the body is taken again at half its length.
    // False when the particle has left the picture (it is then where it left).
    bool advance(double& x, double& y, double dt) const;
    // Moves many particles by dt, exactly as advance moves each, but side by
    // side, so that their independent steps overlap; those that leave the
    // picture are dropped, the others keep their order. Returns the steps taken.
    long long advanceMany(std::vector<Particle>& particles, double dt) const;
    // A particle takes at most this many steps in one advance, whatever dt:
    // one caught where the steps are tiny waits for the next.
    static constexpr int MostSteps = 20000;
    // The longest move of one step beside the body: short enough that no
    // step crosses its thinnest part. Steps that start farther from the body
    // than the usual longest move (4 units) take that.
    double maxMove() const { return maxMove_; }

    // Where each streamline of the flow's picture enters the picture: its
    // seed where that lies inside, else the point where the streamline
    // crosses the picture's edge. Streamlines that never enter have none.
    struct Point {
        double x, y;
    };
    const std::vector<Point>& streamlineEntries() const { return entries_; }

private:
    enum class Body { Ellipse, Circle, Sphere, Field };
    // One step from (x, y) of at most `most` units; the time it took, 0 where
    // no step short of the body could be found (the particle stays).
    double step(double& x, double& y, double most) const { return step(x, y, most, 1, moveLimit(x, y)); }
    // The longest move of a step from (x, y): maxMove() near a thin body,
    // longer where the body is farther than that.
    double moveLimit(double x, double y) const;
    template <Body B>
    double moveLimitAt(double x, double y) const;
    // The same with other limits to the step's time and move.
    double step(double& x, double& y, double most, double longest, double farthest) const;
    // The field where the caller knows it is defined (outside the body, or
    // the particle's own place), for each kind of body.
    template <Body B>
    void fieldAt(double x, double y, double& vx, double& vy) const;
    template <Body B>
    bool inBodyAt(double x, double y) const;
    template <Body B>
    long long advanceBlock(Particle* particles, std::size_t count, double dt, bool* alive) const;
    void findEntries(const std::vector<Point>& seeds);

    Body body_ = Body::Ellipse;
    int a_ = 200, b_ = 100;
    double cosA_ = 1, sinA_ = 0;  // the stream's direction in ellipse axes
    double ch_ = 1, sh_ = 0;      // the same normalised: the plot's turn
    double c2_ = 0, G_ = 0, H_ = 0, a2_ = 0;
    double g_ = 0;                // Gamma / (2 pi)
    double invA2_ = 0, invB2_ = 0;
    double maxMove_ = 4;
    std::shared_ptr<const Velocity> field_;
    std::vector<Point> entries_;
};

enum class ParticleKind { Dots, Timelines };

// Releases: dots every 10 units at every streamline entry; timelines of 41
// particles at x = -380, y = -280..280 every 40 units; both from time 0.
constexpr double DotPeriod = 10;
constexpr double TimelinePeriod = 40;
constexpr double TimelineX = -380;
constexpr int TimelineCount = 41;
// Flow time per second of the window's clock at speed x1: a particle far
// from the body crosses the 800 units of the picture in 4 s.
constexpr double FlowTimePerSecond = 40;

class ParticleSystem {
public:
    ParticleSystem() = default;
    ParticleSystem(const ParticleFlow& flow, ParticleKind kind) { reset(flow, kind); }

    // A new flow or kind: starts again at time 0.
    void reset(const ParticleFlow& flow, ParticleKind kind);
    // Time 0, the first release only.
    void restart();
    // The flow changed under the particles (a control moved): they keep
    // their places and their time and go on in the new flow; those the new
    // body covers are gone, and releases come from its streamlines.
    void changeFlow(const ParticleFlow& flow);
    // Advances by dt of flow time (nothing for dt <= 0), releasing on the way;
    // particles that leave the picture are gone.
    void tick(double dt);

    double time() const { return time_; }
    ParticleKind kind() const { return kind_; }
    const ParticleFlow& flow() const { return flow_; }
    // In release order.
    const std::vector<Particle>& particles() const { return particles_; }
    // The particles' steps since the last reset or restart: the work done.
    long long steps() const { return steps_; }

private:
    std::vector<ParticleFlow::Point> releasePoints() const;
    void release();
    void advanceAll(double dt);
    void advanceAll(std::vector<Particle>& particles, double dt);
    void tickAcrossReleases(double end, long long count);

    ParticleFlow flow_ = ParticleFlow::ellipse(200, 100, 16, 0);
    ParticleKind kind_ = ParticleKind::Dots;
    double time_ = 0;
    long long releases_ = 0;  // releases so far; the next one is at releases_ * period
    long long steps_ = 0;
    std::vector<Particle> particles_;
};

// Blue: it stands out on the ellipse's red streamlines and the sphere's black ones.
constexpr TColor ParticleColour = clBlue;

// The particles as dots over a picture, in one colour: the window keeps
// them in a picture of their own, so that a saved picture has none. Dots
// that would touch one of `labels` (the picture's footer) pass under it.
void describeParticles(Picture& picture, const ParticleSystem& system, TColor colour,
                       const std::vector<Rect>& labels = {});

} // namespace vortan
