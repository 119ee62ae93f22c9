/*
 * Advances the engine loop in frames of one fixed length. The run methods all go through Step,
 * which waits for quiet first and, when that wait fails, records a test failure but still ticks.
 */
#include "testkit/Stepper.h"

#include <gtest/gtest.h>

#include <cmath>
#include <thread>

#include "engine/core/Loop.h"
#include "testkit/Quiet.h"

namespace testkit {

void Stepper::Step(int n) {
    for (int i = 0; i < n; ++i) {
        if (!Quiet::Wait()) ADD_FAILURE() << "frame " << m_frames << ": a request is still unanswered";
        eng::Loop::Tick(m_dt);
        ++m_frames;
    }
}

bool Stepper::RunUntil(const std::function<bool()>& pred, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (pred()) return true;
        Step(1);
    }
    return pred();
}

bool Stepper::RunUntilReal(const std::function<bool()>& pred, std::chrono::milliseconds budget) {
    const auto until = std::chrono::steady_clock::now() + budget;
    while (!pred()) {
        if (std::chrono::steady_clock::now() > until) return false;
        Step(1);
        std::this_thread::yield();
    }
    return true;
}

void Stepper::RunFor(float seconds) {
    if (m_dt <= 0.f) return;
    // The small allowance keeps rounding from adding a frame: a quotient of 60.000004 gives 60
    // frames, while 60.5 gives 61.
    const int n = static_cast<int>(std::ceil(seconds / m_dt - 1e-4f));
    Step(n);
}

}  // namespace testkit
