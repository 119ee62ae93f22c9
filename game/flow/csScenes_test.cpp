/*
 * Loads the registered scenes through eng::SceneManager and checks what their builders leave
 * behind: the objects, the singletons, the wiring between them and the hand-over from one scene to
 * the next. The fixture registers the scenes before each test and surrounds them with temporary
 * preferences, scripted devices and a local address for the device check. A test loads a scene,
 * steps frames where the first frame or the boot has work to do, and then reads the managers
 * through their singletons. The static fields of csSceneManager belong to no scene, so teardown
 * resets them. Screen templates are not part of the setup: a test that needs one registers it
 * before loading.
 */
#include "game/flow/csScenes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/device/Analytics.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "game/battle/csGameManager.h"
#include "game/battle/csHero.h"
#include "game/battle/csWaveManager.h"
#include "game/flow/csMainManager.h"
#include "game/flow/csPhoneche.h"
#include "game/flow/csStartupLog.h"
#include "game/flow/csUserManagerFlow.h"
#include "game/screens/community/csCommunityTemplates.h"
#include "game/screens/community/csCustomerQuestion.h"
#include "game/screens/lobby/csLobbyTemplates.h"
#include "game/screens/lobby/csMainLobby.h"
#include "game/screens/lobby/csUpdatealimView.h"
#include "game/ui/csSceneManager.h"
#include "game/ui/csSoundManager.h"
#include "testkit/EngineTest.h"
#include "testkit/FakeServer.h"
#include "testkit/ScriptedDevices.h"
#include "testkit/TempAppData.h"

namespace {

class csScenesTest : public testkit::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        appData.OpenPrefs();
        RegisterGameScenes();
        // The sink receives a view, so each line is copied into a string of its own before it is
        // kept.
        csStartupLog::SetSink([this](std::string_view s) { steps.emplace_back(s); });
        // Nobody listens on port 1: the device check goes on without an answer.
        eng::Resources::RegisterText("json/access",
                                     R"({"ACCESSSERVERS_NEW":[{"VERSION":0,"IP":"127.0.0.1","PORT":1}]})");
    }
    void TearDown() override {
        // The sink captured this fixture, so it is removed before the fixture is destroyed. The
        // csSceneManager fields are static and would carry over: a leftover m_bCompleteLoad of
        // true, for example, would hide the title's screen too early in the next test.
        csStartupLog::SetSink(nullptr);
        csPhoneche::SetSceneHook(nullptr);
        csSceneManager::m_strNextScene.clear();
        csSceneManager::m_strLoadingScene.clear();
        csSceneManager::m_bCompleteLoad = false;
        EngineTest::TearDown();
    }
    testkit::TempAppData appData;
    testkit::ScriptedDevices devices;
    // The start-up log's lines in the order they were reported.
    std::vector<std::string> steps;
};

TEST_F(csScenesTest, BothFirstScenesHandOverToTheTitleWithMainNext) {
    // The device check goes first, which is why the log's very first line can be tested after the
    // loop.
    for (bool deviceCheck : {true, false}) {
        SCOPED_TRACE(deviceCheck);
        // Cleared in each round, so the second cannot pass on the "Main" that the first one left.
        csSceneManager::m_strNextScene.clear();
        ASSERT_TRUE(eng::SceneManager::LoadScene(FirstSceneName(deviceCheck)));
        stepper.Step(2);
        // The device check's refused connect ends on its own thread: frames run until it has.
        ASSERT_TRUE(testkit::WaitUntil([&] {
            // Checked before stepping, so no further frame runs inside the wait once the title is
            // loaded.
            if (eng::SceneManager::GetSceneByName("Loading").isLoaded) return true;
            stepper.Step();
            return false;
        }));
        stepper.Step(1);
        EXPECT_TRUE(eng::SceneManager::GetSceneByName("Loading").isLoaded);
        // The hand-over is a single load, so the first scene must be gone and not merely covered
        // by the title.
        EXPECT_FALSE(eng::SceneManager::GetSceneByName(FirstSceneName(deviceCheck)).isLoaded);
        EXPECT_EQ(csSceneManager::m_strNextScene, "Main");
        EXPECT_EQ(csSceneManager::m_strLoadingScene, "Loading");
        ASSERT_TRUE(csUserManager::INSTANCE);
        EXPECT_TRUE(csUserManagerFlow::Get()->m_bBootOnStart);
        EXPECT_TRUE(devices.Analytics().Logged(deviceCheck ? "PHONECHECK" : "SPLASHSCENE"));
    }
    EXPECT_EQ(steps.front(), "device check");
}

// The count is 0 right after the load and 1 after one frame, which shows that the request comes
// from the first frame and not from the scene's builder.
TEST_F(csScenesTest, TheTitlesFirstFrameLoadsARewardedAdvert) {
    ASSERT_TRUE(eng::SceneManager::LoadScene("Loading"));
    EXPECT_EQ(devices.Adverts().Loads(), 0);
    stepper.Step(1);
    EXPECT_EQ(devices.Adverts().Loads(), 1);
    // The reward flag is read only after the pump, which lets the scripted devices deliver the
    // outcome of the load.
    devices.Pump();
    ASSERT_TRUE(csUserManager::INSTANCE);
    EXPECT_TRUE(csUserManager::INSTANCE->ISREWARDAD());
}

TEST_F(csScenesTest, TheTitleKeepsItsManagersAndMainHoldsBothRoots) {
    ASSERT_TRUE(eng::SceneManager::LoadScene("Loading"));
    // A tracking reference turns false when its object is destroyed, so the same variable can
    // prove after the next load that the managers survived.
    eng::Ref<eng::GameObject> managers(eng::GameObject::Find("UserManager"));
    ASSERT_TRUE(managers);
    EXPECT_NE(managers->GetComponent<csSceneManager>(), nullptr);
    ASSERT_NE(managers->FindChild("Canvas/btnStart"), nullptr);
    EXPECT_FALSE(managers->FindChild("Canvas/btnStart")->activeSelf());
    stepper.Step(1);  // the boot's first step keeps the managers across loads
    // The sound manager made before the title's first frame plays through its sources and mixer,
    // and survives the loads with it.
    eng::Ref<csSoundManager> sound(csSoundManager::INSTANCE.get());
    ASSERT_TRUE(sound);
    EXPECT_TRUE(sound->m_AudioMixer);
    // Index 4 asks for a fifth source in both the UI and the shoot arrays.
    EXPECT_TRUE(sound->m_ActorSource && sound->m_BgmSource && sound->m_UISources[4] &&
                sound->m_ShootSources[4]);

    ASSERT_TRUE(eng::SceneManager::LoadScene("Main"));
    stepper.Step(1);
    // The title's managers survive the single load of another scene.
    EXPECT_TRUE(managers);
    EXPECT_TRUE(sound);
    csMainManager* main = csMainManager::INSTANCE.get();
    ASSERT_NE(main, nullptr);
    ASSERT_TRUE(main->m_objLobbyScene);
    ASSERT_TRUE(main->m_objIngameScene);
    EXPECT_TRUE(main->m_objLobbyScene->activeSelf());
    EXPECT_FALSE(main->m_objIngameScene->activeSelf());
    // SCENE() has to agree with the root that is shown, which is the lobby's at this point.
    EXPECT_EQ(csMainManager::SCENE(), main->m_objLobbyScene.get());
    EXPECT_NE(main->m_objLobbyScene->FindChild("Canvas"), nullptr);
    EXPECT_TRUE(csMainLobby::INSTANCE);

    // The title's screen stays with the managers, shown until the lobby has loaded and no longer:
    // it would lie over the lobby and over the battle's world.
    eng::Ref<eng::GameObject> title(managers->FindChild("Canvas"));
    ASSERT_TRUE(title);
    EXPECT_TRUE(title->activeSelf());
    // Set by hand in place of the lobby's finished load. The title reacts in a frame and not in
    // the assignment, hence the step before the check.
    csSceneManager::m_bCompleteLoad = true;
    stepper.Step(1);
    EXPECT_FALSE(title->activeSelf());
}

// The in-game root starts hidden, yet the battle's singleton and its managers must exist right
// after the load, with no frame stepped. BattleStart then has to show the root and set the battle
// type within the call.
TEST_F(csScenesTest, MainBuildsTheBattleUnderTheIngameRootForTheBattleEntries) {
    ASSERT_TRUE(eng::SceneManager::LoadScene("Main"));
    csMainManager* main = csMainManager::INSTANCE.get();
    ASSERT_NE(main, nullptr);
    csGameManager* battle = csGameManager::INSTANCE.get();
    ASSERT_NE(battle, nullptr);
    EXPECT_EQ(battle->transform()->parent(), main->m_objIngameScene->transform());
    ASSERT_NE(battle->MODEMANAGER(), nullptr);
    EXPECT_TRUE(battle->m_EnemyManager && battle->m_SpeceshipManager && battle->m_objButtonparent);
    main->BattleStart(11, 0, {}, false, false);
    EXPECT_TRUE(main->m_objIngameScene->activeSelf());
    EXPECT_EQ(battle->MODEMANAGER()->BATTLETYPE(), 1);
}

// A ship is made under the hero manager's holder; the battle's target search walks its ship
// container. Two apart, an arena's ships would never see each other and never fight.
TEST_F(csScenesTest, TheBattlesTargetSearchSeesTheShipsItMakes) {
    ASSERT_TRUE(eng::SceneManager::LoadScene("Main"));
    csGameManager* battle = csGameManager::INSTANCE.get();
    ASSERT_TRUE(battle && battle->m_SpeceshipManager);
    eng::GameObject* holder = battle->m_SpeceshipManager->gameObject();
    // The rival is made under the manager's own object, as the battle's ships are, and gets a team
    // and health so that the search can count it as a living enemy.
    auto* rival = eng::GameObject::Create("Rival", holder)->AddComponent<csHero>();
    rival->m_iTeamnumber = 2;
    rival->TOTALHP(100.0);
    rival->HP(100.0);
    rival->transform()->SetPosition({0.f, 40.f, 0.f});
    // The seeker is a bare object without a csHero, so it can never be a result itself.
    eng::GameObject* seeker = eng::GameObject::Create("Seeker", holder);
    // The third argument is the side that searches: side 1 finds the team 2 rival 40 units up,
    // well within the range of 10000.
    EXPECT_EQ(battle->GetCloseEnemy(seeker->transform(), 10000.f, 1, 0), rival);
    EXPECT_EQ(battle->GetCloseEnemy(seeker->transform(), 10000.f, 2, 0), nullptr);  // its own side
}

TEST_F(csScenesTest, StepsAddedForASceneRunAfterItsObjectsExist) {
    std::vector<std::string> seen;
    // The lookup happens when the step runs, not when it is added, so "root" is recorded only if
    // the builder has already made the object. No frame is stepped, so both steps have to run
    // within LoadScene.
    AddSceneStep("Ingame", [&] { seen.push_back(eng::GameObject::Find("Ingame") ? "root" : "none"); });
    AddSceneStep("Ingame", [&] { seen.push_back("second"); });
    ASSERT_TRUE(eng::SceneManager::LoadScene("Ingame"));
    EXPECT_EQ(seen, (std::vector<std::string>{"root", "second"}));
}

TEST_F(csScenesTest, TheTitleHoldsTheUpdateNoticeWhoseOnlyButtonOpensTheStorePage) {
    // The templates go in before the load, so that the scene's builder can already find the notice
    // to wire into m_pfUpdatealimview.
    RegisterLobbyTemplates();
    ASSERT_TRUE(eng::SceneManager::LoadScene("Loading"));
    csUserManagerFlow* user = csUserManagerFlow::Get();
    ASSERT_NE(user, nullptr);
    ASSERT_NE(user->m_pfUpdatealimview, nullptr);

    eng::GameObject* notice = eng::Instantiate(user->m_pfUpdatealimview, user->m_uiCanvas.get());
    ASSERT_NE(notice->GetComponent<csUpdatealimView>(), nullptr);
    eng::GameObject* ok = notice->FindChild("frame/btnOK");
    ASSERT_NE(ok, nullptr);
    ok->GetComponent<eng::Button>()->Click();  // no store page yet: nothing opens
    EXPECT_TRUE(devices.SystemInfo().OpenedUrls().empty());
    // The address is set after the notice was made, so the second click succeeds only if the
    // button reads it at click time.
    user->m_strMarketurl = "https://store.example/wex";
    ok->GetComponent<eng::Button>()->Click();
    EXPECT_EQ(devices.SystemInfo().OpenedUrls(), std::vector<std::string>{"https://store.example/wex"});
    EXPECT_TRUE(notice->activeSelf());  // no close action: the notice stays
}

TEST_F(csScenesTest, TheTitlesSettingsButtonShowsTheInquiryForm) {
    // Registered before the load, because the form is expected to exist, hidden, as soon as the
    // title is built.
    RegisterCommunityTemplates();
    ASSERT_TRUE(eng::SceneManager::LoadScene("Loading"));
    csUserManagerFlow* user = csUserManagerFlow::Get();
    ASSERT_NE(user, nullptr);
    eng::GameObject* form = user->m_objCustomerQuestion.get();
    ASSERT_NE(form, nullptr);
    EXPECT_NE(form->GetComponent<csCustomerQuestion>(), nullptr);
    EXPECT_FALSE(form->activeSelf());
    eng::GameObject* button = user->m_uiCanvas->FindChild("btnSetting");
    ASSERT_NE(button, nullptr);
    // No frame is stepped after the click, so the form has to be shown by the click itself.
    button->GetComponent<eng::Button>()->Click();
    EXPECT_TRUE(form->activeSelf());
}

}  // namespace
