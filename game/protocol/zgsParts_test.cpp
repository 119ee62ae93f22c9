/*
 * Checks the part messages against byte strings built by hand, covering sizes, field offsets, list
 * limits and refused input. Part() supplies one sample record for the tests that need a part, and
 * Bytes assembles the expected payloads. Of() turns the typed readers into one common form, so
 * that tables of messages can go through the same loop. A Writer is reused within a test, and each
 * write replaces the previous message, so the checks on its content have to follow directly after
 * the write they belong to.
 */
#include "game/protocol/zgsParts.h"

#include <gtest/gtest.h>

#include "testkit/ZgsCollectionBytes.h"

namespace {

using colltest::Bytes;
using colltest::ListCase;
using colltest::Of;
using colltest::Written;
using namespace csREAD_ZGSProtocol;
using namespace csWRITE_ZGSProtocol;

// Only the id differs between samples. The remaining values are chosen so that neighbouring fields
// differ and a shifted read shows up, with two options in use and three left at zero.
ZGS_MYPART Part(int32_t id) {
    ZGS_MYPART p;
    p.m_iUniqindex = id;
    p.m_iPartindex = 4005;
    p.m_arrTier = {3};
    p.m_arrOptiongrades = {1, 2, 0, 0, 0};
    p.m_arrOptionkinds = {1, 5, 0, 0, 0};
    // 1.5 and 20 have exact float representations, so the tests can compare them with plain
    // equality.
    p.m_arrOptionvalues = {1.5f, 20.0f, 0.0f, 0.0f, 0.0f};
    p.m_iLock = 1;
    return p;
}

TEST(ZgsParts, RecordGoldenBytesWithUnalignedFloats) {
    proto::Writer w;
    // 47 = 4 count bytes + one 43-byte record.
    ASSERT_EQ(WRITE_ZGS_GET_MYPARTS_U(w, 1, {Part(88)}), 47);
    // The record is two int32 (8 bytes), the tier byte, five grades and five kinds, which puts the
    // floats at 8 + 1 + 5 + 5 = 19. Five floats then end at 39, where the lock starts.
    const Bytes expected = Bytes()
                               .I32(1)
                               .I32(88)
                               .I32(4005)
                               .Raw({0x03, 1, 2, 0, 0, 0, 1, 5, 0, 0, 0})
                               .Raw({0x00, 0x00, 0xC0, 0x3F})  // 1.5 at record offset 19
                               .Raw({0x00, 0x00, 0xA0, 0x41})  // 20.0
                               .Zeros(12)
                               .I32(1);
    EXPECT_EQ(Written(w), expected.Vec());
    ZGS_GET_MYPARTS_U rec;
    // Decodes the hand-built bytes and not the writer's output, so an error made alike by writer
    // and reader can't cancel out.
    ASSERT_TRUE(csREAD_ZGS_GET_MYPARTS_U(expected, rec));
    const ZGS_MYPART& p = rec.m_arrDatas.at(0);
    EXPECT_EQ(p.m_arrTier[0], 3);
    EXPECT_EQ(p.m_arrOptiongrades, (std::array<uint8_t, 5>{1, 2, 0, 0, 0}));
    EXPECT_EQ(p.m_arrOptionkinds, (std::array<uint8_t, 5>{1, 5, 0, 0, 0}));
    EXPECT_EQ(p.m_arrOptionvalues[0], 1.5f);
    EXPECT_EQ(p.m_arrOptionvalues[1], 20.0f);
    EXPECT_EQ(p.m_iLock, 1);

    EXPECT_EQ(WRITE_ZGS_GET_MYPARTS_U(w, 0, {}), 4);
    // rec still holds the part decoded above, so this also proves that reading an empty list
    // clears earlier entries.
    ASSERT_TRUE(csREAD_ZGS_GET_MYPARTS_U(w.Written(), rec));
    EXPECT_TRUE(rec.m_arrDatas.empty());
}

TEST(ZgsParts, RequestGoldenBytes) {
    proto::Writer w;
    // 12 bytes of session, user and part id plus five one-byte flags.
    ASSERT_EQ(WRITE_ZGS_REROLL_PARTS(w, 7, 1234, 88, {0, 1, 0, 0, 1}), 17);
    EXPECT_EQ(Written(w), Bytes().I32(7).I32(1234).I32(88).Raw({0, 1, 0, 0, 1}).Vec());
    ZGS_REROLL_PARTS reroll;
    ASSERT_TRUE(csREAD_ZGS_REROLL_PARTS(w.Written(), reroll));
    EXPECT_EQ(reroll.m_bytIsrerollstat, (std::array<uint8_t, 5>{0, 1, 0, 0, 1}));

    // An empty material list still writes its count, hence 16 bytes and not 12.
    ASSERT_EQ(WRITE_ZGS_TIERUP_PARTS(w, 7, 1234, 88, 0, {}), 16);
    ASSERT_EQ(WRITE_ZGS_TIERUP_PARTS(w, 7, 1234, 88, 2, {90, 91}), 24);
    EXPECT_EQ(Written(w), Bytes().I32(7).I32(1234).I32(88).I32(2).I32(90).I32(91).Vec());
    // The longest list allowed: 16 + 100 x 4.
    ASSERT_EQ(WRITE_ZGS_TIERUP_PARTS(w, 7, 1234, 88, 100, std::vector<int32_t>(100, 5)), 416);

    ASSERT_EQ(WRITE_ZGS_LOCK_PARTS(w, 7, 1234, 88, 1), 16);
    EXPECT_EQ(Written(w), Bytes().I32(7).I32(1234).I32(88).I32(1).Vec());
    ASSERT_EQ(WRITE_ZGS_DROP_PARTS(w, 7, 1234, 1, {88}), 16);
    EXPECT_EQ(Written(w), Bytes().I32(7).I32(1234).I32(1).I32(88).Vec());
    // 12 + 1000 x 4, again at the limit.
    ASSERT_EQ(WRITE_ZGS_DROP_PARTS(w, 7, 1234, 1000, std::vector<int32_t>(1000, 3)), 4012);
    ASSERT_EQ(WRITE_ZGS_LEVELUP_PARTS(w, 7, 1234, 88, 2), 16);
}

TEST(ZgsParts, ReplyOffsets) {
    proto::Writer w;
    ASSERT_EQ(WRITE_ZGS_TIERUP_PARTS_SUCC_U(w, {Part(88)}, 0, {}), 47);
    ASSERT_EQ(WRITE_ZGS_TIERUP_PARTS_SUCC_U(w, {Part(88)}, 2, {90, 91}), 55);
    // The count sits right behind the 43-byte part.
    EXPECT_EQ(proto::ReadI32(w.Written(), 43), 2);
    ZGS_TIERUP_PARTS_SUCC_U tierup;
    ASSERT_TRUE(csREAD_ZGS_TIERUP_PARTS_SUCC_U(w.Written(), tierup));
    EXPECT_EQ(tierup.m_arrParts[0].m_iUniqindex, 88);
    EXPECT_EQ(tierup.m_iMaterials, (std::vector<int32_t>{90, 91}));

    // 8 + 43 + 16. The second quest count is set to 2 so that its place can be checked at 51 + 4 =
    // 55 below.
    ASSERT_EQ(WRITE_ZGS_REROLL_PARTS_SUCC_U(w, {ZGS_MYITEM{8, 140}}, {Part(88)}, {0, 2, 0, 0}), 67);
    EXPECT_EQ(proto::ReadI32(w.Written(), 4), 140);
    EXPECT_EQ(proto::ReadI32(w.Written(), 8), 88);
    EXPECT_EQ(proto::ReadI32(w.Written(), 55), 2);
    // Every field has a fixed size here, so a truncated message can't be mistaken for a shorter
    // valid one.
    EXPECT_TRUE(colltest::RefusesEveryCut(Of(csREAD_ZGS_REROLL_PARTS_SUCC_U), Written(w)));

    // 9000000000 doesn't fit in 32 bits, so a gold total cut to int32 would fail the check at
    // offset 16 (4 + 4 + 8).
    ASSERT_EQ(WRITE_ZGS_DROP_PARTS_SUCC_U(w, 30, 500, {ZGS_MYITEM{8, 230}}, 9000000000LL, {1, 1, 0, 0}, 2,
                                          {88, 89}),
              52);
    EXPECT_EQ(proto::ReadI64(w.Written(), 16), 9000000000LL);
    // 24 bytes up to the end of the gold, then 16 of quest counts.
    EXPECT_EQ(proto::ReadI32(w.Written(), 40), 2);
    ZGS_DROP_PARTS_SUCC_U drop;
    ASSERT_TRUE(csREAD_ZGS_DROP_PARTS_SUCC_U(w.Written(), drop));
    EXPECT_EQ(drop.m_iMypartsindex, (std::vector<int32_t>{88, 89}));

    // 28 is the fixed part: 4 for the count, 8 for the gold and 16 for the quest counts. The gold
    // follows the single record, at 4 + 43.
    ASSERT_EQ(WRITE_ZGS_LEVELUP_PARTS_SUCC_U(w, 1, {Part(88)}, 77, {}), 28 + 43);
    EXPECT_EQ(proto::ReadI64(w.Written(), 4 + 43), 77);

    ASSERT_EQ(WRITE_ZGS_LOCK_PARTS_SUCC_U(w, 88, 0), 8);
}

// The fields before the refused count stay filled.
TEST(ZgsParts, RefusedDismantleListKeepsTheTotalsReadBeforeIt) {
    // The payload really contains 1001 ids after the count. The refusal therefore comes from the
    // limit of 1000 and not from running out of bytes.
    Bytes b;
    b.I32(30)
        .I32(500)
        .I32(8)
        .I32(230)
        .I64(9000000000LL)
        .I32(1)
        .I32(2)
        .I32(3)
        .I32(4)
        .I32(1001)
        .Zeros(4 * 1001);
    ZGS_DROP_PARTS_SUCC_U rec;
    EXPECT_FALSE(csREAD_ZGS_DROP_PARTS_SUCC_U(b, rec));
    EXPECT_EQ(rec.m_iRecvmaterial, 30);
    EXPECT_EQ(rec.m_iRecvgold, 500);
    EXPECT_EQ(rec.m_arrMaterial[0].m_iCount, 230);
    EXPECT_EQ(rec.m_lGold, 9000000000LL);
    EXPECT_EQ(rec.m_iNewquestcount, (ZgsQuestcounts{1, 2, 3, 4}));
    // The count is stored before it is checked, so after a refusal it doesn't match the list,
    // which stays empty.
    EXPECT_EQ(rec.m_iCount, 1001);
    EXPECT_TRUE(rec.m_iMypartsindex.empty());
}

// The numbers in a row are the byte offset of the count, the size of one element, the largest
// count accepted and the bytes that follow the list. In the last row those 24 bytes are the gold
// (8) and the quest counts (16). A change to a Layout ahead of or behind a list needs the same
// change here.
const std::vector<ListCase>& Lists() {
    static const std::vector<ListCase> cases = {
        {"GET_MYPARTS_U", Of(csREAD_ZGS_GET_MYPARTS_U), 0, 43, 200, 0},
        {"TIERUP_PARTS", Of(csREAD_ZGS_TIERUP_PARTS), 12, 4, 100, 0},
        {"TIERUP_PARTS_SUCC_U", Of(csREAD_ZGS_TIERUP_PARTS_SUCC_U), 43, 4, 100, 0},
        {"DROP_PARTS", Of(csREAD_ZGS_DROP_PARTS), 8, 4, 1000, 0},
        {"DROP_PARTS_SUCC_U", Of(csREAD_ZGS_DROP_PARTS_SUCC_U), 40, 4, 1000, 0},
        {"LEVELUP_PARTS_SUCC_U", Of(csREAD_ZGS_LEVELUP_PARTS_SUCC_U), 0, 43, 100, 24},
    };
    return cases;
}

TEST(ZgsPartsLists, MaximumDecodesAndOneMoreIsRefused) {
    for (const ListCase& c : Lists()) colltest::ExpectListBounds(c);
}

TEST(ZgsParts, FailureRepliesMarkersAndFixedLayouts) {
    const std::vector<std::pair<const char*, colltest::Codec>> fixed = {
        {"GET_MYPARTS_FAIL_U", Of(csREAD_ZGS_GET_MYPARTS_FAIL_U)},
        {"DROP_PARTS_FAIL_U", Of(csREAD_ZGS_DROP_PARTS_FAIL_U)},
        {"LOCK_PARTS_FAIL_U", Of(csREAD_ZGS_LOCK_PARTS_FAIL_U)},
        {"REROLL_PARTS_FAIL_U", Of(csREAD_ZGS_REROLL_PARTS_FAIL_U)},
        {"LEVELUP_PARTS_FAIL_U", Of(csREAD_ZGS_LEVELUP_PARTS_FAIL_U)},
        {"TIERUP_PARTS_FAIL_U", Of(csREAD_ZGS_TIERUP_PARTS_FAIL_U)},
        {"GET_MYPARTS", Of(csREAD_ZGS_GET_MYPARTS)},
        {"LOCK_PARTS", Of(csREAD_ZGS_LOCK_PARTS)},
        {"LOCK_PARTS_SUCC_U", Of(csREAD_ZGS_LOCK_PARTS_SUCC_U)},
        {"REROLL_PARTS", Of(csREAD_ZGS_REROLL_PARTS)},
        {"LEVELUP_PARTS", Of(csREAD_ZGS_LEVELUP_PARTS)},
    };
    // Runs parallel to the table above by index: six failure replies of 4 bytes, then the five
    // fixed layouts. Add or move entries in both together, because the loop takes its length from
    // the first table alone.
    const std::vector<size_t> sizes = {4, 4, 4, 4, 4, 4, 8, 16, 8, 17, 16};
    for (size_t i = 0; i < fixed.size(); ++i) {
        SCOPED_TRACE(fixed[i].first);
        Bytes b;
        // Rising, nonzero byte values make a field that is skipped or cut short visible when the
        // record is encoded again and compared.
        for (size_t k = 0; k < sizes[i]; ++k) b.Raw({static_cast<uint8_t>(0x21 + k)});
        std::vector<uint8_t> again;
        ASSERT_TRUE(fixed[i].second(b, &again));
        EXPECT_EQ(again, b.Vec());
        EXPECT_TRUE(colltest::RefusesEveryCut(fixed[i].second, b.Vec()));
    }
    ZGS_REROLL_PARTS_FAIL_U fail;
    ASSERT_TRUE(csREAD_ZGS_REROLL_PARTS_FAIL_U(Bytes().I32(2), fail));
    EXPECT_EQ(fail.m_iResult, 2);

    proto::Writer w;
    // 0 is the correct size for these markers, which have no body; the reader accepts the matching
    // empty payload.
    EXPECT_EQ(WRITE_ZGS_GET_MYPARTS_START_U(w), 0);
    EXPECT_EQ(WRITE_ZGS_GET_MYPARTS_END_U(w), 0);
    ZGS_GET_MYPARTS_START_U start;
    EXPECT_TRUE(csREAD_ZGS_GET_MYPARTS_START_U({}, start));
}

}  // namespace
