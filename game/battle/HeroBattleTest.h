#pragma once
// A stepped headless battle for the hero's skill, damage, card, wave and striker
// tests: the hero team of testkit, a battle manager and a mode manager that
// record what the hero tells them, a camera rig with the hit shake, the number
// pop-up template and a font layer, on a fixed step of 1/64 s.
#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Animation.h"
#include "engine/render/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/util/Random.h"
#include "game/battle/BattleTestStep.h"
#include "game/battle/csBattleTemplates.h"
#include "game/battle/csEnergyUI.h"
#include "game/battle/csGameManager.h"
#include "game/battle/csHero.h"
#include "game/battle/csNewstriker.h"
#include "game/battle/csSkillRegistry.h"
#include "game/battle/csSkillStandins.h"
#include "game/battle/csWaveManager.h"
#include "game/battle/skills/csPassiveskills.h"
#include "game/state/csIngameSettingState.h"
#include "game/ui/csSoundManager.h"
#include "testkit/HeroTeam.h"
#include "testkit/Stepper.h"

namespace herotest {

using battletest::kStep;
constexpr const char* kShake = "Ani_Camera_Shake_Onhit_l";

// The battle manager, recording the calls the hero makes on it.
class RecordingManager : public csGameManager {
public:
    int apups = 0, strikerbuttons = 0, skillbuttons = 0, deadheroes = 0;
    int lastButtonAp = -1, lastButtonSlot = -1;
    float decoyhp = -1;
    void ApUp(int32_t amount) override { apups += amount; }
    void CheckStrikerButton() override { ++strikerbuttons; }
    void CheckActiveskillButton(const std::map<int32_t, std::shared_ptr<const jsOperatorskill>>& /*order*/,
                                int32_t ap, int32_t slot) override {
        ++skillbuttons;
        lastButtonAp = ap;
        lastButtonSlot = slot;
    }
    void DecoyHP(float hp) override { decoyhp = hp; }
    // The battle step (camera, stick, clock) has tests of its own; here the camera holds still.
    void FixedUpdate() override {}
    void OnDeadHero(csHero* hero, csCharacter* attacker) override {
        ++deadheroes;
        csGameManager::OnDeadHero(hero, attacker);
    }
};

class RecordingMode : public csWaveManager {
public:
    int activecount = 0;
    float herodamage = 0;
    void PlusActivecount() override { ++activecount; }
    void HeroDamage(float amount) override { herodamage += amount; }
    // These tests watch the units, not the battle's defeat: every death is the mode's.
    bool DeadHero(csHero*, csCharacter*, float) override { return true; }
};

// A striker whose circling movement is counted.
class CountingStriker : public csNewstriker {
public:
    int circlesAdded = 0, circlesStarted = 0;
    eng::GameObject* circleCentre = nullptr;

protected:
    void AddCirclemove() override { ++circlesAdded; }
    void StartCirclemove(eng::GameObject* hero) override {
        ++circlesStarted;
        circleCentre = hero;
    }
};

class HeroBattle : public testkit::HeroTeam {
protected:
    void SetUp() override {
        HeroTeam::SetUp();
        csSkillRegistry::Reset();
        RegisterBattleTemplates();
        eng::Time::fixedDeltaTime = kStep;
        eng::Random::InitState(7);
        csIngameSettingState::m_iFontsize = 0;
        csIngameSettingState::m_bCamerashock = true;

        // A battle manager that records what it is told replaces the plain one.
        eng::DestroyImmediate(manager->gameObject());
        battle = eng::GameObject::Create("GameManager")->AddComponent<RecordingManager>();
        manager = battle;
        battle->m_SpeceshipManager = eng::GameObject::Create("SpaceshipManager")->transform();
        battle->m_EffectManager = eng::GameObject::Create("EffectManager");
        battle->m_FontManager = eng::GameObject::Create("FontManager");
        battle->m_iElement = 1;
        battle->m_bGaming = battle->m_bWaving = battle->m_bGametiming = true;
        mode = eng::GameObject::Create("WaveManager")->AddComponent<RecordingMode>();
        mode->m_iBattletype = 1;
        battle->m_WaveManager = mode->gameObject();

        eng::Resources::RegisterTemplate("Prefabs/UI/DamageCount", [](eng::GameObject* parent) {
            auto* root = eng::GameObject::Create("DamageCount", parent);
            auto* anim = root->AddComponent<eng::Animation>();
            for (const char* clip :
                 {"Ani_UI_IngameDamageCount", "Ani_UI_IngameDamageCount2", "Ani_UI_IngameDamageCount3",
                  "Ani_UI_IngameDamageCount5", "Ani_UI_IngameDamageCount6", "Ani_UI_IngameDamageCount_AP",
                  "Ani_UI_IngameDamageCount_GOLD"})
                anim->AddClip({.name = clip, .length = 1.f, .loop = false, .events = {}});
            auto* inner = eng::GameObject::Create("Inner", root);
            eng::GameObject::Create("Label", inner)->AddComponent<eng::Text>();
            return root;
        });
        battle->m_pfDamagecount = eng::Resources::Load<eng::ObjectTemplate>("Prefabs/UI/DamageCount");

        auto* rig = eng::GameObject::Create("CameraRig");
        shake = rig->AddComponent<eng::Animation>();
        shake->playAutomatically = false;
        shake->AddClip({.name = kShake, .length = 0.5f, .loop = false, .events = {}});
        auto* camera = eng::GameObject::Create("Main Camera", rig);
        camera->SetTag("MainCamera");
        camera->AddComponent<eng::Camera>()->SetOrthographicSize(24.f);

        sound = csSoundManager::CreateSoundObject();
        for (const char* clip : {"QELM_SE_00_GAIN_HP", "QELM_SE_00_GAIN_AP", "QELM_SE_00_GAIN_GOLD"})
            eng::Resources::Register(std::string("Sound/") + clip,
                                     std::make_shared<eng::AudioClip>(clip, 1.f));
        eng::Resources::RegisterTemplate("Prefabs/Missile/Fx_Boom", [](eng::GameObject* parent) {
            return eng::GameObject::Create("Fx_Boom", parent);
        });

        // Ranks of the striker ships: "S" grants 60 s of play and 20 s of cool-down.
        auto ship = std::make_shared<jsSpaceship>(*data->m_hashSpaceships[kShip]);
        ship->RANK = std::vector<jsSpaceshiprank>{Rank("A", 30, 10), Rank("S", 60, 20)};
        ship->DIEEXPLSION = "Fx_Boom";
        data->m_hashSpaceships[kShip] = ship;
    }
    void TearDown() override {
        csSkillRegistry::Reset();
        csIngameSettingState::m_iFontsize = 0;
        HeroTeam::TearDown();
    }

    static jsSpaceshiprank Rank(const char* ranking, int32_t show, int32_t cool) {
        jsSpaceshiprank r;
        r.RANKING = ranking;
        r.STRIKERSHOWTIME = show;
        r.STRIKERCOOLTIME = cool;
        return r;
    }

    // A hero of the team with 1000 HP and a 30-bullet magazine, its figures bound.
    template <class T = csHero>
    T* BattleHero(int32_t side = 1, bool copy = false, const char* name = "") {
        T* h = MakeHero<T>();
        std::array<float, 6> extra{};
        h->InitHero(&team, battle->gameObject(), false, side, {}, extra, name, copy);
        h->InitEnergyUI(1000, 30, 2);
        h->m_lpSkeletonAnimation = FigureOf(h);
        h->m_lpPlaneSkeleton = HullOf(h);
        h->m_lpSpaceship = data->m_hashSpaceships[kShip];
        return h;
    }
    csHero* OwnHero() {
        csHero* h = BattleHero();
        battle->HERO(h);
        return h;
    }

    // A passive slot carrying the component T, set up with the record.
    template <class T>
    T* AddPassiveslot(csHero* h, std::shared_ptr<const jsOperatorskill> record = nullptr) {
        auto* obj = eng::GameObject::Create("Passive", h->gameObject());
        const auto j = static_cast<size_t>(h->m_iPassivecount++);
        h->m_arrPassives[j] = obj->transform();
        h->m_arrPassiveskills[j] = record;
        T* c = obj->AddComponent<T>();
        c->m_lpSkill = std::move(record);
        return c;
    }
    // An active slot with its record.
    csActiveskill* AddActiveslot(csHero* h, int32_t slot, int32_t ap, int32_t operatorindex = 0) {
        auto* obj = eng::GameObject::Create("Active", h->gameObject());
        auto* s = obj->AddComponent<csActiveskill>();
        jsOperatorskill k = Skill("ACTIVE", "TEST");
        k.AP = ap;
        k.COOLTIME = 8;
        k.OPERATORINDEX = operatorindex;
        auto record = std::make_shared<const jsOperatorskill>(std::move(k));
        s->InitActiveskill(slot, h, nullptr, record, 100, nullptr, 1);
        const auto i = static_cast<size_t>(slot);
        h->m_arrActiveobjects[i] = obj->transform();
        h->m_arrActiveskill[i] = s;
        h->m_arrActiveskills[i] = record;
        h->m_hashActiveskillorder[slot] = record;
        return s;
    }

    // Plays of the clip on the source so far.
    static int Plays(eng::AudioSource* source, const char* clip) {
        const eng::AudioClip* c = source ? source->clip() : nullptr;
        return c && c->name == clip ? source->playCount() : 0;
    }
    static csEnergyUI* Bar(const csHero* h) { return h->m_lpEnergyUI.get(); }
    // The number pop-ups under the font layer.
    int Numbers() const { return battle->m_FontManager->childCount(); }
    eng::GameObject* LastNumber() const {
        eng::GameObject* layer = battle->m_FontManager.get();
        return layer->childCount() > 0 ? layer->GetChild(layer->childCount() - 1) : nullptr;
    }
    static std::string Label(const eng::GameObject* number) {
        return number->GetChild(0)->GetChild(0)->GetComponent<eng::Text>()->text();
    }

    RecordingManager* battle = nullptr;
    RecordingMode* mode = nullptr;
    eng::Animation* shake = nullptr;
    csSoundManager* sound = nullptr;
    testkit::Stepper step{kStep};
};

}  // namespace herotest
