// The lobby hub's operator share: the healing news for the fleet hub's operator lists, the fleet
// hub's parts reload and the invasion state.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Messages.h"
#include "game/screens/lobby/csMainLobby.h"
#include "game/state/csUserManager.h"
#include "game/ui/csBattleshipsetting.h"
#include "game/ui/csTreeBuilder.h"
#include "testkit/UiTest.h"

namespace {

// Stands in for an operator list: records the healing news it is sent by name.
class csHealnewsProbe : public eng::Component {
    ENG_MESSAGES(csHealnewsProbe, ENG_MSG(FinishHealOperator))

public:
    void FinishHealOperator(int myoperatorindex) { got.push_back(myoperatorindex); }
    std::vector<int> got;
};

class csFleetProbe : public csBattleshipsetting {
public:
    void SetAllTeamsettings() override { calls.push_back("SetAllTeamsettings"); }
    void ReloadPartslist() override { calls.push_back("ReloadPartslist"); }
    std::vector<std::string> calls;
};

class csMainLobbyOperator : public uitest::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        eng::GameObject::Create("user")->AddComponent<csUserManager>();
        hub = csTreeBuilder::Root(lobby, "MainLobby").Add<csMainLobby>();
    }
    csMainLobby* hub = nullptr;
};

TEST_F(csMainLobbyOperator, HealingNewsReachesOnlyTheActiveLists) {
    auto* manage = eng::GameObject::Create("Manage")->AddComponent<csHealnewsProbe>();
    auto* healing = eng::GameObject::Create("Healing")->AddComponent<csHealnewsProbe>();
    hub->m_Operatorlists = {manage->gameObject(), healing->gameObject()};
    healing->gameObject()->SetActive(false);
    hub->FinishHealOperator(2, 501);
    EXPECT_EQ(manage->got, std::vector<int>{501});
    EXPECT_TRUE(healing->got.empty());
    eng::DestroyImmediate(manage->gameObject());  // a list that is gone is skipped
    healing->gameObject()->SetActive(true);
    hub->FinishHealOperator(0, 502);
    EXPECT_EQ(healing->got, std::vector<int>{502});
}

TEST_F(csMainLobbyOperator, PartsReloadAndInvasionStateAndRecruits) {
    hub->ReloadPartslist();  // no fleet screen: nothing
    auto* fleet = eng::GameObject::Create("Fleet")->AddComponent<csFleetProbe>();
    hub->m_BattleshipSetting = fleet;
    hub->ReloadPartslist();
    EXPECT_EQ(fleet->calls, (std::vector<std::string>{"SetAllTeamsettings", "ReloadPartslist"}));

    EXPECT_FALSE(hub->InvasionViewActive());
    eng::GameObject* invasion = eng::GameObject::Create("Invasion");
    hub->m_InvasionView = invasion;
    EXPECT_TRUE(hub->InvasionViewActive());
    invasion->SetActive(false);
    EXPECT_FALSE(hub->InvasionViewActive());

    ASSERT_EQ(hub->Addoperators(), &hub->m_arrAddoperators);
}

}  // namespace
