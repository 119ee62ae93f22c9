/*
 * Checks the relationship and lobby arrangement messages against bytes spelled out by hand. Slot
 * builds a slot as a struct and SlotBytes builds the same slot as bytes, so a test can read the
 * bytes into a record, write the values again and compare the two. The two helpers have to be
 * changed together, because a value altered in one of them breaks the comparisons. The tests also
 * cover empty lists, the largest arrangement list and payloads that are cut short.
 */
#include "game/protocol/zgsLobbyedit.h"

#include <gtest/gtest.h>

#include "testkit/ZgsCollectionBytes.h"

namespace {

using colltest::Bytes;
using colltest::Written;
using namespace csREAD_ZGSProtocol;
using namespace csWRITE_ZGSProtocol;

// The spare fields get distinct values other than zero, so a spare that is dropped or swapped on
// the way shows up as a byte difference. The floats used here have exact binary forms, which lets
// the bytes be compared without a tolerance.
ZGS_LOBBYOPERATOR Slot(int32_t op, float scale) {
    ZGS_LOBBYOPERATOR s;
    s.m_iMyoperator = op;
    s.m_iSkinselect = 19003;
    s.m_iSpareA = -7;
    s.m_iMode = 1;
    s.m_iSpareB = 0x5A5A5A5A;
    s.m_iMotionstop = 1;
    s.m_fPosx = -120.5f;
    s.m_fPosy = 33.25f;
    s.m_fScale = scale;
    s.m_fRotate = 15.0f;
    return s;
}

// Appends 40 bytes in wire order, six int32 and then four float, and returns the same buffer so
// that calls can be chained.
Bytes& SlotBytes(Bytes& b, int32_t op, float scale) {
    return b.I32(op)
        .I32(19003)
        .I32(-7)
        .I32(1)
        .I32(0x5A5A5A5A)
        .I32(1)
        .F32(-120.5f)
        .F32(33.25f)
        .F32(scale)
        .F32(15.0f);
}

// One arrangement with a mirrored operator (scale -1.5) in slot 1 and three empty slots.
TEST(ZgsLobbyedit, ArrangementListGoldenBytes) {
    Bytes golden;
    // One arrangement with number 40 and delegate slot 2; the header takes bytes 0 to 11.
    golden.I32(1).I32(40).I32(2);
    // Slot 0 is empty, which puts slot 1 at byte 52.
    golden.Zeros(40);
    SlotBytes(golden, 501, -1.5f);
    // Slots 2 and 3, 40 bytes each.
    golden.Zeros(80);
    // The picked arrangement, equal to the number above and placed behind the list at 172.
    golden.I32(40);
    ASSERT_EQ(golden.Size(), 8u + 168u);
    // The scale of slot 1 sits at 4 + 8 + 40 + 32: -1.5f is 0xBFC00000.
    const size_t at = 4 + 8 + 40 + 32;
    // Little-endian order, so the low zero bytes come first and the sign bit is in the last byte,
    // 0xBF.
    EXPECT_EQ(std::vector<uint8_t>(golden.Vec().begin() + at, golden.Vec().begin() + at + 4),
              (std::vector<uint8_t>{0x00, 0x00, 0xC0, 0xBF}));

    ZGS_GET_LOBBYOPERATOREDIT_U rec;
    ASSERT_TRUE(csREAD_ZGS_GET_LOBBYOPERATOREDIT_U(golden, rec));
    ASSERT_EQ(rec.m_arrDatas.size(), 1u);
    EXPECT_EQ(rec.m_arrDatas[0].m_iUniqindex, 40);
    EXPECT_EQ(rec.m_arrDatas[0].m_iDelegateslot, 2);
    const ZGS_LOBBYOPERATOR& s = rec.m_arrDatas[0].m_arrEditdatas[1];
    EXPECT_EQ(s.m_iMyoperator, 501);
    EXPECT_EQ(s.m_iSpareA, -7);
    EXPECT_EQ(s.m_iSpareB, 0x5A5A5A5A);
    EXPECT_FLOAT_EQ(s.m_fScale, -1.5f);
    EXPECT_FLOAT_EQ(s.m_fPosx, -120.5f);
    EXPECT_EQ(rec.m_iEditindex, 40);

    NetLobbyeditset set;
    set.m_iUniqindex = 40;
    set.m_iDelegateslot = 2;
    // The other three slots keep their defaults, which have to come out as the zero runs of the
    // expected bytes.
    set.m_arrEditdatas[1] = Slot(501, -1.5f);
    proto::Writer w;
    EXPECT_EQ(WRITE_ZGS_GET_LOBBYOPERATOREDIT_U(w, 1, {set}, 40), 176);
    EXPECT_EQ(Written(w), golden.Vec());

    // No arrangements: 8 bytes, the picked number at 4.
    ASSERT_TRUE(csREAD_ZGS_GET_LOBBYOPERATOREDIT_U(Bytes().I32(0).I32(0), rec));
    // rec still held the arrangement from the first read, so this also shows that a zero count
    // clears old entries.
    EXPECT_TRUE(rec.m_arrDatas.empty());
    EXPECT_EQ(rec.m_iEditindex, 0);
}

TEST(ZgsLobbyedit, TenArrangementsAre1688Bytes) {
    proto::Writer w;
    // Exactly at the limit of ten, and the size is 8 + 10 * 168.
    EXPECT_EQ(WRITE_ZGS_GET_LOBBYOPERATOREDIT_U(w, 10, std::vector<NetLobbyeditset>(10), 3), 1688);
    ZGS_GET_LOBBYOPERATOREDIT_U rec;
    ASSERT_TRUE(csREAD_ZGS_GET_LOBBYOPERATOREDIT_U(w.Written(), rec));
    // The number lies at 1684, so it reads back as 3 only if the reader stepped over exactly 1680
    // bytes of arrangements.
    EXPECT_EQ(rec.m_iEditindex, 3);
}

// Spare fields received go back unchanged; the request is always 176 bytes.
TEST(ZgsLobbyedit, ChangeRequestCarriesTheFourSlotsAsReceived) {
    Bytes reply;
    reply.I32(40).I32(1);
    // Two filled slots and 80 zero bytes make up the four; with the 8 bytes in front the reply has
    // 168.
    SlotBytes(reply, 501, 1.5f);
    SlotBytes(reply, 502, -1.0f);
    reply.Zeros(80);
    ZGS_CHANGE_LOBBYOPERATOREDIT_SUCC_U changed;
    ASSERT_TRUE(csREAD_ZGS_CHANGE_LOBBYOPERATOREDIT_SUCC_U(reply, changed));
    EXPECT_EQ(changed.m_iEditindex, 40);
    ZGS_CHANGE_LOBBYOPERATOREDIT_SUCC_U cut;
    // One byte short of 168: the cut falls in the last float of slot 3 and the whole reply is
    // refused.
    EXPECT_FALSE(csREAD_ZGS_CHANGE_LOBBYOPERATOREDIT_SUCC_U(proto::Payload(reply).first(167), cut));

    proto::Writer w;
    EXPECT_EQ(WRITE_ZGS_CHANGE_LOBBYOPERATOREDIT(w, 5, 6, changed.m_iEditindex, changed.m_iDelegate,
                                                 changed.m_arrList),
              176);
    Bytes golden;
    // Session 5 and user 6 go in front, then number and delegate slot as they were received.
    golden.I32(5).I32(6).I32(40).I32(1);
    SlotBytes(golden, 501, 1.5f);
    SlotBytes(golden, 502, -1.0f);
    golden.Zeros(80);
    EXPECT_EQ(Written(w), golden.Vec());

    // A new arrangement goes out with number 0.
    EXPECT_EQ(WRITE_ZGS_CHANGE_LOBBYOPERATOREDIT(w, 5, 6, 0, 0, NetLobbyeditslots{}), 176);
    // Offset 8 follows session value and user index. The writer is reused, and this reads 0
    // instead of the earlier 40 because the bytes are those of the latest message alone.
    EXPECT_EQ(proto::ReadI32(w.Written(), 8), 0);
}

TEST(ZgsLobbyedit, SmallRequestsAndReplies) {
    proto::Writer w;
    EXPECT_EQ(WRITE_ZGS_DELETE_LOBBYOPERATOREDIT(w, 1, 2, 40), 12);
    EXPECT_EQ(Written(w), Bytes().I32(1).I32(2).I32(40).Vec());
    EXPECT_EQ(WRITE_ZGS_SELECT_LOBBYOPERATOREDIT(w, 1, 2, 0), 12);
    EXPECT_EQ(Written(w), Bytes().I32(1).I32(2).I32(0).Vec());
    EXPECT_EQ(WRITE_ZGS_GET_MYRELATIONSHIPS(w, 1, 2, 1), 12);
    EXPECT_EQ(Written(w), Bytes().I32(1).I32(2).I32(1).Vec());
    // The values 3007 and 1 differ, so number and track in the wrong order would fail the
    // comparison below.
    EXPECT_EQ(WRITE_ZGS_RELATIONSHIP_COMPLETE(w, 1, 2, 3007, 1), 16);
    EXPECT_EQ(Written(w), Bytes().I32(1).I32(2).I32(3007).I32(1).Vec());

    ZGS_SELECT_LOBBYOPERATOREDIT_SUCC_U sel;
    ASSERT_TRUE(csREAD_ZGS_SELECT_LOBBYOPERATOREDIT_SUCC_U(Bytes().I32(0), sel));
    // Zero is the random choice and has to read as a success.
    EXPECT_EQ(sel.m_iEditindex, 0);
    ZGS_DELETE_LOBBYOPERATOREDIT_SUCC_U del;
    ASSERT_TRUE(csREAD_ZGS_DELETE_LOBBYOPERATOREDIT_SUCC_U(Bytes().I32(40), del));
    EXPECT_EQ(del.m_iEditindex, 40);
    // Three bytes cannot hold the one int32 of the reply.
    EXPECT_FALSE(csREAD_ZGS_DELETE_LOBBYOPERATOREDIT_SUCC_U(Bytes().Raw({1, 0, 0}), del));
}

TEST(ZgsLobbyedit, RelationshipRepliesGoldenBytes) {
    // No collected relationships: 8 bytes, the track at 4.
    ZGS_GET_MYRELATIONSHIPS_SUCC_U list;
    ASSERT_TRUE(csREAD_ZGS_GET_MYRELATIONSHIPS_SUCC_U(Bytes().I32(0).I32(1), list));
    EXPECT_TRUE(list.m_iCompleteindexes.empty());
    EXPECT_EQ(list.m_iRewardtype, 1);
    Bytes two;
    two.I32(2).I32(3001).I32(3005).I32(0);
    ASSERT_TRUE(csREAD_ZGS_GET_MYRELATIONSHIPS_SUCC_U(two, list));
    // The same record was empty with track 1 before, so the second read has to replace the list
    // and the track.
    EXPECT_EQ(list.m_iCompleteindexes, (std::vector<int32_t>{3001, 3005}));
    proto::Writer w;
    WRITE_ZGS_GET_MYRELATIONSHIPS_SUCC_U(w, 2, {3001, 3005}, 0);
    EXPECT_EQ(Written(w), two.Vec());

    Bytes reward;
    // One reward, item 7 with amount 5000, then the bonus points: 20 bytes.
    reward.I32(1).I32(7).I32(5000).I32(30).I32(12);
    ZGS_RELATIONSHIP_COMPLETE_SUCC_U done;
    ASSERT_TRUE(csREAD_ZGS_RELATIONSHIP_COMPLETE_SUCC_U(reward, done));
    EXPECT_EQ(done.m_arrRewards[0].m_iCount, 5000);
    EXPECT_EQ(done.m_iAddhp, 30);
    EXPECT_EQ(done.m_iAddpower, 12);
    WRITE_ZGS_RELATIONSHIP_COMPLETE_SUCC_U(w, 1, {{7, 5000}}, 30, 12);
    EXPECT_EQ(Written(w), reward.Vec());
}

}  // namespace
