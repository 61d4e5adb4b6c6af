// The sphere's culled lane trace against the full one at every radius the
// controls allow, on every vector unit of this processor: the same
// segments, byte for byte, in the same order. Run in the optimised build
// only, with the other sweeps.

#include "sphere/lanes.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace vortan {
namespace {

TEST(SphereCullingSweep, CulledLanesDrawWhatTheFullOnesDraw)
{
    SphereLanes full, culled;
    for (SphereTracing how : {SphereTracing::Baseline, SphereTracing::Avx2, SphereTracing::Avx512}) {
        if (!sphereTracingSupported(how))
            continue;
        long long fullSteps = 0, culledSteps = 0;
        for (int R = 50; R <= 200; ++R) {
            std::vector<Segment> expected, got;
            SphereStreamline a[SphereSeedCount], b[SphereSeedCount];
            full.trace(R, expected, a, how, false);
            culled.trace(R, got, b, how, true);
            ASSERT_EQ(got.size(), expected.size()) << "unit " << static_cast<int>(how) << " R " << R;
            ASSERT_EQ(std::memcmp(got.data(), expected.data(), got.size() * sizeof(Segment)), 0)
                << "unit " << static_cast<int>(how) << " R " << R;
            for (int seed = 0; seed < SphereSeedCount; ++seed) {
                fullSteps += a[seed].steps;
                culledSteps += b[seed].steps;
            }
        }
        // Not a speed test: the culling is meant to leave out work.
        EXPECT_LT(culledSteps, fullSteps);
        std::printf("unit %d: steps traced %lld of %lld\n", static_cast<int>(how), culledSteps, fullSteps);
    }
}

} // namespace
} // namespace vortan
