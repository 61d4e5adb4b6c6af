#include "common/helper_thread.h"

#include <cfenv>
#include <chrono>

namespace vortan {

HelperThread::HelperThread()
{
    thread_ = std::thread([this] {
        std::unique_lock<std::mutex> lock(mutex_);
        for (;;) {
            wake_.wait(lock, [this] { return quit_ || busy_; });
            if (quit_)
                return;
            lock.unlock();
            task_();
            lock.lock();
            busy_.store(false, std::memory_order_release);
            finished_.notify_one();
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
    thread_.join();
}

void HelperThread::start(std::function<void()> task)
{
    std::fenv_t env;
    std::fegetenv(&env);
    {
        std::lock_guard<std::mutex> lock(mutex_);
        task_ = [env, task = std::move(task)] {
            std::fenv_t saved;
            std::fegetenv(&saved);
            std::fesetenv(&env);
            task();
            std::fesetenv(&saved);
        };
        busy_.store(true, std::memory_order_relaxed);
    }
    wake_.notify_one();
}

void HelperThread::wait()
{
    // The shares end close together, and a core that has gone to sleep takes
    // tens of microseconds to wake: keep watching for a little while first.
    const auto until = std::chrono::steady_clock::now() + std::chrono::microseconds(500);
    while (busy_.load(std::memory_order_acquire)) {
        if (std::chrono::steady_clock::now() > until) {
            std::unique_lock<std::mutex> lock(mutex_);
            finished_.wait(lock, [this] { return !busy_.load(std::memory_order_acquire); });
            return;
        }
    }
}

} // namespace vortan
