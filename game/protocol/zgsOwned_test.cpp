/*
 * Pins the size and field offsets of the owned-thing records, which other messages embed, so a
 * shift here would move the fields behind them too. The tests fill a record, encode it into a
 * fresh stream and read single fields back at fixed byte offsets; some also decode the bytes into
 * a second record and compare. Fields that a test leaves unset stay at their zero defaults.
 */
#include "game/protocol/zgsOwned.h"

#include <gtest/gtest.h>

#include <vector>

#include "testkit/ZgsBytes.h"

namespace {

using zgstest::Written;

// Uses a new Writer for each call, so the returned bytes hold one record and offset 0 is its first
// field.
template <class T>
std::vector<uint8_t> EncodeRec(const T& rec) {
    proto::Writer w;
    proto::Encode(w, rec);
    return Written(w);
}

// None of these records has a counted list, so the minimum size is also the exact size.
TEST(ZgsOwned, SizesAreTheWireSizes) {
    EXPECT_EQ(proto::MinSize<ZGS_MYITEM>(), 8);
    // 4 + 4 + 1 + 5 + 5 + 20 + 4 = 43. In memory the floats are normally aligned to byte 20,
    // giving 44, so sizeof cannot replace the wire size.
    EXPECT_EQ(proto::MinSize<ZGS_MYPART>(), 43);
    EXPECT_EQ(proto::MinSize<ZGS_MYOPERATOREQUIP>(), 32);
    EXPECT_EQ(proto::MinSize<ZGS_MYSPACESHIPEQUIP>(), 44);
    EXPECT_EQ(proto::MinSize<ZGS_MYOPERATOR>(), 44);
    EXPECT_EQ(proto::MinSize<ZGS_MYSTRIKER>(), 40);
    EXPECT_EQ(proto::MinSize<ZGS_MYSPACESHIP>(), 32);
    EXPECT_EQ(proto::MinSize<ZGS_MYTEAM>(), 56);
    EXPECT_EQ(proto::MinSize<ZGS_LOBBYOPERATOR>(), 40);
}

// Option values start unaligned at byte 19; 1.5f is 0x3FC00000.
TEST(ZgsOwned, PartGoldenBytes) {
    ZGS_MYPART p;
    // Four different bytes, so a wrong byte order cannot go unnoticed.
    p.m_iUniqindex = 0x01020304;
    p.m_iPartindex = 7;
    p.m_arrTier = {3};
    p.m_arrOptiongrades = {1, 2, 3, 4, 1};
    p.m_arrOptionkinds = {9, 0, 0, 0, 5};
    p.m_arrOptionvalues = {1.5f, 0, 0, 0, -2.0f};
    p.m_iLock = 1;
    const std::vector<uint8_t> want = {
        0x04, 0x03, 0x02, 0x01, 7,    0,    0,    0,                 // 0 uniq, 4 part index
        3,                                                           // 8 tier
        1,    2,    3,    4,    1,                                   // 9 grades
        9,    0,    0,    0,    5,                                   // 14 kinds
        0x00, 0x00, 0xC0, 0x3F, 0,    0,    0,    0,    0, 0, 0, 0,  // 19 values 0..2
        0,    0,    0,    0,    0x00, 0x00, 0x00, 0xC0,              // values 3, 4 (-2.0f)
        1,    0,    0,    0,                                         // 39 lock
    };
    EXPECT_EQ(EncodeRec(p), want);
    ZGS_MYPART back;
    ASSERT_TRUE(proto::Decode(want, back));
    // Exact float comparison works because 1.5 and -2.0 have exact binary forms and their bits
    // travel unchanged.
    EXPECT_EQ(back.m_arrOptionvalues[0], 1.5f);
    EXPECT_EQ(back.m_arrOptionvalues[4], -2.0f);
    EXPECT_EQ(back.m_iLock, 1);
    // One byte short of 43 cuts the lock field, and the decode must report failure.
    EXPECT_FALSE(proto::Decode(std::span(want).first(42), back));
}

// "SS" fills bytes 0..3 of the 8-byte rank field; the rest stays zero and reads back as "SS".
TEST(ZgsOwned, OperatorRankTextGoldenBytes) {
    ZGS_MYOPERATOR o;
    o.m_iUniqindex = 11;
    o.m_iOperatorindex = 22;
    o.m_strRank = u"SS";
    // The halves differ, 2 in the low one and 1 in the high one, so swapped or dropped halves
    // would be seen.
    o.m_lExp = 0x0000000100000002LL;
    o.m_iLevel = 30;
    o.m_iEquipuniqindex = -1;
    o.m_iAwaken = 2;
    std::vector<uint8_t> b = EncodeRec(o);
    ASSERT_EQ(b.size(), 44u);
    // The rank field follows two 32-bit numbers, so it covers bytes 8..15 and the experience
    // starts at 16.
    const std::vector<uint8_t> rank(b.begin() + 8, b.begin() + 16);
    EXPECT_EQ(rank, (std::vector<uint8_t>{'S', 0, 'S', 0, 0, 0, 0, 0}));
    EXPECT_EQ(proto::ReadI64(b, 16), 0x0000000100000002LL);
    EXPECT_EQ(proto::ReadI32(b, 24), 30);
    EXPECT_EQ(proto::ReadI32(b, 36), -1);
    EXPECT_EQ(proto::ReadI32(b, 40), 2);
    ZGS_MYOPERATOR back;
    ASSERT_TRUE(proto::Decode(b, back));
    EXPECT_EQ(back.m_strRank, u"SS");
    // The decoded -1 counts as no equipment, as does the 0 tried next; wearing starts at 1.
    EXPECT_FALSE(back.WearsEquip());
    back.m_iEquipuniqindex = 0;
    EXPECT_FALSE(back.WearsEquip());
    back.m_iEquipuniqindex = 5;
    EXPECT_TRUE(back.WearsEquip());
}

// A rank longer than four characters is cut to four; it never spills into the next field.
TEST(ZgsOwned, LongRankIsCutAtFourCharacters) {
    ZGS_MYSTRIKER s;
    s.m_strRank = u"ABCDEF";
    // Sets all eight bytes after the rank to 0xFF, so any rank text written past its field would
    // disturb this value.
    s.m_lExp = -1;
    std::vector<uint8_t> b = EncodeRec(s);
    ASSERT_EQ(b.size(), 40u);
    EXPECT_EQ(proto::ReadI64(b, 16), -1);
    ZGS_MYSTRIKER back;
    ASSERT_TRUE(proto::Decode(b, back));
    // Four characters fill the 8 bytes with no room for a terminator, and the reader must still
    // stop at the fourth.
    EXPECT_EQ(back.m_strRank, u"ABCD");
}

TEST(ZgsOwned, FieldOffsetsOfTheOtherRecords) {
    ZGS_MYOPERATOREQUIP oe;
    oe.m_iExp = 44;
    oe.m_strRank = u"A";
    oe.m_iOperatoruniqindex = 501;
    oe.m_iLock = 1;
    auto b = EncodeRec(oe);
    EXPECT_EQ(proto::ReadI32(b, 12), 44);
    // Byte 16 is the low half of the first rank character, which equals the ASCII letter.
    EXPECT_EQ(b[16], 'A');
    EXPECT_EQ(proto::ReadI32(b, 24), 501);
    EXPECT_EQ(proto::ReadI32(b, 28), 1);

    ZGS_MYSPACESHIPEQUIP se;
    se.m_arrOptions = {1, 2, 3, 7};
    se.m_iExp = 9;
    se.m_strRank = u"S";
    se.m_iSpaceshipuniqindex = 77;
    se.m_iLock = 1;
    b = EncodeRec(se);
    EXPECT_EQ(proto::ReadI32(b, 8), 1);
    // The four options span bytes 8..23, so the last one is at 8 + 3 * 4 = 20.
    EXPECT_EQ(proto::ReadI32(b, 20), 7);
    EXPECT_EQ(proto::ReadI32(b, 24), 9);
    EXPECT_EQ(b[28], 'S');
    EXPECT_EQ(proto::ReadI32(b, 36), 77);
    EXPECT_EQ(proto::ReadI32(b, 40), 1);

    ZGS_MYSPACESHIP ship;
    ship.m_strRank = u"B";
    ship.m_iLevel = 12;
    ship.m_arrEquipuniqindexes = {0, 31, -1};
    b = EncodeRec(ship);
    EXPECT_EQ(b[8], 'B');
    EXPECT_EQ(proto::ReadI32(b, 16), 12);
    // Equipment slots lie at 20, 24 and 28. The 0 and -1 both mean an empty slot, but the wire
    // keeps them as given.
    EXPECT_EQ(proto::ReadI32(b, 24), 31);
    EXPECT_EQ(proto::ReadI32(b, 28), -1);

    ZGS_MYTEAM t;
    t.m_iBattleship = 3;
    t.m_strSkinrank = u"C";
    t.m_iShipskin = 1005;
    t.m_iOperators = {1, 2, 3, 4};
    t.m_iParts = {5, 6, 7, 8};
    t.m_iStrikertype = {2, 9};
    b = EncodeRec(t);
    EXPECT_EQ(b[4], 'C');
    EXPECT_EQ(proto::ReadI32(b, 12), 1005);
    // The skin rank takes bytes 4..11, which puts the ship skin at 12, the operators at 16..31,
    // the parts at 32..47 and the striker pair at 48 and 52.
    EXPECT_EQ(proto::ReadI32(b, 16), 1);
    EXPECT_EQ(proto::ReadI32(b, 28), 4);
    EXPECT_EQ(proto::ReadI32(b, 32), 5);
    EXPECT_EQ(proto::ReadI32(b, 48), 2);
    EXPECT_EQ(proto::ReadI32(b, 52), 9);

    ZGS_LOBBYOPERATOR l;
    l.m_iMotionstop = 1;
    l.m_fPosx = 1.5f;
    l.m_fRotate = -2.0f;
    b = EncodeRec(l);
    EXPECT_EQ(proto::ReadI32(b, 20), 1);
    // Compares the raw float bits. The cast to unsigned matters for the rotation below, whose sign
    // bit makes the 32-bit read negative.
    EXPECT_EQ(static_cast<uint32_t>(proto::ReadI32(b, 24)), 0x3FC00000u);
    EXPECT_EQ(static_cast<uint32_t>(proto::ReadI32(b, 36)), 0xC0000000u);
}

}  // namespace
