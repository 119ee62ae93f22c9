#pragma once
// Shared by the collection message tests: golden payloads spelled out field by field, and the
// table entries that probe a counted list at its maximum.

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "game/protocol/Codec.h"
#include "testkit/ZgsBytes.h"

namespace colltest {

class Bytes {
public:
    Bytes& I32(int32_t v) { return LE(static_cast<uint32_t>(v), 4); }
    Bytes& I64(int64_t v) { return LE(static_cast<uint64_t>(v), 8); }
    Bytes& F32(float v) { return LE(std::bit_cast<uint32_t>(v), 4); }
    // UTF-16LE code units, then zero bytes up to widthBytes.
    Bytes& Units(std::u16string_view s, size_t widthBytes) {
        for (char16_t c : s) LE(static_cast<uint16_t>(c), 2);
        for (size_t n = 2 * s.size(); n < widthBytes; ++n) m_Bytes.push_back(0);
        return *this;
    }
    Bytes& Raw(std::initializer_list<uint8_t> b) {
        m_Bytes.insert(m_Bytes.end(), b);
        return *this;
    }
    Bytes& Zeros(size_t n) {
        m_Bytes.insert(m_Bytes.end(), n, 0);
        return *this;
    }
    const std::vector<uint8_t>& Vec() const { return m_Bytes; }
    size_t Size() const { return m_Bytes.size(); }
    operator proto::Payload() const { return proto::Payload(m_Bytes); }

private:
    Bytes& LE(uint64_t v, int n) {
        for (int i = 0; i < n; ++i) m_Bytes.push_back(static_cast<uint8_t>(v >> (8 * i)));
        return *this;
    }
    std::vector<uint8_t> m_Bytes;
};

// One function for all the byte helpers: tests use several of their namespaces at once.
using zgstest::Written;

// Decodes; on success, re-encodes the record into *again (when given).
using Codec = std::function<bool(proto::Payload, std::vector<uint8_t>* again)>;

template <class T>
Codec Of(bool (*decode)(proto::Payload, T&)) {
    return [decode](proto::Payload p, std::vector<uint8_t>* again) {
        T rec;
        if (!decode(p, rec)) return false;
        if (again != nullptr) {
            proto::Writer w;
            proto::Encode(w, rec);
            *again = Written(w);
        }
        return true;
    };
}

// One counted list of a message: `before` bytes (zeros decode as zero counts and values) before
// the count, elements of `element` bytes, and `after` bytes of fixed fields behind the list.
struct ListCase {
    const char* name;
    Codec codec;
    size_t before;
    size_t element;
    int32_t max;
    size_t after;

    std::vector<uint8_t> Payload(int32_t count, size_t elements) const {
        Bytes b;
        b.Zeros(before).I32(count).Zeros(elements * element + after);
        return b.Vec();
    }
};

// Every cut of the payload short of its full length must be refused.
inline bool RefusesEveryCut(const Codec& codec, const std::vector<uint8_t>& full) {
    for (size_t n = 0; n < full.size(); ++n) {
        if (codec(proto::Payload(full.data(), n), nullptr)) return false;
    }
    return true;
}

// A counted list at its decoder's maximum decodes and encodes back the same; one more, or a
// negative count, is refused though the bytes are there; a short list is refused at every cut.
inline void ExpectListBounds(const ListCase& c) {
    SCOPED_TRACE(c.name);
    const auto atMax = c.Payload(c.max, static_cast<size_t>(c.max));
    std::vector<uint8_t> again;
    ASSERT_TRUE(c.codec(atMax, &again));
    EXPECT_EQ(again, atMax);
    EXPECT_FALSE(c.codec(c.Payload(c.max + 1, static_cast<size_t>(c.max) + 1), nullptr));
    EXPECT_FALSE(c.codec(c.Payload(-1, 1), nullptr));
    EXPECT_TRUE(RefusesEveryCut(c.codec, c.Payload(2, 2)));
}

}  // namespace colltest
