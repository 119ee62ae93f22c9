#include "game/net/csCrypt.h"

#include "BuildSettings.h"

namespace {

// The setting is decimal text; only its low 16 bits take part. A setting that
// is not a number stops the build instead of silently using another key.
constexpr bool IsDecimal(const char* s) {
    if (s == nullptr || *s == '\0') return false;
    for (; *s != '\0'; ++s) {
        if (*s < '0' || *s > '9') return false;
    }
    return true;
}

constexpr uint16_t Low16(const char* s) {
    uint32_t v = 0;
    for (; *s != '\0'; ++s) v = (v * 10u + static_cast<uint32_t>(*s - '0')) & 0xFFFFu;
    return static_cast<uint16_t>(v);
}

// Unsigned 32-bit arithmetic: the int promotion of the 16-bit values would
// overflow a signed int.
constexpr uint16_t Next(uint16_t key, uint8_t c) {
    return static_cast<uint16_t>((uint32_t{key} + c) * uint32_t{csCrypt::kMultiplier} + csCrypt::kAddend);
}

static_assert(IsDecimal(build_settings::kPacketKey), "WEX_PACKET_KEY must be a decimal number");

}  // namespace

const uint16_t csCrypt::kStartKey = Low16(build_settings::kPacketKey);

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
        const uint8_t c = src[i];
        dst[i] = static_cast<uint8_t>(c ^ (key >> 8));
        key = Next(key, c);
    }
    return true;
}

bool csCrypt::Encrypt(const uint8_t* src, uint8_t* dst, int64_t n) {
    return Encrypt(src, dst, n, kStartKey);
}

bool csCrypt::Decrypt(const uint8_t* src, uint8_t* dst, int64_t n) {
    return Decrypt(src, dst, n, kStartKey);
}
