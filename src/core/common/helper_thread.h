#pragma once
// The second core for the tracers: a thread that sleeps until a drawing
// hands it a share of the streamlines. Starting a thread for each drawing
// would cost more than a short drawing itself.

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace vortan {

class HelperThread {
public:
    HelperThread();
    ~HelperThread();
    HelperThread(const HelperThread&) = delete;
    HelperThread& operator=(const HelperThread&) = delete;

    // Runs the task on the helper, in the caller's floating-point
    // environment (so that trapping tests see its faults too). One task at a time.
    void start(std::function<void()> task);
    // Returns once the task has finished.
    void wait();

    // Whether a second core is there to be had.
    static bool worthwhile() { return std::thread::hardware_concurrency() > 1; }

private:
    std::mutex mutex_;
    std::condition_variable wake_, finished_;
    std::function<void()> task_;
    std::atomic<bool> busy_{false};
    bool quit_ = false;
    std::thread thread_;
};

} // namespace vortan
