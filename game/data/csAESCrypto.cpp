#include "game/data/csAESCrypto.h"

#include <openssl/evp.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <stdexcept>

#include "BuildSettings.h"
#include "game/data/csTableError.h"

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define CS_BASE64_AVX2 1
#endif

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr int kBlock = 16;

constexpr unsigned char kBad = 0x80;

// Alphabet value of each byte; kBad for everything else ('=' and white space too).
constexpr auto kValues = [] {
    std::array<unsigned char, 256> t{};
    t.fill(kBad);
    for (int i = 0; i < 64; ++i) t[static_cast<unsigned char>(kAlphabet[i])] = static_cast<unsigned char>(i);
    return t;
}();

bool IsSpace(unsigned char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// The careful decoder: white space anywhere, '=' only in the last two places
// of the final group. Appends to out; false on anything else.
bool DecodeSlow(std::string_view text, unsigned char*& out) {
    int group[4] = {};
    int filled = 0;
    int padding = 0;     // '=' seen in the current group
    bool ended = false;  // a padded group closed the text
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (IsSpace(c)) continue;
        if (ended) return false;
        if (c == '=') {
            if (filled < 2) return false;
            ++padding;
            group[filled++] = 0;
        } else {
            const int v = kValues[c];
            if (v == kBad || padding > 0) return false;
            group[filled++] = v;
        }
        if (filled == 4) {
            const std::uint32_t v =
                (static_cast<std::uint32_t>(group[0]) << 18) | (static_cast<std::uint32_t>(group[1]) << 12) |
                (static_cast<std::uint32_t>(group[2]) << 6) | static_cast<std::uint32_t>(group[3]);
            *out++ = static_cast<unsigned char>((v >> 16) & 0xFF);
            if (padding < 2) *out++ = static_cast<unsigned char>((v >> 8) & 0xFF);
            if (padding < 1) *out++ = static_cast<unsigned char>(v & 0xFF);
            filled = 0;
            ended = padding > 0;
        }
    }
    return filled == 0;
}

#ifdef CS_BASE64_AVX2
// Thirty-two alphabet characters at a time into 24 bytes, where the processor
// has AVX2: each byte is classed by its two nibbles (a byte outside the
// alphabet meets a class bit in both) and moved to its value by an offset
// chosen by its high nibble ('/' by its own). Stops before the first block
// that holds anything else; returns the characters taken.
__attribute__((target("avx2"))) std::size_t DecodeBlocksAvx2(const unsigned char* in, std::size_t n,
                                                             unsigned char*& out) {
    const __m256i lutLo = _mm256_setr_epi8(0x15, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x13,
                                           0x1A, 0x1B, 0x1B, 0x1B, 0x1A, 0x15, 0x11, 0x11, 0x11, 0x11, 0x11,
                                           0x11, 0x11, 0x11, 0x11, 0x13, 0x1A, 0x1B, 0x1B, 0x1B, 0x1A);
    const __m256i lutHi = _mm256_setr_epi8(0x10, 0x10, 0x01, 0x02, 0x04, 0x08, 0x04, 0x08, 0x10, 0x10, 0x10,
                                           0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x01, 0x02, 0x04, 0x08,
                                           0x04, 0x08, 0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x10);
    const __m256i lutRoll = _mm256_setr_epi8(0, 16, 19, 4, -65, -65, -71, -71, 0, 0, 0, 0, 0, 0, 0, 0, 0, 16,
                                             19, 4, -65, -65, -71, -71, 0, 0, 0, 0, 0, 0, 0, 0);
    const __m256i slash = _mm256_set1_epi8(0x2F);  // also a nibble mask: shuffles read only bits 0-3 and 7
    const __m256i pack = _mm256_setr_epi8(2, 1, 0, 6, 5, 4, 10, 9, 8, 14, 13, 12, -1, -1, -1, -1, 2, 1, 0, 6,
                                          5, 4, 10, 9, 8, 14, 13, 12, -1, -1, -1, -1);
    const __m256i lanes = _mm256_setr_epi32(0, 1, 2, 4, 5, 6, 0, 0);
    std::size_t i = 0;
    for (; i + 32 <= n; i += 32) {
        const __m256i text = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(in + i));
        const __m256i hiNibbles = _mm256_and_si256(_mm256_srli_epi32(text, 4), slash);
        const __m256i loNibbles = _mm256_and_si256(text, slash);
        const __m256i hi = _mm256_shuffle_epi8(lutHi, hiNibbles);
        const __m256i lo = _mm256_shuffle_epi8(lutLo, loNibbles);
        if (!_mm256_testz_si256(lo, hi)) break;
        const __m256i roll =
            _mm256_shuffle_epi8(lutRoll, _mm256_add_epi8(_mm256_cmpeq_epi8(text, slash), hiNibbles));
        __m256i v = _mm256_add_epi8(text, roll);                     // 6-bit values
        v = _mm256_maddubs_epi16(v, _mm256_set1_epi32(0x01400140));  // pairs into 12 bits
        v = _mm256_madd_epi16(v, _mm256_set1_epi32(0x00011000));     // groups into 24 bits
        v = _mm256_permutevar8x32_epi32(_mm256_shuffle_epi8(v, pack), lanes);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm256_castsi256_si128(v));
        _mm_storel_epi64(reinterpret_cast<__m128i*>(out + 16), _mm256_extracti128_si256(v, 1));
        out += 24;
    }
    return i;
}

bool Base64HasAvx2() {
    static const bool has = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("avx2") != 0;
    }();
    return has;
}
#endif

// Whole groups of four alphabet characters at a time; the first group that
// holds anything else (white space, padding, a stray byte) and all after it
// go to the careful decoder, so both refuse exactly the same texts.
bool DecodeInto(std::string_view text, unsigned char* out, std::size_t& written) {
    const auto* in = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t n = text.size();
    unsigned char* const start = out;
    std::size_t i = 0;
#ifdef CS_BASE64_AVX2
    if (Base64HasAvx2()) i = DecodeBlocksAvx2(in, n, out);
#endif
    for (; i + 4 <= n; i += 4) {
        const unsigned a = kValues[in[i]], b = kValues[in[i + 1]], c = kValues[in[i + 2]],
                       d = kValues[in[i + 3]];
        if ((a | b | c | d) & kBad) break;
        const std::uint32_t v = (a << 18) | (b << 12) | (c << 6) | d;
        out[0] = static_cast<unsigned char>(v >> 16);
        out[1] = static_cast<unsigned char>(v >> 8);
        out[2] = static_cast<unsigned char>(v);
        out += 3;
    }
    if (i < n && !DecodeSlow(text.substr(i), out)) return false;
    written = static_cast<std::size_t>(out - start);
    return true;
}

// A wrong key passes the padding check about once in 256 tries; the garbage
// it then yields is almost never UTF-8, so this catches nearly all the rest.
// Eight bytes at a time while the text is ASCII, as tables mostly are.
bool IsUtf8(std::string_view s) {
    std::size_t i = 0;
    const std::size_t n = s.size();
    while (i < n) {
        if (i + 8 <= n) {
            std::uint64_t w;
            std::memcpy(&w, s.data() + i, 8);
            if ((w & 0x8080808080808080ull) == 0) {
                i += 8;
                continue;
            }
        }
        const auto c = static_cast<unsigned char>(s[i]);
        if (c < 0x80) {
            ++i;
            continue;
        }
        int len = 0;
        std::uint32_t cp = 0;
        if ((c & 0xE0) == 0xC0) {
            len = 2;
            cp = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            len = 3;
            cp = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            len = 4;
            cp = c & 0x07;
        } else {
            return false;
        }
        if (n - i < static_cast<std::size_t>(len)) return false;
        for (int k = 1; k < len; ++k) {
            const auto cc = static_cast<unsigned char>(s[i + k]);
            if ((cc & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (cc & 0x3F);
        }
        // overlong forms, surrogates and values past U+10FFFF
        if ((len == 2 && cp < 0x80) || (len == 3 && cp < 0x800) || (len == 4 && cp < 0x10000) ||
            cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
        i += static_cast<std::size_t>(len);
    }
    return true;
}

struct CtxFree {
    void operator()(EVP_CIPHER_CTX* c) const { EVP_CIPHER_CTX_free(c); }
};
using Ctx = std::unique_ptr<EVP_CIPHER_CTX, CtxFree>;

const unsigned char* KeyBytes() {
    return reinterpret_cast<const unsigned char*>(csAESCrypto::m_strKey().data());
}

// One deciphering context per thread, keyed once: each text only resets the
// IV (and with it the block state), which keeps the key schedule.
EVP_CIPHER_CTX* DecryptContext() {
    thread_local Ctx ctx;
    thread_local bool keyed = false;
    if (!ctx) ctx.reset(EVP_CIPHER_CTX_new());
    if (!ctx) return nullptr;
    if (!keyed) {
        if (EVP_DecryptInit_ex(ctx.get(), EVP_aes_128_cbc(), nullptr, KeyBytes(), KeyBytes()) != 1)
            return nullptr;
        keyed = true;
        return ctx.get();
    }
    return EVP_DecryptInit_ex(ctx.get(), nullptr, nullptr, nullptr, KeyBytes()) == 1 ? ctx.get() : nullptr;
}

std::string Label(std::string_view name) {
    return name.empty() ? std::string("table text") : "table '" + std::string(name) + "'";
}

bool Fail(std::string* error, std::string_view name, std::string_view what) {
    if (error) *error = Label(name) + ": " + std::string(what);
    return false;
}

}  // namespace

const std::string& csAESCrypto::m_strKeySource() {
    static const std::string source = build_settings::kTableKey;
    return source;
}

const std::string& csAESCrypto::m_strKey() {
    // the build refuses a key string shorter than 16
    static const std::string key = m_strKeySource().substr(0, kBlock);
    return key;
}

std::string csAESCrypto::EncodeBase64(std::string_view bytes) {
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        const std::uint32_t v = (static_cast<unsigned char>(bytes[i]) << 16) |
                                (static_cast<unsigned char>(bytes[i + 1]) << 8) |
                                static_cast<unsigned char>(bytes[i + 2]);
        out += kAlphabet[(v >> 18) & 63];
        out += kAlphabet[(v >> 12) & 63];
        out += kAlphabet[(v >> 6) & 63];
        out += kAlphabet[v & 63];
    }
    const std::size_t rest = bytes.size() - i;
    if (rest > 0) {
        std::uint32_t v = static_cast<unsigned char>(bytes[i]) << 16;
        if (rest == 2) v |= static_cast<unsigned char>(bytes[i + 1]) << 8;
        out += kAlphabet[(v >> 18) & 63];
        out += kAlphabet[(v >> 12) & 63];
        out += rest == 2 ? kAlphabet[(v >> 6) & 63] : '=';
        out += '=';
    }
    return out;
}

bool csAESCrypto::DecodeBase64(std::string_view text, std::string& bytes) {
    bytes.resize(text.size() / 4 * 3 + 3);
    std::size_t n = 0;
    if (!DecodeInto(text, reinterpret_cast<unsigned char*>(bytes.data()), n)) {
        bytes.clear();
        return false;
    }
    bytes.resize(n);
    return true;
}

std::string csAESCrypto::AESEncrypt128(std::string_view text) {
    // the cipher takes int lengths
    if (text.size() > static_cast<std::size_t>(std::numeric_limits<int>::max() - kBlock))
        throw std::length_error("table text too long to encipher");
    Ctx ctx(EVP_CIPHER_CTX_new());
    if (!ctx || EVP_EncryptInit_ex(ctx.get(), EVP_aes_128_cbc(), nullptr, KeyBytes(), KeyBytes()) != 1)
        throw std::runtime_error("AES-128-CBC is not available");
    std::string cipher(text.size() + kBlock, '\0');
    int n1 = 0;
    int n2 = 0;
    auto* out = reinterpret_cast<unsigned char*>(cipher.data());
    if (EVP_EncryptUpdate(ctx.get(), out, &n1, reinterpret_cast<const unsigned char*>(text.data()),
                          static_cast<int>(text.size())) != 1 ||
        EVP_EncryptFinal_ex(ctx.get(), out + n1, &n2) != 1)
        throw std::runtime_error("AES-128-CBC encryption failed");
    cipher.resize(static_cast<std::size_t>(n1 + n2));
    return EncodeBase64(cipher);
}

bool csAESCrypto::TryAESDecrypt128(std::string_view text, std::string& plain, std::string* error,
                                   std::string_view name) {
    // Decoded into the result's own buffer and deciphered there in place; the
    // spare room at its end lets a JSON parser read ahead without a copy.
    std::string out;
    out.reserve(text.size() / 4 * 3 + 3 + 64);
    plain.clear();
    if (!DecodeBase64(text, out)) return Fail(error, name, "text is not valid Base64");
    if (out.empty()) return Fail(error, name, "no cipher text");
    if (out.size() > static_cast<std::size_t>(std::numeric_limits<int>::max() - kBlock))
        return Fail(error, name, "cipher text too long");
    if (out.size() % kBlock != 0)
        return Fail(
            error, name,
            "cipher text of " + std::to_string(out.size()) + " bytes is not a whole number of blocks");

    EVP_CIPHER_CTX* ctx = DecryptContext();
    if (!ctx) return Fail(error, name, "AES-128-CBC is not available");
    int n1 = 0;
    int n2 = 0;
    auto* o = reinterpret_cast<unsigned char*>(out.data());
    if (EVP_DecryptUpdate(ctx, o, &n1, o, static_cast<int>(out.size())) != 1)
        return Fail(error, name, "cannot decipher");
    if (EVP_DecryptFinal_ex(ctx, o + n1, &n2) != 1)
        return Fail(error, name, "bad padding (wrong key or damaged text)");
    out.resize(static_cast<std::size_t>(n1 + n2));
    if (!IsUtf8(out)) return Fail(error, name, "deciphered text is not UTF-8 (wrong key?)");
    plain = std::move(out);
    return true;
}

std::string csAESCrypto::AESDecrypt128(std::string_view text, std::string_view name) {
    std::string plain;
    std::string error;
    if (!TryAESDecrypt128(text, plain, &error, name)) throw csTableError(error);
    return plain;
}
