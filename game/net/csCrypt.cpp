/*
 * Enciphers and deciphers payload bytes with a 16-bit running key: the key's high byte masks one
 * byte, then the cipher byte just made or read moves the key on. Both directions feed the cipher
 * byte back, so they walk through the same keys.
 */
#include "game/net/csCrypt.h"

#include "BuildSettings.h"

namespace {

// Unsigned 32-bit arithmetic: the int promotion of the 16-bit values would
// overflow a signed int.
constexpr uint16_t Next(uint16_t key, uint8_t c) {
    // The largest sum, (65535 + 255) * 52845 + 22719 = 3476695269, still fits in 32 unsigned bits;
    // the cast then keeps the low 16.
    return static_cast<uint16_t>((uint32_t{key} + c) * uint32_t{csCrypt::kMultiplier} + csCrypt::kAddend);
}

static_assert(build_settings::kPacketKey <= 0xFFFFu, "WEX_PACKET_KEY is a 16-bit key");

}  // namespace

const uint16_t csCrypt::kStartKey = static_cast<uint16_t>(build_settings::kPacketKey);

bool csCrypt::Encrypt(const uint8_t* src, uint8_t* dst, int64_t n, uint16_t startKey) {
    if (n <= 0) return false;
    uint16_t key = startKey;
    for (int64_t i = 0; i < n; ++i) {
        const uint8_t c = static_cast<uint8_t>(src[i] ^ (key >> 8));
        dst[i] = c;
        key = Next(key, c);
    }
    return true;
}

bool csCrypt::Decrypt(const uint8_t* src, uint8_t* dst, int64_t n, uint16_t startKey) {
    if (n <= 0) return false;
    uint16_t key = startKey;
    for (int64_t i = 0; i < n; ++i) {
        // Kept in a local because, in place, the write to dst[i] replaces the cipher byte that the
        // next key needs.
        const uint8_t c = src[i];
        dst[i] = static_cast<uint8_t>(c ^ (key >> 8));
        key = Next(key, c);
    }
    return true;
}

bool csCrypt::Encrypt(const uint8_t* src, uint8_t* dst, int64_t n) { return Encrypt(src, dst, n, kStartKey); }

bool csCrypt::Decrypt(const uint8_t* src, uint8_t* dst, int64_t n) { return Decrypt(src, dst, n, kStartKey); }
