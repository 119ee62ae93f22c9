/*
 * Checks csAESCrypto against references that do not pass through it: OpenSSL called directly,
 * known Base64 pairs and a plain decoder written inside one test. RawCbc makes cipher text with a
 * chosen key and padding, and EncodeBase64 wraps it, so a text can be built to fail at a chosen
 * step of TryAESDecrypt128. The long Base64 texts start on the block-wise path and fall to the
 * character-by-character one where a run breaks. Deciphering keeps a context per thread between
 * calls, so one test mixes good and failing texts.
 */
#include "game/data/csAESCrypto.h"

#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <cstdint>
#include <string>

#include "BuildSettings.h"
#include "game/data/csTableError.h"

namespace {

// AES-128-CBC straight from the library, so the tests do not trust the code
// under test for the key, the IV or the padding.
std::string RawCbc(const std::string& key16, const std::string& data, bool pad) {
    // The key doubles as the IV, so key16 must hold at least 16 bytes. With pad off, data must be
    // a whole number of blocks, because the final step then refuses a remainder.
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    const auto* k = reinterpret_cast<const unsigned char*>(key16.data());
    EVP_EncryptInit_ex(ctx, EVP_aes_128_cbc(), nullptr, k, k);
    EVP_CIPHER_CTX_set_padding(ctx, pad ? 1 : 0);
    // The spare block is room for padding: 16 bytes with pad on become 32.
    std::string out(data.size() + 16, '\0');
    int n1 = 0, n2 = 0;
    EVP_EncryptUpdate(ctx, reinterpret_cast<unsigned char*>(out.data()), &n1,
                      reinterpret_cast<const unsigned char*>(data.data()), static_cast<int>(data.size()));
    EVP_EncryptFinal_ex(ctx, reinterpret_cast<unsigned char*>(out.data()) + n1, &n2);
    EVP_CIPHER_CTX_free(ctx);
    out.resize(static_cast<std::size_t>(n1 + n2));
    return out;
}

// Taken from the build setting and not from m_strKey(), so a wrong cut there shows up as a
// difference.
const std::string kKey16 = std::string(build_settings::kTableKey).substr(0, 16);

TEST(csAESCryptoTest, KeyIsTheFirstSixteenCharactersOfTheBuildSetting) {
    EXPECT_EQ(csAESCrypto::m_strKeySource(), build_settings::kTableKey);
    EXPECT_EQ(csAESCrypto::m_strKey(), kKey16);
    EXPECT_EQ(csAESCrypto::m_strKey().size(), 16u);
}

TEST(csAESCryptoTest, CipherIsCbcWithKeyAsIvAndPkcs7) {
    // PKCS#7 by hand: n bytes of value n, a whole block of 16 when aligned
    for (const std::string& plain :
         {std::string(), std::string("A|B|C"), std::string(16, 'x'), std::string(33, 'y')}) {
        // "A|B|C" has 5 bytes and gets 11 of value 11; 33 bytes get 15, making 48; the empty text
        // becomes one block of sixteen 16s.
        const std::size_t n = 16 - plain.size() % 16;
        const std::string padded = plain + std::string(n, static_cast<char>(n));
        // Padding is off here because the text already carries it; left on, the library would add
        // another whole block.
        EXPECT_EQ(csAESCrypto::AESEncrypt128(plain), csAESCrypto::EncodeBase64(RawCbc(kKey16, padded, false)))
            << plain.size() << " bytes";
    }
}

TEST(csAESCryptoTest, RoundTripsAnyText) {
    // Lengths 15, 16 and 17 stand on both sides of a block edge, where the padding shrinks to one
    // byte and then grows to a full block.
    const std::string cases[] = {
        "",
        "a",
        std::string(15, 'q'),
        std::string(16, 'q'),
        std::string(17, 'q'),
        "시스템 오류입니다. 잠시 후 다시 시도하세요.",
        "emoji \xF0\x9F\x9A\x80 and \xC3\xA9",
        "UNIQCODE|ENG\r\ncsLobby1-1|\"{0}\" left\\n\n",
        std::string(5000, 'z') + "|end",
    };
    for (const std::string& plain : cases) {
        const std::string stored = csAESCrypto::AESEncrypt128(plain);
        EXPECT_EQ(stored.size() % 4, 0u);
        EXPECT_EQ(stored.find_first_of("\r\n"), std::string::npos) << "no line breaks";
        EXPECT_EQ(csAESCrypto::AESDecrypt128(stored), plain);
    }
}

TEST(csAESCryptoTest, Base64MatchesTheStandardVectors) {
    // The last pair reaches the two signs of the alphabet: FF FE 3E splits into 63, 63, 56, 62,
    // which is "//4+".
    const struct {
        const char* bytes;
        const char* text;
    } cases[] = {{"", ""},
                 {"f", "Zg=="},
                 {"fo", "Zm8="},
                 {"foo", "Zm9v"},
                 {"foob", "Zm9vYg=="},
                 {"fooba", "Zm9vYmE="},
                 {"foobar", "Zm9vYmFy"},
                 {"\xff\xfe\x3e", "//4+"}};
    for (const auto& c : cases) {
        EXPECT_EQ(csAESCrypto::EncodeBase64(c.bytes), c.text);
        std::string back;
        ASSERT_TRUE(csAESCrypto::DecodeBase64(c.text, back)) << c.text;
        EXPECT_EQ(back, c.bytes);
    }
}

TEST(csAESCryptoTest, Base64DecodingSkipsWhiteSpaceAndRefusesTheRest) {
    // The refusals come from different rules: "Zg" leaves a group half filled, "Z===" pads after
    // one character, "Zm=v" has a letter after padding, and "Zg==x" goes on after the closing
    // group.
    const struct {
        const char* text;
        bool ok;
        const char* bytes;
    } cases[] = {
        {"Zm9v\r\nYmFy\n", true, "foobar"},
        {" Zg== ", true, "f"},
        {"Zm\t9v", true, "foo"},
        {"Zg=", false, ""},
        {"Zg", false, ""},
        {"Z===", false, ""},
        {"====", false, ""},
        {"Zm9v!", false, ""},
        {"Zm=v", false, ""},
        {"Zg==Zg==", false, ""},
        {"Zg==x", false, ""},
        {"-_8=", false, ""},  // the URL alphabet is not the standard one
    };
    for (const auto& c : cases) {
        // Starts non-empty so that a refusal has to clear the old content to pass.
        std::string bytes = "stale";
        EXPECT_EQ(csAESCrypto::DecodeBase64(c.text, bytes), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(bytes, c.bytes) << c.text;
        } else {
            EXPECT_TRUE(bytes.empty()) << c.text;
        }
    }
}

TEST(csAESCryptoTest, LongTextsDecodeTheSameWithBreaksAnywhereAndRefuseAStrayByteAnywhere) {
    // Long runs go four characters at a time; whatever breaks a run must be
    // judged as the character-by-character rules judge it.
    std::string bytes;
    // 37 is odd, so the bytes run through all 256 values before repeating. 3002 is 1000 groups of
    // three and two over, giving 4004 characters.
    for (int i = 0; i < 3002; ++i) bytes += static_cast<char>((i * 37 + 11) & 0xFF);
    const std::string text = csAESCrypto::EncodeBase64(bytes);
    // The first four places cover each position in a group, 401 falls inside a later group, size -
    // 5 is in the last group but one, and size - 1 is right before the "=".
    for (const std::size_t at : {std::size_t{0}, std::size_t{1}, std::size_t{2}, std::size_t{3},
                                 std::size_t{401}, text.size() - 5, text.size() - 1}) {
        SCOPED_TRACE(at);
        std::string broken = text;
        broken.insert(at, "\r\n ");
        std::string back;
        ASSERT_TRUE(csAESCrypto::DecodeBase64(broken, back));
        EXPECT_EQ(back, bytes);
        std::string stray = text;
        stray.insert(at, "*");
        EXPECT_FALSE(csAESCrypto::DecodeBase64(stray, back));
        EXPECT_TRUE(back.empty());
    }
    std::string padded = text;  // 3002 bytes: the text ends in one "=", a second is too many
    padded.insert(padded.size() - 1, "=");
    std::string back;
    // The first "=" completes the final group and closes the text, so the second is refused as
    // trailing matter.
    EXPECT_FALSE(csAESCrypto::DecodeBase64(padded, back));
}

TEST(csAESCryptoTest, EveryByteValueIsJudgedAsTheAlphabetSaysWhereverItStandsInALongRun) {
    // Long runs are decoded many characters at a time: each byte value, at
    // each place of such a block, must be taken or refused as one at a time
    // (none stands where padding could).
    const std::string alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    // Needs whole groups of alphabet characters, since find() gives npos for others; the caller
    // asks for it just in that case. The casts to char keep the low 8 bits, so no masks are
    // needed.
    const auto reference = [&](const std::string& text) {
        std::string out;
        for (std::size_t i = 0; i + 4 <= text.size(); i += 4) {
            std::uint32_t v = 0;
            for (std::size_t k = 0; k < 4; ++k)
                v = v << 6 | static_cast<std::uint32_t>(alphabet.find(text[i + k]));
            out += static_cast<char>(v >> 16);
            out += static_cast<char>(v >> 8);
            out += static_cast<char>(v);
        }
        return out;
    };
    std::string base;
    // 7 shares no factor with 64, so the 96 characters, three blocks of 32, include the whole
    // alphabet.
    for (int i = 0; i < 96; ++i) base += alphabet[static_cast<std::size_t>(i * 7 + 3) % 64];
    // The places take in both ends of a 32-character block and the middle, where its two 16-byte
    // halves meet. 93 is the second character of the last group, too early for "=".
    for (const std::size_t at : {std::size_t{0}, std::size_t{5}, std::size_t{15}, std::size_t{16},
                                 std::size_t{31}, std::size_t{32}, std::size_t{63}, std::size_t{93}}) {
        for (int b = 0; b < 256; ++b) {
            SCOPED_TRACE(testing::Message() << "byte " << b << " at " << at);
            std::string text = base;
            text[at] = static_cast<char>(b);
            // For b = 0 the search does not count the string's terminator, so zero is rightly
            // outside the alphabet.
            const bool inAlphabet = alphabet.find(static_cast<char>(b)) != std::string::npos;
            std::string back;
            // White space is refused here too: skipping it leaves 95 characters, and the last
            // group has three.
            ASSERT_EQ(csAESCrypto::DecodeBase64(text, back), inAlphabet);
            if (inAlphabet) {
                EXPECT_EQ(back, reference(text));
            }
        }
    }
}

TEST(csAESCryptoTest, EachTextDeciphersOnItsOwnWhateverCameBefore) {
    // One context serves every text: a failure must leave nothing behind for the next.
    const std::string good = csAESCrypto::AESEncrypt128("A|B|C\n1|2|3\n");
    // Enciphered with the right key, but the last plain byte is 0, which is no valid padding
    // length, so it fails in the final step after the context has taken in data.
    const std::string badPadding =
        csAESCrypto::EncodeBase64(RawCbc(kKey16, std::string(15, 'a') + '\0', false));
    const std::string otherKey =
        csAESCrypto::EncodeBase64(RawCbc("0000000000000000", std::string(40, 'q'), true));
    for (const std::string* before : {&good, &badPadding, &otherKey, &good}) {
        std::string plain;
        // The result is ignored; what matters is the call after it. Without a fresh IV, the first
        // block of that text would be chained to the one before.
        csAESCrypto::TryAESDecrypt128(*before, plain);
        ASSERT_TRUE(csAESCrypto::TryAESDecrypt128(good, plain));
        EXPECT_EQ(plain, "A|B|C\n1|2|3\n");
    }
}

TEST(csAESCryptoTest, UndecipherableTextIsAnErrorNamingTheTable) {
    const std::string otherKey = "0000000000000000";
    // The rows follow the order of the checks, each text passing those before its own. A wrong key
    // may fail on padding or on UTF-8, and both messages contain "wrong key". Byte 0x11 claims 17
    // bytes of padding, one more than a block holds.
    const struct {
        const char* what;
        std::string text;
        const char* reason;
    } cases[] = {
        {"not Base64", "this is !! not base64", "Base64"},
        {"empty", "", "no cipher text"},
        {"not whole blocks", csAESCrypto::EncodeBase64(std::string(17, 'x')), "whole number of blocks"},
        {"wrong key", csAESCrypto::EncodeBase64(RawCbc(otherKey, "A|B|C\n1|2|3\n", true)), "wrong key"},
        {"bad padding", csAESCrypto::EncodeBase64(RawCbc(kKey16, std::string(15, 'a') + '\0', false)),
         "padding"},
        {"padding over a block", csAESCrypto::EncodeBase64(RawCbc(kKey16, std::string(16, '\x11'), false)),
         "padding"},
        {"not UTF-8", csAESCrypto::EncodeBase64(RawCbc(kKey16, "\xff\xfe\xc0\x80", true)), "not UTF-8"},
    };
    for (const auto& c : cases) {
        std::string plain = "stale";
        std::string error;
        EXPECT_FALSE(csAESCrypto::TryAESDecrypt128(c.text, plain, &error, "missiles")) << c.what;
        EXPECT_TRUE(plain.empty()) << c.what;
        EXPECT_NE(error.find("table 'missiles'"), std::string::npos) << c.what << ": " << error;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.what << ": " << error;

        try {
            csAESCrypto::AESDecrypt128(c.text, "missiles");
            ADD_FAILURE() << c.what << ": no error";
        } catch (const csTableError& e) {
            // The throwing form must carry the same message that the other form reports.
            EXPECT_EQ(error, e.what());
        }
        // With no error pointer and no name, the failure must still come back as plain false.
        EXPECT_FALSE(csAESCrypto::TryAESDecrypt128(c.text, plain)) << c.what << " without error text";
    }
}

}  // namespace
