/*
 * Keeps one mutex-guarded request count for the whole process, with a condition variable that
 * wakes waiters when it drops.
 */
#include "engine/net/InFlight.h"

#include <condition_variable>
#include <mutex>

namespace eng {
namespace {

struct Counter {
    std::mutex lock;
    std::condition_variable changed;
    int count = 0;
};

Counter& C() {
    static Counter c;
    return c;
}

}  // namespace

void InFlight::Begin() {
    std::lock_guard<std::mutex> lock(C().lock);
    ++C().count;
}

void InFlight::End() {
    {
        std::lock_guard<std::mutex> lock(C().lock);
        // Going to -1 would let the next Begin bring the count to 0 with a request still out.
        if (C().count == 0) return;
        --C().count;
    }
    // Notified after the lock is released, so a woken waiter need not block on it.
    C().changed.notify_all();
}

int InFlight::Count() {
    std::lock_guard<std::mutex> lock(C().lock);
    return C().count;
}

bool InFlight::WaitForNone(std::chrono::milliseconds budget) {
    std::unique_lock<std::mutex> lock(C().lock);
    return C().changed.wait_for(lock, budget, [] { return C().count == 0; });
}

}  // namespace eng
