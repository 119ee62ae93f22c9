/*
 * Keeps a locked table of probes by owner; Now compares the requests in flight with those
 * withheld, and Wait polls it until a deadline.
 */
#include "testkit/Quiet.h"

#include <map>
#include <mutex>
#include <thread>

#include "engine/net/InFlight.h"

namespace testkit {
namespace {

struct Probes {
    std::mutex lock;
    std::map<const void*, Quiet::Probe> all;
};

Probes& P() {
    static Probes p;
    return p;
}

}  // namespace

void Quiet::Add(const void* owner, Probe probe) {
    std::lock_guard<std::mutex> lock(P().lock);
    P().all[owner] = std::move(probe);
}

void Quiet::Remove(const void* owner) {
    std::lock_guard<std::mutex> lock(P().lock);
    P().all.erase(owner);
}

bool Quiet::Now() {
    int withheld = 0;
    {
        std::lock_guard<std::mutex> lock(P().lock);
        // Probes run with the table locked, so one must not call Add or Remove. Two requests in
        // flight with two withheld is quiet; a third is not.
        for (const auto& [owner, probe] : P().all) {
            const Peer peer = probe();
            if (!peer.idle) return false;
            withheld += peer.withheld;
        }
    }
    // Read last: a request a server has just taken up is counted on one side or the other.
    return eng::InFlight::Count() <= withheld;
}

bool Quiet::Wait(std::chrono::milliseconds budget) {
    const auto deadline = std::chrono::steady_clock::now() + budget;
    while (!Now()) {
        // One last look, so even a zero budget can succeed.
        if (std::chrono::steady_clock::now() >= deadline) return Now();
        std::this_thread::yield();
    }
    return true;
}

}  // namespace testkit
