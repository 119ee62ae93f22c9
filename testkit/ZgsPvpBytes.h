// Shared by the arena, ranking, abyss and decoy message tests: a hand byte builder for golden
// payloads, and sample records whose every field differs, with their bytes written out field by
// field from the wire tables (not through the codec).
#pragma once

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <string>
#include <vector>

#include "game/protocol/Codec.h"
#include "game/protocol/zgsOwned.h"
#include "game/protocol/zgsPvpShapes.h"
#include "testkit/ZgsBytes.h"

namespace pvptest {

struct PvpBytes {
    std::vector<uint8_t> b;
    PvpBytes& U8(uint8_t v) {
        b.push_back(v);
        return *this;
    }
    PvpBytes& I32(int32_t v) { return LE(static_cast<uint32_t>(v), 4); }
    PvpBytes& I64(int64_t v) { return LE(static_cast<uint64_t>(v), 8); }
    PvpBytes& F32(float v) { return LE(std::bit_cast<uint32_t>(v), 4); }
    PvpBytes& F64(double v) { return LE(std::bit_cast<uint64_t>(v), 8); }
    // UTF-16LE code units, then zeros up to the width.
    PvpBytes& Text(const std::u16string& s, size_t width) {
        const size_t start = b.size();
        for (char16_t c : s) LE(c, 2);
        b.resize(start + width, 0);
        return *this;
    }
    PvpBytes& Zeros(size_t n) {
        b.resize(b.size() + n, 0);
        return *this;
    }
    PvpBytes& Append(const std::vector<uint8_t>& more) {
        b.insert(b.end(), more.begin(), more.end());
        return *this;
    }
    size_t size() const { return b.size(); }

private:
    PvpBytes& LE(uint64_t v, int n) {
        for (int i = 0; i < n; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
        return *this;
    }
};

// One function for all the byte helpers: tests use several of their namespaces at once.
using zgstest::Written;

// A team whose every value is derived from the seed, so that two teams never share bytes.
inline PvpTeamBlock SampleTeam(int32_t seed) {
    PvpTeamBlock t;
    const int32_t s = seed * 1000;
    t.SPACESHIP[0] = {s + 1, s + 2, u"S+", s + 3, {s + 4, s + 5, s + 6}};
    t.SKINRANK = std::u16string(u"SS");
    t.SKININDEX = s + 7;
    for (int32_t i = 0; i < 3; ++i) {
        t.SPACESHIPEQUIPS[i] = {s + 10 + i, s + 20 + i, {1, 2, 3, 4 + i}, s + 30 + i, u"A",
                                s + 40 + i, i & 1};
        t.STRIKERS[i] = {s + 300 + i, s + 310 + i, u"B+", int64_t{s} * 100000 + i, s + 320 + i, 50 + i, i, 1};
    }
    for (int32_t i = 0; i < 4; ++i) {
        t.OPERATORS[i] = {s + 100 + i, s + 110 + i, u"C", 3000000000LL + s + i, 10 + i, 20 + i,
                          19 + i,      s + 130 + i, i};
        t.OPERATOREQUIPS[i] = {s + 140 + i, s + 150 + i, s + 160 + i, s + 170 + i, u"SS", s + 100 + i, 1};
        ZGS_MYPART p;
        p.m_iUniqindex = s + 200 + i;
        p.m_iPartindex = s + 210 + i;
        p.m_arrTier = {static_cast<uint8_t>(1 + i)};
        p.m_arrOptiongrades = {1, 2, 3, 4, static_cast<uint8_t>(i)};
        p.m_arrOptionkinds = {14, 17, 0, 8, static_cast<uint8_t>(i + 1)};
        p.m_arrOptionvalues = {1.5f, -2.25f, 0.0f, 100.0f + i, 0.125f};
        p.m_iLock = i & 1;
        t.PARTS[i] = p;
    }
    return t;
}

// The units of SampleTeam after its spaceship, written from the block tables.
inline void SampleUnitBytes(PvpBytes& g, const PvpTeamBlock& t) {
    for (const auto& e : t.SPACESHIPEQUIPS) {
        g.I32(e.m_iUniqindex).I32(e.m_iArtifactindex);
        for (int32_t o : e.m_arrOptions) g.I32(o);
        g.I32(e.m_iExp).Text(e.m_strRank, 8).I32(e.m_iSpaceshipuniqindex).I32(e.m_iLock);
    }
    for (const auto& o : t.OPERATORS) {
        g.I32(o.m_iUniqindex).I32(o.m_iOperatorindex).Text(o.m_strRank, 8).I64(o.m_lExp).I32(o.m_iLevel);
        g.I32(o.m_iMental).I32(o.m_iSkin).I32(o.m_iEquipuniqindex).I32(o.m_iAwaken);
    }
    for (const auto& e : t.OPERATOREQUIPS) {
        g.I32(e.m_iUniqindex).I32(e.m_iEquipindex).I32(e.m_iSkillindex).I32(e.m_iExp).Text(e.m_strRank, 8);
        g.I32(e.m_iOperatoruniqindex).I32(e.m_iLock);
    }
    for (const auto& p : t.PARTS) {
        g.I32(p.m_iUniqindex).I32(p.m_iPartindex).U8(p.m_arrTier[0]);
        for (uint8_t v : p.m_arrOptiongrades) g.U8(v);
        for (uint8_t v : p.m_arrOptionkinds) g.U8(v);
        for (float v : p.m_arrOptionvalues) g.F32(v);
        g.I32(p.m_iLock);
    }
    for (const auto& s : t.STRIKERS) {
        g.I32(s.m_iUniqindex).I32(s.m_iStrikerindex).Text(s.m_strRank, 8).I64(s.m_lExp).I32(s.m_iLevel);
        g.I32(s.m_iMental).I32(s.m_iAwaken).I32(s.m_iLock);
    }
}

inline void SampleShipBytes(PvpBytes& g, const ZGS_MYSPACESHIP& ship) {
    g.I32(ship.m_iUniqindex).I32(ship.m_iSpaceshipindex).Text(ship.m_strRank, 8).I32(ship.m_iLevel);
    for (int32_t e : ship.m_arrEquipuniqindexes) g.I32(e);
}

// The 772 bytes of a PvpTeamBlock.
inline std::vector<uint8_t> TeamBytes(const PvpTeamBlock& t) {
    PvpBytes g;
    SampleShipBytes(g, t.SPACESHIP[0]);
    g.Text(t.SKINRANK, 8).I32(t.SKININDEX);
    SampleUnitBytes(g, t);
    return g.b;
}

inline ZGS_MYTEAM SampleSlots(int32_t seed) {
    ZGS_MYTEAM t;
    t.m_iBattleship = seed * 10 + 1;
    t.m_strSkinrank = std::u16string(u"A+");
    t.m_iShipskin = seed * 10 + 2;
    t.m_iOperators = {seed + 11, seed + 12, 0, seed + 14};
    t.m_iParts = {seed + 21, 0, seed + 23, seed + 24};
    t.m_iStrikertype = {seed + 31, seed + 32};
    return t;
}

inline std::vector<uint8_t> SlotsBytes(const ZGS_MYTEAM& t) {
    PvpBytes g;
    g.I32(t.m_iBattleship).Text(t.m_strSkinrank, 8).I32(t.m_iShipskin);
    for (int32_t v : t.m_iOperators) g.I32(v);
    for (int32_t v : t.m_iParts) g.I32(v);
    for (int32_t v : t.m_iStrikertype) g.I32(v);
    return g.b;
}

inline bool SameBytes(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
    if (a.size() != b.size()) {
        ADD_FAILURE() << "size " << a.size() << " != " << b.size();
        return false;
    }
    for (size_t i = 0; i < a.size(); ++i) {
        if (a[i] != b[i]) {
            ADD_FAILURE() << "first difference at byte " << i;
            return false;
        }
    }
    return true;
}

}  // namespace pvptest
