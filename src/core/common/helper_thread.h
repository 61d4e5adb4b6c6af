#pragma once
// The second core for the tracers: a thread that sleeps until a drawing
// hands it a share of the streamlines. Starting a thread for each drawing
// would cost more than a short drawing itself.

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

namespace vortan {

class HelperThread {
public:
    HelperThread();
    ~HelperThread();
    HelperThread(const HelperThread&) = delete;
    HelperThread& operator=(const HelperThread&) = delete;

    // Hands the task to the helper, to run in the caller's floating-point
    // environment (so that trapping tests see its faults too).
    void start(std::function<void()> task);
    // Returns once the task has run. A task the helper has not begun by
    // then runs here instead: a sleeping core can take half a millisecond
    // to wake, longer than the share itself.
    void finish();

    // Whether a second CPU is there to be had: the process's affinity
    // allows two or more.
    static bool worthwhile();
    // How many CPUs the process may run on (its affinity), at least 1.
    static int usableCpus();

private:
    struct Share {
        std::function<void()> task;
        std::atomic<int> state{Waiting};
        enum { Waiting, Taken, Done };
        bool take()
        {
            int waiting = Waiting;
            return state.compare_exchange_strong(waiting, Taken, std::memory_order_acquire);
        }
    };

    std::mutex mutex_;
    std::condition_variable wake_, finished_;
    std::shared_ptr<Share> next_;     // handed over, not yet picked up by the helper
    std::shared_ptr<Share> current_;  // the caller's latest
    bool quit_ = false;
    std::thread thread_;
};

} // namespace vortan
