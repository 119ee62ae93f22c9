#pragma once
// Shared by the game-server message tests: golden payloads are spelled out field by field with
// this builder, independently of the codec core.

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "game/protocol/Codec.h"

namespace zgstest {

class Golden {
public:
    Golden& I32(int32_t v) { return LE(static_cast<uint32_t>(v), 4); }
    Golden& I64(int64_t v) { return LE(static_cast<uint64_t>(v), 8); }
    Golden& U8(uint8_t v) {
        m_Bytes.push_back(v);
        return *this;
    }
    Golden& F32(float v) { return LE(std::bit_cast<uint32_t>(v), 4); }
    // UTF-16LE code units, then zero bytes up to widthBytes (no padding when widthBytes is 0).
    Golden& Units(std::u16string_view s, size_t widthBytes = 0) {
        for (char16_t c : s) LE(static_cast<uint16_t>(c), 2);
        for (size_t n = 2 * s.size(); n < widthBytes; ++n) m_Bytes.push_back(0);
        return *this;
    }
    Golden& Zeros(size_t n) {
        m_Bytes.insert(m_Bytes.end(), n, 0);
        return *this;
    }
    const std::vector<uint8_t>& Bytes() const { return m_Bytes; }
    size_t Size() const { return m_Bytes.size(); }
    operator proto::Payload() const { return proto::Payload(m_Bytes); }

private:
    Golden& LE(uint64_t v, int n) {
        for (int i = 0; i < n; ++i) m_Bytes.push_back(static_cast<uint8_t>(v >> (8 * i)));
        return *this;
    }
    std::vector<uint8_t> m_Bytes;
};

inline std::vector<uint8_t> Written(const proto::Writer& w) {
    return std::vector<uint8_t>(w.Written().begin(), w.Written().end());
}

// Every cut of the payload short of its full length must be refused.
template <class T>
bool RefusesEveryCut(bool (*decode)(proto::Payload, T&), proto::Payload full) {
    for (size_t n = 0; n < full.size(); ++n) {
        T rec;
        if (decode(full.first(n), rec)) return false;
    }
    return true;
}

// A failure reply: the result code alone, 4 bytes, refused when cut.
template <class T>
void ExpectResultReply(int64_t (*write)(proto::Writer&, int32_t), bool (*read)(proto::Payload, T&),
                       const char* name) {
    SCOPED_TRACE(name);
    proto::Writer w;
    ASSERT_EQ(write(w, -7), 4);
    EXPECT_EQ(Written(w), Golden().I32(-7).Bytes());
    T r;
    ASSERT_TRUE(read(w.Written(), r));
    EXPECT_EQ(r.m_iResult, -7);
    EXPECT_FALSE(read(w.Written().first(3), r));
}

// A request whose fields are all int32: its encoder's bytes, and the decoder reading them back.
struct Int32Request {
    const char* name;
    std::function<int64_t(proto::Writer&)> write;
    std::vector<int32_t> fields;
    std::function<bool(proto::Payload)> read;  // decodes and checks the fields read
};

inline void ExpectInt32Requests(const std::vector<Int32Request>& cases) {
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        proto::Writer w;
        w.I64(int64_t{-1});  // a used stream behaves like a fresh one
        Golden g;
        for (int32_t f : c.fields) g.I32(f);
        ASSERT_EQ(c.write(w), static_cast<int64_t>(g.Size()));
        EXPECT_EQ(Written(w), g.Bytes());
        EXPECT_TRUE(c.read(w.Written()));
        EXPECT_FALSE(c.read(w.Written().first(g.Size() - 1)));
    }
}

}  // namespace zgstest
