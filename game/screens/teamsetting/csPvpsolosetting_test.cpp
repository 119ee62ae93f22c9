#include "game/screens/teamsetting/csPvpsolosetting.h"

#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "game/protocol/zgsPvpteam.h"
#include "game/screens/teamsetting/ArenaTeamTest.h"
#include "testkit/FakeServer.h"

namespace {

// The solo team starts with ship 5 and operator 11 in slot 1.
class csPvpsolosettingTest : public ArenaTeamTest {
protected:
    void SetUp() override {
        ArenaTeamTest::SetUp();
        um->m_Pvpsoloteam = um->ChangeMyteam(Team(5, {11, 0, 0, 0}));
        screen = Open<csPvpsolosetting>(csArenaTeamscreenKind::Solo);
        ASSERT_NE(screen, nullptr);
    }
    PacketEntry Success(const ZGS_MYTEAM& row) {
        return testkit::Frame(ZGSProtocol::ZGS_CHANGE_PVPTEAM1_SUCC_U, [&](proto::Writer& w) {
            return csWRITE_ZGSProtocol::WRITE_ZGS_CHANGE_PVPTEAM1_SUCC_U(w, {row});
        });
    }
    const std::array<int32_t, 4>& Operators() const { return um->m_Pvpsoloteam.m_iOperatorids; }
    const std::array<int32_t, 4>& Parts() const { return um->m_Pvpsoloteam.m_iPartsids; }

    csPvpsolosetting* screen = nullptr;
};

TEST_F(csPvpsolosettingTest, ListUnitsArePlacedIntoTheSlotsThatTakeThemAndSentOnExit) {
    EXPECT_EQ(OperatorMark(screen, 11), 0);
    EXPECT_EQ(OperatorMark(screen, 12), -1);

    // an operator goes to an open slot only: slot 4 is still locked
    screen->OnClickedIcon(ListIcon<csOperatoricon>(screen, 0, 12));
    EXPECT_EQ(screen->m_bLifted, (std::array<bool, 9>{false, true, true, true, false}));
    Touch(screen, 4);
    EXPECT_TRUE(screen->m_objPickedicon);
    Touch(screen, 2);
    EXPECT_FALSE(screen->m_objPickedicon);
    EXPECT_EQ(Operators(), (std::array<int32_t, 4>{11, 12, 0, 0}));
    EXPECT_EQ(OperatorMark(screen, 12), 0);

    // a part of shape 2 fits slots 1 and 3 of the battleship's rank row
    screen->OnClickedIcon(ListIcon<csPartsicon>(screen, 2, 21));
    EXPECT_EQ(screen->m_bLifted,
              (std::array<bool, 9>{false, false, false, false, false, true, false, true, false}));
    Touch(screen, 6);  // the slot of shape 3 does not take it
    Touch(screen, 7);
    EXPECT_EQ(Parts(), (std::array<int32_t, 4>{0, 0, 21, 0}));
    EXPECT_TRUE(PartsMarked(screen, 21));

    Script(ZGSProtocol::ZGS_CHANGE_PVPTEAM1, {Success(Team(5, {11, 12, 0, 0}, {0, 0, 21, 0}))});
    screen->OnClickExit();
    ASSERT_TRUE(Settle(ZGSProtocol::ZGS_CHANGE_PVPTEAM1));
    ASSERT_TRUE(StepUntil([&] { return Closed(); }, 10));

    const auto sent = Sent(ZGSProtocol::ZGS_CHANGE_PVPTEAM1);
    ASSERT_EQ(sent.size(), 1u);
    const std::vector<uint8_t>& b = sent[0].m_arrPayload;
    ASSERT_EQ(b.size(), 64u);
    EXPECT_EQ(I32At(b, 4), 77);                                     // the user
    EXPECT_EQ(I32At(b, 8), 5);                                      // the battleship
    for (size_t at = 12; at < 20; ++at) EXPECT_EQ(b[at], 0) << at;  // no skin rank
    EXPECT_EQ(I32At(b, 20), 0);
    const int32_t expected[] = {11, 12, 0, 0, 0, 0, 21, 0, 0, 0};  // operators, parts, strikers
    for (size_t k = 0; k < 10; ++k) EXPECT_EQ(I32At(b, 24 + 4 * k), expected[k]) << k;

    EXPECT_EQ(Parts(), (std::array<int32_t, 4>{0, 0, 21, 0}));  // the stored team
    EXPECT_TRUE(opener->activeSelf());
}

TEST_F(csPvpsolosettingTest, SwapsMovesAndReleasesInThePanel) {
    Touch(screen, 1);  // pick operator 11
    Touch(screen, 3);  // move it into the empty slot 3
    EXPECT_EQ(Operators(), (std::array<int32_t, 4>{0, 0, 11, 0}));
    EXPECT_EQ(OperatorMark(screen, 11), 1);

    screen->OnClickedIcon(ListIcon<csOperatoricon>(screen, 0, 12));
    Touch(screen, 1);
    Touch(screen, 1);  // pick 12 in the panel ...
    Touch(screen, 3);  // ... and swap it with 11
    EXPECT_EQ(Operators(), (std::array<int32_t, 4>{11, 0, 12, 0}));
    EXPECT_EQ(OperatorMark(screen, 11), 0);
    EXPECT_EQ(OperatorMark(screen, 12), 1);

    Touch(screen, 3);
    screen->OnClickedReleasebutton();
    EXPECT_EQ(Operators(), (std::array<int32_t, 4>{11, 0, 0, 0}));
    EXPECT_EQ(OperatorMark(screen, 12), -1);
    EXPECT_FALSE(screen->m_objPickedicon);

    // a part moves only to another slot of its shape
    screen->OnClickedIcon(ListIcon<csPartsicon>(screen, 2, 21));
    Touch(screen, 5);
    Touch(screen, 5);
    Touch(screen, 6);
    Touch(screen, 7);
    EXPECT_EQ(Parts(), (std::array<int32_t, 4>{0, 0, 21, 0}));
}

TEST_F(csPvpsolosettingTest, ANewBattleshipEmptiesThePartsAndDropsTheSkin) {
    screen->OnClickedIcon(ListIcon<csPartsicon>(screen, 2, 21));
    Touch(screen, 5);
    screen->SelectSkincard("B", 0);
    ASSERT_EQ(Parts()[0], 21);
    ASSERT_EQ(um->m_Pvpsoloteam.m_strSkinrank, u"B");

    screen->OnClickedIcon(ListIcon<csSpaceshipicon>(screen, 1, 6));
    Touch(screen, 0);
    EXPECT_EQ(um->m_Pvpsoloteam.m_iSpaceshipid, 6);
    EXPECT_EQ(Parts(), (std::array<int32_t, 4>{}));
    EXPECT_EQ(um->m_Pvpsoloteam.m_strSkinrank, u"");
    EXPECT_FALSE(PartsMarked(screen, 21));

    // without a battleship a part is not picked
    Touch(screen, 0);
    screen->OnClickedReleasebutton();
    EXPECT_EQ(um->m_Pvpsoloteam.m_iSpaceshipid, 0);
    screen->OnClickedIcon(ListIcon<csPartsicon>(screen, 2, 21));
    EXPECT_FALSE(screen->m_objPickedicon);
}

TEST_F(csPvpsolosettingTest, AnUnchangedTeamClosesWithoutARequest) {
    screen->OnClickExit();
    ASSERT_TRUE(StepUntil([&] { return Closed(); }, 10));
    EXPECT_TRUE(Sent(ZGSProtocol::ZGS_CHANGE_PVPTEAM1).empty());
    EXPECT_EQ(Busy(), 0);
}

TEST_F(csPvpsolosettingTest, AFailedSaveShowsTheFailureTextAndTheNextExitSendsAgain) {
    screen->SelectSkincard("S", 0);  // a skin alone is a change
    Script(ZGSProtocol::ZGS_CHANGE_PVPTEAM1,
           {testkit::Frame(ZGSProtocol::ZGS_CHANGE_PVPTEAM1_FAIL_U, [](proto::Writer& w) {
               return csWRITE_ZGSProtocol::WRITE_ZGS_CHANGE_PVPTEAM1_FAIL_U(w, 3);
           })});
    screen->OnClickExit();
    ASSERT_TRUE(Settle(ZGSProtocol::ZGS_CHANGE_PVPTEAM1));
    ASSERT_FALSE(Popups().empty());
    EXPECT_EQ(Popups().back(), FailText());
    EXPECT_FALSE(Closed());
    EXPECT_EQ(um->m_Pvpsoloteam.m_strSkinrank, u"S");  // the edit stays

    Script(ZGSProtocol::ZGS_CHANGE_PVPTEAM1, {Success(um->m_Pvpsoloteam.Team())});
    screen->OnClickExit();
    ASSERT_TRUE(Settle(ZGSProtocol::ZGS_CHANGE_PVPTEAM1, 2));
    EXPECT_TRUE(StepUntil([&] { return Closed(); }, 10));
}

// A save's answer lost or unreadable, in every way a reply is damaged on its way, and a reply
// with another team than the one sent (a garbled one, here without the battleship): nothing of it
// is taken, the team keeps its battleship and the edit, the failure is told, and the next exit
// saves and leaves.
TEST_F(csPvpsolosettingTest, ADamagedOrGarbledAnswerKeepsTheTeamAndTheScreenCanBeLeft) {
    std::vector<std::string> names;
    for (const testkit::ReplyDamage how : testkit::kReplyDamages) names.push_back(testkit::DamageName(how));
    names.push_back("garbled");
    size_t sends = 0;
    for (size_t i = 0; i < names.size(); ++i) {
        SCOPED_TRACE(names[i]);
        if (Closed()) screen = Open<csPvpsolosetting>(csArenaTeamscreenKind::Solo);
        ASSERT_NE(screen, nullptr);
        ClearPopups();
        screen->SelectSkincard(i % 2 == 0 ? "S" : "A", 0);  // a change to send
        const ZGS_MYTEAM sent = um->m_Pvpsoloteam.Team();
        testkit::FakeServer::Batch batch;
        if (i < std::size(testkit::kReplyDamages))
            batch = testkit::DamagedBatch({Success(sent)}, 0, testkit::kReplyDamages[i]);
        else
            batch.frames = {Success(Team(0, {11, 0, 0, 0}))};
        server.ScriptBatch(proto::Op(ZGSProtocol::ZGS_CHANGE_PVPTEAM1), batch);
        screen->OnClickExit();
        ASSERT_TRUE(Settle(ZGSProtocol::ZGS_CHANGE_PVPTEAM1, ++sends));
        ASSERT_FALSE(Closed());
        EXPECT_EQ(um->m_Pvpsoloteam.m_iSpaceshipid, 5);
        EXPECT_EQ(um->m_Pvpsoloteam.m_strSkinrank, sent.m_strSkinrank);
        ASSERT_FALSE(Popups().empty());
        EXPECT_EQ(Popups().back(), FailText());

        Script(ZGSProtocol::ZGS_CHANGE_PVPTEAM1, {Success(sent)});
        screen->OnClickExit();
        ASSERT_TRUE(Settle(ZGSProtocol::ZGS_CHANGE_PVPTEAM1, ++sends));
        ASSERT_TRUE(StepUntil([&] { return Closed(); }, 10));
        EXPECT_EQ(um->m_Pvpsoloteam.m_iSpaceshipid, 5);
    }
}

}  // namespace

namespace {

TEST_F(csPvpsolosettingTest, OpeningLeavesTheFleetsNewMarksForTheFleetsLists) {
    for (int32_t myindex : {11, 12, 13}) {
        EXPECT_FALSE(eng::PlayerPrefs::HasKey("OPERATORINDEX" + std::to_string(myindex))) << myindex;
        const auto* icon = ListIcon<csOperatoricon>(screen, 0, myindex)->GetComponent<csOperatoricon>();
        EXPECT_FALSE(icon->m_imgIsnewicon->gameObject()->activeSelf()) << myindex;
    }
}

TEST_F(csPvpsolosettingTest, ThePreviewFliesTheSoloTeamAndEachEditOfIt) {
    // the fleet's own team is another one; the start-up flies the solo team
    um->m_Myteams[0] = um->ChangeMyteam(Team(6, {13, 0, 0, 0}));
    screen->InitBattleshipsetting(0, 0);
    StepUntil([] { return false; }, 12);
    ASSERT_TRUE(stage->ship);
    EXPECT_EQ(stage->ship->battleship, 5);
    EXPECT_EQ(stage->ship->operators, (std::array<int32_t, 4>{11, 0, 0, 0}));

    // the pick pauses it; the placement flies the edited team
    screen->OnClickedIcon(ListIcon<csOperatoricon>(screen, 0, 12));
    EXPECT_FALSE(stage->ship);
    Touch(screen, 2);
    ASSERT_TRUE(stage->ship);
    EXPECT_EQ(stage->ship->operators, (std::array<int32_t, 4>{11, 12, 0, 0}));

    // a unit released from its side panel
    Touch(screen, 2);
    screen->OnClickedReleasebutton();
    ASSERT_TRUE(stage->ship);
    EXPECT_EQ(stage->ship->operators, (std::array<int32_t, 4>{11, 0, 0, 0}));
    EXPECT_EQ(stage->ship->battleship, 5);
}

}  // namespace
