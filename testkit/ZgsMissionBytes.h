#pragma once
// Shared by the mission, world-map, exploration and invasion message tests: the strict round
// trip every layout must pass, and small filled records for the owned types.

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "game/protocol/Codec.h"
#include "game/protocol/zgsOwned.h"
#include "testkit/ZgsBytes.h"

namespace zgsmtest {

using namespace zgstest;

// A count field of an encoded payload and the maximum its decoder allows.
struct CountAt {
    size_t offset;
    int32_t max;
};

inline void PutI32(std::vector<uint8_t>& b, size_t at, int32_t v) {
    for (int i = 0; i < 4; ++i)
        b[at + static_cast<size_t>(i)] = static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i));
}

// Encodes rec, checks the length, decodes it back to the same bytes, refuses every cut, and
// refuses each listed count at -1 and at its maximum + 1.
template <class T>
void ExpectStrictRoundTrip(const char* name, const T& rec, int64_t size, bool (*read)(proto::Payload, T&),
                           const std::vector<CountAt>& counts = {}) {
    SCOPED_TRACE(name);
    proto::Writer w;
    ASSERT_EQ(proto::Encode(w, rec), size);
    const std::vector<uint8_t> bytes = Written(w);
    T back;
    ASSERT_TRUE(read(proto::Payload(bytes), back));
    proto::Writer again;
    proto::Encode(again, back);
    EXPECT_EQ(Written(again), bytes);
    EXPECT_TRUE(RefusesEveryCut(read, proto::Payload(bytes)));
    for (const CountAt& c : counts) {
        for (int32_t bad : {-1, c.max + 1}) {
            std::vector<uint8_t> b = bytes;
            PutI32(b, c.offset, bad);
            T r;
            EXPECT_FALSE(read(proto::Payload(b), r)) << "count at " << c.offset << " = " << bad;
        }
    }
}

inline ZGS_MYITEM Item(int32_t index, int32_t count) {
    ZGS_MYITEM i;
    i.m_iItemindex = index;
    i.m_iCount = count;
    return i;
}

inline ZGS_MYOPERATOR Operator(int32_t id, int32_t index) {
    ZGS_MYOPERATOR o;
    o.m_iUniqindex = id;
    o.m_iOperatorindex = index;
    o.m_strRank = u"S+";
    o.m_lExp = 0x0102030405060708LL;
    o.m_iLevel = 12;
    o.m_iMental = 3;
    o.m_iSkin = 19;
    o.m_iEquipuniqindex = id + 1;
    o.m_iAwaken = 2;
    return o;
}

inline ZGS_MYSTRIKER Striker(int32_t id, int32_t index) {
    ZGS_MYSTRIKER s;
    s.m_iUniqindex = id;
    s.m_iStrikerindex = index;
    s.m_strRank = u"SS";
    s.m_lExp = 77;
    s.m_iLevel = 5;
    s.m_iMental = 6;
    s.m_iAwaken = 1;
    s.m_iLock = 1;
    return s;
}

inline ZGS_MYPART Part(int32_t id, int32_t index) {
    ZGS_MYPART p;
    p.m_iUniqindex = id;
    p.m_iPartindex = index;
    p.m_arrTier[0] = 3;
    p.m_arrOptiongrades = {1, 2, 3, 4, 1};
    p.m_arrOptionkinds = {5, 0, 7, 1, 2};
    p.m_arrOptionvalues = {1.5f, -2.25f, 0.0f, 8.0f, 100.125f};
    p.m_iLock = 1;
    return p;
}

inline ZGS_MYOPERATOREQUIP Operatorequip(int32_t id, int32_t index) {
    ZGS_MYOPERATOREQUIP e;
    e.m_iUniqindex = id;
    e.m_iEquipindex = index;
    e.m_iSkillindex = 9;
    e.m_iExp = 400;
    e.m_strRank = u"A";
    e.m_iOperatoruniqindex = 31;
    e.m_iLock = 1;
    return e;
}

inline ZGS_MYSPACESHIPEQUIP Spaceshipequip(int32_t id, int32_t index) {
    ZGS_MYSPACESHIPEQUIP e;
    e.m_iUniqindex = id;
    e.m_iArtifactindex = index;
    e.m_arrOptions = {1, 2, 3, 7};
    e.m_iExp = 50;
    e.m_strRank = u"SS";
    e.m_iSpaceshipuniqindex = 4;
    e.m_iLock = 0;
    return e;
}

inline ZGS_MYSPACESHIP Spaceship(int32_t id, int32_t index) {
    ZGS_MYSPACESHIP s;
    s.m_iUniqindex = id;
    s.m_iSpaceshipindex = index;
    s.m_strRank = u"B+";
    s.m_iLevel = 30;
    s.m_arrEquipuniqindexes = {7, 0, 9};
    return s;
}

}  // namespace zgsmtest
