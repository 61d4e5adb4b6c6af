// The helper thread runs each task once, in the caller's floating-point
// environment, whether the helper or the caller ends up running it.

#include "common/helper_thread.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cfenv>
#include <chrono>
#include <thread>

namespace vortan {
namespace {

TEST(HelperThread, EachTaskRunsOnceWhoeverRunsIt)
{
    HelperThread helper;
    std::atomic<int> runs{0};
    int onHelper = 0;
    const std::thread::id caller = std::this_thread::get_id();
    // Finishing at once mostly finds the task not yet begun; finishing later
    // finds it begun or done.
    for (int i = 0; i < 200; ++i) {
        std::thread::id ranOn;
        helper.start([&] {
            ranOn = std::this_thread::get_id();
            ++runs;
        });
        if (i % 2)
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        helper.finish();
        onHelper += ranOn != caller;
        ASSERT_EQ(runs.load(), i + 1);
    }
    EXPECT_GT(onHelper, 0);
}

TEST(HelperThread, TaskSeesTheCallersRoundingMode)
{
    HelperThread helper;
    for (int mode : {FE_UPWARD, FE_DOWNWARD, FE_TONEAREST}) {
        std::fesetround(mode);
        int seen = -1;
        helper.start([&seen] { seen = std::fegetround(); });
        std::this_thread::sleep_for(std::chrono::microseconds(500));
        helper.finish();
        EXPECT_EQ(seen, mode);
    }
    std::fesetround(FE_TONEAREST);
}

TEST(HelperThread, FinishWithoutStartReturns)
{
    HelperThread helper;
    helper.finish();
    int runs = 0;
    helper.start([&runs] { ++runs; });
    helper.finish();
    helper.finish();
    EXPECT_EQ(runs, 1);
}

} // namespace
} // namespace vortan
