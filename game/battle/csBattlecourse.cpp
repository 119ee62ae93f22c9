/*
 * Mixes tagged events into the hash byte by byte, xor before multiply, so their order counts as
 * much as their content.
 */
#include "game/battle/csBattlecourse.h"

#include <bit>

namespace {
constexpr uint64_t kPrime = 1099511628211ull;
}

csBattlecourse& csBattlecourse::Current() {
    static csBattlecourse course;
    return course;
}

void csBattlecourse::Fold(uint64_t value) {
    for (int i = 0; i < 8; ++i) {
        hash ^= (value >> (8 * i)) & 0xFFu;
        hash *= kPrime;
    }
}

void csBattlecourse::Unit(std::string_view name) {
    ++units;
    Fold('U');
    for (unsigned char c : name) {
        hash ^= c;
        hash *= kPrime;
    }
}

void csBattlecourse::Hit(double amount) {
    ++hits;
    Fold('H');
    // The raw bits are folded, so 0.0 and -0.0 differ.
    Fold(std::bit_cast<uint64_t>(amount));
}
