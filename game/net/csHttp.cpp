/*
 * Computes an MD5 digest with OpenSSL's one-call function and spells it out as hexadecimal text.
 */
#include "game/net/csHttp.h"

#include <openssl/evp.h>

#include "BuildSettings.h"

const std::string csHttp::m_strHashkey = build_settings::kHashKey;

std::string csHttp::Md5Sum(std::string_view utf8) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int len = 0;
    if (EVP_Digest(utf8.data(), utf8.size(), digest, &len, EVP_md5(), nullptr) != 1 || len != 16) {
        return std::string(32, '0');  // only when the library itself fails
    }
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(32);
    for (unsigned int i = 0; i < len; ++i) {
        // The high half of each byte goes first and is written even when it is zero, so 0x0c gives
        // "0c" and the text keeps 32 digits.
        out.push_back(kHex[digest[i] >> 4]);
        out.push_back(kHex[digest[i] & 0xF]);
    }
    return out;
}
