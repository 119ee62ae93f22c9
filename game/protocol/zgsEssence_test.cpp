/*
 * Pins the byte layout of the essence and research messages by checking writers and readers
 * against byte sequences built by hand. Success replies are decoded field by field, requests are
 * compared as bytes or by size and offset, and two payloads are cut short to see the reader refuse
 * them. A writer is reused within a test, and the expected sizes and bytes are those of the latest
 * message alone. The last test checks the bound between the two kinds of crafting.
 */
#include "game/protocol/zgsEssence.h"

#include <gtest/gtest.h>

#include "testkit/ZgsCollectionBytes.h"

namespace {

using colltest::Bytes;
using colltest::Written;
using namespace csREAD_ZGSProtocol;
using namespace csWRITE_ZGSProtocol;

// Ten bytes: the points sit at offset 6, right behind the 2-byte level text.
TEST(ZgsEssence, ResearchReplyHasItsPointsAtOffsetSix) {
    Bytes golden;
    // The four bytes of the points all differ, so a read that is off by one or two bytes gives
    // another number.
    golden.I32(5).Units(u"3", 2).I32(0x11223344);
    ASSERT_EQ(golden.Size(), 10u);
    ZGS_RESEARCH_LEVELUP_SUCC_U rec;
    ASSERT_TRUE(csREAD_ZGS_RESEARCH_LEVELUP_SUCC_U(golden, rec));
    EXPECT_EQ(rec.m_iAbilityindex, 5);
    EXPECT_EQ(rec.m_Nextlevel, u"3");
    EXPECT_EQ(rec.m_iAbilitypoint, 0x11223344);
    proto::Writer w;
    EXPECT_EQ(WRITE_ZGS_RESEARCH_LEVELUP_SUCC_U(w, 5, u"3", 0x11223344), 10);
    EXPECT_EQ(Written(w), golden.Vec());
    // One byte short: the points would need bytes 6 to 9, but only 6 to 8 are there.
    EXPECT_FALSE(csREAD_ZGS_RESEARCH_LEVELUP_SUCC_U(proto::Payload(golden).first(9), rec));
}

TEST(ZgsEssence, ResearchTargetGoldenBytes) {
    proto::Writer w;
    EXPECT_EQ(WRITE_ZGS_RESEARCH_LEVELUP_TARGET(w, 9, 8, 4, 2), 16);
    EXPECT_EQ(Written(w), Bytes().I32(9).I32(8).I32(4).I32(2).Vec());  // level as an int32 here

    Bytes golden;
    // In order: ability 4, level "2", gold 70000, one item (8, count 3), four quest counters,
    // crystal 55.
    golden.I32(4).Units(u"2", 2).I64(70000).I32(1).I32(8).I32(3).I32(1).I32(0).I32(0).I32(0).I32(55);
    ASSERT_EQ(golden.Size(), 38u + 8u);
    ZGS_RESEARCH_LEVELUP_TARGET_SUCC_U rec;
    ASSERT_TRUE(csREAD_ZGS_RESEARCH_LEVELUP_TARGET_SUCC_U(golden, rec));
    EXPECT_EQ(rec.m_Nextlevel, u"2");
    EXPECT_EQ(rec.m_lGold, 70000);
    EXPECT_EQ(rec.m_arrItems[0].m_iItemindex, 8);
    EXPECT_EQ(rec.m_iNewquestcount[0], 1);
    EXPECT_EQ(rec.m_iCrystal, 55);
    // The writer already held the 16-byte request, yet 46 is expected, not 62.
    EXPECT_EQ(WRITE_ZGS_RESEARCH_LEVELUP_TARGET_SUCC_U(w, 4, u"2", 70000, 1, {{8, 3}}, {1, 0, 0, 0}, 55), 46);
    EXPECT_EQ(Written(w), golden.Vec());
}

TEST(ZgsEssence, ChipCraftingGoldenBytes) {
    proto::Writer w;
    std::vector<ZGS_MYITEM> six(6, ZGS_MYITEM{310001, 2});
    EXPECT_EQ(WRITE_ZGS_CHANGE_ESSENCECHIP(w, 1, 2, 300023, 6, six), 64);
    EXPECT_EQ(proto::ReadI32(w.Written(), 8), 300023);
    EXPECT_EQ(proto::ReadI32(w.Written(), 12), 6);
    // Sixth chip: 16 bytes of header fields plus 5 * 8 for the chips before it.
    EXPECT_EQ(proto::ReadI32(w.Written(), 56), 310001);

    EXPECT_EQ(WRITE_ZGS_CHANGE_ESSENCECHIP_PUBLIC(w, 1, 2, 1, {{310001, 2}}), 20);
    EXPECT_EQ(Written(w), Bytes().I32(1).I32(2).I32(1).I32(310001).I32(2).Vec());

    Bytes made;
    // One stack (310001, new total 0), the made essence (300023, count 1), then the counters 0, 0,
    // 5, 0.
    made.I32(1).I32(310001).I32(0).I32(300023).I32(1).I32(0).I32(0).I32(5).I32(0);
    ZGS_CHANGE_ESSENCECHIP_SUCC_U rec;
    ASSERT_TRUE(csREAD_ZGS_CHANGE_ESSENCECHIP_SUCC_U(made, rec));
    EXPECT_EQ(rec.m_arrMadeitem[0].m_iItemindex, 300023);
    EXPECT_EQ(rec.m_iNewquestcount[2], 5);

    // The public reply has no quest counters: 12 + 8n.
    ZGS_CHANGE_ESSENCECHIP_PUBLIC_SUCC_U pub;
    // The first 20 bytes of the operator reply, 4 + 8 + 8, are a complete public reply.
    ASSERT_TRUE(csREAD_ZGS_CHANGE_ESSENCECHIP_PUBLIC_SUCC_U(proto::Payload(made).first(20), pub));
    EXPECT_EQ(pub.m_arrMadeitem[0].m_iCount, 1);
}

TEST(ZgsEssence, ExchangeCarriesExactlyTwoStacksWithoutACount) {
    proto::Writer w;
    EXPECT_EQ(WRITE_ZGS_EXCHANGE_PUBLICESSENCE(w, 1, 2, 3, 300023), 16);
    EXPECT_EQ(Written(w), Bytes().I32(1).I32(2).I32(3).I32(300023).Vec());
    Bytes golden;
    golden.I32(330000).I32(4).I32(300023).I32(13);
    ZGS_EXCHANGE_PUBLICESSENCE_SUCC_U rec;
    ASSERT_TRUE(csREAD_ZGS_EXCHANGE_PUBLICESSENCE_SUCC_U(golden, rec));
    EXPECT_EQ(rec.m_arrItems[0].m_iItemindex, 330000);
    EXPECT_EQ(rec.m_arrItems[1].m_iCount, 13);
    // The second stack's count lacks its last byte.
    EXPECT_FALSE(csREAD_ZGS_EXCHANGE_PUBLICESSENCE_SUCC_U(proto::Payload(golden).first(15), rec));

    ZGS_GET_ESSENCE_OPERATORS_SUCC_U offer;
    EXPECT_EQ(WRITE_ZGS_GET_ESSENCE_OPERATORS_SUCC_U(w, {300001, 300002, 300003, 300004}, 60), 20);
    // Reads straight from the writer's buffer, so this checks the round trip and not a hand-built
    // sequence.
    ASSERT_TRUE(csREAD_ZGS_GET_ESSENCE_OPERATORS_SUCC_U(w.Written(), offer));
    EXPECT_EQ(offer.m_iOperatorchips[3], 300004);
    EXPECT_EQ(offer.m_iRemaintime, 60);
}

TEST(ZgsEssence, CraftingTargetPicksTheRequest) {
    EXPECT_EQ(EssencecraftFor(300023), ZgsEssencecraft::Operator);
    EXPECT_EQ(EssencecraftFor(300001), ZgsEssencecraft::Operator);
    // The highest value that still counts as public.
    EXPECT_EQ(EssencecraftFor(300000), ZgsEssencecraft::Public);
    EXPECT_EQ(EssencecraftFor(0), ZgsEssencecraft::Public);
}

}  // namespace
