// A fallen fleet in a mission, refused starts and the reconnect after a lost connection.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "engine/util/Clock.h"
#include "game/battle/BattleStepTest.h"
#include "game/battle/MissionNetTest.h"
#include "game/battle/csWaveManager.h"
#include "game/battle/results/csBattleresults.h"
#include "game/data/csJsondatas.h"
#include "game/protocol/zgsAccount.h"
#include "game/protocol/zgsLoginreply.h"
#include "game/protocol/zgsMission.h"
#include "game/ui/csMessagePopup.h"
#include "game/ui/csRequestTask.h"
#include "game/ui/csUITemplates.h"

namespace {

// The mission layer, with the ends it hands on to the clear and start flows counted.
class FailMode : public csWaveManager {
public:
    // The overrides only count, so a test can tell that the battle would have ended or started
    // again without either flow running.
    int endbattlefails = 0, starts = 0;
    void EndBattleFail() override { ++endbattlefails; }
    void StartMission(bool, bool, int32_t, const std::array<int32_t, 4>&, bool) override { ++starts; }
};

// Joins the stepped battle of BattleStep with the fake server of ServerLink. SetUp swaps in a
// FailMode, and the tests drive that through fail.
class csWaveManagerFail : public battlestep::BattleStep, public missionnet::ServerLink {
protected:
    void SetUp() override {
        BattleStep::SetUp();
        csUITemplates::RegisterMessagepopup();
        csUITemplates::RegisterLoadingView();
        Link(user);
        Hero();
        team.m_Operators = operators;
        user->m_Myteams[0] = team;
        // BattleStep has already made a wave manager. It is destroyed before the counting one is
        // created, and gm must then be pointed at the new object. From here on the tests use fail
        // instead of mode.
        eng::DestroyImmediate(mode->gameObject());
        fail = eng::GameObject::Create("WaveManager")->AddComponent<FailMode>();
        fail->m_iBattletype = 1;
        fail->m_iMission = 23;
        gm->m_WaveManager = fail->gameObject();
        csNavigator::CURRENT = &navigator;
        auto* data = csJsondatas::INSTANCE.get();
        if (data) {
            // The popup text is the first part plus one of the other two: "Lost. Auto in 3 s."
            // under auto-pilot, where {0} takes the delay, and "Lost. Press OK." by hand.
            data->m_Popupcodes.AddText("csWaveManager1-1", "Lost.");
            data->m_Popupcodes.AddText("csWaveManager1-2", " Auto in {0} s.");
            data->m_Popupcodes.AddText("csWaveManager1-3", " Press OK.");
        }
    }
    void TearDown() override {
        Unlink();
        BattleStep::TearDown();
    }

    std::vector<std::string> Popups() const { return missionnet::Popups(canvas); }
    static PacketEntry LoginRefused() {
        ZGS_LOGIN_FAIL_U rec;
        rec.m_iResult = 1;
        return testkit::Reply(ZGSProtocol::ZGS_LOGIN_FAIL_U, rec);
    }

    FailMode* fail = nullptr;
    testkit::Stepper step{battlestep::kStep};
};

// Each row sets all the inputs of one fall and expects one of two outcomes: the continue screen
// opens, or EndBattleFail is called once.
TEST_F(csWaveManagerFail, AFallenFleetIsOfferedOneContinueOnlyWhenAllowed) {
    // The adverts used are counted under a key that carries the UTC date, such as
    // LASTMISSIONADVER20240131. The test writes the count under that same key for MissionFail to
    // find.
    const std::string today = "LASTMISSIONADVER" + eng::Clock::UtcNow().ToString("yyyyMMdd");
    struct Case {
        const char* name;
        int32_t type;
        bool autopilot, resurrected;
        int32_t adverts;
        int32_t items;  // held count of the continue item, -1 for no entry
        bool offered;
        // The value the screen must hold in m_iValue: 1 while fewer than 3 adverts are counted, 0
        // from the third on. It is compared only in rows that offer a continue.
        int32_t advertallowed;
        float wavetime = 20.f;  // the wave clock's time left at the fall
        bool fever = false;     // a wave that ends on its clock instead of failing
    };
    // With 3 adverts counted, one held item still brings the offer, but with advertallowed 0. With
    // the item at 0, or without an entry for it, the battle ends.
    const Case cases[] = {
        {"first fall", 1, false, false, 0, -1, true, 1},
        {"adverts left, items too", 1, false, false, 2, 3, true, 1},
        {"no adverts left, an item held", 1, false, false, 3, 1, true, 0},
        {"no adverts left, the item at 0", 1, false, false, 3, 0, false, 0},
        {"no adverts left, no item entry", 1, false, false, 4, -1, false, 0},
        {"second fall after a continue", 1, false, true, 0, 5, false, 0},
        {"auto-pilot never offers one", 1, true, false, 0, 5, false, 0},
        {"a debris war ends", 8, false, false, 0, 5, false, 0},
        // The clock keeps its time through a continue: once out, it would end the battle again.
        {"the time ran out", 1, false, false, 0, 5, false, 0, 0.f},
        {"a fall with a tenth left", 1, false, false, 0, 5, true, 1, 0.1f},
        {"a fever wave's clock ran out", 1, false, false, 0, 5, true, 1, 0.f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A screen left from the row before would be taken for this row's offer.
        if (eng::GameObject* old = gm->m_objBattlefail.get()) eng::DestroyImmediate(old);
        fail->m_iBattletype = c.type;
        fail->m_bResurrected = c.resurrected;
        fail->endbattlefails = 0;
        gm->m_bAutopilot = c.autopilot;
        gm->m_fWavetime = c.wavetime;
        fail->ISFEVERWAVE(c.fever);
        eng::PlayerPrefs::SetInt(today, c.adverts);
        // The entry is erased first because a missing entry and an entry with count 0 are separate
        // cases, and -1 stands for the missing one.
        user->m_hashMyitems.erase(11);
        if (c.items >= 0) user->m_hashMyitems[11] = ZGS_MYITEM{11, c.items};
        fail->MissionFail();
        eng::GameObject* screen = gm->m_objBattlefail.get();
        EXPECT_EQ(screen != nullptr, c.offered);
        EXPECT_EQ(fail->endbattlefails, c.offered ? 0 : 1);
        if (screen) {
            EXPECT_EQ(screen->GetComponent<csBattlefail>()->m_iValue, c.advertallowed);
        }
    }
    // The last row leaves a fever wave with its clock at 0, so the ordinary values are put back.
    gm->m_bAutopilot = false;
    gm->m_fWavetime = 20.f;
    fail->ISFEVERWAVE(false);
}

TEST_F(csWaveManagerFail, AContinueMarksTheFleetRevivedSoTheNextFallEndsTheBattle) {
    fail->MissionFail();
    ASSERT_NE(gm->m_objBattlefail.get(), nullptr);
    // The arguments are all null, zero or false: what is checked is that the call sets
    // m_bResurrected on the wave manager.
    gm->Resurrection(nullptr, 0, 0, nullptr, false, 0, 0);
    EXPECT_TRUE(fail->m_bResurrected);
    // The first offer is removed by hand, so that a null pointer after the second fall means no
    // new offer was made.
    eng::DestroyImmediate(gm->m_objBattlefail.get());
    fail->MissionFail();
    EXPECT_EQ(gm->m_objBattlefail.get(), nullptr);
    // The count is 1 because the first fall opened the screen and ended nothing.
    EXPECT_EQ(fail->endbattlefails, 1);
}

TEST_F(csWaveManagerFail, ARefusedStartGoesBackToTheLobbysFleetEnergyScreen) {
    fail->OnFailmission();
    // The order matters: the battle is left first, with the open-lobby flag true, and the energy
    // screen is opened after that.
    EXPECT_EQ(navigator.calls, (std::vector<std::string>{"BattleEnd", "ShowHeartplus"}));
    EXPECT_EQ(navigator.battleEndOpenlobby, std::vector<bool>{true});
}

TEST_F(csWaveManagerFail, TheAutomaticReconnectWaitsLongerEachTimeUpToItsCap) {
    std::vector<int32_t> delays;
    int32_t d = csWaveManager::kFirstReconnectdelay;
    for (int i = 0; i < 7; ++i) {
        delays.push_back(d);
        d = csWaveManager::NextReconnectdelay(d);
    }
    // The delay doubles until the cap cuts it: 3, 6, 12, then 20 in place of 24, and it stays
    // there.
    EXPECT_EQ(delays, (std::vector<int32_t>{3, 6, 12, 20, 20, 20, 20}));
    // A corrupt or huge delay cannot overflow or wait for hours.
    EXPECT_EQ(csWaveManager::NextReconnectdelay(INT32_MAX / 2 + 7), csWaveManager::kMaxReconnectdelay);
    // A negative delay counts as the first one: 3 doubled gives 6, not -8.
    EXPECT_EQ(csWaveManager::NextReconnectdelay(-4), 6);
}

TEST_F(csWaveManagerFail, UnderAutoPilotAFailingReloginRetriesAfterEachDelayWithOnePopup) {
    gm->m_bAutopilot = true;
    testkit::FakeServer::Batch refused;
    refused.frames = {LoginRefused()};
    // The refusal answers every login of this test, however many attempts are made.
    server.ScriptAlways(proto::Op(ZGSProtocol::ZGS_LOGIN), refused);
    fail->ShowReconnectPopup();
    ASSERT_EQ(Popups().size(), 1u);
    EXPECT_EQ(Popups().back(), csMessagePopup::GetEngmessage("Lost. Auto in 3 s."));
    // Nothing is sent before the delay has run.
    step.RunFor(2.9f);
    EXPECT_EQ(Sent(ZGSProtocol::ZGS_LOGIN).size(), 0u);
    // The first refused attempt raises the delay from 3 to 6, the second from 6 to 12. The popup
    // that follows must already name the new delay.
    for (const auto& [attempts, shown] : {std::pair{1u, 6}, std::pair{2u, 12}}) {
        ASSERT_TRUE(StepUntil(
            step, [&] { return Sent(ZGSProtocol::ZGS_LOGIN).size() == attempts; }, 2000));
        ASSERT_TRUE(StepUntil(step, [&] { return !Popups().empty() && !fail->m_bReconnecting; }));
        // Two more frames, so that an old popup can go and a surplus one would show before they
        // are counted.
        step.Step(2);
        ASSERT_EQ(Popups().size(), 1u);
        EXPECT_EQ(Popups().back(),
                  csMessagePopup::GetEngmessage("Lost. Auto in " + std::to_string(shown) + " s."));
        EXPECT_EQ(fail->m_iReconnectdelay, shown);
        // The next attempt waits the whole new delay.
        step.RunFor(static_cast<float>(shown) - 0.5f);
        EXPECT_EQ(Sent(ZGSProtocol::ZGS_LOGIN).size(), attempts);
    }
    EXPECT_EQ(fail->starts, 0);
    gm->m_bAutopilot = false;
}

TEST_F(csWaveManagerFail, AManualReconnectThatLogsInStartsTheMissionAgain) {
    Script(ZGSProtocol::ZGS_LOGIN, {LoginRefused()});
    // 12 differs from the first delay, so a delay left alone can be told from one that was reset.
    fail->m_iReconnectdelay = 12;
    fail->ShowReconnectPopup();
    EXPECT_EQ(Popups().back(), csMessagePopup::GetEngmessage("Lost. Press OK."));
    // A refused login brings the popup back, alone; the manual path leaves the delay alone.
    fail->OnClickedReconnect();
    ASSERT_TRUE(
        StepUntil(step, [&] { return Sent(ZGSProtocol::ZGS_LOGIN).size() == 1 && !fail->m_bReconnecting; }));
    step.Step(2);
    EXPECT_EQ(Popups().size(), 1u);
    EXPECT_EQ(fail->m_iReconnectdelay, 12);
    EXPECT_EQ(fail->starts, 0);

    ZGS_LOGIN_SUCC_U ok;
    Script(ZGSProtocol::ZGS_LOGIN, {testkit::Reply(ZGSProtocol::ZGS_LOGIN_SUCC_U, ok)});
    fail->OnClickedReconnect();
    ASSERT_TRUE(StepUntil(step, [&] { return fail->starts == 1; }));
    // Only the login that succeeds sets the delay back to 3.
    EXPECT_EQ(fail->m_iReconnectdelay, csWaveManager::kFirstReconnectdelay);
    EXPECT_EQ(fail->m_iMission, 23);
    EXPECT_EQ(loading->showCount(), 0);
}

}  // namespace

namespace {

TEST_F(csWaveManagerFail, AfterThreeRefusedCompletionsInARowTheBattleGoesBackToTheLobby) {
    // The failure popup is expected after the battle has been left, so the lobby needs a canvas of
    // its own to be read from.
    eng::GameObject* lobbyroot = eng::GameObject::CreateUI("LobbyScene");
    eng::GameObject* lobbycanvas = eng::GameObject::CreateUI("Canvas", lobbyroot);
    navigator.lobby = lobbyroot;
    testkit::FakeServer::Batch refused;
    refused.frames = {testkit::Reply(ZGSProtocol::ZGS_COMPLETE_WAVE_FAIL_U, ZGS_COMPLETE_WAVE_FAIL_U{1})};
    server.ScriptAlways(proto::Op(ZGSProtocol::ZGS_COMPLETE_WAVE), refused);
    testkit::FakeServer::Batch login;
    login.frames = {testkit::Reply(ZGSProtocol::ZGS_LOGIN_SUCC_U, ZGS_LOGIN_SUCC_U{})};
    server.ScriptAlways(proto::Op(ZGSProtocol::ZGS_LOGIN), login);
    auto left = [&] {
        return std::count(navigator.calls.begin(), navigator.calls.end(), std::string("BattleEnd")) == 1;
    };
    for (size_t round = 1; round <= 3; ++round) {
        SCOPED_TRACE(round);
        fail->StartCoroutine(fail->CoNextWave(0, 0, false, csKillrecord{}), "CoNextWave");
        // Waits for either way out of a refusal, the reconnect popup or the lobby, so that a wrong
        // one fails the checks below and not the wait.
        ASSERT_TRUE(StepUntil(step, [&] {
            return Sent(ZGSProtocol::ZGS_COMPLETE_WAVE).size() == round && (!Popups().empty() || left());
        }));
        if (round == 3) break;
        // The reconnect popup: its re-login plays the mission again.
        EXPECT_FALSE(left());
        ASSERT_EQ(Popups(), std::vector<std::string>{csMessagePopup::GetEngmessage("Lost. Press OK.")});
        ASSERT_TRUE(missionnet::PressOK(canvas));
        ASSERT_TRUE(StepUntil(step, [&] { return fail->starts == static_cast<int>(round); }));
        // Without this the next round's wait would be met by the old popup.
        missionnet::ClearPopups(canvas);
    }
    // The third refusal: no more re-login, the failure popup over the lobby.
    EXPECT_TRUE(left());
    EXPECT_TRUE(Popups().empty());
    EXPECT_EQ(missionnet::Popups(lobbycanvas),
              std::vector<std::string>{csMessagePopup::GetEngmessage(csRequestTask::kFailText)});
    // Rounds one and two each started the mission again, the third did not.
    EXPECT_EQ(fail->starts, 2);
    EXPECT_EQ(fail->m_iRefusedcompletions, 0) << "the next mission counts afresh";
}

}  // namespace
