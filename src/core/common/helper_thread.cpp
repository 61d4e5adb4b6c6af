#include "common/helper_thread.h"

#include <cfenv>
#include <chrono>
#include <sched.h>

namespace vortan {

HelperThread::HelperThread()
{
#ifdef __EMSCRIPTEN__
    // One thread in the browser: the caller runs every share at finish().
    return;
#endif
    thread_ = std::thread([this] {
        std::unique_lock<std::mutex> lock(mutex_);
        for (;;) {
            wake_.wait(lock, [this] { return quit_ || next_; });
            if (quit_)
                return;
            const std::shared_ptr<Share> share = std::move(next_);
            lock.unlock();
            if (share->take()) {
                share->task();
                share->state.store(Share::Done, std::memory_order_release);
                lock.lock();
                finished_.notify_all();
            } else {
                lock.lock();
            }
        }
    });
}

HelperThread::~HelperThread()
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        quit_ = true;
    }
    wake_.notify_one();
    if (thread_.joinable())
        thread_.join();
}

int HelperThread::usableCpus()
{
#ifdef __EMSCRIPTEN__
    return 1;
#endif
    // The CPUs this process may run on, not those the machine has: pinned to
    // one core, a helper would only take turns with the caller on it.
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) == 0)
        return CPU_COUNT(&set);
    const unsigned n = std::thread::hardware_concurrency();
    return n > 0 ? static_cast<int>(n) : 1;
}

bool HelperThread::worthwhile()
{
    // One system call per drawing; the affinity can change while the program runs.
    return usableCpus() > 1;
}

void HelperThread::start(std::function<void()> task)
{
    std::fenv_t env;
    std::fegetenv(&env);
    auto share = std::make_shared<Share>();
    share->task = [env, task = std::move(task)] {
        std::fenv_t saved;
        std::fegetenv(&saved);
        std::fesetenv(&env);
        task();
        std::fesetenv(&saved);
    };
    current_ = share;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        next_ = std::move(share);
    }
    wake_.notify_one();
}

void HelperThread::finish()
{
    const std::shared_ptr<Share> share = std::move(current_);
    if (!share)
        return;
    if (share->take()) {
        share->task();
        return;
    }
    // Begun: the shares end close together, so watch for a little while
    // before sleeping (waking again costs tens of microseconds). Not on a
    // core shared with the helper: watching would only keep it from finishing.
    if (!worthwhile()) {
        std::unique_lock<std::mutex> lock(mutex_);
        finished_.wait(lock, [&share] { return share->state.load(std::memory_order_acquire) == Share::Done; });
        return;
    }
    const auto until = std::chrono::steady_clock::now() + std::chrono::microseconds(500);
    while (share->state.load(std::memory_order_acquire) != Share::Done) {
        if (std::chrono::steady_clock::now() > until) {
            std::unique_lock<std::mutex> lock(mutex_);
            finished_.wait(lock, [&share] { return share->state.load(std::memory_order_acquire) == Share::Done; });
            return;
        }
    }
}

} // namespace vortan
