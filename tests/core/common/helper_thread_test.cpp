// The helper thread runs each task once, in the caller's floating-point
// environment, whether the helper or the caller ends up running it.

#include "common/helper_thread.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cfenv>
#include <chrono>
#include <thread>

#include <sched.h>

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

// The CPUs counted are those the thread may use: pinned to one, there is
// no second core to be had, and a task handed over still runs exactly once
// (the caller sleeps instead of watching the core the helper needs).
TEST(HelperThread, CountsOnlyTheCpusItMayUse)
{
    cpu_set_t all;
    ASSERT_EQ(sched_getaffinity(0, sizeof all, &all), 0);
    int first = -1;
    for (int cpu = 0; cpu < CPU_SETSIZE && first < 0; ++cpu)
        if (CPU_ISSET(cpu, &all))
            first = cpu;
    ASSERT_GE(first, 0);
    EXPECT_EQ(HelperThread::usableCpus(), CPU_COUNT(&all));

    // In a thread of its own, so that pinning it leaves the test's other threads alone.
    int counted = 0;
    bool worthwhile = true;
    int runs = 0;
    std::thread pinned([&] {
        cpu_set_t one;
        CPU_ZERO(&one);
        CPU_SET(first, &one);
        if (sched_setaffinity(0, sizeof one, &one) != 0)
            return;
        counted = HelperThread::usableCpus();
        worthwhile = HelperThread::worthwhile();
        // The helper inherits the pinning: both share the one CPU.
        HelperThread helper;
        for (int i = 0; i < 50; ++i) {
            helper.start([&runs] {
                volatile double x = 0;
                for (int k = 0; k < 20000; ++k)
                    x = x + k;
                ++runs;
            });
            helper.finish();
        }
    });
    pinned.join();
    EXPECT_EQ(counted, 1);
    EXPECT_FALSE(worthwhile);
    EXPECT_EQ(runs, 50);
    EXPECT_EQ(HelperThread::worthwhile(), CPU_COUNT(&all) > 1);
}

} // namespace
} // namespace vortan
