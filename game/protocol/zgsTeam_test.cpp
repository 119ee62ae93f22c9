/*
 * Checks the team messages byte by byte, in both directions. Team builds a record and TeamBytes
 * the 56 bytes expected for it, so an encoded message can be compared with bytes put together
 * without the encoder. The tests then decode the bytes again and look at single fields, offsets,
 * limits on the count and payloads that are cut short. A Writer is reused for several messages in
 * a row, and each write starts the output afresh.
 */
#include "game/protocol/zgsTeam.h"

#include <gtest/gtest.h>

#include "testkit/ZgsCollectionBytes.h"

namespace {

using colltest::Bytes;
using colltest::Of;
using colltest::Written;
using namespace csREAD_ZGSProtocol;
using namespace csWRITE_ZGSProtocol;

// The empty slots (0) sit at different places in the operators and the parts, so a shifted or
// swapped array shows up in a comparison.
ZGS_MYTEAM Team(int32_t battleship, const std::u16string& skin) {
    ZGS_MYTEAM t;
    t.m_iBattleship = battleship;
    t.m_strSkinrank = skin;
    t.m_iShipskin = 1003;
    t.m_iOperators = {11, 12, 0, 14};
    t.m_iParts = {21, 0, 0, 24};
    t.m_iStrikertype = {2, 9};
    return t;
}

// Mirrors Team field by field: 4 bytes battleship, 8 skin rank, 4 ship skin, 16 operators, 16
// parts and 8 striker types make 56. A change to the values in Team needs the same change here.
Bytes TeamBytes(int32_t battleship, std::u16string_view skin) {
    Bytes b;
    b.I32(battleship)
        .Units(skin, 8)
        .I32(1003)
        .I32(11)
        .I32(12)
        .I32(0)
        .I32(14)
        .I32(21)
        .I32(0)
        .I32(0)
        .I32(24)
        .I32(2)
        .I32(9);
    return b;
}

// Joins the pieces without padding, which lets a team start at an odd offset.
std::vector<uint8_t> Concat(std::initializer_list<std::vector<uint8_t>> parts) {
    std::vector<uint8_t> out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

TEST(ZgsTeam, ChangeOneTeamIs69BytesWithItsIndexByteBeforeTheTeam) {
    proto::Writer w;
    // 12 bytes of prefix and count, 1 index byte and 56 for the team make 69.
    ASSERT_EQ(WRITE_ZGS_CHANGE_MYTEAMS(w, 7, 1234, 1, {2}, {Team(700, u"S")}), 69);
    const auto expected =
        Concat({Bytes().I32(7).I32(1234).I32(1).Raw({0x02}).Vec(), TeamBytes(700, u"S").Vec()});
    // The team starts at 13, after the index byte at 12; its battleship takes 13 to 16, so the
    // skin rank below is at 17 to 24.
    EXPECT_EQ(Written(w), expected);
    // The skin rank "S" is 53 00 and six zero bytes.
    EXPECT_EQ(std::vector<uint8_t>(expected.begin() + 17, expected.begin() + 25),
              (std::vector<uint8_t>{0x53, 0, 0, 0, 0, 0, 0, 0}));

    ZGS_CHANGE_MYTEAMS rec;
    // Decodes the hand-built bytes rather than the writer's output, so the reader is checked on
    // its own.
    ASSERT_TRUE(csREAD_ZGS_CHANGE_MYTEAMS(expected, rec));
    EXPECT_EQ(rec.m_iTeamindex, (std::vector<uint8_t>{2}));
    ASSERT_EQ(rec.m_arrDatas.size(), 1u);
    EXPECT_EQ(rec.m_arrDatas[0].m_strSkinrank, u"S");
    EXPECT_EQ(rec.m_arrDatas[0].m_iOperators, (std::array<int32_t, 4>{11, 12, 0, 14}));
    EXPECT_EQ(rec.m_arrDatas[0].m_iStrikertype, (std::array<int32_t, 2>{2, 9}));
}

TEST(ZgsTeam, ThreeTeamsStartUnalignedAtOffset15) {
    proto::Writer w;
    ASSERT_EQ(
        WRITE_ZGS_CHANGE_MYTEAMS(w, 7, 1234, 3, {0, 1, 2}, {Team(1, u""), Team(2, u"B"), Team(3, u"C")}),
        12 + 3 * 57);
    // Three index bytes follow the 12 bytes of prefix and count, which puts the teams at 15, 71
    // and 127. Each one begins with its battleship.
    EXPECT_EQ(proto::ReadI32(w.Written(), 15), 1);
    EXPECT_EQ(proto::ReadI32(w.Written(), 15 + 56), 2);
    EXPECT_EQ(proto::ReadI32(w.Written(), 15 + 112), 3);
    ZGS_CHANGE_MYTEAMS rec;
    ASSERT_TRUE(csREAD_ZGS_CHANGE_MYTEAMS(w.Written(), rec));
    EXPECT_EQ(rec.m_arrDatas[0].m_strSkinrank, u"");  // eight zero bytes
    EXPECT_EQ(rec.m_arrDatas[2].m_strSkinrank, u"C");

    // No changed team: prefix and count only; a negative count writes the same.
    EXPECT_EQ(WRITE_ZGS_CHANGE_MYTEAMS(w, 7, 1234, 0, {}, {}), 12);
    // The negative count is not an error for the encoder, whereas the reader refuses one.
    EXPECT_EQ(WRITE_ZGS_CHANGE_MYTEAMS(w, 7, 1234, -2, {}, {}), 12);
}

TEST(ZgsTeam, SkinRankLongerThanFourUnitsIsCutAndSpacesStay) {
    proto::Writer w;
    // The field holds 8 bytes, or four UTF-16 units, so the E is dropped. The ship skin right
    // behind it must still read 1003, which proves that the long text did not spill over.
    WRITE_ZGS_CHANGE_MYTEAMS(w, 0, 0, 1, {0}, {Team(5, u"ABCDE")});
    ZGS_CHANGE_MYTEAMS rec;
    ASSERT_TRUE(csREAD_ZGS_CHANGE_MYTEAMS(w.Written(), rec));
    EXPECT_EQ(rec.m_arrDatas[0].m_strSkinrank, u"ABCD");
    EXPECT_EQ(rec.m_arrDatas[0].m_iShipskin, 1003);

    // Only the zero padding is removed on reading; a trailing space is part of the text.
    WRITE_ZGS_CHANGE_MYTEAMS(w, 0, 0, 1, {0}, {Team(5, u"S ")});
    ASSERT_TRUE(csREAD_ZGS_CHANGE_MYTEAMS(w.Written(), rec));
    EXPECT_EQ(rec.m_arrDatas[0].m_strSkinrank, u"S ");
}

TEST(ZgsTeam, LoginTeamsAreTwoBlocksOfFourIn448Bytes) {
    std::array<ZGS_MYTEAM, 4> fleet{Team(1, u""), Team(2, u"A"), Team(3, u"S"), Team(4, u"C")};
    std::array<ZGS_MYTEAM, 4> arena{Team(5, u""), Team(6, u""), Team(7, u"B"), Team(8, u"")};
    proto::Writer w;
    // Eight teams of 56 bytes with no count or prefix in front: 8 * 56 = 448.
    ASSERT_EQ(WRITE_ZGS_GET_MYTEAMS_SUCC_U(w, fleet, arena), 448);
    // The battleships were numbered 1 to 8 across both blocks, so team k has to start at 56 * k
    // with the value k + 1; the arena block begins at 224.
    for (int32_t k = 0; k < 8; ++k)
        EXPECT_EQ(proto::ReadI32(w.Written(), static_cast<size_t>(56 * k)), k + 1);
    ZGS_GET_MYTEAMS_SUCC_U rec;
    ASSERT_TRUE(csREAD_ZGS_GET_MYTEAMS_SUCC_U(w.Written(), rec));
    EXPECT_EQ(rec.m_arrDatas[2].m_strSkinrank, u"S");
    EXPECT_EQ(rec.m_arrPvpteams[2].m_strSkinrank, u"B");
    EXPECT_EQ(rec.m_arrPvpteams[3].m_iBattleship, 8);
    // One missing byte is enough for the fixed-size reply to be refused.
    EXPECT_FALSE(csREAD_ZGS_GET_MYTEAMS_SUCC_U(w.Written().first(447), rec));
}

TEST(ZgsTeam, SavedTeamsReply) {
    proto::Writer w;
    // A reply without teams still carries its count and the four quest counts: 4 + 16 = 20 bytes.
    ASSERT_EQ(WRITE_ZGS_CHANGE_MYTEAMS_SUCC_U(w, 0, {}, {}, {1, 0, 0, 2}), 20);
    EXPECT_EQ(Written(w), Bytes().I32(0).I32(1).I32(0).I32(0).I32(2).Vec());
    ZGS_CHANGE_MYTEAMS_SUCC_U rec;
    ASSERT_TRUE(csREAD_ZGS_CHANGE_MYTEAMS_SUCC_U(w.Written(), rec));
    EXPECT_EQ(rec.m_iNewquestcount, (ZgsQuestcounts{1, 0, 0, 2}));

    // Two teams add 2 * 57 = 114 bytes, which moves the quest counts from offset 4 to 118. The
    // index bytes 1, 0 are out of order on purpose of the check: they must come back as sent, not
    // sorted.
    ASSERT_EQ(WRITE_ZGS_CHANGE_MYTEAMS_SUCC_U(w, 2, {1, 0}, {Team(9, u"A"), Team(10, u"")}, {0, 0, 0, 7}),
              20 + 114);
    ASSERT_TRUE(csREAD_ZGS_CHANGE_MYTEAMS_SUCC_U(w.Written(), rec));
    EXPECT_EQ(rec.m_iTeamindex, (std::vector<uint8_t>{1, 0}));
    EXPECT_EQ(rec.m_arrDatas[1].m_iBattleship, 10);
    EXPECT_EQ(rec.m_iNewquestcount[3], 7);
    EXPECT_TRUE(colltest::RefusesEveryCut(Of(csREAD_ZGS_CHANGE_MYTEAMS_SUCC_U), Written(w)));
}

TEST(ZgsTeam, CountsAboveFourOrBelowZeroAreRefused) {
    for (int32_t count : {5, -1, INT32_MAX}) {
        SCOPED_TRACE(count);
        Bytes reply;
        // There is enough data for five whole teams and the quest counts, so a count of 5 is
        // refused for its value and not because the payload ends early.
        reply.I32(count).Zeros(5 + 5 * 56 + 16);
        ZGS_CHANGE_MYTEAMS_SUCC_U rec;
        EXPECT_FALSE(csREAD_ZGS_CHANGE_MYTEAMS_SUCC_U(reply, rec));
        // The refused count stays in the record, while both vectors are still empty: the limit is
        // applied before either array is read. After a failed read the count therefore says
        // nothing about the vectors.
        EXPECT_EQ(rec.m_iCount, count);
        EXPECT_TRUE(rec.m_iTeamindex.empty());
        EXPECT_TRUE(rec.m_arrDatas.empty());

        Bytes request;
        // In the request the count comes after the two prefix values, at offset 8.
        request.I32(1).I32(2).I32(count).Zeros(5 + 5 * 56);
        ZGS_CHANGE_MYTEAMS req;
        EXPECT_FALSE(csREAD_ZGS_CHANGE_MYTEAMS(request, req));
        EXPECT_TRUE(req.m_arrDatas.empty());
    }
    // Four is the maximum and decodes.
    proto::Writer w;
    // The empty braces for the quest counts stand for four zeros.
    WRITE_ZGS_CHANGE_MYTEAMS_SUCC_U(w, 4, {0, 1, 2, 3}, std::vector<ZGS_MYTEAM>(4, Team(1, u"S")), {});
    ZGS_CHANGE_MYTEAMS_SUCC_U rec;
    EXPECT_TRUE(csREAD_ZGS_CHANGE_MYTEAMS_SUCC_U(w.Written(), rec));
    // The encoder caps a count past the maximum.
    EXPECT_EQ(WRITE_ZGS_CHANGE_MYTEAMS(w, 0, 0, 9, std::vector<uint8_t>(9, 0), std::vector<ZGS_MYTEAM>(9)),
              12 + 4 * 57);
}

TEST(ZgsTeam, FailureRepliesAndThePrefixRequest) {
    // Both failure replies consist of a single 32-bit code, so one loop covers them; the code must
    // survive decoding and encoding unchanged.
    for (const auto& codec : {Of(csREAD_ZGS_GET_MYTEAMS_FAIL_U), Of(csREAD_ZGS_CHANGE_MYTEAMS_FAIL_U)}) {
        const Bytes code = Bytes().I32(3);
        std::vector<uint8_t> again;
        ASSERT_TRUE(codec(code, &again));
        EXPECT_EQ(again, code.Vec());
        EXPECT_TRUE(colltest::RefusesEveryCut(codec, code.Vec()));
    }
    proto::Writer w;
    // The prefix request is nothing but the session value and the user index, 4 bytes each.
    EXPECT_EQ(WRITE_ZGS_GET_MYTEAMS(w, 3, 4), 8);
    ZGS_GET_MYTEAMS rec;
    ASSERT_TRUE(csREAD_ZGS_GET_MYTEAMS(w.Written(), rec));
    EXPECT_EQ(rec.m_iUserindex, 4);
}

}  // namespace
