// The user manager as the table store's player and as the listener of its load news.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "game/data/csJsondatas.h"
#include "game/protocol/zgsOwned.h"
#include "game/state/csUserManager.h"
#include "testkit/EngineTest.h"

namespace {

// Builds one table row from column-name and text pairs; the numbers a test needs are written as
// text, as in the cells below.
csRow Row(std::initializer_list<std::pair<const std::string, std::string>> cells) {
    return std::make_shared<const csTablerow>(cells);
}

// Each test starts with a table store and no user manager. User() adds one when called, so a test
// can first check what the store answers without a player.
class csUserManagerTablesTest : public testkit::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        store = eng::GameObject::Create("Jsondatas")->AddComponent<csJsondatas>();
    }
    csUserManager* User() { return eng::GameObject::Create("User")->AddComponent<csUserManager>(); }
    csJsondatas* store = nullptr;
};

TEST_F(csUserManagerTablesTest, LevelAsksTheStoreWithItsExperience) {
    csUserManager* user = User();
    user->m_lExp = 150;
    // Experience is set before any bounds exist, so the level is 0. With bounds 0, 100 and 300, an
    // experience of 150 has reached two of them, which gives level 2.
    EXPECT_EQ(user->GetUserLevel(), 0);  // no bounds loaded: nothing reached
    store->m_Userinfos = std::make_shared<jsUsersArray>();
    store->m_Userinfos->EXPS = std::vector<int32_t>{0, 100, 300};
    EXPECT_EQ(user->GetUserLevel(), 2);
    eng::DestroyImmediate(store->gameObject());
    EXPECT_EQ(user->GetUserLevel(), 0);  // the store is gone
}

TEST_F(csUserManagerTablesTest, LookupsReadTheGoldItemsAndMissionsWhileTheManagerLives) {
    // Items and counts pair up by position: 500 of item 7 and 2 of item 300001. Item 7 is paid
    // from m_lGold, not from a held stack, so 499 gold fails the check further down.
    store->m_hashResearchCsvs[1] = {{1, Row({{"NEEDITEM", "7,300001"}, {"NEEDCOUNT", "500,2"}})}};
    store->m_hashTutorialtextCsvs = {{1, Row({{"ISMISSIONRESULT", "5"}})}};
    EXPECT_FALSE(store->CheckResearchLevelup(1, 0));  // no user manager yet
    EXPECT_FALSE(store->IsTutorialMissionResult(1));

    csUserManager* user = User();
    user->m_lGold = 500;
    user->m_hashMyitems[300001] = ZGS_MYITEM{300001, 2};
    // The row's mission result is 5. The check holds while the last cleared mission is 4, and
    // stops once 5 itself is cleared.
    user->m_iMylastmission = {4};
    EXPECT_TRUE(store->CheckResearchLevelup(1, 0));
    EXPECT_TRUE(store->IsTutorialMissionResult(1));
    user->m_lGold = 499;
    user->m_iMylastmission = {5};
    EXPECT_FALSE(store->CheckResearchLevelup(1, 0));
    EXPECT_FALSE(store->IsTutorialMissionResult(1));

    eng::DestroyImmediate(user->gameObject());
    EXPECT_EQ(csJsondatas::PLAYER, nullptr);
}

TEST_F(csUserManagerTablesTest, TheLoadStatusAndTheRunningEventLandInTheState) {
    csUserManager* user = User();
    csJsondatas::onLoadStatus.Invoke("Load the game data.");
    csJsondatas::onEventFound.Invoke(csEventNews{20300112, "Deep Abyss", "ABYSS"});
    EXPECT_EQ(user->m_TestText, "Load the game data.");
    EXPECT_EQ(user->m_iEventenddate, 20300112);
    EXPECT_EQ(user->m_strEventname, "Deep Abyss");
    EXPECT_EQ(user->m_strEventtype, "ABYSS");

    // The two events are static and outlive the manager, so destroying it must take its listeners
    // off; a leftover one would be called on a dead object.
    eng::DestroyImmediate(user->gameObject());
    EXPECT_EQ(csJsondatas::onLoadStatus.listenerCount(), 0u);
    EXPECT_EQ(csJsondatas::onEventFound.listenerCount(), 0u);
}

}  // namespace
