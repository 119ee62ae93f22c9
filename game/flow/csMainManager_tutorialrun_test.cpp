// A new player's first tutorial steps from login through the lobby: the login starts the first
// battle, the player flies its first step to the check point, the battle registers the account
// and returns to the lobby, where the tutorial check starts the lobby's step and its overlay takes
// the player's tap. The stored step is read after each stage.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <tuple>

#include "BuildSettings.h"
#include "engine/assets/AssetBundle.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "game/battle/csBattleTemplates.h"
#include "game/battle/csGameManager.h"
#include "game/battle/csHero.h"
#include "game/battle/csTutorial.h"
#include "game/battle/csUnitStandins.h"
#include "game/battle/csWaveManager.h"
#include "game/data/csBundleentry.h"
#include "game/data/csJsondatas.h"
#include "game/flow/csMainManager.h"
#include "game/flow/csPhoneche.h"
#include "game/flow/csScenes.h"
#include "game/flow/csUserManagerFlow.h"
#include "game/protocol/zgsAccount.h"
#include "game/protocol/zgsLoginreply.h"
#include "game/screens/lobby/csCheckTutorial.h"
#include "game/screens/lobby/csMainLobby.h"
#include "game/screens/story/csStoryTemplates.h"
#include "game/screens/story/csTutorialView.h"
#include "game/ui/csResourceManager.h"
#include "game/ui/csSceneManager.h"
#include "testkit/ScreenTest.h"

namespace {

namespace fs = std::filesystem;
using Z = ZGSProtocol;

constexpr int32_t kUser = 7;
constexpr const char* kStepKey = "7_TUTORIALINDEX";

fs::path FixtureDir() {
    const char* env = std::getenv("WEX_FIXTURES");
    return env && *env ? fs::path(env) : fs::path(build_settings::kFixtureDir);
}

PacketEntry LoginSucc() {
    ZGS_LOGIN_SUCC_U rec;
    rec.m_arrMylastmission = {0, 0, 0};
    rec.m_strNickname = u"pilot";
    rec.m_iUserindex = kUser;
    rec.m_iHeartcount = 5;
    return testkit::Frame(Z::ZGS_LOGIN_SUCC_U,
                          [&](proto::Writer& w) { csWRITE_ZGSProtocol::WRITE_ZGS_LOGIN_SUCC_U(w, rec); });
}

class TutorialRun : public testkit::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        RegisterStoryTemplates();
        RegisterBattleTemplates();
        RegisterGameScenes();
        csJsondatas& data = Store();
        for (const char* b : {"systemjsons", "mai", "wave", "scripts", "items"}) {
            auto load = eng::AssetBundle::LoadFromFile((FixtureDir() / b).string());
            ASSERT_TRUE(load) << load.error;
            csBundleentry entry(b, "1");
            entry.m_Bundle = load.bundle;
            data.m_assetDic.insert_or_assign(b, std::move(entry));
        }
        ASSERT_TRUE(data.LoadAllTables()) << data.m_strLoadError;
        // The first battle flies operator 1, which the shared sample tables do not hold (their
        // operator count is pinned by the table tests): operator 5's row stands in.
        ASSERT_TRUE(data.m_hashOperators.contains(5));
        data.m_hashOperators[1] = data.m_hashOperators.at(5);
        RegisterUnitStandins(data);
        // The steps of this run in table order, each pointing at the next row as the loader does.
        // The first battle's steps 10002 to 10008 are left out: their zones, tutorial waves and
        // balloons are not built yet.
        data.m_hashTutorialtextCsvs = {
            {10001, uitest::Row({{"TIME", "0"},
                                 {"POSITION1", "-200"},
                                 {"ENG", "Fly to the zone."},
                                 {"NEXTINDEX", "10009"}})},
            {10009,
             uitest::Row(
                 {{"TIME", "0"}, {"POSITION1", "-200"}, {"ENG", "Welcome aboard."}, {"NEXTINDEX", "50001"}})},
            {50001, uitest::Row({{"TIME", "0"},
                                 {"PARENT", "btnUnits"},
                                 {"CHILD", "-1"},
                                 {"WIDTH", "600"},
                                 {"HEIGHT", "200"},
                                 {"POSITION1", "-200"},
                                 {"WIDTH2", "0"},
                                 {"HEIGHT2", "0"},
                                 {"ENG", "Your fleet<BR>waits here."},
                                 {"NEXTINDEX", "50002"}})},
            {50002, uitest::Row({{"TIME", "0"},
                                 {"PARENT", "Shipslot"},
                                 {"CHILD", "0"},
                                 {"WIDTH", "600"},
                                 {"HEIGHT", "200"},
                                 {"POSITION1", "-200"},
                                 {"WIDTH2", "0"},
                                 {"HEIGHT2", "0"},
                                 {"ENG", "Pick a ship."},
                                 {"NEXTINDEX", "1000000"}})},
        };
        for (const auto& [step, parent, next] :
             {std::tuple{30004, "btnUnits", "40001"}, std::tuple{40001, "btnWorldmap", "40002"}})
            data.m_hashTutorialtextCsvs[step] = uitest::Row({{"TIME", "0"},
                                                             {"PARENT", parent},
                                                             {"CHILD", "-1"},
                                                             {"WIDTH", "600"},
                                                             {"HEIGHT", "200"},
                                                             {"POSITION1", "-200"},
                                                             {"WIDTH2", "0"},
                                                             {"HEIGHT2", "0"},
                                                             {"ENG", "Next."},
                                                             {"NEXTINDEX", next}});

        // The title's user manager, whose login task starts the first battle.
        eng::DestroyImmediate(um->gameObject());
        flow = eng::GameObject::Create("UserManager")->AddComponent<csUserManagerFlow>();
        um = flow;
        net = flow->m_NetworkManager.get();
        flow->m_hashServers[2] = ServerEntry{2, "live", server.Host(), server.Port(), "127.0.0.1", 1};
        flow->m_strID = "acct-7";
        flow->m_uiCanvas = eng::GameObject::CreateUI("TitleCanvas");
        flow->m_btnStart = eng::GameObject::Create("start");
        for (auto& login : flow->m_btnLogin) {
            login = eng::GameObject::Create("login");
            login->SetActive(false);
        }
        eng::GameObject* regist = eng::GameObject::CreateUI("regist");
        flow->m_tglRegist = regist->AddComponent<eng::Toggle>();
        regist->SetActive(false);

        ASSERT_TRUE(eng::SceneManager::LoadScene("Main", eng::LoadSceneMode::Additive));
        main = csMainManager::INSTANCE.get();
        ASSERT_NE(main, nullptr);
        ASSERT_TRUE(main->m_objTutorialCheck);
        csResourceManager::INSTANCE->m_bResourceload = true;
        csSceneManager::m_bCompleteLoad = true;
        data.m_bLoadComplete = true;
        lobbycanvas = main->m_objLobbyScene->FindChild("Canvas");
        // The lobby's bottom menu is not built yet: its units button stands here.
        eng::GameObject* units = eng::GameObject::CreateUI("btnUnits", lobbycanvas);
        units->rectTransform()->SetSizeDelta({160.f, 120.f});
        units->AddComponent<eng::Button>();
        eng::GameObject::CreateUI("btnWorldmap", lobbycanvas)->rectTransform()->SetSizeDelta({160.f, 120.f});
    }
    void TearDown() override {
        eng::Input::ClearTouches();
        csSceneManager::m_bCompleteLoad = false;
        csPhoneche::SetSceneHook(nullptr);
        ScreenTest::TearDown();
    }
    static int32_t Stored() { return eng::PlayerPrefs::GetInt(kStepKey, -1); }
    csWaveManager* Mode() const {
        csGameManager* gm = csGameManager::INSTANCE.get();
        return gm ? gm->MODEMANAGER() : nullptr;
    }
    int32_t BattleStep() const {
        csWaveManager* mode = Mode();
        return mode && mode->m_lpTutorial ? mode->m_lpTutorial->TUTORIALINDEX() : 0;
    }
    // Holds the stick towards the zone until the step takes the check point (the zone goes).
    bool FlyTo(eng::Ref<eng::GameObject> zone) {
        const eng::Vector2 origin{500.f, 500.f};
        eng::Input::BeginTouch(0, origin);
        stepper.Step(2);  // the stick centres where the finger lands
        const bool reached = StepUntil(
            [&] {
                csGameManager* gm = csGameManager::INSTANCE.get();
                const csHero* hero = gm ? gm->HERO() : nullptr;
                if (!zone || !hero) return !zone;
                const eng::Vector3 d = zone->transform()->position() - hero->transform()->position();
                const eng::Vector2 flat{d.x, d.y};
                if (flat.magnitude() > 0.001f) eng::Input::MoveTouch(0, origin + flat.normalized() * 100.f);
                return false;
            },
            60 * 60);
        eng::Input::ClearTouches();
        return reached;
    }

    csUserManagerFlow* flow = nullptr;
    csMainManager* main = nullptr;
    eng::GameObject* lobbycanvas = nullptr;
};

TEST_F(TutorialRun, ANewPlayerGoesFromLoginThroughTheFirstBattleToTheLobbysFleetStep) {
    // Login: no step stored, so the first battle starts at its first step.
    server.Script(proto::Op(Z::ZGS_LOGIN), {LoginSucc()});
    flow->OnClickedGamestart();
    ASSERT_TRUE(StepUntil([&] { return flow->m_bTutorialStarted && BattleStep() == 10001; }));
    EXPECT_TRUE(main->m_objIngameScene->activeSelf());
    EXPECT_FALSE(main->m_objLobbyScene->activeSelf());
    EXPECT_EQ(main->m_iBattletype, 6);
    EXPECT_EQ(Stored(), -1);

    // The first step's check point: the step would lay the zone itself (not built yet); the
    // player flies there with the stick.
    csGameManager* gm = csGameManager::INSTANCE.get();
    ASSERT_NE(gm->HERO(), nullptr);
    eng::Ref<eng::GameObject> zone = eng::GameObject::Create("checkzone");
    gm->SetTutorialCheckPoint(zone.get(), 7.f, 17.f);
    Script(Z::ZGS_REGIST_ACCOUNT, {testkit::Frame(Z::ZGS_REGIST_ACCOUNT_SUCC_U, [](proto::Writer& w) {
               csWRITE_ZGSProtocol::WRITE_ZGS_REGIST_ACCOUNT_SUCC_U(w, u"acct-7", u"pilot", kUser);
           })});
    server.Script(proto::Op(Z::ZGS_LOGIN), {LoginSucc()});
    ASSERT_TRUE(FlyTo(zone));
    ASSERT_TRUE(StepUntil([&] { return BattleStep() == 10009; }, 120));
    EXPECT_EQ(Stored(), -1) << "the battle stores nothing before the registration";

    // Registration, its login, and back to the lobby with the lobby's step stored.
    ASSERT_TRUE(StepUntil([&] { return main->m_objLobbyScene->activeSelf(); }, 60 * 10));
    EXPECT_EQ(Sent(Z::ZGS_REGIST_ACCOUNT).size(), 1u);
    EXPECT_EQ(server.RequestsOf(proto::Op(Z::ZGS_LOGIN)).size(), 2u);
    EXPECT_EQ(Stored(), 50001);
    EXPECT_FALSE(main->m_objIngameScene->activeSelf());

    // The tutorial check starts the lobby's step over the units button, then goes idle.
    ASSERT_TRUE(StepUntil(
        [&] { return main->m_Tutorialview && main->m_Tutorialview->m_objHoles[1]->activeSelf(); }, 30));
    csTutorialView* overlay = main->m_Tutorialview.get();
    EXPECT_EQ(overlay->TUTORIALINDEX(), 50001);
    EXPECT_EQ(overlay->gameObject()->parent(), lobbycanvas);
    EXPECT_EQ(overlay->m_objTarget->name(), "btnUnits");
    EXPECT_FALSE(main->m_objTutorialCheck->activeSelf());
    EXPECT_EQ(Stored(), 50001);

    // The player taps the hole: the step is stored as passed and the lobby's units are pressed.
    csMainLobby* hub = csMainLobby::INSTANCE.get();
    const int32_t opened = hub->m_iUnitsopened;
    ASSERT_TRUE(Press(overlay, "Content/Passhole"));
    EXPECT_EQ(Stored(), 50002);
    EXPECT_EQ(hub->m_iUnitsopened, opened + 1);
    EXPECT_FALSE(Press(overlay, "Content/Passhole")) << "the hole is gone with the step";
    stepper.Step(2);
    EXPECT_FALSE(main->m_Tutorialview) << "an untimed step closes its overlay";
    // The next step belongs to the fleet screen, which starts it when it is shown.
    EXPECT_EQ(Stored(), 50002);
}

TEST_F(TutorialRun, AGroupHandingOverToTheCheckIsClosedByTheLobbyStepItStarts) {
    um->m_iUserindex = kUser;
    ASSERT_TRUE(main->StartTutorial(30004, nullptr, false));
    ASSERT_TRUE(StepUntil(
        [&] { return main->m_Tutorialview && main->m_Tutorialview->m_objHoles[1]->activeSelf(); }, 30));
    eng::Ref<csTutorialView> handing = main->m_Tutorialview.get();
    ASSERT_TRUE(Press(handing.get(), "Content/Passhole"));
    EXPECT_EQ(Stored(), 40001);
    EXPECT_TRUE(handing) << "the overlay waits for the check";
    ASSERT_TRUE(StepUntil(
        [&] { return main->m_Tutorialview && main->m_Tutorialview->TUTORIALINDEX() == 40001; }, 30));
    stepper.Step();
    EXPECT_FALSE(handing);
    EXPECT_EQ(main->m_Tutorialview->m_objTarget->name(), "btnWorldmap");
    EXPECT_FALSE(main->m_objTutorialCheck->activeSelf());
}

}  // namespace
