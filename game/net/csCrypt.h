#pragma once

#include <cstdint>

// The packet cipher every connection applies to frame payloads (never to the
// frame header). A running 16-bit key, restarted for every payload, so each
// frame can be deciphered on its own. It hides the bytes; it proves nothing.
class csCrypt {
public:
    // Starting key (the build setting), shared with the servers.
    static const uint16_t kStartKey;
    static constexpr uint16_t kMultiplier = 52845;
    static constexpr uint16_t kAddend = 22719;

    // Both process bytes [0, n) of src into the same positions of dst; src and
    // dst may be the same array. False (and nothing touched) when n <= 0.
    static bool Encrypt(const uint8_t* src, uint8_t* dst, int64_t n);
    static bool Decrypt(const uint8_t* src, uint8_t* dst, int64_t n);

    // The same with another starting key (used by the tests to show the key
    // is what the first byte depends on).
    static bool Encrypt(const uint8_t* src, uint8_t* dst, int64_t n, uint16_t startKey);
    static bool Decrypt(const uint8_t* src, uint8_t* dst, int64_t n, uint16_t startKey);
};
