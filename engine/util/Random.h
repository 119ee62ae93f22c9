#pragma once

#include <cstdint>
#include <string_view>

namespace eng {

// A seed as the command lines take it (the client's and the development server's --seed): plain
// decimal digits, no sign or space, from 0 to 4294967295. False, `seed` untouched, otherwise.
bool ParseSeed(std::string_view text, std::uint32_t& seed);

// A small seedable generator (xoshiro128**). Instances are for tests and for
// code that wants its own sequence; the game's calls go through Random.
class RandomSource {
public:
    explicit RandomSource(std::uint32_t seed = 0x2545F491u) { InitState(int(seed)); }

    void InitState(int seed);

    // [a, b); a when b <= a.
    int Range(int a, int b);
    // [a, b] inclusive of both ends (either order).
    float Range(float a, float b);
    // [0, 1] inclusive.
    float value();

    std::uint32_t NextUInt();

    // Draws taken since the last InitState, and a fingerprint of where the sequence stands: two
    // runs that drew alike from one seed share both.
    std::uint64_t Draws() const { return draws_; }
    std::uint64_t Fingerprint() const;

private:
    std::uint32_t s_[4];
    std::uint64_t draws_ = 0;
};

// The default instance, seeded from the wall clock at start-up.
class Random {
public:
    static RandomSource& Default();

    static void InitState(int seed) { Default().InitState(seed); }
    static int Range(int a, int b) { return Default().Range(a, b); }
    static float Range(float a, float b) { return Default().Range(a, b); }
    static float value() { return Default().value(); }
};

}  // namespace eng
