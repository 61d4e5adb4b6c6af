// Stokes flow past a sphere: streamlines, surface pressure, probe.
#include "sphere/stokes.h"
#include "surface/painters.h"

#include "sphere/lanes.h"
#include "sphere/rules.h"
#include "sphere/sincos.h"
#include "surface/drawing.h"
#include "surface/numbers.h"

#include "common/translate.h"

#include <array>
#include <cmath>
#include <memory>
#include <mutex>

namespace vortan {

namespace {

using sphere::DrawHalfX;
using sphere::DrawHalfY;
using sphere::Pi;
using sphere::SmallStep;
using sphere::StartRadius;
using sphere::TraceHalf;

// Whether a width-2 segment between these pixels can touch the picture:
// its stamps cover [min - 1, max] in each direction.
bool offPicture(int X0, int Y0, int X1, int Y1)
{
    return (X0 < 0 && X1 < 0) || (X0 > Canvas::Width && X1 > Canvas::Width) || (Y0 < 0 && Y1 < 0)
        || (Y0 > Canvas::Height && Y1 > Canvas::Height);
}

// One streamline in explicit unit-time steps of (r, theta), speed 1.
class Tracer {
public:
    Tracer(int radius, int seed)
        : R_(radius), theta_(sphere::seedAngle(seed)), r_(StartRadius)
    {
        sinCos(theta_, s_, c_);
        x_ = r_ * c_;
        y_ = r_ * s_;
        running_ = -TraceHalf < x_ && x_ < TraceHalf && -TraceHalf < y_ && y_ < TraceHalf;
    }

    bool running() const { return running_; }

    void step(std::vector<Segment>* segments)
    {
        const double q = R_ / r_;
        const double q3 = q * q * q;
        const double dr = c_ * (1 - 1.5 * q + 0.5 * q3);
        const double dth = -s_ * (1 - 0.75 * q - 0.25 * q3) / r_;
        r_ += dr;
        theta_ += dth;
        sinCos(theta_, s_, c_);
        const double nx = r_ * c_, ny = r_ * s_;
        ++line_.steps;
        if (segments && -DrawHalfX < nx && nx < DrawHalfX && -DrawHalfY < ny && ny < DrawHalfY) {
            const int X0 = truncPixelX(x_), Y0 = truncPixelY(y_);
            const int X1 = truncPixelX(nx), Y1 = truncPixelY(ny);
            if ((X0 != X1 || Y0 != Y1) && !offPicture(X0, Y0, X1, Y1))
                segments->push_back({static_cast<std::int16_t>(X0), static_cast<std::int16_t>(Y0),
                                     static_cast<std::int16_t>(X1), static_cast<std::int16_t>(Y1)});
        }
        x_ = nx;
        y_ = ny;
        running_ = -TraceHalf < x_ && x_ < TraceHalf && -TraceHalf < y_ && y_ < TraceHalf;
        if (dr * dr + dth * dth < SmallStep) {
            line_.endedBySmallStep = true;
            running_ = false;
        }
    }

    double x() const { return x_; }
    double y() const { return y_; }
    SphereStreamline result() const
    {
        SphereStreamline out = line_;
        out.endX = x_;
        out.endY = y_;
        return out;
    }

private:
    double R_, theta_, r_, c_ = 0, s_ = 0, x_ = 0, y_ = 0;
    bool running_ = false;
    SphereStreamline line_;
};

} // namespace

SphereStreamline traceSphereStreamline(int radius, int seed, std::vector<Segment>* segments,
                                       std::vector<double>* path)
{
    Tracer t(radius, seed);
    if (path) {
        path->push_back(t.x());
        path->push_back(t.y());
    }
    while (t.running()) {
        t.step(segments);
        if (path) {
            path->push_back(t.x());
            path->push_back(t.y());
        }
    }
    return t.result();
}

namespace {

// The last few radii: the window redraws the same R for every slider.
struct KeptRadii {
    struct Entry {
        int radius = 0;
        unsigned lastUse = 0;
        std::shared_ptr<const std::vector<Segment>> segments;
        std::shared_ptr<const Polylines> smooth;  // traced when first asked for
    };
    std::mutex mutex;
    std::array<Entry, 4> entries;
    unsigned clock = 0;
    SphereTracing how = SphereTracing::Auto;
    SphereLanes lanes;
};

KeptRadii& keptRadii()
{
    static KeptRadii kept;
    return kept;
}

} // namespace

std::shared_ptr<const std::vector<Segment>> sphereStreamlineSegments(int radius)
{
    KeptRadii& kept = keptRadii();
    std::lock_guard<std::mutex> lock(kept.mutex);
    ++kept.clock;
    KeptRadii::Entry* victim = &kept.entries[0];
    for (KeptRadii::Entry& e : kept.entries) {
        if (e.segments && e.radius == radius) {
            e.lastUse = kept.clock;
            return e.segments;
        }
        if (e.lastUse < victim->lastUse)
            victim = &e;
    }
    auto traced = std::make_shared<std::vector<Segment>>();
    kept.lanes.trace(radius, *traced, nullptr, kept.how, true);
    traced->shrink_to_fit();
    *victim = {radius, kept.clock, std::move(traced), nullptr};
    return victim->segments;
}

std::shared_ptr<const Polylines> sphereStreamlinePolylines(int radius)
{
    KeptRadii& kept = keptRadii();
    {
        std::lock_guard<std::mutex> lock(kept.mutex);
        for (KeptRadii::Entry& e : kept.entries)
            if (e.smooth && e.radius == radius)
                return e.smooth;
    }
    // The one-line tracer's points are the lanes' to the last bit. A step is
    // drawn where its new point lies in the drawing window; the classic pixels
    // are truncated, so the line runs half a pixel up and left of the points.
    auto lines = std::make_shared<Polylines>();
    std::vector<double> path;
    for (int seed = 0; seed < SphereSeedCount; ++seed) {
        path.clear();
        traceSphereStreamline(radius, seed, nullptr, &path);
        bool open = false;
        for (std::size_t k = 2; k + 1 < path.size(); k += 2) {
            const double x = path[k], y = path[k + 1];
            if (!(-DrawHalfX < x && x < DrawHalfX && -DrawHalfY < y && y < DrawHalfY)) {
                open = false;
                continue;
            }
            if (!open) {
                lines->begin();
                lines->add(OriginX + path[k - 2] - 0.5, OriginY - path[k - 1] - 0.5);
                open = true;
            }
            lines->add(OriginX + x - 0.5, OriginY - y - 0.5);
        }
    }
    lines->thin(ThinningTolerance);
    sphereStreamlineSegments(radius);  // makes sure the radius has its entry
    std::lock_guard<std::mutex> lock(kept.mutex);
    for (KeptRadii::Entry& e : kept.entries)
        if (e.radius == radius && e.segments)
            e.smooth = lines;
    return lines;
}

void setSphereTracing(SphereTracing how)
{
    KeptRadii& kept = keptRadii();
    std::lock_guard<std::mutex> lock(kept.mutex);
    kept.how = how;
    kept.entries = {};
}

int sphereViscosityFactor(int fluid)
{
    static constexpr int factor[] = {1, 6, 9, 10};
    return factor[fluid < 1 ? 0 : fluid > 4 ? 3 : fluid - 1];
}

double spherePressureBar(const SphereInput& in, double phi)
{
    const double c = sphereViscosityFactor(in.fluid);
    return 7 * (in.p0 - std::cos(phi) * (1.5 * c * in.speed) / in.radius);
}

void drawSphere(Canvas& canvas, const SphereInput& in)
{
    Picture picture;
    describeSphere(picture, in, false);
    paintClassic(picture, canvas);
}

void describeSphere(Picture& picture, const SphereInput& in, bool smooth)
{
    struct Kept {
        std::shared_ptr<const std::vector<Segment>> segments;
        std::shared_ptr<const Polylines> smooth;
    };
    const int R = in.radius;
    // Traced before any pixel is touched: the wide stores of the clear and of
    // the painter slow the processor's scalar work that follows them.
    auto lines = sphereStreamlineSegments(R);
    auto polylines = smooth ? sphereStreamlinePolylines(R) : nullptr;
    clearPlot(picture);

    picture.setPen(clBlue, 2);
    picture.ellipse(OriginX - R, OriginY - R, OriginX + R, OriginY + R);
    picture.setPixel(OriginX, OriginY, clBlack);

    picture.setPen(clBlack, 2);
    const Segment* data = lines->data();
    const std::size_t count = lines->size();
    const Polylines* through = polylines.get();
    // The picture keeps both alive, should the radius leave the kept ones.
    picture.segments(data, count, through, std::make_shared<const Kept>(Kept{std::move(lines), std::move(polylines)}));

    // 91 bars every 4 degrees; the first and last fall on the same place.
    picture.setPen(clBlack, 1);
    for (int i = 0; i <= 180; i += 2) {
        const double phi = i * Pi / 90;
        const double p = spherePressureBar(in, phi);
        if (p > 0)
            picture.setPen(clRed, 1);
        else if (p < 0)
            picture.setPen(clGreen, 1);
        const double c = std::cos(phi), s = std::sin(phi);
        picture.moveTo(truncatedVertex(OriginX + R * c, OriginY - R * s));
        picture.lineTo(truncatedVertex(OriginX + (R + p) * c, OriginY - (R + p) * s));
    }

    drawFooter(picture, 730,
               {{5, translate("Picture", "Streamlines and pressure distribution of a viscous fluid past a sphere")}});
}

bool sphereProbe(Canvas& canvas, int X, int Y, int radius, double* vxOut, double* vyOut)
{
    Picture arrow;
    return sphereProbe(canvas, arrow, X, Y, radius, vxOut, vyOut);
}

bool sphereProbe(Canvas& canvas, Picture& picture, int X, int Y, int radius, double* vxOut, double* vyOut)
{
    if (canvas.pixel(X, Y) != clBlack)
        return false;
    double vx = 0, vy = 0;
    // Nothing at the centre mark or inside the sphere: the flow is not there.
    if (!stokesVelocity(plotX(X), plotY(Y), radius, 5.0, vx, vy))
        return false;
    const std::size_t from = picture.size();
    drawVelocityArrow(picture, X, Y, vx, vy, 20);
    paintClassic(picture, canvas, from);
    if (vxOut)
        *vxOut = vx;
    if (vyOut)
        *vyOut = vy;
    return true;
}

} // namespace vortan
