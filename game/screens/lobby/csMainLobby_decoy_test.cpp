// The lobby's decoy battle start: the team refusals, and the start through the navigator with
// the map screen hidden.
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/GameObject.h"
#include "game/screens/lobby/csMainLobby.h"
#include "testkit/ScreenTest.h"

namespace {

// Gives every test a lobby hub with a map screen assigned and a team that passes the refusals, so
// a case has to spoil only one thing.
class LobbyDecoystart : public testkit::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        hub = lobby->AddComponent<csMainLobby>();
        map = eng::GameObject::CreateUI("Mosungview", lobby);
        hub->m_MosungView = map;
        FlyableTeam();
    }
    // Puts back what the refusal cases change: the battleship, the first operator and the healing
    // table. The last two operator slots stay 0, so a team with empty slots still counts as
    // flyable.
    void FlyableTeam() {
        csTeamloadout& team = um->MYTEAM();
        team.m_iSpaceshipid = 11;
        team.m_iOperatorids = {21, 22, 0, 0};
        um->m_hashMyhealoperators.clear();
    }
    csMainLobby* hub = nullptr;
    eng::GameObject* map = nullptr;
};

TEST_F(LobbyDecoystart, RefusesATeamItCannotFlyAndKeepsTheMap) {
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
             // Operator 22 sits in the second slot, so the healing check has to look past the
             // first operator to refuse this team.
             u.m_hashMyhealoperators[22] = ZGS_MYHEALSLOT{0, 22, 0, 0};
         },
         csMainLobby::kHealingOperator},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one user manager, so the team and the popups are reset before each
        // change. Otherwise the battleship removed by the first case would still be missing in the
        // second and bring up the wrong message.
        FlyableTeam();
        ClearPopups();
        c.change(*um);
        EXPECT_FALSE(hub->Decoystart(7, 3, 1001, 55));
        ASSERT_FALSE(Popups().empty());
        EXPECT_EQ(Popups().back(), csMessagePopup::GetEngmessage(c.popup));
        // A refusal has to come before any side effect: the navigator has received nothing and the
        // map is still on.
        EXPECT_TRUE(navigator.calls.empty());
        EXPECT_TRUE(map->activeSelf());
    }
}

TEST_F(LobbyDecoystart, StartsThroughTheNavigatorAndHidesTheMap) {
    csLobbyHub* asHub = hub;  // the map screen reaches the lobby through its hub
    EXPECT_TRUE(asHub->Decoystart(7, 3, 1001, 55));
    EXPECT_TRUE(Popups().empty());
    EXPECT_EQ(navigator.calls, (std::vector<std::string>{"Decoystart"}));
    EXPECT_FALSE(map->activeSelf());
}

TEST_F(LobbyDecoystart, MosungboxHidesTheNoticeBox) {
    eng::GameObject* box = eng::GameObject::CreateUI("Mosungbox", lobby);
    hub->m_Mosungbox = box;
    hub->RefreshMosungbox();
    EXPECT_FALSE(box->activeSelf());
}

}  // namespace
