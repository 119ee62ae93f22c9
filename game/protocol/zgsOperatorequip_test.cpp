/*
 * Checks the operator-equipment messages against byte strings built field by field, so a moved,
 * widened or reordered field shows up as a byte difference. Most tests run the writer and compare
 * its returned length and its bytes, then hand bytes to the matching reader and look at the record
 * it fills. A writer starts the stream afresh, which is why one Writer serves several messages in
 * a row within a test. The last test covers a plain lookup that involves no stream.
 */
#include "game/protocol/zgsOperatorequip.h"

#include <gtest/gtest.h>

#include "testkit/ZgsCollectionBytes.h"

namespace {

using colltest::Bytes;
using colltest::Written;
using namespace csREAD_ZGSProtocol;
using namespace csWRITE_ZGSProtocol;

// Fills a piece whose index, skill, experience and lock are constants; the chunk test's golden
// bytes repeat those constants, so the two must change together. The lock is 1 rather than 0, so
// the last field of the record can be told from zero fill.
ZGS_MYOPERATOREQUIP Piece(int32_t uniq, std::u16string rank, int32_t wearer) {
    ZGS_MYOPERATOREQUIP e;
    e.m_iUniqindex = uniq;
    e.m_iEquipindex = 2001;
    e.m_iSkillindex = 10234;
    e.m_iExp = 350;
    e.m_strRank = std::move(rank);
    e.m_iOperatoruniqindex = wearer;
    e.m_iLock = 1;
    return e;
}

TEST(ZgsOperatorequip, ChunkGoldenBytesWithRankSS) {
    Bytes golden;
    golden.I32(1).I32(77).I32(2001).I32(10234).I32(350).Units(u"SS", 8).I32(501).I32(1);
    // 4 bytes of piece count plus one 32-byte piece. It is an ASSERT because the iterators below
    // reach to byte 28 and need that many bytes to exist.
    ASSERT_EQ(golden.Size(), 4u + 32u);
    // Bytes 16..19 of the piece hold "SS", 20..23 are zero.
    const std::vector<uint8_t> rank(golden.Vec().begin() + 4 + 16, golden.Vec().begin() + 4 + 24);
    // The letter S is code unit 0x0053, stored low byte first as 53 00; two of them use half of
    // the 8-byte field.
    EXPECT_EQ(rank, (std::vector<uint8_t>{0x53, 0, 0x53, 0, 0, 0, 0, 0}));
    proto::Writer w;
    EXPECT_EQ(WRITE_ZGS_GET_MYOPERATOREQUIP_U(w, 1, {Piece(77, u"SS", 501)}), 36);
    EXPECT_EQ(Written(w), golden.Vec());
    ZGS_GET_MYOPERATOREQUIP_U rec;
    // Stops the test on failure, since the lines after it index element 0 of the decoded array.
    ASSERT_TRUE(csREAD_ZGS_GET_MYOPERATOREQUIP_U(golden, rec));
    EXPECT_EQ(rec.m_arrDatas[0].m_strRank, u"SS");
    EXPECT_EQ(rec.m_arrDatas[0].m_iOperatoruniqindex, 501);
    EXPECT_EQ(rec.m_arrDatas[0].m_iLock, 1);
}

// The operator goes first on the wire; 0 as the piece is the take-off request.
TEST(ZgsOperatorequip, SmallRequestsGoldenBytes) {
    proto::Writer w;
    // Four 32-bit values make 16 bytes: session 1, user 2, operator 9, piece 5.
    EXPECT_EQ(WRITE_ZGS_EQUIP_OPERATOREQUIP(w, 1, 2, 9, 5), 16);
    EXPECT_EQ(Written(w), Bytes().I32(1).I32(2).I32(9).I32(5).Vec());
    // Same stream as before, yet the expected bytes hold this message alone, so the earlier 16
    // bytes must be gone.
    EXPECT_EQ(WRITE_ZGS_EQUIP_OPERATOREQUIP(w, 1, 2, 9, 0), 16);
    EXPECT_EQ(Written(w), Bytes().I32(1).I32(2).I32(9).I32(0).Vec());
    EXPECT_EQ(WRITE_ZGS_LOCK_OPERATOREQUIP(w, 1, 2, 77, 1), 16);
    EXPECT_EQ(Written(w), Bytes().I32(1).I32(2).I32(77).I32(1).Vec());
    // The third 2 is the piece count: 12 bytes up to and including it, then 2 * 4 bytes of piece
    // numbers, 20 in total.
    EXPECT_EQ(WRITE_ZGS_DROP_OPERATOREQUIPS(w, 1, 2, 2, {77, 78}), 20);
    EXPECT_EQ(Written(w), Bytes().I32(1).I32(2).I32(2).I32(77).I32(78).Vec());

    ZGS_EQUIP_OPERATOREQUIP_SUCC_U equip;
    // Replies carry no session and user pair, so the operator sits at byte 0 here and at byte 8 in
    // the request.
    ASSERT_TRUE(csREAD_ZGS_EQUIP_OPERATOREQUIP_SUCC_U(Bytes().I32(9).I32(0), equip));
    EXPECT_EQ(equip.m_iOperator, 9);
    EXPECT_EQ(equip.m_iOperatorequip, 0);
    ZGS_LOCK_OPERATOREQUIP_SUCC_U lock;
    ASSERT_TRUE(csREAD_ZGS_LOCK_OPERATOREQUIP_SUCC_U(Bytes().I32(77).I32(1), lock));
    EXPECT_EQ(lock.m_iIslock, 1);
}

// No material pieces and two chip stacks: 36 bytes, the chip count at 16.
TEST(ZgsOperatorequip, LevelupWithoutMaterialsPutsTheChipCountAtSixteen) {
    proto::Writer w;
    // An empty list takes no bytes: the material count 0 ends at byte 16 and the chip count
    // follows at once. 20 bytes of numbers plus two 8-byte stacks give 36.
    EXPECT_EQ(WRITE_ZGS_LEVELUP_OPERATOREQUIP(w, 1, 2, 77, 0, {}, 2, {{103001, 4}, {103002, 1}}), 36);
    EXPECT_EQ(Written(w),
              Bytes().I32(1).I32(2).I32(77).I32(0).I32(2).I32(103001).I32(4).I32(103002).I32(1).Vec());
    // The chip count given caps what is written, whatever the array holds.
    EXPECT_EQ(WRITE_ZGS_LEVELUP_OPERATOREQUIP(w, 1, 2, 77, 1, {80}, 1, {{103001, 4}, {103002, 1}}), 32);
    // One material now occupies bytes 16..19 and pushes the chip count to 20. With a single 8-byte
    // stack from byte 24 the message ends at 32.
    EXPECT_EQ(proto::ReadI32(w.Written(), 16), 80);
    EXPECT_EQ(proto::ReadI32(w.Written(), 20), 1);
}

// 4000 material numbers make a request far beyond 8 KiB; the stream grows and keeps it whole.
TEST(ZgsOperatorequip, LevelupAtTheMaterialMaximumIsWrittenWhole) {
    proto::Writer w;
    std::vector<int32_t> materials(4000);
    // Ascending values make each position recognisable: the last one is 103999.
    for (int32_t i = 0; i < 4000; ++i) materials[static_cast<size_t>(i)] = 100000 + i;
    const int64_t n = WRITE_ZGS_LEVELUP_OPERATOREQUIP(w, 1, 2, 77, 4000, materials, 10,
                                                      std::vector<ZGS_MYITEM>(10, ZGS_MYITEM{103006, 9}));
    // 20 bytes for the five single numbers, 16000 for the materials and 80 for the chips: 16100
    // bytes.
    EXPECT_EQ(n, 20 + 4 * 4000 + 8 * 10);
    EXPECT_EQ(proto::ReadI32(w.Written(), 16 + 4 * 3999), 103999);
    ZGS_LEVELUP_OPERATOREQUIP rec;
    ASSERT_TRUE(csREAD_ZGS_LEVELUP_OPERATOREQUIP(w.Written(), rec));
    EXPECT_EQ(rec.m_iUsechips.back(), 103999);
    EXPECT_EQ(rec.m_arrChipitems.back().m_iItemindex, 103006);
}

TEST(ZgsOperatorequip, LevelupReplyGoldenBytes) {
    Bytes golden;
    golden.I32(77).I32(2001).I32(10234).I32(900).Units(u"A", 8).I32(0).I32(0);
    golden.I32(2).I32(80).I32(81).I32(1).I32(103001).I32(6);
    // 40 is the 32-byte piece plus the two list counts; the two material numbers and the one chip
    // stack add 8 each. The piece itself has no count in front.
    ASSERT_EQ(golden.Size(), 40u + 8u + 8u);
    ZGS_LEVELUP_OPERATOREQUIP_SUCC_U rec;
    ASSERT_TRUE(csREAD_ZGS_LEVELUP_OPERATOREQUIP_SUCC_U(golden, rec));
    EXPECT_EQ(rec.m_arrEquip[0].m_iExp, 900);
    EXPECT_EQ(rec.m_iUsechips, (std::vector<int32_t>{80, 81}));
    EXPECT_EQ(rec.m_arrChipitems[0].m_iCount, 6);
    proto::Writer w;
    WRITE_ZGS_LEVELUP_OPERATOREQUIP_SUCC_U(w, rec.m_arrEquip, 2, {80, 81}, 1, {{103001, 6}});
    EXPECT_EQ(Written(w), golden.Vec());
}

// No received stacks: the piece count at 16, the first piece at 20.
TEST(ZgsOperatorequip, DropReplyWithoutStacks) {
    Bytes golden;
    // The 64-bit gold total is one more than 32 bits can hold, so a truncated read or write would
    // give 0. It starts at byte 4, directly after the 32-bit amount, without alignment padding.
    golden.I32(1500).I64(0x100000000LL).I32(0).I32(2).I32(77).I32(78);
    ZGS_DROP_OPERATOREQUIPS_SUCC_U rec;
    ASSERT_TRUE(csREAD_ZGS_DROP_OPERATOREQUIPS_SUCC_U(golden, rec));
    EXPECT_EQ(rec.m_iRecvgold, 1500);
    EXPECT_EQ(rec.m_lGold, 0x100000000LL);
    EXPECT_EQ(rec.m_iMyequip, (std::vector<int32_t>{77, 78}));
    proto::Writer w;
    EXPECT_EQ(WRITE_ZGS_DROP_OPERATOREQUIPS_SUCC_U(w, 1500, 0x100000000LL, 0, {}, 2, {77, 78}), 28);
    EXPECT_EQ(Written(w), golden.Vec());
}

TEST(ZgsOperatorequip, SkillTargetsAnOperatorKind) {
    struct Case {
        int32_t skill;
        int32_t kind;
    };
    // The expected kinds fit dropping the last digit and keeping the three before it: 10234 gives
    // 023, so 23, and 23451 gives 345. 0 and 9999 cover input below five digits.
    for (const Case c : {Case{10234, 23}, Case{10010, 1}, Case{23451, 345}, Case{0, 0}, Case{9999, 999}}) {
        EXPECT_EQ(OperatorequipSkillTarget(c.skill), c.kind) << c.skill;
    }
}

}  // namespace
