/*
 * Drives the team screen's exit against a scripted server: a team edited in the user state is
 * compared with the snapshot taken in SetUp, the changed teams go out as one request, and the
 * scripted reply decides whether the screen closes or stays. With no panel attached,
 * OnClickedTeamselectStart returns early, so the teams written by a test are exactly what the exit
 * compares. The exit runs as a coroutine, so tests step frames or settle the request before they
 * look at the result.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/protocol/zgsTeam.h"
#include "game/ui/csBattleshipsetting.h"
#include "game/ui/csLobbyHub.h"
#include "game/ui/csRequestTask.h"
#include "testkit/FakeServer.h"
#include "testkit/Frames.h"
#include "testkit/ScreenTest.h"

namespace {

// Stands in as the current hub and counts the quest refreshes that ProcessChangeMyteams asks for
// after a save.
class QuestHub : public csLobbyHub {
public:
    QuestHub() { CURRENT = this; }
    ~QuestHub() override {
        // Clears the pointer only if it still names this hub, so a hub that took over meanwhile
        // stays current.
        if (CURRENT == this) CURRENT = nullptr;
    }
    void RefreshQuest() override { ++quests; }
    int quests = 0;
};

// The team screen without its panel: the teams are edited in the user state directly.
// TEAM 1 flies ship 5 with operator 7 in the weapon slot; TEAM 2 and TEAM 3 are empty.
class csBattleshipsettingSaveTest : public testkit::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        um->m_iUserindex = 77;
        um->m_Myteams[0].m_iSpaceshipid = 5;
        um->m_Myteams[0].m_iOperatorids[0] = 7;
        obj = eng::GameObject::Create("Battleshipsetting");
        screen = obj->AddComponent<csBattleshipsetting>();
        // Taken after ship and operator are set: TEAM 1 then counts as unchanged, and it also
        // passes the exit's refusal check.
        screen->SnapshotMyteams();
    }
    void TearDown() override {
        // The hub goes before the base tears down; as a member it would otherwise outlive that
        // call.
        hub.reset();
        ScreenTest::TearDown();
    }
    static ZGS_MYTEAM Row(int32_t ship, int32_t weapon) {
        ZGS_MYTEAM row;
        row.m_iBattleship = ship;
        row.m_iOperators[0] = weapon;
        return row;
    }
    // The count comes from indexes alone, so callers pass one row for each index.
    PacketEntry Success(std::vector<uint8_t> indexes, std::vector<ZGS_MYTEAM> rows, ZgsQuestcounts quests) {
        return testkit::Frame(ZGSProtocol::ZGS_CHANGE_MYTEAMS_SUCC_U, [&](proto::Writer& w) {
            return csWRITE_ZGSProtocol::WRITE_ZGS_CHANGE_MYTEAMS_SUCC_U(
                w, static_cast<int32_t>(indexes.size()), indexes, rows, quests);
        });
    }
    // n counts from 0. With too few requests the result is an empty record, so the caller's own
    // expectations fail instead of a read past the end.
    ZGS_CHANGE_MYTEAMS SentTeams(size_t n) const {
        const auto sent = Sent(ZGSProtocol::ZGS_CHANGE_MYTEAMS);
        if (sent.size() <= n) return {};
        const auto rec = testkit::Asked<ZGS_CHANGE_MYTEAMS>(sent[n].m_arrPayload);
        EXPECT_TRUE(rec);
        return rec.value_or(ZGS_CHANGE_MYTEAMS{});
    }
    bool Closed() const { return !obj.get(); }

    std::unique_ptr<QuestHub> hub = std::make_unique<QuestHub>();
    eng::Ref<eng::GameObject> obj;
    // A raw pointer, valid only while obj still holds the object: don't use it once Closed() is
    // true.
    csBattleshipsetting* screen = nullptr;
};

TEST_F(csBattleshipsettingSaveTest, NoChangeSendsNothingAndCloses) {
    screen->OnClickExit();
    ASSERT_TRUE(StepUntil([&] { return Closed(); }, 10));
    EXPECT_TRUE(Sent(ZGSProtocol::ZGS_CHANGE_MYTEAMS).empty());
    EXPECT_EQ(Busy(), 0);
}

TEST_F(csBattleshipsettingSaveTest, ChangedTeamsGoInOneRequestAndTheReplyRebuildsItsFirstTeam) {
    // TEAM 3 and TEAM 1 differ from the snapshot and TEAM 2 does not, which gives the indexes 0
    // and 2 below.
    um->m_Myteams[2].m_iPartsids[1] = 40;
    um->m_Myteams[0].m_strSkinrank = std::u16string(1, u'B');  // a skin alone makes TEAM 1 differ
    um->m_iNewquestcount = {5, 5, 5, 5};
    Script(ZGSProtocol::ZGS_CHANGE_MYTEAMS,
           {Success({0, 2}, {um->m_Myteams[0].Team(), um->m_Myteams[2].Team()}, {0, 3, 0, 1})});
    screen->OnClickExit();
    // OnClickExit raises the flag before it starts the coroutine, and the reply is still
    // outstanding here.
    EXPECT_TRUE(screen->ISSAVINGTEAM());
    ASSERT_TRUE(Settle(ZGSProtocol::ZGS_CHANGE_MYTEAMS));
    ASSERT_TRUE(StepUntil([&] { return Closed(); }, 10));

    const ZGS_CHANGE_MYTEAMS sent = SentTeams(0);
    EXPECT_EQ(sent.m_iUserindex, 77);
    ASSERT_EQ(sent.m_iCount, 2);
    EXPECT_EQ(sent.m_iTeamindex, (std::vector<uint8_t>{0, 2}));
    EXPECT_EQ(sent.m_arrDatas[0].m_strSkinrank, u"B");
    EXPECT_EQ(sent.m_arrDatas[1].m_iParts[1], 40);

    EXPECT_EQ(um->m_Myteams[0].m_strSkinrank, u"B");
    EXPECT_EQ(um->m_Myteams[0].m_iSpaceshipid, 5);
    EXPECT_EQ(um->m_Myteams[2].m_iPartsids[1], 40);
    // A zero in the reply leaves a count alone and another number replaces it: {5, 5, 5, 5} with
    // {0, 3, 0, 1} gives {5, 3, 5, 1}.
    EXPECT_EQ(um->m_iNewquestcount, (std::array<int32_t, 4>{5, 3, 5, 1}));
    EXPECT_EQ(hub->quests, 1);
}

TEST_F(csBattleshipsettingSaveTest, AFailedSaveIsToldAndTheNextExitSendsAgain) {
    // A ship without an operator is enough here, since the exit's refusal check looks at TEAM 1
    // only.
    um->m_Myteams[1].m_iSpaceshipid = 6;
    ZGS_CHANGE_MYTEAMS_FAIL_U fail;
    fail.m_iResult = 3;
    Script(ZGSProtocol::ZGS_CHANGE_MYTEAMS, {testkit::Reply(ZGSProtocol::ZGS_CHANGE_MYTEAMS_FAIL_U, fail)});
    screen->OnClickExit();
    ASSERT_TRUE(Settle(ZGSProtocol::ZGS_CHANGE_MYTEAMS));
    ASSERT_FALSE(Closed());
    EXPECT_FALSE(screen->ISSAVINGTEAM());
    EXPECT_FALSE(screen->m_bInitialized);
    ASSERT_EQ(Popups().size(), 1u);
    EXPECT_EQ(Popups().back(), csMessagePopup::GetEngmessage(csRequestTask::kFailText));
    EXPECT_EQ(um->m_Myteams[1].m_iSpaceshipid, 6);  // the edits stay

    // The row must repeat what was sent (ship 6, no operator), or the accept check would turn this
    // reply down too.
    Script(ZGSProtocol::ZGS_CHANGE_MYTEAMS, {Success({1}, {Row(6, 0)}, {})});
    screen->OnClickExit();
    ASSERT_TRUE(Settle(ZGSProtocol::ZGS_CHANGE_MYTEAMS, 2));
    ASSERT_TRUE(StepUntil([&] { return Closed(); }, 10));
    EXPECT_EQ(SentTeams(1).m_iTeamindex, (std::vector<uint8_t>{1}));
}

// A save's answer that is lost or cannot be read, in every way a reply is damaged on its way, and
// a reply that does not match the teams sent (a garbled one: another team, a team without the
// battleship sent, a team outside the three): nothing of it is taken, TEAM 1 keeps its battleship
// and the edits, the failure is told, and the next exit saves and leaves.
TEST_F(csBattleshipsettingSaveTest, ADamagedOrGarbledAnswerKeepsTheTeamsAndTheScreenCanBeLeft) {
    struct Case {
        std::string name;
        std::function<testkit::FakeServer::Batch(const ZGS_MYTEAM& sent)> batch;
    };
    std::vector<Case> cases;
    // Intact, this reply would be accepted, so the damage alone makes the save fail. The lambda
    // copies how because it runs after this loop has ended.
    for (const testkit::ReplyDamage how : testkit::kReplyDamages)
        cases.push_back({testkit::DamageName(how), [this, how](const ZGS_MYTEAM& sent) {
                             return testkit::DamagedBatch({Success({0}, {sent}, {})}, 0, how);
                         }});
    // These frames are well formed and only their content is wrong. The sent row is ignored, and
    // teams and row are copied because the lambda outlives this call.
    const auto garbled = [this](std::vector<uint8_t> teams, ZGS_MYTEAM row) {
        return [this, teams, row](const ZGS_MYTEAM&) {
            testkit::FakeServer::Batch b;
            b.frames = {Success(teams, {row}, {})};
            return b;
        };
    };
    cases.push_back({"garbled: TEAM 1 without its battleship", garbled({0}, Row(0, 0))});
    // The row is TEAM 1's own ship and operator under TEAM 2's index. If it were taken, TEAM 2
    // would get ship 5, which the check for 0 below would catch.
    cases.push_back({"garbled: another team", garbled({1}, Row(5, 7))});
    cases.push_back({"garbled: a team outside the three", garbled({3}, Row(0, 0))});
    size_t sends = 0;
    int32_t edit = 40;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The save that ended the previous case destroyed the screen. The new snapshot must come
        // before the next edit, or there would be no difference to send.
        if (!obj.get()) {
            obj = eng::GameObject::Create("Battleshipsetting");
            screen = obj->AddComponent<csBattleshipsetting>();
            screen->SnapshotMyteams();
        }
        ClearPopups();
        // A new part each round (41, then 42 and so on) keeps TEAM 1 different from a snapshot
        // that already holds the previous one.
        um->m_Myteams[0].m_iPartsids[0] = ++edit;
        const ZGS_MYTEAM sent = um->m_Myteams[0].Team();
        server.ScriptBatch(proto::Op(ZGSProtocol::ZGS_CHANGE_MYTEAMS), c.batch(sent));
        screen->OnClickExit();
        // The count runs over all cases, two requests each: 1 and 2 for the first case, 3 and 4
        // for the second.
        ASSERT_TRUE(Settle(ZGSProtocol::ZGS_CHANGE_MYTEAMS, ++sends));
        ASSERT_FALSE(Closed());
        EXPECT_FALSE(screen->ISSAVINGTEAM());
        EXPECT_EQ(um->m_Myteams[0].m_iSpaceshipid, 5);
        EXPECT_EQ(um->m_Myteams[0].m_iOperatorids[0], 7);
        EXPECT_EQ(um->m_Myteams[0].m_iPartsids[0], edit);
        EXPECT_EQ(um->m_Myteams[1].m_iSpaceshipid, 0);
        ASSERT_FALSE(Popups().empty());
        EXPECT_EQ(Popups().back(), csMessagePopup::GetEngmessage(csRequestTask::kFailText));

        Script(ZGSProtocol::ZGS_CHANGE_MYTEAMS, {Success({0}, {sent}, {})});
        screen->OnClickExit();
        ASSERT_TRUE(Settle(ZGSProtocol::ZGS_CHANGE_MYTEAMS, ++sends));
        ASSERT_TRUE(StepUntil([&] { return Closed(); }, 10));
        EXPECT_EQ(um->m_Myteams[0].m_iSpaceshipid, 5);
        EXPECT_EQ(um->m_Myteams[0].m_iPartsids[0], edit);
    }
}

TEST_F(csBattleshipsettingSaveTest, ExitRefusalsKeepTheScreenOpen) {
    struct Case {
        int32_t ship, weapon;
        const char* text;
    } cases[] = {
        {0, 0, csTeamsettingRules::kNoBattleshipText},  // only the battleship is told
        {0, 7, csTeamsettingRules::kNoBattleshipText},
        {5, 0, csTeamsettingRules::kNoOperatorText},
    };
    for (const Case& c : cases) {
        ClearPopups();
        um->m_Myteams[0].m_iSpaceshipid = c.ship;
        um->m_Myteams[0].m_iOperatorids[0] = c.weapon;
        screen->OnClickExit();
        // Gives a close or a request time to show, had the exit started one.
        StepUntil([] { return false; }, 2);
        ASSERT_FALSE(Closed());
        EXPECT_FALSE(screen->ISSAVINGTEAM());
        ASSERT_EQ(Popups().size(), 1u);
        EXPECT_EQ(Popups().back(), csMessagePopup::GetEngmessage(c.text));
    }
    EXPECT_TRUE(Sent(ZGSProtocol::ZGS_CHANGE_MYTEAMS).empty());
}

TEST_F(csBattleshipsettingSaveTest, DestroyingTheScreenSelectsTeamOne) {
    um->m_iMyteamindex = 2;
    eng::PlayerPrefs::SetInt("77.MYTEAMINDEX", 2);
    eng::Destroy(obj.get());
    StepUntil([] { return false; }, 1);
    ASSERT_TRUE(Closed());
    EXPECT_EQ(um->m_iMyteamindex, 0);
    // The default of -1 tells a missing key from a stored 0.
    EXPECT_EQ(eng::PlayerPrefs::GetInt("77.MYTEAMINDEX", -1), 0);
}

}  // namespace
