#include "game/data/csAESCrypto.h"

#include <openssl/evp.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <stdexcept>

#include "BuildSettings.h"
#include "game/data/csTableError.h"

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr int kBlock = 16;

int Base64Value(unsigned char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

bool IsSpace(unsigned char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// A wrong key passes the padding check about once in 256 tries; the garbage
// it then yields is almost never UTF-8, so this catches nearly all the rest.
bool IsUtf8(std::string_view s) {
    std::size_t i = 0;
    const std::size_t n = s.size();
    while (i < n) {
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
    bytes.clear();
    bytes.reserve(text.size() / 4 * 3);
    int group[4] = {};
    int filled = 0;
    int padding = 0;     // '=' seen in the current group
    bool ended = false;  // a padded group closed the text
    bool bad = false;
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (IsSpace(c)) continue;
        if (ended) {
            bad = true;
            break;
        }
        if (c == '=') {
            // '=' only in the last two places of the final group
            if (filled < 2) {
                bad = true;
                break;
            }
            ++padding;
            group[filled++] = 0;
        } else {
            const int v = Base64Value(c);
            if (v < 0 || padding > 0) {
                bad = true;
                break;
            }
            group[filled++] = v;
        }
        if (filled == 4) {
            const std::uint32_t v =
                (static_cast<std::uint32_t>(group[0]) << 18) | (static_cast<std::uint32_t>(group[1]) << 12) |
                (static_cast<std::uint32_t>(group[2]) << 6) | static_cast<std::uint32_t>(group[3]);
            bytes += static_cast<char>((v >> 16) & 0xFF);
            if (padding < 2) bytes += static_cast<char>((v >> 8) & 0xFF);
            if (padding < 1) bytes += static_cast<char>(v & 0xFF);
            filled = 0;
            ended = padding > 0;
        }
    }
    if (bad || filled != 0) {
        bytes.clear();
        return false;
    }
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
    plain.clear();
    std::string cipher;
    if (!DecodeBase64(text, cipher)) return Fail(error, name, "text is not valid Base64");
    if (cipher.empty()) return Fail(error, name, "no cipher text");
    if (cipher.size() > static_cast<std::size_t>(std::numeric_limits<int>::max() - kBlock))
        return Fail(error, name, "cipher text too long");
    if (cipher.size() % kBlock != 0)
        return Fail(
            error, name,
            "cipher text of " + std::to_string(cipher.size()) + " bytes is not a whole number of blocks");

    Ctx ctx(EVP_CIPHER_CTX_new());
    if (!ctx || EVP_DecryptInit_ex(ctx.get(), EVP_aes_128_cbc(), nullptr, KeyBytes(), KeyBytes()) != 1)
        return Fail(error, name, "AES-128-CBC is not available");
    std::string out(cipher.size() + kBlock, '\0');
    int n1 = 0;
    int n2 = 0;
    auto* o = reinterpret_cast<unsigned char*>(out.data());
    if (EVP_DecryptUpdate(ctx.get(), o, &n1, reinterpret_cast<const unsigned char*>(cipher.data()),
                          static_cast<int>(cipher.size())) != 1)
        return Fail(error, name, "cannot decipher");
    if (EVP_DecryptFinal_ex(ctx.get(), o + n1, &n2) != 1)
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
