/*
 * Moves text between UTF-16 strings and little-endian wire fields, and reads single integers at an
 * offset. Fixed-width text goes through the unit-count methods, which cut, pad and trim. Reads
 * check the length before touching bytes.
 */
#include "game/protocol/Codec.h"

namespace proto {

namespace {
bool IsHighSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
}  // namespace

std::u16string_view CutUnits(std::u16string_view s, size_t units) {
    if (s.size() <= units) return s;
    // A high surrogate left last would lose its partner: drop it too.
    if (units > 0 && IsHighSurrogate(s[units - 1])) --units;
    return s.substr(0, units);
}

int32_t ReadI32(Payload p, size_t offset) {
    // Testing the offset first keeps the unsigned subtraction from wrapping.
    if (offset > p.size() || p.size() - offset < 4) return 0;
    Reader r(p.subspan(offset));
    int32_t v = 0;
    r.I32(v);
    return v;
}

int64_t ReadI64(Payload p, size_t offset) {
    if (offset > p.size() || p.size() - offset < 8) return 0;
    Reader r(p.subspan(offset));
    int64_t v = 0;
    r.I64(v);
    return v;
}

void Writer::Units(const std::u16string& s, int32_t n) {
    if (n <= 0) return;
    std::u16string_view cut = CutUnits(s, static_cast<size_t>(n));
    for (char16_t c : cut) PutLE(static_cast<uint16_t>(c));
    // Zeros also replace a dropped half pair: with n = 3 and a pair starting at the third unit,
    // two units and 2 zero bytes are written.
    PutZeros(2 * (static_cast<size_t>(n) - cut.size()));
}

void Writer::Text(const std::u16string& s, int32_t widthBytes) {
    if (widthBytes <= 0) return;
    Units(s, widthBytes / 2);
    if (widthBytes % 2 != 0) PutZeros(1);
}

void Reader::Units(std::u16string& s, int32_t n) {
    if (!m_Ok) return;
    if (n < 0 || !Need(2 * static_cast<size_t>(n))) {
        m_Ok = false;
        return;
    }
    std::u16string tmp(static_cast<size_t>(n), u'\0');
    for (int32_t i = 0; i < n; ++i) {
        tmp[static_cast<size_t>(i)] =
            static_cast<char16_t>(m_Data[m_Pos] | (static_cast<uint16_t>(m_Data[m_Pos + 1]) << 8));
        m_Pos += 2;
    }
    while (!tmp.empty() && tmp.back() == u'\0') tmp.pop_back();
    s = std::move(tmp);
}

void Reader::Text(std::u16string& s, int32_t widthBytes) {
    if (!m_Ok || widthBytes <= 0) return;
    // Checking the full width first covers the odd byte skipped below: width 5 reads two units,
    // then skips one byte.
    if (!Need(static_cast<size_t>(widthBytes))) return;
    Units(s, widthBytes / 2);
    if (widthBytes % 2 != 0) ++m_Pos;
}

}  // namespace proto
