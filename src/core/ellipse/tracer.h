#pragma once
// Streamline tracing for the ellipse plot. The streamlines are traced apart
// from drawing: many at once in struct-of-arrays lanes, on both cores, into
// segment buffers that the canvas then draws in one go.

#include "surface/canvas.h"
#include "surface/picture.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace vortan {

class HelperThread;

struct EllipsePlotInput;

// What a drawing derives from its inputs before it traces anything.
struct StreamlineSetup {
    int a = 200, b = 100, n = 16, angle = 0;
    bool circle = false;      // a == b: the circle's own flow, traced in plot axes
    double alpha = 0;         // radians, degrees / 57.3
    double cosA = 1, sinA = 0;
    double ch = 1, sh = 0;    // cos and sin normalised, for turning into plot axes
    int d = 35;               // seed spacing
    int skipped = 0;          // index of the seed that is left out
    double c2 = 0, G = 0, H = 0;  // ellipse flow (a != b)
    double a2 = 0;                // circle flow (a == b)
    double circulation = 0;       // Gamma of the plot's stream (speed 5)
    double g = 0;                 // the tracer's vortex: Gamma / (2 pi) of its unit stream

    int firstSeed() const { return 1 - 2 * n; }
    int lastSeed() const { return 2 * n; }
    // Start of seed i in the tracing frame: ellipse axes, or plot axes for a circle.
    void seed(int i, double& p, double& q) const;
    // Plot point of a point of the tracing frame.
    void toPlot(double p, double q, double& x, double& y) const
    {
        if (circle) {
            x = p;
            y = q;
        } else {
            x = p * ch + q * sh;
            y = -p * sh + q * ch;
        }
    }
    // Half side of the square in which the old point of a step must lie for it to be drawn.
    double drawLimit() const { return circle ? 500 : 700; }
};

StreamlineSetup makeStreamlineSetup(const EllipsePlotInput& input);

// The stream function of the tracer's flow (unit stream, vortex g) at a point
// of the tracing frame: constant along every exact streamline, and it grows
// to the left of the stream (u = d psi / dq, v = -d psi / dp).
double streamFunction(const StreamlineSetup& setup, double p, double q);

// Which streamlines can be seen, decided from the stream function. Q is a
// rectangle of the plot axes around the picture and the body, outside of
// which the field is near the stream: the flow goes on downstream there
// (so a line past Q's right edge never comes back), and the Euler steps'
// drift of the stream function stays below `drift`. A line starting outside
// Q whose stream function lies drift or more beyond every value in Q never
// enters it, nor the picture.
struct StreamlineCulling {
    bool active = false;
    double halfX = 0, halfY = 0;    // Q = [-halfX, halfX] x [-halfY, halfY]
    double psiLow = 0, psiHigh = 0; // the stream function's values in Q, widened by the drift
    double stopX = 1e300;           // a line whose point lies beyond this has left for good
    bool canBeSeen(const StreamlineSetup& setup, double p, double q) const;
};
StreamlineCulling makeStreamlineCulling(const StreamlineSetup& setup);

// A streamline that has not ended after this many steps is cut off; no
// input the controls allow comes near it.
constexpr int MaxStreamlineSteps = 1000000;

class StreamlineTracer {
public:
    // Which vector unit the step loop uses; Auto takes the widest the CPU has.
    enum class Isa { Auto, Baseline, Avx2, Avx512 };
    static bool supported(Isa isa);

    StreamlineTracer();
    ~StreamlineTracer();
    StreamlineTracer(const StreamlineTracer&) = delete;
    StreamlineTracer& operator=(const StreamlineTracer&) = delete;

    void setIsa(Isa isa) { isa_ = isa; }
    // Off: everything on the calling thread.
    void setThreaded(bool on) { threaded_ = on; }
    // On: traces also keep the real points of the drawn steps, for the
    // smooth painter. Off (the classic picture alone), the step loop is untouched.
    void setRecording(bool on) { recording_ = on; }
    // On (the default): lines that cannot be seen are not traced, and a line
    // stops once it has left the picture for good; the picture is the same
    // to the pixel. Off: every line to its end, as the step counts tell.
    void setCulling(bool on) { culling_ = on; }

    // Traces every streamline of the setup; the result lasts until the next call.
    void trace(const StreamlineSetup& setup);
    // Draws the traced segments with the canvas's current pen, of width 1
    // or 2: the trace keeps no step whose segment lies off the picture, nor
    // one whose two ends round to the same pixel.
    void draw(Canvas& canvas) const;
    // The same streamlines in the picture with the canvas's current pen.
    void describe(Picture& picture) const;
    // The drawn streamlines through their traced points (empty unless recording).
    const Polylines& polylines() const { return polylines_; }

    long long steps() const { return steps_; }
    // Steps of seed i (0 for a seed not traced), i from firstSeed() on.
    int stepsOfSeed(int i) const { return stepsBySeed_[i - firstSeed_]; }
    // Segments kept for drawing.
    std::size_t segmentCount() const;

private:
    struct Job;
    struct Recorder;
    struct RecordedPoint {
        int slot;
        bool starts;
        float X, Y;
    };
    void run(Job& job, int part);
    void collectPolylines(const StreamlineSetup& setup);

    Isa isa_ = Isa::Auto;
    bool threaded_ = true;
    bool recording_ = false;
    bool culling_ = true;
    // The last culling bounds, with what they were made for.
    StreamlineCulling cull_;
    struct CullKey {
        int a = -1, b = -1, angle = 0;
        double g = 0;
    } cullKey_;
    bool recorded_ = false;  // the last trace kept its points
    std::unique_ptr<Recorder> recorders_[2];
    Polylines polylines_;
    Polylines secondHalf_;  // the later lines, thinned on the helper
    std::vector<std::size_t> seedStarts_;  // kept between drawings, as are the buffers below
    std::vector<Segment> buffers_[2];
    std::size_t used_[2] = {0, 0};
    // Segments whose far end does not fit a Segment (never seen in practice).
    std::vector<int> wide_[2];
    std::vector<int> stepsBySeed_;
    int firstSeed_ = 0;
    long long steps_ = 0;
    std::vector<RecordedPoint> bySeed_;
    std::unique_ptr<Job> job_;  // kept, with its seed lists, from one drawing to the next
    std::unique_ptr<HelperThread> helper_;
};

} // namespace vortan
