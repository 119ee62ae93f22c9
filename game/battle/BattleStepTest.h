/*
 * Runs the manager made by HeroTeam::SetUp frame by frame against a mode whose answers a test
 * writes beforehand. SetUp points gm at that manager, marks the battle as running and hands it the
 * mode, containers, stick pad and skill buttons; Hero then adds a hero and steps one frame. A test
 * sets ScriptedMode's flags, advances with Frames or RunFor, and reads the counters. Input,
 * settings, time scale and the skill registry are shared between tests, so TearDown puts them
 * back.
 */
#pragma once
// A stepped headless battle around the real battle manager for the step, wave, failure,
// hand-off, HUD and AP tests: the hero team of testkit, a scripted mode manager that
// records what the battle manager asks of it, a main camera, a scene canvas behind a stub
// navigator, the HUD pieces the manager drives, on a fixed step of 1/64 s.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/device/Analytics.h"
#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/render/Animation.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Screen.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/util/Random.h"
#include "game/battle/BattleTestStep.h"
#include "game/battle/csBattleTemplates.h"
#include "game/battle/csBuffIcon.h"
#include "game/battle/csEnergyUI.h"
#include "game/battle/csGameManager.h"
#include "game/battle/csHero.h"
#include "game/battle/csSkillRegistry.h"
#include "game/battle/csWaveManager.h"
#include "game/battle/results/csBattleresults.h"
#include "game/state/csIngameSettingState.h"
#include "testkit/HeroTeam.h"
#include "testkit/Stepper.h"
#include "testkit/StubNavigator.h"

namespace battlestep {

using battletest::kStep;

// The mode manager, answering as scripted and counting what it is asked.
class ScriptedMode : public csWaveManager {
public:
    // Answers for the test to set. keepbattle is what DeadHero returns and bossentry what
    // CheckNextTimelineManager returns; both calls are counted whatever the answer.
    bool bosswave = false, completedisplay = false, keepbattle = false, bossentry = false;
    int32_t wavetime = 0;
    int missionfails = 0, warpcompletes = 0, timeoverclears = 0, timeoutdamages = 0, deadheroes = 0,
        resurrections = 0, endbattlefails = 0, timelines = 0;
    // Keeps the three numbers of an EatBuffIcon call and drops the hero and icon pointers, so a
    // record stays readable after the icon is destroyed.
    struct Eaten {
        int32_t operatorindex, cardtype, kind;
    };
    std::vector<Eaten> eaten;

    bool ISBOSSWAVE() const override { return bosswave; }
    bool ISWAVECOMPLETEDISPLAY() const override { return completedisplay; }
    int32_t WAVETIME() const override { return wavetime; }
    void Timeoutdamage() override { ++timeoutdamages; }
    void TimeroverclearWave(int32_t) override { ++timeoverclears; }
    // Counted and not forwarded to csWaveManager, like the other requests here, so a failed
    // mission does not set off the mode's own ending.
    void MissionFail() override { ++missionfails; }
    void WarpComplete() override { ++warpcompletes; }
    bool CheckNextTimelineManager(const csKillrecord&) override {
        ++timelines;
        return bossentry;
    }
    bool DeadHero(csHero*, csCharacter*, float) override {
        ++deadheroes;
        return keepbattle;
    }
    void Resurrection() override { ++resurrections; }
    void EndBattleFail() override { ++endbattlefails; }
    void EatBuffIcon(int32_t op, int32_t card, int32_t kind, csHero*, csBuffIcon*,
                     std::span<const ZGS_MYOPERATOR>) override {
        eaten.push_back({op, card, kind});
    }
};

// Fixture that keeps the inherited manager instead of replacing it, so the manager's own methods
// run and the mode is the scripted side.
class BattleStep : public testkit::HeroTeam {
protected:
    void SetUp() override {
        HeroTeam::SetUp();
        csSkillRegistry::Reset();
        RegisterBattleTemplates();
        RegisterResultTemplates();
        eng::Time::fixedDeltaTime = kStep;
        // A fixed seed makes the random draws repeat from run to run, so results that depend on
        // them can be checked.
        eng::Random::InitState(11);
        eng::Input::Reset();
        csIngameSettingState::ResetShared();
        eng::Screen::SetResolution(1080, 1920);
        analytics = std::make_shared<eng::LocalAnalytics>();
        // The fixture keeps a shared pointer to the object it gives the device, so a test can look
        // at it afterwards.
        eng::Device::SetAnalytics(analytics);

        gm = manager;
        gm->m_bGaming = true;
        gm->m_bGametiming = true;
        mode = eng::GameObject::Create("WaveManager")->AddComponent<ScriptedMode>();
        mode->m_iBattletype = 1;
        gm->m_WaveManager = mode->gameObject();
        gm->m_EnemyManager = eng::GameObject::Create("Enemies");
        gm->m_WormManager = eng::GameObject::Create("Worms");
        gm->m_FontManager = eng::GameObject::Create("Fonts");

        auto* camera = eng::GameObject::Create("Main Camera");
        camera->SetTag("MainCamera");
        camera->transform()->SetPosition({0.f, 0.f, -10.f});
        cam = camera->AddComponent<eng::Camera>();
        cam->SetOrthographicSize(24.f);

        ingame = eng::GameObject::CreateUI("Ingame");
        canvas = eng::GameObject::CreateUI("Canvas", ingame);
        canvas->AddComponent<eng::Canvas>();
        // Same size as the screen resolution set above; change both together or screen and canvas
        // positions no longer match.
        canvas->rectTransform()->SetSizeDelta({1080.f, 1920.f});
        navigator.ingame = ingame;

        // The stick pad under the HUD buttons.
        buttons = eng::GameObject::CreateUI("Buttons");
        pad = eng::GameObject::CreateUI("Canvaspad", buttons);
        knob = eng::GameObject::CreateUI("Stick", pad);
        // Hidden after its knob is attached, so a test starts with no stick showing.
        pad->SetActive(false);
        gm->m_objButtonparent = buttons;

        for (size_t i = 0; i < 4; ++i) gm->m_btnSkill[i] = SkillButton(static_cast<int>(i));
    }
    void TearDown() override {
        eng::Input::Reset();
        // SetUp does not set the time scale, so a test that slows or stops time relies on this
        // line to spare the next one.
        eng::Time::timeScale = 1.f;
        csIngameSettingState::ResetShared();
        csSkillRegistry::Reset();
        HeroTeam::TearDown();
    }

    // child 0 / child 0 the AP fill, child 1 / child 0 the icon, child 1 / child 1 four stars,
    // child 2 the cool-down cover with its label at child 1, and "Active_On".
    static eng::GameObject* SkillButton(int i) {
        // Created without a parent, so switching the buttons object off does not hide the skill
        // buttons. Creation order fixes the child indexes, so new pieces belong at the end.
        auto* b = eng::GameObject::CreateUI("Skill" + std::to_string(i));
        eng::GameObject::CreateUI("Ap", eng::GameObject::CreateUI("Back", b))->AddComponent<eng::Image>();
        auto* face = eng::GameObject::CreateUI("Face", b);
        eng::GameObject::CreateUI("Icon", face)->AddComponent<eng::Image>();
        auto* stars = eng::GameObject::CreateUI("Stars", face);
        for (int s = 0; s < 4; ++s) eng::GameObject::CreateUI("Star", stars);
        auto* cover = eng::GameObject::CreateUI("Cover", b);
        cover->AddComponent<eng::Image>();
        // Takes child index 0 so that the label lands at index 1.
        eng::GameObject::CreateUI("Frame", cover);
        eng::GameObject::CreateUI("Label", cover)->AddComponent<eng::Text>();
        cover->SetActive(false);
        eng::GameObject::CreateUI("Active_On", b)->SetActive(false);
        return b;
    }

    // The battle's hero at a point, after its first frame: 1000 HP.
    csHero* Hero(eng::Vector3 at = {}) {
        csHero* h = MakeHero();
        std::array<float, 6> extra{};
        h->InitHero(&team, gm->gameObject(), false, 1, {}, extra, "", false);
        h->InitEnergyUI(1000, 30, 2);
        h->m_lpSkeletonAnimation = FigureOf(h);
        h->m_lpPlaneSkeleton = HullOf(h);
        h->m_lpSpaceship = data->m_hashSpaceships[kShip];
        h->transform()->SetPosition(at);
        // The hero is placed and registered before the step, so its first frame already runs at
        // the given point as the battle's hero.
        gm->HERO(h);
        step.Step(1);
        return h;
    }

    void Frames(int n = 1) { step.Step(n); }
    // Rounds to the nearest whole frame: 0.5 s is 32 frames, 0.1 s is 6.4 and becomes 6, and 0.005
    // s is 0.32 and steps none.
    void RunFor(float seconds) { step.Step(static_cast<int>(seconds / kStep + 0.5f)); }
    eng::Vector3 Camera() const { return cam->transform()->position(); }

    testkit::Stepper step{kStep};
    testkit::StubNavigator navigator;
    std::shared_ptr<eng::LocalAnalytics> analytics;
    csGameManager* gm = nullptr;
    ScriptedMode* mode = nullptr;
    eng::Camera* cam = nullptr;
    eng::GameObject* ingame = nullptr;
    eng::GameObject* canvas = nullptr;
    eng::GameObject* buttons = nullptr;
    eng::GameObject* pad = nullptr;
    eng::GameObject* knob = nullptr;
};

}  // namespace battlestep
