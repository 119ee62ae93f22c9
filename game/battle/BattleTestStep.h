#pragma once
// The fixed step most battle tests run at: 1/64 s, so that sums of steps stay exact in single
// precision. One name for all of them, which a unity batch may put side by side.

namespace battletest {

inline constexpr float kStep = 1.f / 64.f;

}  // namespace battletest
