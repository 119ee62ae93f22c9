#pragma once
// What the stepping fixtures wait for, in real time, before frame time moves on: every request a
// client sent has been answered or has failed (eng::InFlight), save those a fake server holds
// back on purpose, and every byte sent to a fake server has been read and dealt with. A time-out
// counted in frames then meets a loaded machine at the same frame as an idle one.
//
// The fake servers take part by themselves (testkit::FakeServer adds its probe while it lives);
// testkit::Stepper waits before each frame.

#include <chrono>
#include <functional>

namespace testkit {

class Quiet {
public:
    // A fake server's side: nothing unread or half answered, and how many of the requests it read
    // it keeps unanswered on purpose (silent, held).
    struct Peer {
        bool idle = true;
        int withheld = 0;
    };
    using Probe = std::function<Peer()>;

    static void Add(const void* owner, Probe probe);
    static void Remove(const void* owner);

    // Whether it is quiet now.
    static bool Now();
    // Waits until it is quiet; false when the budget ran out first.
    static bool Wait(std::chrono::milliseconds budget = std::chrono::seconds(10));
};

}  // namespace testkit
