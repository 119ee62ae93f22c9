#pragma once
// Frame time as the game reads it: 32-bit floats, written only by the loop
// (timeScale, fixedDeltaTime and maximumDeltaTime are settings the game writes).
// Headless, "real" time is the sum of the unscaled dt given to Loop::Tick.

#include <cstdint>

namespace eng {

struct Time {
    static inline float deltaTime = 0.f;         // scaled; fixedDeltaTime inside FixedUpdate
    static inline float fixedDeltaTime = 0.02f;  // setting
    static inline float time = 0.f;              // scaled seconds since start; fixed time inside FixedUpdate
    static inline float fixedTime = 0.f;         // scaled time of the last fixed step
    static inline float timeScale = 1.f;         // setting; 0 stops fixed steps and scaled waits
    static inline float unscaledTime = 0.f;
    static inline float unscaledDeltaTime = 0.f;
    static inline float realtimeSinceStartup = 0.f;
    // Setting: the most scaled time one Tick credits to fixed steps; the rest is
    // dropped so that a long hitch cannot snowball into ever longer frames.
    static inline float maximumDeltaTime = 1.f / 3.f;
    static inline int frameCount = 0;

    // Double-precision clocks behind the floats (waits and fixed steps use these).
    static inline double eng_time = 0.0;
    static inline double eng_unscaledTime = 0.0;
    static inline double eng_fixedAccumulator = 0.0;

    static void Reset() noexcept {
        deltaTime = 0.f;
        fixedDeltaTime = 0.02f;
        time = 0.f;
        fixedTime = 0.f;
        timeScale = 1.f;
        unscaledTime = 0.f;
        unscaledDeltaTime = 0.f;
        realtimeSinceStartup = 0.f;
        maximumDeltaTime = 1.f / 3.f;
        frameCount = 0;
        eng_time = 0.0;
        eng_unscaledTime = 0.0;
        eng_fixedAccumulator = 0.0;
    }
};

}  // namespace eng
