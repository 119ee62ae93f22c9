/*
 * Turns a seed into a repeatable sequence of 32-bit draws and maps draws onto integer and float
 * ranges. InitState fills the four state words, and NextUInt is the one place that advances them
 * and counts a draw. Replaying a sequence therefore needs the same calls in the same order, not
 * just the same seed.
 */
#include "engine/util/Random.h"

#include <algorithm>
#include <charconv>
#include <chrono>

namespace eng {
namespace {

// k must be 1 to 31: with 0 the right shift would be by 32, which is undefined.
std::uint32_t Rotl(std::uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

// Moves the caller's x on, so two calls in a row give different words from one seed.
std::uint64_t SplitMix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

}  // namespace

bool ParseSeed(std::string_view text, std::uint32_t& seed) {
    // from_chars would stop quietly at a trailing space or letter; here the whole text must be
    // digits. Overflow, as in 4294967296, is caught below through ec.
    if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos) return false;
    std::uint32_t v = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc{} || end != text.data() + text.size()) return false;
    seed = v;
    return true;
}

void RandomSource::InitState(int seed) {
    // Spread the seed so nearby seeds give unrelated sequences. An all-zero
    // state would stick at zero, hence the guard below.
    std::uint64_t x = std::uint64_t(std::uint32_t(seed));
    const std::uint64_t a = SplitMix(x);
    const std::uint64_t b = SplitMix(x);
    s_[0] = std::uint32_t(a);
    s_[1] = std::uint32_t(a >> 32);
    s_[2] = std::uint32_t(b);
    s_[3] = std::uint32_t(b >> 32);
    if ((s_[0] | s_[1] | s_[2] | s_[3]) == 0) s_[0] = 1;
    draws_ = 0;
}

std::uint64_t RandomSource::Fingerprint() const {
    // Folds 128 bits of state into 64, so equal values make equal states likely but do not prove
    // them.
    return (std::uint64_t(s_[0] ^ s_[2]) << 32 | (s_[1] ^ s_[3])) ^ draws_;
}

std::uint32_t RandomSource::NextUInt() {
    ++draws_;
    const std::uint32_t result = Rotl(s_[1] * 5, 7) * 9;
    // Saved before s_[1] changes; the steps below each use words already updated, so their order
    // is part of the sequence.
    const std::uint32_t t = s_[1] << 9;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = Rotl(s_[3], 11);
    return result;
}

int RandomSource::Range(int a, int b) {
    // An empty range takes no draw, so the sequence stays where it was.
    if (b <= a) return a;
    // Widened first, because b - a can overflow an int. The product's top half is always below
    // span: for span 3, a draw of 2147483648 gives offset 1.
    const std::uint64_t span = std::uint64_t(std::int64_t(b) - std::int64_t(a));
    const std::uint64_t offset = (std::uint64_t(NextUInt()) * span) >> 32;
    return int(std::int64_t(a) + std::int64_t(offset));
}

// Divides by the largest draw, not by 2^32, so that 1 can be reached.
float RandomSource::value() { return float(double(NextUInt()) / 4294967295.0); }

float RandomSource::Range(float a, float b) {
    const float t = value();
    const float r = a + (b - a) * t;
    // Rounding in the lerp must not step outside the two ends.
    return std::clamp(r, std::min(a, b), std::max(a, b));
}

RandomSource& Random::Default() {
    // Built and seeded at the first call.
    static RandomSource source(std::uint32_t(std::chrono::steady_clock::now().time_since_epoch().count() ^
                                             std::chrono::system_clock::now().time_since_epoch().count()));
    return source;
}

}  // namespace eng
