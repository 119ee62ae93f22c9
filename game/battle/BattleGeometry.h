#pragma once
// Small geometry helpers the battle code shares.
#include <algorithm>
#include <cmath>

#include "engine/core/Vector.h"
#include "engine/util/Random.h"

// A random direction in the plane: x and y uniform in [-1, 1], normalised
// (the zero vector when that is 1e-5 long or less). Two draws, x first.
inline eng::Vector3 RandomDirection() {
    const float x = eng::Random::Range(-1.f, 1.f);
    const float y = eng::Random::Range(-1.f, 1.f);
    return eng::Vector3{x, y, 0.f}.normalized();
}

// Degrees brought into [0, 360] by whole turns.
inline float Reduce360(float degrees) {
    const float a = degrees - std::floor(degrees / 360.f) * 360.f;
    return std::clamp(a, 0.f, 360.f);
}

// The angle of a direction in degrees, counter-clockwise from +x, in [-180, 180].
inline float DirectionAngle(float x, float y) { return std::atan2(y, x) * 57.29578f; }
