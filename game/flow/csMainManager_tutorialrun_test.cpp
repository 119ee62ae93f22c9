// A new player's first tutorial steps from login through the lobby: the login starts the first
// battle, the player steers to the check zone, dashes, warps, shoots the raiders down, picks up
// their drops after the camera shows them and clears the second wave; the battle registers the
// account and returns to the lobby, where the tutorial check starts the lobby's step and its
// overlay takes the player's tap. The stored step and the step's pieces are read at each stage.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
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
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/util/Random.h"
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
#include "game/ui/csSpeech.h"
#include "testkit/FixtureTables.h"
#include "testkit/ScreenTest.h"

namespace {

namespace fs = std::filesystem;
using Z = ZGSProtocol;

constexpr int32_t kUser = 7;
constexpr const char* kRunStepKey = "7_TUTORIALINDEX";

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
        // Drops, boxes and spawn points are drawn at random: one fixed draw keeps the run the same.
        eng::Random::InitState(47);
        RegisterStoryTemplates();
        RegisterBattleTemplates();
        RegisterGameScenes();
        csJsondatas& data = Store();
        ASSERT_EQ(testkit::LoadFixtureTables(data), "");
        RegisterUnitStandins(data);
        // The first battle's steps come with the sample tables; the lobby's steps of this run are
        // added to them.
        ASSERT_TRUE(data.m_hashTutorialtextCsvs.contains(10001));
        data.m_hashTutorialtextCsvs[50001] = uitest::Row({{"TIME", "0"},
                                                          {"PARENT", "btnUnits"},
                                                          {"CHILD", "-1"},
                                                          {"WIDTH", "600"},
                                                          {"HEIGHT", "200"},
                                                          {"POSITION1", "-200"},
                                                          {"WIDTH2", "0"},
                                                          {"HEIGHT2", "0"},
                                                          {"ENG", "Your fleet<BR>waits here."},
                                                          {"NEXTINDEX", "50002"}});
        data.m_hashTutorialtextCsvs[50002] = uitest::Row({{"TIME", "0"},
                                                          {"PARENT", "Shipslot"},
                                                          {"CHILD", "0"},
                                                          {"WIDTH", "600"},
                                                          {"HEIGHT", "200"},
                                                          {"POSITION1", "-200"},
                                                          {"WIDTH2", "0"},
                                                          {"HEIGHT2", "0"},
                                                          {"ENG", "Pick a ship."},
                                                          {"NEXTINDEX", "1000000"}});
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
    static int32_t Stored() { return eng::PlayerPrefs::GetInt(kRunStepKey, -1); }
    csWaveManager* Mode() const {
        csGameManager* gm = csGameManager::INSTANCE.get();
        return gm ? gm->MODEMANAGER() : nullptr;
    }
    int32_t BattleStep() const {
        csWaveManager* mode = Mode();
        return mode && mode->m_lpTutorial ? mode->m_lpTutorial->TUTORIALINDEX() : 0;
    }
    csGameManager* Battle() const { return csGameManager::INSTANCE.get(); }
    csHero* Hero() const {
        csGameManager* gm = Battle();
        return gm ? gm->HERO() : nullptr;
    }
    csTutorial* Overlay() const {
        csWaveManager* mode = Mode();
        return mode ? mode->m_lpTutorial.get() : nullptr;
    }
    // The speech of the shown step's balloon, when the balloon is up.
    std::string Balloon() const {
        const csTutorial* overlay = Overlay();
        const eng::GameObject* balloon = overlay ? overlay->m_objTutorialBalloon.get() : nullptr;
        const eng::GameObject* body = balloon && balloon->activeSelf() ? balloon->GetChild(1) : nullptr;
        const csSpeech* speech = body ? body->GetComponent<csSpeech>() : nullptr;
        return speech ? speech->m_textSpeech : std::string();
    }
    float Slider() const {
        const eng::Slider* s = Battle()->m_sldWaving.get();
        return s->value() / s->maxValue();
    }
    int32_t Count(const eng::Ref<eng::GameObject>& root) const { return root ? root->childCount() : 0; }
    eng::GameObject* Nearest(const eng::Ref<eng::GameObject>& root) const {
        const csHero* hero = Hero();
        eng::GameObject* best = nullptr;
        float bestdist = 0.f;
        for (int i = 0; hero && root && i < root->childCount(); ++i) {
            eng::GameObject* c = root->GetChild(i);
            const float d = eng::Vector3::Distance(c->transform()->position(), hero->transform()->position());
            if (!best || d < bestdist) best = c, bestdist = d;
        }
        return best;
    }
    // Holds the stick towards what `target` names until `done` holds. Within `near` of the target
    // the ship circles it, and closer than three quarters of that it backs off, so the guns, not
    // the hull, do the work on enemies: a raider sitting on the ship is under its muzzle.
    bool Steer(const std::function<eng::GameObject*()>& target, const std::function<bool()>& done,
               float near = 0.f, int frames = 60 * 60) {
        const eng::Vector2 origin{500.f, 500.f};
        eng::Input::BeginTouch(0, origin);
        stepper.Step(2);  // the stick centres where the finger lands
        const bool reached = StepUntil(
            [&] {
                if (done()) return true;
                const csHero* hero = Hero();
                const eng::GameObject* at = target();
                if (!hero || !at) return false;
                const eng::Vector3 d = at->transform()->position() - hero->transform()->position();
                const eng::Vector2 flat{d.x, d.y};
                const float dist = flat.magnitude();
                const eng::Vector2 around{-flat.y, flat.x};
                eng::Input::MoveTouch(0, dist > std::max(near, 0.001f) ? origin + flat.normalized() * 100.f
                                         : near <= 0.f                 ? origin
                                         : dist < 0.75f * near         ? origin - flat.normalized() * 100.f
                                                               : origin + around.normalized() * 100.f);
                return false;
            },
            frames);
        eng::Input::ClearTouches();
        return reached;
    }
    bool FlyTo(eng::Ref<eng::GameObject> zone) {
        return Steer([&] { return zone.get(); }, [&] { return !zone; });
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
    csGameManager* gm = Battle();
    ASSERT_NE(Hero(), nullptr);
    ASSERT_TRUE(Hero()->m_lpOperatordata);
    EXPECT_EQ(Hero()->m_lpOperatordata->NAME, "Nova") << "the first battle flies operator 1";

    // Moving: the step lays its check zone and points at the stick.
    eng::Ref<eng::GameObject> zone = gm->m_objWarpzone;
    ASSERT_TRUE(zone);
    EXPECT_TRUE(zone->name().starts_with("checkzone")) << zone->name();
    EXPECT_EQ(zone->transform()->position(), (eng::Vector3{7.f, 17.f, 0.f}));
    ASSERT_TRUE(Overlay()->m_objTutorialArrow);
    EXPECT_FLOAT_EQ(Slider(), 0.05f);
    ASSERT_TRUE(StepUntil([&] { return !Balloon().empty(); }, 60));
    EXPECT_EQ(Balloon(), "Touch and hold to steer.\nFly to the marked zone.");
    ASSERT_TRUE(FlyTo(zone));

    // Dashing: the dash button comes up under the arrow; pressing it dashes the ship.
    ASSERT_TRUE(StepUntil([&] { return BattleStep() == 10002; }, 120));
    eng::GameObject* dash = gm->m_btnDash.get();
    EXPECT_TRUE(dash->activeSelf());
    ASSERT_TRUE(Overlay()->m_objTutorialArrow);
    EXPECT_EQ(Overlay()->m_objTutorialArrow->parent(), dash);
    EXPECT_FALSE(gm->ShowTouchAlim(false)->activeSelf());
    ASSERT_TRUE(Press(dash, ""));
    ASSERT_TRUE(StepUntil([&] { return BattleStep() == 10003; }, 300));

    // Warping: a labelled warp zone beside the ship, reached with the stick.
    zone = gm->m_objWarpzone;
    ASSERT_TRUE(zone);
    EXPECT_TRUE(zone->name().starts_with("warpzone")) << zone->name();
    EXPECT_EQ(Label(zone.get(), "icon-warpzone2/Inner/Label"), "TUTORIAL");
    EXPECT_FALSE(Overlay()->m_objTutorialArrow);
    ASSERT_TRUE(FlyTo(zone));

    // The camera sweep, then the guns come on and the first raiders come in.
    ASSERT_TRUE(StepUntil([&] { return BattleStep() == 10004; }, 120));
    EXPECT_TRUE(Hero()->m_bHold);
    EXPECT_FLOAT_EQ(gm->m_objRedmask->transform()->localScale().x, 10.f);
    EXPECT_FLOAT_EQ(Slider(), 0.2f);
    ASSERT_TRUE(StepUntil([&] { return BattleStep() == 10005; }, 60 * 8));
    EXPECT_FLOAT_EQ(gm->m_objRedmask->transform()->localScale().x, 14.f);
    EXPECT_FLOAT_EQ(Slider(), 0.35f);
    ASSERT_TRUE(StepUntil([&] { return BattleStep() == 10006; }, 60 * 6));
    EXPECT_FALSE(Hero()->m_bHold);
    EXPECT_FLOAT_EQ(Slider(), 0.5f);
    ASSERT_TRUE(StepUntil([&] { return Count(gm->m_EnemyManager) == 2; }, 60 * 5));
    EXPECT_EQ(Mode()->WAVEFILENAME(), "tutorialwave");
    EXPECT_TRUE(Balloon().empty()) << "the drop step speaks when there is something to look at";

    // Shooting: the player closes in and the guns do the rest; the last kill shows the drops.
    ASSERT_TRUE(Steer([&] { return Nearest(gm->m_EnemyManager); },
                      [&] { return Count(gm->m_EnemyManager) == 0 && !Balloon().empty(); }, 6.f));
    EXPECT_EQ(BattleStep(), 10006);
    EXPECT_EQ(Balloon(), "They dropped energy.\nLook over there.");
    EXPECT_TRUE(Hero()->m_bHold) << "the ship waits while the camera shows the drops";
    EXPECT_GE(Count(gm->m_ItemManager), 1);

    // The drop tour: after the camera comes back the player picks one up.
    // (A drop the ship's pull already took may let it through the pick-up step in the same frame.)
    ASSERT_TRUE(StepUntil([&] { return BattleStep() >= 10007; }, 60 * 10));
    EXPECT_FALSE(Hero()->m_bHold);
    EXPECT_GE(Slider(), 0.65f);
    ASSERT_TRUE(Steer([&] { return Nearest(gm->m_ItemManager); }, [&] { return BattleStep() == 10008; }));
    // The energy filled the gauge: the buff box it brought is picked up too before more come.
    ASSERT_TRUE(StepUntil([&] { return Count(gm->m_WormManager) > 0; }, 60 * 3));
    ASSERT_TRUE(Steer([&] { return Nearest(gm->m_WormManager); },
                      [&] { return Mode()->WAVEFILENAME() == "tutorialwave2"; }));
    ASSERT_NE(Hero(), nullptr) << "the box's card rebuilds the tutorial's own fleet";
    ASSERT_TRUE(Hero()->m_lpOperatordata);
    EXPECT_EQ(Hero()->m_lpOperatordata->NAME, "Nova");
    EXPECT_FLOAT_EQ(Slider(), 1.f);

    // The second wave comes with arrows; its last kill ends the fighting.
    ASSERT_TRUE(StepUntil([&] { return Count(gm->m_EnemyManager) == 3; }, 60 * 5));
    stepper.Step(2);
    EXPECT_EQ(Count(gm->m_objArrowmanager), 3);
    Script(Z::ZGS_REGIST_ACCOUNT, {testkit::Frame(Z::ZGS_REGIST_ACCOUNT_SUCC_U, [](proto::Writer& w) {
               csWRITE_ZGSProtocol::WRITE_ZGS_REGIST_ACCOUNT_SUCC_U(w, u"acct-7", u"pilot", kUser);
           })});
    server.Script(proto::Op(Z::ZGS_LOGIN), {LoginSucc()});
    ASSERT_TRUE(
        Steer([&] { return Nearest(gm->m_EnemyManager); }, [&] { return BattleStep() == 10009; }, 6.f));
    EXPECT_FALSE(gm->ISWAVING());
    ASSERT_TRUE(StepUntil([&] { return !Balloon().empty(); }, 60));
    EXPECT_EQ(Balloon(), "Well flown, commander.");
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
