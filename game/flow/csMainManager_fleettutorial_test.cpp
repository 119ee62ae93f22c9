// The tutorial's fleet lesson in the lobby: the lobby's check starts the lesson over the units
// button, the player's tap opens the team screen, and the team screen starts its own steps once
// its lists stand; each tap stores the next step.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "BuildSettings.h"
#include "engine/assets/AssetBundle.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "game/data/csBundleentry.h"
#include "game/data/csJsondatas.h"
#include "game/flow/csMainManager.h"
#include "game/flow/csScenes.h"
#include "game/screens/lobby/csMainLobby.h"
#include "game/screens/story/csStoryTemplates.h"
#include "game/screens/story/csTutorialView.h"
#include "game/screens/striker/csBattleManage.h"
#include "game/screens/striker/csStrikerTemplates.h"
#include "game/ui/csBattleshipsetting.h"
#include "game/ui/csOperatoricon.h"
#include "game/ui/csResourceManager.h"
#include "game/ui/csTeamsetting.h"
#include "testkit/FixtureTables.h"
#include "testkit/ScreenTest.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kStepKey = "77_TUTORIALINDEX";

// An untimed step over the named object (its child `child`, -1 for itself).
csRow Step(const char* parent, const char* child, const char* next) {
    return uitest::Row({{"TIME", "0"},
                        {"PARENT", parent},
                        {"CHILD", child},
                        {"WIDTH", "600"},
                        {"HEIGHT", "200"},
                        {"POSITION1", "-200"},
                        {"WIDTH2", "0"},
                        {"HEIGHT2", "0"},
                        {"ENG", "Next."},
                        {"NEXTINDEX", next}});
}

// The fixture tables with the main scene loaded; the player owns one ship of kind 1 (TEAM 1's
// battleship) and one operator of every operator row, the first in TEAM 1's weapon slot.
class csMainManagerFleetTutorial : public testkit::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        RegisterStoryTemplates();
        RegisterStrikerTemplates();
        RegisterGameScenes();
        csJsondatas& data = Store();
        ASSERT_EQ(testkit::LoadFixtureTables(data), "");
        // The lesson's rows: the fixtures' tutorial text does not hold them.
        data.m_hashTutorialtextCsvs.insert_or_assign(50001, Step("btnUnits", "-1", "50002"));
        // the team screen's operator list (its list view's content), then its second operator
        // slot: pointed at as the slot while empty, at its icon once filled
        data.m_hashTutorialtextCsvs.insert_or_assign(50002, Step("View", "0", "50003"));
        data.m_hashTutorialtextCsvs.insert_or_assign(50003, Step("Operator2", "-1", "50004"));
        data.m_hashTutorialtextCsvs.insert_or_assign(50004, Step("Operator2", "0", "50005"));
        auto services =
            std::make_shared<jsServiceArray>(data.m_Services ? *data.m_Services : jsServiceArray{});
        services->PASSIVESLOT1OPEN = 1;
        data.m_Services = services;
        if (!data.m_hashSpaceships.contains(1)) {
            auto ship = std::make_shared<jsSpaceship>();
            ship->UNIQINDEX = 1;
            data.m_hashSpaceships[1] = ship;
        }
        um->m_iUserindex = 77;
        um->m_iMylastmission[0] = 5;
        ZGS_MYSPACESHIP ship;
        ship.m_iUniqindex = 5;
        ship.m_iSpaceshipindex = 1;
        ship.m_strRank = u"C";
        um->m_hashMyspaceships[5] = ship;
        int32_t myindex = 100;
        for (const auto& [number, row] : data.m_hashOperators) {
            ZGS_MYOPERATOR op;
            op.m_iUniqindex = ++myindex;
            op.m_iOperatorindex = number;
            op.m_strRank = u"C";
            um->m_hashMyoperators[myindex] = op;
        }
        ASSERT_GT(myindex, 101) << "the fixtures hold at least two operators";
        um->m_Myteams[0] = um->ChangeMyteam(5, u"", 0, {101, 0, 0, 0}, {0, 0, 0, 0}, {0, 0});

        ASSERT_TRUE(eng::SceneManager::LoadScene("Main", eng::LoadSceneMode::Additive));
        main = csMainManager::INSTANCE.get();
        lobby = csMainLobby::INSTANCE.get();
        ASSERT_NE(main, nullptr);
        ASSERT_NE(lobby, nullptr);
        ASSERT_TRUE(main->m_objTutorialCheck);
        csResourceManager::INSTANCE->m_bResourceload = true;
        lobby->m_bResourceload = true;
        data.m_bLoadComplete = true;
        // The lobby's bottom menu is not built yet: its units button stands here.
        eng::GameObject* units =
            eng::GameObject::CreateUI("btnUnits", main->m_objLobbyScene->FindChild("Canvas"));
        units->rectTransform()->SetSizeDelta({160.f, 120.f});
        units->AddComponent<eng::Button>();
        stepper.Step(1);
    }
    static int32_t Stored() { return eng::PlayerPrefs::GetInt(kStepKey, -1); }
    // The overlay shows that step with its pass-through hole.
    bool Showing(int32_t step) const {
        const csTutorialView* view = main->m_Tutorialview.get();
        return view != nullptr && view->TUTORIALINDEX() == step && view->m_objHoles[1] &&
               view->m_objHoles[1]->activeSelf();
    }
    // The player taps the hole.
    bool Tap() { return main->m_Tutorialview && Press(main->m_Tutorialview.get(), "Content/Passhole"); }

    csMainManager* main = nullptr;
    csMainLobby* lobby = nullptr;
};

TEST_F(csMainManagerFleetTutorial, TheLobbysCheckOpensTheLessonAndTheTeamScreenRunsItsSteps) {
    eng::PlayerPrefs::SetInt(kStepKey, 50001);
    main->m_objTutorialCheck->SetActive(true);
    ASSERT_TRUE(StepUntil([&] { return Showing(50001); }, 30));
    EXPECT_EQ(main->m_Tutorialview->m_objTarget->name(), "btnUnits");
    EXPECT_FALSE(lobby->m_BattleshipSetting);

    // the tap opens the team screen through the units button
    ASSERT_TRUE(Tap());
    EXPECT_EQ(Stored(), 50002);
    csBattleshipsetting* screen = lobby->m_BattleshipSetting.get();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->gameObject()->activeInHierarchy());

    // once its lists stand, the screen starts its step over the operator list
    ASSERT_TRUE(StepUntil([&] { return Showing(50002); }, 60));
    eng::GameObject* content = screen->m_objUnitlists[0]->GetChild(0)->GetChild(0);
    EXPECT_EQ(main->m_Tutorialview->m_objTarget.get(), content);
    ASSERT_GT(content->childCount(), 0);
    const auto* first = content->GetChild(0)->GetComponent<csOperatoricon>();
    ASSERT_NE(first, nullptr);
    const int32_t chosen = first->m_Myoperatordata.m_iUniqindex;

    // the tap chooses the list's first operator, and the next step points at the empty slot 2
    ASSERT_TRUE(Tap());
    EXPECT_EQ(Stored(), 50003);
    EXPECT_EQ(screen->m_objChosenicon.get(), first);
    ASSERT_TRUE(StepUntil([&] { return Showing(50003); }, 30));
    const csOperatoricon* slot2 = screen->m_Teamsetting->m_Operatoricons[1].get();
    EXPECT_EQ(main->m_Tutorialview->m_objTarget.get(), slot2->gameObject()->parent());

    // the tap places it there
    ASSERT_TRUE(Tap());
    EXPECT_EQ(Stored(), 50004);
    EXPECT_TRUE(slot2->gameObject()->activeSelf());
    EXPECT_EQ(slot2->m_Myoperatordata.m_iUniqindex, chosen);
    EXPECT_EQ(um->m_Myteams[0].m_iOperatorids[1], chosen);
    EXPECT_FALSE(screen->m_objChosenicon);

    // the last step of this leg stops the preview; untimed, its overlay goes
    ASSERT_TRUE(StepUntil([&] { return Showing(50004); }, 30));
    ASSERT_TRUE(Tap());
    EXPECT_EQ(Stored(), 50005);
    stepper.Step(2);
    EXPECT_FALSE(main->m_Tutorialview);
    EXPECT_TRUE(screen->gameObject()->activeInHierarchy());
}

TEST_F(csMainManagerFleetTutorial, AStepOfTheHubsTeamScreenDoesNotStartOnTheLobbys) {
    Store().m_hashTutorialtextCsvs.insert_or_assign(60003, Step("View", "0", "60004"));
    eng::PlayerPrefs::SetInt(kStepKey, 60003);
    lobby->OnClickedUnits();
    csBattleshipsetting* screen = lobby->m_BattleshipSetting.get();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(StepUntil([&] { return screen->m_bInitialized; }, 60));
    stepper.Step(5);
    EXPECT_FALSE(main->m_Tutorialview);
    EXPECT_EQ(Stored(), 60003);
}

TEST_F(csMainManagerFleetTutorial, TheHubsTeamScreenStartsTheHubsStepOverItsOwnList) {
    Store().m_hashTutorialtextCsvs.insert_or_assign(60003, Step("View", "0", "60004"));
    eng::PlayerPrefs::SetInt(kStepKey, 60003);
    lobby->OnClickedBottommenu(csBattleshipsetting::kHubwindow);
    stepper.Step(1);
    eng::GameObject* window = lobby->LobbyView(csBattleshipsetting::kHubwindow);
    auto* hub = window != nullptr ? window->GetComponent<csBattleManage>() : nullptr;
    ASSERT_NE(hub, nullptr);
    hub->OnClickedBattleshipsetting();
    csBattleshipsetting* screen = hub->m_Battleshipsetting.get();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(StepUntil([&] { return Showing(60003); }, 60));
    EXPECT_EQ(main->m_Tutorialview->m_objTarget.get(), screen->m_objUnitlists[0]->GetChild(0)->GetChild(0));
}

}  // namespace
