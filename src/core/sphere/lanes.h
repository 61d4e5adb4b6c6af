#pragma once
// All streamlines past the sphere traced together, one vector lane per line.
// The steps of one line wait on each other (a division and a sine each), so
// a line alone keeps the processor idle; 32 side by side keep it busy.

#include "sphere/stokes.h"

#include <memory>
#include <vector>

namespace vortan {

class SphereLanes {
public:
    SphereLanes();
    ~SphereLanes();
    SphereLanes(const SphereLanes&) = delete;
    SphereLanes& operator=(const SphereLanes&) = delete;

    // Traces every seed for R the given way and appends the segments in seed
    // order, exactly those of traceSphereStreamline seed after seed. `lines`,
    // when given, receives SphereSeedCount results. Scalar is that tracer;
    // Auto (or a unit the processor lacks) takes AVX-512, else AVX2, else
    // Scalar, as the baseline lanes are slower than one line at a time.
    // The lane and segment buffers are kept for the next call. With
    // `culling` a line that cannot enter the picture is not traced, and one
    // stops once it has left the picture for good: the same segments, fewer
    // steps (and other ends in `lines`).
    void trace(int radius, std::vector<Segment>& segments, SphereStreamline* lines = nullptr,
               SphereTracing how = SphereTracing::Auto, bool culling = false);

private:
    struct Buffers;
    std::unique_ptr<Buffers> b_;
};

} // namespace vortan
