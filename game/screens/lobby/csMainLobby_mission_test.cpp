// The lobby's mission start: its three refusals and the arguments of the battle start.
#include <gtest/gtest.h>

#include "engine/core/Messages.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/resources/Resources.h"
#include "game/screens/lobby/csMainLobby.h"
#include "game/state/csResumeSnapshot.h"
#include "game/ui/csMessagePopup.h"
#include "game/ui/csMissionbriefing.h"
#include "game/ui/csUIView.h"
#include "testkit/ScreenTest.h"

namespace {

// Puts the hub on the lobby object and gives every test a team that BattleRefusal accepts, so a
// test has to spoil only the one thing it is about.
class LobbyBattlestart : public testkit::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        hub = lobby->AddComponent<csMainLobby>();
        FlyableTeam();
    }
    // A ship, two operators, two empty seats and nobody healing. It sets all the state the refusal
    // cases change, so it also serves to undo them.
    void FlyableTeam() {
        csTeamloadout& team = um->MYTEAM();
        team.m_iSpaceshipid = 11;
        team.m_iOperatorids = {21, 22, 0, 0};
        um->m_hashMyhealoperators.clear();
    }
    csMainLobby* hub = nullptr;
};

TEST_F(LobbyBattlestart, RefusesATeamItCannotFly) {
    struct Case {
        const char* name;
        std::function<void(csUserManager&)> change;
        const char* popup;
    };
    const Case cases[] = {
        {"no battleship", [](csUserManager& u) { u.MYTEAM().m_iSpaceshipid = 0; },
         csMainLobby::kNoBattleship},
        {"no first operator", [](csUserManager& u) { u.MYTEAM().m_iOperatorids[0] = 0; },
         csMainLobby::kNoOperator},
        {"healing operator",
         [](csUserManager& u) {
             // Operator 22 sits in the second seat, so this case fails if only the first seat is
             // checked for healing.
             u.m_hashMyhealoperators[22] = ZGS_MYHEALSLOT{0, 22, 0, 0};
         },
         csMainLobby::kHealingOperator},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one user manager. Without this reset the ship id 0 of the first case
        // would still be there in the second and bring up the battleship message again.
        FlyableTeam();
        ClearPopups();
        c.change(*um);
        EXPECT_FALSE(hub->Battlestart(1012, 0, 3, {1, 0, 1, 0}));
        ASSERT_FALSE(Popups().empty());
        EXPECT_EQ(Popups().back(), csMessagePopup::GetEngmessage(c.popup));
        // A refusal has to come before the navigator is touched, so not a single call may be
        // recorded.
        EXPECT_TRUE(navigator.calls.empty());
    }
}

TEST_F(LobbyBattlestart, StartsWithTheBuffsAndTheModeValues) {
    EXPECT_TRUE(hub->Battlestart(1012, 0, 3, {1, 0, 1, 0}));
    EXPECT_TRUE(Popups().empty());
    // In the navigator's order: mission, second mode 3, buffs, a fixed false, and last the first
    // mode 0 turned into false.
    const testkit::StubNavigator::BattleArgs expected{1012, 3, {1, 0, 1, 0}, false, false};
    EXPECT_EQ(navigator.battle, expected);
}

// A briefing stand-in: records the mission it was asked to find.
struct StubBriefing : csUIView, csMissionbriefing {
    // Makes the method reachable by the name that OnClickedPaidmission sends, so one stub can
    // stand for both the briefing and the paid mission view.
    ENG_MESSAGES(StubBriefing, ENG_MSG(InitRelationshipView))

public:
    void GetMissionInfo(int32_t mission, eng::Transform*, bool locate) override {
        // Tells three outcomes apart: 0 means never asked, -1 asked without the locate flag, and
        // anything else is the mission asked for with it.
        located = locate ? mission : -1;
    }
    void InitMissioninfo_Nonetwork(int32_t, int32_t, eng::GameObject*) override {}
    void OnClickedStartbattle() override {}
    void RefreshFleetbar() override { ++fleetbars; }
    void InitRelationshipView() { ++inits; }
    int32_t located = 0;
    int inits = 0;
    int fleetbars = 0;
};

// Registers a template but assigns it to neither of the hub's template fields; each test sets the
// one it needs, which leaves room to try the hub without any.
class LobbyMissioninfo : public LobbyBattlestart {
protected:
    void SetUp() override {
        LobbyBattlestart::SetUp();
        eng::Resources::RegisterTemplate("Prefabs/UI/TestBriefing", [](eng::GameObject* parent) {
            eng::GameObject* obj = eng::GameObject::CreateUI("Briefing", parent);
            // Built inactive, so a paid mission view found active later must have been activated
            // by the hub.
            obj->SetActive(false);
            obj->AddComponent<StubBriefing>();
            return obj;
        });
        tmpl = eng::Resources::Load<eng::ObjectTemplate>("Prefabs/UI/TestBriefing");
        // The content is not an ancestor of the briefing, so MakeStartMissioninfo accepts it as
        // the object to hide.
        hub->m_objLobby = eng::GameObject::CreateUI("Content", lobby);
    }
    eng::ObjectTemplate* tmpl = nullptr;
};

TEST_F(LobbyMissioninfo, ShowStartMissioninfoReplacesTheBriefing) {
    EXPECT_EQ(hub->ShowStartMissioninfo(12), nullptr);  // no template
    hub->m_pfStartMissioninfo = tmpl;
    eng::GameObject* first = hub->ShowStartMissioninfo(12);
    ASSERT_NE(first, nullptr);
    auto* briefing = first->GetComponent<StubBriefing>();
    EXPECT_TRUE(first->activeSelf());
    EXPECT_EQ(briefing->located, 12);
    EXPECT_EQ(briefing->m_objHideBack.get(), hub->m_objLobby.get());
    eng::GameObject* second = hub->ShowStartMissioninfo(13);
    // Lets the Destroy of the first briefing take effect before the briefings are counted.
    stepper.Step();
    EXPECT_EQ(hub->StartMissioninfo(), second);
    EXPECT_EQ(lobby->GetComponentsInChildren<StubBriefing>(true).size(), 1u);
}

TEST_F(LobbyMissioninfo, AFleetEnergyChangeRedrawsTheOpenBriefingsGauge) {
    hub->m_pfStartMissioninfo = tmpl;
    auto* briefing = hub->ShowStartMissioninfo(12)->GetComponent<StubBriefing>();
    hub->RefreshFleetenergy();
    EXPECT_EQ(briefing->fleetbars, 1);
}

TEST_F(LobbyMissioninfo, PaidMissionsOpenFromTheOpenLevel) {
    auto services = std::make_shared<jsServiceArray>();
    services->PAIDMISSIONOPENLEVEL = 20;
    Store().m_Services = services;
    hub->m_pfPaidmissionView = tmpl;
    // Both sides of the limit are tried: 19 is below 20 and must open nothing, 20 equals it and
    // must open the view.
    um->m_iMylastmission[0] = 19;
    hub->OnClickedPaidmission();
    EXPECT_EQ(canvas->GetComponentInChildren<StubBriefing>(true), nullptr);
    um->m_iMylastmission[0] = 20;
    hub->OnClickedPaidmission();
    auto* view = canvas->GetComponentInChildren<StubBriefing>(true);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->inits, 1);
    EXPECT_TRUE(view->gameObject()->activeSelf());
}

// ---- the resume of an interrupted mission ----

class LobbyResume : public LobbyBattlestart {
protected:
    // Writes an interrupted mission under the keys of user 4321. The wave is a fixed 2, so a
    // cleared snapshot can be told from a kept one by its 0.
    void Snapshot(int32_t mission, double hp) {
        eng::PlayerPrefs::SetInt(csResumeSnapshot::UserKey(4321, "GAMING.MISSIONINDEX"), mission);
        eng::PlayerPrefs::SetDouble(csResumeSnapshot::UserKey(4321, "GAMING.HP"), hp);
        eng::PlayerPrefs::SetInt(csResumeSnapshot::UserKey(4321, "GAMING.WAVE"), 2);
    }
    // The preferences do not go away with the fixture's objects; a snapshot left in them could
    // make a later test see a mission to resume.
    void TearDown() override {
        eng::PlayerPrefs::DeleteAll();
        LobbyBattlestart::TearDown();
    }
};

TEST_F(LobbyResume, AskedOnlyForAMissionWithHullLeftAndNoTutorialDue) {
    // Each of the last three cases differs from the first in a single value, so a question that
    // fails to appear can be put down to that value alone.
    struct Case {
        const char* name;
        int32_t mission;
        double hp;
        int32_t tutorial;  // the stored main-tutorial step
        bool asked;
    } cases[] = {{"open mission", 1001, 40.5, 10000, true},
                 {"no hull left", 1001, 0.0, 10000, false},
                 {"a tutorial mission", 4, 40.5, 10000, false},
                 {"a lobby tutorial step due", 1001, 40.5, 30001, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearPopups();
        Snapshot(c.mission, c.hp);
        eng::PlayerPrefs::SetInt("4321_TUTORIALINDEX", c.tutorial);
        hub->AskResume();
        EXPECT_EQ(Popups().size(), c.asked ? 1u : 0u);
        EXPECT_EQ(hub->m_objResumequestion.get() != nullptr, c.asked);
        if (c.asked) {
            EXPECT_EQ(Popups().back(), csMessagePopup::GetEngmessage(csMainLobby::kResumeQuestion));
        }
        // The question held from an asked case would otherwise still be there when the next case
        // expects none.
        hub->m_objResumequestion = nullptr;
    }
}

TEST_F(LobbyResume, YesResumesAndNoClearsTheSnapshot) {
    Snapshot(1001, 40.5);
    hub->AskResume();
    ASSERT_TRUE(Answer(true));
    EXPECT_EQ(navigator.calls, std::vector<std::string>{"BattleRestart"});
    // Accepting leaves the snapshot as it was, which is why the second AskResume below can ask
    // again without a new Snapshot call.
    EXPECT_EQ(eng::PlayerPrefs::GetDouble(csResumeSnapshot::UserKey(4321, "GAMING.HP")), 40.5);
    ClearPopups();
    hub->AskResume();
    ASSERT_TRUE(Answer(false));
    // Still the one call from the accepted resume: declining must not reach the navigator.
    EXPECT_EQ(navigator.calls.size(), 1u);
    EXPECT_EQ(eng::PlayerPrefs::GetDouble(csResumeSnapshot::UserKey(4321, "GAMING.HP")), 0.0);
    EXPECT_EQ(eng::PlayerPrefs::GetInt(csResumeSnapshot::UserKey(4321, "GAMING.WAVE")), 0);
    ClearPopups();
    hub->AskResume();
    EXPECT_TRUE(Popups().empty()) << "nothing is offered once declined";
}

}  // namespace
