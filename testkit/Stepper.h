#pragma once
// Drives eng::Loop with a fixed dt, never sleeping. Before each frame it waits, in real time,
// until every request sent has been answered or has failed (testkit::Quiet), so that frame time
// never runs ahead of a reply that a loaded machine has not delivered yet.

#include <chrono>
#include <functional>

namespace testkit {

class Stepper {
public:
    explicit Stepper(float dt = 1.f / 60.f) : m_dt(dt) {}

    // Runs n frames.
    void Step(int n = 1);
    // Runs frames until pred holds (checked before each frame and after the
    // last) or maxFrames have run. Returns whether pred held.
    bool RunUntil(const std::function<bool()>& pred, int maxFrames = 600);
    // Runs frames until pred holds while something beside the loop (a reply
    // thread, a loopback server) works too: bounded by real time instead of
    // a frame count. Returns whether pred held.
    bool RunUntilReal(const std::function<bool()>& pred,
                      std::chrono::milliseconds budget = std::chrono::seconds(10));
    // Runs frames covering at least `seconds` of unscaled time.
    void RunFor(float seconds);

    float dt() const noexcept { return m_dt; }
    int framesRun() const noexcept { return m_frames; }

private:
    float m_dt;
    int m_frames = 0;
};

}  // namespace testkit
