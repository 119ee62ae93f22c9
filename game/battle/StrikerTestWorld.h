#pragma once
// A stepped headless battle for the striker tests: a battle manager with its
// holders, a hero, the striker's records and templates (the unit body, the
// weapon object with its muzzles and turret children, a shot and effects), and
// enemies placed by hand.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SkeletonAnimation.h"
#include "engine/resources/Resources.h"
#include "engine/util/Random.h"
#include "game/battle/csBattleTemplates.h"
#include "game/battle/csEnergyUI.h"
#include "game/battle/csGameManager.h"
#include "game/battle/csHero.h"
#include "game/battle/csMissile.h"
#include "game/battle/csMonster.h"
#include "game/battle/csStriker.h"
#include "game/battle/skills/csBoomerang.h"
#include "game/battle/skills/csStrikerskills.h"
#include "game/data/csJsondatas.h"
#include "game/ui/csSoundManager.h"
#include "testkit/EngineTest.h"

namespace strikertest {

constexpr float kStrikerStep = 1.f / 32.f;  // sums of steps stay exact in single precision
constexpr int32_t kStrikerIndex = 7;
constexpr int32_t kShotIndex = 1;
constexpr float kWeaponDist = 20.f;

// A monster that records the hits that reach it.
class TargetUnit : public csMonster {
public:
    struct Hit {
        int32_t kind;
        eng::Transform* source;
        csCharacter* attacker;
        float power;
        bool body;
        int32_t flag;
    };
    std::vector<Hit> hits;  // ailment ticks, which the unit deals itself, are left out
    bool killOnHit = false;
    bool Damage(int32_t kind, eng::Transform* source, csCharacter* attacker, float power, bool body, float,
                float, float, bool, int32_t flag, bool) override {
        if (attacker == this) return false;
        hits.push_back({kind, source, attacker, power, body, flag});
        if (killOnHit) m_dHP = 0;
        return killOnHit;
    }
};

class StrikerWorld : public testkit::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        eng::Time::fixedDeltaTime = kStrikerStep;
        eng::Random::InitState(2024);
        RegisterBattleTemplates();
        RegisterTemplates();
        data = eng::GameObject::Create("Data")->AddComponent<csJsondatas>();
        sound = csSoundManager::CreateSoundObject();
        for (const char* clip : {"Sound/QELM_SE_RELOAD1", "Sound/QELM_SE_RELOAD2", "Sound/Skillsound"})
            eng::Resources::Register(clip, std::make_shared<eng::AudioClip>(clip, 1.f));

        battle = eng::GameObject::Create("Battle")->AddComponent<csGameManager>();
        battle->m_bGaming = battle->m_bGametiming = battle->m_bWaving = true;
        battle->m_MissileManager = eng::GameObject::Create("Missiles");
        battle->m_EnemyManager = eng::GameObject::Create("Enemies");
        battle->m_SpaceshipManager = eng::GameObject::Create("Ships");
        battle->m_EffectManager = eng::GameObject::Create("Effects");

        hero = MakeHero({0.f, -5.f, 0.f});
        battle->m_lpHero = hero;

        auto shot = std::make_shared<jsMissiledata>();
        shot->UNIQINDEX = kShotIndex;
        shot->PREFAB = "Shot";
        data->m_hashMissiles[kShotIndex] = shot;

        weapon = std::make_shared<jsStrikerWeapondata>();
        weapon->MISSILEINDEX = kShotIndex;
        weapon->ATTACK1COUNT = 5;
        weapon->DELTA1TIME = 0.125f;
        weapon->NEXTDELTATIME = 0.5f;
        weapon->TOTALBULLET = 10;
        weapon->RELOADTIME = 1.f;
        weapon->DIST = kWeaponDist;
        weapon->ROTATESPEED = 64.f;
        weapon->LOCKONANGLE = 30.f;
        weapon->SPEED = 0.f;  // shots stay where they are made, so they can be counted
        basic = std::make_shared<jsStrikerskill>();
        basic->RANGETYPE = 1;
        striker = std::make_shared<jsStrikerdata>();
        striker->UNIQINDEX = kStrikerIndex;
        striker->PREFAB = "Striker7";
    }

    // The striker body as its template builds it: "Axis" with the close circle,
    // "Spine" with the figure and its zone, "UI/IN" as the HUD anchor.
    static eng::GameObject* BuildStrikerBody(eng::GameObject* parent) {
        auto* root = eng::GameObject::Create("Striker7", parent);
        root->AddComponent<eng::Rigidbody2D>();
        auto* axis = eng::GameObject::Create("Axis", root);
        auto* close = axis->AddComponent<eng::CircleCollider2D>();
        close->SetIsTrigger(true);
        close->SetRadius(1.f);
        auto* spine = eng::GameObject::Create("Spine", root);
        spine->SetTag("STRIKER");
        auto* zone = spine->AddComponent<eng::CircleCollider2D>();
        zone->SetIsTrigger(true);
        zone->SetRadius(0.5f);
        spine->AddComponent<eng::SkeletonAnimation>();
        auto* ui = eng::GameObject::Create("UI", root);
        eng::GameObject::Create("IN", ui)->transform()->SetLocalPosition({0.f, 1.f, 0.f});
        return root;
    }

    // Two muzzles "Atk", one "Atk2", two turret children "A" and one "B".
    static eng::GameObject* BuildWeapon(eng::GameObject* parent) {
        auto* root = eng::GameObject::Create("Weapon_ST7", parent);
        for (const char* name : {"Atk", "A", "Atk", "B", "Atk2", "A"})
            eng::GameObject::Create(name, root)->transform()->SetLocalPosition({0.f, 1.f, 0.f});
        return root;
    }

    static void RegisterTemplates() {
        eng::Resources::RegisterTemplate("Prefabs/Char/Striker7", BuildStrikerBody);
        eng::Resources::RegisterTemplate("Prefabs/Weapon/Weapon_ST7", BuildWeapon);
        for (const char* name : {"Shot", "Flash", "Fx", "Warn", "Boomerang", "Hitfx"})
            eng::Resources::RegisterTemplate(
                std::string("Prefabs/Missile/") + name,
                [name](eng::GameObject* p) { return eng::GameObject::Create(name, p); });
    }

    csHero* MakeHero(eng::Vector3 pos) {
        auto* obj = eng::GameObject::Create("Hero");
        obj->transform()->SetPosition(pos);
        auto* h = obj->AddComponent<csHero>();
        h->m_dHP = h->m_dTotalHP = 1000;
        h->SetEnabled(false);
        return h;
    }

    // A striker made from its template, set up with the short form.
    csStriker* MakeStriker(eng::Vector3 pos, float power = 100.f) {
        const auto* tmpl = eng::Resources::Load<eng::ObjectTemplate>("Prefabs/Char/Striker7");
        eng::GameObject* obj = eng::Instantiate(tmpl, nullptr, pos);
        auto* s = obj->AddComponent<csStriker>();
        s->InitWeapon(hero, basic, weapon, striker, {0.f, 0.f, 50.f, 0.f, 10.f}, power, 0.f, false, nullptr);
        return s;
    }

    // A monster whose zone sits two levels down ("Axis/Body") under the enemy holder.
    TargetUnit* MakeEnemy(eng::Vector3 pos, float radius = 0.5f) {
        auto* root = eng::GameObject::Create("Enemy", battle->m_EnemyManager.get());
        root->transform()->SetPosition(pos);
        root->AddComponent<eng::Rigidbody2D>();
        auto* unit = root->AddComponent<TargetUnit>();
        unit->m_iTeamnumber = 2;
        unit->m_dTotalHP = unit->m_dHP = 100;
        auto* axis = eng::GameObject::Create("Axis", root);
        auto* body = eng::GameObject::Create("Body", axis);
        body->SetTag("ENEMY");
        auto* zone = body->AddComponent<eng::CircleCollider2D>();
        zone->SetIsTrigger(true);
        zone->SetRadius(radius);
        unit->m_tfBody = body->transform();
        unit->SetEnabled(false);  // scenery: only its zone and its state matter here
        return unit;
    }

    // The striker's projectiles alive now.
    int Shots() const {
        int n = 0;
        const eng::GameObject* holder = battle->m_MissileManager.get();
        for (int i = 0; i < holder->childCount(); ++i)
            if (holder->GetChild(i)->GetComponent<csMissile>()) ++n;
        return n;
    }

    int32_t Bullets(const csStriker* s) const { return s->ENERGYUI()->BULLETCOUNT(); }

    // The gun pointing along `degrees` (0 = +x).
    static void AimGun(csStriker* s, float degrees) {
        s->ROTPARENT()->SetEulerAngles({0.f, 0.f, degrees - 90.f});
    }

    testkit::Stepper step{kStrikerStep};
    csJsondatas* data = nullptr;
    csSoundManager* sound = nullptr;
    csGameManager* battle = nullptr;
    csHero* hero = nullptr;
    std::shared_ptr<jsStrikerWeapondata> weapon;
    std::shared_ptr<jsStrikerskill> basic;
    std::shared_ptr<jsStrikerdata> striker;
};

}  // namespace strikertest
