// The lobby's mission start: its three refusals and the arguments of the battle start.
#include <gtest/gtest.h>

#include "game/screens/lobby/csMainLobby.h"
#include "testkit/ScreenTest.h"

namespace {

class LobbyBattlestart : public testkit::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        hub = lobby->AddComponent<csMainLobby>();
        FlyableTeam();
    }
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
             u.m_hashMyhealoperators[22] = ZGS_MYHEALSLOT{0, 22, 0, 0};
         },
         csMainLobby::kHealingOperator},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FlyableTeam();
        ClearPopups();
        c.change(*um);
        EXPECT_FALSE(hub->Battlestart(1012, 0, 3, {1, 0, 1, 0}));
        ASSERT_FALSE(Popups().empty());
        EXPECT_EQ(Popups().back(), csMessagePopup::GetEngmessage(c.popup));
        EXPECT_TRUE(navigator.calls.empty());
    }
}

TEST_F(LobbyBattlestart, StartsWithTheBuffsAndTheModeValues) {
    EXPECT_TRUE(hub->Battlestart(1012, 0, 3, {1, 0, 1, 0}));
    EXPECT_TRUE(Popups().empty());
    const testkit::StubNavigator::BattleArgs expected{1012, 3, {1, 0, 1, 0}, false, false};
    EXPECT_EQ(navigator.battle, expected);
}

}  // namespace
