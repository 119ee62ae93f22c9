/*
 * Checks the equipment messages against expected bytes and by reading back what was written. Bytes
 * builds a payload field by field, Written takes the output from the Writer, and the csREAD
 * functions decode either one. List limits are driven by a table that says where each count lies
 * and how far it may go, while messages of fixed length share one round-trip loop. A test reuses
 * its Writer, which relies on each write replacing the previous content.
 */
#include "game/protocol/zgsSpaceshipequip.h"

#include <gtest/gtest.h>

#include "testkit/ZgsCollectionBytes.h"

namespace {

using colltest::Bytes;
using colltest::ListCase;
using colltest::Of;
using colltest::Written;
using namespace csREAD_ZGSProtocol;
using namespace csWRITE_ZGSProtocol;

// Builds a record whose values mostly differ, so that exchanged fields show up in the bytes. Only
// the index and the rank vary between calls.
ZGS_MYSPACESHIPEQUIP Equip(int32_t id, const std::u16string& rank) {
    ZGS_MYSPACESHIPEQUIP e;
    e.m_iUniqindex = id;
    e.m_iArtifactindex = 2;
    // The zero in third place checks that an empty option keeps its position and is not skipped.
    e.m_arrOptions = {1, 5, 0, 7};
    e.m_iExp = 1234;
    e.m_strRank = rank;
    e.m_iSpaceshipuniqindex = 700;
    e.m_iLock = 1;
    return e;
}

TEST(ZgsSpaceshipequip, RecordGoldenBytes) {
    proto::Writer w;
    // 4 bytes of count and one record of 44: seven int32_t up to the experience (28), 8 for the
    // rank, and 4 each for the spaceship and the lock.
    ASSERT_EQ(WRITE_ZGS_GET_MYSPACESHIPEQUIP_U(w, 1, {Equip(55, u"SS")}), 48);
    // The rank has no length field. It fills 8 bytes, four UTF-16 units with the low byte first,
    // padded with zeros: SS gives 53 00 53 00 and then two zero units.
    const Bytes expected = Bytes()
                               .I32(1)
                               .I32(55)
                               .I32(2)
                               .I32(1)
                               .I32(5)
                               .I32(0)
                               .I32(7)
                               .I32(1234)
                               .Raw({0x53, 0x00, 0x53, 0x00, 0, 0, 0, 0})
                               .I32(700)
                               .I32(1);
    EXPECT_EQ(Written(w), expected.Vec());
    ZGS_GET_MYSPACESHIPEQUIP_U rec;
    ASSERT_TRUE(csREAD_ZGS_GET_MYSPACESHIPEQUIP_U(expected, rec));
    // Points into the vector inside rec, so it may be used only until rec is decoded again below.
    const ZGS_MYSPACESHIPEQUIP& e = rec.m_arrDatas.at(0);
    EXPECT_EQ(e.m_strRank, u"SS");
    // The extra parentheses keep the commas of the type and of the braces from splitting the
    // macro's arguments.
    EXPECT_EQ(e.m_arrOptions, (std::array<int32_t, 4>{1, 5, 0, 7}));
    EXPECT_EQ(e.m_iSpaceshipuniqindex, 700);

    // "A" reads back as "A", without trailing zero units.
    WRITE_ZGS_GET_MYSPACESHIPEQUIP_U(w, 1, {Equip(55, u"A")});
    ASSERT_TRUE(csREAD_ZGS_GET_MYSPACESHIPEQUIP_U(w.Written(), rec));
    EXPECT_EQ(rec.m_arrDatas[0].m_strRank, std::u16string(u"A"));

    // 4 + 200 * 44 = 8804, the longest list the reader accepts and already more than 8 KiB.
    EXPECT_EQ(
        WRITE_ZGS_GET_MYSPACESHIPEQUIP_U(w, 200, std::vector<ZGS_MYSPACESHIPEQUIP>(200, Equip(1, u"C"))),
        8804);
    ASSERT_TRUE(csREAD_ZGS_GET_MYSPACESHIPEQUIP_U(w.Written(), rec));
}

TEST(ZgsSpaceshipequip, RequestGoldenBytes) {
    proto::Writer w;
    // Emptying slot 2 of spaceship 7.
    ASSERT_EQ(WRITE_ZGS_EQUIP_SPACESHIPEQUIP(w, 11, 1234, 7, 2, 0), 20);
    // The fields after the prefix are given as raw bytes, which pins the byte order as well as the
    // values 7, 2 and 0.
    EXPECT_EQ(Written(w), Bytes().I32(11).I32(1234).Raw({7, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0}).Vec());

    // The empty braces are a list without materials, which still leaves its count of 0 on the wire
    // between the equipment index and the item count.
    ASSERT_EQ(WRITE_ZGS_LEVELUP_SPACESHIPEQUIP(w, 11, 1234, 55, 0, {}, 1, {{102003, 5}}), 28);
    EXPECT_EQ(Written(w), Bytes().I32(11).I32(1234).I32(55).I32(0).I32(1).I32(102003).I32(5).Vec());

    ASSERT_EQ(WRITE_ZGS_LOCK_SPACESHIPEQUIP(w, 11, 1234, 55, 1), 16);
    EXPECT_EQ(Written(w), Bytes().I32(11).I32(1234).I32(55).I32(1).Vec());
    ASSERT_EQ(WRITE_ZGS_DROP_SPACESHIPEQUIPS(w, 11, 1234, 2, {55, 56}), 20);
    EXPECT_EQ(Written(w), Bytes().I32(11).I32(1234).I32(2).I32(55).I32(56).Vec());
}

// Within the decoder maxima the level-up request passes the 8 KiB a request stream starts with.
TEST(ZgsSpaceshipequip, LevelupRequestLongerThanTheInitialStreamIsWrittenWhole) {
    proto::Writer w;
    std::vector<int32_t> materials(4000);
    // Rising values from 1 to 4000 make the last entry unique, so reading 4000 back at the end
    // shows that the tail arrived in place.
    for (int32_t i = 0; i < 4000; ++i) materials[static_cast<size_t>(i)] = i + 1;
    const int64_t n = WRITE_ZGS_LEVELUP_SPACESHIPEQUIP(w, 11, 1234, 55, 4000, materials, 6,
                                                       std::vector<ZGS_MYITEM>(6, {102006, 9}));
    // The 20 is the prefix (8), the equipment index (4) and two counts (4 each). The sum is 16068,
    // nearly twice the initial stream.
    ASSERT_EQ(n, 20 + 4 * 4000 + 6 * 8);
    ZGS_LEVELUP_SPACESHIPEQUIP rec;
    ASSERT_TRUE(csREAD_ZGS_LEVELUP_SPACESHIPEQUIP(w.Written(), rec));
    EXPECT_EQ(rec.m_iUsechips.back(), 4000);
    EXPECT_EQ(rec.m_arrChipitems.back().m_iCount, 9);
}

TEST(ZgsSpaceshipequip, ReplyOffsets) {
    proto::Writer w;
    ASSERT_EQ(WRITE_ZGS_EQUIP_SPACESHIPEQUIP_SUCC_U(w, 7, 1, 55, {0, 0, 0, 4}), 28);
    EXPECT_EQ(Written(w), Bytes().I32(7).I32(1).I32(55).I32(0).I32(0).I32(0).I32(4).Vec());

    // Dismantling: no items, three pieces; the gold total sits unaligned at 4.
    ASSERT_EQ(WRITE_ZGS_DROP_SPACESHIPEQUIPS_SUCC_U(w, 300, 0x0102030405LL, 0, {}, 3, {55, 56, 57}), 32);
    EXPECT_EQ(Written(w), Bytes().I32(300).I64(0x0102030405LL).I32(0).I32(3).I32(55).I32(56).I32(57).Vec());
    ZGS_DROP_SPACESHIPEQUIPS_SUCC_U drop;
    ASSERT_TRUE(csREAD_ZGS_DROP_SPACESHIPEQUIPS_SUCC_U(w.Written(), drop));
    EXPECT_EQ(drop.m_lGold, 0x0102030405LL);
    EXPECT_EQ(drop.m_iMyequip, (std::vector<int32_t>{55, 56, 57}));

    // 44 for the record, 4 + 4 for one material and 4 + 8 for one item make 64. The braces around
    // 60 give a vector holding that value, not one of 60 elements.
    ASSERT_EQ(WRITE_ZGS_LEVELUP_SPACESHIPEQUIP_SUCC_U(w, {Equip(55, u"B")}, 1, {60}, 1, {{102001, 3}}), 64);
    ZGS_LEVELUP_SPACESHIPEQUIP_SUCC_U levelup;
    ASSERT_TRUE(csREAD_ZGS_LEVELUP_SPACESHIPEQUIP_SUCC_U(w.Written(), levelup));
    EXPECT_EQ(levelup.m_arrEquip[0].m_strRank, u"B");
    EXPECT_EQ(levelup.m_iUsechips, (std::vector<int32_t>{60}));

    ASSERT_EQ(WRITE_ZGS_LOCK_SPACESHIPEQUIP_SUCC_U(w, 55, 0), 8);
}

// Eleven stacks: the equipment and the material list are read, then the reply is refused.
TEST(ZgsSpaceshipequip, RefusedSecondCountKeepsWhatWasReadBeforeIt) {
    proto::Writer w;
    WRITE_ZGS_LEVELUP_SPACESHIPEQUIP_SUCC_U(w, {Equip(55, u"S")}, 2, {60, 61}, 0, {});
    std::vector<uint8_t> tampered = Written(w);
    tampered.resize(tampered.size() - 4);  // drop the item count of 0
    // All eleven entries are really there, 88 zero bytes, so the refusal comes from the limit of
    // 10 and not from a payload that is too short.
    const auto eleven = Bytes().I32(11).Zeros(11 * 8).Vec();
    tampered.insert(tampered.end(), eleven.begin(), eleven.end());
    ZGS_LEVELUP_SPACESHIPEQUIP_SUCC_U rec;
    EXPECT_FALSE(csREAD_ZGS_LEVELUP_SPACESHIPEQUIP_SUCC_U(tampered, rec));
    EXPECT_EQ(rec.m_arrEquip[0].m_iUniqindex, 55);
    EXPECT_EQ(rec.m_iUsechips, (std::vector<int32_t>{60, 61}));
    // The count is stored before the refusal, so 11 stays visible while the list behind it remains
    // empty.
    EXPECT_EQ(rec.m_iChipcount, 11);
    EXPECT_TRUE(rec.m_arrChipitems.empty());
}

// Each row holds a list's reader and four numbers: the bytes before its count, the size of an
// entry, the maximum and the bytes behind the list. For the level-up materials these are 12
// (prefix and equipment index), 4, 4000 and 4 for the item count that follows. A second list is
// placed as if the first were empty, hence 16 for the items. The table is built on the first call
// and lives until the program ends, so the reference stays valid.
const std::vector<ListCase>& EquipLists() {
    static const std::vector<ListCase> cases = {
        {"GET_MYSPACESHIPEQUIP_U", Of(csREAD_ZGS_GET_MYSPACESHIPEQUIP_U), 0, 44, 200, 0},
        {"LEVELUP_SPACESHIPEQUIP materials", Of(csREAD_ZGS_LEVELUP_SPACESHIPEQUIP), 12, 4, 4000, 4},
        {"LEVELUP_SPACESHIPEQUIP items", Of(csREAD_ZGS_LEVELUP_SPACESHIPEQUIP), 16, 8, 10, 0},
        {"LEVELUP_SPACESHIPEQUIP_SUCC_U materials", Of(csREAD_ZGS_LEVELUP_SPACESHIPEQUIP_SUCC_U), 44, 4, 4000,
         4},
        {"LEVELUP_SPACESHIPEQUIP_SUCC_U items", Of(csREAD_ZGS_LEVELUP_SPACESHIPEQUIP_SUCC_U), 48, 8, 10, 0},
        {"DROP_SPACESHIPEQUIPS", Of(csREAD_ZGS_DROP_SPACESHIPEQUIPS), 8, 4, 1000, 0},
        {"DROP_SPACESHIPEQUIPS_SUCC_U items", Of(csREAD_ZGS_DROP_SPACESHIPEQUIPS_SUCC_U), 12, 8, 10, 4},
        {"DROP_SPACESHIPEQUIPS_SUCC_U pieces", Of(csREAD_ZGS_DROP_SPACESHIPEQUIPS_SUCC_U), 16, 4, 1000, 0},
    };
    return cases;
}

TEST(ZgsSpaceshipequipLists, MaximumDecodesAndOneMoreIsRefused) {
    for (const ListCase& c : EquipLists()) colltest::ExpectListBounds(c);
}

TEST(ZgsSpaceshipequip, FailureRepliesMarkersAndFixedLayouts) {
    const std::vector<std::pair<const char*, colltest::Codec>> fixed = {
        {"GET_MYSPACESHIPEQUIP_FAIL_U", Of(csREAD_ZGS_GET_MYSPACESHIPEQUIP_FAIL_U)},
        {"EQUIP_SPACESHIPEQUIP_FAIL_U", Of(csREAD_ZGS_EQUIP_SPACESHIPEQUIP_FAIL_U)},
        {"LEVELUP_SPACESHIPEQUIP_FAIL_U", Of(csREAD_ZGS_LEVELUP_SPACESHIPEQUIP_FAIL_U)},
        {"LOCK_SPACESHIPEQUIP_FAIL_U", Of(csREAD_ZGS_LOCK_SPACESHIPEQUIP_FAIL_U)},
        {"DROP_SPACESHIPEQUIPS_FAIL_U", Of(csREAD_ZGS_DROP_SPACESHIPEQUIPS_FAIL_U)},
        {"GET_MYSPACESHIPEQUIP", Of(csREAD_ZGS_GET_MYSPACESHIPEQUIP)},
        {"EQUIP_SPACESHIPEQUIP", Of(csREAD_ZGS_EQUIP_SPACESHIPEQUIP)},
        {"EQUIP_SPACESHIPEQUIP_SUCC_U", Of(csREAD_ZGS_EQUIP_SPACESHIPEQUIP_SUCC_U)},
        {"LOCK_SPACESHIPEQUIP", Of(csREAD_ZGS_LOCK_SPACESHIPEQUIP)},
        {"LOCK_SPACESHIPEQUIP_SUCC_U", Of(csREAD_ZGS_LOCK_SPACESHIPEQUIP_SUCC_U)},
    };
    // Lengths in the order of the rows above. The loop uses one index for both, so a new row needs
    // its length at the same position. The 28 is three int32_t fields and four counters.
    const std::vector<size_t> sizes = {4, 4, 4, 4, 4, 8, 20, 28, 16, 8};
    for (size_t i = 0; i < fixed.size(); ++i) {
        // Adds the message name to a failure, since the checks below read the same for each row.
        SCOPED_TRACE(fixed[i].first);
        Bytes b;
        // Repeats 0x91 to 0x95. A period of five against four-byte fields gives neighbouring
        // fields different values, and the high bits make each int32_t negative.
        for (size_t k = 0; k < sizes[i]; ++k) b.Raw({static_cast<uint8_t>(0x91 + k % 5)});
        std::vector<uint8_t> again;
        // Decodes the bytes and encodes the result into again, so a field that is skipped or
        // altered on the way shows up in the comparison.
        ASSERT_TRUE(fixed[i].second(b, &again));
        EXPECT_EQ(again, b.Vec());
        EXPECT_TRUE(colltest::RefusesEveryCut(fixed[i].second, b.Vec()));
    }
    proto::Writer w;
    // Markers have no body: writing one yields 0 bytes, and its reader has to accept an empty
    // payload as complete.
    EXPECT_EQ(WRITE_ZGS_GET_MYSPACESHIPEQUIP_START_U(w), 0);
    EXPECT_EQ(WRITE_ZGS_GET_MYSPACESHIPEQUIP_END_U(w), 0);
    ZGS_GET_MYSPACESHIPEQUIP_END_U end;
    EXPECT_TRUE(csREAD_ZGS_GET_MYSPACESHIPEQUIP_END_U({}, end));
}

}  // namespace
