/*
 * These tests hold the striker messages to exact bytes, sizes and offsets. Striker() and
 * StrikerBytes() describe one and the same record, once as a struct and once as raw bytes, so the
 * codec is checked against something it did not produce itself. Other tests encode with a WRITE
 * function, look at single offsets, and decode the same bytes again. StrikerLists() is a table of
 * all the counted lists, which one loop drives to their limits. The rest covers truncated
 * payloads, failure codes and messages without a body.
 */
#include "game/protocol/zgsStriker.h"

#include <gtest/gtest.h>

#include "testkit/ZgsCollectionBytes.h"

namespace {

using colltest::Bytes;
using colltest::ListCase;
using colltest::Of;
using colltest::Written;
using namespace csREAD_ZGSProtocol;
using namespace csWRITE_ZGSProtocol;

// Each field gets a different value, so two exchanged fields cannot cancel out. The experience has
// different halves (1 and 2), and the rank is shorter than its field, which brings the padding
// into play.
ZGS_MYSTRIKER Striker() {
    ZGS_MYSTRIKER s;
    s.m_iUniqindex = 9001;
    s.m_iStrikerindex = 31;
    s.m_strRank = u"S+";
    s.m_lExp = 0x0000000100000002LL;
    s.m_iLevel = 12;
    s.m_iMental = 80;
    s.m_iAwaken = 2;
    s.m_iLock = 1;
    return s;
}

// The same striker spelled out from the record's offsets.
Bytes StrikerBytes() {
    Bytes b;
    // Two int32 fields, then the rank as four little-endian UTF-16 units, "S" and "+" followed by
    // two zero units. The experience therefore starts at 16.
    b.I32(9001).I32(31).Raw({0x53, 0x00, 0x2B, 0x00, 0x00, 0x00, 0x00, 0x00}).I64(0x0000000100000002LL);
    // Level, mental, awaken and lock are at 24, 28, 32 and 36, which ends the record at 40 bytes.
    b.I32(12).I32(80).I32(2).I32(1);
    return b;
}

TEST(ZgsStriker, RosterChunkGoldenBytes) {
    proto::Writer w;
    ASSERT_EQ(WRITE_ZGS_GET_MYSTRIKERS_U(w, 1, {Striker()}), 44);
    Bytes expected;
    expected.I32(1);
    const Bytes striker = StrikerBytes();
    // The record is appended byte by byte behind the count, giving the 4 + 40 bytes expected
    // above.
    for (uint8_t byte : striker.Vec()) expected.Raw({byte});
    EXPECT_EQ(Written(w), expected.Vec());

    ZGS_GET_MYSTRIKERS_U rec;
    // Reads the hand-built bytes, not the writer's output, so a mistake shared by writer and
    // reader would not go unnoticed.
    ASSERT_TRUE(csREAD_ZGS_GET_MYSTRIKERS_U(expected, rec));
    ASSERT_EQ(rec.m_arrDatas.size(), 1u);
    const ZGS_MYSTRIKER& s = rec.m_arrDatas[0];
    EXPECT_EQ(s.m_iUniqindex, 9001);
    EXPECT_EQ(s.m_iStrikerindex, 31);
    EXPECT_EQ(s.m_strRank, u"S+");
    EXPECT_EQ(s.m_lExp, 0x0000000100000002LL);
    EXPECT_EQ(s.m_iLevel, 12);
    EXPECT_EQ(s.m_iMental, 80);
    EXPECT_EQ(s.m_iAwaken, 2);
    EXPECT_EQ(s.m_iLock, 1);
}

TEST(ZgsStriker, RosterChunkSizesAtZeroAndTheMaximum) {
    proto::Writer w;
    // An empty chunk is still a valid message: just the zero count.
    EXPECT_EQ(WRITE_ZGS_GET_MYSTRIKERS_U(w, 0, {}), 4);
    ZGS_GET_MYSTRIKERS_U rec;
    ASSERT_TRUE(csREAD_ZGS_GET_MYSTRIKERS_U(w.Written(), rec));
    EXPECT_TRUE(rec.m_arrDatas.empty());

    // 4 + 200 * 40 = 8004 bytes. Checking the last striker's rank afterwards shows that the
    // element size holds over the whole list, since a drift of one byte per element would garble
    // it.
    EXPECT_EQ(WRITE_ZGS_GET_MYSTRIKERS_U(w, 200, std::vector<ZGS_MYSTRIKER>(200, Striker())), 8004);
    ASSERT_TRUE(csREAD_ZGS_GET_MYSTRIKERS_U(w.Written(), rec));
    EXPECT_EQ(rec.m_arrDatas.back().m_strRank, u"S+");
}

TEST(ZgsStriker, RankupRequestCarriesTheNextRankInItsFourUnitField) {
    proto::Writer w;
    // 12 bytes of indexes plus the fixed 8-byte rank field make 20, although the text has only two
    // units.
    ASSERT_EQ(WRITE_ZGS_RANKUP_MYSTRIKER(w, 7, 1234, 9001, u"B+"), 20);
    EXPECT_EQ(Written(w), Bytes().I32(7).I32(1234).I32(9001).Raw({0x42, 0x00, 0x2B, 0x00, 0, 0, 0, 0}).Vec());

    // A longer text is cut to four units and the field keeps its width.
    ASSERT_EQ(WRITE_ZGS_RANKUP_MYSTRIKER(w, 7, 1234, 9001, u"ABCDEF"), 20);
    ZGS_RANKUP_MYSTRIKER rec;
    ASSERT_TRUE(csREAD_ZGS_RANKUP_MYSTRIKER(w.Written(), rec));
    EXPECT_EQ(rec.m_strNextrank, u"ABCD");
}

TEST(ZgsStriker, RequestLayoutsWithTheirCounts) {
    proto::Writer w;
    // No material, one chip stack: counts at 12 and 16, the stack at 20.
    ASSERT_EQ(WRITE_ZGS_EXPUP_MYSTRIKER(w, 7, 1234, 9001, 0, {}, 1, {{1300001, 3}}), 28);
    EXPECT_EQ(Written(w), Bytes().I32(7).I32(1234).I32(9001).I32(0).I32(1).I32(1300001).I32(3).Vec());

    std::vector<int32_t> materials(100);
    // Rising values make the last element recognisable: index 99 holds 500 + 99 = 599.
    for (int32_t i = 0; i < 100; ++i) materials[static_cast<size_t>(i)] = 500 + i;
    // Both lists full: 12 + 4 + 100 * 4 + 4 + 10 * 8 = 500 bytes.
    EXPECT_EQ(WRITE_ZGS_EXPUP_MYSTRIKER(w, 7, 1234, 9001, 100, materials, 10,
                                        std::vector<ZGS_MYITEM>(10, ZGS_MYITEM{1300002, 1})),
              500);
    ZGS_EXPUP_MYSTRIKER expup;
    ASSERT_TRUE(csREAD_ZGS_EXPUP_MYSTRIKER(w.Written(), expup));
    EXPECT_EQ(expup.m_iMaterialstrikerindex.back(), 599);
    EXPECT_EQ(expup.m_arrChipitems.size(), 10u);

    ASSERT_EQ(WRITE_ZGS_STRIKER_AWAKEN(w, 7, 1234, 9001, 3, 10, std::vector<int32_t>(10, 77)), 60);
    // Step and count are read apart at 12 and 16, because their values (3 and 10) would also fit
    // the message if the two were swapped.
    EXPECT_EQ(proto::ReadI32(w.Written(), 12), 3);
    EXPECT_EQ(proto::ReadI32(w.Written(), 16), 10);

    ASSERT_EQ(WRITE_ZGS_LOCK_MYSTRIKER(w, 7, 1234, 9001, 1), 16);
    EXPECT_EQ(Written(w), Bytes().I32(7).I32(1234).I32(9001).I32(1).Vec());
    ASSERT_EQ(WRITE_ZGS_LOCK_MYSTRIKER_SUCC_U(w, 9001, 0), 8);

    ASSERT_EQ(WRITE_ZGS_MENTALUP_MYSTRIKER(w, 7, 1234, 9001, 2, {{1400001, 4}, {1400002, 5}}), 32);
    // The stacks start at 16 and take 8 bytes each, so the second begins at 24 and its amount is
    // at 28.
    EXPECT_EQ(proto::ReadI32(w.Written(), 28), 5);
}

// The screens pass fixed arrays of which only the first count elements travel; a count past the
// maximum goes out capped.
TEST(ZgsStriker, EncodersWriteOnlyTheCountedElementsAndCapAtTheMaximum) {
    proto::Writer w;
    std::vector<int32_t> picks(100, 0);
    picks[0] = 41;
    picks[1] = 42;
    // The vector has 100 entries but the count is 2, so the message is 20 + 2 * 4 = 28 bytes and
    // the pick at 24 is the last thing in it.
    ASSERT_EQ(WRITE_ZGS_STRIKER_AWAKEN(w, 0, 1, 2, 1, 2, picks), 28);
    EXPECT_EQ(proto::ReadI32(w.Written(), 24), 42);

    ASSERT_EQ(WRITE_ZGS_STRIKER_AWAKEN(w, 0, 1, 2, 1, 11, std::vector<int32_t>(11, 5)), 60);
    // The count field itself must say 10, not 11; otherwise the reader would refuse the message or
    // look for an element that was never written.
    EXPECT_EQ(proto::ReadI32(w.Written(), 16), 10);
}

TEST(ZgsStriker, RepliesRoundTripWithTheirFieldsInPlace) {
    proto::Writer w;
    // 40 for the striker, 8 gold, 4 count, 8 for one item and 16 for the counters: 76 bytes.
    ASSERT_EQ(WRITE_ZGS_RANKUP_MYSTRIKER_SUCC_U(w, {Striker()}, 123456789012LL, 1, {{7, 50}}, {1, 0, 2, 0}),
              68 + 8);
    EXPECT_EQ(proto::ReadI64(w.Written(), 40), 123456789012LL);
    EXPECT_EQ(proto::ReadI32(w.Written(), 48), 1);
    // The counters start at 60 behind the single item, so the third is 8 bytes further. With
    // another number of items this offset would move.
    EXPECT_EQ(proto::ReadI32(w.Written(), 60 + 8), 2);  // third counter
    ZGS_RANKUP_MYSTRIKER_SUCC_U rankup;
    ASSERT_TRUE(csREAD_ZGS_RANKUP_MYSTRIKER_SUCC_U(w.Written(), rankup));
    EXPECT_EQ(rankup.m_arrList[0].m_iUniqindex, 9001);
    EXPECT_EQ(rankup.m_arrItems[0].m_iCount, 50);
    EXPECT_EQ(rankup.m_iNewquestcount, (ZgsQuestcounts{1, 0, 2, 0}));

    // Striker and the two counts take 48 bytes, two material indexes 8 and one chip stack 8.
    ASSERT_EQ(WRITE_ZGS_EXPUP_MYSTRIKER_SUCC_U(w, {Striker()}, 2, {5, 6}, 1, {{1300001, 9}}), 48 + 8 + 8);
    ZGS_EXPUP_MYSTRIKER_SUCC_U expup;
    ASSERT_TRUE(csREAD_ZGS_EXPUP_MYSTRIKER_SUCC_U(w.Written(), expup));
    EXPECT_EQ(expup.m_iMaterialstrikerindex, (std::vector<int32_t>{5, 6}));
    EXPECT_EQ(expup.m_arrChipitems[0].m_iItemindex, 1300001);

    // Index, step and count take 12 bytes and the one material 4.
    ASSERT_EQ(WRITE_ZGS_STRIKER_AWAKEN_SUCC_U(w, 9001, 4, 1, {77}), 16);
    ZGS_STRIKER_AWAKEN_SUCC_U awaken;
    ASSERT_TRUE(csREAD_ZGS_STRIKER_AWAKEN_SUCC_U(w.Written(), awaken));
    EXPECT_EQ(awaken.m_iAwakenstep, 4);
    EXPECT_EQ(awaken.m_iAwakenmaterials, (std::vector<int32_t>{77}));

    ASSERT_EQ(WRITE_ZGS_MENTALUP_MYSTRIKER_SUCC_U(w, {Striker()}, 1, {{1400001, 2}}), 52);
    ZGS_MENTALUP_MYSTRIKER_SUCC_U mental;
    ASSERT_TRUE(csREAD_ZGS_MENTALUP_MYSTRIKER_SUCC_U(w.Written(), mental));
    EXPECT_EQ(mental.m_arrUseitems[0].m_iCount, 2);

    ASSERT_EQ(WRITE_ZGS_GET_STRIKERGACHYA_SKYCOUNT_SUCC_U(w, 37), 4);
    ZGS_GET_STRIKERGACHYA_SKYCOUNT_SUCC_U sky;
    ASSERT_TRUE(csREAD_ZGS_GET_STRIKERGACHYA_SKYCOUNT_SUCC_U(w.Written(), sky));
    EXPECT_EQ(sky.m_iRemainskycount, 37);
}

// The numbers in a row are the offset of the count, the size of one element, the maximum, and the
// bytes that must follow the list. The rank-up reply needs 16 for its four counters, and a
// material list needs 4 for the chip count behind it. The chip offsets hold for an empty material
// list: 12 + 4 = 16 in the request, 40 + 4 = 44 in the reply. Add a row for each new counted list.
const std::vector<ListCase>& StrikerLists() {
    // Built on the first call and kept for the whole run, so the returned reference stays valid.
    static const std::vector<ListCase> cases = {
        {"GET_MYSTRIKERS_U", Of(csREAD_ZGS_GET_MYSTRIKERS_U), 0, 40, 200, 0},
        {"RANKUP_MYSTRIKER_SUCC_U", Of(csREAD_ZGS_RANKUP_MYSTRIKER_SUCC_U), 48, 8, 10, 16},
        {"EXPUP_MYSTRIKER strikers", Of(csREAD_ZGS_EXPUP_MYSTRIKER), 12, 4, 100, 4},
        {"EXPUP_MYSTRIKER chips", Of(csREAD_ZGS_EXPUP_MYSTRIKER), 16, 8, 10, 0},
        {"EXPUP_MYSTRIKER_SUCC_U strikers", Of(csREAD_ZGS_EXPUP_MYSTRIKER_SUCC_U), 40, 4, 100, 4},
        {"EXPUP_MYSTRIKER_SUCC_U chips", Of(csREAD_ZGS_EXPUP_MYSTRIKER_SUCC_U), 44, 8, 10, 0},
        {"STRIKER_AWAKEN", Of(csREAD_ZGS_STRIKER_AWAKEN), 16, 4, 10, 0},
        {"STRIKER_AWAKEN_SUCC_U", Of(csREAD_ZGS_STRIKER_AWAKEN_SUCC_U), 8, 4, 10, 0},
        {"MENTALUP_MYSTRIKER", Of(csREAD_ZGS_MENTALUP_MYSTRIKER), 12, 8, 100, 0},
        {"MENTALUP_MYSTRIKER_SUCC_U", Of(csREAD_ZGS_MENTALUP_MYSTRIKER_SUCC_U), 40, 8, 100, 0},
    };
    return cases;
}

TEST(ZgsStrikerLists, MaximumDecodesAndOneMoreIsRefused) {
    for (const ListCase& c : StrikerLists()) colltest::ExpectListBounds(c);
}

TEST(ZgsStrikerLists, RefusedCountLeavesTheListAndLaterFieldsUnset) {
    Bytes b;
    // A zeroed striker, then 101 materials that are all present, then a valid chip list. Nothing
    // is missing, so the count alone causes the refusal.
    b.Zeros(40).I32(101).Zeros(101 * 4).I32(1).I32(1300001).I32(5);
    ZGS_EXPUP_MYSTRIKER_SUCC_U rec;
    EXPECT_FALSE(csREAD_ZGS_EXPUP_MYSTRIKER_SUCC_U(b, rec));
    // The count is stored before it is checked, so it shows the received 101 while the list stays
    // empty.
    EXPECT_EQ(rec.m_iMaterialstrikercount, 101);
    EXPECT_TRUE(rec.m_iMaterialstrikerindex.empty());
    // The payload says 1 here; the zero shows that decoding stopped at the refused list and did
    // not go on to the chips.
    EXPECT_EQ(rec.m_iChipcount, 0);
}

TEST(ZgsStriker, FixedLayoutsRefuseEveryShortCut) {
    proto::Writer w;
    // The values do not matter much here; the call only provides a complete payload to be
    // shortened.
    WRITE_ZGS_LOCK_MYSTRIKER(w, 1, 2, 3, 1);
    EXPECT_TRUE(colltest::RefusesEveryCut(Of(csREAD_ZGS_LOCK_MYSTRIKER), Written(w)));
    WRITE_ZGS_LOCK_MYSTRIKER_SUCC_U(w, 3, 1);
    EXPECT_TRUE(colltest::RefusesEveryCut(Of(csREAD_ZGS_LOCK_MYSTRIKER_SUCC_U), Written(w)));
    WRITE_ZGS_RANKUP_MYSTRIKER(w, 1, 2, 3, u"SS");
    // The rank field counts with its padding, so a payload that loses only the trailing zero units
    // must be refused too.
    EXPECT_TRUE(colltest::RefusesEveryCut(Of(csREAD_ZGS_RANKUP_MYSTRIKER), Written(w)));
}

TEST(ZgsStriker, FailureRepliesMarkersAndPrefixRequests) {
    const std::vector<std::pair<const char*, colltest::Codec>> failures = {
        {"GET_MYSTRIKERS_FAIL_U", Of(csREAD_ZGS_GET_MYSTRIKERS_FAIL_U)},
        {"LOCK_MYSTRIKER_FAIL_U", Of(csREAD_ZGS_LOCK_MYSTRIKER_FAIL_U)},
        {"RANKUP_MYSTRIKER_FAIL_U", Of(csREAD_ZGS_RANKUP_MYSTRIKER_FAIL_U)},
        {"EXPUP_MYSTRIKER_FAIL_U", Of(csREAD_ZGS_EXPUP_MYSTRIKER_FAIL_U)},
        {"STRIKER_AWAKEN_FAIL_U", Of(csREAD_ZGS_STRIKER_AWAKEN_FAIL_U)},
        {"MENTALUP_MYSTRIKER_FAIL_U", Of(csREAD_ZGS_MENTALUP_MYSTRIKER_FAIL_U)},
        {"GET_STRIKERGACHYA_SKYCOUNT_FAIL_U", Of(csREAD_ZGS_GET_STRIKERGACHYA_SKYCOUNT_FAIL_U)},
    };
    // An item number serves as the code, since the rank-up failure reports a missing material that
    // way. The code must come through as a full int32.
    const Bytes code = Bytes().I32(1300001);
    for (const auto& [name, codec] : failures) {
        SCOPED_TRACE(name);
        std::vector<uint8_t> again;
        // The codec decodes the payload and hands back the bytes encoded again from the record, so
        // equal bytes prove both directions.
        ASSERT_TRUE(codec(code, &again));
        EXPECT_EQ(again, code.Vec());
        EXPECT_TRUE(colltest::RefusesEveryCut(codec, code.Vec()));
    }
    ZGS_RANKUP_MYSTRIKER_FAIL_U fail;
    ASSERT_TRUE(csREAD_ZGS_RANKUP_MYSTRIKER_FAIL_U(code, fail));
    EXPECT_EQ(fail.m_iResult, 1300001);

    proto::Writer w;
    // The markers have no body; what they mean lies in the message kind alone, so writing gives 0
    // bytes and an empty payload reads well.
    EXPECT_EQ(WRITE_ZGS_GET_MYSTRIKERS_START_U(w), 0);
    EXPECT_EQ(WRITE_ZGS_GET_MYSTRIKERS_END_U(w), 0);
    ZGS_GET_MYSTRIKERS_START_U start;
    EXPECT_TRUE(csREAD_ZGS_GET_MYSTRIKERS_START_U({}, start));
    EXPECT_EQ(WRITE_ZGS_GET_MYSTRIKERS(w, 5, 6), 8);
    EXPECT_EQ(WRITE_ZGS_GET_STRIKERGACHYA_SKYCOUNT(w, 5, 6), 8);
    // Only the latest write is in the writer, so this compares the gacha count request: the
    // session value and the user index.
    EXPECT_EQ(Written(w), Bytes().I32(5).I32(6).Vec());
}

}  // namespace
