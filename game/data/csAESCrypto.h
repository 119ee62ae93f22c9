#pragma once

#include <string>
#include <string_view>

// The data-table cipher: AES-128-CBC with PKCS#7 padding, key = IV = the
// first 16 bytes of the table key build setting, Base64 outside.
// Static only; each thread keeps one deciphering context, keyed once.
class csAESCrypto {
public:
    // The key string as built (30 characters by default) and its first 16.
    static const std::string& m_strKeySource();
    static const std::string& m_strKey();

    // Plain UTF-8 text -> Base64 (standard alphabet, '=' padding, no line
    // breaks). Used by the packing tool.
    static std::string AESEncrypt128(std::string_view text);

    // Base64 -> plain text. Throws csTableError on text that is not Base64,
    // a length that is not whole blocks, a wrong key or bad padding; the
    // message names `name` when given.
    static std::string AESDecrypt128(std::string_view text, std::string_view name = {});

    // The same without throwing: false, with *error set when given, and
    // `plain` left empty.
    static bool TryAESDecrypt128(std::string_view text, std::string& plain, std::string* error = nullptr,
                                 std::string_view name = {});

    // Standard Base64 as the cipher uses it. Decoding skips ASCII white space
    // and needs whole 4-character groups with '=' only at the end.
    static std::string EncodeBase64(std::string_view bytes);
    static bool DecodeBase64(std::string_view text, std::string& bytes);
};
