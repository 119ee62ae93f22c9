/*
 * Pins the wire format of the mission messages byte by byte. The fixtures build expected payloads
 * from literal fields, apart from the Layout functions, so a moved field shows up even when writer
 * and reader still agree with each other. The tests compare written bytes with these payloads,
 * decode them, and then shorten them or spoil a count to check the refusals. Several tests reuse
 * one record on purpose, because what a failed decode leaves in it is part of the check; a reused
 * Writer holds only the latest message.
 */
#include "game/protocol/zgsMission.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "testkit/ZgsMissionBytes.h"

namespace {

using namespace csREAD_ZGSProtocol;
using namespace csWRITE_ZGSProtocol;
using zgsmtest::Golden;
using zgsmtest::Written;

// The owned records spelled out from their byte tables, the way the fixtures build them.
Golden& ItemBytes(Golden& g, int32_t index, int32_t count) { return g.I32(index).I32(count); }
// One operator takes 44 bytes: two int32 fields, 8 bytes of rank text, an int64 and five more
// int32 fields. The eight bytes of the int64 all differ, so a wrong byte order or swapped halves
// cannot go unnoticed.
Golden& OperatorBytes(Golden& g, int32_t id, int32_t index) {
    return g.I32(id)
        .I32(index)
        .Units(u"S+", 8)
        .I64(0x0102030405060708LL)
        .I32(12)
        .I32(3)
        .I32(19)
        .I32(id + 1)
        .I32(2);
}
// One part takes 9 + 5 + 5 + 20 + 4 = 43 bytes, and this odd size is what moves later sections off
// four-byte boundaries. The floats are exact in binary, so a decoded value can be compared with
// plain equality.
Golden& PartBytes(Golden& g, int32_t id, int32_t index) {
    g.I32(id).I32(index).U8(3);
    for (uint8_t b : {1, 2, 3, 4, 1}) g.U8(b);
    for (uint8_t b : {5, 0, 7, 1, 2}) g.U8(b);
    for (float f : {1.5f, -2.25f, 0.0f, 8.0f, 100.125f}) g.F32(f);
    return g.I32(1);
}
Golden& OperatorequipBytes(Golden& g, int32_t id, int32_t index) {
    return g.I32(id).I32(index).I32(9).I32(400).Units(u"A", 8).I32(31).I32(1);
}
// This record takes 44 bytes against 32 for OperatorequipBytes, and its rank text sits at another
// offset. Reading one kind as the other therefore shifts the bytes that follow.
Golden& SpaceshipequipBytes(Golden& g, int32_t id, int32_t index) {
    return g.I32(id).I32(index).I32(1).I32(2).I32(3).I32(7).I32(50).Units(u"SS", 8).I32(4).I32(0);
}

// Both striker slots hold non-zero values, 31 and 32, so zeros in the written bytes can only come
// from the writer.
ZGS_MYTEAM TeamWithStrikers() {
    ZGS_MYTEAM t;
    t.m_iBattleship = 501;
    t.m_strSkinrank = u"SS";
    t.m_iShipskin = 1003;
    t.m_iOperators = {11, 12, 0, 14};
    t.m_iParts = {21, 0, 23, 24};
    t.m_iStrikertype = {31, 32};
    return t;
}

// The expected size is 16 + 56 + 4 + 3 * 4 = 88. The golden team lists the same values as
// TeamWithStrikers except for the last two.
TEST(ZgsMissionStart, GoldenBytesFromTheStartBarWithStrikerSlotsZeroed) {
    proto::Writer w;
    const int64_t n = WRITE_ZGS_MISSION_START(w, 7, 1234, 101, 0, {TeamWithStrikers()}, 3, {1, 0, 1});
    Golden g;
    g.I32(7).I32(1234).I32(101).I32(0);
    g.I32(501).Units(u"SS", 8).I32(1003).I32(11).I32(12).I32(0).I32(14).I32(21).I32(0).I32(23).I32(24);
    g.I32(0).I32(0);  // the striker slots, whatever the team holds
    g.I32(3).I32(1).I32(0).I32(1);
    ASSERT_EQ(n, 88);
    EXPECT_EQ(Written(w), g.Bytes());

    ZGS_MISSION_START r;
    ASSERT_TRUE(csREAD_ZGS_MISSION_START(w.Written(), r));
    EXPECT_EQ(r.m_arrTeam[0].m_strSkinrank, u"SS");
    EXPECT_EQ(r.m_arrBuffs, (std::vector<int32_t>{1, 0, 1}));
    EXPECT_TRUE(zgsmtest::RefusesEveryCut(csREAD_ZGS_MISSION_START, w.Written()));
}

TEST(ZgsMissionStart, RestartFromTheClearScreenAndBuffCountRefusals) {
    proto::Writer w;
    // Without buffs the message loses 12 bytes, but the count itself is still written, as a 0 at
    // offset 72.
    EXPECT_EQ(WRITE_ZGS_MISSION_START(w, 1, 2, 3, 0, {TeamWithStrikers()}, 0, {}), 76);
    EXPECT_EQ(proto::ReadI32(w.Written(), 72), 0);
    // No team at all still writes one empty record.
    EXPECT_EQ(WRITE_ZGS_MISSION_START(w, 1, 2, 3, 0, {}, 0, {}), 76);
    // Offset 16 is the first field of the team. It would read 501 if the previous message were
    // still at the front of the Writer, so this also shows that each write starts afresh.
    EXPECT_EQ(proto::ReadI32(w.Written(), 16), 0);

    // The decoder reads the team, then refuses a buff count above 4.
    Golden g;
    // The 77 is the team's first field and 52 zero bytes fill the rest of its 56. All five buffs
    // follow the count of 5, so the limit causes the refusal and not a lack of bytes.
    g.I32(1).I32(2).I32(3).I32(0).I32(77).Zeros(52).I32(5).Zeros(20);
    ZGS_MISSION_START r;
    EXPECT_FALSE(csREAD_ZGS_MISSION_START(g, r));
    EXPECT_EQ(r.m_arrTeam[0].m_iBattleship, 77);
    EXPECT_TRUE(r.m_arrBuffs.empty());
}

// Builds a reply with n list entries and m items, 64 + 4n + 8m bytes long. It applies no limits of
// its own, so the tests can ask for 101 entries or 5 items. The negative numbers check that the
// fields are read as signed.
Golden StartSucc(int32_t n, int32_t m) {
    Golden g;
    g.I32(n);
    for (int32_t i = 0; i < n; ++i) g.I32(1000 + i);
    g.I32(-9).I32(1).I32(0).I32(-2).I32(4).I32(30).I32(70).I32(5).I32(6).I32(7);
    g.I32(8888).I32(42).I32(300).I32(1).I32(m);
    for (int32_t i = 0; i < m; ++i) ItemBytes(g, 16 + i, 10 - i);
    return g;
}

TEST(ZgsMissionStartSucc, DecodesTheHandBuiltReplyAndItsLimits) {
    Golden g = StartSucc(2, 1);
    ASSERT_EQ(g.Size(), 64u + 8 + 8);
    ZGS_MISSION_START_SUCC_U r;
    ASSERT_TRUE(csREAD_ZGS_MISSION_START_SUCC_U(g, r));
    EXPECT_EQ(r.m_arrList, (std::vector<int32_t>{1000, 1001}));
    EXPECT_EQ(r.m_arrNewquestcounts, (std::array<int32_t, 4>{1, 0, -2, 4}));
    EXPECT_EQ(r.m_arrRecvrates, (std::array<int32_t, 2>{30, 70}));
    EXPECT_EQ(r.m_iBattleserial, 8888);
    EXPECT_EQ(r.m_iHeartcount, 42);
    EXPECT_EQ(r.m_iHeartremaintime, 300);
    EXPECT_EQ(r.m_iGoblin, 1);
    ASSERT_EQ(r.m_arrItems.size(), 1u);
    EXPECT_EQ(r.m_arrItems[0].m_iItemindex, 16);
    EXPECT_EQ(r.m_arrItems[0].m_iCount, 10);
    EXPECT_TRUE(zgsmtest::RefusesEveryCut(csREAD_ZGS_MISSION_START_SUCC_U, g));

    EXPECT_EQ(StartSucc(0, 0).Size(), 64u);
    EXPECT_TRUE(csREAD_ZGS_MISSION_START_SUCC_U(StartSucc(0, 0), r));
    // Both counts sit exactly on their limits, which shows that the limits are inclusive. The 100
    // entries left in r are needed by the refusal below.
    EXPECT_TRUE(csREAD_ZGS_MISSION_START_SUCC_U(StartSucc(100, 4), r));
    EXPECT_EQ(r.m_arrList.size(), 100u);

    // Nothing after a refused count is read: those fields keep the caller's values.
    r.m_iBattleserial = -7;
    // The payload carries 8888 as its battle serial, so the -7 still found afterwards proves that
    // reading stopped at the list count. The vector keeps the 100 entries of the previous decode.
    ASSERT_FALSE(csREAD_ZGS_MISSION_START_SUCC_U(StartSucc(101, 0), r));
    EXPECT_EQ(r.m_iListcount, 101);
    EXPECT_EQ(r.m_arrList.size(), 100u);
    EXPECT_EQ(r.m_iBattleserial, -7);

    // Without this reset the heart count of 42 could be a leftover of an earlier decode, and the
    // four old items would make the last check fail.
    r = {};
    ASSERT_FALSE(csREAD_ZGS_MISSION_START_SUCC_U(StartSucc(0, 5), r));
    EXPECT_EQ(r.m_iBattleserial, 8888);
    EXPECT_EQ(r.m_iHeartcount, 42);
    EXPECT_EQ(r.m_iGoblin, 1);
    EXPECT_TRUE(r.m_arrItems.empty());
}

// The name given has 20 UTF-16 units and the field holds 16, so "CDEF" is lost. The name field
// ends at byte 44, and the hero damage follows two int32 fields later, at 52.
TEST(ZgsCompleteWave, GoldenEightyBytesWithTheWaveNameCutToSixteen) {
    proto::Writer w;
    const int64_t n = WRITE_ZGS_COMPLETE_WAVE(w, 5, 1234, 102, u"wave0123456789ABCDEF", 4, 8888,
                                              proto::FloatToInt32(1234.9f), 1, 3, 2, 0, 150, 3);
    Golden g;
    g.I32(5).I32(1234).I32(102).Units(u"wave0123456789AB", 32);
    g.I32(4).I32(8888).I32(1234).I32(1).I32(3).I32(2).I32(0).I32(150).I32(3);
    ASSERT_EQ(n, 80);
    EXPECT_EQ(Written(w), g.Bytes());
    EXPECT_EQ(proto::ReadI32(w.Written(), 52), 1234);

    ZGS_COMPLETE_WAVE r;
    ASSERT_TRUE(csREAD_ZGS_COMPLETE_WAVE(w.Written(), r));
    EXPECT_EQ(r.m_strWavefilename, u"wave0123456789AB");
    EXPECT_EQ(r.m_iStargrade, 3);
    EXPECT_TRUE(zgsmtest::RefusesEveryCut(csREAD_ZGS_COMPLETE_WAVE, w.Written()));
}

// The hero damage travels as a converted number, never as the float's bits.
TEST(ZgsCompleteWave, HeroDamageConversionTable) {
    // Conversion cuts toward zero, so -3.7 becomes -3, and finite values outside the int32 range
    // clamp to the nearer end. Positive infinity is the odd case: it gives the minimum, not the
    // maximum. NaN gives 0.
    const struct {
        float damage;
        int32_t wire;
    } cases[] = {
        {1234.9f, 1234},
        {-0.5f, 0},
        {12.9f, 12},
        {-3.7f, -3},
        {3.0e9f, std::numeric_limits<int32_t>::max()},
        {-3.0e9f, std::numeric_limits<int32_t>::min()},
        {std::numeric_limits<float>::infinity(), std::numeric_limits<int32_t>::min()},
        {-std::numeric_limits<float>::infinity(), std::numeric_limits<int32_t>::min()},
        {std::nanf(""), 0},
    };
    for (const auto& c : cases) {
        // All cases share one check line, so the trace is what tells which input failed.
        SCOPED_TRACE(c.damage);
        EXPECT_EQ(proto::FloatToInt32(c.damage), c.wire);
    }
}

// The gold value has bits set in both 32-bit halves, so a reader that drops or swaps a half fails.
// Operators are numbered from 40 and strikers from 60, so the last element of each array shows
// whether the record size was right.
Golden WaveSucc() {
    Golden g;
    g.I32(1).I32(250).I64(0x00000001000000FFLL);
    for (int i = 0; i < 4; ++i) OperatorBytes(g, 40 + i, 100 + i);
    g.I32(1).I32(2).I32(3).I32(4);
    g.I32(500).I64(123456789012LL).I32(6).I32(-1);
    g.I32(7).I32(8).I32(9).I32(10).I32(11).I32(12);
    g.I32(0).I32(2).I32(0).I32(1);
    for (int i = 0; i < 3; ++i) {
        g.I32(60 + i).I32(200 + i).Units(u"SS", 8).I64(77).I32(5).I32(6).I32(1).I32(1);
    }
    g.I32(13).I32(14).I32(15).I32(40).I32(60).I32(3).I32(4).I32(9001).I32(16).I32(1);
    return g;
}

TEST(ZgsCompleteWaveSucc, FixedLayoutOfFourHundredTwentyEightBytes) {
    Golden g = WaveSucc();
    ASSERT_EQ(g.Size(), 428u);
    ZGS_COMPLETE_WAVE_SUCC_U r;
    ASSERT_TRUE(csREAD_ZGS_COMPLETE_WAVE_SUCC_U(g, r));
    EXPECT_EQ(r.m_iClear, 1);
    EXPECT_EQ(r.m_lGold, 0x00000001000000FFLL);
    EXPECT_EQ(r.m_arrOperators[3].m_iUniqindex, 43);
    EXPECT_EQ(r.m_iExpgained, 500);
    EXPECT_EQ(r.m_lExp, 123456789012LL);
    EXPECT_EQ(r.m_iNewmailcount, 6);
    EXPECT_EQ(r.m_arrNewquestcounts, (std::array<int32_t, 4>{0, 2, 0, 1}));
    EXPECT_EQ(r.m_arrStrikers[2].m_iUniqindex, 62);
    EXPECT_EQ(r.m_arrStrikers[0].m_strRank, u"SS");
    EXPECT_EQ(r.m_arrRecvrates, (std::array<int32_t, 2>{40, 60}));
    EXPECT_EQ(r.m_iAdverrewardnumber, 9001);
    EXPECT_EQ(r.m_iBusted, 1);
    proto::Writer w;
    EXPECT_EQ(WRITE_ZGS_COMPLETE_WAVE_SUCC_U(w, r), 428);
    EXPECT_EQ(Written(w), g.Bytes());
    // The missing byte belongs to m_iBusted, the very last field, so the tail of the message is
    // not optional.
    EXPECT_FALSE(csREAD_ZGS_COMPLETE_WAVE_SUCC_U(proto::Payload(g).first(427), r));
}

TEST(ZgsWaveRestart, NoStoredMissionSendsZerosAndTheReplyKeepsItsTail) {
    proto::Writer w;
    ASSERT_EQ(WRITE_ZGS_WAVE_RESTART(w, 9, 1234, 0, u""), 44);
    // The expected bytes are one single message although the Writer is used twice in this test, so
    // the second write must replace the first.
    EXPECT_EQ(Written(w), Golden().I32(9).I32(1234).I32(0).Zeros(32).Bytes());
    ASSERT_EQ(WRITE_ZGS_WAVE_RESTART(w, 9, 1234, 7, u"wave0123456789AB"), 44);
    EXPECT_EQ(Written(w), Golden().I32(9).I32(1234).I32(7).Units(u"wave0123456789AB").Bytes());

    Golden empty;
    empty.Units(u"wave1", 32).I32(0).I32(4321).I32(1);
    ASSERT_EQ(empty.Size(), 44u);
    ZGS_WAVE_RESTART_SUCC_U r;
    ASSERT_TRUE(csREAD_ZGS_WAVE_RESTART_SUCC_U(empty, r));
    EXPECT_EQ(r.m_strWavefilename, u"wave1");
    EXPECT_EQ(r.m_iBattleserial, 4321);
    EXPECT_EQ(r.m_iRevived, 1);

    Golden over;
    // The zeros supply all 101 wave records and the two fields behind them. The payload is
    // complete, and only the limit of 100 can cause the refusal.
    over.Units(u"wave1", 32).I32(101).Zeros(16 * 101 + 8);
    ASSERT_FALSE(csREAD_ZGS_WAVE_RESTART_SUCC_U(over, r));
    EXPECT_EQ(r.m_strWavefilename, u"wave1");
    EXPECT_EQ(r.m_iWavecount, 101);
    EXPECT_TRUE(r.m_arrWaves.empty());

    // The record is filled by position, so this line depends on the declaration order of the
    // struct. Two waves make 44 + 32 bytes, and the last argument pairs the count's offset, 32,
    // with its limit.
    ZGS_WAVE_RESTART_SUCC_U full{u"w", 2, {{1, 2, 3, 4}, {5, 6, 7, 8}}, 77, 0};
    zgsmtest::ExpectStrictRoundTrip("WAVE_RESTART_SUCC_U", full, 44 + 32, csREAD_ZGS_WAVE_RESTART_SUCC_U,
                                    {{32, ZGS_WAVE_RESTART_SUCC_U::kMaxWaves}});
}

// The request is 12 + 32 + 48 = 92 bytes and the reply 48 + 176 + 16 + 12 + 4 = 256. Neither has a
// counted section, so no count offset is passed to the helper.
TEST(ZgsWaveStart, RoundTripsOfBothDirections) {
    ZGS_WAVE_START req{1, 2, 3, u"wave9", {{{1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10, 11, 12}}}};
    zgsmtest::ExpectStrictRoundTrip("WAVE_START", req, 92, csREAD_ZGS_WAVE_START);
    ZGS_WAVE_START_SUCC_U succ;
    succ.m_arrWaves[2].m_iValue4 = -4;
    succ.m_arrOperators[1] = zgsmtest::Operator(5, 6);
    succ.m_arrNewquestcounts = {1, 2, 3, 4};
    succ.m_iBattleserial = 99;
    zgsmtest::ExpectStrictRoundTrip("WAVE_START_SUCC_U", succ, 256, csREAD_ZGS_WAVE_START_SUCC_U);
    proto::Writer w;
    EXPECT_EQ(WRITE_ZGS_WAVE_START_SUCC_U(w, succ.m_arrWaves, succ.m_arrOperators, succ.m_arrNewquestcounts,
                                          succ.m_arrValues, 99),
              256);
    // The battle serial fills the last four bytes, 252 to 255, so a size error in any array before
    // it would move it.
    EXPECT_EQ(proto::ReadI32(w.Written(), 252), 99);
}

// The ten sections with the given counts, each record distinct, then bucket and milestone.
Golden MissionRewards(const std::array<int32_t, 10>& n, int32_t bucket = 1, int32_t milestone = 25) {
    // Each section numbers its records from its own base, 100 for the first up to 1000 for the
    // last, so a decoded number tells both the section and the position. The counts are not
    // limited here, which the refusal test needs.
    Golden g;
    g.I32(n[0]);
    for (int32_t i = 0; i < n[0]; ++i) OperatorBytes(g, 100 + i, 10 + i);
    g.I32(n[1]);
    for (int32_t i = 0; i < n[1]; ++i) ItemBytes(g, 200 + i, 1 + i);
    g.I32(n[2]);
    for (int32_t i = 0; i < n[2]; ++i) ItemBytes(g, 300 + i, 2 + i);
    g.I32(n[3]);
    for (int32_t i = 0; i < n[3]; ++i) PartBytes(g, 400 + i, 40 + i);
    g.I32(n[4]);
    for (int32_t i = 0; i < n[4]; ++i) OperatorequipBytes(g, 500 + i, 50 + i);
    g.I32(n[5]);
    for (int32_t i = 0; i < n[5]; ++i) SpaceshipequipBytes(g, 600 + i, 60 + i);
    g.I32(n[6]);
    for (int32_t i = 0; i < n[6]; ++i) ItemBytes(g, 700 + i, 7);
    g.I32(n[7]);
    for (int32_t i = 0; i < n[7]; ++i) PartBytes(g, 800 + i, 80 + i);
    g.I32(n[8]);
    for (int32_t i = 0; i < n[8]; ++i) SpaceshipequipBytes(g, 900 + i, 90 + i);
    g.I32(n[9]);
    for (int32_t i = 0; i < n[9]; ++i) OperatorequipBytes(g, 1000 + i, 99 + i);
    return g.I32(bucket).I32(milestone);
}

// These are the kMax limits of ZGS_COMPLETE_MISSION_U in section order, written out as numbers. If
// a limit in the struct changes, this table has to follow, or the maximum and plus-one tests fail.
constexpr std::array<int32_t, 10> kMissionMax = {5, 30, 10, 10, 10, 10, 30, 30, 30, 30};

TEST(ZgsCompleteMission, EmptyAndOddOffsets) {
    Golden empty = MissionRewards({});
    // The empty braces set all ten counts to 0, which leaves 10 * 4 bytes of counts and 8 for the
    // final two fields.
    ASSERT_EQ(empty.Size(), 48u);
    ZGS_COMPLETE_MISSION_U r;
    ASSERT_TRUE(csREAD_ZGS_COMPLETE_MISSION_U(empty, r));
    EXPECT_EQ(r.m_iRewardbucket, 1);
    EXPECT_EQ(r.m_iMilestonepoint, 25);

    // One operator, two reward items, one parts record: count e lands on 119.
    Golden odd = MissionRewards({1, 2, 0, 1, 0, 0, 0, 0, 0, 0}, -5, 12);
    // The size is 48 + 44 + 2 * 8 + 43 = 151. The operator ends at byte 48, where the item count
    // starts, and the two items end at 68, where the next count follows.
    ASSERT_EQ(odd.Size(), 151u);
    EXPECT_EQ(proto::ReadI32(odd, 48), 2);  // count b
    EXPECT_EQ(proto::ReadI32(odd, 68), 0);  // count c
    EXPECT_EQ(proto::ReadI32(odd, 72), 1);  // count d
    ASSERT_TRUE(csREAD_ZGS_COMPLETE_MISSION_U(odd, r));
    EXPECT_EQ(r.m_arrParts[0].m_arrOptionvalues[4], 100.125f);
    EXPECT_EQ(r.m_iRewardbucket, -5);
    EXPECT_EQ(r.m_iMilestonepoint, 12);
    proto::Writer w;
    EXPECT_EQ(WRITE_ZGS_COMPLETE_MISSION_U(w, r), 151);
    EXPECT_EQ(Written(w), odd.Bytes());
    // Six empty sections follow the part, so the bucket starts at 119 + 6 * 4 = 143, an odd offset
    // that the writer has to reach without padding.
    EXPECT_EQ(proto::ReadI32(w.Written(), 143), -5);
    EXPECT_EQ(proto::ReadI32(w.Written(), 147), 12);
}

TEST(ZgsCompleteMission, EverySectionAtItsMaximum) {
    Golden full = MissionRewards(kMissionMax);
    ASSERT_EQ(full.Size(), 5588u);
    ZGS_COMPLETE_MISSION_U r;
    ASSERT_TRUE(csREAD_ZGS_COMPLETE_MISSION_U(full, r));
    // The last record of a section has the number base + limit - 1, here 100 + 5 - 1 = 104.
    // Checking the last one covers both the record size and the number of records.
    EXPECT_EQ(r.m_arrOperators.back().m_iUniqindex, 104);
    EXPECT_EQ(r.m_arrItems.back().m_iItemindex, 229);
    EXPECT_EQ(r.m_arrPinkitems.back().m_iItemindex, 309);
    EXPECT_EQ(r.m_arrParts.back().m_iUniqindex, 409);
    EXPECT_EQ(r.m_arrOperatorequips.back().m_iUniqindex, 509);
    EXPECT_EQ(r.m_arrSpaceshipequips.back().m_iUniqindex, 609);
    EXPECT_EQ(r.m_arrFirstitems.back().m_iItemindex, 729);
    EXPECT_EQ(r.m_arrFirstparts.back().m_iUniqindex, 829);
    EXPECT_EQ(r.m_arrFirstspaceshipequips.back().m_iUniqindex, 929);
    EXPECT_EQ(r.m_arrFirstoperatorequips.back().m_iUniqindex, 1029);
    EXPECT_EQ(r.m_arrFirstoperatorequips.back().m_strRank, u"A");
    EXPECT_EQ(r.m_iMilestonepoint, 25);
    proto::Writer w;
    ASSERT_EQ(WRITE_ZGS_COMPLETE_MISSION_U(w, r), 5588);
    EXPECT_EQ(Written(w), full.Bytes());
    EXPECT_TRUE(zgsmtest::RefusesEveryCut(csREAD_ZGS_COMPLETE_MISSION_U, full));
}

// One section over its maximum: the earlier sections are filled, the rest stays empty.
TEST(ZgsCompleteMission, EachSectionRefusesItsMaximumPlusOne) {
    for (size_t s = 0; s < kMissionMax.size(); ++s) {
        SCOPED_TRACE(s);
        for (int32_t bad : {kMissionMax[s] + 1, -1}) {
            std::array<int32_t, 10> n{};
            for (size_t k = 0; k < s; ++k) n[k] = 1;
            // For the negative case section s is first built empty, and its count is overwritten
            // further down.
            n[s] = bad < 0 ? 0 : bad;
            Golden g = MissionRewards(n);
            if (bad < 0) {
                // Patch the count of section s (after s one-record sections) to -1.
                std::vector<uint8_t> b = g.Bytes();
                // These are the record sizes in section order. As each earlier section holds one
                // record, it takes 4 bytes plus its size: for s = 3 the count lies at 48 + 12 + 12
                // = 72.
                const size_t sizes[] = {44, 8, 8, 43, 32, 44, 8, 43, 44, 32};
                size_t at = 0;
                for (size_t k = 0; k < s; ++k) at += 4 + sizes[k];
                zgsmtest::PutI32(b, at, -1);
                ZGS_COMPLETE_MISSION_U r;
                EXPECT_FALSE(csREAD_ZGS_COMPLETE_MISSION_U(proto::Payload(b), r));
                // For a negative count only the refusal itself is checked; the contents of the
                // record are examined just for the count above the limit.
                continue;
            }
            ZGS_COMPLETE_MISSION_U r;
            ASSERT_FALSE(csREAD_ZGS_COMPLETE_MISSION_U(g, r));
            const size_t filled[] = {r.m_arrOperators.size(),
                                     r.m_arrItems.size(),
                                     r.m_arrPinkitems.size(),
                                     r.m_arrParts.size(),
                                     r.m_arrOperatorequips.size(),
                                     r.m_arrSpaceshipequips.size(),
                                     r.m_arrFirstitems.size(),
                                     r.m_arrFirstparts.size(),
                                     r.m_arrFirstspaceshipequips.size(),
                                     r.m_arrFirstoperatorequips.size()};
            // Sections before s hold their single record, while s and those after it stay empty.
            // This relies on r being a new record in each pass, since a reused one would keep
            // older entries.
            for (size_t k = 0; k < 10; ++k) EXPECT_EQ(filled[k], k < s ? 1u : 0u) << "section " << k;
            EXPECT_EQ(r.m_iRewardbucket, 0);
            EXPECT_EQ(r.m_iMilestonepoint, 0);
        }
    }
}

// The four failure replies share one shape, a single int32, so one helper checks each writer and
// reader pair. The text argument tells the messages apart.
TEST(ZgsMissionFailures, ResultReplies) {
    zgsmtest::ExpectResultReply(WRITE_ZGS_MISSION_START_FAIL_U, csREAD_ZGS_MISSION_START_FAIL_U,
                                "MISSION_START");
    zgsmtest::ExpectResultReply(WRITE_ZGS_COMPLETE_WAVE_FAIL_U, csREAD_ZGS_COMPLETE_WAVE_FAIL_U,
                                "COMPLETE_WAVE");
    zgsmtest::ExpectResultReply(WRITE_ZGS_WAVE_START_FAIL_U, csREAD_ZGS_WAVE_START_FAIL_U, "WAVE_START");
    zgsmtest::ExpectResultReply(WRITE_ZGS_WAVE_RESTART_FAIL_U, csREAD_ZGS_WAVE_RESTART_FAIL_U,
                                "WAVE_RESTART");
}

}  // namespace
