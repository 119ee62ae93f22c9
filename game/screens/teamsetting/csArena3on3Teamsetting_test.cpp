#include "game/screens/teamsetting/csArena3on3Teamsetting.h"

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "game/protocol/zgsPvpteam.h"
#include "game/screens/teamsetting/ArenaTeamTest.h"
#include "game/ui/cs3on3teamsetting.h"
#include "game/ui/csMiniteamsetting.h"
#include "game/ui/csPreview.h"
#include "testkit/FakeServer.h"

namespace {

// TEAM 1: ship 5, operator 11, part 21 and striker 31; TEAM 2: ship 6 with part 22; TEAM 3 empty.
class csArena3on3TeamsettingTest : public ArenaTeamTest {
protected:
    void SetUp() override {
        ArenaTeamTest::SetUp();
        um->m_Pvp3on3team[0] = um->ChangeMyteam(Team(5, {11, 0, 0, 0}, {21, 0, 0, 0}, {31, 0}));
        um->m_Pvp3on3team[1] = um->ChangeMyteam(Team(6, {}, {0, 22, 0, 0}));
        screen = Open<csArena3on3Teamsetting>(csArenaTeamscreenKind::Arena3on3);
        ASSERT_NE(screen, nullptr);
    }
    PacketEntry Success(std::vector<uint8_t> numbers, std::vector<ZGS_MYTEAM> rows) {
        return testkit::Frame(ZGSProtocol::ZGS_CHANGE_PVPTEAM3_SUCC_U, [&](proto::Writer& w) {
            return csWRITE_ZGSProtocol::WRITE_ZGS_CHANGE_PVPTEAM3_SUCC_U(
                w, static_cast<int32_t>(numbers.size()), numbers, rows);
        });
    }
    const ZGS_MYTEAM& Working(int32_t team) const { return um->m_Myteamtemp[static_cast<size_t>(team - 1)]; }

    csArena3on3Teamsetting* screen = nullptr;
};

TEST_F(csArena3on3TeamsettingTest, AListUnitIsPlacedIntoTheSelectedTeamsWorkingCopy) {
    EXPECT_TRUE(cs3on3teamsetting::EDITING);
    EXPECT_TRUE(PartsMarked(screen, 22));  // TEAM 2's part is marked too
    screen->OnClickedIcon(ListIcon<csOperatoricon>(screen, 0, 12));
    Touch(screen, 2);
    EXPECT_EQ(Working(1).m_iOperators, (std::array<int32_t, 4>{11, 12, 0, 0}));
    EXPECT_EQ(Working(1).m_iStrikertype, (std::array<int32_t, 2>{31, 0}));  // kept
    EXPECT_EQ(um->m_Pvp3on3team[0].m_iOperatorids[1], 0);  // the saved team waits for the exit

    // onto an occupied slot: the unit there leaves, the new one shows kind 0
    screen->OnClickedIcon(ListIcon<csOperatoricon>(screen, 0, 13));
    Touch(screen, 1);
    EXPECT_EQ(Working(1).m_iOperators, (std::array<int32_t, 4>{13, 12, 0, 0}));
    EXPECT_EQ(OperatorMark(screen, 11), -1);
    EXPECT_EQ(OperatorMark(screen, 13), 0);
}

TEST_F(csArena3on3TeamsettingTest, SwitchingKeepsEachTeamsEditsAndTheExitSendsTheChangedOnes) {
    screen->OnClickedIcon(ListIcon<csOperatoricon>(screen, 0, 12));
    Touch(screen, 3);
    screen->OnClickedSelectteam(3);
    EXPECT_EQ(screen->m_Teamsetting->SELETEDTEAM(), 3);
    screen->OnClickedIcon(ListIcon<csSpaceshipicon>(screen, 1, 5));
    Touch(screen, 0);                // one unit may stand in more than one team
    screen->OnClickedSelectteam(4);  // no such team
    EXPECT_EQ(screen->m_iCurteam, 3);
    screen->OnClickedSelectteam(1);
    EXPECT_EQ(Working(1).m_iOperators[2], 12);
    EXPECT_EQ(Working(3).m_iBattleship, 5);

    Script(ZGSProtocol::ZGS_CHANGE_PVPTEAM3, {Success({1, 3}, {Working(1), Working(3)})});
    screen->OnClickExit();
    ASSERT_TRUE(Settle(ZGSProtocol::ZGS_CHANGE_PVPTEAM3));
    ASSERT_TRUE(StepUntil([&] { return Closed(); }, 10));
    EXPECT_FALSE(cs3on3teamsetting::EDITING);

    const auto sent = Sent(ZGSProtocol::ZGS_CHANGE_PVPTEAM3);
    ASSERT_EQ(sent.size(), 1u);
    const std::vector<uint8_t>& b = sent[0].m_arrPayload;
    ASSERT_EQ(b.size(), 12u + 2u + 2u * 56u);
    EXPECT_EQ(I32At(b, 4), 77);
    EXPECT_EQ(I32At(b, 8), 2);  // count
    EXPECT_EQ(b[12], 1);
    EXPECT_EQ(b[13], 3);
    EXPECT_EQ(I32At(b, 14), 5);            // TEAM 1's battleship
    EXPECT_EQ(I32At(b, 14 + 16 + 8), 12);  // its third operator
    EXPECT_EQ(I32At(b, 14 + 48), 31);      // its striker kept
    EXPECT_EQ(I32At(b, 14 + 56), 5);       // TEAM 3's battleship
    EXPECT_EQ(I32At(b, 14 + 56 + 16), 0);

    EXPECT_EQ(um->m_Pvp3on3team[0].m_iOperatorids[2], 12);
    EXPECT_EQ(um->m_Pvp3on3team[2].m_iSpaceshipid, 5);
}

// A save's answer lost or unreadable, in every way a reply is damaged on its way, and a reply that
// does not match the teams sent (garbled: TEAM 1 without its battleship, another team, team
// numbers outside 1..3): nothing of it is taken, the saved teams stay, the edits stay in the working
// copies, the failure is told, and the next exit saves and leaves. (The abyss edits its teams on
// this screen.)
TEST_F(csArena3on3TeamsettingTest, ADamagedOrGarbledAnswerKeepsTheTeamsAndTheScreenCanBeLeft) {
    struct Case {
        std::string name;
        std::function<testkit::FakeServer::Batch(const ZGS_MYTEAM& sent)> batch;
    };
    std::vector<Case> cases;
    for (const testkit::ReplyDamage how : testkit::kReplyDamages)
        cases.push_back({testkit::DamageName(how), [this, how](const ZGS_MYTEAM& sent) {
                             return testkit::DamagedBatch({Success({1}, {sent})}, 0, how);
                         }});
    const auto garbled = [this](std::vector<uint8_t> numbers, std::vector<ZGS_MYTEAM> rows) {
        return [this, numbers, rows](const ZGS_MYTEAM&) {
            testkit::FakeServer::Batch b;
            b.frames = {Success(numbers, rows)};
            return b;
        };
    };
    cases.push_back({"garbled: TEAM 1 without its battleship", garbled({1}, {Team(0, {11, 0, 0, 0})})});
    cases.push_back({"garbled: another team", garbled({2}, {Team(5, {11, 0, 0, 0})})});
    cases.push_back(
        {"garbled: numbers outside 1..3", garbled({4, 0}, {Team(6, {12, 0, 0, 0}), Team(6, {13, 0, 0, 0})})});
    const ZGS_MYTEAM before2 = um->m_Pvp3on3team[1].Team();
    size_t sends = 0;
    for (size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        if (Closed()) screen = Open<csArena3on3Teamsetting>(csArenaTeamscreenKind::Arena3on3);
        ASSERT_NE(screen, nullptr);
        ClearPopups();
        screen->SelectSkincard(i % 2 == 0 ? "A" : "B", 0);  // a change to send
        const ZGS_MYTEAM sent = Working(1);
        const std::u16string saved = um->m_Pvp3on3team[0].m_strSkinrank;
        server.ScriptBatch(proto::Op(ZGSProtocol::ZGS_CHANGE_PVPTEAM3), c.batch(sent));
        screen->OnClickExit();
        ASSERT_TRUE(Settle(ZGSProtocol::ZGS_CHANGE_PVPTEAM3, ++sends));
        ASSERT_FALSE(Closed());
        EXPECT_EQ(um->m_Pvp3on3team[0].m_iSpaceshipid, 5);
        EXPECT_EQ(um->m_Pvp3on3team[0].m_strSkinrank, saved);
        EXPECT_FALSE(csTeamsettingRules::TeamDiffers(um->m_Pvp3on3team[1].Team(), before2));
        EXPECT_EQ(um->m_Pvp3on3team[2].m_iSpaceshipid, 0);
        EXPECT_EQ(Working(1).m_strSkinrank, sent.m_strSkinrank);
        ASSERT_FALSE(Popups().empty());
        EXPECT_EQ(Popups().back(), FailText());

        Script(ZGSProtocol::ZGS_CHANGE_PVPTEAM3, {Success({1}, {sent})});
        screen->OnClickExit();
        ASSERT_TRUE(Settle(ZGSProtocol::ZGS_CHANGE_PVPTEAM3, ++sends));
        ASSERT_TRUE(StepUntil([&] { return Closed(); }, 10));
        EXPECT_EQ(um->m_Pvp3on3team[0].m_strSkinrank, sent.m_strSkinrank);
        EXPECT_EQ(um->m_Pvp3on3team[0].m_iSpaceshipid, 5);
    }
}

TEST_F(csArena3on3TeamsettingTest, AFailedSaveShowsTheFailureTextAndKeepsTheEdits) {
    Touch(screen, 1);
    screen->OnClickedReleasebutton();
    ASSERT_EQ(Working(1).m_iOperators[0], 0);
    Script(ZGSProtocol::ZGS_CHANGE_PVPTEAM3,
           {testkit::Frame(ZGSProtocol::ZGS_CHANGE_PVPTEAM3_FAIL_U, [](proto::Writer& w) {
               return csWRITE_ZGSProtocol::WRITE_ZGS_CHANGE_PVPTEAM3_FAIL_U(w, 1);
           })});
    screen->OnClickExit();
    ASSERT_TRUE(Settle(ZGSProtocol::ZGS_CHANGE_PVPTEAM3));
    ASSERT_FALSE(Popups().empty());
    EXPECT_EQ(Popups().back(), FailText());
    EXPECT_FALSE(Closed());
    EXPECT_EQ(Working(1).m_iOperators[0], 0);
    EXPECT_EQ(um->m_Pvp3on3team[0].m_iOperatorids[0], 11);
}

TEST_F(csArena3on3TeamsettingTest, AnotherStrikerOfAKindTheTeamHoldsIsRefused) {
    screen->OnClickedIcon(ListIcon<csStrikericon>(screen, 3, 32));
    ASSERT_TRUE(screen->m_objPickedicon);
    Touch(screen, 2);
    ASSERT_FALSE(Popups().empty());
    EXPECT_EQ(Popups().back(),
              csMessagePopup::GetEngmessage("같은 스트라이커를 중복해서 장착할 수 없습니다."));
    EXPECT_TRUE(screen->m_objPickedicon);  // the pick stays
    ClearPopups();

    screen->HideBlackback();
    screen->OnClickedIcon(ListIcon<csStrikericon>(screen, 3, 33));  // another kind
    Touch(screen, 2);
    EXPECT_TRUE(Popups().empty());
}

TEST_F(csArena3on3TeamsettingTest, ANewBattleshipClearsOnlyThisTeamsPartsMarks) {
    ASSERT_TRUE(PartsMarked(screen, 21));
    screen->OnClickedIcon(ListIcon<csSpaceshipicon>(screen, 1, 6));
    Touch(screen, 0);
    EXPECT_EQ(Working(1).m_iBattleship, 6);
    EXPECT_EQ(Working(1).m_iParts, (std::array<int32_t, 4>{}));
    EXPECT_FALSE(PartsMarked(screen, 21));
    EXPECT_TRUE(PartsMarked(screen, 22));  // TEAM 2's part keeps its mark
    EXPECT_FALSE(screen->m_Miniteamsettings[0]->m_Partsicons[0]->gameObject()->activeSelf());
}

TEST_F(csArena3on3TeamsettingTest, ComingBackMarksTheListsByTheWorkingCopies) {
    screen->OnClickedIcon(ListIcon<csOperatoricon>(screen, 0, 12));
    Touch(screen, 2);
    screenobj->SetActive(false);  // a detail screen over it
    screenobj->SetActive(true);
    StepUntil([] { return false; }, 3);

    EXPECT_EQ(OperatorMark(screen, 12), 1);  // the edit, not the saved team (nor the fleet teams)
    EXPECT_TRUE(PartsMarked(screen, 22));    // TEAM 2's part
    EXPECT_EQ(Working(1).m_iOperators, (std::array<int32_t, 4>{11, 12, 0, 0}));
    EXPECT_TRUE(screen->m_Teamsetting->m_Operatoricons[1]->gameObject()->activeSelf());
}

TEST_F(csArena3on3TeamsettingTest, ComingBackWithAnotherStrikerCountRebuildsTheStrikerList) {
    screenobj->SetActive(false);
    ASSERT_FALSE(stage->ship);
    ZGS_MYSTRIKER bought;
    bought.m_iUniqindex = 34;
    bought.m_iStrikerindex = 8;
    um->m_hashMystrikers[34] = bought;
    um->m_hashMystrikers[33].m_iLevel = 4;
    screenobj->SetActive(true);
    StepUntil([] { return false; }, 3);

    EXPECT_EQ(screen->m_lstUniticons[3].size(), 4u);
    ListIcon<csStrikericon>(screen, 3, 34);
    EXPECT_EQ(ListIcon<csStrikericon>(screen, 3, 33)->GetComponent<csStrikericon>()->m_Mystrikerdata.m_iLevel,
              4);
    ASSERT_TRUE(stage->ship) << "the preview flies the team again";
    EXPECT_EQ(stage->ship->battleship, 5) << "the selected team's ship";

    // the sort buttons came with the screen: the striker tab shows the star key
    screen->OnClickedUnitlisttab(3);
    ASSERT_NE(screen->m_btnSorts[5].get(), nullptr);
    EXPECT_TRUE(screen->m_btnSorts[5]->activeSelf());
    EXPECT_FALSE(screen->m_btnSorts[4]->activeSelf());
}

TEST_F(csArena3on3TeamsettingTest, ThePreviewFliesTheSelectedTeamAndEachEditOfIt) {
    ASSERT_TRUE(stage->ship);
    EXPECT_EQ(stage->ship->battleship, 5);
    EXPECT_EQ(stage->ship->operators, (std::array<int32_t, 4>{11, 0, 0, 0}));
    EXPECT_EQ(stage->ship->parts, (std::array<int32_t, 4>{21, 0, 0, 0}));

    // TEAM 2 has no weapon-slot operator: nothing flies until one is placed
    screen->OnClickedSelectteam(2);
    EXPECT_FALSE(stage->ship);
    screen->OnClickedIcon(ListIcon<csOperatoricon>(screen, 0, 12));
    Touch(screen, 1);
    ASSERT_TRUE(stage->ship);
    EXPECT_EQ(stage->ship->battleship, 6);
    EXPECT_EQ(stage->ship->operators, (std::array<int32_t, 4>{12, 0, 0, 0}));
    EXPECT_FALSE(stage->ship->striker);

    // the pick pauses it; the release from the side panel flies what is left
    Touch(screen, 0);
    EXPECT_FALSE(stage->ship);
    screen->OnClickedReleasebutton();
    EXPECT_FALSE(stage->ship) << "no battleship";

    screen->OnClickedSelectteam(1);
    ASSERT_TRUE(stage->ship);
    EXPECT_EQ(stage->ship->battleship, 5);
}

}  // namespace
